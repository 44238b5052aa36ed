// The gain step's gains, motion ratios, wheel and roll rates with the end's filed values, and the
// captions of the display step.
//
// Not built yet: the bodies come with the gains and rates; until then these steps do nothing.
// (The run itself clears `Interactive` after the gain block and enables the menus after the
// display step.)
#include "analysis/analysis_run.h"

namespace kv {

void AnalysisSteps::GainBlock(AnalysisRun& /*run*/) {}

void AnalysisSteps::DisplayStepCaptions(AnalysisRun& /*run*/) {}

}  // namespace kv
