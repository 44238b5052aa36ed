#pragma once
// What the last conversion of units did to one text (a cell of the suspension, the gain dive).

#include <cstdint>
#include <string>

namespace kv {

// A text's forms around the last conversion of units that changed it: the text the conversion
// replaced, the text it wrote, and its direction (1 to metric, 0 to inches; -1: none yet).
struct ConvertedCellText {
    std::string replaced;
    std::string written;
    std::int16_t direction = -1;
};

}  // namespace kv
