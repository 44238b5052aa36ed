// The chassis call's springs, shocks and rockers: which sides get them, the coil's steps, the
// shock's two widths, the top view's circles and the rocker of push-rod and pull-rod layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_rig.h"

namespace kv::test {
namespace {

class SpringsShocksTest : public ::testing::Test {
  protected:
    DrawingRig rig;

    void SetUp() override {
        rig.session().SuspensionType = 0;
        rig.session().ViewMode = kViewFront;
        rig.SetWheelCentres(0, 12.5, 30, 0, 12.5, 30);
        for (int row = 14; row <= 17; ++row) {
            for (int c = 0; c <= 5; ++c) Cell(row, c) = "1";
        }
        Springs("0");
        // Both sides alike: the spring from the arm mount (Z 20, Y 5, X 0.5) straight up to the
        // frame mount (20, 15, 1); the shock from (22, 6, -1) to (16, 16, -2).
        for (int side = 1; side <= 2; ++side) {
            Set(B(), 0, side, 20, 5, 0.5);
            Set(A(), 0, side, 20, 15, 1);
            Set(B(), 3, side, 22, 6, -1);
            Set(A(), 3, side, 16, 16, -2);
        }
    }
    std::string& Cell(int row, int col) { return rig.model->specs.PointSpecText(0, row, col); }
    void Springs(const std::string& item) {
        auto& specs = rig.model->specs;
        specs.SpecText[specs.SpecSectionStart[2] + 4] = item;
    }
    BoundedArray2<double, 0, 15, 1, 2>& A() { return rig.model->analysis.DrawPointsA; }
    BoundedArray2<double, 0, 30, 1, 2>& B() { return rig.model->analysis.DrawPointsB; }
    template <class Array>
    void Set(Array& a, int base, int side, double z, double y, double x) {
        a(base, side) = z;
        a(base + 1, side) = y;
        a(base + 2, side) = x;
    }
    // Leaves out one side's spring and shock rows.
    void NoFittings(int side) {
        const int first = side == kLeftSide ? 3 : 0;
        for (int row = 14; row <= 17; ++row) Cell(row, first) = "";
    }

    // The chassis call's operations after its tires and markers.
    std::vector<DrawOp> Fittings(std::int16_t layout = 0) {
        auto& cells = rig.model->specs.PointSpecText;
        const auto kept = cells;
        for (int row = 14; row <= 17; ++row) {
            for (int c = 0; c <= 5; ++c) cells(0, row, c) = "";
        }
        Chassis(layout);
        const std::size_t base = rig.Ops().size();
        cells = kept;
        Chassis(layout);
        return std::vector<DrawOp>(rig.Ops().begin() + static_cast<std::ptrdiff_t>(base), rig.Ops().end());
    }
    void Chassis(std::int16_t layout) {
        rig.drawing.SetupViewAndDrawChassis(1, 30, 8, 25, 30, 8, 25, 0, 0, layout);
        rig.drawing.SetupViewAndDrawChassis(0, 30, 8, 25, 30, 8, 25, 0, 0, layout);
    }
};

struct StepXY {
    double dx, dy;
};

void ExpectSteps(const std::vector<DrawOp>& ops, std::size_t first, const std::vector<StepXY>& steps,
                 double tol = 1e-12) {
    ASSERT_GE(ops.size(), first + steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const DrawOp& op = ops[first + k];
        EXPECT_NEAR(op.x2 - op.x1, steps[k].dx, tol) << "step " << k;
        EXPECT_NEAR(op.y2 - op.y1, steps[k].dy, tol) << "step " << k;
        if (k > 0) {
            EXPECT_EQ(op.x1, ops[first + k - 1].x2) << "step " << k;
            EXPECT_EQ(op.y1, ops[first + k - 1].y2) << "step " << k;
        }
    }
}

// The coil's unit is the inch in the units in use: a spring 10 inches tall (25.4 cm, drawn in
// centimetres) has four zig-zags either way, each 2 inches wide and tall.
TEST_F(SpringsShocksTest, ACoilTenInchesTallHasFourZigZagsInEitherUnits) {
    NoFittings(kRightSide);
    for (const double u : {1.0, 2.54}) {
        SCOPED_TRACE(u);
        rig.model->prefs.LengthFactor = u;
        Set(B(), 0, kLeftSide, 20 * u, 5 * u, 0.5 * u);
        Set(A(), 0, kLeftSide, 20 * u, 15 * u, 1 * u);
        const auto ops = Fittings();
        // The spring pass: a zero-length line at the arm mount, then the coil in light red.
        ASSERT_GE(ops.size(), 13u);
        EXPECT_TRUE(IsLine(ops[0], 20 * u, 5 * u, 20 * u, 5 * u));
        // n = nearest((10 - 2.5) / 2) = 4; the last piece 10 - 8 - 1 = 1 unit.
        std::vector<StepXY> steps = {{0, 1},  {1, 0}, {-2, 1}, {2, 1}, {-2, 1}, {2, 1},
                                     {-2, 1}, {2, 1}, {-2, 1}, {2, 1}, {-1, 0}, {0, 1}};
        for (StepXY& step : steps) step = {step.dx * u, step.dy * u};
        ExpectSteps(ops, 1, steps, 1e-9);
        EXPECT_NEAR(ops[12].x2, 20 * u, 1e-9);
        EXPECT_NEAR(ops[12].y2, 15 * u, 1e-9);
        for (std::size_t k = 0; k <= 12; ++k) EXPECT_EQ(ops[k].color, QBColor(12)) << k;
        // Then the shock pass; nothing else.
        EXPECT_EQ(ops.size(), 13u + 3u);
    }
}

TEST_F(SpringsShocksTest, ShocksAreARodThenABody) {
    NoFittings(kRightSide);
    auto ops = Fittings();
    ASSERT_EQ(ops.size(), 16u);
    // From the arm mount (22, 6) to the frame mount (16, 16): half at width 2, half at width 6.
    EXPECT_TRUE(IsLine(ops[13], 22, 6, 22, 6));
    EXPECT_TRUE(IsLine(ops[14], 22, 6, 19, 11, 1e-6));
    EXPECT_EQ(ops[14].width, 2);
    EXPECT_TRUE(IsLine(ops[15], 19, 11, 16, 16, 1e-6));
    EXPECT_EQ(ops[15].width, 6);
    EXPECT_EQ(rig.pic.DrawWidth, 1);

    // A strut's shock is 6 and then 10 wide.
    rig.session().SuspensionType = 1;
    ops = Fittings();
    ASSERT_EQ(ops.size(), 16u);
    EXPECT_EQ(ops[14].width, 6);
    EXPECT_EQ(ops[15].width, 10);
    EXPECT_EQ(rig.pic.DrawWidth, 1);
}

TEST_F(SpringsShocksTest, TheRightSideIsMirroredAndALeaningCoilEndsAtItsMount) {
    NoFittings(kLeftSide);
    // The right spring leans 2 inward over its 10 of height.
    Set(A(), 0, kRightSide, 18, 15, 1);
    const auto ops = Fittings();
    ASSERT_EQ(ops.size(), 16u);
    EXPECT_TRUE(IsLine(ops[0], -20, 5, -20, 5));
    // s = 0.2 (a Single): drawn outward from -20 towards -18.
    const double s = static_cast<float>(0.2);
    ExpectSteps(ops, 1, {{s, 1}, {1, 0}, {-2 + s, 1}, {s + 2, 1}}, 1e-7);
    EXPECT_NEAR(ops[12].x2, -18, 1e-6);
    EXPECT_NEAR(ops[12].y2, 15, 1e-12);
    EXPECT_EQ(ops[0].color, QBColor(9));
    // The right shock ends at -16.
    EXPECT_NEAR(ops[15].x2, -16, 1e-6);
}

TEST_F(SpringsShocksTest, CoilsDownwardAndShortEndAtTheirFarMount) {
    NoFittings(kRightSide);
    // Hung downwards: the arm mount above the frame mount, 10 apart.
    Set(B(), 0, kLeftSide, 20, 15, 0.5);
    Set(A(), 0, kLeftSide, 20, 5, 1);
    auto ops = Fittings();
    ExpectSteps(ops, 1,
                {{0, -1},
                 {1, 0},
                 {-2, -1},
                 {2, -1},
                 {-2, -1},
                 {2, -1},
                 {-2, -1},
                 {2, -1},
                 {-2, -1},
                 {2, -1},
                 {-1, 0},
                 {0, -1}});
    EXPECT_EQ(ops[12].y2, 5);

    // 6.5 tall: n = 2.
    Set(B(), 0, kLeftSide, 20, 5, 0.5);
    Set(A(), 0, kLeftSide, 20, 11.5, 1);
    ops = Fittings();
    ASSERT_EQ(ops.size(), 1u + 8u + 3u);
    EXPECT_EQ(ops[8].y2, 11.5);

    // 1 tall, too short for a zig-zag: up, across and back, then down to the mount.
    Set(A(), 0, kLeftSide, 20, 6, 1);
    ops = Fittings();
    ASSERT_EQ(ops.size(), 1u + 4u + 3u);
    ExpectSteps(ops, 1, {{0, 1}, {1, 0}, {-1, 0}, {0, 0}});
    EXPECT_EQ(ops[4].y2, 6);

    // Flat in the front view: no spring (the shock is still drawn).
    Set(A(), 0, kLeftSide, 25, 5.05, 1);
    ops = Fittings();
    EXPECT_EQ(ops.size(), 3u);
    // Flat up to a tenth of an inch in centimetres too: .2 cm (.079 in) draws no spring.
    rig.model->prefs.LengthFactor = 2.54;
    Set(A(), 0, kLeftSide, 25, 5.2, 1);
    ops = Fittings();
    EXPECT_EQ(ops.size(), 3u);
}

TEST_F(SpringsShocksTest, WhichSidesGetASpringOrAShock) {
    // One empty cell of row 15: no spring on that side; its own shock rows still give a shock.
    Cell(15, 4) = "";
    auto ops = Fittings();
    // Right spring (13), then the shocks of both sides (3 each).
    ASSERT_EQ(ops.size(), 13u + 6u);
    EXPECT_EQ(ops[0].color, QBColor(9));
    EXPECT_EQ(ops[13].color, QBColor(12));

    // With springs the shock goes along the spring, from rows 14 and 15: none on that side.
    Springs("1");
    ops = Fittings();
    ASSERT_EQ(ops.size(), 13u + 3u);
    EXPECT_TRUE(IsLine(ops[13], -20, 5, -20, 5));
    EXPECT_TRUE(IsLine(ops[15], -20, 10, -20, 15, 1e-12));

    // Without springs, rows 16 and 17 decide the shock.
    Springs("0");
    Cell(15, 4) = "1";
    Cell(17, 0) = "";
    ops = Fittings();
    ASSERT_EQ(ops.size(), 2u * 13u + 3u);
}

TEST_F(SpringsShocksTest, TheTopViewShowsSpringsAsCircles) {
    rig.session().ViewMode = kViewTop;
    NoFittings(kRightSide);
    // Lying flat: both ends at X 0.5, the spring running from Z 20 to Z 18.
    Set(A(), 0, kLeftSide, 18, 15, 0.5);
    auto ops = Fittings();
    ASSERT_GE(ops.size(), 8u);
    EXPECT_TRUE(IsLine(ops[0], 20, 0.5, 20, 0.5));
    for (int k = 0; k <= 6; ++k) {
        const DrawOp& c = ops[1 + k];
        ASSERT_EQ(c.kind, DrawOpKind::Circle) << k;
        EXPECT_NEAR(c.x1, 20 - 0.4 * (k < 6 ? k : 5), 1e-12) << k;
        EXPECT_EQ(c.y1, 0.5) << k;
        EXPECT_EQ(c.radius, 1.5) << k;
        EXPECT_EQ(c.color, QBColor(k < 6 ? 4 : 12)) << k;
    }

    // The right side's circles run from -20 to -18 in blue, then light blue.
    NoFittings(kLeftSide);
    for (int row = 14; row <= 17; ++row) Cell(row, 0) = "1";
    Set(A(), 0, kRightSide, 18, 15, 0.5);
    ops = Fittings();
    EXPECT_EQ(ops[1].x1, -20);
    EXPECT_EQ(ops[1].color, QBColor(1));
    EXPECT_NEAR(ops[7].x1, -18, 1e-12);
    EXPECT_EQ(ops[7].color, QBColor(9));
}

TEST_F(SpringsShocksTest, RockersOfPushAndPullRods) {
    rig.session().ViewMode = kViewSide;
    NoFittings(kRightSide);
    // Rocker axis 56 (entry 21) and 57 (entry 24), pivot (12), spring end (15), rod end (18), the
    // rod's arm mount (0); side view: x = -X, y = Y.
    Set(B(), 21, kLeftSide, 0, 20, 2);
    Set(B(), 24, kLeftSide, 0, 20, -2);
    Set(B(), 12, kLeftSide, 0, 20, 0);
    Set(B(), 15, kLeftSide, 0, 22, 3);
    Set(B(), 18, kLeftSide, 0, 18, 1);
    Set(B(), 0, kLeftSide, 0, 6, 1.5);
    Set(A(), 0, kLeftSide, 0, 30, 4);
    auto ops = Fittings(1);
    ASSERT_GE(ops.size(), 6u);
    EXPECT_TRUE(IsLine(ops[0], -2, 20, 2, 20));
    EXPECT_EQ(ops[0].style, kDrawDot);
    EXPECT_EQ(ops[1].kind, DrawOpKind::Circle);
    EXPECT_EQ(ops[1].x1, 0);
    EXPECT_EQ(ops[1].y1, 20);
    EXPECT_DOUBLE_EQ(ops[1].radius, 0.35);
    EXPECT_TRUE(IsLine(ops[2], 0, 20, -1, 18));
    EXPECT_TRUE(IsLine(ops[3], -1.5, 6, -1, 18));
    EXPECT_TRUE(IsLine(ops[4], 0, 20, -3, 22));
    // A push rod's spring runs from the frame mount (A entry 0) down to the rocker's spring end.
    EXPECT_TRUE(IsLine(ops[5], -4, 30, -4, 30));
    EXPECT_EQ(ops.back().style, kDrawSolid);
    EXPECT_EQ(rig.pic.DrawStyle, kDrawSolid);

    // A pull rod's spring runs the other way.
    ops = Fittings(2);
    EXPECT_TRUE(IsLine(ops[5], -3, 22, -3, 22));

    // In the front view the axis is not drawn, the pivot is.
    rig.session().ViewMode = kViewFront;
    ops = Fittings(1);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Circle);
}

}  // namespace
}  // namespace kv::test
