/*
 * Turns the second map's setting into a full scale in steps of 0.5.
 */
#include "logger/second_map_scale.h"

#include "platform/conv.h"

namespace kv {

namespace {

constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 5;
constexpr double kDefaultScale = 1.5;

}  // namespace

double SecondMapScale(std::string_view setting) {
    // Doubling, adding 0.5 and keeping the whole part rounds to halves: 1.3 gives 3.1, whole part
    // 3, so 1.5.
    const double z = Int(2 * Val(setting) + 0.5) * 0.5;
    return z < kSmallestScale || z > kLargestScale ? kDefaultScale : z;
}

}  // namespace kv
