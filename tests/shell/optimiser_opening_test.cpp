// The optimiser in the whole program: the Optimize command's search runs the real analysis through
// the program's own wiring.

#include <gtest/gtest.h>

#include "example_program_rig.h"
#include "platform/conv.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

// The example open, every tip seen.
struct ProgramRig : ExampleProgramRig {
    explicit ProgramRig(const char* example) : ExampleProgramRig(example, true) {}
};

TEST(OptimiserOpeningTest, TheOptimizeCommandSearchesWithTheRealAnalysis) {
    ProgramRig rig("Double A-Arm Front");
    Model& m = rig.app->TheModel();
    rig.app->Main().mnuOptimize.UserClick();
    FrmCalcData* w = rig.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Optimize Suspension");
    EXPECT_TRUE(w->Command3.Enabled());
    const std::string height = m.specs.PointSpecText(m.session.CurrentEnd, 7, 1);
    w->Combo1[1].ListIndex = 1;  // the right tie-rod end
    w->CalcData[4].Text = ".1";
    w->CalcData[5].Text = ".1";
    w->Combo1[8].ListIndex = 0;   // .01
    w->Combo1[9].ListIndex = 0;   // no roll
    w->Combo1[10].ListIndex = 2;  // dive 2 to -2
    w->Combo1[11].ListIndex = 8;  // bump steer right
    rig.host.ExpectMessage("better than your current condition with:", MsgAnswer::No);
    w->Command3.UserClick();
    rig.ExpectNoProblems();
    EXPECT_TRUE(w->Loaded());
    EXPECT_EQ(m.specs.PointSpecText(m.session.CurrentEnd, 7, 1), height);
    EXPECT_TRUE(rig.app->Main().Enabled());
}

}  // namespace
}  // namespace kv::testing_main
