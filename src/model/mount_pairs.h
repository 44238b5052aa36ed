#pragma once
// Whether a mount pair of the point table is entered. A spring or shock is given by two rows of
// the point table, its mount on the frame and its mount on the arm; a side has the member only when
// all six of its cells in those rows hold text. A cell left empty (as an import leaves the mounts
// it does not know) reads as 0, which is no mount: the drawing leaves such a member out and the
// results show nothing of it.

#include <string>

#include "model/point_tables.h"
#include "model/spec_tables.h"

namespace kv {

// Point-table rows of the mount pairs: the spring's (point 6 on the frame, point 8 on the arm), the
// shock's and the travel sensor's.
inline constexpr int kSpringMountRow = 14;
inline constexpr int kShockMountRow = 16;
inline constexpr int kTravelSensorMountRow = 18;

// Rows `firstRow` and `firstRow + 1` of `end`'s table, on `side` (kRightSide: columns 0 to 2,
// kLeftSide: 3 to 5).
inline bool MountPairEntered(const Specs& specs, int end, int firstRow, int side) {
    const int firstColumn = side == kLeftSide ? 3 : 0;
    for (int row = firstRow; row <= firstRow + 1; ++row) {
        // The side's three cells stand together in the row: the first is looked up, the others
        // follow it.
        const std::string* cells = &specs.PointSpecText(end, row, firstColumn);
        if (cells[0].empty() || cells[1].empty() || cells[2].empty()) return false;
    }
    return true;
}

inline bool SpringMountsEntered(const Specs& specs, int end, int side) {
    return MountPairEntered(specs, end, kSpringMountRow, side);
}

inline bool ShockMountsEntered(const Specs& specs, int end, int side) {
    return MountPairEntered(specs, end, kShockMountRow, side);
}

inline bool TravelSensorMountsEntered(const Specs& specs, int end, int side) {
    return MountPairEntered(specs, end, kTravelSensorMountRow, side);
}

}  // namespace kv
