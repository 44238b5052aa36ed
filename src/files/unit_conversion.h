#pragma once
// Converting every dimension of the current suspension between inches and centimetres: after
// opening a file saved in the other units, and on the Edit menu's and the preferences' request.

#include <array>
#include <cstdint>
#include <string>

#include "files/file_links.h"
#include "model/converted_text.h"
#include "model/preferences.h"
#include "model/session.h"

namespace kv {

// Factors and masks of the two directions.
inline constexpr double kInchesToCm = kMetricLengthFactor;
inline constexpr double kPoundsPerKg = kMetricWeightFactor;
inline constexpr double kRateToInches = kMetricRateFactor;  // (kg/cm) to (lb/in)
inline constexpr const char* kToMetricMask = "####.##";
inline constexpr const char* kToInchesMask = "####.###";

// Tells the user that the file `path` is converted, then converts: direction 1 to metric, any
// other value to inches. Specs 0 to 200 by their unit kind; the point table of both ends by the
// row kinds of each end's row titles (kind 1 all six cells as lengths, kind 3 columns 0 and 3 as
// rates). Blank texts stay blank. `CurrentEnd` is restored and the row titles reloaded at the end.
// `CurrentFileName` and `CurrentCategory` are set from `path`.
// Each converted cell's texts are kept in `Specs::ConvertedTexts`: a cell that still holds the text
// the last conversion the other way wrote there gets back the text it held before, so a round trip
// changes no untouched cell; a cell changed in between converts by its factor and mask.
void ConvertFileUnits(FileContext& ctx, std::int16_t direction, const std::string& path);

// One length given as a text, converted to the units of `direction` (1 metric, any other value
// inches) by the rule every cell above follows: a blank text stays blank, a text that still holds
// what the last conversion the other way wrote gets back the text it replaced, any other text is
// multiplied by the length factor and written through the direction's mask; `kept` records the
// conversion. The gain dive of the preferences is converted through this too.
void ConvertLengthText(std::string& text, ConvertedCellText& kept, std::int16_t direction);

// The main window's motions (`MotionInputs`) on a switch of the program's units (direction as
// above): Dive and Steer are lengths and convert by the rule of `ConvertLengthText` (their value
// as its number form), `kept` recording each conversion, so that a switch and back gives each its
// own value; Roll, an angle, stays.
using MotionConversions = std::array<ConvertedCellText, 3>;
void ConvertMotionInputs(Session& session, MotionConversions& kept, std::int16_t direction);

}  // namespace kv
