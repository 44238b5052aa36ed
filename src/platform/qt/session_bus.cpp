#include "platform/qt/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QByteArray>
#include <QDBusConnection>
#include <QFile>
#include <QtGlobal>

namespace kv::qt {

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// An address of no transport: the bus library refuses it at once, without a launch or a socket.
constexpr const char* kNoBus = "disabled:";

// The session bus that is there without starting one: the one the environment names, else the
// user's own bus socket; empty where there is none. An address that would start a bus where it
// finds none ("autolaunch:") names none.
QString BusThere() {
    const QString given = qEnvironmentVariable(kAddressVariable);
    if (!given.isEmpty()) {
        return given == QLatin1String(kNoBus) || given.contains(QLatin1String("autolaunch:")) ? QString() : given;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {};
    const QByteArray path = QFile::encodeName(runtime) + "/bus";
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid()) return {};
    // Every byte of the path but the few an address may carry as they are is written as %XX.
    QByteArray address = "unix:path=";
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '-' ||
                           c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
        if (plain)
            address += c;
        else
            address += '%' + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return QString::fromLatin1(address);
}

struct Noted {
    bool made = false;  // a guard noted the bus
    QString address;
};

Noted& NotedBus() {
    static Noted noted;
    return noted;
}

}  // namespace

SessionBusGuard::SessionBusGuard() {
    NotedBus() = {true, BusThere()};
    if (!NotedBus().address.isEmpty()) return;
    given_ = qgetenv(kAddressVariable);
    holding_ = qputenv(kAddressVariable, kNoBus);
}

void SessionBusGuard::Release() {
    if (!holding_) return;
    holding_ = false;
    // The platform's accessibility bridge is made on the first question; it reads the address now.
    (void)QAccessible::isActive();
    // Qt makes its own session connection once and keeps it, failed or not: made now, it stays
    // without a bus, and no later use of it in Qt starts one.
    (void)QDBusConnection::sessionBus().isConnected();
    if (given_.isEmpty())
        qunsetenv(kAddressVariable);
    else
        qputenv(kAddressVariable, given_);
}

QString LiveLinkBusAddress() { return NotedBus().made ? NotedBus().address : BusThere(); }

}  // namespace kv::qt
