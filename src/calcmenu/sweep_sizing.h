#pragma once
// The sizes of a motion sweep as the graph and report tools show them: how many values a motion
// from a start to an end by a step takes, counted the way the sweep itself walks it (StepRange: the
// step turned to point from the start to the end, an end within a small part of a step included),
// and the doubled step that the tools write back when a sweep is too large.

#include <cstdint>
#include <string>

#include "platform/stepped_range.h"

namespace kv {

// Largest sweep the tools allow: points per line and lines per graph.
inline constexpr int kSweepPointLimit = 21;
inline constexpr int kSweepLineLimit = 13;
// Counting stops here: a count this large is simply "too many".
inline constexpr int kSweepCountCap = 100000;
// Doublings tried in one refresh before a step is given up as one that cannot be swept.
inline constexpr int kSweepDoublingCap = 64;

struct SweepMeasure {
    int count = 1;          // the values the sweep makes (at most kSweepCountCap)
    double step = 0;        // the step, pointing from the start to the end
    bool sweepable = true;  // false: a step of 0 between different start and end values
    SteppedRange range;     // the walk itself; a refused one is its start alone
};

// The measure of a motion from the texts of its start, end and step boxes. A text beyond the Single
// range is not sweepable.
SweepMeasure MeasureSweep(const std::string& start, const std::string& end, const std::string& step);

// The measure of a motion that cannot be swept as typed: its start alone.
SweepMeasure StartAlone(const std::string& start);

// The text of twice `step` for the step box: with the mask "####.000", or, when that mask would
// show no digit of it (a step below .0005), the number itself. It always reads back larger in size
// than `step`.
std::string DoubledStepText(double step);

}  // namespace kv
