#pragma once
// The spec grid's cell commit: what the cell editor `Text3` holds when an entry ends (Enter, an up
// or down arrow, the editor losing the focus, a press on the grid) is normalised (fractions, stray
// characters), checked against the limits of its column or row as every typed number is, refused
// in cells the suspension type does not use, stored in the shown end's point table, and the
// editor moves on. The commit itself and the editor's events are members of MainWindow
// (cell_commit.cpp); the pieces below are what they are made of.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/model.h"
#include "platform/conv.h"

namespace kv {

inline constexpr const char* kWarningTitle = "Warning";
inline constexpr const char* kThreeLinkReason = "link is not present in this '3 Link' suspension";
inline constexpr const char* kWattsLinkReason =
    "info is not needed to be entered in these right columns for this Watts Link Center pivot";
// The first-use tip shown the first time a click brings the cell editor up.
inline constexpr std::int16_t kTipCellEditor = 11;
// The last grid row of the pick-up points (checked by column); rows after it are checked by row.
inline constexpr int kLastPointGridRow = 26;
// The last grid column that Enter reaches (`GridLastCol`).
inline constexpr std::int16_t kLastEditCol = 8;

// The limits of a grid cell with `LengthFactor` applied: rows 1 to 26 by column (`PointColLower`,
// `PointColUpper`), later rows by the row table (0 and 0 for a row it does not list); a cell the
// suspension type does not use gets 0 and 0 and the reason that the refusal names.
struct CellLimits {
    double lower = 0;
    double upper = 0;
    std::string reason;  // empty for a cell in use
};
CellLimits GridCellLimits(const Model& m, int row, int col);

// The point-table column shown in a grid column for the viewing side (`ViewFromFront` 1: columns
// 2 to 4 the right side's 0 to 2 and 6 to 8 the left side's 3 to 5; 0: the sides exchanged), or
// -1 for a column that shows no point column.
int PointTableColumn(int gridCol, std::int16_t viewFromFront);

// What the refusal calls a cell: "<heading> for <row title>" on rows 1 to 25 (the heading of the
// side the column shows), the row title alone from row 26. A refused entry in an unused cell is
// followed by two line breaks and "This entry is not used because this <reason>.".
std::string CellCaption(const Model& m, int row, int col);

}  // namespace kv
