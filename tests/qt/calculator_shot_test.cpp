// The pitman and idler arm tool on the Qt host, offscreen, opened from the grid of the main
// window with an example loaded: its table, its view buttons and its drawing with the edge
// captions. The window is kept as calc_menu_pitman.png and calc_menu_pitman_side.png beside the
// test executable for a person to look at.
#include <gtest/gtest.h>

#include "calcmenu/calc_menu.h"
#include "example_app.h"
#include "window_shot.h"

namespace kv {
// The main grid's row heights for the suspension (shell/spec_grid_layout.h, whose names clash with
// the reports' in one unit).
void LayOutSpecGrid(Model& m, Grid& grid);
}  // namespace kv

namespace kv::qt {
namespace {

TEST(CalculatorShotTest, PitmanToolOpensFromTheGridAndDrawsTheArm) {
    ExampleApp x("kv-calculator-shot");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();

    // Centre-link steering, which shows the pitman's rows; its ball on the left side, then a click
    // in the type column of its axis rows.
    m.specs.SpecText[m.specs.SpecSectionStart[2] + 3] = "1";
    host.Run([&] { LayOutSpecGrid(m, f.Grid1); });
    m.specs.PointSpecText(0, 10, 3) = "12";
    m.specs.PointSpecText(0, 10, 4) = "8";
    m.specs.PointSpecText(0, 10, 5) = "3";
    host.Run([&] {
        f.Grid1.Row = 9;
        f.Grid1.Col = 1;
        m.session.GridClickMode = kGridClickType;
        f.Grid1.OnClick();
    });
    FrmCalcData* w = x.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(m.session.CalcMenuMode, kCalcPitman);
    CalcMenu* menu = x.app->CalcMenuBehaviour();
    host.Run([&] {
        w->Combo1[1].ListIndex = 0;
        w->Combo1[2].ListIndex = 1;
        const char* in[] = {"5", "10", "20", "15", "5"};
        for (int k = 3; k <= 7; ++k) {
            w->CalcData[k].Text = in[k - 3];
            menu->CheckCalcInput(k);
        }
    });
    EXPECT_EQ(w->CalcOutData[0].Caption(), "12.43");
    KeepWindowShot(host, *w, "calc_menu_pitman");
    host.Run([&] { w->Command7[1].OnClick(); });
    EXPECT_EQ(w->Label6[4].Caption(), "Side View");
    KeepWindowShot(host, *w, "calc_menu_pitman_side");
}

}  // namespace
}  // namespace kv::qt
