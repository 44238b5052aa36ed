// The graph window on the Qt host, offscreen, filled from a real sweep of an example suspension
// (camber against dive, both sides), kept as graph_window.png and graph_window_white.png beside
// the test executable; and a chart of three patterned sets on a zero-anchored axis painted alone
// (chart_three_sets.png), for a person to look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "demo_form.h"
#include "example_app.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "graphs/chart.h"
#include "platform/conv.h"
#include "platform/qt/display_painter.h"
#include "platform/qt/qt_host.h"
#include "platform/readable_color.h"
#include "shell/application.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(GraphWindowShot, CamberAgainstDiveOfAnExample) {
    ExampleApp x("kv-graph-shot");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    QtHost& host = x.host;
    auto& app = x.app;
    ASSERT_TRUE(x.SaveWorkingCopy());
    x.ChooseCamberAgainstDive();

    FrmGraphx& f = app->Graphs().Form();
    host.Run([&] { app->Graphs().ShowGraphWindow(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(f);
    ASSERT_NE(window, nullptr);
    QImage image = window->grab().toImage();
    Keep(image, "graph_window");

    const Chart& chart = app->Graphs().Window().Plot();
    ASSERT_EQ(chart.NumSets(), 2);
    QWidget* plot = host.WidgetOf(f.Graph1);
    ASSERT_NE(plot, nullptr);
    const QRect area(plot->mapTo(window, QPoint(0, 0)), plot->size());
    QWidget* legend = host.WidgetOf(f.Graph2);
    ASSERT_NE(legend, nullptr);
    const QRect legendArea(legend->mapTo(window, QPoint(0, 0)), legend->size());
    // The two lines in their default colours on black, blue and green (the green over the blue: both
    // sides' camber is the same), and their names in the legend in those colours as they read on
    // black (the blue lightened).
    EXPECT_GT(CountColour(image, area, QBColor(10)), 30);  // a line of a few dozen pixels
    EXPECT_GT(CountColour(image, legendArea, ReadableOn(QBColor(9), kBlack)), 20);
    EXPECT_GT(CountColour(image, legendArea, QBColor(10)), 20);

    host.Run([&] { f.mnuColorWhite.UserClick(); });
    host.SyncAll();
    image = window->grab().toImage();
    Keep(image, "graph_window_white");
    EXPECT_GT(CountColour(image, area, 0xFFFFFF), area.width() * area.height() / 3);

    host.Run([&] { f.Unload(); });
}

TEST(GraphWindowShot, ThreePatternedSetsOnAZeroAnchoredAxis) {
    test::App();
    Chart c;
    c.SetNumSets(3);
    c.SetNumPoints(21);
    for (int j = 1; j <= 21; ++j) {
        const float x = -2 + 0.2f * (j - 1);
        c.SetPoint(1, j, x, 2 * x);
        c.SetPoint(2, j, x, 1 - x);
        c.SetPoint(3, j, x, x * x - 3);
    }
    for (int s = 1; s <= 3; ++s) c.SetPattern(s, static_cast<std::int16_t>(s - 1));
    c.printStyle = true;
    c.background = 15;
    c.xAxis = ChartAxis{2, -2, 4, true, ".000"};
    c.yAxis = ChartAxis{6, -4, 3, true, ".00"};
    c.Draw();
    const double w = 8775, h = 6455;
    const DisplayList list = c.Render(w, h, DefaultTextMetrics());
    QImage image(static_cast<int>(w / 15), static_cast<int>(h / 15), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintContext ctx;
    ctx.bounds = QRectF(0, 0, image.width(), image.height());
    PaintOps(painter, list, 0, list.Ops().size(), ctx);
    painter.end();
    Keep(image, "chart_three_sets");
    // Antialiased: grey levels between the black lines and the white paper.
    bool grey = false;
    for (int y = 0; y < image.height() && !grey; ++y) {
        for (int x = 0; x < image.width() && !grey; ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            const int r = qRed(p);
            grey = r > 40 && r < 200 && r == qGreen(p) && r == qBlue(p) && p != 0xC0C0C0;
        }
    }
    EXPECT_TRUE(grey);
}

}  // namespace
}  // namespace kv::qt
