#pragma once
// The desktop's session bus, reached by the live link to the data logger only, and never started
// by this program.
//
// A session bus is there when the environment names one (DBUS_SESSION_BUS_ADDRESS) or the user's
// own bus listens at $XDG_RUNTIME_DIR/bus. Where neither holds (a plain X login, a remote desktop),
// the bus library starts one on the first use of the bus (`dbus-launch --autolaunch`), and that bus
// outlives the program. So on such a desktop nothing in this process may reach for the bus: the
// guard below makes it unreachable for Qt's own use of it (the accessibility bridge as the first
// window is shown, the menu bar's look for a global menu, platform themes and input methods) for
// the whole run, and the live link says that it needs a bus (dbus_conversation.h) instead of
// starting one. Where a bus is there, nothing changes.

#include <QByteArray>
#include <QString>

namespace kv::qt {

class SessionBusGuard {
  public:
    // Before the QApplication is made: notes the session bus that is there and, where there is
    // none, makes the session bus unreachable for this process's own use of it.
    SessionBusGuard();
    // After the QApplication is made: Qt's own connection to the session bus is made now, while it
    // finds no bus, and keeps that answer for the rest of the run (the platform's accessibility
    // takes its look now too); then the environment is put back as it was, for the programs
    // started from here.
    void Release();
    ~SessionBusGuard() { Release(); }
    SessionBusGuard(const SessionBusGuard&) = delete;
    SessionBusGuard& operator=(const SessionBusGuard&) = delete;

  private:
    bool holding_ = false;
    QByteArray given_;  // the environment's address while the guard holds it
};

// The address of the session bus that is there, as the guard noted it at the start (or as it is
// now, where no guard was made); empty where there is none. Never an address that starts a bus.
QString LiveLinkBusAddress();

}  // namespace kv::qt
