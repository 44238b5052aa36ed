#pragma once
// What a calculator reads from the fields of the window that opened it and gives back to them.

#include <string>

namespace kv {

// A field of the window as a calculator reads it: its text, and the refusal beside it where the
// text is an entry refused there, which is then no entry.
struct HeldSpecEntry {
    std::string text;
    std::string refusal;
    // The entry the field holds; empty for one refused.
    std::string Entry() const { return refusal.empty() ? text : std::string(); }
};

// A figure a calculator worked for the window's field `field`, as the text the field is to show.
struct CalculatedSpec {
    int field = 0;
    std::string text;
};

// A cell of the point table a calculator wrote: the end (0 front, 1 rear), the row and the column.
struct PointCell {
    int end = 0;
    int row = 0;
    int column = 0;
};

}  // namespace kv
