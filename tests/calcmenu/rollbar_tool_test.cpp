// The anti-roll bar calculator: the rate of a solid or hollow bar, its switches (the kind of bar in
// row 1, the calculation switch in row 2, the dimensions in rows 3 to 6), the bar that gives no
// rate, and the rate in metric units.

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
        t.Type(3, c.D);
        t.Type(4, c.d);
        t.Type(5, c.Lb);
        t.Type(6, c.a);
        EXPECT_EQ(t.Result(), c.shown) << c.D << " " << c.d << " " << c.Lb << " " << c.a;
        EXPECT_EQ(t.f().CalcData[4].Enabled(), c.kind == 2);
        EXPECT_EQ(t.f().CalcData[4].Text(), c.d);  // the held inside diameter is not written back
        t.rig.ExpectNoProblems();
    }
}

TEST(RollBarToolTest, TheLayoutHasTheKindAndTheCalculationSwitch) {
    for (const bool metric : {false, true}) {
        CalculatorRig t(metric);
        t.Open(kCalcAntiRollBar);
        FrmCalcData& f = t.f();
        SCOPED_TRACE(metric);
        ASSERT_EQ(f.Combo1[1].ListCount(), 3);
        EXPECT_EQ(f.Combo1[1].List(0), "No Bar");
        EXPECT_EQ(f.Combo1[1].List(1), "Solid Bar");
        EXPECT_EQ(f.Combo1[1].List(2), "Hollow Bar");
        EXPECT_EQ(f.CalcSpec[2].Caption(), "Calculate the Rate");
        ASSERT_EQ(f.Combo1[2].ListCount(), 2);
        EXPECT_EQ(f.Combo1[2].List(0), "No");
        EXPECT_EQ(f.Combo1[2].List(1), "Yes");
        EXPECT_TRUE(f.Combo1[2].Visible());
        EXPECT_FALSE(f.CalcData[2].Visible());
        const std::string unit = metric ? ", cm" : ", in";
        EXPECT_EQ(f.CalcSpec[3].Caption(), "Outside Diameter" + unit);
        EXPECT_EQ(f.CalcSpec[4].Caption(), "Inside Diameter" + unit);
        EXPECT_EQ(f.CalcSpec[5].Caption(), "Bar Length" + unit);
        EXPECT_EQ(f.CalcSpec[6].Caption(), "Lever Arm" + unit);
        EXPECT_FALSE(f.CalcData[7].Visible());
        // The explanation says what the two lists do: no bar is the rate 0 whatever the switch.
        EXPECT_EQ(f.Label1.Caption(),
                  std::string("'No Bar' gives the rate 0.  For a solid or hollow bar, enter its diameters, the length "
                              "that twists and the lever arm to its link; 'Calculate the Rate' at No gives no rate.  "
                              "The rate is in ") +
                      (metric ? "kg/cm" : "lb/in") + " at the link.");
        t.rig.ExpectNoProblems();
    }
}

// The two lists decide what happens: the state of the dimensions and the result, by kind and switch.
TEST(RollBarToolTest, TheKindAndTheSwitchDecideTheInputsAndTheResult) {
    struct Case {
        int kind;        // -1 none
        int calc;        // -1 none, 0 off, 1 on
        const char* on;  // which of rows 3 to 6 are enabled, 1 = on
        const char* result;
    };
    const Case cases[] = {
        {-1, -1, "0000", ""},    // no kind: nothing to work out
        {-1, 1, "0000", ""},     //
        {0, 0, "0000", "0"},     // no bar: the rate 0 and nothing to type, whatever the switch says
        {0, 1, "0000", "0"},     //
        {0, -1, "0000", "0"},    //
        {1, 0, "0000", ""},      // a bar with the calculation off: the dimensions off, no rate
        {2, 0, "0000", ""},      //
        {1, -1, "1011", "216"},  // a solid bar: no inside diameter
        {1, 1, "1011", "216"},   //
        {2, 1, "1111", "202"},   // a hollow bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.calc));
        CalculatorRig t;
        t.Open(kCalcAntiRollBar);
        FrmCalcData& f = t.f();
        // Everything on, with a bar typed in, before the lists are set.
        t.Pick(1, 2);
        t.Type(3, "1");
        t.Type(4, ".5");
        t.Type(5, "50");
        t.Type(6, "10");
        ASSERT_EQ(t.Result(), "202");
        t.Pick(2, c.calc);
        t.Pick(1, c.kind);
        for (int k = 3; k <= 6; ++k) {
            const bool on = c.on[k - 3] == '1';
            EXPECT_EQ(f.CalcData[k].Enabled(), on) << k;
            EXPECT_EQ(f.CalcSpec[k].Enabled(), on) << k;
        }
        EXPECT_EQ(t.Result(), c.result);
        if (*c.result != '\0') {
            EXPECT_TRUE(f.CalcOutData[0].Enabled());
            EXPECT_TRUE(f.CalcOutName[0].Enabled());
        }
        t.rig.ExpectNoProblems();
    }
}

TEST(RollBarToolTest, ARateTheInputsDoNotGiveIsBlankedAndNotStored) {
    CalculatorRig t;
    Model& m = t.m();
    m.specs.SpecText[36] = "150";
    t.Open(kCalcAntiRollBar);
    t.Pick(1, 1);
    t.Type(3, "1");
    t.Type(5, "50");
    t.Type(6, "10");
    ASSERT_EQ(t.Result(), "216");
    // An outside diameter of 0 (the box emptied) gives no rate: the 216 of the last bar goes.
    t.Type(3, "");
    EXPECT_EQ(t.Result(), "");
    t.rig.host.ExpectMessage("No Bar Rate has been calculated.  No Bar Rate can be used.", MsgAnswer::Ok);
    EXPECT_FALSE(t.Apply());
    EXPECT_EQ(m.specs.SpecText[36], "150");
    // A lever arm or a bar length of 0 gives none either.
    t.Type(3, "1");
    ASSERT_EQ(t.Result(), "216");
    t.Type(6, "");
    EXPECT_EQ(t.Result(), "");
    t.Type(6, "10");
    ASSERT_EQ(t.Result(), "216");
    t.Type(5, "");
    EXPECT_EQ(t.Result(), "");
    t.rig.ExpectNoProblems();
}

TEST(RollBarToolTest, AMetricBarIsWorkedInInchesAndShownInKilogramsPerCentimetre) {
    // The bar of 1 in, 50 in and 10 in typed in centimetres: 215.6 lb/in, shown in inches as 216,
    // which is 216 / 2.54 / 2.205 = 38.57 kg/cm, shown to a tenth (a whole kg/cm is 5.6 lb/in).
    // Taking the centimetres as inches would give 547.6.
    CalculatorRig t(true);
    t.Open(kCalcAntiRollBar);
    EXPECT_EQ(t.f().CalcOutName[0].Caption(), "Bar Rate, kg/cm");
    t.Pick(1, 1);
    t.Type(3, "2.54");
    t.Type(5, "127");
    t.Type(6, "25.4");
    EXPECT_EQ(t.Result(), "38.6");
    // The least wall is 0.02 in (0.0508 cm): an inside diameter of the whole bar is held to it.
    t.Pick(1, 2);
    t.Type(4, "2.54");
    EXPECT_EQ(t.Result(), "3.");  // 215.6 * (1 - 0.98^4) = 16.74 lb/in, 17 lb/in = 3.04 kg/cm
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
