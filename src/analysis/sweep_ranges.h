#pragma once
// How many values the ranges of a graph's set-up make, counted as the graph window counts them when
// it sizes its plot, and the one rule that refuses a set-up whose range never ends. The calculation
// menu checks a set-up with it before it sweeps, and the graph window before it builds.

#include <functional>
#include <string>

namespace kv {

// A range counted past this many values is one that never ends (a blank or zero step).
inline constexpr int kMaxRangeValues = 32000;

inline constexpr const char* kTooManyGraphIncrements =
    "Error.  You have specified too many graph increments, probably by leaving some graph specs blank.";

// The values of a stepped range (a 32-bit float from start by step while it has not passed end);
// 1 when it starts at its end; -1 when it holds more than kMaxRangeValues values (a blank or zero
// step between different ends).
int CountRangeValues(double start, double end, double step);

// Whether a graph set-up holds a range that never ends: the x range (items 3 to 5), or with a line
// motion (item 6 at least 1) the line range (items 7 to 9); a range whose three boxes are all
// blank counts as one. `item` gives the text of set-up item n
// (the numbering of `GraphSettings`); texts are read as numbers with Val after trimming.
bool GraphRangeEndless(const std::function<std::string(int item)>& item);

}  // namespace kv
