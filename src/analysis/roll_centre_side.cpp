/*
 * Works out a roll centre's lateral size and side from its rounded, displayed text, so the side
 * word follows what the grid shows.
 */
#include "analysis/roll_centre_side.h"

#include <cmath>

#include "analysis/analysis_run.h"
#include "platform/conv.h"

namespace kv {

ShownLateral LateralAsShown(double lateral) {
    ShownLateral shown;
    shown.size = Format(std::fabs(lateral), AnalysisRun::MagnitudeFormatFor(lateral));
    // A size that reads back as 0, such as -0.004 at two places, keeps side 0 whatever its sign.
    if (Val(shown.size) != 0) shown.side = lateral < 0 ? -1 : 1;
    return shown;
}

const char* RollCentreSideWord(int side) { return side < 0 ? "Left" : "Right"; }

int RollCentreRowSide(const std::optional<double>& staticLateral, const std::optional<double>& movedLateral) {
    if (staticLateral) {
        const int side = LateralAsShown(*staticLateral).side;
        if (side != 0) return side;
    }
    if (movedLateral) {
        const int side = LateralAsShown(*movedLateral).side;
        if (side != 0) return side;
    }
    // Neither centre has a side, so the row names Right.
    return 1;
}

}  // namespace kv
