#pragma once
// The fixed figures of the geometry kernel. Points are in the specs' own unit (inches, or
// centimetres with metric units); a threshold that is a length (or a squared length) is written in
// inches (square inches) and taken times LengthFactor (its square) in the units in use, so that the
// same suspension is solved alike in either unit. Slopes and angles are the same in both.

#include "model/conventions.h"

namespace kv::kernel {

// Pi and pi/2 as the kernel writes them (not the exact values).
inline constexpr double kPi = 3.14159;
inline constexpr double kHalfPi = 1.570795;

// Degrees per radian (see model/conventions.h for which figure serves where).
using ::kv::kDegreesPerRadian;
using ::kv::kRoundDegreesPerRadian;
using ::kv::kSegmentDegreesPerRadian;

// Stand-in for an infinite slope: the arctangent of a vertical segment is taken of it, and
// LineSlope returns it for two points above each other.
inline constexpr double kVerticalSlope = 9999999;
// Two planes count as parallel in a view when their determinant there is below this share of their
// normals' sizes multiplied (the sine of the angle between them there: rounding alone).
inline constexpr double kParallelShare = 1e-9;
// A zero x replaced before an intercept is computed.
inline constexpr double kZeroX = 0.0000001;
// Added to or taken from the first slope when two lines are parallel.
inline constexpr double kParallelSlopeNudge = 0.01;

// Three-sphere location: a 2 x 2 elimination determinant at or below this is degenerate, and a
// discriminant of magnitude below kTangentLimit counts as 0 (both square inches, times the square
// of LengthFactor in the units in use: whether links reach does not depend on the units).
inline constexpr double kDeterminantLimit = 0.001;
inline constexpr double kTangentLimit = 0.05;

// The spindle length never comes nearer to 0 than this, in inches (times LengthFactor in the units
// in use).
inline constexpr double kMinSpindleLength = 0.1;
// A moved camber further than this (degrees) from the static camber means the wrong wheel-centre
// root was taken.
inline constexpr double kCamberFlipLimit = 25;

}  // namespace kv::kernel
