// A sweep typed in the graph and report set-ups, through the whole program in inches and in metric:
// it reaches the end typed (the last point is the end, the set-up counts it, the graph draws it and
// the report lists it), a point at zero is 0, every point drawn can take the graph cursor, and a
// range is sized only when its Step box is left or the set-up is used.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcmenu/calc_menu.h"
#include "example_program_rig.h"
#include "graphs/graph_launcher.h"
#include "platform/conv.h"
#include "reports/results_window.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

struct SweepRig : ExampleProgramRig {
    explicit SweepRig(int metric) : ExampleProgramRig("Double A-Arm Front", true) {
        if (metric == 1) SwitchUnits(1);
    }
    // Graphs or Reports from the main window's menu: the set-up window.
    FrmCalcData& Open(bool graph) {
        FrmMain& f = app->Main();
        (graph ? f.mnuGraph : f.mnuReports).UserClick();
        FrmCalcData* w = app->CalcMenuWindow();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The list item named `name` of list k.
    static void Choose(FrmCalcData& w, int k, const std::string& name) {
        ComboBox& list = w.Combo1[k];
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == name) list.UserSelect(i);
        }
        ASSERT_EQ(list.Text(), name);
    }
    // The outputs: only the one named `name`.
    static void Output(FrmCalcData& w, const std::string& name) {
        for (int k = 0; k < w.List1.ListCount(); ++k) w.List1.SetSelected(k, w.List1.List(k) == name);
    }
    // Start, End and Step of the primary motion typed box by box, as a person types them; the focus
    // then goes to the first hold box.
    static void Type(FrmCalcData& w, const char* start, const char* end, const char* step) {
        const char* texts[] = {start, end, step};
        for (int k = 0; k < 3; ++k) {
            w.CalcData[4 + k].SetFocus();
            w.CalcData[4 + k].UserEdit(texts[k]);
        }
        w.CalcData[11].SetFocus();
    }
};

// Roll from -1 to 1 by .1 makes 21 points ending on 1, graphed and listed; Dive from -1 in (or -2.54
// cm) to its opposite by a quarter of the span lists 0 for its middle point.
TEST(SweepEnds, TheLastPointIsTheEndTypedAndZeroIsZero) {
    for (int metric : {0, 1}) {
        SCOPED_TRACE(metric == 1 ? "metric" : "inches");
        SweepRig rig(metric);
        Model& m = rig.app->TheModel();
        {
            FrmCalcData& w = rig.Open(true);
            SweepRig::Choose(w, 3, "Roll");
            SweepRig::Type(w, "-1", "1", ".1");
            EXPECT_EQ(w.Label1.Caption().substr(0, w.Label1.Caption().find("\r", 40)),
                      "21 Data Points for Roll at:\r   -1  -.9  -.8  -.7  ...   1");
            w.Command3.UserClick();  // "Make Graph"
            ASSERT_EQ(m.sweep.SweepResultCount, 21);
            EXPECT_EQ(m.sweep.GraphResultTable(20, 0).Value(), 1.0f);
            EXPECT_EQ(m.sweep.GraphResultTable(10, 0).Value(), 0.0f);
            const Chart& chart = rig.app->Graphs().Window().Plot();
            ASSERT_EQ(chart.NumPoints(), 21);
            EXPECT_EQ(chart.X(1, 21), 1.0);
            EXPECT_EQ(chart.ShownX().max, 1.0);
            rig.app->Graphs().Form().Unload();
        }
        {
            const bool cm = metric == 1;
            FrmCalcData& w = rig.Open(false);
            SweepRig::Choose(w, 3, "Dive");
            SweepRig::Type(w, cm ? "-2.54" : "-1", cm ? "2.54" : "1", cm ? "1.27" : ".5");
            const std::string series = cm ? "-2.54  -1.27   0   1.27   2.54" : "-1  -.5   0   .5   1";
            EXPECT_EQ(w.Label1.Caption().substr(0, w.Label1.Caption().find("\r", 30)),
                      "5 Data Points for Dive at:\r   " + series);
            w.Command3.UserClick();  // "Make Report"
            ASSERT_EQ(m.sweep.SweepResultCount, 5);
            Grid& g = rig.app->Results().Form().GrdOut;
            std::vector<std::string> first;
            for (int r = 1; r <= 5; ++r) first.push_back(g.TextMatrix(r, 0));
            const std::vector<std::string> expected =
                cm ? std::vector<std::string>{"-2.540", "-1.270", ".000", "1.270", "2.540"}
                   : std::vector<std::string>{"-1.000", "-.500", ".000", ".500", "1.000"};
            EXPECT_EQ(first, expected);
        }
        rig.ExpectNoProblems();
    }
}

// Roll Center Height against Dive from 0 to 1 by 1: two points, both on the ends of the x axis the
// full view shows; the cursor goes on at the first of them.
TEST(SweepEnds, TheCursorTakesAPointOnAnAxisEnd) {
    SweepRig rig(0);
    Model& m = rig.app->TheModel();
    FrmCalcData& w = rig.Open(true);
    SweepRig::Choose(w, 3, "Dive");
    SweepRig::Output(w, "Roll Center, Height");
    SweepRig::Type(w, "0", "1", "1");
    w.Command3.UserClick();  // "Make Graph"
    GraphWindow& graph = rig.app->Graphs().Window();
    ASSERT_EQ(graph.Plot().NumPoints(), 2);
    ASSERT_EQ(graph.Plot().ShownX().min, 0.0);
    ASSERT_EQ(graph.Plot().ShownX().max, 1.0);
    rig.app->Graphs().Form().mnuCursor.UserClick();
    EXPECT_EQ(m.graph.GraphCursorOn, 1);
    EXPECT_EQ(graph.Vars().GraphCursorX, 0.0);
    rig.ExpectNoProblems();  // no "No data points appear on graph."
    rig.app->Graphs().Form().Unload();
}

// Start 10, End 10, Step .25 from before; the person types -1 into Start and 1 into End at once: no
// message comes while a range is typed and the step stays as it is; the range is sized when the
// set-up is used, or when its Step box is left.
TEST(SweepEnds, ARangeIsSizedWhenItsStepIsLeftOrItIsUsedNotWhileItIsTyped) {
    for (bool graph : {true, false}) {
        SCOPED_TRACE(graph ? "graph" : "report");
        SweepRig rig(0);
        Model& m = rig.app->TheModel();
        FrmCalcData& w = rig.Open(graph);
        SweepRig::Choose(w, 3, "Roll");
        SweepRig::Type(w, "10", "10", ".25");
        w.CalcData[4].SetFocus();
        w.CalcData[4].UserEdit("-1");
        w.CalcData[5].SetFocus();  // leaving Start: -1 to 10 by .25 would be 45 points
        EXPECT_TRUE(rig.host.Prompts().empty());
        EXPECT_EQ(w.CalcData[6].Text(), ".25");
        EXPECT_EQ(w.Label1.Caption().rfind("45 Data Points for Roll at:", 0), 0u) << w.Label1.Caption();
        EXPECT_NE(w.Label1.Caption().find("must be increased to stay within 21"), std::string::npos);
        w.CalcData[5].UserEdit("1");  // the keys typed for End land in End
        w.CalcData[11].SetFocus();
        EXPECT_EQ(w.CalcData[5].Text(), "1");
        EXPECT_EQ(w.CalcData[6].Text(), ".25");
        EXPECT_EQ(w.Label1.Caption().rfind("9 Data Points for Roll at:\r   -1  -.75  -.5  -.25  ...   1", 0), 0u)
            << w.Label1.Caption();
        EXPECT_EQ(w.Label1.Caption().find("must be increased"), std::string::npos);
        rig.ExpectNoProblems();

        // A range too large when it is used: sized then, and said in a box.
        w.CalcData[5].SetFocus();
        w.CalcData[5].UserEdit("10");
        w.CalcData[11].SetFocus();
        EXPECT_TRUE(rig.host.Prompts().empty());
        rig.host.ExpectMessage("The Step Size for the 1st Data Type must be increased to stay within 21",
                               MsgAnswer::Ok);
        w.Command3.UserClick();
        EXPECT_EQ(m.sweep.SweepResultCount, 12);  // -1 to 10 by 1
        EXPECT_EQ(graph ? m.sweep.GraphSettings[5] : m.sweep.ReportSettings[5], "1.000");
        rig.ExpectNoProblems();
        if (graph) rig.app->Graphs().Form().Unload();

        // Leaving the Step box sizes the range there, and says so beside it, not in a box.
        FrmCalcData& again = rig.Open(graph);
        again.CalcData[6].SetFocus();
        again.CalcData[6].UserEdit(".25");
        again.CalcData[11].SetFocus();
        EXPECT_EQ(again.CalcData[6].Text(), "1.000");
        EXPECT_EQ(again.Label1.Caption().rfind("12 Data Points for Roll at:", 0), 0u) << again.Label1.Caption();
        EXPECT_NE(again.Label1.Caption().find("must be increased to stay within 21"), std::string::npos);
        rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_main
