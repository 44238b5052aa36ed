/*
 * Measures a motion sweep from the texts of its start, end and step boxes, and makes the doubled
 * step text written back when a sweep is too large. When MeasureSweep cannot walk the typed range,
 * it falls back to StartAlone's one-value measure and marks the sweep unsweepable.
 */
#include "calcmenu/sweep_sizing.h"

#include <algorithm>
#include <cmath>

#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/stepped_range.h"

namespace kv {

SweepMeasure MeasureSweep(const std::string& startText, const std::string& endText, const std::string& stepText) {
    SweepMeasure m;
    const double a = Val(startText), b = Val(endText), d = Val(stepText);
    // CSng raises RunFault for a value beyond the Single range; the measure then keeps its default
    // count of 1.
    try {
        (void)CSng(a);
        (void)CSng(b);
        (void)CSng(d);
    } catch (const RunFault&) {
        m.sweepable = false;
        return m;
    }
    const SteppedRange range = StepRange(a, b, d);
    m.step = range.step;
    if (range.endless) {
        m = StartAlone(startText);
        m.sweepable = false;
        return m;
    }
    m.range = range;
    // The count is capped at kSweepCountCap so that it fits in an int.
    m.count = static_cast<int>(std::min<std::int64_t>(range.count, kSweepCountCap));
    return m;
}

SweepMeasure StartAlone(const std::string& start) {
    SweepMeasure m;
    m.range = StepRange(Val(start), Val(start), 0);
    return m;
}

std::string DoubledStepText(double step) {
    const float twice = 2.0f * static_cast<float>(step);
    std::string text = Format(twice, "####.000");
    // A step below .0005 rounds to zero under the mask, so the plain number is written instead.
    if (Val(text) == 0) text = NumTextSingle(twice);
    return text;
}

}  // namespace kv
