#pragma once
// The grid: rows and columns of text cells with fixed (heading) rows and columns, column widths
// and row heights in twips, a current cell, a selection and a scroll position.
//
// Rows are hidden by giving them a height of kGridHiddenRowHeight twips or less (the program
// squeezes unused rows to 5 twips); a renderer does not show such rows.
//
// Scrolling: TopRow and LeftCol are the first non-fixed row and column shown. A value outside the
// non-fixed rows or columns is an invalid procedure call; a value past the last scroll position
// (where the remaining rows or columns fill the grid) leaves the grid at that position, so a
// caller sees that the grid refused to scroll further by reading the value back.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace kv {

inline constexpr double kGridHiddenRowHeight = 20;
inline constexpr double kGridDefaultRowHeight = 240;
inline constexpr double kGridDefaultColWidth = 960;
// A column's alignment besides kAlignLeft, kAlignRight and kAlignCenter: numbers to the right,
// any other text to the left. Every column starts with it.
inline constexpr int kGridAlignGeneral = 9;

class Grid : public Control, public Appearance {
  public:
    Grid(Control& container, std::string name, int index = -1);

    // Changing Rows or Cols keeps the cells that remain; new rows and columns get the default
    // height and width. The current cell, the selection and the scroll position are kept within.
    Property<int> Rows{this, "Rows", 2};
    Property<int> Cols{this, "Cols", 2};
    Property<int> FixedRows{this, "FixedRows", 1};
    Property<int> FixedCols{this, "FixedCols", 1};
    // The current cell (any cell, fixed ones included); setting Row or Col collapses the selection
    // to it.
    Property<int> Row{this, "Row", 1};
    Property<int> Col{this, "Col", 1};
    // The far corner of the selection.
    Property<int> RowSel{this, "RowSel", 1};
    Property<int> ColSel{this, "ColSel", 1};
    Property<int> TopRow{this, "TopRow", 1};
    Property<int> LeftCol{this, "LeftCol", 1};
    Property<int> GridLines{this, "GridLines", 1};    // 0 none, 1 flat, 2 inset, 3 raised
    Property<int> ScrollBars{this, "ScrollBars", 3};  // 0 none, 1 horizontal, 2 vertical, 3 both

    // Cell texts; Subscript out of range outside the grid.
    const std::string& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string text);
    // The current cell's text.
    const std::string& Text() const { return TextMatrix(Row, Col); }
    void SetText(std::string text) { SetTextMatrix(Row, Col, std::move(text)); }
    // A cell showing Format(value, mask). The text is made when the cell is first read, so a cell
    // written again before anyone reads it costs no formatting; every read gives exactly the text
    // that SetTextMatrix(row, col, Format(value, mask)) would have left.
    void SetNumberMatrix(int row, int col, double value, std::string_view mask);
    void SetNumber(double value, std::string_view mask) { SetNumberMatrix(Row, Col, value, mask); }

    double ColWidth(int col) const;
    void SetColWidth(int col, double width);
    double RowHeight(int row) const;
    void SetRowHeight(int row, double height);
    bool RowShown(int row) const { return RowHeight(row) > kGridHiddenRowHeight; }
    // Alignment of a column's cells: 0 left, 1 right, 2 centre, kGridAlignGeneral by content.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    // How one cell's text is aligned (0 left, 1 right, 2 centre): its column's alignment, with
    // the general alignment resolved by the text: right for a number ("12.5", "-.25", " 3 ",
    // "1E-3"), left for anything else (the empty text included).
    int CellAlignment(int row, int col) const;

    // The last scroll positions: where the rows (columns) from there to the last fit into the
    // grid's height (width) below (beside) the fixed ones.
    int MaxTopRow() const;
    int MaxLeftCol() const;

    // The cell at a position in twips from the grid's top-left corner, as the grid is scrolled.
    struct Cell {
        int row;
        int col;
    };
    std::optional<Cell> CellAt(double x, double y) const;
    // A cell's place in twips from the grid's top-left corner; nothing when it is scrolled out.
    struct Rect {
        double left, top, width, height;
    };
    std::optional<Rect> CellRect(int row, int col) const;

    // The cell under the mouse at its last event.
    int MouseRow() const { return mouse_row_; }
    int MouseCol() const { return mouse_col_; }

    std::function<void()> OnScroll;
    // The person moved the current cell (a press on another cell), before MouseDown.
    std::function<void()> OnRowColChange;

    // A mouse press moves the current cell to the cell under the pointer before MouseDown: a
    // non-fixed cell becomes the current cell; a cell of a fixed column selects its row, a cell of
    // a fixed row its column.
    void UserMouseDown(int button, int shift, double xTwips, double yTwips) override;
    void UserMouseMove(int button, int shift, double xTwips, double yTwips) override;
    void UserMouseUp(int button, int shift, double xTwips, double yTwips) override;
    // A click on a cell: MouseDown, MouseUp and Click with the pointer in the cell's middle (the
    // cell must be in view).
    void UserClickCell(int row, int col);
    // The person scrolled the grid.
    void UserScroll(int topRow, int leftCol);

    bool Focusable() const override { return true; }

  private:
    std::size_t At(int row, int col) const;
    void Reshape(int rows, int cols);
    void NoteMouse(double x, double y);
    // Cells written by SetNumberMatrix and not read since: their text in cells_ is not made yet.
    struct PendingNumber {
        std::size_t cell;
        double value;
        std::string mask;
    };
    // Makes the text of a pending cell.
    void MakeText(std::size_t cell) const;
    void MakeAllTexts() const;
    mutable std::vector<std::string> cells_;
    mutable std::vector<PendingNumber> pending_;
    // For each cell, its entry in pending_, or -1.
    mutable std::vector<std::int32_t> pending_at_;
    std::vector<double> col_widths_;
    std::vector<double> row_heights_;
    std::vector<int> col_alignments_;
    int mouse_row_ = 0;
    int mouse_col_ = 0;
};

}  // namespace kv
