#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "kernel/kernel.h"
#include "kernel/line_2d.h"
#include "kernel/link_solver.h"
#include "kernel_rig.h"
#include "platform/conv.h"

namespace kv::test {
namespace {

// An upright line has no slope, no intercept and no height at an x: none, never a stand-in figure;
// and no operation writes into the points it is given.
TEST(Line2D, UprightLinesHaveNoSlopeInterceptOrHeight) {
    EXPECT_FALSE(LineSlope({3, 1}, {3, 9}));
    EXPECT_FALSE(LineSlope({0, 0}, {0, 0}));
    EXPECT_EQ(LineSlope({1, 1}, {3, 5}), 2);
    const Point2D p{3, 1}, q{3, 9};
    EXPECT_FALSE(LineIntercept(p, q));
    EXPECT_FALSE(LineYAtX(p, q, 3));
    EXPECT_FALSE(LineIntercept({0, 1}, {0, 5}));
    // An end on the axis is where the line meets it: 2, not the 1.9999999 of an end moved off it.
    Point2D a{0, 2}, b{2, 4};
    EXPECT_EQ(LineIntercept(a, b), 2);
    EXPECT_EQ(LineIntercept(b, a), 2);
    EXPECT_EQ(a, (Point2D{0, 2}));
    EXPECT_NEAR(*LineIntercept({1, 3}, {4, 9}), 1, 1e-14);
}

// Each of "parallel", "upright" (parallel to the view's vertical, and so the line from a wheel's
// ground point to a centre on its vertical; a steering axis level, upright turned on its side) and
// "no length" is decided by its one share, for every
// type and view: just inside the share it holds, just outside it does not. Links placed by the link
// solve are parallel by its tolerance.
TEST(Line2D, OneShareDecidesParallelUprightAndNoLength) {
    const double in = 0.99e-4, out = 1.01e-4;    // either side of kUprightShare, 1 in 10000
    const double inP = 0.99e-9, outP = 1.01e-9;  // either side of kParallelShare, rounding alone
    const struct {
        const char* what;
        bool holds;
        bool expected;
    } cases[] = {
        {"directions a sine inside apart are parallel", CountAsParallel(inP, 1), true},
        {"directions a sine outside apart are not", CountAsParallel(outP, 1), false},
        {"slopes inside apart are parallel", SlopesParallel(2, 2 + inP * 5), true},
        {"slopes outside apart are not", SlopesParallel(2, 2 + outP * 5), false},
        {"links inside the solve's tolerance are parallel",
         SlopesParallel(2, 2 + in * 5, LinkSolver::ToleranceForIndex(0)), true},
        {"links outside it are not", SlopesParallel(2, 2 + out * 5, LinkSolver::ToleranceForIndex(0)), false},
        {"a lean inside the share is upright", CountAsUpright(in * 7, 7), true},
        {"a lean outside it is not", CountAsUpright(out * 7, -7), false},
        {"an upright line has no slope", !LineSlope({1, 0}, {1 + in * 7, 7}).has_value(), true},
        {"a line leaning outside the share has one", LineSlope({1, 0}, {1 + out * 7, 7}).has_value(), true},
        {"a centre inside the share is on the wheel's vertical", OnTheWheelsVertical(in * 12, 12), true},
        {"a centre outside it is not", OnTheWheelsVertical(-out * 12, 12), false},
        // A steering axis 5 back and 12 across (13 long), rising a share of that.
        {"an axis rising inside the share is level", AxisCountsAsLevel(5, in * 13, 12), true},
        {"one rising outside it is not", AxisCountsAsLevel(-5, -out * 13, 12), false},
        {"an axis of no length is level", AxisCountsAsLevel(0, 0, 0), true},
        {"ends apart by rounding are a link of no length", CountAsNoLength(0.99e-9 * 60, 60), true},
        {"ends a thousandth apart are a link", CountAsNoLength(0.001, 60), false},
        {"ends at the origin are of no length", CountAsNoLength(0, 0), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.holds, c.expected) << c.what;
}

// A link has no length where its ends lie apart by no more than the no-length share of the farther
// end's distance from the origin, whichever way round its ends are given and from a point table
// alike; ends too far out to square raise the fault of the checked arithmetic, none a stand-in.
TEST(LinkHasLength, TheShareOfTheFartherEndAndTheFaultsOfEndsOutOfReach) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        XYZ a, b;
        bool hasLength;
        std::optional<FaultCode> fault;
    } cases[] = {
        {"ends a thousandth apart", {10, 20, 30}, {10, 20, 30.001}, true, {}},
        {"ends at one point", {10, 20, 30}, {10, 20, 30}, false, {}},
        {"ends apart by rounding, 60 out", {0, 0, 60}, {0, 0, 60 + 0.99e-9 * 60}, false, {}},
        {"ends apart just outside the share", {0, 0, 60}, {0, 0, 60 + 1.01e-9 * 60}, true, {}},
        {"both ends at the origin", {0, 0, 0}, {0, 0, 0}, false, {}},
        {"a link from the origin", {0, 0, 0}, {0, 1e-6, 0}, true, {}},
        {"ends too far out to square", {1e200, 0, 0}, {1e200, 0, 1}, false, FaultCode::Overflow},
        {"ends too far apart", {1.7e308, 0, 0}, {-1.7e308, 0, 0}, false, FaultCode::Overflow},
        {"an end at an infinity", {inf, 0, 0}, {0, 0, 0}, false, FaultCode::Overflow},
        {"an end with no value", {std::nan(""), 0, 0}, {0, 0, 0}, false, FaultCode::InvalidCall},
    };
    PointTable table;
    for (const auto& c : cases) {
        for (int col = kX; col <= kZ; ++col) {
            table(7, col) = col == kX ? c.a.X : col == kY ? c.a.Y : c.a.Z;
            table(9, col) = col == kX ? c.b.X : col == kY ? c.b.Y : c.b.Z;
        }
        const std::function<bool()> ways[] = {[&] { return Kernel::LinkHasLength(c.a, c.b); },
                                              [&] { return Kernel::LinkHasLength(c.b, c.a); },
                                              [&] { return Kernel::LinkHasLength(table, 7, 9); }};
        for (const auto& way : ways) {
            if (c.fault) {
                try {
                    way();
                    ADD_FAILURE() << c.what << ": no fault";
                } catch (const RunFault& f) {
                    EXPECT_EQ(f.code(), *c.fault) << c.what;
                }
            } else {
                EXPECT_EQ(way(), c.hasLength) << c.what;
            }
        }
    }
}

// A part is of no length within .02 in, in either unit: its ends typed as decimal figures (neither
// .02 in nor .0508 cm is held exactly), a part at the shortest length or under it has none, and one
// a thousandth of an inch over has one, wherever it stands and whichever way it runs.
TEST(PartHasLength, TheShortestPartIsOneLengthInBothUnits) {
    const double bases[] = {0, 5, 26.6, 120.35, 1000.7};  // inches, the first end's place on each axis
    const struct {
        double inches;
        bool hasLength;
    } lengths[] = {{.019, false}, {.02, false}, {.021, true}};
    for (const double factor : {1.0, 2.54}) {
        for (const double base : bases) {
            for (const auto& l : lengths) {
                for (int axis = 0; axis < 3; ++axis) {
                    // The figures as a person types them in the units in use.
                    const double from = Val(Str(base * factor));
                    const double to = Val(Str(Val(Str(base * factor)) + Val(Str(l.inches * factor))));
                    XYZ a{from, -from, from}, b = a;
                    (axis == 0 ? b.X : axis == 1 ? b.Y : b.Z) = axis == 1 ? -to : to;
                    EXPECT_EQ(Kernel::PartHasLength(a, b, factor), l.hasLength)
                        << l.inches << " in at " << base << " in, factor " << factor << ", axis " << axis;
                    EXPECT_EQ(Kernel::PartHasLength(b, a, factor), l.hasLength);
                }
            }
        }
    }
}

TEST(IntersectLines, CrossingAndParallelLines) {
    const struct {
        Point2D p1, p2, p3, p4, expected;
        bool crosses;
    } cases[] = {
        {{1, 1}, {3, 3}, {1, 3}, {3, 1}, {2, 2}, true},         // crossing at (2, 2)
        {{1, 1}, {2, 2}, {1, 2}, {2, 3}, {100, 101}, true},     // parallel, p4.x >= 0: first slope 1.01
        {{1, 1}, {2, 2}, {1, 2}, {-2, -1}, {-100, -99}, true},  // parallel, p4.x < 0: first slope 0.99
        // Parallel but for the last digit of a slope (a link mirrored from the other side through
        // a computed rotation): the same nudge, not a crossing 1e15 away whose side is noise.
        {{1, 1}, {2, 2}, {1, 2}, {2, 3 + 0x1p-51}, {100, 101}, true},
        {{1, 1}, {2, 2 + 0x1p-51}, {1, 2}, {2, 3}, {100, 101}, true},
        // One line upright at x = 5: the crossing is on it, where y = 2x + 1 passes (11), either
        // way round; not near x = 0, where a line of slope 9999999 through the origin would put it.
        {{5, -3}, {5, 40}, {0, 1}, {2, 5}, {5, 11}, true},
        {{0, 1}, {2, 5}, {5, 40}, {5, -3}, {5, 11}, true},
        // Two upright lines do not cross: the middle between them is the place to mark.
        {{4, 0}, {4, 2}, {6, 1}, {6, 3}, {5, 1.5}, false},
    };
    for (const auto& c : cases) {
        Point2D r;
        EXPECT_EQ(IntersectLines(c.p1, c.p2, c.p3, c.p4, r), c.crosses);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9);
        EXPECT_NEAR(r.y, c.expected.y, 1e-9);
    }
}

TEST(LineYAtX, SlopeAndInterceptInSinglePrecision) {
    const std::optional<double> y = LineYAtX({3, 1}, {6, 2}, 3);
    ASSERT_TRUE(y);
    EXPECT_NE(*y, 1);  // 1/3 in single precision, times 3
    EXPECT_NEAR(*y, 1, 1e-7);
    EXPECT_EQ(LineYAtX({0, 5}, {10, 5}, 123), 5);
}

TEST(RotatePoint2D, AboutACentreWithHeightOffset) {
    Point2D p{3, 1};
    RotatePoint2D(p, {1, 1}, 0, 0);
    EXPECT_NEAR(p.x, 3, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    p = {3, 1};
    RotatePoint2D(p, {1, 1}, M_PI / 2, 0.5);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 3.5, 1e-6);
    p = {-1, 1};  // behind the centre: the angle gains 3.14159
    RotatePoint2D(p, {1, 1}, 0, 0);
    EXPECT_NEAR(p.x, -1, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    // Straight below the centre, turned a quarter turn back: 4 to its right, level with it.
    p = {1, -3};
    RotatePoint2D(p, {1, 1}, M_PI / 2, 0);
    EXPECT_NEAR(p.x, 5, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
}

// A line whose run across its view is rounding alone beside its rise counts as upright, as an exact
// one does: the one parallel test decides it, not the run's last digits. (The crossings of a
// computed link pair, 55.000000099999994 and 55.000000100000015, gave an intercept of -2.6e16.)
TEST(UprightLines, ALineUprightButForRoundingIsUpright) {
    EXPECT_FALSE(LineSlope({3, 1}, {3 + 0x1p-50, 9}));
    EXPECT_FALSE(LineSlope({3, 1}, {3 - 0x1p-50, 9}));
    EXPECT_FALSE(LineIntercept({55.000000099999994, 11}, {55.000000100000015, 14.25}));
    // Not upright: a run of two ten-thousandths of the rise.
    EXPECT_NEAR(*LineIntercept({55, 11}, {55 + 6.5e-4, 14.25}), 11 - 55 * 5000.0, 1e-6);
    // A point straight above the centre but for a last digit on either side turns as one exactly above.
    Point2D exact{1, 5};
    RotatePoint2D(exact, {1, 1}, 0.25, 0);
    for (const double x : {1 - 0x1p-52, 1 + 0x1p-52}) {
        Point2D p{x, 5};
        RotatePoint2D(p, {1, 1}, 0.25, 0);
        EXPECT_EQ(p, exact) << x;
    }
}

TEST(PlacePointByAngles, CarriesTheSourceWithTheSegment) {
    KernelRig rig;
    // Segment first (71) - second (90, from the reference table) and the moved segment third (77) -
    // fourth (73), in the side view.
    rig.Set(71, 0, 0, 4);
    rig.RightPointXYZ(90, kX) = 10;
    rig.Set(73, 5, 15, 0);
    rig.Set(77, 5, 5, 0);
    rig.Set(60, -2, 3, 7.5);  // the source
    // The segment turned by a quarter turn and moved to (5, 5): the source's offset (-2, 3) from
    // the first point becomes (-3, -2) from the third.
    rig.kernel.PlacePointByAngles(71, 90, 77, 73, 60, 61);
    EXPECT_NEAR(rig.At(61).X, 2, 1e-4);
    EXPECT_NEAR(rig.At(61).Y, 3, 1e-4);
    EXPECT_EQ(rig.At(61).Z, 7.5);
    // Unmoved: the third point where the first is, the fourth where the reference second is.
    rig.Set(77, 0, 0, 0);
    rig.Set(73, 10, 0, 0);
    rig.kernel.PlacePointByAngles(71, 90, 77, 73, 60, 61);
    EXPECT_NEAR(rig.At(61).X, -2, 1e-5);
    EXPECT_NEAR(rig.At(61).Y, 3, 1e-5);
}

// The set of kernel/axle_set.txt: lower links cross in the top view at (35, 1.7, 0), upper links at
// (29, 17.7, 0); the side-view lines y = 14.8 + 0.1 x (upper) and y = 5.2 - 0.1 x (lower) cross at
// (-48, 10), where the right lower link's top view is at Z = 22 + 50 * 2/3.
constexpr double kIcZ = 22 + 50.0 * 2 / 3;

void ExpectNear(const XYZ& got, const XYZ& want, double tolerance, const char* what) {
    EXPECT_NEAR(got.X, want.X, tolerance) << what;
    EXPECT_NEAR(got.Y, want.Y, tolerance) << what;
    EXPECT_NEAR(got.Z, want.Z, tolerance) << what;
}

TEST(CalcAxleRollCenter, FourLinkAxleRollAxisThroughTheLinkCrossings) {
    KernelRig rig("kernel/axle_set.txt");
    rig.session.SuspensionType = 2;
    std::optional<double> height = -7, lateral = -7;
    // Static: the roll centre goes to RollCenterA/B; the caller's values are left alone.
    rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
    EXPECT_EQ(height, -7);
    EXPECT_EQ(lateral, -7);
    const double rollHeight = 17.7 + 29 * 16.0 / 6;  // the line (29, 17.7)-(35, 1.7) at X = 0
    EXPECT_NEAR(rig.kernel.RollCenterB.value(), rollHeight, 1e-4);
    EXPECT_NEAR(rig.kernel.RollCenterA.value(), 0, 1e-9);
    ExpectNear(rig.kernel.AxleLinkLineB, {35, 1.7, 0}, 1e-5, "lower crossing");
    ExpectNear(rig.kernel.AxleLinkLineA, {29, 17.7, 0}, 1e-5, "upper crossing");
    ExpectNear(rig.kernel.InstantCentresB(1), {-48, 10, kIcZ}, 1e-4, "static instant centre 1");
    ExpectNear(rig.kernel.InstantCentresB(2), {-48, 10, -kIcZ}, 1e-4, "static instant centre 2");

    // Moved: the same figures from 77, 78, 87, 88, into the moved results and the caller's values.
    rig.kernel.RollCenterA = rig.kernel.RollCenterB = 0;
    rig.kernel.CalcAxleRollCenter(1, height, lateral, 0);
    EXPECT_NEAR(height.value(), rollHeight, 1e-4);
    EXPECT_NEAR(lateral.value(), 0, 1e-9);
    EXPECT_EQ(rig.kernel.RollCenterB, 0);
    ExpectNear(rig.kernel.AxleLinkPoints, {35, 1.7, 0}, 1e-5, "moved lower crossing");
    ExpectNear(rig.kernel.AxleLinkLineC, {29, 17.7, 0}, 1e-5, "moved upper crossing");
    ExpectNear(rig.kernel.InstantCentres(1), {-48, 10, kIcZ}, 1e-4, "moved instant centre 1");
    ExpectNear(rig.kernel.InstantCentres(2), {-48, 10, -kIcZ}, 1e-4, "moved instant centre 2");
}

// The upper links' chassis ends moved straight beside their axle ends, to (2, 16.8, +-5): each upper
// link then runs straight across the car, upright in the top view and in the side view. In the side
// view the lower link crosses the upright upper one where it stands, at X 2, 5.2 - 0.1 x 2 = 5 high,
// on the right lower link at Z 22 (not near X 0, where a slope of 9999999 through the origin put it);
// in the top view the two upper links never cross, so they build no roll axis: no roll centre.
TEST(CalcAxleRollCenter, UprightLinksAreCrossedWhereTheyStandAndBuildNoRollAxis) {
    KernelRig rig("kernel/axle_set.txt");
    rig.session.SuspensionType = 2;
    rig.Set(74, 2, 16.8, 5);
    rig.Set(84, 2, 16.8, -5);
    std::optional<double> height, lateral;
    rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
    EXPECT_FALSE(rig.kernel.RollCenterB);
    EXPECT_FALSE(rig.kernel.RollCenterA);
    ExpectNear(rig.kernel.InstantCentresB(1), {2, 5, 22}, 1e-5, "static instant centre 1");
    ExpectNear(rig.kernel.InstantCentresB(2), {2, 5, -22}, 1e-5, "static instant centre 2");
    EXPECT_FALSE(rig.kernel.InstantCentreDirectionsB(1));
}

// Lower links parallel in the top view (30 in long, rising 2 towards the front: 1 in 15 seen from
// the side) meet at infinity: the roll axis runs through the upper links' crossing the way they
// run. The upper links, 0.6 lateral per unit of X, cross at X = -10/3, height 15 - 1/6, on the
// centre line; at X = 0 the axis is 10/3 / 15 higher: 15 + 1/18. A crossing nudged by 0.01 would
// stand 4400 away at Z = -22, putting the roll centre 0.017 off the centre line of a symmetric
// axle; a last-digit difference of the two slopes would put it where that noise says.
TEST(CalcAxleRollCenter, LinksParallelInTheTopViewMeetAtInfinity) {
    const struct {
        const char* name;
        double leftLowerAxleZ;
        bool upperParallel;
    } cases[] = {
        {"lower links exactly parallel", -22, false},
        {"lower links parallel but for a last digit", -22 + 0x1p-48, false},
        {"both pairs parallel: no roll centre", -22, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KernelRig rig("kernel/axle_set.txt");
        rig.session.SuspensionType = 2;
        const double upperZ = c.upperParallel ? 14 : 2;
        for (int moved : {0, 6}) {
            rig.Set(71 + moved, 0, 4, 22);
            rig.Set(81 + moved, 0, 4, c.leftLowerAxleZ);
            rig.Set(72 + moved, 0, 15, upperZ);
            rig.Set(82 + moved, 0, 15, -upperZ);
        }
        rig.Set(73, 30, 6, 22);
        rig.Set(83, 30, 6, -22);
        rig.Set(74, 20, 16, 14);
        rig.Set(84, 20, 16, -14);
        std::optional<double> height = -7, lateral = -7;
        rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
        std::optional<double> movedHeight = -7, movedLateral = -7;
        rig.kernel.CalcAxleRollCenter(1, movedHeight, movedLateral, 0);
        if (c.upperParallel) {
            EXPECT_FALSE(rig.kernel.RollCenterA.has_value());
            EXPECT_FALSE(rig.kernel.RollCenterB.has_value());
            EXPECT_FALSE(movedHeight.has_value());
            EXPECT_FALSE(movedLateral.has_value());
            continue;
        }
        ASSERT_TRUE(rig.kernel.RollCenterB.has_value());
        EXPECT_NEAR(*rig.kernel.RollCenterB, 15 + 1.0 / 18, 1e-6);  // the side view's heights are Singles
        EXPECT_NEAR(rig.kernel.RollCenterA.value(), 0, 1e-9);
        ASSERT_TRUE(movedHeight.has_value());
        EXPECT_NEAR(*movedHeight, 15 + 1.0 / 18, 1e-6);
        EXPECT_NEAR(movedLateral.value(), 0, 1e-9);
        // The upper crossing the axis runs through is a point; the drawing's lower crossing is the
        // nudged one.
        ExpectNear(rig.kernel.AxleLinkLineA, {-10.0 / 3, 15 - 1.0 / 6, 0}, 1e-5, "upper crossing");
        EXPECT_NEAR(rig.kernel.AxleLinkLineB.X, -4400, 1e-6);
    }
}

// Link crossings that stand at the same X: in the top view the lower links run Z = 22 - .4 X and the
// upper links Z = 11 - .2 X, so both pairs cross on the centre line 55 ahead of the axle, at the
// heights 11 and 14.25. The roll axis through them is upright: it never reaches the plane X = 0, and
// there is no roll centre, at rest or moved (not the intercept of the rounding that leaves the two
// crossings a few digits apart). The two crossings at one point give no axis either.
TEST(CalcAxleRollCenter, LinkCrossingsAtTheSameXGiveNoRollCentre) {
    for (const double upperChassisHeight : {16.0, 17 - 24.0 / 11}) {
        SCOPED_TRACE(upperChassisHeight);
        KernelRig rig("kernel/axle_set.txt");
        rig.session.SuspensionType = 2;
        for (int moved : {0, 6}) {
            rig.Set(71 + moved, 0, 9, 22);
            rig.Set(81 + moved, 0, 9, -22);
            rig.Set(72 + moved, 0, 17, 11);
            rig.Set(82 + moved, 0, 17, -11);
        }
        rig.Set(73, 27.5, 10, 11);
        rig.Set(83, 27.5, 10, -11);
        // 16: the upper crossing 14.25 high; 17 - 24 / 11: 11 high, where the lower crossing is.
        rig.Set(74, 20, upperChassisHeight, 7);
        rig.Set(84, 20, upperChassisHeight, -7);
        std::optional<double> height = -7, lateral = -7;
        rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
        EXPECT_NEAR(rig.kernel.AxleLinkLineB.X, 55, 1e-6);
        EXPECT_NEAR(rig.kernel.AxleLinkLineA.X, 55, 1e-6);
        EXPECT_NEAR(rig.kernel.AxleLinkLineB.Y, 11, 1e-4);
        EXPECT_FALSE(rig.kernel.RollCenterA.has_value());
        EXPECT_FALSE(rig.kernel.RollCenterB.has_value());
        std::optional<double> movedHeight = -7, movedLateral = -7;
        rig.kernel.CalcAxleRollCenter(1, movedHeight, movedLateral, 0);
        EXPECT_FALSE(movedHeight.has_value());
        EXPECT_FALSE(movedLateral.has_value());
    }
}

TEST(CalcAxleRollCenter, ThreeLinkAxleHorizontalLateralLinkGivesItsHeight) {
    // Type 3: the lateral link 84 to 82 (88 moved), level at height 10.
    const struct { double rightZ, leftZ, lateral; } middles[] = {{30, 28, 1}, {30, 30, 0}, {25, 35, -5}};
    for (const auto& m : middles) {
        KernelRig rig("kernel/axle_set.txt");
        rig.session.SuspensionType = 3;
        rig.points.WheelCentres(1, kZ) = m.rightZ;
        rig.points.WheelCentres(2, kZ) = m.leftZ;
        rig.Set(84, 20, 10, -20);
        rig.Set(82, 20, 10, 15);
        rig.Set(88, 20, 10, 17);
        std::optional<double> height = 0, lateral = 0;
        rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
        EXPECT_EQ(lateral, m.lateral);
        EXPECT_NEAR(height.value(), 10, 1e-12);
        EXPECT_EQ(rig.kernel.RollCenterA, m.lateral);
        EXPECT_NEAR(rig.kernel.RollCenterB.value(), 10, 1e-12);
        rig.kernel.CalcAxleRollCenter(1, height, lateral, 0);
        EXPECT_NEAR(height.value(), 10, 1e-12);
    }
}

TEST(CalcAxleRollCenter, ThreeLinkAxleSlopingLateralLinkAndInstantCentres) {
    KernelRig rig("kernel/axle_set.txt");
    rig.session.SuspensionType = 3;
    rig.Set(84, 20, 8, -20);
    rig.Set(82, 20, 12, 20);  // front view: y = 10 + 0.1 z
    rig.Set(88, 20, 13, 20);  // moved: y = 10.5 + 0.125 z
    std::optional<double> height = 0, lateral = 0;
    rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
    EXPECT_NEAR(height.value(), 10.1, 1e-12);
    // Pairs (upper 0, lower 0) and (upper 0, lower 10): the one upper link against each lower link.
    ExpectNear(rig.kernel.InstantCentresB(1), {-48, 10, kIcZ}, 1e-4, "pair 1");
    ExpectNear(rig.kernel.InstantCentresB(2), {-48, 10, -kIcZ}, 1e-4, "pair 2");
    rig.kernel.CalcAxleRollCenter(1, height, lateral, 0);
    EXPECT_NEAR(height.value(), 10.625, 1e-12);
    EXPECT_NEAR(rig.kernel.RollCenterB.value(), 10.1, 1e-12);  // the static result stays

    // Type 4: the lateral link in the upper-link-1 slot, 74 to 72 (78 moved).
    rig.session.SuspensionType = 4;
    rig.Set(74, 20, 8, -20);
    rig.Set(72, 20, 12, 20);
    rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
    EXPECT_NEAR(height.value(), 10.1, 1e-12);
}

TEST(CalcAxleRollCenter, LateralLinkOfTypes5To7) {
    for (int type : {5, 6, 7}) {
        KernelRig rig("kernel/axle_set.txt");
        rig.session.SuspensionType = type;
        rig.Set(100, 0, 8, 20);    // static axle end: front view y = 10 - 0.1 z
        rig.Set(102, 0, 9, 20);    // moved axle end: y = 10.5 - 0.075 z
        rig.Set(101, 0, 12, -20);  // chassis end
        std::optional<double> height = 0, lateral = 0;
        rig.kernel.CalcAxleRollCenter(0, height, lateral, 0);
        EXPECT_EQ(lateral, 1);
        EXPECT_NEAR(height.value(), 9.9, 1e-12);
        EXPECT_EQ(rig.kernel.RollCenterA, 1);
        EXPECT_NEAR(rig.kernel.RollCenterB.value(), 9.9, 1e-12);
        ExpectNear(rig.kernel.InstantCentresB(2), {-48, 10, -kIcZ}, 1e-4, "pair 2");
        // In the gain pass the static phase gives the caller the height at the moved axle end, and
        // still leaves the static roll centre (from nothing filed before: a fresh kernel).
        rig.kernel.RollCenterA = rig.kernel.RollCenterB = 0;
        rig.kernel.CalcAxleRollCenter(0, height, lateral, 1);
        EXPECT_NEAR(height.value(), 10.425, 1e-12);
        EXPECT_EQ(rig.kernel.RollCenterA, 1);
        EXPECT_NEAR(rig.kernel.RollCenterB.value(), 9.9, 1e-12);
        rig.kernel.CalcAxleRollCenter(1, height, lateral, 0);
        EXPECT_NEAR(height.value(), 10.425, 1e-12);
    }
}

// The static phase is kept between calls for the same static axle: whatever was computed in
// between, a later call leaves exactly what a fresh kernel leaves, and any change of what it reads
// (a link end, the lateral link's moved axle end in the gain pass, a wheel centre, the type, the
// gain pass) is seen.
TEST(CalcAxleRollCenter, StaticPhaseIsKeptOnlyForTheSameAxle) {
    struct Step {
        const char* name;
        std::function<void(KernelRig&)> change;
        int gainPass;
    };
    auto set = [](int p, int col, double v) { return [=](KernelRig& r) { r.PointXYZ(p, col) = v; }; };
    auto type = [](int t) { return [=](KernelRig& r) { r.session.SuspensionType = static_cast<std::int16_t>(t); }; };
    auto bar = [](KernelRig& r) {
        r.Set(100, 0, 8, 20);
        r.Set(102, 0, 9, 20);
        r.Set(101, 0, 12, -20);
    };
    const Step steps[] = {
        {"four-link", type(2), 0},
        {"the same again", [](KernelRig&) {}, 0},
        {"a lower link's axle end", set(71, kY, 5.5), 0},
        {"an upper link's chassis end", set(84, kX, 30), 0},
        {"Panhard bar", [&](KernelRig& r) { type(5)(r), bar(r); }, 0},
        {"the same again", [](KernelRig&) {}, 0},
        {"the bar's chassis end", set(101, kY, 12.5), 0},
        {"a wheel centre", [](KernelRig& r) { r.points.WheelCentres(2, kZ) = 29; }, 0},
        {"the gain pass", [](KernelRig&) {}, 1},
        {"the moved axle end in the gain pass", set(102, kY, 9.5), 1},
        {"the moved axle end outside it", set(102, kY, 9.75), 0},
        {"three-link", type(3), 0},
        {"its lateral link", set(82, kY, 11), 0},
        {"the lateral link in the other slot", type(4), 0},
        {"four-link once more", type(2), 0},
    };
    KernelRig kept("kernel/axle_set.txt");
    std::vector<const Step*> done;
    std::optional<double> keptHeight = -7, keptLateral = -7;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        done.push_back(&step);
        step.change(kept);
        // The moved phase in between leaves its own line points and crossings.
        std::optional<double> movedHeight = 0, movedLateral = 0;
        kept.kernel.CalcAxleRollCenter(1, movedHeight, movedLateral, 0);
        const struct {
            std::optional<double> RollCenterA, RollCenterB;
            BoundedArray<XYZ, 1, 2> InstantCentresB;
            XYZ AxleLinkLineA, AxleLinkLineB;
            Point2D LineA, LineB;
            std::optional<double> height, lateral;
        } before{kept.kernel.RollCenterA,
                 kept.kernel.RollCenterB,
                 kept.kernel.InstantCentresB,
                 kept.kernel.AxleLinkLineA,
                 kept.kernel.AxleLinkLineB,
                 kept.kernel.LineA,
                 kept.kernel.LineB,
                 keptHeight,
                 keptLateral};
        kept.kernel.CalcAxleRollCenter(0, keptHeight, keptLateral, step.gainPass);

        // A fresh kernel with the same tables, holding the same results before the call as the kept
        // one held (what a construction does not write stays).
        KernelRig fresh("kernel/axle_set.txt");
        for (const Step* s : done) s->change(fresh);
        Kernel& f = fresh.kernel;
        f.RollCenterA = before.RollCenterA, f.RollCenterB = before.RollCenterB;
        f.InstantCentresB = before.InstantCentresB;
        f.AxleLinkLineA = before.AxleLinkLineA, f.AxleLinkLineB = before.AxleLinkLineB;
        f.LineA = before.LineA, f.LineB = before.LineB;
        std::optional<double> height = before.height, lateral = before.lateral;
        fresh.kernel.CalcAxleRollCenter(0, height, lateral, step.gainPass);
        auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
        EXPECT_EQ(bits(keptHeight.value()), bits(height.value()));
        EXPECT_EQ(bits(keptLateral.value()), bits(lateral.value()));
        const Kernel& a = kept.kernel;
        const Kernel& b = fresh.kernel;
        EXPECT_EQ(bits(a.RollCenterA.value()), bits(b.RollCenterA.value()));
        EXPECT_EQ(bits(a.RollCenterB.value()), bits(b.RollCenterB.value()));
        EXPECT_TRUE(a.InstantCentresB == b.InstantCentresB);
        EXPECT_TRUE(a.AxleLinkLineA == b.AxleLinkLineA && a.AxleLinkLineB == b.AxleLinkLineB);
        EXPECT_TRUE(a.LineA == b.LineA && a.LineB == b.LineB);
    }
}

}  // namespace
}  // namespace kv::test
