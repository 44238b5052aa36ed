// The link-solver step of a solid axle.
#include "analysis/analysis_run.h"

namespace kv {

// Hands the run's dive, roll, wheel-centre, tire and half-track tables, the moved roll-centre
// fields, the run mode and the animation display flags to the link solver, and does nothing else
// itself.
void AnalysisSteps::LinkSolver(AnalysisRun& run) {
    run.linkSolver.SolveLinkSuspension(run.points.Dive, run.points.Roll, run.points.WheelCentres,
                                       run.points.TireDiameter, run.points.HalfTrack, run.MovedRollCenterHeight,
                                       run.MovedRollCenterLateral, run.Interactive, run.runMode,
                                       run.AnimationFrameShown, run.ShownEnd);
}

}  // namespace kv
