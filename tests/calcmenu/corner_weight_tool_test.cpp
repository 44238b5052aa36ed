// The corner-weight calculator: the split of a total by its rear, left and cross shares, the round
// trip through the vehicle-specs window's weight summary, the window the set-up arranges, and the
// action that stores the four corner weights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_menu_rig.h"
#include "calcmenu/spec_calculators.h"
#include "platform/conv.h"
#include "specs/vehicle_specs_window.h"

namespace kv::testing_calc {
namespace {

TEST(SplitCornerWeightsTest, TheSharesGiveTheFourCorners) {
    struct Case {
        double total, rear, left, cross;
        double lf, rf, lr, rr;
    };
    const Case cases[] = {
        {3000, 50, 50, 50, 750, 750, 750, 750},
        // Rear 705 + 645 = 1350, left 855 + 705 = 1560, cross 795 + 705 = 1500.
        {3000, 45, 52, 50, 855, 795, 705, 645},
        // Shares no vehicle has: a negative corner, not held.
        {3000, 30, 5, 60, 225, 1875, -75, 975},
    };
    for (const Case& c : cases) {
        double lf = 0, rf = 0, lr = 0, rr = 0, total = c.total, cross = c.cross, rear = c.rear, left = c.left;
        SplitCornerWeights(lf, rf, lr, rr, total, cross, rear, left);
        EXPECT_NEAR(lf, c.lf, 1e-9);
        EXPECT_NEAR(rf, c.rf, 1e-9);
        EXPECT_NEAR(lr, c.lr, 1e-9);
        EXPECT_NEAR(rr, c.rr, 1e-9);
        EXPECT_NEAR(lf + rf + lr + rr, c.total, 1e-9);
        // The shares come back as fractions; the total is left alone.
        EXPECT_DOUBLE_EQ(cross, c.cross * 0.01);
        EXPECT_DOUBLE_EQ(rear, c.rear * 0.01);
        EXPECT_DOUBLE_EQ(left, c.left * 0.01);
        EXPECT_EQ(total, c.total);
    }
}

TEST(SplitCornerWeightsTest, ItUndoesTheVehicleSpecsWeightSummary) {
    struct Case {
        double lf, rf, lr, rr;
        bool exact;  // shares that are whole tenths of a percent
    };
    const Case cases[] = {
        {855, 795, 705, 645, true},      {560, 500, 480, 460, true},           {750, 750, 750, 750, true},
        {412.5, 388, 301, 298.5, false}, {1021.4, 987.2, 802.9, 815.5, false}, {250, 262, 180, 191, false},
    };
    for (const Case& c : cases) {
        const CornerWeightTexts shown = CornerWeights(NumText(c.lf), NumText(c.rf), NumText(c.lr), NumText(c.rr));
        double w[4] = {0, 0, 0, 0};
        double total = Val(shown.total), cross = Val(shown.cross), rear = Val(shown.rear), left = Val(shown.left);
        // The summary rounds each share to a tenth of a percent: three of them off by up to 0.05 %
        // of half the total each.
        const double tolerance = c.exact ? 1e-9 : 0.00075 * total + 1e-9;
        SplitCornerWeights(w[0], w[1], w[2], w[3], total, cross, rear, left);
        EXPECT_NEAR(w[0], c.lf, tolerance) << c.lf;
        EXPECT_NEAR(w[1], c.rf, tolerance) << c.lf;
        EXPECT_NEAR(w[2], c.lr, tolerance) << c.lf;
        EXPECT_NEAR(w[3], c.rr, tolerance) << c.lf;
    }
}

struct CornerRig {
    explicit CornerRig(std::vector<std::string> summary) : rig(KV_DATA_DIR), shown(std::move(summary)) {
        // The texts alone: each box reads as its text.
        rig.weightSummary = [this](int i) { return ShownFigure{shown.at(static_cast<std::size_t>(i)), std::nullopt}; };
        rig.Open(kCalcCornerWeights);
    }
    FrmCalcData& f() { return *rig.form; }
    std::vector<std::string> Results() {
        std::vector<std::string> r;
        for (int i = 0; i <= 5; ++i) r.push_back(f().CalcOutData[i].Caption());
        return r;
    }
    CalcRig rig;
    std::vector<std::string> shown;
};

TEST(CornerWeightToolTest, OpensOnTheSpecsWindowsSummaryLinedUp) {
    CornerRig t({"3000", "45.0", "52.0", "50.0"});
    FrmCalcData& f = t.f();
    EXPECT_EQ(f.Caption(), "Corner Weights");
    EXPECT_EQ(f.CalcData[1].Text(), "3000");
    EXPECT_EQ(f.CalcData[2].Text(), "45.0");
    EXPECT_EQ(f.CalcData[3].Text(), "52.0");
    EXPECT_EQ(f.CalcData[4].Text(), "50.0");
    EXPECT_EQ(t.Results(), (std::vector<std::string>{"855.", "795.", "705.", "645.", "3000", "3000."}));
    // Results 3 to 5 line up under the first.
    for (int i = 3; i <= 5; ++i) {
        EXPECT_TRUE(f.CalcOutData[i].Visible()) << i;
        EXPECT_EQ(f.CalcOutName[i].Width(), f.CalcOutName[0].Width()) << i;
        EXPECT_EQ(f.CalcOutData[i].Left(), f.CalcOutData[0].Left()) << i;
        EXPECT_EQ(f.CalcOutData[i].Width(), f.CalcOutData[0].Width()) << i;
        EXPECT_EQ(f.CalcOutData[i].Top(), f.CalcOutName[i].Top()) << i;
    }
    // The inputs and their frame 200 and 100 lower than the layout put them (280 × 6 + 360 k + 400),
    // the buttons 300 lower.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(f.CalcSpec[k].Top(), 280 * 6 + 360 * k + 400 + 200) << k;
        EXPECT_EQ(f.CalcData[k].Top(), f.CalcSpec[k].Top()) << k;
    }
    EXPECT_EQ(f.Frame3D1.Top(), 300 * 6 + 400 + 100);
    EXPECT_EQ(t.rig.m.session.ChildDialogOpen, 22);
    // The action button still lies inside the window.
    EXPECT_LE(f.Command3.Top() + f.Command3.Height(), f.Height());
    t.rig.ExpectNoProblems();
}

TEST(CornerWeightToolTest, AZeroInputBlanksTheResultsButTheOpeningTotal) {
    CornerRig t({"3000", "45.0", "52.0", "50.0"});
    FrmCalcData& f = t.f();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const std::string kept = f.CalcData[k].Text();
        for (const char* zero : {"0", "", "abc"}) {
            f.CalcData[k].Text = zero;
            t.rig.menu->RefreshCalcResults();
            EXPECT_EQ(t.Results(), (std::vector<std::string>{"", "", "", "", "3000", ""}));
        }
        f.CalcData[k].Text = kept;
    }
    // A box emptied and left refreshes: no stale corners stay on view for the action to store.
    f.CalcData[2].Text = "";
    t.rig.menu->CheckCalcInput(2);
    EXPECT_EQ(t.Results(), (std::vector<std::string>{"", "", "", "", "3000", ""}));
    f.CalcData[2].Text = "45";
    // The typed total follows; a split with a fraction shows one decimal.
    f.CalcData[1].Text = "3000.5";
    t.rig.menu->RefreshCalcResults();
    EXPECT_EQ(t.Results(), (std::vector<std::string>{"855.1", "795.1", "705.1", "645.1", "3000", "3000.5"}));
    f.CalcData[1].Text = "3000";
    f.CalcData[2].Text = "30";
    f.CalcData[3].Text = "5";
    f.CalcData[4].Text = "60";
    t.rig.menu->RefreshCalcResults();
    EXPECT_EQ(t.Results(), (std::vector<std::string>{"225.", "1875.", "-75.", "975.", "3000", "3000."}));
    // A specs window with no weights: blank shares, blank results.
    CornerRig none({"0", "", "", ""});
    EXPECT_EQ(none.Results(), (std::vector<std::string>{"", "", "", "", "0", ""}));
    none.rig.host.ExpectMessage("No Left Front Weight has been calculated.", MsgAnswer::Ok);
    none.f().Command3.UserClick();
    EXPECT_TRUE(none.f().Loaded());
    none.rig.ExpectNoProblems();
}

TEST(CornerWeightToolTest, TheActionStoresTheFourCornersOfTheFrontBlockOnly) {
    for (const std::int16_t end : {0, 1}) {
        SCOPED_TRACE(end);
        CornerRig t({"3000", "45.0", "52.0", "50.0"});
        Model& m = t.rig.m;
        m.session.CurrentEnd = end;
        for (int n = 0; n <= 250; ++n) m.specs.SpecText[n] = "s" + std::to_string(n);
        const auto specs = m.specs.SpecText;
        const auto points = m.specs.PointSpecText;
        t.f().Command3.UserClick();
        EXPECT_FALSE(t.f().Loaded());
        const char* stored[] = {"855.", "795.", "705.", "645."};
        for (int n = 0; n <= 250; ++n) {
            const bool corner = n >= 58 && n <= 61;
            EXPECT_EQ(m.specs.SpecText[n], corner ? stored[n - 58] : specs[n]) << n;
        }
        EXPECT_TRUE(m.specs.PointSpecText == points);
        t.rig.ExpectNoProblems();
    }
    // Cancel stores nothing.
    CornerRig t({"3000", "45.0", "52.0", "50.0"});
    t.f().Command1.UserClick();
    EXPECT_FALSE(t.f().Loaded());
    EXPECT_EQ(t.rig.m.specs.SpecText[58], "");
}

}  // namespace
}  // namespace kv::testing_calc
