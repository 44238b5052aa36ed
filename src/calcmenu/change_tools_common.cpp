// What the changing tools share: the main grid's side column, the apply through the analysis run
// with its refusal, the change mark, and the two-column window of the shims and upper-arm tools.

#include <array>
#include <string>

#include "calcmenu/calc_menu.h"
#include "calcmenu/change_tools.h"
#include "calcmenu/tool_steps.h"
#include "model/point_tables.h"
#include "model/run_codes.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// The snapshot covers 52 rows by 7 columns, stored row-major: cell (r, c) sits at r * 7 + c, so
// row 3, column 2 is index 23.
constexpr int kPointRows = 52;
constexpr int kPointCols = 7;
using EndCells = std::array<std::string, kPointRows * kPointCols>;

// Copies the text of every point cell of the end named by CurrentEnd, so that a failed apply can
// be undone.
EndCells SaveEnd(const Model& m) {
    EndCells cells;
    const int end = m.session.CurrentEnd;
    for (int r = 0; r < kPointRows; ++r) {
        for (int c = 0; c < kPointCols; ++c) cells[r * kPointCols + c] = m.specs.PointSpecText(end, r, c);
    }
    return cells;
}

// Writes back by the same index into the end CurrentEnd names now; it must be the end SaveEnd
// read.
void RestoreEnd(Model& m, const EndCells& cells) {
    const int end = m.session.CurrentEnd;
    for (int r = 0; r < kPointRows; ++r) {
        for (int c = 0; c < kPointCols; ++c) m.specs.PointSpecText(end, r, c) = cells[r * kPointCols + c];
    }
}

// One message for both refusals, a failed preview and a failed apply.
void RefuseUnreachable(CalcMenu& menu) {
    menu.AppHost().MsgBox(
        "The suspension cannot reach the changed position, so nothing has been changed.  Check the amounts and "
        "try again.",
        MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Change Not Made"));
}

}  // namespace

// A CalcSide equal to ViewFromFront gives column 2; any other value gives 6.
int ChangedSideGridColumn(const Model& m) { return m.session.CalcSide == m.prefs.ViewFromFront ? 2 : 6; }

std::string MainGridText(CalcMenu& menu, int row, int col) {
    // A missing MainGrid hook, or a hook that returns null, gives empty text.
    Grid* grid = menu.Hooks().MainGrid ? menu.Hooks().MainGrid() : nullptr;
    if (grid == nullptr) return {};
    try {
        return grid->TextMatrix(row, col);
    } catch (const RunFault&) {
        return {};
    }
}

void MarkSpecsChanged(Model& m) { m.specs.MarkChanged(); }

bool ApplyThroughAnalysis(CalcMenu& menu, std::int16_t previewJob, std::int16_t applyJob) {
    Model& m = menu.TheModel();
    // The preview raises the pass to 1 or more, so the apply never runs as the interactive pass.
    menu.RunPreview(previewJob);
    // A failed preview returns before any snapshot is taken, since nothing has been applied yet.
    if (m.points.SolveStatus != kSolveOk) {
        RefuseUnreachable(menu);
        return false;
    }
    // The snapshot is taken after the preview, so a failed apply restores the table exactly as the
    // preview left it.
    const EndCells before = SaveEnd(m);
    menu.CallAnalysis(applyJob);
    if (m.points.SolveStatus != kSolveOk) {
        RestoreEnd(m, before);
        RefuseUnreachable(menu);
        return false;
    }
    MarkSpecsChanged(m);
    return true;
}

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// A ListIndex below 0 means nothing is chosen, so whatever Text still holds is ignored.
std::string ChosenText(const ComboBox& list) { return list.ListIndex() < 0 ? std::string() : list.Text(); }

void WidenForTwoColumns(FrmCalcData& f) {
    // The extra 3900 matches the offset ArrangeTwoColumns uses to push items into the second
    // column.
    Step([&] { f.Width += 3900; });
    Step([&] {
        f.CalcOutName[2].Width -= 1000;
        f.CalcOutData[2].Left -= 1060;
    });
}

void ShowCamberCasterBefore(CalcMenu& menu, int col) {
    FrmCalcData& f = menu.Window();
    Step([&] {
        f.Label5[0].Caption = "Camber";
        f.Label5[1].Caption = "Caster";
        f.Label5[0].FontBold = true;
        f.Label5[1].FontBold = true;
    });
    Step([&] {
        // The before values go into results 3 and 5, read from grid rows 37 and 38 of column col.
        f.CalcOutData[3].Caption = MainGridText(menu, kGridCamberRow, col);
        f.CalcOutData[5].Caption = MainGridText(menu, kGridCasterRow, col);
    });
}

void ArrangeTwoColumns(CalcMenu& menu, const TwoColumnLayout& layout) {
    FrmCalcData& f = menu.Window();
    // E grows the height by 1.8 * E, lowers Frame3D3 by E and the buttons by 0.9 * E.
    const double E = NarrowMainWindowExtra(menu);
    const double down = layout.resultsDown;
    Step([&] {
        f.CalcOutName[3].Width = f.CalcOutName[2].Width();
        f.CalcOutData[3].Width = f.CalcOutData[2].Width();
        f.CalcOutData[3].Left = f.CalcOutData[2].Left();
        for (int r = 2; r <= 3; ++r) {
            f.CalcOutName[r].Top += down;
            f.CalcOutData[r].Top += down;
            // The after value of result r goes into result r + 2 (4 or 5), at the same top and
            // 1000 to the right.
            Label& second = f.CalcOutData[r + 2];
            second.Width = f.CalcOutData[r].Width();
            second.Top = f.CalcOutData[r].Top();
            second.Left = f.CalcOutData[r].Left() + 1000;
            second.Visible = true;
            second.Enabled = true;
        }
    });
    Step([&] {
        for (int i = 0; i <= 1; ++i) {
            f.Label5[i].Visible = true;
            // The two headings sit at 500 + down, above the columns of results 2 and 4.
            f.Label5[i].Top = 500 + down;
            f.Label5[i].Left = f.CalcOutData[2 + 2 * i].Left();
        }
    });
    Step([&] {
        f.CalcOutName[1].Top = f.CalcOutName[0].Top();
        f.CalcOutData[1].Top = f.CalcOutData[0].Top();
        f.CalcOutName[1].Left = f.CalcOutName[0].Left() + 3900;
        f.CalcOutData[1].Left = f.CalcOutData[0].Left() + 3900;
    });
    Step([&] { f.Height += layout.heightChange + 1.8 * E; });
    Step([&] { f.List1.Visible = false; });
    Step([&] {
        f.Frame3D1.Top = 500;
        f.Frame3D2.Top = 500;
        f.Frame3D2.Left += 3900;
    });
    Step([&] {
        f.Frame3D3.Left += 3900;
        f.Frame3D3.Top += -1000 - down + E;
    });
    Step([&] {
        for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) b->Top += -1600 - down + 0.9 * E;
    });
    for (int i = 1; i <= layout.inputRows; ++i) {
        Step([&] {
            Control& field = layout.inputField(f, i);
            // Rows up to firstColumnRows move up 1050 and stay put; later rows move up
            // secondColumnUp and 3900 right. For example, with firstColumnRows 3, row 5 moves into
            // the second column.
            const double up = i <= layout.firstColumnRows ? 1050 : layout.secondColumnUp;
            f.CalcSpec[i].Top -= up;
            field.Top -= up;
            if (i > layout.firstColumnRows) {
                f.CalcSpec[i].Left += 3900;
                field.Left += 3900;
            }
        });
    }
}

std::string WithAddingShimsNote(const Model& m, std::string text) {
    if (m.prefs.Preferences[kAddingShimsPref] == 0) {
        const std::size_t at = text.find(" ADDING");
        // Only the first " ADDING" is replaced; at + 7 skips its seven characters, so "Shims
        // ADDING here" becomes "Shims REMOVING here".
        if (at != std::string::npos) text = text.substr(0, at) + " REMOVING" + text.substr(at + 7);
    }
    // The note is appended whatever the preference's value.
    return text +
           "  If most Suspensions you work with are different, change the 'Adding Shims' option in the "
           "Preferences menu by clicking on Preferences at the top of the Main Screen.";
}

}  // namespace kv
