#pragma once
// The desktop's session bus, reached by the live link to the data logger only.
//
// Where the environment names no session bus (DBUS_SESSION_BUS_ADDRESS unset: a plain X login, a
// remote desktop), the first use of the bus starts one (`dbus-launch --autolaunch`), which outlives
// the program. Qt's accessibility bridge looks for the bus as the first window is shown, so every
// start would wait for a launch and leave a bus behind. The guard below turns Qt's own look away on
// such a desktop; the live link, once asked for, reaches the bus at the address below, launching it
// then as before. Where the environment names a bus, nothing changes: it is there already.

#include <QString>

namespace kv::qt {

class SessionBusGuard {
  public:
    // Before the QApplication is made: notes the bus the environment names and, where it names
    // none, makes the session bus unreachable for this process's own use of it.
    SessionBusGuard();
    // After the QApplication is made: lets the platform's accessibility take its look now (it finds
    // no bus) and puts the environment back as it was, for the programs started from here.
    void Release();
    ~SessionBusGuard() { Release(); }
    SessionBusGuard(const SessionBusGuard&) = delete;
    SessionBusGuard& operator=(const SessionBusGuard&) = delete;

  private:
    bool holding_ = false;
};

// The address the live link connects to: the session bus the environment named at the start (or
// names now, where no guard was made), else a bus started for the desktop's user ("autolaunch:").
QString LiveLinkBusAddress();

}  // namespace kv::qt
