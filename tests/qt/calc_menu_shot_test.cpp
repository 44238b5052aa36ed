// The calculation menu on the Qt host, offscreen, over the main window with an example loaded: it
// opens from its menu command and lays itself out, Enter moves the focus, a message box of its own
// leaves it open, and the main window's activation closes it. The window is kept as a PNG beside
// the test executable (calc_menu_graph.png, over the main window) for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "example_app.h"
#include "files/suspension_file_reader.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(CalcMenuShotTest, OpensFromItsCommandOverTheMainWindow) {
    ExampleApp x("kv-calc-shot");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    auto& app = x.app;

    // The Graphs command opens the graph tool, laid out from its layout file.
    host.Run([&] { f.mnuGraph.OnClick(); });
    FrmCalcData* w = app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    QWidget* window = host.WindowOf(*w);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Graph of Front Suspension ");
    QWidget* list = host.WidgetOf(w->List1);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(window->width(), list->x() + list->width() - 2);

    // The picture of both windows, the menu where it stands over the main window.
    Keep(Composite(host, f, w), "calc_menu_graph");

    // Enter in a number box moves the focus on and presses nothing.
    host.Run([&] { w->CalcData[4].SetFocus(); });
    QWidget* box = host.WidgetOf(w->CalcData[4]);
    ASSERT_NE(box, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(box, &release);
    host.SyncAll();
    EXPECT_EQ(w->ActiveControl(), &w->CalcData[5]);
    EXPECT_TRUE(w->Loaded());

    // Its own message box leaves it open (with no guard up).
    m.session.ChildDialogOpen = 0;
    WhenModal([](QWidget* modal) { modal->close(); });
    host.Run([&] {
        w->CalcData[5].Text = "1000";
        app->CalcMenuBehaviour()->CheckCalcInput(5, EntryCheck::Asked);
    });
    EXPECT_TRUE(w->Loaded());
    EXPECT_TRUE(window->isVisible());

    EXPECT_EQ(host.ActiveForm(), w);
    // The refused entry stays in its box, its refusal beside it.
    EXPECT_EQ(w->CalcData[5].Text(), "1000");
    EXPECT_FALSE(w->CalcData[5].Refusal().empty());

    // The entry mended, the main window taking the activation closes it.
    host.Run([&] { w->CalcData[5].Text = "10"; });
    host.Run([&] { f.UserActivate(); });
    EXPECT_FALSE(w->Loaded());
}

// The graph tool opened again shows the output chosen last time in its list, wherever it stands.
TEST(CalcMenuShotTest, TheGraphToolsListShowsTheChosenOutput) {
    ExampleApp x("kv-calc-outputs");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    for (int k = 0; k < 24; ++k) m.sweep.GraphOutputsSelected[k] = 0;
    for (const int chosen : {0, 2}) {
        SCOPED_TRACE(chosen);
        m.sweep.GraphOutputsSelected[chosen] = 1;  // Toe In, then Camber as well
        host.Run([&] { x.Main().mnuGraph.OnClick(); });
        FrmCalcData* w = x.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Loaded());
        auto* list = qobject_cast<QListWidget*>(host.WidgetOf(w->List1));
        ASSERT_NE(list, nullptr);
        QListWidgetItem* first = list->item(0);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isSelected());
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(first)));
        host.Run([&] { w->Unload(); });
    }
}

}  // namespace
}  // namespace kv::qt
