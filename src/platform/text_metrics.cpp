/*
 * Implements the fixed metrics as products of byte count and point size, and hands out one shared
 * instance for headless measuring.
 */
#include "platform/text_metrics.h"

namespace kv {

double FixedTextMetrics::WidthTwips(const FontSpec& font, std::string_view line) const {
    return static_cast<double>(line.size()) * font.size * 10.0;
}

double FixedTextMetrics::LineHeightTwips(const FontSpec& font) const { return font.size * 24.0; }

const TextMetrics& DefaultTextMetrics() {
    static const FixedTextMetrics metrics;
    return metrics;
}

}  // namespace kv
