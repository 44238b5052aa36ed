// The one wait on the clock: how long it lasts by the host's clock, whether the events run meanwhile,
// and how it ends at midnight and on a clock that stands still.
#include "platform/clock_wait.h"

#include <gtest/gtest.h>

#include "platform/scripted_host.h"

namespace kv {
namespace {

TEST(ClockWaitTest, LastsUntilTheClockHasMovedOnByTheTimeAskedForOrPassesMidnightOrStandsStill) {
    const struct {
        const char* name;
        double start;
        double stepPerRead;
        double seconds;
        WhileWaiting events;
        int doEvents;  // one round per reading after the first
    } cases[] = {
        // Readings 100.25, 100.5, 100.75, 101: the fourth reaches the second asked for.
        {"a second, running the events", 100, 0.25, 1, WhileWaiting::RunEvents, 4},
        {"a second, holding the events", 100, 0.25, 1, WhileWaiting::HoldEvents, 0},
        // 86399.75, then 0.0 past midnight: the wait ends there, not a day later.
        {"across midnight", 86399.5, 0.25, 2, WhileWaiting::RunEvents, 2},
        // The same reading every time: the wait gives up after the stopped clock's readings.
        {"a clock standing still", 500, 0, 1, WhileWaiting::RunEvents, kStoppedClockReadings},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        host.SetClock(c.start, c.stepPerRead);
        WaitOnClock(host, c.seconds, c.events);
        EXPECT_EQ(host.DoEventsCount(), c.doEvents) << c.name;
    }
}

}  // namespace
}  // namespace kv
