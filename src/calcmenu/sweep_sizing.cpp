#include "calcmenu/sweep_sizing.h"

#include <cmath>

#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

SweepMeasure MeasureSweep(const std::string& startText, const std::string& endText, const std::string& stepText) {
    SweepMeasure m;
    float a = 0, b = 0, d = 0;
    try {
        a = CSng(Val(startText));
        b = CSng(Val(endText));
        d = CSng(Val(stepText));
    } catch (const RunFault&) {
        m.sweepable = false;
        return m;
    }
    if ((d > 0 && a > b) || (d < 0 && a < b)) d = -d;
    m.step = d;
    if (d == 0) {
        m.sweepable = a == b;
        return m;
    }
    int n = 0;
    for (float x = a; d >= 0 ? x <= b : x >= b; x = x + d) {
        if (++n >= kSweepCountCap) break;
    }
    m.count = n;
    return m;
}

std::string DoubledStepText(float step) {
    const float twice = 2.0f * step;
    std::string text = Format(twice, "####.000");
    if (Val(text) == 0) text = NumTextSingle(twice);
    return text;
}

}  // namespace kv
