// The save dialog `frmSaveFile`: its lists and texts, a new category, the refusal of the examples'
// category, the question before replacing a file, the save with its identity, a failed save,
// "Advanced", the keys, and closing when another window takes the activation.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "library_fixture.h"
#include "platform/keys.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using library_test::LibraryDialogsTest;
using suspension_test::ReadBytes;
using suspension_test::WriteBytes;

// Adds to the library fixture the set-up and helpers that the save dialog tests share; each test
// builds its own library and current file before it shows the dialog.
class SaveDialogTest : public LibraryDialogsTest {
  protected:
    // Two categories: the examples' one with ex1, and Street with old. That gives the list three
    // entries, "Add New Customer" first, which the tests below count on.
    void MakeLibrary() {
        WriteLibraryFile("EXAMPLES", "ex1");
        WriteLibraryFile("Street", "old");
    }
    // Types a new category name into the box for it, as the person does.
    void TypeNewCategory(FrmSaveFile& d, const std::string& name) {
        // The box for a new name stays disabled until entry 0, "Add New Customer", is chosen, so
        // it must be chosen before the edit.
        d.Combo1.UserSelect(0);
        // The name is checked and the folder made when this box loses the focus, so the caller
        // moves the focus elsewhere (another box, or OK) to trigger it.
        d.SpecData[1].UserFocus();
        d.SpecData[1].UserEdit(name);
    }
    // Counts only the direct entries of the library folder, so a refused name that made any folder
    // or file at the top level changes the count.
    std::size_t LibraryEntries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Library()), fs::directory_iterator()));
    }
};

// The dialog opens on the current file's name and its category: MakeCurrent leaves the current
// file at Street/cur.
TEST_F(SaveDialogTest, LoadsWithTheCurrentNameAndCategory) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    ExpectNoProblems();
    EXPECT_EQ(d.Caption(), "Save a Suspension File");
    EXPECT_EQ(d.Panel3D2.Caption(), "New Suspension Name");
    EXPECT_EQ(d.Panel3D3.Caption(), "Customer Name");
    EXPECT_EQ(d.Panel3D4.Caption(), "New Customer Name");
    EXPECT_EQ(d.SpecData[0].Text(), "cur");
    EXPECT_EQ(d.Combo1.Items(), (std::vector<std::string>{"Add New Customer", "EXAMPLES", "Street"}));
    EXPECT_EQ(d.Combo1.Text(), "Street");
    EXPECT_EQ(m().session.DialogCategory, "Street");
    // Until "Add New Customer" is chosen, the new-category panel and box stay disabled.
    EXPECT_FALSE(d.Panel3D4.Enabled() || d.SpecData[1].Enabled());
    EXPECT_EQ(d.Label1.Caption(),
              "Enter a New Suspension Name and click on OK.  The current Suspension name is given should you choose "
              "to modify it slightly for the new name.  Use the Delete key to erase the name if you want a completely "
              "new name.\r\rIf you want to save the Suspension under a different Customer name, click on the down "
              "arrow button and select one.  Select the top choice of 'Add New Customer' and you will be asked for a "
              "new Customer name to add to the list of Customers.");
    EXPECT_EQ(d.Width(), 4410);
    EXPECT_EQ(d.Height(), 4485);
    EXPECT_FALSE(d.MinButton() || d.MaxButton());
    EXPECT_TRUE(d.KeyPreview());
    EXPECT_EQ(d.Combo1.Style(), kComboDropDownList);
    // The four geometry figures are checked as one sum, written out from left, top, width and
    // height so each figure can be read.
    EXPECT_EQ(d.Combo1.Left() + d.Combo1.Top() + d.Combo1.Width() + d.Combo1.Height(), 2160 + 630 + 2175 + 315);
    EXPECT_EQ(d.Command4.Left(), 3240);
    EXPECT_EQ(d.Label1.Container(), &d.Panel3D1);
    EXPECT_TRUE(d.Command2.Cancel());
    EXPECT_TRUE(d.Command1.FontBold());

    // "Add New" opens the box for a new category; another choice closes nothing.
    d.Combo1.UserSelect(0);
    EXPECT_TRUE(d.Panel3D4.Enabled() && d.SpecData[1].Enabled());
    // Choosing Street after "Add New" leaves the box for a new name enabled.
    d.Combo1.UserSelect(2);
    EXPECT_TRUE(d.SpecData[1].Enabled());
}

// A current file in the examples' category is never offered that category again. The dialog names
// "my-tests" as the category even while no such folder exists, so nothing in the list is chosen.
TEST_F(SaveDialogTest, AnExampleStartsAtMyTestsOrAtNoCategory) {
    MakeLibrary();
    MakeCurrent();
    // The path spells the category "Examples" while the library folder is "EXAMPLES".
    m().specs.CurrentFilePath = Lib() + "/Examples/ex1";
    EXPECT_EQ(ShowSave().Combo1.ListIndex(), -1);
    EXPECT_EQ(m().session.DialogCategory, "my-tests");
    // Unloaded so the next ShowSave reads the library again and finds the new folder.
    dialogs_.SaveDialog().Unload();

    fs::create_directories(Library() / "my-tests");
    FrmSaveFile& d = ShowSave();
    EXPECT_EQ(d.Combo1.Text(), "my-tests");
    EXPECT_EQ(d.SpecData[0].Text(), "ex1");
    ExpectNoProblems();
}

TEST_F(SaveDialogTest, ANewCategoryIsMadeChosenAndSavedInto) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    TypeNewCategory(d, "Race");
    d.Command1.UserClick();  // the box loses the focus first: the category is made, then the save
    ExpectNoProblems();
    EXPECT_TRUE(fs::is_directory(Library() / "Race"));
    const std::string written = ReadBytes(Library() / "Race" / "cur");
    // The file's first 12 bytes: the 10-character signature and its CR LF.
    EXPECT_EQ(written.substr(0, 12), "KV-DOD*1.2\r\n");
    // A line of the current specs, showing that they were written and not an empty file.
    EXPECT_NE(written.find("\r\ncur-chassis\r\n"), std::string::npos);
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Race/cur");
    EXPECT_EQ(m().specs.CurrentFileName, "cur");
    EXPECT_EQ(m().specs.CurrentCategory, "Race");
    // A save clears the changed mark, pushes the file to the history once, closes the dialog and
    // enables the main window again.
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 1);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(mainEnabled_, 1);
}

// Each case is refused when the box loses the focus. The names compare without regard to case, so
// "street" meets the existing Street.
TEST_F(SaveDialogTest, TheNewCategoryBoxRefusesBadAndExistingNames) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    const std::size_t before = LibraryEntries();
    struct Case {
        std::string name;
        const char* message;
    };
    for (const Case& c :
         {Case{"..", "Can not be used as a name."}, Case{"a/b", "contains this character:\r\r      /"},
          Case{"x\x01y", "contains a control character."}, Case{"street", "This Customer Name already exists."},
          Case{"EXAMPLES", "This Customer Name already exists."}}) {
        SCOPED_TRACE(c.name);
        TypeNewCategory(d, c.name);
        host_.ExpectMessage(c.message, MsgAnswer::Ok);
        // Moving the focus away from the box is what runs the check on its name.
        d.SpecData[0].UserFocus();
        ExpectNoProblems();
        EXPECT_EQ(d.SpecData[1].Text(), c.name);  // the box keeps its text
        // Still "Add New" and the two folders: no refused name reached the list.
        EXPECT_EQ(d.Combo1.ListCount(), 3);
        EXPECT_EQ(LibraryEntries(), before);
    }
    // The prompt of the last case, EXAMPLES, which is refused as an existing name here, not with
    // the examples' refusal.
    EXPECT_EQ(LastPrompt().text, "This Customer Name already exists.");
    EXPECT_TRUE(d.Loaded());
    // The name with a slash made no folder beside the library either.
    EXPECT_FALSE(fs::exists(Library().parent_path() / "a"));
}

TEST_F(SaveDialogTest, NoCategoryChosenAsksForOne) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    d.Combo1.UserSelect(0);
    // An empty expected text takes whatever message comes; its exact words are checked after the
    // click.
    host_.ExpectMessage("", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(LastPrompt().text, "You must choose a Customer first.");
    EXPECT_TRUE(d.Loaded());
}

// Chosen in the list, the examples' category is refused with the save plan's one refusal, the one
// every route gives.
// Refused in the dialog's own words: another category of the list, and how to add one when the
// list offers no other.
TEST_F(SaveDialogTest, TheExamplesCategoryIsRefusedWhateverItsCase) {
    // The library holds only the examples' folder, in one of three spellings, plus Street when
    // another is true.
    struct Case {
        const char* folder;
        bool another;  // a category besides the examples
    };
    const std::string refusal =
        "The program requires that you choose a different Customer Name than 'EXAMPLES'.  Mixing in your New Tests "
        "with the Examples provided with the program may cause confusion in the future.";
    // Added to the refusal only when the list offers no category besides the examples.
    const std::string addHint =
        "\r\rSelect 'Add New Customer' from the top of the list of Customers and enter a New Customer Name.  "
        "Customer Names can also be other categories, like Race Classes (Late Model, Modified, etc.).";
    for (const Case& c : {Case{"EXAMPLES", false}, Case{"Examples", true}, Case{"eXaMpLeS", false}}) {
        SCOPED_TRACE(c.folder);
        // Each case starts from an empty library, so the spellings never meet.
        fs::remove_all(Library());
        WriteLibraryFile(c.folder, "ex1");
        if (c.another) fs::create_directories(Library() / "Street");
        MakeCurrent();
        FrmSaveFile& d = ShowSave();
        Choose(d.Combo1, c.folder);
        host_.ExpectMessage("than 'EXAMPLES'", MsgAnswer::Ok);
        d.Command1.UserClick();
        ExpectNoProblems();
        EXPECT_EQ(LastPrompt().text, c.another ? refusal : refusal + addHint);
        EXPECT_EQ(LastPrompt().title, std::optional<std::string>("Can't Save Changes to Customer Examples"));
        EXPECT_EQ(LastPrompt().icon, MsgIcon::Critical);
        // The refusal never points to Save As.
        EXPECT_EQ(LastPrompt().text.find("Save As"), std::string::npos);
        EXPECT_FALSE(fs::exists(Library() / c.folder / "cur"));
        EXPECT_TRUE(d.Loaded());
        // Unloaded so the next case shows a fresh dialog.
        d.Unload();
    }
}

TEST_F(SaveDialogTest, ReplacingAFileIsAskedFirst) {
    MakeLibrary();
    MakeCurrent();
    const std::string old = ReadBytes(Library() / "Street" / "old");
    FrmSaveFile& d = ShowSave();
    d.SpecData[0].UserFocus();
    // Spaces around the name are trimmed before it is compared, so "  old " meets the existing
    // file old.
    d.SpecData[0].UserEdit("  old ");

    // No keeps the dialog open and the file as it was.
    host_.ExpectMessage("already exists", MsgAnswer::No);
    d.Command1.UserClick();
    const Prompt question = LastPrompt();
    EXPECT_EQ(question.text, "This Suspension file already exists.  Do you want to replace it with the current  specs");
    EXPECT_EQ(question.title, "Suspension Name Already Exists");
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);
    EXPECT_EQ(d.SpecData[0].Text(), "old");  // trimmed in place
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(ReadBytes(Library() / "Street" / "old"), old);

    // Yes replaces the file and makes it the current file.
    host_.ExpectMessage("already exists", MsgAnswer::Yes);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(d.Loaded());
    EXPECT_NE(ReadBytes(Library() / "Street" / "old"), old);
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/old");

    // Cancel closes the dialog and writes nothing.
    m().specs.SpecText[38] = "changed again";
    const std::string saved = ReadBytes(Library() / "Street" / "old");
    FrmSaveFile& again = ShowSave();
    host_.ExpectMessage("already exists", MsgAnswer::Cancel);
    again.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(again.Loaded());
    EXPECT_EQ(ReadBytes(Library() / "Street" / "old"), saved);
}

// A name of 300 characters is corrected to 12 for the save once the question is answered Yes; the
// box still shows all 300.
TEST_F(SaveDialogTest, ACorrectedNameIsSavedWhileTheBoxKeepsWhatWasTyped) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    const std::string longName(300, 'n');
    d.SpecData[0].UserFocus();
    d.SpecData[0].UserEdit(longName);
    host_.ExpectMessage("had to be changed", MsgAnswer::Yes);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(fs::exists(Library() / "Street" / "nnnnnnnnnnnn"));
    EXPECT_EQ(d.SpecData[0].Text(), longName);
    EXPECT_EQ(m().specs.CurrentFileName, "nnnnnnnnnnnn");
}

TEST_F(SaveDialogTest, AFailedWriteKeepsTheDialogAndTheIdentity) {
    MakeLibrary();
    MakeCurrent();
    // A folder standing at Street/cur, where the file would go, makes the write fail.
    fs::create_directories(Library() / "Street" / "cur");  // a folder where the file would go
    FrmSaveFile& d = ShowSave();
    host_.ExpectMessage("(a folder, not a file)  Could not write this file:", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");
    // On a failed write the specs stay marked as changed, no history entry is added, and the
    // folder is left in place.
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 0);
    EXPECT_TRUE(fs::is_directory(Library() / "Street" / "cur"));
}

// With the program folder missing, the list holds only "Add New Customer", and making a category
// fails without creating the missing parent folders.
TEST_F(SaveDialogTest, ACategoryFolderThatCannotBeMadeIsReported) {
    MakeCurrent();
    m().prefs.ProgramFolder = (data_.path() / "missing").string();
    FrmSaveFile& d = ShowSave();
    EXPECT_EQ(d.Combo1.Items(), (std::vector<std::string>{"Add New Customer"}));
    TypeNewCategory(d, "Race");
    host_.ExpectMessage("could not be created", MsgAnswer::Ok);
    d.SpecData[0].UserFocus();
    ExpectNoProblems();
    // The message gives the full path of the category folder, then the cause.
    EXPECT_EQ(LastPrompt().text, "The Customer folder could not be created:\r\r      " + m().prefs.ProgramFolder +
                                     "/3D-Data/Race\r\r(the data folder was not found)");
    EXPECT_FALSE(fs::exists(data_.path() / "missing"));
}

// Out is a link inside the library to a folder outside it. Saving into it is refused as a folder
// that could not be created, and the current file stays Street/cur.
TEST_F(SaveDialogTest, NothingIsWrittenThroughACategoryThatLeadsOutOfTheLibrary) {
    MakeLibrary();
    MakeCurrent();
    fs::create_directories(data_.path() / "outside");
    fs::create_directory_symlink(data_.path() / "outside", Library() / "Out");
    FrmSaveFile& d = ShowSave();
    Choose(d.Combo1, "Out");
    host_.ExpectMessage("could not be created", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(fs::is_empty(data_.path() / "outside"));
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");
}

// "Advanced" (Command4) saves through the host's file dialog to any path the person picks, even
// outside the library, and takes the picked file's name as the current name.
TEST_F(SaveDialogTest, AdvancedSavesThroughTheCommonDialog) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    // A folder of the person's own, outside the library.
    fs::create_directories(data_.path() / "mine");
    const std::string picked = (data_.path() / "mine" / "anywhere").string();
    // Queued before the click; the host answers the file dialog with this path.
    host_.ExpectFileDialog(FileDialogKind::Save, picked);
    d.Command4.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(host_.Prompts().back().file.title, "Save a File");
    EXPECT_TRUE(fs::exists(picked));
    EXPECT_EQ(m().specs.CurrentFileName, "anywhere");
}

// Help (Command3) opens help topic 400 and moves the activation to the help window, yet the dialog
// stays loaded.
TEST_F(SaveDialogTest, ClosesWhenAnotherWindowTakesTheActivationButNotForItsHelp) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    d.Command3.UserClick();
    EXPECT_EQ(m().session.HelpTopic, 400);
    EXPECT_EQ(m().session.HelpPage, 0);
    EXPECT_EQ(m().session.ChildFormOpen, 1);
    EXPECT_EQ(host_.ActiveForm(), &help_);
    EXPECT_TRUE(d.Loaded());

    // Taking the activation back clears the open child mark. After that, the main window's
    // activation closes the dialog without saving and enables the main window.
    d.UserActivate();
    EXPECT_EQ(m().session.ChildFormOpen, 0);
    main_.UserActivate();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(mainEnabled_, 1);
    EXPECT_FALSE(fs::exists(Library() / "Street" / "cur"));
    ExpectNoProblems();
}

// The arrow keys move between the fields (Enter is OK, the default button).
TEST_F(SaveDialogTest, TheArrowKeysMoveBetweenTheFields) {
    MakeLibrary();
    MakeCurrent();
    FrmSaveFile& d = ShowSave();
    EXPECT_TRUE(d.Command1.Default());
    d.SpecData[0].UserFocus();
    EXPECT_EQ(d.SpecData[0].SelStart(), 0);
    // SelStart 0 and a length of 3 select all of "cur".
    EXPECT_EQ(d.SpecData[0].SelLength(), 3);  // the first 30 characters, within the text
    // Taking the focus records the field's text as it was.
    EXPECT_EQ(m().session.PrevFieldText, "cur");
    d.Combo1.UserSelect(0);
    d.SpecData[1].UserFocus();
    // Up from the new-category box moves the focus to the list, and the call returns 0.
    EXPECT_EQ(d.SpecData[1].UserKeyDown(key::Up, 0), 0);
    EXPECT_EQ(d.ActiveControl(), &d.Combo1);
    d.SpecData[0].UserFocus();
    // Down from the name box also moves the focus to the list.
    d.SpecData[0].UserKeyDown(key::Down, 0);
    EXPECT_EQ(d.ActiveControl(), &d.Combo1);
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv
