#pragma once
// Finding a calculation tool's input row by its caption, as a person finds the box by its label.

#include <string>

#include "forms/frm_calc_data.h"

namespace kv::testing_rows {

// The shown row of the tool whose caption starts with `caption`, the last such row with `last`
// (the new wheel's spacer after the current one's); 0 when there is none.
inline int RowCaptioned(const FrmCalcData& f, const std::string& caption, bool last = false) {
    int found = 0;
    for (int k = 1; k <= kCalcInputRows; ++k) {
        if (f.CalcData[k].Visible() && f.CalcSpec[k].Caption().rfind(caption, 0) == 0) {
            found = k;
            if (!last) break;
        }
    }
    return found;
}

}  // namespace kv::testing_rows
