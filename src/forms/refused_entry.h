#pragma once
// The focus handed back to a box whose typed entry was refused.
//
// The box left for another has lost the focus by the time its check refuses the entry; the focus
// goes back to it, and the control that took the focus meanwhile loses it again without a check of
// its own (`SuppressRangeCheck` = -1 for that hand-back only). Once the focus is back the flag is
// 0 again: no later check, of this window or of another, is skipped because of the refusal, so an
// entry made afterwards in a box that kept the focus (a motion box of the main window, a field of
// the vehicle specs) is checked and applied like any other.

namespace kv {

class Control;
struct Session;

// Gives `box` the focus back when it can take it; nothing happens to a box that has it already
// (its owner selects its text again as when it got the focus). False when it could not take it.
bool ReturnFocusToRefusedBox(Session& session, Control& box);

}  // namespace kv
