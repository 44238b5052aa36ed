// The strut adjust tool: the top of one side's strut moved sideways and fore and aft, with the
// side's camber and caster before and after.

#include <string>

#include "calcmenu/calc_menu.h"
#include "calcmenu/change_tools.h"
#include "calcmenu/tool_steps.h"
#include "model/run_codes.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {}  // namespace

void StrutToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    m.session.ChangingMode = 0;
    Step([&] { f.Caption = f.Caption() + " - " + (m.session.CalcSide == 0 ? "Left" : "Right"); });
    Step([&] {
        f.CalcOutName[3].Width = f.CalcOutName[0].Width();
        f.CalcOutData[3].Width = f.CalcOutData[0].Width();
        f.CalcOutData[3].Left = f.CalcOutData[0].Left();
    });
    const int C = ChangedSideGridColumn(m);
    Step([&] {
        f.CalcOutData[2].Caption = MainGridText(menu, kGridCamberRow, C);
        f.CalcOutData[3].Caption = MainGridText(menu, kGridCasterRow, C);
    });
}

// The moves of the strut top, previewed on the side being adjusted.
void StrutToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    // The preview moves the top by both amounts: no camber or caster after while one of them holds
    // a refused entry.
    EntryReads typed(menu);
    typed(2);
    typed(4);
    if (typed.Refused()) {
        f.CalcOutData[0].Caption = "";
        f.CalcOutData[1].Caption = "";
        return;
    }
    if (Val(f.CalcOutData[0].Caption()) == 0 && Val(f.CalcOutData[1].Caption()) == 0) {
        f.CalcOutData[0].Caption = "";
        f.CalcOutData[1].Caption = "";
    }
    menu.RunPreview(kJobPreviewChange);
}

bool StrutToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    // No move in either direction: there is nothing to change.
    if (Val(f.CalcData[2].Text()) == 0 && Val(f.CalcData[4].Text()) == 0) return true;
    return ApplyThroughAnalysis(menu, kJobPreviewChange, kJobApplyChange);
}

}  // namespace kv
