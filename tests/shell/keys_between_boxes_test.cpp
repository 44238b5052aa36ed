// The whole program on a scripted host: a person who moves from one box to the next may already be
// typing in the next one, so what is found as a box is left stands beside the boxes; a message box
// comes only when the person asks for the entry (Make Graph, Return). In inches and in metric.
#include <gtest/gtest.h>

#include <string>

#include "example_program_rig.h"
#include "platform/keys.h"
#include "shell/application.h"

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

}  // namespace
}  // namespace kv::testing_main
