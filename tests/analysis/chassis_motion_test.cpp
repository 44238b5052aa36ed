// The chassis motion of a side: rack and centre-link steering worked by hand, heave and roll of
// the chassis points, the wheel travel of the gain step, and the calculation menu's point moves.
#include <gtest/gtest.h>

#include <cmath>

#include "moved_solve_rig.h"

namespace kv::test {
namespace {

constexpr double kDeg = 57.295827908797776;

void SetPoint(PointTable& t, int p, double x, double y, double z) {
    t(p, kX) = x;
    t(p, kY) = y;
    t(p, kZ) = z;
}

// Rack along u = (0.48, 0.6, 0.64) (a unit vector, in the left frame), Steer 2, Dive 0.5.
// Left inner tie-rod point S3 = (11, 8, 4), right S3 = (5, 8, 4), each in its own frame.
//   armSign +1 (outer tie-rod point ahead of the lower ball joint): t = +2 on the left, -2 on
//   the right.
//     left:  (11 + 0.48 * 2, 8 + 0.6 * 2 - 0.5, 4 + 0.64 * 2)     = (11.96, 8.7, 5.28)
//     right: (5 - 0.48 * -2, 8 - 0.6 * -2 - 0.5, 4 + 0.64 * -2)   = (5.96, 8.7, 2.72)
//   Both points move 0.96 forward, 1.2 up and 1.28 to the left of the car (outboard on the left,
//   inboard on the right): 2 along the rack. Then the heave takes 0.5 off.
//   armSign -1 (outer tie-rod point behind the ball joint): t changes sign, the rack moves back.
//     left:  (11 - 0.96, 8 - 1.2 - 0.5, 4 - 1.28) = (10.04, 6.3, 2.72)
//     right: (5 - 0.96, 8 - 1.2 - 0.5, 4 + 1.28)  = (4.04, 6.3, 5.28)
TEST(ChassisMotion, RackSteerWorkedByHand) {
    struct Case {
        double outerTieRodX;
        double left[3], right[3];
    };
    for (const Case& c :
         {Case{5.8, {11.96, 8.7, 5.28}, {5.96, 8.7, 2.72}}, Case{-1.0, {10.04, 6.3, 2.72}, {4.04, 6.3, 5.28}}}) {
        SCOPED_TRACE("outer tie-rod X " + std::to_string(c.outerTieRodX));
        SolveRig rig;
        rig.DoubleAArm();
        auto run = rig.DirectRun(1);
        PointTables& t = rig.model->points;
        rig.model->analysis.SteeringRackDirection[1] = 0.48f;
        rig.model->analysis.SteeringRackDirection[2] = 0.6f;
        rig.model->analysis.SteeringRackDirection[3] = 0.64f;
        t.Dive = 0.5;
        t.Steer = 2;
        run->Pass = 2;
        for (int side : {2, 1}) {
            run->Side = static_cast<std::int16_t>(side);
            SetPoint(t.StaticPointXYZ, 3, side == 2 ? 11 : 5, 8, 4);
            SetPoint(t.StaticPointXYZ, 21, -0.5, 5.8, 28.4);
            SetPoint(t.StaticPointXYZ, 22, c.outerTieRodX, 9, 27);
            rig.steps.AnalysisSteps::ChassisMotion(*run);
            const double* e = side == 2 ? c.left : c.right;
            ExpectPointNear(t.PointXYZ, 3, e[0], e[1], e[2], 1e-6, "side " + std::to_string(side));
        }
    }
}

// Centre-link steering, in the left frame. Both steering arms turn about vertical axes: the left
// (pitman) arm about X 0, Z 20 (points 11 at height 10, 12 at 5), the right (idler) arm about
// X 0, Z -20 (13, 14). Their ends 17 = (6, 10, 20) and 18 = (6, 10, -20) carry the centre link,
// with the inner tie-rod points 3 = (8, 10, 15) and 15 = (8, 10, -15) on brackets behind it. The
// steering reference point 16 lies 200 outboard of 17: (6, 10, 220). Dive 0.5 lowers all of them
// by 0.5 first.
//
// Turning the left arm by an angle phi puts its end at (6 cos phi, 9.5, 20 + 6 sin phi). Its
// squared distance from 16 is (6 cos phi - 6)^2 + (6 sin phi - 200)^2, and the solve makes it
// (200 + Steer)^2. For sin phi = -0.28, cos phi = 0.96 the end is at (5.76, 9.5, 18.32):
// (-0.24)^2 + (-201.68)^2 = 0.0576 + 40674.8224 = 40674.88, so Steer = sqrt(40674.88) - 200
// (about 1.6801, the arm end moving inboard). The right arm, 40 away along the centre link, turns
// by the same angle (a parallelogram): 34 = (5.76, 9.5, -21.68). The centre link moves without
// turning by (-0.24, 0, -1.68), and the inner tie-rod points with it: 31 = (7.76, 9.5, 13.32) and
// 30 = (7.76, 9.5, -16.68); the right side's inner tie-rod point is then (7.76, 9.5, 16.68) in
// its own frame. With Steer 0 nothing turns and every point stays where the heave put it.
TEST(ChassisMotion, CentreLinkSteerWorkedByHand) {
    struct Case {
        double steer, sinPhi, cosPhi;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{std::sqrt(40674.88) - 200, -0.28, 0.96}}) {
        SCOPED_TRACE("Steer " + std::to_string(c.steer));
        SolveRig rig;
        rig.DoubleAArm();
        auto run = rig.DirectRun(1);
        run->CenterLinkSteering = 1;
        run->ChassisPointEnd = 38;
        PointTables& t = rig.model->points;
        PointTable& S = t.StaticPointXYZ;
        SetPoint(S, 11, 0, 10, 20);
        SetPoint(S, 12, 0, 5, 20);
        SetPoint(S, 13, 0, 10, -20);
        SetPoint(S, 14, 0, 5, -20);
        SetPoint(S, 15, 8, 10, -15);
        SetPoint(S, 16, 6, 10, 220);
        SetPoint(S, 17, 6, 10, 20);
        SetPoint(S, 18, 6, 10, -20);
        SetPoint(S, 3, 8, 10, 15);
        SetPoint(S, 37, 0, 7.5, 20);
        SetPoint(S, 38, 0, 7.5, -20);
        t.PointXYZ = S;
        t.Dive = 0.5;
        t.Steer = c.steer;
        run->Pass = 2;
        run->Side = 2;
        rig.steps.AnalysisSteps::ChassisMotion(*run);

        const PointTable& P = t.PointXYZ;
        const double dx = 6 * c.cosPhi - 6, dz = 6 * c.sinPhi;
        ExpectPointNear(P, 33, 6 + dx, 9.5, 20 + dz, 1e-8, "left arm end");
        ExpectPointNear(P, 34, 6 + dx, 9.5, -20 + dz, 1e-8, "right arm end");
        ExpectPointNear(P, 31, 8 + dx, 9.5, 15 + dz, 1e-8, "left inner tie-rod point");
        ExpectSamePoint(P, 3, P, 31, 0, "left inner tie-rod point");
        ExpectPointNear(P, 30, 8 + dx, 9.5, -15 + dz, 1e-8, "right inner tie-rod point");
        EXPECT_NEAR(t.LinkLengthsSq[18], (200 + c.steer) * (200 + c.steer), 1e-8);
        EXPECT_EQ(t.SolveStatus, 0);
        EXPECT_EQ(run->BindingCount, 0);
        ExpectPointNear(P, 37, 0, 7, 20, 0, "pivot midpoint");

        run->Side = 1;
        rig.steps.AnalysisSteps::ChassisMotion(*run);
        ExpectPointNear(P, 3, 8 + dx, 9.5, 15 - dz, 1e-8, "right side");
    }
}

// Heave lowers the chassis points; roll then turns them about the roll axis (height 0 for an
// independent suspension): by +Roll on the left, -Roll on the right. The anti-roll bar's frame
// point (its link's chassis end) heaves and rolls with them; the ground point under the ball joint
// does neither.
TEST(ChassisMotion, HeaveAndRollOfTheChassisPoints) {
    SolveRig rig;
    rig.DoubleAArm();
    rig.RunBatch(1.0, 10.0, 0);
    const AnalysisValues& v = rig.model->analysis;
    for (int side : {2, 1}) {
        SCOPED_TRACE("side " + std::to_string(side));
        const SideSnapshot& s = rig.steps.Snap(2, side);
        ASSERT_EQ(s.status, 0);
        const double r = (side == 2 ? 10 : -10) / kDeg;
        auto rolledZ = [&](double y, double z) { return std::cos(r) * z - y * std::sin(r); };
        auto rolledY = [&](double y, double z) { return y * std::cos(r) + std::sin(r) * z; };
        // Spring frame mount (0.5, 14.5, 19): heaved to Y 13.5, then rolled.
        EXPECT_NEAR(v.DrawPointsA(0, side), rolledZ(13.5, 19), 1e-12);
        EXPECT_NEAR(v.DrawPointsA(1, side), rolledY(13.5, 19), 1e-12);
        EXPECT_NEAR(v.DrawPointsA(2, side), 0.5, 0);
        // Shock frame mount (-0.5, 18.5, 19.3).
        EXPECT_NEAR(v.DrawPointsA(3, side), rolledZ(17.5, 19.3), 1e-12);
        EXPECT_NEAR(v.DrawPointsA(4, side), rolledY(17.5, 19.3), 1e-12);
        // Anti-roll-bar frame point (-3.5, 5.6, 24.5): heaved to Y 4.6, then rolled.
        EXPECT_NEAR(v.DrawPointsA(6, side), rolledZ(4.6, 24.5), 1e-12);
        EXPECT_NEAR(v.DrawPointsA(7, side), rolledY(4.6, 24.5), 1e-12);
        EXPECT_NEAR(v.DrawPointsA(8, side), -3.5, 0);
        // Inner tie-rod point (5.8, 8.68, 13.72), unsteered.
        ExpectPointNear(s.afterMotion, 3, 5.8, rolledY(7.68, 13.72), rolledZ(7.68, 13.72), 1e-12);
        ExpectSamePoint(s.afterMotion, 10, s.statics, 10, 0, "ground point");
    }
}

// The gain step of an interactive run keeps each side's vertical wheel travel: the dive, less the
// rise of the tire's contact point in roll (half track 31).
TEST(ChassisMotion, WheelTravelOfTheGainStep) {
    SolveRig rig;
    rig.DoubleAArm();
    rig.model->prefs.GainSpecsMode = 1;
    rig.model->prefs.GainDive = "0.5";
    rig.model->prefs.GainRoll = "2";
    rig.model->analysis.WheelTravel[1] = 99;
    rig.Run(0, 0, 0, 0, 0);
    const double r = 2 / kDeg;
    EXPECT_NEAR(rig.model->analysis.WheelTravel[1], 0.5 + std::sin(r) * 31, 1e-12);
    EXPECT_NEAR(rig.model->analysis.WheelTravel[2], 0.5 - std::sin(r) * 31, 1e-12);

    // A batch run keeps it.
    rig.RunBatch(1, 0, 0);
    EXPECT_NEAR(rig.model->analysis.WheelTravel[1], 0.5 + std::sin(r) * 31, 1e-12);
}

// The calculation menu's moves of a shim, upper-arm or strut job, on the side it names (here the
// right side, CalcSide 1); the other side keeps its static points.
TEST(ChassisMotion, CalculationMenuMoves) {
    struct Case {
        const char* name;
        bool strut;
        int shimDirection, solving, changing;
        // Expected moves of point 4 and 5 (X, Y, Z); for the strut point 5 stands for 23.
        double d4[3], d5[3];
    };
    // Strut: f = (S23.Y - S21.Y) / (S4.Y - S21.Y) = (14 - 5) / (27 - 5) = 9 / 22 in single
    // precision; the top moves by B = 0.2 fore and aft and A = -0.3 sideways (Combo1(1) at 0 turns
    // CalcData(2) round), the bottom by f times as much.
    const double f = static_cast<float>(9.0 / 22.0);
    const Case cases[] = {
        {"ShimUpAndDown", false, 1, 0, 0, {0, 0.25, 0}, {0, -0.1, 0}},
        {"ShimInAndOut", false, 0, 0, 0, {0, 0, 0.25}, {0, 0, -0.1}},
        {"Optimiser", false, 0, 1, 0, {0, 0, 0.7}, {0, 0, 0.6}},
        {"ChangingMode", false, 0, 0, 1, {0, 0, -0.4}, {0, 0, 0.3}},
        {"Strut", true, 0, 0, 0, {0.2, 0, -0.3}, {0.2 * f, 0, -0.3 * f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolveRig rig;
        if (c.strut) {
            rig.Strut();
        } else {
            rig.DoubleAArm();
        }
        Session& s = rig.model->session;
        s.CalcSide = 1;
        s.ShimDirection = static_cast<std::int16_t>(c.shimDirection);
        s.CalcMenuSolving = static_cast<std::int16_t>(c.solving);
        s.ChangingMode = static_cast<std::int16_t>(c.changing);
        s.PrimaryMotion = 0.6;
        s.SecondaryMotion = 0.7;
        s.CalcOutDiffA = 0.3;
        s.CalcOutDiffB = -0.4;
        rig.calcMenu.CalcOutData[0] = "0.25";
        rig.calcMenu.CalcOutData[1] = "-0.1";
        rig.calcMenu.CalcData[2] = "0.3";
        rig.calcMenu.Combo1ListIndex[1] = 0;
        rig.calcMenu.CalcData[4] = "0.2";
        rig.calcMenu.Combo1ListIndex[3] = 1;
        rig.Run(1, 0, 0, 1, 0);

        const SideSnapshot& right = rig.steps.Snap(2, 1);
        const int second = c.strut ? 23 : 5;
        ExpectPointNear(right.afterMotion, 4, right.statics(4, kX) + c.d4[0], right.statics(4, kY) + c.d4[1],
                        right.statics(4, kZ) + c.d4[2], 1e-12, "point 4");
        ExpectPointNear(right.afterMotion, second, right.statics(second, kX) + c.d5[0],
                        right.statics(second, kY) + c.d5[1], right.statics(second, kZ) + c.d5[2], 1e-7,
                        "point " + std::to_string(second));
        const SideSnapshot& left = rig.steps.Snap(2, 2);
        for (int p : {4, 5, 23}) ExpectSamePoint(left.afterMotion, p, left.statics, p, 0, "left side");
    }
}

}  // namespace
}  // namespace kv::test
