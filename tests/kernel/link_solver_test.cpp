#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kernel/kernel_constants.h"
#include "kernel_rig.h"
#include "link_solver_rig.h"
#include "platform/conv.h"

namespace kv::test {
namespace {

// Realistic rear axles (inches); see the comments in the fixture files.
constexpr const char* kTriangulated = "kernel/link_four_link_triangulated.txt";               // type 2
constexpr const char* kThreeLink = "kernel/link_three_link_panhard.txt";                      // type 3
constexpr const char* kThreeLinkRightSlot = "kernel/link_three_link_lateral_right_slot.txt";  // type 4
constexpr const char* kFourLinkBar = "kernel/link_four_link_panhard.txt";                     // type 5

// List indices of the convergence limit and the attempts.
constexpr int kTightest = 0;  // 0.0001
constexpr int kCoarse = 3;    // 0.004
constexpr int kFiveAttempts = 0;
constexpr int kTwentyFiveAttempts = 4;

constexpr double kDeg = kernel::kDegreesPerRadian;

bool AllFinite(const PointTable& t) {
    for (int p = 0; p < kPointCount; ++p) {
        for (int c = 0; c <= 3; ++c) {
            if (!std::isfinite(t(p, c))) return false;
        }
    }
    return true;
}

double Dist(const PointTable& t, int p, int q) {
    const double dx = t(p, kX) - t(q, kX), dy = t(p, kY) - t(q, kY), dz = t(p, kZ) - t(q, kZ);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

XYZ WheelCentre(const LinkSolverRig& rig, int side) {
    const auto& wc = rig.points.WheelCentres;
    return {wc(side, kX), wc(side, kY), wc(side, kZ)};
}

// Every moved axle point is the image of its static twin under one rigid motion: all their mutual
// distances are kept. The static twins are in the solver's set in the right table.
void ExpectRigidAxle(const LinkSolverRig& rig) {
    std::vector<std::pair<int, int>> twins = {{70, 90}, {71, 77}, {72, 78}, {80, 91}, {81, 87}, {82, 88}, {59, 58}};
    if (rig.model->session.SuspensionType >= 5) twins.push_back({100, 102});
    const PointTable& S = rig.points.RightPointXYZ;
    const PointTable& M = rig.points.PointXYZ;
    for (std::size_t i = 0; i < twins.size(); ++i) {
        for (std::size_t j = i + 1; j < twins.size(); ++j) {
            EXPECT_NEAR(Dist(M, twins[i].second, twins[j].second), Dist(S, twins[i].first, twins[j].first), 1e-9)
                << twins[i].second << "-" << twins[j].second;
        }
    }
}

TEST(LinkSolverLimits, PreferenceIndicesGiveToleranceStepsAndAttempts) {
    const struct {
        int index;
        double tolerance;
        float minimumStep;
    } cases[] = {{0, 0.0001, 0.005f}, {1, 0.0002, 0.005f}, {2, 0.0005, 0.005f}, {3, 0.004, 0.032f}, {4, 0.005, 0.04f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_DOUBLE_EQ(LinkSolver::ToleranceForIndex(c.index), c.tolerance);
        EXPECT_EQ(LinkSolver::MinimumStep(LinkSolver::ToleranceForIndex(c.index)), c.minimumStep);
    }
    EXPECT_EQ(LinkSolver::AttemptLimitForIndex(0), 5);
    EXPECT_EQ(LinkSolver::AttemptLimitForIndex(4), 25);
    EXPECT_EQ(LinkSolver::AttemptLimitForIndex(9), 50);
    EXPECT_EQ(LinkSolver::IterationWarningText(0.0001, 25), ".01% in 25");
    EXPECT_EQ(LinkSolver::IterationWarningText(0.004, 5), ".40% in 5");
    EXPECT_EQ(LinkSolver::IterationWarningText(LinkSolver::ToleranceForIndex(52), 50), "5.30% in 50");
}

// No motion: one trial per pass reproduces the static axle, with no warning and no yield.
TEST(LinkSolverStatic, NoMotionTakesOneTrialAndKeepsTheStaticAxle) {
    for (const char* fixture : {kTriangulated, kThreeLink, kThreeLinkRightSlot, kFourLinkBar}) {
        SCOPED_TRACE(fixture);
        LinkSolverRig rig(fixture);
        rig.SetLimits(kTightest, kTwentyFiveAttempts);
        rig.points.IterationErrorText = "stale";
        rig.Solve(0, 0);
        const LinkSolveSummary& s = rig.solver.Summary();
        for (int pass = 0; pass < s.passes; ++pass) EXPECT_EQ(s.trials[pass], 1);
        EXPECT_EQ(rig.points.IterationErrorText, "");
        EXPECT_EQ(rig.host.DoEventsCount(), 0);
        EXPECT_EQ(rig.points.SolveStatus, 0);
        EXPECT_LT(rig.points.LinkFitError.value(), 1e-6);
        for (int side = 1; side <= 2; ++side) {
            const XYZ c = WheelCentre(rig, side);
            EXPECT_NEAR(c.X, 0, 1e-6);
            EXPECT_NEAR(c.Y, 13.25, 1e-6);
            EXPECT_NEAR(c.Z, 30, 1e-6);
            EXPECT_NEAR(rig.points.SteerAngles(side), 0, 1e-5);
        }
        for (auto [still, moved] : {std::pair{71, 77}, {72, 78}, {81, 87}, {82, 88}}) {
            EXPECT_NEAR(Dist(rig.points.PointXYZ, still, moved), 0, 1e-6) << moved;
        }
        // The drive line stands at its static angles and length (the pitch is found in single
        // precision).
        EXPECT_NEAR(rig.points.SolverValueE, rig.points.SideInputA, 1e-5);
        EXPECT_NEAR(rig.points.SolverValueB, rig.points.AxleAngle, 1e-3);  // shaft angle at 57.296 a radian
        EXPECT_NEAR(rig.points.SolverValueD, rig.points.SideInputB, 1e-3);
        EXPECT_NEAR(rig.points.SolverValueG, rig.points.SideInputC, 1e-6);
    }
}

// The two exactly located axles: every link keeps its length within the tolerance, and the axle
// moves as one rigid body.
TEST(LinkSolverMotion, LinksHoldAndTheAxleStaysRigid) {
    for (const char* fixture : {kTriangulated, kThreeLink}) {
        for (auto [dive, roll] : {std::pair{1.0, 0.0}, {-1.0, 0.0}, {0.0, 2.0}, {0.0, -2.0}}) {
            SCOPED_TRACE(std::string(fixture) + " dive " + Str(dive) + " roll " + Str(roll));
            LinkSolverRig rig(fixture);
            rig.SetLimits(kCoarse, kTwentyFiveAttempts);
            rig.Solve(dive, roll);
            EXPECT_EQ(rig.points.SolveStatus, 0);
            EXPECT_EQ(rig.points.IterationErrorText, "");
            for (int link = 1; link <= 4; ++link) EXPECT_LE(rig.LinkError(link), rig.Tolerance()) << "link " << link;
            ExpectRigidAxle(rig);
            // The wheels stay on the ground: the wheel-height correction holds the wheel centres at
            // the tire radius to a few thousandths.
            EXPECT_NEAR(WheelCentre(rig, 1).Y, 13.25, 0.01);
            EXPECT_NEAR(WheelCentre(rig, 2).Y, 13.25, 0.01);
            EXPECT_TRUE(AllFinite(rig.points.PointXYZ));
        }
    }
}

TEST(LinkSolverMotion, PureDiveIsSymmetric) {
    for (const char* fixture : {kTriangulated, kThreeLink}) {
        for (double dive : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(fixture) + " dive " + Str(dive));
            LinkSolverRig rig(fixture);
            rig.SetLimits(kCoarse, kTwentyFiveAttempts);
            rig.Solve(dive, 0);
            const XYZ right = WheelCentre(rig, 1), left = WheelCentre(rig, 2);
            EXPECT_NEAR(right.X, left.X, 1e-3);
            EXPECT_NEAR(right.Y, left.Y, 1e-3);
            EXPECT_NEAR(right.Z + left.Z, 60, 1e-3);  // the axle keeps its track
            EXPECT_NEAR(rig.points.SteerAngles(1), 0, 1e-3);
            EXPECT_NEAR(rig.points.SteerAngles(2), 0, 1e-3);
            EXPECT_NEAR(rig.points.RotateArgA, 0, 1e-5);  // no axle roll
        }
    }
    // Without a lateral link the triangulated uppers keep the axle centred, to the step of the
    // iteration.
    LinkSolverRig rig(kTriangulated);
    rig.SetLimits(kCoarse, kTwentyFiveAttempts);
    rig.Solve(1, 0);
    EXPECT_LE(std::fabs(WheelCentre(rig, 1).Z - WheelCentre(rig, 2).Z) / 2, LinkSolver::MinimumStep(rig.Tolerance()));
}

// The Panhard bar swings the axle sideways in dive. In the front view the bar runs from the chassis
// end (Z 19, Y 12.5) to the axle end (Z -17, Y 10.5): 36 across and 2 down, so its length squared
// is 1300. Lowering the chassis end by 1 leaves 1 down and sqrt(1299) across: the axle end moves
// out to the left by sqrt(1299) - 36 = 0.0416; raising it by 1 moves it in by 36 - sqrt(1291) =
// 0.0695.
TEST(LinkSolverMotion, PanhardBarMovesTheAxleAsItsArcSays) {
    for (auto [dive, shift] : {std::pair{1.0, std::sqrt(1299.0) - 36}, {-1.0, std::sqrt(1291.0) - 36}}) {
        SCOPED_TRACE(dive);
        LinkSolverRig rig(kThreeLink);
        rig.SetLimits(kTightest, kTwentyFiveAttempts);
        rig.Solve(dive, 0);
        EXPECT_EQ(rig.points.IterationErrorText, "");
        const double leftward = (WheelCentre(rig, 2).Z - WheelCentre(rig, 1).Z) / 2;
        EXPECT_NEAR(leftward, shift, 0.003);
    }
}

TEST(LinkSolverMotion, RollIsAntisymmetric) {
    for (const char* fixture : {kTriangulated, kThreeLink}) {
        SCOPED_TRACE(fixture);
        LinkSolverRig plus(fixture), minus(fixture);
        plus.SetLimits(kCoarse, kTwentyFiveAttempts);
        minus.SetLimits(kCoarse, kTwentyFiveAttempts);
        plus.Solve(0, 2);
        minus.Solve(0, -2);
        for (int side = 1; side <= 2; ++side) {
            const XYZ a = WheelCentre(plus, side), b = WheelCentre(minus, 3 - side);
            EXPECT_NEAR(a.X, b.X, 0.02);
            EXPECT_NEAR(a.Y, b.Y, 0.002);
            EXPECT_NEAR(a.Z, b.Z, 0.02);
            EXPECT_NEAR(plus.points.SteerAngles(side), minus.points.SteerAngles(3 - side), 0.01);
        }
        // Roll steer is real here: the axle turns by a tenth of a degree or more.
        EXPECT_GT(std::fabs(plus.points.SteerAngles(1)), 0.1);
        EXPECT_NEAR(plus.points.SteerAngles(1), -plus.points.SteerAngles(2), 1e-9);
    }
}

// Hand-worked sign: +X points rearward in the solver's frame. When the right wheel centre ends up
// behind the left one, the axle has turned so that the right wheel's front moves outboard: toe out
// on the right (positive steer angle), toe in on the left. Its size is the axle's angle in the top
// view, atan((X90 - X91) / (Z90 - Z91)).
TEST(LinkSolverSteer, AxleSteerHasTheSignOfTheWheelsItTurns) {
    LinkSolverRig rig(kTriangulated);
    rig.SetLimits(kCoarse, kTwentyFiveAttempts);
    rig.points.StaticToe(1) = 0.1;
    rig.points.StaticToe(2) = -0.2;
    rig.Solve(0, 2);
    const PointTable& P = rig.points.PointXYZ;
    ASSERT_GT(P(90, kX), P(91, kX));  // the right wheel moved rearward of the left
    const double topView = std::atan((P(90, kX) - P(91, kX)) / (P(90, kZ) - P(91, kZ))) * kDeg;
    EXPECT_GT(rig.points.SteerAngles(1) - 0.1, 0);
    EXPECT_NEAR(rig.points.SteerAngles(1) - 0.1, topView, 0.002);
    EXPECT_NEAR(rig.points.SteerAngles(2) + 0.2, -topView, 0.002);
}

// A four-link with a Panhard bar: in dive the links agree, in roll the side-view angles of the
// links ask for different axle pitch on the two sides and only the bar is iterated on.
TEST(LinkSolverOverConstrained, PureDiveHoldsEveryLink) {
    for (int type : {5, 6, 7}) {
        for (double dive : {1.0, -1.0}) {
            SCOPED_TRACE("type " + Str(type) + " dive " + Str(dive));
            LinkSolverRig rig(kFourLinkBar);
            rig.model->session.SuspensionType = static_cast<std::int16_t>(type);
            rig.SetLimits(kTightest, kTwentyFiveAttempts);
            rig.Solve(dive, 0);
            EXPECT_EQ(rig.points.IterationErrorText, "");
            for (int link = 1; link <= 4; ++link) EXPECT_LE(rig.LinkError(link), rig.Tolerance()) << "link " << link;
            EXPECT_LE(rig.LinkError(102, 101, rig.points.LinkSolveValue), rig.Tolerance());
            ExpectRigidAxle(rig);
        }
    }
}

// The bar's angle is its inclination seen from the rear: its rise over its run across the car,
// whatever its run fore and aft. Moved 3 in rearward at its right end, the fixture's bar rises 2 over
// 36 across (19 out on the right, 17 on the left): atan(2 / 36) = 3.180 degrees, where the rise over
// the bar's own length, atan(2 / 36.180), would give 3.164.
TEST(LinkSolverOverConstrained, TheBarsAngleIsItsInclinationSeenFromTheRear) {
    LinkSolverRig rig(kFourLinkBar);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    rig.points.RightPointXYZ(3, kX) += 3;
    rig.Solve(0, 0);
    // (At rest the solve places the axle where it stands to a few billionths.)
    ASSERT_TRUE(rig.points.LinkSolveAngle);
    EXPECT_NEAR(std::fabs(*rig.points.LinkSolveAngle), std::atan(2.0 / 36), 1e-8);
    EXPECT_NEAR(std::sqrt(rig.points.LinkSolveValue), std::sqrt(4.0 + 36 * 36 + 9), 1e-4);
}

// Every lateral link is seen so, the bar of type 5 and the link a "3 Link" type carries in an
// upper-link slot (type 3 the left slot 82-84, type 4 the right slot 72-74), between its two ends
// where the solve leaves them: at rest as entered (to the few billionths the solve places the axle
// to), its axle end, the left point 3, 2 below its chassis end, -atan(2 / 36); at Dive 1 the chassis end has come down
// 1 and the axle, on its wheels, has kept its height, so the axle end lies 1 below it, -atan(1 / 36) but for the axle's
// small shift and pitch, and exactly the inclination from the moved axle end to the moved chassis end. (Rise over the
// fore-and-aft run of 3 would be -33.7 degrees; over the run with the chassis end moved, -18.4.)
TEST(LinkSolverLateralLink, EveryLateralLinkIsSeenFromTheRearBetweenItsMovedEnds) {
    struct Fixture {
        const char* file;
        int movedAxle, chassis;
    };
    for (const Fixture f :
         {Fixture{kThreeLink, 88, 84}, Fixture{kThreeLinkRightSlot, 78, 74}, Fixture{kFourLinkBar, 102, 101}}) {
        for (const double dive : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(f.file) + ", dive " + std::to_string(dive));
            LinkSolverRig rig(f.file);
            rig.SetLimits(kTightest, kTwentyFiveAttempts);
            rig.points.RightPointXYZ(3, kX) += 3;
            rig.points.LinkSolveAngle = 7;
            rig.Solve(dive, 0);
            const PointTable& P = rig.points.PointXYZ;
            const double byHand = dive == 0 ? -std::atan(2.0 / 36) : -std::atan(1.0 / 36);
            ASSERT_TRUE(rig.points.LinkSolveAngle);
            EXPECT_NEAR(*rig.points.LinkSolveAngle, byHand, dive == 0 ? 1e-8 : 2e-3);
            const double moved =
                std::atan2(P(f.movedAxle, kY) - P(f.chassis, kY), std::fabs(P(f.movedAxle, kZ) - P(f.chassis, kZ)));
            EXPECT_NEAR(*rig.points.LinkSolveAngle, moved, 1e-12);
        }
    }
}

TEST(LinkSolverOverConstrained, RollLeavesTheFitErrorAndWarnsOnlyWhenTheBarIsOff) {
    for (int attempts : {kTwentyFiveAttempts, kFiveAttempts}) {
        for (double roll : {2.0, -2.0}) {
            SCOPED_TRACE("attempts index " + Str(attempts) + " roll " + Str(roll));
            LinkSolverRig rig(kFourLinkBar);
            rig.SetLimits(kTightest, attempts);
            rig.Solve(0, roll);
            const PointTable& P = rig.points.PointXYZ;
            const auto& lengths = rig.points.LinkLengthsSq;
            ExpectRigidAxle(rig);

            // The residual: the bar's length error (its moved length squared held in single
            // precision) and the signed length errors of the two left links, over 4.
            const double d = CSng(rig.DistSq(102, 101)), r = rig.points.LinkSolveValue;
            const double bar = std::fabs(std::sqrt(d) - std::sqrt(r));
            const double e3 = std::fabs(Dist(P, 87, 83) - std::sqrt(lengths(3))) * (P(83, kX) > 0 ? 1 : -1);
            const double e4 = std::fabs(Dist(P, 88, 84) - std::sqrt(lengths(4))) * (P(84, kX) > 0 ? 1 : -1);
            EXPECT_NEAR(rig.points.LinkFitError.value(), (std::fabs(e3 + e4) + bar) / 4, 1e-9);
            // The upper links disagree by far more than the tolerance: the over-constraint.
            EXPECT_GT(rig.LinkError(4), 10 * rig.Tolerance());
            EXPECT_GT(rig.points.LinkFitError.value(), 0.01);

            // The warning follows the bar alone.
            const double barError = std::fabs(1 - d / r);
            if (barError > rig.Tolerance()) {
                EXPECT_EQ(rig.points.IterationErrorText, ".01% in 5");
            } else {
                EXPECT_EQ(rig.points.IterationErrorText, "");
            }
            // Here the bar settles within 25 attempts but not within 5.
            EXPECT_EQ(rig.points.IterationErrorText, attempts == kFiveAttempts ? ".01% in 5" : "");
        }
    }
}

// A triangulated four-link in roll shifts its axle sideways by more than the iteration's smallest
// steps reach in 25 attempts at the tightest limit.
TEST(LinkSolverConvergence, NonConvergenceWarnsWithinTheAttemptLimit) {
    LinkSolverRig rig(kTriangulated);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    rig.Solve(0, 2);
    EXPECT_EQ(rig.points.IterationErrorText, ".01% in 25");
    const LinkSolveSummary& s = rig.solver.Summary();
    ASSERT_EQ(s.passes, 2);
    int stepping = 0;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_GT(s.finalError[pass], rig.Tolerance());
        // At most the attempt limit, and one more trial when the pass went back to its best offset.
        EXPECT_LE(s.trials[pass] - (s.restoredBest[pass] ? 1 : 0), 25);
        // The pass ends on the best trial it measured.
        EXPECT_NEAR(s.finalError[pass], s.lowestError[pass], 1e-6);
        stepping += s.trials[pass] - 3;  // every trial after the first three stepped once
    }
    // One yield after each stepping trial (and after a restore), through the callback the solver was
    // given.
    EXPECT_EQ(rig.host.DoEventsCount(), s.yields);
    EXPECT_GE(s.yields, stepping);
    EXPECT_EQ(rig.points.SolveStatus, 0);
}

// The solver yields only through the callback it is given: a solver given none solves all the
// same, and the host is never asked.
TEST(LinkSolverConvergence, YieldsThroughTheCallbackItIsGiven) {
    LinkSolverRig rig(kTriangulated);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    int yields = 0;
    LinkSolver counted{rig.kernel, *rig.model, rig.drawing, [&yields] { ++yields; }};
    PointTables& t = rig.points;
    t.SolveStatus = 0;
    counted.SolveLinkSuspension(0, 2, t.WheelCentres, t.TireDiameter, t.HalfTrack, rig.rollCentreHeight,
                                rig.rollCentreLateral, 0, 1, 0, 0);
    EXPECT_GT(yields, 0);
    EXPECT_EQ(yields, counted.Summary().yields);
    const PointTable withYields = t.PointXYZ;

    LinkSolverRig quiet(kTriangulated);
    quiet.SetLimits(kTightest, kTwentyFiveAttempts);
    LinkSolver silent{quiet.kernel, *quiet.model, quiet.drawing};
    PointTables& q = quiet.points;
    q.SolveStatus = 0;
    silent.SolveLinkSuspension(0, 2, q.WheelCentres, q.TireDiameter, q.HalfTrack, quiet.rollCentreHeight,
                               quiet.rollCentreLateral, 0, 1, 0, 0);
    EXPECT_EQ(silent.Summary().yields, counted.Summary().yields);
    EXPECT_EQ(q.PointXYZ, withYields);
    EXPECT_EQ(rig.host.DoEventsCount(), 0);
    EXPECT_EQ(quiet.host.DoEventsCount(), 0);
}

// A trial that converges after the fourth reversal is kept, with no warning.
TEST(LinkSolverConvergence, ConvergedTrialAfterManyReversalsIsKept) {
    LinkSolverRig rig(kTriangulated);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    rig.Solve(1, 0);
    const LinkSolveSummary& s = rig.solver.Summary();
    ASSERT_GT(s.reversals[0], 3);
    EXPECT_LE(s.finalError[0], rig.Tolerance());
    EXPECT_FALSE(s.restoredBest[0]);
    EXPECT_EQ(rig.points.IterationErrorText, "");
    for (int link = 1; link <= 4; ++link) EXPECT_LE(rig.LinkError(link), rig.Tolerance()) << "link " << link;
}

// With the lateral link's axle end on the left, type 4 places the left upper link's axle end at the
// static span from 77, so the span check alone always passes; the lateral link 78-74 is checked with
// it and enters the fit error.
TEST(LinkSolverConvergence, LateralLinkInTheRightSlotIsChecked) {
    LinkSolverRig rig(kThreeLinkRightSlot);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    rig.Solve(0, 2);
    EXPECT_GT(rig.solver.Summary().trials[0], 1);  // the lateral link made the iteration step
    EXPECT_EQ(rig.points.IterationErrorText, "");
    const double lateral = rig.LinkError(78, 74, rig.points.LinkLengthsSq(2));
    EXPECT_LE(lateral, rig.Tolerance());
    const double lateralLength =
        std::fabs(std::sqrt(CSng(rig.DistSq(78, 74))) - std::sqrt(rig.points.LinkLengthsSq(2)));
    EXPECT_GT(rig.points.LinkFitError.value(), 0);
    EXPECT_NEAR(rig.points.LinkFitError.value(), lateralLength / 4, 1e-6);
    ExpectRigidAxle(rig);
}

// The chassis points that take the dive: the links' chassis ends and the drive line; with a Watts
// link its two chassis points in place of the lateral link's chassis end.
TEST(LinkSolverChassisMotion, MotionListByTypeAndWattsLink) {
    const struct {
        int type, subType;
        std::set<int> moved;
    } cases[] = {
        {2, 0, {57, 73, 74, 83, 84}},
        {3, 0, {57, 73, 74, 83, 84}},
        {5, 1, {57, 73, 74, 83, 84, 101}},
        {2, 2, {57, 73, 74, 83, 84, 115, 116}},  // 84 is an ordinary link's chassis end here
        {3, 2, {57, 73, 74, 83, 115, 116}},
        {4, 2, {57, 73, 83, 84, 115, 116}},  // 74 is the lateral link's slot,
                                             // 84 the upper link's
        {6, 3, {57, 73, 74, 83, 84, 115, 116}},
    };
    const int candidates[] = {57, 59, 70, 71, 72, 73, 74, 75, 80, 81, 82, 83, 84, 85, 100, 101, 110, 111, 115, 116};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + Str(c.type) + " sub-type " + Str(c.subType));
        LinkSolverRig rig(kFourLinkBar);
        rig.model->session.SuspensionType = static_cast<std::int16_t>(c.type);
        rig.model->session.SuspensionSubType = static_cast<std::int16_t>(c.subType);
        rig.SetLimits(kTightest, kTwentyFiveAttempts);
        rig.Solve(0, 0);
        PointTable before = rig.points.RightPointXYZ;
        rig.Solve(0.75, 0);
        for (int p : candidates) {
            const double drop = before(p, kY) - rig.points.RightPointXYZ(p, kY);
            EXPECT_NEAR(drop, c.moved.count(p) ? 0.75 : 0.0, 1e-12) << "point " << p;
        }
    }
}

// Geometries that cannot be assembled fail the solve: status 99, the axle left at its static
// position, no figure (no lateral link's angle of a solve before either), and nothing but finite
// numbers anywhere. A link whose ends are one point but for rounding (a billionth of an inch apart,
// within the share of no length) is of no length as one whose ends are typed alike.
TEST(LinkSolverFailure, UnassemblableGeometryFailsCleanly) {
    const struct {
        const char* what;
        const char* fixture;
        double dive;
        void (*spoil)(LinkSolverRig&);
    } cases[] = {
        {"blank tire circumference", kTriangulated, 1, [](LinkSolverRig& r) { r.points.TireDiameter(2) = 0; }},
        {"blank Panhard rows", kFourLinkBar, 1,
         [](LinkSolverRig& r) {
             for (int c = kX; c <= kZ; ++c) r.points.RightPointXYZ(3, c) = r.points.LeftPointXYZ(3, c) = 0;
         }},
        {"bar shorter than the chassis moves", kThreeLink, 40, [](LinkSolverRig&) {}},
        {"lower links' axle ends at one lateral position", kTriangulated, 1,
         [](LinkSolverRig& r) { r.points.LeftPointXYZ(1, kZ) = -r.points.RightPointXYZ(1, kZ); }},
        {"an upper link a rounding long", kTriangulated, 1,
         [](LinkSolverRig& r) {
             for (int c = kX; c <= kZ; ++c) r.points.RightPointXYZ(5, c) = r.points.RightPointXYZ(4, c);
             r.points.RightPointXYZ(5, kX) += 1e-9;
         }},
        {"a Panhard bar a rounding long", kFourLinkBar, 1,
         [](LinkSolverRig& r) {
             for (int c = kX; c <= kZ; ++c) r.points.LeftPointXYZ(3, c) = r.points.RightPointXYZ(3, c);
             r.points.LeftPointXYZ(3, kZ) = -r.points.LeftPointXYZ(3, kZ) + 1e-9;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkSolverRig rig(c.fixture);
        rig.SetLimits(kTightest, kTwentyFiveAttempts);
        c.spoil(rig);
        rig.points.LinkFitError = 0.5;
        rig.points.SteerAngles(1) = 7;
        rig.points.LinkSolveAngle = 7;
        rig.Solve(c.dive, 1);
        EXPECT_TRUE(rig.solver.Summary().failed);
        EXPECT_NE(rig.points.LinkSolveAngle, std::optional<double>(7));
        EXPECT_EQ(rig.points.SolveStatus, 99);
        EXPECT_FALSE(rig.points.LinkFitError.has_value());  // a failed solve has no fit error
        EXPECT_EQ(rig.points.SteerAngles(1), rig.points.StaticToe(1));
        EXPECT_EQ(rig.points.RotateArgB, 0);
        EXPECT_EQ(rig.points.PrimitiveArgC, 0);
        const PointTable& P = rig.points.PointXYZ;
        const PointTable& R = rig.points.RightPointXYZ;
        for (auto [still, moved] : {std::pair{70, 90}, {71, 77}, {72, 78}, {80, 91}, {81, 87}, {82, 88}}) {
            EXPECT_EQ(RowOf(P, moved), RowOf(R, still)) << moved;
        }
        EXPECT_EQ(WheelCentre(rig, 2), (XYZ{0, rig.points.TireDiameter(2) / 2, rig.points.HalfTrack(2)}));
        for (const PointTable* t :
             {&rig.points.PointXYZ, &rig.points.RightPointXYZ, &rig.points.LeftPointXYZ, &rig.points.StaticPointXYZ}) {
            EXPECT_TRUE(AllFinite(*t));
        }
        ASSERT_TRUE(rig.rollCentreHeight && rig.rollCentreLateral);
        EXPECT_TRUE(std::isfinite(*rig.rollCentreHeight) && std::isfinite(*rig.rollCentreLateral));
    }
}

// Links too short to reach: the location keeps the reference and names the point; the run reports
// it as binding. Nothing leaves the real numbers.
TEST(LinkSolverFailure, LinksThatCannotReachReportBinding) {
    LinkSolverRig rig(kTriangulated);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    rig.Solve(30, 0);
    EXPECT_GT(rig.points.SolveStatus, 0);
    EXPECT_FALSE(rig.solver.Summary().failed);
    EXPECT_TRUE(AllFinite(rig.points.PointXYZ));
    EXPECT_TRUE(AllFinite(rig.points.RightPointXYZ));
    EXPECT_TRUE(std::isfinite(rig.points.LinkFitError.value()));
}

// The drawing is prepared only for an interactive step that will be shown.
TEST(LinkSolverDrawing, ViewIsSetUpOnlyForAShownInteractiveStep) {
    const struct {
        std::int16_t runMode, gainPass, animationStep, bothEnds, currentEnd, frameDrawn;
        bool called;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, true},   // interactive display step
        {1, 0, 0, 0, 0, 0, false},  // batch
        {0, 1, 0, 0, 0, 0, false},  // gain step
        {0, 0, 3, 0, 0, 1, true},   // animation frame to show
        {0, 0, 3, 0, 0, 0, false},  // animation frame not shown
        {0, 0, 3, 1, 1, 1, false},  // both-ends animation, the end not on display
        {0, 0, 3, 1, 0, 1, true},   // both-ends animation, the end on display
        {0, 0, 0, 1, 1, 0, true},   // not animating: the end does not matter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "runMode " << c.runMode << " gain " << c.gainPass << " step "
                                        << c.animationStep << " both " << c.bothEnds << " end " << c.currentEnd
                                        << " frame " << c.frameDrawn);
        LinkSolverRig rig(kThreeLink);
        rig.SetLimits(kTightest, kTwentyFiveAttempts);
        rig.runMode = c.runMode;
        rig.gainPass = c.gainPass;
        rig.animationFrameDrawn = c.frameDrawn;
        rig.shownEnd = 0;
        rig.model->animation.AnimationStep = c.animationStep;
        rig.model->animation.BothEndsFlag = c.bothEnds;
        rig.model->session.CurrentEnd = c.currentEnd;
        rig.Solve(1, 0);
        EXPECT_EQ(rig.drawing.Count("SetupViewAndDrawChassis"), c.called ? 1 : 0);
    }

    // Mode 1, the left side's values first, a roll-centre height of 0, the caller's lateral
    // position as it stood, and spring kind 0.
    LinkSolverRig rig(kThreeLink);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    rig.runMode = 0;
    rig.model->session.CurrentEnd = 1;
    rig.shownEnd = 1;
    rig.model->specs.PointSpecText(1, 35, 3) = "2.5";
    rig.model->specs.PointSpecText(1, 35, 0) = "1.25";
    rig.points.HalfTrack(2) = 31;
    rig.points.TireDiameter(2) = 27;
    rig.rollCentreHeight = 8.0;
    rig.rollCentreLateral = -0.75;
    rig.Solve(0, 0);
    ASSERT_EQ(rig.drawing.Calls().size(), 1u);
    EXPECT_EQ(rig.drawing.Calls()[0],
              (DrawingCall{"SetupViewAndDrawChassis", {1, 31, 2.5, 27, 30, 1.25, 26.5, 0, -0.75, 0}}));
}

TEST(LinkSolverDriveLine, PinionAndUJointAngles) {
    // Dive pitches the axle: the pinion angle changes by the axle's pitch, which turns the static
    // line from the wheel centre to the drive line's axle end (70-59) into the moved one (90-58).
    LinkSolverRig rig(kThreeLink);
    rig.SetLimits(kTightest, kTwentyFiveAttempts);
    rig.Solve(1, 0);
    const PointTable& P = rig.points.PointXYZ;
    const PointTable& R = rig.points.RightPointXYZ;
    auto sideAngle = [](const PointTable& t, int from, int to) {
        return std::atan2(t(to, kY) - t(from, kY), t(to, kX) - t(from, kX)) * kDeg;
    };
    const double pitch = sideAngle(R, 70, 59) - sideAngle(P, 90, 58);
    EXPECT_GT(std::fabs(pitch), 0.1);
    EXPECT_NEAR(rig.points.SolverValueE, rig.points.SideInputA + pitch, 1e-4);
    // The shaft runs from the moved axle end to the transmission end, which went down with the chassis.
    const double shaft = std::atan((P(57, kY) - P(58, kY)) / (P(58, kX) - P(57, kX))) * 57.296;
    EXPECT_NEAR(rig.points.SolverValueB, shaft - rig.points.SolverValueE, 1e-9);
    const double t0 = rig.points.SideInputA + rig.points.AxleAngle;
    EXPECT_NEAR(rig.points.SolverValueD, shaft - (t0 - rig.points.SideInputB), 1e-9);
    EXPECT_NEAR(rig.points.SolverValueG, Dist(P, 57, 58), 1e-12);

    // The gain step keeps the static drive line and angles; so does a shaft shorter than 5.
    LinkSolverRig gain(kThreeLink);
    gain.SetLimits(kTightest, kTwentyFiveAttempts);
    gain.gainPass = 1;
    gain.Solve(1, 0);
    EXPECT_EQ(gain.points.SolverValueE, gain.points.SideInputA);
    EXPECT_EQ(gain.points.SolverValueB, gain.points.AxleAngle);
    EXPECT_EQ(gain.points.SolverValueD, gain.points.SideInputB);
    EXPECT_EQ(RowOf(gain.points.PointXYZ, 58), RowOf(gain.points.PointXYZ, 59));
    EXPECT_EQ(RowOf(gain.points.PointXYZ, 57), RowOf(gain.points.LeftPointXYZ, 57));
    EXPECT_EQ(RowOf(gain.points.RightPointXYZ, 57), RowOf(gain.points.LeftPointXYZ, 57));

    LinkSolverRig shortShaft(kThreeLink);
    shortShaft.SetLimits(kTightest, kTwentyFiveAttempts);
    shortShaft.points.SideInputC = -4.5;
    shortShaft.Solve(1, 0);
    EXPECT_EQ(shortShaft.points.SolverValueB, shortShaft.points.AxleAngle);
    EXPECT_EQ(shortShaft.points.SolverValueD, shortShaft.points.SideInputB);
    EXPECT_NE(shortShaft.points.SolverValueE, shortShaft.points.SideInputA);

    // The same shaft in centimetres is as short: 5 is inches, 12.7 cm.
    LinkSolverRig shortMetricShaft(kThreeLink);
    shortMetricShaft.SetLimits(kTightest, kTwentyFiveAttempts);
    shortMetricShaft.model->prefs.LengthFactor = 2.54;
    shortMetricShaft.points.SideInputC = -4.5 * 2.54;
    shortMetricShaft.Solve(1, 0);
    EXPECT_EQ(shortMetricShaft.points.SolverValueB, shortMetricShaft.points.AxleAngle);
    EXPECT_EQ(shortMetricShaft.points.SolverValueD, shortMetricShaft.points.SideInputB);
}

// The axle line's height under the lateral link's axle end, for the bracket drawing: types 3 to 7
// outside the gain step.
TEST(LinkSolverDriveLine, AxleLineHeightUnderTheLateralLink) {
    const struct {
        const char* fixture;
        std::int16_t gainPass;
        bool written;
    } cases[] = {{kThreeLink, 0, true}, {kFourLinkBar, 0, true}, {kTriangulated, 0, false}, {kThreeLink, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " gain " + Str(c.gainPass));
        LinkSolverRig rig(c.fixture);
        rig.SetLimits(kTightest, kTwentyFiveAttempts);
        rig.gainPass = c.gainPass;
        rig.points.DrawAxleValue = 123;
        rig.Solve(0, 2);
        if (!c.written) {
            EXPECT_EQ(rig.points.DrawAxleValue, 123);
            continue;
        }
        // The wheels stand on the ground: the axle line runs at the tire radius.
        EXPECT_NEAR(rig.points.DrawAxleValue, 13.25, 0.01);
    }
}

// A trial places the axle in plain arithmetic wherever none of its statements can fail. Solve after
// solve, for every layout, with tight and coarse limits, with the static axle changed between solves,
// and for motions that bind or cannot be assembled, it leaves exactly what the statements leave.
TEST(LinkSolverQuickPlacement, LeavesWhatTheStatementsLeave) {
    const struct {
        const char* name;
        const char* fixture;
        std::function<void(LinkSolverRig&)> change;
    } layouts[] = {
        {"triangulated", kTriangulated, [](LinkSolverRig&) {}},
        {"three-link", kThreeLink, [](LinkSolverRig&) {}},
        {"lateral link in the right slot", kThreeLinkRightSlot, [](LinkSolverRig&) {}},
        {"lateral link's axle end on the right", kThreeLinkRightSlot,
         [](LinkSolverRig& r) { r.model->session.SuspensionSubType = 1; }},
        {"Panhard bar", kFourLinkBar, [](LinkSolverRig&) {}},
        {"Watts link", kFourLinkBar, [](LinkSolverRig& r) { r.model->session.SuspensionSubType = 2; }},
        {"ladder bars", kFourLinkBar, [](LinkSolverRig& r) { r.model->session.SuspensionType = 6; }},
        // The upper links' axle ends straight over the lower ones: the pitch's segment stands upright.
        {"upper axle ends over the lower", kTriangulated,
         [](LinkSolverRig& r) {
             r.points.RightPointXYZ(4, kX) = r.points.RightPointXYZ(1, kX);
             r.points.LeftPointXYZ(4, kX) = r.points.LeftPointXYZ(1, kX);
         }},
        // The lower links' axle ends level across the axle: the pitch's divisor is 0.
        {"lower axle ends level", kTriangulated,
         [](LinkSolverRig& r) { r.points.LeftPointXYZ(1, kZ) = -r.points.RightPointXYZ(1, kZ); }},
    };
    const double motions[][2] = {{0, 0}, {1, 0},   {-2, 0},  {0, 2},  {1.5, -3}, {-1, -2},
                                 {3, 4}, {0.5, 1}, {0, -25}, {30, 0}, {0.25, 0}, {1, 0}};
    int allReplayed = 0;
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        for (const int limits : {0, 1}) {
            LinkSolverRig quick(layout.fixture), plain(layout.fixture);
            plain.solver.SetQuickPlacement(false);
            int plainTrials = 0;
            int replayedTrials = 0;
            for (LinkSolverRig* rig : {&quick, &plain}) {
                layout.change(*rig);
                if (limits == 0) rig->SetLimits(kTightest, kTwentyFiveAttempts);
                if (limits == 1) rig->SetLimits(kCoarse, kFiveAttempts);
            }
            int solves = 0;
            for (const auto& motion : motions) {
                SCOPED_TRACE("dive " + Str(motion[0]) + " roll " + Str(motion[1]) + " limits " + Str(limits));
                // Half way, the upper links' axle ends move: nothing of the static axle outlives its solve.
                if (++solves == 7) {
                    for (LinkSolverRig* rig : {&quick, &plain}) {
                        rig->points.RightPointXYZ(4, kX) += 0.75;
                        rig->points.LeftPointXYZ(4, kY) -= 0.5;
                    }
                }
                quick.Solve(motion[0], motion[1]);
                plain.Solve(motion[0], motion[1]);
                plainTrials += quick.solver.Summary().plainTrials;
                replayedTrials += quick.solver.Summary().replayedTrials;
                EXPECT_EQ(plain.solver.Summary().plainTrials, 0);
                EXPECT_EQ(plain.solver.Summary().replayedTrials, 0);
                EXPECT_TRUE(quick.points == plain.points);
                // The locations' working storage, which a later location's failing statement reads.
                EXPECT_TRUE(quick.kernel.LocateWorkingStorage() == plain.kernel.LocateWorkingStorage());
                for (int p = 0; p < kPointCount; ++p) {
                    for (int c = kX; c <= kZ; ++c) {
                        ASSERT_EQ(std::bit_cast<std::uint64_t>(quick.points.PointXYZ(p, c)),
                                  std::bit_cast<std::uint64_t>(plain.points.PointXYZ(p, c)))
                            << "point " << p << " column " << c;
                    }
                }
                EXPECT_EQ(std::bit_cast<std::uint64_t>(quick.rollCentreHeight.value()),
                          std::bit_cast<std::uint64_t>(plain.rollCentreHeight.value()));
                EXPECT_EQ(std::bit_cast<std::uint64_t>(quick.rollCentreLateral.value()),
                          std::bit_cast<std::uint64_t>(plain.rollCentreLateral.value()));
                const LinkSolveSummary& a = quick.solver.Summary();
                const LinkSolveSummary& b = plain.solver.Summary();
                EXPECT_TRUE(a.trials == b.trials && a.reversals == b.reversals && a.finalError == b.finalError &&
                            a.failed == b.failed && a.yields == b.yields);
            }
            // The plain arithmetic did the work, but where the geometry cannot take it.
            if (std::string(layout.name) == "lower axle ends level") {
                EXPECT_EQ(plainTrials, 0);
                EXPECT_TRUE(quick.solver.Summary().failed);
            } else {
                EXPECT_GT(plainTrials, 25);
            }
            allReplayed += replayedTrials;
        }
    }
    // Iterations that went back to an offset they had measured took the kept trial.
    EXPECT_GT(allReplayed, 20);
}

// A trial given back from an earlier one of its pass stands on the same inputs. The window events a
// solve yields to are the only other code that runs during it; whatever they change of what a trial
// reads (a chassis end, a static axle end, the root choice), the solve ends as the statements end it.
TEST(LinkSolverQuickPlacement, KeptTrialsFollowWhatTheYieldsChange) {
    const struct {
        const char* name;
        std::function<void(LinkSolverRig&)> change;
    } changes[] = {
        {"a chassis end moves", [](LinkSolverRig& r) { r.points.PointXYZ(73, kY) += 0.01; }},
        {"a static axle end moves", [](LinkSolverRig& r) { r.points.PointXYZ(82, kX) -= 0.02; }},
        {"the root choice flips", [](LinkSolverRig& r) { r.kernel.RootFlipFlag = 1; }},
    };
    const double motions[][2] = {{1, 0}, {0, 2}, {1.5, -3}, {-1, -2}, {3, 4}, {0.5, 1}};
    for (const char* fixture : {kTriangulated, kFourLinkBar}) {
        for (const auto& change : changes) {
            for (int yield = 0; yield < 3; ++yield) {
                SCOPED_TRACE(std::string(fixture) + ": " + change.name + " at yield " + Str(yield + 1));
                LinkSolverRig quick(fixture), plain(fixture);
                plain.solver.SetQuickPlacement(false);
                int replayedTrials = 0;
                for (const auto& motion : motions) {
                    for (LinkSolverRig* rig : {&quick, &plain}) {
                        rig->SetLimits(kTightest, kTwentyFiveAttempts);
                        rig->kernel.RootFlipFlag = 0;
                        for (int i = 0; i < yield; ++i) rig->host.QueueDoEvents(nullptr);
                        rig->host.QueueDoEvents([rig, &change] { change.change(*rig); });
                        rig->Solve(motion[0], motion[1]);
                    }
                    replayedTrials += quick.solver.Summary().replayedTrials;
                    for (int p = 0; p < kPointCount; ++p) {
                        for (int c = kX; c <= kZ; ++c) {
                            ASSERT_EQ(std::bit_cast<std::uint64_t>(quick.points.PointXYZ(p, c)),
                                      std::bit_cast<std::uint64_t>(plain.points.PointXYZ(p, c)))
                                << "dive " << motion[0] << " roll " << motion[1] << " point " << p << " column " << c;
                        }
                    }
                    EXPECT_TRUE(quick.points == plain.points);
                    EXPECT_EQ(quick.solver.Summary().trials, plain.solver.Summary().trials);
                }
                EXPECT_GT(replayedTrials, 0);
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
