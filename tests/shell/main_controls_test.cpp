// The main screen's animation, end, zoom and playback-panel buttons.
#include <gtest/gtest.h>

#include "main_window_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing_main::MainRig;

// Faster (button 5) scales the delay by 0.33 and Slower (button 6) by 3, each clamped to a bound.
// Reaching a bound greys out the button that would push past it, and pressing the other button
// brings it back.
TEST(MainControlsTest, FasterAndSlowerKeepTheDelayWithinItsBounds) {
    MainRig rig;
    Animation& a = rig.m.animation;
    FrmMain& f = rig.frm;
    a.AnimationDelay = 250;
    // 250 × 0.33 = 82.5, which is below the floor, so the delay is raised to 100 and Faster is
    // disabled.
    rig.win.Command1_Click(5);
    EXPECT_DOUBLE_EQ(a.AnimationDelay, 100);  // 82.5 raised to 100
    EXPECT_FALSE(f.Command1[5].Enabled());
    EXPECT_TRUE(f.Command1[6].Enabled());
    // 100 × 3 = 300.
    rig.win.Command1_Click(6);
    EXPECT_DOUBLE_EQ(a.AnimationDelay, 300);
    EXPECT_TRUE(f.Command1[5].Enabled());

    // Above the upper bound: exactly 300000 and Slower off; landing on it leaves Slower on.
    a.AnimationDelay = 100001;
    // 100001 × 3 = 300003 is past the bound, so the delay is clamped to 300000.
    rig.win.Command1_Click(6);
    EXPECT_DOUBLE_EQ(a.AnimationDelay, 300000);
    EXPECT_FALSE(f.Command1[6].Enabled());
    a.AnimationDelay = 100000;
    rig.win.Command1_Click(5);
    EXPECT_TRUE(f.Command1[6].Enabled());
    a.AnimationDelay = 100000;
    // 100000 × 3 = 300000 only lands on the bound without going past it, so Slower stays enabled.
    rig.win.Command1_Click(6);
    EXPECT_DOUBLE_EQ(a.AnimationDelay, 300000);
    EXPECT_TRUE(f.Command1[6].Enabled());
    // Changing the speed runs no analysis and reaches the rig in no other way.
    EXPECT_TRUE(rig.calls.empty());
}

TEST(MainControlsTest, StepButtonsSetTheStepFlags) {
    struct Case {
        int button;
        std::int16_t byStep, go, once;
    };
    // Each case is a button and the StepByStep, StepGo and StepOnce values it leaves. Button 3
    // sets all three flags.
    for (const Case& c : {Case{1, 0, 1, 0}, Case{2, 1, 0, 0}, Case{3, 1, 1, 1}}) {
        MainRig rig;
        rig.win.Command1_Click(c.button);
        const Animation& a = rig.m.animation;
        EXPECT_EQ(a.StepByStep, c.byStep) << c.button;
        EXPECT_EQ(a.StepGo, c.go) << c.button;
        EXPECT_EQ(a.StepOnce, c.once) << c.button;
    }
}

TEST(MainControlsTest, BackLandsOneStepBackAndWrapsAround) {
    struct Case {
        std::int16_t samples, scriptSteps, step, expected;
    };
    // Back (button 4) sets the step two below the current one, because the single step that
    // follows moves it forward one. With 40 samples, step 10 becomes 8, step 1 wraps to 39 and
    // step 2 wraps to 40.
    const Case cases[] = {
        {40, 0, 1, 39},  // from step 1: n - 1
        {40, 0, 2, 40},  // from step 2: n
        {40, 0, 10, 8},  // two back, so that the single step that follows lands one back
        {0, 25, 1, 24},  // a motion script: its step count
        {-1, 25, 2, 25},
    };
    for (const Case& c : cases) {
        MainRig rig;
        Animation& a = rig.m.animation;
        a.AnimSampleCount = c.samples;
        // With no samples (0 or -1), the wrap length is the step count that MotionClosingSegment
        // selects in MotionStepCounts.
        a.MotionClosingSegment = 3;
        a.MotionStepCounts[3] = c.scriptSteps;
        a.AnimationStep = c.step;
        rig.win.Command1_Click(4);
        EXPECT_EQ(a.AnimationStep, c.expected) << c.samples << " " << c.step;
        EXPECT_EQ(a.StepByStep, 1);
        EXPECT_EQ(a.StepGo, 1);
        EXPECT_EQ(a.StepOnce, 1);
    }
}

TEST(MainControlsTest, ZoomButtons) {
    MainRig rig;
    Session& s = rig.m.session;
    // Not zoomed: the buttons do nothing, even when shown.
    rig.win.Command3_Click(0);
    EXPECT_EQ(s.ZoomFactor, 1.0f);
    EXPECT_TRUE(rig.calls.empty());

    // A negative ZoomOn means zoomed in, which is the state the buttons act on.
    s.ZoomOn = -1;
    rig.frm.Command3[0].Visible = true;
    // The user's click reaches the same handler as the direct call. Two presses of button 0 give
    // 0.95 × 0.95 = 0.9025, and each press logs one "calc 0".
    rig.frm.Command3[0].UserClick();
    rig.win.Command3_Click(0);
    EXPECT_EQ(s.ZoomFactor, 0.9025f);
    EXPECT_EQ(s.ZoomOn, -1);
    // Button 1 multiplies the factor by 1.05 and sets ZoomOn to 1.
    rig.win.Command3_Click(1);
    EXPECT_EQ(s.ZoomOn, 1);
    EXPECT_EQ(s.ZoomFactor, static_cast<float>(0.9025f * 1.05));
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"calc 0", "calc 0", "calc 0"}));

    rig.frm.HScroll1.Visible = true;
    rig.frm.VScroll1.Visible = true;
    for (int i = 0; i <= 2; ++i) rig.frm.Command3[i].Visible = true;
    // Button 2 resets the factor to 1 and ZoomOn to 0, and hides the scroll bars and all three
    // zoom buttons. That is the fourth "calc 0".
    rig.win.Command3_Click(2);
    EXPECT_EQ(s.ZoomOn, 0);
    EXPECT_EQ(s.ZoomFactor, 1.0f);
    EXPECT_FALSE(rig.frm.HScroll1.Visible());
    EXPECT_FALSE(rig.frm.VScroll1.Visible());
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(rig.frm.Command3[i].Visible());
    EXPECT_EQ(rig.Count("calc 0"), 4);
}

TEST(MainControlsTest, EndButtonsSwitchTheEndAndRefresh) {
    MainRig rig;
    rig.LoadExample("Triangulated Four-Link Rear");
    rig.host.SetClock(300, 0.1);
    Model& m = rig.m;
    // Spec item 27 set to "2" lets both ends be analysed. Items 46 and 48 become the rear end's
    // type (5) and subtype (2) once the rear is chosen.
    m.specs.Spec(2, 27) = "2";  // both ends
    m.specs.Spec(2, 30 + 16) = "5";
    m.specs.Spec(2, 30 + 18) = "2";
    rig.frm.Text3.Visible = true;
    // Button 9 switches to the rear end: it flags the switch, hides the cell editor, bolds the
    // rear button and relabels the dive motion as Squat, then runs one analysis.
    rig.win.Command1_Click(9);
    EXPECT_EQ(m.session.CurrentEnd, 1);
    EXPECT_EQ(m.session.SuspensionType, 5);
    EXPECT_EQ(m.session.SuspensionSubType, 2);
    EXPECT_EQ(m.points.SolveRearFlag, 1);
    EXPECT_EQ(rig.win.EndSwitched, 1);
    EXPECT_FALSE(rig.frm.Text3.Visible());
    EXPECT_TRUE(rig.frm.Command1[9].FontBold());
    EXPECT_FALSE(rig.frm.Command1[8].FontBold());
    EXPECT_EQ(rig.frm.Label5[2].Caption(), "Squat");
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});
}

TEST(MainControlsTest, AnimateOffStopsTheLinkAndRefreshes) {
    MainRig rig;
    Model& m = rig.m;
    m.animation.AnimationStep = 12;
    m.session.AutoRunCalcMenu = 1;
    m.session.LoggerClient.DDEML_AdvReq_Active = 1;
    rig.frm.Picture11.Visible = true;
    rig.frm.Check3D1.Value = 1;
    rig.calls.clear();
    // Animate-Off first stops the live link's advise loop, then resets the step and the dynamic
    // and auto-run modes and refreshes the screen once.
    rig.frm.Command2[0].UserClick();  // the playback panel's Off does the same
    EXPECT_EQ(rig.calls.front(), "stop advise");
    EXPECT_EQ(m.session.LoggerClient.DDEML_AdvReq_Active, 0);
    EXPECT_FALSE(rig.frm.Picture11.Visible());
    EXPECT_EQ(m.animation.AnimationStep, 0);
    EXPECT_EQ(m.animation.StepGo, 1);
    EXPECT_EQ(rig.frm.Check3D1.Value(), 0);
    EXPECT_EQ(m.session.DynamicMode, 0);
    EXPECT_EQ(m.session.AutoRunCalcMenu, 0);
    EXPECT_EQ(rig.win.RefreshCount, 1);
    // The refresh hides the animation buttons again.
    EXPECT_FALSE(rig.frm.Command1[0].Visible());
}

TEST(MainControlsTest, RefreshButtonAndPanelButtons) {
    MainRig rig;
    Model& m = rig.m;
    rig.win.Command1_Click(10);
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});

    rig.calls.clear();
    m.animation.StepByStep = 0;
    m.animation.StepGo = 1;
    // Panel button 1 switches to step-by-step, marks a child form open, shows the hourglass and
    // opens calc menu 32.
    rig.win.Command2_Click(1);
    EXPECT_EQ(m.animation.StepByStep, 1);
    EXPECT_EQ(m.animation.StepGo, 0);
    EXPECT_EQ(m.session.ChildFormOpen, 1);
    EXPECT_EQ(rig.frm.ScreenMousePointer(), kPointerHourglass);
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc menu 32"});

    rig.calls.clear();
    rig.win.Command2_Click(8);
    EXPECT_EQ(rig.calls, std::vector<std::string>{"document TrackMapHelp.txt Track Map Help"});
    rig.calls.clear();
    rig.win.Command2_Click(2);
    EXPECT_TRUE(rig.calls.empty());
}

TEST(MainControlsTest, GridScrollWatchHidesTheEditorAndRewritesTheHeadings) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    rig.host.SetClock(300, 0.1);
    rig.win.DrawTabs();
    FrmMain& f = rig.frm;
    Session& s = rig.m.session;
    // The current scroll position is stored first, so the first tick sees no movement.
    s.LastGridTopRow = static_cast<std::int16_t>(f.Grid1.TopRow());
    s.LastGridLeftCol = static_cast<std::int16_t>(f.Grid1.LeftCol());
    f.Text3.Visible = true;
    rig.win.Timer1_Timer();
    EXPECT_TRUE(f.Text3.Visible());  // not scrolled: nothing happens

    // Scrolling to row 30 leaves the top row at 28 or beyond. The next tick then hides the editor
    // and rewrites the column headings.
    f.Grid1.UserScroll(30, 2);
    ASSERT_GE(f.Grid1.TopRow(), 28);
    rig.win.Timer1_Timer();
    EXPECT_FALSE(f.Text3.Visible());
    EXPECT_EQ(f.Grid1.TextMatrix(0, 2), "Rt Static");
}

}  // namespace
}  // namespace kv
