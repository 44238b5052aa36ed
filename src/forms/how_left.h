#pragma once
// How a box that has just lost the focus was left, which decides how a refusal of its entry is
// said (see refused_entry.h).

#include "forms/refused_entry.h"

namespace kv {

class Control;

// For a box, list or grid one types in, the person may be typing there already (Left); for a
// button, an arrow or a check box the entry counts as asked for (Asked).
EntryCheck HowLeft(const Control& box);

}  // namespace kv
