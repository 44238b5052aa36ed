#pragma once
// An animation run on a scripted host whose DoEvents also plays the person's part (the animation
// buttons) or the live link's (a sample arriving) while the run waits. The run's steps are either
// the run's own, on a double A-arm with a travel sensor on each lower arm, or a stand-in whose
// travel sensors move by a fixed rule (fast, and exact to work out), with every other step empty.
// Either way every solve's motion and every shown frame are recorded.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/analysis_run.h"
#include "drawing/recording_drawing_services.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {

// A scripted host that runs `onDoEvents` at every DoEvents.
class HookedHost : public ScriptedHost {
  public:
    std::function<void()> onDoEvents;
    void DoEvents() override {
        ScriptedHost::DoEvents();
        if (onDoEvents) onDoEvents();
    }
};

// One solve of the run: its end and motion (Steer as the run set it, the frame's steer negated).
struct SolveRecord {
    int end = 0;
    double dive = 0, roll = 0, steer = 0;
};

// A frame the run showed: the solve, the step box as it stood, and the travel-sensor movements
// (moved less static length) that the solve left.
struct FrameRecord {
    int end = 0;
    std::string step;
    double dive = 0, roll = 0, steer = 0;
    double sensorRight = 0, sensorLeft = 0;
};

// Static length of the stand-in's travel sensors.
inline constexpr double kFakeSensorLength = 10;
// Sensor movement per unit of wheel travel of the stand-in.
inline constexpr double kFakeSensorRatio = 0.5;

class AnimationSteps : public AnalysisSteps {
  public:
    explicit AnimationSteps(bool real) : real_(real) {}

    std::vector<SolveRecord> solves;
    std::vector<FrameRecord> shown;
    // The stand-in's largest sensor movement (a sensor at its stop); none by default.
    double sensorStop = 1e9;
    // The stand-in's static sensor lengths by side (0 unused, 1 right, 2 left).
    double staticSensorLength[3] = {0, kFakeSensorLength, kFakeSensorLength};

    void PassHead(AnalysisRun& run) override {
        if (run.Pass == 1)
            solves.push_back({run.session.CurrentEnd, run.points.Dive, run.points.Roll, run.points.Steer});
        if (real_) AnalysisSteps::PassHead(run);
    }
    void SideSetup(AnalysisRun& run) override {
        if (real_) return AnalysisSteps::SideSetup(run);
        if (run.TravelSensorUsed == 1) run.values.TravelSensorLength[run.Side] = staticSensorLength[run.Side];
    }
    void ChassisMotion(AnalysisRun& run) override {
        if (real_) AnalysisSteps::ChassisMotion(run);
    }
    void MovedWheel(AnalysisRun& run) override {
        if (real_) AnalysisSteps::MovedWheel(run);
    }
    // The stand-in: each wheel's travel (positive down) from the dive and roll as the animation
    // makes them, the sensor moving kFakeSensorRatio of it, up to its stop; each side's roll-centre
    // line rises 1 in 10 from its tire contact, so the end has a roll centre.
    void SideResults(AnalysisRun& run) override {
        if (real_) return AnalysisSteps::SideResults(run);
        run.values.RollCenterSlope[run.Side] = 0.1;
        if (run.TravelSensorUsed != 1) return;
        const double h = run.points.HalfTrack[run.Side];
        const double t = std::tan(run.points.Roll / kRunDegreesPerRadian);
        const double travel = run.Side == kRightSide ? -run.points.Dive - h * t : -run.points.Dive + h * t;
        const double movement = std::min(kFakeSensorRatio * travel, sensorStop);
        run.values.MovedSensorLength[run.Side] = staticSensorLength[run.Side] + movement;
    }
    void SideLinkRows(AnalysisRun& run) override {
        if (real_) AnalysisSteps::SideLinkRows(run);
    }
    void GainBlock(AnalysisRun& run) override {
        if (real_) AnalysisSteps::GainBlock(run);
    }
    void DisplayStepCaptions(AnalysisRun& run) override {
        if (real_) AnalysisSteps::DisplayStepCaptions(run);
    }
    void ShowMainScreenResults(AnalysisRun& run) override {
        const AnalysisValues& v = run.values;
        shown.push_back({run.session.CurrentEnd, run.frmMain.SpecData[4].Text(), run.points.Dive, run.points.Roll,
                         run.points.Steer, v.MovedSensorLength[kRightSide] - v.TravelSensorLength[kRightSide],
                         v.MovedSensorLength[kLeftSide] - v.TravelSensorLength[kLeftSide]});
        if (real_) {
            AnalysisSteps::ShowMainScreenResults(run);
        } else {
            run.ShowAnimationChassisFlex();  // where the main-screen display calls it
        }
    }

  private:
    bool real_;
};

// A runaway animation (one that never reaches what the test waits for) is stopped after this many
// yields, and the test fails.
inline constexpr int kMaxYields = 200000;

struct AnimationRig {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    HookedHost host;
    Kernel kernel{model->points, model->session, model->prefs};
    FrmMain frmMain{host};
    CalcMenuLink calcMenu;
    RecordingDrawingServices drawing;
    AnimationSteps steps;
    Analysis analysis{*model, kernel, host, frmMain, drawing, calcMenu, &steps};
    // What the person or the live link does at each yield.
    std::function<void()> onYield;
    // Yields made so far.
    int yields = 0;

    // `real`: the run's own steps on the double A-arm with travel sensors; otherwise the stand-in.
    explicit AnimationRig(bool real) : steps(real) {
        if (real) {
            BuildDoubleAArm();
        } else {
            SetRow(33, 30, 0, 0);  // half tracks
            Spec(10) = "1";        // travel sensors, their mounts entered at both ends
            for (int end : {kFrontEnd, kRearEnd}) {
                SetRow(18, 20, 15, 0, end);
                SetRow(19, 22, 6, 0, end);
            }
            Spec(16) = "0";
            Spec(27) = "0";  // front only
        }
        host.onDoEvents = [this] {
            if (++yields > kMaxYields) {
                if (yields == kMaxYields + 1) ADD_FAILURE() << "the animation ran away";
                AnimateOff();
                return;
            }
            if (onYield) onYield();
        };
    }

    // Spec +k of an end's block.
    std::string& Spec(int k, int end = kFrontEnd) {
        return model->specs.SpecText[model->specs.SpecSectionStart[2] + k + kEndBlockSize * end];
    }
    // Out, height, depth of a point row, the same on both sides.
    void SetRow(int row, double out, double height, double depth, int end = kFrontEnd) {
        const double v[3] = {out, height, depth};
        for (int c = 0; c <= 5; ++c) model->specs.PointSpecText(end, row, c) = NumText(v[c % 3]);
    }

    // The animation buttons of the main window, as their handlers set the step flags.
    void AnimateOff() {
        model->animation.StepGo = 1;
        model->animation.AnimationStep = 0;
        frmMain.Check3D1.Value = 0;
    }
    void Continuous() {
        model->animation.StepByStep = 0;
        model->animation.StepGo = 1;
    }
    void SingleStep() {
        model->animation.StepByStep = 1;
        model->animation.StepGo = 0;
    }
    void Forward() {
        model->animation.StepByStep = 1;
        model->animation.StepGo = 1;
        model->animation.StepOnce = 1;
    }
    // Two steps back, so that the one frame it releases is the one before the frame shown.
    void Back() {
        Animation& a = model->animation;
        const int n = a.AnimSampleCount > 0 ? a.AnimSampleCount : a.MotionStepCounts[a.MotionScriptSpeed()];
        Forward();
        const int step = a.AnimationStep - 2;
        a.AnimationStep = static_cast<std::int16_t>(step < 0 ? n - 1 : step == 0 ? n : step);
    }

    // Samples 1 to N of a file with four fields (both ends alike): time, right and left sensor
    // movement, steering; none solved yet.
    struct Sample {
        const char* time;
        double right, left, steer;
    };
    void LoadSamples(const std::vector<Sample>& samples) {
        Animation& a = model->animation;
        a.AnimSampleCount = static_cast<std::int16_t>(samples.size());
        a.SizeSamples(static_cast<long long>(samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            for (int end = 0; end <= 1; ++end) {
                a.AnimChannelData(0, n, end) = samples[i].time;
                a.AnimChannelData(1, n, end) = Str(samples[i].right);
                a.AnimChannelData(2, n, end) = Str(samples[i].left);
                a.AnimChannelData(3, n, end) = Str(samples[i].steer);
                a.AnimPointData(0, n, end) = kAnimUnsolved;
            }
        }
        a.AnimationSource = kAnimFile4;
        a.AnimationStep = 1;
    }

    // The interactive run that the main window's refresh makes, which plays the animation.
    void Run() {
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }

  private:
    // Seen from the front: ball joints at 25 out, 5 and 15 high; arm pivots at 10 out, 5 in front
    // of and behind the ball joints; the spring from 19 out on the lower arm straight up; a travel
    // sensor from 17 out on the lower arm to the frame 15 above; a rack behind the axle; half
    // track 30, a 24 in tire.
    void BuildDoubleAArm() {
        SetRow(0, 25, 15, 0);   // upper ball joint
        SetRow(1, 10, 15, -5);  // upper-arm pivots
        SetRow(2, 10, 15, 5);
        SetRow(3, 25, 5, 0);   // lower ball joint
        SetRow(4, 10, 5, -5);  // lower-arm pivots
        SetRow(5, 10, 5, 5);
        SetRow(6, 10, 10, 4);  // tie rod
        SetRow(7, 25, 10, 4);
        SetRow(14, 19, 15, 0);  // spring on the frame and on the lower arm
        SetRow(15, 19, 5, 0);
        SetRow(18, 17, 20, 0);  // travel sensor on the frame and on the lower arm
        SetRow(19, 17, 5, 0);
        for (int row : {30, 33, 34, 35, 36, 39}) {
            const double v = row == 30 ? 250 : row == 33 ? 30 : row == 34 ? 24 * 3.1416 : row == 35 ? 9 : 0;
            model->specs.PointSpecText(kFrontEnd, row, 0) = NumText(v);
            model->specs.PointSpecText(kFrontEnd, row, 3) = NumText(v);
        }
        Spec(0) = "20";
        Spec(1) = "60";
        Spec(2) = "100";
        Spec(3) = "0";   // rack
        Spec(4) = "1";   // springs without a separate shock
        Spec(5) = "0";   // no roll bar
        Spec(10) = "1";  // travel sensors
        Spec(16) = "0";  // double A-arm
        Spec(27) = "0";  // front only
        model->session.SuspensionType = 0;
    }
};

}  // namespace kv::test
