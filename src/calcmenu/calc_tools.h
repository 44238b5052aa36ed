#pragma once
// The calculation tools as the menu sees them: per mode a set-up (run while the window loads, after
// its layout), a section of the live refresh, and the action of the action button. An empty member
// does nothing; a tool without an action keeps its action button disabled.

#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

class CalcMenu;
class FrmCalcData;

struct CalcTool {
    std::function<void(CalcMenu&)> SetUp;
    std::function<void(CalcMenu&)> Refresh;
    // True when the action ran to its end (the window then closes); false when the tool refused
    // and the window stays open.
    std::function<bool(CalcMenu&)> Action;
    // Whether the action can run (the hooks it needs are given); empty: it can.
    std::function<bool(CalcMenu&)> ActionReady;
    // Whether a box left empty refreshes the results (a tool whose result depends on every box
    // blanks it then); otherwise an emptied box is neither checked nor refreshed.
    bool RefreshWhenEmptied = false;
    // Whether a refused entry is said in the explanation as its box is left, and in a message box
    // only when the action is asked for (the action then checks every box it uses); otherwise it is
    // said beside the box (in a message box when the entry was asked for by Return, and the box gets
    // back its text and the focus). Either way the results are refreshed, and those worked from a
    // refused entry (read through EntryReads) have no figure until it is mended.
    bool RefusalInExplanation = false;
};

// The graph and report tools (modes 1 and 2).
void SweepToolSetUp(CalcMenu& menu);
bool SweepToolAction(CalcMenu& menu);
bool SweepToolReady(CalcMenu& menu);
// Whether number row `row` of the graph or report tool holds Roll, an angle: the primary motion's
// start, end and step with Roll chosen in row 3, the secondary's with Roll chosen in row 7, or the
// first hold box when neither sweeps Roll. The layout gives these rows a length's limits.
bool SweepRowHoldsRoll(FrmCalcData& f, int row);
// The number rows a graph or report set-up uses: the primary range and the first hold box, and the
// secondary range (with a secondary motion) or the second hold box (without one).
std::vector<int> SweepRowsInUse(bool secondary);

// The optimiser tool (mode 6); its search is in find_optimum.h.
void OptimiserToolSetUp(CalcMenu& menu);
void OptimiserToolRefresh(CalcMenu& menu);
bool OptimiserToolAction(CalcMenu& menu);
bool OptimiserToolReady(CalcMenu& menu);

CalcTool CalcToolFor(std::int16_t mode);

}  // namespace kv
