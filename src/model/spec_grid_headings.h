#pragma once
// The heading row of the main window's spec grid: one rule for the grid on screen and for every
// printout of it, so that a heading always names the column under it, wherever the grid is
// scrolled.

#include <string>

#include "model/model.h"

namespace kv {

// From this grid row on the heading row names the result columns.
inline constexpr int kFirstResultGridRow = 28;

// Below the point rows (from grid row 26 on) an input row takes its entry in the first column of each
// side (2 and 6); its other columns (3, 4, 7 and 8) show what a run worked out from it, such as the
// wheel rate beside a spring rate or the moved camber and its change beside the camber typed. The
// one rule by which the grid opens its editor on a cell and by which a run that works out nothing
// empties the cells it writes.
constexpr bool RunFigureColumnOfInputRow(int row, int col) {
    return row >= 26 && (col == 3 || col == 4 || col == 7 || col == 8);
}

// The heading of grid column `col` for the block in which grid row `row` lies: below row 28 the
// point headings (`GridHeadings`); from row 28 "Rt Static" .. "Lt Change" over columns 2 to 8 and
// the point headings over the others. With the car seen from the rear the headings of columns 2 to
// 4 and 6 to 8 are exchanged.
std::string SpecGridHeading(const Model& m, int row, int col);

}  // namespace kv
