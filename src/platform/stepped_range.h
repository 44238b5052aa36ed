#pragma once
// A typed range walked by index: from a start to an end by a step, point i is start + i x step,
// never a running value that a step is added to, so that no rounding builds up along the walk.
//
// The step is turned to point from the start to the end, so its typed sign does not matter. The
// points are those that do not pass the end; an end within a ten-thousandth of a step beyond the
// last whole step (the rounding of .1 in binary) counts as reached, and that last point is then the
// end as typed. A point within the same small part of a step of zero is 0, so a walk across zero
// shows 0 and not a trace of rounding. A step of 0 walks one point when the start is the end, and
// never ends otherwise.

#include <cstdint>

namespace kv {

// The part of a step within which an end is reached and a point is 0.
inline constexpr double kStepSlack = 1e-4;

struct SteppedRange {
    double start = 0;
    double end = 0;
    double step = 0;         // pointing from the start to the end
    std::int64_t count = 1;  // the points of the walk (capped at kSteppedRangeCap)
    bool reachesEnd = true;  // the last point is the end
    bool endless = false;    // a step of 0 between different ends, or a figure that is no number

    // Point i (0 to count - 1).
    double At(std::int64_t i) const;
    // The steps a move from the start to the end takes when a part step at the end is a step of
    // its own (no step is longer than `step`), and the place after step j of them (j from 0).
    std::int64_t Moves() const { return count - 1 + (reachesEnd ? 0 : 1); }
    double Along(std::int64_t j) const { return j >= count ? end : At(j); }
};

// Counts beyond this are reported as this (a range of more points than anything walks).
inline constexpr std::int64_t kSteppedRangeCap = 1000000000;

SteppedRange StepRange(double start, double end, double step);

}  // namespace kv
