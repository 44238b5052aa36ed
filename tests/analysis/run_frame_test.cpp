// The run's frame: the motion of each step, the order of the steps for each kind of call, the
// reference end, the animation hand-off and the guard against re-entry.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis_rig.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// The motion of a batch step

struct BatchMotionCase {
    const char* name;
    int first = -1, second = -1, job = 0;
    double hold0 = -999;
    const char* label0 = "";
    double hold1 = -999;
    const char* label1 = "";
    float sweep0 = 0, sweep1 = 0;
    double primary = 0, secondary = 0;
    double dive = 0, roll = 0, steer = 0;
};

class BatchMotion : public ::testing::TestWithParam<BatchMotionCase> {};

TEST_P(BatchMotion, TakesTheFirstCaseThatApplies) {
    const BatchMotionCase& c = GetParam();
    AnalysisRig rig;
    Model& m = *rig.model;
    m.points.Dive = m.points.Roll = m.points.Steer = 99;  // every case writes all three
    m.sweep.HoldValues[0] = c.hold0;
    m.sweep.HoldLabels[0] = c.label0;
    m.sweep.HoldValues[1] = c.hold1;
    m.sweep.HoldLabels[1] = c.label1;
    m.sweep.SweepValues[0] = c.sweep0;
    m.sweep.SweepValues[1] = c.sweep1;
    m.session.PrimaryMotion = c.primary;
    m.session.SecondaryMotion = c.secondary;

    rig.Run(1, c.first, c.second, c.job, 0);

    ASSERT_EQ(rig.steps.motions.size(), 1u);
    const StepMotion& got = rig.steps.motions.front();
    EXPECT_DOUBLE_EQ(got.dive, c.dive);
    EXPECT_DOUBLE_EQ(got.roll, c.roll);
    EXPECT_DOUBLE_EQ(got.steer, c.steer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchMotion,
    ::testing::Values(
        BatchMotionCase{.name = "SweepRoll", .first = 0, .sweep0 = 2, .roll = 2},
        BatchMotionCase{
            .name = "SweepDiveAndSteer", .first = 1, .second = 2, .sweep0 = 3, .sweep1 = 4, .dive = 3, .steer = -4},
        BatchMotionCase{
            .name = "SameKindTwiceSecondWins", .first = 0, .second = 0, .sweep0 = 1, .sweep1 = 5, .roll = 5},
        BatchMotionCase{.name = "OtherKindsApplyNothing", .first = 3, .second = -1, .sweep0 = 7, .sweep1 = 8},
        BatchMotionCase{
            .name = "Holds", .hold0 = 5, .label0 = "Roll", .hold1 = 2, .label1 = "Dive", .dive = 2, .roll = 5},
        BatchMotionCase{.name = "HoldOfAnotherLabelSteers", .hold0 = 3, .label0 = "Steer", .steer = -3},
        BatchMotionCase{.name = "Minus998IsNotHeld", .hold0 = -998, .label0 = "Roll"},
        BatchMotionCase{.name = "Minus997Point9IsHeld", .hold0 = -997.9, .label0 = "Roll", .roll = -997.9},
        BatchMotionCase{.name = "SweepOverridesHold", .first = 0, .hold0 = 5, .label0 = "Roll", .sweep0 = 7, .roll = 7},
        BatchMotionCase{.name = "HoldStaysBesideAnotherSweep",
                        .first = 1,
                        .hold0 = 5,
                        .label0 = "Roll",
                        .sweep0 = 2,
                        .dive = 2,
                        .roll = 5},
        BatchMotionCase{.name = "RideHeightPreview",
                        .job = 3,
                        .primary = 0.5,
                        .secondary = 0.01,
                        .dive = -0.5,
                        .roll = -0.57295827908797776},
        BatchMotionCase{.name = "RideHeightApply",
                        .job = 4,
                        .primary = -1,
                        .secondary = -0.02,
                        .dive = 1,
                        .roll = 1.1459165581759555},
        BatchMotionCase{
            .name = "ShimJobHasNoMotionOfItsOwn", .first = 0, .job = 1, .hold0 = 5, .label0 = "Dive", .sweep0 = 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The motions of an interactive call: reference step, gain step, display step

struct InteractiveMotionCase {
    const char* name;
    int reference;
    bool dynamic;
    bool metric;
    int gainSpecsMode;
    std::vector<StepMotion> motions;
};

class InteractiveMotion : public ::testing::TestWithParam<InteractiveMotionCase> {};

TEST_P(InteractiveMotion, ReferenceGainAndDisplaySteps) {
    const InteractiveMotionCase& c = GetParam();
    AnalysisRig rig;
    Model& m = *rig.model;
    rig.frmMain.Check3D1.Value = c.dynamic ? 1 : 0;
    m.session.MotionInputs[0] = 1.5;
    m.session.MotionInputs[1] = 2;
    m.session.MotionInputs[2] = 0.25;
    // What the boxes hold plays no part: an entry not yet committed, a refused one.
    rig.frmMain.SpecData[0].Text = "25";
    rig.frmMain.SpecData[1].Text = "abc";
    rig.frmMain.SpecData[2].Text = "";
    m.prefs.Preferences[kPrefMetric] = c.metric ? 1 : 0;
    m.prefs.GainSpecsMode = static_cast<std::int16_t>(c.gainSpecsMode);
    m.prefs.GainDive = "0.5";
    m.prefs.GainRoll = "1.5";

    EXPECT_EQ(rig.Run(0, 0, 0, 0, c.reference), 0);
    EXPECT_EQ(rig.steps.motions, c.motions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InteractiveMotion,
    ::testing::Values(
        // The reference step is the static solve, with "Dynamic" or without; the gain step takes
        // the gain motion.
        InteractiveMotionCase{"ReferenceNotDynamic", 1, false, false, 0, {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}},
        InteractiveMotionCase{
            "ReferenceNotDynamicMetric", 1, false, true, 0, {{0, 0, 0, 0}, {0, 2.5, 0, 0}, {0, 0, 0, 0}}},
        InteractiveMotionCase{
            "ReferenceNotDynamicGainSpecs", 1, false, false, 1, {{0, 0, 0, 0}, {0, 0.5, 1.5, 0}, {0, 0, 0, 0}}},
        // With it the display step takes the kept motion values, steer negated.
        InteractiveMotionCase{"ReferenceDynamic", 1, true, false, 0, {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1.5, 2, -0.25}}},
        InteractiveMotionCase{"NoReferenceGainSpecs", 0, true, false, 1, {{0, 0.5, 1.5, 0}, {0, 1.5, 2, -0.25}}},
        InteractiveMotionCase{"NoReferenceNotDynamic", 0, false, false, 0, {{0, 1, 0, 0}, {0, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The steps of each kind of call

TEST(RunSteps, InteractiveWithReferenceRunsReferenceGainAndDisplaySteps) {
    AnalysisRig rig;
    EXPECT_EQ(rig.Run(0, 0, 0, 0, 1), 0);
    const Log expected = Join({IndependentStep(true),
                               IndependentStep(true),
                               {"GainBlock", "Setup 1"},
                               IndependentStep(true),
                               {"DisplayStepCaptions", "ShowTurnRadius", "ShowMainScreenResults", "Setup 0"}});
    EXPECT_EQ(rig.log, expected);
    EXPECT_TRUE(rig.frmMain.mnuAdjust.Enabled());
    EXPECT_EQ(rig.frmMain.ScreenMousePointer(), kPointerDefault);
}

TEST(RunSteps, InteractiveWithoutReferenceRunsGainAndDisplaySteps) {
    AnalysisRig rig;
    rig.frmMain.mnuAdjust.Enabled = false;
    rig.frmMain.mnuAnimate.Enabled = false;
    rig.frmMain.mnuOptimize.Enabled = false;
    EXPECT_EQ(rig.Run(0, 0, 0, 0, 0), 0);
    const Log expected = Join({IndependentStep(true),
                               {"GainBlock", "Setup 1"},
                               IndependentStep(true),
                               {"DisplayStepCaptions", "ShowTurnRadius", "ShowMainScreenResults", "Setup 0"}});
    EXPECT_EQ(rig.log, expected);
    EXPECT_TRUE(rig.frmMain.mnuAdjust.Enabled());
    EXPECT_TRUE(rig.frmMain.mnuAnimate.Enabled());
    EXPECT_TRUE(rig.frmMain.mnuOptimize.Enabled());
}

// A batch run fills the model only: the turn's Ackermann errors and ideal angles go into the
// analysis values without the turn-radius display (which writes the main window's grid and captions).
TEST(RunSteps, BatchSweepPointIsOneStepIntoTheResultChannels) {
    AnalysisRig rig;
    AnalysisValues& v = rig.model->analysis;
    for (std::int16_t mode : {1, 2}) {
        rig.log.clear();
        // No turn (steer angles 0): the errors are the static ones and the ideal angles 0.
        v.AckermannError[1] = v.AckermannError[2] = 9;
        v.WheelAngleResultB[1] = v.WheelAngleResultB[2] = 9;
        rig.Run(mode, 1, -1, 0, 0);
        EXPECT_EQ(rig.log, Join({IndependentStep(true), {"FillSolverResults"}}));
        EXPECT_EQ(v.AckermannError[1], v.WheelAngleResultA[1]);
        EXPECT_EQ(v.AckermannError[2], v.WheelAngleResultA[2]);
        EXPECT_EQ(v.WheelAngleResultB[1], 0);
        EXPECT_EQ(v.WheelAngleResultB[2], 0);
    }
}

TEST(RunSteps, CalculationMenuJobsEndAfterThePasses) {
    struct Case {
        int job;
        bool rows;
        bool outputs;
    };
    for (const Case c : {Case{1, true, true}, Case{2, false, true}, Case{3, true, false}, Case{4, false, false}}) {
        SCOPED_TRACE("job " + std::to_string(c.job));
        AnalysisRig rig;
        rig.Run(1, 0, 0, c.job, 0);
        Log expected = IndependentStep(c.rows);
        if (c.outputs) expected.push_back("JobOutputs");
        EXPECT_EQ(rig.log, expected);
        EXPECT_EQ(rig.frmMain.ScreenMousePointer(), kPointerDefault);
    }
}

TEST(RunSteps, SolidAxleRunsTheLinkSolverAndOnePassPerStep) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 4);
    rig.Run(0, 0, 0, 0, 0);
    // No drawing set-up before the passes, but the chassis call after the display.
    const Log expected = Join({SolidStep(true),
                               {"GainBlock"},
                               SolidStep(true),
                               {"DisplayStepCaptions", "ShowTurnRadius", "ShowMainScreenResults", "Setup 0"}});
    EXPECT_EQ(rig.log, expected);
}

TEST(RunSteps, DrawingSetUpTakesBothSidesTireValuesAndTheMovedRollCentre) {
    AnalysisRig rig;
    rig.SetRow(kFrontEnd, 33, 30, 0, 0, 31, 0, 0);
    rig.SetRow(kFrontEnd, 34, 31.416, 0, 0, 62.832, 0, 0);
    rig.SetRow(kFrontEnd, 35, 8, 0, 0, 9, 0, 0);
    rig.SetEndSpec(kFrontEnd, 4, "3");  // pull rod: spring kind 2
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "GainBlock") {
            run.MovedRollCenterHeight = 2.5;
            run.MovedRollCenterLateral = -1;
        }
    };
    rig.Run(0, 0, 0, 0, 0);
    ASSERT_EQ(rig.drawing.setupArgs.size(), 2u);
    EXPECT_EQ(rig.drawing.setupArgs[0], (std::vector<double>{1, 31, 9, 20, 30, 8, 10, 2.5, -1, 2}));
    EXPECT_EQ(rig.drawing.setupArgs[1][0], 0);
}

// ---------------------------------------------------------------------------------------------
// Both ends: the other end as a reference

TEST(ReferenceEnd, OtherEndWithoutFiledResultsIsSolvedFirstAndFiled) {
    AnalysisRig rig;
    Model& m = *rig.model;
    rig.SetEndSpec(kFrontEnd, 27, "2");
    rig.SetEndSpec(kFrontEnd, 17, "5");
    m.points.EndReferenceRear = 0;  // the rear end has no roll rate yet
    rig.steps.hook = [&](const std::string& step, AnalysisRun& run) {
        if (step == "GainBlock" && run.session.CurrentEnd == kRearEnd) {
            run.kernel.RollCenterA = 3;
            run.kernel.RollCenterB = 7;
            run.points.EndReferenceRear = 50;  // as the gain block files it
        }
    };
    EXPECT_EQ(rig.Run(0, 0, 0, 0, 1), 0);

    // The rear's reference and gain steps; then the front's own reference step, gain and display.
    const std::vector<StepMotion> motions{{1, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(rig.steps.motions, motions);
    const Log expected = Join({IndependentStep(false),
                               IndependentStep(false),
                               {"GainBlock"},
                               IndependentStep(true),
                               IndependentStep(true),
                               {"GainBlock", "Setup 1"},
                               IndependentStep(true),
                               {"DisplayStepCaptions", "ShowTurnRadius", "ShowMainScreenResults", "Setup 0"}});
    EXPECT_EQ(rig.log, expected);
    EXPECT_EQ(m.points.RearRollCenterHeight, 7);
    EXPECT_EQ(m.points.RearRollCenterLateral, 3);
    EXPECT_EQ(m.session.CurrentEnd, kFrontEnd);
    EXPECT_EQ(rig.EndSpec(kFrontEnd, 17), "0");

    // A second identical call finds the rear end filed and solves only the front.
    rig.log.clear();
    rig.steps.motions.clear();
    rig.Run(0, 0, 0, 0, 1);
    EXPECT_EQ(rig.steps.motions, (std::vector<StepMotion>{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}));
}

TEST(ReferenceEnd, AFaultWhileTheOtherEndIsPendingDoesNotAbort) {
    AnalysisRig rig;
    rig.SetEndSpec(kFrontEnd, 27, "2");
    rig.model->points.RearRollCenterHeight.reset();  // incomplete: solve the rear first
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "SideResults 2 1" && run.session.CurrentEnd == kRearEnd) throw RunFault(FaultCode::DivisionByZero);
    };
    rig.Run(0, 0, 0, 0, 1);
    EXPECT_NE(rig.model->points.SolveStatus, kSolveRunAborted);
    EXPECT_EQ(rig.log.back(), "Setup 0");
}

TEST(ReferenceEnd, EndsLeftOutLoseTheirFiledRates) {
    struct Case {
        const char* ends;
        int reference;
        bool frontCleared, rearCleared;
    };
    for (const Case c : {Case{"0", 0, false, true}, Case{"0", 1, false, true}, Case{"1", 1, true, false},
                         Case{"2", 0, false, false}}) {
        SCOPED_TRACE(std::string("ends ") + c.ends + " reference " + std::to_string(c.reference));
        AnalysisRig rig;
        PointTables& p = rig.model->points;
        p.WheelRateLF = p.WheelRateRF = p.WheelRateLR = p.WheelRateRR = 100;
        rig.SetEndSpec(kFrontEnd, 27, c.ends);
        rig.Run(1, 0, 0, 0, c.reference);
        EXPECT_EQ(p.EndReferenceFront == 0, c.frontCleared);
        EXPECT_EQ(!p.WheelRateLF && !p.WheelRateRF, c.frontCleared);
        EXPECT_EQ(p.EndReferenceRear == 0, c.rearCleared);
        EXPECT_EQ(!p.WheelRateLR && !p.WheelRateRR, c.rearCleared);
        EXPECT_EQ(p.FrontRollCenterHeight, 1);  // the filed roll centres stay
    }
}

// ---------------------------------------------------------------------------------------------
// Animation

TEST(RunAnimation, UnshownFrameGoesStraightToTheAnimationStageWhichLeadsBackToTheMotionStep) {
    AnalysisRig rig;
    rig.model->animation.AnimationStep = 1;
    int stages = 0;
    rig.steps.hook = [&](const std::string& step, AnalysisRun& run) {
        if (step != "AnimationStage") return;
        if (++stages == 1) {
            run.AnimationFrameShown = 1;
            run.FrameDive = 0.5;
            run.FrameSteer = 0.25;
            rig.steps.animationAnswer = AnimationNext::MotionStep;
        } else {
            run.animation.AnimationStep = 0;  // switched off during the wait
            rig.steps.animationAnswer = AnimationNext::EndRun;
        }
    };
    rig.Run(0, 0, 0, 0, 0);

    EXPECT_EQ(rig.frmMain.Check3D1.Value, 1);
    const Log expected =
        Join({IndependentStep(true),
              {"GainBlock"},
              IndependentStep(true),
              {"ShowTurnRadius", "AnimationStage", "Setup 1"},
              IndependentStep(true),
              {"DisplayStepCaptions", "ShowTurnRadius", "ShowMainScreenResults", "Setup 0", "AnimationStage"}});
    EXPECT_EQ(rig.log, expected);
    EXPECT_EQ(rig.steps.motions.back(), (StepMotion{0, 0.5, 0, -0.25}));
    EXPECT_TRUE(rig.host.Prompts().empty());
}

TEST(RunAnimation, BothEndsStartWithTheEndNotOnDisplay) {
    AnalysisRig rig;
    Model& m = *rig.model;
    m.animation.AnimationStep = 1;
    m.animation.BothEndsFlag = 1;
    m.animation.AnimSampleCount = 2;
    m.animation.SensorTravelRatio[1] = -1;
    m.animation.SensorTravelRatio[2] = 0.3;
    m.session.LoggerClient.DDEML_AdvReq_Active = 1;
    rig.SetType(kFrontEnd, 1);
    rig.frmMain.Label5[2].Caption = "Squat";  // the rear end is on display
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_EQ(rig.steps.motions.front().end, kFrontEnd);
    EXPECT_EQ(m.session.SuspensionType, 1);
    EXPECT_EQ(m.animation.StepByStep, 1);
    EXPECT_EQ(m.animation.SensorTravelRatio[1], 0.5);
    EXPECT_EQ(m.animation.SensorTravelRatio[2], 0.3);
}

// ---------------------------------------------------------------------------------------------
// A request made during the run's own yields

TEST(RunGuard, RequestDuringAYieldWaitsUntilTheRunEnds) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 2);
    rig.steps.hook = [&](const std::string& step, AnalysisRun& run) {
        if (step == "LinkSolver") run.host.DoEvents();  // the link solver lets events through
    };
    std::int16_t nestedReference = 1;
    bool runningInside = false;
    RunSummary nested;
    rig.host.QueueDoEvents([&] {
        std::int16_t a = 0, b = 0, c = 0, d = 0;
        runningInside = rig.analysis.Running();
        nested = rig.analysis.CalculateSuspension(a, b, c, d, nestedReference);
        rig.log.push_back("request returned");
    });

    rig.Run(0, 0, 0, 0, 0);

    EXPECT_TRUE(runningInside);
    EXPECT_EQ(nested.ending, RunEnding::Deferred);  // the waiting request is not reported
    EXPECT_FALSE(nested.Clean());
    EXPECT_EQ(rig.summary.ending, RunEnding::Completed);  // the caller's own run
    EXPECT_EQ(nestedReference, 0);
    EXPECT_FALSE(rig.analysis.Running());
    EXPECT_EQ(rig.analysis.WaitingRequests(), 0);
    const Log tail{"DisplayStepCaptions", "ShowTurnRadius", "ShowMainScreenResults", "Setup 0"};
    const Log first =
        Join({{"LinkSolver", "request returned"}, PassSteps(2, true), {"GainBlock"}, SolidStep(true), tail});
    // The waiting request runs afterwards, with its reference step.
    const Log second = Join({SolidStep(true), SolidStep(true), {"GainBlock"}, SolidStep(true), tail});
    EXPECT_EQ(rig.log, Join({first, second}));
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// ---------------------------------------------------------------------------------------------
// The link-solver step of a solid axle

TEST(LinkSolverStep, AxleCamberFailedSolveAndStaticFitError) {
    AnalysisRig rig;
    Model& m = *rig.model;
    rig.SetType(kFrontEnd, 2);
    rig.SetRow(kFrontEnd, 36, -1, 0, 0, -2, 0, 0);  // static cambers
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step != "LinkSolver") return;
        // The moved axle: right wheel centre 2 higher, the centres 60 apart.
        run.points.WheelCentres(1, kY) = 12;
        run.points.WheelCentres(2, kY) = 10;
        run.points.WheelCentres(1, kZ) = 30;
        run.points.WheelCentres(2, kZ) = 30;
        run.points.LinkFitError = run.points.Dive == 0 ? 0.002 : 0.5;
        run.points.SolveStatus = 81;
    };
    rig.frmMain.Check3D1.Value = 1;  // the display step has no motion
    rig.host.ExpectMessage("", MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 0);

    const double a = -std::atan(2.0 / 60) * 57.3;
    EXPECT_DOUBLE_EQ(m.analysis.CamberAngles[1], -1 + a);
    EXPECT_DOUBLE_EQ(m.analysis.CamberAngles[2], -2 - a);
    EXPECT_EQ(m.points.SolveStatus, kSolveLinkageFailed);
    // Both steps bind; the solver's status becomes 99, named for the axle's links.
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    const std::string& text = rig.host.Prompts()[0].text;
    EXPECT_NE(text.find(":\r\r     Linkage (while doing gain calculations)\r     Linkage\r\r"), std::string::npos);
}

// The run with its own steps: what is built so far runs end to end without a fault.
TEST(RunWithItsOwnSteps, BlankSuspensionEndsThroughTheErrorExit) {
    // With nothing entered the arm pivot lines have no length: the first pass faults, and the run
    // ends through its error exit rather than showing numbers made of nothing.
    auto owned = std::make_unique<Model>();
    Model& model = *owned;
    ScriptedHost host;
    Kernel kernel(model.points, model.session, model.prefs);
    FrmMain frmMain(host);
    CalcMenuLink calcMenu;
    NullDrawingServices drawing;
    Analysis analysis(model, kernel, host, frmMain, drawing, calcMenu);
    std::int16_t mode = 1, first = 1, second = -1, job = 0, reference = 0;
    analysis.CalculateSuspension(mode, first, second, job, reference);
    EXPECT_EQ(model.points.SolveStatus, kSolveRunAborted);
    for (int channel = 0; channel < kResultChannels; ++channel) {
        EXPECT_EQ(model.sweep.SolverResults(0, channel), ResultCell::Failed()) << channel;
    }
}

}  // namespace
}  // namespace kv::test
