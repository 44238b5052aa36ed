#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "kernel/kernel.h"
#include "kernel_rig.h"

namespace kv::test {
namespace {

constexpr double kDeg = 57.295827908797776;

// Copies the static knuckle 21, 22, 23 onto its moved twins 41, 42, 43, shifted by (dx, dy, dz).
void MoveKnuckle(KernelRig& rig, double dx, double dy, double dz) {
    for (int p : {21, 22, 23}) rig.Set(p + 20, rig.At(p).X + dx, rig.At(p).Y + dy, rig.At(p).Z + dz);
}

// Every value of the locations' working storage, bit for bit.
std::vector<std::uint64_t> StorageBits(const Kernel::LocateScratch& s) {
    std::vector<std::uint64_t> bits;
    auto put = [&](const double* v, int n) {
        for (int i = 0; i < n; ++i) bits.push_back(std::bit_cast<std::uint64_t>(v[i]));
    };
    put(&s.C[0][0], 9);
    put(s.N, 3);
    put(&s.M[0][0], 12);
    put(s.rowSize, 3);
    put(s.det, 3);
    bits.push_back(static_cast<std::uint64_t>(s.param));
    put(s.lineOffset, 3);
    put(s.lineSlope, 3);
    for (const double v : {s.A, s.B, s.Cq, s.disc, s.tangentDisc}) put(&v, 1);
    put(&s.root[0][0], 6);
    for (const double v : {s.e1, s.e2, s.tested}) put(&v, 1);
    return bits;
}

TEST(PlaceWheelPoints, NoCamberNoToe) {
    KernelRig rig("kernel/knuckle_vertical.txt");
    rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
    EXPECT_EQ(rig.At(29), (XYZ{0, 12, 25}));  // on the knuckle plane at the tire radius
    EXPECT_EQ(rig.At(28), (XYZ{0, 12, 30}));  // the spindle length outboard, at the same height
    EXPECT_EQ(rig.kernel.SpindleLength(1), 5);
    // Squared distances from the knuckle points, by point number.
    EXPECT_EQ(rig.kernel.SpindleEndDistSq(21), 49);
    EXPECT_EQ(rig.kernel.SpindleEndDistSq(22), 52);
    EXPECT_EQ(rig.kernel.SpindleEndDistSq(23), 26);
    EXPECT_EQ(rig.kernel.WheelCentreDistSq(21), 74);
    EXPECT_EQ(rig.kernel.WheelCentreDistSq(22), 77);
    EXPECT_EQ(rig.kernel.WheelCentreDistSq(23), 51);
}

TEST(PlaceWheelPoints, SpindleLengthKeepsClearOfZero) {
    // A tenth of an inch in either unit: .254 cm in metric.
    const struct {
        double lengthFactor, halfTrack, spindleLength;
    } cases[] = {{1, 25, 0.1},         {1, 24.95, -0.1},    {1, 25.05, 0.1},      {1, 25.2, 25.2 - 25},
                 {1, 24.8, 24.8 - 25}, {2.54, 25.2, 0.254}, {2.54, 24.8, -0.254}, {2.54, 25.3, 25.3 - 25}};
    for (const auto& c : cases) {
        KernelRig rig("kernel/knuckle_vertical.txt");
        rig.prefs.LengthFactor = c.lengthFactor;
        rig.points.HalfTrack(1) = c.halfTrack;
        rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
        EXPECT_DOUBLE_EQ(rig.kernel.SpindleLength(1), c.spindleLength) << c.halfTrack;
        EXPECT_DOUBLE_EQ(rig.At(28).Z, 25 + c.spindleLength) << c.halfTrack;
    }
}

// A knuckle whose plane runs straight across the car but for rounding: its points stand on the line
// Y = 7 X in the side view, at X .1, .3 and .2, whose differences leave the plane's normal a Z part of
// 3E-17 where it is 0. The spindle's line across the car runs parallel to the plane, by the one
// parallel test, so the spindle point stays on Z 0 as it does for a plane square to Z exactly, and the
// wheel centre lies the half track out, 30 (not 1E+17 out, the crossing of the rounding).
TEST(PlaceWheelPoints, AKnucklePlaneAcrossTheCarButForRoundingIsNotCrossed) {
    KernelRig rig("kernel/knuckle_vertical.txt");
    rig.Set(21, 0.1, 0.7, 25);
    rig.Set(22, 0.3, 2.1, 24);
    rig.Set(23, 0.2, 1.4, 26);
    rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
    EXPECT_EQ(rig.At(29).Z, 0);
    EXPECT_EQ(rig.At(28).Z, 30);
    EXPECT_EQ(rig.kernel.SpindleLength(1), 30);
}

TEST(PlaceWheelPoints, CamberAndToeInDegreesBuildTheWheel) {
    // Camber -1.5 and toe 0.5 degrees: the spindle axis leans by the camber, the tire contact lands
    // at the half track and the wheel centre near X = 0 at the tire radius.
    KernelRig rig("kernel/knuckle_vertical.txt");
    rig.points.Camber(1) = -1.5;
    rig.points.StaticToe(1) = 0.5;
    rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
    const XYZ c = rig.At(28), s = rig.At(29);
    const double T = rig.kernel.SpindleLength(1);
    // The spindle direction (sin toe, -sin camber, cos camber cos toe) is a unit vector only up to
    // sin(toe) sin(camber) squared, a few parts in 1e8.
    EXPECT_NEAR(std::sqrt(std::pow(c.X - s.X, 2) + std::pow(c.Y - s.Y, 2) + std::pow(c.Z - s.Z, 2)), std::fabs(T),
                1e-6);
    EXPECT_NEAR(std::asin((s.Y - c.Y) / T) * kDeg, -1.5, 1e-9);
    EXPECT_NEAR(std::asin((c.X - s.X) / T) * kDeg, 0.5, 1e-9);
    EXPECT_EQ(s.Z, 25);
    EXPECT_NEAR(c.X, 0, 0.002);
    EXPECT_NEAR(c.Y, 12, 0.002);
    // Down the wheel's centre plane from the wheel centre to the ground: the contact.
    const double camber = -1.5 / kDeg;
    EXPECT_NEAR(c.Z - c.Y * std::tan(camber), 30, 0.005);
}

TEST(ComputeToeAngle, StaticKnuckleGivesTheStaticAngles) {
    KernelRig rig("kernel/knuckle_vertical.txt");
    rig.points.Camber(1) = -1.5;
    rig.points.StaticToe(1) = 0.5;
    rig.kernel.RunAxleDiff(1) = 0.25;
    rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
    MoveKnuckle(rig, 0, 0, 0);
    double camber = 0, toe = 0;
    rig.kernel.ComputeToeAngle(41, 43, 42, 48, 49, 28, 29, camber, toe, 1);
    EXPECT_NEAR(camber, -1.5, 1e-9);
    EXPECT_NEAR(toe, 0.5, 1e-9);
    for (const auto& [moved, fixed] : {std::pair{48, 28}, std::pair{49, 29}}) {
        EXPECT_NEAR(rig.At(moved).X, rig.At(fixed).X, 1e-9);
        EXPECT_NEAR(rig.At(moved).Y, rig.At(fixed).Y, 1e-9);
        EXPECT_NEAR(rig.At(moved).Z, rig.At(fixed).Z, 1e-9);
    }
    EXPECT_NEAR(rig.kernel.ScrubTerm(1), rig.At(48).Z - std::sin(-1.5 / kDeg) * rig.At(29).Y - 0.25, 1e-12);
    EXPECT_EQ(rig.points.SolveStatus, 0);
}

TEST(ComputeToeAngle, KnuckleTurnedInTheFrontViewChangesTheCamberByTheSameAngle) {
    KernelRig rig("kernel/knuckle_vertical.txt");
    rig.points.Camber(1) = -1.5;
    rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
    // Two degrees about the lower ball joint, top outward, then 3 up.
    for (int p : {21, 22, 23}) rig.kernel.RotatePointAbout(21, p, 2 / kDeg, 0, 0, p + 20, 1);
    for (int p : {41, 42, 43}) rig.kernel.OffsetPoint(p, 0, 3, 0, p);
    double camber = 0, toe = 0;
    rig.kernel.ComputeToeAngle(41, 43, 42, 48, 49, 28, 29, camber, toe, 1);
    EXPECT_NEAR(camber, 0.5, 1e-9);
    EXPECT_NEAR(toe, 0, 1e-9);
}

TEST(ComputeToeAngle, MirrorRootFarFromTheStaticCamberIsReplaced) {
    KernelRig rig("kernel/knuckle_inclined.txt");
    rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
    ASSERT_EQ(rig.At(29), (XYZ{0, 12, 25}));
    ASSERT_EQ(rig.At(28), (XYZ{0, 12, 30}));
    // Moved by (0, 3, 3): the wheel centre goes to (0, 15, 33); its mirror image (0, 10, 28) is the
    // root nearer the static wheel centre and reads as a camber of 90 degrees.
    MoveKnuckle(rig, 0, 3, 3);
    double camber = 99, toe = 99;
    rig.kernel.ComputeToeAngle(41, 43, 42, 48, 49, 28, 29, camber, toe, 1);
    EXPECT_NEAR(camber, 0, 1e-9);
    EXPECT_NEAR(toe, 0, 1e-9);
    EXPECT_NEAR(rig.At(48).Y, 15, 1e-9);
    EXPECT_NEAR(rig.At(48).Z, 33, 1e-9);
    EXPECT_EQ(rig.kernel.RootFlipFlag, 0);

    // Within 25 degrees the nearer root stands: the mirror image is taken and reads 90 degrees
    // when the static camber says so.
    rig.points.Camber(1) = 80;
    rig.kernel.ComputeToeAngle(41, 43, 42, 48, 49, 28, 29, camber, toe, 1);
    EXPECT_NEAR(camber, 1.570795 * kDeg, 1e-9);
    EXPECT_NEAR(rig.At(48).Y, 10, 1e-9);
}

// The moved wheel points are placed from one elimination of the knuckle points; every pose gives
// to the bit what two whole locations give (a third with the farther root where the camber flips):
// the points, the status, the working storage a later failing location reads, and the count of
// plain-arithmetic placements. Among the poses: the spindle point placed onto a knuckle point
// (whose move the wheel centre's location must see), knuckle points in a line, spheres that do
// not meet, and coordinates beyond plain arithmetic.
TEST(ComputeToeAngle, WheelPointsFromOneKnuckleEliminationAreThoseOfWholeLocations) {
    struct Call {
        int movedWheelCentre, movedSpindle, staticWheelCentre, staticSpindle;
    };
    const Call usual{48, 49, 28, 29};
    const struct {
        const char* name;
        const char* fixture;
        std::function<void(KernelRig&)> pose;
        Call call;
        double staticCamber;
        bool flips;  // the camber of the nearer root is far from the static one
    } cases[] = {
        {"static knuckle", "kernel/knuckle_vertical.txt", [](KernelRig& r) { MoveKnuckle(r, 0, 0, 0); }, usual, -1.5,
         false},
        {"turned and raised", "kernel/knuckle_vertical.txt",
         [](KernelRig& r) {
             for (int p : {21, 22, 23}) r.kernel.RotatePointAbout(21, p, 2 / kDeg, 0.5 / kDeg, -1 / kDeg, p + 20, 1);
             for (int p : {41, 42, 43}) r.kernel.OffsetPoint(p, -0.5, 3, 0.25, p);
         },
         usual, -1.5, false},
        {"mirror root", "kernel/knuckle_inclined.txt", [](KernelRig& r) { MoveKnuckle(r, 0, 3, 3); }, usual, 0, true},
        {"spindle point onto the upper ball joint", "kernel/knuckle_vertical.txt",
         [](KernelRig& r) { MoveKnuckle(r, 0.5, 1, 0); }, Call{48, 43, 28, 23}, -1.5, false},
        {"knuckle points in a line", "kernel/knuckle_vertical.txt",
         [](KernelRig& r) {
             r.Set(41, 0, 5, 25);
             r.Set(42, 0, 11, 25);
             r.Set(43, 0, 17, 25);
         },
         usual, -1.5, false},
        {"spheres that do not meet", "kernel/knuckle_vertical.txt",
         [](KernelRig& r) {
             MoveKnuckle(r, 0, 0, 0);
             r.Set(43, 1, 40, 25);
         },
         usual, -1.5, false},
        {"coordinates beyond plain arithmetic", "kernel/knuckle_vertical.txt",
         [](KernelRig& r) { MoveKnuckle(r, 0, 1e200, 0); }, usual, -1.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KernelRig shared(c.fixture), whole(c.fixture);
        for (KernelRig* rig : {&shared, &whole}) {
            rig->points.Camber(1) = c.staticCamber;
            rig->points.StaticToe(1) = c.staticCamber == 0 ? 0 : 0.5;
            rig->kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
            c.pose(*rig);
        }
        double camber = 0, toe = 0;
        shared.kernel.ComputeToeAngle(41, 43, 42, c.call.movedWheelCentre, c.call.movedSpindle,
                                      c.call.staticWheelCentre, c.call.staticSpindle, camber, toe, 1);
        EXPECT_EQ(shared.kernel.RootFlipFlag, 0);

        Kernel& k = whole.kernel;
        const int spindleOffset = c.call.movedSpindle - c.call.staticSpindle;
        const int centreOffset = c.call.movedWheelCentre - c.call.staticWheelCentre;
        k.LocatePointFromThreeDistances(41, 43, 42, k.SpindleEndDistSq(41 - spindleOffset),
                                        k.SpindleEndDistSq(43 - spindleOffset), k.SpindleEndDistSq(42 - spindleOffset),
                                        c.call.staticSpindle, c.call.movedSpindle, 0, 0);
        for (int flip = 0; flip <= (c.flips ? 1 : 0); ++flip) {
            k.RootFlipFlag = static_cast<std::int16_t>(flip);
            k.LocatePointFromThreeDistances(
                41, 43, 42, k.WheelCentreDistSq(41 - centreOffset), k.WheelCentreDistSq(43 - centreOffset),
                k.WheelCentreDistSq(42 - centreOffset), c.call.staticWheelCentre, c.call.movedWheelCentre, 0, 0);
        }
        k.RootFlipFlag = 0;

        for (int p = 0; p < kPointCount; ++p) {
            for (int col = kX; col <= kZ; ++col) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(shared.PointXYZ(p, col)),
                          std::bit_cast<std::uint64_t>(whole.PointXYZ(p, col)))
                    << "point " << p << " column " << col;
            }
        }
        EXPECT_EQ(shared.points.SolveStatus, whole.points.SolveStatus);
        EXPECT_EQ(StorageBits(shared.kernel.LocateWorkingStorage()), StorageBits(whole.kernel.LocateWorkingStorage()));
        EXPECT_EQ(shared.kernel.QuickPlacements(), whole.kernel.QuickPlacements());
    }
}

TEST(ComputeToeAngle, ScrubTermReadsPoints48And29) {
    KernelRig rig("kernel/knuckle_vertical.txt");
    rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
    for (int p : {21, 22, 23}) rig.Set(p + 40, rig.At(p).X, rig.At(p).Y, rig.At(p).Z);
    rig.Set(48, 0, 0, 100);
    double camber = 0, toe = 0;
    // Knuckle moved into 61 to 63 and the wheel points into 68 and 69 (offsets of 40).
    rig.kernel.ComputeToeAngle(61, 63, 62, 68, 69, 28, 29, camber, toe, 1);
    EXPECT_NEAR(rig.At(68).Z, 30, 1e-9);
    EXPECT_EQ(rig.kernel.ScrubTerm(1), 100);  // Z of 48 - sin(0) * Y of 29 - 0
}

}  // namespace
}  // namespace kv::test
