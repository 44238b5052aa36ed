#pragma once
// How a box that has just lost the focus was left, which decides how a refusal of its entry is
// said (see refused_entry.h).

#include "forms/refused_entry.h"

namespace kv {

class Control;

// Left for any other control of its window (a box, a list, a button, an arrow, a check box): the
// person may already be typing or clicking there, so the refusal is said beside the box (Left).
// Asked only while the box still has the focus or no control of its window has it (its entry
// checked in place by a command).
EntryCheck HowLeft(const Control& box);

}  // namespace kv
