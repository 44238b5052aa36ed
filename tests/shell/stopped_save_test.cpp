// A Save As stopped at any of its steps (a kill, a power cut): the working copy records the save
// before the new file is put in place, and the restart settles it by the file that is there. The
// suspension comes back under the new name, unchanged, once that file holds it; else under its old
// name with its edit, as before the Save As. No restart writes over a file the person did not name.
// In inches and in metric.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <tuple>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace {

// The rename that a stopped process does not reach: every rename of this test program goes
// through here, and with a stop armed the process kills itself before rename number `stopAt`
// (counted from 0 from the arming), as a kill or a power cut at that moment would leave the files.
std::atomic<int> stopAt{-1};
std::atomic<int> renamesSeen{0};

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    using Real = int (*)(const char*, const char*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "rename"));
    const int armed = stopAt.load();
    if (armed >= 0 && renamesSeen.fetch_add(1) == armed) ::raise(SIGKILL);
    return real(from, to);
}

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

class StoppedSaveAsTest : public testing_program::ProgramTest,
                          public ::testing::WithParamInterface<std::tuple<bool, int>> {
  protected:
    bool Metric() const { return std::get<0>(GetParam()); }
    int StopAt() const { return std::get<1>(GetParam()); }
    fs::path Street(const std::string& name) const { return data_ / "3D-Data" / "Street" / name; }
    std::string UpperBallJointOut(const fs::path& file) const {
        return ParseSuspensionFile(ReadBytes(file)).content.cells(0, 0, 0);
    }
    // Save As into the "Street" category the library has already.
    void SaveAsIntoStreet(const std::string& name) {
        app_->Files().mnuSaveAs_Click();
        FrmSaveFile& d = app_->Dialogs().SaveDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.Combo1, "Street");
        d.SpecData[0].UserFocus();
        d.SpecData[0].UserEdit(name);
        d.Command1.UserClick();
        ASSERT_FALSE(d.Loaded());
    }
    // Upper Ball Joint's Rt Out typed in the grid, as the person does.
    void TypeUpperBallJoint(const std::string& text) {
        FrmMain& f = app_->Main();
        f.Grid1.Row = 1;
        f.Grid1.Col = 2;
        app_->TheModel().session.GridClickMode = 0;
        f.Grid1.OnClick();
        ASSERT_TRUE(f.Text3.Visible());
        f.Text3.UserEdit(text);
        f.Text3.UserKeyDown(key::Return, 0);
        f.Text3.UserKeyPress(key::Return);
        f.Text3.Visible = false;
        ASSERT_EQ(app_->TheModel().specs.PointSpecText(0, 0, 0), text);
    }
};

// Save As writes three files by renames: the working copy recording the save, the new file, the
// working copy naming it. A stop before rename k leaves the first k of them done; k = 3 is a Save
// As that ended, followed by a kill.
TEST_P(StoppedSaveAsTest, TheRestartNamesTheFileThatIsInPlaceAndSaveNeverWritesOverTheOldOne) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    app_->Window().DrawTabs();
    const std::string original = Metric() ? "67.56" : "26.6";
    const std::string typed = Metric() ? "68.58" : "27";
    ASSERT_EQ(app_->TheModel().specs.PointSpecText(0, 0, 0), original);
    TypeUpperBallJoint(typed);
    ASSERT_EQ(app_->TheModel().specs.SpecsChanged, 1);
    KeepSettingsFiles();
    ExpectNoProblems();
    const std::string car0 = ReadBytes(Street("car0"));

    // The Save As, in a process of its own that is killed at its moment.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        renamesSeen = 0;
        stopAt = StopAt();
        SaveAsIntoStreet("sa3");
        stopAt = -1;
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    app_.reset();
    // The new file is there from the second rename on (the first records the save).
    const bool inPlace = fs::exists(Street("sa3"));
    if (StopAt() == 0 || StopAt() == 3) {
        EXPECT_EQ(inPlace, StopAt() == 3);
    }
    // Stopped before the new file: the working copy has recorded the save already.
    if (StopAt() == 1) {
        EXPECT_FALSE(inPlace);
        EXPECT_NE(ReadBytes(data_ / std::string(kWorkingCopyName)).find("\r\nSaving to "), std::string::npos);
    }

    StartAgain(kRecoveryQuestion, MsgAnswer::Yes);
    ExpectNoProblems();
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.PointSpecText(0, 0, 0), typed);
    EXPECT_EQ(again.specs.CurrentFilePath, Street(inPlace ? "sa3" : "car0").string());
    EXPECT_EQ(again.specs.CurrentFileName, inPlace ? "sa3" : "car0");
    EXPECT_EQ(again.specs.SpecsChanged, inPlace ? 0 : 1);

    // File, Save: into the file the suspension is, which the person named.
    again.specs.SpecsChanged = 1;
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    ExpectNoProblems();
    if (inPlace) {
        EXPECT_EQ(ReadBytes(Street("car0")), car0);
        EXPECT_EQ(UpperBallJointOut(Street("car0")), original);
        EXPECT_EQ(UpperBallJointOut(Street("sa3")), typed);
    } else {
        EXPECT_FALSE(fs::exists(Street("sa3")));
        EXPECT_EQ(UpperBallJointOut(Street("car0")), typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, StoppedSaveAsTest, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "Inches") + "StoppedBeforeRename" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kv
