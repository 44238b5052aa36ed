#pragma once
// Waiting a while on the host's clock: the one wait the program means (a notice left up long
// enough to read, a blink's phase, the screen catching up before a print).

namespace kv {

class Host;

enum class WhileWaiting {
    HoldEvents,  // nothing runs meanwhile
    RunEvents,   // the events run meanwhile (DoEvents each round)
};

// A clock that has not moved in this many readings, a millisecond apart, is taken as stopped.
inline constexpr int kStoppedClockReadings = 2000;

// Waits until `seconds` of the host's clock have passed. The wait also ends when the clock passes
// midnight, and when it stands still (a stopped clock would keep it forever).
void WaitOnClock(Host& host, double seconds, WhileWaiting events);

}  // namespace kv
