#pragma once
// Figures every part of the program shares.

namespace kv {

// Degrees per radian, as the program converts angles everywhere: 180 / 3.14159. A few results
// use rounded figures of their own (57.296, 57.3), named where they are used.
inline constexpr double kDegreesPerRadian = 57.295827908797776;

}  // namespace kv
