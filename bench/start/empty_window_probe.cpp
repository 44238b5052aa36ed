// An empty Qt main window shown as the program's main window is (maximised): the floor the
// program's start is measured against.
#include <QMainWindow>

#include "probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    kv::bench::DrawnProbe probe([&] { return &window; });
    window.resize(1024, 720);
    window.showMaximized();
    return app.exec();
}
