#pragma once
// The two amounts a calculation-menu change job (preview or apply of a shim, upper-arm or strut
// change) moves the changed side's points by, and where each comes from. The first source that
// applies wins:
//   1. `CalcMenuSolving` 1 (the optimiser drives the run): `PrimaryMotion` and `SecondaryMotion`;
//   2. `ChangingMode` 1 (the upper-arm change tool): `CalcOutDiffA` and `CalcOutDiffB`;
//   3. a strut (`SuspensionType` 1): the sideways move typed in CalcData(2) and the fore-and-aft
//      move in CalcData(4), each turned round when its direction list Combo1(1) or Combo1(3) is
//      at item 0;
//   4. otherwise the shim totals: the front pivot's from CalcOutData(1), the rear's from CalcOutData(0).
// `front` moves the upper arm's front inner pivot (or, for a strut, the top sideways); `rear` the
// rear inner pivot (or the strut top fore and aft). Texts are read as numbers; an empty one is 0.

#include "forms/calc_menu_link.h"
#include "model/session.h"

namespace kv {

struct CalcMenuAmounts {
    double front = 0.0;
    double rear = 0.0;
};

CalcMenuAmounts CalcMenuJobAmounts(const Session& session, const CalcMenuLink& menu);

}  // namespace kv
