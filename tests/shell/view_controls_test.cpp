// The drawing's Zoom command, zoom buttons and pan scroll bars.
#include <gtest/gtest.h>

#include "main_window_rig.h"

namespace kv {
namespace {

using testing_main::MainRig;

TEST(ViewControlsTest, ZoomShowsTheControlsCentredAndRedrawsNothingUntilAButton) {
    MainRig rig;
    FrmMain& f = rig.frm;
    Session& s = rig.m.session;
    f.HScroll1.Value = 30;  // a program change while not zoomed: nothing is redrawn
    f.VScroll1.Value = 80;
    EXPECT_TRUE(rig.calls.empty());

    rig.win.mnuZoom_Click();
    EXPECT_EQ(s.ZoomOn, -1);
    EXPECT_EQ(s.ZoomFactor, 1.0f);
    EXPECT_EQ(f.HScroll1.Value(), 50);
    EXPECT_EQ(f.VScroll1.Value(), 50);
    EXPECT_TRUE(f.HScroll1.Visible());
    EXPECT_TRUE(f.VScroll1.Visible());
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(f.Command3[i].Visible()) << i;
    EXPECT_TRUE(rig.calls.empty());

    // Zoom In at once: 0.95 of the full size, centred.
    rig.win.Command3_Click(0);
    EXPECT_EQ(s.ZoomFactor, 0.95f);
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 0"});

    // Panning redraws while zoomed.
    f.HScroll1.UserChange(60);
    f.VScroll1.UserStep(1, true);
    EXPECT_EQ(rig.Count("calc 0"), 3);
}

TEST(ViewControlsTest, ZoomWhileZoomedResetsTheFactorAndKeepsThePan) {
    MainRig rig;
    FrmMain& f = rig.frm;
    Session& s = rig.m.session;
    rig.win.mnuZoom_Click();
    rig.win.Command3_Click(0);
    rig.win.Command3_Click(0);
    EXPECT_EQ(s.ZoomFactor, static_cast<float>(static_cast<float>(0.95) * 0.95));
    f.HScroll1.UserChange(70);
    f.VScroll1.UserChange(20);
    rig.calls.clear();

    rig.win.mnuZoom_Click();
    EXPECT_EQ(s.ZoomOn, -1);
    EXPECT_EQ(s.ZoomFactor, 1.0f);
    EXPECT_EQ(f.HScroll1.Value(), 70);
    EXPECT_EQ(f.VScroll1.Value(), 20);
    EXPECT_TRUE(rig.calls.empty());

    // Zoom Off hides everything; the bars then redraw nothing.
    rig.win.Command3_Click(2);
    rig.calls.clear();
    f.HScroll1.Value = 10;
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_FALSE(f.HScroll1.Visible());
}

}  // namespace
}  // namespace kv
