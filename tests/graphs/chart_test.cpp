// The chart: axes as shown (divided from zero outwards), the layout as a golden display list, the
// geometry read back, hit tests, hidden sets and the overlay.
//
// To accept a new golden after a deliberate change of the layout:
//   KV_UPDATE_GOLDENS=1 ./tests/test_graphs --gtest_filter='ChartGolden*'
#include "graphs/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "../drawing/golden_text.h"
#include "platform/canvas.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv::test {
namespace {

std::filesystem::path Golden(const std::string& name) {
    return std::filesystem::path(KV_FIXTURES_DIR) / "graphs" / "golden" / (name + ".txt");
}

// Three sets of five points across zero: a rising line, a falling one and a parabola.
Chart ThreeSets() {
    Chart c;
    c.SetNumSets(3);
    c.SetNumPoints(5);
    for (int j = 1; j <= 5; ++j) {
        const float x = static_cast<float>(j - 3);  // -2 .. 2
        c.SetPoint(1, j, x, 2 * x);
        c.SetPoint(2, j, x, 1 - x);
        c.SetPoint(3, j, x, x * x - 3);
    }
    for (int s = 1; s <= 3; ++s) c.SetPattern(s, static_cast<std::int16_t>(s - 1));
    c.xAxis = ChartAxis{2, -2, 4, true, ".000"};
    c.yAxis = ChartAxis{6, -4, 3, true, ".00"};
    return c;
}

TEST(ChartAxes, ZeroCrossingAxesAreDividedFromZero) {
    Chart c = ThreeSets();
    c.Draw();
    // -4..6 in 3 divisions: the step is the larger side over the count, 2; 3 above and 2 below.
    EXPECT_DOUBLE_EQ(c.ShownY().step, 2);
    EXPECT_EQ(c.ShownY().above, 3);
    EXPECT_EQ(c.ShownY().below, 2);
    EXPECT_EQ(AxisTicks(c.ShownY()), (std::vector<double>{-4, -2, 0, 2, 4, 6}));
    // An axis on one side of zero is divided from its minimum.
    c.yAxis = ChartAxis{2.9, 2.2, 7, true, ""};
    c.Draw();
    EXPECT_EQ(c.ShownY().Divisions(), 7);
    EXPECT_NEAR(c.ShownY().step, 0.1, 1e-12);
    // Without the binding mode the axis takes the shown data, rounded out.
    c.yAxis.userScale = false;
    c.Draw();
    EXPECT_LE(c.ShownY().min, -4);  // set 1 runs from -4 to 4
    EXPECT_GE(c.ShownY().max, 4);
    EXPECT_LT(c.ShownY().max, 6);
}

TEST(ChartGolden, ThreeSetsWithPatternsOnAZeroAnchoredAxis) {
    Chart c = ThreeSets();
    c.printStyle = true;  // patterns show in the black-and-white print style
    c.background = 15;
    c.Draw();
    ChartAnnotation title;
    title.kind = ChartAnnotation::Kind::Text;
    title.x1 = 180;
    title.y1 = 940;
    title.fontSize = 170;
    title.text = "Three Sets";
    c.AddAnnotation(title);
    const DisplayList list = c.Render(8775, 6455, DefaultTextMetrics());
    EXPECT_TRUE(list.Smooth());
    EXPECT_TRUE(MatchesGolden(list.Dump(), Golden("three_sets"), "three_sets"));

    // Hand-worked: the plot's geometry in view units, and the first segment of set 1 from (-2, -4)
    // to (-1, -2) where the data meet the plot's edges.
    const ChartGeometry g = c.Geometry(8775, 6455, DefaultTextMetrics());
    EXPECT_NEAR(g.viewWidth, 1000.0 * 8775 / 6455, 1e-9);
    EXPECT_DOUBLE_EQ(g.plotBottom, 82);
    EXPECT_DOUBLE_EQ(g.plotHeight, 900 - 82);
    EXPECT_NEAR(g.crossX, g.plotLeft + g.plotWidth / 2, 1e-9);       // x = 0 halfway across -2..2
    EXPECT_NEAR(g.crossY, g.plotBottom + g.plotHeight * 0.4, 1e-9);  // y = 0 at 4 of 10
    const auto first = std::find_if(list.Ops().begin(), list.Ops().end(), [](const DrawOp& op) {
        return op.kind == DrawOpKind::Line && op.style == 0 && op.color == kBlack && op.width == 1 &&
               std::fabs(op.y1 - 82) < 1e-9 && op.x2 > op.x1;
    });
    ASSERT_NE(first, list.Ops().end());
    EXPECT_NEAR(first->x1, g.plotLeft, 1e-9);
    EXPECT_NEAR(first->x2, g.plotLeft + g.plotWidth / 4, 1e-9);
    EXPECT_NEAR(first->y2, 82 + g.plotHeight * 0.2, 1e-9);
}

// The y axis' tick labels end a whole label gap (10 units) short of their ticks (8 units long), so
// that a printer's font, a little wider than measured, does not run them into the ticks.
TEST(ChartAxes, YLabelsKeepTheirGapFromTheTicks) {
    Chart c = ThreeSets();
    c.Draw();
    const DisplayList list = c.Render(8775, 6455, DefaultTextMetrics());
    const ChartGeometry g = c.Geometry(8775, 6455, DefaultTextMetrics());
    int labels = 0;
    for (const DrawOp& op : list.Ops()) {
        // The y labels: left of the plot and above its bottom (the x labels hang below it).
        if (op.kind != DrawOpKind::Text || op.x1 >= g.plotLeft || op.y1 <= g.plotBottom || op.text.empty()) continue;
        const double width = DefaultTextMetrics().WidthTwips(op.font, op.text) * 1000.0 / 6455;
        EXPECT_NEAR(op.x1 + width, g.plotLeft - 8 - 10, 1e-9) << op.text;
        ++labels;
    }
    EXPECT_GT(labels, 2);
}

// The x axis' tick labels never run into each other. Where long labels would on a narrow plot (a
// graph on a printed page is about as wide as it is high), they are set in a smaller face, down to
// seven tenths of the size, and where even that is too wide only every second (third, ...) line is
// labelled, counted from zero where the axis shows it; each label shown names its line's value and
// ends a label gap (10 units) short of the next. Labels that fit keep the face of the y labels.
TEST(ChartAxes, XLabelsKeepALabelGapBetweenThem) {
    struct Case {
        ChartAxis x;
        double widthTwips, heightTwips;
        bool smaller;
        std::size_t every, from;  // the lines labelled: every `every`-th from line `from`
    };
    const Case cases[] = {
        // Eleven labels such as "-4999.975" (9 characters, each half the label height wide here)
        // under a plot 1250 units wide: they fit at eight tenths of the size.
        {ChartAxis{-4999.75, -5000, 10, true, ".000"}, 9000, 7200, true, 1, 0},
        // Narrower plots: every second line, then every third, from the first.
        {ChartAxis{-4999.75, -5000, 10, true, ".000"}, 6800, 7200, true, 2, 0},
        {ChartAxis{-4999.75, -5000, 10, true, ".000"}, 4200, 7200, true, 3, 0},
        // Across zero (-.0075 to .01 by .00125, zero the seventh line) the labelled lines are
        // counted from zero.
        {ChartAxis{0.01, -0.0075, 8, true, ".0000"}, 6000, 7200, true, 2, 6},
        // The same labels in a wide window, and short ones on the page, keep the face and all show.
        {ChartAxis{-4999.75, -5000, 10, true, ".000"}, 24000, 6455, false, 1, 0},
        {ChartAxis{2, -2, 4, true, ".000"}, 6800, 7200, false, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.x.min << ".." << k.x.max << " on " << k.widthTwips << " x " << k.heightTwips);
        Chart c = ThreeSets();
        c.xAxis = k.x;
        c.Draw();
        const DisplayList list = c.Render(k.widthTwips, k.heightTwips, DefaultTextMetrics());
        const ChartGeometry g = c.Geometry(k.widthTwips, k.heightTwips, DefaultTextMetrics());
        std::vector<const DrawOp*> xLabels;
        double ySize = 0;
        for (const DrawOp& op : list.Ops()) {
            if (op.kind != DrawOpKind::Text || op.text.empty()) continue;
            if (op.y1 <= g.plotBottom) {
                xLabels.push_back(&op);
            } else if (op.x1 < g.plotLeft) {
                ySize = op.font.size;
            }
        }
        const std::vector<double> ticks = AxisTicks(c.ShownX());
        std::vector<double> labelled;
        for (std::size_t i = k.from % k.every; i < ticks.size(); i += k.every) labelled.push_back(ticks[i]);
        ASSERT_EQ(xLabels.size(), labelled.size());
        for (std::size_t i = 0; i < xLabels.size(); ++i) {
            EXPECT_NEAR(Val(xLabels[i]->text), labelled[i], 1e-9) << xLabels[i]->text;
            EXPECT_EQ(xLabels[i]->font.size < ySize, k.smaller) << xLabels[i]->text;
            EXPECT_GE(xLabels[i]->font.size, 0.7 * ySize - 1e-9);
            if (i == 0) continue;
            const DrawOp& before = *xLabels[i - 1];
            const double end =
                before.x1 + DefaultTextMetrics().WidthTwips(before.font, before.text) * 1000.0 / k.heightTwips;
            EXPECT_GE(xLabels[i]->x1 - end, 10 - 1e-9) << before.text << " and " << xLabels[i]->text;
        }
    }
}

TEST(ChartData, HiddenSetsColoursAndHits) {
    Chart c = ThreeSets();
    c.Draw();
    const ChartGeometry g = c.Geometry(8775, 6455, DefaultTextMetrics());
    auto linesOf = [&](Color color) {
        const DisplayList list = c.Render(8775, 6455, DefaultTextMetrics());
        return std::count_if(list.Ops().begin(), list.Ops().end(),
                             [&](const DrawOp& op) { return op.kind == DrawOpKind::Line && op.color == color; });
    };
    // Set colours: none given takes the default of the line on black (9, 10, 11); a given one holds.
    EXPECT_EQ(linesOf(QBColor(9)), 4);
    c.SetSetColor(2, 12);
    EXPECT_EQ(linesOf(QBColor(12)), 4);
    // One hidden point breaks the line on both sides of it; all hidden: the set is not drawn.
    c.SetHidden(1, 3, true);
    EXPECT_EQ(linesOf(QBColor(9)), 2);
    for (int j = 1; j <= 5; ++j) c.SetHidden(1, j, true);
    EXPECT_EQ(linesOf(QBColor(9)), 0);

    // Hits: the point (1, 0) of set 2 exactly; near nothing, nothing; hidden points never.
    const auto hit = c.HitPoint(c.ViewX(1, g), c.ViewY(0, g), 10, g);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->set, 2);
    EXPECT_EQ(hit->point, 4);
    EXPECT_FALSE(c.HitPoint(c.ViewX(0.5, g), c.ViewY(5, g), 10, g));
    EXPECT_FALSE(c.HitPoint(c.ViewX(0, g), c.ViewY(0, g), 1, g));  // set 1's (0, 0) is hidden
    EXPECT_NEAR(c.DataX(c.ViewX(1.25, g), g), 1.25, 1e-12);
    EXPECT_NEAR(c.DataY(c.ViewY(-3.5, g), g), -3.5, 1e-12);

    EXPECT_THROW(c.SetPoint(4, 1, 0, 0), RunFault);
    EXPECT_THROW(c.SetHidden(1, 6, true), RunFault);
    EXPECT_THROW(c.SetSetColor(1, 16), RunFault);
}

// A point no line leaves is marked with a small filled square of its set's colour, centred on it:
// a set of one point, a point between hidden ones, a set whose points all lie on one another. A
// point joined to a neighbour gets none.
TEST(ChartData, LonePointsAreMarkedSoThatTheyShow) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> points;  // (x, y) of set 1
        std::vector<int> hidden;                      // point numbers
        int squares;
    };
    const Case cases[] = {
        {"one point", {{-3, 0.5f}}, {}, 1},
        {"a line", {{-2, 0}, {0, 1}, {2, 0.5f}}, {}, 0},
        {"the middle point between hidden ones", {{-2, 0}, {0, 1}, {2, 0.5f}}, {1, 3}, 1},
        {"three points on one another", {{1, 1}, {1, 1}, {1, 1}}, {}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Chart c;
        c.SetNumSets(1);
        c.SetNumPoints(static_cast<int>(k.points.size()));
        for (std::size_t j = 0; j < k.points.size(); ++j)
            c.SetPoint(1, static_cast<int>(j) + 1, k.points[j].first, k.points[j].second);
        for (int j : k.hidden) c.SetHidden(1, j, true);
        c.SetSetColor(1, 12);
        c.xAxis = ChartAxis{3, -3, 6, true, ".0"};
        c.yAxis = ChartAxis{2, 0, 4, true, ".00"};
        c.Draw();
        const ChartGeometry g = c.Geometry(8775, 6455, DefaultTextMetrics());
        const DisplayList list = c.Render(8775, 6455, DefaultTextMetrics());
        std::vector<const DrawOp*> squares;
        for (const DrawOp& op : list.Ops()) {
            if (op.kind == DrawOpKind::Box && op.fillStyle == kFillSolid && op.fillColor == QBColor(12))
                squares.push_back(&op);
        }
        ASSERT_EQ(static_cast<int>(squares.size()), k.squares);
        if (k.squares == 1) {
            const int j = k.hidden.empty() ? 0 : 1;
            EXPECT_NEAR((squares[0]->x1 + squares[0]->x2) / 2, c.ViewX(k.points[j].first, g), 1e-9);
            EXPECT_NEAR((squares[0]->y1 + squares[0]->y2) / 2, c.ViewY(k.points[j].second, g), 1e-9);
            EXPECT_GT(std::fabs(squares[0]->x2 - squares[0]->x1), 5);  // a few pixels, not a dot
        }
    }
}

TEST(ChartOverlay, CursorAndBandPaintLastAndLeaveThePlot) {
    Chart c = ThreeSets();
    c.Draw();
    const std::string plain = c.Render(8775, 6455, DefaultTextMetrics()).Dump();
    c.cursorX = 0.5;
    c.zoomBand = Chart::Band{300, 200, 500, 600};
    const DisplayList with = c.Render(8775, 6455, DefaultTextMetrics());
    const auto& ops = with.Ops();
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[ops.size() - 2].kind, DrawOpKind::Line);
    EXPECT_EQ(ops[ops.size() - 2].drawMode, 13);  // drawn, not inverted
    EXPECT_EQ(ops.back().kind, DrawOpKind::Box);
    c.cursorX.reset();
    c.zoomBand.reset();
    EXPECT_EQ(c.Render(8775, 6455, DefaultTextMetrics()).Dump(), plain);
}

}  // namespace
}  // namespace kv::test
