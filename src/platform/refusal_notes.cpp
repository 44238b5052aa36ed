#include "platform/refusal_notes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/controls.h"
#include "platform/screen_metrics.h"

namespace kv {

namespace {

// Between a note and its box, and between notes placed one under another.
constexpr double kGap = 60;
// The least room a note leaves around itself to any control, caption or other note: the screen
// rounds each place to whole pixels on its own.
constexpr double kClearance = 30;
// Room left beyond the widest line and below the last: the screen's measure of a line may come out
// a pixel wider, and its last line a pixel taller.
constexpr double kSlack = 30;
// Room added to every line: the screen lays a note's lines out a whole pixel apart, each up to a
// pixel taller than the font's line spacing.
constexpr double kLineSlack = 15;
// The widths a note tries beside its box: from its widest down to its narrowest, in steps.
constexpr double kWidest = 3300;
constexpr double kNarrowest = 1500;
constexpr double kNarrowingStep = 300;
// The steps in which the window is searched for a clear place away from the box.
constexpr double kScanStep = 120;

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

NoteArea Intersection(const NoteArea& a, const NoteArea& b) {
    const double left = std::max(a.left, b.left);
    const double top = std::max(a.top, b.top);
    const double right = std::min(a.Right(), b.Right());
    const double bottom = std::min(a.Bottom(), b.Bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

NoteArea Grown(const NoteArea& a, double by) { return {a.left - by, a.top - by, a.width + 2 * by, a.height + 2 * by}; }

// Whether a person uses a control of this kind (types, picks, clicks or scrolls in it).
bool Used(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::CommandButton:
        case ControlKind::Grid:
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar:
        case ControlKind::SpinButton:
        case ControlKind::DriveListBox:
        case ControlKind::DirListBox:
        case ControlKind::FileListBox: return true;
        default: return false;
    }
}

// The area a label's caption takes: the label's own, or, sized to its caption, what the caption
// needs.
NoteArea CaptionArea(const Label& label, const NoteArea& shown, const TextMetrics& metrics) {
    if (!label.AutoSize) return shown;
    const FontSpec font = label.Font();
    NoteArea a = shown;
    if (label.WordWrap) {
        a.height = WrappedLineCount(metrics, font, label.Caption(), shown.width) * metrics.LineHeightTwips(font);
    } else {
        double widest = 0;
        for (const std::string& line : WrappedLines(metrics, font, label.Caption(), 1e9))
            widest = std::max(widest, metrics.WidthTwips(font, line));
        a.width = widest;
        a.height =
            static_cast<double>(WrappedLineCount(metrics, font, label.Caption(), 1e9)) * metrics.LineHeightTwips(font);
    }
    return a;
}

// Whether `control` lies inside `container`, at any depth.
bool Holds(const Control& container, const Control& control) {
    for (const Control* c = control.Container(); c != nullptr; c = c->Container()) {
        if (c == &container) return true;
    }
    return false;
}

// What a note must stand clear of on `form`: the controls a person uses, the captions (a frame's
// along its top edge, a tab strip's row of tabs) and every frame that does not hold the box. A
// label that holds `own`, a panel behind the box, is no caption of another control.
std::vector<NoteArea> Obstacles(const Form& form, const TextBox& own, const TextMetrics& metrics) {
    const NoteArea ownArea = ShownArea(own);
    std::vector<NoteArea> out;
    for (const Control* c : form.Controls()) {
        if (c == &form || c == &own) continue;
        const NoteArea a = ShownArea(*c);
        if (a.width <= 0 || a.height <= 0) continue;
        const ControlKind kind = c->Kind();
        if (Used(kind)) {
            out.push_back(a);
        } else if (kind == ControlKind::Label) {
            const auto& label = static_cast<const Label&>(*c);
            if (IsBlank(label.Caption()) || a.Holds(ownArea)) continue;
            out.push_back(CaptionArea(label, a, metrics));
        } else if (kind == ControlKind::Frame) {
            const auto& frame = static_cast<const Frame&>(*c);
            // Another frame's contents (its captions, the text it explains, what a refresh writes
            // there later) and its border are its own: a note stays out of every frame but those
            // that hold its box.
            if (!Holds(*c, own)) {
                out.push_back(a);
                continue;
            }
            if (IsBlank(frame.Caption())) continue;
            const FontSpec font = frame.Font();
            const double line = metrics.LineHeightTwips(font);
            const double width = metrics.WidthTwips(font, frame.Caption()) + 2 * kGap + 120;
            out.push_back(Intersection(a, {a.left, a.top, width, line}));
        } else if (kind == ControlKind::TabStrip) {
            const auto& strip = static_cast<const TabStrip&>(*c);
            const double row = metrics.LineHeightTwips(strip.Font()) + 180;
            out.push_back(Intersection(a, {a.left, a.top, a.width, row}));
        }
    }
    return out;
}

// A note `width` wide for `text`: its lines, and its height.
struct NoteShape {
    std::vector<std::string> lines;
    double width = 0;
    double height = 0;
};

NoteShape ShapeOf(const TextMetrics& metrics, const FontSpec& font, const std::string& text, double width) {
    NoteShape s;
    s.width = width;
    s.lines = WrappedLines(metrics, font, text, width - 2 * kNotePadding - kSlack);
    s.height =
        static_cast<double>(s.lines.size()) * (metrics.LineHeightTwips(font) + kLineSlack) + 2 * kNotePadding + kSlack;
    return s;
}

// The width of the text's widest word, and of its widest line when nothing wraps it.
double WidestWord(const TextMetrics& metrics, const FontSpec& font, const std::string& text) {
    double widest = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text.find_first_of(" \r\n", i);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > i) widest = std::max(widest, metrics.WidthTwips(font, std::string_view(text).substr(i, stop - i)));
        i = stop + 1;
    }
    return widest;
}

double WidestLine(const TextMetrics& metrics, const FontSpec& font, const std::string& text) {
    double widest = 0;
    for (const std::string& line : WrappedLines(metrics, font, text, 1e12))
        widest = std::max(widest, metrics.WidthTwips(font, line));
    return widest;
}

// How far apart two areas lie (0 when they touch or overlap).
double Distance(const NoteArea& a, const NoteArea& b) {
    const double dx = std::max({0.0, a.left - b.Right(), b.left - a.Right()});
    const double dy = std::max({0.0, a.top - b.Bottom(), b.top - a.Bottom()});
    return std::hypot(dx, dy);
}

// Elsewhere on the window: of the clear places for a note from `widest` down to `narrowest` wide
// nearer than `within` to the box at `at`, the nearest (the wider of two as near).
template <class Free>
std::optional<RefusalNote> NearestClearPlace(const TextBox& box, const std::string& text, const NoteArea& at,
                                             double within, double widest, double narrowest, const Free& free,
                                             const NoteArea& window, const TextMetrics& metrics, const FontSpec& font) {
    std::optional<RefusalNote> nearest;
    double nearestDistance = 0;
    for (double width = widest;; width -= kNarrowingStep) {
        width = std::max(width, narrowest);
        const NoteShape s = ShapeOf(metrics, font, text, width);
        for (double top = window.top + kGap; top + s.height <= window.Bottom(); top += kScanStep) {
            for (double left = window.left + kGap; left + s.width <= window.Right(); left += kScanStep) {
                const NoteArea r{left, top, s.width, s.height};
                const double d = Distance(r, at);
                if (d >= within || (nearest && d >= nearestDistance) || !free(r)) continue;
                nearest = RefusalNote{&box, s.lines, r};
                nearestDistance = d;
            }
        }
        if (width <= narrowest) break;
    }
    return nearest;
}

}  // namespace

FontSpec NoteFont(const Form& form) { return form.Font(); }

NoteArea ShownArea(const Control& control) {
    NoteArea a{control.Left, control.Top, std::max(0.0, control.Width()), std::max(0.0, control.Height())};
    if (!control.Visible) return {};
    const Control* child = &control;
    for (const Control* c = control.Container(); c != nullptr; child = c, c = c->Container()) {
        // (The form itself: whether its window is up or not, its controls lie where they lie.)
        if ((c->Kind() != ControlKind::Form && !c->Visible) || !c->ShowsChild(*child)) return {};
        // What lies beyond its container's edges (the window's included) does not show.
        a = Intersection(a, {0, 0, c->Width, c->Height});
        if (a.width <= 0) return {};
        if (c->Kind() == ControlKind::Form) break;
        // The container lies at its own place in its container.
        a.left += c->Left;
        a.top += c->Top;
    }
    return a;
}

RefusalNotes PlaceRefusalNotes(const Form& form, const TextMetrics& metrics) {
    RefusalNotes out;
    const FontSpec font = NoteFont(form);
    const NoteArea window{0, 0, form.Width, form.Height};
    // Where the notes that found no room beside their boxes go: under the window's controls and
    // under every note placed so far that reaches below them (one placed on the window's own room
    // there included), on what room the window has left and what it adds.
    const double lowest = [&form] {
        double bottom = 0;
        for (const Control* c : form.Controls()) {
            const NoteArea a = c == &form ? NoteArea{} : ShownArea(*c);
            if (a.width > 0 && a.height > 0) bottom = std::max(bottom, a.Bottom());
        }
        return bottom;
    }();
    const auto below = [&out, lowest] {
        double bottom = lowest;
        for (const RefusalNote& n : out.notes) bottom = std::max(bottom, n.area.Bottom());
        return bottom;
    };
    for (const Control* c : form.Controls()) {
        if (c->Kind() != ControlKind::TextBox) continue;
        const auto& box = static_cast<const TextBox&>(*c);
        const std::string& text = box.Refusal();
        if (text.empty()) continue;
        const NoteArea at = ShownArea(box);
        if (at.width <= 0 || at.height <= 0) continue;
        std::vector<NoteArea> clear = Obstacles(form, box, metrics);
        clear.push_back(at);
        for (const RefusalNote& n : out.notes) clear.push_back(n.area);
        const auto free = [&](const NoteArea& r) {
            if (!window.Holds(r)) return false;
            const NoteArea around = Grown(r, kClearance);
            return std::none_of(clear.begin(), clear.end(), [&](const NoteArea& o) { return o.Overlaps(around); });
        };
        const double least = WidestWord(metrics, font, text) + 2 * kNotePadding + kSlack;
        const double natural = WidestLine(metrics, font, text) + 2 * kNotePadding + kSlack;
        const double widest = std::max(least, std::min(natural, std::max(kWidest, at.width)));
        const double narrowest = std::max(least, std::min(widest, kNarrowest));
        std::optional<RefusalNote> placed;
        for (double width = widest; !placed; width -= kNarrowingStep) {
            width = std::max(width, narrowest);
            const NoteShape s = ShapeOf(metrics, font, text, width);
            const double under = at.Bottom() + kGap;
            const double over = at.top - kGap - s.height;
            const double alignedRight = at.Right() - s.width;
            const NoteArea places[] = {
                {at.Right() + kGap, at.top, s.width, s.height}, {at.left, under, s.width, s.height},
                {alignedRight, under, s.width, s.height},       {at.left, over, s.width, s.height},
                {alignedRight, over, s.width, s.height},        {at.left - kGap - s.width, at.top, s.width, s.height}};
            for (const NoteArea& r : places) {
                if (free(r)) {
                    placed = RefusalNote{&box, s.lines, r};
                    break;
                }
            }
            if (width <= narrowest) break;
        }
        if (!placed) {
            // Under the controls, from the box's left edge where the window is wide enough; a clear
            // place on the window nearer the box is taken instead.
            const double width = std::max(least, std::min(natural, form.Width - 2 * kGap));
            const NoteShape s = ShapeOf(metrics, font, text, width);
            const double left = std::max(kGap, std::min(at.left, form.Width - kGap - s.width));
            const NoteArea under{left, below() + kGap, s.width, s.height};
            placed =
                NearestClearPlace(box, text, at, Distance(under, at), widest, narrowest, free, window, metrics, font);
            if (!placed) {
                placed = RefusalNote{&box, s.lines, under};
                out.addedHeight = std::max(out.addedHeight, under.Bottom() + kGap - form.Height);
                out.addedWidth = std::max(out.addedWidth, under.Right() + kGap - form.Width);
            }
        }
        out.notes.push_back(std::move(*placed));
    }
    return out;
}

}  // namespace kv
