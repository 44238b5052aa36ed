/*
 * Picks a change job's front and rear move amounts from the first source that applies: optimiser
 * motions, upper-arm differences, strut entries or shim totals.
 */
#include "analysis/calc_menu_amounts.h"

#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

CalcMenuAmounts CalcMenuJobAmounts(const Session& s, const CalcMenuLink& menu) {
    CalcMenuAmounts m;
    if (s.CalcMenuSolving == 1) {
        m.front = s.PrimaryMotion;
        m.rear = s.SecondaryMotion;
    } else if (s.ChangingMode == 1) {
        m.front = s.CalcOutDiffA;
        m.rear = s.CalcOutDiffB;
    } else if (s.SuspensionType == kTypeStrut) {
        m.front = Val(menu.CalcData[2]);
        // Item 0 of the direction list negates the typed amount, so a typed 2.5 becomes -2.5.
        if (menu.Combo1ListIndex[1] == 0) m.front = -m.front;
        m.rear = Val(menu.CalcData[4]);
        if (menu.Combo1ListIndex[3] == 0) m.rear = -m.rear;
    } else {
        m.front = Val(menu.CalcOutData[1]);
        m.rear = Val(menu.CalcOutData[0]);
    }
    return m;
}

}  // namespace kv
