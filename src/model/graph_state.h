#pragma once
// The graph window's shared data: its display settings (those kept in the settings file, and the
// ones that live only for the run) and the groups, lines and texts of the graph being shown.

#include <cstdint>
#include <optional>
#include <string>

#include "model/bounded_array.h"

namespace kv {

struct GraphState {
    // Display settings kept in the settings file.
    std::int16_t GraphStyle = 0;      // 0 thin lines, 1 thick, 2 area, 3 bar, 4 tape, 5 3-D area
    std::int16_t GraphLineWidth = 0;  // 2, 4 or 6 (below 2 is drawn as 2)
    std::int16_t GraphGridStyle = 0;  // 0 standard, 1 fine, -1 none
    std::int16_t GraphBackColor = 0;  // colour number 0, 7 or 15
    std::int16_t ValveLiftGraphMode = 0;
    std::int16_t GraphMultipleTests = 0;  // 1: graph the history entries marked for graphing
    std::int16_t PrintGraphSummaries = 0;
    std::int16_t PrintGraphTestComments = 0;
    std::int16_t PrintGraphComment = 0;
    std::int16_t PrintGraphTable = 0;
    double GraphScaleHorizMax = 0.0;
    double GraphScaleHorizMin = 0.0;
    double GraphScaleCalcMax = 0.0;
    double GraphScaleCalcMin = 0.0;
    double GraphScaleExtra4 = 0.0;
    double GraphScaleExtra5 = 0.0;
    double GraphScaleExtra6 = 0.0;
    double GraphScaleExtra7 = 0.0;
    // The comment printed with the graph; its lines are separated by CR LF.
    std::string GraphPrintComment;

    // Display settings of the run only.
    std::int16_t GraphTextColor = 0;      // derived from the background at every draw
    std::int16_t GraphAutoScale = 0;      // 1: the axes follow the data extents
    std::optional<double> GraphUserXMin;  // the user's axis limits, empty until set
    std::optional<double> GraphUserXMax;
    std::optional<double> GraphUserYMin;
    std::optional<double> GraphUserYMax;
    std::int16_t GraphShiftStep = 0;    // pending shift of one axis, in whole divisions
    std::int16_t GraphStretchStep = 0;  // pending stretch of one axis
    std::int16_t GraphStepAxis = 0;     // axis of the pending step: 0 x, 1 y
    std::int16_t GraphPagePrinting = 0;
    std::int16_t GraphCursorOn = 0;    // the cursor line is shown
    std::int16_t PrintBlackWhite = 0;  // the page prints in black and white

    // The graph's groups (one per graphed suspension) and lines.
    std::int16_t GraphGroupCount = 0;
    BoundedArray<std::int16_t, 0, 1> GraphLineCounts;  // [0] sets per group, [1] sets built
    BoundedArray<std::string, 0, 30> GraphGroupNames;
    BoundedArray<std::string, 0, 30> GraphNewGroupNames;
    BoundedArray<std::string, 0, 37> GraphLineNames;
    BoundedArray<std::string, 0, 37> GraphNewLineNames;
    std::string GraphNewTitle;
    std::int16_t UseNewGraphTitles = 0;
    BoundedArray<std::string, 0, 20> GraphSetComments;
    std::int16_t GraphCommentSet = 0;  // 1 after the graph comments were edited
    // Condition texts per group (0 to 8) and item (0 to 9).
    BoundedArray2<std::string, 0, 8, 0, 9> GraphSummaryTable;
    std::string GraphSourcePath;
    // The suspension name the graph window shows in its caption; set by the Graphs command.
    std::string GraphCaptionName;
    std::int16_t HideMarkedLines = 0;
    // Shown once a run: the zoom instructions and the title editor's hint.
    std::int16_t ZoomInstructionsShown = 0;
    std::int16_t TitleEditHintShown = 0;
};

}  // namespace kv
