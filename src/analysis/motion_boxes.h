#pragma once
// Which of the main window's motion boxes (Dive, Roll, Steer) belong to an end, and the motion they
// give a run of that end. Only the front steers: the rear shows "Squat" and Roll and has no Steer
// box, so the value the front's Steer box holds is no input of the rear. The rear is worked at
// steer 0, and the front keeps its Steer for when it is shown again. A sweep, a graph or an
// animation names its own motions and does not come here.

#include "analysis/end_parts.h"
#include "model/analysis_values.h"
#include "model/session.h"
#include "model/spec_tables.h"

namespace kv {

// Whether end `end` (0 front, 1 rear) has a Steer box: the box is the front end's steering.
constexpr bool EndHasSteerBox(int end) { return EndHasPart(EndPart::FrontEnd, end == kRearEnd, false); }

// The motion the boxes give a run of end `end`: with "Dynamic" ticked (`dynamic`) the accepted
// Dive and Roll, and the accepted Steer on an end that has its box (0 on one that has none); at
// rest none.
inline WorkedMotion BoxMotion(const Session& session, int end, bool dynamic) {
    if (!dynamic) return {};
    const double steer = EndHasSteerBox(end) ? session.MotionInputs[2] : 0.0;
    return {true, session.MotionInputs[0], session.MotionInputs[1], steer};
}

}  // namespace kv
