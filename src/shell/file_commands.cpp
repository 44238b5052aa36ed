#include "shell/file_commands.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "files/save_plan.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "files/suspension_replace.h"
#include "platform/folders.h"
#include "platform/links.h"
#include "shell/main_window.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

std::string UpperAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// `CurrentFileName` and `CurrentCategory` from `CurrentFilePath`.
void SplitCurrentFilePath(Specs& sp) {
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
}

std::string WithSeparator(std::string folder) {
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
    return folder;
}

}  // namespace

FileCommands::FileCommands(Model& model, Host& host, MainWindow& window, FileCommandTargets targets)
    : m_(model), host_(host), window_(window), targets_(std::move(targets)) {
    static_assert(sizeof(FileCommandTargets) == sizeof(std::function<void()>), "name every target below");
    RequireLinks("File commands", {{"ShowNewTest", bool(targets_.ShowNewTest)}});
}

// The menu stores an entry still in the cell editor before the command, but a refused entry
// leaves the editor on its cell: left over the grid, it would hold a cell of the suspension that
// is being replaced.
void FileCommands::CloseCellEditor() { window_.Window().Text3.Visible = false; }

void FileCommands::ShowNewTest() { targets_.ShowNewTest(); }

// ---------------------------------------------------------------------------------------------
// New, Open, Import

void FileCommands::mnuNew_Click() {
    CloseCellEditor();
    Session& s = m_.session;
    Specs& sp = m_.specs;
    SplitCurrentFilePath(sp);
    if (sp.SpecsChanged == 1 && s.SuspensionLoaded == 1 && UpperAscii(sp.CurrentFileName) == "UNTITLED") {
        // Without a name of its own the changes can only be kept under a new one.
        s.NewTestPending = 1;
        mnuSaveAs_Click();
        return;
    }
    FileContext ctx = window_.Files();
    SuspensionReplacement how;
    how.question = ReplaceQuestion::New;
    how.replace = [&] {
        // The new-suspension window replaces the suspension when it starts the new one.
        s.NewTestPending = 1;
        ShowNewTest();
        return false;
    };
    // A save first that writes nothing (refused, failed, no place chosen) ends the New there:
    // nothing later goes on to the window unasked.
    if (ReplaceSuspension(ctx, how) == ReplaceOutcome::NotSaved) s.NewTestPending = 0;
}

void FileCommands::mnuFilLoad_Click() {
    CloseCellEditor();
    window_.StoreTestComments();
    m_.history.GraphLastSuspension = 0;
    // The open dialog offers to save unsaved changes itself, before it opens another file.
    std::int16_t mode = kOpenAsk;
    FileContext ctx = window_.Files();
    if (OpenTestFile(ctx, mode) != OpenOutcome::Refused) window_.SetMainCaption();
}

void FileCommands::mnuImport_Click() {
    host_.MsgBox(kImportNotice);
    mnuFilLoad_Click();
}

// ---------------------------------------------------------------------------------------------
// Save, Save As

bool FileCommands::HasLibraryPlace() const { return LibraryCategoryOf(m_, m_.specs.CurrentFilePath).has_value(); }

bool FileCommands::mnuFilSave_Click() {
    Session& s = m_.session;
    Specs& sp = m_.specs;
    SplitCurrentFilePath(sp);
    switch (PlanSave(m_)) {
        case SaveWay::Refused: {
            FileContext ctx = window_.Files();
            ShowExamplesRefusal(ctx);
            return false;
        }
        case SaveWay::AskWhere:
            // No Kestrova file of its own in the library (never saved, imported, or a Save As to
            // another file that did not finish): the person names one.
            mnuSaveAs_Click();
            return false;
        case SaveWay::InPlace: break;
    }
    FileContext ctx = window_.Files();
    if (!SaveTestFile(ctx, SaveRequest(kSaveInPlace))) {
        // The writer has said why. A new suspension started now would leave the changes unsaved.
        s.NewTestPending = 0;
        return false;
    }
    if (s.NewTestPending == 1) ShowNewTest();
    return true;
}

void FileCommands::mnuSaveAs_Click() {
    Session& s = m_.session;
    window_.StoreTestComments();
    // The save dialog does not go on to the new-suspension window: a New that ends here is over,
    // and neither a later Save nor the vehicle specs' close starts it.
    s.NewTestPending = 0;
    FileContext ctx = window_.Files();
    SaveTestFile(ctx, SaveRequest(kSaveAs));
    window_.SetMainCaption();
}

ChangesSave FileCommands::SaveChanges() {
    window_.StoreTestComments();
    FileContext ctx = window_.Files();
    return kv::SaveChanges(ctx);
}

// ---------------------------------------------------------------------------------------------
// Removable media

std::string FileCommands::FloppyFolder() const {
    if (!floppyFolder_.empty() && FolderExists(FsPath(floppyFolder_))) return floppyFolder_;
    std::vector<std::string> candidates;
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0' && IsLibraryName(user)) {
        candidates.push_back(std::string("/media/") + user);
        candidates.push_back(std::string("/run/media/") + user);
    }
    candidates.emplace_back("/media");
    for (const std::string& folder : candidates) {
        if (FolderExists(folder)) return folder;
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) : std::string("/");
}

void FileCommands::mnuOpenFloppy_Click() {
    CloseCellEditor();
    Session& s = m_.session;
    Specs& sp = m_.specs;
    OpenRequest request;
    request.mediaFolder = WithSeparator(FloppyFolder());
    FileContext ctx = window_.Files();

    SuspensionReplacement how;
    how.question = ReplaceQuestion::RemovableMedia;
    how.replace = [&] {
        // The reader shows the file dialog in the folder; a pick there turns the open mode into
        // 3, so a mode left at 0 tells a cancelled dialog from an open.
        const std::string category = sp.CurrentCategory;
        sp.CurrentCategory = s.DialogCategory;
        if (!OpenReplacement(ctx, kOpenAsk, request)) {
            sp.CurrentCategory = category;
            return false;
        }
        std::string folder, name, parent;
        SplitFilePath(folder, sp.CurrentFilePath, name, parent);
        if (!folder.empty()) floppyFolder_ = folder;
        return true;
    };
    if (ReplaceSuspension(ctx, how) == ReplaceOutcome::Replaced) {
        window_.DrawTabs();
        window_.Window().SetScreenMousePointer(kPointerDefault);
    }
}

void FileCommands::mnuSaveFloppy_Click() {
    Specs& sp = m_.specs;
    FileDialogRequest request;
    request.kind = FileDialogKind::Folder;
    request.title = kFloppyFolderTitle;
    request.initialFolder = FloppyFolder();
    const std::optional<std::string> folder = host_.FileDialog(request);
    if (!folder || folder->empty()) return;
    floppyFolder_ = *folder;

    // The copy on the media leaves the suspension where it was. The writer keeps a library
    // identity; a suspension without a place in the library keeps the one it had.
    SplitCurrentFilePath(sp);
    const bool keepIdentity = !HasLibraryPlace();
    const std::string path = sp.CurrentFilePath;
    const std::string name = sp.CurrentFileName;
    const std::string category = sp.CurrentCategory;
    SaveRequest save(kSaveInPlace);
    save.mediaFolder = WithSeparator(*folder);
    FileContext ctx = window_.Files();
    SaveTestFile(ctx, save);
    if (keepIdentity) {
        sp.CurrentFilePath = path;
        sp.CurrentFileName = name;
        sp.CurrentCategory = category;
        window_.SetMainCaption();
    }
}

}  // namespace kv
