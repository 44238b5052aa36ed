#include "shell/spec_grid_events.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "model/spec_grid_headings.h"
#include "model/springs_choice.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"
#include "shell/row_titles.h"
#include "shell/spec_grid_layout.h"

namespace kv {

namespace {

// A grid row counts as shown to the calculators when it is taller than this.
constexpr double kCalculatorRowShown = 20;
// Editor placement: the room the grid lines take between cells (none: this grid draws its lines
// inside its cells, which abut), and the room kept free at the grid's right edge.
constexpr double kGridLine = 0;
constexpr double kRightMargin = 300;
// The editor is shown over cells at least this wide and high.
constexpr int kEditorMinCell = 10;
constexpr int kEditorSelection = 30;

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

void OpenCalculator(SpecGridContext& ctx, std::int16_t mode) {
    ctx.model.session.CalculatorRearSide = 0;
    ctx.model.session.CalcMenuMode = mode;
    Call(ctx.hooks.OpenCalcMenu);
}

}  // namespace

SpecGridContext MainSpecGridContext(Model& m, FrmMain& frmMain, std::filesystem::path installFolder, ShellHooks hooks) {
    return {
        m, frmMain.AppHost(), frmMain.Grid1, frmMain.Text3, frmMain.Label3, std::move(installFolder), std::move(hooks)};
}

void GridMouseDown(SpecGridContext& ctx, int /*button*/, int /*shift*/, double x, double y) {
    Session& s = ctx.model.session;
    s.GridClickMode = kGridClickCell;
    const double w0 = ctx.Grid1.ColWidth(0);
    const double w1 = ctx.Grid1.ColWidth(1);
    const double h0 = ctx.Grid1.RowHeight(0);
    if (x < w0) {
        s.GridClickMode = kGridClickTitle;
    } else if (x > w0 && x < w0 + w1) {
        s.GridClickMode = kGridClickType;
    } else if (y < h0) {
        s.GridClickMode = kGridClickHeading;
    }
    s.EditMoveKey = "X";
    Call(ctx.hooks.CommitGridCell);
}

void GridMouseMove(SpecGridContext& ctx) {
    if (ctx.model.session.HelpLineSet == 0) ctx.Label3.Caption = kGridHint;
}

bool EditorHoldsRefusedEntry(const TextBox& editor) { return editor.Visible() && !editor.Refusal().empty(); }

void GridCellClick(SpecGridContext& ctx) {
    Session& s = ctx.model.session;
    Grid& grid = ctx.Grid1;
    ctx.model.animation.AnimationStep = 0;
    const int row = grid.Row;
    const int col = grid.Col;

    // A click on another cell while the editor holds an entry refused as it was left: the entry
    // and its refusal stay on their cell, as when any other control is clicked, until it is edited
    // again (or taken back with Esc).
    const bool keepEditor = EditorHoldsRefusedEntry(ctx.Text3);
    if (s.GridClickMode < 2) {
        if (keepEditor) return;
        if (s.RowIsOutput[row] == 1) {
            SetGridHeadings(ctx.model, grid, row);
        } else if (!RunFigureColumnOfInputRow(row, col)) {
            // Below the point rows only the first column of each side takes an entry.
            PositionCellEditor(ctx);
        }
        return;
    }
    if (s.GridClickMode == kGridClickType) {
        if (!keepEditor) ctx.Text3.Visible = false;
        auto shown = [&grid](int r) { return grid.RowHeight(r) > kCalculatorRowShown; };
        if ((row == 9 || row == 10) && shown(9) && shown(10)) {
            OpenCalculator(ctx, kCalcPitman);
        } else if (row == 31 && shown(31)) {
            OpenCalculator(ctx, kCalcSpring);
        } else if (row == 35 && shown(35) && shown(36)) {
            OpenCalculator(ctx, kCalcTireSize);
        } else if (row == 36 && shown(35) && shown(36)) {
            OpenCalculator(ctx, kCalcTireSize2);
        }
        s.GridClickMode = 0;
        return;
    }
    if (s.GridClickMode == kGridClickTitle) ShowRowDefinition(ctx);
    s.GridClickMode = 0;
}

bool RowDefinitionText(const Model& m, const std::filesystem::path& installFolder, int row, std::string& text) {
    std::string line;
    const bool read = ValueOrOnFault(
        [&] {
            TextFileReader in = TextFileReader::OpenInstallationText(
                installFolder, RowHelpFileName(m.session.RowFileSuffix), kInstallationTextKind);
            for (int i = 1; i <= row; ++i) {
                if (in.AtEnd()) return false;
                line = in.LineInput();
            }
            return true;
        },
        false);
    if (!read) return false;
    text = RowDefinitionForTitle(m, row, std::move(line));
    return true;
}

std::string RowDefinitionForTitle(const Model& m, int row, std::string line) {
    if (m.prefs.Preferences[kPrefToeSign] > 0) {
        ReplaceFirst(line, "Toe In", "Toe Out");
        ReplaceFirst(line, "Toe In", "Toe Out");
        ReplaceFirst(line, "front", "back");
    }
    if (m.points.SolveRearFlag == 1 && line.find("Anti Dive") != std::string::npos) {
        line =
            "Anti Squat, % is the amount of resistance to squat from acceleration produced by the suspension "
            "geometry.  Theoretically, a car with 100% Anti Squat will not squat at all during acceleration.  "
            "p 27";
    }
    if (m.session.SuspensionType == kTypeStrut && (row == 1 || row == 2)) {
        line = std::string("The location of the ") + (row == 1 ? "Top" : "Bottom") +
               " axis of the Strut's motion.  This is not necessarily where the strut attaches to the " +
               (row == 1 ? "body." : "spindle.") + "  See 'Strut suspensions' in the User's Manual (Help menu).";
    }
    if (row == 16 || row == 24) {
        const double springs = HeldSprings(
            m.session.SuspensionType,
            Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + kEndBlockSize * m.session.CurrentEnd + kSpecSprings]));
        if (row == 16 && springs > 1) {
            std::string place = springs == 3 ? "Upper A Arm (wishbone)" : SpringMountPlace(m);
            if (place == "Lower Arm") place = "Lower A Arm (wishbone)";
            line = std::string("The location of the Push Rod mount on the ") + place + ".";
        }
        if (springs == 3) ReplaceFirst(line, "Push", "Pull");
    }
    if (row == 24 && HasAxleUJointsRow(m)) line = kAxleUJointsDefinition;
    return line;
}

void ShowRowDefinition(SpecGridContext& ctx) {
    std::string text;
    if (RowDefinitionText(ctx.model, ctx.installFolder, ctx.Grid1.Row, text)) {
        ctx.host.MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, std::string(kHelpDefinitionTitle));
    } else {
        ctx.host.MsgBox(kHelpFileNotFound);
    }
}

void PositionCellEditor(SpecGridContext& ctx) {
    // Keys typed meanwhile wait for the editor to have the focus.
    const Host::InputHold hold(ctx.host);
    Session& s = ctx.model.session;
    Grid& grid = ctx.Grid1;
    TextBox& editor = ctx.Text3;
    const int row = grid.Row;
    // The row and column whose height and width decide whether the cell is shown: the current
    // ones, or the first shown ones when the current cell lies above or left of them.
    int heightRow = row;
    int widthCol = grid.Col;

    SkipOnFault([&] { editor.Visible = false; });
    SkipOnFault([&] {
        double top = grid.Top + grid.RowHeight(0) + kGridLine;
        int r = grid.TopRow;
        for (; r <= row - 1; ++r) top += s.GridRowHeights[r] + kGridLine;
        heightRow = r;
        editor.Top = top;
    });
    for (;;) {
        SkipOnFault([&] {
            double left = grid.Left + grid.ColWidth(0) + kGridLine + grid.ColWidth(1) + kGridLine;
            int c = grid.LeftCol;
            for (; c <= grid.Col - 1; ++c) left += s.GridColWidths[c] + kGridLine;
            widthCol = c;
            editor.Left = left;
        });
        SkipOnFault([&] { editor.Width = s.GridColWidths[widthCol] + 2 * kGridLine; });
        // The editor covers its cell exactly, the old value included.
        SkipOnFault([&] { editor.Height = s.GridRowHeights[heightRow]; });
        if (!(editor.Left + editor.Width > grid.Width - kRightMargin)) break;
        bool scrolled = false;
        SkipOnFault([&] {
            const int before = grid.LeftCol;
            grid.LeftCol = before + 1;
            scrolled = grid.LeftCol != before;
        });
        if (!scrolled) break;
    }

    bool shown = false;
    SkipOnFault(
        [&] { shown = s.GridColWidths[widthCol] >= kEditorMinCell && s.GridRowHeights[heightRow] >= kEditorMinCell; });
    // The cell and the scroll are noted before the screen catches up below: the grid's scroll watch,
    // should it tick meanwhile, takes the scroll made here for the editor's own, not the person's.
    const auto noteCell = [&] {
        SkipOnFault([&] {
            s.LastGridCol = static_cast<std::int16_t>(grid.Col());
            s.LastGridRow = static_cast<std::int16_t>(grid.Row());
            s.LastGridLeftCol = static_cast<std::int16_t>(grid.LeftCol());
            s.LastGridTopRow = static_cast<std::int16_t>(grid.TopRow());
        });
    };
    noteCell();
    if (shown) {
        SkipOnFault([&] { editor.Visible = true; });
        SkipOnFault([&] {
            editor.Text = grid.Text();
            // A refusal said of the entry the editor held on its last cell goes with that entry.
            editor.Refusal = "";
            s.EditOldText = grid.Text();
        });
        s.SuppressRangeCheck = 0;
        SkipOnFault([&] {
            editor.SelStart = 0;
            editor.SelLength = kEditorSelection;
        });
        SkipOnFault([&] { ShowGridCellHelp(ctx, grid.Row, grid.Col); });
        SkipOnFault([&] { SetGridHeadings(ctx.model, grid, grid.Row); });
        ctx.host.DoEvents();
        SkipOnFault([&] { editor.SetFocus(); });
    }
    noteCell();
}

void ShowGridCellHelp(SpecGridContext& ctx, int /*row*/, int /*col*/) {
    // No help text is kept for the specs grid's columns.
    ctx.Label3.Caption = "Help:  ";
    ctx.model.session.HelpLineSet = 1;
}

}  // namespace kv
