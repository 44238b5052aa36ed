#pragma once
// The animate tool: the calculation menu in the mode that prepares an animation of the current
// suspension. Its rows are a motion script of up to four segments (rows 1 to 8: a motion list and
// the amount it moves to), the source (row 9: the script, a file of 4, 9 or 15 fields per record,
// or the data logger's hand-off file or live link), the file's path (row 10) and the ends (row 11).
// The rows are kept with the suspension (Specs::AnimateSettings, filed in a record of their own),
// written by the action and restored by the set-up; the action writes no spec.
//
// The action starts nothing itself: it fills the animation's state (samples, motion script, step
// flags) and the window closes; the main window's refresh then runs the analysis, which plays the
// animation. A refusal (a file that cannot be read or holds no record, a script target outside its
// limits or a script too long to count, a live link that is not there) leaves the window open.

#include <array>
#include <cstdint>
#include <string>

#include "model/animation.h"
#include "platform/typed_number.h"

namespace kv {

class CalcMenu;

// The source list's item appended after the layout's four: on a data-logger start, and in live-link
// mode.
inline constexpr const char* kHandOffSourceItem = "Use Tallowby File";
inline constexpr const char* kLiveSourceItem = "Use DDEML Server";
inline constexpr const char* kUnsupportedServer = "Unsupport Server Requested!";
inline constexpr const char* kNoLiveLink =
    "The live link to the data logger is not available in this version of the program.  Choose the motion script "
    "or an animation data file.";
// The folder the file dialog opens in when the file box names none, under the program's data folder.
inline constexpr const char* kDataLoggerFolder = "Data Logger Files";

// The most animation steps a motion script may count.
inline constexpr long long kMaxScriptSteps = 32767;

// One segment of the motion script as the tool holds it: the motion list's index (-1 none; 0 dive,
// 1 roll, otherwise steer) and the amount box's text.
struct ScriptSegment {
    int kind = -1;
    std::string amount;
};

// The motion-script tables, with the step counts in a wide type so that a script too long for the
// animation's 16-bit counts can be found before it is stored.
struct MotionScript {
    std::array<std::int16_t, 7> kinds{};
    std::array<double, 7> steps{};
    std::array<double, 7> targets{};
    std::array<long long, 7> counts{};
    int closingSegment = 1;
    double valueA = 0, valueB = 0, valueC = 0;
    long long LastStep() const { return counts[static_cast<std::size_t>(closingSegment)]; }
};

// Segment k (from 1) moves its motion from where the segments before left it to its amount, a step
// of 0.1 in (dive, steer; times `lengthFactor`, 2.54 for centimetres) or 0.2 degrees (roll) a
// frame, the last step cut short so that the segment ends on its amount exactly; the first segment
// without a motion, or after an empty amount, closes the script by bringing all three motions back
// to 0 in as many frames as the longest needs. Amounts
// are read as their boxes read them ("1 1/2" is 1.5) and need not be checked yet: a segment's frame
// count beyond kMaxScriptSteps stands as kMaxScriptSteps + 1. The closing increments are rounded
// to 0.001; the analysis keeps every frame between a segment's start and its end.
MotionScript BuildMotionScript(const std::array<ScriptSegment, 4>& segments, double lengthFactor);
// Stores the tables (all counts must fit 16 bits).
void StoreMotionScript(Animation& a, const MotionScript& script);

// Rows 2, 4, 6 and 8: the boxes of the script's amounts ("Move To"), numbers checked against the
// layout's limits when they are left; the file box (row 10) is not one.
bool IsScriptAmountRow(int row);
// The limits of a "Move To" box for the motion chosen above it (the motion list's index). The
// layout gives them for a length (Dive and Steer, in the units in use, whose `lengthFactor` is 2.54
// for centimetres); Roll is an angle, held to the same number of degrees in either units: the
// layout's limits over the length factor, to the layout's three decimals.
void ScriptAmountLimits(NumberBox& box, int motion, double lengthFactor);

void AnimateToolSetUp(CalcMenu& menu);
// Keeps the script's segments open one after the other and the file rows open for a file source.
void AnimateToolRefresh(CalcMenu& menu);
bool AnimateToolAction(CalcMenu& menu);
// "Clear" (0) and "Browse" (1).
void AnimationFileButtons(CalcMenu& menu, int index);

// The track-map settings tool: the full scale of the logged-data panel's second map, kept in the
// settings.
void TrackMapToolSetUp(CalcMenu& menu);
bool TrackMapToolAction(CalcMenu& menu);

}  // namespace kv
