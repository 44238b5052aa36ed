/*
 * Runs the library's open dialog as a Form. The constructor lays out and wires the controls,
 * loading resets the Selective Open frame, and each activation lists the category folders through
 * the hidden Dir1 into List1. Choosing a category fills List2 through the hidden File1. Open,
 * Advanced, a double click and Delete then act on the chosen entry. The Session fields written
 * here (DialogCategory, TargetPath, AdvancedFileMode and the selective-open values) are what the
 * shared open, save and preview routines read. The dialog unloads itself when it loses the
 * activation to any window other than its own.
 */
#include "files/rtrvfile.h"

#include <filesystem>

#include "files/file_names.h"
#include "files/file_preview.h"
#include "files/library_dialog_support.h"
#include "files/library_dialogs.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "model/model.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

constexpr int kEventRounds = 101;  // the category list repaints before the user acts
constexpr double kTopOnScreen = 400;

// Hooks are std::function values that may be empty; an unset hook is skipped rather than called.
void CallHook(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

// Builds the whole layout in code (captions, styles and places), then binds each event to its
// handler. The handlers can therefore count on every control already being set up.
Rtrvfile::Rtrvfile(Host& host, LibraryDialogs& owner) : Form(host, "Rtrvfile"), owner_(owner) {
    BorderStyle = 3;  // fixed dialog
    MinButton = false;
    MaxButton = false;
    Width = 7065;
    Height = 5850;

    // The bold font goes to every control with an Appearance first, and the loop after it returns
    // five controls to regular weight. Reversing the two steps would leave those controls bold.
    const FontSpec bold{"MS Sans Serif", 8.25, true, false, false};
    SetFont(bold);
    for (Control* c : Controls()) {
        if (auto* a = dynamic_cast<Appearance*>(c)) a->SetFont(bold);
    }
    for (Appearance* regular :
         {static_cast<Appearance*>(&Label6), static_cast<Appearance*>(&Label1), static_cast<Appearance*>(&Label3),
          static_cast<Appearance*>(&Text1), static_cast<Appearance*>(&Label4)}) {
        regular->FontBold = false;
    }

    Panel3D3.BorderStyle = 1;
    Panel3D3.Move(120, 120, 3135, 255);
    // List2 is sorted, so its indexes follow alphabetical order rather than the order of
    // File1.Items. The ListIndex that delete keeps and later reselects refers to this sorted
    // order.
    List2.Sorted = true;
    List2.Move(120, 480, 3135, 3150);
    Frame1.Caption = "Selective Open";
    Frame1.Move(120, 3720, 3135, 1215);
    SSCheck1.Caption = "Yes";
    SSCheck1.Move(1920, 180, 855, 255);
    Label7[0].Caption = "Suspension to Open";
    Label7[0].Move(120, 480, 1755, 255);
    Label7[1].Caption = "Use Suspension on";
    Label7[1].Move(120, 840, 1755, 255);
    // Drop-down lists accept only their own items, so ListIndex is 0 for "Front" and 1 for "Rear".
    // MakeSelectiveRequest stores these values as they are.
    for (int i = 0; i <= 1; ++i) Combo1[i].Style = kComboDropDownList;
    Combo1[0].Move(1920, 480, 1095, 315);
    Combo1[1].Move(1920, 840, 1095, 315);
    Command1.Caption = "Open";
    Command1.Move(120, 5040, 855, 300);
    Command5.Caption = "Advanced";
    Command5.Move(2160, 5040, 1095, 300);
    Command4.Caption = "Cancel";
    // Cancel lets Esc click Command4, which unloads the dialog.
    Command4.Cancel = true;
    Command4.Move(120, 5400, 855, 300);
    Command3.Caption = "Help";
    Command3.Move(1200, 5400, 735, 300);
    Command2.Caption = "Delete";
    Command2.Move(2160, 5400, 1095, 300);
    Panel3D2.Caption = "Chosen File:";
    Panel3D2.BorderStyle = 1;
    Panel3D2.Move(3480, 120, 3495, 255);
    Panel3D1.Move(3480, 480, 3495, 3555);
    Label6.WordWrap = true;
    Label6.Move(120, 60, 3255, 1020);
    Label1.BackStyle = 0;
    Label1.Move(120, 1080, 1575, 1575);
    Label3.BackStyle = 0;
    Label3.Move(1800, 1080, 1575, 1575);
    Text1.MultiLine = true;
    Text1.ScrollBars = 2;
    Text1.Move(120, 2325, 3255, 1185);
    Frame3D1.Move(3480, 4080, 3495, 1725);
    List1.Move(120, 270, 1815, 1395);
    Label4.WordWrap = true;
    Label4.Move(2040, 240, 1335, 1335);
    // Dir1 and File1 only read folders and never show. Their Items feed List1 and List2.
    Dir1.Visible = false;
    File1.Visible = false;

    // The lambdas capture `this`, and the controls they are stored in are members of this form, so
    // no handler outlives it.
    OnLoad = [this] { Form_Load(); };
    OnActivate = [this] { Form_Activate(); };
    OnDeactivate = [this] { Form_Deactivate(); };
    List1.OnClick = [this] { List1_Click(); };
    List2.OnClick = [this] { List2_Click(); };
    List2.OnDblClick = [this] { List2_DblClick(); };
    Command1.OnClick = [this] { Command1_Click(); };
    Command2.OnClick = [this] { Command2_Click(); };
    Command3.OnClick = [this] { Command3_Click(); };
    Command4.OnClick = [this] { Command4_Click(); };
    Command5.OnClick = [this] { Command5_Click(); };
    SSCheck1.OnClick = [this] { SSCheck1_Click(); };
}

void Rtrvfile::Form_Load() {
    // The category word comes from the model, so every caption follows whatever word the model
    // uses for a category.
    const std::string word = CategoryWord(owner_.AppModel());
    Frame3D1.Caption = CategoryPlural(word);
    Label4.Caption = "Tip:  Click on a different " + word + " name to display all the suspensions saved under that " +
                     word + " Name";
    Frame1.Visible = true;
    // Both ends start at "Front" on every load; setting Text to "Front" selects index 0.
    for (int i = 0; i <= 1; ++i) {
        Combo1[i].Clear();
        Combo1[i].AddItem("Front");
        Combo1[i].AddItem("Rear");
        Combo1[i].Text = "Front";
    }
    SSCheck1.Value = 0;
    SSCheck1_Click();  // greys the two lists even when the box was already unticked
    Command5.Visible = false;
    // Cleared on each load, so a library read failure is reported once per load of the dialog and
    // not on every activation.
    library_error_shown_ = false;
}

void Rtrvfile::Form_Activate() {
    // Getting the activation back means no child window holds it any more, so the next
    // deactivation may close the dialog again.
    child_window_ = false;
    // A message box shown while listing gives the activation back and runs this handler again. The
    // flag stops that nested listing, and the catch clears the flag before rethrowing so that a
    // failed listing does not block later ones.
    if (listing_) return;
    listing_ = true;
    try {
        InitLibraryLists();
    } catch (...) {
        listing_ = false;
        throw;
    }
    listing_ = false;
    // Reached only after a listing that did not throw.
    owner_.AppModel().session.CustomPathMode = 0;
    Top = kTopOnScreen;
}

void Rtrvfile::Form_Deactivate() {
    Session& s = owner_.AppModel().session;
    // The shown category is stored even when the dialog stays open.
    s.DialogCategory = List1.Text();
    // Losing the activation closes the dialog, unless a window of its own took it.
    if (child_window_) return;
    const Form* now = AppHost().ActiveForm();
    // With no active form, or with the save dialog opened by OpenChosenFile, the dialog stays
    // loaded, so the open waiting on that save is not cut off.
    if (now == nullptr || now == &owner_.SaveDialog()) return;
    Unload();
}

void Rtrvfile::ServeEvents(int times) {
    for (int i = 0; i < times; ++i) AppHost().DoEvents();
}

bool Rtrvfile::ListLibraryFolders(std::string& error) {
    fs::path library;
    // A preset reason, kept when ResolveLibraryName fails without writing its own into `error`.
    error = "the folder was not found";
    if (!ResolveLibraryName(owner_.AppModel(), ".", library, &error)) return false;
    try {
        // Setting Path reads the folder. A RunFault thrown there becomes false, with the fault's
        // message as the reason.
        Dir1.Path = library.string();
        return true;
    } catch (const RunFault& fault) {
        error = fault.what();
        return false;
    }
}

void Rtrvfile::InitLibraryLists() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Specs& sp = m.specs;
    // Delete is hidden at beginner level 1 and shown at every other level.
    Command2.Visible = s.BeginnerLevel != 1;
    Command5.Visible = true;
    Frame3D1.Visible = true;

    std::string folder;
    // SplitFilePath refreshes the current name and category from the current path, and the
    // category is then preselected below.
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    s.DialogCategory = sp.CurrentCategory;

    List1.Clear();
    // The first entry, index 0, is chosen when the current category is not among the folders.
    int chosen = 0;
    std::string error;
    bool listed = ListLibraryFolders(error);
    if (!listed) {
        // Back at the default file location the library is listed once more.
        FileContext ctx = owner_.Context();
        // Only when OfferDefaultFileLocation returns true is the library listed a second time. The
        // error reported is then that of the last try.
        if (OfferDefaultFileLocation(ctx)) listed = ListLibraryFolders(error);
    }
    if (listed) {
        for (const std::string& item : Dir1.Items()) {
            const std::string name = fs::path(item).filename().string();
            List1.AddItem(name);
            if (name == s.DialogCategory) chosen = List1.NewIndex();
        }
    } else if (!library_error_shown_) {
        library_error_shown_ = true;
        AppHost().MsgBox("The " + std::string(kSuspensionWord) + " library could not be read:\r\r      " +
                             LibraryFolderText(m) + "\r\r(" + error + ")",
                         MsgButtons::OkOnly, MsgIcon::Exclamation);
    }

    if (List1.ListCount() > 0) {
        // The if after this covers a selection that did not take.
        List1.ListIndex = chosen;  // its Click lists the category's files
        if (List1.ListIndex >= 0) {
            s.DialogCategory = List1.Text();
            // Kept relative and joined with a backslash: the category "RACE" gives "3D-Data\RACE".
            ListedFolder = "3D-Data\\" + s.DialogCategory;
        }
    } else {
        // No category to choose: nothing can be opened or deleted from the lists.
        ListedFolder.clear();
        ShowNoCategory();
    }
    Caption = "Open " + std::string(kSuspensionWord) + " File";

    // Hiding and showing the list, with event rounds served in between, forces it to repaint.
    List1.Visible = false;
    ServeEvents(kEventRounds);
    List1.Visible = true;
    ServeEvents(kEventRounds);
}

void Rtrvfile::List1_Click() {
    // A click that leaves nothing selected (ListIndex -1) changes nothing.
    if (List1.ListIndex < 0) return;
    Session& s = owner_.AppModel().session;
    s.DialogCategory = List1.Text();
    ListedFolder = "3D-Data\\" + s.DialogCategory;
    RefreshLibraryFileList();
}

void Rtrvfile::ShowNoCategory() {
    Session& s = owner_.AppModel().session;
    s.TargetPath.clear();
    List2.Clear();
    Panel3D2.Caption = "Chosen File:";
    Panel3D3.Caption = "0 " + std::string(kSuspensionWord) + "s in Library";
    Label1.Caption = "";
    Label3.Caption = "";
    Label6.Caption = "";
    // This disables Open and Delete, and DeleteChosenFile also checks category_listed_ before
    // deleting.
    SetCategoryListed(false);
}

void Rtrvfile::SetCategoryListed(bool listed) {
    category_listed_ = listed;
    Command1.Enabled = listed;
    Command2.Enabled = listed;
}

void Rtrvfile::RefreshLibraryFileList() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Host& host = AppHost();
    const std::string suspension(kSuspensionWord);
    bool created = false;
    // The loop runs at most twice. A valid category whose folder cannot be listed gets that folder
    // made once and is listed again; a second failure, or an invalid name, ends in the refusal
    // below.
    for (;;) {
        Panel3D2.Caption = "Chosen File:";
        // The chosen file is cleared before listing, so TargetPath never names a file of the
        // category shown before.
        s.TargetPath.clear();
        Text1.Text = "Tip: Single click on a " + suspension +
                     " name to 'choose it' for possible Opening or Deleting. A 'preview' of that " + suspension +
                     " will be given in this frame.  Double click on a " + suspension +
                     " name to immediately Open it without a preview.";
        host.DoEvents();
        host.SetBusy(true);

        fs::path folder;
        bool listed = false;
        if (CategoryFolderPath(m, s.DialogCategory, folder)) {
            // `listed` holds SkipOnFault's result for pointing File1 at the folder. A category
            // with no folder path stays unlisted.
            listed = SkipOnFault([&] {
                File1.Pattern = "*.*";
                File1.Path = folder.string();
            });
        }
        if (!listed) {
            FileContext ctx = owner_.Context();
            OfferDefaultFileLocation(ctx);
            // The category is checked as an entered name. An empty result, or kRefusedName,
            // afterwards means it cannot be used.
            s.EnteredName = s.DialogCategory;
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
            // Deselects the category, so Open and Delete meet their "choose" messages until
            // another one is clicked.
            List1.ListIndex = -1;
            host.SetBusy(false);
            return;
        }

        List2.Clear();
        for (const std::string& name : File1.Items()) {
            List2.AddItem(name);
            host.SetBusy(true);
        }
        host.DoEvents();
        // The caption shows the count of entries, then the suspension word with an "s".
        Panel3D3.Caption = std::to_string(List2.ListCount()) + " " + suspension + "s in Library";
        Label1.Caption = "";
        Label3.Caption = "";
        Label6.Caption = "";
        host.SetBusy(false);
        SetCategoryListed(true);
        return;
    }
}

// Only the bare file name. List2_DblClick prefixes the category itself.
void Rtrvfile::GetChosenFileName() { owner_.AppModel().session.TargetPath = List2.Text(); }

void Rtrvfile::List2_Click() {
    FileContext ctx = owner_.Context();
    PreviewChosenFile(ctx, *this, owner_.InstallFolderPath());
}

void Rtrvfile::List2_DblClick() {
    Session& s = owner_.AppModel().session;
    GetChosenFileName();
    // With category "RACE" and file "a.dod" the path becomes "RACE\a.dod".
    s.TargetPath = s.DialogCategory + "\\" + s.TargetPath;
    Command1_Click();
}

void Rtrvfile::Command1_Click() {
    // AdvancedFileMode tells OpenIntoCurrent what to open: 0 the chosen library file, 1 a file
    // picked in the common dialog.
    owner_.AppModel().session.AdvancedFileMode = 0;
    OpenChosenFile();
}

void Rtrvfile::Command5_Click() {
    owner_.AppModel().session.AdvancedFileMode = 1;
    OpenChosenFile();
}

void Rtrvfile::MakeSelectiveRequest() {
    Session& s = owner_.AppModel().session;
    // Both ends store combo indexes (0 Front, 1 Rear). When the box is unticked only SelectiveOpen
    // is cleared, and the ends keep their last values.
    if (SSCheck1.Value != 0) {
        s.SelectiveOpen = 1;
        s.SelectiveSourceEnd = static_cast<std::int16_t>(Combo1[0].ListIndex);
        s.SelectiveTargetEnd = static_cast<std::int16_t>(Combo1[1].ListIndex);
    } else {
        s.SelectiveOpen = 0;
    }
}

bool Rtrvfile::OpenIntoCurrent() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    m.specs.CurrentCategory = s.DialogCategory;
    s.FileOpenFailed = 0;
    // Through the common dialog the reader turns the open mode into 3 when the user picks a file;
    // a cancelled pick leaves it as it was and nothing was opened.
    std::int16_t mode = s.AdvancedFileMode == 1 ? kOpenAsk : kOpenLibrary;
    FileContext ctx = owner_.Context();
    OpenTestFile(ctx, mode);
    // A file counts as opened only when FileOpenFailed is not 1 and the mode comes back equal to
    // kOpenLibrary.
    return s.FileOpenFailed != 1 && mode == kOpenLibrary;
}

void Rtrvfile::OpenChosenFile() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Specs& sp = m.specs;
    Host& host = AppHost();
    const std::string suspension(kSuspensionWord);
    // Read once, before any message box can serve events that change the list.
    const bool fileChosen = List2.ListIndex >= 0;

    // The question is asked only when a file is chosen, the specs changed, a suspension is loaded
    // and GraphLastSuspension is 0. In every other case the checks below run directly.
    if (fileChosen && sp.SpecsChanged == 1 && s.SuspensionLoaded == 1 && m.history.GraphLastSuspension == 0) {
        const std::string& name = sp.CurrentFileName;
        const MsgAnswer answer = host.MsgBox(
            "Save your changes to " + name + " ?\r\rChanges you have made to " + name +
                " since you Opened it will be lost unless you save them now by clicking on Yes.",
            MsgButtons::YesNoCancel, MsgIcon::Question, "Update Current File before Opening New " + suspension);
        if (answer == MsgAnswer::Yes) {
            // The open waits for the save dialog to close, as a request of its own; the save runs
            // without it.
            MakeSelectiveRequest();
            // The open's requests are handed to the owner before SaveTestFile runs, and the stage
            // is cleared once it returns.
            owner_.StagePendingOpen(TakeOpenRequests(s));
            s.FileCommandMode = kSaveThenOpen;
            FileContext ctx = owner_.Context();
            SaveTestFile(ctx);
            owner_.ClearStagedOpen();
            return;
        }
        if (answer == MsgAnswer::No) {
            MakeSelectiveRequest();
            // When nothing was opened, for example after a cancelled pick in the common dialog,
            // the dialog stays open.
            if (!OpenIntoCurrent()) return;
            Unload();
            CallHook(owner_.Hooks().EnableMainWindow);
            return;
        }
        s.AdvancedFileMode = 0;  // Cancel leaves no request behind
        return;
    }

    // With Advanced a file is picked anywhere, so neither list needs a choice.
    if (s.AdvancedFileMode != 1 && !fileChosen) {
        host.MsgBox("You must choose (click on) a " + suspension + " before you can open it.");
        return;
    }
    if (s.AdvancedFileMode != 1 && List1.ListIndex < 0) {
        host.MsgBox("You must choose (click on) a " + CategoryWord(m) + " before you can open a " + suspension + ".");
        return;
    }
    MakeSelectiveRequest();
    if (!OpenIntoCurrent()) return;
    s.SuspensionLoaded = 1;
    // The argument is 0 when the last suspension was the graphed one, and 1 otherwise.
    owner_.PushCurrentToHistory(m.history.GraphLastSuspension == 1 ? 0 : 1);
    m.graph.GraphCommentSet = 0;
    Unload();
    CallHook(owner_.Hooks().EnableMainWindow);
}

void Rtrvfile::Command2_Click() { DeleteChosenFile(); }

void Rtrvfile::DeleteChosenFile() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Host& host = AppHost();
    const std::string suspension(kSuspensionWord);
    if (List2.ListIndex < 0) {
        host.MsgBox("You must choose (click on) a " + suspension + " before you can delete it.");
        return;
    }
    // The index is kept so that its neighbour can be chosen again after the list is refilled.
    const int deleted = List2.ListIndex;
    GetChosenFileName();
    const std::string name = s.TargetPath;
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
    // category_listed_ is false after ShowNoCategory, so a name left over from a refused category
    // is never deleted.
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
    // symlink_status does not follow links, so a link is refused even when it points to a regular
    // file. A status error is refused too, since it never reads as a regular file.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) {
        refuse("it is not a file of the " + CategoryWord(m) + " folder");
        return;
    }
    const FsResult removed = DeleteFile(file);
    if (!removed) {
        refuse(removed.message);
        return;
    }
    // Cleared so that nothing still names the deleted file.
    s.TargetPath.clear();

    RefreshLibraryFileList();
    // The entry before the deleted one is chosen: deleting index 3 chooses index 2, while deleting
    // index 0 leaves nothing chosen.
    if (deleted > 0 && deleted - 1 < List2.ListCount()) List2.ListIndex = deleted - 1;  // previews it
}

void Rtrvfile::Command3_Click() {
    Session& s = owner_.AppModel().session;
    s.HelpTopic = 500;
    s.HelpPage = 0;
    // Set before the hook runs, so the deactivation that the help window causes keeps the dialog
    // open.
    child_window_ = true;
    CallHook(owner_.Hooks().ShowHelpWindow);
}

void Rtrvfile::Command4_Click() { Unload(); }

void Rtrvfile::SSCheck1_Click() {
    // Any nonzero Value counts as ticked.
    const bool on = SSCheck1.Value != 0;
    for (int i = 0; i <= 1; ++i) {
        Combo1[i].Enabled = on;
        Label7[i].Enabled = on;
    }
}

}  // namespace kv
