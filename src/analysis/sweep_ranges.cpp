/*
 * Counts a stepped range's values through StepRange, giving -1 for an endless range or one past
 * kMaxRangeValues, and uses that count to refuse a graph set-up with an endless range.
 */
#include "analysis/sweep_ranges.h"

#include "model/sweep_set_up.h"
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
    const auto count = [&](const SetUpRangeItems& r) {
        return CountRangeValues(number(r.start), number(r.end), number(r.step));
    };
    // The secondary range is checked only when the secondary-motion item reads 1 or more.
    if (number(kSetUpSecondaryMotion) >= 1 && count(kSetUpSecondaryRange) < 0) return true;
    return count(kSetUpPrimaryRange) < 0;
}

}  // namespace kv
