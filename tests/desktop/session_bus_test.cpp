// The program on a real X server (the platform with the desktop's accessibility bridge and the menu
// bar's look for a global menu) without a session bus in the environment, started as the entry
// point starts it. The `dbus-launch` on the PATH does what the system's own does when the bus
// library asks it for a bus: it starts a real bus daemon, which outlives its caller, and writes the
// launch down. Where the system's own launcher runs instead, what it leaves behind is found among
// this process's orphans all the same.
//
// No start launches a bus or leaves a process behind: neither an ordinary one with the main window
// shown, nor one that asks for the live link, which says instead that it needs a session bus.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDBusConnection>
#include <QDBusError>
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/example_library.h"
#include "platform/qt/dbus_conversation.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/session_bus.h"
#include "shell/application.h"
#include "temporary_folder.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

// The processes whose parent is this one and whose name starts with "dbus" (a launched bus, or its
// launcher, left to this process when its caller ended), ended as they are found.
int EndLeftBuses() {
    int found = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream statFile(entry.path() / "stat");
        std::string stat;
        std::getline(statFile, stat);
        const std::size_t open = stat.find('(');
        const std::size_t close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string command = stat.substr(open + 1, close - open - 1);
        std::istringstream rest(stat.substr(close + 2));
        std::string state;
        long parent = 0;
        rest >> state >> parent;
        if (parent != ::getpid() || command.rfind("dbus", 0) != 0 || state == "Z") continue;
        ++found;
        ::kill(static_cast<pid_t>(std::stol(name)), SIGKILL);
    }
    return found;
}

struct BusUse {
    int launchesAsked = 0;
    int busesLeft = 0;
};

// A desktop without a session bus, whose bus launcher starts a real bus daemon (and which names the
// accessibility bus at `atSpiBus`, when given): `use` runs in it with this process as the adopter
// of its orphans; then what was launched and what was left.
BusUse WithoutASessionBus(const std::function<void(const fs::path& scratch)>& use, const char* atSpiBus = nullptr) {
    test_support::TempFolder scratch("kv-session-bus");
    const fs::path bin = scratch.path() / "bin";
    const fs::path asked = scratch.path() / "launches";
    fs::create_directories(bin);
    {
        // As `dbus-launch --autolaunch ID --binary-syntax` answers: the new bus's address, ended by a
        // NUL. The daemon forks away from the launcher and stays.
        std::ofstream launcher(bin / "dbus-launch");
        launcher << "#!/bin/sh\n"
                 << "echo \"$*\" >> '" << asked.string() << "'\n"
                 << "address=$(dbus-daemon --session --fork --print-address=1) || exit 1\n"
                 << "printf '%s\\0' \"$address\"\n";
    }
    fs::permissions(bin / "dbus-launch", fs::perms::owner_all, fs::perm_options::add);
    qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + qgetenv("PATH"));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (atSpiBus != nullptr)
        qputenv("AT_SPI_BUS_ADDRESS", atSpiBus);
    else
        qunsetenv("AT_SPI_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("QT_QPA_PLATFORM", "xcb");
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    use(scratch.path());

    BusUse result;
    std::ifstream in(asked);
    for (std::string line; std::getline(in, line);) ++result.launchesAsked;
    result.busesLeft = EndLeftBuses();
    return result;
}

// Qt's own session connection, made once in a process, was made by a start in this one.
bool qtSessionConnectionMade = false;

// The program started with `arguments` as its entry point starts it, its main window shown after
// the splash; then `live`, when given, on the program.
BusUse Start(const std::vector<std::string>& arguments, const std::function<void(QtHost&, Application&)>& live = {},
             const char* atSpiBus = nullptr) {
    return WithoutASessionBus(
        [&](const fs::path& scratch) {
            SessionBusGuard guard;
            qtSessionConnectionMade = true;
            static int argc = 1;
            static char name[] = "kestrova";
            static char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            guard.Release();
            EXPECT_TRUE(qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty()) << "the environment is not put back";
            QtHost host;
            DBusConversation link;
            auto program = std::make_unique<Application>(host, fs::path(KV_DATA_DIR), scratch / "data", &link);
            bool started = false;
            host.Run([&] { started = program->Run(arguments); });
            EXPECT_TRUE(started);
            host.SyncAll();
            QApplication::processEvents();
            EXPECT_TRUE(program->Splash().Visible());
            // The splash hands over to the main window, menu bar and all.
            host.Run([&] {
                program->Splash().Timer1.Enabled = false;
                program->Splash().Unload();
            });
            host.SyncAll();
            QApplication::processEvents();
            EXPECT_TRUE(program->Main().Visible());
            if (live) live(host, *program);
            program.reset();
        },
        atSpiBus);
}

// The stand-in launcher is as good as the system's: the bus library's own look for a bus where
// none is named launches it, and the bus it started is found left behind.
TEST(SessionBusTest, TheLauncherLeavesABusBehindAsTheSystemsDoes) {
    const BusUse r = WithoutASessionBus([](const fs::path&) {
        static int argc = 1;
        static char name[] = "probe";
        static char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        const QDBusConnection bus = QDBusConnection::connectToBus(QStringLiteral("autolaunch:"), "probe");
        EXPECT_TRUE(bus.isConnected()) << bus.lastError().message().toStdString();
        QDBusConnection::disconnectFromBus("probe");
    });
    EXPECT_GT(r.launchesAsked + r.busesLeft, 0);
    EXPECT_GT(r.busesLeft, 0);
}

// Nor does any later use of Qt's own session connection (a platform theme, an input method, a
// desktop portal, as a dialog or a menu may make it).
TEST(SessionBusTest, AnOrdinaryStartLaunchesNoBus) {
    const BusUse r =
        Start({}, [](QtHost&, Application&) { EXPECT_FALSE(QDBusConnection::sessionBus().isConnected()); });
    EXPECT_EQ(r.launchesAsked, 0);
    EXPECT_EQ(r.busesLeft, 0);
}

// The same where the desktop names its accessibility bus, so that the accessibility bridge never
// looks at the session bus. Qt makes its session connection once in a process: this needs a
// process of its own, as CTest gives each test.
TEST(SessionBusTest, AnOrdinaryStartLaunchesNoBusWhereTheAccessibilityBusIsNamed) {
    if (qtSessionConnectionMade) GTEST_SKIP() << "Qt's session connection was made by an earlier test";
    const BusUse r = Start(
        {}, [](QtHost&, Application&) { EXPECT_FALSE(QDBusConnection::sessionBus().isConnected()); },
        "unix:path=/nonexistent/at-spi/bus");
    EXPECT_EQ(r.launchesAsked, 0);
    EXPECT_EQ(r.busesLeft, 0);
}

// Asked for on the command line and then used ("Use DDEML Server" starts the channel discovery),
// the live link says what it needs and launches nothing.
TEST(SessionBusTest, TheLiveLinkSaysItNeedsASessionBusAndLaunchesNone) {
    QString said;
    const BusUse r = Start({"/DDEML=QUIBO"}, [&](QtHost& host, Application& program) {
        EXPECT_EQ(program.TheModel().session.LoggerClient.DDEML_Server, -1);
        WhenModal([&said](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        bool linked = true;
        host.Run([&] { linked = program.Logger().LoadandSetChannels(); });
        EXPECT_FALSE(linked);
    });
    EXPECT_EQ(said.toStdString(), kMsgNoSessionBus);
    EXPECT_EQ(r.launchesAsked, 0);
    EXPECT_EQ(r.busesLeft, 0);
}

}  // namespace
}  // namespace kv::qt
