// The chassis motion of one side: the calculation menu's point moves, heave, rack or centre-link
// steering and roll, the side's wheel travel and the chassis mounts the drawing shows.
//
// Not built yet: the body comes with the chassis motion; until then the step does nothing.
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::ChassisMotion(AnalysisRun& /*run*/) {}

}  // namespace kv
