// The File menu's suspension commands with the library dialogs on a scripted host: the modes each
// passes to the reader and the writer, the save prompts, the examples' refusal, Save of a
// suspension without a place in the library going to Save As, a cancelled save leaving everything
// as it was, New with its question, and the removable-media commands on a folder the person picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menu_rig.h"
#include "shell/main_texts.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_menus::MenuRig;
using testing_menus::ReadBytes;
using testing_menus::WriteBytes;

// The library files, each with its bytes.
std::vector<std::pair<std::string, std::string>> LibraryContents(const fs::path& library) {
    std::vector<std::pair<std::string, std::string>> files;
    // Each entry under the library, files and folders alike, is recorded by its path relative to
    // the library. A folder stands as "<folder>", so a folder appearing where a file was also
    // shows as a change.
    for (const auto& e : fs::recursive_directory_iterator(library)) {
        files.emplace_back(e.path().lexically_relative(library).string(),
                           e.is_regular_file() ? ReadBytes(e.path()) : std::string("<folder>"));
    }
    // Directory iteration order is unspecified, so the list is sorted. Two snapshots are then
    // equal exactly when they hold the same paths with the same bytes, which is how the tests
    // prove a command wrote nothing.
    std::sort(files.begin(), files.end());
    return files;
}

// Selects the first item whose text matches exactly. If none does, it records a non-fatal failure
// and leaves the selection as it was, so the test goes on and fails later where the choice
// mattered.
void Choose(ListControl& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.List(i) == text) {
            list.UserSelect(i);
            return;
        }
    }
    ADD_FAILURE() << "no item " << text;
}

// A suspension of the user's category "Street" opened and then changed.
void OpenChangedStreetFile(MenuRig& rig, const std::string& name = "car") {
    // The copy gives the suspension a place in the user's category, unlike the examples, so Save
    // can write it back.
    rig.CopyExample("Strut Front", "Street", name);
    rig.Open("Street", name);
    // "12.345" is the marker the tests look for in written files: present means this changed
    // suspension was written there, absent means it was not.
    rig.m.specs.PointSpecText(0, 0, 0) = "12.345";
    // Set by hand so the save prompts, Save and New treat the suspension as changed; after a
    // successful write the tests read it back as 0.
    rig.m.specs.SpecsChanged = 1;
}

// A plain substring search over the raw file bytes.
bool Contains(const std::string& bytes, const std::string& text) { return bytes.find(text) != std::string::npos; }

// ---------------------------------------------------------------------------------------------
// Save and Save As

TEST(FileSaveTest, SaveWritesTheSuspensionBackToItsPlace) {
    MenuRig rig;
    OpenChangedStreetFile(rig);
    rig.frm.mnuFilSave.OnClick();
    rig.ExpectNoProblems();
    EXPECT_TRUE(rig.host.Prompts().empty());
    // The marker in the library file shows the write went to the suspension's own place without
    // asking anything.
    EXPECT_TRUE(Contains(ReadBytes(rig.Library() / "Street" / "car"), "12.345"));
    EXPECT_EQ(rig.m.specs.SpecsChanged, 0);
    // Exactly one follow-up call is recorded; a Save with no New pending does not go on to the
    // new-suspension window.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"history 1 last 0"}));
    EXPECT_FALSE(rig.dialogs.SaveDialog().Loaded());
}

TEST(FileSaveTest, SaveOfAnExampleIsRefusedWhateverTheLetterCase) {
    // The refusal must not depend on letter case, so each spelling of the examples' category is
    // tried.
    for (const char* category : {"EXAMPLES", "Examples", "examples"}) {
        SCOPED_TRACE(category);
        MenuRig rig;
        // The library already holds "EXAMPLES"; the other spellings are made by copying the
        // example into a category of that name.
        if (std::string(category) != "EXAMPLES") rig.CopyExample("Strut Front", category);
        rig.Open(category, "Strut Front");
        rig.m.specs.SpecsChanged = 1;
        // Snapshot before the refused Save, compared after it to show that no file was written or
        // touched.
        const auto before = LibraryContents(rig.Library());
        rig.host.ExpectMessage("You can not save changes to the Example", MsgAnswer::Ok);
        rig.frm.mnuFilSave.OnClick();
        rig.ExpectNoProblems();
        EXPECT_EQ(rig.host.Prompts().back().text,
                  "You can not save changes to the Example Customer.\r\rTo save changes to the Suspension file Strut "
                  "Front, you must click on File, then Save As at the Main Screen, then choose a different Customer or "
                  "Add a new Customer to save this Suspension file to.");
        EXPECT_EQ(rig.host.Prompts().back().buttons, MsgButtons::OkOnly);
        EXPECT_EQ(LibraryContents(rig.Library()), before);
        // The suspension stays changed, since nothing was saved.
        EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
        EXPECT_FALSE(rig.dialogs.SaveDialog().Loaded());
        // Save As is allowed.
        rig.frm.mnuSaveAs.OnClick();
        EXPECT_TRUE(rig.dialogs.SaveDialog().Visible());
    }
    // The user's word for a category names it.
    MenuRig rig;
    // The message names the category with the word from the preferences, here "Track", not a fixed
    // word.
    rig.m.prefs.SuspensionFolderName = "Track";
    rig.Open("EXAMPLES", "Strut Front");
    rig.host.ExpectMessage("You can not save changes to the Example Track.", MsgAnswer::Ok);
    rig.frm.mnuFilSave.OnClick();
    rig.ExpectNoProblems();
}

TEST(FileSaveTest, SaveOfAnUntitledSuspensionGoesToSaveAs) {
    for (const char* name : {"Untitled", "UNTITLED", "untitled"}) {
        SCOPED_TRACE(name);
        MenuRig rig;
        OpenChangedStreetFile(rig, name);
        const auto before = LibraryContents(rig.Library());
        // mnuFilSave_Click returns false here because it wrote nothing and handed over to Save As
        // instead; the dialog comes up with the suspension's name, in the case it was opened with.
        EXPECT_FALSE(rig.files.mnuFilSave_Click());
        rig.ExpectNoProblems();
        EXPECT_TRUE(rig.host.Prompts().empty());
        FrmSaveFile& d = rig.dialogs.SaveDialog();
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.SpecData[0].Text(), name);
        EXPECT_EQ(LibraryContents(rig.Library()), before);
    }
}

TEST(FileSaveTest, AFileFromOutsideTheLibraryIsNeverSavedIntoIt) {
    MenuRig rig;
    // A library file "Street\car", and another "car" in a folder "Street" outside the library.
    rig.CopyExample("Double A-Arm Front", "Street", "car");
    // The outside folder mirrors the library's layout, category "Street" and name "car", so a Save
    // that rebuilt the path from category and name alone would overwrite the library's
    // "Street\car".
    const fs::path outside = rig.data.path() / "elsewhere" / "Street";
    fs::create_directories(outside);
    fs::copy_file(rig.Library() / "EXAMPLES" / "Strut Front", outside / "car");
    // The scripted host answers the coming Open dialog with the outside file.
    rig.host.ExpectFileDialog(FileDialogKind::Open, (outside / "car").string());
    std::int16_t mode = kOpenAsk;
    FileContext ctx = rig.win.Files();
    OpenRequest pick;
    pick.pick = true;
    // With pick set, the open goes through the file dialog rather than the library window; mode
    // starts at kOpenAsk.
    OpenTestFile(ctx, mode, pick);
    ASSERT_EQ(rig.m.specs.CurrentFilePath, (outside / "car").string());
    // Marked loaded and changed by hand so both Save and the shutdown have something to save.
    rig.m.session.SuspensionLoaded = 1;
    rig.m.specs.SpecsChanged = 1;
    EXPECT_FALSE(rig.files.HasLibraryPlace());
    const auto before = LibraryContents(rig.Library());

    // Save asks for a place instead of writing "3D-Data\Street\car".
    EXPECT_FALSE(rig.files.mnuFilSave_Click());
    EXPECT_TRUE(rig.dialogs.SaveDialog().Visible());
    EXPECT_EQ(LibraryContents(rig.Library()), before);
    // Command2 cancels the Save As dialog, leaving the library untouched.
    rig.dialogs.SaveDialog().Command2.UserClick();

    // The shutdown's save asks where too; cancelled, it writes nothing and keeps the program
    // running, saying which file was not saved.
    rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes)
        .ExpectMessage("Do you want to save your changes to car", MsgAnswer::Yes)
        .ExpectFileDialog(FileDialogKind::Save, std::nullopt)
        .ExpectMessage("could not be saved", MsgAnswer::Ok);
    // The scripted answers come in order: Yes to quit, Yes to save, the Save dialog cancelled
    // (nullopt), then Ok to the notice that the save failed.
    rig.win.ExitProgram();
    rig.ExpectNoProblems();
    EXPECT_EQ(rig.host.Prompts().back().text,
              "Your changes to:\r\r     " + (outside / "car").string() +
                  "\r\rcould not be saved, so the program has not been closed.  Save the Suspension under another "
                  "name or in another place (File, then Save As), or answer No to leave without saving the changes.");
    // ExitCancelled set and no "end" call recorded mean the program stays open rather than losing
    // the changes.
    EXPECT_EQ(rig.win.ExitCancelled, 1);
    EXPECT_EQ(rig.Count("end"), 0);
    EXPECT_EQ(LibraryContents(rig.Library()), before);
    EXPECT_FALSE(rig.dialogs.SaveDialog().Loaded());
}

TEST(FileSaveTest, TheShutdownSavesALibraryFileInPlace) {
    MenuRig rig;
    OpenChangedStreetFile(rig);
    // For a file with a library place, the shutdown's save writes in place and reports Saved
    // without any dialog or prompt.
    EXPECT_EQ(rig.files.SaveChanges(), ChangesSave::Saved);
    rig.ExpectNoProblems();
    EXPECT_TRUE(Contains(ReadBytes(rig.Library() / "Street" / "car"), "12.345"));
}

TEST(FileSaveTest, ACancelledSaveLeavesEverythingAsItWas) {
    MenuRig rig;
    OpenChangedStreetFile(rig);
    const auto before = LibraryContents(rig.Library());
    // A copy of the specs taken before Save As, so the path can be compared after the cancel.
    const Specs specs = rig.m.specs;
    rig.frm.Text2.Text = "new comments";
    rig.frm.mnuSaveAs.OnClick();
    // Save As takes the comments box into the specs as soon as it opens, before the dialog is
    // answered; the cancel does not undo that.
    EXPECT_EQ(rig.m.specs.TestComments, "new comments");  // kept from the comments box
    FrmSaveFile& d = rig.dialogs.SaveDialog();
    ASSERT_TRUE(d.Visible());
    d.SpecData[0].UserFocus();
    d.SpecData[0].UserEdit("other");
    // Command2 cancels after a new name was typed; the typed name must not reach the file name,
    // path or library.
    d.Command2.UserClick();
    rig.ExpectNoProblems();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(LibraryContents(rig.Library()), before);
    EXPECT_EQ(rig.m.specs.CurrentFilePath, specs.CurrentFilePath);
    EXPECT_EQ(rig.m.specs.CurrentFileName, "car");
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 0), "12.345");
    // No follow-up calls: nothing was saved, so nothing goes on.
    EXPECT_TRUE(rig.calls.empty());

    // Save to removable media with the folder dialog cancelled.
    rig.host.ExpectFileDialog(FileDialogKind::Folder, std::nullopt);
    rig.frm.mnuSaveFloppy.OnClick();
    rig.ExpectNoProblems();
    EXPECT_EQ(LibraryContents(rig.Library()), before);
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
}

// ---------------------------------------------------------------------------------------------
// New

TEST(FileNewTest, QuestionAndTheWayToTheNewSuspensionWindow) {
    // One row per way through New: the state before it, the answer to the save question (none when
    // the question must not appear), and what must follow; pending is the expected NewTestPending.
    struct Case {
        const char* name;
        bool loaded, changed;
        const char* file;
        std::optional<MsgAnswer> answer;  // the save question
        bool saved, newShown, saveAsShown;
        std::int16_t pending;
    };
    // Only a loaded, changed suspension with a library place gets the question. The untitled row
    // goes to Save As with no question and no new-suspension window, and Cancel leaves nothing
    // pending.
    const Case cases[] = {
        {"nothing loaded", false, true, "car", std::nullopt, false, true, false, 1},
        {"no changes", true, false, "car", std::nullopt, false, true, false, 1},
        {"Yes saves, then the window", true, true, "car", MsgAnswer::Yes, true, true, false, 1},
        {"No discards", true, true, "car", MsgAnswer::No, false, true, false, 1},
        {"Cancel", true, true, "car", MsgAnswer::Cancel, false, false, false, 0},
        {"untitled goes to Save As", true, true, "untitled", std::nullopt, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRig rig;
        OpenChangedStreetFile(rig, c.file);
        rig.m.session.SuspensionLoaded = c.loaded ? 1 : 0;
        rig.m.specs.SpecsChanged = c.changed ? 1 : 0;
        // The answer is queued only for rows that expect the question; for the others any prompt
        // shows up in Prompts() and fails the check below.
        if (c.answer) rig.host.ExpectMessage("before starting a New Suspension", *c.answer);
        rig.frm.mnuNew.OnClick();
        rig.ExpectNoProblems();
        if (c.answer) {
            // front() is the save question, the first prompt of the command.
            const Prompt& q = rig.host.Prompts().front();
            EXPECT_EQ(q.text, "Do you want to save your changes to car before starting a New Suspension ?");
            EXPECT_EQ(q.title, std::optional<std::string>("Save Changes ?"));
            EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(q.icon, MsgIcon::Question);
        } else {
            EXPECT_TRUE(rig.host.Prompts().empty());
        }
        // The marker is in the library file only when Yes saved it.
        EXPECT_EQ(Contains(ReadBytes(rig.Library() / "Street" / c.file), "12.345"), c.saved);
        EXPECT_EQ(rig.Count("new test"), c.newShown ? 1 : 0);
        EXPECT_EQ(rig.dialogs.SaveDialog().Loaded(), c.saveAsShown);
        EXPECT_EQ(rig.m.session.NewTestPending, c.pending);
        // A later Save goes on to the new-suspension window only while a New is pending.
        if (!c.saveAsShown) {
            rig.calls.clear();
            rig.frm.mnuFilSave.OnClick();
            EXPECT_EQ(rig.Count("new test"), c.pending == 1 ? 1 : 0);
        }
    }
}

// Yes to the question, and the save writes nothing: the New is over. Nothing later (a Save of
// another suspension, the vehicle specs closed) goes on to the new-suspension window.
TEST(FileNewTest, ASaveThatWritesNothingDoesNotGoOnToANewSuspension) {
    // Two ways for Yes to write nothing: an example that Save refuses, and a write that fails on
    // the file system.
    for (const bool example : {false, true}) {
        SCOPED_TRACE(example ? "an example, which Save refuses" : "a write that fails");
        MenuRig rig;
        if (example) {
            rig.Open("EXAMPLES", "Strut Front");
            rig.m.specs.SpecsChanged = 1;
            rig.host.ExpectMessage("before starting a New Suspension", MsgAnswer::Yes)
                .ExpectMessage("You can not save changes to the Example", MsgAnswer::Ok);
        } else {
            OpenChangedStreetFile(rig);
            // The file's place became a folder: the write fails.
            fs::remove(rig.Library() / "Street" / "car");
            fs::create_directories(rig.Library() / "Street" / "car");
            rig.host.ExpectMessage("before starting a New Suspension", MsgAnswer::Yes).ExpectMessage("", MsgAnswer::Ok);
        }
        rig.frm.mnuNew.OnClick();
        rig.ExpectNoProblems();
        EXPECT_EQ(rig.Count("new test"), 0);
        EXPECT_EQ(rig.m.session.NewTestPending, 0);
        // The suspension stays changed, since the save failed.
        EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
        // A Save that writes afterwards stays a Save.
        OpenChangedStreetFile(rig, "other");
        rig.frm.mnuFilSave.OnClick();
        rig.ExpectNoProblems();
        EXPECT_TRUE(Contains(ReadBytes(rig.Library() / "Street" / "other"), "12.345"));
        EXPECT_EQ(rig.Count("new test"), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Open and Import

TEST(FileOpenTest, OpenShowsTheLibraryWhichAsksBeforeReplacingChanges) {
    MenuRig rig;
    OpenChangedStreetFile(rig);
    // Set to 1 so the check below shows that Open clears it.
    rig.m.history.GraphLastSuspension = 1;
    rig.frm.Text2.Text = "edited comments";
    rig.frm.mnuFilLoad.OnClick();
    EXPECT_EQ(rig.m.history.GraphLastSuspension, 0);
    // Like Save As, Open takes the comments box into the specs first.
    EXPECT_EQ(rig.m.specs.TestComments, "edited comments");
    Rtrvfile& d = rig.dialogs.OpenDialog();
    ASSERT_TRUE(d.Visible());
    // Category first, then the suspension, since the second list presumably shows the chosen
    // category's files.
    Choose(d.List1, "EXAMPLES");
    Choose(d.List2, "Double A-Arm Front");

    // Cancel keeps the changed suspension; No opens the chosen one.
    rig.host.ExpectMessage("Save your changes to car ?", MsgAnswer::Cancel)
        .ExpectMessage("Save your changes to car ?", MsgAnswer::No);
    d.Command1.UserClick();
    EXPECT_EQ(rig.m.specs.CurrentFileName, "car");
    // After Cancel the changed suspension is still there, marker and all.
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 0), "12.345");
    d.Command1.UserClick();
    rig.ExpectNoProblems();
    EXPECT_EQ(rig.m.specs.CurrentFileName, "Double A-Arm Front");
    // After No the chosen example is open and unchanged, and the library window is closed.
    EXPECT_EQ(rig.m.specs.SpecsChanged, 0);
    EXPECT_FALSE(d.Loaded());
}

TEST(FileOpenTest, ImportExplainsTheForeignFilesThenOpens) {
    MenuRig rig;
    rig.host.ExpectMessage("The Kestrova can read suspension files from:", MsgAnswer::Ok);
    // Import first explains which foreign files can be read, then shows the same Open window.
    rig.frm.mnuImport.OnClick();
    rig.ExpectNoProblems();
    EXPECT_EQ(rig.host.Prompts().back().text,
              "The Kestrova can read suspension files from:\r\r  -  Tolvanes' Pivotane\r  -  Tolvanes' Ovalder\r  -  "
              "BTS Software's Double Wishbone Analysis (tm)\r\rAt the upcoming Open screen, simply click on any "
              "file.  If the file is one of these file types, it will be displayed in the 'Preview' section and you "
              "can click on 'Open' to open it.  Using the Advanced feature, you can click on most any file on your "
              "computer.  If the file is one of these recognized types, Kestrova will simply open it "
              "automatically.");
    EXPECT_TRUE(rig.dialogs.OpenDialog().Visible());
}

// ---------------------------------------------------------------------------------------------
// Removable media

struct MediaRig : MenuRig {
    // Every removable-media test starts from the same state: the folder exists, the changed "car"
    // is open, and one Save to Removable Media has picked the folder. Clearing calls leaves each
    // test only its own.
    MediaRig() {
        fs::create_directories(media);
        // The folder is picked once by a save; the commands come back to it.
        OpenChangedStreetFile(*this);
        host.ExpectFileDialog(FileDialogKind::Folder, media.string());
        frm.mnuSaveFloppy.OnClick();
        calls.clear();
    }
    // Declared below the constructor but initialised before its body runs, as members are.
    fs::path media = data.path() / "media" / "stick";
};

TEST(FloppyTest, SaveWritesACopyIntoThePickedFolderAndKeepsTheLibraryFile) {
    MediaRig rig;
    rig.ExpectNoProblems();
    const Prompt& pick = rig.host.Prompts().back();
    EXPECT_EQ(pick.file.kind, FileDialogKind::Folder);
    EXPECT_TRUE(Contains(ReadBytes(rig.media / "car"), "12.345"));
    // Only the copy in the folder holds the marker; the library file is unchanged and stays the
    // suspension's place.
    EXPECT_FALSE(Contains(ReadBytes(rig.Library() / "Street" / "car"), "12.345"));
    EXPECT_EQ(rig.m.specs.CurrentFilePath, rig.Lib() + "/Street/car");
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);  // the library file still lacks the changes
    // The File menu names the folder the commands now open.
    rig.frm.mnuFile.UserClick();
    EXPECT_EQ(rig.frm.mnuOpenFloppy.Caption(), "Open from Removable Media   (" + rig.media.string() + ")");
    EXPECT_EQ(rig.frm.mnuSaveFloppy.Caption(), "Save to Removable Media   (" + rig.media.string() + ")");

    // Again: the dialog starts in the same folder, and an existing copy is replaced only on Yes.
    rig.m.specs.PointSpecText(0, 0, 0) = "99.5";
    // Four scripted answers for two clicks. The first click's No keeps the old copy; the second
    // click's Yes replaces it.
    rig.host.ExpectFileDialog(FileDialogKind::Folder, rig.media.string())
        .ExpectMessage("This Suspension file already exists.", MsgAnswer::No)
        .ExpectFileDialog(FileDialogKind::Folder, rig.media.string())
        .ExpectMessage("This Suspension file already exists.", MsgAnswer::Yes);
    rig.frm.mnuSaveFloppy.OnClick();
    // After the first click the second-to-last prompt is its folder dialog, which started in the
    // folder picked before.
    EXPECT_EQ(rig.host.Prompts()[rig.host.Prompts().size() - 2].file.initialFolder, rig.media.string());
    EXPECT_FALSE(Contains(ReadBytes(rig.media / "car"), "99.5"));
    rig.frm.mnuSaveFloppy.OnClick();
    rig.ExpectNoProblems();
    EXPECT_TRUE(Contains(ReadBytes(rig.media / "car"), "99.5"));
}

TEST(FloppyTest, OpenWithoutChangesPicksAFileInTheFolder) {
    MediaRig rig;
    fs::copy_file(rig.Library() / "EXAMPLES" / "Double A-Arm Front", rig.media / "other");
    // Unchanged and not loaded, so Open asks no save question.
    rig.m.specs.SpecsChanged = 0;
    rig.m.session.SuspensionLoaded = 0;
    rig.m.graph.GraphCommentSet = 1;
    // Baseline for the refresh count: a cancelled open must not refresh, and a real one refreshes
    // exactly once.
    const int refreshes = rig.win.RefreshCount;

    // A cancelled pick opens nothing and marks nothing loaded.
    rig.host.ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    rig.frm.mnuOpenFloppy.OnClick();
    // The Open dialog starts in the picked folder given with a trailing "/", unlike the folder
    // dialog of the save.
    EXPECT_EQ(rig.host.Prompts().back().file.initialFolder, rig.media.string() + "/");
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 0);
    EXPECT_EQ(rig.win.RefreshCount, refreshes);
    EXPECT_EQ(rig.m.specs.CurrentFileName, "car");

    rig.host.ExpectFileDialog(FileDialogKind::Open, (rig.media / "other").string());
    rig.frm.mnuOpenFloppy.OnClick();
    rig.ExpectNoProblems();
    EXPECT_EQ(rig.m.specs.CurrentFilePath, (rig.media / "other").string());
    // The window's title names the suspension opened.
    EXPECT_TRUE(rig.frm.Caption().ends_with("[ other ]")) << rig.frm.Caption();
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 1);
    // The open clears GraphCommentSet, so the graph takes the new suspension's comments.
    EXPECT_EQ(rig.m.graph.GraphCommentSet, 0);
    EXPECT_EQ(rig.win.RefreshCount, refreshes + 1);
    EXPECT_EQ(rig.frm.ScreenMousePointer(), kPointerDefault);
    // Saved back, it goes to Save As: its place is not in the library.
    rig.frm.mnuFilSave.OnClick();
    EXPECT_TRUE(rig.dialogs.SaveDialog().Visible());
}

TEST(FloppyTest, OpenWithChangesAsksFirst) {
    {
        SCOPED_TRACE("Cancel");
        MediaRig rig;
        // Cancel: no file dialog is queued, so the check below also shows that none was shown.
        rig.host.ExpectMessage("Save your changes to car ?", MsgAnswer::Cancel);
        rig.frm.mnuOpenFloppy.OnClick();
        rig.ExpectNoProblems();
        const Prompt& q = rig.host.Prompts().back();
        EXPECT_EQ(q.text,
                  "Save your changes to car ?\r\rChanges you have made to car since you Opened it will be lost unless "
                  "you save them now by clicking on Yes.");
        EXPECT_EQ(q.title, std::optional<std::string>("Update Current File before Opening New "));
        EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(q.icon, MsgIcon::Question);
        EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 0), "12.345");
    }
    {
        SCOPED_TRACE("No");
        MediaRig rig;
        fs::copy_file(rig.Library() / "EXAMPLES" / "Double A-Arm Front", rig.media / "other");
        rig.m.graph.GraphCommentSet = 1;
        // No: the open goes on without saving, and the folder's "other" replaces "car".
        rig.host.ExpectMessage("Save your changes to car ?", MsgAnswer::No)
            .ExpectFileDialog(FileDialogKind::Open, (rig.media / "other").string());
        rig.frm.mnuOpenFloppy.OnClick();
        rig.ExpectNoProblems();
        EXPECT_EQ(rig.m.specs.CurrentFileName, "other");
        EXPECT_TRUE(rig.frm.Caption().ends_with("[ other ]")) << rig.frm.Caption();
        EXPECT_EQ(rig.m.specs.SpecsChanged, 0);
        EXPECT_EQ(rig.m.graph.GraphCommentSet, 0);  // the graph takes the new suspension's comments
    }
    {
        SCOPED_TRACE("Yes");
        MediaRig rig;
        fs::copy_file(rig.Library() / "EXAMPLES" / "Double A-Arm Front", rig.media / "other");
        // The changes go back into the library file by the save plan, then the open from the
        // folder follows.
        rig.host.ExpectMessage("Save your changes to car ?", MsgAnswer::Yes)
            .ExpectFileDialog(FileDialogKind::Open, (rig.media / "other").string());
        rig.frm.mnuOpenFloppy.OnClick();
        rig.ExpectNoProblems();
        EXPECT_FALSE(rig.dialogs.SaveDialog().Loaded());
        EXPECT_TRUE(Contains(ReadBytes(rig.Library() / "Street" / "car"), "12.345"));
        EXPECT_EQ(rig.m.specs.CurrentFileName, "other");
        EXPECT_TRUE(rig.frm.Caption().ends_with("[ other ]")) << rig.frm.Caption();
    }
}

}  // namespace
}  // namespace kv
