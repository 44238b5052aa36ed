#pragma once
// A tab control: captioned tabs, each a page of controls. The controls that lie in it belong to
// one of its tabs (tab 0 unless placed on another) and show only while their tab is selected.

#include <map>
#include <string>
#include <vector>

#include "platform/control.h"

namespace kv {

class TabStrip : public Control, public Appearance {
  public:
    TabStrip(Control& container, std::string name, int index = -1);

    // The number of tabs; fewer tabs drop the last captions.
    Property<int> Tabs{this, "Tabs", 3};
    // The selected tab, 0 first; selecting another raises Click (with PreviousTab telling which was
    // selected before). A value outside the tabs is an invalid procedure call.
    Property<int> Tab{this, "Tab", 0};

    const std::string& TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string caption);
    int PreviousTab() const { return previous_tab_; }
    // Whether a tab shows in the strip (all do at first). Hiding the selected tab selects the first
    // tab still shown, if any; a tab outside the tabs is out of range.
    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool visible);

    // Puts a control of this container on a tab.
    void Place(const Control& control, int tab);
    int PageOf(const Control& control) const;

    // The person selects a tab.
    void UserSelectTab(int tab);

    bool Focusable() const override { return true; }
    bool ShowsChild(const Control& child) const override { return PageOf(child) == Tab; }

  private:
    std::vector<std::string> captions_;
    std::vector<bool> hidden_;
    std::map<const Control*, int> pages_;
    int previous_tab_ = 0;
};

}  // namespace kv
