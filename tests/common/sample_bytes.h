#pragma once
// A live-link sample as the logger's server sends it: each value an IEEE-754 double of 8 bytes,
// little-endian, back to back.
#include <cstdint>
#include <cstring>
#include <vector>

namespace kv::test_support {

inline std::vector<std::uint8_t> SampleBytes(const std::vector<double>& values) {
    std::vector<std::uint8_t> out;
    for (double v : values) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return out;
}

}  // namespace kv::test_support
