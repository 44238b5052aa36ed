/*
 * Works out the points of a stepped walk. StepRange fixes the step's direction, the count of
 * points and whether the end is reached, all once, and At derives each point from its index and
 * these fields.
 */
#include "platform/stepped_range.h"

#include <cmath>

namespace kv {

double SteppedRange::At(std::int64_t i) const {
    const double slack = kStepSlack * std::fabs(step);
    // When the end is reached, the last point is the end exactly as typed, not start plus a
    // rounded multiple of the step.
    if (i == count - 1 && reachesEnd) return end;
    const double v = start + static_cast<double>(i) * step;
    return std::fabs(v) <= slack ? 0.0 : v;
}

SteppedRange StepRange(double start, double end, double step) {
    SteppedRange r;
    r.start = start;
    r.end = end;
    // The step is turned to point towards the end, so the division below never gives a negative
    // count.
    if ((step > 0 && start > end) || (step < 0 && start < end)) step = -step;
    r.step = step;
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step)) {
        r.endless = true;
        r.count = kSteppedRangeCap;
        r.reachesEnd = false;
        return r;
    }
    if (step == 0) {
        r.endless = start != end;
        r.count = r.endless ? kSteppedRangeCap : 1;
        r.reachesEnd = !r.endless;
        return r;
    }
    const double steps = (end - start) / step;  // 0 or more: the step points to the end
    // Written as a negated test so that a quotient that overflowed to infinity also takes the cap.
    // Capped ranges never count as reaching their end.
    if (!(steps + kStepSlack < static_cast<double>(kSteppedRangeCap - 1))) {
        r.count = kSteppedRangeCap;
        r.reachesEnd = false;
        return r;
    }
    // Example: 0 to 0.3 by 0.1 gives steps = 2.9999999999999996. The floor of that plus the slack
    // is 3, so the count is 4, and reachesEnd holds because the remainder is within 1e-4.
    const double whole = std::floor(steps + kStepSlack);
    r.count = static_cast<std::int64_t>(whole) + 1;
    r.reachesEnd = std::fabs(steps - whole) <= kStepSlack;
    return r;
}

}  // namespace kv
