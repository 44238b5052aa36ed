#pragma once
// Scroll bars and spin buttons.

#include <functional>
#include <string>

#include "platform/control.h"

namespace kv {

// Value lies between Min and Max (Min may be the larger); a value outside is an invalid procedure
// call. A change of Value, by code or by the person, raises Change; dragging the thumb raises
// Scroll instead.
class ScrollBar : public Control {
  public:
    Property<int> Min{this, "Min", 0};
    Property<int> Max{this, "Max", 32767};
    Property<int> Value{this, "Value", 0};
    Property<int> SmallChange{this, "SmallChange", 1};
    Property<int> LargeChange{this, "LargeChange", 1};

    std::function<void()> OnChange;
    std::function<void()> OnScroll;

    // The thumb is being dragged to a value (kept within the range): Scroll.
    void UserScroll(int value);
    // The value was changed by the arrows, the track or the end of a drag (kept within the range):
    // Change, when it differs.
    void UserChange(int value);
    // An arrow (steps of SmallChange) or the track (steps of LargeChange), -1 towards Min, +1
    // towards Max.
    void UserStep(int direction, bool large);

    bool Focusable() const override { return true; }

  protected:
    ScrollBar(Control& container, ControlKind kind, std::string name, int index);

  private:
    int Clamp(int v) const;
};

class HScrollBar : public ScrollBar {
  public:
    HScrollBar(Control& container, std::string name, int index = -1)
        : ScrollBar(container, ControlKind::HScrollBar, std::move(name), index) {}
};

class VScrollBar : public ScrollBar {
  public:
    VScrollBar(Control& container, std::string name, int index = -1)
        : ScrollBar(container, ControlKind::VScrollBar, std::move(name), index) {}
};

// Two arrow buttons; each press raises SpinUp or SpinDown.
class SpinButton : public Control {
  public:
    SpinButton(Control& container, std::string name, int index = -1);

    Property<int> Orientation{this, "Orientation", 0};  // 0 vertical, 1 horizontal

    std::function<void()> OnSpinUp;
    std::function<void()> OnSpinDown;

    void UserSpinUp();
    void UserSpinDown();
};

}  // namespace kv
