/*
 * Holds a grid control's cells as one row-major vector of strings, with per-row heights,
 * per-column widths and per-column alignments, and checks each property change through intercepts
 * that fault on values out of range and keep the current cell, selection and scroll position
 * inside the grid. Numbers set with SetNumberMatrix are kept unformatted in pending_, found from
 * each cell through pending_at_, and become text only when that cell is read or written, or all
 * together before the grid is reshaped. Scrolling hides the rows from FixedRows up to TopRow and
 * the columns from FixedCols up to LeftCol; CellAt and CellRect map between positions and cells by
 * passing over those. The User* methods turn pointer and scroll input into changes of current
 * cell, selection and scroll position, and raise the grid's events.
 */
#include "platform/grid.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/basic_controls.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// The property checks below fault with InvalidCall; the cell and size accessors use
// SubscriptOutOfRange instead.
void Check(bool ok) {
    if (!ok) throw RunFault(FaultCode::InvalidCall);
}

}  // namespace

Grid::Grid(Control& container, std::string name, int index)
    : Control(&container, ControlKind::Grid, std::move(name), index), Appearance(this, kWhite) {
    Width.Store(2415);
    Height.Store(1215);
    // Gives the cell, size and alignment vectors the starting Rows and Cols before any intercept
    // is installed.
    Reshape(Rows, Cols);

    // Reshape runs before Rows.Store, so it still sees the old size through row_heights_. The
    // current row, selection end and top row are then pulled inside the new size: shrinking from
    // 10 rows to 4 moves Row 7 to 3.
    Rows.Intercept([this](int v) {
        Check(v >= 0 && v >= FixedRows);
        Reshape(v, Cols);
        Rows.Store(v);
        const int last = std::max(v - 1, 0);
        Row.Store(std::min(Row(), last));
        RowSel.Store(std::min(RowSel(), last));
        TopRow.Store(std::clamp(TopRow(), FixedRows(), std::max(FixedRows(), last)));
    });
    Cols.Intercept([this](int v) {
        Check(v >= 0 && v >= FixedCols);
        Reshape(Rows, v);
        Cols.Store(v);
        const int last = std::max(v - 1, 0);
        Col.Store(std::min(Col(), last));
        ColSel.Store(std::min(ColSel(), last));
        LeftCol.Store(std::clamp(LeftCol(), FixedCols(), std::max(FixedCols(), last)));
    });
    // Raising FixedRows pushes TopRow down so that it never lies among the fixed rows.
    FixedRows.Intercept([this](int v) {
        Check(v >= 0 && v <= Rows);
        FixedRows.Store(v);
        TopRow.Store(std::max(TopRow(), v));
    });
    FixedCols.Intercept([this](int v) {
        Check(v >= 0 && v <= Cols);
        FixedCols.Store(v);
        LeftCol.Store(std::max(LeftCol(), v));
    });
    // Setting Row collapses the row selection onto it; RowSel can be moved afterwards on its own.
    Row.Intercept([this](int v) {
        Check(v >= 0 && v < Rows);
        Row.Store(v);
        RowSel.Store(v);
    });
    Col.Intercept([this](int v) {
        Check(v >= 0 && v < Cols);
        Col.Store(v);
        ColSel.Store(v);
    });
    RowSel.Intercept([this](int v) {
        Check(v >= 0 && v < Rows);
        RowSel.Store(v);
    });
    ColSel.Intercept([this](int v) {
        Check(v >= 0 && v < Cols);
        ColSel.Store(v);
    });
    // The stored top row is capped by MaxTopRow, so the grid never scrolls past the point where
    // its last row reaches the bottom edge.
    TopRow.Intercept([this](int v) {
        Check(v >= FixedRows && v < Rows);
        TopRow.Store(std::min(v, MaxTopRow()));
    });
    LeftCol.Intercept([this](int v) {
        Check(v >= FixedCols && v < Cols);
        LeftCol.Store(std::min(v, MaxLeftCol()));
    });
}

// Pending numbers are formatted first, because their cell indexes hold only in the old layout.
// Cells where the old and new sizes overlap move to their new row-major index; new cells start
// empty, and new rows and columns take the default sizes and alignment.
void Grid::Reshape(int rows, int cols) {
    MakeAllTexts();
    const int oldRows = static_cast<int>(row_heights_.size());
    const int oldCols = static_cast<int>(col_widths_.size());
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int r = 0; r < std::min(rows, oldRows); ++r) {
        for (int c = 0; c < std::min(cols, oldCols); ++c) {
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(oldCols) +
                                 static_cast<std::size_t>(c)]);
        }
    }
    cells_ = std::move(cells);
    pending_at_.assign(cells_.size(), -1);
    row_heights_.resize(static_cast<std::size_t>(rows), kGridDefaultRowHeight);
    col_widths_.resize(static_cast<std::size_t>(cols), kGridDefaultColWidth);
    col_alignments_.resize(static_cast<std::size_t>(cols), kGridAlignGeneral);
    Touch();
}

// Row-major index of a cell. A row or column outside the grid faults with SubscriptOutOfRange,
// which makes this the range check for the cell accessors and for CellRect.
std::size_t Grid::At(int row, int col) const {
    if (row < 0 || row >= Rows || col < 0 || col >= Cols) throw RunFault(FaultCode::SubscriptOutOfRange);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(Cols()) + static_cast<std::size_t>(col);
}

const std::string& Grid::TextMatrix(int row, int col) const {
    const std::size_t cell = At(row, col);
    // A number still pending in this cell is formatted now, on its first read.
    if (!pending_.empty()) MakeText(cell);
    return cells_[cell];
}

void Grid::SetTextMatrix(int row, int col, std::string text) {
    const std::size_t index = At(row, col);
    // The pending number is resolved first, so the comparison sees the text the cell shows and a
    // later format cannot overwrite the new text.
    if (!pending_.empty()) MakeText(index);
    std::string& cell = cells_[index];
    if (cell == text) return;
    cell = std::move(text);
    Touch();
}

void Grid::SetNumberMatrix(int row, int col, double value, std::string_view mask) {
    const std::size_t cell = At(row, col);
    // A cell already pending is updated in place. Values are compared by bit pattern, so setting
    // the same NaN again is no change, while 0 and -0 count as different.
    if (const std::int32_t at = pending_at_[cell]; at >= 0) {
        PendingNumber& p = pending_[static_cast<std::size_t>(at)];
        if (std::bit_cast<std::uint64_t>(p.value) == std::bit_cast<std::uint64_t>(value) && p.mask == mask) return;
        p.value = value;
        p.mask = mask;
        Touch();
        return;
    }
    pending_at_[cell] = static_cast<std::int32_t>(pending_.size());
    pending_.push_back({cell, value, std::string(mask)});
    Touch();
}

// Removes the cell's entry by moving the last entry into its slot and pointing that entry's cell
// at the slot, so the others do not shift. With entries for cells 4, 9 and 2, making cell 4's text
// moves cell 2's entry into slot 0.
void Grid::MakeText(std::size_t cell) const {
    const std::int32_t at = pending_at_[cell];
    if (at < 0) return;
    const auto i = static_cast<std::size_t>(at);
    cells_[cell] = Format(pending_[i].value, pending_[i].mask);
    pending_at_[cell] = -1;
    if (i + 1 != pending_.size()) {
        pending_[i] = std::move(pending_.back());
        pending_at_[pending_[i].cell] = at;
    }
    pending_.pop_back();
}

void Grid::MakeAllTexts() const {
    for (const PendingNumber& p : pending_) {
        cells_[p.cell] = Format(p.value, p.mask);
        pending_at_[p.cell] = -1;
    }
    pending_.clear();
}

double Grid::ColWidth(int col) const {
    if (col < 0 || col >= Cols) throw RunFault(FaultCode::SubscriptOutOfRange);
    return col_widths_[static_cast<std::size_t>(col)];
}

void Grid::SetColWidth(int col, double width) {
    if (col < 0 || col >= Cols) throw RunFault(FaultCode::SubscriptOutOfRange);
    Check(width >= 0);
    col_widths_[static_cast<std::size_t>(col)] = width;
    Touch();
}

double Grid::RowHeight(int row) const {
    if (row < 0 || row >= Rows) throw RunFault(FaultCode::SubscriptOutOfRange);
    return row_heights_[static_cast<std::size_t>(row)];
}

void Grid::SetRowHeight(int row, double height) {
    if (row < 0 || row >= Rows) throw RunFault(FaultCode::SubscriptOutOfRange);
    Check(height >= 0);
    row_heights_[static_cast<std::size_t>(row)] = height;
    Touch();
}

int Grid::ColAlignment(int col) const {
    if (col < 0 || col >= Cols) throw RunFault(FaultCode::SubscriptOutOfRange);
    return col_alignments_[static_cast<std::size_t>(col)];
}

void Grid::SetColAlignment(int col, int alignment) {
    if (col < 0 || col >= Cols) throw RunFault(FaultCode::SubscriptOutOfRange);
    Check((alignment >= 0 && alignment <= 2) || alignment == kGridAlignGeneral);
    col_alignments_[static_cast<std::size_t>(col)] = alignment;
    Touch();
}

// With General alignment, empty or blank text goes left, text that CDbl accepts as a number goes
// right, and any other text goes left.
int Grid::CellAlignment(int row, int col) const {
    const int alignment = ColAlignment(col);
    if (alignment != kGridAlignGeneral) return alignment;
    const std::string& text = TextMatrix(row, col);
    if (Trim(text).empty()) return kAlignLeft;
    try {
        (void)CDbl(text);
        return kAlignRight;
    } catch (const RunFault&) {
        return kAlignLeft;
    }
}

// The smallest top row that still fills the space below the fixed rows. Counting up from the last
// row, r stops at the first row that no longer fits, and r + 1 is the result. With Height 1000,
// one fixed row of 200 and rows 1 to 4 of 300 each, room is 800: rows 4 and 3 use 600, row 2
// brings 900, so the result is 3.
int Grid::MaxTopRow() const {
    double room = Height;
    for (int r = 0; r < FixedRows; ++r) room -= row_heights_[static_cast<std::size_t>(r)];
    double used = 0;
    int r = Rows - 1;
    for (; r >= FixedRows; --r) {
        used += row_heights_[static_cast<std::size_t>(r)];
        if (used > room) break;
    }
    return std::max(FixedRows(), std::min(r + 1, Rows - 1));
}

// Works as MaxTopRow does, across the columns and Width.
int Grid::MaxLeftCol() const {
    double room = Width;
    for (int c = 0; c < FixedCols; ++c) room -= col_widths_[static_cast<std::size_t>(c)];
    double used = 0;
    int c = Cols - 1;
    for (; c >= FixedCols; --c) {
        used += col_widths_[static_cast<std::size_t>(c)];
        if (used > room) break;
    }
    return std::max(FixedCols(), std::min(c + 1, Cols - 1));
}

std::optional<Grid::Cell> Grid::CellAt(double x, double y) const {
    if (x < 0 || y < 0) return std::nullopt;
    // Walks the sizes from the left or top edge, passing over the scrolled-away range from fixed
    // up to first. It returns the first index whose far edge lies beyond pos, or -1 past the last
    // one. With widths of 500, one fixed column and LeftCol 3, x 700 falls in column 3.
    auto find = [](double pos, const std::vector<double>& sizes, int fixed, int first) -> int {
        double edge = 0;
        const int n = static_cast<int>(sizes.size());
        for (int i = 0; i < n; ++i) {
            if (i >= fixed && i < first) continue;
            edge += sizes[static_cast<std::size_t>(i)];
            if (pos < edge) return i;
        }
        return -1;
    };
    const int col = find(x, col_widths_, FixedCols, LeftCol);
    const int row = find(y, row_heights_, FixedRows, TopRow);
    if (row < 0 || col < 0) return std::nullopt;
    return Cell{row, col};
}

std::optional<Grid::Rect> Grid::CellRect(int row, int col) const {
    At(row, col);
    // A cell in the scrolled-away range has no place; any other cell starts at the sum of the
    // visible sizes before it.
    auto place = [](int i, const std::vector<double>& sizes, int fixed, int first) -> std::optional<double> {
        if (i >= fixed && i < first) return std::nullopt;
        double edge = 0;
        for (int k = 0; k < i; ++k) {
            if (k >= fixed && k < first) continue;
            edge += sizes[static_cast<std::size_t>(k)];
        }
        return edge;
    };
    const auto left = place(col, col_widths_, FixedCols, LeftCol);
    const auto top = place(row, row_heights_, FixedRows, TopRow);
    if (!left || !top) return std::nullopt;
    return Rect{*left, *top, col_widths_[static_cast<std::size_t>(col)], row_heights_[static_cast<std::size_t>(row)]};
}

// A position outside every cell keeps the last cell noted.
void Grid::NoteMouse(double x, double y) {
    if (auto cell = CellAt(x, y)) {
        mouse_row_ = cell->row;
        mouse_col_ = cell->col;
    }
}

void Grid::UserMouseDown(int button, int shiftState, double xTwips, double yTwips) {
    NoteMouse(xTwips, yTwips);
    // The focus comes first, as with any control: the box it leaves finishes with the grid's
    // current cell (a cell editor stores its entry there) before the press picks the cell under it.
    UserFocus();
    auto cell = CellAt(xTwips, yTwips);
    const int rowBefore = Row, colBefore = Col;
    if (button == mouse::Left && cell) {
        const int r = cell->row;
        const int c = cell->col;
        const bool fixedRow = r < FixedRows;
        const bool fixedCol = c < FixedCols;
        // A press on a normal cell makes it current and collapses the selection onto it. Store
        // bypasses the intercepts, so no check runs and the selection is set directly.
        if (!fixedRow && !fixedCol) {
            Row.Store(r);
            Col.Store(c);
            RowSel.Store(r);
            ColSel.Store(c);
        } else if (fixedCol && !fixedRow) {
            Row.Store(r);
            Col.Store(FixedCols < Cols ? FixedCols() : c);
            RowSel.Store(r);
            ColSel.Store(Cols - 1);
        } else if (fixedRow && !fixedCol) {
            Col.Store(c);
            Row.Store(FixedRows < Rows ? FixedRows() : r);
            ColSel.Store(c);
            RowSel.Store(Rows - 1);
        }
    }
    // OnRowColChange is raised only when the current cell moved. The press then goes on to
    // Control's own handling.
    if (Row != rowBefore || Col != colBefore) Raise(OnRowColChange);
    Control::UserMouseDown(button, shiftState, xTwips, yTwips);
}

void Grid::UserMouseMove(int button, int shiftState, double xTwips, double yTwips) {
    NoteMouse(xTwips, yTwips);
    Control::UserMouseMove(button, shiftState, xTwips, yTwips);
}

void Grid::UserMouseUp(int button, int shiftState, double xTwips, double yTwips) {
    NoteMouse(xTwips, yTwips);
    Control::UserMouseUp(button, shiftState, xTwips, yTwips);
}

// Presses and releases the left button at the centre of the cell, then clicks; a cell scrolled out
// of view does nothing.
void Grid::UserClickCell(int row, int col) {
    auto rect = CellRect(row, col);
    if (!rect) return;
    const double x = rect->left + rect->width / 2;
    const double y = rect->top + rect->height / 2;
    UserMouseDown(mouse::Left, 0, x, y);
    UserMouseUp(mouse::Left, 0, x, y);
    UserClick();
}

// Scroll input is clamped rather than checked, so values out of range never fault. OnScroll is
// raised even when nothing moved.
void Grid::UserScroll(int topRow, int leftCol) {
    TopRow.Store(std::clamp(topRow, FixedRows(), std::max(FixedRows(), MaxTopRow())));
    LeftCol.Store(std::clamp(leftCol, FixedCols(), std::max(FixedCols(), MaxLeftCol())));
    Raise(OnScroll);
}

}  // namespace kv
