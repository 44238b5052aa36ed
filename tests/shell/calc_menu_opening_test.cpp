// The calculation menu in the whole program: its menu commands open it, a new opening replaces the
// window before, and a tool's preview runs through the real analysis of the shown suspension.

#include <gtest/gtest.h>

#include "calcmenu/calc_tools.h"
#include "example_program_rig.h"
#include "platform/conv.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

// The example open, the grid's first-use tip seen.
struct ProgramRig : ExampleProgramRig {
    explicit ProgramRig(const char* example) : ExampleProgramRig(example, false) {}
};

TEST(CalcMenuOpeningTest, TheMenuCommandsOpenTheWindowAsTheirTool) {
    ProgramRig rig("Double A-Arm Front");
    FrmMain& f = rig.app->Main();
    f.mnuReports.UserClick();
    FrmCalcData* first = rig.app->CalcMenuWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Loaded());
    EXPECT_EQ(rig.host.ActiveForm(), first);
    EXPECT_EQ(first->Command3.Caption(), "Make Report");
    EXPECT_EQ(first->Left(), 800);
    // Another tool replaces it; the first window is closed.
    f.mnuAdjust.UserClick();
    f.mnuShimRight.UserClick();
    EXPECT_FALSE(first->Loaded());
    FrmCalcData* shims = rig.app->CalcMenuWindow();
    ASSERT_NE(shims, nullptr);
    EXPECT_NE(shims, first);
    EXPECT_TRUE(shims->Loaded());
    EXPECT_EQ(rig.app->TheModel().session.CalcMenuMode, kCalcShims);
    EXPECT_EQ(rig.app->TheModel().session.CalcSide, 1);
    // Clicking the main window closes it without action.
    rig.host.ActivateForm(f);
    EXPECT_FALSE(shims->Loaded());
    rig.ExpectNoProblems();
}

TEST(CalcMenuOpeningTest, TheStrutPreviewRunsTheRealAnalysis) {
    ProgramRig rig("Strut Front");
    FrmMain& f = rig.app->Main();
    Model& m = rig.app->TheModel();
    f.mnuAdjust.UserClick();
    f.mnuAdjustRightStrut.UserClick();
    FrmCalcData* w = rig.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    // No move yet: the preview shows the right side's camber and caster as they stand.
    EXPECT_EQ(w->SolverPass, 1);
    EXPECT_EQ(m.points.SolveStatus, kSolveOk);
    EXPECT_EQ(w->CalcOutData[0].Caption(), Format(m.analysis.CamberAngles[1], "###.00"));
    EXPECT_EQ(w->CalcOutData[1].Caption(), Format(m.analysis.WheelAngles[1], "###.00"));
    EXPECT_FALSE(w->CalcOutData[0].Caption().empty());
    rig.ExpectNoProblems();
}

TEST(CalcMenuOpeningTest, AGraphSetUpReachesTheRealSweep) {
    ProgramRig rig("Double A-Arm Front");
    Model& m = rig.app->TheModel();
    rig.app->Main().mnuGraph.UserClick();
    FrmCalcData* w = rig.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Graph of Front Suspension ");
    w->Combo1[3].ListIndex = 1;  // Dive
    w->CalcData[4].Text = "-1";
    w->CalcData[5].Text = "1";
    w->CalcData[6].Text = ".5";
    w->CalcData[11].Text = "2";  // hold Roll at 2 degrees
    w->CalcData[12].Text = "0";
    rig.app->CalcMenuBehaviour()->RefreshCalcResults();
    EXPECT_EQ(m.sweep.HoldLabels[0], "Roll");
    EXPECT_EQ(m.sweep.HoldLabels[1], "Steer");
    for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;  // the graph window's first-use tips
    ASSERT_TRUE(SweepToolAction(*rig.app->CalcMenuBehaviour()));
    EXPECT_EQ(m.sweep.GraphSettings[2], " 1");
    EXPECT_EQ(m.sweep.GraphXAxisName, "Dive");
    EXPECT_EQ(m.sweep.SweepResultCount, 5);
    EXPECT_EQ(m.sweep.HoldValues[0], 2);
    // The held roll reached the run: the first point differs from the same sweep held level.
    const double held = m.sweep.GraphResultTable(0, 1).Value();
    w->CalcData[11].Text = "0";
    ASSERT_TRUE(SweepToolAction(*rig.app->CalcMenuBehaviour()));
    EXPECT_NE(m.sweep.GraphResultTable(0, 1).Value(), held);
    rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_main
