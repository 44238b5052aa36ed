// The shims tool: shims added or removed at the two frame pivots of one side's upper arm, in/out
// or up/down, with the side's camber and caster before and after.

#include <string>

#include "calcmenu/calc_menu.h"
#include "calcmenu/calc_tools.h"
#include "calcmenu/change_tools.h"
#include "calcmenu/tool_figures.h"
#include "calcmenu/tool_steps.h"
#include "model/run_codes.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// Twips the shim-count captions take from their lists.
constexpr double kCountCaptionGain = 900;

// The field of input row i: a list, or the custom-thickness box at rows 5 and 10.
Control& ShimInputField(FrmCalcData& f, int i) {
    if (i == 5 || i == 10) return f.CalcData[i];
    return f.Combo1[i];
}

}  // namespace

double ShimGroupTotal(const ShimGroup& g, bool upDown, int addingPref, double lengthFactor) {
    double total = 0;
    if (g.kind == 1) {
        total = (static_cast<double>(g.thin < 0 ? 0 : g.thin) * kThinShim +
                 static_cast<double>(g.thick < 0 ? 0 : g.thick) * kThickShim) *
                lengthFactor;
    } else if (g.kind >= 2) {
        total = g.custom;
    }
    if (g.added != 0) total = -total;
    if (!upDown && addingPref == 0) total = -total;
    return total;
}

void ShimToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const Session& s = m.session;
    const bool upDown = s.ShimDirection == 1;

    WidenForTwoColumns(f);
    const int C = ChangedSideGridColumn(m);
    Step([&] {
        f.Caption = std::string("Shim ") + (s.CalcSide == 1 ? "Right" : "Left") + " Side Upper Arm" +
                    (upDown ? " Up/Down" : " In/Out");
    });
    Step([&] {
        std::string text = f.Label1.Caption();
        if (upDown) {
            const std::size_t at = text.find(" farther");
            if (at != std::string::npos) text = text.substr(0, at) + " UP and removing shims moves it DOWN.";
            text +=
                "  If your Suspension is different, choose the opposite action (ex. Add shims when you are "
                "actually Removing shims).";
        } else {
            text = WithAddingShimsNote(m, text);
        }
        f.Label1.Caption = text;
    });
    ShowCamberCasterBefore(menu, C);
    ArrangeTwoColumns(menu, {.resultsDown = 2400,
                             .heightChange = -3900,
                             .inputRows = 10,
                             .firstColumnRows = 5,
                             .secondColumnUp = 3350,
                             .inputField = ShimInputField});
    // The shim counts are single digits: their lists give room to the captions, which name the
    // shim sizes in both units when the lengths are metric.
    for (int i : {3, 4, 8, 9}) {
        Step([&] {
            f.CalcSpec[i].Width += kCountCaptionGain;
            f.Combo1[i].Left += kCountCaptionGain;
            f.Combo1[i].Width -= kCountCaptionGain;
        });
    }
}

namespace {

// The inputs of group g: 0 the rear pivot, 1 the front. The custom thickness is read (through
// `typed`) only for a group of custom shims.
ShimGroup GroupOf(FrmCalcData& f, int g, EntryReads& typed) {
    const int b = 5 * g;
    ShimGroup group;
    group.added = f.Combo1[b + 1].ListIndex();
    group.kind = f.Combo1[b + 2].ListIndex();
    group.thin = f.Combo1[b + 3].ListIndex();
    group.thick = f.Combo1[b + 4].ListIndex();
    if (group.kind >= 2) group.custom = typed(b + 5);
    return group;
}

// The two totals from the inputs, with the captions and enabled states they call for. A total
// worked from a refused custom thickness has no figure; false then.
bool ShowShimTotals(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const bool upDown = m.session.ShimDirection == 1;
    for (int g = 0; g <= 1; ++g) {
        f.CalcOutData[g].Enabled = false;
        f.CalcOutName[g].Enabled = false;
    }
    bool accepted = true;
    for (int g = 0; g <= 1; ++g) {
        const int b = 5 * g;
        EntryReads typed(menu);
        const ShimGroup group = GroupOf(f, g, typed);
        accepted = accepted && !typed.Refused();
        const bool added = group.added == 0;
        f.CalcOutName[g].Caption = added ? "Shim Thickness Added" : "Shim Thickness Removed";
        f.CalcSpec[b + 5].Caption = added ? "Custom Thickness Added" : "Custom Thickness Removed";
        const std::string word = added ? "Shims Added" : "Shims Removed";
        if (g == 1) {
            f.Frame3D2.Caption = word + ", Front";
        } else {
            f.Frame3D1.Caption = word + ", Rear";
        }
        const bool standard = group.kind == 1;
        const bool custom = group.kind >= 2;
        if (typed.Refused()) {
            f.CalcOutData[g].Caption = "";
        } else if (standard || custom) {
            const double total =
                ShimGroupTotal(group, upDown, m.prefs.Preferences[kAddingShimsPref], m.prefs.LengthFactor);
            f.CalcOutData[g].Enabled = true;
            f.CalcOutName[g].Enabled = true;
            f.CalcOutData[g].Caption = ToolFigureText(total, kUnitLength, "##.0000", m.prefs);
        } else {
            // A group without shims moves nothing, whatever it showed before.
            f.CalcOutData[g].Caption = "";
        }
        for (int i : {b + 3, b + 4}) {
            f.Combo1[i].Enabled = standard;
            f.CalcSpec[i].Enabled = standard;
        }
        f.CalcData[b + 5].Enabled = custom;
        f.CalcSpec[b + 5].Enabled = custom;
    }
    return accepted;
}

bool NoShims(FrmCalcData& f) { return Val(f.CalcOutData[0].Caption()) == 0 && Val(f.CalcOutData[1].Caption()) == 0; }

}  // namespace

void ShimToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    // The camber and caster after are worked from both totals.
    if (!ShowShimTotals(menu) || NoShims(f)) {
        f.CalcOutData[2].Caption = "";
        f.CalcOutData[4].Caption = "";
        return;
    }
    menu.RunPreview(kJobPreviewChange);
}

bool ShimToolAction(CalcMenu& menu) {
    // The totals as the inputs give them (a failed preview blanked the shown ones). No shims at
    // either pivot: there is nothing to change.
    FrmCalcData& f = menu.Window();
    const Model& m = menu.TheModel();
    const bool upDown = m.session.ShimDirection == 1;
    bool any = false;
    EntryReads typed(menu);
    for (int g = 0; g <= 1; ++g) {
        any = any || ShimGroupTotal(GroupOf(f, g, typed), upDown, m.prefs.Preferences[kAddingShimsPref],
                                    m.prefs.LengthFactor) != 0;
    }
    if (!any) return true;
    ShowShimTotals(menu);
    return ApplyThroughAnalysis(menu, kJobPreviewChange, kJobApplyChange);
}

}  // namespace kv
