// The motion boxes, the animation's step and time boxes and the spin buttons of the main window.
#include "shell/motion_inputs.h"

#include "files/settings_file.h"
#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "platform/typed_number.h"
#include "shell/cell_commit.h"
#include "shell/main_window.h"

namespace kv {

namespace {

constexpr int kBoxSelection = 30;
constexpr int kStepBox = 4;
constexpr int kTimeBox = 5;

}  // namespace

void MainWindow::WireMotionInputs() {
    frm_.SpecData.Wire([this](TextBox& box) {
        box.OnGotFocus = [this, &box] { SpecData_GotFocus(box.Index()); };
        box.OnKeyDown = [this, &box](int& keyCode, int shift) { SpecData_KeyDown(box.Index(), keyCode, shift); };
        box.OnKeyPress = [this, &box](int& keyAscii) { SpecData_KeyPress(box.Index(), keyAscii); };
        box.OnLostFocus = [this, &box] { SpecData_LostFocus(box.Index()); };
    });
    frm_.Spin1.Wire([this](SpinButton& spin) {
        spin.OnSpinDown = [this, &spin] { StepMotionInput(spin.Index(), kSpinDown); };
        spin.OnSpinUp = [this, &spin] { StepMotionInput(spin.Index(), kSpinUp); };
    });
}

void MainWindow::SpecData_GotFocus(int index) {
    Session& s = m_.session;
    TextBox& box = frm_.SpecData[index];
    // The cell editor goes, unless it keeps an entry refused beside it.
    if (!EditorHoldsRefusedEntry(frm_.Text3)) frm_.Text3.Visible = false;
    s.SuppressRangeCheck = 0;
    // A box that keeps a refused entry was before it the value in use.
    s.EditOldText = index <= 2 && !box.Refusal().empty() ? Trim(NumText(s.MotionInputs[index])) : box.Text();
    box.SelStart = 0;
    box.SelLength = kBoxSelection;
}

void MainWindow::SpecData_KeyDown(int /*index*/, int& keyCode, int /*shift*/) {
    if (keyCode == key::Up) {
        frm_.FocusNext(true);
    } else if (keyCode == key::Down) {
        frm_.FocusNext(false);
    }
}

void MainWindow::SpecData_KeyPress(int /*index*/, int& keyAscii) {
    if (keyAscii == key::Return) {
        // Return asks for the entry: what its run finds may be said in a box.
        asking_.MoveOn(frm_);
        keyAscii = 0;
    }
}

// Left for another control (a box, a button, a spin arrow, a check box), the person may already be
// typing or clicking there: what the run finds stands beside the drawing, not in a box that would
// take those keys or that click. Return asks for the entry.
void MainWindow::SpecData_LostFocus(int index) {
    CommitMotionInput(index, asking_.HowLeft(frm_.SpecData[index]) == EntryCheck::Asked);
}

std::optional<int> MainWindow::PendingMotionInput() const {
    // While an animation runs the boxes show its frames, not what was typed.
    if (m_.animation.AnimationStep > 0) return std::nullopt;
    for (int i = 0; i <= 2; ++i) {
        const TextBox& box = frm_.SpecData[i];
        if (box.HasFocus() && box.Text() != m_.session.EditOldText) return i;
    }
    return std::nullopt;
}

void MainWindow::ShowMotionInputs() {
    const Session& s = m_.session;
    if (m_.animation.AnimationStep > 0) return;
    const std::optional<int> pending = PendingMotionInput();
    for (int i = 0; i <= 2; ++i) {
        if (pending == i) continue;
        TextBox& box = frm_.SpecData[i];
        // A refused entry stays in its box, with its refusal beside it, until it is edited again.
        if (!box.Refusal().empty()) continue;
        const double value = s.MotionInputs[i];
        // Shown already, in whatever form (a spun ".50").
        if (!IsBlankText(box.Text()) && Val(box.Text()) == value) continue;
        box.Text = Trim(NumText(value));
        if (box.HasFocus()) m_.session.EditOldText = box.Text;
    }
}

bool MainWindow::CommitMotionInput(int index, bool warningsInBoxes) {
    Session& s = m_.session;
    Animation& a = m_.animation;
    TextBox& box = frm_.SpecData[index];
    // A frame's box that shows no figure (the logger left its channel empty), left as it was shown,
    // holds no entry: the value in use stays.
    if (index <= 2 && a.AnimationStep > 0 && IsBlankText(box.Text()) && box.Text() == s.EditOldText) return true;
    // 1.
    if (box.Text().empty()) box.Text = "0";

    // 2. The limits and the label of the box: Roll is an angle, the others scale with the lengths.
    const double motionLimit = kMotionInputLimit * (index == kRollBox ? 1.0 : m_.prefs.LengthFactor);
    double lower = -motionLimit;
    double upper = motionLimit;
    std::string label;
    if (index >= 0 && index <= 2) {
        label = frm_.Label5[index + 2].Caption;
    } else if (index == kStepBox) {
        lower = 1;
        upper = a.AnimSampleCount > 0 ? a.AnimSampleCount : a.MotionStepCounts[a.MotionScriptSpeed()];
        label = frm_.Label12[0].Caption;
    } else if (index != kTimeBox) {
        return true;  // the hidden box is never edited
    }

    // 3. A refused entry elsewhere: this box is neither checked nor applied.
    if (s.SuppressRangeCheck == -1) return true;

    // 4 and 5.
    const TypedNumber typed = CheckTypedNumber({label, lower, upper}, box.Text());
    if (!typed.text.empty()) box.Text = typed.text;
    const double value = typed.value;
    if (!typed.accepted) {
        // The entry stays as typed with its refusal beside it until it is edited again (the
        // suspension stays at the value in use); asked for (Return, a command), the refusal is said
        // in a message box as well and the box gets the focus back.
        if (!SayRefusal(host_, box, typed.refusal, warningsInBoxes ? EntryCheck::Asked : EntryCheck::Left))
            return false;
        if (box.Enabled) {
            // Back with the focus, its text selected as when it got the focus (a box that kept the
            // focus, its entry committed by a command, gets no GotFocus of its own).
            if (box.HasFocus()) {
                SpecData_GotFocus(index);
            } else {
                ReturnFocusToRefusedBox(s, box);
            }
        }
        return false;
    }

    // 6. The accepted value is kept first: it is what the analysis reads.
    if (index <= 2) {
        // An unchanged value other than 0 is not analysed again.
        const bool analyse = value != Val(s.EditOldText) || value == 0 || value != s.MotionInputs[index];
        const bool changed = value != s.MotionInputs[index];
        s.MotionInputs[index] = value;
        if (changed) KeepMotionsStored();
        if (analyse) RecalculateWarningsBeside(1, !warningsInBoxes);
    } else if (index == kStepBox) {
        // The waiting animation goes on from that step.
        a.StepByStep = 1;
        a.StepGo = 1;
        a.StepOnce = 1;
        a.AnimationStep = CInt(value);
    }
    return true;
}

void MainWindow::StepMotionInput(int index, int direction) {
    if (index < 0 || index > 2) return;
    // The arrows take no focus: an entry still in a motion box is committed first, and a refused
    // one ends the step.
    if (!CommitPendingEntry()) return;
    const auto& p = m_.prefs.Preferences;
    TextBox& box = frm_.SpecData[index];
    // A tenth; two tenths for a length in centimetres.
    const double unitStep = index == kRollBox ? 0.1 : p[kPrefMetric] * 0.1 + 0.1;
    const double step = unitStep * (p[kPrefSpinStep] + 1);
    const bool spinDown = direction == kSpinDown;
    // Dive rises on the down arrow; Roll and Steer fall.
    const double sign = (index == 0) == spinDown ? 1.0 : -1.0;
    // From the value the drawing is made at.
    const double before = m_.session.MotionInputs[index];
    double value = Int(10 * (before + sign * step) + 0.5) / 10;

    // The down arrow stops every box at 15 and the up arrow at -15; Roll and Steer, which move the
    // other way, also stop at the bound they move towards.
    bool bounded = false;
    const auto bound = [&](double limit) {
        value = limit;
        bounded = true;
    };
    if ((spinDown || index != 0) && value > kMotionSpinBound) bound(kMotionSpinBound);
    if ((!spinDown || index != 0) && value < -kMotionSpinBound) bound(-kMotionSpinBound);
    if (bounded && value == before) {
        host_.Beep();
        return;
    }

    // Kept like a typed entry: the analysis reads it, and the next activation shows it.
    m_.session.MotionInputs[index] = value;
    box.Text = Format(value, kMotionSpinMask);
    if (box.HasFocus()) m_.session.EditOldText = box.Text;
    KeepMotionsStored();
    Recalculate(0);
}

void MainWindow::KeepMotionsStored() {
    try {
        WriteSettingsFile(m_, dataFolder_);
    } catch (const RunFault& fault) {
        if (motionsNotStoredSaid_) return;
        motionsNotStoredSaid_ = true;
        std::string path = (dataFolder_ / std::string(kSettingsFileName)).string();
        SkipOnFault([&] { path = DataFilePath(dataFolder_, kSettingsFileName).string(); });
        host_.MsgBox(std::string(fault.what()) + "  Could not write the settings file:\r\r" + path +
                         "\r\rThe Dive, Roll and Steer and the Dynamic mode on screen are not stored: a restart "
                         "after a crash would bring back those stored before.  This is said once.",
                     MsgButtons::OkOnly, MsgIcon::Exclamation);
    }
}

}  // namespace kv
