#include "analysis/sweep_ranges.h"

#include "platform/conv.h"
#include "platform/stepped_range.h"

namespace kv {

int CountRangeValues(double start, double end, double step) {
    const SteppedRange range = StepRange(start, end, step);
    if (range.endless || range.count > kMaxRangeValues) return -1;
    return static_cast<int>(range.count);
}

bool GraphRangeEndless(const std::function<std::string(int item)>& item) {
    const auto number = [&](int n) { return Val(Trim(item(n))); };
    if (number(6) >= 1 && CountRangeValues(number(7), number(8), number(9)) < 0) return true;
    return CountRangeValues(number(3), number(4), number(5)) < 0;
}

}  // namespace kv
