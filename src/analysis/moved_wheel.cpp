// The moved wheel of one side by suspension type, and the mounts that follow it.
//
// Not built yet: the body comes with the moved-wheel solve; until then the step does nothing.
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::MovedWheel(AnalysisRun& /*run*/) {}

}  // namespace kv
