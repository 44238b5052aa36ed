// The main screen's dynamic-mode box, animation and end buttons, zoom buttons and the playback
// panel's buttons.
#include "platform/conv.h"
#include "platform/folders.h"
#include "shell/main_window.h"

namespace kv {

namespace {

constexpr double kFasterFactor = 0.33;
constexpr double kSlowerFactor = 3;
constexpr double kZoomInFactor = 0.95;
constexpr double kZoomOutFactor = 1.05;

}  // namespace

// The motion inputs follow the box even during the start's set-up, before the early return.
void MainWindow::Check3D1_Click() {
    EnableMotionInputs();
    // The start's set-up only shows the mode the settings hold: nothing is loaded to analyse yet,
    // and nothing new to store.
    if (showingStoredMode_) return;
    KeepMotionsStored();
    Recalculate(1);
}

// The indexes match the captions FrmMain gives Command1: 0 to 6 are the playback buttons, 8 and 9
// are the ends and 10 is Refresh.
void MainWindow::Command1_Click(int index) {
    Session& s = m_.session;
    Animation& a = m_.animation;
    FrmMain& f = frm_;
    switch (index) {
        case 0:  // Animate-Off
            EndAnimation(0);
            break;
        case 1:  // Continuous
            a.StepByStep = 0;
            a.StepGo = 1;
            break;
        case 2:  // Single Step
            a.StepByStep = 1;
            a.StepGo = 0;
            break;
        case 3:  // Forward
            a.StepByStep = 1;
            a.StepGo = 1;
            a.StepOnce = 1;
            break;
        case 4: {  // Back: two steps back, so that the single step that follows lands one back
            int n = a.AnimSampleCount;
            // The cycle length is the animation's sample count; when there is none, it is the step
            // count of the motion script's speed.
            if (n <= 0) n = a.MotionStepCounts[a.MotionScriptSpeed()];
            a.StepByStep = 1;
            a.StepGo = 1;
            a.StepOnce = 1;
            int step = a.AnimationStep - 2;
            // For example, with n = 100: from step 5 it goes to 3, from step 2 to 100, and from
            // step 1 to 99, so a step going back wraps to the end of the cycle.
            if (step < 0) {
                step = n - 1;
            } else if (step == 0) {
                step = n;
            }
            a.AnimationStep = CInt(step);
            break;
        }
        case 5:  // Faster
            // Each speed button re-enables the other one. When the delay passes its limit, the
            // delay is clamped and the pressed button is disabled.
            a.AnimationDelay *= kFasterFactor;
            f.Command1[6].Enabled = true;
            if (a.AnimationDelay < kAnimationDelayMin) {
                a.AnimationDelay = kAnimationDelayMin;
                f.Command1[5].Enabled = false;
            }
            break;
        case 6:  // Slower
            a.AnimationDelay *= kSlowerFactor;
            f.Command1[5].Enabled = true;
            if (a.AnimationDelay > kAnimationDelayMax) {
                a.AnimationDelay = kAnimationDelayMax;
                f.Command1[6].Enabled = false;
            }
            break;
        case 8:
        case 9: {  // Front Suspension, Rear Suspension
            // Index 8 shows end 0 and index 9 shows end 1. EndSwitched makes DrawTabs reload the
            // row titles for the new end.
            s.CurrentEnd = static_cast<std::int16_t>(index - 8);
            f.Text3.Visible = false;
            EndSwitched = 1;
            FollowShownEnd();
            DrawTabs();
            break;
        }
        case 10:  // Refresh
            Recalculate(1);
            break;
        default: break;
    }
}

// An active logger advise request is stopped before the panel is hidden. Setting AnimationStep to
// 0 makes DrawTabs hide the playback buttons. The dynamic argument becomes the box's value.
void MainWindow::EndAnimation(std::int16_t dynamic) {
    Session& s = m_.session;
    Animation& a = m_.animation;
    if (s.LoggerClient.DDEML_AdvReq_Active != 0) {
        if (links_.StopAdvReq) links_.StopAdvReq();
        s.LoggerClient.DDEML_AdvReq_Active = 0;
    }
    frm_.Picture11.Visible = false;
    a.StepGo = 1;
    a.AnimationStep = 0;
    frm_.Check3D1.Value = dynamic;
    s.AutoRunCalcMenu = 0;
    DrawTabs();
}

// During a refresh the message is queued, and DrawTabs shows it once the screen is up to date.
void MainWindow::EndAnimationSaying(const std::string& message) {
    EndAnimation(0);
    if (refreshing_) {
        saidAfterRefresh_.push_back(message);
    } else {
        host_.MsgBox(message);
    }
}

void MainWindow::Command3_Click(int index) {
    Session& s = m_.session;
    // The zoom buttons do nothing while zoom is off. For example, one zoom-in takes the factor
    // from 1 to 0.95.
    if (s.ZoomOn == 0) return;
    switch (index) {
        case 0:
            s.ZoomOn = -1;
            s.ZoomFactor = CSng(s.ZoomFactor * kZoomInFactor);
            Recalculate(0);
            break;
        case 1:
            s.ZoomOn = 1;
            s.ZoomFactor = CSng(s.ZoomFactor * kZoomOutFactor);
            Recalculate(0);
            break;
        case 2:
            // Reset turns zoom off, restores a factor of 1 and rearranges the zoom controls.
            s.ZoomOn = 0;
            s.ZoomFactor = 1;
            frm_.ArrangeZoomControls(false);
            Recalculate(0);
            break;
        default: break;
    }
}

void MainWindow::Command2_Click(int index) {
    Session& s = m_.session;
    Animation& a = m_.animation;
    switch (index) {
        case 0: Command1_Click(0); break;
        case 1:  // Options: the track-map settings, with the animation paused
            // The animation is paused and events are let through before the calculation menu opens
            // in track-map mode.
            a.StepByStep = 1;
            a.StepGo = 0;
            host_.DoEvents();
            s.ChildFormOpen = 1;
            frm_.SetScreenMousePointer(kPointerHourglass);
            s.CalcMenuMode = kCalcTrackMap;
            if (links_.OpenCalcMenu) links_.OpenCalcMenu();
            break;
        case 8: {  // Help
            // The help file is looked up relative to the install folder; if that fails, the text
            // folder's TrackMapHelp.txt is used.
            const ResolvedPath path = ResolveRelative(installFolder_, kTrackMapHelpFile);
            const std::string file =
                path ? path.path.string() : (installFolder_ / "text" / "TrackMapHelp.txt").string();
            if (links_.ShowTextDocument) links_.ShowTextDocument(file, "Track Map Help");
            break;
        }
        default: break;
    }
}

}  // namespace kv
