#pragma once
// Which figures an end has by where it is and its type: the one decision that the result channels
// of a sweep, the main screen's result rows and its captions, and the rows the grid shows, all take,
// so that a figure the end has no part for is blank on every display (a NoPart cell in a sweep, an
// empty or hidden row on the main screen).

namespace kv {

enum class EndPart {
    FrontEnd,   // a front end's steering: the Ackermann error, and the Steer box of the main window
    FrontArms,  // a front end on independent arms: the anti-dive (worked from the arms' side view)
    RearEnd,    // a rear end's figure: the anti-squat
    Upright,    // an independent end's upright: caster, trail, the front-view swing arm
    RearAxle,   // a rear solid axle's drive line and fit: pinion and U-joint angles, drive shaft, axle lead,
                // link fit error
};

// Whether an end (the rear when `rearEnd`, a solid axle when `solidAxle`) has `part`.
constexpr bool EndHasPart(EndPart part, bool rearEnd, bool solidAxle) {
    switch (part) {
        case EndPart::FrontEnd: return !rearEnd;
        case EndPart::FrontArms: return !rearEnd && !solidAxle;
        case EndPart::RearEnd: return rearEnd;
        case EndPart::Upright: return !solidAxle;
        case EndPart::RearAxle: return rearEnd && solidAxle;
    }
    return false;
}

}  // namespace kv
