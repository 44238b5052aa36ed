// The main window in metric units, zoomed, on the Qt host offscreen: the drawing's captions give the
// unit in use, and neither the pan bars nor the zoom buttons lie over a caption; the window is kept
// as main_window_metric_zoomed.png for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>
#include <string>

#include "example_app.h"
#include "shell/start_up_settings.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

TEST(MetricZoomShotTest, CaptionsGiveTheUnitAndStayClearOfTheZoomControls) {
    ExampleApp x("kv-metric-zoom");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    // Metric units, as the preferences set them (the example's values are left as they are).
    m.prefs.Preferences[kPrefMetric] = 1;
    SetUnitsFromPreferences(m.prefs);
    LoadRowTitles(m, host, x.install);
    host.Run([&] { x.app->Window().DrawTabs(); });
    host.Run([&] { f.mnuZoom.UserClick(); });
    host.Run([&] { f.Command3[0].UserClick(); });
    host.Run([&] { f.Command3[0].UserClick(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(f);
    ASSERT_NE(window, nullptr);
    Keep(window->grab().toImage(), "main_window_metric_zoomed");

    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(f.Label10[i].Caption().find('"'), std::string::npos) << i << ": " << f.Label10[i].Caption();
    }
    EXPECT_EQ(f.Label10[12].Caption(), "Gain based on 2.5 cm Dive.");

    // The real widgets: the bars and buttons shown, the captions with text, and no overlap.
    const auto rectOf = [&](const Control& c) {
        QWidget* w = host.WidgetOf(c);
        return w != nullptr && w->isVisible() ? QRect(w->mapTo(window, QPoint(0, 0)), w->size()) : QRect();
    };
    const Control* controls[] = {&f.HScroll1, &f.VScroll1, &f.Command3[0], &f.Command3[1], &f.Command3[2]};
    for (const Control* c : controls) {
        const QRect r = rectOf(*c);
        ASSERT_FALSE(r.isEmpty()) << c->Name();
        for (int i = 0; i <= 12; ++i) {
            if (f.Label10[i].Caption().empty()) continue;
            EXPECT_FALSE(r.intersects(rectOf(f.Label10[i]))) << c->Name() << " over Label10(" << i << ")";
        }
    }
}

}  // namespace
}  // namespace kv::qt
