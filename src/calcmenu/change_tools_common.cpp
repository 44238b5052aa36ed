// What the changing tools share: the main grid's side column, the apply through the analysis run
// with its refusal, and the change mark.

#include <array>
#include <string>

#include "calcmenu/calc_menu.h"
#include "calcmenu/change_tools.h"
#include "model/point_tables.h"
#include "model/run_codes.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr int kPointRows = 52;
constexpr int kPointCols = 7;
using EndCells = std::array<std::string, kPointRows * kPointCols>;

EndCells SaveEnd(const Model& m) {
    EndCells cells;
    const int end = m.session.CurrentEnd;
    for (int r = 0; r < kPointRows; ++r) {
        for (int c = 0; c < kPointCols; ++c) cells[r * kPointCols + c] = m.specs.PointSpecText(end, r, c);
    }
    return cells;
}

void RestoreEnd(Model& m, const EndCells& cells) {
    const int end = m.session.CurrentEnd;
    for (int r = 0; r < kPointRows; ++r) {
        for (int c = 0; c < kPointCols; ++c) m.specs.PointSpecText(end, r, c) = cells[r * kPointCols + c];
    }
}

void RefuseUnreachable(CalcMenu& menu) {
    menu.AppHost().MsgBox(
        "The suspension cannot reach the changed position, so nothing has been changed.  Check the amounts and "
        "try again.",
        MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Change Not Made"));
}

}  // namespace

int ChangedSideGridColumn(const Model& m) { return m.session.CalcSide == m.prefs.ViewFromFront ? 2 : 6; }

std::string MainGridText(CalcMenu& menu, int row, int col) {
    Grid* grid = menu.Hooks().MainGrid ? menu.Hooks().MainGrid() : nullptr;
    if (grid == nullptr) return {};
    try {
        return grid->TextMatrix(row, col);
    } catch (const RunFault&) {
        return {};
    }
}

void MarkSpecsChanged(Model& m) {
    m.specs.SpecsChanged = 1;
    m.specs.ChangedForSave = 1;
}

bool ApplyThroughAnalysis(CalcMenu& menu, std::int16_t previewJob, std::int16_t applyJob) {
    Model& m = menu.TheModel();
    // The preview raises the pass to 1 or more, so the apply never runs as the interactive pass.
    menu.RunPreview(previewJob);
    if (m.points.SolveStatus != kSolveOk) {
        RefuseUnreachable(menu);
        return false;
    }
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

}  // namespace kv
