// The result rows and captions of the main window after an interactive run.
//
// Not built yet: the body comes with the main-screen display; until then the step does nothing.
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::ShowMainScreenResults(AnalysisRun& /*run*/) {}

}  // namespace kv
