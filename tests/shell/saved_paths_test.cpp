// The paths the program keeps for its own later use, in a data folder whose name has a space: the
// saved file and the working copy name their file with this system's separators only, and read
// back after a restart, so that Save writes to the same file again.
#include <gtest/gtest.h>

#include <string>

#include "files/file_names.h"
#include "files/settings_file.h"
#include "files/suspension_file_reader.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

class SavedPathsTest : public testing_program::ProgramTest {
  protected:
    void SetUp() override { UseDataFolder(temp_.path() / "my data" / "kestrova"); }
};

TEST_F(SavedPathsTest, AFileSavedInTheLibraryNamesItselfWithThisSystemsPathAndReadsBack) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("Street Cars", "my car");
    ExpectNoProblems();
    const fs::path file = data_ / "3D-Data" / "Street Cars" / "my car";
    ASSERT_TRUE(fs::exists(file));
    const std::string expected = file.string();
    Model& m = app_->TheModel();
    EXPECT_EQ(m.specs.CurrentFilePath, expected);
    // The file names itself with this system's separators.
    const std::string bytes = ReadBytes(file);
    EXPECT_NE(bytes.find("\r\n" + expected + "\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("3D-Data\\"), std::string::npos);

    // Opened by that path, it is the same file.
    std::int16_t mode = kOpenFullPath;
    FileContext ctx = app_->Window().Files();
    OpenRequest byPath;
    byPath.file = m.specs.CurrentFilePath;
    EXPECT_EQ(OpenTestFile(ctx, mode, byPath), OpenOutcome::Opened);
    EXPECT_EQ(m.specs.CurrentFilePath, expected);

    // Exit, then start again with the working copy: the suspension still has its place, and
    // Save writes there without asking for a name.
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    EXPECT_NE(ReadBytes(WorkingCopyPath(app_->TheModel())).find("\r\n" + expected + "\r\n"), std::string::npos);

    SavePreferences(m.prefs, data_, "");
    app_ = std::make_unique<Application>(host_, testing_main::kShipped, data_);
    app_->Run({});
    host_.ExpectMessage(kReloadQuestion, MsgAnswer::Yes).ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
    app_->Splash().Timer1.Tick();
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.CurrentFilePath, expected);
    EXPECT_EQ(again.specs.CurrentFileName, "my car");
    EXPECT_EQ(again.specs.CurrentCategory, "Street Cars");
    EXPECT_TRUE(app_->Files().HasLibraryPlace());
    fs::remove(file);
    again.specs.SpecsChanged = 1;
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    ExpectNoProblems();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(app_->Dialogs().SaveDialog().Loaded());
}

// Save As names the new file in the working copy at once: a program killed before its next save
// recovers the suspension as the file saved last, and Save then writes there, not over the file it
// was saved from.
TEST_F(SavedPathsTest, AfterSaveAsACrashRecoversTheSuspensionAsTheFileSavedLast) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("Cars", "car0");
    SaveAsThroughDialog("Other", "sa3");
    ExpectNoProblems();
    const fs::path car0 = data_ / "3D-Data" / "Cars" / "car0";
    const fs::path sa3 = data_ / "3D-Data" / "Other" / "sa3";
    ASSERT_TRUE(fs::exists(sa3));
    EXPECT_NE(ReadBytes(WorkingCopyPath(app_->TheModel())).find("\r\n" + sa3.string() + "\r\n"), std::string::npos);

    // Killed: no exit, no marker of a clean one (the settings as an earlier run left them).
    WriteSettingsFile(app_->TheModel(), data_);
    SavePreferences(app_->TheModel().prefs, data_, "");
    app_ = std::make_unique<Application>(host_, testing_main::kShipped, data_);
    app_->Run({});
    host_.ExpectMessage(kRecoveryQuestion, MsgAnswer::Yes).ExpectModal("PrintScreen", [](Form& form) {
        form.Unload();
    });
    app_->Splash().Timer1.Tick();
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.CurrentFilePath, sa3.string());
    EXPECT_EQ(again.specs.CurrentFileName, "sa3");
    const std::string car0Bytes = ReadBytes(car0);
    again.specs.SpecsChanged = 1;
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    EXPECT_EQ(ReadBytes(car0), car0Bytes);
}

TEST(SavedPathsJoinTest, JoinedPathsUseThisSystemsSeparatorOnly) {
    const struct {
        const char* folder;
        const char* relative;
        const char* joined;
    } cases[] = {
        {"/home/a b/kestrova", "3D-Data", "/home/a b/kestrova/3D-Data"},
        {"/home/a b/kestrova/", "3D-Data", "/home/a b/kestrova/3D-Data"},
        {"/data/3D-Data", "Street Cars\\my car", "/data/3D-Data/Street Cars/my car"},
        {"C:\\old\\3D-Data", "EXAMPLES", "C:/old/3D-Data/EXAMPLES"},  // a path from an earlier run
        {"/data", "", "/data/"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, c.relative), c.joined) << c.folder << " + " << c.relative;
}

}  // namespace
}  // namespace kv
