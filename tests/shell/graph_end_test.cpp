// The whole program on a scripted host: a graph keeps the end it was built for. A suspension added
// to a graph of the rear end is graphed on its rear end, and the main window keeps showing the rear.
#include <gtest/gtest.h>

#include <string>

#include "graphs/chart.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

class GraphEndTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    // Graphs -> Roll `from` to `to` by `by` (-2 to 2 by 1), output `output`, Make Graph; the graph
    // window opens unless `opens` is false.
    void MakeRollGraph(const std::string& output, bool opens = true, const char* from = "-2", const char* to = "2",
                       const char* by = "1") {
        app_->Main().mnuGraph.UserClick();
        FrmCalcData* tool = app_->CalcMenuWindow();
        ASSERT_NE(tool, nullptr);
        FrmCalcData& f = *tool;
        EXPECT_EQ(f.Caption(), "Graph of Rear Suspension ");
        f.Combo1[3].UserSelect(0);
        const char* range[] = {from, to, by};
        for (int i = 0; i < 3; ++i) {
            f.CalcData[4 + i].UserFocus();
            f.CalcData[4 + i].UserEdit(range[i]);
        }
        f.Command3.UserFocus();
        for (int k = 0; k < f.List1.ListCount(); ++k) f.List1.SetSelected(k, f.List1.List(k) == output);
        ASSERT_EQ(f.List1.SelCount(), 1) << output;
        f.Command3.UserClick();
        ASSERT_EQ(app_->Graphs().Form().Visible(), opens);
    }
    // The names of the lines the graph shows.
    std::vector<std::string> Lines() {
        std::vector<std::string> names;
        for (int i = 0; i < M().graph.GraphLineCounts[1]; ++i) names.push_back(M().graph.GraphLineNames[i]);
        return names;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, GraphEndTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(GraphEndTest, ASuspensionAddedToARearGraphIsGraphedOnItsRearEnd) {
    Start(GetParam());
    if (GetParam()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Four-Link Rear");
    FrmMain& main = app_->Main();
    ASSERT_TRUE(main.Command1[9].Visible());
    main.Command1[9].UserClick();
    ASSERT_EQ(M().session.CurrentEnd, 1);
    MakeRollGraph("Toe In, deg");
    ASSERT_EQ(Lines().size(), 1u);
    const std::string rearLine = Lines()[0];
    const std::string rearTitle = M().sweep.GraphTitle;
    ASSERT_EQ(rearTitle.rfind("Rear ", 0), 0u) << rearTitle;

    // The main window's front shown meanwhile: the graph stays one of the rear.
    FrmMain& shown = app_->Main();
    shown.UserActivate();
    shown.Command1[8].UserClick();
    ASSERT_EQ(M().session.CurrentEnd, 0);
    app_->Graphs().Form().UserActivate();
    EXPECT_EQ(M().sweep.GraphTitle, rearTitle);
    EXPECT_EQ(Lines(), std::vector<std::string>{rearLine});
    shown.Command1[9].UserClick();

    // Add New Suspension: the triangulated four-link, from the library.
    FrmGraphx& graph = app_->Graphs().Form();
    if (GetParam()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    graph.mnuAddNewTest.OnClick();
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Loaded());
    Choose(d.List1, "EXAMPLES");
    Choose(d.List2, "Triangulated Four-Link Rear");
    d.Command1.UserClick();
    ASSERT_FALSE(d.Loaded());
    graph.UserActivate();
    ASSERT_EQ(Lines().size(), 2u);
    for (const std::string& line : Lines()) EXPECT_EQ(line, rearLine);
    EXPECT_EQ(M().sweep.GraphTitle, rearTitle);
    EXPECT_EQ(M().session.CurrentEnd, 1);

    // Remove Suspension: the rear graph of the suspension on screen, which still shows its rear.
    graph.mnuRemoveTest.OnClick();
    EXPECT_EQ(Lines(), std::vector<std::string>{rearLine});
    EXPECT_EQ(M().sweep.GraphTitle, rearTitle);
    graph.mnuBack.OnClick();
    EXPECT_EQ(M().session.CurrentEnd, 1);
    EXPECT_TRUE(main.Command1[9].FontBold());
    ExpectNoProblems();
}

// A graph with no figure at all (the side-view swing arm of an independent rear, whose lines do not
// cross) has nothing to draw: Make Graph says why and opens no graph window, nor the graph made
// before it; the tool stays for another choice.
TEST_P(GraphEndTest, AGraphWithNoFigureOpensNoWindowAndSaysWhy) {
    Start(GetParam());
    if (GetParam()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Independent Rear");
    FrmMain& main = app_->Main();
    main.Command1[9].UserClick();
    ASSERT_EQ(M().session.CurrentEnd, 1);
    MakeRollGraph("Toe In, deg");
    const Chart& chart = app_->Graphs().Window().Plot();
    EXPECT_DOUBLE_EQ(chart.ShownX().min, -2);
    EXPECT_DOUBLE_EQ(chart.ShownX().max, 2);
    app_->Graphs().Form().mnuBack.OnClick();
    main.UserActivate();
    struct Case {
        const char *from, *to, *by;
        std::string why;
    };
    const Case cases[] = {
        {"-2", "2", "1", ", as the lines do not cross at any point of this set-up."},
        // Rolled past what the suspension reaches: the points it can not work out are counted apart.
        {"-2", "58", "20",
         " at any point of this set-up: the lines do not cross at 2 points and the suspension can not be worked out at "
         "2 points.  Change the Start and End and try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        host_.ExpectMessage("There is nothing to graph: Side View Swing Arm has no figure" + c.why, MsgAnswer::Ok);
        MakeRollGraph("Side View Swing Arm", false, c.from, c.to, c.by);
        ExpectNoProblems();
        EXPECT_FALSE(app_->Graphs().Form().Visible());
        ASSERT_NE(app_->CalcMenuWindow(), nullptr);
        EXPECT_TRUE(app_->CalcMenuWindow()->Loaded());
        app_->CalcMenuWindow()->Unload();
    }
    // Another output picked: the graph is made.
    MakeRollGraph("Toe In, deg");
    EXPECT_EQ(Lines().size(), 1u);
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
