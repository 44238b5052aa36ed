// The start's splash window through the real widgets: it has no title bar, so no close button that
// a window manager could add, and a close request of the window system (Alt+F4, a task bar's Close)
// leaves it up with its timer running, so the main window's set-up still follows it.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

#include "example_app.h"

namespace kv::qt {
namespace {

TEST(SplashCloseTest, ACloseRequestLeavesTheSplashUpWithItsTimer) {
    ExampleApp x("kv-splash-close");
    ASSERT_TRUE(x.seeded);
    QtHost& host = x.host;
    bool started = false;
    host.Run([&] { started = x.app->Run({}); });
    ASSERT_TRUE(started);
    host.SyncAll();
    SplashForm& splash = x.app->Splash();
    QWidget* window = host.WindowOf(splash);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));

    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    host.SyncAll();
    EXPECT_TRUE(splash.Loaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(splash.Timer1.Enabled());
    EXPECT_GT(splash.Timer1.Interval(), 0);
    // The main window stays held behind it until the timer hands over.
    EXPECT_FALSE(x.Main().Enabled());
    EXPECT_EQ(x.TheModel().session.SplashClosed, 0);

    host.Run([&] {
        splash.Timer1.Enabled = false;
        splash.Unload();
    });
}

}  // namespace
}  // namespace kv::qt
