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

// The values of a stepped range, counted as the sweep walks it (StepRange: the step turned towards
// the end, an end within a small part of a step included); -1 when the range holds more than
// kMaxRangeValues values (a blank or zero step).
int CountRangeValues(double start, double end, double step);

// Whether a graph set-up holds a range that never ends: the primary range, or with a secondary
// motion the secondary range. `item` gives the text of set-up item n (the layout of
// model/sweep_set_up.h); texts are read as numbers with Val after trimming.
bool GraphRangeEndless(const std::function<std::string(int item)>& item);

}  // namespace kv
