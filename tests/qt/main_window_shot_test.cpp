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

}  // namespace
}  // namespace kv::qt
