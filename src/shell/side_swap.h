#pragma once
// Two Edit commands that rework the current end's pick-up point table in place: the exchange of
// the left and right sides, and the change of sign of every depth. Each asks first (any answer
// but Yes leaves the table alone) and ends with the main-screen refresh, which recalculates and
// redraws from the changed texts. Both mark the suspension changed; the other end is never touched.

#include "model/model.h"
#include "platform/host.h"
#include "shell/shell_hooks.h"

namespace kv {

inline constexpr const char* kSwapSidesQuestion =
    "Do you want ALL the Left side specs to be copied to the Right side (including Tire specs, Camber, Track, "
    "etc) and vice versa ?";
inline constexpr const char* kSwapSidesTitle = "Swap All Left and Right Side Specs ?";
inline constexpr const char* kFlipDepthQuestion =
    "Do you want the sign of all the Z measurements (depth measurements) switched?  This is useful if you "
    "measured the Z direction different than what the program wanted, or if you are putting a front suspension "
    "on the rear.";
inline constexpr const char* kFlipDepthTitle = "Change Sign on All Z (Depth) Measurements ?";

// "Swap Left and Right Side Specs": point rows 0 to 26 exchange all three coordinates of the two
// sides; rows 27 to 42 exchange their single value (column 0 with column 3) unless the row shows
// outputs or holds one value for the whole end (row 42, a solid axle's pinion angle). Rows 43 and
// above stay.
void SwapSides(Model& m, Host& host, const ShellHooks& hooks);

// "Flip Z Direction (front to back) on All Points": the depth cells (columns 2 and 5) of point rows
// 0 to 26 whose number is not 0 get the negated number in its plain text (1.5 -> "-1.5",
// -.25 -> ".25"); cells reading 0, empty ones included, stay exactly as typed.
void FlipZDirection(Model& m, Host& host, const ShellHooks& hooks);

}  // namespace kv
