// The animation stage of an interactive run. The run does not return between frames: each time it
// has solved an end during an animation it comes here, and this stage paces the animation (waits
// for a go in step-by-step play, or lets a number of events through in continuous play), works out
// the motion of the next frame, shows the frame's values on the main window and tells the run
// where to go on: the motion step of the same end, the start of an end (both ends animated), or
// the end of the run.
//
// A frame's motion comes from the motion script of the animate tool, or from logged samples (an
// animation data file, or the live link's one sample). For a sample the dive and roll are found by
// iteration: the run solves the end with a trial motion, compares the travel sensors' movements
// with the logged ones and corrects the wheel travels, until both match within kSensorTolerance or
// kMaxFrameIterations are spent. Where the sample is not whole for the end (a fitted channel has no
// figure in it), the whole end is held at the last whole sample's figures, at rest before the first
// (`Animation::PlayedChannelFigure`), and its motion boxes show none. The steering moves the front
// alone: the rear has no Steer box and is worked at steer 0. A sample's solved frame is kept in
// `AnimPointData`, so a later pass over the sample reads it back.
//
// The only way out to the rest of the program is the host's DoEvents, in the pacing. The buttons
// of the main window and the live link's sample callback change only the step flags there; a
// request for another run made meanwhile waits for this one (analysis.h). Switching the animation
// off, or the program closing, during a wait ends the run with the end on display restored.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis_run.h"
#include "analysis/motion_boxes.h"
#include "platform/conv.h"
#include "platform/stepped_range.h"

namespace kv {

namespace {

// Offsets in an end's spec block.

// Iterations allowed for one sample before its frame is taken from the previous sample.
constexpr int kMaxFrameIterations = 20;
// The iteration count a sample starts with after one that did not converge.
constexpr int kIterationsAfterFailure = 10;
// From this count on the sensor ratio is averaged with the previous one (it settles the iteration).
constexpr int kRatioAveragingFrom = 9;
// A sample's frame has converged when both sensor movements are within this of the logged ones.
constexpr double kSensorTolerance = 0.01;
// Sensor movement per unit of wheel travel while not known, and the smallest ratio taken.
constexpr double kUnknownSensorRatio = 0.5;
constexpr double kSmallestSensorRatio = 0.05;

// Keeps an end's roll-centre figure as a Single for the flex sketch; no figure stays none.
void KeepRollCentreFigure(AnalysisRun& run, std::optional<float>& kept, const std::optional<double>& figure) {
    if (!figure) {
        kept.reset();
        return;
    }
    run.Guard([&] { kept = CSng(*figure); });
}
// The fewest event passes between two frames of continuous play.
constexpr double kMinAnimationDelay = 100;

constexpr const char* kFrameMask = "###.00";
// The last words of the banner over a logged frame the suspension can not take.
constexpr const char* kNotTakenWords = "Can Not Be Taken";
constexpr const char* kDistanceCaption = "Distance:  ";
constexpr const char* kEngineSpeedCaption = "Eng RPM:   ";
constexpr const char* kNoSensorMessage =
    "Measurements to locate both ends of both shock travel sensors have not been set.  This 'Animation' is NOT "
    "possible.";

// The logged steering moves the ends that have a Steer box, and no other.
static_assert(ChannelMovesEnd(kSteeringChannel, kFrontEnd) == EndHasSteerBox(kFrontEnd) &&
              ChannelMovesEnd(kSteeringChannel, kRearEnd) == EndHasSteerBox(kRearEnd));

// Channels of `AnimChannelData` and values of `AnimPointData`.
constexpr int kChannelTime = 0;
constexpr int kChannelRightSensor = 1;
constexpr int kChannelLeftSensor = 2;
constexpr int kChannelSteering = 3;
constexpr int kValueDive = 0;
constexpr int kValueRoll = 1;
constexpr int kValueSteer = 2;

// The logged-data panel's parts, in the order they are drawn after a frame: the second map, the
// gauges, the track map.
constexpr std::int16_t kPanelParts[] = {1, -1, 0};

// One pass through the stage.
class Stage {
  public:
    explicit Stage(AnalysisRun& run)
        : run_(run), a_(run.animation), s_(run.session), f_(run.frmMain), bothEnds_(run.animation.BothEndsFlag == 1) {}

    AnimationNext Run() {
        // 1. Pacing.
        if (!Pace()) return Closing();

        // 2. Both ends: the frame motion read back below is the other end's.
        if (bothEnds_) run_.FrameEnd = OtherEnd(s_.CurrentEnd);

        // 3. The frame's motion.
        if (a_.AnimSampleCount > 0) {
            // 4. Switched off during the wait.
            if (a_.AnimationStep == 0) return Stop();
            // Samples filled since the frames were last worked out (arrays filled in place).
            if (!a_.LoggedFramesSettled()) run_.Guard([&] { a_.SettleLoggedFrames(); });
            AnimationNext next = AnimationNext::MotionStep;
            if (!FrameFromSample(next)) return next;
        } else {
            FrameFromScript();
        }

        // 10. The frame's values on the main window.
        ShowFrameValues();

        // 11.
        if (a_.AnimationStep == 0) return Stop();

        // 12. Step advance of the script; the time of a sample.
        if (a_.AnimSampleCount == 0) {
            bool wrapped = false;
            run_.Guard([&] {
                a_.AnimationStep = CInt(a_.AnimationStep + 1);
                wrapped = a_.AnimationStep > a_.MotionStepCounts[a_.MotionScriptLastSegment()];
            });
            if (wrapped) {
                // The script's last frame was only shown: the animation starts over at frame 1.
                a_.AnimationStep = 1;
                return AnimationNext::EndSwitchCheck;
            }
        } else if (ShowsFrameEnd()) {
            run_.Guard(
                [&] { f_.SpecData[5].Text = a_.AnimChannelData(kChannelTime, a_.AnimationStep, s_.CurrentEnd); });
        }

        // 13. Buttons and the binding mark.
        run_.RefreshAnimationButtons();
        SayLoggedFigureNotTaken();
        if (run_.BindingCount > 0) {
            f_.Label12[2].Visible = true;
            run_.BindingCount = 0;
        } else {
            f_.Label12[2].Visible = false;
        }

        // 14. Both ends, after the end that is not shown: keep its roll centre and motion for the
        // flex sketch, then solve the end on display.
        if (bothEnds_ && s_.CurrentEnd != run_.ShownEnd) {
            KeepRollCentreFigure(run_, a_.OtherEndRollCenterLateral, run_.MovedRollCenterLateral);
            KeepRollCentreFigure(run_, a_.OtherEndRollCenterHeight, run_.MovedRollCenterHeight);
            const bool converged = run_.FrameConverged == 1;
            run_.Guard([&] { a_.OtherEndRoll = CSng(converged ? run_.FrameRoll : run_.StoredRoll); });
            run_.Guard([&] { a_.OtherEndDive = CSng(converged ? run_.FrameDive : run_.StoredDive); });
            SwitchTo(run_.ShownEnd);
            return AnimationNext::StartOfEnd;
        }

        // 15. The next sample, once this one's frame is final; after the last, the first again.
        if (run_.FrameDone == 1) {
            run_.Guard([&] { a_.AnimationStep = CInt(a_.AnimationStep + 1); });
            if (a_.AnimationStep > a_.AnimSampleCount) a_.AnimationStep = 1;
        }

        // 16. The next solve is a frame to show.
        run_.FrameDone = 0;
        run_.AnimationFrameShown = 1;
        if (a_.AnimationStep == 0) return Stop();

        // 17.
        if (bothEnds_) {
            if (run_.FrameConverged == 1) {
                // The end on display is solved and shown with its converged motion; the run then
                // switches to the other end for the next frame.
                run_.SwitchEndPending = 1;
                return AnimationNext::MotionStep;
            }
            SwitchTo(OtherEnd(run_.ShownEnd));
            return AnimationNext::StartOfEnd;
        }
        return AnimationNext::MotionStep;
    }

  private:
    static std::int16_t OtherEnd(std::int16_t end) { return static_cast<std::int16_t>(1 - end); }

    // Whether this pass's frame is the one the main window shows.
    bool ShowsFrameEnd() const { return !bothEnds_ || run_.ShownEnd == run_.FrameEnd; }

    bool ProgramClosing() const { return s_.ProgramClosing != 0; }

    // Waits for a go after a shown frame in step-by-step play; otherwise lets `AnimationDelay`
    // event passes through (at least 100). False when the program is closing.
    bool Pace() {
        const Host::InputOpen open(run_.host);
        if (a_.StepByStep == 1 && run_.AnimationFrameShown == 1) {
            if (!(bothEnds_ && run_.ShownEnd == s_.CurrentEnd)) run_.RefreshAnimationButtons();
            while (a_.StepGo != 1) {
                run_.host.DoEvents();
                if (ProgramClosing()) return false;
            }
        } else {
            if (a_.AnimationDelay < kMinAnimationDelay) a_.AnimationDelay = kMinAnimationDelay;
            // The pause is counted in single precision, as the delay buttons scale it.
            double limit = kMinAnimationDelay;
            run_.Guard([&] { limit = CSng(a_.AnimationDelay); });
            for (double count = 1; count <= limit; count += 1) {
                run_.host.DoEvents();
                if (ProgramClosing()) return false;
                if (a_.AnimationStep == 0) break;  // switched off: no reason to wait on
            }
        }
        if (a_.StepOnce == 1) {
            a_.StepOnce = 0;
            a_.StepGo = 0;
        }
        return true;
    }

    // The end on display becomes the current end again, with its suspension type, so that what
    // the main window does next works on the end it shows.
    void RestoreShownEnd() {
        if (s_.CurrentEnd == run_.ShownEnd) return;
        SwitchTo(run_.ShownEnd);
        run_.Guard([&] { s_.SuspensionSubType = CInt(run_.EndSpecValue(kSpecLateralLink)); });
        run_.points.SolveRearFlag = s_.CurrentEnd;
    }

    void SwitchTo(std::int16_t end) {
        s_.CurrentEnd = end;
        run_.Guard([&] { s_.SuspensionType = CInt(run_.EndSpecValue(kSpecSuspType)); });
    }

    // The animation is off: the run ends on the end on display.
    AnimationNext Stop() {
        RestoreShownEnd();
        return AnimationNext::EndRun;
    }

    // The program is closing: the animation ends with the run.
    AnimationNext Closing() {
        a_.AnimationStep = 0;
        return Stop();
    }

    // Whether the frame of sample `step` and `end` is solved: its dive cell holds a motion, not
    // the mark of a sample still to be solved (nor a cell outside the arrays).
    bool Solved(std::int16_t step, std::int16_t end) {
        double mark = kAnimUnsolved;
        run_.Guard([&] { mark = a_.AnimPointData(kValueDive, step, end); });
        return mark > kAnimUnsolvedLimit;
    }

    // Steps 5 to 8, the frame of the current sample. True when the frame's motion is final (the
    // stage goes on to show it); false with `next` set when the run is to solve a trial motion
    // or to end.
    bool FrameFromSample(AnimationNext& next) {
        const std::int16_t step = a_.AnimationStep;
        const std::int16_t end = s_.CurrentEnd;
        auto& points = a_.AnimPointData;

        // 5. A frame solved before is read back; so is the previous sample's after too many
        // iterations. A mark is never read as a motion: a previous sample that is not solved
        // gives no motion, and with both ends the other end's frame is read only once it is
        // solved for this sample (a new live sample marks both ends), else the end's own.
        if (Solved(step, end) || run_.FrameIterations > kMaxFrameIterations) {
            if (run_.FrameIterations > kMaxFrameIterations) {
                // The first sample has no previous one: it takes no motion.
                const bool previous = step > 1 && Solved(step - 1, end);
                for (int k = kValueDive; k <= kValueSteer; ++k) {
                    run_.Guard([&] { points(k, step, end) = previous ? points(k, step - 1, end) : 0.0; });
                }
                run_.FrameIterations = kIterationsAfterFailure;
            }
            const std::int16_t from = bothEnds_ && Solved(step, run_.FrameEnd) ? run_.FrameEnd : end;
            if (bothEnds_) {
                run_.Guard([&] { run_.StoredDive = points(kValueDive, step, end); });
                run_.Guard([&] { run_.StoredRoll = points(kValueRoll, step, end); });
            }
            run_.Guard([&] { run_.FrameDive = points(kValueDive, step, from); });
            run_.Guard([&] { run_.FrameRoll = points(kValueRoll, step, from); });
            run_.Guard([&] { run_.FrameSteer = points(kValueSteer, step, from); });
            run_.FrameDone = 1;
            run_.FrameConverged = 0;
            motionEnd_ = from;
            return true;
        }

        // 6. Without both travel sensors measured no sample can be matched. (The static lengths are
        // measured only for an end that has the sensors, mounts entered: lengths left from another
        // suspension do not count.)
        const AnalysisValues& v = run_.values;
        if (!run_.TravelSensorOnSide(kRightSide) || !run_.TravelSensorOnSide(kLeftSide) ||
            v.TravelSensorLength[kRightSide] == 0 || v.TravelSensorLength[kLeftSide] == 0) {
            run_.host.MsgBox(kNoSensorMessage);
            RestoreShownEnd();
            a_.AnimationStep = 0;
            // Samples the animation cannot play are not asked for any longer, and the window is
            // put back as it was before the animation.
            run_.RefuseAnimation();
            next = AnimationNext::EndRun;
            return false;
        }

        // 7. One iteration: from the sensor movements of the solve just finished, new wheel-travel
        // estimates, and from them the trial dive and roll.
        double moved[3] = {0, 0, 0};   // sensor movement of the solve just finished, by side
        double logged[3] = {0, 0, 0};  // the sample's sensor movement, by side
        for (int side = kRightSide; side <= kLeftSide; ++side) {
            double& travel = side == kRightSide ? run_.WheelTravelRight : run_.WheelTravelLeft;
            double& ratio = a_.SensorTravelRatio[side];
            const int channel = side;  // 1 right sensor, 2 left sensor
            run_.Guard([&] { logged[side] = a_.PlayedChannelFigure(channel, step, end); });
            run_.Guard([&] { moved[side] = Checked(v.MovedSensorLength[side] - v.TravelSensorLength[side]); });
            if (travel == 0) {
                ratio = kUnknownSensorRatio;
            } else {
                run_.Guard([&] {
                    const double r = Div(moved[side], travel);
                    double estimate = run_.FrameIterations >= kRatioAveragingFrom ? Checked((r + ratio) * 0.5) : r;
                    if (estimate <= 0) {
                        estimate = kUnknownSensorRatio;
                    } else if (estimate <= kSmallestSensorRatio) {
                        estimate = kSmallestSensorRatio;
                    }
                    ratio = estimate;
                });
            }
            if (run_.FrameIterations == 1) {
                run_.Guard([&] { travel = Div(logged[side], ratio); });
            } else {
                run_.Guard([&] { travel = Checked(travel + logged[side] - moved[side]); });
            }
        }
        const double hR = run_.points.HalfTrack[kRightSide];
        const double hL = run_.points.HalfTrack[kLeftSide];
        const double wR = run_.WheelTravelRight;
        const double wL = run_.WheelTravelLeft;
        run_.Guard(
            [&] { run_.FrameRoll = Checked(-Atn(Div(Checked(wR - wL), Checked(hR + hL))) * kRunDegreesPerRadian); });
        run_.Guard([&] { run_.FrameDive = Checked(-(wR + Div(Checked((wL - wR) * hR), Checked(hR + hL)))); });
        run_.Guard([&] { run_.FrameSteer = a_.PlayedChannelFigure(kChannelSteering, step, end); });
        run_.FrameIterations = static_cast<std::int16_t>(run_.FrameIterations + 1);
        motionEnd_ = end;

        // 8. Converged when the solve just finished matched the sample: the frame is kept for the
        // sample and shown.
        if (std::fabs(moved[kRightSide] - logged[kRightSide]) < kSensorTolerance &&
            std::fabs(moved[kLeftSide] - logged[kLeftSide]) < kSensorTolerance) {
            run_.Guard([&] { points(kValueDive, step, end) = run_.FrameDive; });
            run_.Guard([&] { points(kValueRoll, step, end) = run_.FrameRoll; });
            run_.Guard([&] { points(kValueSteer, step, end) = run_.FrameSteer; });
            run_.FrameDone = 1;
            run_.FrameIterations = 1;
            run_.FrameEnd = end;
            run_.FrameConverged = 1;
            return true;
        }
        // Not yet: solve the same end again with the trial motion, neither drawn nor shown.
        if (!bothEnds_) ShowMotionBoxes();
        run_.AnimationFrameShown = 0;
        next = AnimationNext::MotionStep;
        return false;
    }

    // Step 9, the frame of the motion script: frame 1 is the suspension at rest; each segment walks
    // its motion from where the segments before left it to its target by index (StepRange: the
    // place after j steps is start + j x step, the last step cut short to land on the target), and
    // the closing segment walks all three motions back to rest by the closing steps. A frame is
    // worked out from the script alone, so it has one motion however it is reached (Back, a step
    // typed into the step box).
    void FrameFromScript() {
        const std::int16_t step = a_.AnimationStep;
        double motion[3] = {0, 0, 0};  // dive, roll, steer
        run_.Guard([&] { ScriptFrame(step, motion); });
        run_.FrameDive = motion[0];
        run_.FrameRoll = motion[1];
        run_.FrameSteer = motion[2];
        run_.ScriptFrameStep = step;
        run_.AnimationFrameShown = 0;
    }

    // The motions of script frame `step` (from 1) into `motion`.
    void ScriptFrame(int step, double (&motion)[3]) {
        const int last = a_.MotionScriptLastSegment();
        for (int segment = 1; segment <= last; ++segment) {
            // Segment 1 moves from frame 2; each later one from the first frame after the one before.
            const int first = segment == 1 ? 2 : a_.MotionStepCounts[segment - 1];
            if (step < first) return;
            const std::int64_t moves = step - first + 1;
            if (segment == last) {
                const double closing[3] = {a_.AnimationValueA, a_.AnimationValueB, a_.AnimationValueC};
                const bool lands = step >= a_.MotionStepCounts[last];
                for (int m = 0; m < 3; ++m) motion[m] = lands ? 0.0 : StepRange(motion[m], 0, closing[m]).Along(moves);
                return;
            }
            const int kind = a_.MotionScriptKinds[segment];
            double& value = motion[kind == 1 ? 0 : kind == 2 ? 1 : 2];
            const double target = a_.MotionScriptTargets[segment];
            value = step >= a_.MotionStepCounts[segment] - 1
                        ? target
                        : StepRange(value, target, a_.MotionScriptSteps[segment]).Along(moves);
        }
    }

    // The frame's motion in the boxes. A sample's dive and roll are worked from both travel
    // sensors and its steer from the steering: a box whose channel the sample has no figure for
    // shows none, and an end held at an earlier sample (the sample is not whole for it) shows none
    // in any box.
    void ShowMotionBoxes() {
        bool sensors = true;
        bool steering = true;
        if (a_.AnimSampleCount > 0) {
            const std::int16_t step = a_.AnimationStep;
            sensors = false;
            steering = false;
            run_.Guard([&] {
                const bool whole = a_.SampleWhole(step, motionEnd_);
                sensors = whole && a_.HasChannelFigure(kChannelRightSensor, step, motionEnd_) &&
                          a_.HasChannelFigure(kChannelLeftSensor, step, motionEnd_);
                steering = whole && ChannelMovesEnd(kChannelSteering, motionEnd_) &&
                           a_.HasChannelFigure(kChannelSteering, step, motionEnd_);
            });
        }
        f_.SpecData[0].Text = sensors ? Format(run_.FrameDive, kFrameMask) : "";
        f_.SpecData[1].Text = sensors ? Format(run_.FrameRoll, kFrameMask) : "";
        f_.SpecData[2].Text = steering ? Format(run_.FrameSteer, kFrameMask) : "";
    }

    // A logged frame whose solve bound is one the suspension can not take: it is said over the
    // drawing, whichever end is on display, naming the end that bound and what of its sample it could
    // not take: the steering where a steering link bound, else its two travel sensors' figures. The
    // next frame that end takes puts the word away; the other end's frames, taken or not, leave it.
    void SayLoggedFigureNotTaken() {
        if (a_.AnimSampleCount == 0) return;
        // The end whose solve just finished: the run switches ends only after this step.
        const std::int16_t solved = s_.CurrentEnd;
        const std::string endName = solved == kRearEnd ? "Rear" : "Front";
        const std::string said = endName + ": Logged ";
        Label& banner = f_.Label11;
        const std::string_view caption = banner.Caption();
        const bool saidOfThisEnd = banner.Visible() && caption.starts_with(said) && caption.ends_with(kNotTakenWords);
        const bool bound = run_.StepSideBound[kRightSide] || run_.StepSideBound[kLeftSide];
        if (!bound) {
            if (saidOfThisEnd) banner.Visible = false;
            return;
        }
        const std::int16_t step = a_.AnimationStep;
        const std::string mark = run_.prefs.LengthMark();
        const auto figure = [&](int channel) {
            std::string text;
            run_.Guard([&] { text = Trim(Format(a_.PlayedChannelFigure(channel, step, solved), kFrameMask)); });
            return text + mark;
        };
        const bool steering = !run_.summary.bindings.empty() &&
                              run_.summary.bindings.back().location.starts_with("Steering") &&
                              ChannelMovesEnd(kChannelSteering, solved);
        const std::string what = steering
                                     ? "Steering " + figure(kChannelSteering)
                                     : "Shocks " + figure(kChannelRightSensor) + " / " + figure(kChannelLeftSensor);
        f_.ShowRunWarning(said + what + "\r" + kNotTakenWords);
    }

    // Step 10: the frame's motion and number, and the sample's distance and engine speed (with the
    // logged-data panel for the widest records and the live link).
    void ShowFrameValues() {
        if (!ShowsFrameEnd()) return;
        const std::int16_t step = a_.AnimationStep;
        ShowMotionBoxes();
        f_.SpecData[4].Text = Trim(Str(step));
        // A motion script has no time: the box shows none, not a sample's time left by a logged run.
        if (a_.AnimSampleCount == 0) f_.SpecData[5].Text = "";
        // Distance is kept in column 0 and engine speed in column 1, by the file reader and by the
        // live link alike.
        if (a_.AnimationSource > 1) {
            run_.Guard([&] { f_.Label12[4].Caption = kDistanceCaption + a_.AnimTimeData(0, step); });
            run_.Guard([&] { f_.Label12[3].Caption = kEngineSpeedCaption + a_.AnimTimeData(1, step); });
            if (a_.AnimationSource > 2) {
                a_.PanelSample = step;
                for (std::int16_t part : kPanelParts) {
                    a_.LoggedPanelPart = part;
                    run_.Guard([&] { run_.DrawLoggedDataPanel(); });
                }
            }
        } else if (s_.LoggerClient.DDEML_AdvReq_Active != 0) {
            if (s_.LoggerClient.DDEML_Dist_Valid != 0) {
                run_.Guard([&] { f_.Label12[4].Caption = kDistanceCaption + a_.AnimTimeData(0, step); });
            }
            if (s_.LoggerClient.DDEML_EngRPM_Valid != 0) {
                run_.Guard([&] { f_.Label12[3].Caption = kEngineSpeedCaption + a_.AnimTimeData(1, step); });
            }
        }
    }

    AnalysisRun& run_;
    Animation& a_;
    Session& s_;
    FrmMain& f_;
    const bool bothEnds_;
    // The end whose sample the frame's motion was worked from.
    std::int16_t motionEnd_ = 0;
};

}  // namespace

AnimationNext AnalysisSteps::AnimationStage(AnalysisRun& run) { return Stage(run).Run(); }

void AnalysisRun::ShowAnimationChassisFlex() {
    if (!(animation.AnimationStep > 0 && AnimationFrameShown == 1 && animation.BothEndsFlag > 0 &&
          session.CurrentEnd == ShownEnd)) {
        return;
    }
    // The sketch joins the two ends' roll centres: without either there is no roll axis to draw.
    if (!MovedRollCenterLateral || !MovedRollCenterHeight || !animation.OtherEndRollCenterLateral ||
        !animation.OtherEndRollCenterHeight) {
        return;
    }
    // Nor is there a place along the car to draw the CG at without the wheelbase.
    if (!HasWheelbase(values)) return;
    Guard([&] {
        drawing.DrawChassisFlex(*MovedRollCenterLateral, *MovedRollCenterHeight, *animation.OtherEndRollCenterLateral,
                                *animation.OtherEndRollCenterHeight, CGLateralOffset, values.CGHeight,
                                CGFromRearAxle.value_or(0.0), animation.OtherEndDive, *values.Wheelbase, FrameDive,
                                FrameRoll, animation.OtherEndRoll);
    });
}

void AnalysisRun::DrawLoggedDataPanel() {
    if (loggedDataPanel != nullptr && *loggedDataPanel) (*loggedDataPanel)();
}

void AnalysisRun::RefuseAnimation() {
    if (animationRefused != nullptr && *animationRefused) (*animationRefused)(DynamicBeforeAnimation);
}

}  // namespace kv
