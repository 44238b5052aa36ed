#pragma once
// Converting every dimension of the current suspension between inches and centimetres: after
// opening a file saved in the other units, and on the Edit menu's and the preferences' request.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_links.h"
#include "model/converted_text.h"
#include "model/model.h"
#include "model/preferences.h"
#include "model/session.h"

namespace kv {

// Factors and masks of the two directions.
inline constexpr double kInchesToCm = kMetricLengthFactor;
inline constexpr double kPoundsPerKg = kMetricWeightFactor;
inline constexpr double kRateToInches = kMetricRateFactor;  // (kg/cm) to (lb/in)
inline constexpr const char* kToMetricMask = "####.##";
inline constexpr const char* kToInchesMask = "####.###";

// Converts the whole current suspension: direction 1 to metric, any other value to inches. Specs 0
// to 200 by their unit kind; the point table of each end by the row kinds of that end's own
// suspension type and lateral-link variant (its specs +16 and +18), which `ctx.links.RowKindsOf`
// gives (kind 1 all six cells as lengths, kind 3 columns 0 and 3 as rates), whatever end is on
// show and whatever row titles are loaded. Blank texts stay blank. Nothing else of the session
// changes, and nothing is said.
// Each converted cell's texts are kept in `Specs::ConvertedTexts`: a cell that still holds the text
// the last conversion the other way wrote there gets back the text it held before, so a round trip
// changes no untouched cell; a cell changed in between converts by its factor and mask.
void ConvertSuspensionUnits(FileContext& ctx, std::int16_t direction);

// Tells the user that the file `path` is converted, then converts as ConvertSuspensionUnits.
// `CurrentFileName` and `CurrentCategory` are set from `path`.
void ConvertFileUnits(FileContext& ctx, std::int16_t direction, const std::string& path);

// What a Selective Open wrote onto one end: spec numbers, and point rows of that end.
struct CopiedCells {
    std::vector<int> specs;
    std::vector<int> rows;
};

// One end copied from the file `fileName` onto end `end` of the current suspension (a Selective
// Open): tells the user that the file is converted, then converts what the copy wrote, the specs by
// their unit kind and the point rows by the row kinds of the end's own type, as above.
void ConvertCopiedEndUnits(FileContext& ctx, std::int16_t direction, const std::string& fileName, std::int16_t end,
                           const CopiedCells& copied);

// One length given as a text, converted to the units of `direction` (1 metric, any other value
// inches) by the rule every cell above follows: a blank text stays blank, a text that still holds
// what the last conversion the other way wrote gets back the text it replaced, any other text is
// multiplied by the length factor and written through the direction's mask; `kept` records the
// conversion. The gain dive of the preferences is converted through this too.
void ConvertLengthText(std::string& text, ConvertedCellText& kept, std::int16_t direction);

// A value only shown (a file's preview), of unit kind `unitKind` (kUnitLength, kUnitWeight or
// kUnitRate; any other kind is returned as it is), in the units of `direction` (1 metric, any other
// value inches): a blank text stays blank, any other is multiplied by the kind's factor and written
// through the direction's mask. Nothing is recorded.
std::string ConvertedValueText(const std::string& text, std::int16_t unitKind, std::int16_t direction);

// The main window's motions (`MotionInputs`) on a switch of the program's units (direction as
// above): Dive and Steer are lengths and convert by the rule of `ConvertLengthText` (their value
// as its number form), `kept` recording each conversion, so that a switch and back gives each its
// own value; Roll, an angle, stays.
using MotionConversions = std::array<ConvertedCellText, 3>;
void ConvertMotionInputs(Session& session, MotionConversions& kept, std::int16_t direction);

// What the last conversions did to every length a window keeps between its openings.
struct KeptLengthConversions {
    MotionConversions motions;
    // The calculation menu's graph and report set-ups, element by element, and the held values.
    std::array<ConvertedCellText, 12> graphSetUp;
    std::array<ConvertedCellText, 12> reportSetUp;
    std::array<ConvertedCellText, 2> holds;
};

// Every length a window keeps between its openings, on a switch of the program's units (direction
// as above), each by the rule of `ConvertLengthText`, so that a switch and back gives each its own
// text: the main window's motions (`ConvertMotionInputs`); of the graph and report set-ups the
// start, end and step of a Dive or Steer motion and the value a Dive or Steer is held at (Roll, an
// angle, stays), a new text written in its shortest number form; and the held values of the last
// sweep by their motions' names. Nothing is said.
void ConvertKeptLengths(Model& m, KeptLengthConversions& kept, std::int16_t direction);

}  // namespace kv
