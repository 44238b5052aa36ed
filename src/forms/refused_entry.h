#pragma once
// The focus handed back to a box whose typed entry was refused.
//
// The box left for another has lost the focus by the time its check refuses the entry; the focus
// goes back to it, and the control that took the focus meanwhile loses it again without a check of
// its own (`SuppressRangeCheck` = -1 for that hand-back only). Once the focus is back the flag is
// 0 again: no later check, of this window or of another, is skipped because of the refusal, so an
// entry made afterwards in a box that kept the focus (a motion box of the main window, a field of
// the vehicle specs) is checked and applied like any other.

#include <functional>
#include <string>

namespace kv {

class Control;
class Form;
class Host;
class TextBox;
struct Session;

// How the entry of a box came to be checked.
enum class EntryCheck {
    // The box was left for another (a click, Tab, an arrow key): the person may already be typing
    // in the next box, so nothing may take the keyboard from it.
    Left,
    // The person asked for the entry: Return in the box, or the window's OK or action.
    Asked,
};

// Refuses a typed entry, however its check was reached: the box keeps its text as typed, with the
// refusal beside it (`TextBox::Refusal`) until it is edited again, so nothing worked from the box
// and nothing stored reads it, and every later way out says it again. A box left for another says
// no more and moves no focus; an entry asked for gets a "Warning" message box (exclamation, OK)
// above the box's own window, which is not left while it is up (Form::WarnedOver). True when the
// message box was shown: the caller then gives the box the focus back as its own rules say.
bool SayRefusal(Host& host, TextBox& box, const std::string& refusal, EntryCheck how);

// Whether the entry in `box` waits for its check before its window is left or its entries are
// stored: the box has the focus and no refusal stands beside it (one that stands is said by the way
// out, and never stored). It is checked whatever it held when the box got the focus: a refused
// entry typed again as it stood is the person's entry as much as any.
bool EntryWaitsForCheck(const TextBox& box);

// The check of a window's way out that keeps what was typed or takes the person elsewhere (OK,
// Back, the close box, Esc and Alt+F4 where they close it, another window taken, the program
// ended): the entry still in the box with the focus is checked by `checkPending` as a box left is
// (a refusal stands beside the box, with the text as typed); then the first box in tab order,
// shown and enabled (on its tab, which is selected), whose entry stands refused beside it says so
// in a message box and gets the focus. The text stays as typed and the refusal beside it, so that
// every later way out says it again until the person mends it. True when no entry stands refused:
// the window may go. False at once while a warning is up over the window.
// A window binds it as its Form::OnLeave; a Cancel that keeps nothing does not ask it.
bool EntriesLetWindowGo(Host& host, Session& session, Form& form, const std::function<void()>& checkPending);

// Gives `box` the focus back when it can take it; nothing happens to a box that has it already
// (its owner selects its text again as when it got the focus). False when it could not take it.
bool ReturnFocusToRefusedBox(Session& session, Control& box);

}  // namespace kv
