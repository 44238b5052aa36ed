/*
 * Two bulk edits of the current end's point specs: one trades the values of the two sides, the
 * other negates the depth values. Each does nothing unless the user answers Yes to its question,
 * and ends by marking the specs changed and calling the DrawTabs hook.
 */
#include "shell/side_swap.h"

#include <string>
#include <utility>

#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kLastPointRow = 26;
constexpr int kLastSideSpecRow = 42;

bool Confirmed(Host& host, const char* question, const char* title) {
    return host.MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, std::string(title)) == MsgAnswer::Yes;
}

}  // namespace

void SwapSides(Model& m, Host& host, const ShellHooks& hooks) {
    if (!Confirmed(host, kSwapSidesQuestion, kSwapSidesTitle)) return;
    const int end = m.session.CurrentEnd;
    auto& cells = m.specs.PointSpecText;
    for (int row = 0; row <= kLastPointRow; ++row) {
        for (int k = 0; k <= 2; ++k) std::swap(cells(end, row, k), cells(end, row, 3 + k));
    }
    for (int row = kLastPointRow + 1; row <= kLastSideSpecRow; ++row) {
        // In rows 27 to 42 only columns 0 and 3 are traded, and only where the RowIsOutput entry
        // one row further on is not 1 and the row does not hold one value per end.
        if (m.session.RowIsOutput[row + 1] != 1 && !HoldsOneValuePerEnd(row)) {
            std::swap(cells(end, row, 0), cells(end, row, 3));
        }
    }
    m.specs.MarkChanged();
    Call(hooks.DrawTabs);
}

void FlipZDirection(Model& m, Host& host, const ShellHooks& hooks) {
    if (!Confirmed(host, kFlipDepthQuestion, kFlipDepthTitle)) return;
    const int end = m.session.CurrentEnd;
    for (int row = 0; row <= kLastPointRow; ++row) {
        for (int col : {2, 5}) {
            std::string& cell = m.specs.PointSpecText(end, row, col);
            const double depth = Val(cell);
            // A zero cell keeps its text as written.
            if (depth != 0) cell = NumText(-depth);
        }
    }
    m.specs.MarkChanged();
    Call(hooks.DrawTabs);
}

}  // namespace kv
