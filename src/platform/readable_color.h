#pragma once
// Whether text of one colour reads on another, and the colour nearest it in hue that does.

#include <cmath>

#include "platform/color.h"

namespace kv {

// The relative luminance of a colour (0 for black to 1 for white), its channels taken from sRGB to
// linear light.
inline double Luminance(Color c) {
    const auto linear = [](Color channel) {
        const double v = static_cast<double>(channel & 0xFF) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c >> 16) + 0.7152 * linear(c >> 8) + 0.0722 * linear(c);
}

// How well two colours read one on the other: from 1 (the same) to 21 (black and white).
inline double Contrast(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

// Text that reads at a glance needs a contrast of 4.5 with what it stands on.
inline constexpr double kReadableContrast = 4.5;

// `text` as it is when it reads on `back`; else `text` mixed, in steps of a sixteenth, with white
// (on a dark background) or black (on a light one) until it reads: the same hue, lighter or darker.
inline Color ReadableOn(Color text, Color back) {
    if (Contrast(text, back) >= kReadableContrast) return text;
    const Color toward = Contrast(kWhite, back) >= Contrast(kBlack, back) ? kWhite : kBlack;
    Color mixed = text;
    for (int step = 1; step <= 16; ++step) {
        mixed = 0;
        for (int shift : {16, 8, 0}) {
            const int from = static_cast<int>((text >> shift) & 0xFF);
            const int to = static_cast<int>((toward >> shift) & 0xFF);
            mixed |= static_cast<Color>(from + (to - from) * step / 16) << shift;
        }
        if (Contrast(mixed, back) >= kReadableContrast) break;
    }
    return mixed;
}

}  // namespace kv
