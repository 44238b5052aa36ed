// Every window with several boxes, refused entries typed into boxes next to each other and each box
// left for the next as a person does it: every refusal is said whole, beside the boxes or under the
// window's controls, clear of every box, caption and other note, inside the window. In inches and in
// metric (the refusals' words differ).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc_rows.h"
#include "example_program_rig.h"
#include "files/suspension_file_writer.h"
#include "notes_stand_clear.h"
#include "opened_windows.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

using testing_notes::ExpectNotesStandClear;
using testing_rows::RowCaptioned;

class RefusalNotesWindowsTest : public ::testing::TestWithParam<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    void SetUp() override {
        if (Metric()) rig.SwitchUnits(1);
    }
    // Each box clicked and its entry typed; the last left by Tab.
    static void TypeEach(const std::vector<std::pair<TextBox*, std::string>>& typed) {
        for (const auto& [box, text] : typed) {
            box->UserFocus();
            box->UserEdit(text);
        }
        typed.back().first->UserKeyDown(key::Tab, 0);
    }
    // The calculation tool `command` opens, and its row captioned `caption`.
    TextBox* Row(Menu& command, const std::string& caption) {
        if (!rig.app->CalcMenuWindow() || !rig.app->CalcMenuWindow()->Visible()) command.UserClick();
        FrmCalcData* f = rig.app->CalcMenuWindow();
        if (f == nullptr) return nullptr;
        const int k = RowCaptioned(*f, caption);
        return k == 0 ? nullptr : &f->CalcData[k];
    }

    ExampleProgramRig rig{"Double A-Arm Front", true};
};

INSTANTIATE_TEST_SUITE_P(Units, RefusalNotesWindowsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Graph -> Set Scales: `1,5`, `abc` and `3/0` in the first three boxes, each left by Tab.
TEST_P(RefusalNotesWindowsTest, GraphScalesHoldsThreeWholeNotes) {
    Application& app = *rig.app;
    Model& m = app.TheModel();
    m.session.SuspensionType = CInt(Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + 16]));
    FileContext ctx = app.Window().Files();
    ASSERT_TRUE(SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy)));
    const char* settings[] = {" 0", " 2", " 1", "-3", "3", ".5", " 0", "", "", ""};
    for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = settings[i];
    m.sweep.GraphOutputsSelected[2] = 1;
    app.Graphs().ShowGraphWindow();
    ASSERT_TRUE(app.Graphs().Form().Visible());
    app.Graphs().Form().Command3D1[15].UserClick();  // "Set Scales"
    FrmGrphscal& scales = app.Graphs().ScalesForm();
    ASSERT_TRUE(scales.Visible());
    scales.Command1[2].UserClick();  // autoscaling off: the boxes take entries
    scales.Text1[0].UserFocus();
    for (const char* typed : {"1,5", "abc", "3/0"}) {
        TextBox* box = dynamic_cast<TextBox*>(scales.ActiveControl());
        ASSERT_NE(box, nullptr);
        box->UserEdit(typed);
        box->UserKeyDown(key::Tab, 0);
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(scales.Text1[i].Refusal().empty()) << i;
    const RefusalNotes placed = ExpectNotesStandClear(scales);
    EXPECT_EQ(placed.notes.size(), 3u);
    rig.ExpectNoProblems();
}

// The other windows with several boxes, refusals in boxes next to each other.
TEST_P(RefusalNotesWindowsTest, EveryWindowWithSeveralBoxesHoldsItsNotesClear) {
    Application& app = *rig.app;
    FrmMain& main = app.Main();
    const struct Case {
        const char* window;
        std::function<std::vector<std::pair<TextBox*, std::string>>()> boxes;
    } cases[] = {
        {"Animate",
         [&]() -> std::vector<std::pair<TextBox*, std::string>> {
             return {{Row(main.mnuAnimate, "1st Move To"), "y"},
                     {Row(main.mnuAnimate, "2nd Move To"), "999"},
                     {Row(main.mnuAnimate, "3rd Move To"), "abc"}};
         }},
        {"graph set-up",
         [&]() -> std::vector<std::pair<TextBox*, std::string>> {
             return {{Row(main.mnuGraph, "1st Start At"), "abc"},
                     {Row(main.mnuGraph, "1st End At"), "1,5"},
                     {Row(main.mnuGraph, "Hold Steer At"), "3/0"}};
         }},
        {"wheel offset",
         [&]() -> std::vector<std::pair<TextBox*, std::string>> {
             return {{Row(main.mnuLeftOffset, "Back Spacing"), "4,5"},
                     {Row(main.mnuLeftOffset, "Rim Width"), "abc"},
                     {Row(main.mnuLeftOffset, "Spacer Thickness"), "3/0"}};
         }},
        {"C.G. height (Vehicle Specs, Calc)",
         [&]() -> std::vector<std::pair<TextBox*, std::string>> {
             FrmCalcData* cg = OpenCgHeightCalculator(app);
             if (cg == nullptr) return {{nullptr, ""}};
             return {{&cg->CalcData[1], "abc"}, {&cg->CalcData[2], "1,5"}, {&cg->CalcData[3], "3/0"}};
         }},
        {"Vehicle Specs",
         [&]() -> std::vector<std::pair<TextBox*, std::string>> {
             main.mnuVehicle.UserClick();
             FrmHead& head = app.VehicleSpecsForm();
             SelectTabOf(head, head.SpecData[0]);
             return {{&head.SpecData[0], "abc"}, {&head.SpecData[1], "9999"}, {&head.SpecData[2], "4,5"}};
         }},
        {"Preferences",
         [&]() -> std::vector<std::pair<TextBox*, std::string>> {
             FrmPref& pref = app.PreferencesForm();
             app.Preferences().Open();
             pref.SSTab1.UserSelectTab(kPrefTabDefinitions);
             pref.Combo1[4].UserSelect(1);  // the gains' own specs: their boxes take entries
             return {{&pref.SpecData[2], "9"}, {&pref.SpecData[5], "1,5"}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const std::vector<std::pair<TextBox*, std::string>> boxes = c.boxes();
        for (const auto& b : boxes) ASSERT_NE(b.first, nullptr);
        Form& form = boxes.front().first->ParentForm();
        ASSERT_TRUE(form.Visible());
        TypeEach(boxes);
        std::size_t refused = 0;
        for (const auto& b : boxes) {
            EXPECT_FALSE(b.first->Refusal().empty()) << b.first->FullName() << " " << b.second;
            refused += b.first->Refusal().empty() ? 0 : 1;
        }
        EXPECT_EQ(refused, boxes.size());
        EXPECT_EQ(ExpectNotesStandClear(form).notes.size(), refused);
        form.Unload();
        if (app.VehicleSpecsForm().Loaded()) app.VehicleSpecsForm().Unload();
    }
    rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_main
