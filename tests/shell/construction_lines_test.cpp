// The whole program: the front view's construction lines run to an instant centre up to 300 inches
// out, in inches or in centimetres alike.
#include <gtest/gtest.h>

#include <cmath>

#include "example_program_rig.h"
#include "platform/conv.h"

namespace kv::testing_main {
namespace {

// The dotted lines of the main drawing that end farther out than `reach` drawing units: the lines
// from the ball joints and the tire to each side's far instant centre.
int LinesToFarCentres(const FrmMain& f, double reach) {
    int n = 0;
    for (const DrawOp& op : f.Picture1.Drawing().Ops()) {
        if (op.kind == DrawOpKind::Line && op.style == kDrawDot && std::fabs(op.x2) > reach) ++n;
    }
    return n;
}

// The double A-arm example with its upper arms' inner pivots raised to 17.5: the lower arm (pivots
// at Z 12.6, Y 5.9; ball joint 28.4, 5.8) and the upper arm (pivots 16.6, 17.5; ball joint 26.6,
// 16.8) meet about 200 inches outboard (508 cm): three lines to each side's centre, in metric too.
TEST(ConstructionLines, RunToACentreWithinReachInEitherUnits) {
    ExampleProgramRig rig("Double A-Arm Front", true);
    Model& m = rig.app->TheModel();
    m.prefs.Preferences[7] = 1;  // "Draw Front View Extension Lines"
    ASSERT_EQ(m.session.ViewMode, kViewFront);
    for (int row : {1, 2}) {
        for (int col : {1, 4}) m.specs.PointSpecText(0, row, col) = "17.5";
    }
    rig.app->Window().DrawTabs();
    const Grid& g = rig.app->Main().Grid1;
    const double lateral = Val(g.TextMatrix(49, 2));
    ASSERT_LT(lateral, -150) << "the centre lies outboard";
    ASSERT_GT(lateral, -250);
    EXPECT_EQ(LinesToFarCentres(rig.app->Main(), 150), 6);

    rig.SwitchUnits(1);
    EXPECT_NEAR(Val(g.TextMatrix(49, 2)), lateral * 2.54, 1);
    EXPECT_EQ(LinesToFarCentres(rig.app->Main(), 150 * 2.54), 6);
    rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_main
