// The run's shared subroutines, its completion messages and its error exit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis_rig.h"

namespace kv {
void PrintTo(const RunBinding& b, std::ostream* os) {
    *os << "{side " << b.side << ", status " << b.solveStatus << ", " << b.location
        << (b.duringGains ? ", gains}" : "}");
}
}  // namespace kv

namespace kv::test {
namespace {

const std::string kBindingHead = "'Binding' conditions were encountered at the following conditions/locations:\r";
const std::string kBindingExplanation =
    "\r\rBinding occurs where links must stretch (for example, when a 10'' Tie Rod must be 11'' long to stay "
    "connected to the spindle at some severe steering angle).  Calculations resulting from Binding conditions are "
    "NOT ACCURATE.";

// Records a binding with the given status where the moved-wheel step of the named pass and side
// would (pass 1 of the gain step is "MovedWheel 1 <side>").
void BindAt(AnalysisRig& rig, const std::string& step, int status, int times = 1) {
    auto count = std::make_shared<int>(0);
    rig.steps.hook = [=](const std::string& s, AnalysisRun& run) {
        if (s != step || *count >= times) return;
        ++*count;
        run.points.SolveStatus = static_cast<std::int16_t>(status);
        run.RecordBinding();
    };
}

// ---------------------------------------------------------------------------------------------
// Binding

TEST(Binding, NamesEachStatusByTheLocationThatFailed) {
    struct Case {
        int status, type, end, linkSolveStep;
        const char* name;
    };
    for (const Case c :
         {Case{10, 0, 0, 0, "Lower Control Arm"}, Case{4, 0, 0, 0, "Upper Control Arm"},
          Case{4, 8, 1, 0, "Upper Control Arm"}, Case{4, 1, 0, 0, "Strut"}, Case{3, 0, 0, 0, "Steering Tie Rod"},
          Case{3, 9, 1, 0, "Tie Rod"}, Case{20, 0, 0, 0, "Upper Control Arm"},
          Case{41, 0, 0, 0, "Lower Control Arm Mount"}, Case{43, 0, 0, 0, "Upper Control Arm Mount"},
          Case{46, 0, 0, 0, "Push Rod"}, Case{61, 0, 0, 0, "Bell Crank"}, Case{99, 1, 0, 0, "Steering Linkage"},
          Case{99, 4, 0, 0, "Steering Linkage"}, Case{99, 4, 0, 1, "Linkage"}, Case{99, 0, 1, 0, "Linkage"},
          Case{7, 0, 0, 0, "Linkage"}}) {
        AnalysisRig rig;
        auto run = rig.MakeRun();
        rig.model->points.SolveStatus = static_cast<std::int16_t>(c.status);
        rig.model->session.SuspensionType = static_cast<std::int16_t>(c.type);
        rig.model->points.SolveRearFlag = static_cast<std::int16_t>(c.end);
        run->LinkSolveStep = static_cast<std::int16_t>(c.linkSolveStep);
        EXPECT_EQ(run->BindingName(), c.name) << "status " << c.status << " type " << c.type << " end " << c.end;
    }
}

TEST(Binding, LineAndMessageOfABindingInTheGainStep) {
    AnalysisRig rig;
    BindAt(rig, "MovedWheel 1 2", 4);
    const std::string line = "\r    Left Upper Control Arm (while doing gain calculations)";
    rig.host.ExpectMessage("", MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 0);
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    const Prompt& box = rig.host.Prompts()[0];
    EXPECT_EQ(box.text, kBindingHead + line + kBindingExplanation);
    EXPECT_EQ(box.buttons, MsgButtons::OkOnly);
    EXPECT_FALSE(box.title.has_value());  // the application's title
    EXPECT_EQ(rig.frmMain.Label11.Caption(), "Binding Occured\rResults Not Accurate");
    EXPECT_TRUE(rig.frmMain.Label11.Visible());
}

TEST(Binding, LinkageOfAFrontStrutOutsideTheGainStep) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 1);
    rig.SetRow(kFrontEnd, 6, "5");  // the tie rod entered
    rig.SetRow(kFrontEnd, 7, "6");
    int calls = 0;
    rig.steps.hook = [&](const std::string& s, AnalysisRun& run) {
        if (s == "MovedWheel 2 1" && ++calls == 2) {  // the second is in the display step
            run.points.SolveStatus = kSolveLinkageFailed;
            run.RecordBinding();
        }
    };
    rig.host.ExpectMessage("", MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 0);
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(rig.host.Prompts()[0].text, kBindingHead + "\r     Steering Linkage" + kBindingExplanation);
}

TEST(Binding, SteeringBindingsAreDroppedWhileASteeringCellIsBlank) {
    struct Case {
        int status;
        bool listed;
    };
    for (const Case c : {Case{3, false}, Case{99, false}, Case{10, true}, Case{4, true}}) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        AnalysisRig rig;  // no tie-rod cells entered
        BindAt(rig, "MovedWheel 2 2", c.status);
        if (c.listed) rig.host.ExpectMessage("", MsgAnswer::Ok);
        rig.Run(0, 0, 0, 0, 0);
        EXPECT_EQ(rig.host.Prompts().size(), c.listed ? 1u : 0u);
        EXPECT_EQ(rig.frmMain.Label11.Visible(), c.listed);
        EXPECT_TRUE(rig.host.Problems().empty());
    }
}

TEST(Binding, MessageIsShownOnceUntilARunEndsWithoutBinding) {
    AnalysisRig rig;
    auto bind = [&] { BindAt(rig, "MovedWheel 2 2", 10); };
    rig.host.ExpectMessage("Lower Control Arm", MsgAnswer::Ok);
    for (int i = 0; i < 3; ++i) {
        bind();
        rig.Run(0, 0, 0, 0, 0);
        EXPECT_TRUE(rig.frmMain.Label11.Visible());
    }
    EXPECT_EQ(rig.host.Prompts().size(), 1u);

    rig.steps.hook = nullptr;
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_FALSE(rig.frmMain.Label11.Visible());

    rig.host.ExpectMessage("Lower Control Arm", MsgAnswer::Ok);
    bind();
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_EQ(rig.host.Prompts().size(), 2u);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(Binding, ABatchRunWithBindingEndsThroughTheErrorExit) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 2);
    rig.model->sweep.SolverResults(0, 21) = 0.25f;
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "LinkSolver") run.points.SolveStatus = 81;  // a link end could not be located
    };
    rig.Run(1, 1, -1, 0, 0);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"LinkSolver"}));
    EXPECT_EQ(rig.model->points.SolveStatus, kSolveRunAborted);
    // Every channel, the link fit error included: the figure an earlier step left is not this one's.
    for (int channel = 0; channel <= 21; ++channel) {
        EXPECT_EQ(rig.model->sweep.SolverResults(0, channel), ResultCell::Failed());
        EXPECT_EQ(rig.model->sweep.SolverResults(1, channel), ResultCell::Failed());
    }
    EXPECT_TRUE(rig.host.Prompts().empty());
}

// ---------------------------------------------------------------------------------------------
// The iteration warning

TEST(IterationWarning, ShownOnceThenOnlyAsALabel) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 2);
    bool converge = false;
    rig.steps.hook = [&](const std::string& step, AnalysisRun& run) {
        if (step == "LinkSolver" && !converge) run.points.IterationErrorText = ".01% in 25";
    };
    const std::string text =
        "An error greater than .01% in 25 attempts for a solution occurred during calculations.  This means the "
        "calculations could not arrive at a solution where all answers were better than this.  To change the "
        "limits for these calculations, click on Preferences at the top of the Main Screen.";
    rig.host.ExpectMessage(text, MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 1);
    rig.Run(0, 0, 0, 0, 1);
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(rig.host.Prompts()[0].text, text);
    EXPECT_EQ(rig.frmMain.Label13.Caption(), "Error over .01% in 25 attempts occurred.");
    EXPECT_TRUE(rig.frmMain.Label13.Visible());

    converge = true;
    rig.Run(0, 0, 0, 0, 1);
    EXPECT_FALSE(rig.frmMain.Label13.Visible());
    converge = false;
    rig.host.ExpectMessage(text, MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 1);
    EXPECT_EQ(rig.host.Prompts().size(), 2u);
    EXPECT_TRUE(rig.host.Problems().empty());
}

// ---------------------------------------------------------------------------------------------
// The error exit

TEST(ErrorExit, AFaultingBatchRunMarksEveryChannelAndDisturbsNothingElse) {
    AnalysisRig rig;
    Model& m = *rig.model;
    for (int side = 0; side <= 4; ++side) {
        for (int channel = 0; channel <= 21; ++channel) m.sweep.SolverResults(side, channel) = 1.5f;
    }
    m.sweep.SolverWheelTravel[0] = 1.0;
    m.sweep.SolverWheelTravel[1] = 1.0;
    rig.frmMain.Label10[0].Caption = "Camber Gain: .10";
    rig.frmMain.Picture1.Line(At{0, 0}, At{1, 1});
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        // A statement of the side's results fails: the step's error rule sets the flag and goes on.
        if (step == "SideResults 2 2") run.Guard([] { (void)Div(1, 0); });
    };
    rig.Run(1, 0, -1, 0, 0);

    EXPECT_EQ(rig.log, IndependentStep(true));  // no channels, no turn radius
    EXPECT_EQ(m.points.SolveStatus, kSolveRunAborted);
    EXPECT_FALSE(rig.frmMain.mnuAdjust.Enabled());
    for (int side = 0; side <= 4; ++side) {
        for (int channel = 0; channel <= 21; ++channel) {
            const ResultCell expected = side <= 1 ? ResultCell::Failed() : ResultCell(1.5f);
            EXPECT_EQ(m.sweep.SolverResults(side, channel), expected) << side << ", " << channel;
        }
    }
    EXPECT_FALSE(m.sweep.SolverWheelTravel[0]);
    EXPECT_FALSE(m.sweep.SolverWheelTravel[1]);
    EXPECT_EQ(rig.frmMain.Label10[0].Caption(), "Camber Gain: .10");
    EXPECT_EQ(rig.frmMain.Picture1.Drawing().Ops().size(), 1u);
    EXPECT_TRUE(rig.host.Prompts().empty());
}

TEST(ErrorExit, AFaultingInteractiveRunClearsTheDrawingAndCaptionsWithoutItsMessages) {
    AnalysisRig rig;
    Model& m = *rig.model;
    m.sweep.SolverResults(0, 0) = 1.5f;
    for (int i = 0; i <= 12; ++i) rig.frmMain.Label10[i].Caption = "x";
    rig.frmMain.Picture1.Line(At{0, 0}, At{1, 1});
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "MovedWheel 1 2") {
            run.points.SolveStatus = 10;  // a binding, whose message the error exit leaves out
            run.RecordBinding();
        }
        // A fault that escapes a step still counts.
        if (step == "DisplayStepCaptions") throw RunFault(FaultCode::Overflow);
    };
    rig.Run(0, 0, 0, 0, 0);

    // The flag is tested after the turn radius: no result display, no chassis drawing.
    EXPECT_EQ(rig.log.back(), "ShowTurnRadius");
    EXPECT_EQ(m.points.SolveStatus, kSolveRunAborted);
    EXPECT_EQ(rig.frmMain.Picture1.Drawing().Ops().size(), 0u);
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(rig.frmMain.Label10[i].Caption(), "");
    EXPECT_EQ(rig.frmMain.Label10[10].Caption(), "x");
    EXPECT_FALSE(rig.frmMain.mnuAdjust.Enabled());
    EXPECT_EQ(rig.frmMain.ScreenMousePointer(), kPointerDefault);
    EXPECT_FALSE(rig.host.Busy());
    EXPECT_EQ(m.sweep.SolverResults(0, 0), ResultCell(1.5f));
    EXPECT_TRUE(rig.host.Prompts().empty());

    // The next run that gets to its display enables the menu again.
    rig.steps.hook = nullptr;
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_TRUE(rig.frmMain.mnuAdjust.Enabled());
}

TEST(ErrorExit, TheFlagIsTestedAfterThePasses) {
    AnalysisRig rig;
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "SideLinkRows 2 1") run.RunErrorFlag = 1;
    };
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_EQ(rig.log, IndependentStep(true));  // no gain block
    EXPECT_EQ(rig.model->points.SolveStatus, kSolveRunAborted);
}

// ---------------------------------------------------------------------------------------------
// The summary a caller reads

TEST(RunSummary, ACleanRunCompletesWithNothingToReport) {
    AnalysisRig rig;
    rig.Run(0, 0, 0, 0, 0);
    const RunSummary& r = rig.summary;
    EXPECT_EQ(r.ending, RunEnding::Completed);
    EXPECT_EQ(r.solveStatus, 0);
    EXPECT_TRUE(r.bindings.empty());
    EXPECT_EQ(r.iterationError, "");
    EXPECT_EQ(r.faultNumber, 0);
    EXPECT_EQ(r.message, "");
    EXPECT_TRUE(r.Clean());
}

// An interactive run with bindings completes (its results are shown, marked not accurate); the
// summary names each binding in the order recorded and carries the iteration warning.
TEST(RunSummary, ABindingRunNamesWhereItBound) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 2);
    int n = 0;
    rig.steps.hook = [&](const std::string& step, AnalysisRun& run) {
        if (step == "LinkSolver") run.points.IterationErrorText = ".01% in 25";
        if (step == "LinkSolver" && n++ == 0) run.points.SolveStatus = 81;  // recorded as the linkage (99)
    };
    rig.host.ExpectMessage("An error greater than .01% in 25", MsgAnswer::Ok);
    rig.host.ExpectMessage("", MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 0);
    const RunSummary& r = rig.summary;
    EXPECT_EQ(r.ending, RunEnding::Completed);
    ASSERT_EQ(r.bindings.size(), 1u);
    EXPECT_EQ(r.bindings[0], (RunBinding{0, kSolveLinkageFailed, "Linkage", true}));
    EXPECT_EQ(r.iterationError, ".01% in 25");
    EXPECT_EQ(r.message, "Binding: Linkage");
    EXPECT_FALSE(r.Clean());

    // On an independent suspension the side is kept: pass 2 of the right side binds in the gain
    // step and again in the display step. A run with only the warning says so.
    AnalysisRig sides;
    BindAt(sides, "MovedWheel 2 1", 10, 2);
    sides.host.ExpectMessage("", MsgAnswer::Ok);
    sides.Run(0, 0, 0, 0, 0);
    EXPECT_EQ(sides.summary.bindings,
              (std::vector<RunBinding>{{1, 10, "Lower Control Arm", true}, {1, 10, "Lower Control Arm", false}}));
    EXPECT_EQ(sides.summary.message, "Binding: Right Lower Control Arm");

    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "LinkSolver") run.points.IterationErrorText = ".01% in 25";
    };
    rig.Run(0, 0, 0, 0, 0);  // the warning was shown once already: only the label now
    EXPECT_TRUE(rig.summary.bindings.empty());
    EXPECT_EQ(rig.summary.message, "Error over .01% in 25 attempts occurred.");
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(RunSummary, TheErrorExitGivesTheFirstFaultOrTheBatchBinding) {
    AnalysisRig rig;
    rig.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "SideResults 2 2") {
            run.Guard([] { (void)Div(1, 0); });
            run.Guard([] { throw RunFault(FaultCode::Overflow); });
        }
    };
    rig.Run(1, 0, -1, 0, 0);
    EXPECT_EQ(rig.summary.ending, RunEnding::ErrorExit);
    EXPECT_EQ(rig.summary.solveStatus, kSolveRunAborted);
    EXPECT_EQ(rig.summary.faultNumber, 11);
    EXPECT_EQ(rig.summary.faultText, "Division by zero");
    EXPECT_EQ(rig.summary.message, "Division by zero");

    // A fault that escapes the run's rule is reported the same way.
    rig.steps.hook = [](const std::string& step, AnalysisRun&) {
        if (step == "DisplayStepCaptions") throw RunFault(FaultCode::Overflow);
    };
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_EQ(rig.summary.ending, RunEnding::ErrorExit);
    EXPECT_EQ(rig.summary.message, "Overflow");

    // A batch run that binds has no valid results.
    AnalysisRig batch;
    batch.SetType(kFrontEnd, 2);
    batch.steps.hook = [](const std::string& step, AnalysisRun& run) {
        if (step == "LinkSolver") run.points.SolveStatus = 81;
    };
    batch.Run(1, 1, -1, 0, 0);
    EXPECT_EQ(batch.summary.ending, RunEnding::ErrorExit);
    EXPECT_EQ(batch.summary.bindings, (std::vector<RunBinding>{{0, kSolveLinkageFailed, "Linkage", false}}));
    EXPECT_EQ(batch.summary.faultNumber, 0);
    EXPECT_EQ(batch.summary.message, "Binding: Linkage");
}

// ---------------------------------------------------------------------------------------------
// Subroutines

TEST(Subroutines, ChooseMagnitudeFormat) {
    AnalysisRig rig;
    auto run = rig.MakeRun();
    for (const auto& [value, mask] : std::vector<std::pair<double, std::string>>{{1000, "######.0"},
                                                                                 {1000.01, "######0"},
                                                                                 {-2500, "######0"},
                                                                                 {100, "######.00"},
                                                                                 {100.5, "######.0"},
                                                                                 {-150, "######.0"},
                                                                                 {0, "######.00"}}) {
        run->MagnitudeValue = value;
        run->ChooseMagnitudeFormat();
        EXPECT_EQ(run->MagnitudeFormat, mask) << value;
    }
}

// Half tracks of 30 (T = 60): lateral T (s1 - s2) / (2 (s1 + s2)), height T s1 s2 / (s1 + s2).
// Slopes of equal size and opposite sign give parallel lines, also where rounding leaves their sum
// a hair from 0 (the parallelogram's slopes of 1 in 8 come back as 0.125 and -0.125 + 3e-17); a sum
// well clear of rounding is a crossing, however far out. Level lines are one line, the ground, with
// no single crossing either: no roll centre (exact zeros clear the flag as well).
TEST(Subroutines, RollCenterFromSlopes) {
    struct Case {
        double s1, s2;
        std::optional<double> lateral, height;
        int flag;
    };
    const std::optional<double> none;
    for (const Case c : {
             Case{0.1, 0.1, 0.0, 3.0, 1},
             Case{0.2, 0.1, 10.0, 4.0, 1},
             Case{0, 0, none, none, 0},
             Case{0.1, -0.1, none, none, 1},
             Case{0.125, -0.125 + 3e-17, none, none, 1},
             Case{-0.125 + 3e-16, 0.125, none, none, 1},
             // Level to rounding: one line, the ground.
             Case{1e-17, -3e-18, none, none, 1},
             // s1 + s2 = 1e-4: lateral 60 x 0.1999 / 2e-4 = 59970, height 60 x -0.00999 / 1e-4 = -5994.
             // A far crossing is a figure.
             Case{0.1, -0.0999, 59970.0, -5994.0, 1},
         }) {
        SCOPED_TRACE(std::to_string(c.s1) + ", " + std::to_string(c.s2));
        AnalysisRig rig;
        auto run = rig.MakeRun();
        rig.model->points.HalfTrack[1] = 30;
        rig.model->points.HalfTrack[2] = 30;
        rig.model->analysis.RollCenterSlope[1] = c.s1;
        rig.model->analysis.RollCenterSlope[2] = c.s2;
        std::optional<double> lateral = 55.0, height = 55.0;
        run->RollCenterFromSlopes(lateral, height);
        ASSERT_EQ(lateral.has_value(), c.lateral.has_value());
        ASSERT_EQ(height.has_value(), c.height.has_value());
        if (c.lateral) {
            EXPECT_NEAR(*lateral, *c.lateral, 1e-6);
        }
        if (c.height) {
            EXPECT_NEAR(*height, *c.height, 1e-6);
        }
        EXPECT_EQ(rig.model->analysis.StrutGeometryFlag, c.flag);
        EXPECT_EQ(run->RunErrorFlag, 0);
    }
}

// The roll centre is where the line rising from the left tire contact (z = -30) with slope 0.2
// meets the one rising from the right contact (z = +30) with slope 0.1 toward the centre:
// 0.2 (z + 30) = 0.1 (30 - z) gives z = -10, at a height of 0.2 * 20 = 4.
TEST(Subroutines, RollCenterIsTheCrossingOfTheTwoLines) {
    const double s1 = 0.2, s2 = 0.1, h = 30;
    const double z = h * (s2 - s1) / (s1 + s2);
    AnalysisRig rig;
    auto run = rig.MakeRun();
    rig.model->points.HalfTrack[1] = h;
    rig.model->points.HalfTrack[2] = h;
    rig.model->analysis.RollCenterSlope[1] = s1;
    rig.model->analysis.RollCenterSlope[2] = s2;
    std::optional<double> lateral = 0.0, height = 0.0;
    run->RollCenterFromSlopes(lateral, height);
    ASSERT_TRUE(lateral && height);
    EXPECT_NEAR(std::fabs(*lateral), std::fabs(z), 1e-12);
    EXPECT_NEAR(*height, s1 * (z + h), 1e-12);
    EXPECT_NEAR(*height, s2 * (h - z), 1e-12);
}

TEST(Subroutines, RollCenterOfASolidAxleIsLeftAlone) {
    AnalysisRig rig;
    auto run = rig.MakeRun();
    rig.model->session.SuspensionType = 3;
    rig.model->analysis.RollCenterSlope[1] = 0.1;
    std::optional<double> lateral = 5.0, height = 6.0;
    run->RollCenterFromSlopes(lateral, height);
    EXPECT_EQ(lateral, 5.0);
    EXPECT_EQ(height, 6.0);
}

TEST(Subroutines, SwingArmsAndStaticResults) {
    AnalysisRig rig;
    Model& m = *rig.model;
    auto run = rig.MakeRun(1);
    run->Side = 2;
    m.points.HalfTrack[2] = 30;
    m.points.HalfTrack[1] = 30;
    m.points.TireDiameter[2] = 20;
    // The reference step's wheel: its contact at the half track, its centre not moved fore and aft.
    rig.kernel.ScrubTerm[2] = 30;
    rig.kernel.InstantCentres[2].Y = 6;
    rig.kernel.InstantCentres[2].Z = 27;
    m.analysis.SideViewCentres(2, 1) = 12;
    m.analysis.SideViewCentres(2, 2) = 5;
    m.analysis.AntiDive[2] = 20;
    m.analysis.AntiSquat[2] = 30;
    m.analysis.RollCenterSlope[1] = 0.1;
    m.analysis.RollCenterSlope[2] = 0.1;
    m.points.SolveRearFlag = 1;

    // From (30, 10) to (27, 6): 3-4-5; from (0, 10) to (12, 5): 5-12-13.
    EXPECT_DOUBLE_EQ(run->FrontSwingArmLength().value_or(-1), 5);
    EXPECT_DOUBLE_EQ(run->SideSwingArmLength().value_or(-1), 13);

    run->StoreStaticResults();
    EXPECT_EQ(rig.kernel.InstantCentresB[2].Y, 6);
    EXPECT_EQ(rig.kernel.InstantCentresB[2].Z, 27);
    EXPECT_EQ(m.analysis.StaticAntiDive[2], 20);
    EXPECT_EQ(m.analysis.StaticAntiSquat[2], 30);
    EXPECT_DOUBLE_EQ(m.analysis.StaticFrontSwingArm[2].value_or(-1), 5);
    EXPECT_DOUBLE_EQ(m.analysis.StaticSideSwingArm[2].value_or(-1), 13);
    EXPECT_NEAR(rig.kernel.RollCenterB.value(), 3, 1e-12);
    EXPECT_NEAR(m.points.RearRollCenterHeight.value(), 3, 1e-12);
    EXPECT_NEAR(m.points.RearRollCenterLateral.value(), 0, 1e-12);

    // An interactive run's reference step (no motion, before its gain step) files it too.
    m.points.RearRollCenterHeight = 9;
    run->Interactive = 1;
    run->StoreStaticResults();
    EXPECT_NEAR(m.points.RearRollCenterHeight.value(), 3, 1e-12);
}

TEST(Subroutines, MeasureSideReferencesTellsOnWhichSideOfItsArmEachMountLies) {
    AnalysisRig rig;
    PointTable& p = rig.model->points.PointXYZ;
    auto set = [&](int n, double x, double y, double z) {
        p(n, kX) = x;
        p(n, kY) = y;
        p(n, kZ) = z;
    };
    set(1, 0, 0, 0);
    set(2, 1, 0, 0);
    set(21, 0, 1, 0);
    set(8, 0, 0, 1);
    set(9, 0, 0, -1);
    auto run = rig.MakeRun();
    run->Refs.ShockMount = 7;
    run->MeasureSideReferences();
    EXPECT_EQ(run->Refs.SpringMount, 1);
    EXPECT_EQ(run->Refs.ShockMount, 7);  // no separate shock: kept
    run->ShockUsed = 1;
    run->MeasureSideReferences();
    EXPECT_EQ(run->Refs.ShockMount, -1);

    rig.model->session.SuspensionType = 2;  // a solid axle carries its mounts with the axle
    run->Refs.SpringMount = 4;
    run->MeasureSideReferences();
    EXPECT_EQ(run->Refs.SpringMount, 4);
}

TEST(Subroutines, ShowStaticMovedRow) {
    AnalysisRig rig;
    Grid& grid = rig.frmMain.Grid1;
    auto run = rig.MakeRun();
    grid.Row = 44;
    for (int c = 2; c <= 4; ++c) grid.SetTextMatrix(44, c, "old");
    run->RowStaticValue = 1.5;
    run->RowMovedValue = 2.25;
    run->ShowStaticMovedRow();
    EXPECT_EQ(grid.TextMatrix(44, 2), "1.50");
    EXPECT_EQ(grid.TextMatrix(44, 3), "");
    EXPECT_EQ(grid.TextMatrix(44, 4), "");
    rig.frmMain.Check3D1.Value = 1;
    run->ShowStaticMovedRow();
    EXPECT_EQ(grid.TextMatrix(44, 3), "2.25");
    EXPECT_EQ(grid.TextMatrix(44, 4), ".75");
}

TEST(Subroutines, RefreshAnimationButtons) {
    AnalysisRig rig;
    auto run = rig.MakeRun();
    FrmMain& f = rig.frmMain;
    for (int stepByStep : {0, 1}) {
        SCOPED_TRACE(stepByStep);
        rig.model->animation.StepByStep = static_cast<std::int16_t>(stepByStep);
        run->RefreshAnimationButtons();
        const bool s = stepByStep == 1;
        EXPECT_TRUE(f.Command1[0].Enabled());
        EXPECT_EQ(f.Command1[1].Enabled(), s);
        EXPECT_EQ(f.Command1[2].Enabled(), !s);
        EXPECT_EQ(f.Command1[3].Enabled(), s);
        EXPECT_EQ(f.Command1[4].Enabled(), s);
        EXPECT_EQ(f.SpecData[4].Enabled(), s);
        EXPECT_EQ(f.SpecData[5].Enabled(), s);
        EXPECT_EQ(f.Label12[0].Enabled(), s);
        EXPECT_EQ(f.Label12[1].Enabled(), s);
    }
}

// ---------------------------------------------------------------------------------------------
// The main window as the run finds it

TEST(MainWindow, ControlsHaveTheirDesignedPlaces) {
    ScriptedHost host;
    FrmMain f(host);
    struct Place {
        Control* control;
        Control* container;
        double left, top, width, height;
    };
    for (const Place& p :
         {Place{&f.Picture1, &f.Picture2, 240, 0, 9135, 4095}, Place{&f.Label6, &f.Picture1, 0, 0, 9135, 200},
          Place{&f.Frame3D3, &f.Picture2, 240, 4100, 9135, 1830}, Place{&f.Picture11, &f.Frame3D3, 0, 360, 10335, 2175},
          Place{&f.Grid1, &f.Frame3D3, 120, 240, 8895, 1455}}) {
        SCOPED_TRACE(p.control->Name());
        EXPECT_EQ(p.control->Container(), p.container);
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Top(), p.top);
        EXPECT_EQ(p.control->Width(), p.width);
        EXPECT_EQ(p.control->Height(), p.height);
    }
    EXPECT_EQ(f.Picture3.Height(), 495);
    EXPECT_EQ(f.Picture2.Height(), 6105);
    EXPECT_EQ(f.Grid1.Rows(), 69);
    EXPECT_EQ(f.Grid1.Cols(), 9);
    EXPECT_EQ(f.Check3D1.Caption(), "Dynamic");
    EXPECT_EQ(f.Command1[0].Caption(), "Animate-Off");
    EXPECT_EQ(f.Command1[10].Caption(), "Refresh");
    EXPECT_FALSE(f.Command1.Exists(7));
    EXPECT_EQ(f.SpecData[4].Container(), &f.Picture2);
    EXPECT_FALSE(f.Label11.Visible());
    EXPECT_FALSE(f.Label13.Visible());
    EXPECT_EQ(f.Label14.Caption(), "Needs Refresh");
}

}  // namespace
}  // namespace kv::test
