#pragma once
// The motion ratios of a side: how far a part (the spring, the shock, the anti-roll bar's link, the
// travel sensor) is compressed for each unit the wheel rises. One formula for every window that
// shows a ratio: the main screen's gain step, the sweep's channels and through them the report,
// its export, the graph and its cursor.
//
// Each part's length change is measured between its two ends where they stand at the step (the
// chassis end moved with the chassis, the other end with the wheel's linkage), of either sign:
// positive where the part is shorter than at rest, negative where it has been drawn out. The ratio
// is that change over the side's wheel travel of the step, so that a part compressed in bump and
// drawn out in rebound has a positive ratio both ways.

#include "model/analysis_values.h"

namespace kv {

enum class RatioPart { Spring, Shock, RollBar, Sensor };

// The length change of `part` on `side` over the step, from the lengths the side solve left.
// Raises RunFault where the lengths leave the real numbers.
double PartLengthChange(const AnalysisValues& v, RatioPart part, int side);

// PartLengthChange over `wheelTravel`. Raises RunFault where the travel is 0 or the quotient leaves
// the real numbers; the caller decides before calling whether the travel is enough to divide by.
double MotionRatio(const AnalysisValues& v, RatioPart part, int side, double wheelTravel);

}  // namespace kv
