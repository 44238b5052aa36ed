#include "analysis/motion_ratio.h"

#include "platform/checked.h"

namespace kv {

double PartLengthChange(const AnalysisValues& v, RatioPart part, int side) {
    switch (part) {
        case RatioPart::Spring: return Checked(v.SpringLength[side] - v.MovedSpringLength[side]);
        case RatioPart::Shock: return Checked(v.ShockLength[side] - v.MovedShockLength[side]);
        // The link joins at rest (its chassis end is the arm mount's copy): its length change is how
        // far the arm mount has risen towards that end.
        case RatioPart::RollBar: return Checked(v.RollBarLinkTravel[side]);
        case RatioPart::Sensor: return Checked(v.TravelSensorLength[side] - v.MovedSensorLength[side]);
    }
    return 0;
}

double MotionRatio(const AnalysisValues& v, RatioPart part, int side, double wheelTravel) {
    return Div(PartLengthChange(v, part, side), wheelTravel);
}

}  // namespace kv
