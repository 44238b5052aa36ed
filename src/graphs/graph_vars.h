#pragma once
// The variables of the graph window `frmGraphx` that its build, drawing and commands share (the
// module-level graph data lives in the model's GraphState).

#include <cstdint>
#include <optional>
#include <string>

#include "model/bounded_array.h"

namespace kv {

inline constexpr int kGraphMaxSets = 36;

// What a graph is of: the suspension put on screen (`SuspensionsShown`) and the end, and what the
// set-up graphs of them: the kind, the side, the motions and the output. A graph made from the
// set-up with other ranges or held values is the same graph made again.
struct GraphSubject {
    std::uint32_t suspension = 0;
    std::int16_t end = 0;
    bool rcGraph = false;
    int side = 0;  // 0 left, 1 right, 2 both
    double primaryMotion = 0;
    double secondaryMotion = 0;
    int output = 0;  // the channel graphed
    bool operator==(const GraphSubject&) const = default;
};

struct GraphWindowVars {
    // The plot holds no graph: none built yet, or the last build was refused or built no set. It is
    // then drawn as bare axes, without a title, a legend or any data of an earlier graph.
    bool PlotEmpty = false;
    // The file of the suspension on screen when the last build graphed it as the first group;
    // empty when the first group is not that suspension (its sweep failed, or nothing was built).
    std::string Group0SuspensionPath;
    // Smallest and largest x and y of all plotted points.
    double GraphExtentXMin = 10000;
    double GraphExtentXMax = -10000;
    double GraphExtentYMin = 10000;
    double GraphExtentYMax = -10000;
    std::int16_t ColorColumn = 1;     // colour table column of the background: 1 black, 2 white, 3 grey
    std::int16_t CycleGraphData = 0;  // 1: the x axis is a degree axis of cycle data
    // Per set (element set - 1): 1 marked for hiding; the line pattern for black-and-white printing.
    BoundedArray<std::int16_t, 0, kGraphMaxSets - 1> LineHiddenMark;
    BoundedArray<std::int16_t, 0, kGraphMaxSets - 1> LinePatterns;
    // Label masks chosen by the last drawing, for the cursor read-out and the legend.
    std::string GraphYFormat;
    std::string GraphXFormat;
    // The scale each axis was last drawn with, so that user limits that are the limits shown (Graph
    // Scales OK with its boxes as they opened) draw that same scale again.
    struct DrawnScale {
        bool drawn = false;
        double top = 0;
        double bottom = 0;
        int count = 0;
        std::string format;
    };
    DrawnScale DrawnX, DrawnY;
    std::int16_t HiddenLinePass = 0;     // 0 after load, 2 while set 2 stands in, then 1
    std::int16_t ToolbarShiftDown = 0;   // -1 when Shift was held on a toolbar button
    std::int16_t GraphSkipActivate = 0;  // 1: the next activation returns at once
    // What the graph on the window is of; none before the first graph of the run.
    std::optional<GraphSubject> Subject;
    // The end (0 front, 1 rear) the graph was made for: every build sweeps each graphed suspension
    // on it, whichever end the main window shows meanwhile.
    std::int16_t GraphEnd = 0;

    // The cursor: the x where its line stands, and per set (element = set number) the point at or
    // nearest to it and the read-out the legend shows ("@": no value at the cursor).
    double GraphCursorX = 0;
    BoundedArray<double, 1, kGraphMaxSets> CursorPoints;
    BoundedArray<std::string, 1, kGraphMaxSets> CursorValueTexts;
    std::int16_t CursorEraseOnly = 0;  // 1: the next DrawGraphCursor only removes the line
    std::int16_t CursorNoErase = 0;    // 1: no cursor line is on the screen
    // The legend: the middle of each set's row (legend units), the row height and font size.
    BoundedArray<std::int16_t, 1, kGraphMaxSets> LegendRowY;
    std::int16_t LegendRowHeight = 30;
    std::int16_t LegendFontSize = 100;
    // A zoom drag: its start corner and moving corner in view units.
    bool ZoomDragging = false;
    bool ZoomFirstMove = false;
    double ZoomStartViewX = 0, ZoomStartViewY = 0;
    double ZoomEndViewX = 0, ZoomEndViewY = 0;
};

}  // namespace kv
