/*
 * Runs the graph window: binds the form's events to handlers, builds a graph from up to two
 * history slots, and redraws it after menu and toolbar changes. drawing_ and cursor_ share the
 * chart and the window variables with this class, and call back into it to paint, to caption the
 * cursor menu and to draw the legend. Each activation rebuilds the graph. BuildGraph sizes the
 * chart from the graph set-up and has GraphSweepSource sweep each slot. BuildSet turns each swept
 * line into a chart set, then the graph is drawn and any lines left empty are reported in message
 * boxes. MakeGraph clears the user's titles, hide marks and scales only when the graph's subject
 * changes.
 */
#include "graphs/graph_window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/links_of_no_length.h"
#include "analysis/sweep_driver.h"
#include "analysis/sweep_line_figures.h"
#include "files/file_names.h"
#include "model/graph_colors.h"
#include "model/no_crossing.h"
#include "model/sweep_set_up.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/links.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// Counts sets across all groups; cap() in BuildGraph lowers the planned group count to stay within
// it.
constexpr int kMaxGraphLines = 30;
// Cycle-graph mode: the lines per group of a "+" kind of results, and the points of a cycle.
constexpr int kCycleLinesPerGroup = 4;
constexpr int kCyclePoints = 124;
// Shown when nothing is loaded and no history slot is picked; kNoData is shown when sweeps ran but
// built no set.
constexpr const char* kNothingToGraph =
    "No tests picked to graph.  Click on 'History Log' or 'Add Suspension' at the top of the Graph Screen, then pick a "
    "Suspension or tests to graph.\r\rAny data you see graphed here is meaningless.";
constexpr const char* kNoData =
    "Because there was a problem with one or more of the tests you requested, no Suspension data could be graphed.  "
    "Data currently on the graph screen is meaningless.";
constexpr const char* kNoCrossingGraphNote =
    "A swing arm or a roll center exists only where its lines cross: the points where they do not have no figure and "
    "are not graphed.";
constexpr const char* kNoPartGraphNote =
    "An output that the end has no part for has no figure there: nothing is graphed for it.";
constexpr const char* kNoneToHide =
    "No graphs have been selected to 'Hide'.  Right Click on the name of the graphs you want to hide in the Graph "
    "Legend (right side of graph screen) to select to hide them.  Right Click on them again to show them.";

// The values of one range of the graph set-up, as CountRangeValues counts them.
template <class Texts>
int RangeValues(const SweepSetUpView<Texts>& setUp, const SetUpRangeItems& range) {
    // BuildGraph takes a negative count as too many increments.
    return CountRangeValues(setUp.Number(range.start), setUp.Number(range.end), setUp.Number(range.step));
}

std::string Lower(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whether a graph new to the window starts in full view: unless the preference "Always Autoscale
// New Graph" is "No" (list index 1).
bool NewGraphStartsInFullView(const UserPreferences& prefs) { return prefs.Preferences[0] != 1; }

// Runs f and swallows a RunFault, so one failing chart, menu or set step leaves the rest of a
// build going; other exceptions pass on.
template <class F>
void Trap(F f) {
    try {
        f();
    } catch (const RunFault&) {}
}

}  // namespace

void RequireGraphWindowLinks(const GraphWindowLinks& l) {
    // One line below for each member: a member added without its line changes the size.
    static_assert(sizeof(GraphWindowLinks) == 14 * sizeof(std::function<void()>), "name every link below");
    RequireLinks("Graph window", {{"PrintGraphPage", bool(l.PrintGraphPage)},
                                  {"WriteCurveFitFile", bool(l.WriteCurveFitFile)},
                                  {"ShowScalesDialog", bool(l.ShowScalesDialog)},
                                  {"ShowTitleEditor", bool(l.ShowTitleEditor)},
                                  {"ShowCommentsDialog", bool(l.ShowCommentsDialog)},
                                  {"ReloadCalcMenu", bool(l.ReloadCalcMenu)},
                                  {"OpenTestFile", bool(l.OpenTestFile)},
                                  {"ShowHistoryWindow", bool(l.ShowHistoryWindow)},
                                  {"UnloadHistoryWindow", bool(l.UnloadHistoryWindow)},
                                  {"ShowHelp", bool(l.ShowHelp)},
                                  {"ShowTip", bool(l.ShowTip)},
                                  {"StopMainTimer", bool(l.StopMainTimer)},
                                  {"PrinterSetup", bool(l.PrinterSetup)},
                                  {"ScreenSize", bool(l.ScreenSize)}});
}

GraphSubject GraphSubjectOf(const Model& m) {
    const SweepSetUpView setUp(m.sweep.GraphSettings);
    GraphSubject s;
    s.suspension = m.session.SuspensionsShown;
    s.end = m.session.CurrentEnd;
    s.rcGraph = setUp.Number(kSetUpRcGraph) == 1;
    // The roll-centre movement graph has one side and no output of its own choosing.
    const double side = setUp.Number(kSetUpSide);
    // Side 0 is left, 1 is right, and any other value means both: a side of 3 gives 2.
    s.side = s.rcGraph || side == 0 ? 0 : side == 1 ? 1 : 2;
    s.primaryMotion = setUp.Number(kSetUpPrimaryMotion);
    s.secondaryMotion = setUp.Number(kSetUpSecondaryMotion);
    // The first channel of the graph's sweep is the output, so a new channel makes a new subject.
    s.output = SweepChannels(m.sweep, kSweepGraph).front();
    return s;
}

WindowPlace PlaceGraphWindow(double screenWidth, double screenHeight) {
    // The design size is 9615 by 7230 twips. On a screen beyond 10000 wide or 7800 high, the
    // window nearly fills the screen at 50, 50. Otherwise it is centred: a 9800 by 7500 screen
    // leaves 185 and 270 spare, giving left 92 and top 135.
    WindowPlace p{0, 0, 9615, 7230};
    if (screenHeight > 7800 || screenWidth > 10000) {
        p.height = screenHeight - 500;
        p.width = screenWidth - 100;
        p.left = 50;
        p.top = 50;
        return p;
    }
    // Whole twips, halved with the remainder dropped.
    const long across = std::lround(screenWidth - p.width);
    const long down = std::lround(screenHeight - p.height);
    p.left = static_cast<double>(across / 2);
    p.top = static_cast<double>(down / 2);
    return p;
}

std::optional<GraphControlsLayout> GraphResizeLayout(double formWidth, double formHeight) {
    // Up to 9900 by 7400 the controls keep their design sizes. Example, 12000 by 9000: Graph1 is
    // 8180 high and 10960 wide; Graph2 is 8340 high and 2035 wide, at left 10960 − 8775 + 7680 −
    // 100 = 9765, so it ends at 11800.
    if (formHeight <= 7400 && formWidth <= 9900) return std::nullopt;
    GraphControlsLayout l;
    l.graph1Height = formHeight - 820;
    l.graph1Width = formWidth - 840 - 200;
    l.graph2Height = formHeight - 660;
    l.graph2Left = l.graph1Width - 8775 + 7680 - 100;
    l.graph2Width = 2035;
    return l;
}

GraphWindow::GraphWindow(Model& model, Host& host, FrmGraphx& form, GraphSweepSource& sweeps, GraphWindowLinks links)
    : m_(model),
      host_(host),
      f_(form),
      sweeps_(sweeps),
      links_(std::move(links)),
      drawing_(model, host, chart_, vars_),
      cursor_(model, host, form, chart_, vars_, drawing_) {
    // Until the first build, the chart holds one set of one point.
    chart_.SetNumSets(1);
    chart_.SetNumPoints(1);
    // drawing_ and cursor_ reach back here to paint, to caption the cursor menu and to draw the
    // legend.
    drawing_.Paint = [this] { PaintPlot(); };
    drawing_.UpdateCursorMenuCaption = [this] { UpdateCursorMenuCaption(); };
    drawing_.DrawGraphLegend = [this] { DrawGraphLegend(); };
    cursor_.PaintPlot = [this] { PaintPlot(); };
    cursor_.UpdateCursorMenuCaption = [this] { UpdateCursorMenuCaption(); };
    Bind();
}

// ---- Binding

void GraphWindow::Bind() {
    FrmGraphx& f = f_;
    f.OnLoad = [this] { Form_Load(); };
    f.OnActivate = [this] { Form_Activate(); };
    f.OnResize = [this] { Form_Resize(); };
    f.OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    f.OnKeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    for (int i = 0; i <= 19; ++i) {
        // MouseDown comes before Click and records whether Shift was down; Command3D1_Click reads
        // that record and clears it.
        f.Command3D1[i].OnClick = [this, i] { Command3D1_Click(i); };
        f.Command3D1[i].OnMouseDown = [this](int, int shift, double, double) { Command3D1_MouseDown(shift); };
    }
    auto unload = [this] { f_.Unload(); };
    f.Esc.OnClick = unload;
    f.mnuBack.OnClick = unload;
    f.mnuPlotFileExit.OnClick = unload;
    f.mnuAddTest.OnClick = [this] { mnuAddTestPro_Click(); };
    f.mnuAddTestPro.OnClick = [this] { mnuAddTestPro_Click(); };
    f.mnuAddNewTest.OnClick = [this] { mnuAddTestPro_Click(); };
    f.mnuFilePrint.OnClick = [this] { Print(0); };
    f.mnuPrintBW.OnClick = [this] { Print(1); };
    f.mnuPrintOptions.OnClick = [this] {
        if (links_.PrinterSetup) links_.PrinterSetup();
    };
    f.mnuFormat.OnClick = [this] { mnuFormat_Click(); };
    f.mnuView.OnClick = [this] { mnuView_Click(); };
    // Each of these opens the calculation menu in graph mode.
    for (Menu* m : {&f.mnuFormatDataToGraph, &f.mnuFormatWhichCylinders, &f.mnuFormatTestPres, &f.mnuDataToGraph}) {
        m->OnClick = [this] { mnuDataToGraph_Click(); };
    }
    auto history = [this] {
        // Marks the history window as opened from the graph before it shows.
        m_.history.HistoryWindowState = 1;
        m_.history.HistoryFromGraph = 1;
        if (links_.ShowHistoryWindow) links_.ShowHistoryWindow();
    };
    f.mnuFormatHistory.OnClick = history;
    f.mnuQuickCommonList.OnClick = history;
    // Thin lines are style 0 and keep the current width; the thick ones are style 1 with widths 2,
    // 4 and 6.
    f.mnuThinLines.OnClick = [this] { SetLineStyle(0, m_.graph.GraphLineWidth); };
    f.mnuThick.OnClick = [this] { SetLineStyle(1, 2); };
    f.mnuThicker.OnClick = [this] { SetLineStyle(1, 4); };
    f.mnuThickest.OnClick = [this] { SetLineStyle(1, 6); };
    const std::pair<Menu*, std::int16_t> styles[] = {
        {&f.mnuAreaGraph, 2}, {&f.mnuBarGraph, 3}, {&f.mnuTapeGraph, 4}, {&f.mnu3DArea, 5}};
    for (const auto& entry : styles) {
        const std::int16_t style = entry.second;
        entry.first->OnClick = [this, style] {
            m_.graph.GraphStyle = style;
            drawing_.DrawGraph();
        };
    }
    f.mnuFormatEditTitles.OnClick = [this] {
        if (links_.ShowTitleEditor) links_.ShowTitleEditor();
    };
    f.mnuPrintComments.OnClick = [this] {
        if (links_.ShowCommentsDialog) links_.ShowCommentsDialog();
    };
    f.mnuStdGrid.OnClick = [this] { SetGridStyle(0); };
    f.mnuFineGrid.OnClick = [this] { SetGridStyle(1); };
    f.mnuNoGrid.OnClick = [this] { SetGridStyle(-1); };
    // Back colours are QBColor numbers 0, 7 and 15, which BuildGraph maps to colour table columns
    // 1, 3 and 2.
    f.mnuColorBlack.OnClick = [this] { SetBackColor(0); };
    f.mnuColorGrey.OnClick = [this] { SetBackColor(7); };
    f.mnuColorWhite.OnClick = [this] { SetBackColor(15); };
    f.mnuAddTDC.OnClick = [this] { SetAxisConvention(1); };
    f.mnuRemoveTDC.OnClick = [this] { SetAxisConvention(0); };
    f.mnuViewZoom.OnClick = [this] { cursor_.mnuViewZoom_Click(); };
    f.mnuViewFull.OnClick = [this] { mnuViewFull_Click(); };
    f.mnuSpecifyAxes.OnClick = [this] {
        if (links_.ShowScalesDialog) links_.ShowScalesDialog();
    };
    f.mnuShowAll.OnClick = [this] { mnuShowAll_Click(); };
    f.mnuHideGraphLines.OnClick = [this] { mnuHideGraphLines_Click(); };
    f.mnuCursor.OnClick = [this] { cursor_.ToggleGraphCursor(); };
    f.Graph1.OnMouseDown = [this](int button, int, double x, double y) { cursor_.Graph1_MouseDown(button, x, y); };
    f.Graph1.OnMouseMove = [this](int button, int, double x, double y) { cursor_.Graph1_MouseMove(button, x, y); };
    f.Graph1.OnMouseUp = [this](int button, int, double x, double y) { cursor_.Graph1_MouseUp(button, x, y); };
    f.Graph2.OnMouseDown = [this](int button, int, double x, double y) { cursor_.Graph2_MouseDown(button, x, y); };
    f.mnuCoefficients.OnClick = [this] {
        if (links_.WriteCurveFitFile) links_.WriteCurveFitFile();
    };
    f.mnuAddLastTest.OnClick = [this] { mnuAddLastTest_Click(); };
    f.mnuRemoveTest.OnClick = [this] { mnuRemoveTest_Click(); };
    f.mnuSingle.OnClick = [this] { mnuSingleMulti_Click(0); };
    f.mnuMulti.OnClick = [this] { mnuSingleMulti_Click(1); };
    f.mnuHelp.OnClick = [this] { mnuHelp_Click(); };
}

// ---- Painting

void GraphWindow::PaintPlot() {
    PictureBox& g = f_.Graph1;
    drawing_.surfaceWidth = g.Width;
    drawing_.surfaceHeight = g.Height;
    drawing_.metrics = &g.Metrics();
    auto picture = std::make_shared<PictureObject>();
    // The chart is rendered at the control's size into a display list, then painted as one picture
    // over the whole box.
    picture->drawing = std::make_shared<const DisplayList>(chart_.Render(g.Width, g.Height, g.Metrics()));
    // 1440 twips and 2540 HiMetric units are both one inch, so 1440 twips give 2540.
    picture->widthHiMetric = g.Width * 2540.0 / 1440.0;
    picture->heightHiMetric = g.Height * 2540.0 / 1440.0;
    // A back colour outside 0 to 15 is clamped before QBColor.
    g.BackColor = QBColor(std::clamp<int>(m_.graph.GraphBackColor, 0, 15));
    g.ScaleMode = kScaleTwips;
    g.Cls();
    g.PaintPicture(picture, 0, 0, g.Width, g.Height);
}

// ---- Placement and life cycle

void GraphWindow::Form_Load() {
    m_.graph.GraphCommentSet = 0;
    // Hide marks are cleared, and line patterns cycle through 0 to 4, so set 6 takes pattern 0
    // again.
    for (int i = 0; i < kGraphMaxSets; ++i) {
        vars_.LineHiddenMark[i] = 0;
        vars_.LinePatterns[i] = static_cast<std::int16_t>(i % 5);
    }
    vars_.HiddenLinePass = 0;
    // A newly loaded window graphs the current suspension only.
    m_.history.HistoryGraphPick[1] = 0;
    if (NewGraphStartsInFullView(m_.prefs)) m_.graph.GraphAutoScale = 1;
    // Without a ScreenSize link, a 15360 by 11520 twip screen is assumed.
    const auto screen = links_.ScreenSize ? links_.ScreenSize() : std::pair<double, double>{15360, 11520};
    f_.Height = 7230;
    f_.Width = 9615;
    // A window that is not in the normal state is left where it is.
    if (f_.WindowState != kWindowNormal) return;
    const WindowPlace p = PlaceGraphWindow(screen.first, screen.second);
    f_.Move(p.left, p.top, p.width, p.height);
}

void GraphWindow::Form_Activate() {
    // Each step runs guarded: a fault stops only its own step, and only the first fault of an
    // activation is shown.
    activationFaultShown_ = false;
    auto step = [this](auto f) {
        try {
            f();
        } catch (const RunFault& fault) {
            if (!activationFaultShown_) {
                activationFaultShown_ = true;
                host_.MsgBox("Graph Activation Err =" + Str(fault.number()));
            }
        }
    };
    step([&] {
        // The main timer is stopped on every activation, including one that is skipped.
        if (links_.StopMainTimer) links_.StopMainTimer();
    });
    // A one-shot skip: the activation after it runs normally.
    if (vars_.GraphSkipActivate == 1) {
        vars_.GraphSkipActivate = 0;
        return;
    }
    GraphState& g = m_.graph;
    g.GraphPagePrinting = 0;
    step([&] {
        f_.WindowState = kWindowNormal;
        f_.Picture2.Visible = false;
        f_.Graph1.Visible = true;
        f_.Graph2.Visible = true;
    });
    const bool beginner = m_.session.BeginnerLevel == 1;
    // The beginner level forces a plain style: width 2, style 0, grid 0, standard titles and axis
    // convention 1. It also hides the plot style, axes, grid, title editor, history and scales
    // menus, and toolbar buttons 6 to 13, 15 and 17.
    step([&] {
        if (beginner) {
            g.GraphLineWidth = 2;
            g.GraphStyle = 0;
            m_.prefs.AxisConvention = 1;
            g.GraphGridStyle = 0;
            g.UseNewGraphTitles = 0;
        }
        for (Menu* m : {&f_.mnuFormatPlotStyle, &f_.mnuAxes, &f_.mnuGrid, &f_.mnuFormatEditTitles,
                        &f_.mnuQuickCommonList, &f_.mnuSpecifyAxes}) {
            m->Visible = !beginner;
        }
        if (beginner) f_.mnuAxes.Visible = false;
        for (int i : {6, 7, 8, 9, 10, 11, 12, 13, 15, 17}) f_.Command3D1[i].Visible = !beginner;
    });
    step([&] { f_.Caption = "Kestrova v" + m_.session.VersionText + " " + " [ " + g.GraphCaptionName + " ] "; });
    g.PrintBlackWhite = 0;
    step([&] { f_.Graph1.Top = 360; });
    // The cursor goes off before the rebuild replaces the data it reads.
    if (g.GraphCursorOn == 1) cursor_.TurnCursorOff();
    vars_.CursorNoErase = 0;
    step([&] { BuildGraph(); });
    step([&] { UpdateCursorMenuCaption(); });
}

void GraphWindow::Form_Resize() {
    const auto l = GraphResizeLayout(f_.Width, f_.Height);
    // Within the design size the controls stay as laid out; otherwise they follow the form, and
    // the plot and legend are redrawn at the new size.
    if (!l) return;
    f_.Graph1.Height = l->graph1Height;
    f_.Graph1.Width = l->graph1Width;
    f_.Graph2.Height = l->graph2Height;
    f_.Graph2.Left = l->graph2Left;
    f_.Graph2.Width = l->graph2Width;
    f_.Picture1.Width = f_.Width;
    PaintPlot();
    DrawGraphLegend();
}

void GraphWindow::Form_Unload(int& /*cancel*/) {
    if (links_.UnloadHistoryWindow) links_.UnloadHistoryWindow();
    // Lets the history window's unload run before this window goes.
    host_.DoEvents();
    // The graphs swept private copies, so the suspension in memory is still the main window's
    // own, with any edits made since, and its change mark is its own: nothing is read back or
    // restored (a suspension opened meanwhile keeps the mark its open gave it).
}

void GraphWindow::Form_KeyDown(int& keyCode, int shift) {
    // Key code 112 opens help.
    if (keyCode == 112) mnuHelp_Click();
    // The left and right arrows step the cursor as the toolbar's "<" and ">" do (with Shift they
    // jump); a list with the focus keeps its arrows.
    if ((keyCode == key::Left || keyCode == key::Right) && (shift & ~shift::Shift) == 0) {
        // Arrows step the cursor only with no modifier other than Shift; with Ctrl or Alt they
        // pass on.
        const Control* focus = f_.ActiveControl();
        if (focus != nullptr && focus->Kind() == ControlKind::ListBox) return;
        const bool right = keyCode == key::Right;
        // Zeroed so the arrow has no further effect once the cursor has stepped.
        keyCode = 0;
        cursor_.ToolbarStep(right, (shift & shift::Shift) != 0);
    }
}

// ---- The build

void GraphWindow::SetMenusForGraphing() {
    FrmGraphx& f = f_;
    // Each build resets the menus: the first list is hidden and the second shown, and toolbar
    // buttons 2 to 13 are shown.
    for (Menu* m : {&f.mnuFormatWhichCylinders, &f.mnuFormatTestPres, &f.mnuAxes, &f.mnuShowAll, &f.mnuHideGraphLines,
                    &f.mnuMulti, &f.mnuSingle, &f.mnuAddTestPro, &f.mnuGrid, &f.mnuSpecifyAxes}) {
        m->Visible = false;
    }
    for (Menu* m : {&f.mnuPrintBW, &f.mnuAddTest, &f.mnuFormat, &f.mnuView, &f.mnuCoefficients, &f.mnuFormatHistory,
                    &f.mnuPrintComments}) {
        m->Visible = true;
    }
    // The history log and the title editor are the window's only way to them; the beginner level
    // keeps the short form of the menus without the "History Log" command and the title editor.
    const bool beginner = m_.session.BeginnerLevel == 1;
    f.mnuQuickCommonList.Visible = !beginner;
    f.mnuFormatEditTitles.Visible = !beginner;
    f.Command3D1[17].Visible = !beginner;
    f.mnuFilePrint.Caption = "Print Color (solid lines)";
    for (int i = 2; i <= 13; ++i) f.Command3D1[i].Visible = true;
    // With the history's second slot picked, Remove is offered instead of the quick add.
    if (m_.history.HistoryGraphPick[1] == 1) {
        f.mnuRemoveTest.Visible = true;
        f.mnuQuickAddTest.Visible = false;
    } else {
        f.mnuRemoveTest.Visible = false;
        f.mnuQuickAddTest.Visible = true;
        // With no suspension before this one in the history there is nothing to add: the item
        // stays, greyed, without a name.
        const std::string& last = m_.history.HistoryFilePath[1];
        const bool hasLast = !Trim(last).empty();
        f.mnuAddLastTest.Enabled = hasLast;
        if (hasLast) {
            std::string folder, name, category;
            SplitFilePath(folder, last, name, category);
            // The caption names the last file by its category and name, lowercased and shown as a
            // relative path.
            f.mnuAddLastTest.Caption =
                "Add Last Suspension (" + ShownRelativePath(Lower(category) + "\\" + Lower(name)) + ")";
        } else {
            f.mnuAddLastTest.Caption = "Add Last Suspension";
        }
    }
}

void GraphWindow::MakeGraph() {
    const GraphSubject subject = GraphSubjectOf(m_);
    // The same subject keeps the user's titles, hide marks and scales. A different subject, or the
    // first graph while Subject is empty, starts anew.
    if (vars_.Subject == subject) return;
    vars_.Subject = subject;
    StartAnew();
}

void GraphWindow::StartAnew() {
    GraphState& g = m_.graph;
    // New titles and comments are cleared and every set is unmarked.
    g.GraphNewTitle.clear();
    for (std::string& name : g.GraphNewGroupNames) name.clear();
    for (std::string& name : g.GraphNewLineNames) name.clear();
    g.UseNewGraphTitles = 0;
    g.GraphCommentSet = 0;
    for (int i = 0; i < kGraphMaxSets; ++i) vars_.LineHiddenMark[i] = 0;
    if (NewGraphStartsInFullView(m_.prefs)) {
        g.GraphAutoScale = 1;
        // "Zoom" then takes the new graph's own extents, not the last graph's box.
        g.GraphUserXMin.reset();
        g.GraphUserXMax.reset();
        g.GraphUserYMin.reset();
        g.GraphUserYMax.reset();
    }
}

void GraphWindow::NothingToGraph() {
    host_.SetBusy(false);
    host_.MsgBox(kNothingToGraph);
    ShowEmptyPlot();
}

void GraphWindow::ShowEmptyPlot(int points) {
    GraphState& g = m_.graph;
    // Extents of 0 to 1 give the bare axes a span to draw, and every point sits hidden at the
    // origin.
    vars_.PlotEmpty = true;
    // With zero groups, the title editor offers only its title item.
    g.GraphGroupCount = 0;
    g.GraphLineCounts[1] = 0;
    vars_.Group0SuspensionPath.clear();
    vars_.GraphExtentXMin = vars_.GraphExtentYMin = 0;
    vars_.GraphExtentXMax = vars_.GraphExtentYMax = 1;
    Trap([&] {
        chart_.SetNumSets(1);
        // At least one point, so the chart is never left without one.
        chart_.SetNumPoints(std::max(1, points));
        for (int j = 1; j <= chart_.NumPoints(); ++j) {
            chart_.SetPoint(1, j, 0, 0);
            chart_.SetHidden(1, j, true);
        }
    });
    drawing_.DrawGraph();
    Trap([&] { DrawGraphLegend(); });
}

void GraphWindow::BuildGraph() {
    GraphState& g = m_.graph;
    // The cursor's blinking stops before the chart it draws on is rebuilt.
    cursor_.StopBlink();
    host_.SetBusy(true);
    Trap([&] {
        f_.BackColor = QBColor(std::clamp<int>(g.GraphBackColor, 0, 15));
        // Colour table column by back colour: 0 gives 1, 7 gives 3, and any other gives 2.
        vars_.ColorColumn = g.GraphBackColor == 0 ? 1 : g.GraphBackColor == 7 ? 3 : 2;
        g.GraphShiftStep = 0;
    });
    Trap([&] { SetMenusForGraphing(); });
    chart_.type = ChartType::Line;
    chart_.background = 0;
    chart_.xAxis.userScale = false;
    chart_.yAxis.userScale = false;
    chart_.grid = true;
    chart_.gridStyle = 2;
    // Extents start inverted with extentsSet_ false, so the first point with a figure in BuildSet
    // sets all four.
    vars_.GraphExtentYMax = -10000;
    vars_.GraphExtentXMax = -10000;
    vars_.GraphExtentYMin = 10000;
    vars_.GraphExtentXMin = 10000;
    extentsSet_ = false;
    if (m_.history.HistoryRows < 25) m_.history.HistoryRows = 25;
    // Nothing to graph: no suspension is loaded and no second slot is picked.
    if (m_.session.SuspensionLoaded != 1 && m_.history.HistoryGraphPick[1] != 1) {
        NothingToGraph();
        return;
    }

    // Lines per group and points per line as set up; the sweep's own counts take over below.
    const SweepSetUpView setUp(m_.sweep.GraphSettings);
    int linesPerGroup = 1;
    // One line per group, or one per value of the secondary range when a secondary motion is set.
    if (setUp.Number(kSetUpSecondaryMotion) >= 1) linesPerGroup = RangeValues(setUp, kSetUpSecondaryRange);
    const int expectedPoints = linesPerGroup < 0 ? 0 : RangeValues(setUp, kSetUpPrimaryRange);
    // A negative count from either range is taken as too many increments.
    if (linesPerGroup < 0 || expectedPoints < 0) {
        host_.SetBusy(false);
        host_.MsgBox(kTooManyGraphIncrements);
        // Nothing of an earlier graph stays on the plot as if it were this one.
        ShowEmptyPlot();
        return;
    }
    // Planned groups: the current suspension, plus the second history slot when it is picked.
    int planned = m_.history.HistoryGraphPick[1] == 1 ? 2 : 1;
    // Both sides double the lines.
    if (setUp.Number(kSetUpSide) >= 2) linesPerGroup *= 2;
    auto cap = [&] {
        // Example: 12 lines per side, both sides and two slots give 24 × 2 = 48 > 30, so planned
        // becomes 30 / 24 = 1 group. Zero lines make planned 0.
        if (linesPerGroup * planned > kMaxGraphLines) planned = linesPerGroup > 0 ? kMaxGraphLines / linesPerGroup : 0;
    };
    cap();
    // Cycle-graph mode (kept in the settings file) sizes the plot for a whole cycle: its lines per
    // group come from the kind of results, and every line starts with the cycle's points.
    const bool cycle = g.ValveLiftGraphMode == 1;
    vars_.CycleGraphData = cycle ? 1 : 0;
    int plannedPoints = expectedPoints;
    if (cycle) {
        const std::string& kind = m_.sweep.ResultsKind;
        // A kind with "+" gives 4 lines. Without "Int & Exh" the lines are halved through CInt, so
        // a "+" kind without it gets 2.
        if (kind.find('+') != std::string::npos) linesPerGroup = kCycleLinesPerGroup;
        if (kind.find("Int & Exh") == std::string::npos) linesPerGroup = CInt(linesPerGroup / 2.0);
        plannedPoints = kCyclePoints;
    }
    Trap([&] {
        // The chart is sized for the plan before any sweep; each group resizes it below.
        chart_.SetNumSets(std::max(1, linesPerGroup * planned));
        chart_.SetNumPoints(std::max(1, plannedPoints));
    });

    g.GraphGroupCount = 0;
    g.GraphLineCounts[1] = 0;
    vars_.Group0SuspensionPath.clear();
    noCrossingNotes_.clear();
    noPartNotes_.clear();
    noInputNotes_.clear();
    noLengthNotes_.clear();
    int offset = 0;
    bool sized = false;
    // Stops once the planned groups are filled; slot 1 is swept only when it is picked.
    for (int slot = 0; slot <= 1 && g.GraphGroupCount < planned; ++slot) {
        if (slot == 1 && m_.history.HistoryGraphPick[1] != 1) continue;
        g.GraphSourcePath = slot == 0 ? m_.specs.CurrentFilePath : m_.history.HistoryFilePath[1];
        GroupSweep result;
        try {
            // A RunFault in a sweep drops that slot and goes on to the next.
            result = sweeps_.SweepSlot(slot, g.GraphSourcePath, m_.sweep);
        } catch (const RunFault&) {
            continue;
        }
        if (result.fileFailed) {
            // The reader has told which file could not be used and why; a second box would only
            // repeat it, and call a damaged file one not found.
            m_.history.HistoryGraphPick[slot] = 0;
            Trap([&] { SetMenusForGraphing(); });  // "Add Suspension" is offered again
            continue;
        }
        // A count of -1 marks a failed sweep, so the slot gives no group.
        if (m_.sweep.SweepResultCount == -1) continue;
        // The end swept is named in the no-part notes.
        sweptEnd_ = m_.points.SolveRearFlag == 1 ? "rear" : "front";
        // The first sweep that succeeds outside cycle mode sets the lines per group for every
        // group, and the plan is capped again. No lines, or a plan capped to 0, ends the loop.
        if (!sized && !cycle) {
            // The sweep's own line count, so that no line is lost to another way of counting.
            linesPerGroup = result.lines;
            cap();
            sized = true;
            if (linesPerGroup < 1 || g.GraphGroupCount >= planned) break;
        }
        Trap([&] {
            // Sets grow to those already built plus this group, and the point count follows this
            // sweep's count.
            chart_.SetNumSets(offset + linesPerGroup);
            chart_.SetNumPoints(std::max<int>(1, result.points));
        });
        const int group = g.GraphGroupCount;
        // Names, conditions and comments are kept only within their arrays: 31 group names, 9
        // groups of conditions (items 0 to 8) and 21 comments. Comments are taken only while
        // GraphCommentSet is 0.
        if (group <= 30) g.GraphGroupNames[group] = m_.history.HistoryGraphTitle[slot];
        if (group <= 8) {
            for (int i = 0; i <= 8; ++i) g.GraphSummaryTable(group, i) = result.conditions[i];
        }
        if (g.GraphCommentSet == 0 && group <= 20) g.GraphSetComments[group] = result.comments;
        // Only the current suspension, when it is the first group, records its path.
        if (group == 0 && slot == 0) {
            vars_.Group0SuspensionPath = m_.specs.CurrentFilePath;
            // A suspension added with Add Test is on screen now: the graph is of it.
            if (vars_.Subject) vars_.Subject->suspension = m_.session.SuspensionsShown;
        }
        ++g.GraphGroupCount;
        // groupName_ and group_ carry this group to the notes BuildSet writes.
        groupName_ = Trim(m_.history.HistoryGraphTitle[slot]);
        group_ = result;
        for (int k = 0; k < linesPerGroup; ++k) {
            // Sets are numbered from 1 across groups: with 3 lines per group, the second group's
            // lines are sets 4 to 6. Each line's name is name entry 2k.
            const int set = offset + k + 1;
            Trap([&] { BuildSet(k, set, m_.sweep.GraphResultNames[2 * k]); });
        }
        offset += linesPerGroup;
    }

    // For the roll-centre graph with a nonzero y extent, one extent is widened. Example: x 0 to 2
    // and y 0 to 1 give r = 2 > 1.4 and d = 2 × 0.5 / 1.4 ≈ 0.714, so y becomes about −0.714 to
    // 1.714. With r at or below 1.4, x is widened on each side by 0.7 times the y span.
    if (setUp.Number(kSetUpRcGraph) == 1 && vars_.GraphExtentYMin != vars_.GraphExtentYMax) {
        double& xMax = vars_.GraphExtentXMax;
        double& xMin = vars_.GraphExtentXMin;
        double& yMax = vars_.GraphExtentYMax;
        double& yMin = vars_.GraphExtentYMin;
        const double r = (xMax - xMin) / (yMax - yMin);
        if (r > 1.4) {
            const double d = std::fabs((xMax - xMin) * 0.5 / 1.4);
            yMax += d;
            yMin -= d;
        } else {
            const double d = std::fabs(1.4 * (yMax - yMin) * 0.5);
            xMax += d;
            xMin -= d;
        }
    }
    // No set was built: the empty plot keeps the point count already set.
    if (offset < 1) {
        host_.MsgBox(kNoData);
        host_.SetBusy(false);
        ShowEmptyPlot(chart_.NumPoints());
        return;
    }
    vars_.PlotEmpty = false;
    // Sets are trimmed to those built, and the hide marks are applied before drawing.
    Trap([&] { chart_.SetNumSets(offset); });
    Trap([&] { drawing_.ApplyHiddenLines(g.HideMarkedLines); });
    drawing_.DrawGraph();
    Trap([&] { DrawGraphLegend(); });
    host_.SetBusy(false);
    // A line left empty because its suspension leaves an input of its output empty says which.
    if (!noInputNotes_.empty()) {
        std::string text;
        for (const std::string& note : noInputNotes_) text += note + "\r";
        host_.MsgBox(text + "\rEnter what is missing on the Vehicle Specs window of that suspension to graph it.");
    }
    // A line left empty because its suspension has an arm or link of no length says which.
    if (!noLengthNotes_.empty()) {
        std::string text;
        for (const std::string& note : noLengthNotes_) text += note + "\r";
        host_.MsgBox(text + "\rType the ends of each apart on the Main Screen of that suspension to graph it.");
    }
    // A line left empty because the end has no part for its output says so.
    if (!noPartNotes_.empty()) {
        std::string text;
        for (const std::string& note : noPartNotes_) text += note + "\r";
        host_.MsgBox(text + "\r" + kNoPartGraphNote);
    }
    // A line left empty, or with gaps, because its lines do not cross says so.
    if (!noCrossingNotes_.empty()) {
        std::string text;
        for (const std::string& note : noCrossingNotes_) text += note + "\r";
        host_.MsgBox(text + "\r" + kNoCrossingGraphNote);
    }
    // The graph tip shows once, after the notes.
    if (m_.session.TipShown[14] == 0) ShowTip(14);
}

void GraphWindow::BuildSet(int k, int set, const std::string& name) {
    GraphState& g = m_.graph;
    // Counts the line; GraphLineCounts[1] is zeroed at the start of each build.
    ++g.GraphLineCounts[1];
    if (m_.prefs.UseGraphColorTable == 1 && set <= kGraphColorLines) {
        // The colour comes from the preference table's column for the back colour, for sets within
        // the table; otherwise colour 0 is used.
        std::int16_t c = m_.prefs.GraphColorTable(vars_.ColorColumn, set);
        // A colour number from a damaged file falls back to the line's default colour.
        if (c < 0 || c > 15)
            c = ReduceGraphColor(DefaultGraphLineColor(g.GraphBackColor, static_cast<std::int16_t>(set)));
        chart_.SetSetColor(set, c);
    } else {
        chart_.SetSetColor(set, 0);
    }
    // Line names are kept for sets 1 to 38, at index set − 1.
    if (set <= 38) g.GraphLineNames[set - 1] = name;
    const int points = chart_.NumPoints();
    // A cell's figure: none where the sweep did not reach the point (a cell it never wrote) or the
    // cell holds no figure (its lines do not cross, the end has no such figure, the step formed no
    // ratio, or the run failed).
    auto figure = [&](int j0, int row) -> std::optional<double> {
        // Points beyond the sweep's table have no figure.
        if (j0 < 0 || j0 >= kSweepPoints) return std::nullopt;
        const ResultCell& c = m_.sweep.GraphResultTable(j0, row);
        if (!c.HasFigure()) return std::nullopt;
        return c.Value();
    };
    // A point without a figure is left out of the line: not drawn, measured or read by the cursor.
    // It keeps its motion value, so that a line with no figure at all still spans the range it
    // was swept over.
    const LineFigures line = CountLineFigures(m_.sweep, k, points);
    for (int j = 1; j <= points; ++j) {
        // x is read from the line's even row 2k and y from its odd row 2k + 1.
        const std::optional<double> x = figure(j - 1, 2 * k);
        const std::optional<double> y = figure(j - 1, 2 * k + 1);
        // Every point is shown again (an emptied plot hid them); the hide marks are applied after.
        chart_.SetHidden(set, j, false);
        if (!x || !y) {
            // A point missing x or y keeps its x (0 if x is missing too) with y 0, and is flagged
            // as having no figure.
            chart_.SetPoint(set, j, static_cast<float>(x.value_or(0.0)), 0.0f);
            chart_.SetNoFigure(set, j);
            continue;
        }
        chart_.SetPoint(set, j, static_cast<float>(*x), static_cast<float>(*y));
        // The first point with a figure, across all sets of the build, sets all four extents;
        // later points widen them.
        if (!extentsSet_) {
            vars_.GraphExtentXMax = vars_.GraphExtentXMin = *x;
            vars_.GraphExtentYMax = vars_.GraphExtentYMin = *y;
            extentsSet_ = true;
        }
        vars_.GraphExtentXMax = std::max(vars_.GraphExtentXMax, *x);
        vars_.GraphExtentXMin = std::min(vars_.GraphExtentXMin, *x);
        vars_.GraphExtentYMax = std::max(vars_.GraphExtentYMax, *y);
        vars_.GraphExtentYMin = std::min(vars_.GraphExtentYMin, *y);
    }
    // A line with no figure at any point gets a note naming its cause only where the group's data
    // shows it: empty inputs, links of no length, or a missing part. A line whose lines fail to
    // cross at some points reports how many, for example 3 of 21 points.
    if (line.AllNoInput() && group_.emptyInputs != kNoFigureInputs) {
        noInputNotes_.push_back(groupName_ + ", " + Trim(name) + ": no figure, as " +
                                EmptyInputsText(group_.neededInputs, group_.emptyInputs) + ".");
    }
    if (line.AllFailed() && !group_.noLength.empty()) {
        noLengthNotes_.push_back(groupName_ + ", " + Trim(name) + ": no figure, as " + NoLengthReason(group_.noLength) +
                                 ".");
    }
    if (line.AllNoPart()) {
        noPartNotes_.push_back(Trim(name) + ": the " + sweptEnd_ + " end has no such figure.");
    }
    if (line.noCrossing > 0) {
        noCrossingNotes_.push_back(Trim(name) + ": " + kNoCrossingWord + " at " + std::to_string(line.noCrossing) +
                                   " of " + std::to_string(points) + " points, " + kNoCrossingReason + " there.");
    }
}

// ---- Toolbar

void GraphWindow::Command3D1_MouseDown(int shift) { vars_.ToolbarShiftDown = (shift & 1) != 0 ? -1 : 0; }

void GraphWindow::Command3D1_Click(int index) {
    GraphState& g = m_.graph;
    // Tip 10 shows once, on the first use of buttons 4 to 13.
    if (index >= 4 && index <= 13 && m_.session.TipShown[10] == 0) ShowTip(10);
    // The Shift record from MouseDown applies to this click only.
    const bool shiftHeld = vars_.ToolbarShiftDown != 0;
    vars_.ToolbarShiftDown = 0;
    switch (index) {
        case 16: Print(0); return;
        case 17:
            // Button 17 runs the History Log menu's own handler.
            if (f_.mnuQuickCommonList.OnClick) f_.mnuQuickCommonList.OnClick();
            return;
        case 2:
            if (g.GraphCursorOn != 1) {
                cursor_.ToggleGraphCursor();
            } else {
                host_.MsgBox("The cursor is already turned On");
            }
            return;
        case 3:
            if (g.GraphCursorOn != 0) {
                cursor_.ToggleGraphCursor();
            } else {
                host_.MsgBox("The cursor is already turned Off");
            }
            return;
        case 4:
        // Button 4 steps the cursor left and 5 right; with Shift they jump.
        case 5: cursor_.ToolbarStep(index == 5, shiftHeld); return;
        case 14: mnuViewFull_Click(); return;
        case 15:
            if (links_.ShowScalesDialog) links_.ShowScalesDialog();
            return;
        default: break;
    }
    // Only buttons 6 to 13 go on from here; 0, 1, 18 and 19 do nothing.
    if (index < 6 || index > 13) return;
    cursor_.TurnCursorOff();
    // A shift or stretch turns autoscale off, and every step is zeroed first so that only this
    // button's step applies.
    g.GraphAutoScale = 0;
    g.GraphShiftStep = 0;
    g.GraphStretchStep = 0;
    g.GraphStepAxis = 0;
    // Shift makes the step 4 instead of 1.
    const std::int16_t amount = shiftHeld ? 4 : 1;
    switch (index) {
        // Buttons 6 and 7 shift along axis 0 and 8 and 9 along axis 1; 10 and 11 stretch axis 0
        // and 12 and 13 axis 1. The sign gives the direction.
        case 6: g.GraphShiftStep = amount; break;
        case 7: g.GraphShiftStep = static_cast<std::int16_t>(-amount); break;
        case 8: g.GraphShiftStep = static_cast<std::int16_t>(-amount), g.GraphStepAxis = 1; break;
        case 9: g.GraphShiftStep = amount, g.GraphStepAxis = 1; break;
        case 10: g.GraphStretchStep = amount; break;
        case 11: g.GraphStretchStep = static_cast<std::int16_t>(-amount); break;
        case 12: g.GraphStretchStep = amount, g.GraphStepAxis = 1; break;
        default: g.GraphStretchStep = static_cast<std::int16_t>(-amount), g.GraphStepAxis = 1; break;
    }
    drawing_.DrawGraph();
    DrawGraphLegend();
    UpdateCursorMenuCaption();
}

// The tip comes beside the window, which stays active: no activation follows it to skip.
void GraphWindow::ShowTip(int tip) {
    // ChildFormOpen is 1 only while the tip is being shown, and pending events are let run on both
    // sides of it.
    m_.session.ChildFormOpen = 1;
    host_.DoEvents();
    m_.session.TipNumber = static_cast<std::int16_t>(tip);
    if (links_.ShowTip) links_.ShowTip();
    host_.DoEvents();
    m_.session.ChildFormOpen = 0;
}

// ---- Menus

void GraphWindow::UpdateCursorMenuCaption() {
    f_.mnuCursor.Caption = m_.graph.GraphCursorOn == 1 ? "Turn Cursor Off" : "Turn Cursor On";
}

void GraphWindow::mnuFormat_Click() {
    GraphState& g = m_.graph;
    // Any width but 4 or 6 is taken as 2 before the checks, so exactly one thickness is ticked.
    if (g.GraphLineWidth != 4 && g.GraphLineWidth != 6) g.GraphLineWidth = 2;
    f_.mnuThick.Checked = g.GraphLineWidth == 2;
    f_.mnuThicker.Checked = g.GraphLineWidth == 4;
    f_.mnuThickest.Checked = g.GraphLineWidth == 6;
}

void GraphWindow::mnuView_Click() {
    const GraphState& g = m_.graph;
    // Full view is ticked while autoscaling, and Zoom otherwise.
    f_.mnuViewFull.Checked = g.GraphAutoScale != 0;
    f_.mnuViewZoom.Checked = g.GraphAutoScale == 0;
    f_.mnuShowAll.Checked = g.HideMarkedLines == 0;
    f_.mnuHideGraphLines.Checked = g.HideMarkedLines != 0;
}

void GraphWindow::SetLineStyle(std::int16_t style, std::int16_t width) {
    m_.graph.GraphStyle = style;
    m_.graph.GraphLineWidth = width;
    drawing_.DrawGraph();
    drawing_.DrawGraph();
}

void GraphWindow::SetGridStyle(std::int16_t style) {
    m_.graph.GraphGridStyle = style;
    drawing_.DrawGraph();
    drawing_.DrawGraph();
}

void GraphWindow::SetBackColor(std::int16_t color) {
    cursor_.TurnCursorOff();
    m_.graph.GraphBackColor = color;
    f_.BackColor = QBColor(std::clamp<int>(color, 0, 15));
    drawing_.DrawGraph();
    DrawGraphLegend();
}

void GraphWindow::SetAxisConvention(std::int16_t convention) {
    cursor_.TurnCursorOff();
    m_.prefs.AxisConvention = convention;
    drawing_.DrawGraph();
    drawing_.DrawGraph();
}

void GraphWindow::mnuViewFull_Click() {
    cursor_.TurnCursorOff();
    m_.graph.GraphAutoScale = 1;
    drawing_.DrawGraph();
    DrawGraphLegend();
    UpdateCursorMenuCaption();
}

void GraphWindow::mnuShowAll_Click() {
    drawing_.ApplyHiddenLines(0);
    drawing_.DrawGraph();
    DrawGraphLegend();
}

void GraphWindow::mnuHideGraphLines_Click() {
    // ApplyHiddenLines(1) returning false means no set is marked: the user is told how to mark
    // sets, and hiding stays off.
    if (drawing_.ApplyHiddenLines(1)) {
        drawing_.DrawGraph();
        DrawGraphLegend();
    } else {
        host_.MsgBox(kNoneToHide);
        m_.graph.HideMarkedLines = 0;
    }
}

void GraphWindow::mnuAddLastTest_Click() {
    // Picks the second history slot and rebuilds with it.
    m_.history.HistoryGraphPick[1] = 1;
    f_.mnuQuickAddTest.Visible = false;
    f_.mnuRemoveTest.Visible = true;
    BuildGraph();
}

void GraphWindow::mnuRemoveTest_Click() {
    // Drops the second slot, so the rebuild graphs the current suspension alone.
    m_.history.HistoryGraphPick[1] = 0;
    f_.mnuQuickAddTest.Visible = true;
    f_.mnuRemoveTest.Visible = false;
    BuildGraph();
}

void GraphWindow::mnuAddTestPro_Click() {
    m_.history.GraphLastSuspension = 1;
    if (links_.OpenTestFile) links_.OpenTestFile(0);
}

void GraphWindow::mnuSingleMulti_Click(std::int16_t multiple) {
    // Tip 24 shows the first time multiple is chosen, and tip 25 the first time single is chosen.
    if (m_.session.TipShown[multiple == 1 ? 24 : 25] == 0) ShowTip(multiple == 1 ? 24 : 25);
    m_.graph.GraphMultipleTests = multiple;
    BuildGraph();
}

void GraphWindow::mnuDataToGraph_Click() {
    m_.session.ChildFormOpen = 1;
    m_.session.CalcMenuMode = kCalcGraph;
    if (links_.ReloadCalcMenu) links_.ReloadCalcMenu();
}

void GraphWindow::mnuHelp_Click() {
    // ChildFormOpen is raised before help shows and is not lowered here.
    m_.session.ChildFormOpen = 1;
    m_.session.HelpTopic = 800;
    m_.session.HelpPage = 0;
    if (links_.ShowHelp) links_.ShowHelp();
}

void GraphWindow::Print(std::int16_t blackWhite) {
    // 0 prints in colour and 1 in black and white; the page printer reads PrintBlackWhite.
    m_.graph.PrintBlackWhite = blackWhite;
    if (links_.PrintGraphPage) links_.PrintGraphPage();
}

}  // namespace kv
