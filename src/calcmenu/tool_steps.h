#pragma once
// Small pieces the calculation tools' set-ups and refreshes share.

#include "calcmenu/calc_menu.h"
#include "platform/run_fault.h"

namespace kv {

// Runs one step of a procedure whose failures are passed over (the load, the refresh).
template <class F>
void Step(F&& f) {
    try {
        f();
    } catch (const RunFault&) {}
}

// A main window narrower than this gets the narrow arrangement.
inline constexpr double kNarrowMainWindow = 10000;

// 1000 twips when the main window is narrow (or its width is unknown), else 0: how much further the
// tool windows keep their lower parts down in the narrow arrangement.
inline double NarrowMainWindowExtra(CalcMenu& menu) {
    const double mainWidth = menu.Hooks().MainWindowWidth ? menu.Hooks().MainWindowWidth() : kNarrowMainWindow;
    return mainWidth < kNarrowMainWindow ? 1000 : 0;
}

}  // namespace kv
