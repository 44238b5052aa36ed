// The frame of the analysis run: entry, the start of an end, the reference end, the end reset, the
// end's general specs, loading, and the motion steps with their passes, exits, gain step, display
// and hand-off to the animation.
#include "analysis/analysis_run.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/motion_boxes.h"
#include "analysis/type_rewrites.h"
#include "drawing/suspension_drawing.h"
#include "drawing/turn_radius.h"
#include "model/mount_pairs.h"
#include "model/run_codes.h"
#include "model/springs_choice.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Section of the vehicle and suspension specs; the rear end's block lies 30 after the front's.
constexpr int kEndSpecSection = 2;

constexpr int kPrefFrontViewLines = 7;

// The front view's construction lines run to an instant centre only this far out, in inches (times
// LengthFactor in the units in use).
constexpr double kConstructionLineReach = 300;

}  // namespace

AnalysisRun::AnalysisRun(const AnalysisContext& context, std::int16_t& runModeArg, std::int16_t& firstSweepKindArg,
                         std::int16_t& secondSweepKindArg, std::int16_t& calcJobArg, std::int16_t& referenceFirstArg)
    : model(context.model),
      kernel(context.kernel),
      host(context.host),
      frmMain(context.frmMain),
      drawing(context.drawing),
      calcMenu(context.calcMenu),
      linkSolver(context.linkSolver),
      endSpecValues(context.endSpecValues),
      sideStaticMemos(context.sideStaticMemos),
      linkRowsMemo(context.linkRowsMemo),
      pointSpecValues(context.pointSpecValues),
      noLengthMemo(context.noLengthMemo),
      derivedRowsMemo(context.derivedRowsMemo),
      steps(context.steps),
      specs(context.model.specs),
      points(context.model.points),
      values(context.model.analysis),
      session(context.model.session),
      prefs(context.model.prefs),
      animation(context.model.animation),
      sweep(context.model.sweep),
      runMode(runModeArg),
      firstSweepKind(firstSweepKindArg),
      secondSweepKind(secondSweepKindArg),
      calcJob(calcJobArg),
      referenceFirst(referenceFirstArg) {}

void AnalysisRun::EndRun() { throw RunEnd{}; }

void AnalysisRun::NoteFault(const RunFault& fault) {
    if (summary.faultNumber != 0) return;
    summary.faultNumber = fault.number();
    summary.faultText = fault.what();
}

std::string& AnalysisRun::EndSpec(int k) {
    return specs.SpecText[specs.SpecSectionStart[kEndSpecSection] + k + kEndBlockSize * session.CurrentEnd];
}

double AnalysisRun::EndSpecValue(int k) {
    const std::string& text = EndSpec(k);
    const int slot = k + kEndBlockSize * session.CurrentEnd;
    if (endSpecValues == nullptr || k < 0 || k >= kEndBlockSize || slot < 0 ||
        slot >= static_cast<int>(endSpecValues->size())) {
        return Val(text);
    }
    return (*endSpecValues)[static_cast<std::size_t>(slot)](text);
}

std::string& AnalysisRun::FrontSpec(int k) { return specs.SpecText[specs.SpecSectionStart[kEndSpecSection] + k]; }

double AnalysisRun::FrontSpecValue(int k) {
    const std::string& text = FrontSpec(k);
    if (endSpecValues == nullptr || k < 0 || k >= kEndBlockSize) return Val(text);
    return (*endSpecValues)[static_cast<std::size_t>(k)](text);
}

std::string& AnalysisRun::PointSpec(int row, int column) {
    return specs.PointSpecText(session.CurrentEnd, row, column);
}

double AnalysisRun::PointSpecValue(int end, int row, int column) {
    const std::string& text = specs.PointSpecText(end, row, column);
    if (pointSpecValues == nullptr) return Val(text);
    const auto slot = static_cast<std::size_t>((end * kPointSpecRows + row) * kPointSpecColumns + column);
    return (*pointSpecValues)[slot](text);
}

bool AnalysisRun::ShockOnSide(int side) const {
    return ShockUsed == 1 && ShockMountsEntered(specs, session.CurrentEnd, side);
}

bool AnalysisRun::TravelSensorOnSide(int side) const {
    return TravelSensorUsed == 1 && TravelSensorMountsEntered(specs, session.CurrentEnd, side);
}

bool AnalysisRun::EndOnDisplay() const {
    return animation.AnimationStep == 0 || animation.BothEndsFlag == 0 || session.CurrentEnd == ShownEnd;
}

bool AnalysisRun::ShownFrame() const {
    if (animation.AnimationStep == 0) return true;
    return EndOnDisplay() && AnimationFrameShown == 1;
}

// ---------------------------------------------------------------------------------------------
// The run, start to end.

void AnalysisRun::Execute() {
    Entry();
    if (runMode == kRunInteractive) TellMotionInUse();
    Next next = Next::StartOfEnd;
    for (;;) {
        if (next == Next::StartOfEnd) {
            StartOfEnd();
            ReferenceEnd();
            next = Next::EndReset;
        }
        if (next == Next::EndReset) {
            EndReset();
            GeneralSpecs();
            Loading();
            if (JudgeLinkLengths()) continue;
        }
        next = MotionSteps();
        if (next == Next::Done) return;
    }
}

// An animation running: tick "Dynamic", note the end on display, start a both-ends animation with
// the end that is not shown, and take the step mode from the live link.
void AnalysisRun::Entry() {
    if (animation.AnimationStep <= 0) return;
    DynamicBeforeAnimation = static_cast<std::int16_t>(frmMain.Check3D1.Value());
    Guard([&] { frmMain.Check3D1.Value = 1; });
    ShownEnd = frmMain.Label5[2].Caption() == "Squat" ? 1 : 0;
    if (animation.BothEndsFlag == 1) {
        session.CurrentEnd = static_cast<std::int16_t>(1 - ShownEnd);
        Guard([&] { session.SuspensionType = CInt(EndSpecValue(kSpecSuspType)); });
    }
    animation.StepByStep = session.LoggerClient.DDEML_AdvReq_Active != 0 ? 1 : 0;
    if (animation.AnimSampleCount > 0) {
        FrameIterations = 1;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            if (animation.SensorTravelRatio[s] <= 0) animation.SensorTravelRatio[s] = 0.5;
        }
    }
}

void AnalysisRun::StartOfEnd() {
    SpecRewrites();
    OtherEndPending = 0;
}

// Rows that the suspension type derives from others are rewritten in the end's point specs (and
// stay so, being saved with the suspension).
void AnalysisRun::SpecRewrites() {
    const int type = session.SuspensionType;
    if (!WritesTypeDerivedRows(type)) return;
    // The rows as the last writing left them give the same rows: a batch's later runs skip it.
    const int end = session.CurrentEnd;
    const double lengthFactor = prefs.LengthFactor;
    const auto row = [&](int r) -> const std::string* { return &PointSpec(r, 0); };
    DerivedRowsMemo* memo = derivedRowsMemo;
    if (memo != nullptr && memo->Holds(end, type, lengthFactor, row)) return;
    const int faults = FaultCount;
    WriteTypeDerivedRows(
        type, lengthFactor, [&](int r, int c) -> std::string& { return PointSpec(r, c); },
        [&](auto&& statement) { Guard(statement); });
    if (memo == nullptr) return;
    if (FaultCount == faults) {
        memo->Keep(end, type, lengthFactor, row);
    } else {
        memo->valid = false;
    }
}

// With both ends to analyse and a reference step asked for, the other end is solved first when its
// filed results are incomplete; otherwise the filed rates of an end left out are cleared.
void AnalysisRun::ReferenceEnd() {
    const double endsToAnalyze = FrontSpecValue(kSpecEndsToAnalyze);
    if (referenceFirst == 1 && endsToAnalyze == 2) {
        EndSpec(kSpecReferenceMark) = "0";
        const bool otherIsRear = session.CurrentEnd == kFrontEnd;
        const double rollRate = otherIsRear ? points.EndReferenceRear : points.EndReferenceFront;
        const bool rcFiled = otherIsRear ? points.RearRollCenterHeight && points.RearRollCenterLateral
                                         : points.FrontRollCenterHeight && points.FrontRollCenterLateral;
        if (rollRate == 0 || !rcFiled) {
            SavedEnd = session.CurrentEnd;
            session.CurrentEnd = static_cast<std::int16_t>(1 - session.CurrentEnd);
            OtherEndPending = 1;
        }
        return;
    }
    if (endsToAnalyze == 1) {
        points.EndReferenceFront = 0;
        points.WheelRateLF.reset();
        points.WheelRateRF.reset();
    }
    if (endsToAnalyze == 0) {
        points.EndReferenceRear = 0;
        points.WheelRateLR.reset();
        points.WheelRateRR.reset();
    }
}

void AnalysisRun::EndReset() {
    RunErrorFlag = 0;
    points.IterationErrorText.clear();
    BindingList.clear();
    BindingCount = 0;
    summary.bindings.clear();
    summary.faultNumber = 0;
    summary.faultText.clear();
    summary.noLength.clear();
    axleSlotHasLength.reset();
    springPlaced = {true, true, true};
    values.StrutGeometryFlag = 0;
    frmMain.Label14.Visible = false;
}

void AnalysisRun::GeneralSpecs() {
    Guard([&] { session.SuspensionType = CInt(EndSpecValue(kSpecSuspType)); });
    points.SolveRearFlag = session.CurrentEnd;
    Guard([&] { session.SuspensionSubType = CInt(EndSpecValue(kSpecLateralLink)); });
    Guard([&] { values.SpringsAttachTo = CInt(EndSpecValue(kSpecSpringsAttachTo)); });
    values.SolveSideFlag = SolidAxle() ? 1 : 0;
    // Springs the type cannot hold (a solid axle's push or pull rod) are a coil and shock, and
    // stay so.
    HoldEndSprings(specs, session.CurrentEnd);
    ToeSign = prefs.Preferences[kPrefToeSign] == 1 ? -1 : 1;
    if (prefs.ViewFromFront == 1) {
        RightGridColumn = 2;
        LeftGridColumn = 6;
    } else {
        RightGridColumn = 6;
        LeftGridColumn = 2;
    }
    frmMain.SetScreenMousePointer(animation.AnimationStep > 0 ? kPointerArrowHourglass : kPointerHourglass);
    RightColor = 9;
    LeftColor = 12;

    const double springs = EndSpecValue(kSpecSprings);
    SpringKind = springs == 2 ? 1 : springs == 3 ? 2 : 0;
    WriteStrutSpringRows(session.SuspensionType, springs,
                         [&](int row, int c) -> std::string& { return PointSpec(row, c); });
    ShockUsed = springs <= 0 ? 1 : 0;
    TravelSensorUsed = EndSpecValue(kSpecTravelSensor) == 1 ? 1 : 0;
    SteeringSensorUsed = EndSpecValue(kSpecSteeringSensor) == 2 ? 1 : 0;
    if (EndSpecValue(kSpecRollBar) == 1) {
        RollBarUsed = 1;
        Guard([&] { RollBarRate = CSng(EndSpecValue(kSpecRollBarRate)); });
    } else {
        RollBarUsed = 0;
        RollBarRate = 0;
    }
    if (EndSpecValue(kSpecSteering) == 1) {
        CenterLinkSteering = 1;
        ChassisPointEnd = 38;
    } else {
        CenterLinkSteering = 0;
        ChassisPointEnd = 7;
    }
    AnySteeringPointBlank();
}

// Whether a cell of the tie-rod rows (6 and 7, and with a centre link also 8 to 10) is blank.
void AnalysisRun::AnySteeringPointBlank() {
    SteeringPointBlank = 0;
    const int lastRow = 3 * CenterLinkSteering + 7;
    for (int r = 6; r <= lastRow; ++r) {
        // The row's six cells stand together: the first is looked up, the others follow it.
        const std::string* cells = &PointSpec(r, 0);
        for (int c = 0; c <= 5; ++c) {
            // A cell that starts with other than a blank holds text.
            if ((cells[c].empty() || cells[c].front() == ' ') && IsBlankText(cells[c])) {
                SteeringPointBlank = 1;
                return;
            }
        }
    }
}

void AnalysisRun::Loading() {
    if (runMode == kRunInteractive) Interactive = 1;
    // A later call of a batch works on the tables of the batch's first call.
    if (!(runMode == kRunBatchNext && calcJob == kJobNone)) {
        // The links are judged anew on the points loaded now.
        if (noLengthMemo != nullptr) noLengthMemo->valid = false;
        LoadSuspensionEnd();
    }
}

bool AnalysisRun::JudgeLinkLengths() {
    const int end = session.CurrentEnd;
    const EndLayout layout{session.SuspensionType, session.SuspensionSubType, SteeringPointBlank > 0,
                           CenterLinkSteering == 1, SpringKind};
    NoLengthMemo* memo = noLengthMemo;
    if (memo != nullptr && memo->valid && memo->end == end && memo->layout == layout) {
        // Mostly none: then nothing is copied.
        if (memo->links.noLength.empty()) {
            summary.noLength.clear();
        } else {
            summary.noLength = memo->links.noLength;
        }
        // The kernel holds the memo's judgement: both were written by the judging that made it.
        axleSlotHasLength = memo->links.axleSlotHasLength;
        springPlaced = memo->links.springPlaced;
    } else {
        summary.noLength = LinksOfNoLength(
            specs, end, [&](int row, int col) { return PointSpecValue(end, row, col); }, prefs.LengthFactor, layout);
        WorkOutAxleSlots();
        WorkOutSpringPlacement();
        if (memo != nullptr) *memo = {true, end, layout, {summary.noLength, *axleSlotHasLength, springPlaced}};
    }
    // A link left blank is an input left empty: the run goes on as for any other; so does a run
    // whose parts of no length place nothing the wheel is worked from (mostly there are none, and
    // nothing is looked through).
    const bool placing = !summary.noLength.empty() &&
                         std::any_of(summary.noLength.begin(), summary.noLength.end(), [](const LinkOfNoLength& link) {
                             return link.entered && PlacesTheEnd(link.link);
                         });
    if (!placing || SolidAxle()) return false;
    if (OtherEndPending == 1) {
        points.ClearFiledEndValues(points.SolveRearFlag);
        summary.noLength.clear();
        axleSlotHasLength.reset();
        springPlaced = {true, true, true};
        session.CurrentEnd = SavedEnd;
        OtherEndPending = 0;
        referenceFirst = 1;
        return true;
    }
    AbortRun();
}

void AnalysisRun::WorkOutAxleSlots() {
    axleSlotHasLength.emplace();
    for (int s = 0; s <= kAxleLateralBar; ++s) {
        (*axleSlotHasLength)[s] = AxleLinkSlotHasLength(summary.noLength, session.SuspensionType, s);
    }
    // The solve and the instant centres take the links as judged here.
    kernel.AxleLinkHasLength = *axleSlotHasLength;
}

void AnalysisRun::WorkOutSpringPlacement() {
    for (int side = kRightSide; side <= kLeftSide; ++side) {
        // A bell crank is placed from its rows and its rod's mount: a side without all of them
        // typed has no crank to move, and the spring no figure.
        springPlaced[static_cast<std::size_t>(side)] =
            SpringKind == 0 ||
            (SpringMountsEntered(specs, session.CurrentEnd, side) &&
             std::none_of(summary.noLength.begin(), summary.noLength.end(), [&](const LinkOfNoLength& link) {
                 return link.entered && link.side == side &&
                        (link.link == EndLink::PushRod || link.link == EndLink::PullRod);
             }));
    }
}

// ---------------------------------------------------------------------------------------------
// Motion steps

AnalysisRun::Next AnalysisRun::MotionSteps() {
    for (;;) {
        SetStepMotion();
        RunPasses();

        // The reference step is followed by a step with the gain motion.
        if (referenceFirst == 1) {
            referenceFirst = 0;
            continue;
        }

        if (ExitsAfterPasses()) return Next::Done;

        // Gain step: the gains of an interactive run, or the filed values of a pending other end.
        if (Interactive == 1 || OtherEndPending == 1) {
            Guard([&] { steps.GainBlock(*this); });
            Interactive = 0;
            if (OtherEndPending == 1) {
                points.FileRollCenter(kernel.RollCenterB, kernel.RollCenterA);
                session.CurrentEnd = SavedEnd;
                OtherEndPending = 0;
                // The end asked for starts with a reference step of its own: the other end's steps
                // used up the call's, and its static values are kept only there.
                referenceFirst = 1;
                return Next::EndReset;
            }
            continue;  // the display step
        }

        AfterDisplayStep();

        const bool skipToAnimation =
            animation.AnimationStep > 0 && (AnimationFrameShown == 0 || ShownEnd != session.CurrentEnd);
        if (!skipToAnimation) {
            if (runMode > kRunInteractive) {
                Guard([&] { steps.FillSolverResults(*this); });
                return Next::Done;
            }
            InteractiveDisplay();
        }

        const Next next = AnimationEnd();
        if (next != Next::MotionStep) return next;
    }
}

// Dive, Roll and Steer of the step: the first case that applies.
void AnalysisRun::SetStepMotion() {
    StepSideBound = {};
    auto set = [&](double dive, double roll, double steer) {
        points.Dive = dive;
        points.Roll = roll;
        points.Steer = steer;
    };
    if (Interactive == 1 && referenceFirst == 1) {
        // The reference step is the end's static solve, whatever "Dynamic" says: the static values
        // and a solid axle's filed roll centre are the values at no motion.
        set(0, 0, 0);
    } else if (Interactive == 1 && prefs.GainSpecsMode == 0) {
        set(prefs.Preferences[kPrefMetric] == 1 ? kGainDiveCentimetres : kGainDiveInches, 0, 0);
    } else if (Interactive == 1) {
        set(Val(prefs.GainDive), Val(prefs.GainRoll), 0);
    } else if (runMode > kRunInteractive && (calcJob == kJobPreviewRideHeight || calcJob == kJobApplyRideHeight)) {
        // A ride-height change: a heave and a roll given in radians.
        points.Dive = -session.PrimaryMotion;
        Guard([&] { points.Roll = Checked(-session.SecondaryMotion * kRunDegreesPerRadian); });
        points.Steer = 0;
    } else if (runMode > kRunInteractive && (calcJob == kJobPreviewChange || calcJob == kJobApplyChange)) {
        set(0, 0, 0);  // the head of the second pass gives these jobs their dive and roll
    } else if (runMode > kRunInteractive && calcJob == kJobNone) {
        SetSweepMotion();
    } else if (runMode == kRunInteractive) {
        const WorkedMotion shown = DisplayMotion();
        set(shown.dive, shown.roll, -shown.steer);
    }
}

WorkedMotion AnalysisRun::DisplayMotion() const {
    const bool dynamic = frmMain.Check3D1.Value == 1;
    if (dynamic && animation.AnimationStep > 0) return {true, FrameDive, FrameRoll, FrameSteer};
    // The boxes of the end shown: a rear has no Steer box and is worked at steer 0.
    return BoxMotion(session, session.CurrentEnd, dynamic);
}

void AnalysisRun::TellMotionInUse() {
    WriteGainCaption(frmMain, prefs);
    values.ShownMotion = DisplayMotion();
}

// A sweep step: the held motions, then the two sweep values; a later assignment wins.
void AnalysisRun::SetSweepMotion() {
    double& dive = points.Dive;
    double& roll = points.Roll;
    double& steer = points.Steer;
    dive = 0;
    roll = 0;
    steer = 0;
    for (int k = 0; k <= 1; ++k) {
        const double held = sweep.HoldValues[k];
        if (!IsHeld(held)) continue;
        if (sweep.HoldLabels[k] == "Roll") {
            roll = held;
        } else if (sweep.HoldLabels[k] == "Dive") {
            dive = held;
        } else {
            steer = -held;
        }
    }
    const std::int16_t kinds[2] = {firstSweepKind, secondSweepKind};
    for (int k = 0; k <= 1; ++k) {
        const double v = sweep.SweepValues[k];
        switch (kinds[k]) {
            case 0: roll = v; break;
            case 1: dive = v; break;
            case 2: steer = -v; break;
            default: break;
        }
    }
}

// The passes of one motion step: the link solver and one pass for a solid axle, two passes for an
// independent suspension, each over the two sides, the left first.
void AnalysisRun::RunPasses() {
    const bool solid = SolidAxle();
    if (solid) {
        LinkSolverStep();
        Pass = 2;
    } else {
        points.RollAxisHeight = 0;
        if (runMode == kRunInteractive && Interactive == 0 && OtherEndPending == 0 && ShownFrame()) DrawingSetUp(1);
        Pass = 1;
    }
    for (;;) {
        if (!solid) Guard([&] { steps.PassHead(*this); });
        SideLoop();
        if (Pass != 1) break;
        Pass = 2;
    }
}

void AnalysisRun::LinkSolverStep() {
    LinkSolveStep = 1;
    points.SolveStatus = kSolveOk;
    const int faults = FaultCount;
    Guard([&] { steps.LinkSolver(*this); });
    const bool solved = FaultCount == faults;
    if (points.SolveStatus > 0) points.SolveStatus = kSolveLinkageFailed;  // a link of the axle binds
    if (points.Dive == 0 && points.Roll == 0) {
        StaticLinkFitError = points.LinkFitError;
        // The static roll centre is the roll centre at no motion: this solve's.
        if (solved) {
            kernel.RollCenterB = MovedRollCenterHeight;
            kernel.RollCenterA = MovedRollCenterLateral;
        }
    } else {
        // A step with motion keeps the one the end filed from its solve at no motion.
        const bool rear = points.SolveRearFlag == 1;
        const std::optional<double>& height = rear ? points.RearRollCenterHeight : points.FrontRollCenterHeight;
        const std::optional<double>& lateral = rear ? points.RearRollCenterLateral : points.FrontRollCenterLateral;
        if (height && lateral) {
            kernel.RollCenterB = height;
            kernel.RollCenterA = lateral;
        }
    }
    RecordBinding();
    LinkSolveStep = 0;

    // Camber of the moved axle: the left wheel centre's Z is stored negated, so the two Z values add
    // up to the distance between the wheel centres.
    const auto& wc = points.WheelCentres;
    Guard([&] {
        AxleCamberChange =
            -Atn(Div(wc(kRightSide, kY) - wc(kLeftSide, kY), Checked(wc(kRightSide, kZ) + wc(kLeftSide, kZ)))) *
            kRoundDegreesPerRadian;
    });
    Guard([&] { values.CamberAngles[kRightSide] = Checked(points.Camber[kRightSide] + AxleCamberChange); });
    Guard([&] { values.CamberAngles[kLeftSide] = Checked(points.Camber[kLeftSide] - AxleCamberChange); });
}

// The drawing's set-up call (mode 1) before the passes, or its chassis call (mode 0) after the
// display.
void AnalysisRun::DrawingSetUp(std::int16_t mode) {
    Guard([&] {
        drawing.SetupViewAndDrawChassis(mode, points.HalfTrack[kLeftSide], Val(PointSpec(35, 3)),
                                        points.TireDiameter[kLeftSide], points.HalfTrack[kRightSide],
                                        Val(PointSpec(35, 0)), points.TireDiameter[kRightSide], MovedRollCenterHeight,
                                        MovedRollCenterLateral, SpringKind);
    });
}

void AnalysisRun::SideLoop() {
    for (Side = kLeftSide; Side >= kRightSide; --Side) {
        Guard([&] { steps.SideSetup(*this); });
        Guard([&] { steps.ChassisMotion(*this); });
        Guard([&] { steps.MovedWheel(*this); });
        Guard([&] { steps.SideResults(*this); });
        // Jobs 2 and 4 write the solved points into the specs instead.
        if (Pass == 2 && OtherEndPending != 1 && calcJob != kJobApplyChange && calcJob != kJobApplyRideHeight) {
            Guard([&] { steps.SideLinkRows(*this); });
        }
    }
}

bool AnalysisRun::ExitsAfterPasses() {
    if (RunErrorFlag == 1 && OtherEndPending == 0) AbortRun();
    if (calcJob > kJobNone) {
        frmMain.SetScreenMousePointer(kPointerDefault);
        if (calcJob == kJobPreviewChange || calcJob == kJobApplyChange) Guard([&] { steps.JobOutputs(*this); });
        return true;
    }
    return false;
}

// After the display step's passes, and in every batch run without a job.
void AnalysisRun::AfterDisplayStep() {
    if (runMode == kRunInteractive && ShownFrame()) Guard([&] { steps.DisplayStepCaptions(*this); });
    if (runMode > kRunInteractive) {
        // A batch run (a step of a sweep, a candidate of the optimiser) fills the model only: the
        // main screen keeps what the person last saw.
        Guard([&] {
            const TurnRadius turn = ComputeTurnRadius(model, false);
            values.AckermannError = turn.AckermannError;
            values.WheelAngleResultB = turn.WheelAngleResultB;
        });
    } else {
        Guard([&] {
            drawing.ShowTurnRadius(animation.BothEndsFlag, ShownEnd, AnimationFrameShown, RightGridColumn,
                                   LeftGridColumn);
        });
    }
    if (RunErrorFlag == 1 && OtherEndPending == 0) AbortRun();
    RollCenterFromSlopes(MovedRollCenterLateral, MovedRollCenterHeight);
    frmMain.mnuAdjust.Enabled = true;
    frmMain.mnuAnimate.Enabled = true;
    frmMain.mnuOptimize.Enabled = true;
}

void AnalysisRun::InteractiveDisplay() {
    // The motion of the figures about to be shown (an animation's frame), kept with them.
    TellMotionInUse();
    ConstructionLines();
    frmMain.mnuAdjust.Enabled = true;
    frmMain.Grid1.Col = 2;
    frmMain.Grid1.Row = 50;
    Guard([&] { steps.ShowMainScreenResults(*this); });
    const bool skipChassis =
        animation.AnimationStep != 0 &&
        ((animation.BothEndsFlag == 1 && session.CurrentEnd != ShownEnd) || AnimationFrameShown != 1);
    if (!skipChassis) {
        // A side whose solve bound has no wheel to draw: its points are where the solve stopped.
        for (int side = kRightSide; side <= kLeftSide; ++side) values.WheelNotPlaced[side] = StepSideBound[side];
        DrawingSetUp(0);
    }
}

// Front view of an independent suspension: dotted lines from each side's ball joints and tire
// reference point to the side's front-view instant centre.
void AnalysisRun::ConstructionLines() {
    const int type = session.SuspensionType;
    const bool independent = IsIndependent(type);
    if (!(prefs.Preferences[kPrefFrontViewLines] == 1 && session.ViewMode == kViewFront && independent)) return;
    PictureBox& pic = frmMain.Picture1;
    pic.DrawStyle = kDrawDot;

    // A centre at infinity (arm lines parallel in front view) has no lines drawn to it, as one far
    // out has none.
    const double reach = kConstructionLineReach * prefs.LengthFactor;
    const XYZ& leftCentre = kernel.InstantCentres[kLeftSide];
    // A side whose solve bound has no lines: its points are where the solve stopped.
    if (!StepSideBound[kLeftSide] && !kernel.InstantCentreDirections[kLeftSide] && leftCentre.Z < reach) {
        Guard([&] {
            const Color colour = QBColor(CInt(LeftColorOut));
            const At centre{leftCentre.Z, leftCentre.Y};
            const PointTable& left = points.LeftPointXYZ;
            pic.Line(At{LeftLowerJointX, LeftLowerJointY}, centre, colour);
            pic.Line(At{LeftUpperJointX, LeftUpperJointY}, centre, colour);
            pic.Line(At{left(20, ViewColumnX), left(20, ViewColumnY)}, centre, colour);
        });
    }
    const XYZ& rightCentre = kernel.InstantCentres[kRightSide];
    if (!StepSideBound[kRightSide] && !kernel.InstantCentreDirections[kRightSide] && rightCentre.Z < reach) {
        Guard([&] {
            const Color colour = QBColor(CInt(RightColorOut));
            const double sign = RightSign;
            const At centre{rightCentre.Z * sign, rightCentre.Y};
            const PointTable& p = points.PointXYZ;
            const int upper = type == kTypeStrut ? 4 : 43;
            for (int point : {41, upper, 20}) {
                pic.Line(At{p(point, ViewColumnX) * sign, p(point, ViewColumnY)}, centre, colour);
            }
        });
    }
    pic.DrawStyle = kDrawSolid;
}

// The end of a step: the completion messages, or the animation's next frame.
AnalysisRun::Next AnalysisRun::AnimationEnd() {
    for (;;) {
        if (animation.AnimationStep <= 0) {
            ReportRunEnd();
            return Next::Done;
        }
        if (animation.BothEndsFlag == 1 && SwitchEndPending == 1) {
            session.CurrentEnd = static_cast<std::int16_t>(std::abs(1 - ShownEnd));
            Guard([&] { session.SuspensionType = CInt(EndSpecValue(kSpecSuspType)); });
            SwitchEndPending = 0;
            return Next::StartOfEnd;
        }
        AnimationNext next = AnimationNext::EndRun;
        Guard([&] { next = steps.AnimationStage(*this); });
        switch (next) {
            case AnimationNext::EndRun: return Next::Done;
            case AnimationNext::MotionStep: return Next::MotionStep;
            case AnimationNext::StartOfEnd: return Next::StartOfEnd;
            case AnimationNext::EndSwitchCheck: break;
        }
    }
}

}  // namespace kv
