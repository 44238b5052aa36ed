#include "platform/qt/session_bus.h"

#include <QAccessible>
#include <QByteArray>
#include <QtGlobal>

namespace kv::qt {

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// An address of no transport: the bus library refuses it at once, without a launch or a socket.
constexpr const char* kNoBus = "disabled:";

// The address named at the guard's making; empty before.
QString& NotedAddress() {
    static QString address;
    return address;
}

}  // namespace

SessionBusGuard::SessionBusGuard() {
    const QString given = qEnvironmentVariable(kAddressVariable);
    NotedAddress() = given.isEmpty() ? QStringLiteral("autolaunch:") : given;
    if (!given.isEmpty()) return;
    holding_ = qputenv(kAddressVariable, kNoBus);
}

void SessionBusGuard::Release() {
    if (!holding_) return;
    holding_ = false;
    // The platform's accessibility bridge is made on the first question; it reads the address now.
    (void)QAccessible::isActive();
    qunsetenv(kAddressVariable);
}

QString LiveLinkBusAddress() {
    if (!NotedAddress().isEmpty()) return NotedAddress();
    const QString given = qEnvironmentVariable(kAddressVariable);
    return given.isEmpty() || given == QLatin1String(kNoBus) ? QStringLiteral("autolaunch:") : given;
}

}  // namespace kv::qt
