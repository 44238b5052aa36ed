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
    // Graphs -> Roll -2 to 2 by 1, output `output`, Make Graph.
    void MakeRollGraph(const std::string& output) {
        app_->Main().mnuGraph.UserClick();
        FrmCalcData* tool = app_->CalcMenuWindow();
        ASSERT_NE(tool, nullptr);
        FrmCalcData& f = *tool;
        EXPECT_EQ(f.Caption(), "Graph of Rear Suspension ");
        f.Combo1[3].UserSelect(0);
        const char* range[] = {"-2", "2", "1"};
        for (int i = 0; i < 3; ++i) {
            f.CalcData[4 + i].UserFocus();
            f.CalcData[4 + i].UserEdit(range[i]);
        }
        f.Command3.UserFocus();
        for (int k = 0; k < f.List1.ListCount(); ++k) f.List1.SetSelected(k, f.List1.List(k) == output);
        ASSERT_EQ(f.List1.SelCount(), 1) << output;
        f.Command3.UserClick();
        ASSERT_TRUE(app_->Graphs().Form().Visible());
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
// cross) lays its X axis over the range it was swept, Roll -2 to 2, not about a value of the graph
// made before it.
TEST_P(GraphEndTest, AGraphWithNoFigureSpansTheRangeItWasSwept) {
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
    host_.ExpectMessage("S SwArm Lt: None at 5 of 5 points", MsgAnswer::Ok);
    MakeRollGraph("Side View Swing Arm");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_DOUBLE_EQ(chart.ShownX().min, -2);
    EXPECT_DOUBLE_EQ(chart.ShownX().max, 2);
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
