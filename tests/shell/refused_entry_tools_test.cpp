// A refused entry is no number in the tools that change the suspension, in the whole program: typed
// through the tool's boxes as a person types them, the figures worked from a box whose entry is
// refused beside it (the totals, the changes and the camber and caster the analysis gives after
// them) have none, also after another box is typed, and come back as they were once it is mended;
// nothing is asked and the suspension is not changed meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "example_program_rig.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

constexpr int kPointRows = 52;

// Box `row` clicked and `text` typed into it (left when another control is clicked).
void ClickAndType(FrmCalcData& f, int row, const std::string& text) {
    f.CalcData[row].UserFocus();
    f.CalcData[row].UserEdit(text);
}

struct ToolCase {
    const char* tool;
    const char* example;
    std::function<Menu&(FrmMain&)> command;
    std::vector<std::pair<int, int>> picks;            // list row, item
    std::vector<std::pair<int, std::string>> entries;  // box row, text: typed in turn
    std::vector<int> results;                          // the figures worked from the refused box
    int refusedRow;                                    // its entry is typed again at the end
    std::string refused;                               // refused: no number, though it starts with one
    int nextRow;                                       // the box typed into after the refusal
    // The vehicle specs the tool needs besides the example's, as the vehicle specs window keeps them.
    std::vector<std::pair<int, std::string>> specs = {};
};

const ToolCase kCases[] = {
    // Left upper arm, 0.1 in of custom shims added at each pivot: the rear total and the camber and
    // caster after ("0,1" would read as no shims at the rear).
    {"shims",
     "Double A-Arm Front",
     [](FrmMain& f) -> Menu& { return f.mnuShimLeft; },
     {{1, 0}, {2, 2}, {6, 0}, {7, 2}},
     {{5, "0.1"}, {10, "0.1"}},
     {0, 2, 4},
     5,
     "0,1",
     10},
    // Left upper arm typed in, 12 in at 0, replaced by one 12.5 in long at 0: the changes and the
    // camber and caster after ("12,5" would read as the same arm).
    {"upper arm",
     "Double A-Arm Front",
     [](FrmMain& f) -> Menu& { return f.mnuChangeLeftArm; },
     {{1, 0}, {4, 0}},
     {{2, "12"}, {3, "0"}, {5, "12.5"}, {6, "0"}},
     {0, 2, 4},
     5,
     "12,5",
     6},
    // The left strut's top moved 0.25 in each way: the camber and caster after.
    {"strut",
     "Strut Front",
     [](FrmMain& f) -> Menu& { return f.mnuAdjustLeftStrut; },
     {{1, 0}, {3, 0}},
     {{2, "0.25"}, {4, "0.25"}},
     {0, 1},
     2,
     "0,25",
     4},
    // The ride height raised 0.5 in on both sides, measured 30 in out and 10 in behind the axle of
    // a 100 in wheelbase: the change at each wheel.
    {"ride height",
     "Double A-Arm Front",
     [](FrmMain& f) -> Menu& { return f.mnuRideHeight; },
     {{1, 4}, {2, 0}, {3, 0}, {5, 0}},
     {{4, "0.5"}, {6, "0.5"}},
     {0, 1},
     4,
     "0,5",
     6,
     {{2, "100"}, {12, "30"}, {13, "10"}, {14, "30"}, {15, "10"}}},
};

TEST(RefusedEntryToolsTest, AFigureWorkedFromARefusedEntryHasNoneUntilItIsMended) {
    for (const ToolCase& c : kCases) {
        SCOPED_TRACE(c.tool);
        ExampleProgramRig rig(c.example, true);
        Model& m = rig.app->TheModel();
        const auto cells = [&m] {
            std::vector<std::string> all;
            for (int r = 0; r < kPointRows; ++r) {
                for (int col = 0; col < 7; ++col) all.push_back(m.specs.PointSpecText(m.session.CurrentEnd, r, col));
            }
            return all;
        };
        for (const auto& [item, text] : c.specs) m.specs.SpecText[m.specs.SpecSectionStart[2] + item] = text;
        const std::vector<std::string> before = cells();
        c.command(rig.app->Main()).UserClick();
        FrmCalcData* tool = rig.app->CalcMenuWindow();
        ASSERT_NE(tool, nullptr);
        FrmCalcData& f = *tool;
        ASSERT_TRUE(f.Visible());
        const std::size_t asked = rig.host.Prompts().size();
        for (const auto& [row, item] : c.picks) f.Combo1[row].UserSelect(item);
        for (const auto& [row, text] : c.entries) ClickAndType(f, row, text);
        f.Combo1[c.picks.front().first].UserFocus();
        const auto shown = [&] {
            std::vector<std::string> figures;
            for (int i : c.results) figures.push_back(f.CalcOutData[i].Visible() ? f.CalcOutData[i].Caption() : "");
            return figures;
        };
        const std::vector<std::string> worked = shown();
        for (const std::string& figure : worked) ASSERT_NE(figure, "");
        const std::vector<std::string> none(c.results.size(), "");

        const std::string typed = f.CalcData[c.refusedRow].Text();
        ClickAndType(f, c.refusedRow, c.refused);
        f.CalcData[c.nextRow].UserFocus();
        EXPECT_NE(f.CalcData[c.refusedRow].Refusal(), "");
        EXPECT_EQ(f.CalcData[c.refusedRow].Text(), c.refused);
        EXPECT_EQ(shown(), none);
        // Another box typed: still none, never one read from the refused entry's digits.
        f.CalcData[c.nextRow].UserEdit(f.CalcData[c.nextRow].Text() + " ");
        f.Combo1[c.picks.front().first].UserFocus();
        EXPECT_EQ(shown(), none);

        ClickAndType(f, c.refusedRow, typed);
        f.Combo1[c.picks.front().first].UserFocus();
        EXPECT_EQ(f.CalcData[c.refusedRow].Refusal(), "");
        EXPECT_EQ(shown(), worked);
        EXPECT_EQ(rig.host.Prompts().size(), asked);
        EXPECT_EQ(cells(), before);
        rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_main
