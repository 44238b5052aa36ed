#pragma once
// How a calculation tool writes a figure that has a unit, in the units in use: every result a tool
// shows and every value it writes back goes through here, so that a figure in metric units
// carries at least the precision of the same figure in inch units.
//
// A figure's inch mask is its tool's own. Where the metric unit is coarser than the inch unit (a
// kilogram is 2.205 pounds, a kilogram per centimetre 5.6007 pounds per inch) the metric mask has
// as many more decimals as it takes for its last digit to be worth no more than the inch mask's:
// one for these two. A centimetre is finer than an inch, and a figure without a unit (an angle, a
// share, a count) is the same in both: they keep the inch mask.

#include <cstdint>
#include <string>

#include "model/preferences.h"

namespace kv {

// The mask of a figure of unit kind `unitKind` (kUnitLength, kUnitWeight or kUnitRate; any other
// kind has no unit) in the units of `prefs`, from its mask in inch units.
std::string ToolFigureMask(const std::string& inchMask, std::int16_t unitKind, const UserPreferences& prefs);

// A figure worked in the units in use, through ToolFigureMask.
std::string ToolFigureText(double value, std::int16_t unitKind, const std::string& inchMask,
                           const UserPreferences& prefs);

// A figure worked in inch units (inches, pounds, pounds per inch) shown in the units in use: first
// rounded by its inch mask, as the inch figure, then converted and written through ToolFigureMask.
// Written back and converted to inches again, it reads the inch figure to the inch mask.
std::string ToolFigureFromInches(double inchValue, std::int16_t unitKind, const std::string& inchMask,
                                 const UserPreferences& prefs);

}  // namespace kv
