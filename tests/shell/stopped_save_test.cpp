// A Save or Save As stopped at any of its steps (a kill, a power cut): the working copy records the
// save before any of the new file is written, and the restart settles it by the file that is there.
// The suspension comes back under the new name, unchanged, once that file holds it; else under its
// old name with its edit, as before the Save As: the start then says that the Save As did not
// finish, and Save asks where, offering the name the person chose, rather than write over the file
// the person was saving away from, also after one more restart. No restart writes over a file the
// person did not name. In inches and in metric.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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
#include "platform/text_file.h"
#include "program_rig.h"

namespace {

// The steps of a commit that a stopped process does not reach: every flush to disk (of a file or a
// folder) and every rename of this test program goes through here, and with a stop armed the
// process kills itself before step number `stopAt` (counted from 0 from the arming), as a kill or a
// power cut at that moment would leave the files.
std::atomic<int> stopAt{-1};
std::atomic<int> stepsSeen{0};

void StopWhenArmed() {
    const int armed = stopAt.load();
    if (armed >= 0 && stepsSeen.fetch_add(1) == armed) ::raise(SIGKILL);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    using Real = int (*)(const char*, const char*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "rename"));
    StopWhenArmed();
    return real(from, to);
}

extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    StopWhenArmed();
    return real(fd);
}

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

// The steps of a Save As, in order: the working copy recording the save is flushed (0) and renamed
// into place (1), its folder flushed (2); the new file's temporary file is flushed (3) and renamed
// into place (4), its folder flushed (5); the working copy naming the new file is flushed (6),
// renamed (7), its folder flushed (8).
struct Moment {
    const char* name;
    int stopBefore;  // the step not reached
    bool told;       // the restart says the save did not finish
};
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
constexpr Moment kMoments[] = {
    {"RecordWrittenNotInPlace", 0, true},
    {"RecordInPlaceBeforeTheNewFile", 2, true},
    {"NewFileWrittenNotInPlace", 3, true},
    {"NewFileInPlace", 5, false},
    {"Ended", 9, false},
};

// Whether `folder` holds a temporary file of a commit, and one holding `text` when it is not empty.
bool HoldsTemporaryFile(const fs::path& folder, const std::string& text = "") {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!IsTemporaryFileName(entry.path().filename().string())) continue;
        if (text.empty() || ReadBytes(entry.path()).find(text) != std::string::npos) return true;
    }
    return false;
}

class StoppedSaveAsTest : public testing_program::ProgramTest,
                          public ::testing::WithParamInterface<std::tuple<bool, Moment>> {
  protected:
    bool Metric() const { return std::get<0>(GetParam()); }
    const Moment& At() const { return std::get<1>(GetParam()); }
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
        TypeInGridCell(1, 2, text);
        f.Text3.Visible = false;
        ASSERT_EQ(app_->TheModel().specs.PointSpecText(0, 0, 0), text);
    }
};

// A stop at each step of a Save As leaves the files where that step leaves them, and the restart
// follows from there: told while the new file is not in place, the new name once it is.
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
        stepsSeen = 0;
        stopAt = At().stopBefore;
        SaveAsIntoStreet("sa3");
        stopAt = -1;
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    app_.reset();

    // Where the stop left the files.
    const std::string workingCopy = ReadBytes(data_ / std::string(kWorkingCopyName));
    const bool recordInPlace = workingCopy.find("\r\nSaving to ") != std::string::npos;
    const bool inPlace = !At().told;
    EXPECT_EQ(fs::exists(Street("sa3")), inPlace);
    EXPECT_EQ(ReadBytes(Street("car0")), car0);
    switch (At().stopBefore) {
        case 0:
            // The record written beside the working copy, not yet in its place.
            EXPECT_FALSE(recordInPlace);
            EXPECT_TRUE(HoldsTemporaryFile(data_, "\r\nSaving to "));
            break;
        case 2:
            EXPECT_TRUE(recordInPlace);
            EXPECT_FALSE(HoldsTemporaryFile(Street("")));
            break;
        case 3:
            // The new file written beside its place.
            EXPECT_TRUE(recordInPlace);
            EXPECT_TRUE(HoldsTemporaryFile(Street("")));
            break;
        case 5: EXPECT_TRUE(recordInPlace); break;
        default:
            EXPECT_FALSE(recordInPlace);
            EXPECT_EQ(ParseSuspensionFile(workingCopy).content.paths[0], Street("sa3").string());
            break;
    }

    // The save recorded and its file not in place: the start says so.
    const std::string told = "The Save As to\r\r" + Street("sa3").string() +
                             "\r\rdid not finish before the program stopped: that file was not written, and\r\r" +
                             Street("car0").string() +
                             "\r\ris as it was before.  The Suspension is shown with its changes under its earlier "
                             "name; Save asks where to save it, so that the file it was being saved away from is not "
                             "written over.";
    StartAgain(kRecoveryQuestion, MsgAnswer::Yes,
               At().told ? std::vector<std::string>{told} : std::vector<std::string>{});
    ExpectNoProblems();
    const auto said = std::find_if(host_.Prompts().begin(), host_.Prompts().end(),
                                   [](const Prompt& p) { return p.text.find("did not finish") != std::string::npos; });
    ASSERT_EQ(said != host_.Prompts().end(), At().told);
    if (At().told) {
        EXPECT_EQ(said->text, told);
        EXPECT_EQ(said->title, std::string(kUnfinishedSaveTitle));
    }
    EXPECT_FALSE(HoldsTemporaryFile(data_));
    EXPECT_FALSE(HoldsTemporaryFile(Street("")));
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.PointSpecText(0, 0, 0), typed);
    EXPECT_EQ(again.specs.CurrentFilePath, Street(inPlace ? "sa3" : "car0").string());
    EXPECT_EQ(again.specs.CurrentFileName, inPlace ? "sa3" : "car0");
    EXPECT_EQ(again.specs.SpecsChanged, inPlace ? 0 : 1);

    if (At().told) {
        // File, Save asks where and offers the name chosen, after one more stop and restart too;
        // car0 stays as it was.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(app_->TheModel().specs.FileRole, CurrentFileRole::SaveAsUnfinished);
            EXPECT_FALSE(app_->Files().mnuFilSave_Click());
            FrmSaveFile& d = app_->Dialogs().SaveDialog();
            ASSERT_TRUE(d.Loaded());
            EXPECT_EQ(d.SpecData[0].Text(), "sa3");
            EXPECT_EQ(d.Combo1.Text(), "Street");
            if (start == 0) {
                d.Command2.UserClick();
                EXPECT_EQ(ReadBytes(Street("car0")), car0);
                EXPECT_FALSE(fs::exists(Street("sa3")));
                app_.reset();
                StartAgain(kRecoveryQuestion, MsgAnswer::Yes);
                ExpectNoProblems();
            } else {
                // OK as offered: the Save As the person meant.
                d.Command1.UserClick();
                ASSERT_FALSE(d.Loaded());
            }
        }
        ExpectNoProblems();
        Model& now = app_->TheModel();
        EXPECT_EQ(now.specs.FileRole, CurrentFileRole::Own);
        EXPECT_EQ(now.specs.CurrentFilePath, Street("sa3").string());
        EXPECT_EQ(UpperBallJointOut(Street("sa3")), typed);
        EXPECT_EQ(ReadBytes(Street("car0")), car0);
        // Save writes there from then on.
        TypeUpperBallJoint(original);
        EXPECT_TRUE(app_->Files().mnuFilSave_Click());
        EXPECT_EQ(UpperBallJointOut(Street("sa3")), original);
        EXPECT_EQ(ReadBytes(Street("car0")), car0);
        ExpectNoProblems();
        return;
    }

    // File, Save: into the file the suspension is, which the person named.
    TypeUpperBallJoint(original);
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    ExpectNoProblems();
    EXPECT_EQ(ReadBytes(Street("car0")), car0);
    EXPECT_EQ(UpperBallJointOut(Street("sa3")), original);
}

// A Save into the suspension's own file, stopped once its new content is written beside it and
// before it is in place: the start says so, and Save writes into that file as before.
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
        stepsSeen = 0;
        stopAt = At().stopBefore;
        app_->Files().mnuFilSave_Click();
        stopAt = -1;
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    app_.reset();
    EXPECT_EQ(ReadBytes(Street("car0")), car0);
    EXPECT_TRUE(HoldsTemporaryFile(Street("")));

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

std::string MomentName(const ::testing::TestParamInfo<std::tuple<bool, Moment>>& info) {
    return std::string(std::get<0>(info.param) ? "Metric" : "Inches") + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Moments, StoppedSaveAsTest,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kMoments)), MomentName);

INSTANTIATE_TEST_SUITE_P(Moment, StoppedSaveTest, ::testing::Combine(::testing::Bool(), ::testing::Values(kMoments[2])),
                         MomentName);

}  // namespace
}  // namespace kv
