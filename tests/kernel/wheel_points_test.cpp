#include <gtest/gtest.h>

#include <cmath>

#include "kernel/kernel.h"
#include "kernel_rig.h"

namespace kv::test {
namespace {

constexpr double kDeg = 57.295827908797776;

// Copies the static knuckle 21, 22, 23 onto its moved twins 41, 42, 43, shifted by (dx, dy, dz).
void MoveKnuckle(KernelRig& rig, double dx, double dy, double dz) {
    for (int p : {21, 22, 23}) rig.Set(p + 20, rig.At(p).X + dx, rig.At(p).Y + dy, rig.At(p).Z + dz);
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
    const struct {
        double halfTrack, spindleLength;
    } cases[] = {{25, 0.1}, {24.95, -0.1}, {25.05, 0.1}, {25.2, 25.2 - 25}, {24.8, 24.8 - 25}};
    for (const auto& c : cases) {
        KernelRig rig("kernel/knuckle_vertical.txt");
        rig.points.HalfTrack(1) = c.halfTrack;
        rig.kernel.PlaceWheelPoints(21, 22, 23, 28, 29, 1);
        EXPECT_DOUBLE_EQ(rig.kernel.SpindleLength(1), c.spindleLength) << c.halfTrack;
        EXPECT_DOUBLE_EQ(rig.At(28).Z, 25 + c.spindleLength) << c.halfTrack;
    }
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
