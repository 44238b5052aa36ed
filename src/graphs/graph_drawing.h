#pragma once
// Drawing the graph window's plot: `DrawGraph` applies the display settings to the chart, decides
// the axis ranges (the data extents, the user limits, or the shown axes moved by one toolbar step),
// rounds them to nice scales, chooses the label masks, draws and writes the title; the fine grid,
// the read-back of the shown axes, and the hiding, showing and blinking of sets.
//
// DrawGraph traps its run-time faults: a failing step is skipped and the drawing goes on, without
// a message. A toolbar step is applied once: the axes it gives become the user limits and the step
// is cleared, so that later redraws for other reasons show the same axes.

#include <functional>
#include <optional>

#include "graphs/chart.h"
#include "graphs/graph_vars.h"
#include "model/model.h"
#include "platform/text_metrics.h"

namespace kv {

class Host;

// The shown axes as the program reads them.
struct AxisRanges {
    double xMax = 0, xMin = 0;
    int xDivisions = 0;
    double xDivision = 0;
    double yMax = 0, yMin = 0;
    int yDivisions = 0;
    double yDivision = 0;
};

// The narrowest share of the data's span on an axis that an axis takes as its limits.
inline constexpr double kNarrowestViewShare = 0.045;

// Whether an axis takes limits `span` apart for data of span `dataSpan` on it: a view narrower than
// 4.5 % of the data is refused (the axis keeps its settings); data with no span take any limits.
inline bool AxisTakesSpan(double span, double dataSpan) {
    return span > kNarrowestViewShare * dataSpan || dataSpan == 0;
}

class GraphDrawing {
  public:
    GraphDrawing(Model& model, Host& host, Chart& chart, GraphWindowVars& vars);

    // Shows the chart on its surface (after a draw, a redraw or a change of the hidden flags).
    std::function<void()> Paint;
    std::function<void()> UpdateCursorMenuCaption;
    std::function<void()> DrawGraphLegend;
    // The plot's surface, for the title's measure and the fine grid's place.
    double surfaceWidth = 8775;
    double surfaceHeight = 6455;
    const TextMetrics* metrics = &DefaultTextMetrics();

    void DrawGraph();
    // Line styles only (GraphStyle 0 and 1), else nothing. Mode 0 also draws the fine grid.
    std::optional<AxisRanges> ComputeAxisRanges(int mode);
    // Mode 0 blinks the set, 1 hides or shows it by its mark (then draws the graph and legend),
    // 2 shows it, 3 hides it.
    void SetLineHidden(int set, int mode);
    // Stores `hide` in HideMarkedLines and applies mode hide + 2 to every marked set; true when a
    // set was marked.
    bool ApplyHiddenLines(int hide);

    // The title's font size after the last drawing.
    double TitleFontSize() const { return title_size_; }

  private:
    void PaintNow();
    void Wait(double seconds);
    void ApplyLook();
    void DrawTitle();

    Model& m_;
    Host& host_;
    Chart& chart_;
    GraphWindowVars& v_;
    double title_size_ = 170;
};

}  // namespace kv
