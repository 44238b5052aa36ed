// The graph and report tools: the set-up that rearranges the window and restores the last set-up
// and output choice, and the action that stores the set-up, runs the sweep and shows its result.

#include <vector>

#include "analysis/links_of_no_length.h"
#include "analysis/sweep_driver.h"
#include "analysis/sweep_line_figures.h"
#include "analysis/sweep_ranges.h"
#include "calcmenu/calc_menu.h"
#include "calcmenu/calc_tools.h"
#include "calcmenu/sweep_sizing.h"
#include "calcmenu/tool_steps.h"
#include "model/figure_inputs.h"
#include "model/no_crossing.h"
#include "model/sweep_set_up.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/typed_number.h"

namespace kv {

namespace {

// Rows of the output list file offered as outputs.
constexpr int kOfferedOutputs = kResultChannels;

// The set-up's items shown in lists; the others are typed in boxes.
bool IsListItem(int item) {
    return item == kSetUpRcGraph || item == kSetUpSide || item == kSetUpPrimaryMotion || item == kSetUpSecondaryMotion;
}

// The rows of the lists and of the number boxes the set-up's items are shown in.
constexpr int kKindRow = SetUpRow(kSetUpRcGraph);
constexpr int kSideRow = SetUpRow(kSetUpSide);
constexpr int kPrimaryMotionRow = SetUpRow(kSetUpPrimaryMotion);
constexpr int kSecondaryMotionRow = SetUpRow(kSetUpSecondaryMotion);
constexpr int kFirstHoldRow = SetUpRow(kSetUpHolds[0]);
constexpr int kSecondHoldRow = SetUpRow(kSetUpHolds[1]);

struct RangeRows {
    int start, end, step;
};
constexpr RangeRows RowsOf(const SetUpRangeItems& range) {
    return {SetUpRow(range.start), SetUpRow(range.end), SetUpRow(range.step)};
}
constexpr RangeRows kPrimaryRows = RowsOf(kSetUpPrimaryRange);
constexpr RangeRows kSecondaryRows = RowsOf(kSetUpSecondaryRange);

// The motion lists' entries for Roll: the primary list has no "None".
constexpr int kPrimaryRoll = 0;
constexpr int kSecondaryRoll = 1;

// Whether `row` is one of the three rows of a range.
bool InRows(const RangeRows& rows, int row) { return row >= rows.start && row <= rows.step; }

// The sweep's measure of the range typed in `rows`.
SweepMeasure MeasureRows(FrmCalcData& f, const RangeRows& rows) {
    return MeasureSweep(f.CalcData[rows.start].Text(), f.CalcData[rows.end].Text(), f.CalcData[rows.step].Text());
}

// Whether the run could work out none of the sweep's points: its last solve failed and no point of
// any line has a figure.
bool NoPointWorkedOut(const Model& m) { return m.points.SolveStatus != kSolveOk && CountSweepFigures(m.sweep).Empty(); }

// The output list's name of `channel`, as the person picked it.
std::string OutputNamed(FrmCalcData& f, int channel) {
    for (int k = 0; k < f.List1.ListCount(); ++k) {
        if (f.List1.ItemData(k) == channel) return Trim(f.List1.List(k));
    }
    return Trim(BuiltInDataList()[static_cast<std::size_t>(channel)]);
}

// Why the suspension can be worked out at none of the sweep's points, said for a graph or a report:
// an arm or link of no length (which no range mends), else a range it can not reach (a roll too
// far). Empty when some point was worked out.
std::string NoPointWorkedOutReason(const Model& m, const std::string& what) {
    if (!NoPointWorkedOut(m)) return {};
    const std::vector<std::string>& noLength = m.sweep.NoLengthLinks;
    if (!noLength.empty()) {
        return "There is nothing to " + what + ": the suspension can not be worked out at any point, as " +
               NoLengthReason(noLength) + ".  Type " + (noLength.size() == 1 ? "its" : "their") +
               " ends apart on the Main Screen and try again.";
    }
    return "The suspension can not be worked out at any point of this set-up, so there is nothing to " + what +
           ".  Change the Start and End and try again.";
}

std::string NothingToReport(const Model& m) { return NoPointWorkedOutReason(m, "report"); }

// "1 point", "3 points".
std::string Points(int n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

// Why the graph just swept has nothing to draw: no point of any of its lines has a figure. Named
// by the output picked, with the one reason its points share (an input left empty, an arm or link
// of no length, a range the suspension can not reach, an end without such a figure, lines that do
// not cross), or the reasons of its points by count. Empty when the graph draws something.
std::string NothingToGraph(FrmCalcData& f, const Model& m) {
    const LineFigures swept = CountSweepFigures(m.sweep);
    if (swept.points == 0 || !swept.Empty()) return NoPointWorkedOutReason(m, "graph");
    const int channel = SweepChannels(m.sweep, kSweepGraph).front();
    const std::string lead = "There is nothing to graph: " + OutputNamed(f, channel) + " has no figure";
    const std::string end = m.points.SolveRearFlag == 1 ? "rear" : "front";
    if (swept.AllNoInput()) {
        if (const FigureInputs empty = EmptyInputs(m.analysis, ChannelInputs(channel)); empty != kNoFigureInputs) {
            return lead + ", as " + EmptyInputsText(ChannelInputs(channel), empty) + ".  Enter " +
                   (empty == kInputCGHeight || empty == kInputWheelbase ? "it" : "them") +
                   " on the Vehicle Specs window and try again.";
        }
    }
    if (std::string failed = NoPointWorkedOutReason(m, "graph"); swept.AllFailed() && !failed.empty()) return failed;
    if (swept.AllNoPart()) {
        return lead + ", as the " + end + " end has no such figure.  Pick another output and try again.";
    }
    if (swept.AllNoCrossing()) return lead + ", as " + kNoCrossingReason + " at any point of this set-up.";
    // Points without a figure for more than one reason: each with how many points it holds.
    std::vector<std::string> reasons;
    if (swept.noCrossing > 0) reasons.push_back(std::string(kNoCrossingReason) + " at " + Points(swept.noCrossing));
    if (swept.noPart > 0) reasons.push_back("the " + end + " end has no such figure at " + Points(swept.noPart));
    if (swept.noInput > 0) reasons.push_back("an input it is worked from is empty at " + Points(swept.noInput));
    if (swept.failed > 0) {
        reasons.push_back("the suspension can not be worked out at " + Points(swept.failed));
    }
    if (swept.noTravel > 0) {
        reasons.push_back("the wheel travels too little to form a ratio at " + Points(swept.noTravel));
    }
    std::string text = lead + " at any point of this set-up";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        text += (i == 0 ? ": " : i + 1 == reasons.size() ? " and " : ", ") + reasons[i];
    }
    return text + ".  Change the Start and End and try again.";
}

std::string& Setting(Model& m, bool graph, int item) {
    return graph ? m.sweep.GraphSettings[item] : m.sweep.ReportSettings[item];
}

std::int16_t& OutputFlag(Model& m, bool graph, int channel) {
    return graph ? m.sweep.GraphOutputsSelected[channel] : m.sweep.ReportOutputsSelected[channel];
}

}  // namespace

void SweepToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const bool graph = m.session.CalcMenuMode == kCalcGraph;

    // 1, 2. The end in the title; the lists in regular type.
    Step([&] { f.Caption = f.Caption() + (m.points.SolveRearFlag == 1 ? "Rear Suspension " : "Front Suspension "); });
    for (int i = 1; i <= 10; ++i) Step([&] { f.Combo1[i].FontBold = false; });

    // 3. The arrangement: the output list on the right, the explanation under it.
    const double narrow = NarrowMainWindowExtra(menu);
    Step([&] {
        f.CalcOutName[0].Visible = false;
        f.CalcOutData[0].Visible = false;
        f.Width += 3100;
        f.Combo1[kSideRow].Width += 900;
        f.Combo1[kSideRow].Left -= 900;
        f.CalcSpec[2].Width -= 900;
        f.Frame3D3.Width -= 800;
        f.Frame3D3.Left += 3900;
        f.Frame3D3.Top = 2700;
        f.Frame3D3.Height = 3100;
        f.Label1.Width -= 800;
        f.Label1.Height = 2200;
        f.Frame3D2.Top = f.Frame3D1.Height + 50;
        f.Frame3D1.Top -= 700;
        for (int k = 1; k <= kCalcInputRows; ++k) {
            const double up = k <= 2 ? 700 : 840;
            f.CalcSpec[k].Top -= up;
            f.CalcData[k].Top -= up;
            f.Combo1[k].Top -= up;
        }
        // 2700 high as designed, less what a list of whole items leaves free, so that the
        // explanation's caption below it stays in view.
        f.List1.Move(f.Frame3D3.Left, 100, f.Frame3D3.Width, 2580);
        f.List1.Visible = true;
        for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) b->Top -= 2150 - 0.8 * narrow;
        f.Height -= 2100 - narrow;
    });

    // 4. The stored set-up.
    for (int item = 0; item < kSetUpItems; ++item) {
        const int row = SetUpRow(item);
        Step([&] {
            const std::string& stored = Setting(m, graph, item);
            if (IsListItem(item)) {
                f.Combo1[row].ListIndex = CInt(Val(stored));
            } else {
                f.CalcData[row].Text = stored;
            }
        });
    }

    // 5. The output list, each item keeping its channel (rows naming an end or blank are skipped,
    // so positions and channels may differ).
    BoundedArray<std::string, 0, 30> names;
    Step([&] { LoadDataList(menu.InstallFolderPath(), m.prefs, names); });
    f.List1.Clear();
    for (int channel = 0; channel < kOfferedOutputs; ++channel) {
        const std::string& name = names[channel];
        if (name.find("End") != std::string::npos || Trim(name).empty()) continue;
        f.List1.AddItem(name);
        f.List1.SetItemData(f.List1.NewIndex(), channel);
    }

    // 6. The choice of outputs, by channel; the first when none is chosen.
    bool any = false;
    for (int k = 0; k < f.List1.ListCount(); ++k) {
        const bool chosen = OutputFlag(m, graph, f.List1.ItemData(k)) > 0;
        Step([&] { f.List1.SetSelected(k, chosen); });
        any = any || chosen;
    }
    if (!any && f.List1.ListCount() > 0) Step([&] { f.List1.SetSelected(0, true); });
    // Each restored position became the current one in turn, which left the list scrolled to its
    // end: the first chosen output is made the current one, so that the list opens showing it.
    for (int k = 0; k < f.List1.ListCount(); ++k) {
        if (f.List1.Selected(k)) {
            f.List1.ListIndex.Store(k);
            break;
        }
    }

    // 7, 8.
    f.Command3.Caption = graph ? "Make Graph" : "Make Report";
    m.session.ChildDialogOpen = 22;
    if (f.Combo1[kKindRow].ListIndex < 0) Step([&] { f.Combo1[kKindRow].ListIndex = 0; });
}

std::vector<int> SweepRowsInUse(bool secondary) {
    std::vector<int> rows{kPrimaryRows.start, kPrimaryRows.end, kPrimaryRows.step};
    if (secondary) rows.insert(rows.end(), {kSecondaryRows.start, kSecondaryRows.end, kSecondaryRows.step});
    rows.push_back(kFirstHoldRow);
    if (!secondary) rows.push_back(kSecondHoldRow);
    return rows;
}

bool SweepRowHoldsRoll(FrmCalcData& f, int row) {
    const bool primaryRoll = f.Combo1[kPrimaryMotionRow].ListIndex() == kPrimaryRoll;
    const bool secondaryRoll = f.Combo1[kSecondaryMotionRow].ListIndex() == kSecondaryRoll;
    if (InRows(kPrimaryRows, row)) return primaryRoll;
    if (InRows(kSecondaryRows, row)) return secondaryRoll;
    // The held motions come in the order Roll, Dive, Steer: Roll, when held, is the first.
    return row == kFirstHoldRow && !primaryRoll && !secondaryRoll;
}

bool SweepToolReady(CalcMenu& menu) {
    const bool graph = menu.TheModel().session.CalcMenuMode == kCalcGraph;
    const CalcMenuHooks& h = menu.Hooks();
    return h.RunSweep && (graph ? static_cast<bool>(h.ShowGraphWindow) : static_cast<bool>(h.FillResultsDisplay));
}

bool SweepToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    Host& host = menu.AppHost();
    const CalcMenuHooks& h = menu.Hooks();
    const bool graph = m.session.CalcMenuMode == kCalcGraph;

    // 1. The same motion twice is refused; nothing is stored.
    if (f.Combo1[kPrimaryMotionRow].Text() == f.Combo1[kSecondaryMotionRow].Text()) {
        host.MsgBox("You can NOT set both the Primary and Secondary motions to be " +
                    f.Combo1[kPrimaryMotionRow].Text() +
                    ".  Change either the Primary or Secondary motions and try again.");
        return false;
    }
    // Each number the set-up uses is held to its limits for the motion it now belongs to (a box
    // typed for Dive keeps its text when the motion becomes Roll). Leaving a box only says what is
    // wrong in the explanation, so a refused text may still stand in its box: it is refused here.
    const bool secondary = f.Combo1[kSecondaryMotionRow].ListIndex > 0;
    for (int row : SweepRowsInUse(secondary)) {
        const TypedNumber typed = CheckTypedNumber(menu.CalcNumberBox(row), f.CalcData[row].Text());
        if (!typed.accepted) {
            host.MsgBox(typed.refusal, MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Warning"));
            return false;
        }
        // A fraction becomes its value, which is what the sweep reads.
        if (Val(f.CalcData[row].Text()) != typed.value) f.CalcData[row].Text = typed.text;
    }
    // The set-up is sized now that it is used: a range typed since its Step box was left takes the
    // step that keeps it within the points and lines a sweep can hold (and says so).
    menu.SweepSizesSection(true);
    // A sweep that would never end is refused too (the refresh has said why).
    if (!MeasureRows(f, kPrimaryRows).sweepable || (secondary && !MeasureRows(f, kSecondaryRows).sweepable)) {
        host.MsgBox("The Step Size can not be 0 when the Start and End differ.  Change the Step Size and try again.");
        return false;
    }

    // A graph whose range would never end (blank boxes, a step of 0) is refused here, by the rule the
    // graph window sizes its plot with, before anything is stored or swept.
    if (graph && GraphRangeEndless([&](int item) {
            if (item == kSetUpSecondaryMotion) return Str(f.Combo1[kSecondaryMotionRow].ListIndex());
            return f.CalcData[SetUpRow(item)].Text();
        })) {
        host.MsgBox(kTooManyGraphIncrements);
        return false;
    }

    // 2, 3. The set-up and the output choice, by channel. They stay only when the sweep leaves
    // something to show: a refused attempt leaves the set-up, its holds and the last sweep as they
    // were, so that the graph on the screen is rebuilt as it stood.
    const SweepResults before = m.sweep;
    const auto refuse = [&](const std::string& why, bool warning) {
        m.sweep = before;
        host.SetBusy(false);
        if (warning) {
            host.MsgBox(why, MsgButtons::OkOnly, MsgIcon::Exclamation);
        } else {
            host.MsgBox(why);
        }
        return false;
    };
    for (int item = 0; item < kSetUpItems; ++item) {
        const int row = SetUpRow(item);
        Setting(m, graph, item) = IsListItem(item) ? Str(f.Combo1[row].ListIndex()) : f.CalcData[row].Text();
    }
    for (int k = 0; k < f.List1.ListCount(); ++k) {
        OutputFlag(m, graph, f.List1.ItemData(k)) = f.List1.Selected(k) ? 1 : 0;
    }

    // 4, 5. The motions held, as the set-up stores them.
    host.SetBusy(true);
    HoldAsSetUp(m.sweep, graph ? kSweepGraph : kSweepReport);

    // 6. The sweep, then its window.
    if (!h.RunSweep || !h.RunSweep(graph ? kSweepGraph : kSweepReport)) {
        return refuse(std::string("A calculation is still under way.  Click on '") +
                          (graph ? "Make Graph" : "Make Report") + "' again once it has ended.",
                      false);
    }
    // A graph none of whose points has a figure would open an empty plot, and a report of a set-up
    // at none of whose points the suspension can be worked out an empty table: either is refused
    // with the reason, and no window opens.
    if (const std::string why = graph ? NothingToGraph(f, m) : NothingToReport(m); !why.empty()) {
        return refuse(why, true);
    }
    if (graph) {
        m.history.HistoryFromGraph = 1;
        if (h.ShowGraphWindow) h.ShowGraphWindow();
        host.DoEvents();
    } else if (h.FillResultsDisplay) {
        h.FillResultsDisplay();
    }
    host.SetBusy(false);
    return true;
}

}  // namespace kv
