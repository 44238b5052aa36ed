// The spring calculators: the rate of each kind of spring in English and metric units, the inputs
// and limits each kind sets, and a rate the inputs no longer give.

#include <gtest/gtest.h>

#include "calculator_rig.h"

namespace kv::testing_calc {
namespace {

struct SpringCase {
    bool metric;
    int kind;               // 0 coil, 1 leaf, 2 solid torsion bar, 3 hollow torsion bar
    const char* inputs[5];  // CalcData(3) to CalcData(7); nullptr: left as it is
    const char* shown;
};

const SpringCase kSpringCases[] = {
    // Coil: 11e6 * d^4 / (8 * Dm^3 * n), Dm = d + inside: 687,500 / (8 * 64 * 8) = 167.85.
    {false, 0, {"0.5", "3.5", "8", nullptr, nullptr}, "167.8"},
    // Leaf: 30e6 * w * t^3 * nc * (ne / nc + 2) / (6 * l^3), l = half the length:
    // 1,171,875 * 4 * 2.5 / 82,944 = 141.29; one leaf at the centre: 1,171,875 / (4 * 13,824) = 21.19.
    {false, 1, {"4", "2", "48", ".25", "2.5"}, "141.3"},
    {false, 1, {"1", "2", "48", ".25", "2.5"}, "21.2"},
    // Torsion bar: 0.098 * 1.15 * 11e6 * D^4 / (L * a^2) * (1 - di^4 / D^4) = 1,239,700 / 9,000.
    {false, 2, {"1", "40", "15", nullptr, nullptr}, "137.7"},
    {false, 3, {"1", "40", "15", ".5", nullptr}, "129.1"},
    // An inside diameter of the whole bar is held 0.02 in below it: 137.744 * (1 - 0.98^4) = 10.70.
    {false, 3, {"1", "40", "15", "1", nullptr}, "10.7"},
    // Metric: 1.2 cm, 8 cm, 8 coils = 0.4724 in, 3.1496 in: 180.194 lb/in shown first as 180.2,
    // then 180.2 / 2.54 / 2.205 = 32.174 kg/cm, shown to the hundredth (a tenth of a kg/cm is 0.56 lb/in).
    {true, 0, {"1.2", "8", "8", nullptr, nullptr}, "32.17"},
    // A 56 in (142.24 cm) leaf of 4 and 2 leaves, 0.25 in (0.635 cm) thick and 2.5 in (6.35 cm) wide:
    // 30e6 * 2.5 * 0.015625 * 4 * 2.5 / (6 * 28^3) = 88.97 lb/in, shown as 89., then 15.891 kg/cm.
    {true, 1, {"4", "2", "142.24", ".635", "6.35"}, "15.89"},
};

TEST(SpringToolTest, RateOfEachKindOfSpring) {
    for (const SpringCase& c : kSpringCases) {
        CalculatorRig t(c.metric);
        t.Open(kCalcSpring);
        t.Pick(2, c.kind);
        for (int k = 3; k <= 7; ++k) {
            if (c.inputs[k - 3] != nullptr) t.Type(k, c.inputs[k - 3]);
        }
        EXPECT_EQ(t.Result(), c.shown) << c.kind << " " << c.inputs[0];
        EXPECT_TRUE(t.f().CalcOutData[0].Enabled());
        t.rig.ExpectNoProblems();
    }
}

struct KindInputs {
    int kind;
    const char* captions[5];  // English
    bool on[5];
    double largest[5];  // in inches; -1: as the kind before left it
    double smallest[5];
};

const KindInputs kKindInputs[] = {
    {0,
     {"Wire Diameter, in", "Inside Diameter of Coil, in", "Number of Active Coils", "", ""},
     {true, true, true, false, false},
     {3, 12, 30, -1, -1},
     {0.1, 1, 1, -1, -1}},
    {1,
     {"# Leaves at Center", "# Leaves at Ends", "Spring Length, in", "Thickness of 1 Leaf, in", "Spring Width, in"},
     {true, true, true, true, true},
     {10, 10, 100, 1, 10},
     {1, 1, 10, 0.05, 0.5}},
    {2,
     {"Torsion Bar Diameter, in", "Torsion Bar Length, in", "Lower Control Arm, in", "", ""},
     {true, true, true, false, false},
     {8, 250, 80, -1, -1},
     {0.5, 10, 5, -1, -1}},
    {3,
     {"Torsion Bar Diameter, in", "Torsion Bar Length, in", "Lower Control Arm, in", "Bar Inside Diameter, in", ""},
     {true, true, true, true, false},
     {8, 250, 80, 7, -1},
     {0.5, 10, 5, 0, -1}},
};

TEST(SpringToolTest, EachKindCaptionsEnablesAndLimitsItsInputsInTheUnitsOfThePreference) {
    for (bool metric : {false, true}) {
        CalculatorRig t(metric);
        t.Open(kCalcSpring);
        FrmCalcData& f = t.f();
        // No kind: every dimension off and uncaptioned.
        for (int k = 3; k <= 7; ++k) {
            EXPECT_FALSE(f.CalcData[k].Enabled()) << k;
            EXPECT_FALSE(f.CalcSpec[k].Enabled()) << k;
            EXPECT_EQ(f.CalcSpec[k].Caption(), "") << k;
        }
        EXPECT_EQ(t.Result(), "");
        // Leaf first, so that the inputs the torsion bars leave off keep the leaf's limits.
        for (int order : {1, 2, 3, 0}) {
            const KindInputs& kind = kKindInputs[order];
            const double lengths = metric ? 2.54 : 1;
            double keptMax[8], keptMin[8];
            for (int k = 3; k <= 7; ++k) {
                keptMax[k] = f.InputMax[k];
                keptMin[k] = f.InputMin[k];
            }
            t.Pick(2, kind.kind);
            for (int k = 3; k <= 7; ++k) {
                const int i = k - 3;
                std::string caption = kind.captions[i];
                if (metric && caption.size() > 4 && caption.substr(caption.size() - 4) == ", in")
                    caption.replace(caption.size() - 2, 2, "cm");
                const bool isLength = caption.find(", ") != std::string::npos;
                EXPECT_EQ(f.CalcSpec[k].Caption(), caption) << kind.kind << " " << k;
                EXPECT_EQ(f.CalcData[k].Enabled(), kind.on[i]) << kind.kind << " " << k;
                EXPECT_EQ(f.CalcSpec[k].Enabled(), kind.on[i]) << kind.kind << " " << k;
                const double scale = isLength ? lengths : 1;
                EXPECT_DOUBLE_EQ(f.InputMax[k], kind.largest[i] < 0 ? keptMax[k] : kind.largest[i] * scale)
                    << kind.kind << " " << k;
                EXPECT_DOUBLE_EQ(f.InputMin[k], kind.smallest[i] < 0 ? keptMin[k] : kind.smallest[i] * scale)
                    << kind.kind << " " << k;
            }
        }
        t.rig.ExpectNoProblems();
    }
}

TEST(SpringToolTest, AMetricLeafOfNormalLengthCanBeEntered) {
    // A 56 in leaf is 142.24 cm: taking the limit of 100 as centimetres would refuse it.
    CalculatorRig t(true);
    t.Open(kCalcSpring);
    t.Pick(2, 1);
    t.Type(5, "142.24");
    EXPECT_EQ(t.f().CalcData[5].Text(), "142.24");
    // 254 cm (100 in) is the longest: a longer one is said beside its box, and in a message box when
    // the rate is used.
    const std::string refusal = "Spring Length, cm = 260.  Value must be between  25.4 and  254 .";
    t.Type(5, "260");
    EXPECT_EQ(t.f().CalcData[5].Text(), "260");
    EXPECT_EQ(t.f().CalcData[5].Refusal(), refusal);
    EXPECT_TRUE(t.rig.host.Prompts().empty());
    t.rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
    EXPECT_FALSE(t.Apply());
    t.rig.ExpectNoProblems();
}

TEST(SpringToolTest, ARateTheInputsDoNotGiveIsBlankedAndNotStored) {
    CalculatorRig t;
    Model& m = t.m();
    m.specs.PointSpecText(0, 30, 3) = "450";
    t.Open(kCalcSpring);
    t.Pick(1, 0);
    t.Pick(2, 0);
    t.Type(3, ".5");
    t.Type(4, "3.5");
    t.Type(5, "8");
    ASSERT_EQ(t.Result(), "167.8");
    // Another kind whose dimensions are not all entered (no thickness, no width): the coil's rate
    // is not the leaf's.
    t.Pick(2, 1);
    EXPECT_EQ(t.Result(), "");
    t.rig.host.ExpectMessage("No Spring Rate has been calculated.", MsgAnswer::Ok);
    EXPECT_FALSE(t.Apply());
    EXPECT_EQ(m.specs.PointSpecText(0, 30, 3), "450");
    // Back to the coil, then a coil count cleared.
    t.Pick(2, 0);
    ASSERT_EQ(t.Result(), "167.8");
    t.Type(5, "");
    EXPECT_EQ(t.Result(), "");
    // No kind at all.
    t.Type(5, "8");
    t.Pick(2, -1);
    EXPECT_EQ(t.Result(), "");
    // A torsion bar of diameter 0 divides by zero: no rate, no message.
    t.Pick(2, 2);
    t.Type(4, "40");
    t.Type(5, "15");
    t.f().CalcData[3].Text = "0";
    t.rig.menu->RefreshCalcResults();
    EXPECT_EQ(t.Result(), "");
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
