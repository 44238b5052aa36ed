// The drawing's Zoom command, zoom buttons and pan scroll bars.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "example_program_rig.h"
#include "main_window_rig.h"

namespace kv {
namespace {

using testing_main::ExampleProgramRig;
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

// Zoomed, neither the pan bars nor the zoom buttons cover a caption of the drawing, and the captions
// are opaque so that the enlarged drawing passes under them; Zoom Off puts everything back.
TEST(ViewControlsTest, TheZoomControlsStandClearOfTheCaptions) {
    MainRig rig;
    FrmMain& f = rig.frm;
    struct Rect {
        double left, top, right, bottom;
    };
    // Rectangles in the drawing area's frame (Picture2): the drawing's own controls are offset by
    // the drawing's place in it.
    const auto inArea = [&](const Control& c, bool onDrawing) {
        const double dx = onDrawing ? f.Picture1.Left() : 0;
        const double dy = onDrawing ? f.Picture1.Top() : 0;
        return Rect{c.Left() + dx, c.Top() + dy, c.Left() + dx + c.Width(), c.Top() + dy + c.Height()};
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    std::vector<std::pair<std::string, Rect>> controls;
    const auto collect = [&] {
        controls = {{"HScroll1", inArea(f.HScroll1, false)}, {"VScroll1", inArea(f.VScroll1, false)}};
        for (int i = 0; i <= 2; ++i) controls.push_back({"Command3 " + std::to_string(i), inArea(f.Command3[i], true)});
    };
    std::vector<double> tops;
    for (int i = 0; i <= 12; ++i) tops.push_back(f.Label10[i].Top());

    rig.win.mnuZoom_Click();
    collect();
    for (const auto& [name, rect] : controls) {
        EXPECT_TRUE(f.HScroll1.Visible() && f.VScroll1.Visible());
        for (int i = 0; i <= 12; ++i) {
            EXPECT_FALSE(overlap(rect, inArea(f.Label10[i], true))) << name << " covers Label10(" << i << ")";
        }
        EXPECT_FALSE(overlap(rect, inArea(f.Label14, true))) << name << " covers Label14";
    }
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(f.Label10[i].BackStyle(), 1) << i;
    // The pan bars stay by the drawing.
    EXPECT_TRUE(overlap(inArea(f.HScroll1, false), inArea(f.Picture1, false)));
    EXPECT_EQ(inArea(f.VScroll1, false).right, f.Picture1.Left());

    rig.win.Command3_Click(2);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(f.Label10[i].Top(), tops[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(f.Label10[i].BackStyle(), 0) << i;
    }
    EXPECT_FALSE(f.HScroll1.Visible() || f.VScroll1.Visible() || f.Command3[0].Visible());
}

TEST(ViewControlsTest, TheGridAndTheWorkAreaFollowTheWindowsHeightAtOnce) {
    MainRig rig;
    FrmMain& f = rig.frm;
    rig.LoadExample("Double A-Arm Front");
    f.Move(0, 0, 15360, 10800);
    f.Load();
    rig.win.DrawTabs();
    const double grid = f.Grid1.Height();
    const double area = f.Picture2.Height();
    const double frame = f.Frame3D3.Height();
    rig.calls.clear();

    // The window made 3000 twips shorter (restored from maximised, or dragged): no refresh is
    // needed for the grid to end inside it.
    f.Height = 10800 - 3000;
    EXPECT_EQ(f.Grid1.Height(), grid - 3000);
    EXPECT_EQ(f.Picture2.Height(), area - 3000);
    EXPECT_EQ(f.Frame3D3.Height(), frame - 3000);
    EXPECT_EQ(f.Line4.Y1(), f.Picture2.Height() - 100);                     // the work area's bottom border
    EXPECT_TRUE(rig.calls.empty()) << ::testing::PrintToString(rig.calls);  // no analysis run

    // "No View" gives the grid the whole work area, at the new size too.
    f.Height = 10800;
    rig.win.Label1_Click(kViewNone);
    const double whole = f.Grid1.Height();
    f.Height = 10800 - 2000;
    EXPECT_EQ(f.Grid1.Height(), whole - 2000);

    // Minimised, nothing moves.
    const double before = f.Grid1.Height();
    f.WindowState = kWindowMinimized;
    EXPECT_EQ(f.Grid1.Height(), before);
}

// Zoomed in on Strut Front, the vertical pan bar's up arrow moves the view up, towards the strut
// tops, and its down arrow moves it down, towards the ground: the top edge of the picture shows a
// higher point after each step up, a lower one after each step down.
TEST(ViewControlsTest, TheVerticalPanBarsUpArrowMovesTheViewUp) {
    ExampleProgramRig rig("Strut Front", true);
    FrmMain& f = rig.app->Main();
    PictureBox& pic = f.Picture1;
    f.mnuZoom.UserClick();
    for (int i = 0; i < 6; ++i) f.Command3[0].UserClick();  // Zoom In
    ASSERT_EQ(f.VScroll1.Value(), 50);
    // The picture's y grows upwards: its top edge is its highest point.
    ASSERT_GT(pic.ScaleTop(), pic.ScaleTop() + pic.ScaleHeight());
    double top = pic.ScaleTop();
    for (int step = 0; step < 3; ++step) {
        f.VScroll1.UserStep(-1, false);  // the up arrow
        EXPECT_GT(pic.ScaleTop(), top + 1e-6) << "up, step " << step;
        top = pic.ScaleTop();
    }
    for (int step = 0; step < 6; ++step) {
        f.VScroll1.UserStep(1, false);  // the down arrow
        EXPECT_LT(pic.ScaleTop(), top - 1e-6) << "down, step " << step;
        top = pic.ScaleTop();
    }
    // The horizontal bar is as it was: the view moves only up and down.
    EXPECT_EQ(f.HScroll1.Value(), 50);
    rig.ExpectNoProblems();
}

TEST(ViewControlsTest, TheHorizontalPanBarsRightArrowMovesTheViewRightSeenFromEitherEnd) {
    for (const std::int16_t fromFront : {1, 0}) {
        SCOPED_TRACE(fromFront ? "seen from the front" : "seen from the rear");
        ExampleProgramRig rig("Strut Front", true);
        rig.app->TheModel().prefs.ViewFromFront = fromFront;
        FrmMain& f = rig.app->Main();
        PictureBox& pic = f.Picture1;
        f.mnuZoom.UserClick();
        for (int i = 0; i < 6; ++i) f.Command3[0].UserClick();  // Zoom In
        ASSERT_EQ(f.HScroll1.Value(), 50);
        // Seen from the rear the picture's x runs from right to left: the screen's right is then
        // the side of smaller x. "Further right on the screen" is along the sign of the scale width.
        const double right = pic.ScaleWidth() > 0 ? 1 : -1;
        ASSERT_EQ(right, fromFront ? 1 : -1);
        double left = pic.ScaleLeft();
        for (int step = 0; step < 3; ++step) {
            f.HScroll1.UserStep(1, false);  // the right arrow
            EXPECT_GT((pic.ScaleLeft() - left) * right, 1e-6) << "right, step " << step;
            left = pic.ScaleLeft();
        }
        for (int step = 0; step < 6; ++step) {
            f.HScroll1.UserStep(-1, false);  // the left arrow
            EXPECT_LT((pic.ScaleLeft() - left) * right, -1e-6) << "left, step " << step;
            left = pic.ScaleLeft();
        }
        EXPECT_EQ(f.VScroll1.Value(), 50);
        rig.ExpectNoProblems();
    }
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
