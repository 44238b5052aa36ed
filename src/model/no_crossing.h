#pragma once
// Figures that do not exist because the lines that give them do not cross (the roll centre of
// roll-centre lines that are parallel, the swing arm of arms parallel in that view). They are
// carried as a kind of their own (an empty optional in the run, a NoCrossing cell in the result
// channels and the sweep table), and every display says so in the same word.

#include "model/result_cell.h"

namespace kv {

// What a figure whose lines do not cross shows (the main screen's word), and why.
inline constexpr char kNoCrossingWord[] = "None";
inline constexpr char kNoCrossingReason[] = "the lines do not cross";

inline ResultCell NoCrossingCell() { return ResultCell::NoCrossing(); }

inline bool IsNoCrossing(const ResultCell& cell) { return cell.kind() == ResultCell::Kind::NoCrossing; }

}  // namespace kv
