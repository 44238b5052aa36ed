#pragma once
// What a window's refusal notes must be, checked in the control model's geometry: one note for each
// box that shows a refusal; every word of the refusal in it, in order, each line within the note's
// width and every line within its height; inside the window (with the room it adds for its notes);
// clear of every box, list, button and caption shown on the window, and of every other note.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/refusal_notes.h"
#include "platform/screen_metrics.h"

namespace kv::testing_notes {

inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

inline std::string Describe(const NoteArea& a) {
    std::ostringstream out;
    out << "(" << a.left << ", " << a.top << ", " << a.width << " x " << a.height << ")";
    return out.str();
}

// Checks the notes of `form` as the window places them; returns them for further checks.
inline RefusalNotes ExpectNotesStandClear(const Form& form, const TextMetrics& metrics = ScreenTextMetrics()) {
    const RefusalNotes placed = PlaceRefusalNotes(form, metrics);
    const FontSpec font = NoteFont(form);
    const NoteArea window{0, 0, form.Width() + placed.addedWidth, form.Height() + placed.addedHeight};
    std::size_t refused = 0;
    for (const Control* c : form.Controls()) {
        if (c->Kind() != ControlKind::TextBox) continue;
        const auto& box = static_cast<const TextBox&>(*c);
        if (!box.Refusal().empty() && ShownArea(box).width > 0) ++refused;
    }
    EXPECT_EQ(placed.notes.size(), refused) << form.Name() << ": one note for each box that shows a refusal";
    for (std::size_t i = 0; i < placed.notes.size(); ++i) {
        const RefusalNote& n = placed.notes[i];
        SCOPED_TRACE(n.box->FullName() + " " + Describe(n.area));
        std::string shown;
        for (const std::string& line : n.lines) {
            shown += line + " ";
            EXPECT_LE(metrics.WidthTwips(font, line), n.area.width - 2 * kNotePadding) << "cut: " << line;
        }
        EXPECT_EQ(Words(shown), Words(n.box->Refusal())) << "not the whole refusal";
        EXPECT_LE(static_cast<double>(n.lines.size()) * metrics.LineHeightTwips(font) + 2 * kNotePadding, n.area.height)
            << "lines cut off at the bottom";
        EXPECT_TRUE(window.Holds(n.area)) << "outside the window " << Describe(window);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(n.area.Overlaps(placed.notes[j].area))
                << "over the note of " << placed.notes[j].box->FullName();
        }
        const NoteArea own = ShownArea(*n.box);
        for (const Control* c : form.Controls()) {
            const NoteArea a = ShownArea(*c);
            if (c == &form || a.width <= 0 || a.height <= 0) continue;
            bool keepClear = false;
            switch (c->Kind()) {
                case ControlKind::TextBox:
                case ControlKind::ComboBox:
                case ControlKind::ListBox:
                case ControlKind::CheckBox:
                case ControlKind::OptionButton:
                case ControlKind::CommandButton:
                case ControlKind::Grid:
                case ControlKind::SpinButton:
                case ControlKind::HScrollBar:
                case ControlKind::VScrollBar: keepClear = true; break;
                case ControlKind::Label: {
                    const auto& label = static_cast<const Label&>(*c);
                    keepClear = !Words(label.Caption()).empty() && !a.Holds(own);
                    break;
                }
                case ControlKind::Frame: {
                    // Its caption, along its top edge.
                    const auto& frame = static_cast<const Frame&>(*c);
                    const FontSpec f = frame.Font();
                    const NoteArea caption{a.left, a.top, metrics.WidthTwips(f, frame.Caption()),
                                           metrics.LineHeightTwips(f)};
                    if (!Words(frame.Caption()).empty()) {
                        EXPECT_FALSE(n.area.Overlaps(caption)) << "over the caption of " << c->FullName();
                    }
                    break;
                }
                default: break;
            }
            if (keepClear) {
                EXPECT_FALSE(n.area.Overlaps(a)) << "over " << c->FullName() << " " << Describe(a);
            }
        }
    }
    return placed;
}

}  // namespace kv::testing_notes
