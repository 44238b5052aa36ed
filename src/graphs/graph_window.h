#pragma once
// The graph window's behaviour (`frmGraphx`): placing and laying out the window, building the graph
// from the sweeps of the current and the last suspension, the toolbar, the menus and their check
// marks, and the close that leaves the main window's suspension as it was.
//
// Every activation rebuilds the graph (but not while a dependent window opened from here is closing
// into it with GraphSkipActivate; a first-use tip comes beside the window and leaves it active);
// every other command only redraws. The sweeps run on a private copy of the model
// (graph_sweeps.h), so the main window's suspension and its unsaved edits are never touched.
//
// The cursor, the legend strip and the zoom are the window's own (graph_cursor.h). What belongs to
// other windows (printing the page, the curve fit, the title and comment editors, the calculation
// menu, the history window, help and tips) is reached through GraphWindowLinks; an empty link does
// nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/sweep_ranges.h"
#include "forms/frm_graphx.h"
#include "graphs/chart.h"
#include "graphs/graph_cursor.h"
#include "graphs/graph_drawing.h"
#include "graphs/graph_sweeps.h"
#include "graphs/graph_vars.h"
#include "model/model.h"

namespace kv {

struct GraphWindowLinks {
    std::function<void()> PrintGraphPage;     // reads PrintBlackWhite
    std::function<void()> WriteCurveFitFile;  // "2nd Order Coefficients"
    std::function<void()> ShowScalesDialog;
    std::function<void()> ShowTitleEditor;
    std::function<void()> ShowCommentsDialog;
    std::function<void()> ReloadCalcMenu;  // the calculation menu's graph tool, loaded afresh
    // The main window's file open: 0 asks with the open dialog, 1 reads the working copy.
    std::function<void(std::int16_t openMode)> OpenTestFile;
    std::function<void()> ShowHistoryWindow;
    std::function<void()> UnloadHistoryWindow;
    std::function<void()> ShowHelp;  // topic 800, page 0, not modally
    std::function<void()> ShowTip;   // TipNumber set, beside the window
    std::function<void()> StopMainTimer;
    std::function<void()> PrinterSetup;
    // The screen's size in twips.
    std::function<std::pair<double, double>()> ScreenSize;
};

// Throws WiringFault naming every link of `links` that is not set: the program sets them all.
void RequireGraphWindowLinks(const GraphWindowLinks& links);

// A window's place in twips.
struct WindowPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// `PlaceGraphWindow` for a screen of the given size (a normal window): 9615 x 7230 centred on a
// small screen, else the screen less 100 across and 500 down at (50, 50).
WindowPlace PlaceGraphWindow(double screenWidth, double screenHeight);

// Where the resize puts the plot and the legend strip; nothing when the window is small.
struct GraphControlsLayout {
    double graph1Width = 0;
    double graph1Height = 0;
    double graph2Left = 0;
    double graph2Width = 0;
    double graph2Height = 0;
    bool operator==(const GraphControlsLayout&) const = default;
};
std::optional<GraphControlsLayout> GraphResizeLayout(double formWidth, double formHeight);

// What the graph the set-up in `m` makes is of (GraphSubject), for the suspension and end shown.
GraphSubject GraphSubjectOf(const Model& m);

class GraphWindow {
  public:
    GraphWindow(Model& model, Host& host, FrmGraphx& form, GraphSweepSource& sweeps, GraphWindowLinks links = {});
    GraphWindow(const GraphWindow&) = delete;
    GraphWindow& operator=(const GraphWindow&) = delete;

    Chart& Plot() { return chart_; }
    FrmGraphx& Form() { return f_; }
    GraphWindowVars& Vars() { return vars_; }
    GraphDrawing& Drawing() { return drawing_; }
    GraphCursor& Cursor() { return cursor_; }
    GraphWindowLinks& Links() { return links_; }

    // ---- Events
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload(int& cancel);
    void Form_KeyDown(int& keyCode, int shift);
    void Command3D1_Click(int index);
    void Command3D1_MouseDown(int shift);

    // ---- Procedures
    // "Make Graph": a graph of another subject than the one on the window (another output,
    // kind, side or motion, another suspension or end) is made anew: it starts with the standard
    // title and names, no hidden lines, the comments of its own suspensions, and, unless the
    // preference keeps the last scale for a new graph, in full view without the last zoom. The same
    // graph made again keeps them all, as a rebuild does (Add Test, Add Last Suspension).
    void MakeGraph();
    void BuildGraph();
    void UpdateCursorMenuCaption();
    // Shows the chart in Graph1 at its size.
    void PaintPlot();
    // The legend strip (graph_cursor.h).
    void DrawGraphLegend() { cursor_.DrawGraphLegend(); }

    // The menu commands, by control name.
    void mnuFormat_Click();
    void mnuView_Click();
    void SetLineStyle(std::int16_t style, std::int16_t width);
    void SetGridStyle(std::int16_t style);
    void SetBackColor(std::int16_t color);
    void SetAxisConvention(std::int16_t convention);
    void mnuViewFull_Click();
    void mnuShowAll_Click();
    void mnuHideGraphLines_Click();
    void mnuAddLastTest_Click();
    void mnuRemoveTest_Click();
    void mnuAddTestPro_Click();
    void mnuSingleMulti_Click(std::int16_t multiple);
    void mnuDataToGraph_Click();
    void mnuHelp_Click();
    void Print(std::int16_t blackWhite);

  private:
    void Bind();
    void SetMenusForGraphing();
    void NothingToGraph();
    void StartAnew();
    // The plot emptied (PlotEmpty): one set of `points` points, every one hidden, drawn so, with the
    // legend strip cleared.
    void ShowEmptyPlot(int points = 1);
    void BuildSet(int k, int set, const std::string& name);
    void ShowTip(int tip);

    Model& m_;
    Host& host_;
    FrmGraphx& f_;
    GraphSweepSource& sweeps_;
    GraphWindowLinks links_;
    Chart chart_;
    GraphWindowVars vars_;
    GraphDrawing drawing_;
    GraphCursor cursor_;
    // Whether a point has set the extents yet: the first one sets them whatever its size (a figure
    // beyond the extents' starting values of 10000 is a figure too).
    bool extentsSet_ = false;
    // The lines of the graph being built that have points where their lines do not cross, each
    // with what it says of them.
    std::vector<std::string> noCrossingNotes_;
    // The lines of the graph being built whose output the swept end has no part for (the
    // anti-dive of a rear end): no point has a figure, and the graph says why.
    std::vector<std::string> noPartNotes_;
    // The lines of the graph being built whose output has no figure at any point for want of an
    // input the suspension leaves empty, each with which.
    std::vector<std::string> noInputNotes_;
    // The lines of the graph being built with no figure at any point because an arm, link or tie
    // rod of the suspension has no length, each with which.
    std::vector<std::string> noLengthNotes_;
    // The end the sweep of the group being built analysed: "front" or "rear".
    std::string sweptEnd_;
    // The group being built: its name, and what its sweep said of the inputs of its output.
    std::string groupName_;
    GroupSweep group_;
    bool activationFaultShown_ = false;
};

}  // namespace kv
