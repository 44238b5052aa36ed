// The whole program's main window on the Qt host, offscreen, with an example suspension loaded:
// each view is shown by a click on its tab, and the window is kept as a PNG beside the test
// executable (main_window_front.png, _side, _top, _none) for a person to look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "example_app.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(MainWindowShotTest, EachViewOfAnExampleSuspension) {
    ExampleApp x("kv-shot");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    QWidget* window = host.WindowOf(f);
    ASSERT_NE(window, nullptr);

    const char* names[] = {"front", "side", "top", "none"};
    for (int view = 0; view <= 3; ++view) {
        SCOPED_TRACE(names[view]);
        host.Run([&] { f.Label1[view].UserClick(); });
        host.SyncAll();
        const QImage image = window->grab().toImage();
        Keep(image, std::string("main_window_") + names[view]);

        EXPECT_EQ(m.session.ViewMode, view);
        EXPECT_EQ(f.Label1[view].ForeColor(), QBColor(0));
        // The drawing: the right side in light blue and the left side in light red, inside the picture.
        QWidget* picture = host.WidgetOf(f.Picture1);
        ASSERT_NE(picture, nullptr);
        if (view == 3) {
            EXPECT_FALSE(picture->isVisible());
            continue;
        }
        ASSERT_TRUE(picture->isVisible());
        const QRect area(picture->mapTo(window, QPoint(0, 0)), picture->size());
        EXPECT_GT(CountColour(image, area, QBColor(9)), 50);
        if (view != 1) {
            EXPECT_GT(CountColour(image, area, QBColor(12)), 50);
        }
        // The grid shows the example's first point.
        EXPECT_EQ(f.Grid1.TextMatrix(1, 2), m.specs.PointSpecText(0, 0, 0));
    }
    EXPECT_EQ(f.Label10[12].Caption(), "Gain based on 1\" Dive.");
}

// The splash window as the start shows it, kept as splash_window.png: the program's picture fills
// its frame (the tyre's black, the arms' blue and the upright's red inside the picture box).
TEST(MainWindowShotTest, TheSplashWithItsPicture) {
    ExampleApp x("kv-splash-shot");
    QtHost& host = x.host;
    SplashForm& splash = x.app->Splash();
    host.Run([&] { splash.Show(ShowMode::Modeless); });
    host.SyncAll();
    QWidget* window = host.WindowOf(splash);
    ASSERT_NE(window, nullptr);
    // The main window is shown after it: the splash stays in front of it.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QWidget* mainWindow = host.WindowOf(x.Main());
    if (mainWindow != nullptr) {
        EXPECT_FALSE(mainWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    const QImage image = window->grab().toImage();
    Keep(image, "splash_window");
    QWidget* picture = host.WidgetOf(splash.imgSplash);
    ASSERT_NE(picture, nullptr);
    const QRect area(picture->mapTo(window, QPoint(0, 0)), picture->size());
    EXPECT_EQ(area.width(), 200);                           // 3000 twips
    EXPECT_GT(CountColour(image, area, QBColor(0)), 1000);  // the tyre
    EXPECT_GT(CountColour(image, area, QBColor(1)), 100);   // the arms
    EXPECT_GT(CountColour(image, area, QBColor(4)), 50);    // the upright
    // The picture reaches across its frame: drawn pixels in each quarter of the box.
    const QRgb white = QBColor(15);
    for (const QRect& quarter : {QRect(area.left() + 2, area.top() + 2, area.width() / 2 - 2, area.height() / 2 - 2),
                                 QRect(area.center().x(), area.top() + 2, area.width() / 2 - 2, area.height() / 2 - 2),
                                 QRect(area.left() + 2, area.center().y(), area.width() / 2 - 2, area.height() / 2 - 2),
                                 QRect(area.center(), QSize(area.width() / 2 - 2, area.height() / 2 - 2))}) {
        EXPECT_LT(CountColour(image, quarter, white), quarter.width() * quarter.height()) << quarter.x();
    }
    host.Run([&] { splash.Unload(); });
}

TEST(MainWindowShotTest, TheStartUpTipsPointerLinesLeadToTheFileMenu) {
    ExampleApp x("kv-shot-pointer");
    ASSERT_TRUE(x.seeded);
    QtHost& host = x.host;
    FrmMain& f = x.Main();
    x.ShowMain();
    QWidget* window = host.WindowOf(f);
    ASSERT_NE(window, nullptr);
    host.Run([&] {
        for (LineControl* line : {&f.Line6, &f.Line7, &f.Line8, &f.Line9, &f.Line10}) line->Visible = true;
    });
    host.SyncAll();
    const QImage image = window->grab().toImage();
    Keep(image, "main_window_pointer");
    // The upright of the arrow, 150 twips from the work area's left, from the head down to 1400 twips.
    QWidget* client = host.WidgetOf(f.Picture2);
    ASSERT_NE(client, nullptr);
    const double tpp = host.TwipsPerPixel();
    const QPoint top = client->mapTo(window, QPoint(static_cast<int>(150 / tpp), static_cast<int>(300 / tpp)));
    const QPoint bottom = client->mapTo(window, QPoint(static_cast<int>(150 / tpp), static_cast<int>(1300 / tpp)));
    const QRect upright(top - QPoint(3, 0), bottom + QPoint(3, 0));
    EXPECT_GT(CountColour(image, upright, 0x000080), upright.height()) << "no dark blue upright";
}

}  // namespace
}  // namespace kv::qt
