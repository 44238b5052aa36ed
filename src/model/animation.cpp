#include "model/animation.h"

#include <cmath>

#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }

// Where the number at text[0...] ends: an optional sign, digits with an optional point (a digit at
// least), an optional exponent letter with an optional sign and digits; 0 when there is none.
std::size_t NumberEnd(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t first = j;
        while (j < n && IsDigit(text[j])) ++j;
        if (j > first) i = j;  // an exponent letter without digits is the unit's
    }
    return i;
}

}  // namespace

std::optional<double> LoggedFigure(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsFieldBlank(text[b])) ++b;
    while (e > b && IsFieldBlank(text[e - 1])) --e;
    const std::string_view body = text.substr(b, e - b);
    const std::size_t end = NumberEnd(body);
    if (end == 0) return std::nullopt;
    // A unit after the number holds no digit: "12.5 ft", "45%", "96 km/h", "12.5°" (a second
    // number, "1.2.3" or "1,5", is no unit).
    for (std::size_t i = end; i < body.size(); ++i) {
        if (IsDigit(body[i])) return std::nullopt;
    }
    try {
        return CDbl(body.substr(0, end));
    } catch (const RunFault&) {
        return std::nullopt;  // beyond the largest Double
    }
}

std::optional<MapPoint> MapPointOf(const DynamicArray<std::optional<double>, 1>& x,
                                   const DynamicArray<std::optional<double>, 1>& y, long i) {
    const std::optional<double>& px = x(i);
    const std::optional<double>& py = y(i);
    if (!px || !py) return std::nullopt;
    return MapPoint{*px, *py};
}

void Animation::SettleLoggedFrames() {
    settledSamples_ = -1;
    const long n = AnimSampleCount;
    if (n <= 0) return;
    figures_.ReDim(DimBounds{kFirstSensorChannel, kSteeringChannel}, DimBounds{1, n}, DimBounds{0, 1});
    playedSample_.ReDim(DimBounds{1, n}, DimBounds{0, 1});
    for (int end = 0; end <= 1; ++end) {
        bool fitted[kSteeringChannel + 1] = {};
        for (int channel = kFirstSensorChannel; channel <= kSteeringChannel; ++channel) {
            for (long i = 1; i <= n; ++i) {
                std::optional<double> figure = LoggedFigure(AnimChannelData(channel, i, end));
                if (figure && ChannelMovesEnd(channel, end)) fitted[channel] = true;
                figures_(channel, i, end) = figure;
            }
        }
        long whole = 0;  // the last whole sample so far; 0 none
        for (long i = 1; i <= n; ++i) {
            bool all = true;
            for (int channel = kFirstSensorChannel; channel <= kSteeringChannel; ++channel) {
                if (fitted[channel] && !figures_(channel, i, end)) all = false;
            }
            if (all) whole = i;
            playedSample_(i, end) = whole;
        }
    }
    settledSamples_ = n;
}

bool Animation::SampleWhole(long sample, int end) const { return playedSample_(sample, end) == sample; }

bool Animation::HasChannelFigure(int channel, long sample, int end) const {
    return figures_(channel, sample, end).has_value();
}

double Animation::PlayedChannelFigure(int channel, long sample, int end) const {
    if (!ChannelMovesEnd(channel, end)) {
        (void)figures_(channel, sample, end);  // a cell outside the arrays faults all the same
        return 0.0;
    }
    const long played = playedSample_(sample, end);
    if (played == 0) return 0.0;
    return figures_(channel, played, end).value_or(0.0);
}

}  // namespace kv
