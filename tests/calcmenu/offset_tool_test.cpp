// The wheel-offset tools: the new half-track from the fitted and the new wheel, the side of each
// mode, the captions, and a result that the inputs no longer give.

#include <gtest/gtest.h>

#include "calculator_rig.h"

namespace kv::testing_calc {
namespace {

struct OffsetCase {
    const char* inputs[6];  // fitted back spacing, rim width, spacer; new the same
    const char* current;
    const char* shown;
};

// Outward move = (fitted back spacing - new) + (new width - fitted width) / 2 + new spacer - fitted.
const OffsetCase kOffsetCases[] = {
    // 1 + 0.5 + 0.25 = 1.75 out.
    {{"4.5", "7", "0", "3.5", "8", ".25"}, "30", "31.75"},
    // The same wheel again: the half-track through the mask ends in a point.
    {{"4.5", "7", "0", "4.5", "7", "0"}, "30", "30."},
    // More back spacing moves the wheel in.
    {{"4.5", "7", "0", "5.5", "7", "0"}, "30", "29."},
    // Blank spacers count 0; one digit before the point at least: 0.1 + 0.65 / 2 = 0.425.
    {{"4.6", "7", "", "4.5", "7.65", ""}, "0", "0.425"},
};

TEST(OffsetToolTest, NewHalfTrackFromTheFittedAndTheNewWheel) {
    for (const OffsetCase& c : kOffsetCases) {
        CalculatorRig t;
        t.m().specs.PointSpecText(0, 33, 3) = c.current;
        t.Open(kCalcWheelOffsets);
        for (int k = 1; k <= 6; ++k) t.Type(k, c.inputs[k - 1]);
        EXPECT_EQ(t.Result(1), c.current);
        EXPECT_EQ(t.Result(0), c.shown) << c.inputs[3];
        t.rig.ExpectNoProblems();
    }
}

TEST(OffsetToolTest, EachModeShowsItsOwnSideOfTheCurrentEndAndNamesIt) {
    CalculatorRig t;
    Model& m = t.m();
    m.session.CurrentEnd = 1;
    m.specs.PointSpecText(1, 33, 3) = "29.5";
    m.specs.PointSpecText(1, 33, 0) = "30.25";
    m.specs.PointSpecText(0, 33, 3) = "31";
    for (int open = 1; open <= 2; ++open) {
        t.Open(kCalcWheelOffsets2);
        EXPECT_EQ(t.Result(1), "30.25");
        EXPECT_EQ(t.f().Caption(), "Wheel/Tire Offset - Right");
        EXPECT_EQ(t.f().CalcOutName[0].Caption(), "New Half Track - Right");
        EXPECT_EQ(t.f().CalcOutName[1].Caption(), "Current Half Track - Right");
    }
    t.Open(kCalcWheelOffsets);
    EXPECT_EQ(t.Result(1), "29.5");
    EXPECT_EQ(t.f().Caption(), "Wheel/Tire Offset - Left");
    EXPECT_EQ(t.f().Command3.Caption(), "Use Calc Value");
    EXPECT_TRUE(t.f().Command3.Enabled());
}

TEST(OffsetToolTest, ANewHalfTrackTheInputsNoLongerGiveIsBlankedAndNotStored) {
    CalculatorRig t;
    t.m().specs.PointSpecText(0, 33, 0) = "30";
    t.Open(kCalcWheelOffsets2);
    const char* inputs[] = {"4.5", "7", "0", "3.5", "8", ".25"};
    for (int k = 1; k <= 6; ++k) t.Type(k, inputs[k - 1]);
    ASSERT_EQ(t.Result(), "31.75");
    t.Type(4, "");  // the new back spacing cleared
    EXPECT_EQ(t.Result(), "");
    EXPECT_EQ(t.Result(1), "30");
    t.rig.host.ExpectMessage("No Half Track has been calculated.  No Half Track can be used.", MsgAnswer::Ok);
    EXPECT_FALSE(t.Apply());
    EXPECT_EQ(t.m().specs.PointSpecText(0, 33, 0), "30");
    // A rim width of 0 gives no half-track either.
    t.Type(4, "3.5");
    ASSERT_EQ(t.Result(), "31.75");
    t.f().CalcData[5].Text = "0";
    t.rig.menu->RefreshCalcResults();
    EXPECT_EQ(t.Result(), "");
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
