/*
 * Works out readable axis scales. NicePass picks a step of a mantissa times a power of ten that
 * fits the span in a few whole divisions, and snaps the bottom to that step. ComputeNiceAxisScale
 * runs it once, or, for a range across zero, a second time over the larger side from zero, then
 * stretches that scale over the smaller side. DegreeAxisScale takes its place for cycle angles,
 * the mask functions pick decimals by span, and FineGridSubdivisions splits a major division.
 */
#include "graphs/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/conv.h"

namespace kv {
namespace {

double Whole(double v) { return std::floor(v); }

// One pass of the nice scale over min..max: the step, the count and bottom..top.
struct Pass {
    double step = 0;
    int count = 0;
    double bottom = 0;
    double top = 0;
};

Pass NicePass(double max, double min) {
    static constexpr double kMantissas[] = {5, 10, 2.5, 2, 4, 8, 3, 6};
    Pass p;
    p.bottom = min;
    const double r = (max - min) / 10000;
    // The power of ten of the span. A span too small for any power leaves the exponent at 0; a
    // span above 1e6 reaches past the fifth power so that the divisions still cover it.
    int e = 0;
    // e is set so that span/u lies in 10..100 for any span the search reaches: a span of 20 gives
    // e 1 and u 1, a span of 100 gives e 2 and u 10.
    if (std::fabs(r) > 0) {
        int i = 0;
        if (std::fabs(r) * std::pow(10.0, i) >= 10) {
            while (std::fabs(r) * std::pow(10.0, i - 1) >= 10) --i;
            e = 5 - i;
        } else {
            for (i = 1; i <= 12; ++i) {
                if (std::fabs(r) * std::pow(10.0, i) >= 10) {
                    e = 5 - i;
                    break;
                }
            }
        }
    }
    const double sign = r < 0 ? -1 : 1;
    const double u = std::pow(10.0, e - 1);
    double bestFraction = 0;
    double bestMantissa = 0;
    int bestCount = 0;
    bool taken = false;
    for (double m : kMantissas) {
        const double n = std::fabs(max - min) / (m * u);
        const double f = n - Whole(n + 0.0001);
        // Among inexact fits, the mantissa leaving the largest fraction is kept, with its count
        // rounded up so that the top can cover max; a hair under a whole number gives a small
        // negative f and never counts.
        if (n > 2.5 && n < 11.5 && f > bestFraction) {
            bestFraction = f;
            bestMantissa = m;
            bestCount = static_cast<int>(Whole(n + 1.0001));
        }
        // An exact whole count wins at once, in kMantissas order. Example: for 0..100, u is 10;
        // mantissa 5 gives n 2 and 10 gives 1, both too few, and 2.5 gives exactly 4, so the step
        // is 25 with 4 divisions.
        if (n > 2.5 && n < 11.5 && std::fabs(f) < 0.001) {
            p.step = sign * m * u;
            p.count = static_cast<int>(Whole(n + 0.0001));
            taken = true;
            break;
        }
    }
    if (!taken) {
        if (bestMantissa != 0) {
            p.step = sign * bestMantissa * u;
            p.count = bestCount;
        } else {
            p.step = sign * 5 * u;
            p.count = 0;
        }
    }
    if (p.count <= 1) p.count = 4;
    // Three to five divisions become six to ten of half the step: the 0..100 example ends as 8
    // steps of 12.5.
    if (p.count == 3 || p.count == 4 || p.count == 5) {
        p.count *= 2;
        p.step /= 2;
    }
    // A zero bottom stays; any other is floored to a multiple of the step, the 0.0001 keeping a
    // min already on a multiple from dropping a step.
    if (p.bottom != 0) p.bottom = p.step * Whole(p.bottom / p.step + 0.0001);
    p.top = p.bottom + p.count * p.step;
    // Example: max 23, min 3 gives 8 steps of 2.5 from 2.5 to 22.5, so the top becomes 25 with 9
    // divisions.
    if (p.top < max) {
        p.top += p.step;
        ++p.count;
    }
    return p;
}

}  // namespace

AxisScale DegreeAxisScale(double max, double min, bool cycleMarks) {
    const double span = max - min;
    double step = 5;
    if (span > 600) {
        step = 90;
    } else if (span > 300) {
        step = 60;
    } else if (span > 100) {
        step = 30;
    } else if (span > 50) {
        step = 10;
    }
    AxisScale s;
    // The top is one step above the floored max, so 0..720 becomes 0..810 in 9 steps of 90.
    s.bottom = step * Whole(min / step);
    s.top = step * (1 + Whole(max / step));
    s.count = static_cast<int>(std::lround((s.top - s.bottom) / step));
    if (s.count < 5) {
        s.count *= 2;
        step /= 2;
    }
    s.step = step;
    if (cycleMarks) {
        for (int i = 0; i <= s.count; ++i) {
            const double v = s.bottom + i * step;
            if (v == 360 || v == 720) {
                s.labels.push_back("TDC");
            } else if (v == 180 || v == 540) {
                s.labels.push_back("BDC");
            } else {
                s.labels.push_back(Trim(NumText(v)));
            }
        }
    }
    return s;
}

AxisScale ComputeNiceAxisScale(double& max, double& min, bool degreeAxis, bool cycleMarks) {
    if (degreeAxis) return DegreeAxisScale(max, min, cycleMarks);
    const Pass first = NicePass(max, min);
    AxisScale s{first.top, first.bottom, first.count, first.step, {}};
    // Only a first pass straddling zero goes on; the caller's smaller-side limit is then set to 0
    // and the larger side is scaled alone.
    if (!(first.bottom < 0 && 0 < first.top)) return s;

    if (std::fabs(first.top) > std::fabs(first.bottom)) {
        // The positive side is larger: scale 0..max, then reach down to the first pass's bottom.
        min = 0;
        const Pass second = NicePass(max, min);
        double step = second.step;
        double top = second.top;
        double bottom = step * Whole(first.bottom / step);
        int count = second.count;
        if ((top - bottom) / step > 12) {
            step *= 2;
            top = step * Whole(top / step + 0.5);
            bottom = step * Whole(bottom / step);
            count = std::abs(static_cast<int>(Whole(top / step + 0.5)));
        }
        return AxisScale{top, bottom, count, step, {}};
    }
    // The negative side is larger or equal: scale min..0, then reach up to the first pass's top,
    // rounded outwards so that no data is cut off.
    max = 0;
    const Pass second = NicePass(max, min);
    double step = second.step;
    double bottom = second.bottom;
    // Example: max 30, min -80 gives a first pass of -80..30; the second pass over -80..0 gives
    // step 10 with 8 divisions, and the top is 10 x ceil(3) = 30, so the count 8 is the negative
    // side's.
    double top = step * std::ceil(first.top / step - 1e-9);
    int count = second.count;
    if ((top - bottom) / step > 12) {
        step *= 2;
        top = step * Whole(top / step + 0.5);
        bottom = bottom < 0 ? step * Whole(bottom / step) : step * Whole(bottom / step + 0.5);
        count = std::abs(static_cast<int>(Whole(bottom / step + 0.5)));
    }
    return AxisScale{top, bottom, count, step, {}};
}

std::string YAxisLabelFormat(double span) {
    span = std::fabs(span);
    if (span < 0.01) return ".00000";
    if (span < 20) return ".000";
    if (span < 200) return ".00";
    if (span > 1000) return "####0";
    return "#####.0";
}

std::string XAxisLabelFormat(double span) {
    span = std::fabs(span);
    if (span < 0.01) return ".00000";
    if (span < 1) return ".000";
    if (span > 100) return "####0";
    return "#####.0";
}

namespace {

// The fewest decimals that write `v` to within a millionth of itself (at most `most`).
int DecimalsNeeded(double v, int most) {
    double scaled = std::fabs(v);
    if (!std::isfinite(scaled)) return 0;
    for (int d = 0; d < most; ++d) {
        // Example: 0.25 is tried as 0.25, 2.5 and 25 and passes at 25, giving 2; zero passes at
        // once with 0.
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) return d;
        scaled *= 10;
    }
    return most;
}

}  // namespace

std::string GridlineLabelFormat(const std::string& mask, double step, double origin) {
    constexpr int kMostDecimals = 10;
    if (mask.empty()) return mask;
    const int needed = std::max(DecimalsNeeded(step, kMostDecimals), DecimalsNeeded(origin, kMostDecimals));
    const std::size_t point = mask.find('.');
    const int has = point == std::string::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    if (needed <= has) return mask;
    // Example: a step of 0.125 needs 3 decimals, so "#####.0" becomes "#####.000" and "####0"
    // becomes "####0.000".
    return mask + (point == std::string::npos ? "." : "") + std::string(static_cast<std::size_t>(needed - has), '0');
}

int FineGridSubdivisions(double divisionSize, int majorDivisions) {
    double v = std::fabs(divisionSize);
    if (!(v > 0) || !std::isfinite(v)) return 2;
    while (v < 1) v *= 10;
    while (v > 10) v *= 0.1;
    // near(k) asks whether the size, brought into 1..10, is within a tenth of a multiple of k: 6
    // gives 3 and 10 gives 5. A size of 2.5 matches none of them, giving 2, or 4 on an axis of
    // fewer than six major divisions.
    auto near = [v](double k) { return std::fabs(v / k - Whole((v + 0.5) / k)) < 0.1; };
    int sub = 2;
    if (near(5)) {
        sub = 5;
    } else if (near(3)) {
        sub = 3;
    } else if (near(4)) {
        sub = 4;
    }
    if (sub == 2 && majorDivisions < 6) sub = 4;
    return sub;
}

}  // namespace kv
