// Drawing the graph: the working limits (extents, user limits, toolbar steps), the refusals, the
// label masks, the title's size, line widths, and hiding, showing and blinking sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph_rig.h"
#include "graphs/axis_scale.h"
#include "graphs/graph_scales.h"
#include "platform/conv.h"

namespace kv::test {
namespace {

// A graph of one line over x = 0..xEnd, y = 0..yEnd.
void BuildLine(GraphRig& rig, double xEnd, double yEnd) {
    rig.sweeps.slots[0].lines = {ScriptedLine{"Camber ", {0, xEnd / 2, xEnd}, {0, yEnd / 2, yEnd}}};
    rig.window.BuildGraph();
}

void Press(GraphRig& rig, int button, bool shift = false) {
    rig.window.Command3D1_MouseDown(shift ? 1 : 0);
    rig.window.Command3D1_Click(button);
}

struct StepCase {
    double xEnd;      // the data, drawn in full view first
    int button;       // toolbar button
    bool shift;       // Shift held
    double min, max;  // the x axis shown afterwards
    int divisions;
};

TEST(GraphSteps, ShiftAndStretchTheXAxis) {
    const StepCase cases[] = {
        {7.3, 6, false, 1, 9, 8},          // 0..8 by 1, shifted one division right
        {7.3, 6, true, 4, 12, 8},          // with Shift: four divisions
        {7.3, 7, false, -1, 7, 8},         // one division left: across zero, divided from it
        {10, 11, false, 1, 9, 8},          // 0..10 by 1.25 narrowed: 1.25..8.75, shown 1..9
        {10, 10, false, -1.25, 11.25, 0},  // widened by a division at each end
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.xEnd) + " button " + std::to_string(c.button));
        GraphRig rig;
        BuildLine(rig, c.xEnd, 1);
        Press(rig, c.button, c.shift);
        const ShownAxis& x = rig.chart().ShownX();
        if (c.divisions > 0) {
            EXPECT_DOUBLE_EQ(x.min, c.min);
            EXPECT_DOUBLE_EQ(x.max, c.max);
            EXPECT_EQ(x.Divisions(), c.divisions);
        } else {
            EXPECT_LE(x.min, c.min);
            EXPECT_GE(x.max, c.max);
        }
        EXPECT_EQ(rig.model.graph.GraphAutoScale, 0);
        EXPECT_EQ(rig.model.graph.GraphShiftStep, 0);  // applied once
        EXPECT_EQ(rig.model.graph.GraphStretchStep, 0);
        // A later redraw for another reason shows the same axes: the step became the user limits.
        const ShownAxis before = x;
        rig.window.SetGridStyle(1);
        EXPECT_DOUBLE_EQ(rig.chart().ShownX().min, before.min);
        EXPECT_DOUBLE_EQ(rig.chart().ShownX().max, before.max);
        EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserXMin, before.min);
    }
}

// A toe curve from .0433 to .0505 is shown from .0432 to .0512 in 10 divisions of .0008. Autoscaling
// off and the scales as shown made the user limits (Graph Scales OK as it opened): the graph stays
// exactly as it was, also after the rebuild of the window's activation, where another rounding to a
// readable scale would show .043 to .052. Limits typed otherwise are still rounded.
TEST(GraphUserLimits, TheScalesAsShownKeepTheGraphAsItWas) {
    GraphRig rig;
    GraphState& g = rig.model.graph;
    g.GraphAutoScale = 1;
    rig.sweeps.slots[0].lines = {ScriptedLine{"ToeIn deg ", {-1, 0, 1}, {.0433, .0469, .0505}}};
    rig.window.BuildGraph();
    const ShownAxis x = rig.chart().ShownX();
    const ShownAxis y = rig.chart().ShownY();
    ASSERT_NEAR(y.min, .0432, 1e-12);
    ASSERT_NEAR(y.max, .0512, 1e-12);
    ASSERT_EQ(y.Divisions(), 10);
    const std::string yFormat = rig.window.Vars().GraphYFormat;

    g.GraphAutoScale = 0;
    // The boxes' texts, read back as OK reads them.
    g.GraphUserXMax = Val(CanonicalNumberText(x.max));
    g.GraphUserXMin = Val(CanonicalNumberText(x.min));
    g.GraphUserYMax = Val(CanonicalNumberText(y.max));
    g.GraphUserYMin = Val(CanonicalNumberText(y.min));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        rig.window.BuildGraph();
        EXPECT_EQ(rig.chart().ShownY().min, y.min);
        EXPECT_EQ(rig.chart().ShownY().max, y.max);
        EXPECT_EQ(rig.chart().ShownY().Divisions(), y.Divisions());
        EXPECT_EQ(rig.chart().ShownX().min, x.min);
        EXPECT_EQ(rig.chart().ShownX().max, x.max);
        EXPECT_EQ(rig.window.Vars().GraphYFormat, yFormat);
    }

    g.GraphUserYMax = .0505;
    g.GraphUserYMin = .0433;
    rig.window.BuildGraph();
    EXPECT_NEAR(rig.chart().ShownY().min, .0432, 1e-12);
    EXPECT_NEAR(rig.chart().ShownY().max, .0512, 1e-12);
}

TEST(GraphSteps, ButtonsSetTheirStepsWithShift) {
    GraphRig rig;
    BuildLine(rig, 7.3, 1);
    // Read the step back before it is applied, through the look of the drawing's first step.
    GraphState& g = rig.model.graph;
    rig.window.Drawing().UpdateCursorMenuCaption = [&] {
        EXPECT_EQ(g.GraphShiftStep, 0);
        EXPECT_EQ(g.GraphStretchStep, -4);
        EXPECT_EQ(g.GraphStepAxis, 1);
    };
    Press(rig, 13, true);
    EXPECT_EQ(rig.window.Vars().ToolbarShiftDown, 0);
}

TEST(GraphSteps, AShiftThatWouldTurnTheZeroSideIsRefused) {
    GraphRig rig;
    BuildLine(rig, 7.3, 5);
    rig.model.graph.GraphAutoScale = 0;
    rig.chart().yAxis = ChartAxis{6, -4, 3, true, ".000"};
    rig.chart().Draw();
    Press(rig, 8);  // y down one division: -6..4 would put the larger side below zero
    EXPECT_EQ(rig.host.BeepCount(), 1);
    EXPECT_DOUBLE_EQ(rig.chart().ShownY().min, -4);
    EXPECT_DOUBLE_EQ(rig.chart().ShownY().max, 6);
    EXPECT_EQ(rig.chart().yAxis.divisions, 3);
    // A shift of the x axis leaves such a y axis as it is.
    Press(rig, 6);
    EXPECT_EQ(rig.host.BeepCount(), 1);
    EXPECT_DOUBLE_EQ(rig.chart().ShownY().min, -4);
    EXPECT_DOUBLE_EQ(rig.chart().ShownY().step, 2);
}

TEST(GraphSteps, AStretchThatWouldCollapseTakesHalfADivision) {
    GraphRig rig;
    BuildLine(rig, 2.5, 1);
    rig.model.graph.GraphAutoScale = 0;
    rig.chart().xAxis = ChartAxis{2.5, 0, 2, true, ".000"};
    rig.chart().Draw();
    Press(rig, 11);
    EXPECT_DOUBLE_EQ(rig.chart().ShownX().min, 0.625);
    EXPECT_DOUBLE_EQ(rig.chart().ShownX().max, 1.875);
    EXPECT_EQ(rig.chart().ShownX().Divisions(), 10);
}

TEST(GraphDrawing, UserLimitsZoomRefusalAndFormats) {
    GraphRig rig;
    BuildLine(rig, 4, 150);
    GraphState& g = rig.model.graph;
    EXPECT_EQ(rig.window.Vars().GraphYFormat, ".00");
    EXPECT_EQ(rig.window.Vars().GraphXFormat, "#####.0");
    // A user x maximum of 0 counts as not set: all four limits take the data extents.
    g.GraphAutoScale = 0;
    g.GraphUserXMax = 0.0;
    g.GraphUserXMin = -50.0;
    rig.window.Drawing().DrawGraph();
    EXPECT_DOUBLE_EQ(*g.GraphUserXMin, 0);
    EXPECT_DOUBLE_EQ(*g.GraphUserXMax, 4);
    EXPECT_DOUBLE_EQ(*g.GraphUserYMax, 150);
    // A zoom narrower than 4.5 % of the data on x (0.1 of 4) leaves that axis; y follows.
    const ShownAxis x = rig.chart().ShownX();
    g.GraphUserXMin = 1.0;
    g.GraphUserXMax = 1.1;
    g.GraphUserYMin = 10.0;
    g.GraphUserYMax = 20.0;
    rig.window.Drawing().DrawGraph();
    EXPECT_DOUBLE_EQ(rig.chart().ShownX().min, x.min);
    EXPECT_DOUBLE_EQ(rig.chart().ShownX().max, x.max);
    EXPECT_DOUBLE_EQ(rig.chart().ShownY().min, 10);
    EXPECT_DOUBLE_EQ(rig.chart().ShownY().max, 20);
    EXPECT_EQ(rig.window.Vars().GraphYFormat, ".000");
}

// Each gridline's label names its line's value exactly, with the decimals the step needs, for limits
// set in Graph Scales or by a zoom (both are the user limits); the rest of the mask stays as the span
// chose it.
TEST(GraphDrawing, GridlineLabelsNameTheirLinesExactly) {
    struct Case {
        double xMin, xMax, yMin, yMax;
        std::vector<std::string> xLabels, yLabels;  // from the left, from the bottom
    };
    const Case cases[] = {
        {-2.5, -1, 0, 0.12, {"-2.50", "-2.25", "-2.00", "-1.75", "-1.50", "-1.25", "-1.00"}, {}},
        {-3,
         3,
         0.01,
         0.11,
         {},
         {".0000", ".0125", ".0250", ".0375", ".0500", ".0625", ".0750", ".0875", ".1000", ".1125"}},
        {-3, 3, 0.04, 0.06, {}, {".0400", ".0425", ".0450", ".0475", ".0500", ".0525", ".0550", ".0575", ".0600"}},
        // Steps the span's mask writes whole keep it as it is.
        {-4, -1, 0, 0.12, {"-4.0", "-3.5", "-3.0", "-2.5", "-2.0", "-1.5", "-1.0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.xMin << ".." << c.xMax << " by " << c.yMin << ".." << c.yMax);
        GraphRig rig;
        rig.sweeps.slots[0].lines = {ScriptedLine{"Camber ", {-3, 0, 3}, {0, 0.06, 0.12}}};
        rig.window.BuildGraph();
        GraphState& g = rig.model.graph;
        g.GraphAutoScale = 0;
        g.GraphUserXMin = c.xMin;
        g.GraphUserXMax = c.xMax;
        g.GraphUserYMin = c.yMin;
        g.GraphUserYMax = c.yMax;
        rig.window.Drawing().DrawGraph();

        const GraphDrawing& d = rig.window.Drawing();
        const DisplayList list = rig.chart().Render(d.surfaceWidth, d.surfaceHeight, *d.metrics);
        const ChartGeometry geo = rig.chart().Geometry(d.surfaceWidth, d.surfaceHeight, *d.metrics);
        std::vector<std::string> xLabels, yLabels;
        for (const DrawOp& op : list.Ops()) {
            if (op.kind != DrawOpKind::Text || op.text.empty()) continue;
            if (op.y1 <= geo.plotBottom) {
                xLabels.push_back(op.text);
            } else if (op.x1 < geo.plotLeft) {
                yLabels.push_back(op.text);
            }
        }
        // Every label is its gridline's value.
        const std::vector<double> xTicks = AxisTicks(rig.chart().ShownX());
        const std::vector<double> yTicks = AxisTicks(rig.chart().ShownY());
        ASSERT_EQ(xLabels.size(), xTicks.size());
        ASSERT_EQ(yLabels.size(), yTicks.size());
        for (std::size_t i = 0; i < xTicks.size(); ++i) EXPECT_NEAR(Val(xLabels[i]), xTicks[i], 1e-9) << xLabels[i];
        for (std::size_t i = 0; i < yTicks.size(); ++i) EXPECT_NEAR(Val(yLabels[i]), yTicks[i], 1e-9) << yLabels[i];
        if (!c.xLabels.empty()) {
            EXPECT_EQ(xLabels, c.xLabels);
        }
        if (!c.yLabels.empty()) {
            EXPECT_EQ(yLabels, c.yLabels);
        }
    }
}

TEST(GraphDrawing, LookTitleAndGrid) {
    GraphRig rig;
    rig.sweeps.slots[0].title = std::string(60, 'T');
    BuildLine(rig, 4, 1);
    // 60 characters of half an em, an em a quarter of the size: 60 x size / 8 fits 980 at 130.
    EXPECT_DOUBLE_EQ(rig.window.Drawing().TitleFontSize(), 130);
    rig.model.graph.GraphPagePrinting = 1;
    rig.window.Drawing().DrawGraph();
    EXPECT_DOUBLE_EQ(rig.window.Drawing().TitleFontSize(), 110);
    const auto& a = rig.chart().Annotations();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.front().text, std::string(60, 'T'));
    EXPECT_DOUBLE_EQ(a.front().x1, 180);
    EXPECT_DOUBLE_EQ(a.front().y1, 940);
    EXPECT_EQ(a.front().color, 15);  // on black

    // Thick lines from a width of 0 are drawn and stored at 2.
    rig.model.graph.GraphStyle = 1;
    rig.model.graph.GraphLineWidth = 0;
    rig.window.Drawing().DrawGraph();
    EXPECT_EQ(rig.model.graph.GraphLineWidth, 2);
    EXPECT_TRUE(rig.chart().byThickness);
    EXPECT_EQ(rig.chart().Thickness(1), 2);

    // The fine grid: dotted lines at every sub-division that is not a major one.
    rig.window.SetGridStyle(1);
    EXPECT_EQ(rig.chart().gridStyle, 0);
    int fine = 0;
    for (const ChartAnnotation& n : rig.chart().Annotations()) {
        if (n.kind == ChartAnnotation::Kind::Line && n.pattern == 2 && n.color == 8) ++fine;
    }
    const int xDiv = rig.chart().ShownX().Divisions();
    const int yDiv = rig.chart().ShownY().Divisions();
    const int xSub = FineGridSubdivisions(rig.chart().ShownX().step, xDiv);
    const int ySub = FineGridSubdivisions(rig.chart().ShownY().step, yDiv);
    EXPECT_EQ(fine, xDiv * (xSub - 1) + yDiv * (ySub - 1));
    rig.window.SetGridStyle(-1);
    EXPECT_FALSE(rig.chart().grid);
}

TEST(HiddenLines, BlinkHideShowAndRebuild) {
    GraphRig rig;
    rig.sweeps.slots[0].lines = Lines(3, 4);
    rig.window.BuildGraph();
    rig.host.SetClock(100, 0.05);
    std::vector<std::pair<int, bool>> shown;  // (set, hidden) at each paint
    rig.window.Drawing().Paint = [&] {
        for (int s = 1; s <= 3; ++s) shown.emplace_back(s, rig.chart().Hidden(s, 1));
    };
    auto hiddenPaints = [&](int set) {
        int n = 0;
        for (const auto& [s, h] : shown) n += s == set && h;
        return n;
    };
    // The first blink of set 1 blinks set 2 once first; later blinks of set 1 do not.
    rig.window.Drawing().SetLineHidden(1, 0);
    EXPECT_EQ(hiddenPaints(2), 1);
    EXPECT_EQ(hiddenPaints(1), 6);
    shown.clear();
    rig.window.Drawing().SetLineHidden(3, 0);
    EXPECT_EQ(hiddenPaints(3), 6);
    EXPECT_EQ(hiddenPaints(2), 0);
    EXPECT_FALSE(rig.chart().Hidden(3, 1));

    // Marked set 2 hidden, kept through a rebuild, shown again by Show All.
    rig.window.Vars().LineHiddenMark[1] = 1;
    rig.window.mnuHideGraphLines_Click();
    EXPECT_TRUE(rig.chart().Hidden(2, 4));
    EXPECT_FALSE(rig.chart().Hidden(1, 4));
    rig.window.BuildGraph();
    EXPECT_TRUE(rig.chart().Hidden(2, 1));
    rig.window.mnuShowAll_Click();
    EXPECT_FALSE(rig.chart().Hidden(2, 1));
    EXPECT_EQ(rig.model.graph.HideMarkedLines, 0);

    // Hiding with nothing marked says so and switches hiding off.
    rig.window.Vars().LineHiddenMark[1] = 0;
    rig.host.ExpectMessage("No graphs have been selected to 'Hide'.", MsgAnswer::Ok);
    rig.window.mnuHideGraphLines_Click();
    EXPECT_TRUE(rig.host.Problems().empty());
}

}  // namespace
}  // namespace kv::test
