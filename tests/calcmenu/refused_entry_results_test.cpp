// A refused entry is no number, in every calculator: typed through the window's boxes as a person
// types them (each box clicked, typed, left for the next), a result worked from a box whose entry
// is refused beside it has no figure, also after another box is typed, until the entry is mended;
// never the figure its leading digits would give ("4,5" read as 4).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calcmenu/spec_calculators.h"
#include "calculator_rig.h"
#include "platform/keys.h"

namespace kv::testing_calc {
namespace {

// Box `row` clicked and `text` typed into it (left when the next box is clicked).
void ClickAndType(FrmCalcData& f, int row, const std::string& text) {
    f.CalcData[row].UserFocus();
    f.CalcData[row].UserEdit(text);
}

struct RefusedCase {
    const char* tool;
    std::int16_t mode;
    std::vector<std::pair<int, int>> picks;            // list row, item
    std::vector<std::pair<int, std::string>> entries;  // box row, text: typed in turn
    int result;                                        // the result read
    std::string shown;                                 // from the entries
    int refusedRow;
    std::string refused;  // refused: no number, though it starts with one
    int nextRow;          // the box typed into after the refusal (its own text again)
    std::string mended;   // the refused box mended
    std::string mendedShown;
};

const RefusedCase kCases[] = {
    // Coil: 11e6 d^4 / (8 (d + inside)^3 n): 0.5 in wire, 3.5 in inside, 8 coils 167.85; 4.5 in
    // inside 687,500 / 8000 = 85.94 (4 would give 119.9).
    {"spring", kCalcSpring, {{2, 0}}, {{3, "0.5"}, {4, "3.5"}, {5, "8"}}, 0, "167.8", 4, "4,5", 5, "4.5", "85.9"},
    // Solid bar: 11e6 * 0.098 D^4 / (a^2 Lb): 1 in, 50 in, lever 10 in 215.6; lever 10.5 in
    // 1,078,000 / 5512.5 = 195.6 (10 would give 216).
    {"anti-roll bar",
     kCalcAntiRollBar,
     {{1, 1}},
     {{3, "1"}, {5, "50"}, {6, "10"}},
     0,
     "216",
     6,
     "10,5",
     5,
     "10.5",
     "196"},
    // The left pitman arm at the ball (10, 5, 20), every angle 0: the upper axis point stands the
    // arm's length above the ball, 4 then 4.5 (4 would give 9.00).
    {"pitman",
     kCalcPitman,
     {{1, 0}, {2, 0}},
     {{3, "4"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}},
     2,
     "9.00",
     3,
     "4,5",
     6,
     "4.5",
     "9.50"},
    // 225/50R16: radius (50 * 225 / 25.4 / 50 + rim) / 2, circumference 2 pi r: 78.09 on a 16 in
    // rim, 79.67 on 16.5 (16 would give 78.1).
    {"tire size",
     kCalcTireSize,
     {{1, 0}, {2, 0}},
     {{3, "225"}, {5, "50"}, {6, "16"}},
     0,
     "78.1",
     6,
     "16,5",
     5,
     "16.5",
     "79.7"},
    // 3000 lb, every share 50 %: 750 a corner; the rear share 45.5 % puts
    // 1500 (1 - 0.5 - 0.455 + 0.5) = 817.5 on the left front (45 would give 825).
    {"corner weights",
     kCalcCornerWeights,
     {},
     {{1, "3000"}, {2, "50"}, {3, "50"}, {4, "50"}},
     0,
     "750.",
     2,
     "45,5",
     3,
     "45.5",
     "817.5"},
};

// The tool of case `c` opened, its lists picked and its entries typed, each box left for the next,
// then its first box clicked again.
void OpenAndType(CalculatorRig& t, const RefusedCase& c) {
    // The ball of the left pitman arm, for the pitman tool.
    const char* ball[] = {"10", "5", "20"};
    for (int k = 0; k <= 2; ++k) t.m().specs.PointSpecText(0, 10, 3 + k) = ball[k];
    t.Open(c.mode);
    FrmCalcData& f = t.f();
    for (const auto& [row, item] : c.picks) f.Combo1[row].UserSelect(item);
    for (const auto& [row, text] : c.entries) ClickAndType(f, row, text);
    f.CalcData[c.entries.front().first].UserFocus();
}

TEST(RefusedEntryResultsTest, AResultWorkedFromARefusedEntryHasNoFigureUntilItIsMended) {
    for (const RefusedCase& c : kCases) {
        SCOPED_TRACE(c.tool);
        CalculatorRig t;
        OpenAndType(t, c);
        FrmCalcData& f = t.f();
        ASSERT_EQ(t.Result(c.result), c.shown);

        ClickAndType(f, c.refusedRow, c.refused);
        f.CalcData[c.nextRow].UserFocus();
        EXPECT_NE(f.CalcData[c.refusedRow].Refusal(), "");
        EXPECT_EQ(f.CalcData[c.refusedRow].Text(), c.refused);
        EXPECT_EQ(t.Result(c.result), "");
        // Another box typed: still no figure, never one read from the refused entry's digits.
        f.CalcData[c.nextRow].UserEdit(f.CalcData[c.nextRow].Text() + " ");
        f.CalcData[c.entries.front().first].UserFocus();
        EXPECT_EQ(t.Result(c.result), "");

        ClickAndType(f, c.refusedRow, c.mended);
        f.CalcData[c.nextRow].UserFocus();
        EXPECT_EQ(f.CalcData[c.refusedRow].Refusal(), "");
        EXPECT_EQ(t.Result(c.result), c.mendedShown);
        t.rig.ExpectNoProblems();
    }
}

// Only the boxes a result is worked from count: the tire's diameter 24 in (2 pi 12 = 75.4), then
// refused as "24,5" (no figure); the radius chosen as the rating instead and typed, 13 in: 81.7,
// with the refused diameter still beside its box.
TEST(RefusedEntryResultsTest, ARefusedEntryInABoxTheResultDoesNotReadLeavesIt) {
    CalculatorRig t;
    t.Open(kCalcTireSize);
    FrmCalcData& f = t.f();
    f.Combo1[1].UserSelect(0);
    f.Combo1[2].UserSelect(kTireRatingDiameter);
    ClickAndType(f, 8, "24");
    f.Combo1[2].UserFocus();
    ASSERT_EQ(t.Result(0), "75.4");
    ClickAndType(f, 8, "24,5");
    f.Combo1[2].UserFocus();
    ASSERT_NE(f.CalcData[8].Refusal(), "");
    EXPECT_EQ(t.Result(0), "");
    f.Combo1[2].UserSelect(kTireRatingRadius);
    ClickAndType(f, 7, "13");
    f.Combo1[1].UserFocus();
    EXPECT_NE(f.CalcData[8].Refusal(), "");
    EXPECT_EQ(t.Result(0), "81.7");
    t.rig.ExpectNoProblems();
}

// Return pressed in a box as the keyboard gives it (its key down, then its character).
void PressReturn(TextBox& box) {
    if (box.UserKeyDown(key::Return, 0) != 0) box.UserKeyPress(key::Return);
}

// The CG height of a car of 3000 lb on a 100 in wheelbase, 1500 lb on the front, the rear raised
// 20 in on 12 in tires and the front then weighing 1560 lb.
const RefusedCase kCgHeightCase = {.tool = "CG height",
                                   .mode = kCalcCgHeight,
                                   .picks = {},
                                   .entries = {{1, "100"}, {2, "3000"}, {3, "1500"}, {5, "12"}, {6, "20"}, {7, "1560"}},
                                   .result = 0,
                                   .shown = "21.8",
                                   .refusedRow = 2,
                                   .refused = "s",
                                   .nextRow = 3,
                                   .mended = "3000",
                                   .mendedShown = "21.8"};

// A good entry typed and left, then text the box refuses and Return: once the warning is answered
// the box holds what was typed, with the refusal beside it and the focus, and the result worked from
// it has no figure (never the figure of the entry before); the action says the refusal again and
// stores nothing. The entry mended and Return again, the figure comes back.
TEST(RefusedEntryResultsTest, ReturnInABoxKeepsTheEntryItRefusesAsTyped) {
    struct EnterCase {
        const RefusedCase& base;
        int row;
        std::string refused;
    };
    std::vector<EnterCase> cases;
    for (const RefusedCase& c : kCases) cases.push_back({c, c.refusedRow, c.refused});
    // The tire's aspect ratio 50, then "abc".
    cases.push_back({kCases[3], 5, "abc"});
    cases.push_back({kCgHeightCase, 2, "s"});
    for (const EnterCase& e : cases) {
        const RefusedCase& c = e.base;
        SCOPED_TRACE(std::string(c.tool) + ", " + e.refused);
        CalculatorRig t;
        OpenAndType(t, c);
        const auto specs = t.m().specs.SpecText;
        FrmCalcData& f = t.f();
        ASSERT_EQ(t.Result(c.result), c.shown);
        TextBox& box = f.CalcData[e.row];
        const std::string good = box.Text();

        ClickAndType(f, e.row, e.refused);
        const std::size_t asked = t.rig.host.Prompts().size();
        t.rig.host.ExpectMessage("", MsgAnswer::Ok);
        PressReturn(box);
        ASSERT_EQ(t.rig.host.Prompts().size(), asked + 1);
        const std::string refusal = t.rig.host.Prompts().back().text;
        EXPECT_EQ(t.rig.host.Prompts().back().title, std::optional<std::string>("Warning"));
        EXPECT_EQ(box.Text(), e.refused);
        EXPECT_EQ(box.Refusal(), refusal);
        EXPECT_EQ(f.ActiveControl(), &box);
        EXPECT_EQ(t.Result(c.result), "");

        t.rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
        f.Command3.UserClick();
        EXPECT_EQ(t.rig.host.Prompts().size(), asked + 2);
        EXPECT_TRUE(f.Loaded());
        EXPECT_EQ(box.Text(), e.refused);
        EXPECT_EQ(t.Result(c.result), "");
        EXPECT_TRUE(t.m().specs.SpecText == specs);

        box.UserEdit(good);
        PressReturn(box);
        EXPECT_EQ(t.rig.host.Prompts().size(), asked + 2);
        EXPECT_EQ(box.Refusal(), "");
        EXPECT_EQ(t.Result(c.result), c.shown);
        t.rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_calc
