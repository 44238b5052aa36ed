// The tire-size calculator on the Qt host, offscreen, opened by a click in the type column of the
// main grid's tire-circumference row with an example loaded, and filled with a metric size. The
// window is kept as calc_menu_tire.png beside the test executable for a person to look at.
#include <gtest/gtest.h>

#include "example_app.h"
#include "shell/spec_grid_events.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

TEST(SpecCalculatorsShotTest, TheTireRowOpensTheTireSizeCalculator) {
    ExampleApp ex("kv-tire-shot");
    ASSERT_TRUE(ex.seeded);
    ASSERT_TRUE(ex.Open());
    ex.ShowMain();
    FrmMain& f = ex.Main();
    ex.host.Run([&] {
        f.Grid1.Row = 35;
        f.Grid1.Col = 1;
        ex.TheModel().session.GridClickMode = kGridClickType;
        f.Grid1.OnClick();
    });
    FrmCalcData* w = ex.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(ex.TheModel().session.CalcMenuMode, kCalcTireSize);
    EXPECT_EQ(w->Caption(), "Tire Size Calculator");
    ex.host.Run([&] {
        w->Combo1[1].ListIndex = 2;
        w->Combo1[2].ListIndex = 0;
        w->CalcData[3].Text = "225";
        w->CalcData[5].Text = "50";
        w->CalcData[6].Text = "16";
        ex.app->CalcMenuBehaviour()->RefreshCalcResults();
    });
    EXPECT_EQ(w->CalcOutData[0].Caption(), "78.1");
    EXPECT_EQ(w->CalcOutData[1].Caption(), "7.7");
    KeepWindowShot(ex.host, *w, "calc_menu_tire");
}

// The anti-roll bar calculator opened from the vehicle specs' front bar button: the kind of bar and
// the calculation switch above the four dimensions, kept as calc_menu_rollbar.png.
TEST(SpecCalculatorsShotTest, TheBarButtonOpensTheRollBarCalculatorWithItsSwitch) {
    ExampleApp ex("kv-rollbar-shot");
    ASSERT_TRUE(ex.seeded);
    ASSERT_TRUE(ex.Open());
    ex.ShowMain();
    for (int i = 0; i <= 40; ++i) ex.TheModel().session.TipShown[i] = 1;  // no first-use tips
    ex.host.Run([&] {
        ex.app->VehicleSpecsForm().Show();
        ex.app->VehicleSpecs().OpenSpecCalculator(6);
    });
    FrmCalcData* w = ex.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(ex.TheModel().session.CalcMenuMode, kCalcAntiRollBar);
    ex.host.SyncAll();
    QWidget* list = ex.host.WidgetOf(w->Combo1[2]);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ex.host.Run([&] {
        w->Combo1[1].ListIndex = 2;
        w->Combo1[2].ListIndex = 1;
        w->CalcData[3].Text = "1";
        w->CalcData[4].Text = ".5";
        w->CalcData[5].Text = "50";
        w->CalcData[6].Text = "10";
        ex.app->CalcMenuBehaviour()->RefreshCalcResults();
    });
    EXPECT_EQ(w->CalcOutData[0].Caption(), "202");
    KeepWindowShot(ex.host, *w, "calc_menu_rollbar");
}

}  // namespace
}  // namespace kv::qt
