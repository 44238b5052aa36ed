// The open dialog's preview of a shipped example, in an inch and in a metric start: its figures are
// in the units in use, each with its unit, as the open would show them.
#include <gtest/gtest.h>

#include <string>

#include "forms/rtrvfile.h"
#include "program_rig.h"

namespace kv {
namespace {

class OpenPreviewUnitsTest : public testing_program::ProgramTest {};

TEST_F(OpenPreviewUnitsTest, ThePreviewShowsTheFiguresInTheUnitsInUseWithTheirUnits) {
    struct Case {
        bool metric;
        const char* left;
    };
    // Double A-Arm Front, left side: half track 31 in, camber -.5 deg, spring 550 lb/in (31 x 2.54
    // = 78.74 cm; 550 / (2.205 x 2.54) = 98.2 kg/cm).
    const Case cases[] = {
        {false, "Left:\r  Track: 31 in\r  Camber: -.5 deg\r  Caster: "},
        {true, "Left:\r  Track: 78.74 cm\r  Camber: -.5 deg\r  Caster: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "inches");
        Start(c.metric);
        app_->Files().mnuFilLoad_Click();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.List1, "EXAMPLES");
        Choose(d.List2, "Double A-Arm Front");
        const std::string left = d.Label1.Caption();
        EXPECT_EQ(left.rfind(c.left, 0), 0u) << left;
        const std::string spring = c.metric ? "\r  Spring: 98.2 kg/cm\r" : "\r  Spring: 550 lb/in\r";
        EXPECT_NE(left.find(spring), std::string::npos) << left;
        d.Command4.UserClick();  // Cancel
        ExpectNoProblems();
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
