// Kestrova's entry point: starts Qt, builds the Qt host and hands the command line over.
#include <QApplication>

#include "platform/qt/qt_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return kv::qt::RunProgram(app);
}
