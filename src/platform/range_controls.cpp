/*
 * Implements scroll bars and spin buttons. The scroll bar's Value, Min and Max setters are
 * intercepted, so a value set by code is checked against the range, and a new bound pulls Value
 * back inside it. The User methods stand for the person's actions: they take the focus before the
 * value moves, then raise Scroll or Change. Spin buttons only take the focus and raise their
 * event.
 */
#include "platform/range_controls.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/press_focus.h"
#include "platform/run_fault.h"

namespace kv {

ScrollBar::ScrollBar(Control& container, ControlKind kind, std::string name, int index)
    : Control(&container, kind, std::move(name), index) {
    Width.Store(kind == ControlKind::HScrollBar ? 1215 : 255);
    Height.Store(kind == ControlKind::HScrollBar ? 255 : 1215);
    Value.Intercept([this](int v) {
        // A value out of range set by code is a fault rather than being clamped, and Change
        // follows only when Store reports a new value.
        if (v != Clamp(v)) throw RunFault(FaultCode::InvalidCall);
        if (Value.Store(v)) Raise(OnChange);
    });
    Min.Intercept([this](int v) {
        Min.Store(v);
        // Storing directly skips this check and raises no Change when a narrowed range moves
        // Value.
        Value.Store(Clamp(Value));
    });
    Max.Intercept([this](int v) {
        Max.Store(v);
        Value.Store(Clamp(Value));
    });
}

// Min may exceed Max, so the bounds are ordered first: with Min 10 and Max 0, 15 becomes 10.
int ScrollBar::Clamp(int v) const { return std::clamp(v, std::min(Min(), Max()), std::max(Min(), Max())); }

// A scroll bar takes the focus when it is pressed, as the window system gives it, before its value
// moves: the box it leaves is checked first.
void ScrollBar::UserScroll(int value) {
    if (!EnabledOnForm()) return;
    UserFocus();
    Value.Store(Clamp(value));
    Raise(OnScroll);
}

void ScrollBar::UserChange(int value) {
    if (!EnabledOnForm()) return;
    UserFocus();
    if (Value.Store(Clamp(value))) Raise(OnChange);
}

void ScrollBar::UserStep(int direction, bool large) {
    const int step = large ? LargeChange() : SmallChange();
    // With Max below Min, a step towards Max lowers Value: from 50 with SmallChange 1, direction
    // +1 gives 49.
    const int sign = Max >= Min ? 1 : -1;
    UserChange(Value + direction * sign * step);
}

SpinButton::SpinButton(Control& container, std::string name, int index)
    : Control(&container, ControlKind::SpinButton, std::move(name), index) {
    Width.Store(255);
    Height.Store(375);
}

void SpinButton::UserSpinUp() {
    if (!VisibleOnForm() || !EnabledOnForm()) return;
    FocusForPress(*this);
    Raise(OnSpinUp);
}

void SpinButton::UserSpinDown() {
    if (!VisibleOnForm() || !EnabledOnForm()) return;
    FocusForPress(*this);
    Raise(OnSpinDown);
}

}  // namespace kv
