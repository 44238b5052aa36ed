/*
 * Fills the specs grid's point cells from the shown end's point table, and hides the cell editor
 * when the grid is scrolled.
 */
#include "shell/grid_fill.h"

#include "forms/frm_main.h"
#include "platform/conv.h"
#include "shell/spec_grid_layout.h"

namespace kv {

namespace {
constexpr int kLastTableRow = 51;
}  // namespace

void CopyPointTableToGrid(const Model& m, Grid& grid) {
    const int end = m.session.CurrentEnd;
    const bool fromFront = m.prefs.ViewFromFront == 1;
    for (int r = 1; r <= kGridRowCount && r - 1 <= kLastTableRow && r < grid.Rows; ++r) {
        for (int c = 0; c <= grid.Cols - 4; ++c) {
            // For example, with the car seen from the rear, c = 0 writes grid column 2 from table
            // column 3, and c = 3 writes grid column 6 from table column 0.
            const int gridCol = c < 3 ? c + 2 : c + 3;
            if (gridCol >= grid.Cols) break;
            const int tableCol = fromFront ? c : (c < 3 ? c + 3 : c - 3);
            if (tableCol > 5) continue;
            const std::string& text = m.specs.PointSpecText(end, r - 1, tableCol);
            grid.SetTextMatrix(r, gridCol, Trim(text) == "." ? std::string("0") : text);
        }
    }
}

void GridScrollWatch(Model& m, Grid& grid, TextBox& editor) {
    const Session& s = m.session;
    // The check compares against the position stored when the editor was placed; this function
    // does not update it.
    if (grid.TopRow == s.LastGridTopRow && grid.LeftCol == s.LastGridLeftCol) return;
    editor.Visible = false;
    SetGridHeadings(m, grid, grid.TopRow);
}

}  // namespace kv
