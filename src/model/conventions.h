#pragma once
// Figures every part of the program shares.

namespace kv {

// Degrees per radian. The program converts angles with three figures, and a result keeps the one it
// has always used, to the last digit:
// - kDegreesPerRadian, 180 / 3.14159 = 57.295827908797776: every angle unless named below;
inline constexpr double kDegreesPerRadian = 57.295827908797776;
// - kRoundDegreesPerRadian, 57.3: the roll rate (a rate per radian divided by it is the figure per
//   degree), the roll gradient, the solid axle's camber change and its axle angle in the side view;
inline constexpr double kRoundDegreesPerRadian = 57.3;
// - kSegmentDegreesPerRadian, 57.296: the kernel's segment angle and the tire sidewall's bulge.
inline constexpr double kSegmentDegreesPerRadian = 57.296;

}  // namespace kv
