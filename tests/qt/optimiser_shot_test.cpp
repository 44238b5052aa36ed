// The optimiser on the Qt host, offscreen, over the main window with the double A-arm example:
// opened from its menu command, then a search during which only Cancel takes input (the main
// window's close box and the tool's own action button do nothing), its questions answered through
// the real message boxes. The window is kept beside the test executable before (optimiser.png) and during
// the search (optimiser_searching.png) for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "example_app.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

// Answers the next message box once it is open, and notes its text.
void AnswerNextBox(QMessageBox::StandardButton answer, std::vector<std::string>& asked,
                   std::function<void()> then = {}) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, &asked, then] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll->stop();
        poll->deleteLater();
        asked.push_back(box->text().toStdString());
        if (then) then();
        box->button(answer)->click();
    });
    poll->start();
}

TEST(OptimiserShotTest, OnlyCancelTakesInputWhileItSearches) {
    ExampleApp x("kv-optimiser-shot");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    m.session.TipShown[kCalcOptimise + 2] = 1;

    host.Run([&] { f.mnuOptimize.OnClick(); });
    FrmCalcData* w = x.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    QWidget* window = host.WindowOf(*w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Optimize Suspension");
    KeepWindowShot(host, *w, "optimiser");

    host.Run([&] {
        w->Combo1[1].ListIndex = 1;  // the right tie-rod end
        w->CalcData[4].Text = ".1";
        w->CalcData[5].Text = ".1";
        w->Combo1[8].ListIndex = 0;   // .01
        w->Combo1[9].ListIndex = 0;   // no roll
        w->Combo1[10].ListIndex = 2;  // dive 2 to -2
        w->Combo1[11].ListIndex = 8;  // bump steer right
    });

    // Inside the search's first yield: the shot, the main window's close box, the action button,
    // then Cancel; the stop question is answered Yes. The one trial tried (.1 up) is no better.
    std::vector<std::string> asked;
    bool inside = false;
    QTimer::singleShot(0, [&] {
        inside = w->OptimizeState == -5;
        KeepWindowShot(host, *w, "optimiser_searching");
        EXPECT_TRUE(host.WidgetOf(w->Shape3[1]) != nullptr && host.WidgetOf(w->Shape3[1])->isVisible());
        host.WindowOf(f)->close();
        EXPECT_TRUE(f.Loaded());
        auto* find = qobject_cast<QAbstractButton*>(host.WidgetOf(w->Command3));
        ASSERT_NE(find, nullptr);
        EXPECT_FALSE(find->isEnabled());
        auto* cancel = qobject_cast<QAbstractButton*>(host.WidgetOf(w->Command1));
        ASSERT_NE(cancel, nullptr);
        AnswerNextBox(QMessageBox::Yes, asked, [&] { AnswerNextBox(QMessageBox::Ok, asked); });
        cancel->click();
    });
    host.Run([&] { w->Command3.OnClick(); });

    EXPECT_TRUE(inside);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Do you want to stop 'Finding Optimum'?");
    EXPECT_EQ(asked[1], "The program found NO condition better than what you have.");
    // Stopped with nothing better: the menu stays open, the main window takes input again.
    EXPECT_TRUE(w->Loaded());
    EXPECT_EQ(w->OptimizeState, 0);
    EXPECT_TRUE(f.Enabled());
    EXPECT_TRUE(w->Command3.Enabled());
}

}  // namespace
}  // namespace kv::qt
