#pragma once
// The heading row of the main window's spec grid: one rule for the grid on screen and for every
// printout of it, so that a heading always names the column under it, wherever the grid is
// scrolled.

#include <string>

#include "model/model.h"

namespace kv {

// From this grid row on the heading row names the result columns.
inline constexpr int kFirstResultGridRow = 28;

// The heading of grid column `col` for the block in which grid row `row` lies: below row 28 the
// point headings (`GridHeadings`); from row 28 "Rt Static" .. "Lt Change" over columns 2 to 8 and
// the point headings over the others. With the car seen from the rear the headings of columns 2 to
// 4 and 6 to 8 are exchanged.
std::string SpecGridHeading(const Model& m, int row, int col);

}  // namespace kv
