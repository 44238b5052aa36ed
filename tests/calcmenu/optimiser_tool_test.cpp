// The optimiser tool's set-up (two columns, the progress display, the safety note, the strut's
// shorter list), its refresh, the checks and warnings of its action, and the text forms its
// shipped layout files must keep.

#include <gtest/gtest.h>

#include <cctype>
#include <regex>

#include "calc_menu_rig.h"
#include "calcmenu/calc_layout.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

// Compared verbatim with Label7's caption, so any change to the wording must be made in both
// places.
constexpr const char* kSafetyNote =
    "Note:  Proposed changes just meet the criteria set above, and may NOT produce optimum handling or safety.  The "
    "changes proposed may produce unwanted 'side effects', making the car UNSAFE to drive.  If you accept a proposed "
    "change, you must check all other suspension characteristics to ensure safe vehicle handling.";

// The rig reads its layouts from KV_DATA_DIR, so these tests use the shipped layout files. The
// TipShown entry is set before any Open.
struct OptimiserRig {
    OptimiserRig() { rig.m.session.TipShown[kCalcOptimise + 2] = 1; }
    void Open() { rig.Open(kCalcOptimise); }
    FrmCalcData& f() { return *rig.form; }
    // Sets every list the action checks: Adjust, rows 8 to 10 to their second item, and the
    // criterion in row 11.
    void ChooseAll(int adjust, int kind) {
        f().Combo1[1].ListIndex = adjust;
        for (int k : {8, 9, 10}) f().Combo1[k].ListIndex = 1;
        f().Combo1[11].ListIndex = kind;
    }
    CalcRig rig{KV_DATA_DIR};
};

// Figures worked from the layout (one result row, rows 1 to 8 in the first section, 9 to 11 in
// the second, row 11 the anchor, four explanation lines) and the set-up's moves.
TEST(OptimiserToolTest, TwoColumnsAProgressDisplayAndTheSafetyNote) {
    struct Case {
        double mainWidth;
        double buttonTop;
        double height;
        double explanationTop;
    } const cases[] = {{15360, 3550, 5440, 1700}, {9000, 4050, 6040, 2200}};
    // Only the main window width differs between the two cases. The narrower main window moves the
    // button row, the form height and the explanation frame down by 500 each, while the form width
    // stays at 7845.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainWidth);
        OptimiserRig t;
        t.rig.mainWidth = c.mainWidth;
        t.Open();
        FrmCalcData& f = t.f();
        EXPECT_EQ(f.Caption(), "Optimize Suspension");
        EXPECT_EQ(f.Command3.Caption(), "Find Optimum");
        EXPECT_TRUE(f.Command3.Enabled());
        EXPECT_EQ(f.Width(), 3945 + 3900);
        EXPECT_EQ(f.Height(), c.height);
        for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) EXPECT_EQ(b->Top(), c.buttonTop);
        // The first column: what to move and how far, under its section from the top.
        EXPECT_EQ(f.Frame3D1.Top(), 100);
        EXPECT_EQ(f.CalcSpec[1].Top(), 440);
        EXPECT_EQ(f.CalcData[2].Top(), 800);
        EXPECT_EQ(f.Combo1[8].Top(), 2960);
        EXPECT_EQ(f.Combo1[1].Left(), 1090);
        EXPECT_EQ(f.Combo1[1].Width(), 2615);
        EXPECT_EQ(f.CalcSpec[1].Width(), 775);
        EXPECT_EQ(f.Combo1[8].Left(), 1890);
        EXPECT_FALSE(f.Combo1[1].FontBold());
        EXPECT_FALSE(f.Combo1[8].FontBold());
        // The second column: the ranges and the criterion, then the explanation.
        EXPECT_EQ(f.Frame3D2.Top(), 100);
        EXPECT_EQ(f.Frame3D2.Left(), 4020);
        // The second-column combos sit 360 apart: 460, 820 and 1180.
        for (int k = 9; k <= 11; ++k) {
            EXPECT_EQ(f.Combo1[k].Top(), 460 + 360 * (k - 9)) << k;
            EXPECT_EQ(f.Combo1[k].Left(), 4990) << k;
            EXPECT_EQ(f.CalcSpec[k].Left(), 4140) << k;
            EXPECT_FALSE(f.Combo1[k].FontBold()) << k;
        }
        EXPECT_EQ(f.Frame3D3.Top(), c.explanationTop);
        EXPECT_EQ(f.Frame3D3.Left(), 4020);
        // The progress bar and the counts, hidden until a search runs.
        EXPECT_EQ(f.Shape3[0].Left(), 4000);
        EXPECT_EQ(f.Shape3[0].Top(), 3200);
        EXPECT_EQ(f.Shape3[0].Width(), 3800);
        EXPECT_EQ(f.Shape3[1].Width(), 10);
        EXPECT_EQ(f.CalcOutData[1].Left(), 5000);
        EXPECT_EQ(f.CalcOutData[2].Top(), 3800);
        EXPECT_TRUE(f.CalcOutData[2].Enabled());
        EXPECT_EQ(f.Label5[0].Caption(), "# Settings");
        EXPECT_EQ(f.Label5[1].Caption(), "# Motions");
        EXPECT_EQ(f.Label5[1].Left(), 4000);
        EXPECT_FALSE(f.Label5[0].FontBold());
        // The progress shapes, the counts, their labels and List1 stay hidden until a search runs.
        for (Control* hidden : std::initializer_list<Control*>{&f.Shape3[0], &f.Shape3[1], &f.CalcOutData[0],
                                                               &f.CalcOutData[1], &f.CalcOutData[2], &f.Label5[0],
                                                               &f.Label5[1], &f.CalcOutName[0], &f.List1}) {
            EXPECT_FALSE(hidden->Visible()) << hidden->FullName();
        }
        EXPECT_TRUE(f.Label7.Visible());
        EXPECT_EQ(f.Label7.Caption(), kSafetyNote);
        EXPECT_EQ(f.Label7.Left(), f.Command3.Left());
        // The note sits 495 below the button top, for example 3550 + 375 + 120 = 4045 in the wide
        // case.
        EXPECT_EQ(f.Label7.Top(), c.buttonTop + 375 + 120);
        EXPECT_EQ(f.Label7.Width(), 7545);
        EXPECT_EQ(f.Label7.Height(), 900);
        // Nothing is chosen and nothing typed at opening.
        for (int k : {1, 8, 9, 10, 11}) EXPECT_EQ(f.Combo1[k].ListIndex(), -1) << k;
        EXPECT_EQ(f.CalcData[2].Text(), "");
        t.rig.ExpectNoProblems();
    }
}

TEST(OptimiserToolTest, AStrutHasNoShimsToAdjust) {
    // Type 1 offers 3 Adjust entries, while types 0 and 9 offer 5. Item 2 is the left tie rod in
    // all three, so the dropped entries are the two shim items at 3 and 4.
    for (const auto& [type, entries] : {std::pair{0, 5}, {1, 3}, {9, 5}}) {
        OptimiserRig t;
        t.rig.m.session.SuspensionType = static_cast<std::int16_t>(type);
        t.Open();
        EXPECT_EQ(t.f().Combo1[1].ListCount(), entries) << type;
        EXPECT_EQ(t.f().Combo1[1].List(2), "Left Tie Rod End");
    }
}

TEST(OptimiserToolTest, ShimsLeaveTheBackAndForwardBoundsOut) {
    OptimiserRig t;
    t.Open();
    FrmCalcData& f = t.f();
    // Item 3 is a shim entry. It disables fields 6 and 7 but keeps field 5, and choosing item 1
    // brings 6 and 7 back.
    f.Combo1[1].ListIndex = 3;
    for (int k : {6, 7}) {
        EXPECT_FALSE(f.CalcData[k].Enabled()) << k;
        EXPECT_FALSE(f.CalcSpec[k].Enabled()) << k;
    }
    EXPECT_TRUE(f.CalcData[5].Enabled());
    f.Combo1[1].ListIndex = 1;
    for (int k : {6, 7}) EXPECT_TRUE(f.CalcData[k].Enabled()) << k;
}

TEST(OptimiserToolTest, EveryListNeedsAChoiceInItsOrder) {
    OptimiserRig t;
    t.Open();
    FrmCalcData& f = t.f();
    // The Adjust check fires first. Once everything else is chosen, clearing only Increment (list
    // 8) gives its own message. Neither click starts a batch or changes OptimizeState.
    t.rig.host.ExpectMessage("You must choose something for 'Adjust' before you try to 'Find Optimum'.", MsgAnswer::Ok);
    f.Command3.UserClick();
    t.ChooseAll(1, 8);
    f.Combo1[8].ListIndex = -1;
    t.rig.host.ExpectMessage("You must choose something for 'Increment' before you try to 'Find Optimum'.",
                             MsgAnswer::Ok);
    f.Command3.UserClick();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.batches, 0);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.OptimizeState, 0);
}

TEST(OptimiserToolTest, UnusualPairingsAreQuestioned) {
    struct Case {
        int adjust;
        int kind;
        const char* adjustText;
        const char* aim;
    } const cases[] = {
        {1, 1, "Right Tie Rod End", "improved Bump Steer"},
        {0, 0, "Steering Linkage (Both Sides)", "improved Bump Steer"},
        {3, 9, "Right Side Shims", "improved Roll Center movement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjustText);
        OptimiserRig t;
        t.Open();
        t.ChooseAll(c.adjust, c.kind);
        const std::string prompt = std::string("Usually if you choose to adjust ") + c.adjustText +
                                   " you will try to Obtain " + c.aim +
                                   ", which is not what you have selected.\r\rDo you want to continue with this "
                                   "Unusual Optimization anyway?";
        t.rig.host.ExpectMessage(prompt, MsgAnswer::No);
        t.f().Command3.UserClick();
        EXPECT_EQ(t.rig.batches, 0);
        EXPECT_TRUE(t.f().Loaded());
        const Prompt& asked = t.rig.host.Prompts().back();
        EXPECT_EQ(asked.text, prompt);
        EXPECT_EQ(asked.title, std::string("Unusual Optimization Combination.  Continue Anyway?"));
        EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked.defaultButton, 2);
        // Yes starts the search (all bounds empty: the suspension as it is, the one setting; the rig's
        // runs leave no figure, so nothing is compared and the search says so).
        t.rig.host.ExpectMessage(prompt, MsgAnswer::Yes);
        t.rig.host.ExpectMessage("so it could not be compared", MsgAnswer::Ok);
        t.f().Command3.UserClick();
        EXPECT_GT(t.rig.batches, 0);
        EXPECT_TRUE(t.f().Loaded());
        t.rig.ExpectNoProblems();
    }
}

// The shipped layouts keep the orders and text forms the tool and the search read.
TEST(OptimiserToolTest, ShippedLayoutsKeepTheirTextForms) {
    // Matches range items such as "0 to 1.5" or "-2 to 2.25 in", with an optional sign, optional
    // decimals and optional trailing text after a space.
    const std::regex range(R"(^-?[0-9]+(\.[0-9]+)? to -?[0-9]+(\.[0-9]+)?( .*)?$)");
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        const CalcLayout l = ReadCalcLayoutFile(KV_DATA_DIR, CalcLayoutName("optimize", metric));
        ASSERT_EQ(l.rows.size(), 11u);
        EXPECT_EQ(l.sectionRows[0], 8);
        EXPECT_EQ(l.anchor, 11);
        // Only rows 1 and 8 to 11 are lists; rows 2 to 7 are typed bounds with a minimum of 0.
        for (int k = 1; k <= 11; ++k) EXPECT_EQ(l.rows[k - 1].list, k == 1 || k >= 8) << k;
        const auto has = [](const std::string& s, const char* w) { return s.find(w) != std::string::npos; };
        const std::vector<std::string>& adjust = l.rows[0].items;
        // Items 0 to 4 are the Adjust order that the strut's shorter list and the shim case in the
        // refresh test depend on.
        ASSERT_EQ(adjust.size(), 5u);
        EXPECT_TRUE(has(adjust[0], "Steer"));
        for (int i : {1, 2}) EXPECT_TRUE(has(adjust[i], "Tie")) << adjust[i];
        for (int i : {3, 4}) EXPECT_TRUE(has(adjust[i], "Shim") && !has(adjust[i], "Tie") && !has(adjust[i], "Steer"));
        for (int i : {0, 1, 2}) EXPECT_FALSE(has(adjust[i], "Shim"));
        EXPECT_TRUE(has(adjust[1], "Right") && has(adjust[3], "Right"));
        EXPECT_TRUE(has(adjust[2], "Left") && has(adjust[4], "Left"));
        for (int k = 2; k <= 7; ++k) EXPECT_EQ(l.rows[k - 1].min, 0) << k;
        // Every Increment item must begin with a digit and read as a positive number.
        for (const std::string& item : l.rows[7].items) {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(item[0]))) << item;
            EXPECT_GT(Val(item), 0) << item;
        }
        // Rows 9 and 10 each start with a "No" item, and every other item is a range.
        for (int k : {9, 10}) {
            for (const std::string& item : l.rows[k - 1].items) {
                EXPECT_TRUE(item.rfind("No", 0) == 0 || std::regex_match(item, range)) << item;
            }
            EXPECT_EQ(l.rows[k - 1].items[0].rfind("No", 0), 0u);
        }
        const std::vector<std::string>& kinds = l.rows[10].items;
        // The eleven criteria are roll criteria at 0 to 7 and steer criteria at 8 to 10, with item
        // 8 for the right side and item 9 for the left.
        ASSERT_EQ(kinds.size(), 11u);
        for (int i = 0; i <= 7; ++i) EXPECT_TRUE(has(kinds[i], "Roll") && !has(kinds[i], "Steer")) << kinds[i];
        for (int i = 8; i <= 10; ++i) EXPECT_TRUE(has(kinds[i], "Steer") && !has(kinds[i], "Roll")) << kinds[i];
        EXPECT_TRUE(has(kinds[8], "Right") && has(kinds[9], "Left"));
    }
}

}  // namespace
}  // namespace kv::testing_calc
