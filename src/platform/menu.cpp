/*
 * Menus are controls of kind Menu whose items are found by scanning their form's controls, and a
 * user's choice raises Click only when the menu may take it.
 */
#include "platform/menu.h"

#include "platform/form.h"

namespace kv {

Menu::Menu(Control& container, std::string name, int index)
    : Control(&container, ControlKind::Menu, std::move(name), index) {}

std::vector<Menu*> Menu::Items() const {
    std::vector<Menu*> items;
    // Only menus whose container is this one are taken, so items nested below an item are left
    // out, and the order is that of the form's controls.
    for (Control* c : ParentForm().Controls()) {
        if (c->Kind() == ControlKind::Menu && c->Container() == this) items.push_back(static_cast<Menu*>(c));
    }
    return items;
}

void Menu::UserClick() {
    if (VisibleOnForm() && EnabledOnForm() && !IsSeparator()) Raise(OnClick);
}

}  // namespace kv
