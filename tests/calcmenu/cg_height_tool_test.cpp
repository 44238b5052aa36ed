// The CG-height calculator: the height from two weighings against the textbook formula, the refusal
// of impossible figures, the window as the shipped layout and the set-up leave it, the captions of
// the weighed end, and the action with its wheelbase question.

#include <gtest/gtest.h>

#include <cmath>

#include "calc_menu_rig.h"
#include "calcmenu/spec_calculators.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

// The load moved onto the weighed end as the other end rises by `raise` gives
// h = r + L (W' - W_end) / (W tan(asin(raise / L))), the usual garage formula.
double Textbook(double L, double W, double end, double r, double raise, double endRaised) {
    return r + L * (endRaised - end) / (W * std::tan(std::asin(raise / L)));
}

TEST(CgHeightTest, TwoWeighingsGiveTheHeightOfTheTextbookFormula) {
    struct Case {
        double L, W, end;
        bool front;
        double r, raise, endRaised;
        double expected;
    };
    const Case cases[] = {
        // Worked figures: front weighed, rear raised 20; rear weighed, front raised 22.
        {100, 3000, 1500, true, 12, 20, 1560, 21.798},
        {110, 3200, 1400, false, 13, 22, 1460, 23.104},
        // A heavier car raised further.
        {108, 3400, 1870, true, 13.2, 30, 1950, Textbook(108, 3400, 1870, 13.2, 30, 1950)},
        // No load moves: the centre of gravity is at axle height.
        {100, 3000, 1500, true, 12, 20, 1500, 12},
        // The weighed end loses load: below the axle, shown as computed.
        {100, 3000, 1500, true, 12, 20, 1300, Textbook(100, 3000, 1500, 12, 20, 1300)},
    };
    for (const Case& c : cases) {
        const std::optional<double> h = CgHeight(c.L, c.W, c.end, c.front, c.r, c.raise, c.endRaised);
        ASSERT_TRUE(h.has_value()) << c.endRaised;
        EXPECT_NEAR(*h, c.expected, 5e-4) << c.endRaised;
        EXPECT_NEAR(*h, Textbook(c.L, c.W, c.end, c.r, c.raise, c.endRaised), 1e-9);
    }
    EXPECT_LT(*CgHeight(100, 3000, 1500, true, 12, 20, 1300), 0);
}

TEST(CgHeightTest, FiguresThatDescribeNoRaisedVehicleGiveNoHeight) {
    struct Case {
        const char* what;
        double L, W, end, r, raise, endRaised;
    };
    const Case cases[] = {
        {"no raise", 100, 3000, 1500, 12, 0, 1560},
        {"raised as far as the wheelbase", 100, 3000, 1500, 12, 100, 1560},
        {"lowered", 100, 3000, 1500, 12, -20, 1560},
        {"an angle of a radian or more", 100, 3000, 1500, 12, 84.2, 1560},
        {"no wheelbase", 0, 3000, 1500, 12, 20, 1560},
        {"no tire radius", 100, 3000, 1500, 0, 20, 1560},
        {"the whole car on the weighed end", 100, 3000, 1500, 12, 20, 3000},
        {"no total weight", 100, 0, 1500, 12, 20, 1560},
        {"the weighed end carries everything level", 100, 3000, 3000, 12, 20, 2900},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CgHeight(c.L, c.W, c.end, true, c.r, c.raise, c.endRaised).has_value()) << c.what;
    }
    // Just under a radian still gives a height.
    EXPECT_TRUE(CgHeight(100, 3000, 1500, true, 12, 84.1, 1560).has_value());
}

struct CgRig {
    explicit CgRig(bool metric = false) : rig(KV_DATA_DIR) {
        rig.m.prefs.Preferences[kPrefMetric] = metric ? 1 : 0;
        if (metric) {
            rig.m.prefs.LengthUnitText = ", cm";
            rig.m.prefs.WeightUnitText = "Kg";
        }
    }
    FrmCalcData& f() { return *rig.form; }
    void Enter(double L, double W, double end, double r, double raise, double endRaised) {
        const double values[] = {L, W, end, 0, r, raise, endRaised};
        for (int row = 1; row <= 7; ++row) {
            if (row != 4) f().CalcData[row].Text = NumText(values[row - 1]);
        }
        rig.menu->RefreshCalcResults();
    }
    CalcRig rig;
};

TEST(CgHeightToolTest, OpensOnTheWheelbaseWithTheFrontWeighed) {
    CgRig t;
    t.rig.m.specs.SpecText[32] = "108.5";
    t.rig.Open(kCalcCgHeight);
    FrmCalcData& f = t.f();
    EXPECT_EQ(f.Caption(), "CG Height Calculator");
    EXPECT_EQ(f.CalcData[1].Text(), "108.5");
    EXPECT_EQ(f.Combo1[4].ListIndex(), 1);
    EXPECT_EQ(f.Combo1[4].Text(), "Front");
    // The end list is 600 narrower and further right, its caption 600 wider.
    EXPECT_EQ(f.Combo1[4].Left(), 1890 + 600);
    EXPECT_EQ(f.Combo1[4].Width(), 1815 - 600);
    EXPECT_EQ(f.CalcSpec[4].Width(), 1575 + 600);
    EXPECT_EQ(f.CalcSpec[5].Caption(), "Front Tire Radius, in");
    // Nothing weighed yet: no height, and the action says so.
    EXPECT_EQ(f.CalcOutData[0].Caption(), "");
    EXPECT_FALSE(f.CalcOutData[0].Enabled());
    EXPECT_FALSE(f.CalcOutName[0].Enabled());
    EXPECT_TRUE(f.Command3.Enabled());
    t.rig.host.ExpectMessage("No CG Height has been calculated.  No CG Height can be used.", MsgAnswer::Ok);
    f.Command3.UserClick();
    EXPECT_TRUE(f.Loaded());
    t.rig.ExpectNoProblems();
}

TEST(CgHeightToolTest, TheWeighedEndNamesTheCaptionsAndTheFiguresGiveTheHeight) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        CgRig t(metric);
        t.rig.Open(kCalcCgHeight);
        FrmCalcData& f = t.f();
        const std::string weight = metric ? ", Kg" : ", lb";
        const std::string length = metric ? ", cm" : ", in";
        t.Enter(100, 3000, 1500, 12, 20, 1560);
        EXPECT_EQ(f.CalcOutData[0].Caption(), "21.8");
        EXPECT_TRUE(f.CalcOutData[0].Enabled());
        EXPECT_TRUE(f.CalcOutName[0].Enabled());
        EXPECT_EQ(f.CalcSpec[3].Caption(), "Total Front Weight" + weight);
        EXPECT_EQ(f.CalcSpec[5].Caption(), "Front Tire Radius" + length);
        EXPECT_EQ(f.CalcSpec[7].Caption(), "New Total Front Weight" + weight);
        // The rear weighed: a list click recomputes with the captions of the rear.
        f.CalcData[1].Text = "110";
        f.CalcData[2].Text = "3200";
        f.CalcData[3].Text = "1400";
        f.CalcData[5].Text = "13";
        f.CalcData[6].Text = "22";
        f.CalcData[7].Text = "1460";
        f.Combo1[4].ListIndex = 0;
        EXPECT_EQ(f.CalcOutData[0].Caption(), "23.1");
        EXPECT_EQ(f.CalcSpec[3].Caption(), "Total Rear Weight" + weight);
        EXPECT_EQ(f.CalcSpec[5].Caption(), "Rear Tire Radius" + length);
        EXPECT_EQ(f.CalcSpec[7].Caption(), "New Total Rear Weight" + weight);
        // An emptied box, once left, empties the result too.
        f.CalcData[5].Text = "";
        t.rig.menu->CheckCalcInput(5);
        EXPECT_EQ(f.CalcOutData[0].Caption(), "");
        f.CalcData[5].Text = "13";
        t.rig.menu->CheckCalcInput(5);
        EXPECT_EQ(f.CalcOutData[0].Caption(), "23.1");
        // A raise of 0 empties and disables the result.
        f.CalcData[6].Text = "0";
        t.rig.menu->RefreshCalcResults();
        EXPECT_EQ(f.CalcOutData[0].Caption(), "");
        EXPECT_FALSE(f.CalcOutData[0].Enabled());
        EXPECT_FALSE(f.CalcOutName[0].Enabled());
        t.rig.ExpectNoProblems();
    }
    // A whole height keeps its decimal: "###0.0".
    CgRig t;
    t.rig.Open(kCalcCgHeight);
    t.Enter(100, 3000, 1500, 12, 20, 1500);
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), "12.0");
}

TEST(CgHeightToolTest, TheActionStoresTheHeightAndOffersADifferentWheelbase) {
    const std::string title = "Copy 102 Wheelbase Back to Vehicle Specs ?";
    const std::string text =
        "The Wheelbase you entered here (102) does not match the current Wheelbase (100) under General Specs on the "
        "Vehicle Specs window.\r\rDo you want this new Wheelbase of 102 copied back to the Vehicle Specs ?";
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        CgRig t;
        Model& m = t.rig.m;
        m.session.CurrentEnd = 1;  // the general specs whatever the end
        m.specs.SpecText[32] = "100";
        m.specs.SpecText[62] = "99";  // the rear block's item 2
        const auto before = m.specs.SpecText;
        t.rig.Open(kCalcCgHeight);
        FrmCalcData& f = t.f();
        t.Enter(100, 3000, 1500, 12, 20, 1560);
        f.CalcData[1].Text = "102";
        t.rig.host.ExpectMessage(text, answer);
        f.Command3.UserClick();
        EXPECT_FALSE(f.Loaded());
        const Prompt& p = t.rig.host.Prompts().back();
        EXPECT_EQ(p.text, text);
        EXPECT_EQ(p.title, title);
        EXPECT_EQ(p.buttons, MsgButtons::YesNo);
        EXPECT_EQ(p.icon, MsgIcon::None);
        EXPECT_EQ(p.defaultButton, 2);
        // The height is kept either way; Yes copies the typed text itself.
        EXPECT_EQ(m.specs.SpecText[30], "21.8");
        EXPECT_EQ(m.specs.SpecText[32], answer == MsgAnswer::Yes ? "102" : "100");
        for (int n = 0; n <= 250; ++n) {
            if (n == 30 || n == 32) continue;
            EXPECT_EQ(m.specs.SpecText[n], before[n]) << n;
        }
        t.rig.ExpectNoProblems();
    }
}

TEST(CgHeightToolTest, TheWheelbasesAreComparedAsNumbers) {
    struct Case {
        const char* typed;
        const char* stored;
        bool asks;
    };
    for (const Case& c :
         {Case{"100.0", "100", false}, Case{"", "0", false}, Case{"100", "", true}, Case{"105.50", "100", true}}) {
        SCOPED_TRACE(c.typed);
        CgRig t;
        t.rig.m.specs.SpecText[32] = c.stored;
        t.rig.Open(kCalcCgHeight);
        t.Enter(100, 3000, 1500, 12, 20, 1560);
        t.f().CalcData[1].Text = c.typed;
        if (c.asks) t.rig.host.ExpectMessage("does not match", MsgAnswer::Yes);
        t.f().Command3.UserClick();
        EXPECT_EQ(t.rig.host.Prompts().size(), c.asks ? 1u : 0u);
        EXPECT_EQ(t.rig.m.specs.SpecText[32], c.asks ? c.typed : c.stored);
        t.rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_calc
