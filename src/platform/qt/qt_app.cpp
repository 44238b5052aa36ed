#include "platform/qt/qt_app.h"

#include <QApplication>
#include <QMainWindow>

namespace kv::qt {

int RunProgram(QApplication& app) {
    QMainWindow window;
    window.setWindowTitle("Kestrova 1.1");
    window.resize(1024, 720);
    window.show();
    return app.exec();
}

}  // namespace kv::qt
