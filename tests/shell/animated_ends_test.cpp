// An animation of both ends, in the whole program in inches and in metric: the grid of the end on
// display keeps that end's own figures while the animation solves the other end as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/frm_calc_data.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The gain step's rows: 31 the wheel rates, 32 "Motion Ratio: Spring, Shock, Bar"; each side's
// three cells (the car seen from the front: the right side in columns 2 to 4, the left in 6 to 8).
std::vector<std::string> GainRows(const Grid& g) {
    std::vector<std::string> cells;
    for (int row : {31, 32}) {
        for (int col : {2, 3, 4, 6, 7, 8}) cells.push_back(g.TextMatrix(row, col));
    }
    return cells;
}

class AnimatedEndsTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
};

// Track Car With Sensors -> Animate -> 15 Field Data File "track car lap.txt", Ends Both, with
// the front and then the rear on display: every frame shows the end's own wheel rates and motion
// ratios, as the main screen showed them before the animation.
TEST_P(AnimatedEndsTest, EachEndsRowsShowThatEndsFigures) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Track Car With Sensors");
    FrmMain& f = app_->Main();
    const fs::path file = data_ / "Data Logger Files" / "track car lap.txt";
    ASSERT_TRUE(fs::exists(file));
    for (const int end : {kFrontEnd, kRearEnd}) {
        SCOPED_TRACE(end == kFrontEnd ? "front shown" : "rear shown");
        f.Command1[end == kFrontEnd ? 8 : 9].UserClick();
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, end);
        const std::vector<std::string> atRest = GainRows(f.Grid1);
        if (end == kFrontEnd) {
            // Spring, shock and bar of the right side.
            EXPECT_EQ(Trim(atRest[6]), ".507");
            EXPECT_EQ(Trim(atRest[7]), ".524");
            EXPECT_EQ(Trim(atRest[8]), ".736");
        } else {
            EXPECT_EQ(Trim(atRest[6]), ".543");
            EXPECT_EQ(Trim(atRest[7]), "");
            EXPECT_EQ(Trim(atRest[8]), ".663");
        }

        f.mnuAnimate.UserClick();
        FrmCalcData* w = app_->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        w->Combo1[9].ListIndex = 3;  // 15 Field Data File
        w->CalcData[10].Text = file.string();
        w->Combo1[11].ListIndex = 1;  // both ends

        // The rows with each frame shown, for a few frames; then Animate-Off.
        std::vector<std::vector<std::string>> frames;
        std::string lastStep;
        int ticks = 0;
        std::function<void()> watch = [&] {
            const std::string step = f.SpecData[4].Text();
            if (app_->TheModel().animation.AnimationStep > 0 && !step.empty() && step != lastStep) {
                lastStep = step;
                frames.push_back(GainRows(f.Grid1));
            }
            if (frames.size() >= 6 || ++ticks > 200000) {
                f.Command1[0].UserClick();
                return;
            }
            host_.QueueTick(watch);
        };
        host_.QueueTick(watch);
        w->Command3.UserClick();
        ASSERT_FALSE(w->Loaded());
        ExpectNoProblems();
        ASSERT_GE(frames.size(), 6u);
        for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], atRest) << "frame " << i;
        EXPECT_EQ(GainRows(f.Grid1), atRest);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, AnimatedEndsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
