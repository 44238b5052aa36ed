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

// The row kinds of each end of a suspension, by that end's own suspension type and lateral-link
// variant (its specs +16 and +18), as `links.RowKindsOf` gives them, whatever end is on show and
// whatever row titles are loaded; or, when a row-title file cannot give them, its problem (the
// installation's message). A conversion takes them before anything converts: one that cannot know
// its rows converts nothing and is refused with that message (UnknownRowsText).
struct EndRowKinds {
    std::array<RowKindTable, 2> ends;
    std::string problem;  // empty when both ends' kinds are known
};
// Of the suspension whose numbered specs are `specText` (the current one's, or a file's before it
// is taken).
EndRowKinds RowKindsOfEnds(FileRoutineLinks& links, const BoundedArray<std::string, 0, 250>& specText);
// Of end `end` alone.
EndRowKinds RowKindsOfEnd(FileRoutineLinks& links, const BoundedArray<std::string, 0, 250>& specText, std::int16_t end);
// What is said when a conversion to the units of `direction` is refused for `problem`: the
// dimensions cannot be converted, why, and the problem.
std::string UnknownRowsText(std::int16_t direction, const std::string& problem);

// Converts the whole current suspension: direction 1 to metric, any other value to inches. Specs 0
// to 200 by their unit kind; the point table of each end by `kinds` (RowKindsOfEnds of the
// suspension as it stands: kind 1 all six cells as lengths, kind 3 columns 0 and 3 as rates).
// Blank texts stay blank. Nothing else of the session changes, and nothing is said.
// Each converted cell's texts are kept in `Specs::ConvertedTexts`: a cell that still holds the text
// the last conversion the other way wrote there gets back the text it held before, so a round trip
// changes no untouched cell; a cell changed in between converts by its factor and mask, a whole
// number without the point the mask leaves after it ("19", not "19.").
void ConvertSuspensionUnits(FileContext& ctx, std::int16_t direction, const EndRowKinds& kinds);

// Why a suspension's units are converted, which is what the user is told of it.
enum class ConversionCause {
    FileOpened,   // a file stored in the other units was opened under the units preference
    WorkingCopy,  // the suspension last shown (the working copy) was in the other units
    Command,      // the user asked for the conversion, whatever the preference
};

// Tells the user that the file `path` is converted (FileConversionText), then converts as
// ConvertSuspensionUnits. `CurrentFileName` and `CurrentCategory` are set from `path`.
void ConvertFileUnits(FileContext& ctx, std::int16_t direction, const std::string& path, const EndRowKinds& kinds,
                      ConversionCause cause = ConversionCause::FileOpened);
// ConvertFileUnits without a word, for a caller that tells the user only once the conversion
// stands (a conversion that is undone again is not said).
void ConvertFileUnitsUntold(FileContext& ctx, std::int16_t direction, const std::string& path,
                            const EndRowKinds& kinds);
// What the user is told of the file `fileName` converted to the units of `direction`: a file
// opened was saved in the other units and the preference is set to these; the suspension last
// shown was in the other units; a conversion asked for says only from what to what.
std::string FileConversionText(const std::string& fileName, std::int16_t direction,
                               ConversionCause cause = ConversionCause::FileOpened);

// What a Selective Open wrote onto one end: spec numbers, and point rows of that end.
struct CopiedCells {
    std::vector<int> specs;
    std::vector<int> rows;
};

// One end copied from the file `fileName` onto end `end` of the current suspension (a Selective
// Open): tells the user that the file is converted, then converts what the copy wrote, the specs by
// their unit kind and the point rows by `kinds` (RowKindsOfEnd of the end as copied).
void ConvertCopiedEndUnits(FileContext& ctx, std::int16_t direction, const std::string& fileName, std::int16_t end,
                           const CopiedCells& copied, const EndRowKinds& kinds);

// One length given as a text, converted to the units of `direction` (1 metric, any other value
// inches) by the rule every cell above follows: a blank text stays blank, a text that still holds
// what the last conversion the other way wrote gets back the text it replaced, any other text is
// multiplied by the length factor and written through the direction's mask; `kept` records the
// conversion. The gain dive of the preferences is converted through this too.
void ConvertLengthText(std::string& text, ConvertedCellText& kept, std::int16_t direction);

// A value only shown (a file's preview), of unit kind `unitKind` (kUnitLength, kUnitWeight or
// kUnitRate; any other kind is returned as it is), in the units of `direction` (1 metric, any other
// value inches): a blank text stays blank, any other is multiplied by the kind's factor and written
// through the direction's mask as a conversion writes a cell (a whole number without the point the
// mask leaves after it). Nothing is recorded.
std::string ConvertedValueText(const std::string& text, std::int16_t unitKind, std::int16_t direction);
// A roll-centre line of a file's summary ("Roll Center Ht: 1.82", "Roll Center Left: .25", as the
// save writes them in the file's units) in the units of `direction`: its figure, the text after
// its last ": ", times the length factor and written through the roll centre's magnitude mask, as
// the grid shows it. A line with no figure there ("Roll Center Ht: None", an empty one) is as it
// is.
std::string ConvertedRollCentreLine(const std::string& line, std::int16_t direction);

// The main window's motions (`MotionInputs`) on a switch of the program's units (direction as
// above): Dive and Steer are lengths and convert by the rule of `ConvertLengthText` (their value
// as its number form), `kept` recording each conversion, so that a switch and back gives each its
// own value; Roll, an angle, stays.
using MotionConversions = BoundedArray<ConvertedCellText, 0, 2>;
void ConvertMotionInputs(Session& session, MotionConversions& kept, std::int16_t direction);

// Every length a window keeps between its openings, on a switch of the program's units (direction
// as above), each by the rule of `ConvertLengthText`, so that a switch and back gives each its own
// text (the main window's motions, whose records go with the working copy, convert by
// `ConvertMotionInputs` beside it): of the graph and report set-ups the start, end and step of a
// Dive or Steer motion and the value a Dive or Steer is held at (Roll, an angle, stays), a new text
// written in its shortest number form; and the held values of the last sweep by their motions'
// names. A converted range walks the points the range did: as many, reaching its end as before, 0
// where it was 0 (its step, or where that is not enough all three, written with more digits). The
// records are the model's (`GraphSettingsConversions`, `ReportSettingsConversions`,
// `HoldConversions`). Nothing is said.
void ConvertKeptLengths(Model& m, std::int16_t direction);

// The lengths the settings file keeps, read in the units they were written in: when
// `Session::KeptLengthUnits` names the other units than the preferences in use, the main window's
// motions (ConvertMotionInputs), the set-ups and held values (ConvertKeptLengths) and the gain dive
// (ConvertLengthText with its record) are converted to the units in use. `KeptLengthUnits` is
// then the units in use. Nothing is said.
void ConvertKeptLengthsToUnitsInUse(Model& m);

}  // namespace kv
