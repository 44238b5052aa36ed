// The alignment and geometry results of one side, its static values, its drawing and the
// write-back of its solved points into the specs.
//
// Not built yet: the body comes with the geometry results; until then the step does nothing.
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::SideResults(AnalysisRun& /*run*/) {}

}  // namespace kv
