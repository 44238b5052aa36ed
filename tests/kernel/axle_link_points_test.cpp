#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "kernel/kernel.h"
#include "kernel_rig.h"

namespace kv::test {
namespace {

// Inputs of kernel/axle_sides.txt: right point k = (10k+1, 10k+2, 10k+3), left (10k+5, 10k+6, 10k+7).
constexpr XYZ R3{31, 32, 33}, R4{41, 42, 43}, R5{51, 52, 53};
constexpr XYZ L3m{35, 36, -37}, L4{45, 46, 47}, L4m{45, 46, -47}, L5m{55, 56, -57};
constexpr XYZ R4m{41, 42, -43};
constexpr XYZ kUnset{-1, -1, -1};

struct AxleCase {
    int type, variant;
    XYZ p72, p74, p82, p84, p100, p101, left4, right4;
};

// Each type and lateral-link variant (1: axle end on the right; 0 stands for any other value).
const AxleCase kAxleCases[] = {
    {2, 0, R4, R5, L4m, L5m, kUnset, kUnset, L4, R4},   {2, 1, R4, R5, L4m, L5m, kUnset, kUnset, L4, R4},
    {3, 0, R4, R5, L3m, R3, kUnset, kUnset, R4m, R4},  // left slot: lateral link from the left
    {3, 1, R4, R5, R3, L3m, kUnset, kUnset, R4m, R4},  // ... its axle end on the right
    {4, 0, L3m, R3, L4m, L5m, kUnset, kUnset, L4, L4m}, {4, 1, R3, L3m, L4m, L5m, kUnset, kUnset, L4, L4m},
    {5, 0, R4, R5, L4m, L5m, L3m, R3, L4, R4},          {5, 1, R4, R5, L4m, L5m, R3, L3m, L4, R4},
    {6, 0, R4, R5, L4m, L5m, L3m, R3, L4, R4},          {6, 1, R4, R5, L4m, L5m, R3, L3m, L4, R4},
    {7, 0, R4, R5, L4m, L5m, L3m, R3, L4, R4},          {7, 1, R4, R5, L4m, L5m, R3, L3m, L4, R4},
};

void BuildAxle(KernelRig& rig, int type, int variant, int viewFromFront = 0) {
    rig.Load(LoadPointFixture("kernel/axle_sides.txt"));
    rig.session.SuspensionType = type;
    rig.session.SuspensionSubType = variant;
    rig.prefs.ViewFromFront = viewFromFront;
    for (int p : {100, 101, 110, 111, 112, 113, 114, 115, 116}) {
        for (int col = 1; col <= 3; ++col) rig.RightPointXYZ(p, col) = -1;
    }
    rig.kernel.BuildAxleLinkPoints(rig.RightPointXYZ, rig.LeftPointXYZ);
}

TEST(BuildAxleLinkPoints, EveryTypeAndLateralLinkVariant) {
    for (const AxleCase& c : kAxleCases) {
        KernelRig rig;
        BuildAxle(rig, c.type, c.variant);
        const PointTable& R = rig.RightPointXYZ;
        SCOPED_TRACE(testing::Message() << "type " << c.type << " variant " << c.variant);
        // The same for every type: point 0, the lower links, the anchors (76 and 86 under the
        // upper links' axle ends as step 2 placed them, before the lateral link).
        EXPECT_EQ(RowOf(R, 0), (XYZ{11, 12, 13}));
        EXPECT_EQ(RowOf(rig.LeftPointXYZ, 0), (XYZ{15, 16, 17}));
        EXPECT_EQ(RowOf(R, 71), (XYZ{11, 12, 13}));
        EXPECT_EQ(RowOf(R, 73), (XYZ{21, 22, 23}));
        EXPECT_EQ(RowOf(R, 81), (XYZ{15, 16, -17}));
        EXPECT_EQ(RowOf(R, 83), (XYZ{25, 26, -27}));
        EXPECT_EQ(RowOf(R, 75), (XYZ{11, -500, 13}));
        EXPECT_EQ(RowOf(R, 76), (XYZ{41, 0, 43}));
        EXPECT_EQ(RowOf(R, 85), (XYZ{15, -500, -17}));
        EXPECT_EQ(RowOf(R, 86), (XYZ{45, 0, -47}));
        // By type and variant.
        EXPECT_EQ(RowOf(R, 72), c.p72);
        EXPECT_EQ(RowOf(R, 74), c.p74);
        EXPECT_EQ(RowOf(R, 82), c.p82);
        EXPECT_EQ(RowOf(R, 84), c.p84);
        EXPECT_EQ(RowOf(R, 100), c.p100);
        EXPECT_EQ(RowOf(R, 101), c.p101);
        EXPECT_EQ(RowOf(rig.LeftPointXYZ, 4), c.left4);
        EXPECT_EQ(RowOf(R, 4), c.right4);
        // No Watts link.
        EXPECT_EQ(RowOf(R, 110), kUnset);
        EXPECT_EQ(RowOf(R, 114), kUnset);
    }
}

// The height anchors lie 500 inches down, 1270 in centimetres: the same axle in either unit.
TEST(BuildAxleLinkPoints, HeightAnchorsLieAtTheSameDepthInEitherUnit) {
    for (const auto& [factor, depth] : {std::pair{1.0, -500.0}, std::pair{2.54, -1270.0}}) {
        KernelRig rig;
        rig.prefs.LengthFactor = factor;
        BuildAxle(rig, 3, 2);
        EXPECT_EQ(RowOf(rig.RightPointXYZ, 75), (XYZ{11, depth, 13})) << factor;
        EXPECT_EQ(RowOf(rig.RightPointXYZ, 85), (XYZ{15, depth, -17})) << factor;
    }
}

TEST(BuildAxleLinkPoints, WattsLinkAddsItsPointsAndTheLateralStepStillRuns) {
    for (int type : {2, 3, 4, 5}) {
        for (int view : {0, 1}) {
            KernelRig rig;
            BuildAxle(rig, type, 2, view);
            const PointTable& R = rig.RightPointXYZ;
            SCOPED_TRACE(testing::Message() << "type " << type << " view " << view);
            EXPECT_EQ(RowOf(R, 110), (XYZ{125, 126, -127}));
            EXPECT_EQ(RowOf(R, 111), (XYZ{121, 122, 123}));
            EXPECT_EQ(RowOf(R, 112), (XYZ{225, 226, -227}));
            EXPECT_EQ(RowOf(R, 113), (XYZ{221, 222, 223}));
            // Only point 114 depends on the view: the left point 11 as it stands, or the right one.
            EXPECT_EQ(RowOf(R, 114), view == 1 ? (XYZ{115, 116, 117}) : (XYZ{111, 112, 113}));
            EXPECT_EQ(RowOf(R, 115), RowOf(R, 110));
            EXPECT_EQ(RowOf(R, 116), RowOf(R, 111));
            EXPECT_EQ(RowOf(R, 71), (XYZ{11, 12, 13}));
            EXPECT_EQ(RowOf(R, 81), (XYZ{15, 16, -17}));
            // The lateral-link step as for variant 0.
            for (const AxleCase& c : kAxleCases) {
                if (c.type != type || c.variant != 0) continue;
                EXPECT_EQ(RowOf(R, 72), c.p72);
                EXPECT_EQ(RowOf(R, 74), c.p74);
                EXPECT_EQ(RowOf(R, 82), c.p82);
                EXPECT_EQ(RowOf(R, 84), c.p84);
                EXPECT_EQ(RowOf(R, 100), c.p100);
            }
        }
    }
}

// Squared distances in kernel/mount_points.txt: spring mount 8 to 21, 1, 2, 4, 5, 23: 1, 4, 9, 16,
// 25, 36; shock end 9 to 21, 1, 2, 4: 81, 104, 109, 36; bar mount 25: 101, 64, 109, 116; sensor
// end 54: 101, 104, 49, 116.
struct MountCase {
    int type, springKind, shock, rollBar, sensor;
    std::array<double, 12> expected;  // entries 10 to 15, 25 to 27, 45 to 47
};

TEST(StoreMountLinkLengths, ReferencePointsByTypeSpringKindAndFlags) {
    constexpr double u = -1;  // not written
    const MountCase cases[] = {
        // Independent types: the lower arm 21, 1, 2.
        {0, 0, 1, 1, 1, {1, 4, 9, 81, 104, 109, 101, 64, 109, 101, 104, 49}},
        {1, 1, 1, 1, 1, {1, 4, 9, 81, 104, 109, 101, 64, 109, 101, 104, 49}},  // push rod: still the lower arm
        // Pull rod: the spring mount on the upper arm 23, 4, 5; the others stay on the lower arm.
        {8, 2, 1, 1, 1, {36, 16, 25, 81, 104, 109, 101, 64, 109, 101, 104, 49}},
        {9, 2, 0, 0, 0, {36, 16, 25, u, u, u, u, u, u, u, u, u}},
        // Solid axles: the housing points 21, 1, 4, whatever the spring kind.
        {2, 0, 1, 1, 1, {1, 4, 16, 81, 104, 36, 101, 64, 116, 101, 104, 116}},
        {3, 2, 1, 1, 1, {1, 4, 16, 81, 104, 36, 101, 64, 116, 101, 104, 116}},
        {4, 1, 1, 0, 0, {1, 4, 16, 81, 104, 36, u, u, u, u, u, u}},
        {5, 0, 0, 1, 0, {1, 4, 16, u, u, u, 101, 64, 116, u, u, u}},
        {6, 0, 0, 0, 1, {1, 4, 16, u, u, u, u, u, u, 101, 104, 116}},
        {7, 2, 2, 2, 2, {1, 4, 16, u, u, u, u, u, u, u, u, u}},  // a flag counts only when it is 1
    };
    const int entries[12] = {10, 11, 12, 13, 14, 15, 25, 26, 27, 45, 46, 47};
    for (const MountCase& c : cases) {
        KernelRig rig("kernel/mount_points.txt");
        rig.session.SuspensionType = c.type;
        rig.points.LinkLengthsSq.Fill(-1);
        rig.kernel.StoreMountLinkLengths(c.shock, c.rollBar, c.sensor, c.springKind);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(rig.points.LinkLengthsSq(entries[i]), c.expected[i])
                << "type " << c.type << " spring kind " << c.springKind << " entry " << entries[i];
        }
        EXPECT_EQ(rig.points.LinkLengthsSq(9), -1);
        EXPECT_EQ(rig.points.LinkLengthsSq(16), -1);
    }
}

}  // namespace
}  // namespace kv::test
