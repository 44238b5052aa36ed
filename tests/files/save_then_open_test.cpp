// Saving the changes before another open: the open dialog's save question answered Yes saves them by
// the save plan (in place, asked where, or refused for an example) and, once they are saved, opens
// the file the open dialog chose with the requests it was chosen with. A save that writes nothing
// opens nothing and the changes stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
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
    // The open dialog with "Street\a" chosen over a changed suspension, and Yes to the question;
    // `thenAsked` scripts what comes after it.
    Rtrvfile& AskToOpenA(const std::function<void(Rtrvfile&)>& before = {},
                         const std::function<void()>& thenAsked = {}) {
        WriteLibraryFile("EXAMPLES", "ex1");
        WriteLibraryFile("Street", "a");
        MakeCurrent();
        Rtrvfile& d = ShowOpen();
        Choose(d.List2, "a");
        if (before) before(d);
        host_.ExpectMessage("Save your changes", MsgAnswer::Yes);
        if (thenAsked) thenAsked();
        d.Command1.UserClick();
        return d;
    }
    bool OpenedA() { return m().specs.SpecText[38] == "a-chassis"; }
};

// A suspension with a file of its own in the library is saved in place, as at Exit: no dialog and
// no question about replacing its own file; then the chosen file replaces it.
TEST_F(SaveThenOpenTest, SavingInPlaceThenOpensTheChosenFile) {
    Rtrvfile& d = AskToOpenA();
    ExpectNoProblems();
    EXPECT_FALSE(dialogs_.SaveDialog().Loaded());
    EXPECT_NE(ReadBytes(Library() / "Street" / "cur").find("cur-chassis"), std::string::npos);
    // History slot 0 named each in turn.
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 2);
    EXPECT_TRUE(OpenedA());
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/a");
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(host_.ActiveForm(), &main_);
}

// An edited example is refused with the plan's one refusal, as at Exit; nothing is opened and the
// open dialog stays.
TEST_F(SaveThenOpenTest, AnExampleIsRefusedAndNothingIsOpened) {
    WriteLibraryFile("EXAMPLES", "ex1");
    WriteLibraryFile("Street", "a");
    MakeCurrent();
    m().specs.CurrentFilePath = Lib() + "/EXAMPLES/ex1";
    const std::string example = ReadBytes(Library() / "EXAMPLES" / "ex1");
    Rtrvfile& d = ShowOpen();
    Choose(d.List1, "Street");
    Choose(d.List2, "a");
    host_.ExpectMessage("Save your changes", MsgAnswer::Yes);
    host_.ExpectMessage("You can not save changes to the Example Customer.", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().title, std::optional<std::string>("Can't Save Changes to Customer Examples"));
    EXPECT_FALSE(dialogs_.SaveDialog().Loaded());
    EXPECT_TRUE(d.Loaded());
    EXPECT_FALSE(OpenedA());
    EXPECT_EQ(ReadBytes(Library() / "EXAMPLES" / "ex1"), example);
    EXPECT_EQ(m().specs.SpecsChanged, 1);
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

// Without a file of its own (an import) the common save dialog asks where, starting in its own
// category with its name; cancelled, nothing is opened; a place chosen is saved and then opened.
TEST_F(SaveThenOpenTest, AnImportIsSavedWhereThePersonSaysBeforeTheOpen) {
    WriteLibraryFile("Street", "a");
    MakeCurrent();
    m().specs.CurrentFilePath = Lib() + "/Street/cur.200";
    m().specs.FileRole = CurrentFileRole::Imported;
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "a");
    host_.ExpectMessage("Save your changes", MsgAnswer::Yes);
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().file.initialFolder, Lib() + "/Street");
    EXPECT_EQ(host_.Prompts().back().file.fileName, "cur");
    EXPECT_FALSE(OpenedA());
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(m().specs.SpecsChanged, 1);

    host_.ExpectMessage("Save your changes", MsgAnswer::Yes);
    host_.ExpectFileDialog(FileDialogKind::Save, Lib() + "/Street/cur");
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_NE(ReadBytes(Library() / "Street" / "cur").find("cur-chassis"), std::string::npos);
    EXPECT_TRUE(OpenedA());
    EXPECT_FALSE(d.Loaded());
}

TEST_F(SaveThenOpenTest, AFailedSaveOpensNothingSoTheChangesStay) {
    WriteLibraryFile("Street", "a");
    fs::create_directories(Library() / "Street" / "cur");  // the file cannot be written
    Rtrvfile& d = AskToOpenA(
        {}, [this] { host_.ExpectMessage("(a folder, not a file)  Could not write this file:", MsgAnswer::Ok); });
    ExpectNoProblems();
    EXPECT_FALSE(OpenedA());
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");
    EXPECT_TRUE(d.Loaded());
}

TEST_F(SaveThenOpenTest, TheSelectiveOpenFollowsTheSave) {
    Rtrvfile& d = AskToOpenA(
        [](Rtrvfile& r) {
            r.SSCheck1.UserClick();
            r.Combo1[0].UserSelect(1);
        },
        [this] { host_.ExpectMessage("Copy the Rear suspension from Street/a to the Front", MsgAnswer::Yes); });
    ExpectNoProblems();
    EXPECT_NE(ReadBytes(Library() / "Street" / "cur").find("cur-chassis"), std::string::npos);
    EXPECT_EQ(m().specs.PointSpecText(0, 30, 0), "a1.30.0");
    EXPECT_EQ(m().specs.PointSpecText(1, 30, 0), "cur1.30.0");
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");  // the saved file stays the current one
    EXPECT_FALSE(d.Loaded());
}

TEST_F(SaveThenOpenTest, AdvancedOpenAsksForTheFileAfterTheSave) {
    WriteLibraryFile("Street", "a");
    fs::create_directories(data_.path() / "elsewhere");
    fs::copy_file(Library() / "Street" / "a", data_.path() / "elsewhere" / "x");
    MakeCurrent();
    Rtrvfile& d = ShowOpen();
    Choose(d.List2, "a");
    const std::string picked = (data_.path() / "elsewhere" / "x").string();
    host_.ExpectMessage("Save your changes", MsgAnswer::Yes);
    host_.ExpectFileDialog(FileDialogKind::Open, picked);
    d.Command5.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(fs::exists(Library() / "Street" / "cur"));
    EXPECT_TRUE(OpenedA());
    EXPECT_EQ(m().specs.CurrentFilePath, picked);
}

}  // namespace
}  // namespace kv
