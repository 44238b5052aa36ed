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

// A quarter turn in degrees: the angle of an upright segment (SegmentAngle).
inline constexpr double kQuarterTurnDegrees = 90;
// Two planes or lines count as parallel in a view when the sine of the angle between them there is
// at or below this share (CountAsParallel): rounding alone. The arm planes' crossings and the
// roll-centre lines, whose crossing is none where they are parallel, ask it for every type; lines a
// little more than this from parallel cross far out, and a far crossing is a figure.
inline constexpr double kParallelShare = 1e-9;
// A line counts as upright in its view when the sine of its angle from the view's vertical is at or
// below this share (CountAsUpright): every choice between a slope and "straight up" asks it, for
// every type and view (a segment's angle, a line's slope and crossings, a lateral link seen from the
// rear, the line from the wheel's ground point to a side-view instant centre). It is the link
// solve's tightest tolerance, 1 in 10000: a solid axle's moved points are placed no closer than
// that, and an independent end's points carry Single rounding (1 in 10^7), so a smaller share would
// make a figure of the noise of either (a centre a share of 1e-4 from the wheel's vertical gives an
// anti-squat of 10^4 times the CG's height ratio or more).
inline constexpr double kUprightShare = 0.0001;
// A segment (a link) counts as of no length when the distance between its ends is at or below
// this share of the larger end's distance from the origin: the ends are the same point but for
// rounding. A segment of no length has no direction: it is neither upright nor parallel to
// anything, and nothing is located by it (CountAsNoLength).
inline constexpr double kNoLengthShare = 1e-9;
// A part of an end (an arm, a link, a knuckle, a rod) whose typed ends lie no further apart than
// this, in inches (times LengthFactor in the units in use), has no length (PartHasLength): ends a few
// thousandths apart give the part no direction the solve can place what it carries by (a strut's
// knuckle a thousandth long turns its wheel by a toe gain of a quarter inch and a turn radius at no
// steer). Parts are inches long; none is typed this short.
inline constexpr double kShortestPart = 0.02;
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
