#pragma once
// The steps of the analysis run that its frame (analysis_run.h) calls, in the order in which it
// calls them. Each step reads and leaves its data through the run object: the run's state, the
// model, the kernel, the main window and the calculation menu.
//
// The run's error rule holds inside every step: a statement that can fail is written under
// run.Guard(...), so that it leaves its target as it was, sets the run's error flag and lets the
// next statement run. A fault that still escapes a step ends only that step (the frame guards
// each call), with the flag set.
//
// The frame calls the steps through this class so that tests can put a recording in their place.

#include <cstdint>

namespace kv {

class AnalysisRun;

// Where the run goes after the animation stage.
enum class AnimationNext {
    EndRun,          // the run ends (the animation was switched off, or nothing to animate)
    MotionStep,      // solve the next frame of the same end
    StartOfEnd,      // solve the next frame from the start of an end (both ends animated)
    EndSwitchCheck,  // back to the end-switch check, and from there to the animation stage again
};

class AnalysisSteps {
  public:
    AnalysisSteps() = default;
    AnalysisSteps(const AnalysisSteps&) = delete;
    AnalysisSteps& operator=(const AnalysisSteps&) = delete;
    virtual ~AnalysisSteps() = default;

    // Solid axles, once per motion step before the side loop: the link solver, given `Dive`,
    // `Roll`, the wheel centres, tire diameters and half tracks; it leaves the moved axle, the link
    // lengths, `LinkFitError`, `IterationErrorText`, `SolveStatus` and the run's moved roll centre.
    virtual void LinkSolver(AnalysisRun& run);

    // Head of each pass of an independent suspension: the ground-link correction from the first
    // pass's wheel rise and, in the second pass of jobs 1 and 2, the compensating dive and roll.
    virtual void PassHead(AnalysisRun& run);
    // Per side, in this order: the side's static points, link table and static measurements; the
    // chassis motion and steering; the moved wheel; the side's results, drawing and spec
    // write-back; and, in the second pass, the side's link-length rows and swing arms.
    virtual void SideSetup(AnalysisRun& run);
    virtual void ChassisMotion(AnalysisRun& run);
    virtual void MovedWheel(AnalysisRun& run);
    virtual void SideResults(AnalysisRun& run);
    virtual void SideLinkRows(AnalysisRun& run);

    // After the passes of calculation-menu jobs 1 and 2: the moved camber and caster of the side
    // the menu works on, into its output labels.
    virtual void JobOutputs(AnalysisRun& run);
    // The gain step's gains, motion ratios and rates, and the end's filed roll rate, track and
    // wheel rates.
    virtual void GainBlock(AnalysisRun& run);
    // After the display step: the per-side captions (anti-squat or caster gain).
    virtual void DisplayStepCaptions(AnalysisRun& run);
    // Batch runs: the 22 result channels of both sides into `SolverResults`.
    virtual void FillSolverResults(AnalysisRun& run);
    // Interactive runs: the result rows and captions of the main window.
    virtual void ShowMainScreenResults(AnalysisRun& run);
    // During an animation: pacing, the next frame's motion, and where the run goes next.
    virtual AnimationNext AnimationStage(AnalysisRun& run);
};

}  // namespace kv
