#include "analysis/sweep_ranges.h"

#include "platform/conv.h"

namespace kv {

int CountRangeValues(double start, double end, double step) {
    const float s = static_cast<float>(step);
    const float e = static_cast<float>(end);
    float v = static_cast<float>(start);
    // A range that starts at its end is that one value, whatever its step (a blank one too).
    if (v == e) return 1;
    int n = 0;
    while (s >= 0 ? v <= e : v >= e) {
        if (++n > kMaxRangeValues) return -1;
        v += s;
    }
    return n;
}

bool GraphRangeEndless(const std::function<std::string(int item)>& item) {
    const auto number = [&](int n) { return Val(Trim(item(n))); };
    // A range none of whose boxes was filled in is one left blank, not a range of the one value 0.
    const auto endless = [&](int first) {
        const bool blank = Trim(item(first)).empty() && Trim(item(first + 1)).empty() && Trim(item(first + 2)).empty();
        return blank || CountRangeValues(number(first), number(first + 1), number(first + 2)) < 0;
    };
    if (number(6) >= 1 && endless(7)) return true;
    return endless(3);
}

}  // namespace kv
