#pragma once
// The graph window's cursor, legend strip and zoom.
//
// The cursor is a vertical line over the plot at `GraphCursorX`, drawn as the chart's overlay, so
// that placing, moving and removing it repaints the plot from its display list without drawing
// the chart again. It is turned on at the first point strictly inside the visible area, stepped
// to the nearest visible point left or right (a Shift step on the toolbar jumps a fifth of the
// axis first), or moved to a point clicked on the plot. Its read-out gives, for every set, the y
// at the cursor, interpolated between the set's points, divided by the scale factor that a set's
// name may carry (" x 10"), in a mask chosen from the y axis' mask and the factor.
//
// The legend strip (`Graph2`, legend units: y 0 at the bottom to 1000 at the top, x 0 to 274 for
// the layout) is drawn whole every time: a frame and name per group, one row per set with its
// name in the set's colour and its read-out, the x-axis name and the cursor's x at the bottom.
// Its top zone (above 950) holds the cursor controls while the cursor is on; a left click on a
// row blinks the set (from the window's timer, so the window stays live), a right click marks it
// for hiding or unmarks it.
//
// A drag on the plot while the cursor is off draws a band and, on release, makes the dragged
// rectangle the user axis limits. Every command that redraws the plot turns the cursor off first.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/frm_graphx.h"
#include "graphs/chart.h"
#include "graphs/graph_drawing.h"
#include "graphs/graph_vars.h"
#include "model/model.h"

namespace kv {

class Host;

inline constexpr const char* kNoCursorPoints =
    "No data points appear on graph.  Select Full View from menu before turning on the Cursor.";

// The legend view across the strip: x from 0 to 292.5 (the strip's designed proportions), y from
// 0 at the bottom to 1000 at the top; fonts at their designed size whatever the strip's size.
inline constexpr double kLegendViewWidth = 1000.0 * 1935 / 6615;
// Nothing of the legend is drawn right of its group frames, which end at x 274.
inline constexpr double kLegendDrawnWidth = 274;

// Legend sizes for g = 3 x groups + sets: font size and row height (before black-and-white).
struct LegendSizes {
    int fontSize = 100;
    int rowHeight = 30;
};
LegendSizes LegendSizesFor(int groups, int sets, bool blackWhite);
// The x of the read-out column for a window of this size in twips.
int LegendValueColumn(double windowWidth, double windowHeight);
// The read-out of value v for a set of this standard name, with the y axis' mask; `previous` is
// kept when the name ends in " x " with nothing after it.
std::string CursorValueText(double v, const std::string& lineName, const std::string& yFormat,
                            const std::string& previous);

// What the last legend drawing placed, in legend units (for tests and for the printed page).
struct LegendGeometry {
    struct Group {
        int frameTop = 0;
        int frameBottom = 0;
        int nameY = 0;
        std::string name;
    };
    std::vector<Group> groups;
    std::vector<int> rowY;  // per set, the y of its row
    int valueColumn = 0;
};

class GraphCursor {
  public:
    GraphCursor(Model& model, Host& host, FrmGraphx& form, Chart& chart, GraphWindowVars& vars, GraphDrawing& drawing);
    GraphCursor(const GraphCursor&) = delete;
    GraphCursor& operator=(const GraphCursor&) = delete;

    // Repaints the plot (with its overlay) on Graph1.
    std::function<void()> PaintPlot;
    std::function<void()> UpdateCursorMenuCaption;

    // ---- The cursor
    void ToggleGraphCursor();
    void DrawGraphCursor();
    // CursorEraseOnly = 1, DrawGraphCursor, GraphCursorOn = 0 (nothing when the cursor is off).
    void TurnCursorOff();
    void ShowCursorValues(double point);
    void StepGraphCursor(bool right, bool jump);
    // The toolbar's step buttons: the cursor is turned on first when it is off.
    void ToolbarStep(bool right, bool jump);
    // A plotted point was hit.
    void PointHit(int set, int point);

    // ---- The legend
    void DrawGraphLegend();
    const LegendGeometry& Legend() const { return legend_; }
    // The set whose row holds legend y, or 0.
    int LegendSetAt(double y) const;
    // Button 1 left, 4 right; x and y in legend units.
    void LegendButton(int button, double x, double y);
    // A set clicked in the legend blinks: hidden and shown six times, a phase every 200 ms on the
    // window's BlinkTimer, then the graph is drawn again. A new blink ends the one under way.
    void StartBlink(int set);
    void BlinkTimer_Timer();
    // Ends a blink under way with its set shown, without drawing.
    void StopBlink();
    bool Blinking() const { return blinkSet_ != 0; }

    // ---- The zoom
    void mnuViewZoom_Click();
    // State 1 pressed, 0 released; view and data positions of the mouse.
    void PlotButton(int state, double viewX, double viewY, double dataX, double dataY);
    void PlotMouseMove(double viewX, double viewY);

    // ---- Mouse events of the controls, in their own scales (Graph1 twips, Graph2 legend units).
    void Graph1_MouseDown(int button, double x, double y);
    void Graph1_MouseMove(int button, double x, double y);
    void Graph1_MouseUp(int button, double x, double y);
    void Graph2_MouseDown(int button, double x, double y);

  private:
    // Every set in order, the set number with its group's sets counted before it.
    template <class F>
    void ForEachSet(F f) const;
    int SetCount() const;
    bool PlotPosition(double xTwips, double yTwips, double& viewX, double& viewY, double& dataX, double& dataY) const;
    void FindAndToggleMark(double y);

    Model& m_;
    Host& host_;
    FrmGraphx& f_;
    Chart& chart_;
    GraphWindowVars& v_;
    GraphDrawing& drawing_;
    LegendGeometry legend_;
    int blinkSet_ = 0;
    int blinkPoints_ = 0;
    int blinkPhase_ = 0;
};

}  // namespace kv
