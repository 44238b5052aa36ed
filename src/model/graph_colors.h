#pragma once
// Default colours of graph lines: the rule that gives each line its colour on a black or a light
// background, and the fill of the whole colour table with those defaults.

#include <cstdint>

#include "model/preferences.h"

namespace kv {

// The default colour of graph line `line` (1 to 50) on the background colour `background` (0 is
// black; any other value takes the rule of the white and light-grey backgrounds), before it is
// reduced to the 16-colour palette: 9 to 69 for lines 1 to 50. The legend uses this number as it
// is; a palette colour is ReduceGraphColor of it.
std::int16_t DefaultGraphLineColor(std::int16_t background, std::int16_t line);

// A colour number brought into the palette by taking 16 away while it is 16 or more.
std::int16_t ReduceGraphColor(std::int16_t color);

// Fills all 150 cells of `GraphColorTable` with the reduced default colours: column 1 for the
// black background, column 3 for light grey, column 2 for white, lines 1 to 50 each.
void InitDefaultGraphColors(UserPreferences& prefs);

}  // namespace kv
