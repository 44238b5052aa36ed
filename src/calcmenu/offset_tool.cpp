// The wheel-offset tools: the new half-track of one side of the current end when its wheel, rim
// or spacer is changed.

#include "calcmenu/calc_menu.h"
#include "calcmenu/calculator_tools.h"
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
    bool refused = false;
    for (int k = 1; k <= 6; ++k) refused = refused || menu.EntryRefused(k);
    if (refused || Trim(f.CalcData[1].Text()).empty() || Trim(f.CalcData[4].Text()).empty() ||
        Val(f.CalcData[2].Text()) == 0 || Val(f.CalcData[5].Text()) == 0) {
        result.Caption = "";
        return;
    }
    const auto in = [&f](int k) { return Val(f.CalcData[k].Text()); };
    try {
        const double outward = Checked((in(1) - in(4)) + (in(5) - in(2)) / 2 + in(6) - in(3));
        result.Caption = Format(Checked(outward + Val(f.CalcOutData[1].Caption())), "##0.###");
    } catch (const RunFault&) {
        result.Caption = "";
    }
}

bool OffsetToolAction(CalcMenu& menu) {
    HalfTrackCell(menu) = menu.Window().CalcOutData[0].Caption();
    return true;
}

}  // namespace kv
