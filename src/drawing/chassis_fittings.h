#pragma once
// What the chassis call's tire and marker stage keeps while it draws: the corners of the tire being
// drawn and the marker handed to the marker step. Rewritten before each use; kept only so that a
// caller can see the last values.

#include <cstdint>

#include "model/bounded_array.h"

namespace kv {

struct ChassisFittingsWork {
    // Corners 0 to 7 of the tire being drawn, turned and placed (entry 8 is not used): 0 to 3 the
    // top end from the left corner to the right one, 4 to 7 the bottom end, each end's corners cut.
    BoundedArray<double, 0, 8> TireOutlineX;
    BoundedArray<double, 0, 8> TireOutlineY;
    // The marker being drawn: its position (after the clamps) and its fill and rim colour numbers.
    double MarkerX = 0;
    double MarkerY = 0;
    std::int16_t MarkerFill = 0;
    std::int16_t MarkerRim = 0;
};

}  // namespace kv
