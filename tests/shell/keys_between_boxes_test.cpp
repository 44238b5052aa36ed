// The whole program on a scripted host: a person who moves from one box to the next may already be
// typing in the next one, so what is found as a box is left stands beside the boxes; a message box
// comes only when the person asks for the entry (the action or OK, Return). In inches and in metric:
// a calculation tool, the main window's motion boxes, the preferences' gain boxes and the vehicle
// specs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc_rows.h"
#include "example_program_rig.h"
#include "opened_windows.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "shell/application.h"
#include "specs/vehicle_specs_window.h"

namespace kv::testing_main {
namespace {

class KeysBetweenBoxesTest : public ::testing::TestWithParam<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    void SetUp() override {
        if (Metric()) rig.SwitchUnits(1);
    }
    // Box `box` clicked and `text` typed into it.
    static void ClickAndType(TextBox& box, const std::string& text) {
        box.UserFocus();
        box.UserEdit(text);
    }

    ExampleProgramRig rig{"Double A-Arm Front", true};
};

INSTANTIATE_TEST_SUITE_P(Units, KeysBetweenBoxesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Graphs -> Roll: Start 150, End 160, Step 1, each typed as its box is clicked: every key lands, the
// explanation says what is wrong, and Make Graph says it in a box and keeps the tool open.
TEST_P(KeysBetweenBoxesTest, ARangeTypedAcrossTheGraphToolsBoxesKeepsEveryKey) {
    rig.app->Main().mnuGraph.UserClick();
    FrmCalcData* tool = rig.app->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    FrmCalcData& f = *tool;
    f.Combo1[3].UserSelect(0);  // Roll, in degrees in either units
    const std::size_t asked = rig.host.Prompts().size();
    ClickAndType(f.CalcData[4], "150");
    ClickAndType(f.CalcData[5], "160");
    ClickAndType(f.CalcData[6], "1");
    f.CalcData[11].UserFocus();
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    EXPECT_EQ(f.CalcData[4].Text(), "150");
    EXPECT_EQ(f.CalcData[5].Text(), "160");
    EXPECT_EQ(f.CalcData[6].Text(), "1");
    EXPECT_EQ(f.ActiveControl(), &f.CalcData[11]);
    const std::string start = "1st Start At = 150.  Value must be between -100 and  100 .";
    EXPECT_NE(f.Label1.Caption().find(start), std::string::npos) << f.Label1.Caption();

    rig.host.ExpectMessage(start, MsgAnswer::Ok);
    f.Command3.UserClick();
    EXPECT_TRUE(f.Loaded());
    EXPECT_FALSE(rig.app->Graphs().Form().Loaded());
    rig.ExpectNoProblems();
}

// Steer 6 binds the links. Typed, then Roll clicked: the label over the drawing says so and no box
// takes the keys typed into Roll; Return in a box asks for the entry, and its run says it in a box.
TEST_P(KeysBetweenBoxesTest, ABindingFoundAsAMotionBoxIsLeftStandsBesideTheDrawing) {
    FrmMain& f = rig.app->Main();
    f.Check3D1.UserClick();  // Dynamic: the motion boxes take entries
    ASSERT_EQ(f.Check3D1.Value(), 1);
    const std::size_t asked = rig.host.Prompts().size();
    const std::string steer = Metric() ? "15.24" : "6";
    ClickAndType(f.SpecData[2], steer);
    ClickAndType(f.SpecData[1], "1");
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    EXPECT_TRUE(f.Label11.Visible());
    EXPECT_EQ(f.Label11.Caption(), "Binding Occured\rResults Not Accurate");
    EXPECT_EQ(f.SpecData[1].Text(), "1");
    EXPECT_EQ(f.ActiveControl(), &f.SpecData[1]);

    rig.host.ExpectMessage("'Binding' conditions were encountered at the following conditions/locations:",
                           MsgAnswer::Ok);
    EXPECT_EQ(f.SpecData[1].UserKeyPress(key::Return), 0);
    EXPECT_TRUE(f.Label11.Visible());
    EXPECT_EQ(rig.app->TheModel().session.MotionInputs[1], 1);
    rig.ExpectNoProblems();
}

// Optimise: Max Move Right typed beyond its limits and Max Move Left clicked and typed: every key
// lands, the refusal stands beside Max Move Right, which keeps what was typed; Find Optimum says it
// in a box, runs nothing and gives that box the focus. Return in a box says it at once, and the box
// keeps what was typed, with the refusal beside it.
TEST_P(KeysBetweenBoxesTest, AnEntryAToolRefusesAsItsBoxIsLeftIsSaidBesideItAndInABoxAtTheAction) {
    rig.app->Main().mnuOptimize.UserClick();
    FrmCalcData* tool = rig.app->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    FrmCalcData& f = *tool;
    f.Combo1[1].UserSelect(1);  // Right Tie Rod End
    const std::size_t asked = rig.host.Prompts().size();
    ClickAndType(f.CalcData[2], "9");
    ClickAndType(f.CalcData[3], "1");
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    const std::string right = Metric() ? "Max Move Right (cm) = 9.  Value must be between  0 and  7.62 ."
                                       : "Max Move Right (in) = 9.  Value must be between  0 and  3 .";
    EXPECT_EQ(f.CalcData[2].Refusal(), right);
    EXPECT_EQ(f.CalcData[2].Text(), "9");
    EXPECT_EQ(f.CalcData[3].Text(), "1");
    EXPECT_EQ(f.CalcData[3].Refusal(), "");
    EXPECT_EQ(f.ActiveControl(), &f.CalcData[3]);

    rig.host.ExpectMessage(right, MsgAnswer::Ok);
    f.Command3.UserClick();
    ASSERT_EQ(rig.host.Prompts().size(), asked + 1);
    EXPECT_EQ(rig.host.Prompts().back().title, std::optional<std::string>("Warning"));
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.ActiveControl(), &f.CalcData[2]);
    EXPECT_FALSE(f.CalcOutData[1].Visible());  // no search ran

    // A new entry takes the refusal away.
    f.CalcData[2].UserEdit("2");
    EXPECT_EQ(f.CalcData[2].Refusal(), "");
    f.CalcData[4].UserFocus();
    EXPECT_EQ(f.CalcData[2].Refusal(), "");
    f.CalcData[4].UserEdit("8");
    const std::string up = Metric() ? "Max Move Up (cm) = 8.  Value must be between  0 and  7.62 ."
                                    : "Max Move Up (in) = 8.  Value must be between  0 and  3 .";
    rig.host.ExpectMessage(up, MsgAnswer::Ok);
    EXPECT_EQ(f.CalcData[4].UserKeyPress(key::Return), 0);
    EXPECT_EQ(rig.host.Prompts().size(), asked + 2);
    EXPECT_EQ(f.CalcData[4].Text(), "8");
    EXPECT_EQ(f.CalcData[4].Refusal(), up);
    EXPECT_EQ(f.ActiveControl(), &f.CalcData[4]);
    rig.ExpectNoProblems();
}

// Roll typed beyond its limits (degrees in either units), then Dive clicked and typed: the refusal
// stands beside Roll, which keeps what was typed while the suspension stays at the roll in use, and
// the keys land in Dive. Dive taken and Steer's arrow clicked: Roll still keeps its entry and its
// refusal. Back in Roll, Return asks for the entry: said in a box, and Roll keeps the entry while
// the suspension stays at the roll in use.
TEST_P(KeysBetweenBoxesTest, AMotionRefusedAsItsBoxIsLeftIsSaidBesideTheBox) {
    FrmMain& f = rig.app->Main();
    const Session& s = rig.app->TheModel().session;
    f.Check3D1.UserClick();  // Dynamic: the motion boxes take entries
    ASSERT_EQ(f.Check3D1.Value(), 1);
    const std::size_t asked = rig.host.Prompts().size();
    const std::string roll = f.SpecData[1].Text();
    ClickAndType(f.SpecData[1], "25");
    ClickAndType(f.SpecData[0], "1");
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    const std::string refusal = "Roll = 25.  Value must be between -20 and  20 .";
    EXPECT_EQ(f.SpecData[1].Refusal(), refusal);
    EXPECT_EQ(f.SpecData[1].Text(), "25");
    EXPECT_EQ(s.MotionInputs[1], Val(roll));
    EXPECT_EQ(f.SpecData[0].Text(), "1");
    EXPECT_EQ(f.ActiveControl(), &f.SpecData[0]);
    // The dive taken and Steer stepped, each analysed at the roll in use: Roll keeps its entry.
    EXPECT_EQ(f.SpecData[0].UserKeyPress(key::Return), 0);
    EXPECT_EQ(s.MotionInputs[0], 1);
    f.Spin1[2].UserSpinUp();
    EXPECT_NE(s.MotionInputs[2], 0);
    EXPECT_EQ(s.MotionInputs[1], Val(roll));
    EXPECT_EQ(f.SpecData[1].Refusal(), refusal);
    EXPECT_EQ(f.SpecData[1].Text(), "25");
    EXPECT_EQ(rig.host.Prompts().size(), asked);

    f.SpecData[1].UserFocus();
    EXPECT_EQ(f.SpecData[1].Refusal(), refusal);
    rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
    EXPECT_EQ(f.SpecData[1].UserKeyPress(key::Return), 0);
    EXPECT_EQ(rig.host.Prompts().size(), asked + 1);
    EXPECT_EQ(f.ActiveControl(), &f.SpecData[1]);
    EXPECT_EQ(f.SpecData[1].Text(), "25");
    EXPECT_EQ(f.SpecData[1].Refusal(), refusal);
    EXPECT_EQ(s.MotionInputs[1], Val(roll));
    rig.ExpectNoProblems();
}

// A cell typed "abc" and the Roll box clicked and typed: the editor keeps "abc" on its cell with the
// refusal beside it, the cell and the point table keep their value, and every key lands in Roll,
// whose analysis leaves the editor as it is. Edited again, Return asks for it: said in a box, and
// the editor keeps it on its cell.
TEST_P(KeysBetweenBoxesTest, ACellRefusedAsTheEditorIsLeftIsSaidBesideTheEditor) {
    FrmMain& f = rig.app->Main();
    Model& m = rig.app->TheModel();
    f.Check3D1.UserClick();  // Dynamic: the motion boxes take entries
    const std::size_t asked = rig.host.Prompts().size();
    f.Grid1.UserClickCell(1, 3);
    ASSERT_TRUE(f.Text3.Visible());
    ASSERT_EQ(f.ActiveControl(), &f.Text3);
    const std::string cell = f.Grid1.TextMatrix(1, 3);
    const std::string stored = m.specs.PointSpecText(0, 0, 1);
    f.Text3.UserEdit("abc");
    ClickAndType(f.SpecData[1], "2");
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    EXPECT_EQ(f.ActiveControl(), &f.SpecData[1]);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.Text3.Text(), "abc");
    EXPECT_NE(f.Text3.Refusal().find("\"abc\" is not a number"), std::string::npos) << f.Text3.Refusal();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), cell);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), stored);

    EXPECT_EQ(f.SpecData[1].UserKeyPress(key::Return), 0);
    EXPECT_EQ(m.session.MotionInputs[1], 2);
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.Text3.Text(), "abc");
    EXPECT_FALSE(f.Text3.Refusal().empty());
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), stored);

    f.Text3.UserFocus();
    f.Text3.UserEdit("xyz");
    EXPECT_EQ(f.Text3.Refusal(), "");
    rig.host.ExpectMessage("\"xyz\" is not a number", MsgAnswer::Ok);
    f.Text3.UserKeyPress(key::Return);
    EXPECT_EQ(rig.host.Prompts().size(), asked + 1);
    EXPECT_EQ(rig.host.Prompts().back().title, std::optional<std::string>("Warning"));
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    EXPECT_EQ(f.Text3.Text(), "xyz");
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), cell);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), stored);
    rig.ExpectNoProblems();
}

// "abc" typed in a cell and another cell clicked: the editor stays on its cell with "abc" and the
// refusal beside it, as when a box is clicked, whichever cell is clicked next, and nothing is asked
// or stored. Edited again, the entry is taken; Esc takes a refused entry back, and the next cell
// clicked gets the editor.
TEST_P(KeysBetweenBoxesTest, ACellRefusedStaysOnItsCellWhenAnotherCellIsClicked) {
    FrmMain& f = rig.app->Main();
    Model& m = rig.app->TheModel();
    const std::size_t asked = rig.host.Prompts().size();
    f.Grid1.UserClickCell(1, 3);
    ASSERT_TRUE(f.Text3.Visible());
    const std::string cell = f.Grid1.TextMatrix(1, 3);
    const std::string stored = m.specs.PointSpecText(0, 0, 1);
    f.Text3.UserEdit("abc");
    for (const auto& [row, col] : {std::pair{2, 3}, std::pair{1, 4}, std::pair{2, 3}}) {
        f.Grid1.UserClickCell(row, col);
        EXPECT_TRUE(f.Text3.Visible());
        EXPECT_EQ(f.Text3.Text(), "abc");
        EXPECT_NE(f.Text3.Refusal().find("\"abc\" is not a number"), std::string::npos) << f.Text3.Refusal();
        EXPECT_EQ(m.session.LastGridRow, 1);
        EXPECT_EQ(m.session.LastGridCol, 3);
    }
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), cell);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), stored);
    EXPECT_EQ(rig.host.Prompts().size(), asked);

    // Mended: taken on its own cell.
    const std::string mended = Trim(NumText(Val(cell) + 0.5));
    f.Text3.UserFocus();
    f.Text3.UserEdit(mended);
    f.Text3.UserKeyDown(key::Return, 0);
    f.Text3.UserKeyPress(key::Return);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), mended);
    EXPECT_EQ(rig.host.Prompts().size(), asked);

    // Refused again, then taken back with Esc: the next cell clicked gets the editor.
    f.Grid1.UserClickCell(2, 3);
    ASSERT_TRUE(f.Text3.Visible());
    const std::string below = f.Grid1.TextMatrix(2, 3);
    f.Text3.UserEdit("xyz");
    f.Grid1.UserClickCell(3, 3);
    EXPECT_EQ(f.Text3.Text(), "xyz");
    f.Text3.UserFocus();
    f.Text3.UserKeyDown(key::Escape, 0);
    EXPECT_EQ(f.Text3.Text(), below);
    EXPECT_EQ(f.Text3.Refusal(), "");
    f.Grid1.UserClickCell(3, 3);
    EXPECT_EQ(m.session.LastGridRow, 3);
    EXPECT_EQ(f.Text3.Text(), f.Grid1.TextMatrix(3, 3));
    EXPECT_EQ(f.Grid1.TextMatrix(2, 3), below);
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    rig.ExpectNoProblems();
}

// With Refresh Calcs after each change on, the links bound by Steer (taken as the person went on to
// the grid), entries typed cell after cell with Return: the binding stands over the drawing, no box
// takes the keys typed for the next cell, and each entry lands in its own cell.
TEST_P(KeysBetweenBoxesTest, ABindingFoundAsCellsAreTypedStandsBesideTheDrawing) {
    FrmMain& f = rig.app->Main();
    Model& m = rig.app->TheModel();
    ASSERT_EQ(m.prefs.Preferences[kPrefRefreshAfterChange], 0);
    f.Check3D1.UserClick();  // Dynamic: the motion boxes take entries
    const std::size_t asked = rig.host.Prompts().size();
    ClickAndType(f.SpecData[2], Metric() ? "15.24" : "6");
    f.Grid1.UserClickCell(1, 2);
    ASSERT_TRUE(f.Text3.Visible());
    ASSERT_TRUE(f.Label11.Visible());
    // Each cell a little further out, typed as the editor comes to it.
    std::vector<std::string> typed;
    for (int col = 2; col <= 4; ++col) {
        ASSERT_EQ(f.ActiveControl(), &f.Text3) << col;
        ASSERT_EQ(m.session.LastGridCol, col);
        typed.push_back(Trim(NumText(Val(f.Text3.Text()) + 0.25)));
        f.Text3.UserEdit(typed.back());
        f.Text3.UserKeyDown(key::Return, 0);
        f.Text3.UserKeyPress(key::Return);
    }
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    EXPECT_TRUE(f.Label11.Visible());
    EXPECT_EQ(f.Label11.Caption(), "Binding Occured\rResults Not Accurate");
    for (int col = 2; col <= 4; ++col) EXPECT_EQ(f.Grid1.TextMatrix(1, col), typed[col - 2]) << col;
    rig.ExpectNoProblems();
}

// Preferences: the dive for the gains typed beyond its limits (3 inches, 7.62 cm), the roll clicked
// and typed: the refusal stands beside the dive; OK says it in a box and the dialog stays, the dive
// with the focus and nothing stored.
TEST_P(KeysBetweenBoxesTest, AGainRefusedAsItsBoxIsLeftIsSaidBesideItAndInABoxAtOk) {
    FrmPref& pref = rig.app->PreferencesForm();
    rig.app->Preferences().Open();
    pref.SSTab1.UserSelectTab(kPrefTabDefinitions);
    pref.Combo1[4].UserSelect(1);  // the gains' own specs: their boxes take entries
    const std::string dive = rig.app->TheModel().prefs.GainDive;
    const std::size_t asked = rig.host.Prompts().size();
    ClickAndType(pref.SpecData[2], "9");
    ClickAndType(pref.SpecData[5], "1");
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    const std::string refusal = Metric() ? "Dive for Gain Calcs. = 9.  Value must be between -7.62 and 7.62 ."
                                         : "Dive for Gain Calcs. = 9.  Value must be between -3 and 3 .";
    EXPECT_EQ(pref.SpecData[2].Refusal(), refusal);
    EXPECT_EQ(pref.SpecData[2].Text(), "9");
    EXPECT_EQ(pref.SpecData[5].Text(), "1");
    EXPECT_EQ(pref.ActiveControl(), &pref.SpecData[5]);

    rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
    pref.Command1[kPrefOk].UserClick();
    EXPECT_EQ(rig.host.Prompts().size(), asked + 1);
    EXPECT_TRUE(pref.Loaded());
    EXPECT_EQ(pref.ActiveControl(), &pref.SpecData[2]);
    EXPECT_EQ(rig.app->TheModel().prefs.GainDive, dive);
    rig.ExpectNoProblems();
}

// Vehicle specs: the height of the centre of gravity typed beyond its limits, the front braking clicked
// and typed: the refusal stands beside the height, the specs keep their height; Back says it in a
// box and the window stays, the height with the focus.
TEST_P(KeysBetweenBoxesTest, ASpecRefusedAsItsFieldIsLeftIsSaidBesideItAndInABoxAtBack) {
    rig.app->Main().mnuVehicle.UserClick();
    FrmHead& head = rig.app->VehicleSpecsForm();
    ASSERT_TRUE(head.Loaded());
    Model& m = rig.app->TheModel();
    const std::string height = m.specs.SpecText[kHeadFirstCell];
    // The tab of the height and the wheelbase.
    SelectTabOf(head, head.SpecData[0]);
    const std::size_t asked = rig.host.Prompts().size();
    ClickAndType(head.SpecData[0], "9999");
    ClickAndType(head.SpecData[1], head.SpecData[1].Text());
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    const std::string refusal = head.SpecData[0].Refusal();
    const std::string caption = Metric() ? "Height of C.G., cm = 9999.  Value must be between  0 and  "
                                         : "Height of C.G., inches = 9999.  Value must be between  0 and  60 .";
    EXPECT_EQ(refusal.substr(0, caption.size()), caption);
    EXPECT_EQ(head.SpecData[0].Text(), "9999");
    EXPECT_EQ(head.ActiveControl(), &head.SpecData[1]);
    // A store (the window left for a calculator) keeps the specs' own height.
    rig.app->VehicleSpecs().StoreSpecs();
    EXPECT_EQ(m.specs.SpecText[kHeadFirstCell], height);

    rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
    head.mnuBack.UserClick();
    EXPECT_EQ(rig.host.Prompts().size(), asked + 1);
    EXPECT_TRUE(head.Loaded());
    EXPECT_EQ(head.ActiveControl(), &head.SpecData[0]);
    EXPECT_EQ(m.specs.SpecText[kHeadFirstCell], height);
    rig.ExpectNoProblems();
}

using testing_rows::RowCaptioned;

// A refused entry is no number. Vehicle Specs -> CG Calc with every figure typed shows the height of
// the textbook formula; the tire radius typed "7,5" (refused beside it) and New Total Front Weight
// "abc": no height at all, never one worked with 7; the radius mended to 7.5, the height worked with
// it. Left Wheel/Tire Offset likewise with the current back spacing "4,5".
TEST_P(KeysBetweenBoxesTest, AResultWorkedFromARefusedEntryHasNoFigureUntilItIsMended) {
    Application& app = *rig.app;
    const double lf = Metric() ? 2.54 : 1;
    const auto len = [lf](double inches) { return Trim(NumText(inches * lf)); };
    const std::size_t asked = rig.host.Prompts().size();

    FrmCalcData* cg = OpenCgHeightCalculator(app);
    ASSERT_NE(cg, nullptr);
    ASSERT_TRUE(cg->Visible());
    // Wheelbase 100 in, 3000 lb with 1500 on the front, front raised 20 in to 1560 lb on the front:
    // h = r + L (1560 - 1500) / (3000 tan(asin(20 / 100))) = r + 9.798 (weights as typed, in either
    // units: only their ratio counts).
    const auto height = [lf](double r) { return Trim(Format((r + 9.798) * lf, "###0.0")); };
    const struct {
        int row;
        std::string text;
    } figures[] = {{1, len(100)}, {2, "3000"}, {3, "1500"}, {5, len(12)}, {6, len(20)}, {7, "1560"}};
    for (const auto& fig : figures) ClickAndType(cg->CalcData[fig.row], fig.text);
    cg->CalcData[1].UserFocus();
    EXPECT_EQ(Trim(cg->CalcOutData[0].Caption()), height(12));
    ClickAndType(cg->CalcData[5], "7,5");
    ClickAndType(cg->CalcData[7], "abc");
    cg->CalcData[1].UserFocus();
    EXPECT_FALSE(cg->CalcData[5].Refusal().empty());
    EXPECT_FALSE(cg->CalcData[7].Refusal().empty());
    EXPECT_EQ(cg->CalcOutData[0].Caption(), "");
    ClickAndType(cg->CalcData[7], "1560");
    cg->CalcData[1].UserFocus();
    EXPECT_EQ(cg->CalcOutData[0].Caption(), "");  // the radius is still refused
    ClickAndType(cg->CalcData[5], len(7.5));
    cg->CalcData[1].UserFocus();
    EXPECT_EQ(Trim(cg->CalcOutData[0].Caption()), height(7.5));
    cg->Unload();
    app.VehicleSpecsForm().Unload();

    app.Main().mnuLeftOffset.UserClick();
    FrmCalcData* offset = app.CalcMenuWindow();
    ASSERT_NE(offset, nullptr);
    const double halfTrack = Val(offset->CalcOutData[1].Caption());
    // Back spacing 4 -> 4.5 on a rim 8 -> 10 wide, no spacers: the new half-track lies
    // (back spacing now - new) + (new width - width now) / 2 further out.
    const auto newHalfTrack = [&](double backSpacing) {
        return Trim(Format(halfTrack + (backSpacing - 4.5 + (10 - 8) / 2.0) * lf, "##0.###"));
    };
    const struct {
        int row;
        std::string text;
    } wheels[] = {{1, len(4)}, {2, len(8)}, {3, "0"}, {4, len(4.5)}, {5, len(10)}, {6, "0"}};
    for (const auto& w : wheels) ClickAndType(offset->CalcData[w.row], w.text);
    offset->CalcData[1].UserFocus();
    EXPECT_EQ(Trim(offset->CalcOutData[0].Caption()), newHalfTrack(4));
    ClickAndType(offset->CalcData[1], Metric() ? "11,43" : "4,5");
    ClickAndType(offset->CalcData[5], len(10));
    offset->CalcData[2].UserFocus();
    EXPECT_FALSE(offset->CalcData[1].Refusal().empty());
    EXPECT_EQ(offset->CalcOutData[0].Caption(), "");
    ClickAndType(offset->CalcData[1], len(4.5));
    offset->CalcData[2].UserFocus();
    EXPECT_EQ(Trim(offset->CalcOutData[0].Caption()), newHalfTrack(4.5));
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    rig.ExpectNoProblems();
}

// A window's box left by Tab for whatever comes next in its tab order (a button after the window's
// last box, a Calc button beside the box): the refusal is said beside the box, which keeps what was
// typed, and no message box takes the next keys; Cancel (clicked: its press takes the focus first)
// closes the window without a word. In Vehicle Specs, Height of C.G. and its Calc button; in the
// wheel offset tool, the new spacer, its last box; in the graph set-up, Hold Steer At; in Animate,
// 3rd Move To (for the list after it).
TEST_P(KeysBetweenBoxesTest, AnEntryRefusedAsItsBoxIsLeftForAButtonIsSaidBesideIt) {
    Application& app = *rig.app;
    FrmMain& main = app.Main();
    const auto tool = [&](Menu& command, const std::string& caption, bool last) -> std::pair<Form*, TextBox*> {
        command.UserClick();
        FrmCalcData* f = app.CalcMenuWindow();
        if (f == nullptr) return {nullptr, nullptr};
        const int k = RowCaptioned(*f, caption, last);
        return {f, k == 0 ? nullptr : &f->CalcData[k]};
    };
    const struct Case {
        const char* window;
        std::function<std::pair<Form*, TextBox*>()> open;
        const char* typed;
        std::string refusal;  // how the refusal starts
        // Cancel of the window, or nullptr.
        std::function<CommandButton*()> cancel;
        ControlKind next;  // what Tab gives the focus
    } cases[] = {
        {"Vehicle Specs",
         [&]() -> std::pair<Form*, TextBox*> {
             main.mnuVehicle.UserClick();
             FrmHead& head = app.VehicleSpecsForm();
             SelectTabOf(head, head.SpecData[0]);
             return {&head, &head.SpecData[0]};
         },
         "abc",
         Metric() ? "Height of C.G., cm: \"abc\" is not a number." : "Height of C.G., inches: \"abc\" is not a number.",
         nullptr, ControlKind::CommandButton},
        {"Left Wheel/Tire Offset", [&] { return tool(main.mnuLeftOffset, "Spacer Thickness", true); }, "abc",
         Metric() ? "Spacer Thickness, cm (New Wheel/Tire): \"abc\" is not a number."
                  : "Spacer Thickness, in (New Wheel/Tire): \"abc\" is not a number.",
         [&] { return &app.CalcMenuWindow()->Command1; }, ControlKind::CommandButton},
        {"graph set-up", [&] { return tool(main.mnuGraph, "Hold Steer At", false); }, "abc", "Hold Steer At",
         [&] { return &app.CalcMenuWindow()->Command1; }, ControlKind::CommandButton},
        {"Animate", [&] { return tool(main.mnuAnimate, "3rd Move To", false); }, "y", "3rd Move To",
         [&] { return &app.CalcMenuWindow()->Command1; }, ControlKind::ComboBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const auto [form, box] = c.open();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(form->Visible());
        const std::size_t asked = rig.host.Prompts().size();
        ClickAndType(*box, c.typed);
        EXPECT_EQ(box->UserKeyDown(key::Tab, 0), 0);
        EXPECT_EQ(rig.host.Prompts().size(), asked);
        EXPECT_NE(form->ActiveControl(), box);
        ASSERT_NE(form->ActiveControl(), nullptr);
        EXPECT_EQ(form->ActiveControl()->Kind(), c.next);
        EXPECT_EQ(box->Refusal().rfind(c.refusal, 0), 0u) << box->Refusal();
        EXPECT_EQ(box->Text(), c.typed);
        EXPECT_TRUE(form->Loaded());
        if (!c.cancel) {
            form->Unload();
            continue;
        }
        // Back in the box and Cancel clicked: no check, the window closes.
        box->UserFocus();
        CommandButton* cancel = c.cancel();
        cancel->UserFocus();
        cancel->UserClick();
        EXPECT_EQ(rig.host.Prompts().size(), asked);
        EXPECT_FALSE(form->Loaded());
    }
    rig.ExpectNoProblems();
}

// The main window's Steer, left by Tab for the button after it, and the Preferences' gain dive
// left for Cancel: said beside the box, and Cancel closes Preferences without a word.
TEST_P(KeysBetweenBoxesTest, AMotionOrGainRefusedAsItsBoxIsLeftForAButtonIsSaidBesideIt) {
    FrmMain& f = rig.app->Main();
    f.Check3D1.UserClick();  // Dynamic: the motion boxes take entries
    const std::size_t asked = rig.host.Prompts().size();
    ClickAndType(f.SpecData[2], "abc");
    EXPECT_EQ(f.SpecData[2].UserKeyDown(key::Tab, 0), 0);
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    ASSERT_NE(f.ActiveControl(), nullptr);
    EXPECT_NE(f.ActiveControl(), &f.SpecData[2]);
    EXPECT_EQ(f.SpecData[2].Refusal(), Metric()
                                           ? "Steer: \"abc\" is not a number.  Enter a number between -50.8 and  50.8 ."
                                           : "Steer: \"abc\" is not a number.  Enter a number between -20 and  20 .");

    FrmPref& pref = rig.app->PreferencesForm();
    rig.app->Preferences().Open();
    pref.SSTab1.UserSelectTab(kPrefTabDefinitions);
    pref.Combo1[4].UserSelect(1);  // the gains' own specs: their boxes take entries
    const std::string dive = rig.app->TheModel().prefs.GainDive;
    ClickAndType(pref.SpecData[2], "9");
    pref.Command1[kPrefCancel].UserFocus();
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    EXPECT_FALSE(pref.SpecData[2].Refusal().empty());
    pref.Command1[kPrefCancel].UserClick();
    EXPECT_EQ(rig.host.Prompts().size(), asked);
    EXPECT_FALSE(pref.Loaded());
    EXPECT_EQ(rig.app->TheModel().prefs.GainDive, dive);
    rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_main
