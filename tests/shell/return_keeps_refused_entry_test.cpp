// The whole program on a scripted host, in inches and in metric: in every window whose boxes are
// checked as Return leaves them, a good entry typed and left, then text the box refuses typed and
// Return pressed. The warning says it, and once it is answered the box holds the text as typed, with
// the refusal beside it and the focus, as at every other way out; nothing is stored or worked from
// it, and the window's own way out says it again.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "calc_rows.h"
#include "example_program_rig.h"
#include "opened_windows.h"
#include "platform/keys.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

using testing_rows::RowCaptioned;

// Return pressed in a box as the keyboard gives it (its key down, then its character).
void PressReturn(TextBox& box) {
    if (box.UserKeyDown(key::Return, 0) != 0) box.UserKeyPress(key::Return);
}

// What the program keeps of the suspension, the motion in use, the graph's scales and the gains.
std::string Stored(const Model& m) {
    std::ostringstream out;
    out << m.prefs.GainDive << '|' << m.prefs.GainRoll << '|';
    for (const std::string& spec : m.specs.SpecText) out << spec << '|';
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row <= 51; ++row) {
            for (int col = 0; col <= 6; ++col) out << m.specs.PointSpecText(end, row, col) << '|';
        }
    }
    for (int i = 0; i <= 2; ++i) out << m.session.MotionInputs[i] << '|';
    for (const std::optional<double>& scale :
         {m.graph.GraphUserXMax, m.graph.GraphUserXMin, m.graph.GraphUserYMax, m.graph.GraphUserYMin})
        out << scale.value_or(-1) << '|';
    return out.str();
}

class ReturnKeepsRefusedEntryTest : public ::testing::TestWithParam<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    void SetUp() override {
        if (Metric()) rig.SwitchUnits(1);
    }

    // A window as the person opens it: the box, and how the person leaves the window with what
    // was typed (OK, the action, Back).
    struct Opened {
        Form* form = nullptr;
        TextBox* box = nullptr;
        std::function<void()> keep;
    };

    // The tool `command` opens, and its row captioned `caption`.
    Opened CalcTool(Menu& command, const std::string& caption) {
        command.UserClick();
        FrmCalcData* f = app.CalcMenuWindow();
        if (f == nullptr || !f->Visible()) return {};
        const int k = RowCaptioned(*f, caption);
        if (k == 0) return {};
        return {f, &f->CalcData[k], [f] { f->Command3.UserClick(); }};
    }

    struct Window {
        const char* name;
        std::function<Opened()> open;
        const char* good;
        const char* refused;
    };
    std::vector<Window> Windows() {
        return {
            {"wheel offset tool", [&] { return CalcTool(main.mnuLeftOffset, "Back Spacing"); }, "4", "4,5"},
            {"graph set-up", [&] { return CalcTool(main.mnuGraph, "1st Start At"); }, "1", "abc"},
            {"CG height",
             [&]() -> Opened {
                 FrmCalcData* cg = OpenCgHeightCalculator(app);
                 if (cg == nullptr) return {};
                 return {cg, &cg->CalcData[2], [cg] { cg->Command3.UserClick(); }};
             },
             "3000", "s"},
            {"Graph Scales",
             [&]() -> Opened {
                 FrmGrphscal* scales = OpenGraphScales(app);
                 if (scales == nullptr) return {};
                 return {scales, &scales->Text1[0], [scales] { scales->Command1[0].UserClick(); }};
             },
             "2", "abc"},
            {"Preferences",
             [&]() -> Opened {
                 FrmPref& pref = OpenPreferencesGains(app);
                 return {&pref, &pref.SpecData[5], [&pref] { pref.Command1[kPrefOk].UserClick(); }};
             },
             "1", "9"},
            {"motion box",
             [&]() -> Opened {
                 if (main.Check3D1.Value() != 1) main.Check3D1.UserClick();  // Dynamic: the boxes take entries
                 // The result label double-clicked: it takes no focus, and commits the entry first.
                 return {&main, &main.SpecData[1], [&] { main.Label10[2].UserDblClick(); }};
             },
             "1", "25"},
        };
    }

    ExampleProgramRig rig{"Double A-Arm Front", true};
    Application& app = *rig.app;
    FrmMain& main = app.Main();
    Model& m = app.TheModel();
};

INSTANTIATE_TEST_SUITE_P(Units, ReturnKeepsRefusedEntryTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(ReturnKeepsRefusedEntryTest, ReturnKeepsARefusedEntryAsTyped) {
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        main.UserActivate();
        const Opened o = w.open();
        ASSERT_NE(o.box, nullptr);
        TextBox& box = *o.box;
        box.UserFocus();
        box.UserEdit(w.good);
        box.UserKeyDown(key::Tab, 0);
        ASSERT_EQ(box.Refusal(), "");
        box.UserFocus();
        box.UserEdit(w.refused);
        const std::string stored = Stored(m);
        const std::size_t asked = rig.host.Prompts().size();

        rig.host.ExpectMessage("", MsgAnswer::Ok);
        PressReturn(box);
        ASSERT_EQ(rig.host.Prompts().size(), asked + 1);
        const std::string refusal = rig.host.Prompts().back().text;
        EXPECT_EQ(rig.host.Prompts().back().title, std::optional<std::string>("Warning"));
        EXPECT_EQ(box.Text(), w.refused);
        EXPECT_EQ(box.Refusal(), refusal);
        EXPECT_EQ(o.form->ActiveControl(), &box);
        EXPECT_EQ(Stored(m), stored);

        // The window's own way out says it again and keeps it.
        rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
        o.keep();
        EXPECT_EQ(rig.host.Prompts().size(), asked + 2);
        EXPECT_TRUE(o.form->Visible());
        EXPECT_EQ(box.Text(), w.refused);
        EXPECT_EQ(Stored(m), stored);
        rig.ExpectNoProblems();
        if (o.form != &main) o.form->Unload();
        if (app.VehicleSpecsForm().Loaded()) app.VehicleSpecsForm().Unload();
        if (app.Graphs().Form().Loaded()) app.Graphs().Form().Unload();
    }
}

// The spec grid's cell editor: the cell's own figure typed again and Tab (stored, the editor moves
// on), the cell clicked again, "abc" typed and Return: the editor stays on its cell with "abc" and
// the refusal beside it and the focus; the cell and the point table keep their figure.
TEST_P(ReturnKeepsRefusedEntryTest, ReturnKeepsACellRefusedAsTypedInTheEditor) {
    FrmMain& f = main;
    f.Grid1.UserClickCell(1, 3);
    ASSERT_TRUE(f.Text3.Visible());
    const std::string cell = f.Grid1.TextMatrix(1, 3);
    f.Text3.UserEdit(cell);
    f.Text3.UserKeyDown(key::Tab, 0);
    f.Grid1.UserClickCell(1, 3);
    ASSERT_EQ(f.ActiveControl(), &f.Text3);
    f.Text3.UserEdit("abc");
    const std::string stored = Stored(m);
    const std::size_t asked = rig.host.Prompts().size();
    rig.host.ExpectMessage("\"abc\" is not a number", MsgAnswer::Ok);
    PressReturn(f.Text3);
    ASSERT_EQ(rig.host.Prompts().size(), asked + 1);
    EXPECT_EQ(f.Text3.Text(), "abc");
    EXPECT_EQ(f.Text3.Refusal(), rig.host.Prompts().back().text);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    EXPECT_EQ(m.session.LastGridRow, 1);
    EXPECT_EQ(m.session.LastGridCol, 3);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), cell);
    EXPECT_EQ(Stored(m), stored);
    // The result label double-clicked (it takes no focus, and commits the entry first): said
    // again, and nothing else is asked.
    rig.host.ExpectMessage("\"abc\" is not a number", MsgAnswer::Ok);
    f.Label10[2].UserDblClick();
    EXPECT_EQ(rig.host.Prompts().size(), asked + 2);
    EXPECT_EQ(f.Text3.Text(), "abc");
    EXPECT_EQ(Stored(m), stored);
    rig.ExpectNoProblems();
}

// Vehicle Specs takes no keys of its own; a command that takes no focus (Help) asks for the entry
// still in its field: Height of C.G. typed good and left, then "abc" typed and Help: the warning
// says it, and the field keeps "abc" with the refusal beside it; nothing is stored.
TEST_P(ReturnKeepsRefusedEntryTest, AVehicleSpecAskedForByACommandKeepsARefusedEntryAsTyped) {
    main.mnuVehicle.UserClick();
    FrmHead& head = app.VehicleSpecsForm();
    TextBox& box = head.SpecData[0];
    SelectTabOf(head, box);
    box.UserFocus();
    box.UserEdit("20");
    box.UserKeyDown(key::Tab, 0);
    ASSERT_EQ(box.Refusal(), "");
    box.UserFocus();
    box.UserEdit("abc");
    const std::string stored = Stored(m);
    const std::size_t asked = rig.host.Prompts().size();
    rig.host.ExpectMessage("\"abc\" is not a number", MsgAnswer::Ok);
    head.mnuHelp.UserClick();
    ASSERT_EQ(rig.host.Prompts().size(), asked + 1);
    EXPECT_EQ(box.Text(), "abc");
    EXPECT_EQ(box.Refusal(), rig.host.Prompts().back().text);
    EXPECT_EQ(head.ActiveControl(), &box);
    EXPECT_EQ(Stored(m), stored);
    rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_main
