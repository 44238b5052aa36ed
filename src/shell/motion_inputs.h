#pragma once
// The motion inputs of the main window's tab strip: the Dive, Roll and Steer boxes (`SpecData` 0
// to 2) with their spin buttons (`Spin1` 0 to 2), and the animation's step and time boxes
// (`SpecData` 4 and 5). A typed entry is checked when its box loses the focus
// (`CommitMotionInput`), or before a gesture that takes no focus: a spin arrow, a view tab, a menu
// command (`CommitPendingEntry`). Dive, Roll and Steer once accepted are kept in `MotionInputs`,
// the only values the analysis reads, and the boxes show them. A spin button steps the kept value
// times the step multiplier: Dive and Steer by a tenth of an inch or two tenths of a centimetre,
// Roll by a tenth of a degree (`StepMotionInput`). A switch of units converts Dive and Steer
// (`ConvertMotionInputs`). All are members of MainWindow (motion_inputs.cpp).

#include <cstdint>

namespace kv {

// The direction argument of `StepMotionInput`: the spin button's down and up arrows. Spin-down
// raises Dive and lowers Roll and Steer; spin-up the opposite.
inline constexpr int kSpinDown = -1;
inline constexpr int kSpinUp = 1;

// Dive and Steer (lengths) and the animation's time are accepted from -20 to 20 times the length
// factor; Roll, an angle, from -20 to 20 degrees in either units. The spin buttons stop at -15 and 15.
inline constexpr double kMotionInputLimit = 20;
// The Roll box: degrees, whatever the units of the lengths.
inline constexpr int kRollBox = 1;
inline constexpr double kMotionSpinBound = 15;
// How a spun value is shown.
inline constexpr const char* kMotionSpinMask = "##.00";
// The preference that multiplies the spin step (its list index plus one).
inline constexpr int kPrefSpinStep = 20;

}  // namespace kv
