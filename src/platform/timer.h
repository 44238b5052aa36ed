#pragma once
// A timer: while enabled with an interval above 0 its Timer event runs every Interval
// milliseconds. The headless model only holds the settings; the GUI (or a test, through Tick)
// drives the ticks.

#include <functional>
#include <string>

#include "platform/control.h"

namespace kv {

class Timer : public Control {
  public:
    Timer(Control& container, std::string name, int index = -1);

    // Milliseconds; 0 stops the timer.
    Property<int> Interval{this, "Interval", 0};

    std::function<void()> OnTimer;

    // One tick: raises Timer when the timer is enabled, its interval above 0 and its form loaded.
    void Tick();
};

}  // namespace kv
