// The anti-roll bar calculator: the rate of a solid or hollow bar, its switches, the bar that gives
// no rate, and the rate in metric units.

#include <gtest/gtest.h>

#include "calculator_rig.h"

namespace kv::testing_calc {
namespace {

struct BarCase {
    int kind;  // 1 solid, 2 hollow
    const char* D;
    const char* d;
    const char* Lb;
    const char* a;
    const char* shown;
};

// rate = 11e6 * 0.098 * D^4 / (a^2 * Lb) * (1 - d^4 / D^4), lengths in inches, lb/in.
const BarCase kBarCases[] = {
    {1, "1", "", "50", "10", "216"},     // 1,078,000 / 5,000 = 215.6
    {2, "1", ".5", "50", "10", "202"},   // 215.6 * (1 - 1/16) = 202.125
    {2, "1", "1.2", "50", "10", "17"},   // d held at 0.98: 215.6 * (1 - 0.92236816) = 16.74
    {1, "1", ".5", "50", "10", "216"},   // a solid bar ignores an inside diameter typed in
    {1, "1.25", "", "40", "12", "457"},  // 0.098 * 2.44140625 * 11e6 / 5760 = 456.92
};

TEST(RollBarToolTest, RateOfASolidOrHollowBar) {
    for (const BarCase& c : kBarCases) {
        CalculatorRig t;
        t.Open(kCalcAntiRollBar);
        t.Pick(1, c.kind);
        t.Type(2, c.D);
        t.Type(3, c.d);
        t.Type(4, c.Lb);
        t.Type(5, c.a);
        EXPECT_EQ(t.Result(), c.shown) << c.D << " " << c.d << " " << c.Lb << " " << c.a;
        EXPECT_EQ(t.f().CalcData[3].Enabled(), c.kind == 2);
        EXPECT_EQ(t.f().CalcData[3].Text(), c.d);  // the held inside diameter is not written back
        t.rig.ExpectNoProblems();
    }
}

TEST(RollBarToolTest, TheKindListSwitchesTheInputsAndNoBarHasTheRateZero) {
    CalculatorRig t;
    t.Open(kCalcAntiRollBar);
    FrmCalcData& f = t.f();
    // No kind yet: the inputs are off and there is no rate.
    for (int k = 2; k <= 5; ++k) {
        EXPECT_FALSE(f.CalcData[k].Enabled()) << k;
        EXPECT_FALSE(f.CalcSpec[k].Enabled()) << k;
    }
    EXPECT_EQ(t.Result(), "");
    t.Pick(1, 2);
    for (int k = 2; k <= 5; ++k) EXPECT_TRUE(f.CalcData[k].Enabled()) << k;
    t.Type(2, "1");
    t.Type(4, "50");
    t.Type(5, "10");
    EXPECT_EQ(t.Result(), "216");
    // No bar: the rate 0, the inputs off.
    t.Pick(1, 0);
    EXPECT_EQ(t.Result(), "0");
    EXPECT_TRUE(f.CalcOutData[0].Enabled());
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(f.CalcData[k].Enabled()) << k;
    t.Pick(1, 1);
    EXPECT_EQ(t.Result(), "216");
    EXPECT_FALSE(f.CalcData[3].Enabled());
    EXPECT_FALSE(f.CalcSpec[3].Enabled());
    t.rig.ExpectNoProblems();
}

TEST(RollBarToolTest, ARateTheInputsDoNotGiveIsBlankedAndNotStored) {
    CalculatorRig t;
    Model& m = t.m();
    m.specs.SpecText[36] = "150";
    t.Open(kCalcAntiRollBar);
    t.Pick(1, 1);
    t.Type(2, "1");
    t.Type(4, "50");
    t.Type(5, "10");
    ASSERT_EQ(t.Result(), "216");
    // An outside diameter of 0 (the box emptied) gives no rate: the 216 of the last bar goes.
    t.Type(2, "");
    EXPECT_EQ(t.Result(), "");
    t.rig.host.ExpectMessage("No Bar Rate has been calculated.  No Bar Rate can be used.", MsgAnswer::Ok);
    EXPECT_FALSE(t.Apply());
    EXPECT_EQ(m.specs.SpecText[36], "150");
    // A lever arm or a bar length of 0 gives none either.
    t.Type(2, "1");
    ASSERT_EQ(t.Result(), "216");
    t.Type(5, "");
    EXPECT_EQ(t.Result(), "");
    t.Type(5, "10");
    t.Type(4, "");
    EXPECT_EQ(t.Result(), "");
    t.rig.ExpectNoProblems();
}

TEST(RollBarToolTest, AMetricBarIsWorkedInInchesAndShownInKilogramsPerCentimetre) {
    // The bar of 1 in, 50 in and 10 in typed in centimetres: 215.6 lb/in, which is
    // 215.6 / 2.54 / 2.205 = 38.49 kg/cm. Taking the centimetres as inches would give 547.6.
    CalculatorRig t(true);
    t.Open(kCalcAntiRollBar);
    EXPECT_EQ(t.f().CalcOutName[0].Caption(), "Bar Rate, kg/cm");
    t.Pick(1, 1);
    t.Type(2, "2.54");
    t.Type(4, "127");
    t.Type(5, "25.4");
    EXPECT_EQ(t.Result(), "38");
    // The least wall is 0.02 in (0.0508 cm): an inside diameter of the whole bar is held to it.
    t.Pick(1, 2);
    t.Type(3, "2.54");
    EXPECT_EQ(t.Result(), "3");  // 215.6 * (1 - 0.98^4) = 16.74 lb/in = 2.99 kg/cm
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
