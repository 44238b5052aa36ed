// The whole program on a scripted host, in inches and in metric: the vehicle specs left with an
// entry refused beside its field, by every way out a person takes.
#include <gtest/gtest.h>

#include <string>

#include "example_program_rig.h"
#include "platform/keys.h"
#include "shell/application.h"
#include "specs/vehicle_specs_window.h"

namespace kv::testing_main {
namespace {

class VehicleSpecsWaysOutTest : public ::testing::TestWithParam<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    void SetUp() override {
        if (Metric()) rig.SwitchUnits(1);
    }

    ExampleProgramRig rig{"Double A-Arm Front", true};
};

INSTANTIATE_TEST_SUITE_P(Units, VehicleSpecsWaysOutTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// The height of the C.G. typed past its limit (70 inches, 152.5 cm) and left by Tab: its refusal
// stands beside it. Then the window left by Back, by a click on the main window and by the main
// window minimised: each says the refusal in the same box, and the window stays, active, with the
// entry as typed and the focus in its field; the specs keep their height, and the main window
// stays on the screen as it was. Mended, each way closes the window and the height is stored.
TEST_P(VehicleSpecsWaysOutTest, EveryWayOutWithARefusedEntryWarnsAsBackDoesAndKeepsTheWindow) {
    enum class Way { Back, MainWindowClicked, MainWindowMinimised };
    const char* const names[] = {"Back", "main window clicked", "main window minimised"};
    const std::string typed = Metric() ? "152.5" : "70";
    const std::string mended = Metric() ? "63.5" : "25";
    const std::string warning = Metric() ? "Height of C.G., cm = 152.5.  Value must be between  0 and  152.4 ."
                                         : "Height of C.G., inches = 70.  Value must be between  0 and  60 .";
    FrmMain& main = rig.app->Main();
    FrmHead& head = rig.app->VehicleSpecsForm();
    Model& m = rig.app->TheModel();
    const int mainState = main.WindowState();
    const auto leave = [&](Way way) {
        switch (way) {
            case Way::Back: head.mnuBack.UserClick(); break;
            case Way::MainWindowClicked: main.UserActivate(); break;
            case Way::MainWindowMinimised: main.UserSetWindowState(kWindowMinimized); break;
        }
    };
    for (const Way way : {Way::Back, Way::MainWindowClicked, Way::MainWindowMinimised}) {
        SCOPED_TRACE(names[static_cast<int>(way)]);
        main.UserSetWindowState(mainState);
        main.UserActivate();
        main.mnuVehicle.UserClick();
        ASSERT_TRUE(head.Loaded());
        const std::string height = m.specs.SpecText[kHeadFirstCell];
        TextBox& field = head.SpecData[0];
        field.UserFocus();
        field.UserEdit(typed);
        field.UserKeyDown(key::Tab, 0);
        ASSERT_NE(head.ActiveControl(), &field);
        ASSERT_EQ(field.Refusal(), warning);
        const std::size_t asked = rig.host.Prompts().size();

        rig.host.ExpectMessage(warning, MsgAnswer::Ok);
        leave(way);
        ASSERT_EQ(rig.host.Prompts().size(), asked + 1);
        EXPECT_EQ(rig.host.Prompts().back().text, warning);
        EXPECT_TRUE(head.Loaded());
        EXPECT_TRUE(head.Visible());
        EXPECT_EQ(rig.host.ActiveForm(), &head);
        EXPECT_EQ(head.ActiveControl(), &field);
        EXPECT_EQ(field.Text(), typed);
        EXPECT_EQ(field.Refusal(), warning);
        EXPECT_EQ(m.specs.SpecText[kHeadFirstCell], height);
        EXPECT_EQ(main.WindowState(), mainState);

        field.UserEdit(mended);
        leave(way);
        EXPECT_EQ(rig.host.Prompts().size(), asked + 1);
        EXPECT_FALSE(head.Loaded());
        EXPECT_EQ(m.specs.SpecText[kHeadFirstCell], mended);
        rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_main
