#pragma once
// Results of the analysis for graphs and reports: the result channels of the last batch run, the
// sweep result table with its names and counts, and the graph and report set-ups that drive a
// sweep.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/bounded_array.h"
#include "model/converted_text.h"
#include "model/result_cell.h"

namespace kv {

// The result channels of `SolverResults`, in their order: channel k is also item k of the output
// list. Every reader names a channel by these names, never by its number.
inline constexpr int kChannelToe = 0;
inline constexpr int kChannelCaster = 1;
inline constexpr int kChannelCamber = 2;
inline constexpr int kChannelRollCentreLateral = 3;
inline constexpr int kChannelRollCentreHeight = 4;
inline constexpr int kChannelToeLength = 5;
inline constexpr int kChannelScrub = 6;
inline constexpr int kChannelAckermannError = 7;
inline constexpr int kChannelTrail = 8;
inline constexpr int kChannelAntiDive = 9;
inline constexpr int kChannelAntiSquat = 10;
inline constexpr int kChannelSpringAngleFront = 11;
inline constexpr int kChannelSpringAngleSide = 12;
inline constexpr int kChannelSpringRatio = 13;
inline constexpr int kChannelShockRatio = 14;
inline constexpr int kChannelBarRatio = 15;
inline constexpr int kChannelSensorRatio = 16;
inline constexpr int kChannelFrontSwingArm = 17;
inline constexpr int kChannelSideSwingArm = 18;
inline constexpr int kChannelAxleAngle = 19;
inline constexpr int kChannelAxleLead = 20;
inline constexpr int kChannelLinkFit = 21;
inline constexpr int kResultChannels = kChannelLinkFit + 1;  // channels 0 to 21
// The motion-ratio channels (spring, shock, anti-roll bar, travel sensor): a length change over the
// wheel's travel.
constexpr bool IsRatioChannel(int channel) { return channel >= kChannelSpringRatio && channel <= kChannelSensorRatio; }
// The roll-centre channels: one roll centre for the end, the same for both sides.
constexpr bool IsRollCentreChannel(int channel) {
    return channel == kChannelRollCentreLateral || channel == kChannelRollCentreHeight;
}

inline constexpr int kSweepPoints = 51;  // table points 0 to 50
inline constexpr int kSweepRows = 102;   // table rows 0 to 101: line k in rows 2k (x) and 2k + 1 (y)
inline constexpr int kOutputFlags = 24;  // output flags 0 to 23

// The value a hold is set to when its motion is not held (any value of -998 or below reads so).
inline constexpr double kNotHeld = -999.0;
// Whether a hold value holds its motion: the one test of the sweep, the conditions text and the
// unit switch.
constexpr bool IsHeld(double holdValue) { return holdValue > -998; }

struct SweepResults {
    // Result channels of the last batch run without a calculation-menu job: (side - 1, channel),
    // side 1 (right) in element 0, side 2 (left) in element 1; elements 2 to 4 are never written.
    // A figure is a Single; a figure whose lines do not cross is a NoCrossing cell, a channel the end
    // or side does not have a NoPart cell, a motion ratio of a step that moved the wheel too little
    // a NoTravel cell, and every channel is a Failed cell after a run that ended through its error
    // exit (the run worked out no figure of that step).
    BoundedArray2<ResultCell, 0, 4, 0, kResultChannels - 1> SolverResults;
    // The wheel travel of each side (element side - 1) in the step of that run, in the units in use:
    // what its motion ratios were divided by. None after a run that ended through its error exit.
    BoundedArray<std::optional<double>, 0, 1> SolverWheelTravel;

    // The sweep results by (point 0 to 50, row 0 to 101); line k holds its x values in row 2k and
    // its y values in row 2k + 1. Every cell is emptied at the start of a sweep; a cell the sweep
    // does not write stays empty, and a point without a figure holds its channel's cell as the run
    // left it (NoCrossing, NoPart, NoTravel, or Failed where the run failed), except that a motion
    // ratio the step formed none of (NoTravel) is the central difference over the nearest points
    // either side of it on the line that have a ratio, where there are such points on both sides.
    BoundedArray2<ResultCell, 0, kSweepPoints - 1, 0, kSweepRows - 1> GraphResultTable;
    // The name of line k in element 2k (odd elements stay empty).
    BoundedArray<std::string, 0, kSweepRows - 1> GraphResultNames;
    std::string GraphTitle;
    std::string GraphXAxisName;       // "Roll", "Dive", "Steer", "RC Movement Right" or ""
    std::string SecondaryMotionName;  // "Roll", "Dive" or "Steer"
    // The kind of the last results, as text; the graph window reads it only in cycle-graph mode,
    // where "+" asks for four lines per group and "Int & Exh" keeps them from being halved.
    std::string ResultsKind;
    std::int16_t SweepCounter = 0;      // channels in the sweep
    std::int16_t SweepResultCount = 0;  // points per line of the last sweep; -1 marks a failed sweep
    std::int16_t SweepColumnCount = 0;  // lines filled
    // The arms, links and tie rods of no length that the last sweep's runs found, named as the main
    // screen names them ("Right Upper Control Arm"): nothing of the sweep was worked out from them.
    // Empty when its runs found none.
    std::vector<std::string> NoLengthLinks;

    // The two driven motion values of a batch run (elements 0 and 1; 2 is not used).
    BoundedArray<float, 0, 2> SweepValues;

    // The last graph and report set-ups of the calculation menu, one text per input row (element
    // i - 1 holds row i: kind, side, primary motion, its start, end and step, secondary motion, its
    // start, end and step, the two hold values; the rest unused). Elements 0 to 11 are kept in the
    // settings file.
    BoundedArray<std::string, 0, 12> GraphSettings;
    BoundedArray<std::string, 0, 13> ReportSettings;
    // What the last conversion of units did to each of those twelve texts (ConvertKeptLengths), so
    // that a switch of units and back gives each its own text; kept in the settings file.
    BoundedArray<ConvertedCellText, 0, 11> GraphSettingsConversions;
    BoundedArray<ConvertedCellText, 0, 11> ReportSettingsConversions;
    // 1 when output channel k (list position k) is chosen for the graph or the report; elements
    // 0 to 19 are kept in the settings file.
    BoundedArray<std::int16_t, 0, kOutputFlags - 1> GraphOutputsSelected;
    BoundedArray<std::int16_t, 0, kOutputFlags - 1> ReportOutputsSelected;

    // Values and names of the motions a sweep holds fixed ("Roll", "Dive", other names steer);
    // a value of -998 or below is not held, and nothing is held until a set-up says so.
    BoundedArray<double, 0, 2> HoldValues{kNotHeld};
    BoundedArray<std::string, 0, 2> HoldLabels;
    // What the last conversion of units did to the held values 0 and 1.
    BoundedArray<ConvertedCellText, 0, 1> HoldConversions;

    // The conditions texts of the last graph or report (entries 0 to 6 used by the results window,
    // 0 to 8 copied by the graph window).
    BoundedArray<std::string, 0, 9> ResultLabels;

    // Empties the result table and the line names, as every sweep does first.
    void ClearGraphResults() {
        GraphResultTable.Clear();
        GraphResultNames.Clear();
    }
};

}  // namespace kv
