/*
 * Measures text in twips with Qt font metrics taken on a one-pixel image set to the device's
 * resolution. Each font's metrics are cached, at most 32, the oldest dropped first, and answers in
 * device units are scaled by 1440 over that resolution.
 */
#include "platform/qt/qt_text_metrics.h"

#include <cmath>

#include "platform/qt/qt_convert.h"

namespace kv::qt {

// A resolution of zero or below falls back to 96.
QtTextMetrics::QtTextMetrics(double dotsPerInch, bool hinting)
    : dpi_(dotsPerInch > 0 ? dotsPerInch : 96), hinting_(hinting), device_(1, 1, QImage::Format_RGB32) {
    // At 600 dots per inch this is 600 / 0.0254, rounded to 23622.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi_ / 0.0254));
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
}

const QFontMetricsF& QtTextMetrics::Metrics(const FontSpec& font) const {
    for (const auto& [spec, metrics] : cache_) {
        if (spec == font) return metrics;
    }
    QFont f = ToQFont(font);
    if (!hinting_) f.setHintingPreference(QFont::PreferNoHinting);
    if (cache_.size() >= 32) cache_.erase(cache_.begin());
    cache_.emplace_back(font, QFontMetricsF(f, &device_));
    return cache_.back().second;
}

double QtTextMetrics::WidthTwips(const FontSpec& font, std::string_view line) const {
    if (line.empty()) return 0;
    return Metrics(font).horizontalAdvance(ToQt(line)) * 1440.0 / dpi_;
}

double QtTextMetrics::LineHeightTwips(const FontSpec& font) const {
    return Metrics(font).lineSpacing() * 1440.0 / dpi_;
}

}  // namespace kv::qt
