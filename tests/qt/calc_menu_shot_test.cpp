// The calculation menu on the Qt host, offscreen, over the main window with an example loaded: it
// opens from its menu command and lays itself out, Enter moves the focus, a message box of its own
// leaves it open, and the main window's activation closes it. The window is kept as a PNG beside
// the test executable (calc_menu_graph.png, over the main window) for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "demo_form.h"
#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "platform/folders.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "shell/row_titles.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

// Acts on the next modal dialog once it is open.
void WhenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

TEST(CalcMenuShotTest, OpensFromItsCommandOverTheMainWindow) {
    test::App();
    QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    const fs::path data = fs::temp_directory_path() / ("kv-calc-shot-" + std::to_string(::getpid()));
    fs::create_directories(data);
    SetDataFolder(data);
    const fs::path install(KV_DATA_DIR);
    ASSERT_TRUE(SeedExampleLibrary(install, data).ok);

    QtHost host;
    auto app = std::make_unique<Application>(host, install, data);
    Model& m = app->TheModel();
    FrmMain& f = app->Main();
    m.prefs.ProgramFolder = data.string();
    m.session.TargetPath = "EXAMPLES\\Double A-Arm Front";
    std::int16_t mode = kOpenLibrary;
    FileContext ctx = app->Window().Files();
    OpenTestFile(ctx, mode);
    ASSERT_EQ(m.session.FileOpenFailed, 0);
    m.session.SuspensionLoaded = 1;
    m.session.TipShown[23] = 2;
    SetPointAxisLabels(m);
    LoadRowTitles(m, host, install);
    app->Window().StartUpDone = 1;
    f.WindowState = kWindowNormal;
    f.Move(0, 0, 15360, 10800);
    host.Run([&] { f.Show(); });
    host.SyncAll();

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
    QImage shot = host.WindowOf(f)->grab().toImage();
    {
        QPainter painter(&shot);
        const QPoint at = window->pos() - host.WindowOf(f)->pos();
        painter.drawImage(at, window->grab().toImage());
    }
    const fs::path file = fs::read_symlink("/proc/self/exe").parent_path() / "calc_menu_graph.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(file.string())));
    std::cout << "kept " << file.string() << "\n";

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
        app->CalcMenuBehaviour()->CheckCalcInput(5);
    });
    EXPECT_TRUE(w->Loaded());
    EXPECT_TRUE(window->isVisible());

    EXPECT_EQ(host.ActiveForm(), w);

    // The main window taking the activation closes it.
    host.Run([&] { f.UserActivate(); });
    EXPECT_FALSE(w->Loaded());

    app.reset();
    SetDataFolder({});
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
}  // namespace kv::qt
