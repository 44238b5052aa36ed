/*
 * Word-wraps text by measured width. WrappedLines splits the text into paragraphs at its line
 * breaks, and ParagraphLines fills each line with whole words while the measured width still fits.
 * WrappedLineCount only counts those lines. A file-level pointer holds the metrics a GUI
 * registered, and ScreenTextMetrics falls back to the defaults while it is null.
 */
#include "platform/screen_metrics.h"

#include <string>
#include <vector>

namespace kv {

namespace {

// Not owned; null until SetScreenTextMetrics is called, and set back to null to return to
// DefaultTextMetrics().
const TextMetrics* registered = nullptr;

// The lines one paragraph (no line breaks) takes, added to `lines`.
void ParagraphLines(const TextMetrics& metrics, const FontSpec& font, std::string_view paragraph, double width,
                    std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        // The next word with the blanks before it.
        std::size_t end = i;
        while (end < paragraph.size() && paragraph[end] == ' ') ++end;
        while (end < paragraph.size() && paragraph[end] != ' ') ++end;
        const std::string_view piece = paragraph.substr(i, end - i);
        const std::string candidate = line + std::string(piece);
        // The first piece of a line is always taken however wide it is, so a word wider than the
        // width gets a line of its own and the loop always moves on. Example: if "aa bb" fits but
        // "aa bb cc" does not, "aa bb" is pushed and the new line starts as "cc".
        if (!line.empty() && metrics.WidthTwips(font, candidate) > width) {
            lines.push_back(line);
            // The blanks at a break are not carried to the new line.
            const std::size_t first = piece.find_first_not_of(' ');
            line = first == std::string_view::npos ? std::string() : std::string(piece.substr(first));
        } else {
            line = candidate;
        }
        i = end;
    }
    // The last line is pushed even when it is empty, so an empty paragraph (an empty text, or two
    // breaks in a row) still counts as one line.
    lines.push_back(line);
}

}  // namespace

const TextMetrics& ScreenTextMetrics() { return registered != nullptr ? *registered : DefaultTextMetrics(); }

void SetScreenTextMetrics(const TextMetrics* metrics) { registered = metrics; }

std::vector<std::string> WrappedLines(const TextMetrics& metrics, const FontSpec& font, std::string_view text,
                                      double width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find_first_of("\r\n", start);
        // When no break is left, npos as the length takes the paragraph to the end of the text.
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        ParagraphLines(metrics, font, paragraph, width, lines);
        if (end == std::string_view::npos) break;
        // A CR LF pair is one break, and a lone CR or a lone LF is one break each. Example:
        // "a\r\nb" gives two lines, while "a\n\rb" gives three ("a", "", "b").
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

int WrappedLineCount(const TextMetrics& metrics, const FontSpec& font, std::string_view text, double width) {
    return static_cast<int>(WrappedLines(metrics, font, text, width).size());
}

}  // namespace kv
