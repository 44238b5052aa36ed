#pragma once
// The sweep driver and the output list: runs the analysis over a grid of motions for a graph or a
// report, reads the display names of the result channels, and writes the short text of a stepped
// series.
//
// A sweep moves one motion (the x motion: roll, dive or steer) from a start to an end value in
// steps, optionally once more for each value of a second motion (the line motion), and copies the
// chosen result channels of each point into `GraphResultTable`: line k holds its x values in row
// 2k and its y values in row 2k + 1, at most 23 points per line and 51 lines in all. The set-up is
// read from `GraphSettings` (graph) or `ReportSettings` (report), laid out as model/sweep_set_up.h
// says: the primary motion is the x motion, the secondary one the line motion; the roll-centre
// movement graph plots the roll-centre height against its lateral position; the side is "Lt",
// "Rt" or "Lt & Rt" (a graph of a roll-centre channel has none: one line for both sides; a report
// keeps its sides for every channel, each column named with its side). It takes the chosen channels from
// `GraphOutputsSelected` (the lowest one) or `ReportOutputsSelected` (up to five, lowest first); with none chosen the
// sweep takes the toe channel.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/stepped_range.h"

namespace kv {

class Analysis;
class Host;

// `kind` for a graph sweep; any other kind makes a report sweep (the callers pass 3).
inline constexpr std::int16_t kSweepGraph = 4;
inline constexpr std::int16_t kSweepReport = 3;

// Points per line and lines that the sweep table holds.
inline constexpr int kSweepMaxPoints = 23;
inline constexpr int kSweepMaxLines = kSweepRows / 2;
// Outputs a report sweeps: the first chosen ones in list order (a graph sweeps its first).
inline constexpr int kReportMaxOutputs = 5;

// Runs the sweep set up for `kind` through `analysis` (which works on `model`): one batch run per
// point, only the first point of each line reloading the specs. Fills `GraphResultTable`,
// `GraphResultNames`, `GraphTitle`, `GraphXAxisName`, `SecondaryMotionName` (with a line motion)
// and the counts `SweepCounter`, `SweepResultCount` and `SweepColumnCount`; `pointsOut` gets the
// points of the last line and `linesOut` the lines filled. A step whose sign points away from the
// end value is turned round and written back into the set-up's step item (the line step is always
// rewritten when there is a line motion), where it stays.
//
// Each motion is walked by index (StepRange): point i is start + i x step, the last point is the end
// typed when the range reaches it, and a point at zero is 0. A line step of 0 gives one line, at the
// line start. When the next line value would need more
// lines than the table has left, the sweep stops there and `host` tells the person how many line
// values were made. A set-up text whose number is beyond the Integer range (a motion item) or the
// Single range (a range item) raises its RunFault to the caller.
void ComputeSweepData(Analysis& analysis, Model& model, Host& host, std::int16_t kind, std::int16_t& pointsOut,
                      std::int16_t& linesOut);

// The channels a sweep of `kind` set up in `sweep` shows, in the order it lays them out: a graph's
// one (the roll centre's for the roll-centre movement graph, else the lowest chosen), a report's
// first five chosen; the toe channel when none is chosen.
std::vector<int> SweepChannels(const SweepResults& sweep, std::int16_t kind);

// The motions a sweep of `kind` holds, and where, as its set-up stores them (model/sweep_set_up.h):
// `HoldValues` 0 and 1 with their `HoldLabels` ("Roll", "Dive" or "Steer"); beside a secondary
// motion the second is not held. A hold text without a number holds its motion at 0. A motion item
// beyond the Integer range raises its RunFault.
void HoldAsSetUp(SweepResults& sweep, std::int16_t kind);

// The name a sweep gives channel 0 to 21 (with its trailing blank): "ToeIn deg ", "Caster ", ...;
// channels 0 and 5 say "ToeOut" when preference 18 is 1; channel 5, the toe as a length, says the
// length unit in use ("ToeIn,in " or "ToeIn,cm "), as its values are in that unit.
std::string SweepChannelName(int channel, const UserPreferences& prefs);

// The display names of the 22 channels, in channel order, as the output list file holds them.
const std::array<const char*, kResultChannels>& BuiltInDataList();

// Fills `lines` from its first element on with the lines of the output list "calc\datalist.txt"
// in `installFolder`; when preference 18 is 1 a line that begins "Toe In" reads "Toe Out" and the
// rest of the line. A file of more lines than `lines` holds fills `lines` and leaves the rest
// unread. When the file is missing or cannot be read, `lines` gets the built-in names instead.
void LoadDataList(const std::filesystem::path& installFolder, const UserPreferences& prefs,
                  std::span<std::string> lines);
// The same into a table such as the calculation menu's String(0 To 30).
template <long long Lo, long long Hi>
void LoadDataList(const std::filesystem::path& installFolder, const UserPreferences& prefs,
                  BoundedArray<std::string, Lo, Hi>& lines) {
    LoadDataList(installFolder, prefs, std::span<std::string>(lines.begin(), lines.size()));
}

// The short text of the values of a walked range: up to 5 values written out, each but the last
// followed by two blanks; a longer series gives its first 4, "..." and its last value. With
// `multiline` not 0, Chr(13) separates them and the limit is 4 (first 3 shown). Each value is the
// range's point (StepRange: its end as typed, 0 as 0), written as a Single (StrSingle, seven
// significant digits): -1 to 1 by .1 is "-1  -.9  -.8  -.7  ...   1".
std::string SeriesLabel(const SteppedRange& range, std::int16_t multiline);

}  // namespace kv
