#pragma once
// The history log's one writer: the push of the current suspension into slot 0 (a refresh) or
// slot 1 (a suspension added for comparison, the older entries moving down one slot).

#include <cstdint>
#include <string>
#include <string_view>

#include "model/model.h"

namespace kv {

// Push modes.
inline constexpr std::int16_t kPushRefreshCurrent = 1;    // slot 0 from the current suspension
inline constexpr std::int16_t kPushAddForComparison = 0;  // older entries down, slot 1 from it

// The level code of a spec text: its value rounded to a whole number (halves to even) is "3" above
// 2, "2" for 1 and 2, "1" for 0 and below (a blank or non-numeric text, too). A value beyond the
// 16-bit range counts as above 2 or below 0 by its sign.
std::string HistoryLevelCode(std::string_view specText);

// Mode 1 refreshes slot 0 from the current suspension; any other mode moves every entry from slot
// 1 down one slot (the last slot of the record drops off) and writes the current suspension into
// slot 1, with the graph mark `GraphLastSuspension`. Either way `CurrentFileName` and
// `CurrentCategory` are recomputed from `CurrentFilePath`, and slot 0's save mark is cleared.
void PushCurrentToHistory(Model& m, std::int16_t mode);

}  // namespace kv
