#pragma once
// Fonts and the measuring of text. Headless code measures with FixedTextMetrics, whose figures are
// simple and exact so that tests can compute them by hand; the GUI substitutes the real font
// metrics of the screen or the printer through the same interface.

#include <string>
#include <string_view>

namespace kv {

struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // The width of one line of text (no line breaks), in twips.
    virtual double WidthTwips(const FontSpec& font, std::string_view line) const = 0;
    // The height of one line of text, in twips.
    virtual double LineHeightTwips(const FontSpec& font) const = 0;
};

// Every character (byte) is half an em wide and a line is 1.2 em high, an em being the font size
// in twips (20 twips to the point): at 10 points a character is 100 twips wide and a line 240
// twips high, whatever the face and style.
class FixedTextMetrics final : public TextMetrics {
  public:
    double WidthTwips(const FontSpec& font, std::string_view line) const override;
    double LineHeightTwips(const FontSpec& font) const override;
};

// The metrics that headless controls and the recording printer measure with.
const TextMetrics& DefaultTextMetrics();

}  // namespace kv
