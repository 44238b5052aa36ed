// Where a window opens: all of it, frame and menu bar included, in the screen's available area,
// whatever size and place its form asks for; a window made smaller tells its form, which lays out
// again as after a resize by the person.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "demo_form.h"
#include "platform/qt/qt_host.h"

namespace kv::qt {
namespace {

using test::App;
using test::DemoForm;

class WindowPlacement : public ::testing::Test {
  protected:
    QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    double Twips(int pixels) const { return pixels * host.TwipsPerPixel(); }
    int Resizes() const {
        int n = 0;
        for (const std::string& line : form.log) n += line == "Resize" ? 1 : 0;
        return n;
    }

    QApplication& app_ = App();
    QtHost host;
    DemoForm form{host};
};

TEST_F(WindowPlacement, EveryWindowOpensInsideTheAvailableArea) {
    const QRect area = Area();
    ASSERT_GT(area.width(), 200);
    struct Case {
        const char* what;
        int left, top, width, height;  // pixels, relative to the area's corner
        bool shrinks;
    };
    // The graph window's own rule on a 1600 x 1000 screen asks for the screen's height less a few
    // pixels at 3 pixels from the top: with the menu bar it reached past the bottom edge.
    const Case cases[] = {
        {"taller than the screen near its top", 3, 3, area.width() / 2, area.height() - 30, true},
        {"wider and taller than the screen", 0, 0, area.width() + 300, area.height() + 200, true},
        {"small, past the right and bottom edges", area.width() - 50, area.height() - 40, 300, 200, false},
        {"small, above and left of the area", -400, -300, 300, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Move(Twips(area.left() + c.left), Twips(area.top() + c.top), Twips(c.width), Twips(c.height));
        form.log.clear();
        host.Run([&] { form.Show(); });
        host.SyncAll();
        QWidget* window = host.WindowOf(form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        // The form knows its place and size as the window has them.
        EXPECT_EQ(host.Pixels(form.Left), window->pos().x());
        EXPECT_EQ(host.Pixels(form.Top), window->pos().y());
        EXPECT_LE(host.Pixels(form.Height), area.height());
        EXPECT_EQ(Resizes() > 0, c.shrinks);
        if (!c.shrinks) {
            EXPECT_EQ(host.Pixels(form.Width), c.width);
        }
        host.Run([&] { form.Hide(); });
    }
}

}  // namespace
}  // namespace kv::qt
