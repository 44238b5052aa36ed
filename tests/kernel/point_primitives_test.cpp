#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <type_traits>
#include <vector>

#include "kernel/kernel.h"
#include "kernel/kernel_constants.h"
#include "kernel_rig.h"

namespace kv::test {
namespace {

TEST(KernelConstants, ExactFigures) {
    EXPECT_EQ(kernel::kPi, 3.14159);
    EXPECT_EQ(kernel::kHalfPi, 1.570795);
    EXPECT_EQ(kernel::kDegreesPerRadian, 57.295827908797776);
    EXPECT_DOUBLE_EQ(kernel::kDegreesPerRadian, 180 / 3.14159);
    EXPECT_EQ(kernel::kSegmentDegreesPerRadian, 57.296);
    EXPECT_EQ(kernel::kRoundDegreesPerRadian, 57.3);
    EXPECT_EQ(kernel::kQuarterTurnDegrees, 90);
    EXPECT_EQ(kernel::kParallelShare, 1e-9);
    EXPECT_EQ(kernel::kUprightShare, 0.0001);
    EXPECT_EQ(kernel::kNoLengthShare, 1e-9);
    EXPECT_EQ(kernel::kParallelSlopeNudge, 0.01);
    EXPECT_EQ(kernel::kDeterminantLimit, 0.001);
    EXPECT_EQ(kernel::kTangentLimit, 0.05);
    EXPECT_EQ(kernel::kMinSpindleLength, 0.1);
}

TEST(OffsetPoint, AddsTheOffsetsInXYZOrderFromZYXArguments) {
    KernelRig rig;
    rig.Set(5, 1, 2, 3);
    rig.kernel.OffsetPoint(5, 30, 20, 10, 6);  // offsets Z, Y, X
    EXPECT_EQ(rig.At(6), (XYZ{11, 22, 33}));
    rig.kernel.OffsetPoint(5.0, -3, -2, -1, 5.0);  // in place, Double point numbers
    EXPECT_EQ(rig.At(5), (XYZ{0, 0, 0}));
    EXPECT_EQ(FaultOf([&] { rig.kernel.OffsetPoint(121, 0, 0, 0, 1); }), 9);
}

TEST(RotatePointAbout, SingleAnglesTurnInTheirOwnPlanes) {
    KernelRig rig;
    rig.Set(1, 0, 1, 0);
    rig.kernel.RotatePointAbout(0, 1, 0.5, 0, 0, 2, 1);  // A: Y towards Z (front view)
    EXPECT_NEAR(rig.At(2).Y, std::cos(0.5), 1e-15);
    EXPECT_NEAR(rig.At(2).Z, std::sin(0.5), 1e-15);
    EXPECT_EQ(rig.At(2).X, 0);

    rig.Set(1, 1, 0, 0);
    rig.kernel.RotatePointAbout(0, 1, 0, 0.5, 0, 2, 1);  // B: X towards Z (top view)
    EXPECT_NEAR(rig.At(2).X, std::cos(0.5), 1e-15);
    EXPECT_NEAR(rig.At(2).Z, std::sin(0.5), 1e-15);
    rig.kernel.RotatePointAbout(0, 1, 0, 0, 0.5, 2, 1);  // C: X towards -Y (side view)
    EXPECT_NEAR(rig.At(2).X, std::cos(0.5), 1e-15);
    EXPECT_NEAR(rig.At(2).Y, -std::sin(0.5), 1e-15);

    // About a point: (1, 2, 1) a quarter turn by A about (1, 1, 1).
    rig.Set(7, 1, 1, 1);
    rig.Set(8, 1, 2, 1);
    rig.kernel.RotatePointAbout(7, 8, M_PI / 2, 0, 0, 9, 1);
    EXPECT_NEAR(rig.At(9).X, 1, 1e-15);
    EXPECT_NEAR(rig.At(9).Y, 1, 1e-15);
    EXPECT_NEAR(rig.At(9).Z, 2, 1e-15);
}

TEST(RotatePointAbout, AppliesAThenBThenC) {
    KernelRig rig;
    rig.Set(1, 1, 2, 3);
    rig.kernel.RotatePointAbout(0, 1, 0.3, 0, 0, 2, 1);
    rig.kernel.RotatePointAbout(0, 2, 0, -0.7, 0, 2, 1);
    rig.kernel.RotatePointAbout(0, 2, 0, 0, 1.1, 2, 1);
    rig.kernel.RotatePointAbout(0, 1, 0.3, -0.7, 1.1, 3, 1);
    EXPECT_NEAR(rig.At(3).X, rig.At(2).X, 1e-14);
    EXPECT_NEAR(rig.At(3).Y, rig.At(2).Y, 1e-14);
    EXPECT_NEAR(rig.At(3).Z, rig.At(2).Z, 1e-14);
}

TEST(RotatePointAbout, CacheIsReusedUntilRefreshed) {
    KernelRig rig;
    rig.Set(1, 4, 5, 6);
    rig.Set(3, 1, 1, 1);
    // Before any refresh the cache holds zeros: every target lands on the centre.
    rig.kernel.RotatePointAbout(3, 1, 0.4, 0.5, 0.6, 2, 0);
    EXPECT_EQ(rig.At(2), rig.At(3));
    rig.kernel.RotatePointAbout(0, 1, 0, 0, 0, 2, 0);
    EXPECT_EQ(rig.At(2), (XYZ{0, 0, 0}));

    rig.kernel.RotatePointAbout(3, 1, 0.4, 0.5, 0.6, 10, 1);
    rig.kernel.RotatePointAbout(3, 1, 2.0, -1.0, 3.0, 11, 0);  // angles ignored: cached ones used
    rig.kernel.RotatePointAbout(3, 1, 2.0, -1.0, 3.0, 12, 2);  // only 1 refreshes
    EXPECT_EQ(rig.At(11), rig.At(10));
    EXPECT_EQ(rig.At(12), rig.At(10));
}

TEST(RotatePointAbout, ZeroAnglesAreTheIdentity) {
    KernelRig rig;
    rig.Set(1, 0.1, -7.3, 1e-3);
    rig.kernel.RotatePointAbout(0, 1, 0, 0, 0, 2, 1);
    EXPECT_EQ(rig.At(2), rig.At(1));  // about the origin: exact
    rig.Set(3, 0.3, 2.9, -4.4);
    rig.kernel.RotatePointAbout(3, 1, 0, 0, 0, 4, 1);
    EXPECT_NEAR(rig.At(4).X, 0.1, 1e-15);
    EXPECT_NEAR(rig.At(4).Y, -7.3, 1e-15);
    EXPECT_NEAR(rig.At(4).Z, 1e-3, 1e-15);
}

TEST(RotatePointAbout, ARigidGroupKeepsEveryDistance) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> coordinate(-40, 40);
    std::uniform_real_distribution<double> angle(-3.2, 3.2);
    for (int trial = 0; trial < 200; ++trial) {
        KernelRig rig;
        const std::vector<int> group = {71, 72, 81, 82, 90, 91};
        for (int p : group) rig.Set(p, coordinate(random), coordinate(random), coordinate(random));
        rig.Set(5, coordinate(random), coordinate(random), coordinate(random));
        const int centre = trial % 2 == 0 ? 0 : 5;
        const double a = angle(random), b = angle(random), c = angle(random);
        for (std::size_t i = 0; i < group.size(); ++i) {
            rig.kernel.RotatePointAbout(centre, group[i], a, b, c, group[i] + 20, i == 0 ? 1 : 0);
        }
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (centre != 0) {
                EXPECT_NEAR(rig.kernel.PointDistanceSquared(group[i], 5),
                            rig.kernel.PointDistanceSquared(group[i] + 20, 5), 1e-9);
            } else {
                EXPECT_NEAR(rig.kernel.PointNormSquared(group[i]), rig.kernel.PointNormSquared(group[i] + 20), 1e-9);
            }
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                EXPECT_NEAR(rig.kernel.PointDistanceSquared(group[i], group[j]),
                            rig.kernel.PointDistanceSquared(group[i] + 20, group[j] + 20), 1e-9);
            }
        }
    }
}

TEST(PointDistanceSquared, SumsSquaredDifferencesWithoutRoot) {
    KernelRig rig;
    rig.Set(1, 1, 2, 3);
    rig.Set(2, 4, 6, 15);
    EXPECT_EQ(rig.kernel.PointDistanceSquared(1, 2), 9 + 16 + 144);
    EXPECT_EQ(rig.kernel.PointDistanceSquared(2, 2), 0);
    EXPECT_EQ(rig.kernel.PointNormSquared(1), 14);
    EXPECT_EQ(rig.kernel.PointDistanceSquared(1.4, 2.5), 9 + 16 + 144);  // Double numbers round, halves to even
    EXPECT_EQ(FaultOf([&] { rig.kernel.PointDistanceSquared(1, 121); }), 9);
}

TEST(PointLineDistance, DistanceFromTheLineOfTwoPoints) {
    KernelRig rig;
    rig.Set(1, 1, 1, 1);
    rig.Set(2, 11, 1, 1);
    rig.Set(3, 4, 5, 1);
    double result = -1;
    rig.kernel.PointLineDistance(rig.kernel.PointDistanceSquared(1, 2), rig.kernel.PointDistanceSquared(1, 3), 1, 2, 3,
                                 result);
    EXPECT_NEAR(result, 4, 1e-12);

    EXPECT_EQ(FaultOf([&] { rig.kernel.PointLineDistance(1, 1, 1, 2, 61, result); }), 9);
    EXPECT_EQ(FaultOf([&] { rig.kernel.PointLineDistance(1, 1, 0, 2, 3, result); }), 9);
    rig.Set(4, 1, 1, 1);  // a line of no length divides by zero
    EXPECT_NE(FaultOf([&] { rig.kernel.PointLineDistance(0, 25, 1, 4, 3, result); }), 0);
}

TEST(PointLineDistance, PointOnTheLineGivesZeroWhenRoundingPassesOne) {
    // The measured point lies on the line; the cosine comes out just above 1 in floating point.
    KernelRig rig;
    rig.Set(1, 0, 0, 0);
    rig.Set(2, 0.1, 0.1, 0.3);
    rig.Set(3, 0.2, 0.2, 0.6);
    const double lineSq = rig.kernel.PointDistanceSquared(1, 2);
    const double pointSq = rig.kernel.PointDistanceSquared(1, 3);
    const double cosine = (0.1 * 0.2 + 0.1 * 0.2 + 0.3 * 0.6) / (std::sqrt(lineSq) * std::sqrt(pointSq));
    ASSERT_LT(1 - cosine * cosine, 0) << "fixture no longer shows the rounding";
    double result = -1;
    rig.kernel.PointLineDistance(lineSq, pointSq, 1, 2, 3, result);
    EXPECT_EQ(result, 0);
}

struct SegmentCase {
    const char* name;
    XYZ p, q;
    int view, degrees, reference;
    double expected;
};

TEST(SegmentAngle, ProjectionsQuadrantsAndVerticals) {
    // An upright segment is a quarter turn the way it runs: up from q to p, or down.
    const SegmentCase cases[] = {
        {"upright, up, radians", {0, 10, 5}, {0, 0, 5}, 0, 0, 0, 1.570795},
        {"upright, up, degrees", {0, 10, 5}, {0, 0, 5}, 0, 1, 0, 90},
        {"upright, down, radians", {2, -3, 9}, {2, 0, 1}, 1, 0, 0, -1.570795},
        {"upright, down, degrees", {2, -3, 9}, {2, 0, 1}, 1, 1, 0, -90},
        {"a point: up", {2, 0, 9}, {2, 0, 1}, 1, 0, 0, 1.570795},
        {"forward, side view", {4, 3, 0}, {0, 0, 0}, 1, 0, 0, std::atan(0.75)},
        {"backward, side view, radians", {-4, 3, 0}, {0, 0, 0}, 1, 0, 0, std::atan(-0.75) + 3.14159},
        {"backward, degrees: no quadrant correction", {-4, 3, 0}, {0, 0, 0}, 1, 1, 0, std::atan(-0.75) * 57.296},
        {"front view reads Z, not X", {100, 3, 4}, {-50, 0, 0}, 2, 0, 0, std::atan(0.75)},
        {"q from the reference table", {4, 3, 0}, {0, 0, 0}, 1, 0, 1, std::atan(0.75)},
    };
    for (const SegmentCase& c : cases) {
        KernelRig rig;
        rig.Set(1, c.p.X, c.p.Y, c.p.Z);
        auto& qTable = c.reference == 1 ? rig.RightPointXYZ : rig.PointXYZ;
        qTable(2, kX) = c.q.X;
        qTable(2, kY) = c.q.Y;
        qTable(2, kZ) = c.q.Z;
        if (c.reference == 1) rig.Set(2, 99, 99, 99);
        EXPECT_DOUBLE_EQ(rig.kernel.SegmentAngle(1, 2, c.view, c.degrees, c.reference), c.expected) << c.name;
    }
}

// As a segment's top end passes over its bottom end, its direction turns smoothly through the
// quarter turn, up or down: the upright segment points the way its neighbours on either side do.
TEST(SegmentAngle, TurnsSmoothlyThroughUpright) {
    for (const double rise : {3.0, -3.0}) {
        KernelRig rig;
        rig.Set(2, 5, 1, 0);
        rig.Set(1, 5, 1 + rise, 0);
        const double upright = rig.kernel.SegmentAngle(1, 2, 1, 0, 0);
        EXPECT_NEAR(std::sin(upright), rise > 0 ? 1 : -1, 1e-12) << rise;
        for (const double lean : {1e-2, 1e-5, 1e-10, -1e-10, -1e-5, -1e-2}) {
            rig.Set(1, 5 + lean, 1 + rise, 0);
            const double t = rig.kernel.SegmentAngle(1, 2, 1, 0, 0);
            // Directions apart by the lean over the length, and the kernel's pi (3.14159).
            const double apart = std::hypot(std::cos(t) - std::cos(upright), std::sin(t) - std::sin(upright));
            EXPECT_NEAR(apart, 0, std::fabs(lean) / 3 + 5e-6) << rise << " " << lean;
        }
    }
}

TEST(ArcSin, EdgeValues) {
    const struct {
        double x, expected;
    } cases[] = {{1, 1.570795}, {-1, -1.570795}, {1.5, 0}, {-1.5, 0}, {1.0000000001, 0}, {0, 0}, {0.5, M_PI / 6}};
    for (const auto& c : cases) EXPECT_NEAR(ArcSin(c.x), c.expected, 1e-15) << c.x;
    EXPECT_EQ(ArcSin(1), 1.570795);
    EXPECT_EQ(ArcSin(-1), -1.570795);
}

TEST(PlaneIntersectionDirection, EdgeDirectionScaledBySignedVolume) {
    KernelRig rig;
    rig.Set(1, 0, 0, 0);
    rig.Set(2, 2, 0, 0);
    rig.Set(3, 0, 3, 0);
    rig.Set(4, 0, 0, 5);
    rig.Set(5, 0, 0, -5);
    double x = 0, y = 0, z = 0;
    // D(p) = (2,0,0); D(q) . (D(r) x D(p)) = (0,3,0) . ((0,0,5) x (2,0,0)) = (0,3,0) . (0,10,0) = 30.
    rig.kernel.PlaneIntersectionDirection(1, 2, 3, 4, x, y, z);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    rig.kernel.PlaneIntersectionDirection(1, 2, 3, 5, x, y, z);  // r on the other side of the plane
    EXPECT_EQ(x, -60);
    EXPECT_EQ(FaultOf([&] { rig.kernel.PlaneIntersectionDirection(1, 2, 3, 111, x, y, z); }), 9);
    EXPECT_EQ(FaultOf([&] { rig.kernel.PlaneIntersectionDirection(0, 2, 3, 4, x, y, z); }), 9);
}

// Plane A: Y = 2 through points 1 to 3; plane B: X + Z = 10 through points 4 to 6.
void SetUpPlanes(KernelRig& rig) {
    rig.Set(1, 0, 2, 0);
    rig.Set(2, 1, 2, 0);
    rig.Set(3, 0, 2, 1);
    rig.Set(4, 10, 0, 0);
    rig.Set(5, 0, 0, 10);
    rig.Set(6, 10, 5, 0);
    rig.Set(7, 0, 5, 0);  // a line along Y, normal to plane A ...
    rig.Set(8, 0, 1, 0);
    rig.Set(9, 3, 2, 7);   // ... through a point at Y = 2
    rig.Set(11, 0, 5, 0);  // plane Y = 5, parallel to plane A
    rig.Set(12, 1, 5, 0);
    rig.Set(13, 0, 5, 1);
    rig.points.HalfTrack(1) = 30;
    rig.points.HalfTrack(2) = 28;
    rig.points.Dive = 1.25;
}

TEST(IntersectTwoPlanes, PointsAtXZeroAndAtTheHalfTrack) {
    KernelRig rig;
    SetUpPlanes(rig);
    rig.kernel.IntersectTwoPlanes(1, 2, 3, 4, 5, 6, 50, 52, 1);
    EXPECT_EQ(rig.At(50), (XYZ{0, 2, 10}));
    EXPECT_EQ(rig.At(52), (XYZ{-20, 2, 30}));
    rig.kernel.IntersectTwoPlanes(1, 2, 3, 4, 5, 6, 50, 52, 2);
    EXPECT_EQ(rig.At(52), (XYZ{-18, 2, 28}));
    EXPECT_EQ(FaultOf([&] { rig.kernel.IntersectTwoPlanes(1, 2, 3, 4, 5, 6, 50, 52, 3); }), 9);
}

// A line that does not reach a view's plane crosses it at infinity: the target gets the plane's
// own coordinate and 0, and the view's crossing is the direction of the two planes' lines there,
// of unit length, inboard in the front view and rearwards in the side view.
TEST(IntersectTwoPlanes, ACrossingAtInfinityIsTheDirectionOfThePlanesLines) {
    KernelRig rig;
    SetUpPlanes(rig);
    rig.kernel.IntersectTwoPlanes(1, 2, 3, 4, 5, 6, 50, 52, 2);
    EXPECT_FALSE(rig.kernel.FrontCrossingDirection.has_value());
    EXPECT_FALSE(rig.kernel.SideCrossingDirection.has_value());

    // Parallel level planes (Y = 2 and Y = 5): no line at all, level lines in both views.
    rig.kernel.IntersectTwoPlanes(1, 2, 3, 11, 12, 13, 50, 52, 2);
    EXPECT_EQ(rig.At(50), (XYZ{0, 0, 0}));
    EXPECT_EQ(rig.At(52), (XYZ{0, 0, 28}));
    EXPECT_EQ(rig.kernel.FrontCrossingDirection, (ViewDirection{-1, 0}));
    EXPECT_EQ(rig.kernel.SideCrossingDirection, (ViewDirection{1, 0}));

    // Planes rising 1 in 10 outboard (through 21 to 23 and 24 to 26) and 1 in 12 rearwards: parallel.
    rig.Set(21, 0, 0, 0);
    rig.Set(22, 12, 1, 0);
    rig.Set(23, 0, 1, 10);
    rig.Set(24, 0, 3, 0);
    rig.Set(25, 12, 4, 0);
    rig.Set(26, 0, 4, 10);
    rig.kernel.IntersectTwoPlanes(21, 22, 23, 24, 25, 26, 50, 52, 1);
    const ViewDirection front = rig.kernel.FrontCrossingDirection.value();
    EXPECT_NEAR(front.h, -10 / std::sqrt(101.0), 1e-15);
    EXPECT_NEAR(front.v, -1 / std::sqrt(101.0), 1e-15);
    const ViewDirection side = rig.kernel.SideCrossingDirection.value();
    EXPECT_NEAR(side.h, 12 / std::sqrt(145.0), 1e-15);
    EXPECT_NEAR(side.v, 1 / std::sqrt(145.0), 1e-15);

    // Level pivot axes, the second plane level too: the line runs fore and aft, crossing X = 0 at
    // a point, and in side view the lines are level.
    rig.Set(22, 12, 0, 0);
    rig.Set(25, 12, 3, 0);
    rig.Set(26, 0, 3, 10);
    rig.kernel.IntersectTwoPlanes(21, 22, 23, 24, 25, 26, 50, 52, 1);
    EXPECT_FALSE(rig.kernel.FrontCrossingDirection.has_value());
    EXPECT_EQ(rig.At(50), (XYZ{0, 3, 30}));
    EXPECT_EQ(rig.kernel.SideCrossingDirection, (ViewDirection{1, 0}));
}

// A plane that holds the upright but for rounding (X = .3 Z, through points computed from that
// rule: its normal's Y part is 7e-18, not 0) cannot give the crossing's height: the other plane,
// Y = 2 + .1 X + .5 Z, gives it, as for a plane exactly upright. At X = 0 the crossing is at Z 0 and
// height 2, not a height of the rounding's size divided by 7e-18; so too a vertical segment's angle
// that its run's last digit would tip from +90 to -90 degrees.
TEST(IntersectTwoPlanes, APlaneUprightButForRoundingIsUpright) {
    KernelRig rig;
    rig.points.HalfTrack(1) = 30;
    rig.Set(1, 0.3 * 0.7, 0.2, 0.7);
    rig.Set(2, 0.3 * 0.1, 5.3, 0.1);
    rig.Set(3, 0.3 * 0.4, 9.1, 0.4);
    rig.Set(4, 0, 2, 0);
    rig.Set(5, 1, 2.1, 0);
    rig.Set(6, 0, 2.5, 1);
    rig.kernel.IntersectTwoPlanes(1, 2, 3, 4, 5, 6, 50, 52, 1);
    EXPECT_NEAR(rig.At(50).Y, 2, 1e-12);
    EXPECT_NEAR(rig.At(50).Z, 0, 1e-12);
    // At the half track: X = 9, height 2 + .9 + 15.
    EXPECT_NEAR(rig.At(52).X, 9, 1e-9);
    EXPECT_NEAR(rig.At(52).Y, 17.9, 1e-9);

    rig.Set(7, 0, 10, 0);
    const double up = rig.kernel.SegmentAngle(7, 8, 1, 1, 0);
    for (const double x : {0x1p-50, -0x1p-50}) {
        rig.Set(7, x, 10, 0);
        rig.Set(8, 0, 0, 0);
        EXPECT_EQ(rig.kernel.SegmentAngle(7, 8, 1, 1, 0), up) << x;
    }
}

TEST(IntersectNormalPlaneWithPlane, PlaneThroughRNormalToTheLine) {
    KernelRig rig;
    SetUpPlanes(rig);
    rig.kernel.IntersectNormalPlaneWithPlane(7, 8, 9, 4, 5, 6, 51, 52, 1);
    EXPECT_EQ(rig.At(51), (XYZ{0, 2, 10}));
    EXPECT_EQ(rig.At(52), (XYZ{-20, 2, 30}));
    rig.kernel.IntersectNormalPlaneWithPlane(7, 8, 9, 11, 12, 13, 51, 52, 1);
    EXPECT_EQ(rig.At(51), (XYZ{0, 0, 0}));
    EXPECT_EQ(rig.At(52), (XYZ{0, 0, 30}));
    EXPECT_EQ(rig.kernel.FrontCrossingDirection, (ViewDirection{-1, 0}));
    EXPECT_EQ(rig.kernel.SideCrossingDirection, (ViewDirection{1, 0}));
    // p and q in one place: 0 / 0.
    EXPECT_EQ(FaultOf([&] { rig.kernel.IntersectNormalPlaneWithPlane(7, 11, 9, 4, 5, 6, 51, 52, 1); }), 6);
}

TEST(SeriesRate, RollStiffnessOfTwoRatesInSeries) {
    static_assert(std::is_same_v<decltype(SeriesRate(1, 1, 1, 1, 1)), float>);
    const struct {
        float k1, k2, r, s, t, expected;
    } cases[] = {
        {0, 0, 5, 2, 0.5f, 0},           // no wheel rates
        {5, -5, 5, 2, 0.5f, 0},          // the sum is 0: no division
        {100, 100, 5, 2, 0.5f, 15150},   // k1 = k2 = k: 12 r^2 (s t^2 + k / 2)
        {100, 300, 4.5f, 0, 0, 18225},   // no bar: 12 * 20.25 * 75
        {150, 50, 2, 400, 0.25f, 3000},  // 12 * 4 * (25 + 37.5)
    };
    for (const auto& c : cases) EXPECT_EQ(SeriesRate(c.k1, c.k2, c.r, c.s, c.t), c.expected) << c.k1 << " " << c.k2;
}

}  // namespace
}  // namespace kv::test
