// Saving the changes before another open: the open dialog's save question answered Yes shows the
// save dialog, and once the changes are saved there its closing opens the file the open dialog
// chose, with the requests it was chosen with. Closed without that save (any way), through
// "Advanced" or after a failed save, it opens nothing and the changes stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/suspension_file_writer.h"
#include "library_fixture.h"
#include "platform/keys.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using library_test::LibraryDialogsTest;
using suspension_test::ReadBytes;

class SaveThenOpenTest : public LibraryDialogsTest {
  protected:
    // The open dialog with "Street\a" chosen over a changed suspension, and Yes to the question.
    Rtrvfile& AskToOpenA(const std::function<void(Rtrvfile&)>& before = {}) {
        WriteLibraryFile("EXAMPLES", "ex1");
        WriteLibraryFile("Street", "a");
        MakeCurrent();
        Rtrvfile& d = ShowOpen();
        Choose(d.List2, "a");
        if (before) before(d);
        host_.ExpectMessage("Save your changes", MsgAnswer::Yes);
        d.Command1.UserClick();
        return d;
    }
    bool OpenedA() { return m().specs.SpecText[38] == "a-chassis"; }
};

TEST_F(SaveThenOpenTest, SavingThenOpensTheChosenFile) {
    Rtrvfile& d = AskToOpenA();
    FrmSaveFile& s = dialogs_.SaveDialog();
    ExpectNoProblems();
    EXPECT_TRUE(s.Loaded());
    EXPECT_TRUE(d.Loaded());  // the open dialog stays while the save dialog is up
    EXPECT_EQ(host_.ActiveForm(), &s);
    ASSERT_TRUE(dialogs_.PendingOpenRequest().has_value());
    OpenRequest chosen;
    chosen.file = "Street\\a";
    EXPECT_EQ(dialogs_.PendingOpenRequest()->request, chosen);
    EXPECT_EQ(s.SpecData[0].Text(), "cur");

    s.SpecData[0].UserFocus();
    s.SpecData[0].UserEdit("cur2");
    s.Command1.UserClick();
    ExpectNoProblems();
    // The changes were saved under the new name...
    EXPECT_EQ(ReadBytes(Library() / "Street" / "cur2").find("cur-chassis") != std::string::npos, true);
    // ...and the chosen file replaced them, both dialogs closed; history slot 0 named each in turn.
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 2);
    EXPECT_TRUE(OpenedA());
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/a");
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    EXPECT_FALSE(s.Loaded());
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(host_.ActiveForm(), &main_);
}

// The graph window's Add Suspension replaces nothing, so it has nothing to save first: no question,
// no save dialog, and the changed suspension stays on screen.
TEST_F(SaveThenOpenTest, TheGraphWindowsAddSavesNothingFirst) {
    WriteLibraryFile("Street", "a");
    MakeCurrent();
    m().history.GraphLastSuspension = 1;
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "a");
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(dialogs_.SaveDialog().Loaded());
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    EXPECT_FALSE(fs::exists(Library() / "Street" / "cur"));
    EXPECT_EQ(m().history.HistoryFilePath[1], Lib() + "/Street/a");
}

TEST_F(SaveThenOpenTest, ClosingTheSaveDialogWithoutASaveOpensNothingAndKeepsTheChanges) {
    struct Case {
        const char* way;
        std::function<void(FrmSaveFile&)> close;
    };
    const Case cases[] = {
        {"Cancel", [](FrmSaveFile& s) { s.Command2.UserClick(); }},
        {"Esc", [](FrmSaveFile& s) { s.SpecData[0].UserKeyDown(key::Escape, 0); }},
        {"a click elsewhere", [this](FrmSaveFile&) { main_.UserActivate(); }},
        {"Cancel at the replace question",
         [this](FrmSaveFile& s) {
             host_.ExpectMessage("already exists", MsgAnswer::Cancel);
             s.SpecData[0].UserFocus();
             s.SpecData[0].UserEdit("a");
             s.Command1.UserClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Rtrvfile& d = AskToOpenA();
        c.close(dialogs_.SaveDialog());
        ExpectNoProblems();
        EXPECT_FALSE(OpenedA());
        EXPECT_FALSE(dialogs_.PendingOpenRequest().has_value());
        EXPECT_FALSE(dialogs_.SaveDialog().Loaded());
        EXPECT_FALSE(fs::exists(Library() / "Street" / "cur"));
        EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
        EXPECT_EQ(m().specs.SpecsChanged, 1);
        EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");
        d.Unload();
    }
}

TEST_F(SaveThenOpenTest, AdvancedSavesAndDropsTheOpen) {
    Rtrvfile& d = AskToOpenA();
    const std::string picked = (data_.path() / "copy").string();
    host_.ExpectFileDialog(FileDialogKind::Save, picked);
    dialogs_.SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(fs::exists(data_.path() / "copy"));
    EXPECT_FALSE(OpenedA());
    EXPECT_EQ(m().specs.CurrentFilePath, data_.path().string() + "/copy");
    EXPECT_FALSE(dialogs_.SaveDialog().Loaded());
    EXPECT_TRUE(d.Loaded());
}

TEST_F(SaveThenOpenTest, AFailedSaveDropsTheOpenSoTheChangesStay) {
    Rtrvfile& d = AskToOpenA();
    fs::create_directories(Library() / "Street" / "cur");  // the file cannot be written
    FrmSaveFile& s = dialogs_.SaveDialog();
    host_.ExpectMessage("(a folder, not a file)  Could not write this file:", MsgAnswer::Ok);
    s.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(s.Loaded());
    EXPECT_FALSE(dialogs_.PendingOpenRequest().has_value());
    s.Command2.UserClick();
    EXPECT_FALSE(s.Loaded());
    EXPECT_FALSE(OpenedA());
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");
    EXPECT_TRUE(d.Loaded());
    ExpectNoProblems();
}

TEST_F(SaveThenOpenTest, TheSelectiveOpenWaitsForTheOpen) {
    Rtrvfile& d = AskToOpenA([](Rtrvfile& r) {
        r.SSCheck1.UserClick();
        r.Combo1[0].UserSelect(1);
    });
    ASSERT_TRUE(dialogs_.PendingOpenRequest().has_value());
    EXPECT_EQ(dialogs_.PendingOpenRequest()->request.selective, (SelectiveEnds{1, 0}));
    host_.ExpectMessage("Copy the Rear suspension from Street/a to the Front", MsgAnswer::Yes);
    dialogs_.SaveDialog().SpecData[0].UserFocus();
    dialogs_.SaveDialog().SpecData[0].UserEdit("cur2");
    dialogs_.SaveDialog().Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(m().specs.PointSpecText(0, 30, 0), "a1.30.0");
    EXPECT_EQ(m().specs.PointSpecText(1, 30, 0), "cur1.30.0");
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur2");  // the saved file stays the current one
    EXPECT_FALSE(d.Loaded());
}

TEST_F(SaveThenOpenTest, AdvancedOpenAsksForTheFileAfterTheSave) {
    WriteLibraryFile("Street", "a");
    fs::create_directories(data_.path() / "elsewhere");
    fs::copy_file(Library() / "Street" / "a", data_.path() / "elsewhere" / "x");
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "a");
    host_.ExpectMessage("Save your changes", MsgAnswer::Yes);
    d.Command5.UserClick();
    EXPECT_TRUE(dialogs_.SaveDialog().Loaded());  // the library save dialog: the pick is the open's
    ASSERT_TRUE(dialogs_.PendingOpenRequest().has_value());
    EXPECT_TRUE(dialogs_.PendingOpenRequest()->request.pick);

    const std::string picked = (data_.path() / "elsewhere" / "x").string();
    host_.ExpectFileDialog(FileDialogKind::Open, picked);
    dialogs_.SaveDialog().Command1.UserClick();  // replaces nothing: "cur" is new in Street
    ExpectNoProblems();
    EXPECT_TRUE(fs::exists(Library() / "Street" / "cur"));
    EXPECT_TRUE(OpenedA());
    EXPECT_EQ(m().specs.CurrentFilePath, picked);
}

TEST_F(SaveThenOpenTest, AnotherOpenerKeepsItsRequestsThroughTheSave) {
    // As the history window does: the file and its request handed to the save, which keeps them.
    WriteLibraryFile("Street", "a");
    MakeCurrent();
    SaveRequest save(kSaveThenOpen);
    save.thenOpen = PendingOpen{};
    save.thenOpen->request.file = "Street\\a";
    save.thenOpen->request.fromHistory = true;
    FileContext ctx = dialogs_.Context();
    SaveTestFile(ctx, save);
    FrmSaveFile& s = dialogs_.SaveDialog();
    ASSERT_TRUE(s.Loaded());

    s.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(fs::exists(Library() / "Street" / "cur"));
    EXPECT_TRUE(OpenedA());
    EXPECT_EQ(links_.Count("CloseHistoryWindow"), 1);
}

TEST_F(SaveThenOpenTest, MinimisingTheMainWindowUnloadsBothDialogs) {
    Rtrvfile& d = AskToOpenA();
    dialogs_.UnloadDialogs();
    ExpectNoProblems();
    EXPECT_FALSE(d.Loaded());
    EXPECT_FALSE(dialogs_.SaveDialog().Loaded());
    // Nothing was saved, so nothing replaces the changes.
    EXPECT_FALSE(OpenedA());
    EXPECT_EQ(m().specs.SpecsChanged, 1);
}

}  // namespace
}  // namespace kv
