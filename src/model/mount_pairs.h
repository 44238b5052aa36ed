#pragma once
// Whether a mount pair of the point table is entered. A spring or shock is given by two rows of
// the point table, its mount on the frame and its mount on the arm; a side has the member only when
// all six of its cells in those rows hold text. A cell left empty (as an import leaves the mounts
// it does not know) reads as 0, which is no mount: the drawing leaves such a member out and the
// results show nothing of it. A spring on a bell crank is worked from the crank's rows too.

#include <string>

#include "model/point_tables.h"
#include "model/spec_tables.h"
#include "model/springs_choice.h"

namespace kv {

// Point-table rows of the mount pairs: the spring's (point 6 on the frame, point 8 on the arm), the
// shock's and the travel sensor's.
inline constexpr int kSpringMountRow = 14;
inline constexpr int kShockMountRow = 16;
inline constexpr int kTravelSensorMountRow = 18;

// Rows `firstRow` and `firstRow + 1` of `end`'s table, on `side` (kRightSide: columns 0 to 2,
// kLeftSide: 3 to 5).
// Rows `firstRow` to `lastRow` of `end`'s table, on `side`.
inline bool SideRowsEntered(const Specs& specs, int end, int firstRow, int lastRow, int side) {
    const int firstColumn = side == kLeftSide ? 3 : 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        // The side's three cells stand together in the row: the first is looked up, the others
        // follow it.
        const std::string* cells = &specs.PointSpecText(end, row, firstColumn);
        if (cells[0].empty() || cells[1].empty() || cells[2].empty()) return false;
    }
    return true;
}

inline bool MountPairEntered(const Specs& specs, int end, int firstRow, int side) {
    return SideRowsEntered(specs, end, firstRow, firstRow + 1, side);
}

// The spring's mounts and, on an end whose springs act through a bell crank (HasBellCrank), the
// crank's rows: every point the spring's figures are worked from.
inline bool SpringMountsEntered(const Specs& specs, int end, int side) {
    if (!MountPairEntered(specs, end, kSpringMountRow, side)) return false;
    if (!HasBellCrank(EndSuspensionType(specs, end), EndSpringsSpec(specs, end))) return true;
    return SideRowsEntered(specs, end, kFirstBellCrankRow, kLastBellCrankRow, side);
}

inline bool ShockMountsEntered(const Specs& specs, int end, int side) {
    return MountPairEntered(specs, end, kShockMountRow, side);
}

inline bool TravelSensorMountsEntered(const Specs& specs, int end, int side) {
    return MountPairEntered(specs, end, kTravelSensorMountRow, side);
}

}  // namespace kv
