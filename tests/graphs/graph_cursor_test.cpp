// The graph window's cursor and its read-out, the legend strip and its clicks, and the zoom.
#include "graphs/graph_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graph_rig.h"
#include "platform/conv.h"
#include "platform/readable_color.h"

namespace kv::test {
namespace {

TEST(GraphLegendSizes, FontRowAndValueColumn) {
    struct Case {
        int groups, sets;
        bool blackWhite;
        int font, row;
    };
    const Case cases[] = {
        {1, 1, false, 100, 30}, {2, 24, false, 85, 25}, {2, 32, false, 70, 20},  {1, 1, true, 75, 30},
        {2, 24, true, 64, 25},  {2, 32, true, 52, 20},  {2, 22, false, 100, 30},  // g = 28
        {2, 23, false, 85, 25},                                                   // g = 29
        {2, 30, false, 85, 25},                                                   // g = 36
        {2, 31, false, 70, 20},                                                   // g = 37
    };
    for (const Case& c : cases) {
        const LegendSizes s = LegendSizesFor(c.groups, c.sets, c.blackWhite);
        EXPECT_EQ(s.fontSize, c.font) << c.groups << " x " << c.sets;
        EXPECT_EQ(s.rowHeight, c.row) << c.groups << " x " << c.sets;
    }
    EXPECT_EQ(LegendValueColumn(9615, 7230), 170);
    EXPECT_EQ(LegendValueColumn(15000, 11500), 125);
    EXPECT_EQ(LegendValueColumn(20000, 15000), 85);
    EXPECT_EQ(LegendValueColumn(14000, 11000), 170);  // the limits themselves are small
}

TEST(CursorValueText, ScaleFactorsAndMasks) {
    // A set named "... x 10" shows its value divided by 10, two places finer than the axis.
    EXPECT_EQ(CursorValueText(12.5, "Toe Rt x 10", ".000", ""), "1.25000   ");
    EXPECT_EQ(CursorValueText(12.5, "Toe Rt x 10 in", ".000", ""), "1.25000   ");
    EXPECT_EQ(CursorValueText(12.5, "Camber Rt", ".000", ""), "12.500   ");
    EXPECT_EQ(CursorValueText(-0.25, "Camber Rt", ".00000", ""), "-.25000   ");
    EXPECT_EQ(CursorValueText(12.5, "Toe x 0", ".000", ""), "12.500   ");
    EXPECT_EQ(CursorValueText(12.5, "Toe x ", ".000", "kept"), "kept");
    EXPECT_EQ(CursorValueText(250, "Rate x 1000", "####0", ""), ".250   ");
    EXPECT_EQ(CursorValueText(0.5, "Rate x .5", ".00000", ""), "1.000   ");
    EXPECT_EQ(CursorValueText(3, "Rate x .001", ".00", ""), "3000   ");
}

// One group of two sets, y = k + x / 10 over x = 0 to 4.
struct CursorRig : GraphRig {
    GraphCursor& cursor = window.Cursor();
    GraphWindowVars& v = window.Vars();
    explicit CursorRig(int sets = 2, int points = 5) {
        sweeps.slots[0].lines = Lines(sets, points);
        window.BuildGraph();
    }
};

TEST(GraphLegend, OneGroupOfTwoSets) {
    CursorRig rig;
    const LegendGeometry& l = rig.cursor.Legend();
    ASSERT_EQ(l.groups.size(), 1u);
    EXPECT_EQ(l.groups[0].frameTop, 923);
    EXPECT_EQ(l.groups[0].frameBottom, 839);
    EXPECT_EQ(l.groups[0].nameY, 911);
    EXPECT_EQ(l.groups[0].name, " current ");  // a standard group name in lower case
    EXPECT_EQ(l.rowY, (std::vector<int>{881, 851}));
    EXPECT_EQ(rig.v.LegendRowY[1], 896);
    EXPECT_EQ(rig.v.LegendRowY[2], 866);
    EXPECT_EQ(rig.v.LegendRowHeight, 30);
    EXPECT_EQ(rig.v.LegendFontSize, 100);  // every drawing ends at 100
    EXPECT_EQ(rig.model.graph.GraphLineCounts[0], 2);
    EXPECT_EQ(rig.cursor.LegendSetAt(884), 1);
    EXPECT_EQ(rig.cursor.LegendSetAt(881), 0);  // 15 from both rows
    EXPECT_EQ(rig.cursor.LegendSetAt(852), 2);
    EXPECT_EQ(l.valueColumn, LegendValueColumn(rig.form.Width, rig.form.Height));
}

TEST(GraphCursor, TurnsOnAtTheFirstPointOnTheAxesAndOff) {
    CursorRig rig;
    const ShownAxis& x = rig.chart().ShownX();
    rig.form.mnuCursor.UserClick();
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 1);
    EXPECT_EQ(rig.form.mnuCursor.Caption(), "Turn Cursor Off");
    // The first point of set 1 on the axes, an axis end included: the full view's first point.
    double first = -1;
    for (int p = 1; p <= 5 && first < 0; ++p) {
        if (rig.chart().X(1, p) >= x.min && rig.chart().X(1, p) <= x.max) first = rig.chart().X(1, p);
    }
    EXPECT_EQ(first, x.min);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, first);
    ASSERT_TRUE(rig.chart().cursorX);
    EXPECT_DOUBLE_EQ(*rig.chart().cursorX, first);
    EXPECT_EQ(rig.v.CursorValueTexts[2], Format(1 + first / 10, rig.v.GraphYFormat) + "   ");

    rig.host.ExpectMessage("The cursor is already turned On", MsgAnswer::Ok);
    rig.window.Command3D1_Click(2);
    rig.window.Command3D1_Click(3);
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 0);
    EXPECT_FALSE(rig.chart().cursorX);
    EXPECT_EQ(rig.form.mnuCursor.Caption(), "Turn Cursor On");
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphCursor, NoPointInsideTheZoomedAxes) {
    CursorRig rig;
    rig.model.graph.GraphAutoScale = 0;
    rig.model.graph.GraphUserXMin = 10;
    rig.model.graph.GraphUserXMax = 20;
    rig.model.graph.GraphUserYMin = 10;
    rig.model.graph.GraphUserYMax = 20;
    rig.window.Drawing().DrawGraph();
    rig.host.ExpectMessage(kNoCursorPoints, MsgAnswer::Ok);
    rig.cursor.ToggleGraphCursor();
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 0);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, -9999);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphCursor, ReadOutInterpolatesAndKeepsTheNearerPoint) {
    GraphRig rig;
    rig.sweeps.slots[0].lines = {ScriptedLine{"Camber Rt", {1, 2, 3, 4}, {0, 10, 20, 25}}};
    rig.model.sweep.GraphSettings[3] = "1";
    rig.model.sweep.GraphSettings[4] = "4";
    rig.window.BuildGraph();
    GraphWindowVars& v = rig.window.Vars();
    GraphCursor& c = rig.window.Cursor();
    v.GraphYFormat = ".000";
    v.GraphCursorX = 2.5;
    c.ShowCursorValues(3);  // from x 3 downwards: the tie keeps x 3
    EXPECT_EQ(v.CursorValueTexts[1], "15.000   ");
    EXPECT_EQ(v.CursorPoints[1], 3);
    c.ShowCursorValues(2);  // from x 2 upwards: the tie keeps x 2
    EXPECT_EQ(v.CursorPoints[1], 2);
    v.GraphCursorX = 3.8;
    c.ShowCursorValues(1);
    EXPECT_EQ(v.CursorValueTexts[1], "24.000   ");
    EXPECT_EQ(v.CursorPoints[1], 4);
    v.GraphCursorX = 3;
    c.ShowCursorValues(99);  // brought into range
    EXPECT_EQ(v.CursorValueTexts[1], "20.000   ");
    EXPECT_EQ(v.CursorPoints[1], 3);
    // Beyond either end of the set: no value.
    v.GraphCursorX = 0.5;
    c.ShowCursorValues(2);
    EXPECT_EQ(v.CursorValueTexts[1], "@");
    v.GraphCursorX = 4.5;
    c.ShowCursorValues(2);
    EXPECT_EQ(v.CursorValueTexts[1], "@");
}

// A line whose lines never cross has no value under the cursor, which goes on at the first point of
// a line that has figures; a far figure (-999 and beyond) is read out as it is.
TEST(GraphCursor, ALineWithoutAFigureReadsNoValue) {
    GraphRig rig;
    const double none = std::nan("");
    rig.host.ExpectMessage("None at 3 of 3 points", MsgAnswer::Ok);
    rig.sweeps.slots[0].lines = {ScriptedLine{"S SwArm Lt", {1, 2, 3}, {none, none, none}},
                                 ScriptedLine{"S SwArm Rt", {1, 2, 3}, {-999, -1500, -2000}}};
    rig.model.sweep.GraphSettings[3] = "1";
    rig.model.sweep.GraphSettings[4] = "3";
    rig.window.BuildGraph();
    GraphWindowVars& v = rig.window.Vars();
    v.GraphYFormat = ".000";
    rig.form.mnuCursor.UserClick();
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 1);
    EXPECT_DOUBLE_EQ(v.GraphCursorX, 1);
    EXPECT_EQ(v.CursorValueTexts[1], "@");
    EXPECT_EQ(v.CursorValueTexts[2], "-999.000   ");
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
}

// The cursor's read-out of the x axis is the point's own value, not the axis labels' rounding:
// metric dive points at -2.54, -1.27, 1.27 read so on an axis labelled in tenths.
TEST(GraphCursor, TheReadOutShowsThePointsOwnValue) {
    GraphRig rig;
    rig.model.sweep.GraphSettings[3] = "-2.54";
    rig.model.sweep.GraphSettings[4] = "2.54";
    rig.model.sweep.GraphSettings[5] = "1.27";
    const std::vector<double> x = {-2.54, -1.27, 0, 1.27, 2.54};
    rig.sweeps.slots[0].lines = {ScriptedLine{"Camber Rt", x, {1, 2, 3, 4, 5}}};
    rig.window.BuildGraph();
    GraphWindowVars& v = rig.window.Vars();
    ASSERT_EQ(v.GraphXFormat, "#####.0");
    rig.form.mnuCursor.UserClick();
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const DrawOp& op : rig.form.Graph2.Drawing().Ops()) {
            if (op.kind == DrawOpKind::Text && op.text.rfind("   ", 0) == 0) texts.push_back(Trim(op.text));
        }
        return texts;
    };
    const char* expected[] = {"-2.54", "-1.27", ".0", "1.27", "2.54"};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        ASSERT_FLOAT_EQ(static_cast<float>(v.GraphCursorX), static_cast<float>(x[static_cast<std::size_t>(p)]));
        const std::vector<std::string> texts = shown();
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected[p]), texts.end()) << ::testing::PrintToString(texts);
        rig.window.Cursor().StepGraphCursor(true, false);
    }
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphCursor, StepsJumpsAndBeeps) {
    CursorRig rig(1, 21);  // x = 0 to 20
    GraphCursor& c = rig.cursor;
    rig.window.Command3D1_Click(5);  // turns the cursor on, then steps right
    ASSERT_EQ(rig.model.graph.GraphCursorOn, 1);
    const double start = rig.v.GraphCursorX;
    c.StepGraphCursor(true, false);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, start + 1);
    c.StepGraphCursor(false, false);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, start);
    EXPECT_EQ(rig.v.CursorValueTexts[1], Format(start / 10, rig.v.GraphYFormat) + "   ");
    // A jump right near the end stops at the end of the data; with no point beyond it, a beep and
    // the cursor stays where it was.
    rig.v.GraphCursorX = 19;
    rig.v.CursorPoints[1] = 20;
    c.StepGraphCursor(true, true);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, 19);
    EXPECT_EQ(rig.host.BeepCount(), 1);
    c.StepGraphCursor(true, false);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, 20);
    c.StepGraphCursor(true, false);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, 20);
    EXPECT_EQ(rig.host.BeepCount(), 2);
    // A jump left moves about a fifth of the axis.
    c.StepGraphCursor(false, true);
    EXPECT_LT(rig.v.GraphCursorX, 17);
    EXPECT_GE(rig.v.GraphCursorX, 14);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphLegendClicks, CursorZoneRowsAndHideMarks) {
    CursorRig rig;
    GraphCursor& c = rig.cursor;
    c.ToggleGraphCursor();
    const double start = rig.v.GraphCursorX;
    c.LegendButton(1, 75, 980);  // step right
    EXPECT_GT(rig.v.GraphCursorX, start);
    c.LegendButton(1, 20, 980);  // step left
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, start);
    c.LegendButton(1, 200, 980);  // nothing
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 1);
    c.LegendButton(1, 120, 980);  // off
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 0);

    // A left click on a row blinks the set from the timer: six times hidden and shown, then drawn.
    c.LegendButton(1, 40, 884);
    EXPECT_TRUE(rig.chart().Hidden(1, 1));
    EXPECT_TRUE(rig.form.BlinkTimer.Enabled());
    EXPECT_EQ(rig.form.BlinkTimer.Interval(), 200);
    for (int phase = 1; phase <= 11; ++phase) {
        rig.form.BlinkTimer.OnTimer();
        EXPECT_EQ(rig.chart().Hidden(1, 5), phase % 2 == 0) << phase;
    }
    rig.form.BlinkTimer.OnTimer();
    EXPECT_FALSE(rig.chart().Hidden(1, 1));
    EXPECT_FALSE(rig.form.BlinkTimer.Enabled());
    // A second click during a blink ends the first with its set shown.
    c.LegendButton(1, 40, 884);
    c.LegendButton(1, 40, 854);
    EXPECT_FALSE(rig.chart().Hidden(1, 1));
    EXPECT_TRUE(rig.chart().Hidden(2, 1));
    for (int phase = 1; phase <= 12; ++phase) rig.form.BlinkTimer.OnTimer();
    EXPECT_FALSE(rig.chart().Hidden(2, 1));

    // A right click marks the set and hides it; its label goes, its row stays clickable.
    c.LegendButton(4, 40, 866);
    EXPECT_EQ(rig.model.graph.HideMarkedLines, 1);
    EXPECT_EQ(rig.v.LineHiddenMark[1], 1);
    EXPECT_TRUE(rig.chart().Hidden(2, 1));
    EXPECT_FALSE(rig.chart().Hidden(1, 1));
    c.LegendButton(4, 40, 866);
    EXPECT_EQ(rig.v.LineHiddenMark[1], 0);
    EXPECT_FALSE(rig.chart().Hidden(2, 1));
    // The legend strip's own mouse event: its right button is the legend's button 4.
    rig.form.Graph2.OnMouseDown(2, 0, 40, 896);
    EXPECT_EQ(rig.v.LineHiddenMark[0], 1);
    rig.form.Graph2.OnMouseDown(2, 0, 40, 896);
    EXPECT_EQ(rig.v.LineHiddenMark[0], 0);
    // A right click that misses every row still starts marking afresh when marking was off.
    rig.v.LineHiddenMark[0] = 1;
    rig.model.graph.HideMarkedLines = 0;
    c.LegendButton(4, 40, 500);
    EXPECT_EQ(rig.model.graph.HideMarkedLines, 1);
    EXPECT_EQ(rig.v.LineHiddenMark[0], 0);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphZoom, DragInEitherDirectionAndInstructionsOnce) {
    CursorRig rig;
    GraphCursor& c = rig.cursor;
    GraphState& g = rig.model.graph;
    c.PlotButton(1, 600, 200, 3, 0.5);  // lower right
    c.PlotMouseMove(400, 500);
    ASSERT_TRUE(rig.chart().zoomBand);
    c.PlotButton(0, 200, 800, 1, 1.5);  // upper left
    EXPECT_FALSE(rig.chart().zoomBand);
    EXPECT_EQ(g.GraphAutoScale, 0);
    EXPECT_DOUBLE_EQ(*g.GraphUserXMin, 1);
    EXPECT_DOUBLE_EQ(*g.GraphUserXMax, 3);
    EXPECT_DOUBLE_EQ(*g.GraphUserYMin, 0.5);
    EXPECT_DOUBLE_EQ(*g.GraphUserYMax, 1.5);
    EXPECT_LE(rig.chart().ShownX().max - rig.chart().ShownX().min, 2.5);

    // While the cursor is on, the plot's buttons do nothing.
    g.GraphAutoScale = 1;
    rig.window.mnuViewFull_Click();
    c.ToggleGraphCursor();
    c.PlotButton(1, 600, 200, 3, 0.5);
    EXPECT_FALSE(rig.v.ZoomDragging);

    // "Zoom" turns the cursor off, explains once a run, and goes back to the last zoom.
    rig.host.ExpectMessage("After you click off this message", MsgAnswer::Ok);
    rig.form.mnuViewZoom.UserClick();
    EXPECT_EQ(g.GraphCursorOn, 0);
    EXPECT_EQ(g.GraphAutoScale, 0);
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(rig.host.Prompts()[0].title, std::string(31, ' ') + "Instructions for Zooming" + std::string(46, ' '));
    rig.form.mnuViewZoom.UserClick();
    EXPECT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphZoom, MouseOnThePlotPicksAPointOrDrags) {
    CursorRig rig;
    PictureBox& plot = rig.form.Graph1;
    const ChartGeometry geo = rig.chart().Geometry(plot.Width, plot.Height, plot.Metrics());
    // A press on the third point of set 2 places the cursor there.
    const double vx = rig.chart().ViewX(rig.chart().X(2, 3), geo), vy = rig.chart().ViewY(rig.chart().Y(2, 3), geo);
    rig.cursor.Graph1_MouseDown(1, vx * plot.Height / 1000, (1000 - vy) * plot.Height / 1000);
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 1);
    EXPECT_DOUBLE_EQ(rig.v.GraphCursorX, rig.chart().X(2, 3));
    rig.cursor.ToggleGraphCursor();
    // A drag elsewhere zooms.
    rig.cursor.Graph1_MouseDown(1, 3000, 1000);
    rig.cursor.Graph1_MouseMove(1, 4000, 3000);
    rig.cursor.Graph1_MouseUp(1, 5000, 4000);
    EXPECT_EQ(rig.model.graph.GraphAutoScale, 0);
    EXPECT_LT(*rig.model.graph.GraphUserXMin, *rig.model.graph.GraphUserXMax);
}

// Nine sets named as the sweep names them (the default colours of the first and the eighth on black
// are blue and dark blue), the cursor on, on each background and in a small and a large window (the
// read-out column at 170 and at 85): every label is written whole, ending before its read-out,
// every read-out ends inside the frame, and both read on the background (a contrast of 4.5 at
// least) in the set's own hue. Blue on black reads as #5F5FFF: blue mixed six sixteenths of the
// way to white, the first mix whose luminance (.0722 + .9278 x .1144) gives 4.5.
TEST(GraphLegend, TheCursorsReadOutsAndTheirLabelsReadWhole) {
    EXPECT_EQ(ReadableOn(QBColor(9), kBlack), 0x5F5FFFu);
    EXPECT_EQ(ReadableOn(QBColor(15), kBlack), QBColor(15));
    const char* names[] = {"ToeIn deg Lt", "Caster Lt",  "Camber Lt",   "RC Ht Lt", "ToeIn,in Lt",
                           "Scrub Lt",     "Ackr Er Lt", "KPI Lt x 10", "Trail Lt"};
    struct Window {
        const char* what;
        double width, height;
        int column;
    };
    const Window windows[] = {{"small", 9615, 7230, 170}, {"large", 20000, 15000, 85}};
    for (Menu FrmGraphx::*background :
         {&FrmGraphx::mnuColorBlack, &FrmGraphx::mnuColorGrey, &FrmGraphx::mnuColorWhite}) {
        for (const Window& w : windows) {
            GraphRig rig;
            for (int k = 0; k < 9; ++k) rig.sweeps.slots[0].lines.push_back(Lines(1, 5, names[k]).front());
            for (ScriptedLine& l : rig.sweeps.slots[0].lines) l.name.pop_back();  // no index after the name
            rig.form.UserResize(w.width, w.height);
            rig.window.BuildGraph();
            (rig.form.*background).UserClick();
            SCOPED_TRACE(std::string(w.what) + " window, background " + std::to_string(rig.model.graph.GraphBackColor));
            ASSERT_EQ(LegendValueColumn(rig.form.Width, rig.form.Height), w.column);
            rig.form.mnuCursor.UserClick();
            ASSERT_EQ(rig.model.graph.GraphCursorOn, 1);
            PictureBox& legend = rig.form.Graph2;
            const Color back = legend.BackColor();
            std::vector<DrawOp> texts;
            for (const DrawOp& op : legend.Drawing().Ops()) {
                if (op.kind == DrawOpKind::Text) texts.push_back(op);
            }
            // Where a text's last letter ends (a read-out's trailing blanks left out).
            const auto right = [&legend](const DrawOp& op) {
                legend.SetFont(op.font);
                return op.x1 + legend.TextWidth(RTrim(op.text));
            };
            for (int k = 0; k < 9; ++k) {
                // The label as the legend shows it with the cursor on: up to a scale factor.
                const std::string label = k == 7 ? "KPI Lt " : names[k];
                SCOPED_TRACE(label);
                const auto labelOp =
                    std::find_if(texts.begin(), texts.end(), [&](const DrawOp& op) { return op.text == label; });
                ASSERT_NE(labelOp, texts.end());
                // The read-out on the label's row: the nearest one.
                const DrawOp* valueOp = nullptr;
                for (const DrawOp& op : texts) {
                    if (op.text.rfind("   ", 0) != 0) continue;
                    if (valueOp == nullptr || std::fabs(op.y1 - labelOp->y1) < std::fabs(valueOp->y1 - labelOp->y1)) {
                        valueOp = &op;
                    }
                }
                ASSERT_NE(valueOp, nullptr);
                ASSERT_LT(std::fabs(valueOp->y1 - labelOp->y1), 10);
                const double labelEnd = right(*labelOp);
                EXPECT_LE(labelEnd, valueOp->x1) << labelOp->font.size;
                EXPECT_LE(right(*valueOp), 274) << valueOp->text;
                // The label's place is not cleared for the read-out: no filled box reaches into it.
                for (const DrawOp& op : legend.Drawing().Ops()) {
                    const double middle = labelOp->y1 - 10;  // inside the label's line (y grows upwards)
                    if (op.kind == DrawOpKind::Box && op.fillStyle == 0 && std::min(op.y1, op.y2) <= middle &&
                        std::max(op.y1, op.y2) >= middle) {
                        EXPECT_GE(std::min(op.x1, op.x2), labelEnd);
                    }
                }
                EXPECT_GE(Contrast(labelOp->color, back), kReadableContrast) << std::hex << labelOp->color;
                EXPECT_GE(Contrast(valueOp->color, back), kReadableContrast) << std::hex << valueOp->color;
                EXPECT_EQ(valueOp->color, labelOp->color);
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
