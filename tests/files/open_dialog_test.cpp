// The open dialog `Rtrvfile`: the category and file lists over a temporary library, the open with
// its save question and the Selective Open, "Advanced", the delete, the refresh's failures, and
// closing when another window takes the activation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/library_dialog_support.h"
#include "files/settings_file.h"
#include "library_fixture.h"
#include "platform/keys.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using library_test::LibraryDialogsTest;
using suspension_test::ReadBytes;
using suspension_test::WriteBytes;

class OpenDialogTest : public LibraryDialogsTest {
  protected:
    // EXAMPLES (one file), Street (a, b, c.dod) and an empty category.
    void MakeLibrary() {
        WriteLibraryFile("EXAMPLES", "ex1");
        WriteLibraryFile("Street", "b");
        WriteLibraryFile("Street", "a");
        WriteLibraryFile("Street", "c.dod");
        fs::create_directories(Library() / "empty");
    }
    std::vector<std::string> Items(const ListControl& list) { return list.Items(); }
};

TEST_F(OpenDialogTest, ListsTheCategoriesAndStartsAtTheCurrentCategory) {
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    ExpectNoProblems();

    EXPECT_EQ(d.Caption(), "Open Suspension File");
    EXPECT_EQ(d.Frame3D1.Caption(), "Customers");
    EXPECT_EQ(d.Label4.Caption(),
              "Tip:  Click on a different Customer name to display all the suspensions saved under that Customer Name");
    EXPECT_EQ(Items(d.List1), (std::vector<std::string>{"empty", "EXAMPLES", "Street"}));
    EXPECT_EQ(d.List1.ListIndex(), 2);
    EXPECT_EQ(Items(d.List2), (std::vector<std::string>{"a", "b", "c.dod"}));
    EXPECT_EQ(d.List2.ListIndex(), -1);
    EXPECT_EQ(d.Panel3D3.Caption(), "3 Suspensions in Library");
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File:");
    EXPECT_EQ(d.Text1.Text(),
              "Tip: Single click on a Suspension name to 'choose it' for possible Opening or Deleting. A 'preview' of "
              "that Suspension will be given in this frame.  Double click on a Suspension name to immediately Open "
              "it without a preview.");
    EXPECT_EQ(m().session.DialogCategory, "Street");
    EXPECT_EQ(dialogs_.OpenDialogWindow().ListedFolder, "3D-Data\\Street");
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "");
    EXPECT_EQ(d.Top(), 400);
    EXPECT_TRUE(d.Command1.Enabled() && d.Command2.Enabled() && d.Command2.Visible() && d.Command5.Visible());

    // The Selective Open frame starts unticked with both lists greyed.
    EXPECT_EQ(d.SSCheck1.Value(), 0);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(Items(d.Combo1[i]), (std::vector<std::string>{"Front", "Rear"}));
        EXPECT_EQ(d.Combo1[i].Text(), "Front");
        EXPECT_FALSE(d.Combo1[i].Enabled());
        EXPECT_FALSE(d.Label7[i].Enabled());
    }
    d.SSCheck1.UserClick();
    EXPECT_TRUE(d.Combo1[0].Enabled() && d.Combo1[1].Enabled() && d.Label7[0].Enabled() && d.Label7[1].Enabled());

    // The designed places, in twips of their containers.
    EXPECT_EQ(d.Width(), 7065);
    EXPECT_EQ(d.Height(), 5850);
    EXPECT_EQ(d.BorderStyle(), 3);
    EXPECT_FALSE(d.MinButton() || d.MaxButton());
    EXPECT_EQ(d.List2.Left() + d.List2.Top() + d.List2.Width() + d.List2.Height(), 120 + 480 + 3135 + 3150);
    EXPECT_EQ(d.Text1.Container(), &d.Panel3D1);
    EXPECT_EQ(d.Text1.Top(), 2325);
    EXPECT_EQ(d.List1.Container(), &d.Frame3D1);
    EXPECT_EQ(d.Command2.Left(), 2160);
    EXPECT_EQ(d.Command2.Top(), 5400);
    EXPECT_TRUE(d.List2.Sorted());
    EXPECT_TRUE(d.Command4.Cancel());
    EXPECT_TRUE(d.Command1.FontBold());
    EXPECT_FALSE(d.Label6.FontBold() || d.Text1.FontBold() || d.Label4.FontBold());
    EXPECT_FALSE(d.Dir1.Visible() || d.File1.Visible());

    // Another category: its files, and a count that begins with the digit 0 when it has none.
    Choose(d.List1, "empty");
    EXPECT_EQ(d.Panel3D3.Caption(), "0 Suspensions in Library");
    EXPECT_EQ(d.List2.ListCount(), 0);
    EXPECT_EQ(m().session.DialogCategory, "empty");
    ExpectNoProblems();
}

TEST_F(OpenDialogTest, ComesUpWhereItStays) {
    // The window is placed before it shows: a click made as soon as it appears lands on the row
    // under the pointer, not on one that moved there when the window took the focus.
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = dialogs_.OpenDialog();
    double topWhenShown = -1;
    auto activate = d.OnActivate;
    d.OnActivate = [&] {
        if (topWhenShown < 0) topWhenShown = d.Top();
        activate();
    };
    ShowOpen();
    ExpectNoProblems();
    EXPECT_EQ(topWhenShown, 400);
    EXPECT_EQ(d.Top(), 400);
}

TEST_F(OpenDialogTest, WordsForTheCategories) {
    struct Case {
        const char* word;
        const char* shown;
        const char* plural;
    };
    for (const Case& c :
         {Case{"Customer", "Customer", "Customers"}, Case{"Category", "Category", "Categories"},
          Case{"BODY", "BODY", "BODies"}, Case{"  ", "Customer", "Customers"}, Case{"", "Customer", "Customers"}}) {
        SCOPED_TRACE(c.word);
        m().prefs.SuspensionFolderName = c.word;
        EXPECT_EQ(CategoryWord(m()), c.shown);
        EXPECT_EQ(CategoryPlural(CategoryWord(m())), c.plural);
    }
    m().prefs.SuspensionFolderName = "Category";
    WriteLibraryFile("Street", "a");
    EXPECT_EQ(ShowOpen().Frame3D1.Caption(), "Categories");
}

TEST_F(OpenDialogTest, AnUnknownCategoryStartsAtTheFirstAndBeginnersSeeNoDelete) {
    MakeLibrary();
    m().specs.CurrentFilePath = "C:\\somewhere\\New\\Untitled";
    m().session.BeginnerLevel = 1;
    Rtrvfile& d = ShowOpen();
    EXPECT_EQ(d.List1.ListIndex(), 0);
    EXPECT_EQ(m().session.DialogCategory, "empty");
    EXPECT_EQ(m().specs.CurrentCategory, "New");
    EXPECT_FALSE(d.Command2.Visible());
    ExpectNoProblems();
}

TEST_F(OpenDialogTest, ComingBackFromHelpStartsAgainAtTheCurrentCategory) {
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    Choose(d.List1, "EXAMPLES");
    Choose(d.List2, "ex1");
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "EXAMPLES\\ex1");

    d.Command3.UserClick();
    EXPECT_EQ(m().session.HelpTopic, 500);
    EXPECT_EQ(m().session.HelpPage, 0);
    EXPECT_EQ(host_.ActiveForm(), &help_);
    EXPECT_TRUE(d.Loaded());  // its own help window does not close it

    d.UserActivate();
    EXPECT_EQ(m().session.DialogCategory, "Street");
    EXPECT_EQ(d.List1.Text(), "Street");
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "");
    EXPECT_EQ(d.List2.ListIndex(), -1);
    ExpectNoProblems();
}

TEST_F(OpenDialogTest, ClosesWhenAnotherWindowTakesTheActivation) {
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    Choose(d.List1, "EXAMPLES");
    // A message box of its own leaves it open.
    host_.ExpectMessage("You must choose", MsgAnswer::Ok);
    d.Command2.UserClick();  // no file chosen: a message
    EXPECT_TRUE(d.Loaded());
    main_.UserActivate();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(m().session.DialogCategory, "EXAMPLES");
    EXPECT_EQ(host_.ActiveForm(), &main_);
    EXPECT_EQ(LastPrompt().text, "You must choose (click on) a Suspension before you can delete it.");
}

TEST_F(OpenDialogTest, OpenReplacesTheSuspensionRecordsItAndCloses) {
    MakeLibrary();
    m().graph.GraphCommentSet = 1;
    Rtrvfile& d = ShowOpen();
    Choose(d.List1, "Street");
    Choose(d.List2, "a");
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(m().specs.SpecText[38], "a-chassis");
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/a");
    EXPECT_EQ(m().specs.CurrentCategory, "Street");
    EXPECT_EQ(m().session.SuspensionLoaded, 1);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 1);
    EXPECT_EQ(m().graph.GraphCommentSet, 0);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(mainEnabled_, 1);

    // A double click opens at once, any extension included.
    ShowOpen();
    Choose(d.List2, "c.dod");
    d.List2.UserDblClick();
    EXPECT_EQ(m().specs.SpecText[38], "c.dod-chassis");
    EXPECT_FALSE(d.Loaded());
    ExpectNoProblems();
}

// The category list always chooses the category whose files are listed: a click beside its names
// (which chooses none) leaves it chosen, so that a double click on a listed file opens it instead
// of asking for a category.
TEST_F(OpenDialogTest, TheListedCategoryStaysChosen) {
    MakeLibrary();
    Rtrvfile& d = ShowOpen();
    Choose(d.List1, "Street");
    d.List1.UserSelect(-1);
    EXPECT_EQ(d.List1.Text(), "Street");
    EXPECT_EQ(Items(d.List2), (std::vector<std::string>{"a", "b", "c.dod"}));
    Choose(d.List2, "b");
    d.List1.UserSelect(-1);
    EXPECT_EQ(d.List2.Text(), "b");  // the files are not listed again
    d.List2.UserDblClick();
    ExpectNoProblems();
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/b");
    EXPECT_FALSE(d.Loaded());
}

// The graph window's Add Suspension chooses through the same dialog as File -> Open, but replaces
// nothing: the chosen file becomes the graph's last suspension, and the suspension on screen keeps
// its changes, its file and its working copy, so nothing is asked.
TEST_F(OpenDialogTest, AddTestOfTheGraphWindowKeepsTheSuspensionAndAddsTheChosenFile) {
    MakeLibrary();
    MakeCurrent();
    const Specs before = m().specs;
    m().history.GraphLastSuspension = 1;
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "b");
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(host_.Prompts().empty());
    EXPECT_EQ(m().specs.SpecText, before.SpecText);
    EXPECT_EQ(m().specs.CurrentFilePath, before.CurrentFilePath);
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(0)"), 0);
    EXPECT_EQ(links_.Count("SetMainCaption"), 0);
    EXPECT_EQ(m().history.HistoryFilePath[1], Lib() + "/Street/b");
    EXPECT_EQ(m().history.HistoryGraphTitle[1], "b");
    EXPECT_EQ(m().history.HistoryGraphPick[1], 1);
    EXPECT_EQ(m().graph.GraphCommentSet, 0);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(mainEnabled_, 1);

    // A file that cannot be used is refused (the common dialog comes back at it), and the dialog
    // stays.
    WriteBytes(data_.path() / "junk", "not a suspension\r\n");
    ShowOpen();
    m().history.GraphLastSuspension = 1;
    host_.ExpectFileDialog(FileDialogKind::Open, (data_.path() / "junk").string())
        .ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok)
        .ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    d.Command5.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(m().history.HistoryFilePath[1], Lib() + "/Street/b");
    EXPECT_EQ(m().specs.SpecText, before.SpecText);
}

TEST_F(OpenDialogTest, OpenWithoutAChoiceAsksToChooseAndLeavesNoSelectiveRequest) {
    MakeLibrary();
    MakeCurrent();  // unsaved changes: still no question without a chosen file
    Rtrvfile& d = ShowOpen();
    d.SSCheck1.UserClick();
    host_.ExpectMessage("", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(LastPrompt().text, "You must choose (click on) a Suspension before you can open it.");
    EXPECT_EQ(LastPrompt().buttons, MsgButtons::OkOnly);
    EXPECT_FALSE(LastPrompt().title.has_value());
    EXPECT_TRUE(d.Loaded());
    // The next preview asks nothing (the scripted host refuses any prompt).
    Choose(d.List2, "a");
    ExpectNoProblems();
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File: a");
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
}

TEST_F(OpenDialogTest, SaveQuestionNoOpensAndRecordsAndCancelDoesNothing) {
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "a");

    host_.ExpectMessage("Save your changes", MsgAnswer::Cancel);
    d.Command1.UserClick();
    const Prompt question = LastPrompt();
    EXPECT_EQ(question.text,
              "Save your changes to cur ?\r\rChanges you have made to cur since you Opened it will be lost unless you "
              "save them now by clicking on Yes.");
    EXPECT_EQ(question.title, "Update Current File before Opening New Suspension");
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");

    host_.ExpectMessage("Save your changes", MsgAnswer::No);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(m().specs.SpecText[38], "a-chassis");
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    // History slot 0 names the suspension on screen, whatever the answer was.
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 1);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(mainEnabled_, 1);
}

// A click on the empty part of the file list chooses no file (the window system takes the choice
// away): nothing is read and nothing said, whatever came before it (a double click whose open was
// cancelled at the save question, or a preview); the preview area shows the tip again, and Open
// asks for a file.
TEST_F(OpenDialogTest, AClickBesideTheFileNamesReadsNothingAndChoosesNone) {
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    const std::string tip = d.Text1.Text();
    Choose(d.List1, "EXAMPLES");
    Choose(d.List1, "Street");
    Choose(d.List2, "b");
    host_.ExpectMessage("Save your changes", MsgAnswer::Cancel);
    d.List2.UserDblClick();
    ASSERT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "Street\\b");
    d.List2.UserSelect(-1);
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().size(), 1u);
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "");
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File:");
    EXPECT_EQ(d.Label6.Caption(), "");
    EXPECT_EQ(d.Label1.Caption(), "");
    EXPECT_EQ(d.Text1.Text(), tip);
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
    EXPECT_EQ(m().specs.SpecsChanged, 1);

    host_.ExpectMessage("", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(LastPrompt().text, "You must choose (click on) a Suspension before you can open it.");
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
    // A file chosen again previews and opens as ever.
    Choose(d.List2, "a");
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File: a");
    host_.ExpectMessage("Save your changes", MsgAnswer::No);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(m().specs.SpecText[38], "a-chassis");
}

TEST_F(OpenDialogTest, CancelAfterAdvancedLeavesNoCommonDialogRequest) {
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "a");
    host_.ExpectMessage("Save your changes", MsgAnswer::Cancel);
    d.Command5.UserClick();
    Choose(d.List2, "b");  // a preview, not the common dialog
    ExpectNoProblems();
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File: b");
}

TEST_F(OpenDialogTest, SelectiveOpenCopiesOneEndOfTheChosenFile) {
    MakeLibrary();
    MakeCurrent();
    m().specs.SpecsChanged = 0;
    Rtrvfile& d = ShowOpen();
    d.SSCheck1.UserClick();
    d.Combo1[0].UserSelect(1);  // the file's rear
    d.Combo1[1].UserSelect(0);  // onto the current front
    Choose(d.List2, "a");
    host_.ExpectMessage("", MsgAnswer::Yes);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(LastPrompt().text,
              "Copy the Rear suspension from Street/a to the Front suspension of the current vehicle?");
    EXPECT_EQ(m().specs.PointSpecText(0, 30, 0), "a1.30.0");
    EXPECT_EQ(m().specs.PointSpecText(1, 30, 0), "cur1.30.0");
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");  // the identity stays
    EXPECT_FALSE(d.Loaded());
}

TEST_F(OpenDialogTest, AdvancedOpensAnyFileAndACancelledPickKeepsTheDialog) {
    MakeLibrary();
    WriteBytes(data_.path() / "elsewhere" / "x", ReadBytes(Library() / "Street" / "a"));
    Rtrvfile& d = ShowOpen();

    // Cancelled: nothing was opened, so nothing is recorded and the dialog stays.
    host_.ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    d.Command5.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(m().session.SuspensionLoaded, 0);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 0);

    // No file or category needs to be chosen.
    const std::string picked = (data_.path() / "elsewhere" / "x").string();
    host_.ExpectFileDialog(FileDialogKind::Open, picked);
    d.Command5.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().file.title, "Open a File");
    EXPECT_EQ(m().specs.SpecText[38], "a-chassis");
    EXPECT_EQ(m().specs.CurrentFilePath, picked);
    EXPECT_EQ(m().session.SuspensionLoaded, 1);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 1);
    EXPECT_FALSE(d.Loaded());
}

TEST_F(OpenDialogTest, DeleteAsksAndChoosesTheFileAbove) {
    MakeLibrary();
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "b");

    host_.ExpectMessage("Permanently", MsgAnswer::No);
    d.Command2.UserClick();
    const Prompt question = LastPrompt();
    EXPECT_EQ(question.text,
              "Permanently delete Suspension \r\r    b\r\rFrom Customer\r\r    Street !\r\rIf you are not sure, choose "
              "No.");
    EXPECT_EQ(question.title, "Delete a Suspension File");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);
    EXPECT_TRUE(fs::exists(Library() / "Street" / "b"));

    host_.ExpectMessage("Permanently", MsgAnswer::Yes);
    d.Command2.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(fs::exists(Library() / "Street" / "b"));
    EXPECT_EQ(Items(d.List2), (std::vector<std::string>{"a", "c.dod"}));
    EXPECT_EQ(d.List2.ListIndex(), 0);
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File: a");  // previewed
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "Street\\a");
    EXPECT_EQ(d.Panel3D3.Caption(), "2 Suspensions in Library");

    // Deleting the first entry leaves none chosen.
    host_.ExpectMessage("Permanently", MsgAnswer::Yes);
    d.Command2.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(fs::exists(Library() / "Street" / "a"));
    EXPECT_EQ(d.List2.ListIndex(), -1);
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "");
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");  // the current suspension never changed
}

TEST_F(OpenDialogTest, DeleteRemovesOnlyARegularFileOfTheCategory) {
    MakeLibrary();
    WriteBytes(data_.path() / "outside", "keep");
    fs::create_symlink(data_.path() / "outside", Library() / "Street" / "link");
    Rtrvfile& d = ShowOpen();
    Choose(d.List1, "Street");
    host_.ExpectMessage("", MsgAnswer::Ok);  // the preview refuses the link's content
    Choose(d.List2, "link");
    host_.ExpectMessage("Permanently", MsgAnswer::Yes);
    host_.ExpectMessage("could not be deleted", MsgAnswer::Ok);
    d.Command2.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(LastPrompt().text,
              "The Suspension file could not be deleted:\r\r    link\r\r(it is not a file of the Customer folder)");
    EXPECT_TRUE(fs::is_symlink(Library() / "Street" / "link"));
    EXPECT_EQ(ReadBytes(data_.path() / "outside"), "keep");
}

TEST_F(OpenDialogTest, AnEmptyLibraryOffersNoOpenOrDelete) {
    fs::create_directories(Library());
    Rtrvfile& d = ShowOpen();
    ExpectNoProblems();
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_EQ(d.Panel3D3.Caption(), "0 Suspensions in Library");
    EXPECT_FALSE(d.Command1.Enabled());
    EXPECT_FALSE(d.Command2.Enabled());
    EXPECT_TRUE(d.Command5.Enabled());
}

TEST_F(OpenDialogTest, AMissingCategoryFolderIsMadeAgain) {
    MakeLibrary();
    fs::create_directories(Library() / "Gone");
    Rtrvfile& d = ShowOpen();
    fs::remove_all(Library() / "Gone");
    Choose(d.List1, "Gone");
    ExpectNoProblems();
    EXPECT_TRUE(fs::is_directory(Library() / "Gone"));
    EXPECT_EQ(d.Panel3D3.Caption(), "0 Suspensions in Library");
    EXPECT_TRUE(d.Command1.Enabled());
}

TEST_F(OpenDialogTest, ACategoryThatCannotBeListedIsRefused) {
    MakeLibrary();
    fs::create_directories(Library() / "Gone");
    m().prefs.Preferences[kPrefAlternateFolder] = 1;
    m().prefs.ProgramFolder = data_.path().string();
    Rtrvfile& d = ShowOpen();
    Choose(d.List1, "Street");
    Choose(d.List2, "a");
    fs::remove_all(Library() / "Gone");
    WriteBytes(Library() / "Gone", "a file where the folder was");

    // Asked twice (the listing is tried again after one attempt to make the folder); No keeps the
    // alternate folder.
    host_.ExpectMessage("Errors are being encountered", MsgAnswer::No);
    host_.ExpectMessage("Errors are being encountered", MsgAnswer::No);
    host_.ExpectMessage("is not valid", MsgAnswer::Ok);
    Choose(d.List1, "Gone");
    ExpectNoProblems();
    const auto& prompts = host_.Prompts();
    EXPECT_EQ(prompts[prompts.size() - 3].title, "Errors Encountered");
    EXPECT_EQ(prompts[prompts.size() - 3].text,
              "Errors are being encountered, possibly because you have selected to NOT use the Default File "
              "Location.\r\rDo you want to return to using the Default File Location?");
    EXPECT_EQ(prompts[prompts.size() - 3].buttons, MsgButtons::YesNo);
    EXPECT_EQ(LastPrompt().text,
              "This Customer Name (folder or directory name) is not valid:\r\r      3D-Data\\Gone\r\rChoose another.");
    EXPECT_EQ(d.List1.ListIndex(), -1);
    EXPECT_EQ(d.List2.ListCount(), 0);
    EXPECT_EQ(dialogs_.OpenDialogWindow().ListedFolder, "");
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "");
    EXPECT_FALSE(d.Command1.Enabled() || d.Command2.Enabled());
    EXPECT_TRUE(fs::is_regular_file(Library() / "Gone"));
    EXPECT_EQ(m().prefs.Preferences[kPrefAlternateFolder], 1);
    EXPECT_FALSE(host_.Busy());
}

TEST_F(OpenDialogTest, ReturningToTheDefaultLocationWritesThePreferences) {
    MakeLibrary();
    suspension_test::TempFolder alternate;
    m().prefs.Preferences[kPrefAlternateFolder] = 1;
    m().prefs.ProgramFolder = alternate.path().string();  // holds no library
    host_.ExpectMessage("Errors are being encountered", MsgAnswer::Yes);
    Rtrvfile& d = ShowOpen();
    ExpectNoProblems();
    EXPECT_EQ(m().prefs.ProgramFolder, data_.path().string());
    EXPECT_EQ(m().prefs.Preferences[kPrefAlternateFolder], 0);
    EXPECT_TRUE(fs::exists(DataFilePath(data_.path(), "pref")));
    EXPECT_EQ(d.List1.ListCount(), 3);  // listed again at the default location
}

TEST_F(OpenDialogTest, ABadCategoryNameIsRefusedAndNothingIsMade) {
    MakeLibrary();
    Rtrvfile& d = ShowOpen();
    const auto before = std::distance(fs::directory_iterator(data_.path()), fs::directory_iterator());
    for (const std::string& bad : std::vector<std::string>{"..", "a/b", "x\x01y", ""}) {
        SCOPED_TRACE(bad);
        m().session.DialogCategory = bad;
        dialogs_.OpenDialogWindow().ListedFolder = "3D-Data\\" + bad;
        host_.ExpectMessage("is not valid", MsgAnswer::Ok);
        dialogs_.OpenDialogWindow().RefreshLibraryFileList();
        ExpectNoProblems();
        EXPECT_EQ(LastPrompt().text, "This Customer Name (folder or directory name) is not valid:\r\r      3D-Data\\" +
                                         bad + "\r\rChoose another.");
        EXPECT_FALSE(d.Command1.Enabled());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(data_.path()), fs::directory_iterator()), before);
    EXPECT_FALSE(fs::exists(Library() / "a"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Library()), fs::directory_iterator()), 3);
}

TEST_F(OpenDialogTest, AMissingLibraryIsReported) {
    host_.ExpectMessage("library could not be read", MsgAnswer::Ok);
    Rtrvfile& d = ShowOpen();
    ExpectNoProblems();
    EXPECT_EQ(LastPrompt().text.rfind("The Suspension library could not be read:\r\r      " + Lib() + "\r\r(", 0), 0u);
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_FALSE(d.Command1.Enabled());
    EXPECT_FALSE(fs::exists(Library()));
}

// A plain file where the library folder should be: the dialog says so once, and every way of
// closing it still works although each activation lists again.
TEST_F(OpenDialogTest, AnUnreadableLibraryIsReportedOnceAndTheDialogStillCloses) {
    enum class Way { Cancel, Escape, CloseBox };
    for (Way way : {Way::Cancel, Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        std::error_code ec;
        fs::remove_all(Library(), ec);
        WriteBytes(Library(), "not a folder");
        host_.ExpectMessage("library could not be read", MsgAnswer::Ok);
        Rtrvfile& d = ShowOpen();
        // The message closing, a click on the dialog: activations that list again in silence.
        d.UserActivate();
        d.UserActivate();
        ExpectNoProblems();
        switch (way) {
            case Way::Cancel: d.Command4.UserClick(); break;
            case Way::Escape: d.List2.UserKeyDown(key::Escape, 0); break;
            case Way::CloseBox: d.UserClose(); break;
        }
        ExpectNoProblems();
        EXPECT_FALSE(d.Loaded());
        EXPECT_TRUE(fs::is_regular_file(Library()));
    }
    // Shown again later, the dialog reports the trouble again.
    host_.ExpectMessage("library could not be read", MsgAnswer::Ok);
    ShowOpen().Command4.UserClick();
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv
