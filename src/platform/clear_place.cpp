/*
 * Decides which controls a tip window must keep clear of, and finds a place for that window. The
 * three predicates test a control's kind and whether it is shown through its containers, and for
 * typed entry also enabled. PlaceClearOf searches positions built from the screen edges and from a
 * gap beside each given area, and keeps the nearest one that fits.
 */
#include "platform/clear_place.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/basic_controls.h"
#include "platform/control.h"

namespace kv {

namespace {

// The kinds of control a person types into or picks from.
bool EntryKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::Grid:
        case ControlKind::DriveListBox:
        case ControlKind::DirListBox:
        case ControlKind::FileListBox: return true;
        default: return false;
    }
}

}  // namespace

bool TakesEntries(const Control& control) {
    // Entry requires the control to be both shown and enabled through every container.
    return EntryKind(control.Kind()) && control.VisibleOnForm() && control.EnabledOnForm();
}

bool TakesClicks(const Control& control) {
    // Entry kinds count for clicks whenever they are shown, even when disabled.
    if (EntryKind(control.Kind())) return control.VisibleOnForm();
    switch (control.Kind()) {
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::CommandButton:
        case ControlKind::TabStrip:
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar:
        case ControlKind::SpinButton: break;
        case ControlKind::Label:
            // A label counts only when it has a Click handler.
            if (control.OnClick) break;
            return false;
        default: return false;
    }
    return control.VisibleOnForm();
}

bool IsBanner(const Control& control) {
    // Only a label directly inside a picture box with a nonzero BorderStyle qualifies.
    if (control.Kind() != ControlKind::Label || control.Container() == nullptr) return false;
    if (control.Container()->Kind() != ControlKind::PictureBox) return false;
    return static_cast<const Label&>(control).BorderStyle() != 0 && control.VisibleOnForm();
}

std::optional<ScreenArea> PlaceClearOf(const ScreenArea& window, const ScreenArea& screen,
                                       const std::vector<ScreenArea>& clearOf, int gap) {
    const auto clear = [&clearOf](const ScreenArea& at) {
        return std::none_of(clearOf.begin(), clearOf.end(), [&at](const ScreenArea& a) { return at.Overlaps(a); });
    };
    // The window does not move when its current place overlaps nothing.
    if (clear(window)) return window;
    // Where an edge of the window may stand: where it stands now, at the screen's edges, and a gap
    // beyond either side of every area.
    std::vector<int> lefts{window.left, screen.left, screen.Right() - window.width};
    std::vector<int> tops{window.top, screen.top, screen.Bottom() - window.height};
    for (const ScreenArea& a : clearOf) {
        lefts.push_back(a.Right() + gap);
        lefts.push_back(a.left - gap - window.width);
        tops.push_back(a.Bottom() + gap);
        tops.push_back(a.top - gap - window.height);
    }
    std::optional<ScreenArea> best;
    // Squared distances use 64 bits, so pixel offsets in the tens of thousands cannot overflow
    // int.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const int top : tops) {
        for (const int left : lefts) {
            const ScreenArea at{left, top, window.width, window.height};
            const std::int64_t dx = left - window.left;
            const std::int64_t dy = top - window.top;
            const std::int64_t distance = dx * dx + dy * dy;
            // The strict comparison keeps the first candidate found at any given distance,
            // scanning tops in the outer loop and lefts in the inner loop. A candidate must lie
            // wholly on the screen and overlap no area.
            if (distance >= nearest || !screen.Holds(at) || !clear(at)) continue;
            nearest = distance;
            best = at;
        }
    }
    // Empty when no combination of candidate edges is both on the screen and clear.
    return best;
}

}  // namespace kv
