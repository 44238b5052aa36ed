/*
 * Drives the save dialog: it offers the current name and category, lists the library's category
 * folders in Combo1 behind an "Add New" entry at index 0, and creates a new category typed into
 * SpecData[1]. OK checks the name and the category, makes the category folder, resolves the target
 * and checks it, asks before replacing, writes through SaveTestFile and then records the new file
 * as the current one. The dialog unloads on losing the activation unless session.ChildFormOpen is
 * set, and each unload enables the main window through the hook.
 */
#include "files/library_save_dialog.h"

#include <filesystem>

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "files/library_dialogs.h"
#include "files/save_plan.h"
#include "files/suspension_file_writer.h"
#include "files/write_targets.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/run_fault.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// Selecting this many characters on focus covers a whole name of up to 30 characters.
constexpr int kSelectLength = 30;

// CheckFileName marks a refused name by leaving it empty or kRefusedName.
bool Refused(const std::string& name) { return name.empty() || name == kRefusedName; }

}  // namespace

LibrarySaveDialog::LibrarySaveDialog(LibraryDialogs& owner, FrmSaveFile& form) : owner_(owner), form_(form) {
    form_.OnLoad = [this] { Form_Load(); };
    form_.OnActivate = [this] { Form_Activate(); };
    form_.OnDeactivate = [this] { Form_Deactivate(); };
    form_.OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    form_.Combo1.OnClick = [this] { Combo1_Click(); };
    form_.Command1.OnClick = [this] { Command1_Click(); };
    form_.Command2.OnClick = [this] { Command2_Click(); };
    form_.Command3.OnClick = [this] { Command3_Click(); };
    form_.Command4.OnClick = [this] { Command4_Click(); };
    // Each SpecData box gets handlers that carry its own index, so one set of methods serves both
    // fields.
    form_.SpecData.Wire([this](TextBox& box) {
        const int i = box.Index();
        box.OnGotFocus = [this, i] { SpecData_GotFocus(i); };
        box.OnKeyDown = [this, i](int& keyCode, int shift) { SpecData_KeyDown(i, keyCode, shift); };
        box.OnLostFocus = [this, i] { SpecData_LostFocus(i); };
    });
}

// SpecData[1], the new category field, starts empty and disabled with its panel; Combo1_Click
// enables them when Add New is picked.
void LibrarySaveDialog::Form_Load() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Specs& sp = m.specs;
    const std::string word = CategoryWord(m);
    const std::string suspension(kSuspensionWord);

    form_.Caption = "Save a " + suspension + " File";
    form_.Panel3D2.Caption = "New " + suspension + " Name";
    form_.Panel3D3.Caption = word + " Name";
    form_.Panel3D4.Caption = "New " + word + " Name";
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    // The name and category offered: the current file's, or those an unfinished Save As chose;
    // never the examples' category.
    const OfferedSave offered = OfferedSavePlace(m);
    form_.SpecData[0].Text = offered.name;
    form_.SpecData[1].Text = "";

    form_.Label1.Caption =
        "Enter a New " + suspension + " Name and click on OK.  The current " + suspension +
        " name is given should you choose to modify it slightly for the new name.  Use the Delete key "
        "to erase the name if you want a completely new name.\r\rIf you want to save the Suspension "
        "under a different " +
        word + " name, click on the down arrow button and select one.  Select the top choice of 'Add New " + word +
        "' and you will be asked for a new " + word + " name to add to the list of " + word + "s.";

    // DialogCategory holds the offered category before the list is filled, so FillSaveCategoryList
    // can select it.
    s.DialogCategory = offered.category;
    FillSaveCategoryList();
    form_.Panel3D4.Enabled = false;
    form_.SpecData[1].Enabled = false;
}

// Index 0 is the Add New entry, so the folders start at index 1. When the library cannot be
// listed, or DialogCategory is not among its folders, no entry is selected here and DialogCategory
// keeps its value.
void LibrarySaveDialog::FillSaveCategoryList() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    fs::path library;
    bool listed = false;
    if (ResolveLibraryName(m, ".", library)) listed = SkipOnFault([&] { form_.Dir1.Path = library.string(); });
    if (!listed) {
        FileContext ctx = owner_.Context();
        OfferDefaultFileLocation(ctx);
    }
    form_.Combo1.Clear();
    form_.Combo1.AddItem("Add New " + CategoryWord(m));
    int chosen = -1;
    if (listed) {
        for (const std::string& item : form_.Dir1.Items()) {
            const std::string name = fs::path(item).filename().string();
            form_.Combo1.AddItem(name);
            if (name == s.DialogCategory) chosen = form_.Combo1.NewIndex();
        }
    }
    if (chosen < 0) return;
    form_.Combo1.ListIndex = chosen;
    s.DialogCategory = form_.Combo1.Text();
}

void LibrarySaveDialog::Combo1_Click() {
    // Only the Add New entry acts; picking a real category afterwards does not disable the field
    // again.
    if (form_.Combo1.ListIndex == 0) {
        form_.Panel3D4.Enabled = true;
        form_.SpecData[1].Enabled = true;
    }
}

void LibrarySaveDialog::SpecData_GotFocus(int index) {
    Session& s = owner_.AppModel().session;
    TextBox& box = form_.SpecData[index];
    // Entering a field clears SuppressRangeCheck, and AddNewCategory does nothing while it is -1.
    s.SuppressRangeCheck = 0;
    s.PrevFieldText = box.Text();
    box.SelStart = 0;
    box.SelLength = kSelectLength;
}

// Up and Down move the focus back or forward, and keyCode 0 keeps the box from handling the key.
void LibrarySaveDialog::SpecData_KeyDown(int /*index*/, int& keyCode, int /*shift*/) {
    if (keyCode == key::Up) {
        form_.FocusNext(true);
        keyCode = 0;
    } else if (keyCode == key::Down) {
        form_.FocusNext(false);
        keyCode = 0;
    }
}

void LibrarySaveDialog::SpecData_LostFocus(int index) {
    // Leaving the new-category field adds what was typed in it; leaving the name field does
    // nothing.
    if (index == 1) AddNewCategory();
}

// Works only when the field holds text and SuppressRangeCheck is not -1. The name must pass
// CheckFileName, resolve inside the library and not exist yet; symlink_status makes even a
// dangling link count as existing. The new folder is then selected in the rebuilt list, and the
// field is cleared and disabled.
void LibrarySaveDialog::AddNewCategory() {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Host& host = form_.AppHost();
    const std::string word = CategoryWord(m);
    if (form_.SpecData[1].Text().empty() || s.SuppressRangeCheck == -1) return;
    s.EnteredName = form_.SpecData[1].Text();
    FileContext ctx = owner_.Context();
    CheckFileName(ctx, word);
    if (Refused(s.EnteredName)) return;

    fs::path folder;
    std::string error;
    if (!ResolveLibraryName(m, s.EnteredName, folder, &error)) {
        host.MsgBox(CategoryNotCreatedText(m, s.EnteredName, error));
        return;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder, ec))) {
        host.MsgBox("This " + word + " Name already exists.");
        return;
    }
    const CategoryFolderResult made = CreateCategoryFolder(m, s.EnteredName);
    if (!made.ok) {
        host.MsgBox(CategoryNotCreatedText(m, s.EnteredName, made.reason));
        return;
    }
    s.DialogCategory = s.EnteredName;
    FillSaveCategoryList();
    form_.SpecData[1].Text = "";
    form_.SpecData[1].Enabled = false;
    form_.Panel3D4.Enabled = false;
}

void LibrarySaveDialog::Command1_Click() { SaveChosenName(); }

// Advanced hands the whole save to the writer with pick set. Otherwise the trimmed name is
// checked, then the category: none or Add New (index 0) is refused, the examples category gets its
// own refusal, and an invalid folder name is refused, each time with the dialog kept open.
void LibrarySaveDialog::SaveChosenName(bool pick) {
    Model& m = owner_.AppModel();
    Session& s = m.session;
    Specs& sp = m.specs;
    Host& host = form_.AppHost();
    FileContext ctx = owner_.Context();
    const std::string word = CategoryWord(m);
    const std::string suspension(kSuspensionWord);

    if (pick) {
        // The common dialog takes over; the writer closes this dialog.
        SaveRequest save(kSaveToTarget);
        save.pick = true;
        SaveTestFile(ctx, save);
        return;
    }

    const std::string name = Trim(form_.SpecData[0].Text());
    // The trimmed name is written back, so the field shows the name that is checked.
    form_.SpecData[0].Text = name;
    s.EnteredName = name;
    CheckFileName(ctx, suspension);
    if (Refused(s.EnteredName)) return;

    if (form_.Combo1.ListIndex <= 0) {
        host.MsgBox("You must choose a " + word + " first.");
        return;
    }
    s.DialogCategory = form_.Combo1.Text();
    if (IsExamplesCategory(s.DialogCategory)) {
        // Said from here: another category of the list, or how to add one when none is listed.
        ShowExamplesRefusal(ctx, RefusedIn::LibrarySaveDialog, form_.Combo1.ListCount() == 2);
        return;
    }
    if (!IsLibraryName(s.DialogCategory)) {
        host.MsgBox("This " + word + " Name (folder or directory name) is not valid:\r\r      " + s.DialogCategory +
                    "\r\rChoose another.");
        return;
    }

    // A missing category folder is made (once; a failure is reported and the dialog stays).
    const CategoryFolderResult made = CreateCategoryFolder(m, s.DialogCategory);
    if (!made.ok) {
        host.MsgBox(CategoryNotCreatedText(m, s.DialogCategory, made.reason));
        return;
    }

    fs::path file;
    std::string error;
    std::string shown;
    // The resolved path goes to CheckSaveTarget, while shown goes to CheckPathExists, the writer
    // and the current file path.
    if (!ResolveLibraryName(m, s.DialogCategory + "\\" + s.EnteredName, file, &error, &shown)) {
        host.MsgBox(error);
        return;
    }
    CheckPathExists(ctx, shown);
    // CheckPathExists sets TargetPathCheck: 1 stops here with the dialog open, and 0 with a
    // Kestrova file there asks before replacing it.
    if (s.TargetPathCheck == 1) return;
    // A file the save may never replace is refused, and the dialog stays for another name; a file
    // of another program there has the writer's question instead.
    const WriteTarget there = CheckSaveTarget(m, file);
    if (there.state == WriteTarget::State::Refused) {
        host.MsgBox(there.refusal, MsgButtons::OkOnly, MsgIcon::Exclamation, there.refusalTitle);
        return;
    }
    if (s.TargetPathCheck == 0 && there.state == WriteTarget::State::Kestrova) {
        const MsgAnswer answer = AskReplaceSuspensionFile(host, there);
        // Cancel closes the dialog, No keeps it open for another name, and Yes goes on to write.
        if (answer == MsgAnswer::Cancel) {
            form_.Unload();
            return;
        }
        if (answer != MsgAnswer::Yes) return;
    }

    SaveRequest save(kSaveToTarget);
    save.path = shown;
    // The writer reports a failure and keeps the identity; the dialog stays.
    if (!SaveTestFile(ctx, save)) return;
    // The current file changes only after a successful write, and SplitFilePath then splits the
    // name and category again from the new path.
    sp.CurrentFilePath = shown;
    sp.CurrentCategory = s.DialogCategory;
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    form_.Unload();
}

void LibrarySaveDialog::Command2_Click() { form_.Unload(); }

void LibrarySaveDialog::Command3_Click() {
    Session& s = owner_.AppModel().session;
    // ChildFormOpen 1 keeps the deactivation caused by the help window from unloading this dialog;
    // Form_Activate clears it on return.
    s.ChildFormOpen = 1;
    s.HelpTopic = 400;
    s.HelpPage = 0;
    if (owner_.Hooks().ShowHelpWindow) owner_.Hooks().ShowHelpWindow();
}

void LibrarySaveDialog::Command4_Click() { SaveChosenName(true); }

void LibrarySaveDialog::Form_Activate() { owner_.AppModel().session.ChildFormOpen = 0; }

void LibrarySaveDialog::Form_Deactivate() {
    // Losing the activation to any other window closes the dialog.
    if (owner_.AppModel().session.ChildFormOpen == 0) form_.Unload();
}

void LibrarySaveDialog::Form_Unload(int& /*cancel*/) {
    // The guard drops a nested call made while the hook runs; cancel is never set, so the unload
    // always goes ahead.
    if (unloading_) return;
    unloading_ = true;
    if (owner_.Hooks().EnableMainWindow) owner_.Hooks().EnableMainWindow();
    unloading_ = false;
}

}  // namespace kv
