// The shims tool: the totals, the window it builds, the preview and the apply.
#include <gtest/gtest.h>

#include "calcmenu/change_tools.h"
#include "change_tools_rig.h"
#include "model/point_tables.h"

namespace kv::testing_calc {
namespace {

TEST(ShimGroupTotal, SizesSignsAndUnits) {
    struct Case {
        const char* name;
        ShimGroup g;
        bool upDown;
        int pref;
        double factor;
        double total;
    };
    // Three thin and two thick shims: 3 x 0.0625 + 2 x 0.125 = 0.4375.
    const Case cases[] = {
        {"AddedInOutMovesIn", {0, 1, 3, 2, 0}, false, 0, 1, -0.4375},
        {"AddedInOutMovesOut", {0, 1, 3, 2, 0}, false, 1, 1, 0.4375},
        {"RemovedInOutMovesIn", {1, 1, 3, 2, 0}, false, 0, 1, 0.4375},
        {"AddedUpDown", {0, 1, 3, 2, 0}, true, 0, 1, 0.4375},
        {"RemovedUpDown", {1, 1, 3, 2, 0}, true, 1, 1, -0.4375},
        {"NothingChosenRemoves", {-1, 1, 2, 1, 0}, true, 0, 1, -0.25},
        {"MetricStandardSizes", {0, 1, 3, 2, 0}, true, 0, 2.54, 0.4375 * 2.54},
        {"CountsNotChosen", {0, 1, -1, -1, 0}, true, 0, 1, 0},
        {"CustomIgnoresCounts", {0, 2, 3, 2, 0.08}, true, 0, 2.54, 0.08},
        {"CustomKindThree", {0, 3, 0, 0, 0.08}, true, 0, 1, 0.08},
        {"StandardIgnoresCustom", {0, 1, 1, 0, 0.5}, true, 0, 1, 0.0625},
        {"NoShims", {0, 0, 3, 2, 0.5}, true, 0, 1, 0},
        {"NoKindChosen", {0, -1, 3, 2, 0.5}, true, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ShimGroupTotal(c.g, c.upDown, c.pref, c.factor), c.total);
    }
}

struct ShimTool : ::testing::Test {
    ChangeRig t;
    void SetUp() override {
        t.grid().SetTextMatrix(37, 2, "-1.25");
        t.grid().SetTextMatrix(38, 2, "4.50");
        t.grid().SetTextMatrix(37, 6, "-0.75");
        t.grid().SetTextMatrix(38, 6, "5.25");
    }
    // The rear group: added or removed, standard sizes, thin and thick counts.
    void RearStandard(int added, int thin, int thick) {
        t.f().Combo1[1].ListIndex = added;
        t.f().Combo1[3].ListIndex = thin;
        t.f().Combo1[4].ListIndex = thick;
        t.f().Combo1[2].ListIndex = 1;
    }
};

TEST_F(ShimTool, TheCommandNamesTheWindowAndTheSideColumn) {
    Session& s = t.m().session;
    s.CalcSide = 0;
    s.ShimDirection = 1;
    t.m().prefs.ViewFromFront = 1;
    t.Open(kCalcShims);
    EXPECT_EQ(t.f().Caption(), "Shim Left Side Upper Arm Up/Down");
    // The left side is grid column 6 seen from the front.
    EXPECT_EQ(t.f().CalcOutData[3].Caption(), "-0.75");
    EXPECT_EQ(t.f().CalcOutData[5].Caption(), "5.25");
    EXPECT_EQ(t.f().Label5[0].Caption(), "Camber");
    EXPECT_TRUE(t.f().CalcOutData[5].Visible() && t.f().CalcOutData[5].Enabled());
    EXPECT_TRUE(t.f().Label5[1].FontBold());
    EXPECT_EQ(t.f().Label1.Caption(),
              "Choose for each frame pivot whether shims are added or removed, and the number of standard shims or a "
              "custom thickness (in inches).  ADDING shims moves the pivot UP and removing "
              "shims moves it DOWN.  If your Suspension is different, choose the opposite action (ex. Add shims "
              "when you are actually Removing shims).");
    // And column 2 seen from the rear.
    t.m().prefs.ViewFromFront = 0;
    s.CalcSide = 1;
    s.ShimDirection = 0;
    t.Open(kCalcShims);
    EXPECT_EQ(t.f().Caption(), "Shim Right Side Upper Arm In/Out");
    EXPECT_EQ(t.f().CalcOutData[3].Caption(), "-0.75");
    s.CalcSide = 0;
    t.Open(kCalcShims);
    EXPECT_EQ(t.f().CalcOutData[3].Caption(), "-1.25");
    // In/out with adding moving the pivots in: only the first " ADDING" turns round.
    const std::string& text = t.f().Label1.Caption();
    EXPECT_NE(text.find("(in inches).  REMOVING shims moves the pivot farther out.  If most "
                        "Suspensions you work with are different, change the 'Adding Shims' option"),
              std::string::npos);
    t.rig.ExpectNoProblems();
}

TEST_F(ShimTool, TotalsPreviewAndARemovedGroupMovesNothing) {
    t.m().session.ShimDirection = 0;
    t.rig.onCall = [this](std::int16_t&, std::int16_t) {
        t.rig.link.CalcOutData[2] = "-1.60";
        t.rig.link.CalcOutData[4] = "4.70";
    };
    t.Open(kCalcShims);
    EXPECT_TRUE(t.rig.calls.empty());  // nothing chosen: no preview
    EXPECT_FALSE(t.f().Combo1[3].Enabled());
    RearStandard(0, 3, 2);
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), "-.4375");
    EXPECT_EQ(t.f().CalcOutName[0].Caption(), "Shim Thickness Added");
    EXPECT_EQ(t.f().Frame3D1.Caption(), "Shims Added, Rear");
    EXPECT_TRUE(t.f().Combo1[3].Enabled());
    EXPECT_FALSE(t.f().CalcData[5].Enabled());
    ASSERT_FALSE(t.rig.calls.empty());
    EXPECT_EQ(t.rig.calls.back().job, 1);
    EXPECT_EQ(t.rig.calls.back().seen.CalcOutData[0], "-.4375");
    EXPECT_EQ(t.f().CalcOutData[2].Caption(), "-1.60");
    EXPECT_EQ(t.f().CalcOutData[4].Caption(), "4.70");
    // The other preference.
    t.m().prefs.Preferences[15] = 1;
    t.f().Combo1[4].ListIndex = 2;
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), ".4375");
    // Switched back to no shims: the group's total is gone, so nothing is previewed or applied.
    const std::size_t calls = t.rig.calls.size();
    t.f().Combo1[2].ListIndex = 0;
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), "");
    EXPECT_FALSE(t.f().CalcOutData[0].Enabled());
    EXPECT_EQ(t.f().CalcOutData[2].Caption(), "");
    EXPECT_EQ(t.rig.calls.size(), calls);
    // The front group on its own, removed, custom.
    t.f().Combo1[6].ListIndex = 1;
    t.f().CalcData[10].Text = "0.08";
    t.f().Combo1[7].ListIndex = 2;
    EXPECT_EQ(t.f().CalcOutData[1].Caption(), "-.0800");
    EXPECT_EQ(t.f().Frame3D2.Caption(), "Shims Removed, Front");
    EXPECT_EQ(t.f().CalcSpec[10].Caption(), "Custom Thickness Removed");
    EXPECT_EQ(t.rig.calls.back().seen.CalcOutData[0], "");
    t.rig.ExpectNoProblems();
}

TEST_F(ShimTool, ANarrowMainWindowMakesRoomForTheExplanation) {
    t.Open(kCalcShims);
    const double height = t.f().Height();
    const double frame = t.f().Frame3D3.Top();
    const double buttons = t.f().Command3.Top();
    t.rig.mainWidth = 9999;
    t.Open(kCalcShims);
    EXPECT_DOUBLE_EQ(t.f().Height() - height, 1800);
    EXPECT_DOUBLE_EQ(t.f().Frame3D3.Top() - frame, 1000);
    EXPECT_DOUBLE_EQ(t.f().Command3.Top() - buttons, 900);
    // The two sections side by side, their first rows level.
    EXPECT_DOUBLE_EQ(t.f().Frame3D1.Top(), 500);
    EXPECT_DOUBLE_EQ(t.f().Frame3D2.Left() - t.f().Frame3D1.Left(), 3900);
    EXPECT_NEAR(t.f().Combo1[6].Top(), t.f().Combo1[1].Top(), 100);
    EXPECT_FALSE(t.f().List1.Visible());
    t.rig.ExpectNoProblems();
}

TEST_F(ShimTool, MetricStandardShimsAreInCentimetres) {
    t.m().prefs.Preferences[kPrefMetric] = 1;
    t.m().prefs.LengthFactor = 2.54;
    t.m().session.ShimDirection = 1;
    t.Open(kCalcShims);
    RearStandard(0, 1, 0);
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), ".1588");  // 0.0625 x 2.54 = 0.15875
    t.rig.ExpectNoProblems();
}

TEST_F(ShimTool, TheApplyPreviewsFirstAndRefusesWhatCannotBeReached) {
    t.m().session.ShimDirection = 1;
    t.Open(kCalcShims);
    // No shims: nothing runs, nothing changes, the window closes.
    t.rig.calls.clear();
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.rig.calls.empty());
    EXPECT_FALSE(t.f().Loaded());
    EXPECT_EQ(t.m().specs.SpecsChanged, 0);

    // A preview that failed: the apply runs no change and says so.
    t.Open(kCalcShims);
    t.rig.onCall = [this](std::int16_t&, std::int16_t) { t.m().points.SolveStatus = kSolveRunAborted; };
    RearStandard(0, 1, 1);
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), "");
    t.rig.calls.clear();
    t.rig.host.ExpectMessage("The suspension cannot reach the changed position, so nothing has been changed.",
                             MsgAnswer::Ok);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    for (const Call& c : t.rig.calls) EXPECT_NE(c.job, 2);
    EXPECT_EQ(t.m().specs.SpecsChanged, 0);

    // A good change: a preview with a pass of 1 or more, then the apply, and the specs are changed.
    t.Open(kCalcShims);
    t.rig.onCall = [this](std::int16_t&, std::int16_t job) {
        t.m().points.SolveStatus = kSolveOk;
        t.rig.link.CalcOutData[2] = "-1.00";
        if (job == 2) t.m().specs.PointSpecText(0, 0, 0) = "12.5";
    };
    RearStandard(0, 1, 1);
    t.rig.calls.clear();
    t.f().Command3.UserClick();
    ASSERT_EQ(t.rig.calls.size(), 2u);
    EXPECT_EQ(t.rig.calls[0].job, 1);
    EXPECT_EQ(t.rig.calls[1].job, 2);
    EXPECT_GE(t.rig.calls[1].pass, 1);
    EXPECT_EQ(t.rig.calls[1].seen.CalcOutData[0], ".1875");
    EXPECT_FALSE(t.f().Loaded());
    EXPECT_EQ(t.m().specs.SpecsChanged, 1);

    // An apply that fails leaves the point table as it was.
    t.Open(kCalcShims);
    t.m().specs.SpecsChanged = 0;
    t.m().specs.PointSpecText(0, 0, 0) = "12";
    t.rig.onCall = [this](std::int16_t&, std::int16_t job) {
        t.m().points.SolveStatus = kSolveOk;
        if (job == 2) {
            t.m().specs.PointSpecText(0, 0, 0) = "99";
            t.m().points.SolveStatus = kSolveRunAborted;
        }
    };
    RearStandard(1, 2, 0);
    t.rig.host.ExpectMessage("cannot reach", MsgAnswer::Ok);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    EXPECT_EQ(t.m().specs.PointSpecText(0, 0, 0), "12");
    EXPECT_EQ(t.m().specs.SpecsChanged, 0);
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
