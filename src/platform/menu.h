#pragma once
// Menu items. A menu's container is the form (a menu of the menu bar) or its parent menu; its
// items are the menus whose container it is, in the order they were made. A caption of "-" makes a
// separator; "&" marks the access key. The shortcut is text such as "Ctrl+N".

#include <string>
#include <vector>

#include "platform/control.h"

namespace kv {

class Menu : public Control {
  public:
    Menu(Control& container, std::string name, int index = -1);

    Property<std::string> Caption{this, "Caption", ""};
    Property<std::string> Shortcut{this, "Shortcut", ""};
    Property<bool> Checked{this, "Checked", false};

    bool IsSeparator() const { return Caption() == "-"; }
    // The menu's items, in order.
    std::vector<Menu*> Items() const;

    // The person chooses the menu (or opens it, for a menu with items): Click, when it is visible
    // and enabled along with the menus above it.
    void UserClick() override;
};

}  // namespace kv
