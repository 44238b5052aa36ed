// The start on a real X server (the platform with the desktop's accessibility bridge) without a
// session bus in the environment, made as the program's entry point makes it. A `dbus-launch` on
// the PATH writes down every launch of a bus that is asked for; where the system's own one runs
// instead, what it leaves behind is found among this process's orphans.
//
// An ordinary start launches no bus and leaves nothing behind; a start that asks for the live link
// on its command line reaches for the bus, as the live link needs it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <filesystem>
#include <fstream>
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

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

// The processes whose parent is this one and whose name starts with "dbus" (a launched bus that
// was left to this process when its launcher ended), ended as they are found.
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
        if (parent != ::getpid() || command.rfind("dbus", 0) != 0) continue;
        ++found;
        ::kill(static_cast<pid_t>(std::stol(name)), SIGKILL);
    }
    return found;
}

struct StartResult {
    int launchesAsked = 0;
    int busesLeft = 0;
};

// The program started with `arguments` as its entry point starts it, with its windows brought up;
// then what it asked of the bus.
StartResult Start(const std::vector<std::string>& arguments) {
    test_support::TempFolder scratch("kv-session-bus");
    const fs::path bin = scratch.path() / "bin";
    const fs::path asked = scratch.path() / "launches";
    fs::create_directories(bin);
    {
        std::ofstream launcher(bin / "dbus-launch");
        launcher << "#!/bin/sh\necho \"$*\" >> '" << asked.string() << "'\nexit 1\n";
    }
    fs::permissions(bin / "dbus-launch", fs::perms::owner_all, fs::perm_options::add);
    qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + qgetenv("PATH"));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    qputenv("QT_QPA_PLATFORM", "xcb");
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    StartResult result;
    {
        SessionBusGuard guard;
        static int argc = 1;
        static char name[] = "kestrova";
        static char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        guard.Release();
        EXPECT_TRUE(qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty()) << "the environment is not put back";
        QtHost host;
        DBusConversation link;
        auto program = std::make_unique<Application>(host, fs::path(KV_DATA_DIR), scratch.path() / "data", &link);
        bool started = false;
        host.Run([&] { started = program->Run(arguments); });
        EXPECT_TRUE(started);
        host.SyncAll();
        QApplication::processEvents();
        EXPECT_TRUE(program->Splash().Visible());
        host.Run([&] {
            program->Splash().Timer1.Enabled = false;
            program->Splash().Unload();
        });
        program.reset();
    }
    std::ifstream in(asked);
    for (std::string line; std::getline(in, line);) ++result.launchesAsked;
    result.busesLeft = EndLeftBuses();
    return result;
}

TEST(SessionBusTest, AnOrdinaryStartLaunchesNoBus) {
    const StartResult r = Start({});
    EXPECT_EQ(r.launchesAsked, 0);
    EXPECT_EQ(r.busesLeft, 0);
}

TEST(SessionBusTest, TheLiveLinkAskedForOnTheCommandLineReachesForTheBus) {
    const StartResult r = Start({"/DDEML=TLW"});
    EXPECT_GT(r.launchesAsked + r.busesLeft, 0);
}

}  // namespace
}  // namespace kv::qt
