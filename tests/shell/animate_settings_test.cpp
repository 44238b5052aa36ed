// The animate tool's rows travel with the suspension without taking the place of any spec: a run of
// Animate leaves every spec of both ends as it was, through a save and a reopen, the working copy and
// a restart; a working copy an earlier run wrote with the tool's rows over the rear springs
// attachment is offered at the next start, and what of it could not be read as it stands is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "forms/frm_calc_data.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

// A file's lines, whatever ends them.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += bytes[i];
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

constexpr int kRoll = 1;
constexpr int kSteer = 2;
// The Vehicle Specs field of the rear springs attachment, and its list's entries.
constexpr int kRearSpringsAttachField = kSpecSpringsAttachTo + kHeadRearOffset;
constexpr int kLowerLink = 0;

struct Specimen {
    const char* example;
    bool lowerLink;  // the rear springs put on the lower link first, in Vehicle Specs
};

class AnimateSettingsTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }

    // Animate, as the person does it: segment 1's motion `motion` to 1, the motion script, Animate;
    // a few frames are shown, then Animate-Off.
    void AnimateFirstSegment(int motion) {
        FrmMain& f = app_->Main();
        f.UserActivate();
        f.mnuAnimate.UserClick();
        FrmCalcData* w = app_->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        w->Combo1[1].UserSelect(motion);
        w->CalcData[2].UserFocus();
        w->CalcData[2].UserEdit("1");
        w->Combo1[9].UserSelect(0);
        w->Command3.UserFocus();
        int ticks = 0;
        int shown = 0;
        std::function<void()> watch = [&] {
            shown = std::max(shown, static_cast<int>(M().animation.AnimationStep));
            if (shown > 3 || ++ticks > 200000) {
                f.Command1[0].UserClick();  // Animate-Off
                return;
            }
            host_.QueueTick(watch);
        };
        host_.QueueTick(watch);
        w->Command3.UserClick();
        ASSERT_FALSE(w->Loaded());
        EXPECT_GT(shown, 3) << "the animation did not play";
    }
    // The Animate window as it opens: segment 1's motion and amount; then Cancel.
    std::pair<int, std::string> ToolsFirstSegment() {
        app_->Main().UserActivate();
        app_->Main().mnuAnimate.UserClick();
        FrmCalcData* w = app_->CalcMenuWindow();
        if (w == nullptr) return {-9, ""};
        const std::pair<int, std::string> shown{w->Combo1[1].ListIndex(), w->CalcData[2].Text()};
        w->Command1.UserClick();
        return shown;
    }
    // Every spec of the suspension and both ends' point tables, as they stand.
    static void ExpectSameSpecs(const Specs& now, const Specs& before) {
        for (int n = 0; n <= 250; ++n) EXPECT_EQ(now.SpecText[n], before.SpecText[n]) << "spec " << n;
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row <= 50; ++row) {
                for (int col = 0; col <= 5; ++col) {
                    EXPECT_EQ(now.PointSpecText(end, row, col), before.PointSpecText(end, row, col))
                        << end << " " << row << " " << col;
                }
            }
        }
    }
};

// Strut Front (rear springs on its trailing arm, spec 80 "0") and Three-Link Watts Rear with its
// springs moved to the lower link; segment 1 Roll (the tool's index " 1", an attachment to the axle
// housing were it written there) and Steer (" 2", none at all).
TEST_F(AnimateSettingsTest, AnAnimateRunChangesNoSpecThroughASaveAReopenAndARestart) {
    const Specimen specimens[] = {{"Strut Front", false}, {"Three-Link Watts Rear", true}};
    for (const Specimen& s : specimens) {
        for (const int motion : {kRoll, kSteer}) {
            SCOPED_TRACE(std::string(s.example) + (motion == kRoll ? ", Roll" : ", Steer"));
            UseDataFolder(temp_.path() / (std::string(s.example) + std::to_string(motion)));
            Start();
            KeepSettingsFiles();
            OpenThroughDialog("EXAMPLES", s.example);
            if (s.lowerLink) {
                app_->VehicleSpecs().Open();
                FrmHead& head = app_->VehicleSpecsForm();
                ChooseInSpecList(head, kRearSpringsAttachField, kLowerLink);
                head.mnuBack.UserClick();
                ASSERT_FALSE(head.Loaded());
                ASSERT_EQ(M().specs.SpecText[80], "0");
            }
            ExpectNoProblems();
            const Specs before = M().specs;

            AnimateFirstSegment(motion);
            ExpectNoProblems();
            ExpectSameSpecs(M().specs, before);
            EXPECT_EQ(M().specs.AnimateSettings[1], motion == kRoll ? " 1" : " 2");
            EXPECT_EQ(M().specs.AnimateSettings[2], "1");

            // Saved and opened again: every spec as it was, and the tool's rows with them.
            SaveAsThroughDialog("Mine", "Animated");
            OpenThroughDialog("Mine", "Animated");
            ExpectNoProblems();
            ExpectSameSpecs(M().specs, before);
            EXPECT_EQ(ToolsFirstSegment(), std::make_pair(motion, std::string("1")));

            // The working copy holds the springs attachment on its line 82, and the next start
            // offers it.
            Exit();
            ExpectNoProblems();
            const auto lines = Lines(ReadBytes(WorkingCopyPath(M())));
            ASSERT_GT(lines.size(), 82u);
            EXPECT_EQ(lines[81], before.SpecText[80]);
            StartAgain(kReloadQuestion, MsgAnswer::Yes);
            ExpectNoProblems();
            ASSERT_EQ(M().session.SuspensionLoaded, 1);
            ExpectSameSpecs(M().specs, before);
            EXPECT_EQ(M().specs.SpecsChanged, 0);
            EXPECT_EQ(ToolsFirstSegment(), std::make_pair(motion, std::string("1")));
            Exit();
            ExpectNoProblems();
            app_.reset();
        }
    }
}

// A working copy written by an earlier run, whose Animate put its rows in specs 80 to 90 (" 2",
// Steer, over the rear springs attachment): offered at the next start and opened, the attachment
// read as its default and said, the tool's rows taken from where they stood.
TEST_F(AnimateSettingsTest, AWorkingCopyWithTheToolsRowsOverTheSpringsAttachmentIsOfferedAtTheNextStart) {
    Start();
    KeepSettingsFiles();
    OpenThroughDialog("EXAMPLES", "Strut Front");
    Exit();
    ExpectNoProblems();
    const fs::path copy = WorkingCopyPath(M());
    std::vector<std::string> lines = Lines(ReadBytes(copy));
    const char* rows[] = {" 2", "1", " 0", "", "-1", "", "-1", "", " 0", "", " 0"};
    for (int i = 1; i <= 11; ++i) lines[static_cast<std::size_t>(80 + i)] = rows[i - 1];  // line 81 + i
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    testing_main::WriteBytes(copy, bytes);

    StartAgain(kReloadQuestion, MsgAnswer::Yes,
               {"Spec 80 on line 82 is the rear suspension's springs attachment, a number from 0 to 1, but it reads "
                "\" 2\" as a run of Animate wrote it there: it is read as 0."});
    ExpectNoProblems();
    ASSERT_EQ(M().session.SuspensionLoaded, 1);
    EXPECT_EQ(M().specs.SpecText[80], "0");
    EXPECT_EQ(M().specs.SpecsChanged, 1);
    EXPECT_EQ(ToolsFirstSegment(), std::make_pair(kSteer, std::string("1")));
    // Written again at the exit (the change not saved), the working copy holds the attachment as
    // its own and the rows apart.
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
    host_.ExpectMessage("Do you want to save your changes to Strut Front", MsgAnswer::No);
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    const std::vector<std::string> again = Lines(ReadBytes(copy));
    EXPECT_EQ(again[81], "0");
    const auto head = std::find(again.begin(), again.end(), std::string(kAnimateSettingsHead));
    ASSERT_NE(head, again.end());
    EXPECT_EQ(*(head + 1), " 2");
}

}  // namespace
}  // namespace kv
