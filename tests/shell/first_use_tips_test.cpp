// The first-use tips through the whole program: a tip comes beside the window the person works in
// and never takes the keyboard from it. The window that asked stays active, the box with the focus
// keeps it, and what is typed while the tip is up lands where it is typed; the tip stays until its
// OK is clicked, and the pointer lines drawn for it go with it.
#include <gtest/gtest.h>

#include "calcmenu/calc_menu.h"
#include "example_program_rig.h"
#include "platform/keys.h"
#include "program_rig.h"
#include "shell/cell_commit.h"
#include "specs/vehicle_specs_window.h"

namespace kv {
namespace {

using testing_main::ExampleProgramRig;

// Keys typed into `box`, which has the focus with its text selected, one by one, as the person
// types them: the first replaces the text.
void Type(TextBox& box, const std::string& keys) {
    std::string typed;
    for (const char c : keys) {
        if (c == '\r') {
            box.UserKeyDown(key::Return, 0);
            box.UserKeyPress(key::Return);
            continue;
        }
        typed += c;
        box.UserEdit(typed);
    }
}

// Upper Ball Joint, Rt Out, clicked for the first entry of the run and typed into at once: the
// tip on the cell editor comes beside the main window, and "26.75" with Return is stored in the
// cell clicked; the main window is still the active one, its editor on the next cell.
TEST(FirstUseTipsTest, TheCellEditorsTipTakesNoKeyTypedForTheCell) {
    ExampleProgramRig rig("Double A-Arm Front", false);
    Model& m = rig.app->TheModel();
    FrmMain& f = rig.app->Main();
    FrmIntroHelp& tip = rig.app->TipWindow();
    ASSERT_EQ(m.session.TipShown[kTipCellEditor], 0);
    ASSERT_EQ(f.Grid1.TextMatrix(1, 2), "26.6");

    f.Grid1.UserClickCell(1, 2);
    ASSERT_TRUE(f.Text3.Visible());
    EXPECT_TRUE(tip.Visible());
    EXPECT_FALSE(tip.ShownModal());
    EXPECT_EQ(m.session.TipShown[kTipCellEditor], 1);
    EXPECT_EQ(rig.host.ActiveForm(), &f);
    EXPECT_EQ(f.ActiveControl(), &f.Text3);

    Type(f.Text3, "26.75\r");
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), "26.75");
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "26.75");
    EXPECT_EQ(m.session.LastGridCol, 3);
    EXPECT_TRUE(tip.Visible());

    // A click on the tip leaves the main window active; its OK answers it.
    tip.UserActivate();
    EXPECT_EQ(rig.host.ActiveForm(), &f);
    tip.Command1[0].UserClick();
    EXPECT_FALSE(tip.Loaded());
    EXPECT_EQ(m.session.TipShown[kTipCellEditor], 1);
    EXPECT_EQ(rig.host.ActiveForm(), &f);
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    rig.ExpectNoProblems();
}

// On a fresh data folder (no tip seen but the grid's), Optimize and the first list picked: the
// optimiser's tip comes beside its window; once answered, the next pick brings it no more. For
// each kind of suspension the optimiser takes (a strut has no upper arm to shim).
TEST(FirstUseTipsTest, TheOptimisersTipComesAtTheFirstPickOnAFreshDataFolder) {
    for (const char* example : {"Double A-Arm Front", "Strut Front"}) {
        SCOPED_TRACE(example);
        ExampleProgramRig rig(example, false);
        Model& m = rig.app->TheModel();
        ASSERT_EQ(m.session.TipShown[kCalcOptimise + 2], 0);
        rig.app->Main().mnuOptimize.UserClick();
        FrmCalcData* w = rig.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Visible());
        EXPECT_EQ(m.session.TipShown[kCalcOptimise + 2], 0);
        FrmIntroHelp& tip = rig.app->TipWindow();
        if (tip.Visible()) tip.Command1[0].UserClick();  // a tip of the main window's, answered

        w->Combo1[1].UserFocus();
        w->Combo1[1].UserSelect(1);
        ASSERT_TRUE(tip.Visible());
        EXPECT_EQ(tip.Label1.Caption().rfind("This powerful 'Optimize' option", 0), 0u) << tip.Label1.Caption();
        EXPECT_EQ(m.session.TipShown[kCalcOptimise + 2], 1);
        EXPECT_TRUE(w->Loaded());
        tip.Command1[0].UserClick();
        EXPECT_FALSE(tip.Loaded());
        w->Combo1[1].UserSelect(2);
        EXPECT_FALSE(tip.Loaded());
        EXPECT_TRUE(w->Loaded());
        rig.ExpectNoProblems();
    }
}

class FirstUseTipsProgramTest : public testing_program::ProgramTest {};

// Optimize, then the Adjust item picked: the optimiser's tip comes beside its window, which stays
// open and active, and the first keys typed into a Max Move box are that box's.
TEST_F(FirstUseTipsProgramTest, TheOptimisersTipTakesNoKeyTypedForItsBoxes) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    Model& m = app_->TheModel();
    m.session.TipShown[kCalcOptimise + 2] = 0;
    app_->Main().mnuOptimize.UserClick();
    FrmCalcData* w = app_->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Visible());
    FrmIntroHelp& tip = app_->TipWindow();
    ASSERT_FALSE(tip.Visible());

    w->Combo1[1].UserFocus();
    w->Combo1[1].UserSelect(1);
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(m.session.TipShown[kCalcOptimise + 2], 1);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(host_.ActiveForm(), w);

    // The first Max Move box, typed into at once.
    int k = 0;
    for (int row = 2; row <= kCalcInputRows && k == 0; ++row) {
        if (w->CalcData[row].Visible() && w->CalcData[row].Enabled()) k = row;
    }
    ASSERT_NE(k, 0);
    w->CalcData[k].UserFocus();
    Type(w->CalcData[k], ".5");
    EXPECT_EQ(w->CalcData[k].Text(), ".5");
    EXPECT_EQ(w->ActiveControl(), &w->CalcData[k]);
    EXPECT_EQ(host_.ActiveForm(), w);
    EXPECT_TRUE(w->Loaded());
    EXPECT_TRUE(tip.Visible());
    tip.Command1[0].UserClick();
    EXPECT_FALSE(tip.Loaded());
    EXPECT_TRUE(w->Loaded());
    EXPECT_EQ(w->ActiveControl(), &w->CalcData[k]);
    ExpectNoProblems();
}

// The vehicle specs' tip on "Suspension to Analyze" comes with its pointer lines; they stay while
// the tip is up, the window keeps its focus meanwhile, and they go with the tip's OK.
TEST_F(FirstUseTipsProgramTest, ThePointerLinesOfATipGoWithTheTip) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    Model& m = app_->TheModel();
    m.session.TipShown[kTipSuspensionToAnalyze] = 0;
    FrmHead& head = app_->VehicleSpecsForm();
    app_->Main().mnuVehicle.UserClick();
    ASSERT_TRUE(head.Visible());
    FrmIntroHelp& tip = app_->TipWindow();
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(host_.ActiveForm(), &head);
    for (LineControl* line : {&head.Line1, &head.Line2, &head.Line4}) EXPECT_TRUE(line->Visible());
    tip.Command1[0].UserClick();
    EXPECT_FALSE(tip.Loaded());
    for (LineControl* line : {&head.Line1, &head.Line2, &head.Line4}) EXPECT_FALSE(line->Visible());
    EXPECT_EQ(host_.ActiveForm(), &head);
    EXPECT_EQ(m.session.TipShown[kTipSuspensionToAnalyze], 1);
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv
