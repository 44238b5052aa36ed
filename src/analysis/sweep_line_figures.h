#pragma once
// What the lines of a sweep hold: how many of a line's points have a figure to draw (its motion and
// its output both worked out), and why the others have none. The graph window's notes and the
// graph tool's "nothing to graph" both count a line here, so that a line they call empty is one
// that draws nothing.

#include "model/sweep_results.h"

namespace kv {

// The points of one line of a sweep, counted by what their output cell holds.
struct LineFigures {
    int points = 0;      // points of the line
    int figures = 0;     // points drawn: the motion and the output both have a figure
    int noCrossing = 0;  // the lines that give the output do not cross
    int noPart = 0;      // the end has no such figure
    int noInput = 0;     // an input the output is worked from is left empty
    int failed = 0;      // the run worked out nothing at that point
    int noTravel = 0;    // the wheel travelled too little in the step to form a ratio

    LineFigures& operator+=(const LineFigures& o);
    // No point of the line is drawn.
    bool Empty() const { return figures == 0; }
    // Every point without a figure for one and the same reason.
    bool AllNoCrossing() const { return points > 0 && noCrossing == points; }
    bool AllNoPart() const { return points > 0 && noPart == points; }
    bool AllNoInput() const { return points > 0 && noInput == points; }
    bool AllFailed() const { return points > 0 && failed == points; }
};

// Line `line` (0 on) of `sweep` over its first `points` points (held to the table's points).
LineFigures CountLineFigures(const SweepResults& sweep, int line, int points);

// Every line the last sweep filled (`SweepColumnCount` lines of `SweepResultCount` points), added
// together: Empty() when the sweep left nothing to graph.
LineFigures CountSweepFigures(const SweepResults& sweep);

}  // namespace kv
