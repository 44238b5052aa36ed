// A side's geometry results: front-view and side-view instant centres with the roll centre and
// anti-dive, the steering axis (caster, kingpin inclination, trail, scrub), spring angles, the
// solid axle's anti-squat and swing arm, the outline points of the drawing, and what each kind of
// step keeps, draws and writes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "results_rig.h"

namespace kv::test {
namespace {

// A right-side double A-arm in its own frame (X aft, Y up, Z outboard), half track 30, tire 24:
// lower arm horizontal at Y 5, upper arm rising 2 in over its 12 in towards the wheel.
const std::string kConvergingArms = R"(
point 1: 5 5 10      # lower arm pivots
point 2: -5 5 10
point 4: 5 13 12     # upper arm pivots
point 5: -5 13 12
point 20: 0 0 30     # tire reference on the ground
point 21: 0 5 25     # lower ball joint
point 22: -4 10 24   # outer tie-rod end
point 23: 0 15 24    # upper ball joint
HalfTrack: 30
TireDiameter: 24
)";

constexpr double kTol = 1e-9;

// ---------------------------------------------------------------------------------------------
// Front view

// Equal, parallel, horizontal arms 15 long: in 1 in of dive the chassis pivots drop to Y 4 and 14,
// both arms turn by the same angle (sin = 1/15 keeps the lower ball joint at Y 5) and the knuckle
// moves without turning: camber and toe stay at their static 0. The arm planes are parallel, so
// the front-view instant centre is at infinity along the arms, which now rise 1 in sqrt(224)
// outboard: the line from each contact patch runs parallel to them, falling 1 in sqrt(224)
// inboard, and the two lines meet on the centre line 30 / sqrt(224) = 2.00 below the ground.
TEST(FrontViewGeometry, EqualParallelArmsKeepCamberInDiveAndPutTheRollCentreOnLinesParallelToThem) {
    const double reach = 10 + std::sqrt(224.0);  // Z of the ball joints after the arms turned
    const PointFixture f = ParsePointFixture(R"(
point 1: 5 4 10
point 2: -5 4 10
point 4: 5 14 10
point 5: -5 14 10
point 20: 0 0 30
point 21: 0 5 25
point 22: -4 10 25
point 23: 0 15 25
HalfTrack: 30
TireDiameter: 24
)");
    ResultsRig rig;
    rig.model->points.Dive = 1;
    for (int side : {kLeftSide, kRightSide}) {
        rig.model->analysis.RollCenterSlope[side] = 7;
        rig.LoadSide(f, side, false);
        PointTable& p = rig.model->points.PointXYZ;
        for (int point : {41, 42, 43}) {
            p(point, kX) = p(point - 20, kX);
            p(point, kY) = p(point - 20, kY);
            p(point, kZ) = p(point - 20, kZ) - 25 + reach;
        }
        rig.SideResults(side);
    }
    for (int side : {kLeftSide, kRightSide}) {
        EXPECT_NEAR(rig.model->analysis.CamberAngles[side], 0, kTol) << side;
        EXPECT_NEAR(rig.model->points.SteerAngles[side], 0, kTol) << side;
        EXPECT_NEAR(rig.model->analysis.RollCenterSlope[side], -1 / std::sqrt(224.0), kTol) << side;
        EXPECT_TRUE(rig.kernel.InstantCentreDirections[side].has_value()) << side;
    }
    std::optional<double> lateral = 5.0, height = 5.0;
    rig.run->RollCenterFromSlopes(lateral, height);
    EXPECT_NEAR(height.value(), -30 / std::sqrt(224.0), kTol);
    EXPECT_NEAR(lateral.value(), 0, kTol);
}

// Converging arms (kConvergingArms): in the front view the lower arm is the line Y = 5 and the
// upper arm runs from (Z 12, Y 13) to (Z 24, Y 15), Y = 13 + (Z - 12) / 6; they meet at Y 5,
// Z = 12 - 48 = -36, the front-view instant centre. The line from the contact patch (Z 30, Y 0)
// through it rises 5 over 66 inboard: slope 5/66. At the centre line, 30 inboard, it stands at
// 30 x 5/66 = 2.2727, and the mirror side's line meets it there: roll centre height 150/66,
// lateral offset 0.
TEST(FrontViewGeometry, ConvergingArmsPutTheRollCentreWhereTheLinesFromTheContactsCross) {
    ResultsRig rig(0);
    rig.run->referenceFirst = 1;
    rig.BothSides(ParsePointFixture(kConvergingArms));

    for (int side : {kLeftSide, kRightSide}) {
        EXPECT_NEAR(rig.kernel.InstantCentres[side].Z, -36, kTol) << side;
        EXPECT_NEAR(rig.kernel.InstantCentres[side].Y, 5, kTol) << side;
        EXPECT_NEAR(rig.model->analysis.RollCenterSlope[side], 5.0 / 66, kTol) << side;
    }
    EXPECT_NEAR(rig.kernel.RollCenterB.value(), 150.0 / 66, kTol);
    EXPECT_NEAR(rig.kernel.RollCenterA.value(), 0, kTol);
}

// ---------------------------------------------------------------------------------------------
// Side view

// The lower arm lies in the plane Y = 5 + 0.1 X (pivots 1 and 2 and ball joint 21 on it), the
// upper arm in Y = 15 - 0.1 X; in the wheel plane they meet at X 50, Y 10: the side-view instant
// centre 50 behind the contact patch and 10 above the ground, tan(theta) = 10 / 50 = 0.2.
// Anti-dive = front braking share x tan(theta) x wheelbase / CG height: 60 % x 0.2 x 100 / 20 =
// 60 %; with the chassis 2 lower the CG stands at 18: 60 x 0.2 x 100 / 18 = 66.667 %. The
// program's anti-squat of the same centre is (h / -x) x 100 / (CG / wheelbase): -0.2 x 100 / 0.2 =
// -100 % (and -111.111 % at 18). Neither is limited. Without a CG height neither has a figure.
TEST(SideViewGeometry, AntiDiveFromTheSideViewInstantCentre) {
    const PointFixture f = ParsePointFixture(R"(
point 1: 5 5.5 10
point 2: -5 4.5 10
point 4: 5 14.5 12
point 5: -5 15.5 12
point 20: 0 0 30
point 21: 0 5 25
point 22: -4 10 24
point 23: 0 15 24
HalfTrack: 30
TireDiameter: 24
)");
    struct Case {
        double cgHeight, dive;
        std::optional<double> antiDive, antiSquat;  // none without a CG height
    };
    for (const Case c :
         {Case{20, 0, 60, -100}, Case{20, 2, 200.0 / 3, -1000.0 / 9}, Case{0, 0, std::nullopt, std::nullopt}}) {
        ResultsRig rig;
        AnalysisValues& v = rig.model->analysis;
        v.CGHeight = c.cgHeight;
        v.FrontWeightPercent = 60;
        v.Wheelbase = 100;
        rig.model->points.Dive = c.dive;
        rig.LoadSide(f, kRightSide);
        rig.SideResults(kRightSide);
        EXPECT_NEAR(v.SideViewCentres(1, 1), 50, kTol);
        EXPECT_NEAR(v.SideViewCentres(1, 2), 10, kTol);
        ASSERT_EQ(v.AntiDive[1].has_value(), c.antiDive.has_value()) << "CG " << c.cgHeight;
        if (c.antiDive) {
            EXPECT_NEAR(*v.AntiDive[1], *c.antiDive, 1e-9) << "CG " << c.cgHeight << " dive " << c.dive;
        }
        ASSERT_EQ(v.AntiSquat[1].has_value(), c.antiSquat.has_value()) << "CG " << c.cgHeight;
        if (c.antiSquat) {
            EXPECT_NEAR(*v.AntiSquat[1], *c.antiSquat, 1e-9) << "CG " << c.cgHeight << " dive " << c.dive;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Steering axis

// Caster and kingpin inclination are the angles of the steering axis from the vertical in side and
// front view: the arctangent of its offset over its height, with K = 57.295827908797776 degrees a
// radian. A 1 in 10 lean reads atan(0.1) = 5.710598 (the arcsine of the ratio would read 5.739),
// and an axis leaning more than 45 degrees still has its angle.
//
// Double A-arm: ball joints 41 (X 0, Y 5, Z 25) and 43 (X 1, Y 15, Z 23), half track 30.
//   caster: the top lies 1 aft over 10: atan(0.1) = 5.710598 (positive, top towards +X);
//   inclination: the top lies 2 inboard over 10: atan(0.2) = 11.309942;
//   the axis meets the ground 5 below 41, at X 0 - 0.5 and Z 25 + 1: trail 0.5, scrub 30 - 26 = 4.
// Steep: upper ball joint 43 at (X 12, Y 15, Z 10): caster atan(12 / 10) = 50.194471, inclination
//   atan(15 / 10) = 56.309980; the axis meets the ground at X -6 and Z 32.5: trail 6, scrub -2.5.
// Strut: lower ball joint 41 (X 0, Y 5, Z 25), strut top 4 (X 2.5, Y 30, Z 22), strut bottom 43
// (X 0.5, Y 15, Z 24), half track 27.
//   static (top as entered): caster atan(2.5 / 25) = 5.710598, inclination atan(3 / 25) = 6.842779;
//   the axis meets the ground at Z 25 + 3 x 5 / 25 = 25.6: scrub 27 - 25.6 = 1.4;
//   moved, the chassis 1 lower (top at Y 29): caster atan(2.5 / 24) = 5.946868, inclination
//   atan(3 / 24) = 7.125022, the axis meets the ground at Z 25 + 15 / 24: scrub 1.375;
//   trail is read off the line 41-43: 0.5 x 5 / 10 ahead of 41, trail 0.25.
TEST(SteeringAxis, CasterInclinationTrailAndScrubAreTheAxissAngles) {
    const std::string arms = R"(
point 1: 5 5 10
point 2: -5 5 10
point 4: 5 13 12
point 5: -5 13 12
point 20: 0 0 30
point 21: 0 5 25
point 22: -4 10 24
point 23: 1 15 23
HalfTrack: 30
TireDiameter: 24
)";
    // The same arms with the upper ball joint far aft and inboard.
    std::string steep = arms;
    const std::string upper = "point 23: 1 15 23";
    steep.replace(steep.find(upper), upper.size(), "point 23: 12 15 10");
    const std::string strut = R"(
point 1: 5 5 10
point 2: -5 5 10
point 4: 2.5 30 22
point 20: 0 0 27
point 21: 0 5 25
point 22: -4 10 24
point 23: 0.5 15 24
HalfTrack: 27
TireDiameter: 24
)";
    struct Case {
        const char* name;
        int type;
        const std::string* fixture;
        double topDrop;  // how far the chassis lowered the strut top
        double caster, inclination, trail, scrub;
        double staticCaster, staticInclination, staticScrub;
    };
    const Case cases[] = {
        {"double A-arm", 0, &arms, 0, 5.710598, 11.309942, 0.5, 4, 5.710598, 11.309942, 4},
        {"steep double A-arm", 0, &steep, 0, 50.194471, 56.309980, 6, -2.5, 50.194471, 56.309980, -2.5},
        {"strut", 1, &strut, 1, 5.946868, 7.125022, 0.25, 1.375, 5.710598, 6.842779, 1.4},
    };
    for (const Case& c : cases) {
        ResultsRig rig;
        rig.model->session.SuspensionType = static_cast<std::int16_t>(c.type);
        rig.LoadSide(ParsePointFixture(*c.fixture), kRightSide);
        rig.model->points.PointXYZ(4, kY) -= c.topDrop;
        rig.SideResults(kRightSide);
        const AnalysisValues& v = rig.model->analysis;
        EXPECT_EQ(rig.run->RunErrorFlag, 0) << c.name;
        EXPECT_NEAR(v.WheelAngles[1].value_or(-1e9), c.caster, 1e-6) << c.name;
        EXPECT_NEAR(v.KingpinInclination[1].value_or(-1e9), c.inclination, 1e-6) << c.name;
        EXPECT_NEAR(v.Trail[1].value_or(-1e9), c.trail, kTol) << c.name;
        EXPECT_NEAR(v.ScrubRadius[1].value_or(-1e9), c.scrub, kTol) << c.name;
        EXPECT_NEAR(v.StaticCaster[1].value_or(-1e9), c.staticCaster, 1e-6) << c.name;
        EXPECT_NEAR(v.StaticKingpinInclination[1].value_or(-1e9), c.staticInclination, 1e-6) << c.name;
        EXPECT_NEAR(v.StaticScrubRadius[1].value_or(-1e9), c.staticScrub, kTol) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Springs

// The spring's segment angle a from its lower end to its top mount 6 (atan x 57.296) becomes the
// inclination from the vertical: side view -(90 + a) below 0, else 90 - a; front view 90 + a below
// 0, else -(90 - a). A spring whose top stands 10 above and 10 / tan(80 deg) = 1.76327 aft of its
// lower end has a = 80: side angle 10; 1.76327 ahead, a = -80: -10. Outboard in front view
// (a = 80): -10; inboard: 10. A vertical spring takes the near-vertical angle atan(9999999) x
// 57.296 = 90.00034: -0.00034 in side view, +0.00034 in front view. With a bell crank the lower
// end is the crank's spring end 60.
TEST(SpringAngles, InclinationFromTheVerticalInSideAndFrontView) {
    struct Case {
        double aft, outboard;
        int springKind;
        double side, front;
    };
    const double d = 1.7632698070846506;
    for (const Case c :
         {Case{d, d, 0, 10, -10}, Case{-d, -d, 0, -10, 10}, Case{d, -d, 1, 10, 10}, Case{0, 0, 0, -0.00034, 0.00034}}) {
        ResultsRig rig;
        rig.run->SpringKind = static_cast<std::int16_t>(c.springKind);
        rig.LoadSide(ParsePointFixture(kConvergingArms), kRightSide);
        PointTable& p = rig.model->points.PointXYZ;
        const int lower = c.springKind > 0 ? 60 : 46;
        p(lower, kX) = 1;
        p(lower, kY) = 6;
        p(lower, kZ) = 18;
        p(6, kX) = 1 + c.aft;
        p(6, kY) = 16;
        p(6, kZ) = 18 + c.outboard;
        rig.SideResults(kRightSide);
        const AnalysisValues& v = rig.model->analysis;
        EXPECT_NEAR(v.SpringAngleSide[1], c.side, 1e-3) << c.aft << " " << c.springKind;
        EXPECT_NEAR(v.SpringAngleFront[1], c.front, 1e-3) << c.outboard << " " << c.springKind;
        EXPECT_NEAR(v.MovedSpringLength[1], std::sqrt(100 + c.aft * c.aft + c.outboard * c.outboard), kTol);
    }
}

// ---------------------------------------------------------------------------------------------
// Solid axles

// Anti-squat of a side-view instant centre x, h: -(h / x) / (CG / wheelbase) x 100, with the CG
// lowered by the dive for the moved centre; a far figure is a figure (no limit). A centre on the
// wheel's vertical (X 0, or X 0 but for rounding, by the one parallel test) has no anti-squat and no
// swing arm. Swing arm: from the wheel at the tire radius (12) to the centre, the static one from
// X 0, the moved one from where the link solve left the wheel centre. E.g. x -10, h 1, CG 10,
// wheelbase 100: 0.1 / 0.1 x 100 = 100 %, swing arm sqrt(10^2 + 11^2) = sqrt(221); the same with 2
// of dive: 0.1 / 0.08 x 100 = 125 %; the wheel moved to X -1: sqrt(9^2 + 11^2) = sqrt(202). Without
// a CG height there is no anti-squat, but the swing arms are lengths all the same.
TEST(SolidAxleSideView, AntiSquatIsAFigureWhereverTheCentreIsOffTheWheelsVertical) {
    struct Case {
        const char* name;
        double x, h, x0, h0, cgHeight, wheelbase, dive, wheel;
        std::optional<double> antiSquat, swingArm, staticAntiSquat, staticSwingArm;
    };
    const Case cases[] = {
        {"1500", -10, 15, -10, 15, 10, 100, 0, 0, 1500, std::sqrt(109.0), 1500, std::sqrt(109.0)},
        {"-1500", 10, 15, 10, 15, 10, 100, 0, 0, -1500, std::sqrt(109.0), -1500, std::sqrt(109.0)},
        {"999 itself", -100, 999, -100, 999, 100, 100, 0, 0, 999, std::sqrt(10000.0 + 987 * 987), 999,
         std::sqrt(10000.0 + 987 * 987)},
        {"within the limit", -10, 1, -10, 1, 10, 100, 0, 0, 100, std::sqrt(221.0), 100, std::sqrt(221.0)},
        {"static ignores the dive", -10, 1, -10, 1, 10, 100, 2, 0, 125, std::sqrt(221.0), 100, std::sqrt(221.0)},
        // The centre 9 ahead of the moved wheel, 1 up, the CG 8 up: (1 / 9) / (8 / 100).
        {"the wheel moved fore and aft", -10, 1, -10, 1, 10, 100, 2, -1, 100.0 / 0.72, std::sqrt(202.0), 100,
         std::sqrt(221.0)},
        {"centre on the moved wheel's vertical", -1, 1, -10, 1, 10, 100, 2, -1, std::nullopt, std::nullopt, 100,
         std::sqrt(221.0)},
        {"centre at X 0", 0, 1, -10, 1, 10, 100, 0, 0, std::nullopt, std::nullopt, 100, std::sqrt(221.0)},
        {"centre at X 0 but for rounding", -1e-13, 1, 1e-13, 1, 10, 100, 0, 0, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt},
        {"no CG height", -10, 1, -10, 1, 0, 100, 0, 0, std::nullopt, std::sqrt(221.0), std::nullopt, std::sqrt(221.0)},
    };
    for (const Case& c : cases) {
        ResultsRig rig;
        rig.model->session.SuspensionType = 4;
        AnalysisValues& v = rig.model->analysis;
        v.CGHeight = c.cgHeight;
        v.Wheelbase = c.wheelbase;
        rig.model->points.Dive = c.dive;
        rig.model->points.TireDiameter[1] = 24;
        rig.model->points.WheelCentres(1, kX) = c.wheel;
        rig.kernel.InstantCentres[1] = XYZ{c.x, c.h, 0};
        rig.kernel.InstantCentresB[1] = XYZ{c.x0, c.h0, 0};
        v.AntiSquat[1] = v.StaticAntiSquat[1] = 5;
        v.SideSwingArm[1] = v.StaticSideSwingArm[1] = 5.0;
        rig.SideResults(kRightSide);
        EXPECT_EQ(rig.run->RunErrorFlag, 0) << c.name;
        ASSERT_EQ(v.AntiSquat[1].has_value(), c.antiSquat.has_value()) << c.name;
        ASSERT_EQ(v.StaticAntiSquat[1].has_value(), c.staticAntiSquat.has_value()) << c.name;
        if (c.antiSquat) {
            EXPECT_NEAR(*v.AntiSquat[1], *c.antiSquat, kTol) << c.name;
        }
        if (c.staticAntiSquat) {
            EXPECT_NEAR(*v.StaticAntiSquat[1], *c.staticAntiSquat, kTol) << c.name;
        }
        EXPECT_NEAR(v.SideSwingArm[1].value_or(-2), c.swingArm.value_or(-2), kTol) << c.name;
        EXPECT_NEAR(v.StaticSideSwingArm[1].value_or(-2), c.staticSwingArm.value_or(-2), kTol) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Outline points, lengths and the roll-bar link

TEST(OutlinePoints, MountsAndBellCrankForTheDrawing) {
    ResultsRig rig;
    rig.model->session.SuspensionType = 1;
    rig.run->ShockUsed = 1;
    rig.run->RollBarUsed = 1;
    rig.run->TravelSensorUsed = 1;
    rig.run->SpringKind = 1;
    rig.LoadSide(ParsePointFixture(kConvergingArms + R"(
point 6: 1 20 16
point 7: 2 22 17
point 26: 0 7 14     # roll-bar link's chassis end, below its arm mount
point 53: 3 18 15
point 46: 1 6 17
point 47: 2 7 18
point 45: 0 8 14
point 55: 3 6 19
point 56: 0 10 5     # bell-crank axis
point 57: 10 20 15
point 58: 2 0 0      # crank arm ends: mean X 3
point 59: 4 0 0
point 60: 1 12 16
point 61: 5 13 17
)"),
                 kRightSide);
    rig.SideResults(kRightSide);
    const AnalysisValues& v = rig.model->analysis;
    // Each point fills three slots: Z, Y, X.
    auto expectSlots = [&](int first, XYZ want, const char* what) {
        EXPECT_NEAR(v.DrawPointsB(first, 1), want.Z, kTol) << what;
        EXPECT_NEAR(v.DrawPointsB(first + 1, 1), want.Y, kTol) << what;
        EXPECT_NEAR(v.DrawPointsB(first + 2, 1), want.X, kTol) << what;
    };
    const PointTable& p = rig.model->points.PointXYZ;
    auto point = [&](int n) { return XYZ{p(n, kX), p(n, kY), p(n, kZ)}; };
    expectSlots(0, point(46), "spring mount");
    expectSlots(3, point(43), "shock: a strut's is the strut, to its bottom");
    expectSlots(6, point(45), "roll-bar mount");
    expectSlots(9, point(55), "sensor mount");
    expectSlots(12, XYZ{3, 13, 8}, "crank pivot: X 3 lies 0.3 of the way along the axis 56-57");
    expectSlots(15, point(60), "crank spring end");
    expectSlots(18, point(61), "crank rod end");
    expectSlots(21, point(56), "crank axis");
    expectSlots(24, point(57), "crank axis");
    EXPECT_DOUBLE_EQ(v.MovedSpringLength[1], std::sqrt(0 + 64 + 0.0));  // 6 to the crank's spring end 60
    EXPECT_DOUBLE_EQ(v.MovedShockLength[1], std::sqrt(rig.kernel.PointDistanceSquared(7, 43)));
    EXPECT_DOUBLE_EQ(v.MovedSensorLength[1], std::sqrt(0 + 144 + 16.0));
    EXPECT_EQ(v.RollBarLinkTravel[1], 1);  // 45 stands 1 above the link's chassis end 26: risen 1

    // A mount that has dropped away from the link's chassis end (rebound) gives a travel of that
    // sign, never 0.
    rig.model->points.PointXYZ(26, kY) = 9.5;
    rig.SideResults(kRightSide);
    EXPECT_EQ(v.RollBarLinkTravel[1], -1.5);

    // An axis whose ends share their X puts the pivot at the height and lateral place of its first
    // end, at the crank's mean X.
    rig.model->points.PointXYZ(57, kX) = 0;
    rig.SideResults(kRightSide);
    expectSlots(12, XYZ{3, 10, 5}, "crank pivot, axis across");
}

// ---------------------------------------------------------------------------------------------
// The kinds of step

// The static references (caster, trail, inclination, scrub) are worked out in batch runs and after
// the gain step; the results at rest
// are kept as static ones in the reference step and in an interactive step without motion; the
// side is drawn only in an interactive step after the gain step (and in an animation only for the
// end on display); the solved points go back into the specs in the second pass of jobs 2 and 4.
TEST(SideResultsSteps, WhatEachKindOfStepKeepsDrawsAndWritesBack) {
    struct Case {
        const char* name;
        int runMode, interactive, referenceFirst, job, otherEndPending;
        double dive;
        int animationStep, bothEnds;
        bool staticRefs, kept, drawn, stored;
    };
    const Case cases[] = {
        {"sweep point", 1, 0, 0, 0, 0, 1, 0, 0, true, false, false, false},
        {"apply a shim", 1, 0, 0, 2, 0, 0, 0, 0, true, false, false, true},
        {"apply a ride height", 2, 0, 0, 4, 0, 0, 0, 0, true, false, false, true},
        {"ride height, other end pending", 1, 0, 0, 4, 1, 0, 0, 0, true, false, false, false},
        {"gain step", 0, 1, 0, 0, 0, 1, 0, 0, false, false, false, false},
        {"display at rest", 0, 0, 0, 0, 0, 0, 0, 0, true, true, true, false},
        {"display with dive", 0, 0, 0, 0, 0, 1, 0, 0, true, false, true, false},
        {"reference step", 0, 1, 1, 0, 0, 0, 0, 0, false, true, false, false},
        {"animation, end not on display", 0, 0, 0, 0, 0, 0, 1, 1, true, false, false, false},
    };
    for (const Case& c : cases) {
        ResultsRig rig(c.runMode);
        AnalysisRun& run = *rig.run;
        run.Interactive = static_cast<std::int16_t>(c.interactive);
        run.referenceFirst = static_cast<std::int16_t>(c.referenceFirst);
        run.calcJob = static_cast<std::int16_t>(c.job);
        run.OtherEndPending = static_cast<std::int16_t>(c.otherEndPending);
        run.ShownEnd = 1;  // the main window shows the rear; the front is solved
        rig.model->animation.AnimationStep = static_cast<std::int16_t>(c.animationStep);
        rig.model->animation.BothEndsFlag = static_cast<std::int16_t>(c.bothEnds);
        rig.model->points.Dive = c.dive;
        AnalysisValues& v = rig.model->analysis;
        v.StaticCaster[1] = v.StaticTrail[1] = v.StaticSideSwingArm[1] = -77;
        rig.LoadSide(ParsePointFixture(kConvergingArms), kRightSide);
        rig.SideResults(kRightSide);

        EXPECT_EQ(run.RunErrorFlag, 0) << c.name;
        EXPECT_EQ(v.StaticCaster[1] != -77, c.staticRefs) << c.name;
        // The static trail is worked out with the static caster, from the static points.
        EXPECT_EQ(v.StaticTrail[1] != -77, c.staticRefs) << c.name;
        EXPECT_EQ(v.StaticSideSwingArm[1] != -77, c.kept) << c.name;
        auto logged = [&](const std::string& entry) {
            return std::find(rig.log.begin(), rig.log.end(), entry) != rig.log.end();
        };
        EXPECT_EQ(logged("DrawSuspensionView 1"), c.drawn) << c.name;
        EXPECT_EQ(logged("StorePointsInSpecs 1"), c.stored) << c.name;
        EXPECT_DOUBLE_EQ(rig.model->points.WheelCentres(1, kZ), rig.model->points.PointXYZ(48, kZ)) << c.name;
    }
}

// The first pass of an independent suspension is a trial: it leaves the rise of the wheel centre
// and nothing of the later results.
TEST(SideResultsSteps, FirstPassLeavesOnlyTheWheelCentreRise) {
    ResultsRig rig(0);
    rig.run->Pass = 1;
    AnalysisValues& v = rig.model->analysis;
    v.RollCenterSlope[1] = 7;
    v.Trail[1] = 7;
    rig.model->points.WheelCentres(1, kY) = 7;
    rig.LoadSide(ParsePointFixture(kConvergingArms), kRightSide);
    for (int point : {41, 42, 43}) rig.model->points.PointXYZ(point, kY) += 1.5;  // the knuckle rises 1.5
    rig.SideResults(kRightSide);
    EXPECT_NEAR(v.FirstPassWheelRise[1], 1.5, kTol);
    EXPECT_EQ(v.RollCenterSlope[1], 7);
    EXPECT_EQ(v.Trail[1], 7);
    EXPECT_EQ(rig.model->points.WheelCentres(1, kY), 7);
    EXPECT_TRUE(rig.log.empty());
}

// A drawing that fails at every call.
class FailingDrawing : public DrawingServices {
  public:
    void SetupViewAndDrawChassis(std::int16_t, double, double, double, double, double, double, std::optional<double>,
                                 std::optional<double>, std::int16_t) override {}
    void DrawSuspensionView(std::int16_t, double, double, double&, double&, double&, double&, double&, double&,
                            std::int16_t&, std::int16_t, std::int16_t, std::int16_t, std::int16_t&, std::int16_t&,
                            double) override {
        throw RunFault(FaultCode::DivisionByZero);
    }
    void StorePointsInSpecs(std::int16_t, std::int16_t, std::int16_t, std::int16_t, const BoundedArray<double, 1, 2>&,
                            bool) override {}
    void ShowTurnRadius(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void DrawChassisFlex(double, double, float, float, double, double, double, float, double, double, double,
                         float) override {}
};

// A formula that fails (here the anti-dive, with the CG lowered onto the ground) takes the run to
// its error exit after the side's results, unless the other end is being solved first; a failure
// inside the drawing is ignored.
TEST(SideResultsSteps, AFailedFormulaEndsTheRunUnlessTheOtherEndIsPending) {
    const PointFixture f = ParsePointFixture(kConvergingArms);
    {
        ResultsRig rig;
        rig.model->analysis.CGHeight = 1;
        rig.model->points.Dive = 1;
        rig.LoadSide(f, kRightSide);
        EXPECT_THROW(rig.SideResults(kRightSide), RunEnd);
        EXPECT_EQ(rig.run->RunErrorFlag, 1);
        EXPECT_EQ(rig.model->points.SolveStatus, kSolveRunAborted);
    }
    {
        ResultsRig rig;
        rig.run->OtherEndPending = 1;
        rig.model->analysis.CGHeight = 1;
        rig.model->points.Dive = 1;
        rig.LoadSide(f, kRightSide);
        rig.SideResults(kRightSide);
        EXPECT_EQ(rig.run->RunErrorFlag, 1);
        EXPECT_NE(rig.model->points.SolveStatus, kSolveRunAborted);
        EXPECT_NEAR(rig.model->analysis.ScrubRadius[1].value_or(-1e9), 30 - 25 - 1 * 5.0 / 10,
                    kTol);  // later formulas ran
    }
    {
        ResultsRig rig(0);
        FailingDrawing failing;
        std::int16_t runMode = 0, a = 0, b = 0, job = 0, reference = 0;
        AnalysisRun run(AnalysisContext{*rig.model, rig.kernel, rig.host, rig.frmMain, failing, rig.calcMenu,
                                        rig.analysis.Solver(), rig.steps},
                        runMode, a, b, job, reference);
        run.Pass = 2;
        run.Side = 1;
        rig.LoadSide(f, kRightSide);
        rig.real.SideResults(run);
        EXPECT_EQ(run.RunErrorFlag, 0);
    }
}

}  // namespace
}  // namespace kv::test
