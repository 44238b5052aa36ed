// The chassis call's tires (edge on in the front and top views, round in the side view) and its
// roll-centre and instant-centre markers with their clamps, arrows and rims.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing_rig.h"

namespace kv::test {
namespace {

class TiresMarkersTest : public ::testing::Test {
  protected:
    DrawingRig rig;

    void SetUp() override {
        rig.session().SuspensionType = 0;
        rig.session().ViewMode = kViewFront;
        // Both wheel centres 30 out, 12.5 up (half the tire), Z measured outward.
        rig.SetWheelCentres(1, 12.5, 30, -1, 12.5, 30);
        // Markers inside the picture: roll centre (-2, 3), the run's (-1, 4), the second instant
        // centres (20, 5) left and (-21, 6) right, the instant centres (25, 7) and (-26, 8).
        Kernel& k = rig.kernel;
        k.RollCenterA = 2;
        k.RollCenterB = 3;
        k.InstantCentresB[2] = XYZ{9, 5, 20};
        k.InstantCentresB[1] = XYZ{9, 6, 21};
        k.InstantCentres[2] = XYZ{9, 7, 25};
        k.InstantCentres[1] = XYZ{9, 8, 26};
    }
    // The set-up and chassis calls for tires of width 8 and diameter 25 on a half track of 30;
    // returns the index of the chassis call's first operation.
    std::size_t Draw() {
        rig.drawing.SetupViewAndDrawChassis(1, 30, 8, 25, 30, 8, 25, 4, 1, 0);
        const std::size_t first = rig.Ops().size();
        rig.drawing.SetupViewAndDrawChassis(0, 30, 8, 25, 30, 8, 25, 4, 1, 0);
        return first;
    }
    const std::vector<DrawOp>& ops() const { return rig.Ops(); }
    std::vector<const DrawOp*> Circles(std::size_t from) const {
        std::vector<const DrawOp*> out;
        for (std::size_t i = from; i < ops().size(); ++i) {
            if (ops()[i].kind == DrawOpKind::Circle) out.push_back(&ops()[i]);
        }
        return out;
    }
};

// Operations per tire: 6 end lines, and per sidewall a zero-length start and 10 steps.
constexpr std::size_t kTireOps = 6 + 11 + 11;

// A marker's disc (the side view's housing has a white one of its own).
bool IsMarker(const DrawOp& op) {
    return op.kind == DrawOpKind::Circle && op.fillStyle == kFillSolid && op.fillColor != QBColor(15);
}

TEST_F(TiresMarkersTest, AnUnturnedTireIsARectangleWithCutCorners) {
    const std::size_t t = Draw();
    // The right tire centred at (-30, 12.5): half width 4, half height 12.5, corners cut by 0.5.
    const double corners[8][2] = {{-34, 24.5}, {-33.5, 25}, {-26.5, 25}, {-26, 24.5},
                                  {-34, 0.5},  {-33.5, 0},  {-26.5, 0},  {-26, 0.5}};
    const int ends[6] = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        const int k = ends[i];
        EXPECT_TRUE(IsLine(ops()[t + i], corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1]))
            << "line " << k << "-" << k + 1;
        EXPECT_EQ(ops()[t + i].color, QBColor(9));
    }
    // Straight sidewalls from corner 0 to 4 and from 3 to 7 in ten equal steps.
    EXPECT_TRUE(IsLine(ops()[t + 6], -34, 24.5, -34, 24.5));
    for (int k = 1; k <= 10; ++k) {
        const double y = 24.5 - 2.4 * k;
        EXPECT_TRUE(IsLine(ops()[t + 6 + k], -34, y + 2.4, -34, y, 1e-9)) << k;
    }
    EXPECT_TRUE(IsLine(ops()[t + 17], -26, 24.5, -26, 24.5));
    EXPECT_TRUE(IsLine(ops()[t + 27], -26, 0.5 + 2.4, -26, 0.5, 1e-9));

    // The left tire at +30 in light red; its corners stay in the table.
    EXPECT_TRUE(IsLine(ops()[t + kTireOps], 26, 24.5, 26.5, 25));
    EXPECT_EQ(ops()[t + kTireOps].color, QBColor(12));
    const ChassisFittingsWork& w = rig.drawing.Fittings();
    EXPECT_EQ(w.TireOutlineX[0], 26);
    EXPECT_EQ(w.TireOutlineY[0], 24.5);
    EXPECT_EQ(w.TireOutlineX[7], 34);
    EXPECT_EQ(w.TireOutlineY[7], 0.5);
}

TEST_F(TiresMarkersTest, CamberTurnsTheOutlineWithTheProgramsPi) {
    rig.model->analysis.CamberAngles[1] = 3;
    const std::size_t t = Draw();
    const double a = 3 * 3.14159 / 180;
    // Corner 0 (-4, 12) turned about the centre (-30, 12.5).
    const double x = -4 * std::cos(a) - 12 * std::sin(a) - 30;
    const double y = -4 * std::sin(a) + 12 * std::cos(a) + 12.5;
    EXPECT_NEAR(ops()[t].x1, x, 1e-12);
    EXPECT_NEAR(ops()[t].y1, y, 1e-12);
}

TEST_F(TiresMarkersTest, ASteeredTireShowsOneWholeEllipse) {
    // Steered 10 degrees, seen from the front: the sidewall angle is -10, so the sidewall 0-4
    // bulges once towards -x and the sidewall 3-7 twice, once each way.
    rig.points().SteerAngles[1] = 10;
    const std::size_t t = Draw();
    const double e = std::sin(-10 / 57.296) * 25 / 2;  // -2.1706
    // Sidewall 0-4: the middle point (k = 5) lies the full bulge to the left of the line.
    EXPECT_NEAR(ops()[t + 6 + 5].x2, -34 + e, 1e-12);
    EXPECT_NEAR(ops()[t + 6 + 5].y2, 24.5 - 12, 1e-12);
    EXPECT_NEAR(ops()[t + 6 + 10].x2, -34, 1e-12);
    EXPECT_NEAR(ops()[t + 6 + 10].y2, 0.5, 1e-12);
    // The k-th point: P + k/10 (Q - P) + (sqrt(1 - (0.2k - 1)^2) e, 0).
    EXPECT_NEAR(ops()[t + 6 + 2].x2, -34 + std::sqrt(1 - 0.36) * e, 1e-12);
    // Sidewall 3-7 with -10, then with +10.
    EXPECT_NEAR(ops()[t + 17 + 5].x2, -26 + e, 1e-12);
    EXPECT_TRUE(IsLine(ops()[t + 28], -26, 24.5, -26, 24.5));
    EXPECT_NEAR(ops()[t + 28 + 5].x2, -26 - e, 1e-12);
    EXPECT_NEAR(ops()[t + 28 + 10].x2, -26, 1e-12);
    // The left tire follows after 39 operations.
    EXPECT_EQ(ops()[t + 39].color, QBColor(12));
}

TEST_F(TiresMarkersTest, TopAndSideViews) {
    rig.session().ViewMode = kViewTop;
    rig.points().SteerAngles[1] = 0;
    std::size_t t = Draw();
    // Top view: the right tire at (-Z, X) = (-30, 1), the left at (30, -1).
    EXPECT_TRUE(IsLine(ops()[t], -34, 1 + 12, -33.5, 1 + 12.5));
    EXPECT_TRUE(IsLine(ops()[t + kTireOps], 26, -1 + 12, 26.5, -1 + 12.5));

    // Side view: the left tire's circle first, at (-X, Y), then the right one.
    rig.session().ViewMode = kViewSide;
    t = Draw();
    ASSERT_EQ(ops()[t].kind, DrawOpKind::Circle);
    EXPECT_EQ(ops()[t].x1, 1);
    EXPECT_EQ(ops()[t].y1, 12.5);
    EXPECT_EQ(ops()[t].radius, 12.5);
    EXPECT_EQ(ops()[t].color, QBColor(12));
    EXPECT_EQ(ops()[t + 1].x1, -1);
    EXPECT_EQ(ops()[t + 1].color, QBColor(9));
}

TEST_F(TiresMarkersTest, SixMarkersInTheirFillColoursWithoutRims) {
    const std::size_t t = Draw();
    const auto circles = Circles(t + 2 * kTireOps);
    ASSERT_EQ(circles.size(), 6u);
    struct Expected {
        double x, y;
        int fill;
    };
    const Expected expected[6] = {{-2, 3, 7}, {-1, 4, 0}, {20, 5, 7}, {-21, 6, 7}, {25, 7, 12}, {-26, 8, 9}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(circles[i]->x1, expected[i].x) << i;
        EXPECT_EQ(circles[i]->y1, expected[i].y) << i;
        EXPECT_EQ(circles[i]->radius, 0.5) << i;
        EXPECT_EQ(circles[i]->color, QBColor(expected[i].fill)) << i;
        EXPECT_EQ(circles[i]->fillStyle, kFillSolid) << i;
        EXPECT_EQ(circles[i]->fillColor, QBColor(expected[i].fill)) << i;
    }
    EXPECT_EQ(rig.pic.FillStyle, kFillTransparent);

    // Dynamic mode draws each disc again in its rim colour.
    rig.frm.Check3D1.Value = 1;
    const std::size_t t2 = Draw();
    const auto withRims = Circles(t2 + 2 * kTireOps);
    ASSERT_EQ(withRims.size(), 12u);
    const int rims[6] = {0, 0, 12, 9, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(withRims[2 * i]->color, QBColor(expected[i].fill)) << i;
        EXPECT_EQ(withRims[2 * i + 1]->color, QBColor(rims[i])) << i;
        EXPECT_EQ(withRims[2 * i + 1]->x1, expected[i].x) << i;
    }
}

TEST_F(TiresMarkersTest, SideAndTopViewsFlattenTheIndependentMarkers) {
    rig.session().ViewMode = kViewSide;
    std::size_t t = Draw();
    auto circles = Circles(t + 2);
    ASSERT_EQ(circles.size(), 6u);
    for (const DrawOp* c : circles) EXPECT_EQ(c->x1, 0);
    EXPECT_EQ(circles[5]->y1, 8);

    rig.session().ViewMode = kViewTop;
    t = Draw();
    circles = Circles(t + 2 * kTireOps);
    ASSERT_EQ(circles.size(), 6u);
    for (const DrawOp* c : circles) EXPECT_EQ(c->y1, 0);
    EXPECT_EQ(circles[5]->x1, -26);
}

TEST_F(TiresMarkersTest, FarMarkersAreHeldAtTheEdgeWithAnArrow) {
    // The right instant centre 500 to the left of the centre line (drawn at -500), the left one
    // 500 to the right and far above.
    rig.kernel.InstantCentres[1] = XYZ{0, 8, 500};
    rig.kernel.InstantCentres[2] = XYZ{0, 1000, 500};
    const std::size_t t = Draw();
    const ViewSetupValues& s = rig.drawing.SetupValues();
    const auto& o = ops();
    // Marker 5 (left instant centre): held at the top and the right edge, arrow pointing right.
    std::size_t i = t + 2 * kTireOps + 4;
    EXPECT_TRUE(IsLine(o[i], s.MarkerRight, s.MarkerTop, s.MarkerRight + 3, s.MarkerTop));
    EXPECT_TRUE(IsLine(o[i + 1], s.MarkerRight + 3, s.MarkerTop, s.MarkerRight + 2, s.MarkerTop + 1));
    EXPECT_TRUE(IsLine(o[i + 2], s.MarkerRight + 3, s.MarkerTop, s.MarkerRight + 2, s.MarkerTop - 1));
    EXPECT_EQ(o[i].color, QBColor(12));
    EXPECT_EQ(o[i + 3].kind, DrawOpKind::Circle);
    EXPECT_EQ(o[i + 3].x1, s.MarkerRight);
    EXPECT_EQ(o[i + 3].y1, s.MarkerTop);
    // Marker 6 (right instant centre): at the left edge, arrow pointing left.
    i += 4;
    EXPECT_TRUE(IsLine(o[i], s.MarkerLeft, 8, s.MarkerLeft - 3, 8));
    EXPECT_TRUE(IsLine(o[i + 1], s.MarkerLeft - 3, 8, s.MarkerLeft - 2, 9));
    EXPECT_EQ(o[i + 3].x1, s.MarkerLeft);
    EXPECT_EQ(rig.drawing.Fittings().MarkerX, s.MarkerLeft);

    // Seen from the rear the picture is mirrored: the same markers are compared the other way
    // and their arrows still point at the screen's edge.
    rig.model->prefs.ViewFromFront = 0;
    const std::size_t t2 = Draw();
    ASSERT_EQ(rig.drawing.SetupValues().MirrorX, 1);
    const double left = rig.drawing.SetupValues().MarkerLeft;  // positive when mirrored
    const double right = rig.drawing.SetupValues().MarkerRight;
    ASSERT_GT(left, 0);
    i = t2 + 2 * kTireOps + 4;
    // +500 lies beyond the mirrored left limit: held there, the arrow by -p = +3.
    EXPECT_TRUE(IsLine(o[i], left, rig.drawing.SetupValues().MarkerTop, left + 3, rig.drawing.SetupValues().MarkerTop));
    i += 4;
    EXPECT_TRUE(IsLine(o[i], right, 8, right - 3, 8));
}

TEST_F(TiresMarkersTest, SolidAxlesAreNotHeldVerticallyAndTypeTwoHasTenMarkers) {
    // A four-link axle; the housing outline comes from the installation data.
    rig.session().SuspensionType = 2;
    rig.kernel.InstantCentres[1] = XYZ{-5, 1000, 10};
    rig.kernel.AxleLinkLineB = XYZ{1, 2, 3};
    rig.kernel.AxleLinkLineA = XYZ{4, 5, 6};
    rig.kernel.AxleLinkPoints = XYZ{7, 8, 9};
    rig.kernel.AxleLinkLineC = XYZ{10, 11, 12};
    const std::size_t t = Draw();
    std::vector<const DrawOp*> circles;
    for (std::size_t i = t; i < ops().size(); ++i) {
        if (IsMarker(ops()[i])) circles.push_back(&ops()[i]);
    }
    ASSERT_EQ(circles.size(), 10u);
    // Front view of a solid axle: (-Z, Y) for every point.
    const double expected[10][2] = {{-2, 3},  {-1, 4}, {-3, 2},  {-20, 5},  {-6, 5},
                                    {-21, 6}, {-9, 8}, {-25, 7}, {-12, 11}, {-10, 1000}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(circles[i]->x1, expected[i][0]) << i;
        EXPECT_EQ(circles[i]->y1, expected[i][1]) << i;
    }

    // Side view of the other solid axles: (-X, Y), six markers.
    rig.session().SuspensionType = 3;
    rig.session().ViewMode = kViewSide;
    const std::size_t t2 = Draw();
    circles.clear();
    for (std::size_t i = t2; i < ops().size(); ++i) {
        if (IsMarker(ops()[i])) circles.push_back(&ops()[i]);
    }
    ASSERT_EQ(circles.size(), 6u);
    EXPECT_EQ(circles[0]->x1, 0);  // the roll centres stand on the centre line
    EXPECT_EQ(circles[5]->x1, 5);
    EXPECT_EQ(circles[5]->y1, 1000);
}

TEST_F(TiresMarkersTest, MetricMarkersAndCornersScale) {
    rig.model->prefs.LengthFactor = 2.54;
    const std::size_t t = Draw();
    // The corner cut is 0.5 x 2.54.
    EXPECT_TRUE(IsLine(ops()[t], -34, 12.5 + 12.5 - 1.27, -34 + 1.27, 25, 1e-12));
    EXPECT_DOUBLE_EQ(Circles(t + 2 * kTireOps)[0]->radius, 1.27);
}

}  // namespace
}  // namespace kv::test
