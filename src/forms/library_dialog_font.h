#pragma once
// The font of the suspension library's open and save dialogs.

#include <initializer_list>

#include "platform/control.h"
#include "platform/form.h"

namespace kv {

// The dialogs' font: bold "MS Sans Serif" 8.25 on the form and every control, then regular on the
// controls in `regular`.
void UseLibraryDialogFont(Form& form, std::initializer_list<Appearance*> regular = {});

}  // namespace kv
