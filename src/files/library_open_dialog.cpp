/*
 * Drives the open dialog of the suspension library: List1 holds the category folders of the
 * library, List2 the files of the chosen category, and a click previews a file. Form_Load sets the
 * captions and resets the Selective Open frame, and each activation fills the lists through
 * InitLibraryLists, guarded by listing_. A click in List1 relists List2 through
 * RefreshLibraryFileList, and the category shown there is kept in session.DialogCategory and
 * ListedFolder. Open, Advanced, Delete and the graph's Add Suspension all work from List2's
 * selection and chosen_. The dialog unloads itself when it loses the activation, unless
 * child_window_ says a window of its own took it.
 */
#include "files/library_open_dialog.h"

#include <filesystem>

#include "files/file_names.h"
#include "files/file_preview.h"
#include "files/history_log.h"
#include "files/importing_links.h"
#include "files/library_dialog_support.h"
#include "files/library_dialogs.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "files/suspension_replace.h"
#include "model/model.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/run_fault.h"
#include "platform/scoped_flag.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

constexpr int kEventRounds = 101;  // the category list repaints before the user acts
// The top position the dialog is moved to on load and again after each activation has filled the
// lists.
constexpr double kTopOnScreen = 400;

// Either LibraryDialogHooks member may be left empty, so an empty hook is skipped instead of
// called.
void CallHook(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

// The lambdas capture this, so copying is deleted; the form's events reach this object's handlers
// for as long as the binding stands.
LibraryOpenDialog::LibraryOpenDialog(LibraryDialogs& owner, Rtrvfile& form) : owner_(owner), form_(form) {
    form_.OnLoad = [this] { Form_Load(); };
    form_.OnActivate = [this] { Form_Activate(); };
    form_.OnDeactivate = [this] { Form_Deactivate(); };
    form_.List1.OnClick = [this] { List1_Click(); };
    form_.List2.OnClick = [this] { List2_Click(); };
    form_.List2.OnDblClick = [this] { List2_DblClick(); };
    form_.List2.OnKeyPress = [this](int& keyAscii) { List2_KeyPress(keyAscii); };
    form_.Command1.OnClick = [this] { Command1_Click(); };
    form_.Command2.OnClick = [this] { Command2_Click(); };
    form_.Command3.OnClick = [this] { Command3_Click(); };
    form_.Command4.OnClick = [this] { Command4_Click(); };
    form_.Command5.OnClick = [this] { Command5_Click(); };
    form_.SSCheck1.OnClick = [this] { SSCheck1_Click(); };
}

// Captions come from the category word, and the Selective Open frame starts unticked with both
// ends on Front; Command5 stays hidden until InitLibraryLists shows it.
void LibraryOpenDialog::Form_Load() {
    const std::string word = CategoryWord(owner_.AppModel());
    form_.Frame3D1.Caption = CategoryPlural(word);
    form_.Label4.Caption = "Tip:  Click on a different " + word +
                           " name to display all the suspensions saved under that " + word + " Name";
    form_.Frame1.Visible = true;
    // Both end combos get the same two items, so list index 0 means Front and 1 means Rear in
    // MakeOpenRequest.
    for (int i = 0; i <= 1; ++i) {
        form_.Combo1[i].Clear();
        form_.Combo1[i].AddItem("Front");
        form_.Combo1[i].AddItem("Rear");
        form_.Combo1[i].Text = "Front";
    }
    form_.SSCheck1.Value = 0;
    SSCheck1_Click();  // greys the two lists even when the box was already unticked
    form_.Command5.Visible = false;
    // A fresh load may report the library read failure once more.
    library_error_shown_ = false;
    // Placed before it shows, so it does not jump under a click once the window system activates it.
    form_.Top = kTopOnScreen;
}

void LibraryOpenDialog::Form_Activate() {
    // Getting the activation back ends any hold by a window of its own, so the next deactivation
    // closes the dialog again.
    child_window_ = false;
    // A message box raised while listing gives the activation back when it closes; returning here
    // keeps that activation from starting a second listing inside the first.
    if (listing_) return;
    {
        const ScopedFlag listing(listing_);
        InitLibraryLists();
    }
    form_.Top = kTopOnScreen;
}

void LibraryOpenDialog::Form_Deactivate() {
    // The category chosen in List1 goes into the session whether or not the dialog then closes.
    Session& s = owner_.AppModel().session;
    s.DialogCategory = form_.List1.Text();
    // Losing the activation closes the dialog, unless a window of its own took it.
    if (child_window_) return;
    const kv::Form* now = form_.AppHost().ActiveForm();
    // When no form is active, or the save dialog is, the dialog stays loaded.
    if (now == nullptr || now == &owner_.SaveDialog()) return;
    form_.Unload();
}

// Lets the host handle pending events the given number of times, so repaints happen before the
// code goes on.
void LibraryOpenDialog::ServeEvents(int times) {
    for (int i = 0; i < times; ++i) form_.AppHost().DoEvents();
}

// The default reason is set first, so a failure with no reason of its own still has one; a
// RunFault from pointing Dir1 at the folder becomes the reason.
bool LibraryOpenDialog::ListLibraryFolders(std::string& error) {
    fs::path library;
    error = "the folder was not found";
    if (!ResolveLibraryName(owner_.AppModel(), ".", library, &error)) return false;
    try {
        form_.Dir1.Path = library.string();
        return true;
    } catch (const RunFault& fault) {
        error = fault.what();
        return false;
    }
}

void LibraryOpenDialog::InitLibraryLists() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Specs& sp = m.specs;
    // Delete is hidden at beginner level 1, and Advanced is shown from the first activation on.
    form_.Command2.Visible = s.BeginnerLevel != 1;
    form_.Command5.Visible = true;
    form_.Frame3D1.Visible = true;

    std::string folder;
    // The current file's category, split from its path, is the one List1 chooses when that folder
    // is listed.
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    s.DialogCategory = sp.CurrentCategory;

    form_.List1.Clear();
    // chosen stays 0, the first category, when the current category is not among the folders.
    int chosen = 0;
    std::string error;
    bool listed = ListLibraryFolders(error);
    if (!listed) {
        // Back at the default file location the library is listed once more.
        FileContext ctx = owner_.Context();
        if (OfferDefaultFileLocation(ctx)) listed = ListLibraryFolders(error);
    }
    if (listed) {
        for (const std::string& item : form_.Dir1.Items()) {
            const std::string name = fs::path(item).filename().string();
            form_.List1.AddItem(name);
            if (name == s.DialogCategory) chosen = form_.List1.NewIndex();
        }
    } else if (!library_error_shown_) {
        library_error_shown_ = true;
        form_.AppHost().MsgBox("The " + std::string(kSuspensionWord) + " library could not be read:\r\r      " +
                                   LibraryFolderText(m) + "\r\r(" + error + ")",
                               MsgButtons::OkOnly, MsgIcon::Exclamation);
    }

    if (form_.List1.ListCount() > 0) {
        form_.List1.ListIndex = chosen;  // its Click lists the category's files
        // The click handler can leave List1 deselected (RefreshLibraryFileList sets -1 for an
        // invalid category), so the text is read only while a category is still chosen.
        if (form_.List1.ListIndex >= 0) {
            s.DialogCategory = form_.List1.Text();
            // For example, category Sedans gives ListedFolder "3D-Data\Sedans".
            ListedFolder = "3D-Data\\" + s.DialogCategory;
        }
    } else {
        // No category to choose: nothing can be opened or deleted from the lists.
        ListedFolder.clear();
        ShowNoCategory();
    }
    form_.Caption = "Open " + std::string(kSuspensionWord) + " File";

    form_.List1.Visible = false;
    ServeEvents(kEventRounds);
    form_.List1.Visible = true;
    ServeEvents(kEventRounds);
}

// Index -1 comes from a click beside the names: while a category is listed it is chosen again, so
// List1 and List2 agree. With reselecting_ set the click came from SelectListedCategory, whose
// files are already listed.
void LibraryOpenDialog::List1_Click() {
    if (form_.List1.ListIndex < 0) {
        if (category_listed_) SelectListedCategory();
        return;
    }
    if (reselecting_) return;
    Session& s = owner_.AppModel().session;
    s.DialogCategory = form_.List1.Text();
    ListedFolder = "3D-Data\\" + s.DialogCategory;
    RefreshLibraryFileList();
}

// Setting ListIndex fires List1_Click, and reselecting_ makes that call return before it lists the
// folder again; nothing changes when the category is no longer in List1.
void LibraryOpenDialog::SelectListedCategory() {
    const std::string& listed = owner_.AppModel().session.DialogCategory;
    for (int i = 0; i < form_.List1.ListCount(); ++i) {
        if (form_.List1.List(i) != listed) continue;
        const ScopedFlag reselecting(reselecting_);
        form_.List1.ListIndex = i;
        return;
    }
}

// Clearing category_listed_ disables Open and Delete and stops List1_Click from reselecting.
void LibraryOpenDialog::ShowNoCategory() {
    form_.List2.Clear();
    ShowNoChosenFile();
    form_.Panel3D3.Caption = "0 " + std::string(kSuspensionWord) + "s in Library";
    SetCategoryListed(false);
}

// Clearing chosen_ together with the preview keeps the two in step.
void LibraryOpenDialog::ShowNoChosenFile() {
    const std::string suspension(kSuspensionWord);
    chosen_.clear();
    form_.Panel3D2.Caption = "Chosen File:";
    form_.Text1.Text = "Tip: Single click on a " + suspension +
                       " name to 'choose it' for possible Opening or Deleting. A 'preview' of that " + suspension +
                       " will be given in this frame.  Double click on a " + suspension +
                       " name to immediately Open it without a preview.";
    form_.Label1.Caption = "";
    form_.Label3.Caption = "";
    form_.Label6.Caption = "";
}

void LibraryOpenDialog::SetCategoryListed(bool listed) {
    category_listed_ = listed;
    form_.Command1.Enabled = listed;
    form_.Command2.Enabled = listed;
}

// Loops at most twice: when the category folder cannot be listed and the name passes
// CheckFileName, the folder is created once and listing is retried. A second failure, or a refused
// name, reports the category as invalid, empties the file list and deselects List1.
void LibraryOpenDialog::RefreshLibraryFileList() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Host& host = form_.AppHost();
    const std::string suspension(kSuspensionWord);
    bool created = false;
    for (;;) {
        ShowNoChosenFile();
        host.DoEvents();
        // Each exit below clears the busy state again.
        host.SetBusy(true);

        fs::path folder;
        bool listed = false;
        if (CategoryFolderPath(m, s.DialogCategory, folder)) {
            listed = SkipOnFault([&] {
                form_.File1.Pattern = "*.*";
                form_.File1.Path = folder.string();
            });
        }
        if (!listed) {
            FileContext ctx = owner_.Context();
            OfferDefaultFileLocation(ctx);
            s.EnteredName = s.DialogCategory;
            // CheckFileName leaves EnteredName empty or kRefusedName when it refuses the category
            // name; either way no folder is created.
            CheckFileName(ctx, kNoResponse);
            const bool valid = !s.EnteredName.empty() && s.EnteredName != kRefusedName;
            if (valid && !created) {
                // A missing category folder is made once; when it still cannot be listed the
                // category is refused below.
                created = true;
                CreateCategoryFolder(m, s.DialogCategory);
                continue;
            }
            host.MsgBox("This " + CategoryWord(m) + " Name (folder or directory name) is not valid:\r\r      " +
                        ListedFolder + "\r\rChoose another.");
            ListedFolder.clear();
            ShowNoCategory();
            // Deselecting fires List1_Click with -1; category_listed_ is already false, so it does
            // not choose the category again.
            form_.List1.ListIndex = -1;
            host.SetBusy(false);
            return;
        }

        form_.List2.Clear();
        for (const std::string& name : form_.File1.Items()) {
            form_.List2.AddItem(name);
            host.SetBusy(true);
        }
        host.DoEvents();
        form_.Panel3D3.Caption = std::to_string(form_.List2.ListCount()) + " " + suspension + "s in Library";
        form_.Label1.Caption = "";
        form_.Label3.Caption = "";
        form_.Label6.Caption = "";
        host.SetBusy(false);
        // Only a successful listing enables Open and Delete.
        SetCategoryListed(true);
        return;
    }
}

void LibraryOpenDialog::List2_Click() {
    // A click beside the names chooses none: no file is read, and none is chosen.
    if (form_.List2.ListIndex < 0) {
        ShowNoChosenFile();
        return;
    }
    FileContext ctx = owner_.Context();
    const std::string file = owner_.AppModel().session.DialogCategory + "\\" + form_.List2.Text();
    // chosen_ becomes category\name only when PreviewChosenFile succeeded, and is empty otherwise.
    chosen_ = PreviewChosenFile(ctx, form_, owner_.InstallFolderPath(), file) ? file : std::string();
}

// A double click opens without a preview: chosen_ is set straight from the clicked name, even when
// its preview had failed.
void LibraryOpenDialog::List2_DblClick() {
    chosen_ = owner_.AppModel().session.DialogCategory + "\\" + form_.List2.Text();
    Command1_Click();
}

void LibraryOpenDialog::List2_KeyPress(int& keyAscii) {
    // Enter on a chosen name opens it, as a double click does.
    if (keyAscii != key::Return || form_.List2.ListIndex < 0) return;
    // Setting keyAscii to 0 swallows the Enter, so the list does not handle the key itself.
    keyAscii = 0;
    List2_DblClick();
}

void LibraryOpenDialog::Command1_Click() { OpenChosenFile(false); }

void LibraryOpenDialog::Command5_Click() { OpenChosenFile(true); }

// Index 0 is Front and 1 is Rear, as Form_Load filled the combos; with the box unticked, selective
// keeps its OpenRequest default.
OpenRequest LibraryOpenDialog::MakeOpenRequest(bool pick) const {
    OpenRequest request;
    request.file = chosen_;
    request.pick = pick;
    if (form_.SSCheck1.Value != 0) {
        request.selective = SelectiveEnds{static_cast<std::int16_t>(form_.Combo1[0].ListIndex),
                                          static_cast<std::int16_t>(form_.Combo1[1].ListIndex)};
    }
    return request;
}

// Advanced skips the two choice checks, since the common dialog picks the file. In graph mode the
// file is added to the history instead. Otherwise ReplaceSuspension first offers unsaved changes
// for saving, then runs the replace lambda, and only a Replaced outcome closes the dialog and
// enables the main window.
void LibraryOpenDialog::OpenChosenFile(bool pick) {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Host& host = form_.AppHost();
    const std::string suspension(kSuspensionWord);
    const bool advanced = pick;

    if (!advanced && form_.List2.ListIndex < 0) {
        host.MsgBox("You must choose (click on) a " + suspension + " before you can open it.");
        return;
    }
    if (!advanced && form_.List1.ListIndex < 0) {
        host.MsgBox("You must choose (click on) a " + CategoryWord(m) + " before you can open a " + suspension + ".");
        return;
    }
    if (m.history.GraphLastSuspension == 1) {
        AddChosenFileToGraph(pick);
        return;
    }

    FileContext ctx = owner_.Context();
    SuspensionReplacement how;
    how.question = ReplaceQuestion::Open;
    // The category becomes the current one only when ReplaceSuspension runs this replacement.
    how.replace = [&] {
        m.specs.CurrentCategory = s.DialogCategory;
        // Through the common dialog the reader turns the open mode into 3 when the user picks a
        // file; a cancelled pick leaves it as it was and nothing was opened.
        return OpenReplacement(ctx, advanced ? kOpenAsk : kOpenLibrary, MakeOpenRequest(pick));
    };
    if (ReplaceSuspension(ctx, how) == ReplaceOutcome::Replaced) {
        form_.Unload();
        CallHook(owner_.Hooks().EnableMainWindow);
    }
}

void LibraryOpenDialog::AddChosenFileToGraph(bool pick) {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Host& host = form_.AppHost();
    // The file is read on a copy of the program's data: the suspension on screen stays, with its
    // changes, its file and its working copy, from which the graph sweeps it as its first group.
    auto copy = std::make_unique<Model>(m);
    Session& cs = copy->session;
    copy->specs.CurrentCategory = s.DialogCategory;
    ImportingLinks links(*copy, host, owner_);
    FileContext ctx{*copy, host, links};
    // The whole file, whatever the Selective Open frame says: the graph compares suspensions.
    std::int16_t mode = pick ? kOpenAsk : kOpenLibrary;
    OpenRequest request;
    request.file = chosen_;
    request.pick = pick;
    const OpenOutcome outcome = OpenTestFile(ctx, mode, request);
    // The common dialog's folder and file kind are carried back before the outcome is checked, so
    // they are kept even when the open fails or is cancelled.
    s.FileDialogFolder = cs.FileDialogFolder;
    s.OpenFileKind = cs.OpenFileKind;
    if (outcome != OpenOutcome::Opened) return;
    // Into slot 1, picked for the graph (`GraphLastSuspension`); the graph takes every group's
    // comments afresh.
    PushCurrentToHistory(*copy, kPushAddForComparison);
    // Only the history comes back from the copy; the rest of it, with the file just read, is freed
    // when copy goes out of scope.
    m.history = copy->history;
    m.graph.GraphCommentSet = 0;
    form_.Unload();
    CallHook(owner_.Hooks().EnableMainWindow);
}

void LibraryOpenDialog::Command2_Click() { DeleteChosenFile(); }

// Deletes the name selected in List2, not chosen_, after a Yes. The category must be listed and
// its folder must exist, the name must pass IsLibraryName, and the path must be a regular file
// before anything is removed.
void LibraryOpenDialog::DeleteChosenFile() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Host& host = form_.AppHost();
    const std::string suspension(kSuspensionWord);
    if (form_.List2.ListIndex < 0) {
        host.MsgBox("You must choose (click on) a " + suspension + " before you can delete it.");
        return;
    }
    const int deleted = form_.List2.ListIndex;
    const std::string name = form_.List2.Text();
    const std::string category = s.DialogCategory;
    const MsgAnswer answer =
        host.MsgBox("Permanently delete " + suspension + " \r\r    " + name + "\r\rFrom " + CategoryWord(m) +
                        "\r\r    " + category + " !\r\rIf you are not sure, choose No.",
                    MsgButtons::YesNo, MsgIcon::Exclamation, std::string("Delete a Suspension File"), 2);
    if (answer != MsgAnswer::Yes) return;

    // Only a regular file of the listed category folder is deleted.
    const auto refuse = [&](const std::string& reason) {
        host.MsgBox("The " + suspension + " file could not be deleted:\r\r    " + name + "\r\r(" + reason + ")",
                    MsgButtons::OkOnly, MsgIcon::Exclamation);
    };
    fs::path folder;
    if (!category_listed_ || !CategoryFolderPath(m, category, folder) || !FolderExists(folder)) {
        refuse("no " + CategoryWord(m) + " folder is chosen");
        return;
    }
    if (!IsLibraryName(name)) {
        refuse("the name can not be used");
        return;
    }
    const fs::path file = folder / name;
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link in the folder is not a regular file
    // and is refused; a status error fails the test too.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) {
        refuse("it is not a file of the " + CategoryWord(m) + " folder");
        return;
    }
    const FsResult removed = DeleteFile(file);
    if (!removed) {
        refuse(removed.message);
        return;
    }
    chosen_.clear();

    // After relisting, the entry above the deleted one is selected; deleting index 3 selects index
    // 2, while deleting the first entry leaves none chosen.
    RefreshLibraryFileList();
    if (deleted > 0 && deleted - 1 < form_.List2.ListCount()) form_.List2.ListIndex = deleted - 1;  // previews it
}

void LibraryOpenDialog::Command3_Click() {
    Session& s = owner_.AppModel().session;
    s.HelpTopic = 500;
    s.HelpPage = 0;
    // Set before the help window shows, so the deactivation that window causes does not unload
    // this dialog.
    child_window_ = true;
    CallHook(owner_.Hooks().ShowHelpWindow);
}

void LibraryOpenDialog::Command4_Click() { form_.Unload(); }

// The end combos and their labels follow the tick.
void LibraryOpenDialog::SSCheck1_Click() {
    const bool on = form_.SSCheck1.Value != 0;
    for (int i = 0; i <= 1; ++i) {
        form_.Combo1[i].Enabled = on;
        form_.Label7[i].Enabled = on;
    }
}

}  // namespace kv
