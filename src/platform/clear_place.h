#pragma once
// Where a window that stands beside the person's work (a first-use tip) goes: never over a control
// the person may click or type into, so that a click meant for one of them lands there and the keys
// after it go where the person put them.

#include <optional>
#include <vector>

#include "platform/area.h"

namespace kv {

class Control;

// An area of the screen in pixels.
using ScreenArea = Area<int>;

// A control the person may click or type into: a text box, a list of any kind, a grid (each of
// its cells), shown on its form and enabled.
bool TakesEntries(const Control& control);

// A control a window beside the person's work stands clear of, shown on its form, enabled or not
// (it may be enabled while the tip is up): a box, a list or a grid, a button, a check box, an
// option button, a tab strip, a scroll bar or spin button, and a label that answers a click (a tab
// or a caption drawn as a label). A picture, a frame or a label that only shows a text is not one.
bool TakesClicks(const Control& control);

// A warning standing over a drawing (a bordered label on a picture, such as the run's word that
// the suspension can not be worked out), shown on its form: a window beside the person's work
// never hides it, whatever else it has to stand over.
bool IsBanner(const Control& control);

// `window` where it stands when it lies over none of `clearOf`; else, of the places for a window
// of its size that lie wholly on `screen` and over none of them, the nearest to its own (beside
// an area, `gap` away from it, or at an edge of the screen); none when the screen has no such
// place.
std::optional<ScreenArea> PlaceClearOf(const ScreenArea& window, const ScreenArea& screen,
                                       const std::vector<ScreenArea>& clearOf, int gap);

}  // namespace kv
