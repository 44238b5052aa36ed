// The move-points and ride-height tools: the groups and directions, centering, the ride-height
// motion and its warnings, and the rigid move of the points.
#include <gtest/gtest.h>

#include <cmath>

#include "calcmenu/change_tools.h"
#include "change_tools_rig.h"
#include "model/point_tables.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

// Returns a reference into the point spec text with the first index fixed at 0, so tests use the
// same call both to set a cell and to read it back.
std::string& Cell(ChangeRig& t, int row, int col) { return t.m().specs.PointSpecText(0, row, col); }

// ---------------------------------------------------------------------------------------------
// Move points

struct MoveTool : ::testing::Test {
    ChangeRig t;
    // Every cell in rows 0 to 40 and columns 0 to 5 starts at "10.50", so a move of 0.25 shows up
    // as 10.25 or 10.75. Row 33 then holds the two track figures (column 0 right, column 3 left,
    // as Centering uses them). Cell (5, 0) is a short value for the mask check, and cell (4, 3) is
    // blank so the untouched-empty-cell case has a cell to test.
    void SetUp() override {
        for (int r = 0; r <= 40; ++r) {
            for (int c = 0; c <= 5; ++c) Cell(t, r, c) = "10.50";
        }
        Cell(t, 33, 0) = "31";
        Cell(t, 33, 3) = "30";
        Cell(t, 5, 0) = "3";
        Cell(t, 4, 3) = "  ";
    }
    // A negative direction leaves the direction combo unset, which is how the no-direction case is
    // built.
    void Choose(int group, int direction, const std::string& amount) {
        t.Open(kCalcMovePoints);
        t.f().Combo1[1].ListIndex = group;
        if (direction >= 0) t.f().Combo1[2].ListIndex = direction;
        t.f().CalcData[3].Text = amount;
    }
};

// Expected values follow from 10.50 and the 0.25 amount. Group Right changes column 0 but not
// column 3, and group Left changes column 3 but not column 0. Column 1 takes Up and Down, and
// column 2 takes front (minus) and rear (plus). "left" lowers the right column, and "right" lowers
// the left column. Steering moves rows 8 and 11 but leaves rows 7 and 12.
TEST_F(MoveTool, GroupsAndDirections) {
    struct Case {
        const char* name;
        int group, direction;
        int row, col;
        const char* after;
    };
    // Items: groups All, Left, Right, Steering, Center; directions Up, Down, left, right, from
    // center, towards center, front, rear.
    const Case cases[] = {
        {"RightGroupToTheLeftRightOut", 2, 2, 3, 0, "10.25"},
        {"RightGroupLeavesTheLeft", 2, 2, 3, 3, "10.50"},
        {"LeftGroupTowardsCenter", 1, 5, 3, 3, "10.25"},
        {"LeftGroupTowardsCenterRightStays", 1, 5, 3, 0, "10.50"},
        {"AllUpRight", 0, 0, 0, 1, "10.75"},
        {"AllUpLeft", 0, 0, 25, 4, "10.75"},
        {"AllDownTrackRow", 0, 1, 33, 1, "10.25"},
        {"AllToTheRightLeftOut", 0, 3, 3, 3, "10.25"},
        {"AllFromCenter", 0, 4, 3, 3, "10.75"},
        {"RowTwentySixNeverMoves", 0, 0, 26, 1, "10.50"},
        {"SteeringFront", 3, 6, 8, 2, "10.25"},
        {"SteeringLeavesTheOuterTieRod", 3, 6, 7, 2, "10.50"},
        {"SteeringLeavesOtherRows", 3, 6, 12, 5, "10.50"},
        {"SteeringRear", 3, 7, 11, 5, "10.75"},
    };
    // SetUp runs again for each case because the previous move changed the cells. SpecsChanged is
    // reset to 0 so each case checks that a single apply marks the specs exactly once and then
    // closes the form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Choose(c.group, c.direction, "0.25");
        t.f().Command3.UserClick();
        EXPECT_FALSE(t.f().Loaded());
        EXPECT_EQ(Cell(t, c.row, c.col), c.after);
        EXPECT_EQ(t.m().specs.SpecsChanged, 1);
        t.m().specs.SpecsChanged = 0;
    }
    t.rig.ExpectNoProblems();
}

// A zero amount still writes each value back through the number format: "10.50" becomes "10.5" and
// "3" becomes "3.". The blank cell keeps its two spaces, so empty cells are skipped, not
// formatted.
TEST_F(MoveTool, AmountZeroRewritesThroughTheMaskAndEmptyCellsStay) {
    Choose(0, 0, "0");
    t.f().Command3.UserClick();
    EXPECT_EQ(Cell(t, 0, 1), "10.5");
    EXPECT_EQ(Cell(t, 5, 1), "10.5");
    Choose(0, 2, "0");
    t.f().Command3.UserClick();
    EXPECT_EQ(Cell(t, 5, 0), "3.");
    EXPECT_EQ(Cell(t, 4, 3), "  ");
    t.rig.ExpectNoProblems();
}

// Direction 7 (rear) asks first. No keeps the form open and the cell at 10.50, while Yes applies
// 10.50 + 1 = 11.5. With no direction chosen, the expected message is given only by the fragment
// "should not happen", and the form stays open.
TEST_F(MoveTool, TheDepthQuestionAndNoDirection) {
    Choose(0, 7, "1");
    const std::string question =
        "You have asked to move several points To the rear.  Remember that 0.0 depth MUST be at the center of the "
        "tire's contact patch (the depth from which you would measure the car's Wheelbase).  Make this move ONLY "
        "if it moves the suspension points to this position.\r\rAre you sure you want to make this move?";
    t.rig.host.ExpectMessage(question, MsgAnswer::No);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    EXPECT_EQ(Cell(t, 0, 2), "10.50");
    EXPECT_EQ(t.rig.host.Prompts().back().title, std::string("Move the Depth To the rear?"));
    EXPECT_EQ(t.rig.host.Prompts().back().buttons, MsgButtons::YesNo);
    t.rig.host.ExpectMessage(question, MsgAnswer::Yes);
    t.f().Command3.UserClick();
    EXPECT_EQ(Cell(t, 0, 2), "11.5");
    // No direction chosen.
    Choose(0, -1, "1");
    t.rig.host.ExpectMessage("should not happen", MsgAnswer::Ok);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    t.rig.ExpectNoProblems();
}

// Choosing group 4 fills in both the direction and half the track difference, and disables both
// fields. For example, right 31 and left 30 give direction 2 and ".5", and 30.3 and 30.25 give
// ".025". After applying, the two track cells are equal.
TEST_F(MoveTool, Centering) {
    struct Case {
        const char* right;
        const char* left;
        int direction;
        const char* amount;
    };
    // The amount is the difference itself, not its binary fraction (.009999999).
    for (const Case c : {Case{"31", "30", 2, ".5"}, Case{"30", "31", 3, ".5"}, Case{"30", "30", 3, "0"},
                         Case{"30.5", "30.48", 2, ".01"}, Case{"30.49", "30.51", 3, ".01"},
                         Case{"30.3", "30.25", 2, ".025"}, Case{"76.2", "76.17", 2, ".015"}}) {
        SCOPED_TRACE(std::string(c.right) + " " + c.left);
        Cell(t, 33, 0) = c.right;
        Cell(t, 33, 3) = c.left;
        t.Open(kCalcMovePoints);
        t.f().Combo1[1].ListIndex = 4;
        EXPECT_EQ(t.f().Combo1[2].ListIndex(), c.direction);
        EXPECT_EQ(t.f().CalcData[3].Text(), c.amount);
        EXPECT_FALSE(t.f().Combo1[2].Enabled());
        EXPECT_FALSE(t.f().CalcSpec[3].Enabled());
        t.f().Command3.UserClick();
        EXPECT_EQ(Val(Cell(t, 33, 0)), Val(Cell(t, 33, 3)));
    }
    // A half track of 0: the message once per opening, and the move refused.
    Cell(t, 33, 0) = "0";
    Cell(t, 33, 3) = "30";
    Cell(t, 0, 0) = "10.50";
    const char* message = "Centering not possible because at least one of the Track measurements is 0.";
    t.Open(kCalcMovePoints);
    t.f().Combo1[2].ListIndex = 3;
    t.f().CalcData[3].Text = "2";
    t.rig.host.ExpectMessage(message, MsgAnswer::Ok);
    // Choosing group 4 twice registers only one expected message, which shows the warning comes
    // once per opening. The second expected message is the one the refused apply shows.
    t.f().Combo1[1].ListIndex = 4;
    t.f().Combo1[1].ListIndex = 4;
    t.rig.host.ExpectMessage(message, MsgAnswer::Ok);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    EXPECT_EQ(Cell(t, 0, 0), "10.50");
    // Another group enables the direction again.
    t.f().Combo1[1].ListIndex = 0;
    EXPECT_TRUE(t.f().Combo1[2].Enabled());
    t.rig.ExpectNoProblems();
}

// ---------------------------------------------------------------------------------------------
// Ride height

struct RideTool : ::testing::Test {
    ChangeRig t;
    // Row 34 holds a tire circumference: 80 / 3.14159 = 25.46 is the diameter the tire kinds show,
    // and half of that, 12.73, is the radius. Row 36 holds the cambers that roll turns.
    void SetUp() override {
        // W = 100, xL = xR = 25, yL = yR = 20, tL = tR = 30.
        Specs& sp = t.m().specs;
        const int S = sp.SpecSectionStart[2];
        sp.SpecText[S + 2] = "100";
        sp.SpecText[S + 12] = "20";
        sp.SpecText[S + 13] = "25";
        sp.SpecText[S + 14] = "20";
        sp.SpecText[S + 15] = "25";
        Cell(t, 33, 0) = "30";
        Cell(t, 33, 3) = "30";
        Cell(t, 34, 0) = "80";
        Cell(t, 34, 3) = "80";
        Cell(t, 36, 0) = "-1.5";
        Cell(t, 36, 3) = "-1.5";
    }
    // Kind, side, right direction and entry, left direction and entry.
    void Enter(int kind, int side, const std::string& right, const std::string& left, int rightDir = 0,
               int leftDir = 0) {
        // Tests read results straight after Enter with no RefreshCalcResults call, whereas entries
        // typed later are followed by an explicit refresh. The side combo is assigned last, after
        // all entries and directions.
        t.Open(kCalcRideHeight);
        FrmCalcData& f = t.f();
        f.Combo1[1].ListIndex = kind;
        f.Combo1[3].ListIndex = rightDir;
        f.Combo1[5].ListIndex = leftDir;
        f.CalcData[4].Text = right;
        f.CalcData[6].Text = left;
        f.Combo1[2].ListIndex = side;
    }
};

// Kind 3 is a spindle height change. The 75 is W - x = 100 - 25, and the 60 is the sum of the two
// half tracks.
TEST_F(RideTool, SpindleChangesOnBothSidesAndOnOne) {
    // Both sides 1: no roll, heave 1, each measuring position 1 x 75 / 100.
    Enter(3, 0, "1", "1");
    EXPECT_EQ(t.f().CalcOutData[0].Caption(), ".75");
    EXPECT_EQ(t.f().CalcOutData[1].Caption(), ".75");
    EXPECT_TRUE(t.f().CalcOutName[1].Visible());
    EXPECT_DOUBLE_EQ(t.m().session.PrimaryMotion, 1);
    EXPECT_DOUBLE_EQ(t.m().session.SecondaryMotion, 0);
    EXPECT_EQ(t.f().CalcSpec[4].Caption(), "Spindle Height Change, Rt");
    // Right only, 1: heave 1 x 30 / 60, roll tangent 1 / 60; the left contact patch stays on the ground.
    Enter(3, 2, "1", "");
    EXPECT_DOUBLE_EQ(t.m().session.PrimaryMotion, 0.5);
    EXPECT_DOUBLE_EQ(std::tan(t.m().session.SecondaryMotion), 1.0 / 60);
    EXPECT_FALSE(t.f().CalcOutData[1].Visible());
    Cell(t, 20, 3) = "30";
    Cell(t, 20, 4) = "0";
    Cell(t, 21, 3) = "";
    Cell(t, 21, 4) = "5";
    Cell(t, 20, 5) = "7";
    t.f().Command3.UserClick();
    EXPECT_FALSE(t.f().Loaded());
    EXPECT_EQ(Val(Cell(t, 20, 4)), 0);
    EXPECT_EQ(Cell(t, 20, 3), "30.004");  // (30 x 60 + 0.5) / sqrt(3601), the left turning by -atan(1/60)
    EXPECT_EQ(Cell(t, 21, 4), "5");       // a row with an empty out cell is left alone
    EXPECT_EQ(Cell(t, 20, 5), "7");
    // Camber turns with the roll: right - a, left + a, in degrees of 180 / 3.14159.
    const double a = std::atan(1.0 / 60) * 180 / 3.14159;
    EXPECT_EQ(Cell(t, 36, 0), Format(-1.5 - a, "####.0#"));
    EXPECT_EQ(Cell(t, 36, 3), Format(-1.5 + a, "####.0#"));
    EXPECT_EQ(Cell(t, 34, 0), "80");
    EXPECT_EQ(t.m().specs.SpecsChanged, 1);
    t.rig.ExpectNoProblems();
}

// Kind 1 shows the current diameter 80 / 3.14159 = 25.46, and kind 2 shows the radius 12.73. The
// right radius grows by 0.5 and the left by 0, so the heave is half of that, 0.25, matching the 30
// / 60 ratio of the half tracks. Applying writes the new circumference 26.46 x 3.14159 to the
// right column only.
TEST_F(RideTool, TireSizesAndAnEmptyEntry) {
    Enter(1, 0, "", "");
    EXPECT_EQ(t.f().CalcOutData[2].Caption(), "25.46");
    EXPECT_EQ(t.f().CalcOutName[2].Caption(), "Current Tire Diameter, Rt");
    EXPECT_EQ(t.f().CalcSpec[6].Caption(), "New Tire Diameter, Lt");
    EXPECT_FALSE(t.f().Combo1[3].Visible());
    t.f().Combo1[1].ListIndex = 2;
    EXPECT_EQ(t.f().CalcOutData[3].Caption(), "12.73");
    // A new diameter on the right only; the empty left entry is no change at the left wheel.
    t.f().Combo1[1].ListIndex = 1;
    t.f().CalcData[4].Text = "26.46";
    t.menu().RefreshCalcResults();
    const double cR = (26.46 - 25.46) * 0.5;
    EXPECT_NEAR(t.m().session.PrimaryMotion, cR / 2, 1e-12);
    EXPECT_TRUE(t.f().CalcOutData[0].Visible());
    EXPECT_FALSE(t.f().CalcOutData[1].Visible());
    t.f().Command3.UserClick();
    EXPECT_EQ(Cell(t, 34, 0), Format(26.46 * 3.14159, "####.0#"));
    EXPECT_EQ(Cell(t, 34, 3), "80");
    t.rig.ExpectNoProblems();
}

TEST_F(RideTool, ARideHeightChangeOnOneSidePivotsOnTheOtherWheel) {
    // Left only, 0.5 lowered: aL = -0.5 x 100 / 75; the right contact patch is the pivot, so the
    // heave is aL x 30 / (20 + 30) and the roll tangent -aL / 50.
    Enter(4, 1, "", "0.5", 0, 1);
    // aL = -0.667, so the heave is -0.4 and the roll tangent 0.0133. A refresh leaves the rig's
    // last recorded call with job 3.
    const double aL = -0.5 * 100 / 75;
    EXPECT_NEAR(t.m().session.PrimaryMotion, aL * 30 / 50, 1e-12);
    EXPECT_NEAR(std::tan(t.m().session.SecondaryMotion), -aL / 50, 1e-12);
    EXPECT_EQ(t.f().CalcOutData[1].Caption(), "-.5");
    EXPECT_FALSE(t.f().CalcOutData[0].Visible());
    EXPECT_EQ(t.f().CalcSpec[6].Caption(), "Ride Height Change, Lt");
    EXPECT_TRUE(t.f().Combo1[5].Visible());
    ASSERT_FALSE(t.rig.calls.empty());
    EXPECT_EQ(t.rig.calls.back().job, 3);
    // A zero change on the chosen side: nothing shown, the roll back to 0, the heave kept.
    t.f().CalcData[6].Text = "";
    t.menu().RefreshCalcResults();
    EXPECT_FALSE(t.f().CalcOutData[1].Visible());
    EXPECT_EQ(t.m().session.SecondaryMotion, 0);
    EXPECT_NEAR(t.m().session.PrimaryMotion, aL * 30 / 50, 1e-12);
    // The action then has nothing to apply.
    t.rig.calls.clear();
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.rig.calls.empty());
    EXPECT_EQ(t.m().specs.SpecsChanged, 0);
    t.rig.ExpectNoProblems();
}

// The thresholds follow from the cases: 1 passes, 1.5 and 2 are "Very" large, and 2.5 is
// "EXTREMELY" large. A combined message joins both sides with "and". The doubled space in each
// message is part of the expected text.
TEST_F(RideTool, LargeChangesAreQuestioned) {
    struct Case {
        const char* right;
        const char* left;
        int side;
        const char* text;  // empty: no question
    };
    const Case cases[] = {
        {"1", "", 2, ""},  // exactly 1 is no warning
        {"2", "", 2, "The new Right Ride Height of 2.0 is a Very  large change"},
        {"", "1.5", 1, "The new Left Ride Height of 1.5 is a Very  large change"},
        {"2.5", "1.5", 0,
         "The new Right Ride Height of 2.5 is a EXTREMELY  large change and the new Left Ride Height of 1.5 is a "
         "Very  large change"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Enter(4, c.side, c.right, c.left);
        t.rig.calls.clear();
        // Cancel keeps the form open and records no calls. After that, Yes proceeds exactly as an
        // unquestioned case does: two calls, job 3 then job 4, and the form closes.
        if (*c.text != 0) {
            const std::string prompt = std::string(c.text) +
                                       ".\r\rAre you sure you have not made a mistake and want to make this large "
                                       "change?";
            t.rig.host.ExpectMessage(prompt, MsgAnswer::Cancel);
            t.f().Command3.UserClick();
            EXPECT_TRUE(t.f().Loaded());
            EXPECT_TRUE(t.rig.calls.empty());
            const Prompt& p = t.rig.host.Prompts().back();
            EXPECT_EQ(p.text, prompt);
            EXPECT_EQ(p.title, std::string("Ride Height Changes are Large"));
            EXPECT_EQ(p.buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(p.icon, MsgIcon::None);
            t.rig.host.ExpectMessage(prompt, MsgAnswer::Yes);
        }
        t.f().Command3.UserClick();
        EXPECT_FALSE(t.f().Loaded());
        ASSERT_EQ(t.rig.calls.size(), 2u);
        EXPECT_EQ(t.rig.calls[0].job, 3);
        EXPECT_EQ(t.rig.calls[1].job, 4);
    }
    t.rig.ExpectNoProblems();
}

// Zero half tracks leave the heave with nothing to divide by, so no result shows. Applying then
// gives the message, and the camber stays at -1.5.
TEST_F(RideTool, ZeroDistancesAreRefused) {
    Cell(t, 33, 0) = "0";
    Cell(t, 33, 3) = "0";
    Enter(3, 0, "1", "1");
    EXPECT_FALSE(t.f().CalcOutData[0].Visible());
    t.rig.host.ExpectMessage("The change cannot be worked out because", MsgAnswer::Ok);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    EXPECT_EQ(Cell(t, 36, 0), "-1.5");
    // At the measuring positions, with the wheelbase equal to the fore-and-aft distance.
    t.m().specs.SpecText[t.m().specs.SpecSectionStart[2] + 2] = "25";
    Enter(4, 1, "", "1");
    EXPECT_FALSE(t.f().CalcOutData[1].Visible());
    t.rig.host.ExpectMessage("The change cannot be worked out because", MsgAnswer::Ok);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    EXPECT_TRUE(t.rig.calls.empty());
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
