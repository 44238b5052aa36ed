// Tools that change or move the suspension, in the whole program in inches and in metric: they go
// no further than what was typed. The optimiser offers and applies no move beyond a limit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "example_program_rig.h"
#include "platform/conv.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

constexpr int kPointRows = 52;

// The example open, every tip seen, in inches or switched to metric.
struct UnitsRig : ExampleProgramRig {
    explicit UnitsRig(bool metric) : ExampleProgramRig("Double A-Arm Front", true) {
        if (metric) SwitchUnits(1);
    }
    Model& M() { return app->TheModel(); }
    std::string& Cell(int row, int col) { return M().specs.PointSpecText(M().session.CurrentEnd, row, col); }
    std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (int r = 0; r < kPointRows; ++r) {
            for (int c = 0; c < 7; ++c) cells.push_back(Cell(r, c));
        }
        return cells;
    }
};

// The number after `label` in a prompt.
double After(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? 0.0 : Val(text.substr(at + label.size()));
}

// Optimize -> Right Tie Rod End, all six limits `limit`, an increment that is not a whole part of
// the limit, roll 1 to 1, dive 3 to -3, Bump Steer Right: the offer moves no further than the
// limit, and Yes applies that move to the outer tie-rod end.
TEST(ToolsWithinTypedTest, TheOptimiserMovesNoFurtherThanTheLimits) {
    struct Case {
        bool metric;
        const char* limit;
        int increment;  // .25 in; .5 cm
        int dive;       // 3 to -3
    } const cases[] = {{false, ".2", 4, 3}, {true, ".4", 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "inches");
        UnitsRig rig(c.metric);
        const std::vector<std::string> before = rig.Cells();
        rig.app->Main().mnuOptimize.UserClick();
        FrmCalcData* w = rig.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        w->Combo1[1].ListIndex = 1;
        for (int k = 2; k <= 7; ++k) w->CalcData[k].Text = c.limit;
        w->Combo1[8].ListIndex = c.increment;
        w->Combo1[9].ListIndex = 1;
        w->Combo1[10].ListIndex = c.dive;
        w->Combo1[11].ListIndex = 8;
        rig.host.ExpectMessage("better than your current condition with:", MsgAnswer::Yes);
        w->Command3.UserClick();
        rig.ExpectNoProblems();
        ASSERT_FALSE(rig.host.Prompts().empty());
        const std::string offer = rig.host.Prompts().back().text;
        const double limit = Val(c.limit);
        const double moved[3] = {After(offer, "Moved Right = "), After(offer, "Moved Up = "),
                                 After(offer, "Moved Back = ")};
        bool atALimit = false;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(std::fabs(moved[axis]), limit + 1e-12) << offer;
            atALimit = atALimit || std::fabs(std::fabs(moved[axis]) - limit) < 1e-12;
            // Applied to the right outer tie-rod end as offered.
            EXPECT_NEAR(Val(rig.Cell(7, axis)) - Val(before[7 * 7 + axis]), moved[axis], 1e-9) << axis;
        }
        // The best lies beyond the limits: the last step was cut to a limit and taken.
        EXPECT_TRUE(atALimit) << offer;
        EXPECT_FALSE(w->Loaded());
    }
}

}  // namespace
}  // namespace kv::testing_main
