/*
 * Counts, for one line of a sweep or for all its lines added together, the points whose pair of
 * result cells both hold a figure, and sorts every other point by its output cell's kind.
 * CountSweepFigures sums CountLineFigures over the sweep's columns with operator+=.
 */
#include "analysis/sweep_line_figures.h"

#include <algorithm>

#include "model/no_crossing.h"

namespace kv {

LineFigures& LineFigures::operator+=(const LineFigures& o) {
    points += o.points;
    figures += o.figures;
    noCrossing += o.noCrossing;
    noPart += o.noPart;
    noInput += o.noInput;
    failed += o.failed;
    noTravel += o.noTravel;
    return *this;
}

LineFigures CountLineFigures(const SweepResults& sweep, int line, int points) {
    LineFigures n;
    // Line n reads rows 2n and 2n+1. A negative line, or one whose second row would lie at or past
    // kSweepRows, gives all zeros, points included.
    if (line < 0 || 2 * line + 1 >= kSweepRows) return n;
    n.points = std::max(0, points);
    for (int p = 0; p < n.points; ++p) {
        // A point past the table's end was never written: it has no figure, for no reason of its own.
        if (p >= kSweepPoints) continue;
        const ResultCell& x = sweep.GraphResultTable(p, 2 * line);
        const ResultCell& y = sweep.GraphResultTable(p, 2 * line + 1);
        if (x.HasFigure() && y.HasFigure()) {
            ++n.figures;
            continue;
        }
        // The reason is taken from the second (output) cell alone, whatever the first cell holds.
        switch (y.kind()) {
            case ResultCell::Kind::NoCrossing: ++n.noCrossing; break;
            case ResultCell::Kind::NoPart: ++n.noPart; break;
            case ResultCell::Kind::NoInput: ++n.noInput; break;
            case ResultCell::Kind::Failed: ++n.failed; break;
            case ResultCell::Kind::NoTravel: ++n.noTravel; break;
            default: break;
        }
    }
    return n;
}

LineFigures CountSweepFigures(const SweepResults& sweep) {
    LineFigures all;
    for (int line = 0; line < sweep.SweepColumnCount; ++line) {
        all += CountLineFigures(sweep, line, sweep.SweepResultCount);
    }
    return all;
}

}  // namespace kv
