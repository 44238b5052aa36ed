#pragma once
// What the specs grid's handlers and the bulk edit commands call of the rest of the main window.
// Every hook may be left empty (a test, or a window that does not offer the step); an empty hook
// does nothing.

#include <functional>

namespace kv {

struct ShellHooks {
    // The main-screen refresh `DrawTabs`.
    std::function<void()> DrawTabs;
    // `CommitGridCell`: stores a pending entry of the cell editor and moves by `EditMoveKey`.
    std::function<void()> CommitGridCell;
    // The Preferences command: loads the preferences window and shows it without waiting.
    std::function<void()> ShowPreferences;
    // Unloads, loads and shows the calculation menu `frmCalcData` without waiting, for the tool
    // already set in `CalcMenuMode`.
    std::function<void()> OpenCalcMenu;
};

inline void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace kv
