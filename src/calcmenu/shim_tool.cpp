// The shims tool: shims added or removed at the two frame pivots of one side's upper arm, in/out
// or up/down, with the side's camber and caster before and after.

#include <string>

#include "calcmenu/calc_menu.h"
#include "calcmenu/calc_tools.h"
#include "calcmenu/change_tools.h"
#include "model/run_codes.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr double kNarrowMainWindow = 10000;
constexpr int kAddingShimsPref = 15;
constexpr int kGridCamberRow = 37;
constexpr int kGridCasterRow = 38;

template <class F>
void Step(F&& f) {
    try {
        f();
    } catch (const RunFault&) {}
}

// Replaces the first occurrence of `from` by `to`.
std::string ReplaceFirst(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + to + text.substr(at + from.size());
}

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

    Step([&] { f.Width += 3900; });
    Step([&] {
        f.CalcOutName[2].Width -= 1000;
        f.CalcOutData[2].Left -= 1060;
    });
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
            if (m.prefs.Preferences[kAddingShimsPref] == 0) text = ReplaceFirst(text, " ADDING", " REMOVING");
            text +=
                "  If most Suspensions you work with are different, change the 'Adding Shims' option in the "
                "Preferences menu by clicking on Preferences at the top of the Main Screen.";
        }
        f.Label1.Caption = text;
    });
    Step([&] {
        f.Label5[0].Caption = "Camber";
        f.Label5[1].Caption = "Caster";
        f.Label5[0].FontBold = true;
        f.Label5[1].FontBold = true;
    });
    Step([&] {
        f.CalcOutData[3].Caption = MainGridText(menu, kGridCamberRow, C);
        f.CalcOutData[5].Caption = MainGridText(menu, kGridCasterRow, C);
    });

    const double mainWidth = menu.Hooks().MainWindowWidth ? menu.Hooks().MainWindowWidth() : kNarrowMainWindow;
    const double E = mainWidth < kNarrowMainWindow ? 1000 : 0;
    Step([&] {
        f.CalcOutName[3].Width = f.CalcOutName[2].Width();
        f.CalcOutData[3].Width = f.CalcOutData[2].Width();
        f.CalcOutData[3].Left = f.CalcOutData[2].Left();
        for (int r = 2; r <= 3; ++r) {
            f.CalcOutName[r].Top += 2400;
            f.CalcOutData[r].Top += 2400;
            Label& second = f.CalcOutData[r + 2];
            second.Width = f.CalcOutData[r].Width();
            second.Top = f.CalcOutData[r].Top();
            second.Left = f.CalcOutData[r].Left() + 1000;
            second.Visible = true;
            second.Enabled = true;
        }
    });
    Step([&] {
        for (int i = 0; i <= 1; ++i) {
            f.Label5[i].Visible = true;
            f.Label5[i].Top = 2900;
            f.Label5[i].Left = f.CalcOutData[2 + 2 * i].Left();
        }
    });
    Step([&] {
        f.CalcOutName[1].Top = f.CalcOutName[0].Top();
        f.CalcOutData[1].Top = f.CalcOutData[0].Top();
        f.CalcOutName[1].Left = f.CalcOutName[0].Left() + 3900;
        f.CalcOutData[1].Left = f.CalcOutData[0].Left() + 3900;
    });
    Step([&] { f.Height += -3900 + 1.8 * E; });
    Step([&] { f.List1.Visible = false; });
    Step([&] {
        f.Frame3D1.Top = 500;
        f.Frame3D2.Top = 500;
        f.Frame3D2.Left += 3900;
    });
    Step([&] {
        f.Frame3D3.Left += 3900;
        f.Frame3D3.Top += -3400 + E;
    });
    Step([&] {
        for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) b->Top += -4000 + 0.9 * E;
    });
    for (int i = 1; i <= 10; ++i) {
        Step([&] {
            Control& field = ShimInputField(f, i);
            const double up = i <= 5 ? 1050 : 3350;
            f.CalcSpec[i].Top -= up;
            field.Top -= up;
            if (i > 5) {
                f.CalcSpec[i].Left += 3900;
                field.Left += 3900;
            }
        });
    }
}

namespace {

// The inputs of group g: 0 the rear pivot, 1 the front.
ShimGroup GroupOf(FrmCalcData& f, int g) {
    const int b = 5 * g;
    ShimGroup group;
    group.added = f.Combo1[b + 1].ListIndex();
    group.kind = f.Combo1[b + 2].ListIndex();
    group.thin = f.Combo1[b + 3].ListIndex();
    group.thick = f.Combo1[b + 4].ListIndex();
    group.custom = Val(f.CalcData[b + 5].Text());
    return group;
}

// The two totals from the inputs, with the captions and enabled states they call for.
void ShowShimTotals(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Model& m = menu.TheModel();
    const bool upDown = m.session.ShimDirection == 1;
    for (int g = 0; g <= 1; ++g) {
        f.CalcOutData[g].Enabled = false;
        f.CalcOutName[g].Enabled = false;
    }
    for (int g = 0; g <= 1; ++g) {
        const int b = 5 * g;
        const ShimGroup group = GroupOf(f, g);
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
        if (standard || custom) {
            const double total =
                ShimGroupTotal(group, upDown, m.prefs.Preferences[kAddingShimsPref], m.prefs.LengthFactor);
            f.CalcOutData[g].Enabled = true;
            f.CalcOutName[g].Enabled = true;
            f.CalcOutData[g].Caption = Format(total, "##.0000");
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
}

bool NoShims(FrmCalcData& f) { return Val(f.CalcOutData[0].Caption()) == 0 && Val(f.CalcOutData[1].Caption()) == 0; }

}  // namespace

void ShimToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    ShowShimTotals(menu);
    if (NoShims(f)) {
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
    for (int g = 0; g <= 1; ++g) {
        any = any ||
              ShimGroupTotal(GroupOf(f, g), upDown, m.prefs.Preferences[kAddingShimsPref], m.prefs.LengthFactor) != 0;
    }
    if (!any) return true;
    ShowShimTotals(menu);
    return ApplyThroughAnalysis(menu, kJobPreviewChange, kJobApplyChange);
}

}  // namespace kv
