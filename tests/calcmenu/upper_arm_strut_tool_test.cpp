// The upper-arm change and strut adjust tools: the arm's shifts, the window, the preview and the
// apply into the main grid and the point table.
#include <gtest/gtest.h>

#include <cmath>

#include "calcmenu/change_tools.h"
#include "change_tools_rig.h"
#include "model/point_tables.h"
#include "platform/run_fault.h"

namespace kv::testing_calc {
namespace {

TEST(UpperArmShifts, HandWorkedArms) {
    // g2 = 0: the ball joint lies on the pivot line, p = g3 and q = g4.
    UpperArmShape shape = UpperArmShapeFrom(0, 6, 4);
    EXPECT_DOUBLE_EQ(shape.p, 6);
    EXPECT_DOUBLE_EQ(shape.q, 4);
    // A 3-4-5 arm: effective length 3, the joint 5 from each pivot: p = q = 4.
    shape = UpperArmShapeFrom(3, 5, 5);
    EXPECT_DOUBLE_EQ(shape.p, 4);
    EXPECT_DOUBLE_EQ(shape.q, 4);
    double a = 1;
    double b = 1;
    // The same arm: no shift.
    UpperArmShifts(shape, 10, 0.5, 10, 0.5, a, b);
    EXPECT_NEAR(a, 0, 1e-12);
    EXPECT_NEAR(b, 0, 1e-12);
    // A longer arm in the same position: both pivots shift by the length change.
    UpperArmShifts(shape, 10, 0, 10.25, 0, a, b);
    EXPECT_DOUBLE_EQ(a, 0.25);
    EXPECT_DOUBLE_EQ(b, 0.25);
    // The joint 1 towards the rear pivot, same length: the front pivot reaches
    // sqrt(16 + 100 - 25) - 10 = -0.46074..., the rear sqrt(16 + 100 - 9) - 10 = 0.34408...
    UpperArmShifts(shape, 10, 0, 10, 1, a, b);
    EXPECT_NEAR(a, std::sqrt(91.0) - 10, 1e-12);
    EXPECT_NEAR(b, std::sqrt(107.0) - 10, 1e-12);
    // An arm that cannot reach, and a grid with the joint nearer than the effective length.
    EXPECT_THROW(UpperArmShifts(shape, 1, 0, 1, 5, a, b), RunFault);
    EXPECT_THROW(UpperArmShapeFrom(5, 3, 6), RunFault);
}

struct ArmTool : ::testing::Test {
    ChangeRig t;
    void SetUp() override {
        Session& s = t.m().session;
        s.CalcSide = 1;
        t.m().prefs.ViewFromFront = 1;
        // The right side (grid column 2 from the front): pivots at 10.5 and 11, the joint at 20.
        Grid& g = t.grid();
        g.SetTextMatrix(1, 2, "20");
        g.SetTextMatrix(2, 2, "10.5");
        g.SetTextMatrix(3, 2, "11");
        g.SetTextMatrix(37, 2, "-1.00");
        g.SetTextMatrix(38, 2, "5.00");
        g.SetTextMatrix(55, 2, "3");
        g.SetTextMatrix(55, 3, "5");
        g.SetTextMatrix(55, 4, "5");
        t.m().specs.PointSpecText(0, 1, 0) = "10.5";
        t.m().specs.PointSpecText(0, 2, 0) = "11";
    }
};

TEST_F(ArmTool, TheCurrentArmFromTheGridAndTheNewShims) {
    t.Open(kCalcUpperArm);
    EXPECT_EQ(t.f().Caption(), "Changing Right Side Upper Arm");
    EXPECT_EQ(t.m().session.ChangingMode, 1);
    EXPECT_EQ(t.f().CalcOutData[3].Caption(), "-1.00");
    // From the grid: k = 1/2, L = (9.5 + 9) / 2 = 9.25, F = 4 - 4 = 0.
    t.f().Combo1[1].ListIndex = 1;
    EXPECT_EQ(t.f().CalcData[2].Text(), "9.250");
    EXPECT_EQ(t.f().CalcData[3].Text(), ".000");
    EXPECT_FALSE(t.f().CalcData[2].Enabled());
    // A new arm 0.25 longer, shown as shims.
    t.f().CalcData[5].Text = "9.5";
    t.f().CalcData[6].Text = "0";
    t.f().Combo1[4].ListIndex = 1;
    EXPECT_DOUBLE_EQ(t.m().session.CalcOutDiffA, 0.25);
    EXPECT_EQ(t.f().CalcOutName[2].Caption(), "Est New Shims");
    EXPECT_EQ(t.f().Label5[0].Caption(), "Front");
    EXPECT_FALSE(t.f().CalcOutData[5].Visible());
    EXPECT_EQ(t.f().CalcOutData[2].Caption(), ".25");
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), ".250");
    t.m().prefs.Preferences[15] = 1;
    t.menu().RefreshCalcResults();
    EXPECT_EQ(t.f().CalcOutData[2].Caption(), "-.25");
    // The apply moves the pivots in by the shifts, in the grid and the point table, and runs nothing.
    t.rig.calls.clear();
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.rig.calls.empty());
    EXPECT_EQ(t.grid().TextMatrix(2, 2), "10.25");
    EXPECT_EQ(t.m().specs.PointSpecText(0, 1, 0), "10.25");
    EXPECT_EQ(t.m().specs.PointSpecText(0, 2, 0), "10.75");
    EXPECT_EQ(t.m().specs.SpecsChanged, 1);
    t.rig.ExpectNoProblems();
}

TEST_F(ArmTool, TheNewArmPreviewsAndKeepsThePivots) {
    t.rig.onCall = [this](std::int16_t&, std::int16_t job) {
        t.m().points.SolveStatus = kSolveOk;
        t.rig.link.CalcOutData[2] = "-.80";
        if (job == 2) {
            t.m().specs.PointSpecText(0, 1, 0) = "10.75";  // the run writes the shifted pivot
            t.m().specs.PointSpecText(0, 0, 0) = "20.2";
        }
    };
    t.Open(kCalcUpperArm);
    t.f().CalcData[2].Text = "9.25";
    t.f().CalcData[3].Text = "0";
    t.f().CalcData[5].Text = "9.5";
    t.f().CalcData[6].Text = "0";
    t.f().Combo1[4].ListIndex = 0;
    ASSERT_FALSE(t.rig.calls.empty());
    // Every preview runs with a pass of 1 or more, never the interactive one.
    for (const Call& c : t.rig.calls) EXPECT_GE(c.pass, 1);
    EXPECT_EQ(t.f().CalcOutData[2].Caption(), "-.80");
    t.rig.calls.clear();
    t.f().Command3.UserClick();
    ASSERT_EQ(t.rig.calls.size(), 2u);
    EXPECT_EQ(t.rig.calls[1].job, 2);
    EXPECT_EQ(t.m().specs.PointSpecText(0, 0, 0), "20.2");
    // The pivots go back as they were typed: "11" stays "11".
    EXPECT_EQ(t.m().specs.PointSpecText(0, 1, 0), "10.5");
    EXPECT_EQ(t.m().specs.PointSpecText(0, 2, 0), "11");
    EXPECT_EQ(t.grid().TextMatrix(3, 2), "11");
    t.rig.ExpectNoProblems();
}

TEST_F(ArmTool, FromTheRearTheRightSideIsColumnSixAndStillTableColumnZero) {
    t.m().prefs.ViewFromFront = 0;
    Grid& g = t.grid();
    // The left side's cells in column 2 must not be read.
    g.SetTextMatrix(1, 6, "21");
    g.SetTextMatrix(2, 6, "10.5");
    g.SetTextMatrix(3, 6, "11");
    g.SetTextMatrix(37, 6, "-2.00");
    for (int c = 6; c <= 8; ++c) g.SetTextMatrix(55, c, c == 6 ? "0" : "4");
    t.Open(kCalcUpperArm);
    EXPECT_EQ(t.f().CalcOutData[3].Caption(), "-2.00");
    t.f().Combo1[1].ListIndex = 1;
    // p = q = 4, k = 1/2: L = (10.5 + 10) / 2.
    EXPECT_EQ(t.f().CalcData[2].Text(), "10.250");
    t.f().CalcData[5].Text = "10";
    t.f().CalcData[6].Text = "0";
    t.f().Combo1[4].ListIndex = 1;
    t.f().Command3.UserClick();
    EXPECT_EQ(g.TextMatrix(2, 6), "10.75");
    EXPECT_EQ(t.m().specs.PointSpecText(0, 1, 0), "10.75");
    EXPECT_EQ(g.TextMatrix(2, 2), "10.5");
    t.rig.ExpectNoProblems();
}

TEST(StrutTool, CaptionCurrentValuesPreviewAndApply) {
    ChangeRig t;
    Session& s = t.m().session;
    s.CalcSide = 1;
    s.SuspensionType = 1;
    t.m().prefs.ViewFromFront = 0;
    t.grid().SetTextMatrix(37, 6, "-.50");
    t.grid().SetTextMatrix(38, 6, "6.00");
    t.rig.onCall = [&](std::int16_t&, std::int16_t) {
        t.m().points.SolveStatus = kSolveOk;
        t.rig.link.CalcOutData[0] = "-.40";
        t.rig.link.CalcOutData[1] = "6.10";
    };
    s.ChangingMode = 1;
    t.Open(kCalcStrut);
    EXPECT_EQ(s.ChangingMode, 0);
    EXPECT_EQ(t.f().Caption(), "Adjust Strut - Right");
    EXPECT_EQ(t.f().CalcOutData[2].Caption(), "-.50");
    EXPECT_EQ(t.f().CalcOutData[3].Caption(), "6.00");
    ASSERT_EQ(t.rig.calls.size(), 1u);  // the unmoved geometry is previewed at once
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), "-.40");
    // No move: nothing to apply.
    t.rig.calls.clear();
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.rig.calls.empty());
    EXPECT_FALSE(t.f().Loaded());
    // A move: previewed, then applied.
    t.Open(kCalcStrut);
    t.f().CalcData[2].Text = "0.5";
    t.f().Combo1[1].ListIndex = 0;
    t.rig.calls.clear();
    t.f().Command3.UserClick();
    ASSERT_EQ(t.rig.calls.size(), 2u);
    EXPECT_EQ(t.rig.calls[1].job, 2);
    EXPECT_EQ(t.rig.calls[1].seen.CalcData[2], "0.5");
    EXPECT_EQ(t.rig.calls[1].seen.Combo1ListIndex[1], 0);
    EXPECT_EQ(t.m().specs.SpecsChanged, 1);
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
