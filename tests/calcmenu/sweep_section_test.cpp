// The graph and report tools' refresh: sweep sizes with their doubling rules and messages, the held
// motions, and the explanation text.

#include <gtest/gtest.h>

#include "calc_menu_rig.h"
#include "calcmenu/calc_tools.h"
#include "calcmenu/sweep_sizing.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

constexpr const char* kLinesMessage =
    "The Step Size for the 2nd Data Type must be increased to stay within 13 as Max Number of Graph Lines.";
constexpr const char* kPointsMessage =
    "The Step Size for the 1st Data Type must be increased to stay within 21 as Max Number of Data Points for each "
    "Graph Line.";

// The values a sweep from a to b by d makes, counted as the sweep walks.
int SweptValues(double a, double b, double d) { return static_cast<int>(StepRange(a, b, d).count); }

bool Says(const std::string& label, const char* message) { return label.find(message) != std::string::npos; }

struct SweepRig {
    explicit SweepRig(std::int16_t mode = kCalcGraph) : rig(KV_DATA_DIR) {
        rig.Open(mode);
        FrmCalcData& f = *rig.form;
        f.Combo1[1].ListIndex = 0;
        f.Combo1[2].ListIndex = 0;
        f.Combo1[3].ListIndex = 0;  // Roll
        f.Combo1[7].ListIndex = 0;  // none
        for (int i : {4, 5, 6, 8, 9, 10, 11, 12}) f.CalcData[i].Text = "0";
    }
    // Sets the primary (4 to 6) and secondary (8 to 10) texts and refreshes.
    void Set(int first, const char* start, const char* end, const char* step) {
        FrmCalcData& f = *rig.form;
        f.CalcData[first].Text = start;
        f.CalcData[first + 1].Text = end;
        f.CalcData[first + 2].Text = step;
    }
    std::string Label() const { return rig.form->Label1.Caption(); }
    CalcRig rig;
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

TEST(SweepSectionTest, PrimarySizes) {
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        const char* stepAfter;
        int points;
        bool message;
    };
    const Case cases[] = {
        {"0", "10", ".5", ".5", 21, false},                                      // exactly 21 passes
        {"0", "10", ".45", ".900", 12, true},                                    // 23 points: doubled once
        {"0", "10", "4", "4", 3, false},      {"10", "0", "1", "1", 11, false},  // the step's sign does not matter
        {"2", "2", "1", "1", 1, false},                                          // start equal to end
        {"0", "10", ".1", ".800", 13, true},  // 101 -> 51 -> 26 -> 13: one message for three doublings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.step);
        {  // The Step box left: sized, and said beside the boxes, not in a box.
            SweepRig s;
            s.Set(4, c.start, c.end, c.step);
            s.rig.menu->CheckCalcInput(6);
            EXPECT_EQ(s.rig.form->CalcData[6].Text(), c.stepAfter);
            EXPECT_EQ(FirstLine(s.Label()), std::to_string(c.points) + " Data Points for Roll at:");
            EXPECT_EQ(Says(s.Label(), kPointsMessage), c.message);
            EXPECT_TRUE(s.rig.host.Prompts().empty());
            s.rig.ExpectNoProblems();
        }
        {  // The set-up used: sized, and said once in a box.
            SweepRig s;
            s.Set(4, c.start, c.end, c.step);
            if (c.message) s.rig.host.ExpectMessage(kPointsMessage, MsgAnswer::Ok);
            s.rig.menu->SweepSizesSection(true);
            EXPECT_EQ(s.rig.form->CalcData[6].Text(), c.stepAfter);
            EXPECT_EQ(FirstLine(s.Label()), std::to_string(c.points) + " Data Points for Roll at:");
            s.rig.ExpectNoProblems();
        }
        {  // Another box left (a Start or End being typed): nothing sized, the count as it stands.
            SweepRig s;
            s.Set(4, c.start, c.end, c.step);
            s.rig.menu->CheckCalcInput(5);
            EXPECT_EQ(s.rig.form->CalcData[6].Text(), c.step);
            EXPECT_EQ(Says(s.Label(), kPointsMessage), c.message);
            EXPECT_TRUE(s.rig.host.Prompts().empty());
            s.rig.ExpectNoProblems();
        }
    }
}

TEST(SweepSectionTest, SecondarySizes) {
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        const char* stepAfter;
        int lines;
        bool message;
    };
    const Case cases[] = {
        {"-3", "3", ".1", ".800", 8, true},    // 61 lines, doubled three times; 6 / .8 as a Single gives 8 values
        {"-3", "3", ".25", ".500", 13, true},  // 25 lines, doubled once to exactly 13
        {"-3", "3", "1", "1", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.step);
        SweepRig s;
        s.rig.form->Combo1[7].ListIndex = 2;  // Dive
        s.Set(4, "0", "1", "1");
        s.Set(8, c.start, c.end, c.step);
        s.rig.menu->RefreshCalcResults();
        EXPECT_EQ(s.rig.form->CalcData[10].Text(), c.step);  // not sized while another box is typed
        s.rig.menu->CheckCalcInput(10);
        EXPECT_EQ(Says(s.Label(), kLinesMessage), c.message);
        EXPECT_TRUE(s.rig.host.Prompts().empty());
        EXPECT_EQ(s.rig.form->CalcData[10].Text(), c.stepAfter);
        EXPECT_NE(s.Label().find("\r" + std::to_string(c.lines) + " Conditions for Dive at:"), std::string::npos)
            << s.Label();
        s.rig.ExpectNoProblems();
    }
}

TEST(SweepSectionTest, StepsThatWouldNeverEndOrCannotBeSwept) {
    // A step too small for the mask doubles on its number and ends; the box holds the step taken.
    for (const char* step : {".0002", ".0003"}) {
        SCOPED_TRACE(step);
        SweepRig s;
        s.Set(4, "0", "5", step);
        s.rig.host.ExpectMessage(kPointsMessage, MsgAnswer::Ok);
        s.rig.menu->SweepSizesSection(true);
        const std::string taken = s.rig.form->CalcData[6].Text();
        const int points = SweptValues(0, 5, CSng(Val(taken)));
        EXPECT_LE(points, kSweepPointLimit) << taken;
        EXPECT_GT(points, kSweepPointLimit / 2) << taken;
        EXPECT_EQ(FirstLine(s.Label()), std::to_string(points) + " Data Points for Roll at:");
        s.rig.ExpectNoProblems();
    }
    {
        SweepRig s;
        s.rig.form->Combo1[7].ListIndex = 1;
        s.Set(8, "-1", "1", ".0002");
        s.rig.host.ExpectMessage(kLinesMessage, MsgAnswer::Ok);
        s.rig.menu->SweepSizesSection(true);
        EXPECT_LE(SweptValues(-1, 1, CSng(Val(s.rig.form->CalcData[10].Text()))), kSweepLineLimit);
        s.rig.ExpectNoProblems();
    }
    // A step of 0 (or none yet) between different values cannot be swept: one point is shown, and
    // it is said beside the boxes when the step's own box is left, never when another box is, and
    // never in a box that would take the keys typed next.
    for (const char* step : {"0", ""}) {
        SCOPED_TRACE(step);
        SweepRig s;
        FrmCalcData& f = *s.rig.form;
        s.Set(4, "0", "10", step);
        s.rig.form->Combo1[7].ListIndex = 1;
        s.Set(8, "-1", "1", step);
        for (int row : {4, 5, 8, 9}) {
            f.CalcData[row].Text = row == 4 ? "-3" : (row == 8 ? "-2" : "3");
            s.rig.menu->CheckCalcInput(row);
        }
        s.rig.menu->RefreshCalcResults();
        EXPECT_TRUE(s.rig.host.Prompts().empty());
        EXPECT_EQ(f.CalcData[4].Text(), "-3");
        EXPECT_EQ(f.CalcData[5].Text(), "3");
        EXPECT_EQ(f.CalcData[6].Text(), step);
        EXPECT_EQ(f.CalcData[8].Text(), "-2");
        EXPECT_EQ(FirstLine(s.Label()), "1 Data Points for Roll at:");
        if (*step == '\0') {
            // An emptied step box is not checked; the action says why it cannot sweep.
            s.rig.menu->CheckCalcInput(6);
            EXPECT_TRUE(s.rig.host.Prompts().empty());
            s.rig.ExpectNoProblems();
            continue;
        }
        EXPECT_FALSE(Says(s.Label(), "can not make a sweep"));
        s.rig.menu->CheckCalcInput(6);
        EXPECT_TRUE(Says(s.Label(),
                         "The Step Size for the 1st Data Type can not make a sweep from its Start to its End.  "
                         "Enter a Step Size other than 0."));
        s.rig.menu->CheckCalcInput(10);
        EXPECT_TRUE(Says(s.Label(), "The Step Size for the 2nd Data Type can not make a sweep"));
        EXPECT_TRUE(s.rig.host.Prompts().empty());
        EXPECT_EQ(f.CalcData[4].Text(), "-3");
        s.rig.ExpectNoProblems();
    }
}

TEST(SweepSectionTest, TheLabelCountsWhatTheSweepMakes) {
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        const char* label;
    };
    // The end typed is reached (2 / .1 is not a whole number of binary steps) and listed as typed;
    // the middle of a sweep across zero is 0.
    const Case cases[] = {
        {"-2", "2", ".2", "21 Data Points for Dive at:\r   -2  -1.8  -1.6  -1.4  ...   2"},
        {"0", "1", ".1", "11 Data Points for Dive at:\r    0   .1   .2   .3  ...   1"},
        {"-3", "3", ".3", "21 Data Points for Dive at:\r   -3  -2.7  -2.4  -2.1  ...   3"},
        {"-2.54", "2.54", "1.27", "5 Data Points for Dive at:\r   -2.54  -1.27   0   1.27   2.54"},
        {"-.3", ".3", ".1", "7 Data Points for Dive at:\r   -.3  -.2  -.1   0  ...   .3"},
        {"0", "1", ".3", "4 Data Points for Dive at:\r    0   .3   .6   .9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.step);
        SweepRig s;
        s.rig.form->Combo1[3].ListIndex = 1;
        s.Set(4, c.start, c.end, c.step);
        s.rig.menu->RefreshCalcResults();
        EXPECT_EQ(MeasureSweep(c.start, c.end, c.step).count, SweptValues(Val(c.start), Val(c.end), Val(c.step)));
        const std::string label = s.Label();
        EXPECT_EQ(label.substr(0, label.find('\r', label.find('\r') + 1)), c.label);
        s.rig.ExpectNoProblems();
    }
}

TEST(SweepSectionTest, AnUnchosenSecondaryIsNotSized) {
    SweepRig s;
    s.Set(8, "-3", "3", ".25");
    s.rig.menu->RefreshCalcResults();  // no message
    EXPECT_EQ(s.rig.form->CalcData[10].Text(), ".25");
    EXPECT_FALSE(s.rig.form->CalcData[10].Enabled());
    s.rig.ExpectNoProblems();
}

// The count of columns is what the report will show: its first five outputs, and no more lines
// than its table holds.
TEST(SweepSectionTest, TheColumnCountIsWhatTheReportShows) {
    SweepRig s(kCalcReport);
    FrmCalcData& f = *s.rig.form;
    for (int k = 0; k < 11; ++k) {
        f.List1.AddItem("Output " + std::to_string(k));
        f.List1.SetSelected(k, true);
    }
    f.Combo1[2].ListIndex = 0;
    s.Set(4, "-3", "3", "1");
    s.rig.menu->RefreshCalcResults();
    EXPECT_NE(s.Label().find("\r\r5 Columns of Data"), std::string::npos) << s.Label();
    // Both sides, eight conditions of a second motion: ten lines a condition, the first five
    // conditions of which the table holds.
    f.Combo1[2].ListIndex = 2;
    f.Combo1[7].ListIndex = 3;  // Steer
    s.Set(8, "0", "7", "1");
    s.rig.menu->RefreshCalcResults();
    EXPECT_NE(s.Label().find("\r\r50 Columns of Data"), std::string::npos) << s.Label();
    // Nothing chosen: the report shows its first output.
    for (int k = 0; k < 11; ++k) f.List1.SetSelected(k, false);
    f.Combo1[2].ListIndex = 0;
    f.Combo1[7].ListIndex = 0;
    s.rig.menu->RefreshCalcResults();
    EXPECT_NE(s.Label().find("\r\r1 Columns of Data"), std::string::npos) << s.Label();
    s.rig.ExpectNoProblems();
}

TEST(SweepSectionTest, TheReportExplainsRowsHoldsAndColumns) {
    SweepRig s(kCalcReport);
    FrmCalcData& f = *s.rig.form;
    f.Combo1[2].ListIndex = 2;  // both sides
    for (int k = 0; k < 6; ++k) f.List1.AddItem("Output " + std::to_string(k));
    f.List1.SetSelected(0, true);
    f.List1.SetSelected(3, true);
    s.Set(4, "-3", "3", "1");
    f.CalcData[11].Text = "0";
    f.CalcData[12].Text = ".5";
    s.rig.menu->RefreshCalcResults();
    EXPECT_EQ(s.Label(),
              "7 Data Points for Roll at:\r   -3  -2  -1   0  ...   3\rHold Dive At  0\rHold Steer At  .5\r\r4 Columns "
              "of Data\r\r(21 Data Points for 13 Graph Lines is the Maximum possible.)");
    EXPECT_EQ(s.rig.m.sweep.HoldLabels[0], "Dive");
    EXPECT_EQ(s.rig.m.sweep.HoldLabels[1], "Steer");
    EXPECT_TRUE(f.CalcData[12].Visible());
    // Three channels, both sides and five secondary conditions: 30 columns; one held motion.
    f.List1.SetSelected(5, true);
    f.Combo1[7].ListIndex = 3;  // Steer
    s.Set(8, "0", "4", "1");
    s.rig.menu->RefreshCalcResults();
    EXPECT_NE(s.Label().find("\r\r30 Columns of Data"), std::string::npos) << s.Label();
    EXPECT_NE(s.Label().find("\r5 Conditions for Steer at:\r    0   1   2   3   4\rHold Dive At  0\r\r"),
              std::string::npos)
        << s.Label();
    EXPECT_EQ(s.rig.m.sweep.HoldLabels[0], "Dive");
    EXPECT_FALSE(f.CalcData[12].Visible());
    EXPECT_FALSE(f.CalcSpec[12].Visible());
    // The same motion twice: both others held, only the first line written.
    f.Combo1[7].ListIndex = 1;  // Roll, as the primary
    s.rig.menu->RefreshCalcResults();
    EXPECT_EQ(f.CalcSpec[11].Caption(), "Hold Dive At");
    EXPECT_EQ(f.CalcSpec[12].Caption(), "Hold Steer At");
    EXPECT_EQ(s.Label().find("Hold Steer At"), std::string::npos);
    s.rig.ExpectNoProblems();
}

TEST(SweepSectionTest, InputsWaitForTheFirstTwoListsAndTheRollCentreGraphNeedsNoOutputs) {
    CalcRig rig(KV_DATA_DIR);
    rig.Open(kCalcGraph);
    FrmCalcData& f = *rig.form;
    f.Combo1[2].ListIndex = -1;  // no side chosen
    EXPECT_FALSE(f.CalcData[4].Enabled());
    EXPECT_FALSE(f.Combo1[3].Enabled());
    f.Combo1[1].ListIndex = 1;  // roll-centre graph
    f.Combo1[2].ListIndex = 0;
    EXPECT_TRUE(f.CalcData[4].Enabled());
    EXPECT_TRUE(f.Combo1[7].Enabled());
    EXPECT_FALSE(f.List1.Enabled());
    EXPECT_FALSE(f.Combo1[2].Enabled());
    EXPECT_EQ(f.Label1.Caption(),
              "Roll Center Height and movement Left/Right will be graphed for the Settings selected to the left.");
    rig.ExpectNoProblems();
}

// Keys typed for the next box all land: an entry refused as its box is left is said in the
// explanation, and in a message box only when the set-up is used.
TEST(SweepSectionTest, ARefusalAsABoxIsLeftTakesNoKeysAndTheUseSaysIt) {
    CalcRig rig(KV_DATA_DIR);
    std::vector<double> holds;
    rig.onSweep = [&](std::int16_t) {
        holds = {rig.m.sweep.HoldValues[0], rig.m.sweep.HoldValues[1]};
        return true;
    };
    rig.Open(kCalcGraph);  // Roll, no secondary motion: Dive and Steer held
    FrmCalcData& f = *rig.form;
    const std::string start = "1st Start At = 150.  Value must be between -100 and  100 .";
    const std::string end = "1st End At = 160.  Value must be between -100 and  100 .";
    const std::string hold = "Hold Dive At: \"abc\" is not a number.";
    const std::pair<int, const char*> typed[] = {{4, "150"}, {5, "160"}, {6, "1"}, {11, "abc"}, {12, ".5"}};
    for (const auto& [row, text] : typed) {
        f.CalcData[row].UserFocus();
        f.CalcData[row].UserEdit(text);
    }
    f.CalcData[4].UserFocus();
    EXPECT_TRUE(rig.host.Prompts().empty());
    for (const auto& [row, text] : typed) EXPECT_EQ(f.CalcData[row].Text(), text) << row;
    for (const std::string& said : {start, end, hold}) EXPECT_TRUE(Says(f.Label1.Caption(), said.c_str())) << said;
    EXPECT_TRUE(f.CalcData[4].HasFocus());

    // The use says the first refusal in a box; nothing is stored or swept.
    rig.host.ExpectMessage(start, MsgAnswer::Ok);
    EXPECT_FALSE(SweepToolAction(*rig.menu));
    EXPECT_EQ(rig.m.sweep.GraphSettings[3], "");
    EXPECT_TRUE(holds.empty());

    // Put right, the explanation no longer speaks of them and the set-up is used as typed.
    const std::pair<int, const char*> mended[] = {{4, "-1"}, {5, "1"}, {11, "1 1/2"}};
    for (const auto& [row, text] : mended) {
        f.CalcData[row].UserFocus();
        f.CalcData[row].UserEdit(text);
    }
    f.CalcData[4].UserFocus();
    for (const std::string& said : {start, end, hold}) EXPECT_FALSE(Says(f.Label1.Caption(), said.c_str())) << said;
    EXPECT_TRUE(Says(f.Label1.Caption(), "(21 Data Points for 13 Graph Lines is the Maximum possible.)"));
    EXPECT_TRUE(SweepToolAction(*rig.menu));
    EXPECT_EQ(rig.m.sweep.GraphSettings[10], "1.5");
    EXPECT_EQ(holds, (std::vector<double>{1.5, 0.5}));
    rig.ExpectNoProblems();
}

// A motion whose Start, End or Step its box refused is not listed by values read from the refused
// text ("3,0" reads 3): the explanation says none are known until the entry is put right.
TEST(SweepSectionTest, AMotionWithARefusedEntryListsNoValues) {
    CalcRig rig(KV_DATA_DIR);
    rig.Open(kCalcGraph);
    FrmCalcData& f = *rig.form;
    f.Combo1[3].ListIndex = 1;  // Dive
    f.Combo1[7].ListIndex = 1;  // then Roll
    const std::pair<int, const char*> typed[] = {{4, "0"}, {5, "3,0"}, {6, ".3"}, {8, "-1"}, {9, "1"}, {10, ".5"}};
    for (const auto& [row, text] : typed) {
        f.CalcData[row].UserFocus();
        f.CalcData[row].UserEdit(text);
    }
    f.CalcData[4].UserFocus();
    const std::string said = f.Label1.Caption();
    EXPECT_EQ(FirstLine(said), "No Data Points for Dive until its entry below is put right.") << said;
    EXPECT_TRUE(Says(said, "\r5 Conditions for Roll at:\r   -1  -.5   0   .5   1")) << said;
    EXPECT_TRUE(Says(said, "\"3,0\" is not a number: the decimal point is \".\".")) << said;
    EXPECT_FALSE(Says(said, "Data Points for Dive at:")) << said;

    // The second motion alike; put right, each lists its values again.
    for (const auto& [row, text] : {std::pair<int, const char*>{5, "3"}, {9, "1,0"}}) {
        f.CalcData[row].UserFocus();
        f.CalcData[row].UserEdit(text);
    }
    f.CalcData[4].UserFocus();
    EXPECT_TRUE(Says(f.Label1.Caption(), "11 Data Points for Dive at:\r    0   .3")) << f.Label1.Caption();
    EXPECT_TRUE(Says(f.Label1.Caption(), "\rNo Conditions for Roll until its entry below is put right."))
        << f.Label1.Caption();
    rig.ExpectNoProblems();
}

// A held value belongs to its motion: a change of the motions puts each motion's own value in the
// box that now holds it, and the explanation says what the sweep will hold, an empty box as 0.
TEST(SweepSectionTest, EachHeldMotionKeepsItsOwnValue) {
    CalcRig rig(KV_DATA_DIR);
    std::vector<std::string> labels;
    std::vector<double> holds;
    rig.onSweep = [&](std::int16_t) {
        labels = {rig.m.sweep.HoldLabels[0], rig.m.sweep.HoldLabels[1]};
        holds = {rig.m.sweep.HoldValues[0], rig.m.sweep.HoldValues[1]};
        return true;
    };
    rig.Open(kCalcReport);
    FrmCalcData& f = *rig.form;
    const auto type = [&](int row, const char* text) {
        f.CalcData[row].UserFocus();
        f.CalcData[row].UserEdit(text);
        f.CalcData[4].UserFocus();
    };
    const auto holdRows = [&] {
        return std::vector<std::string>{f.CalcSpec[11].Caption() + " " + f.CalcData[11].Text(),
                                        f.CalcSpec[12].Caption() + " " + f.CalcData[12].Text()};
    };
    using Rows = std::vector<std::string>;
    f.Combo1[3].ListIndex = 1;  // Dive: Roll, not held before, at 0
    EXPECT_EQ(holdRows(), (Rows{"Hold Roll At 0", "Hold Steer At "}));
    type(11, "1.5");
    type(12, ".375");
    EXPECT_EQ(holdRows(), (Rows{"Hold Roll At 1.5", "Hold Steer At .375"}));
    f.Combo1[3].ListIndex = 0;  // Roll: Dive as the opening held it (empty)
    EXPECT_EQ(holdRows(), (Rows{"Hold Dive At ", "Hold Steer At .375"}));
    type(11, "-.5");
    f.Combo1[3].ListIndex = 2;  // Steer
    EXPECT_EQ(holdRows(), (Rows{"Hold Roll At 1.5", "Hold Dive At -.5"}));
    f.Combo1[7].ListIndex = 2;  // Dive as the secondary motion: Roll alone held
    EXPECT_EQ(f.CalcData[11].Text(), "1.5");
    EXPECT_FALSE(f.CalcData[12].Visible());
    f.Combo1[7].ListIndex = 0;
    f.Combo1[3].ListIndex = 1;  // Dive again
    EXPECT_EQ(holdRows(), (Rows{"Hold Roll At 1.5", "Hold Steer At .375"}));

    // An emptied box holds its motion at 0, and the explanation says so.
    type(12, "");
    EXPECT_TRUE(Says(f.Label1.Caption(), "\rHold Roll At  1.5\rHold Steer At  0\r")) << f.Label1.Caption();
    for (int row : {4, 5, 6}) f.CalcData[row].Text = "1";
    EXPECT_TRUE(SweepToolAction(*rig.menu));
    EXPECT_EQ(labels, (Rows{"Roll", "Steer"}));
    EXPECT_EQ(holds, (std::vector<double>{1.5, 0}));
    EXPECT_EQ(rig.m.sweep.ReportSettings[10], "1.5");
    rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
