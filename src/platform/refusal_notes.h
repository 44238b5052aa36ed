#pragma once
// Where a window says the refusals of its boxes.
//
// A box whose entry was refused as it was left (`TextBox::Refusal`) has a note on its window that
// says why, in the refusal's own words, every word of it shown. The note stands clear of every
// control a person uses (boxes, lists, buttons, check boxes, tabs), of every caption, of every
// frame but those that hold its box (what a frame holds is the frame's) and of every other note:
// right of its box, else below or above it (from its left edge, else to its right
// edge), else left of it, at the widest width that finds room, wrapping its words to more lines
// where a narrower note fits. Else it goes under the window's controls, on what room the window
// has there and what it adds below them (and, for a note wider than the window, beside them) for
// as long as the note is there, the controls keeping their places; or, where the window has a
// clear place nearer the box than that, there.
//
// The notes are placed together, each box in the order of the form's controls, every note placed
// before it counting as a note to stand clear of. A window shows them through this one decision.

#include <string>
#include <vector>

#include "platform/area.h"
#include "platform/text_metrics.h"

namespace kv {

class Control;
class Form;
class TextBox;

// A rectangle in twips, from the top-left corner of the form's inside (below its menu bar).
using NoteArea = Area<double>;

// Inside a note's border, around its lines, on every side (twips).
inline constexpr double kNotePadding = 45;

struct RefusalNote {
    const TextBox* box = nullptr;
    // The refusal's words, broken where the note wraps them (its own line breaks kept).
    std::vector<std::string> lines;
    NoteArea area;
};

struct RefusalNotes {
    std::vector<RefusalNote> notes;
    // The room the window adds beyond the form's inside to hold its notes: on the right, below.
    double addedWidth = 0;
    double addedHeight = 0;
};

// The font a window's notes are written in: the form's own.
FontSpec NoteFont(const Form& form);

// Places the notes of every box of `form` that shows a refusal, measured with `metrics`.
RefusalNotes PlaceRefusalNotes(const Form& form, const TextMetrics& metrics);

// The area of `control` on its form, clipped by its containers; empty (width 0) when it does not
// show (hidden, on a tab not selected, or in a hidden container).
NoteArea ShownArea(const Control& control);

}  // namespace kv
