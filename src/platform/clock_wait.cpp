/*
 * Polls the host's seconds-since-midnight clock until the interval has passed, running events each
 * round if asked. It also returns when a reading falls below the start, which is taken as
 * midnight, or when the clock stays unchanged for kStoppedClockReadings readings in a row.
 */
#include "platform/clock_wait.h"

#include <chrono>
#include <thread>

#include "platform/host.h"

namespace kv {

void WaitOnClock(Host& host, double seconds, WhileWaiting events) {
    const double start = host.SecondsSinceMidnight();
    double previous = start;
    int unchanged = 0;
    for (;;) {
        if (events == WhileWaiting::RunEvents) host.DoEvents();
        const double now = host.SecondsSinceMidnight();
        // Zero or negative seconds return after the first reading.
        if (now >= start + seconds || now < start) return;
        if (now == previous) {
            if (++unchanged >= kStoppedClockReadings) return;
            // Sleeps only while the reading is unchanged, so a frozen clock ends the wait after at
            // least about two seconds; any change resets the count.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            unchanged = 0;
            previous = now;
        }
    }
}

}  // namespace kv
