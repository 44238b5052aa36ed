// The head of a pass and the per-side set-up: the link table of both passes, the ground-link
// correction and the compensating motion of a shim job, the static lengths and spring angles, the
// effective arm lengths, and the solid axle's link lengths and angles.
#include <gtest/gtest.h>

#include <cmath>

#include "moved_solve_rig.h"

namespace kv::test {
namespace {

constexpr double kDeg = 57.295827908797776;

// Distance of point m from the line through a and b.
double LineDistance(const PointTable& t, int a, int b, int m) {
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = t(b, kX + i) - t(a, kX + i);
        v[i] = t(m, kX + i) - t(a, kX + i);
    }
    const double cx = u[1] * v[2] - u[2] * v[1], cy = u[2] * v[0] - u[0] * v[2], cz = u[0] * v[1] - u[1] * v[0];
    return std::sqrt((cx * cx + cy * cy + cz * cz) / (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]));
}

class BothPasses : public ::testing::TestWithParam<bool> {};

// Both passes measure the same links from the same static points; the second lengthens the ground
// link by the first pass's wheel-centre rise, scaled from the tire reference (the half track) to
// the lower ball joint.
TEST_P(BothPasses, MeasureTheSameLinksExceptTheCorrectedGroundLink) {
    const bool strut = GetParam();
    SolveRig rig;
    if (strut) {
        rig.Strut();
    } else {
        rig.DoubleAArm();
    }
    rig.steps.setRise = true;
    rig.steps.firstPassRise[1] = 0.3;
    rig.steps.firstPassRise[2] = -0.2;
    rig.RunBatch(1.0, 0, 0);

    const double halfTrack = strut ? 29.0 : 31.0;
    const double lowerJointOut = strut ? 26.6 : 28.4;
    for (int side : {2, 1}) {
        const SideSnapshot& first = rig.steps.Snap(1, side);
        const SideSnapshot& second = rig.steps.Snap(2, side);
        for (int link = 0; link <= 90; ++link) {
            if (link == 23) continue;
            EXPECT_EQ(first.links[link], second.links[link]) << "side " << side << " link " << link;
        }
        // Ground point (0, 0, Z21) to the lower ball joint.
        const double ground = std::sqrt(Dist2(first.statics, 10, 21));
        EXPECT_DOUBLE_EQ(first.links[23], ground * ground);
        const double correction = -rig.steps.firstPassRise[side] * lowerJointOut / halfTrack;
        EXPECT_DOUBLE_EQ(rig.model->analysis.GroundLinkCorrection[side], correction);
        EXPECT_NEAR(second.links[23], (ground + correction) * (ground + correction), 1e-12);
    }

    // Links from the entered points, by hand (right side; X depth, Y height, Z out).
    const SideSnapshot& s = rig.steps.Snap(2, 1);
    auto sq = [](double a, double b, double c) { return a * a + b * b + c * c; };
    if (strut) {
        // Tie rod (5.5, 8.1, 14.5) to (5.5, 7.5, 26); strut top (1.5, 27, 22) to lower ball joint
        // (-0.3, 5, 26.6), to strut bottom (0.9, 14, 23.8).
        EXPECT_NEAR(s.links[8], sq(0, 0.6, 11.5), 1e-12);
        EXPECT_NEAR(s.links[6], sq(1.8, 22, 4.6), 1e-12);
        EXPECT_NEAR(s.links[7], sq(0.6, 13, 1.8), 1e-12);
    } else {
        // Tie rod (5.8, 8.68, 13.72) to (5.8, 9, 27); upper pivot (-5, 15.6, 16.6) to the upper
        // ball joint (0.7, 16.8, 26.6).
        EXPECT_NEAR(s.links[8], sq(0, 0.32, 13.28), 1e-12);
        EXPECT_NEAR(s.links[6], sq(5.7, 1.2, 10), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BothPasses, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Strut" : "DoubleAArm"; });

TEST(PassHead, ASideWhoseTireReferenceIsNotOutboardGetsNoCorrection) {
    SolveRig rig;
    rig.DoubleAArm();
    rig.model->specs.PointSpecText(kFrontEnd, 33, 0) = "0";  // right half track 0
    rig.steps.setRise = true;
    rig.steps.firstPassRise[1] = 0.3;
    rig.steps.firstPassRise[2] = 0.3;
    rig.RunBatch(0.5, 0, 0);
    EXPECT_EQ(rig.model->analysis.GroundLinkCorrection[1], 0);
    EXPECT_EQ(rig.steps.Snap(2, 1).links[23], rig.steps.Snap(1, 1).links[23]);
    EXPECT_NE(rig.model->analysis.GroundLinkCorrection[2], 0);
}

// A shim preview whose first pass leaves the corrections c1 = 0.2 (right) and c2 = 0.1 (left)
// takes Dive = -(c1 + c2) / 2 = -0.15 and Roll = arctan((c2 - c1) / (Z21 right + Z21 left)) in
// degrees for its second pass; the chassis is rolled by it but not heaved.
TEST(PassHead, ShimJobCompensatesTheCorrectionsWithDiveAndRoll) {
    SolveRig rig;
    rig.DoubleAArm();
    // c = -rise * Z21 / Z20 with Z21 = 28.4 and Z20 = 31.
    rig.steps.setRise = true;
    rig.steps.firstPassRise[1] = -0.2 * 31 / 28.4;
    rig.steps.firstPassRise[2] = -0.1 * 31 / 28.4;
    rig.model->session.CalcSide = 1;
    rig.Run(1, 0, 0, 1, 0);

    EXPECT_NEAR(rig.model->analysis.GroundLinkCorrection[1], 0.2, 1e-15);
    EXPECT_NEAR(rig.model->analysis.GroundLinkCorrection[2], 0.1, 1e-15);
    EXPECT_NEAR(rig.model->points.Dive, -0.15, 1e-15);
    const double roll = std::atan(-0.1 / (28.4 + 28.4)) * kDeg;
    EXPECT_NEAR(rig.model->points.Roll, roll, 1e-15);

    // The first pass had no motion; the second rolls the chassis without heaving it.
    for (int side : {2, 1}) {
        const SideSnapshot& first = rig.steps.Snap(1, side);
        const SideSnapshot& second = rig.steps.Snap(2, side);
        ExpectSamePoint(first.afterMotion, 1, first.statics, 1, 0, "first pass");
        const double r = (2 * side - 3) * roll / kDeg;
        const double y = second.statics(1, kY), z = second.statics(1, kZ);
        ExpectPointNear(second.afterMotion, 1, second.statics(1, kX), y * std::cos(r) + std::sin(r) * z,
                        std::cos(r) * z - y * std::sin(r), 1e-12, "second pass");
    }
}

// Spring and shock lengths, and the spring's lean from the vertical: positive in the side view
// when its top lies ahead of its bottom, positive in the front view when its top lies inboard.
TEST(SideSetup, StaticLengthsAndSpringAngles) {
    SolveRig rig;
    rig.DoubleAArm();
    // Right: top 1 ahead of and 2 inboard of the arm mount; left: 1 behind and 2 outboard.
    rig.SetRow(14, 19.0, 14.5, 1.5, 23.0, 14.5, -0.5);
    rig.RunBatch(0, 0, 0);
    const AnalysisValues& v = rig.model->analysis;
    const double lean = std::atan(1 / 8.6) * kDeg;
    const double leanFront = std::atan(2 / 8.6) * kDeg;
    for (int side : {1, 2}) {
        const double sign = side == 1 ? 1 : -1;
        EXPECT_NEAR(v.SpringLength[side], std::sqrt(1 + 8.6 * 8.6 + 4), 1e-12) << side;
        EXPECT_NEAR(v.ShockLength[side], std::sqrt(13.1 * 13.1 + 1.9 * 1.9), 1e-12) << side;
        // SegmentAngle's own 57.296 leaves a few ten-thousandths of a degree.
        EXPECT_NEAR(v.StaticSpringAngleSide[side], sign * lean, 1e-3) << side;
        EXPECT_NEAR(v.StaticSpringAngleFront[side], sign * leanFront, 1e-3) << side;
    }
}

// With a bell crank the spring runs from its frame mount to the crank's spring end.
TEST(SideSetup, BellCrankSpringIsMeasuredToTheCrank) {
    SolveRig rig;
    rig.PullRodBellCrank();
    rig.RunBatch(0, 0, 0);
    // Frame mount (0, 9, 1) to the crank's spring end (0, 6.5, 12).
    EXPECT_NEAR(rig.model->analysis.SpringLength[1], std::sqrt(6.25 + 121), 1e-12);
    // The crank's links.
    const SideSnapshot& s = rig.steps.Snap(2, 1);
    EXPECT_NEAR(s.links[50], 1 + 2.25 + 4, 1e-12);    // 56 (-1, 5, 10) to 58 (0, 6.5, 12)
    EXPECT_NEAR(s.links[55], 72.25 + 210.25, 1e-12);  // rod: 8 (0, 15.5, 23) to 59 (0, 7, 8.5)
}

// The effective arm lengths are measured in the first pass of an interactive run's gain step only.
TEST(SideSetup, EffectiveArmLengthsInTheGainStepOnly) {
    SolveRig rig;
    rig.DoubleAArm();
    rig.model->analysis.ArmLengthA[1] = 77;
    rig.model->analysis.ArmLengthB[1] = 77;
    rig.RunBatch(1, 0, 0);
    EXPECT_EQ(rig.model->analysis.ArmLengthA[1], 77);
    EXPECT_EQ(rig.model->analysis.ArmLengthB[1], 77);

    rig.Run(0, 0, 0, 0, 0);
    const PointTable& s = rig.steps.Snap(1, 1).statics;
    // Lower ball joint (-0.5, 5.8, 28.4) from the pivot line at height 5.9, 12.6 out.
    EXPECT_NEAR(rig.model->analysis.ArmLengthA[1], std::sqrt(0.01 + 15.8 * 15.8), 1e-9);
    EXPECT_NEAR(rig.model->analysis.ArmLengthB[1], LineDistance(s, 4, 5, 23), 1e-9);
    EXPECT_TRUE(rig.host.Prompts().empty());
}

// A solid axle takes its arm lengths from the link solver's links in every step, with their side
// view inclinations where the solve left them, between the moved axle ends (77, 78, 87, 88) and the
// chassis ends (rise over the run fore and aft, X; the run across the car, Z, does not count, nor
// does the way the link runs; the static axle ends 71, 72, 81, 82 do not count either); a link the
// run found of no length has no angle, whatever it had before. It measures none of the wheel links.
TEST(SideSetup, SolidAxleArmLengthsAndAngles) {
    SolveRig rig;
    rig.SetEnd(2, 0, false);
    auto run = rig.DirectRun(1);
    PointTables& t = rig.model->points;
    AnalysisValues& v = rig.model->analysis;
    auto set = [&](int p, double y) { t.PointXYZ(p, kY) = y; };
    set(77, 9);
    set(73, 10.5);
    set(78, 17);
    set(74, 16);
    set(87, 9);
    set(83, 11);
    set(88, 17);
    set(84, 18.5);
    for (int p : {71, 72, 81, 82}) set(p, 30);
    // Fore-and-aft runs: the right upper link 12 forward of its axle end and 3 across, the right
    // lower 20 rearward, the left upper 14.5 forward.
    auto run_x = [&](int p, double x) { t.PointXYZ(p, kX) = x; };
    run_x(74, -12);
    t.PointXYZ(74, kZ) = 3;
    run_x(73, 20);
    run_x(84, -14.5);
    t.LinkLengthsSq[1] = 441;  // 21
    t.LinkLengthsSq[2] = 196;  // 14
    t.LinkLengthsSq[3] = 0;
    t.LinkLengthsSq[4] = 225;  // 15
    t.LinkLengthsSq[5] = -5;
    t.LinkLengthsSq[23] = -5;
    v.ArmAngleB[2] = 0.7;
    // As the run finds the left lower link of a loaded end whose ends are typed at one point.
    run->summary.noLength = {{kLeftSide, EndLink::LowerLink}};
    run->Pass = 2;
    for (int side : {2, 1}) {
        run->Side = static_cast<std::int16_t>(side);
        rig.steps.AnalysisSteps::SideSetup(*run);
    }
    EXPECT_DOUBLE_EQ(v.ArmLengthA[1], 14);
    EXPECT_DOUBLE_EQ(v.ArmAngleA[1].value_or(-1), std::atan(1.0 / 12));  // 4.764 degrees, not atan(1 / 14)
    EXPECT_DOUBLE_EQ(v.ArmLengthB[1], 21);
    EXPECT_DOUBLE_EQ(v.ArmAngleB[1].value_or(-1), std::atan(1.5 / 20));
    EXPECT_DOUBLE_EQ(v.ArmLengthA[2], 15);
    EXPECT_DOUBLE_EQ(v.ArmAngleA[2].value_or(-1), std::atan(-1.5 / 14.5));
    EXPECT_EQ(v.ArmLengthB[2], 0);
    EXPECT_FALSE(v.ArmAngleB[2]);
    EXPECT_EQ(t.LinkLengthsSq[5], -5);
    EXPECT_EQ(t.LinkLengthsSq[23], -5);
    EXPECT_EQ(run->RunErrorFlag, 0);
}

}  // namespace
}  // namespace kv::test
