// Double A-Arm Front with its arms typed so that their side-view instant centre stands on the wheel's
// vertical but for rounding, in inches and in metric. By hand: the lower arm's pivots 10 out and 2
// up at 7 ahead and 7 behind, its ball joint 28 out and 6 up, lie in the plane Y = (4 Z - 4) / 18;
// the upper arm's pivots 16 out at 5 ahead (15.5 up) and 5 behind (16.5 up), its ball joint 26 out
// and 14 up, in the plane Y = 19.2 + .1 X - .2 Z. At the wheel's plane, the half track typed 46 out,
// the lower plane stands 10 up everywhere and the upper one 10 + .1 X: they cross at X 0, 10 up, over
// the tire's contact point. The line from the ground point to that centre is upright, and the
// anti-dive (the slope of that line times the front braking share and the wheelbase over the CG's
// height) has no finite figure: the main screen and the report say "None", as for parallel arms,
// never a figure made from the rounding left in X.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/conv.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kDive = 1;
constexpr int kBothSides = 2;
constexpr int kHalfTrackRow = 34;
constexpr int kAntiDiveRow = 53;

class AntiDiveOnTheVerticalTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    std::string Length(double inches) const { return NumText(Metric() ? inches * 2.54 : inches); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    const Grid& Report() { return app_->Results().Form().GrdOut; }

    void Build(double halfTrack = 46) {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        F().UserActivate();
        F().Command1[8].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 0);
        // Grid rows 1 to 6: upper ball joint, upper pivots forward and rearward, lower ball joint,
        // lower pivots forward and rearward; out, height and depth (ahead negative) on both sides.
        const struct {
            int row;
            double out, height, depth;
        } points[] = {{1, 26, 14, 0}, {2, 16, 15.5, -5}, {3, 16, 16.5, 5},
                      {4, 28, 6, 0},  {5, 10, 2, -7},    {6, 10, 2, 7}};
        for (const auto& p : points) {
            const double typed[3] = {p.out, p.height, p.depth};
            for (int c = 0; c < 3; ++c) {
                TypeInGridCell(p.row, 2 + c, Length(typed[c]));
                TypeInGridCell(p.row, 6 + c, Length(typed[c]));
            }
        }
        TypeInGridCell(kHalfTrackRow, 2, Length(halfTrack));
        TypeInGridCell(kHalfTrackRow, 6, Length(halfTrack));
        F().Text3.Visible = false;
        ExpectNoProblems();
        ASSERT_EQ(Val(M().specs.PointSpecText(0, kHalfTrackRow - 1, 0)), Val(Length(halfTrack)));
    }
};

INSTANTIATE_TEST_SUITE_P(Units, AntiDiveOnTheVerticalTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(AntiDiveOnTheVerticalTest, ACentreOnTheWheelsVerticalHasNoAntiDive) {
    Build();
    // The centre itself, as the run placed it: over the contact point but for rounding, 10 up.
    const double scale = Metric() ? 2.54 : 1;
    EXPECT_NEAR(M().analysis.SideViewCentres(1, 1), 0, 1e-9);
    EXPECT_NEAR(M().analysis.SideViewCentres(1, 2), 10 * scale, 1e-9);

    for (int col : {2, 6}) EXPECT_EQ(Cell(kAntiDiveRow, col), "None") << col;
    // "Dynamic" at no dive: the moved centre is the same, and there is no change to show.
    F().Check3D1.UserClick();
    ASSERT_EQ(F().Check3D1.Value(), 1);
    for (int col : {2, 6}) {
        EXPECT_EQ(Cell(kAntiDiveRow, col), "None") << col;
        EXPECT_EQ(Cell(kAntiDiveRow, col + 1), "None") << col;
        EXPECT_EQ(Cell(kAntiDiveRow, col + 2), "") << col;
    }

    // The report of Dive -1 to 1 says "None" at its rest point on both sides; a dive moves the
    // centre off the vertical, and there it has a figure.
    MakeSweep(false, kDive, Length(-1), Length(1), Length(1), {"Anti-Dive, %"}, kBothSides);
    ASSERT_EQ(M().sweep.SweepResultCount, 3);
    ASSERT_EQ(M().sweep.SweepColumnCount, 2);
    EXPECT_EQ(Val(Report().TextMatrix(2, 0)), 0);
    for (int col = 1; col <= 2; ++col) {
        EXPECT_EQ(Trim(Report().TextMatrix(2, col)), "None") << col;
        EXPECT_NE(Trim(Report().TextMatrix(1, col)), "None") << col;
        EXPECT_NE(Trim(Report().TextMatrix(1, col)), "") << col;
    }
    ExpectNoProblems();
}

// The half track typed 46.0001: at the wheel's plane the lower arm's plane stands 10 + 4 x .0001 / 18
// up and the upper one's 10 + .1 X - .2 x .0001, so the centre stands at X = 4.22 x .0001 = .000422,
// 10 up: a line from the ground point 1 in 23700 from upright, closer than the one share (1 in 10000)
// by which every type decides a centre on the wheel's vertical, a solid axle's as an independent
// end's. No anti-dive, "None" (not the 7-figure percentage the slope of that line gives).
TEST_P(AntiDiveOnTheVerticalTest, ACentreAHairFromTheVerticalCountsAsOnIt) {
    Build(46.0001);
    const double scale = Metric() ? 2.54 : 1;
    EXPECT_NEAR(M().analysis.SideViewCentres(1, 1), 4.2222e-4 * scale, 2e-6 * scale);
    EXPECT_NEAR(M().analysis.SideViewCentres(1, 2), 10 * scale, 1e-3);
    for (int col : {2, 6}) EXPECT_EQ(Cell(kAntiDiveRow, col), "None") << col;
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
