#pragma once
// What the calculation menu `frmCalcData` hands the analysis run through its own controls, and
// what the run writes back into them: the texts of its input boxes `CalcData`, the list index of
// its direction lists `Combo1`, the captions of its output labels `CalcOutData`, and the pass
// counter that its callers pass as the run's first argument. (The menu's module values, such as
// `CalcSide`, `PrimaryMotion` and `SecondaryMotion`, are in the session.)
//
// The window `FrmCalcData` holds these values in its controls; the link is the run's view of them
// at one call. Every call the menu makes goes through `CalcMenu::CallAnalysis`, which fills the
// link from the window (`FrmCalcData::ToLink`) just before the run and puts the result captions and
// the pass back (`FrmCalcData::FromLink`) just after, so the two never drift apart. The analysis
// tests fill a link of their own directly.

#include <cstdint>
#include <string>

#include "model/bounded_array.h"

namespace kv {

struct CalcMenuLink {
    // Text of the input box CalcData(i): for a strut job, 2 is the lateral and 4 the fore-and-aft
    // move of the strut top.
    BoundedArray<std::string, 0, 12> CalcData;
    // ListIndex of the list Combo1(i); -1 while nothing is chosen. For a strut job a ListIndex of 0
    // in Combo1(1) or Combo1(3) turns the move in CalcData(2) or CalcData(4) round.
    BoundedArray<std::int16_t, 0, 12> Combo1ListIndex{static_cast<std::int16_t>(-1)};
    // Caption of the output label CalcOutData(i), 0 to 4: the moves of the upper-arm pivots that a
    // shim or arm job reads (0 and 1), and the moved camber and caster the run writes back.
    BoundedArray<std::string, 0, 4> CalcOutData;
    // 0 when the menu is loaded; its callers set 1 before their first analysis call and 2 for the
    // later ones.
    std::int16_t SolverPass = 0;
};

}  // namespace kv
