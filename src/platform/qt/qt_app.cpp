#include "platform/qt/qt_app.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/qt/qt_host.h"

namespace kv::qt {

int RunProgram(QApplication& app) {
    // Forms hide rather than close, and a message box may be the only window for a moment: the
    // program ends when its last form is unloaded, not when a window closes.
    app.setQuitOnLastWindowClosed(false);
    QtHost host;
    host.SetQuitWhenAllUnloaded(true);

    // Until the program's main window is wired in, an empty window stands for it.
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Kestrova 1.1");
    window->resize(1024, 720);
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    window->show();
    return app.exec();
}

}  // namespace kv::qt
