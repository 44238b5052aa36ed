#pragma once
// Keeping the specs grid and the shared data in step: the point table of the shown end into the
// grid's point cells, and the watch that notices when the grid has been scrolled.

#include "model/model.h"
#include "platform/basic_controls.h"
#include "platform/grid.h"

namespace kv {

// `CopyPointTableToGrid`: for grid rows 1 to 68 (stopping at the first row the grid does not have
// and after table row 51), the shown end's point table: table columns 0 to 2 (the right side) into
// grid columns 2 to 4 and 3 to 5 (the left side) into 6 to 8, the two groups exchanged when the car
// is seen from the rear. A cell holding only "." shows "0".
void CopyPointTableToGrid(const Model& m, Grid& grid);

// `GridScrollWatch`: when the grid's first shown row or column differs from where it was when the
// cell editor was last placed, hides the editor and rewrites the heading row for the first shown row.
void GridScrollWatch(Model& m, Grid& grid, TextBox& editor);

}  // namespace kv
