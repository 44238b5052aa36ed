#pragma once
// Readable axis scales for the graph: the nice scale of a data range (one pass, or two for a range
// across zero), the degree scale of cycle data, the label masks by span and the fine-grid
// sub-divisions of a division size.

#include <string>
#include <vector>

namespace kv {

struct AxisScale {
    double top = 0;
    double bottom = 0;
    int count = 0;  // divisions given to the plot: for a range across zero, those of its larger side
    double step = 0;
    // The degree scale with cycle marks: the label of each tick, from the bottom up; else empty.
    std::vector<std::string> labels;
};

// `ComputeNiceAxisScale`. `max` and `min` are the caller's: for a range across zero the smaller
// side's limit is set to 0 (min when the positive side is larger, else max). With `degreeAxis` the
// degree scale is used instead (no change to max and min); `cycleMarks` then labels the ticks with
// "TDC" (360, 720), "BDC" (180, 540) and plain numbers.
//
// The top always covers max: the exponent of the unit follows the span however large it is, and
// the second pass of a range across zero rounds its limits outwards.
AxisScale ComputeNiceAxisScale(double& max, double& min, bool degreeAxis = false, bool cycleMarks = false);

// The degree scale of cycle data: steps of 90, 60, 30, 10 or 5 by span, the top at least one step
// above max, at least five divisions (halving the step).
AxisScale DegreeAxisScale(double max, double min, bool cycleMarks);

// Label masks by the shown span (absolute): y axis and x axis.
std::string YAxisLabelFormat(double span);
std::string XAxisLabelFormat(double span);

// The mask of the labels of gridlines at `origin` + k x `step`: `mask` (the axis' mask by its span)
// with more decimals where the step or the origin needs them, so that every label names its line's
// value exactly (to a millionth of the value, at most 10 decimals). An empty mask stays empty (the
// general number text).
std::string GridlineLabelFormat(const std::string& mask, double step, double origin);

// Fine-grid sub-divisions per major division of the given size, for an axis of `majorDivisions`.
int FineGridSubdivisions(double divisionSize, int majorDivisions);

}  // namespace kv
