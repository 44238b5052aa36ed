#pragma once
// The point-spec rows an end's suspension type (and, on a strut, its springs) works out from other
// rows and writes over whatever they hold: the run writes them at its places (the derived rows when
// an end starts, a strut's spring mounts with the end's general specs, a "3 Link" axle's missing
// upper link when the end is loaded), the vehicle-specs store blanks that upper link, and a change of
// type or springs asks before it lets them replace what the person typed (`RowsReplacedByType`).
// Each rule is stated once here. `cell(row, column)` gives the end's point-spec text (columns 0 to 5,
// both sides); `statement(f)` runs each statement that can fault, leaving its target as it was.

#include <string>
#include <vector>

#include "analysis/calculated_rows.h"
#include "model/spec_tables.h"
#include "model/springs_choice.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

// The ladder-bar and leaf-spring types' upper link lies this far above the lower, in inches (times
// the length factor in the units in use); the trailing arm's stand-in tie rod reaches this far from
// the hub in each axis.
inline constexpr double kLadderBarRise = 4;
inline constexpr double kTrailingArmTieRodReach = 3;

// Whether type `type` has rows of its own that WriteTypeDerivedRows writes.
constexpr bool WritesTypeDerivedRows(int type) {
    return IsLadderOrLeaf(type) || type == kTypeTrailingArm || type == kTypeIndependentRear;
}

// Ladder bars and leaf springs: the upper link from the lower, its height `kLadderBarRise` above
// (a lower height that is not a number leaves the upper height as it was). Trailing arm: its pivot
// and the tie rod's inner end from row 1, the tie rod's outer end `kTrailingArmTieRodReach` from
// the hub. Independent rear: `WriteIndependentRearRows`.
template <class Cell, class Statement>
void WriteTypeDerivedRows(int type, double lengthFactor, Cell&& cell, Statement&& statement) {
    switch (type) {
        case kTypeLadderBarsPanhard:
        case kTypeLeafSpringsPanhard:
            for (int c = 0; c <= 5; ++c) {
                if (c == 1 || c == 4) {
                    statement([&] { cell(2, c) = Trim(Str(CDbl(cell(5, c)) + kLadderBarRise * lengthFactor)); });
                } else {
                    cell(2, c) = cell(5, c);
                }
            }
            for (int c = 0; c <= 5; ++c) cell(1, c) = cell(4, c);
            break;
        case kTypeTrailingArm:
            for (int c = 0; c <= 5; ++c) {
                cell(4, c) = cell(1, c);
                cell(6, c) = cell(1, c);
                statement(
                    [&] { cell(7, c) = Trim(Str(Checked(Val(cell(0, c)) + kTrailingArmTieRodReach * lengthFactor))); });
            }
            break;
        case kTypeIndependentRear: WriteIndependentRearRows(cell, statement); break;
        default: break;
    }
}

// A strut with a coil-over shock (kSpringsCoilOver): the spring's mounts are the strut's top and
// bottom.
template <class Cell>
void WriteStrutSpringRows(int type, double springs, Cell&& cell) {
    if (type != kTypeStrut || springs != kSpringsCoilOver) return;
    for (int c = 0; c <= 5; ++c) {
        cell(14, c) = cell(0, c);
        cell(15, c) = cell(1, c);
    }
}

// A "3 Link" axle keeps no pivots of the upper link it does not have.
template <class Cell>
void ClearThreeLinkPivots(int type, Cell&& cell) {
    if (!IsThreeLink(type)) return;
    const int first = type == kTypeThreeLinkUpperRight ? 3 : 0;
    for (int row : {1, 2}) {
        for (int c = first; c <= first + 2; ++c) cell(row, c).clear();
    }
}

// Every rule above, for an end of type `type` with springs item `springs`.
template <class Cell, class Statement>
void WriteTypeRows(int type, double springs, double lengthFactor, Cell&& cell, Statement&& statement) {
    WriteTypeDerivedRows(type, lengthFactor, cell, statement);
    WriteStrutSpringRows(type, springs, cell);
    ClearThreeLinkPivots(type, cell);
}

// What a change of end `end` from type `fromType` with springs item `fromSprings` to type `type` with
// springs item `springs` would write over: the rows (point-spec rows, ascending) holding a cell the
// person typed (not blank, and not one the old type works out itself) that would be replaced by
// another figure or by none. A cell that would get the same text, or the same number written
// otherwise, is not replaced. `erasesOnly` is true when every such cell would be blanked.
struct ReplacedRows {
    std::vector<int> rows;
    bool erasesOnly = true;
};
ReplacedRows RowsReplacedByType(const Specs& specs, int end, int fromType, double fromSprings, int type, double springs,
                                double lengthFactor);

// Writes those rows for end `end` of type `type` with springs item `springs`, as the run will.
void ApplyTypeRows(Specs& specs, int end, int type, double springs, double lengthFactor);

}  // namespace kv
