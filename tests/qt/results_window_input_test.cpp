// The results window as a person uses it, through the real widgets, offscreen: its menu bar's
// commands after the export dialog, which its File menu opens, has closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <functional>

#include "analysis/sweep_driver.h"
#include "example_app.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

// Runs the event loop until `done`; false when ten seconds have passed without it.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class ResultsWindowInputTest : public ::testing::Test {
  protected:
    // The example open, every tip seen, and the results window of a roll sweep of its toe shown.
    void SetUp() override {
        ASSERT_TRUE(x_.OpenAndShowMain());
        Model& m = x_.TheModel();
        for (int i = 0; i <= 40; ++i) m.session.TipShown[i] = 1;
        const char* items[] = {" 0", " 2", " 0", "-3", "3", "1", " 0"};
        for (int i = 0; i < 7; ++i) m.sweep.ReportSettings[i] = items[i];
        m.sweep.ReportOutputsSelected[0] = 1;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(x_.app->Analyser(), m, x_.host, kSweepReport, points, lines);
        ASSERT_EQ(m.sweep.SweepResultCount, 7);
        x_.host.Run([&] {
            x_.app->Results().FillResultsDisplay();
            results().WindowState = kWindowNormal;
            results().Move(0, 0, 13500, 7500);
        });
        x_.host.SyncAll();
        auto* window = qobject_cast<QMainWindow*>(x_.host.WindowOf(results()));
        ASSERT_NE(window, nullptr);
        bar_ = window->menuBar();
    }
    FrmDispGrid& results() { return x_.app->Results().Form(); }

    ExampleApp x_{"kv-results-input"};
    QMenuBar* bar_ = nullptr;
};

TEST_F(ResultsWindowInputTest, AfterTheExportDialogTheNextClickOnTheMenuBarIsNotLost) {
    FileOptns& ascii = x_.app->AsciiExport().Form();
    bool dialogShown = false;
    // The export dialog is modal: it is answered from inside its own loop, once it is up.
    WhenModal([&](QWidget*) {
        dialogShown = ascii.Visible();
        auto* cancel = qobject_cast<QPushButton*>(x_.host.WidgetOf(ascii.Command1[1]));
        if (cancel != nullptr) cancel->click();
    });
    ClickBarItem(bar_, "&File");
    ASSERT_TRUE(WaitFor([&] { return dialogShown && !ascii.Loaded(); }));
    // No list stays dropped down under File to take the next click or key.
    EXPECT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));

    ClickBarItem(bar_, "Help(F1)");
    EXPECT_TRUE(WaitFor([&] { return x_.app->HelpWindowForm().Visible(); }));
    EXPECT_EQ(x_.TheModel().session.HelpTopic, 900);
}

}  // namespace
}  // namespace kv::qt
