// A Save As stopped at any of its steps (a kill, a power cut): the working copy records the save
// before the new file is put in place, and the restart settles it by the file that is there. The
// suspension comes back under the new name, unchanged, once that file holds it; else under its old
// name with its edit, as before the Save As: the start then says that the Save As did not finish,
// and Save asks where rather than write over the file the person was saving away from, also after
// one more restart. No restart writes over a file the person did not name. In inches and in metric.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <tuple>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "files/suspension_file_reader.h"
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

    // The save recorded and its file not in place: the start says so.
    const bool unfinished = StopAt() == 1;
    const std::string told = "The Save As to\r\r" + Street("sa3").string() +
                             "\r\rdid not finish before the program stopped: that file was not written, and\r\r" +
                             Street("car0").string() +
                             "\r\ris as it was before.  The Suspension is shown with its changes under its earlier "
                             "name; Save asks where to save it, so that the file it was being saved away from is not "
                             "written over.";
    StartAgain(kRecoveryQuestion, MsgAnswer::Yes,
               unfinished ? std::vector<std::string>{told} : std::vector<std::string>{});
    ExpectNoProblems();
    if (unfinished) {
        const auto said = std::find_if(host_.Prompts().begin(), host_.Prompts().end(), [](const Prompt& p) {
            return p.text.find("did not finish") != std::string::npos;
        });
        ASSERT_NE(said, host_.Prompts().end());
        EXPECT_EQ(said->text, told);
        EXPECT_EQ(said->title, std::string(kUnfinishedSaveTitle));
    }
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.PointSpecText(0, 0, 0), typed);
    EXPECT_EQ(again.specs.CurrentFilePath, Street(inPlace ? "sa3" : "car0").string());
    EXPECT_EQ(again.specs.CurrentFileName, inPlace ? "sa3" : "car0");
    EXPECT_EQ(again.specs.SpecsChanged, inPlace ? 0 : 1);

    if (unfinished) {
        // File, Save asks where, after one more stop and restart too; car0 stays as it was.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(app_->TheModel().specs.FileRole, CurrentFileRole::SaveAsUnfinished);
            EXPECT_FALSE(app_->Files().mnuFilSave_Click());
            ASSERT_TRUE(app_->Dialogs().SaveDialog().Loaded());
            app_->Dialogs().SaveDialog().Command2.UserClick();
            EXPECT_EQ(ReadBytes(Street("car0")), car0);
            EXPECT_FALSE(fs::exists(Street("sa3")));
            if (start == 0) {
                app_.reset();
                StartAgain(kRecoveryQuestion, MsgAnswer::Yes);
                ExpectNoProblems();
            }
        }
        // The Save As the person meant; Save writes there from then on.
        SaveAsIntoStreet("sa3");
        ExpectNoProblems();
        Model& now = app_->TheModel();
        EXPECT_EQ(now.specs.FileRole, CurrentFileRole::Own);
        EXPECT_EQ(UpperBallJointOut(Street("sa3")), typed);
        now.specs.SpecsChanged = 1;
        EXPECT_TRUE(app_->Files().mnuFilSave_Click());
        EXPECT_EQ(ReadBytes(Street("car0")), car0);
        ExpectNoProblems();
        return;
    }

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

// A Save into the suspension's own file, stopped once the working copy has recorded it and before
// the file is in place: the start says so, and Save writes into that file as before.
class StoppedSaveTest : public StoppedSaveAsTest {};

TEST_P(StoppedSaveTest, AStoppedSaveIsToldAndSaveStillWritesItsOwnFile) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    app_->Window().DrawTabs();
    const std::string typed = Metric() ? "68.58" : "27";
    TypeUpperBallJoint(typed);
    KeepSettingsFiles();
    ExpectNoProblems();
    const std::string car0 = ReadBytes(Street("car0"));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        renamesSeen = 0;
        stopAt = StopAt();
        app_->Files().mnuFilSave_Click();
        stopAt = -1;
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    app_.reset();
    EXPECT_EQ(ReadBytes(Street("car0")), car0);

    const std::string told = "The Save of\r\r" + Street("car0").string() +
                             "\r\rdid not finish before the program stopped: the file there is as it was before "
                             "that Save.  The Suspension is shown with its changes; save it again to keep them.";
    StartAgain(kRecoveryQuestion, MsgAnswer::Yes, {told});
    ExpectNoProblems();
    Model& again = app_->TheModel();
    EXPECT_EQ(again.specs.CurrentFilePath, Street("car0").string());
    EXPECT_EQ(again.specs.SpecsChanged, 1);
    EXPECT_EQ(again.specs.FileRole, CurrentFileRole::Own);
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    EXPECT_EQ(UpperBallJointOut(Street("car0")), typed);
    ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Moments, StoppedSaveAsTest, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "Inches") + "StoppedBeforeRename" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Stopped before the second rename: the working copy records the save, the file is not in place.
INSTANTIATE_TEST_SUITE_P(Moment, StoppedSaveTest, ::testing::Combine(::testing::Bool(), ::testing::Values(1)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "Inches");
                         });

}  // namespace
}  // namespace kv
