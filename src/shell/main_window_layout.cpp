// The main window's layout, by code from the window's size: the grid frame and the grid, the
// drawing, the playback panel, the view tab strip drawn with lines, and the work area's border.
#include <algorithm>

#include "platform/conv.h"
#include "platform/run_fault.h"
#include "shell/main_window.h"
#include "shell/spec_grid_layout.h"

namespace kv {

namespace {

// The view tab strip.
constexpr double kTabLeft = 100;
constexpr double kTabPitch = 1100;
constexpr double kTabBase = 360;
constexpr double kTabTop = 60;
constexpr double kTabCaptionTop = 110;
constexpr double kTabCaptionWidth = 920;
const char* const kTabCaptions[] = {"Front View", "Side View", "Top View", "No View"};

// The side rules over the grid's point columns (near side: columns 2 to 4, far side: 6 to 8), as
// designed for the drawing's width.
constexpr double kNearRuleStart = 2620;
constexpr double kNearRuleEnd = 5660;
constexpr double kFarRuleStart = 5760;
constexpr double kFarRuleEnd = 8800;

}  // namespace

void MainWindow::ArrangeMainWindow() {
    FrmMain& f = frm_;
    const double height = f.Height;
    // 1 to 3.
    f.Picture1.Visible = true;
    f.Frame3D3.Top = kGridFrameTop;
    f.Frame3D3.Height = height - f.Picture3.Height - f.Picture1.Height - 600;
    f.Picture2.Height = height - f.Picture3.Height - 400;
    // 4. The grid below the playback panel when the panel is up; the panel's height of the last
    // layout is used, its new height follows in step 6.
    const bool panel = f.Picture11.Visible;
    if (panel) {
        f.Picture11.Top = 240;
        f.Grid1.Top = f.Picture11.Top + f.Picture11.Height + 240;
        f.Grid1.Height = f.Frame3D3.Height - f.Picture11.Height - 500;
    } else {
        f.Grid1.Height = f.Frame3D3.Height - 300;
        f.Grid1.Top = 240;
    }
    // 5. The column rules just above the grid.
    for (int i = 0; i <= 1; ++i) {
        f.Line11[i].Y1 = f.Grid1.Top - 60;
        f.Line11[i].Y2 = f.Grid1.Top - 60;
    }
    // 6. The playback panel and its five gauges.
    if (!panel) return;
    SkipOnFault([&] { f.Picture11.Width = f.Frame3D3.Width * 0.975; });
    SkipOnFault([&] { f.Picture11.Height = f.Picture11.Width * 0.2; });
    SkipOnFault([&] { f.Picture6.Move(40, 240, f.Picture11.Width * 0.195, f.Picture11.Height - 360); });
    PictureBox* gauges[] = {&f.Picture6, &f.Picture7, &f.Picture8, &f.Picture9, &f.Picture10};
    for (int i = 1; i <= 4; ++i) {
        SkipOnFault([&] {
            gauges[i]->Move(gauges[i - 1]->Left + gauges[i - 1]->Width + 50, f.Picture6.Top, f.Picture6.Width,
                            f.Picture6.Height);
        });
    }
    for (std::int16_t part : {0, 1, -1}) {
        SkipOnFault([&] {
            m_.animation.LoggedPanelPart = part;
            if (links_.DrawLoggedDataPanel) links_.DrawLoggedDataPanel();
        });
    }
}

void MainWindow::LayOutViewTabs() {
    LayOutWorkArea();
    // 8.
    host_.DoEvents();
}

void MainWindow::PlaceSideRules() {
    FrmMain& f = frm_;
    const Session& s = m_.session;
    const double scale = f.Frame3D3.Width / kDrawingWidth;
    LineControl& nearRule = m_.prefs.ViewFromFront == 1 ? f.Line11[0] : f.Line11[1];
    LineControl& farRule = m_.prefs.ViewFromFront == 1 ? f.Line11[1] : f.Line11[0];
    // The rules stand where they are designed to over a grid whose titles fit their share, and move
    // with the columns they stand over when a long row title widens the titles' column (the grid's
    // own layout gives both).
    const SpecGridColumns fitting = SpecGridColumnWidths(f.Grid1.Width, 0);
    const SpecGridColumns laidOut = SpecGridColumnWidths(f.Grid1.Width, s.GridColWidths[0]);
    const auto moved = [&](int col) { return SpecGridColumnLeft(laidOut, col) - SpecGridColumnLeft(fitting, col); };
    nearRule.X1 = kNearRuleStart * scale + moved(2);
    nearRule.X2 = kNearRuleEnd * scale + moved(5);
    farRule.X1 = kFarRuleStart * scale + moved(6);
    farRule.X2 = kFarRuleEnd * scale + moved(kSpecGridCols);
}

void MainWindow::LayOutWorkArea() {
    FrmMain& f = frm_;
    Session& s = m_.session;
    const UserPreferences& p = m_.prefs;
    // 1.
    if (s.ViewMode > ViewTabCount + 1) s.ViewMode = static_cast<std::int16_t>(ViewTabCount + 1);
    const int selected = s.ViewMode + 1;
    const double w = f.Picture3.Width;
    // 2. A wide window gives the grid the wider frame.
    f.Frame3D3.Width = w > 11900 ? 11550 : kDrawingWidth;
    f.Grid1.Width = f.Frame3D3.Width - 200;
    // 3.
    PlaceSideRules();
    // 4. "No View" gives the grid the whole work area; the other views lay the drawing out and say
    // from where it is seen.
    const double height = f.Height;
    if (s.ViewMode == kViewNone) {
        f.Picture1.Visible = false;
        f.Frame3D3.Top = 10;
        f.Frame3D3.Height = height - f.Picture3.Height - 900;
        f.Grid1.Height = f.Frame3D3.Height - 300;
        f.Grid1.Top = 240;
        f.Picture2.Height = height - f.Picture3.Height - 700;
        f.Picture11.Visible = false;
    } else {
        ArrangeMainWindow();
        const bool front = p.ViewFromFront == 1;
        if (s.ViewMode == kViewSide) {
            f.Label6.Caption = "This is a view from the right side (right side of screen is front of car).";
        } else if (s.ViewMode == kViewTop) {
            f.Label6.Caption =
                std::string("This is a top view (") + (front ? "bottom" : "top") + " of screen is front of car).";
        } else if (s.ViewMode == kViewFront) {
            f.Label6.Caption = std::string("This is a view from the ") + (front ? "front" : "rear") +
                               " of car (right side of screen is actually " + (front ? "left" : "right") +
                               " side of car).";
        }
    }
    // 5.
    SetGridVisibleRows(m_, f.Grid1);
    // 6 and 7.
    DrawTabStrip(selected);
    const double h = f.Picture2.Height - 100;
    f.Line3.X1 = kTabLeft;
    f.Line3.Y1 = 0;
    f.Line3.X2 = kTabLeft;
    f.Line3.Y2 = h;
    f.Line4.X1 = kTabLeft;
    f.Line4.Y1 = h;
    f.Line4.X2 = w - 100;
    f.Line4.Y2 = h;
    f.Line5.X1 = w - 100;
    f.Line5.Y1 = 0;
    f.Line5.X2 = w - 100;
    f.Line5.Y2 = h;
    for (LineControl* line : {&f.Line3, &f.Line4, &f.Line5}) line->Visible = true;
}

void MainWindow::DrawTabStrip(int selected) {
    FrmMain& f = frm_;
    PictureBox& strip = f.Picture3;
    const double w = strip.Width;
    const double h = strip.Height;
    const Color white = QBColor(15);
    const Color black = QBColor(0);
    strip.Cls();
    for (int i = 1; i <= ViewTabCount; ++i) {
        const double x = kTabLeft + kTabPitch * (i - 1);
        strip.Line(At{x, kTabBase}, At{x + 100, kTabBase}, white);
        strip.Line(At{x + 100, 100}, white);
        strip.Line(At{x + 140, kTabTop}, white);
        strip.Line(At{x + 1060, kTabTop}, white);
        strip.Line(At{x + 1100, 100}, black);
        strip.Line(At{x + 1100, kTabBase}, black);
        Label& caption = f.Label1[i - 1];
        caption.Caption = i <= 4 ? kTabCaptions[i - 1] : "";
        caption.ForeColor = i == selected ? black : QBColor(8);
        caption.Width = kTabCaptionWidth;
        caption.Left = x + 140;
        caption.Top = kTabCaptionTop;
        caption.Visible = true;
    }
    for (int i = 4; i <= 15; ++i) f.Label1[i].Visible = false;
    // The base line, open under the selected tab, and the strip's sides.
    strip.Line(At{kTabLeft + kTabPitch * (selected - 1), kTabBase}, At{kTabLeft, kTabBase}, white);
    strip.Line(At{kTabLeft, h}, white);
    strip.Line(At{w - 100, h}, At{w - 100, kTabBase}, black);
    strip.Line(At{kTabLeft + kTabPitch * selected, kTabBase}, white);
}

}  // namespace kv
