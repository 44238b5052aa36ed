/*
 * Sets the library dialogs' font on a form and all of its controls.
 */
#include "forms/library_dialog_font.h"

namespace kv {

void UseLibraryDialogFont(Form& form, std::initializer_list<Appearance*> regular) {
    const FontSpec bold{"MS Sans Serif", 8.25, true, false, false};
    form.SetFont(bold);
    for (Control* c : form.Controls()) {
        if (auto* a = dynamic_cast<Appearance*>(c)) a->SetFont(bold);
    }
    // Runs after the loop, so a control listed in `regular` ends up not bold.
    for (Appearance* a : regular) a->FontBold = false;
}

}  // namespace kv
