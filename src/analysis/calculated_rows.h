#pragma once
// The rows an independent rear works out from others before every run and keeps in the end's point
// specs (saved with them): the second upper arm pivot (row 2) and the toe link's inner end (row 6)
// lie on the lower arm's pivot axis (row 5 less row 4), carried on from row 1 and from row 5, each
// coordinate written "#####.####", or with every place it has where four would move it (a row
// worked out from a typed 14.79921 holds 14.79921, not 14.7992, so that the upper arm's pivot axis
// stays parallel to the lower's). The run writes them by this rule, and so does a conversion of
// units, so that what a conversion writes there is what the next run leaves.

#include <string>

#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

// The text of a worked-out coordinate `v`: "#####.####", where that reads back as `v` written with
// all its places (NumText); else NumText.
inline std::string CalculatedRowText(double v) {
    std::string text = Format(v, "#####.####");
    std::string whole = NumText(v);
    return Val(text) == Val(whole) ? text : whole;
}

// `cell(row, column)`: the end's point-spec text of that cell (columns 0 to 5, both sides).
// `statement(f)` runs each statement of the rule; one that faults leaves its target as it was.
template <class Cell, class Statement>
void WriteIndependentRearRows(Cell&& cell, Statement&& statement) {
    for (int s = 0; s <= 1; ++s) {
        for (int c = 3 * s; c <= 3 * s + 2; ++c) {
            double d = 0;
            statement([&] { d = Checked(Val(cell(5, c)) - Val(cell(4, c))); });
            statement([&] { cell(6, c) = CalculatedRowText(Checked(Val(cell(5, c)) + d)); });
            statement([&] { cell(2, c) = CalculatedRowText(Checked(Val(cell(1, c)) + d)); });
        }
    }
}

}  // namespace kv
