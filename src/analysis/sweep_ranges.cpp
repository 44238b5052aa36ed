#include "analysis/sweep_ranges.h"

#include "platform/conv.h"

namespace kv {

int CountRangeValues(double start, double end, double step) {
    const float s = static_cast<float>(step);
    const float e = static_cast<float>(end);
    float v = static_cast<float>(start);
    int n = 0;
    while (s >= 0 ? v <= e : v >= e) {
        if (++n > kMaxRangeValues) return -1;
        v += s;
    }
    return n;
}

bool GraphRangeEndless(const std::function<std::string(int item)>& item) {
    const auto number = [&](int n) { return Val(Trim(item(n))); };
    if (number(6) >= 1 && CountRangeValues(number(7), number(8), number(9)) < 0) return true;
    return CountRangeValues(number(3), number(4), number(5)) < 0;
}

}  // namespace kv
