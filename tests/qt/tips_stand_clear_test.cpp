// The whole program on the Qt host, offscreen: a first-use tip stands clear of every control and
// menu bar of the program's windows when it opens (the new-suspension window's tips, over a fresh
// start and over an example) and when the windows under it change or move (the main window's tip
// left open while the main window is laid out again or moved by the window system).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <vector>

#include "example_app.h"
#include "platform/clear_place.h"
#include "shell/main_window.h"
#include "shell/new_suspension_window.h"

namespace kv::qt {
namespace {

class TipsStandClearTest : public ::testing::Test {
  protected:
    // The controls and menu bars of the program's windows on the screen that the tip's window lies
    // over, by name.
    std::vector<std::string> Covered() {
        std::vector<std::string> out;
        const QWidget* tip = x_.host.WindowOf(x_.app->TipWindow());
        if (tip == nullptr || !tip->isVisible()) return {"(no tip)"};
        const QRect area = tip->frameGeometry();
        const auto under = [&area](const QWidget* w) {
            return w != nullptr && w->isVisible() && area.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        };
        for (const Form* form : x_.host.ShownForms()) {
            const auto* window = qobject_cast<const QMainWindow*>(x_.host.WindowOf(*form));
            if (form->TakesNoFocus || window == nullptr || !window->isVisible()) continue;
            if (under(window->menuWidget())) out.push_back(form->Name() + " menu bar");
            for (const Control* c : form->Controls()) {
                if (TakesClicks(*c) && under(x_.host.WidgetOf(*c))) out.push_back(form->Name() + " " + c->FullName());
            }
        }
        return out;
    }
    // File -> New, as the person asks for it; the tip of the new-suspension window `tip` comes up.
    void NewSuspension(std::int16_t tip) {
        x_.TheModel().session.TipShown[tip] = 0;
        x_.host.Run([&] { x_.Main().mnuNew.UserClick(); });
        x_.host.SyncAll();
        const std::vector<Form*>& shown = x_.host.ShownForms();
        ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), [](const Form* f) { return f->Name() == "frmNewTest"; }));
        ASSERT_TRUE(x_.app->TipWindow().Visible());
        EXPECT_EQ(x_.TheModel().session.TipShown[tip], 1);
    }

    ExampleApp x_{"kv-tipsclear"};
};

// The first New on a fresh start, no suspension on the screen: tip 21 stands clear of the new
// window's "Other Specs" box and its menu, and of the main window's.
TEST_F(TipsStandClearTest, TheFirstNewOfAFreshStartLeavesEveryControlUncovered) {
    ASSERT_TRUE(x_.seeded);
    for (int tip : {2, 23}) x_.TheModel().session.TipShown[tip] = 2;
    x_.ShowMain();
    NewSuspension(kTipNewFromNothing);
    EXPECT_EQ(Covered(), std::vector<std::string>{});
}

// A New with an example on the screen, whose grid and drawing fill the screen: where no place is
// clear of every window's controls, tip 18 stands clear of every control and the menu bar of the
// new window it speaks of.
TEST_F(TipsStandClearTest, ANewOverAnExampleLeavesTheNewWindowsControlsUncovered) {
    ASSERT_TRUE(x_.OpenAndShowMain());
    NewSuspension(kTipNewFromLoaded);
    std::vector<std::string> onNew;
    for (const std::string& c : Covered()) {
        if (c.rfind("frmNewTest", 0) == 0) onNew.push_back(c);
    }
    EXPECT_EQ(onNew, std::vector<std::string>{});
}

// The main window's "Did you know" tip left open: laid out again at another size, and moved by the
// window system, the main window's menu bar, view tabs, Dynamic box and grid stay uncovered.
TEST_F(TipsStandClearTest, ATipLeftOpenStaysClearAsTheWindowUnderItChangesAndMoves) {
    ASSERT_TRUE(x_.OpenAndShowMain());
    FrmMain& f = x_.Main();
    x_.TheModel().session.TipShown[kTipCalculatedInputs] = 0;
    x_.app->Window().RefreshCount = 8;
    x_.host.Run([&] { x_.app->Window().DrawTabs(); });
    x_.host.SyncAll();
    ASSERT_TRUE(x_.app->TipWindow().Visible());
    EXPECT_EQ(Covered(), std::vector<std::string>{});
    // Laid out again, smaller and larger.
    for (double width : {11000.0, 15360.0}) {
        SCOPED_TRACE(width);
        x_.host.Run([&] { f.Move(0, 0, width, 10800); });
        x_.host.SyncAll();
        EXPECT_EQ(Covered(), std::vector<std::string>{});
    }
    // Moved by the window system: its controls come under where the tip stood.
    QWidget* window = x_.host.WindowOf(f);
    ASSERT_NE(window, nullptr);
    const QRect tip = x_.host.WindowOf(x_.app->TipWindow())->frameGeometry();
    window->move(tip.topLeft() - QPoint(20, 20));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(Covered(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kv::qt
