#pragma once
// The calculation tools as the menu sees them: per mode a set-up (run while the window loads, after
// its layout), a section of the live refresh, and the action of the action button. An empty member
// does nothing; a tool without an action keeps its action button disabled.

#include <cstdint>
#include <functional>

namespace kv {

class CalcMenu;

struct CalcTool {
    std::function<void(CalcMenu&)> SetUp;
    std::function<void(CalcMenu&)> Refresh;
    // True when the action ran to its end (the window then closes); false when the tool refused
    // and the window stays open.
    std::function<bool(CalcMenu&)> Action;
};

CalcTool CalcToolFor(std::int16_t mode);

}  // namespace kv
