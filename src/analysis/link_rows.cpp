// The link-length rows and swing arms of one side, and the calculation menu's camber and caster
// outputs after a job.
//
// Not built yet: the bodies come with the link-length rows; until then these steps do nothing.
// (The run itself sets the default mouse pointer and ends after the job outputs.)
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::SideLinkRows(AnalysisRun& /*run*/) {}

void AnalysisSteps::JobOutputs(AnalysisRun& /*run*/) {}

}  // namespace kv
