// The changing tools on the Qt host, offscreen, opened from the main window's Adjust menu over an
// example: the shims, upper-arm and ride-height windows are kept as PNGs beside the test
// executable (calc_menu_shims.png, calc_menu_upper_arm.png, calc_menu_ride_height.png).
#include <gtest/gtest.h>

#include <QWidget>

#include "example_app.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

TEST(ChangeToolsShotTest, OpenFromTheAdjustMenu) {
    ExampleApp x("kv-change-shot");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    FrmMain& f = x.Main();
    Model& m = x.TheModel();
    for (int tip = 0; tip < 40; ++tip) m.session.TipShown[tip] = 2;

    host.Run([&] { f.mnuShimLeftUp.OnClick(); });
    FrmCalcData* w = x.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(host.WindowOf(*w)->windowTitle().toStdString(), "Shim Left Side Upper Arm Up/Down");
    host.Run([&] {
        w->Combo1[1].ListIndex = 0;
        w->Combo1[3].ListIndex = 3;
        w->Combo1[4].ListIndex = 2;
        w->Combo1[2].ListIndex = 1;
    });
    EXPECT_EQ(w->CalcOutData[0].Caption(), ".4375");
    EXPECT_FALSE(w->CalcOutData[2].Caption().empty());
    KeepWindowShot(host, *w, "calc_menu_shims");

    host.Run([&] { f.mnuChangeRightArm.OnClick(); });
    w = x.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    host.Run([&] { w->Combo1[1].ListIndex = 1; });
    EXPECT_FALSE(w->CalcData[2].Text().empty());
    KeepWindowShot(host, *w, "calc_menu_upper_arm");

    // The ride-height command needs the measuring positions.
    const int S = m.specs.SpecSectionStart[2];
    for (int k : {12, 14}) m.specs.SpecText[S + k] = "20";
    for (int k : {13, 15}) m.specs.SpecText[S + k] = "10";
    host.Run([&] { f.mnuRideHeight.OnClick(); });
    w = x.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    host.Run([&] {
        w->Combo1[1].ListIndex = 3;
        w->CalcData[4].Text = "0.5";
        w->CalcData[6].Text = "0.5";
        w->Combo1[2].ListIndex = 0;
    });
    EXPECT_TRUE(w->CalcOutData[0].Visible());
    KeepWindowShot(host, *w, "calc_menu_ride_height");
}

}  // namespace
}  // namespace kv::qt
