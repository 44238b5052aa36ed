// The spec grid's cell commit and the events of the cell editor `Text3`.
#include "shell/cell_commit.h"

#include <algorithm>
#include <functional>
#include <string>

#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "platform/run_fault.h"
#include "platform/typed_number.h"
#include "shell/main_window.h"

namespace kv {

namespace {

// The editor's text is selected this far when it gets the focus.
constexpr int kEditorSelection = 30;
// Rows and columns narrower than this are hidden (hidden rows have 5 twips, the separator 9).
constexpr int kHiddenBelow = 11;
// The stepping of the editor's moves stays within the title tables' rows.
constexpr int kLastTableRow = 70;

// The row table of the inputs below the pick-up points: grid row, lower and upper limit.
struct RowLimit {
    int row;
    double lower;
    double upper;
};
constexpr RowLimit kRowLimits[] = {
    {31, 5, 3000}, {34, 1, 100}, {35, 5, 300},  {36, 0.5, 30}, {37, -20, 20}, {39, -2, 2},
    {40, -5, 5},   {41, -5, 5},  {43, -10, 10}, {44, -10, 10}, {45, -10, 10}, {46, 5, 500},
};

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A character key typed into `box` as the box takes it from the keyboard: its KeyPress first, then
// the character in place of the selection (Backspace takes the selection, or the character before
// the caret).
void TypeKey(TextBox& box, int keyAscii) {
    const int left = box.UserKeyPress(keyAscii);
    if (left == 0 || box.Locked || !box.HasFocus()) return;
    std::string text = box.Text();
    const auto size = static_cast<int>(text.size());
    int start = std::clamp(box.SelStart(), 0, size);
    int length = std::clamp(box.SelLength(), 0, size - start);
    if (left == key::Back) {
        if (length == 0 && start > 0) {
            --start;
            length = 1;
        }
        text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
        box.UserEdit(text, start);
    } else if (left >= ' ' && left <= 0xFF) {
        text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), 1, static_cast<char>(left));
        box.UserEdit(text, start + 1);
    }
}

}  // namespace

CellLimits GridCellLimits(const Model& m, int row, int col) {
    const Session& s = m.session;
    CellLimits limits;
    if (row <= kLastPointGridRow) {
        if (InRange(col, 0, 10)) {
            limits.lower = s.PointColLower()[col];
            limits.upper = s.PointColUpper()[col];
        }
    } else {
        for (const RowLimit& r : kRowLimits) {
            if (r.row == row) {
                limits.lower = r.lower;
                limits.upper = r.upper;
            }
        }
    }
    const bool fromFront = m.prefs.ViewFromFront == 1;
    const bool rightCols = InRange(col, 2, 4);
    const bool leftCols = InRange(col, 6, 8);
    const bool leftSide = fromFront ? leftCols : rightCols;
    const bool rightSide = fromFront ? rightCols : leftCols;
    if (InRange(row, 1, 3) && ((s.SuspensionType == kTypeThreeLinkUpperRight && leftSide) ||
                               (s.SuspensionType == kTypeThreeLinkUpperLeft && rightSide))) {
        limits.reason = kThreeLinkReason;
    }
    if (s.SuspensionSubType > 1 && row == 9 && leftCols) limits.reason = kWattsLinkReason;
    if (!limits.reason.empty()) {
        limits.lower = 0;
        limits.upper = 0;
    }
    limits.lower *= m.prefs.LengthFactor;
    limits.upper *= m.prefs.LengthFactor;
    return limits;
}

int PointTableColumn(int gridCol, std::int16_t viewFromFront) {
    const bool rightCols = InRange(gridCol, 2, 4);
    const bool leftCols = InRange(gridCol, 6, 8);
    if (viewFromFront == 1) {
        if (rightCols) return gridCol - 2;
        if (leftCols) return gridCol - 3;
    } else {
        if (rightCols) return gridCol + 1;
        if (leftCols) return gridCol - 6;
    }
    return -1;
}

std::string CellCaption(const Model& m, int row, int col) {
    if (!InRange(row, 1, 25)) return m.session.GridRowTitles()[row];
    int h = col;
    if (m.prefs.ViewFromFront != 1) h = col > 4 ? col - 4 : col + 4;
    return m.session.GridHeadings[h] + " for " + m.session.GridRowTitles()[row];
}

// ---------------------------------------------------------------------------------------------
// The commit and the editor's events

void MainWindow::WireCellEditor() {
    TextBox& editor = frm_.Text3;
    editor.SetTakesTab(true);
    editor.OnGotFocus = [this] { Text3_GotFocus(); };
    editor.OnKeyDown = [this](int& keyCode, int shift) { Text3_KeyDown(keyCode, shift); };
    editor.OnKeyPress = [this](int& keyAscii) { Text3_KeyPress(keyAscii); };
    editor.OnLostFocus = [this] { Text3_LostFocus(); };
    // While the editor holds an entry refused on its cell and another cell was clicked, what the
    // person types goes on into the editor, which takes the keyboard back as when it is clicked.
    frm_.Grid1.OnKeyPress = [this](int& keyAscii) {
        TextBox& held = frm_.Text3;
        const bool typed = keyAscii == key::Back || (keyAscii >= ' ' && keyAscii <= 0xFF);
        if (!typed || !EditorHoldsRefusedEntry(held) || !held.CanFocusNow()) return;
        const int typedKey = keyAscii;
        keyAscii = 0;
        held.SetFocus();
        if (held.HasFocus()) TypeKey(held, typedKey);
    };
}

void MainWindow::Text3_GotFocus() {
    // Back in the editor (a motion box may have had the focus meanwhile, and an entry refused beside
    // the editor kept): the text from before the edit is its cell's.
    Session& s = m_.session;
    if (frm_.Text3.Visible) SkipOnFault([&] { s.EditOldText = frm_.Grid1.TextMatrix(s.LastGridRow, s.LastGridCol); });
    frm_.Text3.SelStart = 0;
    frm_.Text3.SelLength = kEditorSelection;
}

void MainWindow::Text3_KeyDown(int& keyCode, int shiftState) {
    if (keyCode == key::Up) {
        m_.session.EditMoveKey = "U";
        CommitGridCell();
    } else if (keyCode == key::Down) {
        m_.session.EditMoveKey = "D";
        CommitGridCell();
    } else if (keyCode == key::Tab) {
        // Tab moves on to the next cell, as Enter does, Shift+Tab back to the one before; both store
        // the entry first and stay in the grid.
        keyCode = 0;
        m_.session.EditMoveKey = (shiftState & shift::Shift) != 0 ? "L" : "R";
        CommitGridCell();
    } else if (keyCode == key::Escape) {
        // Esc takes the edit back: the cell's text from before, selected as when the editor came.
        keyCode = 0;
        TextBox& editor = frm_.Text3;
        if (!editor.Visible) return;
        editor.Text = m_.session.EditOldText;
        Text3_GotFocus();
    }
}

void MainWindow::Text3_KeyPress(int& keyAscii) {
    if (keyAscii == key::Return) {
        m_.session.EditMoveKey = "R";
        CommitGridCell();
    }
}

void MainWindow::Grid1_Click() {
    GridCellClick(grid_);
    Session& s = m_.session;
    TextBox& editor = frm_.Text3;
    // The tip on moving the editor explains it as it first comes up, before the person types: one
    // raised when the editor is left would come in the middle of typing into the next box, and
    // take its keys.
    if (!editor.Visible || s.TipShown[kTipCellEditor] != 0) return;
    s.ChildFormOpen = 1;
    host_.DoEvents();
    s.TipNumber = kTipCellEditor;
    if (links_.ShowTip) links_.ShowTip({});
    s.ChildFormOpen = 0;
    if (editor.Visible) SkipOnFault([&] { editor.SetFocus(); });
}

void MainWindow::Text3_LostFocus() {
    m_.session.EditMoveKey = "X";
    CommitGridCell();
}

bool MainWindow::CommitPendingEntry() {
    if (frm_.Text3.Visible) {
        m_.session.EditMoveKey = "X";
        CommitGridCell();
        // Refused as it is asked for: the editor stays on its cell with the entry and the focus, and
        // the gesture waits. An entry refused beside the editor the person left holds nothing up:
        // it is never stored.
        if (frm_.Text3.Visible && (!EditorHoldsRefusedEntry(frm_.Text3) || frm_.Text3.HasFocus())) return false;
    }
    const std::optional<int> motion = PendingMotionInput();
    if (!motion) return true;
    if (!CommitMotionInput(*motion)) return false;
    // Committed: the box, which keeps the focus, holds no entry of its own until it is typed into.
    m_.session.EditOldText = frm_.SpecData[*motion].Text;
    return true;
}

void MainWindow::CommitGridCell() {
    // Keys and clicks that come meanwhile wait until the entry is stored and the editor has moved:
    // handled in the middle (while the screen catches up, or while the analysis yields) they would
    // act on a cell and an editor that are about to change.
    const Host::InputHold hold(host_);
    Session& s = m_.session;
    Specs& sp = m_.specs;
    Grid& grid = frm_.Grid1;
    TextBox& editor = frm_.Text3;
    // A run-time fault in a step is reported and the commit goes on with the next step.
    const auto step = [this](int number, const std::function<void()>& statement) {
        SkipOnFault(statement, [&](const RunFault& fault) {
            host_.MsgBox("Err = " + std::to_string(fault.number()) + "    Erl = " + std::to_string(number));
        });
    };

    // 1. An entry already committed (the editor is hidden) is not committed again, nor one refused
    // beside the editor and not edited since, once the editor is left: it stays there as typed.
    if (!editor.Visible) return;
    const EntryCheck how = HowLeft(editor);
    if (how == EntryCheck::Left && EditorHoldsRefusedEntry(editor)) return;

    // 2. The edited cell and its text before the edit; the grid's current cell (a press may
    // already have moved it) is left where it is.
    GridLastCol = kLastEditCol;
    const int row = s.LastGridRow;
    const int col = s.LastGridCol;
    const int notedRow = grid.Row;
    const int notedCol = grid.Col;
    std::string oldText;
    step(2, [&] { oldText = grid.TextMatrix(row, col); });

    std::string entry = editor.Text;
    if (entry.empty()) {
        // 3. An emptied cell is not checked.
        step(3, [&] {
            if (!oldText.empty()) grid.SetTextMatrix(row, col, "");
        });
    } else {
        // 4 and 5.
        CellLimits limits;
        step(4, [&] { limits = GridCellLimits(m_, row, col); });
        NumberBox box;
        step(6, [&] { box.caption = CellCaption(m_, row, col); });
        box.lower = limits.lower;
        box.upper = limits.upper;
        const TypedNumber typed = CheckTypedNumber(box, entry);
        // The cell holds the stored form of the entry: a fraction's value to three decimals.
        entry = typed.text.empty() ? std::string() : NormaliseCellEntry(entry);
        if (!entry.empty()) editor.Text = entry;
        // 6. Refused. The editor keeps the entry as typed on its cell, with the refusal beside it,
        // and nothing is stored. Left for another control, it takes no keys from the control the
        // person went to; asked for (Return, an arrow, Tab, a command), the refusal is a message box
        // as well and the editor gets the focus back.
        if (!typed.accepted) {
            std::string message = typed.refusal;
            if (!limits.reason.empty()) message += "\r\rThis entry is not used because this " + limits.reason + ".";
            if (!SayRefusal(host_, editor, message, how)) return;
            if (editor.Enabled) {
                // Back with the focus, its text selected as when it got the focus.
                if (editor.HasFocus()) {
                    Text3_GotFocus();
                } else {
                    ReturnFocusToRefusedBox(s, editor);
                }
            }
            return;
        }
        // 7.
        step(7, [&] { grid.SetTextMatrix(row, col, entry); });
    }

    // 8. The cell shows the entry before it is analysed (the person's input still waits).
    host_.DoEvents();

    // 9. A changed value is stored and analysed (or marked for a refresh).
    const int tableCol = PointTableColumn(col, m_.prefs.ViewFromFront);
    const auto store = [&](const std::string& text) {
        if (tableCol >= 0) sp.PointSpecText(s.CurrentEnd, row - 1, tableCol) = text;
    };
    const double value = Val(entry);
    if (value != Val(oldText)) {
        step(9, [&] { grid.SetTextMatrix(row, col, entry); });
        sp.MarkChanged();
        step(9, [&] { store(entry); });
        step(9, [&] { KeepWorkingCopyCurrent(); });
        if (m_.prefs.Preferences[kPrefRefreshAfterChange] == 0) {
            // The person goes on typing in the next cell: what the run finds stands on the drawing.
            RecalculateWarningsBeside(1, true);
        } else {
            frm_.Label14.Visible = true;
        }
        step(9, [&] {
            if (grid.Row != notedRow || grid.Col != notedCol) {
                grid.Row = notedRow;
                grid.Col = notedCol;
            }
        });
    }

    // 10.
    editor.Visible = false;

    // 11. The zero rule: a cell that read 0 and still reads 0, or an entry that reads 0, is "0".
    const bool oldZero = Val(oldText) == 0 && !Trim(oldText).empty();
    if ((oldZero && value == 0) || (!Trim(entry).empty() && value == 0)) step(11, [&] { store("0"); });

    // 12.
    step(12, [&] { MoveCellEditor(row, col); });
}

void MainWindow::MoveCellEditor(int row, int col) {
    Session& s = m_.session;
    Grid& grid = frm_.Grid1;
    std::string moveKey = s.EditMoveKey;
    if (moveKey == "X") return;
    const int startRow = row;

    const auto rowHidden = [&s](int r) { return s.GridRowHeights[r] < kHiddenBelow; };
    const auto colHidden = [&s](int c) { return s.GridColWidths[c] < kHiddenBelow; };

    if (moveKey == "R") {
        // On to the next shown column; past the last one, down to column 2 of the next input row.
        const int by = row <= kLastPointGridRow ? 1 : 4;
        col += by;
        while (col <= GridLastCol && colHidden(col)) col += by;
        if (col > GridLastCol) {
            col = 2;
            grid.Col = 2;
            grid.LeftCol = 2;
            moveKey = "D";
            s.EditMoveKey = moveKey;
        }
    }
    // Shift+Tab: back to the shown column before; before the first one, up to the last shown column
    // of the input row above.
    bool wrapToRowEnd = false;
    if (moveKey == "L") {
        const int by = row <= kLastPointGridRow ? 1 : 4;
        col -= by;
        while (col >= 2 && colHidden(col)) col -= by;
        if (col < 2) {
            col = 2;
            wrapToRowEnd = true;
            moveKey = "U";
            s.EditMoveKey = moveKey;
        }
    }
    if (moveKey == "U" || moveKey == "D") {
        const bool up = moveKey == "U";
        if (up) {
            --row;
            while (row > 0 && s.OutputRowFlags()[row] == 1) --row;
        } else {
            ++row;
            while (row < kLastTableRow && (rowHidden(row) || (s.OutputRowFlags()[row] == 1 && row <= s.LastInputRow))) {
                ++row;
            }
        }
        while (up ? (row > 0 && rowHidden(row)) : (row < kLastTableRow && rowHidden(row))) row += up ? -1 : 1;
        if (row > s.LastInputRow) row = s.LastInputRow;
        if (row < 1) row = 1;
        // Keep the row in view; the grid's first scrollable row is the lowest it can show first.
        const int fixed = grid.FixedRows;
        if (row - grid.TopRow > s.GridVisibleRows) grid.TopRow = std::max(fixed, row - s.GridVisibleRows);
        if (row - grid.TopRow < 1) grid.TopRow = std::max(fixed, row - 1);
        host_.Beep();
    }
    if (wrapToRowEnd && row != startRow) {
        const int by = row <= kLastPointGridRow ? 1 : 4;
        for (int c = 2; c <= GridLastCol; c += by) {
            if (!colHidden(c)) col = c;
        }
    }
    // A column left of the first one shown is scrolled into view.
    if (col < grid.LeftCol) grid.LeftCol = col;

    grid.Row = row;
    grid.Col = col;
    grid.RowSel = row;
    grid.ColSel = col;
    host_.DoEvents();
    PositionCellEditor(grid_);
}

}  // namespace kv
