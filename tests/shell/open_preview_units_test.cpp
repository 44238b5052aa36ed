// The open dialog's preview of a shipped example and of a suspension saved in the other units, in an
// inch and in a metric start: every figure is in the units in use, each length, rate and roll
// centre converted from the units the file was saved in, as the open would show them.
#include <gtest/gtest.h>

#include <string>

#include "forms/rtrvfile.h"
#include "program_rig.h"

namespace kv {
namespace {

class OpenPreviewUnitsTest : public testing_program::ProgramTest {
  protected:
    // File, Open, the file clicked in the list: the preview's left and right columns, then Cancel.
    std::pair<std::string, std::string> Preview(const std::string& category, const std::string& name) {
        app_->Files().mnuFilLoad_Click();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        EXPECT_TRUE(d.Loaded());
        Choose(d.List1, category);
        Choose(d.List2, name);
        std::pair<std::string, std::string> columns{d.Label1.Caption(), d.Label3.Caption()};
        d.Command4.UserClick();  // Cancel
        ExpectNoProblems();
        return columns;
    }
};

TEST_F(OpenPreviewUnitsTest, ThePreviewShowsTheFiguresInTheUnitsInUseWithTheirUnits) {
    // "Double A-Arm Front" is saved in inches: half track 31 in, camber -.5 deg, spring 550 lb/in,
    // roll centre 1.82 high on the centre line (31 x 2.54 = 78.74 cm; 550 / (2.205 x 2.54) = 98.2
    // kg/cm; 1.82 x 2.54 = 4.6228, 4.62 cm).
    // "MINE/metric" is that example opened in metric and saved so: its summary holds the roll
    // centre of the metric suspension, 4.64 cm (4.64 / 2.54 = 1.8268, 1.83 in), and the spring
    // 98.2 kg/cm (98.2 x 2.205 x 2.54 = 549.989 lb/in), as the open shows them in inches.
    struct Case {
        bool metric;
        const char* category;
        const char* name;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {false, "EXAMPLES", "Double A-Arm Front",
         "Left:\r  Track: 31 in\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 550 lb/in\r  RcRight: .00",
         "Right:\r  Track: 31 in\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 550 lb/in\r  RcHt: 1.82"},
        {true, "EXAMPLES", "Double A-Arm Front",
         "Left:\r  Track: 78.74 cm\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 98.2 kg/cm\r  RcRight: .00",
         "Right:\r  Track: 78.74 cm\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 98.2 kg/cm\r  RcHt: 4.62"},
        {true, "MINE", "metric",
         "Left:\r  Track: 78.74 cm\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 98.2 kg/cm\r  RcRight: .00",
         "Right:\r  Track: 78.74 cm\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 98.2 kg/cm\r  RcHt: 4.64"},
        {false, "MINE", "metric",
         "Left:\r  Track: 31 in\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 549.989 lb/in\r  RcRight: .00",
         "Right:\r  Track: 31 in\r  Camber: -.5 deg\r  Caster: 6.23 deg\r  Spring: 549.989 lb/in\r  RcHt: 1.83"},
    };
    // The metric file, saved as a person saves it.
    Start(true);
    host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("MINE", "metric");
    ExpectNoProblems();
    app_.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric, " : "inches, ") + c.category + "/" + c.name);
        Start(c.metric);
        const auto [left, right] = Preview(c.category, c.name);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
