// The animation inside the run: the motion script's frames, the pacing and the buttons that steer
// it, frames from logged samples (iterated to the logged travel-sensor movements, and read back
// once solved), live samples, both ends with the chassis flex, and how it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "animation_rig.h"
#include "logger/live_sample.h"
#include "sample_bytes.h"

namespace kv::test {
namespace {

constexpr const char* kNoSensorMessage =
    "Measurements to locate both ends of both shock travel sensors have not been set.  This 'Animation' is NOT "
    "possible.";

// The run's interactive steps before the animation's first frame: reference, gain and display.
constexpr std::size_t kLeadSolves = 3;

// The motion script of the example: segment 1 dives 0.1 a frame to 0.75 by frame 9 (its last
// step cut to 0.05); segment 2 rolls 0.5 a frame to 1.2 by frame 12 (its last step 0.2); the
// closing segment 3 brings both back by 0.3 and 0.5 a frame, not past rest, and lands on rest at
// frame 16.
void LoadScript(Animation& a) {
    a.MotionClosingSegment = 3;
    a.MotionStepCounts[0] = 0;
    a.MotionStepCounts[1] = 10;
    a.MotionStepCounts[2] = 13;
    a.MotionStepCounts[3] = 16;
    a.MotionScriptKinds[1] = 1;
    a.MotionScriptSteps[1] = 0.1;
    a.MotionScriptTargets[1] = 0.75;
    a.MotionScriptKinds[2] = 2;
    a.MotionScriptSteps[2] = 0.5;
    a.MotionScriptTargets[2] = 1.2;
    a.AnimationValueA = -0.3;
    a.AnimationValueB = -0.5;
    a.AnimationValueC = 0;
    a.AnimationStep = 1;
}

// The five animation buttons and the step and time boxes with their labels, enabled or not.
std::vector<bool> AnimationControls(const FrmMain& f) {
    std::vector<bool> out;
    for (int i = 0; i <= 4; ++i) out.push_back(f.Command1[i].Enabled());
    for (int i : {4, 5}) out.push_back(f.SpecData[i].Enabled());
    for (int i : {0, 1}) out.push_back(f.Label12[i].Enabled());
    return out;
}
void SetAnimationControls(FrmMain& f, const std::vector<bool>& on) {
    for (int i = 0; i <= 4; ++i) f.Command1[i].Enabled = on[i];
    f.SpecData[4].Enabled = on[5];
    f.SpecData[5].Enabled = on[6];
    f.Label12[0].Enabled = on[7];
    f.Label12[1].Enabled = on[8];
}
// Animate-Off, Continuous, Single Step, Forward, Back; step box, time box, "Step", "Time".
const std::vector<bool> kContinuousControls{true, false, true, false, false, false, false, false, false};
const std::vector<bool> kSteppingControls{true, true, false, true, true, true, true, true, true};

// ---------------------------------------------------------------------------------------------
// The motion script

// Frame 1 is the suspension at rest; each segment's frames move its motion up to its target and no
// further; the closing frames bring the motions back without passing rest; frame 16 is shown in
// the boxes but not solved, and the animation starts over at frame 1. Continuous play leaves only
// "Animate-Off" and "Single Step" enabled.
TEST(AnimationScript, PlaysTheFramesOfTheScriptAndStartsOver) {
    AnimationRig rig(false);
    LoadScript(rig.model->animation);
    SetAnimationControls(rig.frmMain, kSteppingControls);  // the opposite of what continuous play sets
    rig.frmMain.SpecData[5].Text = "22.6";                 // the time a logged run left in its box

    struct Boxes {
        std::string step, dive, roll, steer, time;
    };
    std::vector<Boxes> boxes;  // the boxes each time the step box changed
    std::vector<bool> controls;
    rig.onYield = [&] {
        const FrmMain& f = rig.frmMain;
        const std::string step = f.SpecData[4].Text();
        if (!step.empty() && (boxes.empty() || boxes.back().step != step)) {
            boxes.push_back(
                {step, f.SpecData[0].Text(), f.SpecData[1].Text(), f.SpecData[2].Text(), f.SpecData[5].Text()});
        }
        if (rig.steps.shown.size() == 3 && controls.empty()) controls = AnimationControls(f);
        if (rig.steps.shown.size() >= 17) rig.AnimateOff();
    };
    rig.Run();

    struct Frame {
        const char* step;
        double dive, roll, steer;
    };
    std::vector<Frame> expected{{"1", 0, 0, 0}};
    for (int k = 2; k <= 8; ++k) expected.push_back({nullptr, 0.1 * (k - 1), 0, 0});
    expected.push_back({"9", 0.75, 0, 0});
    expected.push_back({"10", 0.75, 0.5, 0});
    expected.push_back({"11", 0.75, 1.0, 0});
    expected.push_back({"12", 0.75, 1.2, 0});
    expected.push_back({"13", 0.45, 0.7, 0});
    expected.push_back({"14", 0.15, 0.2, 0});
    expected.push_back({"15", 0, 0, 0});
    expected.push_back({"1", 0, 0, 0});
    expected.push_back({"2", 0.1, 0, 0});
    const auto& shown = rig.steps.shown;
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("shown frame " + std::to_string(i));
        const std::string step = expected[i].step ? expected[i].step : std::to_string(i + 1);
        EXPECT_EQ(shown[i].step, step);
        EXPECT_NEAR(shown[i].dive, expected[i].dive, 1e-9);
        EXPECT_NEAR(shown[i].roll, expected[i].roll, 1e-9);
        EXPECT_NEAR(shown[i].steer, -expected[i].steer, 1e-9);  // the run steers by the negated frame steer
    }
    // Every solve of the animation was a shown frame: frame 16 was never solved.
    EXPECT_EQ(rig.steps.solves.size(), kLeadSolves + shown.size());

    std::vector<std::string> steps;
    for (const Boxes& b : boxes) steps.push_back(b.step);
    EXPECT_EQ(steps, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                               "14", "15", "16", "1", "2"}));
    const Boxes& last = boxes[15];
    EXPECT_EQ(last.dive, ".00");  // "###.00"
    EXPECT_EQ(last.roll, ".00");
    EXPECT_EQ(boxes[8].dive, ".75");
    EXPECT_EQ(boxes[11].roll, "1.20");
    // A script has no time to show.
    for (const Boxes& b : boxes) EXPECT_EQ(b.time, "") << "step " << b.step;

    EXPECT_EQ(controls, kContinuousControls);
    EXPECT_EQ(rig.model->animation.AnimationStep, 0);
    EXPECT_FALSE(rig.analysis.Running());
    EXPECT_TRUE(rig.host.Problems().empty());
}

// In step-by-step play the run waits after each shown frame; each "Forward" releases exactly one
// frame, and the buttons of step-by-step play are enabled while it waits.
TEST(AnimationScript, ForwardReleasesExactlyOneFrameInStepByStepPlay) {
    AnimationRig rig(false);
    LoadScript(rig.model->animation);
    SetAnimationControls(rig.frmMain, kContinuousControls);

    std::size_t seen = 0;
    int idle = 0;
    std::vector<std::size_t> shownWhileWaiting, solvesWhileWaiting;
    std::vector<bool> controls;
    bool singleStepPressed = false;
    rig.onYield = [&] {
        if (!singleStepPressed) {
            rig.SingleStep();
            singleStepPressed = true;
        }
        const std::size_t shown = rig.steps.shown.size();
        if (shown != seen) {
            seen = shown;
            idle = 0;
            return;
        }
        if (shown == 0 || ++idle < 50) return;
        idle = 0;
        // Fifty yields without a frame: the run waits.
        shownWhileWaiting.push_back(shown);
        solvesWhileWaiting.push_back(rig.steps.solves.size());
        if (controls.empty()) controls = AnimationControls(rig.frmMain);
        if (shownWhileWaiting.size() < 4) {
            rig.Forward();
        } else {
            rig.AnimateOff();
        }
    };
    rig.Run();

    EXPECT_EQ(shownWhileWaiting, (std::vector<std::size_t>{1, 2, 3, 4}));
    EXPECT_EQ(solvesWhileWaiting,
              (std::vector<std::size_t>{kLeadSolves + 1, kLeadSolves + 2, kLeadSolves + 3, kLeadSolves + 4}));
    ASSERT_EQ(rig.steps.shown.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.steps.shown[i].step, std::to_string(i + 1));
    EXPECT_EQ(controls, kSteppingControls);
    EXPECT_EQ(rig.model->animation.StepGo, 1);  // as Animate-Off left it
    EXPECT_FALSE(rig.analysis.Running());
}

// Single Step, then Forward three times and Back three times: Back goes back through the frames
// already shown, each with the motion it had (frames 1 to 4 dive 0, 0.1, 0.2, 0.3).
TEST(AnimationScript, BackStepsBackThroughTheFramesShown) {
    AnimationRig rig(false);
    LoadScript(rig.model->animation);
    const std::vector<char> presses{'F', 'F', 'F', 'B', 'B', 'B'};
    std::size_t pressed = 0, seen = 0;
    int idle = 0;
    rig.onYield = [&] {
        if (rig.steps.shown.empty()) {
            rig.SingleStep();
            return;
        }
        if (rig.steps.shown.size() != seen) {
            seen = rig.steps.shown.size();
            idle = 0;
            return;
        }
        if (++idle < 50) return;
        idle = 0;
        // Fifty yields without a frame: the run waits for the next press.
        if (pressed == presses.size()) {
            rig.AnimateOff();
        } else if (presses[pressed++] == 'F') {
            rig.Forward();
        } else {
            rig.Back();
        }
    };
    rig.Run();

    struct Frame {
        const char* step;
        double dive, roll, steer;
    };
    const Frame expected[] = {{"1", 0, 0, 0},   {"2", 0.1, 0, 0}, {"3", 0.2, 0, 0}, {"4", 0.3, 0, 0},
                              {"3", 0.2, 0, 0}, {"2", 0.1, 0, 0}, {"1", 0, 0, 0}};
    const auto& shown = rig.steps.shown;
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("shown frame " + std::to_string(i));
        EXPECT_EQ(shown[i].step, expected[i].step);
        EXPECT_NEAR(shown[i].dive, expected[i].dive, 1e-9);
        EXPECT_NEAR(shown[i].roll, expected[i].roll, 1e-9);
        EXPECT_NEAR(shown[i].steer, -expected[i].steer, 1e-9);
    }
    EXPECT_FALSE(rig.analysis.Running());
    EXPECT_TRUE(rig.host.Problems().empty());
}

// ---------------------------------------------------------------------------------------------
// Logged samples

// On the double A-arm with travel sensors, each sample's frame is found by iteration and its
// sensors then move as logged (within 0.01); the frame is kept for the sample, and the next pass
// over the samples reads it back without iterating.
TEST(AnimationSamples, ConvergeToTheLoggedSensorMovementsAndAreReadBack) {
    AnimationRig rig(true);
    const std::vector<AnimationRig::Sample> samples{
        {"0.00", 0.30, 0.30, 0}, {"0.05", 0.25, -0.15, 0.1}, {"0.10", -0.20, -0.10, 0}};
    rig.LoadSamples(samples);
    std::vector<std::string> times;  // the time box at each shown frame
    std::vector<std::size_t> solvesAtShown;
    std::size_t seen = 0;
    rig.onYield = [&] {
        if (rig.steps.shown.size() != seen) {
            seen = rig.steps.shown.size();
            times.push_back(rig.frmMain.SpecData[5].Text());
            solvesAtShown.push_back(rig.steps.solves.size());
        }
        if (seen >= 6) rig.AnimateOff();
    };
    rig.Run();

    const Animation& a = rig.model->animation;
    const auto& shown = rig.steps.shown;
    ASSERT_EQ(shown.size(), 6u);
    ASSERT_EQ(solvesAtShown.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const std::size_t n = i % 3;
        SCOPED_TRACE("shown frame " + std::to_string(i));
        const FrameRecord& f = shown[i];
        EXPECT_EQ(f.step, std::to_string(n + 1));
        EXPECT_EQ(times[i], samples[n].time);
        EXPECT_LT(std::fabs(f.sensorRight - samples[n].right), 0.01);
        EXPECT_LT(std::fabs(f.sensorLeft - samples[n].left), 0.01);
        EXPECT_NEAR(f.steer, -samples[n].steer, 1e-12);
        // The frame is the one kept for the sample.
        EXPECT_EQ(f.dive, a.AnimPointData(0, int(n) + 1, 0));
        EXPECT_EQ(f.roll, a.AnimPointData(1, int(n) + 1, 0));
    }
    // The first pass iterates (more than one solve a sample); the second reads each frame back and
    // solves it once.
    EXPECT_GT(solvesAtShown[0], kLeadSolves + 2);
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(solvesAtShown[i], solvesAtShown[i - 1] + 1) << i;
        EXPECT_EQ(shown[i].dive, shown[i - 3].dive);
        EXPECT_EQ(shown[i].roll, shown[i - 3].roll);
    }
    // A sample whose sensors move apart rolls the chassis.
    EXPECT_GT(std::fabs(shown[1].roll), 0.1);
    EXPECT_TRUE(rig.host.Problems().empty());
}

// A sample that has not converged after 20 iterations takes the previous sample's frame; the first
// sample, which has none before it, takes no motion.
TEST(AnimationSamples, ASampleThatDoesNotConvergeTakesThePreviousFrameOrNone) {
    struct Case {
        const char* name;
        std::vector<AnimationRig::Sample> samples;
        std::size_t failing;  // index of the sample that cannot be reached
    };
    // The stand-in's sensors stop at 0.1 of movement: 0.5 is out of reach.
    for (const Case& c : {Case{"FirstSample", {{"0", 0.5, 0.5, 0}, {"1", 0.06, 0.04, 0}}, 0},
                          Case{"LaterSample", {{"0", 0.06, 0.04, 0}, {"1", 0.5, 0.5, 0}}, 1}}) {
        SCOPED_TRACE(c.name);
        AnimationRig rig(false);
        rig.steps.sensorStop = 0.1;
        rig.LoadSamples(c.samples);
        std::vector<std::size_t> solvesAtShown;
        std::size_t seen = 0;
        rig.onYield = [&] {
            if (rig.steps.shown.size() != seen) {
                seen = rig.steps.shown.size();
                solvesAtShown.push_back(rig.steps.solves.size());
            }
            if (seen >= c.failing + 1) rig.AnimateOff();
        };
        rig.Run();

        ASSERT_EQ(rig.steps.shown.size(), c.failing + 1);
        const FrameRecord& f = rig.steps.shown.back();
        EXPECT_EQ(f.step, std::to_string(c.failing + 1));
        const std::size_t before = c.failing == 0 ? kLeadSolves : solvesAtShown[c.failing - 1];
        EXPECT_EQ(solvesAtShown.back() - before, 21u);  // 20 iteration solves, then the frame
        const Animation& a = rig.model->animation;
        for (int k = 0; k <= 2; ++k) {
            const double expected = c.failing == 0 ? 0.0 : a.AnimPointData(k, 1, 0);
            EXPECT_EQ(a.AnimPointData(k, int(c.failing) + 1, 0), expected) << k;
        }
        if (c.failing == 0) {
            EXPECT_EQ(f.dive, 0);
            EXPECT_EQ(f.roll, 0);
        } else {
            EXPECT_EQ(f.dive, rig.steps.shown[0].dive);
            EXPECT_EQ(f.roll, rig.steps.shown[0].roll);
        }
    }
}

// Without both travel sensors measured the animation is refused, switched off, and the end on
// display restored, with its suspension type. Lengths left from another suspension do not count,
// nor does a sensor whose mounts are not entered.
TEST(AnimationSamples, WithoutMeasuredTravelSensorsTheAnimationIsRefused) {
    struct Case {
        const char* name;
        const char* sensorSpec;
        double leftStaticLength;
        bool bothEnds;
        bool rightMountErased = false;
    };
    for (const Case c :
         {Case{"NoSensorsButLengthsOfAnotherSuspension", "0", 10, false}, Case{"LeftSensorUnmeasured", "1", 0, false},
          Case{"BothEndsRearShown", "0", 10, true}, Case{"RightSensorMountNotEntered", "1", 10, false, true}}) {
        SCOPED_TRACE(c.name);
        AnimationRig rig(false);
        Model& m = *rig.model;
        rig.Spec(10) = c.sensorSpec;
        if (c.rightMountErased) m.specs.PointSpecText(kFrontEnd, 19, 1) = "";
        // Lengths as a previous run left them, and as this end's set-up measures them.
        m.analysis.TravelSensorLength[kRightSide] = 10;
        m.analysis.TravelSensorLength[kLeftSide] = 10;
        rig.steps.staticSensorLength[kLeftSide] = c.leftStaticLength;
        rig.LoadSamples({{"0", 0.1, 0.1, 0}});
        if (c.bothEnds) {
            m.animation.BothEndsFlag = 1;
            rig.frmMain.Label5[2].Caption = "Squat";
            m.session.CurrentEnd = kRearEnd;
            rig.Spec(16, kRearEnd) = "1";
            rig.Spec(18, kRearEnd) = "2";
        }
        rig.host.ExpectMessage(kNoSensorMessage, MsgAnswer::Ok);
        rig.Run();

        EXPECT_TRUE(rig.host.Problems().empty());
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        EXPECT_EQ(rig.host.Prompts()[0].text, kNoSensorMessage);
        EXPECT_EQ(rig.host.Prompts()[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(m.animation.AnimationStep, 0);
        EXPECT_TRUE(rig.steps.shown.empty());
        EXPECT_EQ(rig.steps.solves.size(), kLeadSolves);
        if (c.bothEnds) {
            EXPECT_EQ(rig.steps.solves.front().end, kFrontEnd);  // the end not on display went first
            EXPECT_EQ(m.session.CurrentEnd, kRearEnd);
            EXPECT_EQ(m.session.SuspensionType, 1);
            EXPECT_EQ(m.session.SuspensionSubType, 2);
            EXPECT_EQ(m.points.SolveRearFlag, kRearEnd);
        } else {
            EXPECT_EQ(m.session.CurrentEnd, kFrontEnd);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Both ends

// Samples differ by end: front and rear.
struct EndSample {
    double frontRight, frontLeft, rearRight, rearLeft;
};

void LoadBothEnds(AnimationRig& rig, const std::vector<EndSample>& samples) {
    std::vector<AnimationRig::Sample> plain;
    for (std::size_t i = 0; i < samples.size(); ++i) plain.push_back({"t", 0, 0, 0});
    rig.LoadSamples(plain);
    Animation& a = rig.model->animation;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int n = int(i) + 1;
        a.AnimChannelData(0, n, kFrontEnd) = a.AnimChannelData(0, n, kRearEnd) = "t" + std::to_string(n);
        a.AnimChannelData(1, n, kFrontEnd) = Str(samples[i].frontRight);
        a.AnimChannelData(2, n, kFrontEnd) = Str(samples[i].frontLeft);
        a.AnimChannelData(1, n, kRearEnd) = Str(samples[i].rearRight);
        a.AnimChannelData(2, n, kRearEnd) = Str(samples[i].rearLeft);
    }
    a.BothEndsFlag = 1;
    rig.frmMain.Label5[2].Caption = "Squat";  // the rear end is on display
    rig.model->session.CurrentEnd = kRearEnd;
    rig.Spec(16, kRearEnd) = "0";
    rig.Spec(10, kRearEnd) = "1";
    rig.Spec(2) = "100";  // the wheelbase, which the flex is drawn along
    rig.SetRow(33, 30, 0, 0, kRearEnd);
}

// Each frame is solved for the front (not shown) and then for the rear, which alone is shown, with
// the front's frame in the chassis flex and the rear's frame in the boxes.
TEST(AnimationBothEnds, TheShownEndIsDrawnWithTheFlexOfTheOtherEnd) {
    AnimationRig rig(false);
    LoadBothEnds(rig, {{0.2, 0.1, 0.3, 0.3}, {-0.1, 0.05, 0.1, -0.2}});
    std::vector<std::string> diveBoxes;
    std::size_t seen = 0;
    rig.onYield = [&] {
        if (rig.steps.shown.size() != seen) {
            seen = rig.steps.shown.size();
            diveBoxes.push_back(rig.frmMain.SpecData[0].Text());
        }
        if (seen >= 4) rig.AnimateOff();
    };
    rig.Run();

    const Animation& a = rig.model->animation;
    const auto& shown = rig.steps.shown;
    ASSERT_EQ(shown.size(), 4u);
    std::vector<DrawingCall> flex;
    for (const DrawingCall& call : rig.drawing.Calls()) {
        if (call.name == "DrawChassisFlex") flex.push_back(call);
    }
    ASSERT_EQ(flex.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("shown frame " + std::to_string(i));
        const int n = int(i % 2) + 1;
        EXPECT_EQ(shown[i].end, kRearEnd);
        EXPECT_EQ(shown[i].step, std::to_string(n));
        EXPECT_EQ(shown[i].dive, a.AnimPointData(0, n, kRearEnd));
        EXPECT_EQ(shown[i].roll, a.AnimPointData(1, n, kRearEnd));
        EXPECT_EQ(diveBoxes[i], Format(a.AnimPointData(0, n, kRearEnd), "###.00"));
        // The rear's own sensors moved as logged.
        const double rearRight = n == 1 ? 0.3 : 0.1, rearLeft = n == 1 ? 0.3 : -0.2;
        EXPECT_LT(std::fabs(shown[i].sensorRight - rearRight), 0.01);
        EXPECT_LT(std::fabs(shown[i].sensorLeft - rearLeft), 0.01);
        // Flex: the other end's dive (8th) and roll (12th), the shown end's dive and roll (10th, 11th).
        const std::vector<double>& args = flex[i].args;
        EXPECT_EQ(args[7], double(CSng(a.AnimPointData(0, n, kFrontEnd))));
        EXPECT_EQ(args[11], double(CSng(a.AnimPointData(1, n, kFrontEnd))));
        EXPECT_EQ(args[9], shown[i].dive);
        EXPECT_EQ(args[10], shown[i].roll);
    }
    EXPECT_NE(a.AnimPointData(0, 1, kFrontEnd), a.AnimPointData(0, 1, kRearEnd));
    EXPECT_EQ(rig.model->session.CurrentEnd, kRearEnd);
}

// A sample of the end not on display that cannot be reached (its sensors stop short) takes no
// motion after its 20 iterations; the other end's frame of the same sample is still to be solved
// then, and its mark is neither shown in the motion boxes nor solved as a dive. The same holds for
// a sample whose previous one is still to be solved (a pass that starts at sample 2).
TEST(AnimationBothEnds, AFrameStillToBeSolvedIsNeverTakenAsAMotion) {
    for (const int firstStep : {1, 2}) {
        SCOPED_TRACE("from sample " + std::to_string(firstStep));
        AnimationRig rig(false);
        rig.steps.sensorStop = 0.1;
        LoadBothEnds(rig, {{0.5, 0.5, 0.05, 0.03}, {0.5, 0.4, 0.02, 0.04}});
        rig.model->animation.AnimationStep = static_cast<std::int16_t>(firstStep);
        std::vector<std::string> boxes;
        for (int i = 0; i <= 2; ++i) {
            rig.frmMain.SpecData[i].OnChange = [&rig, &boxes, i] { boxes.push_back(rig.frmMain.SpecData[i].Text()); };
        }
        rig.onYield = [&] {
            if (rig.steps.shown.size() >= 4) rig.AnimateOff();
        };
        rig.Run();
        for (int i = 0; i <= 2; ++i) rig.frmMain.SpecData[i].OnChange = nullptr;

        ASSERT_GE(rig.steps.shown.size(), 4u);
        ASSERT_FALSE(boxes.empty());
        for (const std::string& box : boxes) EXPECT_GT(Val(box), kAnimUnsolvedLimit) << box;
        for (const SolveRecord& solve : rig.steps.solves) {
            EXPECT_GT(solve.dive, kAnimUnsolvedLimit);
            EXPECT_GT(solve.roll, kAnimUnsolvedLimit);
            EXPECT_GT(solve.steer, kAnimUnsolvedLimit);
        }
        // The front, out of reach, took no motion; the rear reached its sensors.
        const Animation& a = rig.model->animation;
        EXPECT_EQ(a.AnimPointData(0, firstStep, kFrontEnd), 0.0);
        EXPECT_EQ(a.AnimPointData(1, firstStep, kFrontEnd), 0.0);
        for (const FrameRecord& f : rig.steps.shown) EXPECT_EQ(f.end, kRearEnd);
    }
}

// Switching the animation off, or the program closing, while the run waits (here in a both-ends
// animation, waiting with the end not on display current) ends the run on the end on display. A
// refresh asked for meanwhile then runs on that end; once the program is closing it is dropped.
TEST(AnimationBothEnds, SwitchedOffOrClosingDuringTheWaitRestoresTheEndOnDisplay) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "program closing" : "Animate-Off");
        AnimationRig rig(false);
        Model& m = *rig.model;
        LoadBothEnds(rig, {{0.2, 0.1, 0.3, 0.3}, {-0.1, 0.05, 0.1, -0.2}});
        rig.Spec(16, kRearEnd) = "1";  // a strut at the rear
        std::size_t seen = 0;
        int idle = 0;
        std::size_t solvesAtStop = 0;
        int endWhileWaiting = -1;
        bool stopped = false;
        rig.onYield = [&] {
            if (m.animation.StepByStep == 0 && !stopped) rig.SingleStep();
            if (stopped) return;
            if (rig.steps.shown.size() != seen) {
                seen = rig.steps.shown.size();
                idle = 0;
                return;
            }
            if (seen == 0 || ++idle < 20) return;
            endWhileWaiting = m.session.CurrentEnd;
            solvesAtStop = rig.steps.solves.size();
            std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
            rig.analysis.CalculateSuspension(mode, first, second, job, reference);  // the refresh waits
            EXPECT_EQ(rig.analysis.WaitingRequests(), 1);
            if (closing) {
                m.session.ProgramClosing = 1;
            } else {
                rig.AnimateOff();
            }
            stopped = true;
        };
        rig.Run();

        EXPECT_EQ(endWhileWaiting, kFrontEnd);
        EXPECT_EQ(m.animation.AnimationStep, 0);
        EXPECT_EQ(m.session.CurrentEnd, kRearEnd);
        EXPECT_EQ(m.session.SuspensionType, 1);
        EXPECT_EQ(m.points.SolveRearFlag, kRearEnd);
        EXPECT_FALSE(rig.analysis.Running());
        EXPECT_EQ(rig.analysis.WaitingRequests(), 0);
        if (closing) {
            EXPECT_EQ(rig.steps.solves.size(), solvesAtStop);
        } else {
            // The refresh ran afterwards, on the rear.
            ASSERT_GT(rig.steps.solves.size(), solvesAtStop);
            for (std::size_t i = solvesAtStop; i < rig.steps.solves.size(); ++i) {
                EXPECT_EQ(rig.steps.solves[i].end, kRearEnd);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The live link

using test_support::SampleBytes;

// The live link as the animate tool starts it: one sample of "0" texts, not solved, the run
// waiting for samples; the logger streams time, distance, engine speed, steering and the two
// front shocks.
void StartLiveLink(AnimationRig& rig) {
    Model& m = *rig.model;
    DdeClientFields& dde = m.session.LoggerClient;
    dde.DDEML_AdvReq_Active = -1;
    dde.DDEML_Time_Valid = -1;
    dde.DDEML_Dist_Valid = -1;
    dde.DDEML_EngRPM_Valid = -1;
    dde.DDEML_Steering_Valid = -1;
    dde.DDEML_LF_Valid = -1;
    dde.DDEML_RF_Valid = -1;
    dde.SampleCount = 6;
    Animation& a = m.animation;
    a.AnimSampleCount = 1;
    a.SizeSamples(1);
    for (int end = 0; end <= 1; ++end) {
        for (int channel = 0; channel <= 3; ++channel) a.AnimChannelData(channel, 1, end) = "0";
        a.AnimPointData(0, 1, end) = kAnimUnsolved;
    }
    a.AnimTimeData(0, 1) = a.AnimTimeData(1, 1) = "0";
    a.AnimationSource = kAnimFile15OrLive;
    a.StepByStep = 1;
    a.StepGo = 0;
    a.AnimationStep = 1;
}

// Each sample that arrives releases exactly one frame, solved to the sample's shock movements and
// shown with its distance, engine speed and the logged-data panel; between samples the run waits.
TEST(AnimationLiveLink, EachSampleReleasesExactlyOneFrame) {
    AnimationRig rig(true);
    StartLiveLink(rig);
    Model& m = *rig.model;
    // time, distance, engine speed, steering, left-front and right-front shock
    const std::vector<std::vector<double>> samples{
        {1.5, 12.5, 3000, 0.1, 0.2, 0.3}, {1.6, 13, 3100, 0, -0.1, 0.15}, {1.7, 14, 3200, 0, 0.25, 0.25}};
    std::vector<std::pair<int, int>> panel;  // (sample, part) of each panel drawing
    rig.analysis.DrawLoggedDataPanel = [&] { panel.push_back({m.animation.PanelSample, m.animation.LoggedPanelPart}); };

    std::vector<double> buffer;
    std::size_t delivered = 0;
    std::vector<std::string> captions;
    int idle = 0;
    std::size_t solvesIdle = 0;
    rig.onYield = [&] {
        const std::size_t shown = rig.steps.shown.size();
        if (shown == 0) return;              // the link's first sample ("0") is not shown yet
        if (shown != delivered + 1) return;  // a frame is being worked out
        if (delivered < samples.size()) {
            captions.push_back(rig.frmMain.Label12[4].Caption() + "|" + rig.frmMain.Label12[3].Caption());
            EXPECT_EQ(OnAdvData(m, buffer, SampleBytes(samples[delivered])), kDdeFack);
            ++delivered;
            return;
        }
        if (idle == 0) solvesIdle = rig.steps.solves.size();
        if (++idle == 300) {
            captions.push_back(rig.frmMain.Label12[4].Caption() + "|" + rig.frmMain.Label12[3].Caption());
            EXPECT_EQ(rig.steps.solves.size(), solvesIdle);  // nothing solved while no sample came
            rig.AnimateOff();
        }
    };
    rig.Run();

    const auto& shown = rig.steps.shown;
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t k = 1; k < 4; ++k) {
        SCOPED_TRACE("sample " + std::to_string(k));
        const std::vector<double>& s = samples[k - 1];
        EXPECT_LT(std::fabs(shown[k].sensorRight - s[5]), 0.01);
        EXPECT_LT(std::fabs(shown[k].sensorLeft - s[4]), 0.01);
        EXPECT_NEAR(shown[k].steer, -s[3], 1e-12);
        EXPECT_EQ(shown[k].step, "1");
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Distance:  0|Eng RPM:   0", "Distance:   12.5|Eng RPM:    3000",
                                        "Distance:   13|Eng RPM:    3100", "Distance:   14|Eng RPM:    3200"}));
    std::vector<std::pair<int, int>> expectedPanel;
    for (int frame = 0; frame < 4; ++frame) {
        for (int part : {1, -1, 0}) expectedPanel.push_back({1, part});
    }
    EXPECT_EQ(panel, expectedPanel);
    EXPECT_EQ(m.animation.StepByStep, 1);
    EXPECT_TRUE(rig.host.Problems().empty());
}

}  // namespace
}  // namespace kv::test
