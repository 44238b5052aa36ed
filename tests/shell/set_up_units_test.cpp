// The whole program on a scripted host: the graph and report set-ups the calculation menu keeps
// between its openings follow a switch of units as the main window's Dive box does. Dive and Steer
// are lengths and convert, Roll is an angle and stays; a switch and back gives each text as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcmenu/calc_tools.h"
#include "example_program_rig.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

// The tool's rows: 3 the primary motion (0 roll, 1 dive, 2 steer), 4 to 6 its start, end and step,
// 7 the secondary motion (0 none), 8 to 10 its range, 11 and 12 the held motions.
struct SweepSetUp {
    int primary;
    std::vector<std::string> texts;  // rows 4 to 6, 11 and 12
};

class SetUpUnitsTest : public ::testing::TestWithParam<bool> {
  protected:
    // Typed in metric (centimetres) or in inches, and what the other units show.
    bool TypedInMetric() const { return GetParam(); }
    FrmCalcData& OpenTool(Menu FrmMain::*item) {
        (rig.app->Main().*item).UserClick();
        FrmCalcData* w = rig.app->CalcMenuWindow();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    std::vector<std::string> Shown(FrmCalcData& w) {
        std::vector<std::string> out;
        for (int row : {4, 5, 6, 11, 12}) out.push_back(w.CalcData[row].Text());
        return out;
    }
    // The tool opened, the set-up typed, then Make Graph (the graph window closed again) or Make
    // Report (Back to the main window).
    void Make(Menu FrmMain::*item, const SweepSetUp& set) {
        FrmCalcData& w = OpenTool(item);
        w.Combo1[3].UserSelect(set.primary);
        const int rows[] = {4, 5, 6, 11, 12};
        for (int i = 0; i < 5; ++i) {
            w.CalcData[rows[i]].UserFocus();
            w.CalcData[rows[i]].UserEdit(set.texts[static_cast<std::size_t>(i)]);
        }
        w.Command3.UserFocus();
        ASSERT_TRUE(SweepToolAction(*rig.app->CalcMenuBehaviour()));
        if (item == &FrmMain::mnuGraph) {
            rig.app->Graphs().Form().mnuBack.OnClick();
        } else {
            rig.app->Results().mnuClose_Click();
        }
        rig.ExpectNoProblems();
    }
    // What the tool shows at its next opening.
    std::vector<std::string> Reopened(Menu FrmMain::*item) {
        FrmCalcData& w = OpenTool(item);
        std::vector<std::string> shown = Shown(w);
        w.Unload();
        return shown;
    }

    ExampleProgramRig rig{"Double A-Arm Front", true};
};

INSTANTIATE_TEST_SUITE_P(Units, SetUpUnitsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TypedInMetric" : "TypedInInches"; });

TEST_P(SetUpUnitsTest, TheKeptSetUpsConvertWithASwitchOfUnitsAndBack) {
    if (TypedInMetric()) rig.SwitchUnits(1);
    // Graph: a Dive sweep, Roll and Steer held. Report: a Steer sweep, Roll and Dive held. The
    // held Roll (row 11 of both) is an angle.
    const SweepSetUp graphCm{1, {"-2.54", "2.54", "1.27", "2", "2.54"}};
    const SweepSetUp graphIn{1, {"-1", "1", ".5", "2", "1"}};
    const SweepSetUp reportCm{2, {"5.08", "-2.54", "-1.27", "-3", "3.81"}};
    const SweepSetUp reportIn{2, {"2", "-1", "-.5", "-3", "1.5"}};
    const SweepSetUp& graphTyped = TypedInMetric() ? graphCm : graphIn;
    const SweepSetUp& reportTyped = TypedInMetric() ? reportCm : reportIn;
    const SweepSetUp& graphOther = TypedInMetric() ? graphIn : graphCm;
    const SweepSetUp& reportOther = TypedInMetric() ? reportIn : reportCm;
    Make(&FrmMain::mnuGraph, graphTyped);
    Make(&FrmMain::mnuReports, reportTyped);
    ASSERT_EQ(Reopened(&FrmMain::mnuGraph), graphTyped.texts);
    ASSERT_EQ(Reopened(&FrmMain::mnuReports), reportTyped.texts);

    rig.SwitchUnits(TypedInMetric() ? 0 : 1);
    EXPECT_EQ(Reopened(&FrmMain::mnuGraph), graphOther.texts);
    EXPECT_EQ(Reopened(&FrmMain::mnuReports), reportOther.texts);
    // The sweep holds the steer of the set-up in the units in use.
    const Model& m = rig.app->TheModel();
    EXPECT_EQ(m.sweep.HoldLabels[0], "Roll");
    EXPECT_DOUBLE_EQ(m.sweep.HoldValues[0], Val(reportTyped.texts[3]));
    EXPECT_DOUBLE_EQ(m.sweep.HoldValues[1], Val(reportOther.texts[4]));

    rig.SwitchUnits(TypedInMetric() ? 1 : 0);
    EXPECT_EQ(Reopened(&FrmMain::mnuGraph), graphTyped.texts);
    EXPECT_EQ(Reopened(&FrmMain::mnuReports), reportTyped.texts);
    rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_main
