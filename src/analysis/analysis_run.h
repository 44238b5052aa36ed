#pragma once
// One call of the analysis run, `CalculateSuspension`: its five arguments, its state, the frame
// that takes it through its ends, motion steps, passes and sides, the loading of an end, and the
// subroutines and completion messages that its steps share. The entry point that callers use, with
// its guard against re-entry, is in analysis.h.
//
// The run's error rule: no run-time fault leaves the run. A statement that can fail runs under
// Guard: when it raises a RunFault its target keeps its value, `RunErrorFlag` becomes 1 and the
// next statement runs. The flag is tested at fixed points; there, unless the other end is pending,
// the run takes its error exit `AbortRun` (`SolveStatus` -33; no figure in result channels 0 to 20 of a
// batch run; a cleared drawing, empty captions and empty result cells in an interactive run, with why said over the
// drawing). Results therefore never carry an infinity or a NaN: checked arithmetic raises the fault before one is made.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "analysis/analysis_steps.h"
#include "analysis/derived_rows_memo.h"
#include "analysis/no_length_memo.h"
#include "analysis/run_state.h"
#include "analysis/run_summary.h"
#include "analysis/side_static_memo.h"
#include "drawing/drawing_services.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "kernel/link_solver.h"
#include "model/conventions.h"
#include "model/model.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

// One parsed value for each cell of the two ends' point tables (ends 0 and 1, rows 0 to 51,
// columns 0 to 6).
inline constexpr int kPointSpecRows = 52;
inline constexpr int kPointSpecColumns = 7;
using PointSpecValues = std::array<ValMemo, 2 * kPointSpecRows * kPointSpecColumns>;

// Degrees per radian as the run uses it (180 / 3.14159).
inline constexpr double kRunDegreesPerRadian = kDegreesPerRadian;

// Everything a call of the run works with. All of it outlives the call.
struct AnalysisContext {
    Model& model;
    Kernel& kernel;
    Host& host;
    FrmMain& frmMain;
    DrawingServices& drawing;
    CalcMenuLink& calcMenu;
    LinkSolver& linkSolver;
    AnalysisSteps& steps;
    // The parsed end specs, kept from run to run (none: each run parses them afresh).
    std::array<ValMemo, 2 * kEndBlockSize>* endSpecValues = nullptr;
    // The sides' set-up measurements, kept from run to run (none: each set-up measures afresh).
    SideStaticMemos* sideStaticMemos = nullptr;
    // What the link-length rows last showed (none: every run writes them).
    LinkRowsMemo* linkRowsMemo = nullptr;
    // The parsed point cells of both ends, kept from load to load (none: each load parses them).
    PointSpecValues* pointSpecValues = nullptr;
    // The last judging of the links that found every one with a length (none: every run judges).
    NoLengthMemo* noLengthMemo = nullptr;
    // The rows the type's derived rows were last written into (none: every run writes them).
    DerivedRowsMemo* derivedRowsMemo = nullptr;
};

// Thrown to end the run from wherever it stands at its error exit (AbortRun); caught only by the
// run's entry. It is not a RunFault, so no Guard stops it. The normal ends of a run (a batch run's
// channels filed, a calculation-menu job's outputs written, the completion messages) return.
struct RunEnd {};

// A swing arm in one view: the distance from the wheel at `wheelPlace` (across in the front view, fore
// and aft in the side view) and tire-radius height to the instant centre at `centrePlace` and
// `centreHeight` of the same view. Every swing arm the run shows is this one length.
double SwingArmLength(double wheelPlace, double tireRadius, double centrePlace, double centreHeight);

class AnalysisRun : public RunState {
  public:
    // The arguments are the caller's variables; the run writes only `referenceFirst`.
    AnalysisRun(const AnalysisContext& context, std::int16_t& runMode, std::int16_t& firstSweepKind,
                std::int16_t& secondSweepKind, std::int16_t& calcJob, std::int16_t& referenceFirst);
    AnalysisRun(const AnalysisRun&) = delete;
    AnalysisRun& operator=(const AnalysisRun&) = delete;

    // Runs the call to its end. Ends by returning, or by RunEnd from the error exit.
    void Execute();

    // ---- What the run works with
    Model& model;
    Kernel& kernel;
    Host& host;
    FrmMain& frmMain;
    DrawingServices& drawing;
    CalcMenuLink& calcMenu;
    LinkSolver& linkSolver;
    std::array<ValMemo, 2 * kEndBlockSize>* endSpecValues;
    SideStaticMemos* sideStaticMemos;
    LinkRowsMemo* linkRowsMemo;
    PointSpecValues* pointSpecValues;
    NoLengthMemo* noLengthMemo;
    DerivedRowsMemo* derivedRowsMemo;
    AnalysisSteps& steps;
    // Parts of the model used at every turn.
    Specs& specs;
    PointTables& points;
    AnalysisValues& values;
    Session& session;
    UserPreferences& prefs;
    Animation& animation;
    SweepResults& sweep;
    // The data-logger panel's drawing of one part (`DrawLoggedDataPanel`); none when the program
    // has no panel.
    const std::function<void()>* loggedDataPanel = nullptr;
    // The end of an animation that cannot play (`Analysis::AnimationRefused`); none when the
    // program has no main window to put back.
    const std::function<void(std::int16_t)>* animationRefused = nullptr;
    // The run was started as a person left one box for the next (`Analysis::WarningsBesideOnly`):
    // its warnings stand in their labels only.
    bool warningsBesideOnly = false;
    // How the call is going: the error exit, the bindings and the first fault of the end, as
    // recorded; the entry completes it when the call ends.
    RunSummary summary;
    // How many statements have failed under Guard in this call.
    int FaultCount = 0;
    // The sides (1 right, 2 left) whose solve bound in the motion step under way: their points are
    // where the solve stopped, so neither their linkage nor their wheel is drawn.
    std::array<bool, 3> StepSideBound{};
    // The generation of the side memo whose static points the side's set-up has just left in the
    // working table (0: none); the chassis motion that follows takes it.
    std::uint64_t SideSetupGeneration = 0;
    // AxleSlotHasLength by slot, for the summary's links of no length as they stand; none until it
    // is asked or the links are judged.
    std::optional<std::array<bool, kAxleLateralBar + 1>> axleSlotHasLength;
    // Works out axleSlotHasLength for the summary's links of no length.
    void WorkOutAxleSlots();
    // SpringPlaced by side (1 right, 2 left), for the summary's links of no length and SpringKind as
    // they stand: every side's spring is placed until the links are judged.
    std::array<bool, kLeftSide + 1> springPlaced{true, true, true};
    // Works out springPlaced for the summary's links of no length.
    void WorkOutSpringPlacement();
    // The memo of the current end and side, or none.
    SideStaticMemo* SideMemo() const;

    // ---- The arguments
    // kRunInteractive, kRunBatchFirst or kRunBatchNext (model/run_codes.h).
    std::int16_t& runMode;
    // The motions that SweepValues(0) and (1) drive: 0 roll, 1 dive, 2 steer, other none.
    std::int16_t& firstSweepKind;
    std::int16_t& secondSweepKind;
    // kJobNone, or a calculation-menu job (model/run_codes.h).
    std::int16_t& calcJob;
    // 1: start with a reference step, the end's solve at no motion (and solve the other end first
    // when it is due; the end asked for then has a reference step of its own); set to 0 when the run
    // leaves that step.
    std::int16_t& referenceFirst;

    // ---- The error rule
    // Handler 1, the run's trap: a fault in the statement is passed over (SkipOnFault) and sets the
    // run's error flag; the statement's target keeps its value and the run goes on. Handler 2, around
    // the suspension drawing, is a plain SkipOnFault: a fault is ignored and the flag left alone.
    template <class F>
    void Guard(F&& statement) {
        SkipOnFault(std::forward<F>(statement), [this](const RunFault& fault) {
            RunErrorFlag = 1;
            ++FaultCount;
            NoteFault(fault);
        });
    }
    // Keeps the end's first trapped fault for the summary.
    void NoteFault(const RunFault& fault);
    // Ends the run here: the error exit's way out from any depth.
    [[noreturn]] void EndRun();

    // ---- The specs of the current end
    // The end's vehicle spec +k: SpecText(SpecSectionStart(2) + k + 30 * CurrentEnd).
    std::string& EndSpec(int k);
    double EndSpecValue(int k);
    // Item +k of the front block's vehicle items, whatever the end, and its Val.
    std::string& FrontSpec(int k);
    double FrontSpecValue(int k);
    // Cell (row, column) of the current end's point table; the Val of a cell of an end's table.
    std::string& PointSpec(int row, int column);
    double PointSpecValue(int end, int row, int column);
    // The independent suspension types (0, 1, 8, 9) as opposed to the solid axles (2 to 7).
    bool SolidAxle() const { return IsSolidAxle(session.SuspensionType); }
    // Whether the side of the current end has a shock of its own (a layout without springs) or a
    // travel sensor, with both its mounts entered: a side without them shows no length or ratio of it.
    bool ShockOnSide(int side) const;
    bool TravelSensorOnSide(int side) const;
    // Whether the side's spring sits where the run can place it: a spring on a bell crank whose
    // push or pull rod has no length (summary.noLength), or whose crank or rod mount is not typed in
    // every cell (SpringMountsEntered), is not moved by the wheel, and the side has no spring
    // angle, spring ratio or wheel rate; the other side and every other figure are kept.
    // Worked out once for each judging of the links (springPlaced); the steps ask at every step and
    // side.
    bool SpringPlaced(int side) const { return springPlaced[static_cast<std::size_t>(side)]; }
    // Whether the end being solved is the one the main window shows: always, unless a both-ends
    // animation is solving its other end.
    bool EndOnDisplay() const;
    // Whether the step is one the animation shows (always, outside an animation): the end is the
    // one on display (EndOnDisplay), and the frame is a shown one.
    bool ShownFrame() const;

    // ---- Loading an end
    void LoadSuspensionEnd();
    // The loaded end's links of no length (links_of_no_length.h), into the summary. An independent
    // end with one that was entered and places its wheel (PlacesTheEnd) has no wheel to place: the end asked for takes
    // the error exit; the other end, solved first as a reference, files no figure (none of a run before stays) and the
    // run goes back to the end asked for (true). A solid axle goes on: its link solve binds.
    bool JudgeLinkLengths();
    // Whether the solid axle's link `slot` (0 to kAxleLateralBar) has a length: AxleLinkSlotHasLength
    // of the summary's links of no length, worked out once for each judging (the steps ask at every
    // step and side).
    bool AxleSlotHasLength(int slot) {
        if (!axleSlotHasLength) WorkOutAxleSlots();
        return axleSlotHasLength->at(static_cast<std::size_t>(slot));
    }

    // ---- Subroutines of the steps
    // Records `SolveStatus` as a binding event when it is not 0; in a batch run the binding ends
    // the run; takes the error exit whenever the error flag is set and no other end is pending.
    void RecordBinding();
    // The name of the binding location of `SolveStatus` in the binding list.
    std::string BindingName() const;
    // The side references of the arm mounts 8, 9, 25 and 54 against their arm (independent types).
    void MeasureSideReferences();
    // Keeps the side's current front-view instant centre, anti-dive, anti-squat and swing arms as
    // its static values, computes the roll centre and files it for the end. (The static trail is
    // worked from the static points, with the static caster.)
    void StoreStaticResults();
    // A side's swing arms at the step being solved: from the wheel where it stands there (the tire
    // contact's lateral place in the front view, the wheel's fore-and-aft place in the side view, at
    // tire-radius height) to the instant centre of that view; none when the arm lines do not cross in
    // that view. At rest the wheel stands at the half track and at X 0.
    std::optional<double> FrontSwingArmLength();
    std::optional<double> SideSwingArmLength();
    // How far the side's wheel has moved fore and aft at the step being solved (0 at rest): the
    // moved wheel centre's X for a solid axle (its axle lead), the moved wheel centre's X less the
    // static one's for the independent types.
    double WheelForeAft() const;
    // The roll centre's lateral offset and height from the two sides' roll-centre slopes, both
    // empty where the two lines are parallel or one line; sets `StrutGeometryFlag`. Solid axles: both outputs
    // keep their values.
    void RollCenterFromSlopes(std::optional<double>& lateralOffset, std::optional<double>& height);
    // `MagnitudeFormat` for `MagnitudeValue`.
    void ChooseMagnitudeFormat();
    static const char* MagnitudeFormatFor(double value);
    // Static value, moved value and change into columns 2, 3 and 4 of the grid's current row.
    void ShowStaticMovedRow();
    // Enables the animation controls for continuous or step-by-step play.
    void RefreshAnimationButtons();
    // During a both-ends animation, for a shown frame of the end on display: the chassis roll and
    // twist sketch between the two ends (the main-screen display calls it after the ride
    // frequencies). Does nothing otherwise.
    void ShowAnimationChassisFlex();
    // Draws the part of the logged-data panel in `LoggedPanelPart` for `PanelSample`, when the
    // program has a panel (see loggedDataPanel).
    void DrawLoggedDataPanel();
    // Ends an animation that cannot play (see animationRefused).
    void RefuseAnimation();
    // The iteration and binding warnings at the end of an interactive run, then the default pointer.
    void ReportRunEnd();
    // Shows the entered links of no length of the end in the binding warning's label over the
    // drawing, one "No Length: ..." line each, then what that leaves of the results (none where the
    // run bound nowhere and no part of no length placed the end); false (nothing shown) when the
    // end has none.
    bool ShowNoLengthWarning();
    // The error exit: ends the run.
    [[noreturn]] void AbortRun();

  private:
    enum class Next { StartOfEnd, EndReset, MotionStep, Done };

    void Entry();
    void StartOfEnd();
    void SpecRewrites();
    void ReferenceEnd();
    void EndReset();
    void GeneralSpecs();
    void AnySteeringPointBlank();
    void Loading();
    Next MotionSteps();
    void SetStepMotion();
    // The motion of the display step: an animation's frame while one runs with "Dynamic" ticked,
    // else what the motion boxes of the end shown give.
    WorkedMotion DisplayMotion() const;
    // What the main screen says of the motion in use, written by every run that shows its figures,
    // whether or not it comes to results: the gain caption in the units in use, and the motion the
    // printout names (`ShownMotion`).
    void TellMotionInUse();
    void SetSweepMotion();
    void RunPasses();
    void LinkSolverStep();
    void DrawingSetUp(std::int16_t mode);
    void SideLoop();
    // True when the run ends here (a calculation-menu job).
    bool ExitsAfterPasses();
    void AfterDisplayStep();
    void InteractiveDisplay();
    void ConstructionLines();
    Next AnimationEnd();
};

}  // namespace kv
