/*
 * Builds a timer whose Interval setter stores only 0 to 65535 and faults on anything else. Tick
 * raises OnTimer only while the timer is enabled, its interval is positive and its form is loaded.
 */
#include "platform/timer.h"

#include "platform/form.h"
#include "platform/run_fault.h"

namespace kv {

Timer::Timer(Control& container, std::string name, int index)
    : Control(&container, ControlKind::Timer, std::move(name), index) {
    Interval.Intercept([this](int v) {
        if (v < 0 || v > 65535) throw RunFault(FaultCode::InvalidCall);
        Interval.Store(v);
    });
}

void Timer::Tick() {
    if (Enabled && Interval > 0 && ParentForm().Loaded()) Raise(OnTimer);
}

}  // namespace kv
