/*
 * Implements TabStrip. It keeps each tab's caption and hidden flag in vectors sized to Tabs, and
 * the intercepts on Tabs and Tab check new values and keep those vectors and the selection in
 * step. A map gives each child control its tab, which ShowsChild compares with the selected Tab.
 */
#include "platform/tab_strip.h"

#include "platform/run_fault.h"

namespace kv {

TabStrip::TabStrip(Control& container, std::string name, int index)
    : Control(&container, ControlKind::TabStrip, std::move(name), index), Appearance(this, kButtonFace) {
    Width.Store(4815);
    Height.Store(3615);
    // Sized from Tabs' default here, because the intercepts below run only for later assignments.
    captions_.resize(static_cast<std::size_t>(Tabs()));
    hidden_.resize(captions_.size(), false);
    // Growing keeps the existing captions and adds empty, shown tabs. Shrinking below the selected
    // tab moves the selection to the new last tab with Store, not by assigning Tab, so the Tab
    // intercept below does not raise Click for it.
    Tabs.Intercept([this](int v) {
        if (v < 1) throw RunFault(FaultCode::InvalidCall);
        captions_.resize(static_cast<std::size_t>(v));
        hidden_.resize(static_cast<std::size_t>(v), false);
        Tabs.Store(v);
        if (Tab >= v) Tab.Store(v - 1);
        Touch();
    });
    Tab.Intercept([this](int v) {
        if (v < 0 || v >= Tabs) throw RunFault(FaultCode::InvalidCall);
        const int previous = Tab;
        // When Store returns false, neither PreviousTab nor Click changes.
        if (!Tab.Store(v)) return;
        // Set before Click is raised, so the handler can read which tab was selected before.
        previous_tab_ = previous;
        Raise(OnClick);
    });
}

const std::string& TabStrip::TabCaption(int tab) const {
    if (tab < 0 || tab >= Tabs) throw RunFault(FaultCode::SubscriptOutOfRange);
    return captions_[static_cast<std::size_t>(tab)];
}

void TabStrip::SetTabCaption(int tab, std::string caption) {
    if (tab < 0 || tab >= Tabs) throw RunFault(FaultCode::SubscriptOutOfRange);
    captions_[static_cast<std::size_t>(tab)] = std::move(caption);
    Touch();
}

bool TabStrip::TabVisible(int tab) const {
    if (tab < 0 || tab >= Tabs) throw RunFault(FaultCode::SubscriptOutOfRange);
    return !hidden_[static_cast<std::size_t>(tab)];
}

void TabStrip::SetTabVisible(int tab, bool visible) {
    if (tab < 0 || tab >= Tabs) throw RunFault(FaultCode::SubscriptOutOfRange);
    if (hidden_[static_cast<std::size_t>(tab)] == !visible) return;
    hidden_[static_cast<std::size_t>(tab)] = !visible;
    Touch();
    // Only hiding the selected tab moves the selection. If every tab is hidden, the selection
    // stays on the hidden tab.
    if (visible || tab != Tab) return;
    for (int t = 0; t < Tabs; ++t) {
        if (!hidden_[static_cast<std::size_t>(t)]) {
            // Assigning Tab goes through its intercept, so choosing the new tab raises Click.
            Tab = t;
            return;
        }
    }
}

void TabStrip::Place(const Control& control, int tab) {
    // Only direct children of this strip can be placed. A negative tab is refused, but the tab is
    // not checked against Tabs.
    if (control.Container() != this || tab < 0) throw RunFault(FaultCode::InvalidCall);
    pages_[&control] = tab;
    Touch();
}

int TabStrip::PageOf(const Control& control) const {
    auto it = pages_.find(&control);
    // A control that was never placed is on tab 0.
    return it == pages_.end() ? 0 : it->second;
}

void TabStrip::UserSelectTab(int tab) {
    // Ignored while the strip is hidden or disabled, or when the tab is hidden. A tab outside the
    // tabs faults in TabVisible.
    if (VisibleOnForm() && EnabledOnForm() && TabVisible(tab)) Tab = tab;
}

}  // namespace kv
