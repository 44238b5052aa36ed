// The program started as its entry point starts it, on a fresh data folder given in XDG_DATA_HOME;
// ends as soon as its main window is drawn.
#include <QStringList>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/qt/dbus_conversation.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/session_bus.h"
#include "probe.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    kv::qt::SessionBusGuard sessionBus;
    QApplication app(argc, argv);
    sessionBus.Release();
    app.setQuitOnLastWindowClosed(false);
    kv::qt::QtHost host;
    host.SetAppTitle("Kestrova");
    host.SetQuitWhenAllUnloaded(true);
    kv::qt::DBusConversation loggerLink;
    kv::Application program(host, KV_DATA_DIR, kv::DefaultDataFolder(), &loggerLink);
    kv::bench::DrawnProbe probe([&] { return host.WindowOf(program.Main()); });
    std::vector<std::string> arguments;
    host.Run([&] { program.Run(arguments); });
    return app.exec();
}
