#pragma once
// A rectangle: a left and top edge, a width and a height; its right and bottom edges lie outside
// it. In twips on a form (the notes of a window) or in pixels of the screen (where a tip stands).

namespace kv {

template <class T>
struct Area {
    T left = 0;
    T top = 0;
    T width = 0;
    T height = 0;
    T Right() const { return left + width; }
    T Bottom() const { return top + height; }
    bool Overlaps(const Area& other) const {
        return left < other.Right() && other.left < Right() && top < other.Bottom() && other.top < Bottom();
    }
    bool Holds(const Area& other) const {
        return other.left >= left && other.top >= top && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    bool operator==(const Area&) const = default;
};

}  // namespace kv
