// The moved wheel solve: links kept through the motion, the static position at zero motion, mirror
// symmetry in pure dive, the shim's side, binding of the tie rod and of a mount, the pull rod and
// bell crank, and the mounts that ride with a solid axle.
#include <gtest/gtest.h>

#include <cmath>

#include "moved_solve_rig.h"

namespace kv::test {
namespace {

enum class Fixture { DoubleAArm, Strut, PullRod };

void Build(SolveRig& rig, Fixture f) {
    switch (f) {
        case Fixture::DoubleAArm: rig.DoubleAArm(); break;
        case Fixture::Strut: rig.Strut(); break;
        case Fixture::PullRod: rig.PullRodBellCrank(); break;
    }
}

std::string FixtureName(Fixture f) {
    switch (f) {
        case Fixture::DoubleAArm: return "DoubleAArm";
        case Fixture::Strut: return "Strut";
        case Fixture::PullRod: return "PullRod";
    }
    return "";
}

// A link and the two moved points it joins.
struct MovedLink {
    int link, a, b;
};

// The links each fixture's moved solve keeps. The strut keeps neither link 6 (strut top to lower
// ball joint) nor link 7 (strut length): the strut slides.
std::vector<MovedLink> KeptLinks(Fixture f) {
    std::vector<MovedLink> kept = {{1, 1, 41}, {2, 2, 41},   {3, 43, 41},  {4, 43, 42}, {5, 42, 41},
                                   {8, 3, 42}, {23, 10, 41}, {25, 45, 41}, {26, 45, 1}, {27, 45, 2}};
    if (f != Fixture::Strut) {
        kept.insert(kept.end(), {{6, 5, 43}, {7, 4, 43}});
    }
    switch (f) {
        case Fixture::DoubleAArm:
            kept.insert(kept.end(), {{10, 46, 41}, {11, 46, 1}, {12, 46, 2}, {13, 47, 41}, {14, 47, 1}, {15, 47, 2}});
            break;
        case Fixture::Strut: kept.insert(kept.end(), {{10, 46, 41}, {11, 46, 1}, {12, 46, 2}}); break;
        case Fixture::PullRod:
            // The pull rod hangs on the upper arm; the bell crank is rigid and keeps its rod.
            kept.insert(kept.end(), {{10, 46, 43},
                                     {11, 46, 4},
                                     {12, 46, 5},
                                     {55, 46, 61},
                                     {53, 56, 61},
                                     {54, 57, 61},
                                     {52, 61, 60},
                                     {50, 56, 60},
                                     {51, 57, 60}});
            break;
    }
    return kept;
}

class MovedSolve : public ::testing::TestWithParam<Fixture> {};

TEST_P(MovedSolve, KeepsEveryLinkThroughDiveRollAndSteer) {
    SolveRig rig;
    Build(rig, GetParam());
    rig.steps.setRise = true;
    rig.steps.firstPassRise[1] = 0.12;
    rig.steps.firstPassRise[2] = -0.08;
    rig.RunBatch(1.5, 2.0, 0.4);

    for (int side : {2, 1}) {
        const SideSnapshot& s = rig.steps.Snap(2, side);
        ASSERT_EQ(s.status, 0) << "side " << side;
        for (const MovedLink& l : KeptLinks(GetParam())) {
            EXPECT_NEAR(std::sqrt(Dist2(s.moved, l.a, l.b)), std::sqrt(s.links[l.link]), 1e-9)
                << "side " << side << " link " << l.link;
        }
        // The arms did swing: the lower ball joint's height above its pivots changed.
        EXPECT_GT(std::fabs((s.moved(41, kY) - s.afterMotion(1, kY)) - (s.statics(21, kY) - s.statics(1, kY))), 0.5)
            << "side " << side;
        if (GetParam() == Fixture::PullRod) {
            EXPECT_GT(Dist2(s.moved, 60, 58), 0.01) << "the crank turns";
        }
    }
    EXPECT_EQ(rig.model->points.SolveStatus, 0);
}

// The strut tube is fixed to the knuckle: the angles at the strut bottom between the lower ball
// joint and the strut top, and between the strut top and the outer tie-rod point, keep their
// static size (to the single precision in which the strut's lengths are held), and the strut
// shortens in bump.
TEST(MovedStrut, KeepsTheAnglesAtTheStrutBottomAndShortensInBump) {
    SolveRig rig;
    rig.Strut();
    rig.RunBatch(1.5, 0, 0.4);
    for (int side : {2, 1}) {
        const SideSnapshot& s = rig.steps.Snap(2, side);
        ASSERT_EQ(s.status, 0);
        EXPECT_NEAR(CosineAt(s.moved, 43, 41, 4), CosineAt(s.statics, 23, 21, 4), 1e-6) << "side " << side;
        EXPECT_NEAR(CosineAt(s.moved, 43, 4, 42), CosineAt(s.statics, 23, 4, 22), 1e-6) << "side " << side;
        EXPECT_LT(Dist2(s.moved, 4, 43), s.links[7] - 1);
    }
}

TEST_P(MovedSolve, ZeroMotionLeavesEveryMovedPointOnItsStaticPoint) {
    SolveRig rig;
    Build(rig, GetParam());
    rig.RunBatch(0, 0, 0);
    // The strut's lengths are held in single precision.
    const double tol = GetParam() == Fixture::Strut ? 2e-5 : 1e-9;
    std::vector<std::pair<int, int>> pairs = {{41, 21}, {42, 22}, {43, 23}, {46, 8}, {45, 25}};
    if (GetParam() == Fixture::DoubleAArm) pairs.push_back({47, 9});
    if (GetParam() == Fixture::PullRod) pairs.insert(pairs.end(), {{61, 59}, {60, 58}});
    for (int pass : {1, 2}) {
        for (int side : {2, 1}) {
            const SideSnapshot& s = rig.steps.Snap(pass, side);
            for (auto [moved, fixed] : pairs) {
                // The first pass places the wheel only.
                if (pass == 1 && moved > 43) continue;
                ExpectSamePoint(s.moved, moved, s.statics, fixed, tol,
                                "pass " + std::to_string(pass) + " side " + std::to_string(side));
            }
        }
    }
}

TEST_P(MovedSolve, PureDiveIsMirrorSymmetric) {
    SolveRig rig;
    Build(rig, GetParam());
    rig.RunBatch(2.0, 0, 0);
    const SideSnapshot& right = rig.steps.Snap(2, 1);
    const SideSnapshot& left = rig.steps.Snap(2, 2);
    ASSERT_EQ(right.status, 0);
    ASSERT_EQ(left.status, 0);
    for (int p : {3, 41, 42, 43, 45, 46}) ExpectSamePoint(left.moved, p, right.moved, p, 1e-9, "mirror");
    if (GetParam() == Fixture::DoubleAArm) ExpectSamePoint(left.moved, 47, right.moved, 47, 1e-9, "mirror");
    if (GetParam() == Fixture::PullRod) {
        for (int p : {60, 61}) ExpectSamePoint(left.moved, p, right.moved, p, 1e-9, "mirror");
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MovedSolve, ::testing::Values(Fixture::DoubleAArm, Fixture::Strut, Fixture::PullRod),
                         [](const auto& info) { return FixtureName(info.param); });

// A shim preview moves the upper-arm pivots of the side the menu names, and nothing else: the
// other side stays at its static position.
TEST(MovedSolve, ShimMovesOnlyTheChosenSide) {
    for (int calcSide : {0, 1}) {
        SCOPED_TRACE("CalcSide " + std::to_string(calcSide));
        SolveRig rig;
        rig.DoubleAArm();
        rig.model->session.CalcSide = static_cast<std::int16_t>(calcSide);
        rig.model->session.ShimDirection = 0;
        rig.calcMenu.CalcOutData[0] = "0.25";  // pivot 4
        rig.calcMenu.CalcOutData[1] = "-0.1";  // pivot 5
        rig.Run(1, 0, 0, 1, 0);

        const int changed = calcSide == 0 ? 2 : 1;
        const int other = 3 - changed;
        const SideSnapshot& c = rig.steps.Snap(2, changed);
        const SideSnapshot& o = rig.steps.Snap(2, other);
        ASSERT_EQ(c.status, 0);
        ASSERT_EQ(o.status, 0);
        ExpectPointNear(c.afterMotion, 4, c.statics(4, kX), c.statics(4, kY), c.statics(4, kZ) + 0.25, 1e-12);
        ExpectPointNear(c.afterMotion, 5, c.statics(5, kX), c.statics(5, kY), c.statics(5, kZ) - 0.1, 1e-12);
        for (int p : {1, 2, 3, 6, 7}) ExpectSamePoint(c.afterMotion, p, c.statics, p, 0, "changed side");
        EXPECT_GT(std::fabs(c.moved(43, kZ) - c.statics(23, kZ)), 0.01);

        for (int p = 1; p <= 7; ++p) ExpectSamePoint(o.afterMotion, p, o.statics, p, 0, "other side");
        for (auto [moved, fixed] : {std::pair{41, 21}, {42, 22}, {43, 23}, {46, 8}, {47, 9}, {45, 25}}) {
            ExpectSamePoint(o.moved, moved, o.statics, fixed, 1e-9, "other side");
        }
    }
}

// The right inner tie-rod point is steered 25 inboard: the tie rod cannot reach the knuckle. The
// outer tie-rod point keeps its static position, the status names the tie rod's first centre (the
// inner tie-rod point 3) and one binding is recorded for the side.
TEST(MovedSolve, TieRodTooShortToReachBindsOnce) {
    SolveRig rig;
    rig.DoubleAArm();
    auto run = rig.DirectRun(0);
    rig.model->points.Steer = 25;
    rig.SolveSide(*run, 1);

    const PointTable& P = rig.model->points.PointXYZ;
    const PointTable& S = rig.model->points.StaticPointXYZ;
    EXPECT_EQ(rig.model->points.SolveStatus, 3);
    ExpectSamePoint(P, 42, S, 22, 0, "tie rod");
    EXPECT_EQ(run->BindingCount, 1);
    EXPECT_EQ(run->BindingList, "\r    Right Steering Tie Rod");
    // The rest of the wheel and its mounts are still placed.
    EXPECT_NEAR(Dist2(P, 41, 1), rig.model->points.LinkLengthsSq[1], 1e-9);
    EXPECT_NEAR(Dist2(P, 46, 41), rig.model->points.LinkLengthsSq[10], 1e-9);
}

// A mount that cannot be placed keeps its static position; that is a binding of its own, recorded
// before anything clears the status (here the bell crank that follows), and it ends a batch run.
TEST(MovedSolve, AMountThatCannotBePlacedIsRecordedAsABinding) {
    struct Case {
        Fixture fixture;
        int runMode;
        const char* list;
    };
    for (const Case& c :
         {Case{Fixture::DoubleAArm, 0, "\r    Right Lower Control Arm Mount"},
          Case{Fixture::PullRod, 0, "\r    Right Upper Control Arm Mount"}, Case{Fixture::DoubleAArm, 1, ""}}) {
        SCOPED_TRACE(FixtureName(c.fixture) + " runMode " + std::to_string(c.runMode));
        SolveRig rig;
        Build(rig, c.fixture);
        auto run = rig.DirectRun(c.runMode);
        run->Pass = 2;
        run->Side = 1;
        rig.steps.AnalysisSteps::SideSetup(*run);
        rig.steps.AnalysisSteps::ChassisMotion(*run);
        rig.model->points.LinkLengthsSq[10] = 1e4;  // the spring mount is 100 from its arm's ball joint
        if (c.runMode == 0) {
            rig.steps.AnalysisSteps::MovedWheel(*run);
            EXPECT_EQ(run->BindingCount, 1);
            EXPECT_EQ(run->BindingList, c.list);
            ExpectSamePoint(rig.model->points.PointXYZ, 46, rig.model->points.StaticPointXYZ, 8, 0, "mount");
        } else {
            EXPECT_THROW(rig.steps.AnalysisSteps::MovedWheel(*run), RunEnd);
            EXPECT_EQ(rig.model->points.SolveStatus, kSolveRunAborted);
        }
    }
}

// A solid axle with its springs on the housing: each mount is carried by the axle's rigid
// transform, which the link solver leaves in the right side's frame. Four mounts at one place
// move to one place; one physical point, entered once as a right-side and once as a left-side
// mount (Z negated in the left frame), moves to one physical point; and the static mounts keep
// their lateral coordinate.
TEST(MovedSolve, MountsOnASolidAxleHousingRideWithTheAxleOnBothSides) {
    SolveRig rig;
    rig.SetEnd(5, 0, true);
    auto run = rig.DirectRun(1);
    PointTables& t = rig.model->points;
    rig.model->analysis.SpringsAttachTo = 1;
    run->TravelSensorUsed = 1;
    t.RotateArgA = 0.05;
    t.RotateArgB = 0.02;
    t.RotateArgC = -0.03;
    t.PrimitiveArgA = 0.3;
    t.PrimitiveArgB = -0.5;
    t.PrimitiveArgC = 0.1;

    PointTable moved[3];
    for (int side : {1, 2}) {
        run->Side = static_cast<std::int16_t>(side);
        run->Pass = 2;
        // The same physical point in each side's own frame.
        const double z = side == 1 ? 20 : -20;
        for (int p : {8, 9, 25, 54}) {
            t.PointXYZ(p, kX) = 1;
            t.PointXYZ(p, kY) = 10;
            t.PointXYZ(p, kZ) = z;
        }
        rig.steps.AnalysisSteps::MovedWheel(*run);
        moved[side] = t.PointXYZ;
        for (int p : {8, 9, 25, 54}) EXPECT_EQ(t.PointXYZ(p, kZ), z) << "side " << side << " point " << p;
        for (int p : {47, 45, 55})
            ExpectSamePoint(t.PointXYZ, p, t.PointXYZ, 46, 1e-12, "side " + std::to_string(side));
    }
    EXPECT_GT(std::fabs(moved[1](46, kY) - 10), 0.1);
    ExpectPointNear(moved[2], 46, moved[1](46, kX), moved[1](46, kY), -moved[1](46, kZ), 1e-12, "left");
}

}  // namespace
}  // namespace kv::test
