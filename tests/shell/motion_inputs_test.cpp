// The Dive, Roll and Steer boxes with their spin buttons, and the animation's step and time boxes.
#include "shell/motion_inputs.h"

#include <gtest/gtest.h>

#include "main_window_rig.h"
#include "platform/conv.h"
#include "platform/keys.h"

namespace kv {
namespace {

using testing_main::MainRig;

class MotionInputsTest : public ::testing::Test {
  protected:
    void SetMetric(bool metric) {
        rig.m.prefs.Preferences[kPrefMetric] = metric ? 1 : 0;
        rig.m.prefs.LengthFactor = metric ? 2.54 : 1.0;
    }
    // The person puts `typed` into box `i` (which held `before`) and leaves it.
    void Type(int i, const std::string& before, const std::string& typed) {
        f.SpecData[i].Text = before;
        rig.win.SpecData_GotFocus(i);
        f.SpecData[i].UserEdit(typed);
        rig.win.SpecData_LostFocus(i);
    }
    // Box `i` shows `before`, the value kept, and its arrow is pressed.
    void Spin(int i, const std::string& before, int direction) {
        f.SpecData[i].Text = before;
        s.MotionInputs[i] = Val(before);
        rig.win.StepMotionInput(i, direction);
    }

    MainRig rig;
    FrmMain& f = rig.frm;
    Session& s = rig.m.session;
};

// Refused: the warning, and the box keeps the entry with the refusal beside it; the motion in use
// stays and nothing is analysed.
TEST_F(MotionInputsTest, AnEntryOutsideTheLimitsIsRefusedAndTheBoxKeepsIt) {
    struct Case {
        bool metric;
        int box;
        const char* typed;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {false, 0, "25", "Dive = 25.  Value must be between -20 and  20 ."},
        {false, 1, "-20.5", "Roll = -20.5.  Value must be between -20 and  20 ."},
        {false, 2, "20", ""},
        {false, 0, "-20", ""},
        {true, 0, "60", "Dive = 60.  Value must be between -50.8 and  50.8 ."},
        {true, 2, "-51", "Steer = -51.  Value must be between -50.8 and  50.8 ."},
        {true, 0, "50.8", ""},
        {true, 2, "-50.8", ""},
        // Roll is an angle: degrees in either units.
        {true, 1, "20.1", "Roll = 20.1.  Value must be between -20 and  20 ."},
        {true, 1, "-50.8", "Roll = -50.8.  Value must be between -20 and  20 ."},
        {true, 1, "-20", ""},
        {false, 0, "abc", "Dive: \"abc\" is not a number.  Enter a number between -20 and  20 ."},
        {false, 0, "-1e308", "Dive = -1E+308.  Value must be between -20 and  20 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetMetric(c.metric);
        rig.calls.clear();
        s.MotionInputs[c.box] = 3;
        const bool refused = *c.message != '\0';
        if (refused) rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        Type(c.box, "3", c.typed);
        if (!refused) {
            EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});
            EXPECT_DOUBLE_EQ(s.MotionInputs[c.box], Val(c.typed));
            continue;
        }
        const Prompt& p = rig.host.Prompts().back();
        EXPECT_EQ(p.text, c.message);
        EXPECT_EQ(p.title, std::optional<std::string>("Warning"));
        EXPECT_EQ(p.icon, MsgIcon::Exclamation);
        EXPECT_NE(f.SpecData[c.box].Text(), "3");
        EXPECT_EQ(f.SpecData[c.box].Refusal(), c.message);
        EXPECT_EQ(s.SuppressRangeCheck, 0);  // no later check is let pass
        EXPECT_TRUE(rig.calls.empty());
        EXPECT_DOUBLE_EQ(s.MotionInputs[c.box], 3);
    }
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST_F(MotionInputsTest, OnlyAChangedValueOrZeroIsAnalysedAndKept) {
    struct Case {
        const char* before;
        const char* typed;
        const char* shown;
        bool analysed;
    };
    const Case cases[] = {
        {"5", "5", "5", false}, {"5", "5.0", "5", false},    {"5", "6", "6", true},    {"0", "0", "0", true},
        {"3", "", "0", true},   {"3", "1 1/2", "1.5", true}, {"3", ".50", ".5", true}, {"-1", "-1", "-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.typed);
        rig.calls.clear();
        f.SpecData[1].Text = "2";
        s.MotionInputs[0] = Val(c.before);
        s.MotionInputs[1] = 2;
        // The value is kept before the analysis runs: it is what the analysis reads.
        double keptAtAnalysis = -99;
        rig.onCalculate = [&] { keptAtAnalysis = s.MotionInputs[0]; };
        Type(0, c.before, c.typed);
        EXPECT_EQ(f.SpecData[0].Text(), c.shown);
        EXPECT_EQ(rig.Count("calc 1"), c.analysed ? 1 : 0);
        EXPECT_DOUBLE_EQ(s.MotionInputs[0], Val(c.shown));
        if (c.analysed) {
            EXPECT_DOUBLE_EQ(keptAtAnalysis, Val(c.shown));
        }
        EXPECT_DOUBLE_EQ(s.MotionInputs[1], 2);
    }
}

TEST_F(MotionInputsTest, AfterARefusalElsewhereABoxIsNeitherCheckedNorApplied) {
    f.SpecData[0].Text = "3";
    rig.win.SpecData_GotFocus(0);
    s.SuppressRangeCheck = -1;
    f.SpecData[0].UserEdit("99");
    rig.win.SpecData_LostFocus(0);
    EXPECT_EQ(f.SpecData[0].Text(), "99");
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_TRUE(rig.host.Prompts().empty());
    // An empty box still becomes "0".
    f.SpecData[1].Text = "";
    rig.win.SpecData_LostFocus(1);
    EXPECT_EQ(f.SpecData[1].Text(), "0");
}

TEST_F(MotionInputsTest, TheStepBoxJumpsTheAnimationAndTheTimeBoxOnlyChecks) {
    Animation& a = rig.m.animation;
    a.AnimSampleCount = 10;
    Type(4, "1", "2.5");
    EXPECT_EQ(a.AnimationStep, 2);  // halves to even
    EXPECT_EQ(a.StepByStep, 1);
    EXPECT_EQ(a.StepGo, 1);
    EXPECT_EQ(a.StepOnce, 1);
    rig.host.ExpectMessage("Step = 0.  Value must be between  1 and  10 .", MsgAnswer::Ok);
    Type(4, "2", "0");
    rig.host.ExpectMessage("Step = 11.  Value must be between  1 and  10 .", MsgAnswer::Ok);
    Type(4, "2", "11");
    EXPECT_EQ(a.AnimationStep, 2);
    // Without samples the motion script's step count is the upper limit.
    a.AnimSampleCount = 0;
    a.MotionClosingSegment = 2;
    a.MotionStepCounts[2] = 0;
    rig.host.ExpectMessage("Step = 1.  Value must be between  1 and  0 .", MsgAnswer::Ok);
    Type(4, "2", "1");
    a.MotionStepCounts[2] = 30;
    Type(4, "2", "30");
    EXPECT_EQ(a.AnimationStep, 30);

    rig.host.ExpectMessage(" = 25.  Value must be between -20 and  20 .", MsgAnswer::Ok);
    Type(5, "1", "25");
    Type(5, "1", "-3");
    EXPECT_EQ(f.SpecData[5].Text(), "-3");
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST_F(MotionInputsTest, SpinButtonsStepRoundAndStopAtFifteen) {
    struct Case {
        bool metric;
        int multiplier;
        int box;
        const char* before;
        int direction;
        const char* after;  // empty: a beep and nothing changed
    };
    const Case cases[] = {
        {true, 0, 0, "1", kSpinDown, "1.20"},       // metric: two tenths; Dive rises on spin-down
        {true, 0, 0, "14.95", kSpinDown, "15.00"},  // 15.2 stops at 15
        {true, 0, 0, "15", kSpinDown, ""},          // already there: a beep
        {true, 0, 2, "1", kSpinUp, "1.20"},         // Steer, a length, too
        {true, 0, 1, "1", kSpinUp, "1.10"},         // Roll, an angle: a tenth in either units
        {true, 2, 1, "0", kSpinDown, "-.30"},       // times the multiplier
        {false, 0, 0, ".5", kSpinUp, ".40"},       {false, 0, 1, "0", kSpinDown, "-.10"},  // Roll falls on spin-down
        {false, 4, 2, "0", kSpinUp, ".50"},  // the multiplier: five tenths
        {false, 0, 0, "-15", kSpinUp, ""},         {false, 0, 0, "0.04", kSpinDown, ".10"},  // rounded to a tenth
        {false, 0, 1, "20", kSpinDown, "15.00"},  // a typed value above 15 drops to 15
        {false, 0, 1, "-15", kSpinDown, ""},      // Roll and Steer stop at -15 too
        {false, 0, 2, "15", kSpinUp, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.direction == kSpinDown ? " down" : " up"));
        SetMetric(c.metric);
        rig.m.prefs.Preferences[kPrefSpinStep] = static_cast<std::int16_t>(c.multiplier);
        rig.calls.clear();
        const int beeps = rig.host.BeepCount();
        Spin(c.box, c.before, c.direction);
        if (*c.after == '\0') {
            EXPECT_EQ(rig.host.BeepCount(), beeps + 1);
            EXPECT_EQ(f.SpecData[c.box].Text(), c.before);
            EXPECT_TRUE(rig.calls.empty());
            continue;
        }
        EXPECT_EQ(rig.host.BeepCount(), beeps);
        EXPECT_EQ(f.SpecData[c.box].Text(), c.after);
        EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 0"});
        EXPECT_DOUBLE_EQ(s.MotionInputs[c.box], Val(c.after));
    }
}

TEST_F(MotionInputsTest, TheSpinButtonsOfTheWindowStepTheirOwnBox) {
    f.SpecData[2].Text = "1";
    s.MotionInputs[2] = 1;
    f.Spin1[2].UserSpinUp();
    EXPECT_EQ(f.SpecData[2].Text(), "1.10");
    f.Spin1[2].UserSpinDown();
    f.Spin1[2].UserSpinDown();
    EXPECT_EQ(f.SpecData[2].Text(), ".90");
}

TEST_F(MotionInputsTest, KeysMoveTheFocusAndARefusalBringsItBack) {
    f.Enabled = true;
    f.Show();
    rig.calls.clear();
    f.SpecData[1].Text = "99";  // would be refused if it were checked on the way
    f.SpecData[0].Text = "1";
    f.SpecData[0].UserFocus();
    ASSERT_EQ(f.ActiveControl(), &f.SpecData[0]);
    EXPECT_EQ(s.EditOldText, "1");

    // Enter moves on (and is swallowed); the refusal brings the focus back to Dive, which keeps the
    // entry.
    f.SpecData[0].UserEdit("25");
    rig.host.ExpectMessage("Dive = 25.", MsgAnswer::Ok);
    EXPECT_EQ(f.SpecData[0].UserKeyPress(key::Return), 0);
    EXPECT_EQ(f.ActiveControl(), &f.SpecData[0]);
    EXPECT_EQ(f.SpecData[0].Text(), "25");
    EXPECT_EQ(f.SpecData[1].Text(), "99");
    EXPECT_EQ(s.SuppressRangeCheck, 0);  // Dive has the focus again
    EXPECT_TRUE(rig.host.Problems().empty());

    // An accepted entry lets the focus go; the up arrow brings it back.
    f.SpecData[1].Text = "4";
    f.SpecData[0].UserEdit("2");
    f.SpecData[0].UserKeyDown(key::Down, 0);
    EXPECT_NE(f.ActiveControl(), &f.SpecData[0]);
    EXPECT_EQ(rig.Count("calc 1"), 1);
    f.ActiveControl()->UserKeyDown(key::Up, 0);
    EXPECT_EQ(f.ActiveControl(), &f.SpecData[0]);
}

// An entry still in a motion box when a gesture comes: every gesture's press moves the focus (a view
// tab or a spin arrow give it to the panel they stand on; the zoomed drawing's scroll bar and the
// "Dynamic" box take it), so Dive is left first, which says a refusal beside Dive and keeps what was
// typed, in no message box, and the gesture goes on, as in the window system. Every analysis reads the kept values,
// which the boxes show (a box that keeps a refused entry aside).
TEST(MotionGestureTest, AnEntryIsCommittedBeforeAnyGestureThatAnalyses) {
    struct Case {
        const char* gesture;
        const char* typed;  // into Dive, which showed 0
        const char* message;
        const char* dive;  // Dive's text afterwards
        double kept;       // Dive's kept value afterwards
        double roll;       // Roll's kept value afterwards (it was 2)
        int analyses;
    };
    const std::string notNumber = "\" is not a number.  Enter a number between -20 and  20 .";
    const std::string comma = "\" is not a number: the decimal point is \".\".  Enter a number between -20 and  20 .";
    const std::string range = "Dive = 25.  Value must be between -20 and  20 .";
    const Case cases[] = {
        {"spin", "25", "range beside", "25", 0, 2.1, 1},     // Roll steps, Dive keeps what was typed
        {"spin", "abc", "number beside", "abc", 0, 2.1, 1},  //
        {"spin", "5", "", "5", 5, 2.1, 2},                   // Dive's analysis, then Roll's step
        {"tab", "1,5", "comma beside", "1,5", 0, 2, 1},      // the view changes at the kept values
        {"tab", "-3", "", "-3", -3, 2, 2},                   // Dive's analysis, then the refresh's
        {"scroll", "abc", "number beside", "abc", 0, 2, 1},  // the drawing moves at the kept values
        {"scroll", "1 1/2", "", "1.5", 1.5, 2, 2},           //
        {"dynamic", "25", "range beside", "25", 0, 2, 1},    // the box takes the focus: Dive is left
        {"dynamic", "4", "", "4", 4, 2, 2},                  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gesture) + " after " + c.typed);
        MainRig rig;
        rig.LoadExample("Double A-Arm Front");
        FrmMain& f = rig.frm;
        Session& s = rig.m.session;
        f.Show();
        f.Enabled = true;
        f.Check3D1.Value = 1;
        rig.win.EnableMotionInputs();
        s.ZoomOn = 1;
        f.ArrangeZoomControls(true);  // the zoomed drawing's scroll bars show
        s.ViewMode = 0;
        s.MotionInputs[0] = 0;
        s.MotionInputs[1] = 2;
        f.SpecData[0].Text = "0";
        f.SpecData[1].Text = "2";
        // Each analysis: the values it reads, and whether the boxes show them.
        std::vector<std::string> analyses;
        rig.onCalculate = [&] {
            const bool shown = (!f.SpecData[0].Refusal().empty() || Val(f.SpecData[0].Text()) == s.MotionInputs[0]) &&
                               Val(f.SpecData[1].Text()) == s.MotionInputs[1];
            analyses.push_back(Str(s.MotionInputs[0]) + Str(s.MotionInputs[1]) + (shown ? "" : " not shown"));
        };
        const std::string said = c.message;
        const bool beside = said.ends_with(" beside");
        const std::string kind = beside ? said.substr(0, said.size() - 7) : said;
        const std::string message = kind == "range"    ? range
                                    : kind == "number" ? "Dive: \"" + std::string(c.typed) + notNumber
                                    : kind == "comma"  ? "Dive: \"" + std::string(c.typed) + comma
                                                       : "";
        if (!message.empty() && !beside) rig.host.ExpectMessage(message, MsgAnswer::Ok);

        f.SpecData[0].UserFocus();
        f.SpecData[0].UserEdit(c.typed);
        const std::string gesture = c.gesture;
        if (gesture == "spin") {
            f.Spin1[1].UserSpinUp();
        } else if (gesture == "tab") {
            f.Label1[2].UserClick();
        } else if (gesture == "scroll") {
            f.HScroll1.UserChange(60);
        } else {
            f.Check3D1.UserClick();
        }

        EXPECT_EQ(rig.Texts(),
                  message.empty() || beside ? std::vector<std::string>{} : std::vector<std::string>{message});
        EXPECT_EQ(f.SpecData[0].Refusal(), beside ? message : "");
        EXPECT_EQ(f.SpecData[0].Text(), c.dive);
        EXPECT_DOUBLE_EQ(s.MotionInputs[0], c.kept);
        EXPECT_DOUBLE_EQ(s.MotionInputs[1], c.roll);
        EXPECT_EQ(analyses.size(), static_cast<std::size_t>(c.analyses)) << ::testing::PrintToString(analyses);
        for (const std::string& a : analyses) EXPECT_EQ(a.find("not shown"), std::string::npos) << a;
        if (gesture == "tab") {
            EXPECT_EQ(s.ViewMode, 2);
        }
        // A spin arrow's or a tab's click gives the focus to the panel it stands on, as the window
        // system does.
        if (gesture == "spin" || gesture == "tab") {
            EXPECT_EQ(f.ActiveControl(), &f.Picture3);
        }
        if (gesture == "scroll") {
            EXPECT_EQ(f.ActiveControl(), &f.HScroll1);
        }
        // A refused entry said in a box leaves Dive with the focus, ready for the next one.
        if (!message.empty() && !beside) {
            EXPECT_EQ(f.ActiveControl(), &f.SpecData[0]);
            EXPECT_EQ(s.SuppressRangeCheck, 0);
        }
        EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    }
}

// After an animation the boxes show the frames' motion no longer: the next analysis is made at the
// kept values, and the boxes show them.
TEST_F(MotionInputsTest, AfterAnAnimationTheBoxesShowTheKeptValuesAgain) {
    s.MotionInputs[0] = 1.5;
    s.MotionInputs[1] = 0;
    s.MotionInputs[2] = -2;
    f.SpecData[0].Text = ".73";  // a frame's motion
    f.SpecData[1].Text = "-.40";
    f.SpecData[2].Text = "-2.00";  // the same value, in its own form
    rig.m.animation.AnimationStep = 3;
    rig.win.Recalculate(0);
    EXPECT_EQ(f.SpecData[0].Text(), ".73");  // still animating
    rig.m.animation.AnimationStep = 0;
    rig.win.Recalculate(0);
    EXPECT_EQ(f.SpecData[0].Text(), "1.5");
    EXPECT_EQ(f.SpecData[1].Text(), "0");
    EXPECT_EQ(f.SpecData[2].Text(), "-2.00");
}

}  // namespace
}  // namespace kv
