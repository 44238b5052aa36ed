#pragma once
// Points without a figure because the lines that give it do not cross (the swing arm of arms that
// are parallel in that view). The sweep table holds the missing-value mark there, as at a point
// whose run failed, so that every reader that leaves missing points out leaves these out too; the
// cell's kind tells the two apart, and the report and the graph say why.

#include "model/point_tables.h"
#include "model/result_cell.h"

namespace kv {

// What a figure whose lines do not cross shows (the main screen's word), and why.
inline constexpr char kNoCrossingWord[] = "None";
inline constexpr char kNoCrossingReason[] = "the lines do not cross";

inline ResultCell NoCrossingCell() { return ResultCell::NoCrossing(kMissingValue); }

inline bool IsNoCrossing(const ResultCell& cell) { return cell.kind() == ResultCell::Kind::NoCrossing; }

}  // namespace kv
