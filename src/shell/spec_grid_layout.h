#pragma once
// The shape of the main window's spec grid as the main-screen refresh gives it: how many rows fit,
// the column widths, which rows the suspension type hides, the heading row, the titles and the
// Type column, and the side letter in the row-7 title of the lateral-bar axles.

#include <array>
#include <cstdint>

#include "model/model.h"
#include "model/spec_grid_headings.h"
#include "platform/grid.h"

namespace kv {

// The number of data rows of the grid (rows 1 to 68; row 0 is the heading row) and its columns.
inline constexpr int kSpecGridRowCount = 68;
inline constexpr int kSpecGridCols = 9;
// Heights of shown and hidden rows and the width of the separator column, in twips.
inline constexpr std::int16_t kShownRowHeight = 225;
inline constexpr std::int16_t kHiddenRowHeight = 5;
inline constexpr std::int16_t kSeparatorColWidth = 9;
// From this grid row on the heading row names the result columns.
inline constexpr int kFirstResultRow = kFirstResultGridRow;

// Writes the heading row for the block in which `row` lies (`SpecGridHeading`): below row 28 every
// column; from row 28 columns 2 to 8 (columns 0 and 1 keep theirs). The grid's current cell is
// kept.
void SetGridHeadings(Model& m, Grid& grid, int row);

// `GridVisibleRows`: how many rows fit in the grid's height, less 4, rounded; 2 becomes 3. The
// count is taken with the height of a shown row, whatever height row 3 has (a hidden row 3 would
// make the count absurd and the editor would never scroll the grid).
void SetGridVisibleRows(Model& m, const Grid& grid);

// Whether the current end's suspension type and specs hide grid row `row`.
bool SpecGridRowHidden(const Model& m, int row);

// The side letter of the row-7 title (suspension types 3 to 7 only; other types are left alone):
// in the freshly loaded title, the character just before the first lower-case "t" after the first
// "=" becomes "R" for lateral-link variant 0, "L" for variant 1, and is removed for any other. The
// result goes into `RowTitles(7)` and into grid cell (7, 0).
void ApplyRow7SideLetter(Model& m, Grid& grid);

// The widths of the grid's columns, in twips, for a grid `gridWidth` wide whose longest row title
// needs `titleWidth` (0: every title fits): the titles' column takes its share of the width, or
// its longest title where that is wider, and the room it takes beyond its share comes from the six
// value columns alike; the Type column is 800 wide and the separator kSeparatorColWidth.
using SpecGridColumns = std::array<std::int16_t, kSpecGridCols>;
SpecGridColumns SpecGridColumnWidths(double gridWidth, double titleWidth);

// The left edge of column `col` from the grid's left edge, for those widths.
double SpecGridColumnLeft(const SpecGridColumns& widths, int col);

// Steps 2 to 6 of the refresh's grid set-up, after the layout has given the grid its width:
// column widths, row heights by suspension type (for the rows the grid has now), 69 rows and 9
// columns with the heading row, the result block (rows 41 to 60, columns 2 to 8) emptied, and the
// titles and Type column ("Input", "Input (clc)", "Output", or empty for a blank title).
void LayOutSpecGrid(Model& m, Grid& grid);

}  // namespace kv
