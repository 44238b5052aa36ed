// The side, top and front views of the linkage for every suspension type, as golden display lists
// (tests/fixtures/drawing/golden/<fixture>.<variant>.txt: each view's left-side and right-side call
// in user coordinates, with colours, widths and styles), and hand-worked checks of what the goldens
// hold.
//
// To accept new goldens after a deliberate change of the drawing:
//   KV_UPDATE_GOLDENS=1 ./tests/test_drawing --gtest_filter='*LinkageViewGolden*'
// and review the changed files with git diff.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_rig.h"
#include "golden_text.h"
#include "linkage_view_cases.h"

namespace kv::test {
namespace {

const char* ViewName(std::int16_t view) {
    switch (view) {
        case kViewFront: return "front";
        case kViewSide: return "side";
        default: return "top";
    }
}

// The figures from..to of a picture in the display list's text form.
std::string DumpOps(const PictureBox& pic, std::size_t from, std::size_t to) {
    DisplayList part;
    for (std::size_t i = from; i < to; ++i) part.Add(pic.Drawing().Ops()[i]);
    return part.Dump();
}

// The three views of one case: the two calls of each, after the view's set-up call.
std::string DrawAllViews(const LinkageViewCase& c) {
    const PointFixture f = LoadLinkageFixture(c.fixture);
    std::string text = "# " + c.Name() + ": the linkage calls of each view (left side, then right side)\n";
    for (std::int16_t view : {kViewFront, kViewSide, kViewTop}) {
        DrawingRig rig;
        const LinkageViewDrawn drawn = DrawLinkageView(f, c, view, *rig.model, rig.kernel, rig.drawing, rig.pic);
        const std::string head = std::string("== ") + ViewName(view) + " view, ";
        text += head + "left call\n" + DumpOps(rig.pic, drawn.leftFrom, drawn.rightFrom);
        text += head + "right call\n" + DumpOps(rig.pic, drawn.rightFrom, drawn.rightTo);
    }
    return text;
}

class LinkageViewGolden : public ::testing::TestWithParam<LinkageViewCase> {};

TEST_P(LinkageViewGolden, MatchesItsDisplayList) {
    const LinkageViewCase& c = GetParam();
    const std::string actual = DrawAllViews(c);
    const std::filesystem::path golden = FixturePath("drawing/golden/" + c.Name() + ".txt");
    EXPECT_TRUE(MatchesGolden(actual, golden, c.Name()));
}

INSTANTIATE_TEST_SUITE_P(EveryType, LinkageViewGolden, ::testing::ValuesIn(LinkageViewCases()),
                         [](const ::testing::TestParamInfo<LinkageViewCase>& info) {
                             std::string name = info.param.Name();
                             for (char& ch : name) {
                                 if (ch == '.') ch = '_';
                             }
                             return name;
                         });

// ---- Figures worked out by hand from the fixtures

struct Figure {
    std::string caseName;  // <fixture>.<variant> of LinkageViewCases()
    std::int16_t view;
    std::int16_t side;
    DrawOpKind kind;
    double x1, y1, x2, y2;  // a circle: centre (x1, y1), radius x2
    int colour;             // QBColor number
    int width;
    int style;
    const char* what;
};

// The figures of one call of one view.
std::vector<DrawOp> CallFigures(const std::string& caseName, std::int16_t view, std::int16_t side) {
    for (const LinkageViewCase& c : LinkageViewCases()) {
        if (c.Name() != caseName) continue;
        const PointFixture f = LoadLinkageFixture(c.fixture);
        DrawingRig rig;
        const LinkageViewDrawn drawn = DrawLinkageView(f, c, view, *rig.model, rig.kernel, rig.drawing, rig.pic);
        const auto& ops = rig.Ops();
        return side == kLeftSide ? std::vector<DrawOp>(ops.begin() + drawn.leftFrom, ops.begin() + drawn.rightFrom)
                                 : std::vector<DrawOp>(ops.begin() + drawn.rightFrom, ops.begin() + drawn.rightTo);
    }
    ADD_FAILURE() << "no case " << caseName;
    return {};
}

bool Matches(const DrawOp& op, const Figure& f) {
    constexpr double tol = 1e-6;
    auto near = [](double a, double b) { return std::abs(a - b) <= tol; };
    if (op.kind != f.kind || op.color != QBColor(f.colour) || op.width != f.width || op.style != f.style) return false;
    if (f.kind == DrawOpKind::Circle) return near(op.x1, f.x1) && near(op.y1, f.y1) && near(op.radius, f.x2);
    return near(op.x1, f.x1) && near(op.y1, f.y1) && near(op.x2, f.x2) && near(op.y2, f.y2);
}

TEST(LinkageViewFigures, WorkedByHand) {
    // The double A-arm's rack: inner tie-rod points L3 (-7, 10.7, 12.5) and R3 (-7, 10.5, 12.5)
    // as entered, dive 0.5, and on the right call a roll of -1.5 degrees: 0.3 x 25 x sin(-1.5
    // degrees) = -0.196327112. Start y = 10.7 - 0.2 x 0.2 - 0.5 + 0.196327112, end y = 10.7 - 0.8 x
    // 0.2 - 0.5 - 0.196327112.
    const double rackStartY = 10.356327112;
    const double rackEndY = 9.843672888;
    // The side view's picture: ScaleWidth 80.16826629638672 (1.15 x 25 / K in single precision),
    // ScaleHeight -35.9375 after the set-up's Scale.
    const double sw = 80.16826629638672;
    const double sh = -35.9375;
    const std::vector<Figure> figures = {
        {"double_a_arm.bare", kViewFront, kRightSide, DrawOpKind::Line, 7.5, rackStartY, -7.5, rackEndY, 7, 3, 0,
         "front rack housing: 20 and 80 per cent of the way from L3 (+Z) to R3 (-Z)"},
        {"double_a_arm.bare", kViewSide, kRightSide, DrawOpKind::Line, 7, rackStartY, 7, rackEndY, 7, 3, 0,
         "side rack housing at x = -X"},
        {"double_a_arm.bare", kViewTop, kRightSide, DrawOpKind::Line, 7.5, -7, -7.5, -7, 7, 3, 0,
         "top rack housing, no dive or roll"},
        {"double_a_arm.bare", kViewFront, kRightSide, DrawOpKind::Line, 12.5, 10.2, -12.5, 10, 7, 1, 0,
         "front: the moved inner tie-rod points joined"},
        {"double_a_arm.bare", kViewSide, kLeftSide, DrawOpKind::Line, 0.40 * sw, -0.30 * sh, 0.45 * sw, -0.30 * sh, 0,
         1, 0, "side arrow shaft"},
        {"double_a_arm.bare", kViewSide, kRightSide, DrawOpKind::Line, 0.45 * sw, -0.30 * sh, 0.43 * sw, -0.27 * sh, 0,
         1, 0, "side arrow head"},
        // The top view's height is -35.9375 seen from the front and +35.9375 from the rear; k turns
        // with it, so the arrow stays on the same end of the car.
        {"double_a_arm.bare", kViewTop, kLeftSide, DrawOpKind::Line, 0, 0.30 * sh, 0, 0.35 * sh, 0, 1, 0,
         "top arrow seen from the front"},
        {"double_a_arm.from_rear", kViewTop, kLeftSide, DrawOpKind::Line, 0, 0.35 * sh, 0.015 * sw, 0.32 * sh, 0, 1, 0,
         "top arrow seen from the rear: -0.015 W with W negative"},
        // The anti-roll bar, mounts P45 left (-2, 8, 20.3) and right (-2, 8, 20), right tire 25.
        {"double_a_arm.full", kViewFront, kRightSide, DrawOpKind::Line, 20.3, 8, 0.7 * 20.3, 0.8 * 8, 10, 1, 0,
         "front bar: drop link from the left mount"},
        {"double_a_arm.full", kViewSide, kRightSide, DrawOpKind::Line, 2, 8, 2 + 7.5, 6.4, 10, 1, 0,
         "side bar: arm from the left mount, 0.3 x 25 behind"},
        {"double_a_arm.full", kViewTop, kRightSide, DrawOpKind::Line, 0.7 * -20, -2 - 7.5, -20, -2, 10, 1, 0,
         "top bar: arm to the right mount"},
        // The side-view instant centre P52 of the strut lies 2500 ahead: its X is cut to 5 W with
        // its sign, its Y kept.
        {"strut.full", kViewSide, kRightSide, DrawOpKind::Line, -6, 8, 5 * sw, -40, 9, 1, 2,
         "strut extension line from P1 to the cut P52"},
        // Metric units: the circle radii are 0.2 and 0.6 times 2.54.
        {"strut.metric", kViewFront, kLeftSide, DrawOpKind::Circle, 17, 18.7, 0.508, 0, 12, 1, 0, "metric sensor end"},
        {"strut.metric", kViewFront, kRightSide, DrawOpKind::Circle, -26, 7, 1.524, 0, 9, 1, 0, "metric ball joint"},
        // Type 4's lateral bar: its axle end P78 (3, 16, -20.3) with a bracket down to the axle line
        // at 13.25, a foot one unit wide.
        {"three_link_left_upper_sub0.bare", kViewFront, kLeftSide, DrawOpKind::Line, 20.3, 16, 19.8, 13.25, 0, 4, 0,
         "bracket at P78, first foot line"},
        {"three_link_left_upper_sub0.bare", kViewFront, kLeftSide, DrawOpKind::Line, 20.3, 16, 20.8, 13.25, 0, 4, 0,
         "bracket at P78, last foot line"},
        {"three_link_left_upper_sub0.bare", kViewFront, kRightSide, DrawOpKind::Line, 20.3, 16, -18, 16.5, 0, 2, 0,
         "type 4 lateral bar P78-P74 in black"},
        // The Watts link's pivot R114 (4, 15.5, 0): its bracket from 15.5 down to 13.25.
        {"three_link_right_upper_sub2.bare", kViewFront, kLeftSide, DrawOpKind::Line, 0, 15.5, 0.5, 13.25, 0, 4, 0,
         "bracket at the Watts pivot"},
        // Type 6's links five pixels wide, the bar kept with a Watts sub-type.
        {"four_link_wide.bare", kViewSide, kLeftSide, DrawOpKind::Line, 22, 9.5, -2, 7.5, 7, 5, 0,
         "type 6 lower link as entered, wide"},
        {"four_link_wide.watts", kViewFront, kRightSide, DrawOpKind::Line, 20.3, 16, -18, 16.5, 0, 2, 0,
         "type 6 lateral bar P102-P101 with a Watts sub-type"},
    };
    for (const Figure& f : figures) {
        const std::vector<DrawOp> ops = CallFigures(f.caseName, f.view, f.side);
        int found = 0;
        for (const DrawOp& op : ops) found += Matches(op, f) ? 1 : 0;
        EXPECT_GE(found, 1) << f.caseName << ", view " << f.view << ", side " << f.side << ": " << f.what;
    }
}

// A bracket's foot is an inch wide in either unit: 2.54 cm in metric. Type 4's bracket at P78
// (20.3, 16 in the front view) down to the axle line at 13.25.
TEST(LinkageViewFigures, ABracketFootIsAnInchWideInEitherUnit) {
    for (const bool metric : {false, true}) {
        LinkageViewCase c = Bare("three_link_left_upper_sub0");
        c.metric = metric;
        const PointFixture f = LoadLinkageFixture(c.fixture);
        DrawingRig rig;
        const LinkageViewDrawn drawn = DrawLinkageView(f, c, kViewFront, *rig.model, rig.kernel, rig.drawing, rig.pic);
        std::vector<double> feet;
        for (auto op = rig.Ops().begin() + drawn.leftFrom; op != rig.Ops().begin() + drawn.rightFrom; ++op) {
            if (op->kind == DrawOpKind::Line && op->width == 4 && std::abs(op->x1 - 20.3) < 1e-6 &&
                std::abs(op->y1 - 16) < 1e-6)
                feet.push_back(op->x2);
        }
        const double half = metric ? 1.27 : 0.5;
        ASSERT_EQ(feet.size(), 3u) << metric;
        EXPECT_NEAR(feet[0], 20.3 - half, 1e-6) << metric;
        EXPECT_NEAR(feet[1], 20.3, 1e-6) << metric;
        EXPECT_NEAR(feet[2], 20.3 + half, 1e-6) << metric;
    }
}

// What the sub-types leave out, beyond the goldens: the lateral bar's line gives way to the Watts
// link, and type 4 with a Watts link draws its right upper link rows nowhere in the front view.
TEST(LinkageViewFigures, WattsLinkReplacesTheBar) {
    auto hasLine = [](const std::vector<DrawOp>& ops, double x1, double y1, double x2, double y2) {
        for (const DrawOp& op : ops) {
            if (IsLine(op, x1, y1, x2, y2, 1e-9)) return true;
        }
        return false;
    };
    // Type 4's bar P78-P74, the link set drawn at x = -Z.
    const PointFixture sub0 = LoadLinkageFixture("three_link_left_upper_sub0");
    const PointFixture sub2 = LoadLinkageFixture("three_link_left_upper_sub2");
    auto p = [](const PointFixture& f, int n) { return Point2D{-f.PointXYZ(n, kZ), f.PointXYZ(n, kY)}; };
    const auto front0 = CallFigures("three_link_left_upper_sub0.bare", kViewFront, kRightSide);
    const auto front2 = CallFigures("three_link_left_upper_sub2.bare", kViewFront, kRightSide);
    EXPECT_TRUE(hasLine(front0, p(sub0, 78).x, p(sub0, 78).y, p(sub0, 74).x, p(sub0, 74).y));
    EXPECT_FALSE(hasLine(front2, p(sub2, 78).x, p(sub2, 78).y, p(sub2, 74).x, p(sub2, 74).y));
    // The side view of type 3 with a Watts link: no P88-P84 line.
    const PointFixture three = LoadLinkageFixture("three_link_right_upper_sub2");
    const auto side = CallFigures("three_link_right_upper_sub2.bare", kViewSide, kRightSide);
    auto q = [&](int n) { return Point2D{-three.PointXYZ(n, kX), three.PointXYZ(n, kY)}; };
    EXPECT_FALSE(hasLine(side, q(88).x, q(88).y, q(84).x, q(84).y));
}

}  // namespace
}  // namespace kv::test
