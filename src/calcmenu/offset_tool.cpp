// The wheel-offset tools: the new half-track of one side of the current end when its wheel, rim
// or spacer is changed.

#include "calcmenu/calc_menu.h"
#include "calcmenu/calculator_tools.h"
#include "calcmenu/tool_figures.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

namespace {

// The point-table row holding each side's half-track.
constexpr int kHalfTrackRow = 33;

bool LeftWheel(CalcMenu& menu) { return menu.TheModel().session.CalcMenuMode == kCalcWheelOffsets; }

std::string& HalfTrackCell(CalcMenu& menu) {
    Model& m = menu.TheModel();
    return m.specs.PointSpecText(m.session.CurrentEnd, kHalfTrackRow, LeftWheel(menu) ? 3 : 0);
}

}  // namespace

void OffsetToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    f.Frame3D2.Top += 100;
    const std::string suffix = std::string(" - ") + (LeftWheel(menu) ? "Left" : "Right");
    f.Caption = f.Caption() + suffix;
    f.CalcOutName[0].Caption = f.CalcOutName[0].Caption() + suffix;
    f.CalcOutName[1].Caption = f.CalcOutName[1].Caption() + suffix;
}

void OffsetToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    f.CalcOutData[1].Caption = HalfTrackCell(menu);
    Label& result = f.CalcOutData[0];
    // Without both back spacings and both rim widths there is no new half-track to show, nor while
    // a box holds a refused entry, which is no number.
    EntryReads in(menu);
    double typed[7] = {};
    for (int k = 1; k <= 6; ++k) typed[k] = in(k);
    if (in.Refused() || Trim(f.CalcData[1].Text()).empty() || Trim(f.CalcData[4].Text()).empty() || typed[2] == 0 ||
        typed[5] == 0) {
        result.Caption = "";
        return;
    }
    try {
        const double outward = Checked((typed[1] - typed[4]) + (typed[5] - typed[2]) / 2 + typed[6] - typed[3]);
        result.Caption = ToolFigureText(Checked(outward + Val(f.CalcOutData[1].Caption())), kUnitLength, "##0.###",
                                        menu.TheModel().prefs);
    } catch (const RunFault&) {
        result.Caption = "";
    }
}

bool OffsetToolAction(CalcMenu& menu) {
    HalfTrackCell(menu) = menu.Window().CalcOutData[0].Caption();
    return true;
}

}  // namespace kv
