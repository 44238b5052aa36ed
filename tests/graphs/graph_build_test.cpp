// Building the graph from the sweeps: sets per group and the line cap, points without a figure,
// extents and the equal-scale rule, line colours, and the build's messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graph_rig.h"
#include "model/graph_colors.h"
#include "platform/conv.h"

namespace kv::test {
namespace {

// A point without a figure is left out of its line (not drawn, measured or read), at its own
// motion value; every figure is drawn where it is, a motion ratio of 0 included (the sweep forms
// the ratio at rest, the graph takes the cells as they are).
TEST(BuildGraph, PointsWithoutAFigureAreLeftOut) {
    constexpr double kNone = kRunFailed;
    struct Case {
        const char* name;
        std::vector<double> y;
    };
    const Case cases[] = {
        {"Camber ", {kNone, kNone, 2.5}},
        {"Camber ", {1, 2, kNone}},
        {"Camber ", {1, kNone, 3}},
        {"Shock MR Rt", {0.8, 0, 0.9}},
        {"Shock MR Rt", {0, 0.8, 0}},
        {"Shock MR Rt", {kNone, 0, 0.9}},
        // Far figures are figures: -999 and beyond are drawn where they are.
        {"Camber ", {-999, -1408.07, -4226.23}},
        {"Shock MR Rt", {-999, 0, -1001}},
        {"Camber ", {20000, 30000, 25000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.y[0]) + " " + std::to_string(c.y[1]));
        GraphRig rig;
        rig.sweeps.slots[0].lines = {ScriptedLine{c.name, {0, 1, 2}, c.y}};
        rig.window.BuildGraph();
        ASSERT_EQ(rig.chart().NumPoints(), 3);
        double yMin = 1e30;
        for (int j = 1; j <= 3; ++j) {
            const double y = c.y[static_cast<std::size_t>(j - 1)];
            EXPECT_FLOAT_EQ(rig.chart().X(1, j), static_cast<float>(j - 1)) << j;
            EXPECT_EQ(rig.chart().HasFigure(1, j), y != kNone) << j;
            EXPECT_EQ(rig.chart().Hidden(1, j), y == kNone) << j;
            if (y == kNone) continue;
            EXPECT_FLOAT_EQ(rig.chart().Y(1, j), static_cast<float>(y)) << j;
            yMin = std::min(yMin, y);
        }
        // The extents are those of the points with a figure.
        EXPECT_FLOAT_EQ(rig.window.Vars().GraphExtentYMin, static_cast<float>(yMin));
        EXPECT_TRUE(rig.host.Problems().empty());
    }
}

// A point of a line that its sweep never wrote (a line shorter than the others) has no figure: it
// is not drawn at 0, nor does it stretch the extents to 0.
TEST(BuildGraph, ACellTheSweepNeverWroteHasNoFigure) {
    GraphRig rig;
    rig.sweeps.slots[0].lines = {ScriptedLine{"Camber Lt", {1, 2, 3}, {4, 5, 6}},
                                 ScriptedLine{"Camber Rt", {1, 2}, {4.5, 5.5}}};
    rig.window.BuildGraph();
    ASSERT_EQ(rig.chart().NumPoints(), 3);
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(rig.chart().HasFigure(1, j)) << j;
    EXPECT_TRUE(rig.chart().HasFigure(2, 2));
    EXPECT_FALSE(rig.chart().HasFigure(2, 3));
    EXPECT_FLOAT_EQ(rig.window.Vars().GraphExtentYMin, 4.0f);
    EXPECT_FLOAT_EQ(rig.window.Vars().GraphExtentXMin, 1.0f);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(BuildGraph, ExtentsAndTheEqualScaleRule) {
    struct Case {
        std::vector<double> x, y;
        double xMin, xMax, yMin, yMax;
    };
    // x 0..4, y 0..1: r = 4 > 1.4, d = 4 x .5 / 1.4 = 1.428571...; x and y 0..1: r = 1, d = .7.
    const Case cases[] = {
        {{0, 4}, {0, 1}, 0, 4, -1.4285714285714286, 2.4285714285714284},
        {{0, 1}, {0, 1}, -0.7, 1.7, 0, 1},
        {{0, 1}, {2, 2}, 0, 1, 2, 2},  // all y equal: the extents stay
    };
    for (const Case& c : cases) {
        GraphRig rig;
        rig.model.sweep.GraphSettings[0] = "1";
        rig.sweeps.slots[0].lines = {ScriptedLine{"Camber ", c.x, c.y}};
        rig.window.BuildGraph();
        const GraphWindowVars& v = rig.window.Vars();
        EXPECT_NEAR(v.GraphExtentXMin, c.xMin, 1e-12);
        EXPECT_NEAR(v.GraphExtentXMax, c.xMax, 1e-12);
        EXPECT_NEAR(v.GraphExtentYMin, c.yMin, 1e-12);
        EXPECT_NEAR(v.GraphExtentYMax, c.yMax, 1e-12);
    }
}

TEST(BuildGraph, SetsPerGroupTheLastSuspensionAndTheLineCap) {
    struct Case {
        int lines;
        bool last;
        int sets;
        int groups;
        std::vector<int> slotsSwept;
    };
    const Case cases[] = {
        {1, false, 1, 1, {0}},     {1, true, 2, 2, {0, 1}},
        {6, true, 12, 2, {0, 1}},  {16, true, 16, 1, {0}},  // 32 lines would exceed 30: the current suspension alone
        {15, true, 30, 2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + (c.last ? " with the last" : ""));
        GraphRig rig;
        rig.model.history.HistoryGraphPick[1] = c.last ? 1 : 0;
        rig.sweeps.slots[0].lines = Lines(c.lines, 5);
        rig.sweeps.slots[1].lines = Lines(c.lines, 5, "Last ");
        rig.window.BuildGraph();
        EXPECT_EQ(rig.chart().NumSets(), c.sets);
        EXPECT_EQ(rig.model.graph.GraphGroupCount, c.groups);
        EXPECT_EQ(rig.model.graph.GraphLineCounts[1], c.sets);
        EXPECT_EQ(rig.sweeps.calls, c.slotsSwept);
        EXPECT_EQ(rig.model.graph.GraphGroupNames[0], "Current");
        if (c.groups == 2) {
            EXPECT_EQ(rig.model.graph.GraphGroupNames[1], "Last");
            // The second group's sets follow the first's.
            EXPECT_EQ(rig.model.graph.GraphLineNames[c.lines], "Last 0");
            EXPECT_FLOAT_EQ(rig.chart().Y(c.lines + 1, 1), 0);
        }
        EXPECT_TRUE(rig.host.Problems().empty());
    }
}

// The sweep's own line count is used, whatever the set-up's count says: the set-up counts a secondary
// range as the sweep walks it (0 to .7 by .1 is 8 values, .7 included), and the sweep's count wins.
TEST(BuildGraph, UsesTheSweepsLineCount) {
    GraphRig rig;
    const char* items[] = {" 0", " 1", " 1", "-2", "2", "1", " 1", "0", "0.7", "0.1"};
    for (int i = 0; i < 10; ++i) rig.model.sweep.GraphSettings[i] = items[i];
    EXPECT_EQ(CountRangeValues(0, 0.7, 0.1), 8);  // a Single counter adding .1 passes .7 at the eighth
    rig.sweeps.slots[0].lines = Lines(9, 5);
    rig.window.BuildGraph();
    EXPECT_EQ(rig.chart().NumSets(), 9);
    EXPECT_FLOAT_EQ(rig.chart().Y(9, 1), 8);
}

// A line with points where its lines do not cross (a swing arm of arms parallel in that view) is
// not left as bare axes: the graph says how many of its points have no figure, and why.
TEST(BuildGraph, SaysWhereTheLinesDoNotCross) {
    GraphRig rig;
    const double none = std::nan("");
    rig.sweeps.slots[0].lines = {ScriptedLine{"S SwArm Lt", {-2, -1, 0, 1, 2}, {none, none, none, none, none}},
                                 ScriptedLine{"S SwArm Rt", {-2, -1, 0, 1, 2}, {40, 80, none, 80, 40}},
                                 ScriptedLine{"Camber Rt", {-2, -1, 0, 1, 2}, {1, 2, 3, 4, 5}}};
    rig.host.ExpectMessage(
        "S SwArm Lt: None at 5 of 5 points, the lines do not cross there.\r"
        "S SwArm Rt: None at 1 of 5 points, the lines do not cross there.\r\r"
        "A swing arm or a roll center exists only where its lines cross",
        MsgAnswer::Ok);
    rig.window.BuildGraph();
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    EXPECT_EQ(rig.chart().NumSets(), 3);
    // The line without any figure has no point to draw, measure or put the cursor on, nor has the
    // other at the point where its lines do not cross; the extents are the other lines'.
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FALSE(rig.chart().HasFigure(1, j)) << j;
        EXPECT_TRUE(rig.chart().Hidden(1, j)) << j;
        EXPECT_EQ(rig.chart().HasFigure(2, j), j != 3) << j;
    }
    EXPECT_EQ(rig.window.Vars().GraphExtentYMin, 1);
    EXPECT_EQ(rig.window.Vars().GraphExtentYMax, 80);
    // A graph whose every point has a figure says nothing of the kind.
    rig.sweeps.slots[0].lines = Lines(1, 5);
    rig.window.BuildGraph();
    EXPECT_EQ(rig.host.Prompts().size(), 1u);
}

TEST(BuildGraph, MessagesAndWhatTheyLeave) {
    {  // Nothing loaded and nothing picked.
        GraphRig rig;
        rig.model.session.SuspensionLoaded = 0;
        rig.host.ExpectMessage("No tests picked to graph.  Click on 'History Log'", MsgAnswer::Ok);
        rig.window.BuildGraph();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_NE(
            rig.host.Prompts().at(0).text.find("Graph Screen, then pick a Suspension or tests to graph.\r\rAny data"),
            std::string::npos);
        EXPECT_EQ(rig.chart().NumSets(), 1);
        EXPECT_TRUE(rig.sweeps.calls.empty());
    }
    {  // The last suspension's file could not be used (the reader told it): unpicked without a
       // second word, the current one graphed alone.
        GraphRig rig;
        rig.model.history.HistoryGraphPick[1] = 1;
        rig.sweeps.slots[0].lines = Lines(1, 5);
        rig.sweeps.slots[1].fileFailed = true;
        rig.window.BuildGraph();
        EXPECT_TRUE(rig.host.Prompts().empty());
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.model.history.HistoryGraphPick[1], 0);
        EXPECT_EQ(rig.chart().NumSets(), 1);
        EXPECT_TRUE(rig.form.mnuQuickAddTest.Visible());
    }
    {  // More than 30 lines per group: nothing built.
        GraphRig rig;
        rig.sweeps.slots[0].lines = Lines(31, 3);
        rig.host.ExpectMessage("Because there was a problem with one or more of the tests you requested",
                               MsgAnswer::Ok);
        rig.window.BuildGraph();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.chart().NumSets(), 1);
    }
    {  // A failed sweep leaves its group out without a message of its own.
        GraphRig rig;
        rig.sweeps.slots[0].lines = Lines(1, 3);
        rig.sweeps.slots[0].sweepFailed = true;
        rig.host.ExpectMessage("no Suspension data could be graphed", MsgAnswer::Ok);
        rig.window.BuildGraph();
        EXPECT_TRUE(rig.host.Problems().empty());
    }
    {  // A zero step: too many increments, counted without overflow.
        GraphRig rig;
        rig.model.sweep.GraphSettings[5] = "";
        rig.host.ExpectMessage(
            "Error.  You have specified too many graph increments, probably by leaving some graph "
            "specs blank.",
            MsgAnswer::Ok);
        rig.window.BuildGraph();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_TRUE(rig.sweeps.calls.empty());
        EXPECT_EQ(CountRangeValues(0, 10, 0.0003), -1);
        EXPECT_EQ(CountRangeValues(0, 1, 0.25), 5);
        EXPECT_EQ(CountRangeValues(0, 1, -0.25), 5);  // the step points to the end, as the sweep turns it
        EXPECT_EQ(CountRangeValues(1, 0, -0.25), 5);
    }
}

// A build that is refused or builds nothing leaves an empty plot: no set, no title and no legend of
// the graph shown before it, also after "Full View"; the next good build draws again.
TEST(BuildGraph, RefusedOrEmptyBuildsLeaveNoEarlierGraph) {
    struct Case {
        const char* what;
        const char* message;
        void (*set)(GraphRig&);
    };
    const Case cases[] = {
        {"a blank step", "too many graph increments", [](GraphRig& r) { r.model.sweep.GraphSettings[5] = ""; }},
        {"a failed sweep", "no Suspension data could be graphed",
         [](GraphRig& r) { r.sweeps.slots[0].sweepFailed = true; }},
        {"nothing loaded", "No tests picked to graph", [](GraphRig& r) { r.model.session.SuspensionLoaded = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GraphRig rig;
        rig.sweeps.slots[0].lines = Lines(2, 5);
        rig.window.BuildGraph();
        ASSERT_EQ(rig.chart().NumSets(), 2);
        ASSERT_FALSE(rig.chart().Annotations().empty());  // the title

        c.set(rig);
        rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        rig.window.BuildGraph();
        EXPECT_TRUE(rig.host.Problems().empty());
        auto nothingShown = [&] {
            EXPECT_EQ(rig.chart().NumSets(), 1);
            for (int j = 1; j <= rig.chart().NumPoints(); ++j) EXPECT_TRUE(rig.chart().Hidden(1, j)) << j;
            EXPECT_TRUE(rig.chart().Annotations().empty());  // no title
            EXPECT_EQ(rig.chart().ShownX().min, 0);
            EXPECT_EQ(rig.chart().ShownX().max, 1);
            EXPECT_EQ(rig.model.graph.GraphGroupCount, 0);
            EXPECT_EQ(rig.model.graph.GraphLineCounts[1], 0);
        };
        nothingShown();
        rig.window.mnuViewFull_Click();
        nothingShown();
    }
    // The next build that works shows its graph again.
    GraphRig rig;
    rig.model.sweep.GraphSettings[5] = "";
    rig.host.ExpectMessage("too many graph increments", MsgAnswer::Ok);
    rig.window.BuildGraph();
    rig.model.sweep.GraphSettings[5] = "1";
    rig.sweeps.slots[0].lines = Lines(1, 5);
    rig.window.BuildGraph();
    EXPECT_EQ(rig.chart().NumSets(), 1);
    EXPECT_FALSE(rig.chart().Hidden(1, 1));
    EXPECT_FALSE(rig.chart().Annotations().empty());
}

// A sweep of one value (a step larger than the range) graphs one point, on axes scaled about it:
// each axis has room around the point (not a sliver beside it, nor the scale of an earlier graph).
TEST(BuildGraph, OnePointSweepIsScaledAboutItsPoint) {
    for (const double value : {-3.0, -0.2375, -0.0036, 0.0, 0.7, 250.0}) {
        SCOPED_TRACE(value);
        GraphRig rig;
        rig.sweeps.slots[0].lines = {{"Camber Rt ", {value}, {value}}};
        rig.window.BuildGraph();
        ASSERT_EQ(rig.chart().NumPoints(), 1);
        for (const ShownAxis* a : {&rig.chart().ShownX(), &rig.chart().ShownY()}) {
            const double span = a->max - a->min;
            EXPECT_GE(span, 0.5);
            EXPECT_LE(span, 10 * std::max(1.0, std::fabs(value)));
            EXPECT_LT(a->min, value);
            EXPECT_GT(a->max, value);
        }
    }
}

TEST(BuildGraph, NamesCommentsAndMenus) {
    GraphRig rig;
    rig.sweeps.slots[0].lines = Lines(2, 3);
    rig.sweeps.slots[0].comments = "Test day";
    rig.window.BuildGraph();
    const GraphState& g = rig.model.graph;
    EXPECT_EQ(g.GraphLineNames[0], "Camber Rt 0");
    EXPECT_EQ(g.GraphLineNames[1], "Camber Rt 1");
    EXPECT_EQ(g.GraphSummaryTable(0, 0), "Std Conds:");
    EXPECT_EQ(g.GraphSetComments[0], "Test day");
    EXPECT_EQ(rig.form.mnuAddLastTest.Caption(), "Add Last Suspension (race/last one.sus)");
    EXPECT_FALSE(rig.form.mnuRemoveTest.Visible());
    EXPECT_FALSE(rig.form.mnuSpecifyAxes.Visible());
    EXPECT_TRUE(rig.form.mnuCoefficients.Visible());
    // Comments edited in their dialog survive a rebuild.
    rig.model.graph.GraphCommentSet = 1;
    rig.model.graph.GraphSetComments[0] = "Edited";
    rig.window.BuildGraph();
    EXPECT_EQ(g.GraphSetComments[0], "Edited");
}

TEST(BuildGraph, HistoryTitlesAndCommentsStayReachable) {
    // The build leaves the history log, the title editor and the comments dialog on the window's
    // menus and toolbar; the beginner level drops the "History Log" command, its button and the
    // title editor, and keeps the history through "Which Tests to Graph".
    for (const std::int16_t beginner : {0, 1}) {
        GraphRig rig;
        rig.model.session.BeginnerLevel = beginner;
        rig.sweeps.slots[0].lines = Lines(1, 3);
        rig.window.Form_Activate();
        const bool full = beginner == 0;
        SCOPED_TRACE(beginner);
        EXPECT_EQ(rig.form.mnuQuickCommonList.Visible(), full);
        EXPECT_EQ(rig.form.Command3D1[17].Visible(), full);
        EXPECT_EQ(rig.form.mnuFormatEditTitles.Visible(), full);
        EXPECT_TRUE(rig.form.mnuFormatHistory.Visible());
        EXPECT_TRUE(rig.form.mnuPrintComments.Visible());
        EXPECT_EQ(rig.form.mnuQuickCommonList.Caption(), "History Log");
        EXPECT_EQ(rig.form.mnuFormatHistory.Caption(), "Which Tests to Graph (history log)");
        EXPECT_EQ(rig.form.mnuFormatEditTitles.Caption(), "Edit Titles/Legend");
        EXPECT_EQ(rig.form.mnuPrintComments.Caption(), "Edit Printed Comments and Data Output");
        EXPECT_FALSE(rig.form.mnuGrid.Visible());  // what the build hides is still hidden
    }
}

TEST(BuildGraph, CycleGraphModeSizesForTheKindOfResults) {
    struct Case {
        std::int16_t mode;
        const char* kind;
        int sweepLines;
        int sets;  // lines per group as built
    };
    const Case cases[] = {
        {0, "+", 3, 3},            // normal mode: the sweep's own lines, whatever the kind
        {1, "", 3, 2},             // 3 halved: 1.5 to the even 2
        {1, "", 5, 2},             // 2.5 to the even 2
        {1, "", 1, 0},             // 0.5 to the even 0: nothing is built
        {1, "Int & Exh", 3, 3},    // not halved
        {1, "Lift +", 3, 2},       // "+": 4 lines, halved to 2
        {1, "Int & Exh +", 3, 4},  // "+": 4 lines, not halved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " '" + c.kind + "' " + std::to_string(c.sweepLines));
        GraphRig rig;
        rig.model.graph.ValveLiftGraphMode = c.mode;
        rig.model.sweep.ResultsKind = c.kind;
        // A secondary motion of as many values as the sweep has lines: 1 to n by 1.
        if (c.sweepLines > 1) {
            rig.model.sweep.GraphSettings[6] = "1";
            rig.model.sweep.GraphSettings[7] = "1";
            rig.model.sweep.GraphSettings[8] = std::to_string(c.sweepLines);
            rig.model.sweep.GraphSettings[9] = "1";
        }
        rig.sweeps.slots[0].lines = Lines(c.sweepLines, 3);
        if (c.sets == 0) rig.host.ExpectMessage("no Suspension data could be graphed", MsgAnswer::Ok);
        rig.window.BuildGraph();
        EXPECT_EQ(rig.window.Vars().CycleGraphData, c.mode);
        EXPECT_EQ(rig.model.graph.GraphLineCounts[1], c.sets);
        EXPECT_EQ(rig.chart().NumSets(), std::max(1, c.sets));
        EXPECT_TRUE(rig.host.Problems().empty());
    }
    // Before any sweep has given its points, a cycle graph holds the cycle's 124.
    GraphRig rig;
    rig.model.graph.ValveLiftGraphMode = 1;
    rig.model.sweep.ResultsKind = "Int & Exh";
    rig.sweeps.slots[0].lines = Lines(1, 3);
    rig.sweeps.slots[0].sweepFailed = true;
    rig.host.ExpectMessage("no Suspension data could be graphed", MsgAnswer::Ok);
    rig.window.BuildGraph();
    EXPECT_EQ(rig.chart().NumPoints(), 124);
    rig.model.graph.ValveLiftGraphMode = 0;
    rig.host.ExpectMessage("no Suspension data could be graphed", MsgAnswer::Ok);
    rig.window.BuildGraph();
    EXPECT_EQ(rig.chart().NumPoints(), 5);  // the primary range -2 to 2 by 1
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(BuildGraph, LineColoursFromTheTable) {
    struct Case {
        std::int16_t back;
        std::int16_t stored;
        std::int16_t expect;
    };
    const Case cases[] = {
        {0, 12, 12},  // black: column 1
        {7, 5, 5},    // grey: column 3
        {15, 3, 3},   // white: column 2
        {0, 99, 9},   // a damaged entry: line 1's default on black
        {15, -1, 9},  // ... and on white
    };
    for (const Case& c : cases) {
        GraphRig rig;
        rig.model.prefs.UseGraphColorTable = 1;
        rig.model.graph.GraphBackColor = c.back;
        const int column = c.back == 0 ? 1 : c.back == 7 ? 3 : 2;
        rig.model.prefs.GraphColorTable(column, 1) = c.stored;
        rig.sweeps.slots[0].lines = Lines(1, 3);
        rig.window.BuildGraph();
        EXPECT_EQ(rig.window.Vars().ColorColumn, column);
        EXPECT_EQ(rig.chart().SetColor(1), c.expect);
    }
    GraphRig rig;
    rig.model.prefs.GraphColorTable(1, 1) = 12;
    rig.sweeps.slots[0].lines = Lines(1, 3);
    rig.window.BuildGraph();
    EXPECT_EQ(rig.chart().SetColor(1), 0);  // the table is off: the chart's own colour
}

}  // namespace
}  // namespace kv::test
