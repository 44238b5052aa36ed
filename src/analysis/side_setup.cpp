// The head of a pass and the per-side set-up: the ground-link correction, the side's static
// points, its link table and its static lengths and angles.
//
// Not built yet: the bodies come with the per-side set-up; until then these steps do nothing.
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::PassHead(AnalysisRun& /*run*/) {}

void AnalysisSteps::SideSetup(AnalysisRun& /*run*/) {}

}  // namespace kv
