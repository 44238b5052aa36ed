// The calculation menu in the whole program: its menu commands open it, a new opening replaces the
// window before, and a tool's preview runs through the real analysis of the shown suspension.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
    EXPECT_EQ(w->CalcOutData[1].Caption(), Format(m.analysis.WheelAngles[1].value_or(-1e9), "###.00"));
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

// A report made while the main window shows a moved suspension: its conditions give the static roll
// centre of the end reported, the figures of the main window's static column and of the report's own
// table at no motion, never the moved one of the captions over the drawing.
TEST(CalcMenuOpeningTest, AReportsConditionsGiveTheStaticRollCentreOfTheEndReported) {
    ProgramRig rig("Double A-Arm Front");
    for (int tip = 0; tip <= 40; ++tip) rig.app->TheModel().session.TipShown[tip] = 2;
    FrmMain& f = rig.app->Main();
    f.Check3D1.UserClick();  // "Dynamic"
    ASSERT_EQ(f.Check3D1.Value(), 1);
    const auto type = [&](int box, const std::string& text) {
        f.SpecData[box].SetFocus();
        f.SpecData[box].UserEdit(text);
        f.SpecData[box + 1].SetFocus();
    };
    type(0, "2");   // Dive
    type(1, ".1");  // Roll
    const std::string staticHeight = f.Grid1.TextMatrix(50, 2);
    const std::string staticSide = f.Grid1.TextMatrix(51, 0);
    const std::string staticLateral = f.Grid1.TextMatrix(51, 2);
    ASSERT_FALSE(staticHeight.empty());
    ASSERT_EQ(staticSide.rfind("Roll Center ", 0), 0u) << staticSide;
    // The moved roll centre over the drawing is another.
    const std::string moved = f.Label10[5].Caption();
    ASSERT_NE(moved, staticSide + ": " + staticLateral);

    f.mnuReports.UserClick();
    FrmCalcData* w = rig.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ComboBox& primary = w->Combo1[3];
    for (int i = 0; i < primary.ListCount(); ++i) {
        if (primary.List(i) == "Roll") primary.ListIndex = i;
    }
    ASSERT_EQ(primary.Text(), "Roll");
    w->CalcData[4].Text = "-2";
    w->CalcData[5].Text = "2";
    w->CalcData[6].Text = "1";
    for (int k = 0; k < w->List1.ListCount(); ++k) {
        w->List1.SetSelected(k, w->List1.List(k).rfind("Roll Center", 0) == 0);
    }
    rig.app->CalcMenuBehaviour()->RefreshCalcResults();
    ASSERT_TRUE(SweepToolAction(*rig.app->CalcMenuBehaviour()));

    FrmDispGrid& results = rig.app->Results().Form();
    // Under "Std Conds:" the rows read "Right:" and "Left:"; the roll centre's column puts its height
    // on the first and its side and lateral size on the second.
    EXPECT_EQ(results.Label1[0].Caption(), "Std Conds:\rRight:\rLeft:");
    EXPECT_EQ(results.Label1[5].Caption(),
              "Roll Center:\rHt: " + staticHeight + "\r" + staticSide.substr(12) + ": " + staticLateral);
    // The report's table at no roll: the same roll centre, to its own three decimals.
    Grid& g = results.GrdOut;
    int zero = -1;
    for (int r = 1; r < g.Rows; ++r) {
        if (g.TextMatrix(r, 0) == ".000") zero = r;
    }
    ASSERT_GT(zero, 0);
    for (int c = 1; c < g.Cols; ++c) {
        const std::string name = g.TextMatrix(0, c);
        const double value = Val(g.TextMatrix(zero, c));
        if (name.rfind("RC Ht", 0) == 0) {
            EXPECT_NEAR(value, Val(staticHeight), 0.005) << name;
        }
        if (name.rfind("RC Lt/Rt", 0) == 0) {
            EXPECT_NEAR(std::fabs(value), Val(staticLateral), 0.005) << name;
        }
    }
    rig.ExpectNoProblems();
}

// The graph and report tools' motion boxes in inches and in centimetres: a Dive or Steer range is
// a length, held to 100 in or 254 cm; a Roll range (primary, secondary or held) is an angle, held
// to 100 degrees in either units. A set-up whose numbers no longer fit the motion they belong to is
// refused at Make Graph with the reason.
TEST(CalcMenuOpeningTest, TheSweepToolsHoldRollToDegreesInEitherUnits) {
    constexpr int kRoll = 0, kDive = 1;
    struct Case {
        int primary;    // row 3's entry
        int secondary;  // row 7's entry: 0 none, 1 Roll
        int row;
        const char* typed;
        bool inInches, inCm;  // accepted
        const char* caption;
    };
    const Case cases[] = {
        {kRoll, 0, 4, "100", true, true, "1st Start At"},    {kRoll, 0, 4, "200", false, false, "1st Start At"},
        {kRoll, 0, 5, "-101", false, false, "1st End At"},   {kDive, 0, 4, "200", false, true, "1st Start At"},
        {kDive, 0, 6, "255", false, false, "1st Step Size"}, {kDive, 0, 11, "150", false, false, "Hold Roll At"},
        {kDive, 0, 12, "150", false, true, "Hold Steer At"}, {kDive, 1, 8, "150", false, false, "2nd Start At"},
        {kDive, 1, 11, "150", false, true, "Hold Steer At"},
    };
    for (const int units : {0, 1}) {
        for (const bool graph : {true, false}) {
            SCOPED_TRACE(std::string(units == 1 ? "metric " : "inches ") + (graph ? "graph" : "report"));
            ProgramRig rig("Double A-Arm Front");
            if (units == 1) rig.SwitchUnits(1);
            FrmMain& f = rig.app->Main();
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.caption) + " " + c.typed);
                (graph ? f.mnuGraph : f.mnuReports).UserClick();
                FrmCalcData* w = rig.app->CalcMenuWindow();
                ASSERT_NE(w, nullptr);
                w->Combo1[3].UserSelect(c.primary);
                w->Combo1[7].UserSelect(c.secondary);
                TextBox& box = w->CalcData[c.row];
                box.SetFocus();
                box.UserEdit(c.typed);
                const bool accepted = units == 1 ? c.inCm : c.inInches;
                const bool length =
                    c.row == 12 || (c.row == 11 && c.secondary == 1) || (c.row <= 6 && c.primary == kDive);
                const std::string limits = units == 1 && length ? "-254 and  254" : "-100 and  100";
                const std::string refusal =
                    std::string(c.caption) + " = " + c.typed + ".  Value must be between " + limits + " .";
                // Left for another box, the entry stays as typed and the explanation says whether
                // the set-up can use it; no box takes the keys typed next.
                const std::size_t asked = rig.host.Prompts().size();
                w->Combo1[2].SetFocus();
                rig.ExpectNoProblems();
                EXPECT_EQ(rig.host.Prompts().size(), asked);
                EXPECT_EQ(w->CalcSpec[c.row].Caption(), c.caption);
                EXPECT_EQ(box.Text(), c.typed);
                EXPECT_EQ(w->Label1.Caption().find(refusal) == std::string::npos, accepted) << w->Label1.Caption();
                w->Unload();
            }
        }
    }
    // Metric: 200 typed for a Dive, then the motion made Roll: Make Graph says why it refuses, and
    // nothing is stored or swept.
    ProgramRig rig("Double A-Arm Front");
    rig.SwitchUnits(1);
    Model& m = rig.app->TheModel();
    for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
    rig.app->Main().mnuGraph.UserClick();
    FrmCalcData* w = rig.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    w->Combo1[3].UserSelect(kDive);
    w->Combo1[7].UserSelect(0);
    for (int row : {4, 5}) {
        w->CalcData[row].SetFocus();
        w->CalcData[row].UserEdit("200");
    }
    w->CalcData[6].SetFocus();
    w->CalcData[6].UserEdit("");
    w->Combo1[3].SetFocus();
    w->Combo1[3].UserSelect(kRoll);
    const std::string stored = m.sweep.GraphSettings[3];
    rig.host.ExpectMessage("1st Start At = 200.  Value must be between -100 and  100 .", MsgAnswer::Ok);
    w->Command3.UserClick();
    rig.ExpectNoProblems();
    EXPECT_TRUE(w->Loaded());
    EXPECT_EQ(m.sweep.GraphSettings[3], stored);
    // Start and End the same, Step empty: a graph of that one point, with no message.
    for (int row : {4, 5}) w->CalcData[row].Text = "1";
    w->Command3.UserClick();
    rig.ExpectNoProblems();
    EXPECT_FALSE(w->Loaded());
    EXPECT_EQ(m.sweep.GraphSettings[3], "1");
    EXPECT_EQ(m.sweep.SweepResultCount, 1);
    // A roll within the limits that the suspension can not reach: no empty graph, but the reason.
    for (const bool graph : {true, false}) {
        (graph ? rig.app->Main().mnuGraph : rig.app->Main().mnuReports).UserClick();
        w = rig.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        w->Combo1[3].UserSelect(kRoll);
        w->CalcData[4].Text = "50";
        w->CalcData[5].Text = "60";
        w->CalcData[6].Text = "10";
        rig.host.ExpectMessage(std::string("The suspension can not be worked out at any point of this set-up, so there "
                                           "is nothing to ") +
                                   (graph ? "graph" : "report") + ".  Change the Start and End and try again.",
                               MsgAnswer::Ok);
        w->Command3.UserClick();
        rig.ExpectNoProblems();
        EXPECT_TRUE(w->Loaded());
        w->Unload();
    }
}

// The animate tool's "Move To" boxes in inches and in centimetres: Dive and Steer are lengths,
// held to 5.999 in or 15.237 cm (5.999 x 2.54); Roll is an angle, held to 5.999 degrees in either
// units. A target kept with the suspension comes back when the tool opens again, centimetres as
// far as inches do.
TEST(CalcMenuOpeningTest, TheAnimateToolHoldsEachMotionToItsOwnUnitsLimits) {
    constexpr int kDive = 0, kRoll = 1, kSteer = 2;
    struct Case {
        int motion;
        const char* typed;
        const char* refusal;  // empty: accepted
    };
    const std::string inches = "Value must be between -5.999 and  5.999 .";
    const std::string cm = "Value must be between -15.237 and  15.237 .";
    const std::vector<Case> english = {
        {kDive, "5.999", ""},
        {kDive, "6", "1st Move To = 6.  "},
        {kRoll, "-5.999", ""},
        {kRoll, "6", "1st Move To = 6.  "},
        {kSteer, "-6", "1st Move To = -6.  "},
    };
    const std::vector<Case> metric = {
        {kDive, "15.2", ""},     {kDive, "15.3", "1st Move To = 15.3.  "},
        {kSteer, "-15.237", ""}, {kSteer, "-16", "1st Move To = -16.  "},
        {kRoll, "5.999", ""},    {kRoll, "6", "1st Move To = 6.  "},
    };
    for (const int units : {0, 1}) {
        SCOPED_TRACE(units == 1 ? "metric" : "inches");
        ProgramRig rig("Double A-Arm Front");
        if (units == 1) rig.SwitchUnits(1);
        FrmMain& f = rig.app->Main();
        for (const Case& c : units == 1 ? metric : english) {
            SCOPED_TRACE(std::to_string(c.motion) + " " + c.typed);
            f.mnuAnimate.UserClick();
            FrmCalcData* w = rig.app->CalcMenuWindow();
            ASSERT_NE(w, nullptr);
            w->Combo1[1].UserSelect(c.motion);
            TextBox& box = w->CalcData[2];
            box.SetFocus();
            box.UserEdit(c.typed);
            const bool refused = *c.refusal != 0;
            const bool roll = c.motion == kRoll;
            const std::string refusal = refused ? c.refusal + (units == 1 && !roll ? cm : inches) : "";
            // Left for the next row: a refusal is said beside the box, which keeps what was typed.
            w->Combo1[3].SetFocus();
            rig.ExpectNoProblems();
            EXPECT_EQ(box.Text(), c.typed);
            EXPECT_EQ(box.Refusal(), refusal);
            w->Unload();
        }
    }
    // A dive of 10 cm, kept with the suspension, fills its box when the tool opens again; 10 in is
    // beyond the box's limits and is not brought back.
    for (const int units : {0, 1}) {
        SCOPED_TRACE(units == 1 ? "metric" : "inches");
        ProgramRig rig("Double A-Arm Front");
        if (units == 1) rig.SwitchUnits(1);
        Model& m = rig.app->TheModel();
        m.specs.AnimateSettings[1] = " 0";  // row 1: Dive
        m.specs.AnimateSettings[2] = "10";  // row 2: its target
        rig.app->Main().mnuAnimate.UserClick();
        FrmCalcData* w = rig.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Combo1[1].ListIndex(), kDive);
        EXPECT_EQ(w->CalcData[2].Text(), units == 1 ? "10" : "");
        rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_main
