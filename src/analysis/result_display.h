#pragma once
// The main window's result rows after an interactive run: one row of the specs grid per result,
// each side with its static value, its dynamic value (after the Dive, Roll and Steer of the
// "Dynamic" boxes) and their change. The whole display is the run's step ShowMainScreenResults
// (analysis_steps.h); ShowResultRow is the writer of one such row.

#include <cstdint>
#include <string_view>

#include "model/bounded_array.h"

namespace kv {

class AnalysisRun;
class FrmMain;
struct PointTables;
struct Session;

// Per-side values: element 1 the right side, 2 the left.
using SidePair = BoundedArray<double, 1, 2>;

inline SidePair MakeSidePair(double right, double left) {
    SidePair p;
    p[1] = right;
    p[2] = left;
    return p;
}

// Which sides have the member a row describes (both, unless a side lacks its mounts).
struct SidesPresent {
    bool right = true;
    bool left = true;
    bool operator[](int side) const { return side == 2 ? left : right; }
};

// Whether `end` has a roll rate: its gain step filed a wheel rate for both sides (a solid axle's
// in roll). An end without one (a side with no spring ratio, an end not analysed or not yet
// solved) has none, whatever `EndReferenceFront` / `EndReferenceRear` hold.
bool EndHasRollRate(const PointTables& points, int end);

// Whether a link of the step the main window shows (not of the gain motion) could not reach. That
// step has no moved figure, as a step of a report that binds has none: the dynamic and change cells
// and the moved captions (roll centre, turn radius) are left empty, in either unit.
bool ShownStepBound(const AnalysisRun& run);
// Whether a link could not reach in the gain motion. Its gains, motion ratios and the rates made
// from them are then no figures: the points that bound were left where the solve stopped.
bool GainStepBound(const AnalysisRun& run);
// Whether the dynamic and change cells show figures: "Dynamic" is ticked and the step shown did not
// bind.
bool MovedFiguresShown(const AnalysisRun& run);

// Leaves the main window with no figure: every result cell of the specs grid (columns 2 to 8 of each
// output row, as the loaded row titles mark them, and of every row below the point table: the
// vehicle rows, roll stiffness to ride frequencies; the columns of an input row that show what a
// run worked out from it, RunFigureColumnOfInputRow: the wheel rates beside the spring rates, the
// moved camber and toe) and the result captions over the drawing are emptied. Input cells, the
// typed values among the result rows included, keep their text. An
// interactive run that ends at its error exit leaves this: nothing it could not work out shows a
// figure of a run before it (of the suspension before an edit, or of the one it replaced).
void BlankMainScreenFigures(FrmMain& frmMain, const Session& session);

// Writes grid row `row` of frmMain.Grid1: for each side its static cell (Static column), and with
// "Dynamic" ticked (and the step not bound) its dynamic cell and the change, both through
// `numberFormat`. The right side is
// in columns 2 to 4 and the left in 6 to 8 when the car is seen from the front, the other way round
// from the rear. With `keepStatic` not 0 the static cell keeps the value entered there and the
// change is taken from it. The change is worked out from the dynamic value as shown, so the cells
// always agree. Row 46 shows its static cells only. A side not in `present` has no value: its
// three cells are left empty. A statement that fails here is passed over without a message;
// only a failure to select the row reaches the run's error flag.
void ShowResultRow(AnalysisRun& run, const SidePair& staticValues, const SidePair& dynamicValues, int row,
                   std::string_view numberFormat, std::int16_t keepStatic, SidesPresent present = {});

}  // namespace kv
