#pragma once
// Where a window that stands beside the person's work (a first-use tip) goes: never over a box, a
// list or a grid's cell the person may click or type into, so that a click meant for one of them
// lands there and the keys after it go where the person put them.

#include <optional>
#include <vector>

namespace kv {

class Control;

// An area of the screen in pixels; its right and bottom edges lie outside it.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool Overlaps(const ScreenArea& other) const {
        return left < other.Right() && other.left < Right() && top < other.Bottom() && other.top < Bottom();
    }
    bool Holds(const ScreenArea& other) const {
        return other.left >= left && other.top >= top && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    bool operator==(const ScreenArea&) const = default;
};

// A control the person may click or type into: a text box, a list of any kind, a grid (each of
// its cells), shown on its form and enabled.
bool TakesEntries(const Control& control);

// `window` where it stands when it lies over none of `clearOf`; else, of the places for a window
// of its size that lie wholly on `screen` and over none of them, the nearest to its own (beside
// an area, `gap` away from it, or at an edge of the screen); none when the screen has no such
// place.
std::optional<ScreenArea> PlaceClearOf(const ScreenArea& window, const ScreenArea& screen,
                                       const std::vector<ScreenArea>& clearOf, int gap);

}  // namespace kv
