#pragma once
// The metrics of the screen's fonts, for core code that must know how tall a word-wrapped caption
// will be before it places the controls below it (a window that sizes itself to its text). Headless
// runs measure with DefaultTextMetrics(); the GUI registers its real screen metrics while it exists.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_metrics.h"

namespace kv {

// The screen's metrics while a GUI has registered them, else DefaultTextMetrics().
const TextMetrics& ScreenTextMetrics();
// Registers `metrics` (which must outlive the registration); nullptr goes back to the default.
void SetScreenTextMetrics(const TextMetrics* metrics);

// The number of lines `text` takes when it is word-wrapped to `width` twips in `font`: a carriage
// return (alone or followed by a line feed) or a line feed breaks the line; a word wider than the
// width takes a line of its own. An empty text takes one line.
int WrappedLineCount(const TextMetrics& metrics, const FontSpec& font, std::string_view text, double width);
// The lines themselves, as they are broken: a break drops the blanks at it; the blanks at the end of
// a line broken within a paragraph are not part of it.
std::vector<std::string> WrappedLines(const TextMetrics& metrics, const FontSpec& font, std::string_view text,
                                      double width);

}  // namespace kv
