#include "model/animation.h"

#include "platform/conv.h"

namespace kv {

std::optional<double> LoggedFigure(std::string_view text) {
    if (IsBlankText(text)) return std::nullopt;
    return Val(text);
}

std::optional<MapPoint> MapPointOf(const DynamicArray<std::optional<double>, 1>& x,
                                   const DynamicArray<std::optional<double>, 1>& y, long i) {
    const std::optional<double>& px = x(i);
    const std::optional<double>& py = y(i);
    if (!px || !py) return std::nullopt;
    return MapPoint{*px, *py};
}

bool Animation::HasChannelFigure(int channel, long sample, int end) const {
    return LoggedFigure(AnimChannelData(channel, sample, end)).has_value();
}

double Animation::PlayedChannelFigure(int channel, long sample, int end) const {
    // Looked up here so that a cell outside the arrays faults before the search below.
    const std::string& own = AnimChannelData(channel, sample, end);
    if (const std::optional<double> figure = LoggedFigure(own)) return *figure;
    for (long before = sample - 1; before >= AnimChannelData.Lower(2); --before) {
        if (const std::optional<double> figure = LoggedFigure(AnimChannelData(channel, before, end))) return *figure;
    }
    return 0.0;
}

}  // namespace kv
