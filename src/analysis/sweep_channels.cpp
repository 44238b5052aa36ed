// The result channels of a batch run.
//
// Not built yet: the body comes with the sweep channels; until then the step does nothing.
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::FillSolverResults(AnalysisRun& /*run*/) {}

}  // namespace kv
