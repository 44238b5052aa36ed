#pragma once
// Text measured with the real fonts of a device (the screen, or a printer at its resolution), for
// a canvas's TextWidth, TextHeight and the advance of printed text.

#include <QFontMetricsF>
#include <QImage>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_metrics.h"

namespace kv::qt {

class QtTextMetrics final : public TextMetrics {
  public:
    // `dotsPerInch`: the device's resolution, at which fonts in points are measured. Without hinting
    // (for printers) widths scale with the size as they will when printed.
    explicit QtTextMetrics(double dotsPerInch, bool hinting = true);

    double WidthTwips(const FontSpec& font, std::string_view line) const override;
    // The distance from one line of text to the next.
    double LineHeightTwips(const FontSpec& font) const override;

    double DotsPerInch() const { return dpi_; }

  private:
    const QFontMetricsF& Metrics(const FontSpec& font) const;

    double dpi_;
    bool hinting_;
    QImage device_;  // a device of that resolution to measure on
    mutable std::vector<std::pair<FontSpec, QFontMetricsF>> cache_;
};

}  // namespace kv::qt
