// Solid-axle links whose lines do not cross: Four-Link Rear with its upper links made parallel to
// its lower links in the side view. The links' crossing lies at infinity along them, so the
// anti-squat comes from the line from the tire contact that runs the way the links run, and only
// what has no finite value (the instant centre's height and place, the side swing arm) says
// "None"; the anti-squat is the one links a hair from parallel give, in inches and in metric.
//
// By hand: the links rise 1.5 over 21 towards the front; the car's CG height is 20 and its
// wheelbase 110, so the anti-squat is (1.5 / 21) x (110 / 20) x 100 = 39.29 %.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "example_program_rig.h"
#include "platform/conv.h"
#include "program_rig.h"
#include "sweep_route.h"

namespace kv {
namespace {

constexpr int kCentreHeightRow = 48;
constexpr int kCentrePlaceRow = 49;
constexpr int kAntiSquatRow = 54;
constexpr int kSideSwingArmRow = 60;

class ParallelLinksTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    // Four-Link Rear in inches, its rear shown and "Dynamic" ticked, with the upper links' frame ends at
    // `upperFrameHeight` (18.5 makes them parallel to the lower links); then metric when asked,
    // through Preferences as the person switches.
    void OpenWith(double upperFrameHeight, bool metric) {
        Start(false);
        OpenThroughDialog("EXAMPLES", "Four-Link Rear");
        ExpectNoProblems();
        ASSERT_TRUE(F().Command1[9].Visible());
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        // Rows 5 and 4: the lower links' axle and frame ends; rows 2 and 1 the upper links'.
        const double rows[][3] = {{21.5, 9, -1}, {21.5, 10.5, 20}, {15, 17, -1}, {15, upperFrameHeight, 20}};
        const int rowNumbers[] = {5, 4, 2, 1};
        Specs& sp = M().specs;
        for (int k = 0; k < 4; ++k) {
            for (int c = 0; c <= 5; ++c) sp.PointSpecText(1, rowNumbers[k], c) = NumText(rows[k][c % 3]);
        }
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        if (metric) testing_main::SwitchUnitsInPreferences(*app_, host_, 1);
        app_->Window().DrawTabs();
        ExpectNoProblems();
    }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
};

TEST_F(ParallelLinksTest, LinksParallelInSideViewTakeTheAntiSquatOfTheirSlope) {
    // Parallel, and a thousandth of an inch from parallel either way: 1 in 21000, closer than the
    // link solve places the moved axle (its tightest tolerance, .01 %, is 1 in 10000), so parallel
    // too, at rest and moved alike, and in metric, where the switch rounds to hundredths of a
    // centimetre.
    for (double upperFrameHeight : {18.5, 18.499, 18.501}) {
        for (bool metric : {false, true}) {
            SCOPED_TRACE(std::to_string(upperFrameHeight) + (metric ? " metric" : " inches"));
            OpenWith(upperFrameHeight, metric);
            for (int col : {2, 3, 6, 7}) {
                SCOPED_TRACE(col);
                EXPECT_EQ(Cell(kAntiSquatRow, col), "39.3");
                for (int row : {kCentreHeightRow, kCentrePlaceRow, kSideSwingArmRow}) {
                    EXPECT_EQ(Cell(row, col), "None") << row;
                }
            }
            app_.reset();
        }
    }
}

// Links a twentieth of an inch from parallel cross far ahead, a point: the upper link rises 1.45
// over 21, the lower 1.5, so they meet 8 / (0.05 / 21) = 3360 in ahead of the axle ends (at depth
// 3359), 1.5 / 21 x 3360 = 240 in above the lower one's 9; the line from the tire contact at depth
// 0 rises 249 / 3359 and the anti-squat is that x 110 / 20 x 100 = 40.77 %.
TEST_F(ParallelLinksTest, LinksNearlyParallelInSideViewCrossFarAhead) {
    OpenWith(18.45, false);
    for (int col : {2, 6}) {
        SCOPED_TRACE(col);
        EXPECT_NEAR(Val(Cell(kCentrePlaceRow, col)), 3359, 0.5);
        EXPECT_NEAR(Val(Cell(kCentreHeightRow, col)), 249, 0.1);
        EXPECT_NEAR(Val(Cell(kAntiSquatRow, col)), 249.0 / 3359 * 110 / 20 * 100, 0.05);
    }
}

// A four-link whose two link crossings stand at the same X: Triangulated Four-Link Rear with the
// links' ends moved in (out) as the person types them in the grid, on both sides: the lower links'
// axle ends to 19, their frame ends to 10, the upper links' frame ends to 5. By hand, in the top
// view (depth, out) the lower links run from (-.5, 19) to (22, 10) and cross the centre line at
// depth -.5 + 19 x 22.5 / 9 = 47, the upper links from (.5, 7.5) to (16, 5) at .5 + 7.5 x 15.5 / 2.5
// = 47 too, the lower 9 + 1.5 / 22.5 x 47.5 = 12.17 high, the upper 18 - .5 / 15.5 x 46.5 = 16.5.
// The roll axis through them stands upright and never reaches the axle's plane: no roll centre,
// "None" on the main screen and in a report, in inches and in metric (not -227406922, the height
// that the rounding leaving the two crossings a few digits apart gave).
class RollAxisTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    void OpenUprightAxis(bool metric) {
        Start(metric);
        if (metric) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Triangulated Four-Link Rear");
        ExpectNoProblems();
        ASSERT_TRUE(F().Command1[9].Visible());
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        ASSERT_EQ(M().session.SuspensionType, 2);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        // Spec row 1: the upper links' frame ends; 4 and 5: the lower links' frame and axle ends.
        const struct {
            int row;
            double out;
        } typed[] = {{1, 5}, {4, 10}, {5, 19}};
        const double f = metric ? 2.54 : 1;
        for (const auto& t : typed) {
            for (int col : {2, 6}) TypeInGridCell(t.row + 1, col, NumText(t.out * f));
        }
        F().Text3.Visible = false;
        for (const auto& t : typed) {
            ASSERT_EQ(Val(M().specs.PointSpecText(1, t.row, 0)), t.out * f);
            ASSERT_EQ(Val(M().specs.PointSpecText(1, t.row, 3)), t.out * f);
        }
        app_->Window().DrawTabs();
        ExpectNoProblems();
    }
};

TEST_F(RollAxisTest, CrossingsAtTheSameXGiveNoRollCentre) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        OpenUprightAxis(metric);
        for (int row : {50, 51}) {
            EXPECT_EQ(Cell(row, 2), "None") << row;
            EXPECT_EQ(Cell(row, 3), "None") << row;
        }
        EXPECT_EQ(F().Label10[4].Caption(), "Roll Center Ht: None");
        const char* step = metric ? "2.54" : "1";
        const char* low = metric ? "-2.54" : "-1";
        testing_program::MakeSweep(*app_, false, "Dive", low, step, step, "Roll Center, Height");
        EXPECT_EQ(app_->Results().Form().Label1[5].Caption(), "Roll Center:\rHt: None\r");
        const std::vector<std::string> report = testing_program::ReportColumn(*app_, 3);
        ASSERT_EQ(report.size(), 3u);
        EXPECT_EQ(report[1], "None");
        ExpectNoProblems();
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
