// Tools that change or move the suspension, in the whole program in inches and in metric: they go
// no further than what was typed. The optimiser offers and applies no move beyond a limit, a shim
// on one side writes only the cells it moves, and the motion script ends on the target typed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "example_program_rig.h"
#include "platform/conv.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

constexpr int kPointRows = 52;

// The example open, every tip seen, in inches or switched to metric.
struct UnitsRig : ExampleProgramRig {
    explicit UnitsRig(bool metric) : ExampleProgramRig("Double A-Arm Front", true) {
        if (metric) SwitchUnits(1);
    }
    Model& M() { return app->TheModel(); }
    std::string& Cell(int row, int col) { return M().specs.PointSpecText(M().session.CurrentEnd, row, col); }
    std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (int r = 0; r < kPointRows; ++r) {
            for (int c = 0; c < 7; ++c) cells.push_back(Cell(r, c));
        }
        return cells;
    }
};

// The number after `label` in a prompt.
double After(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? 0.0 : Val(text.substr(at + label.size()));
}

// The move an offer names along one axis, signed: its size after the word of the way that adds
// to the coordinate, or less its size after the word of the other way.
double Moved(const std::string& offer, const std::string& adding, const std::string& taking) {
    const std::string label = "Moved " + adding + " = ";
    return offer.find(label) != std::string::npos ? After(offer, label) : -After(offer, "Moved " + taking + " = ");
}

// Optimize -> Right Tie Rod End, all six limits `limit`, an increment that is not a whole part of
// the limit, roll 1 to 1, dive 3 to -3, Bump Steer Right: the offer moves no further than the
// limit, and Yes applies that move to the outer tie-rod end.
TEST(ToolsWithinTypedTest, TheOptimiserMovesNoFurtherThanTheLimits) {
    struct Case {
        bool metric;
        const char* limit;
        int increment;  // .25 in; .5 cm
        int dive;       // 3 to -3
    } const cases[] = {{false, ".2", 4, 3}, {true, ".4", 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "inches");
        UnitsRig rig(c.metric);
        const std::vector<std::string> before = rig.Cells();
        rig.app->Main().mnuOptimize.UserClick();
        FrmCalcData* w = rig.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        w->Combo1[1].ListIndex = 1;
        for (int k = 2; k <= 7; ++k) w->CalcData[k].Text = c.limit;
        w->Combo1[8].ListIndex = c.increment;
        w->Combo1[9].ListIndex = 1;
        w->Combo1[10].ListIndex = c.dive;
        w->Combo1[11].ListIndex = 8;
        rig.host.ExpectMessage("better than your current condition with:", MsgAnswer::Yes);
        w->Command3.UserClick();
        rig.ExpectNoProblems();
        ASSERT_FALSE(rig.host.Prompts().empty());
        const std::string offer = rig.host.Prompts().back().text;
        const double limit = Val(c.limit);
        const double moved[3] = {Moved(offer, "Right", "Left"), Moved(offer, "Up", "Down"),
                                 Moved(offer, "Back", "Forward")};
        bool atALimit = false;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(std::fabs(moved[axis]), limit + 1e-12) << offer;
            atALimit = atALimit || std::fabs(std::fabs(moved[axis]) - limit) < 1e-12;
            // Applied to the right outer tie-rod end as offered.
            EXPECT_NEAR(Val(rig.Cell(7, axis)) - Val(before[7 * 7 + axis]), moved[axis], 1e-9) << axis;
        }
        // The best lies beyond the limits: the last step was cut to a limit and taken.
        EXPECT_TRUE(atALimit) << offer;
        EXPECT_FALSE(w->Loaded());
    }
}

// Adjust -> Shim Left Upper Arm In/Out -> Rear: Removed, Custom Thickness 1/8 -> Use Calc Value.
// The rear pivot moves out by the shim, the left side's points the arm carries move with it, and
// every other cell keeps the exact text it had: the whole right side with its camber, and the
// left frame points.
TEST(ToolsWithinTypedTest, AShimOnOneSideWritesOnlyTheCellsItMoves) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        UnitsRig rig(metric);
        const std::vector<std::string> before = rig.Cells();
        const auto was = [&](int row, int col) { return before[static_cast<std::size_t>(row * 7 + col)]; };
        rig.app->Main().mnuShimLeft.UserClick();
        FrmCalcData* w = rig.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        w->Combo1[1].ListIndex = 1;  // removed
        w->Combo1[2].ListIndex = 2;  // custom thickness
        w->CalcData[5].UserFocus();
        w->CalcData[5].UserEdit("1/8");
        w->Combo1[6].UserFocus();
        const std::string camber = w->CalcOutData[2].Caption();
        ASSERT_FALSE(camber.empty());
        w->Command3.UserClick();
        rig.ExpectNoProblems();
        ASSERT_FALSE(w->Loaded());

        for (int r = 0; r < kPointRows; ++r) {
            for (int c : {0, 1, 2, 6}) EXPECT_EQ(rig.Cell(r, c), was(r, c)) << r << "," << c;
        }
        // Removing shims with adding moving the pivots in: the rear pivot moves out by 1/8.
        EXPECT_NEAR(Val(rig.Cell(2, 3)), Val(was(2, 3)) + 0.125, 1e-9);
        EXPECT_EQ(rig.Cell(2, 4), was(2, 4));
        EXPECT_EQ(rig.Cell(2, 5), was(2, 5));
        // The front pivot, the lower arm's pivots, the inner tie-rod end and the frame mounts.
        for (int r : {1, 4, 5, 6, 14, 16}) {
            for (int c = 3; c <= 5; ++c) EXPECT_EQ(rig.Cell(r, c), was(r, c)) << r << "," << c;
        }
        // The upper ball joint moved with the arm, and the left camber is the one previewed.
        EXPECT_NE(rig.Cell(0, 3), was(0, 3));
        EXPECT_NEAR(Val(rig.Cell(36, 3)), Val(camber), 0.006);
    }
}

// Shim Right Upper Arm In/Out -> Rear Added -> Custom 1/16: the shim is 1/16 of the unit as typed
// (.0625, not the .063 a grid cell would store), in the total shown and in the pivot's move, in
// inches and in centimetres alike; the box shows the value it uses.
TEST(ToolsWithinTypedTest, ACustomShimTypedAsAFractionIsUsedAsTyped) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        std::string pivot[2];
        for (const char* typed : {"1/16", ".0625"}) {
            SCOPED_TRACE(typed);
            UnitsRig rig(metric);
            const std::string before = rig.Cell(2, 0);
            rig.app->Main().mnuShimRight.UserClick();
            FrmCalcData* w = rig.app->CalcMenuWindow();
            ASSERT_NE(w, nullptr);
            w->Combo1[1].UserSelect(0);  // added
            w->Combo1[2].UserSelect(2);  // custom thickness
            w->CalcData[5].UserFocus();
            w->CalcData[5].UserEdit(typed);
            w->Combo1[6].UserFocus();
            EXPECT_EQ(w->CalcData[5].Text(), ".0625");
            EXPECT_EQ(w->CalcOutData[0].Caption(), "-.0625");
            w->Command3.UserClick();
            rig.ExpectNoProblems();
            ASSERT_FALSE(w->Loaded());
            // Adding shims moves the rear pivot in by the shim, to the cell's three decimals: the
            // shim as typed, not rounded to the box's .063.
            EXPECT_EQ(rig.Cell(2, 0), metric ? "42.098" : "16.538") << before;
            pivot[typed[0] == '.' ? 1 : 0] = rig.Cell(2, 0);
        }
        EXPECT_EQ(pivot[0], pivot[1]);
    }
}

// Animate -> 1st Motion Roll, Move To 1 1/2 (and, in metric, a dive to .25 first) -> Animate: every
// frame shown lies between rest and the target, and the target is shown exactly.
TEST(ToolsWithinTypedTest, TheMotionScriptEndsOnTheTargetTyped) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        UnitsRig rig(metric);
        FrmMain& f = rig.app->Main();
        rig.app->Main().mnuAnimate.UserClick();
        FrmCalcData* w = rig.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        int row = 1;
        if (metric) {
            w->Combo1[row].ListIndex = 0;  // dive
            w->CalcData[row + 1].Text = ".25";
            row += 2;
        }
        w->Combo1[row].ListIndex = 1;  // roll
        w->CalcData[row + 1].Text = "1 1/2";
        w->Combo1[9].ListIndex = 0;

        // Each frame's dive and roll as the main window shows them, for a few rounds of the script;
        // then Animate-Off. The tool closes and the main window, active again, plays the script.
        struct Frame {
            std::string step;
            double dive, roll;
        };
        std::vector<Frame> frames;
        f.SpecData[4].OnChange = [&] {
            if (!f.SpecData[4].Text().empty())
                frames.push_back({f.SpecData[4].Text(), Val(f.SpecData[0].Text()), Val(f.SpecData[1].Text())});
        };
        int ticks = 0;
        std::function<void()> watch = [&] {
            if (frames.size() >= 60 || ++ticks > 200000) {
                f.Command1[0].UserClick();
                return;
            }
            rig.host.QueueTick(watch);
        };
        rig.host.QueueTick(watch);
        w->Command3.UserClick();
        ASSERT_FALSE(w->Loaded());
        f.SpecData[4].OnChange = nullptr;
        rig.ExpectNoProblems();
        ASSERT_GE(frames.size(), 60u);
        EXPECT_EQ(rig.M().animation.AnimationStep, 0);

        double highestRoll = 0, highestDive = 0;
        for (const Frame& fr : frames) {
            SCOPED_TRACE("step " + fr.step);
            EXPECT_GE(fr.roll, 0);
            EXPECT_LE(fr.roll, 1.5);
            EXPECT_GE(fr.dive, 0);
            EXPECT_LE(fr.dive, metric ? 0.25 : 0);
            highestRoll = std::max(highestRoll, fr.roll);
            highestDive = std::max(highestDive, fr.dive);
        }
        EXPECT_EQ(highestRoll, 1.5);
        EXPECT_EQ(highestDive, metric ? 0.25 : 0);
    }
}

}  // namespace
}  // namespace kv::testing_main
