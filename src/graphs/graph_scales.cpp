#include "graphs/graph_scales.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "platform/typed_number.h"

namespace kv {
namespace {

constexpr double kLower[8] = {-5000, -5000, -500, -500, -1000, -1000, -5000, -5000};
constexpr double kUpper[8] = {5000, 5000, 5000, 5000, 1000, 1000, 5000, 5000};

struct Gap {
    int max, min;
    double gap;
    const char* text;
    std::int16_t mode;  // the ValveLiftGraphMode in which OK checks it
};
constexpr Gap kGaps[] = {{0, 1, 0.1, ".1 ", 0}, {2, 3, 0.1, ".1 ", 0}, {4, 5, 60, "60 deg", 1}, {6, 7, 0.1, ".1 ", 1}};

}  // namespace

std::string CanonicalNumberText(double v) { return Trim(NumText(v)); }

GraphScalesDialog::GraphScalesDialog(Model& model, Host& host, FrmGrphscal& form) : m_(model), host_(host), f_(form) {
    f_.OnLoad = [this] { opening_ = true; };
    f_.OnActivate = [this] { Form_Activate(); };
    f_.OnDeactivate = [this] { Form_Deactivate(); };
    f_.OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    // Every way out: OK checks its boxes itself; another window taken, the program ended.
    f_.OnLeave = [this] {
        return EntriesLetWindowGo(host_, m_.session, f_, [this] {
            for (int i = 0; i <= 7; ++i) {
                const TextBox& box = f_.Text1[i];
                if (EntryWaitsForCheck(box)) CheckEntry(i, EntryCheck::Left);
            }
        });
    };
    for (int i = 0; i <= 7; ++i) {
        TextBox& box = f_.Text1[i];
        box.TabIndex = i;
        box.OnGotFocus = [this, i] { Text1_GotFocus(i); };
        // Return asks for the entry; otherwise it is as the box was left.
        box.OnLostFocus = [this, i, &box] { Text1_LostFocus(i, asking_.HowLeft(box)); };
        box.OnKeyDown = [this, i](int& key, int) { Text1_KeyDown(i, key); };
        box.OnKeyPress = [this, i](int& ascii) { Text1_KeyPress(i, ascii); };
    }
    for (int i = 0; i <= 2; ++i) f_.Command1[i].OnClick = [this, i] { Command1_Click(i); };
}

double& GraphScalesDialog::Remembered(int i) {
    GraphState& g = m_.graph;
    double* values[8] = {&g.GraphScaleHorizMax, &g.GraphScaleHorizMin, &g.GraphScaleCalcMax, &g.GraphScaleCalcMin,
                         &g.GraphScaleExtra4,   &g.GraphScaleExtra5,   &g.GraphScaleExtra6,  &g.GraphScaleExtra7};
    return *values[i];
}

void GraphScalesDialog::Form_Activate() {
    // Taken back to after a refused entry kept it, the dialog shows what the person typed.
    if (!opening_) return;
    opening_ = false;
    GraphState& g = m_.graph;
    if (g.GraphScaleHorizMax < g.GraphScaleHorizMin + 0.1) g.GraphScaleHorizMax = g.GraphScaleHorizMin + 0.1;
    if (g.GraphScaleCalcMax < g.GraphScaleCalcMin + 0.1) g.GraphScaleCalcMax = g.GraphScaleCalcMin + 0.1;
    if (g.GraphScaleExtra4 < g.GraphScaleExtra5 + 60) g.GraphScaleExtra4 = g.GraphScaleExtra5 + 60;
    for (int i = 0; i <= 7; ++i) {
        f_.Text1[i].Text = CanonicalNumberText(Remembered(i));
        lower_[i] = kLower[i];
        upper_[i] = kUpper[i];
    }
    if (const std::optional<GraphScalesOnScreen> shown = Shown()) {
        const int first = g.ValveLiftGraphMode == 1 ? 4 : 0;
        const double values[4] = {shown->xMax, shown->xMin, shown->yMax, shown->yMin};
        for (int k = 0; k < 4; ++k) f_.Text1[first + k].Text = CanonicalNumberText(values[k]);
    }
    Enable();
}

std::optional<GraphScalesOnScreen> GraphScalesDialog::Shown() const {
    return ScalesOnScreen ? ScalesOnScreen() : std::nullopt;
}

void GraphScalesDialog::Enable() {
    const bool autoScale = m_.graph.GraphAutoScale != 0;
    f_.Command1[1].Enabled = !autoScale;
    f_.Command1[2].Enabled = autoScale;
    const bool engine = m_.graph.ValveLiftGraphMode == 1;
    for (int i = 0; i <= 7; ++i) {
        const bool on = !autoScale && (i < 4) != engine;
        f_.Text1[i].Enabled = on;
        f_.Panel3D1[i].Enabled = on;
    }
}

void GraphScalesDialog::Form_Deactivate() {
    if (m_.session.ChildFormOpen == 1) return;
    // Another window taken is a way out the person takes: an entry refused keeps the dialog.
    if (f_.Loaded()) f_.LeaveOrComeBack();
}

void GraphScalesDialog::Form_Unload(int& /*cancel*/) {
    // An entry still in the box with the focus (the window closed, not left) is checked first, as
    // leaving the box does: a refused one is not remembered.
    for (int i = 0; i <= 7; ++i) {
        if (f_.Text1[i].HasFocus() && f_.Text1[i].Text() != m_.session.PrevFieldText) Text1_LostFocus(i);
    }
    for (int i = 0; i <= 7; ++i) {
        const std::string& text = f_.Text1[i].Text();
        const bool refused =
            !Trim(text).empty() && !CheckTypedNumber({f_.Panel3D1[i].Caption(), lower_[i], upper_[i]}, text).accepted;
        if (!refused) Remembered(i) = Val(text);
    }
}

void GraphScalesDialog::Text1_GotFocus(int i) {
    TextBox& box = f_.Text1[i];
    m_.session.PrevFieldText = box.Text;
    box.SelStart = 0;
    box.SelLength = std::min<int>(30, static_cast<int>(box.Text().size()));
}

void GraphScalesDialog::Text1_LostFocus(int i, EntryCheck how) {
    CheckEntry(i, how);
    host_.DoEvents();
}

bool GraphScalesDialog::CheckEntry(int i, EntryCheck how) {
    TextBox& box = f_.Text1[i];
    if (Trim(box.Text()).empty()) return true;
    const TypedNumber typed = CheckTypedNumber({f_.Panel3D1[i].Caption(), lower_[i], upper_[i]}, box.Text());
    if (!typed.text.empty()) box.Text = typed.text;
    if (typed.accepted) return true;
    if (SayRefusal(host_, box, typed.refusal, how)) ReturnFocusToRefusedBox(m_.session, box);
    return false;
}

void GraphScalesDialog::Text1_KeyDown(int /*i*/, int& keyCode) {
    if (keyCode == key::Up) {
        f_.FocusNext(true);
    } else if (keyCode == key::Down) {
        f_.FocusNext(false);
    }
}

void GraphScalesDialog::Text1_KeyPress(int /*i*/, int& keyAscii) {
    if (keyAscii == key::Return) {
        // Return asks for the entry of the box it was pressed in.
        asking_.MoveOn(f_);
        keyAscii = 0;
    }
}

bool GraphScalesDialog::CheckGaps() {
    const std::optional<GraphScalesOnScreen> shown = Shown();
    for (const Gap& p : kGaps) {
        if (p.mode != m_.graph.ValveLiftGraphMode) continue;
        const double max = Val(f_.Text1[p.max].Text());
        const double min = Val(f_.Text1[p.min].Text());
        // Data narrower than the gap (a toe change of hundredths) are shown on a narrower scale:
        // the gap is then the narrowest scale the graph takes, so that its own scale passes.
        double gap = p.gap;
        std::string gapText = p.text;
        if (shown) {
            const bool xAxis = p.max % 4 < 2;
            const double dataSpan = xAxis ? shown->dataXSpan : shown->dataYSpan;
            const double narrowest = kNarrowestViewShare * dataSpan;
            if (dataSpan > 0 && narrowest < gap) {
                // The gap the message names, to the digits that matter and never below the
                // narrowest scale, is the gap held to.
                gapText = MessageNumber(narrowest);
                if (Val(gapText) < narrowest) gapText = MessageNumber(narrowest * 1.0005);
                gap = Val(gapText);
                gapText += (std::string_view(p.text).ends_with("deg") ? " deg" : " ");
            }
        }
        // A gap met exactly passes, whatever the binary rounding of the two values.
        const double tolerance = 1e-9 * std::max({1.0, std::fabs(max), std::fabs(min)});
        if (min + gap > max + tolerance) {
            const std::string maxCaption = f_.Panel3D1[p.max].Caption();
            const std::string minCaption = f_.Panel3D1[p.min].Caption();
            host_.MsgBox(maxCaption + " = " + f_.Text1[p.max].Text() + "\r" + minCaption + " = " +
                         f_.Text1[p.min].Text() + "\r\r" + maxCaption + " must be at least " + gapText +
                         " greater than " + minCaption);
            return false;
        }
    }
    return true;
}

bool GraphScalesDialog::CheckShownSpans() {
    // Autoscaled, the graph does not use the limits.
    if (m_.graph.GraphAutoScale != 0) return true;
    const std::optional<GraphScalesOnScreen> shown = Shown();
    if (!shown) return true;
    const int first = m_.graph.ValveLiftGraphMode == 1 ? 4 : 0;
    struct Axis {
        int max, min;
        double dataSpan;
    };
    for (const Axis& a : {Axis{first, first + 1, shown->dataXSpan}, Axis{first + 2, first + 3, shown->dataYSpan}}) {
        const double span = Val(f_.Text1[a.max].Text()) - Val(f_.Text1[a.min].Text());
        if (AxisTakesSpan(span, a.dataSpan)) continue;
        const double narrowest = kNarrowestViewShare * a.dataSpan;
        const std::string maxCaption = f_.Panel3D1[a.max].Caption();
        const std::string minCaption = f_.Panel3D1[a.min].Caption();
        host_.MsgBox(maxCaption + " = " + f_.Text1[a.max].Text() + "\r" + minCaption + " = " + f_.Text1[a.min].Text() +
                     "\r\rThe graph can not show less than 4.5 % of its data's span (" + MessageNumber(a.dataSpan) +
                     ") on an axis: " + maxCaption + " must be more than " + MessageNumber(narrowest) +
                     " greater than " + minCaption);
        return false;
    }
    return true;
}

void GraphScalesDialog::Command1_Click(int index) {
    GraphState& g = m_.graph;
    if (index == 1 || index == 2) {
        g.GraphAutoScale = index == 1 ? 1 : 0;
        Enable();
        return;
    }
    // An entry refused as its box was left is said now, in a box.
    for (int i = 0; i <= 7; ++i) {
        if (f_.Text1[i].Enabled() && !CheckEntry(i, EntryCheck::Asked)) return;
    }
    if (!CheckGaps() || !CheckShownSpans()) return;
    const int first = g.ValveLiftGraphMode == 1 ? 4 : 0;
    g.GraphUserXMax = Val(f_.Text1[first].Text());
    g.GraphUserXMin = Val(f_.Text1[first + 1].Text());
    g.GraphUserYMax = Val(f_.Text1[first + 2].Text());
    g.GraphUserYMin = Val(f_.Text1[first + 3].Text());
    if (RepaintGraph) RepaintGraph();
    f_.Unload();
}

}  // namespace kv
