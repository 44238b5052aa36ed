// The animation stage of an interactive run: pacing, the next frame's motion and where the run
// goes next.
//
// Not built yet: the body comes with the animation; until then a run that finds an animation
// running ends after its first shown frame.
#include "analysis/analysis_run.h"

namespace kv {

AnimationNext AnalysisSteps::AnimationStage(AnalysisRun& /*run*/) { return AnimationNext::EndRun; }

}  // namespace kv
