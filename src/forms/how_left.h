#pragma once
// How a box that has just lost the focus was left, which decides how a refusal of its entry is
// said (see refused_entry.h).

#include "forms/refused_entry.h"

namespace kv {

class Control;
class Form;

// Left for any other control of its window (a box, a list, a button, an arrow, a check box): the
// person may already be typing or clicking there, so the refusal is said beside the box (Left).
// Asked only while the box still has the focus or no control of its window has it (its entry
// checked in place by a command).
EntryCheck HowLeft(const Control& box);

// Return in a box moves the focus on, as Tab does, and asks for the entry of the box it leaves.
// Every window whose boxes are checked as they are left keeps one of these, moves on with it and
// asks it how a box was left, so that the rule is the same in each.
class EntryAsking {
  public:
    // The form's FocusNext, the control that had the focus having its entry asked for.
    bool MoveOn(Form& form, bool backward = false);
    // Asked for the box MoveOn leaves, while it moves; otherwise HowLeft(box).
    EntryCheck HowLeft(const Control& box) const;

  private:
    const Control* asked_ = nullptr;
};

}  // namespace kv
