#pragma once
// A 3-D point table: points 0 to 120 by column 0 to 3 (column 1 X fore and aft, 2 Y height,
// 3 Z lateral; column 0 unused). The geometry kernel and the analysis run address points by number.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/checked.h"

namespace kv {

inline constexpr int kPointCount = 121;  // points 0 to 120
inline constexpr int kX = 1;
inline constexpr int kY = 2;
inline constexpr int kZ = 3;

class PointTable {
  public:
    // Element (point, column); a point or column outside the table is a Subscript out of range.
    // Point numbers may be held in Doubles with whole values, as several procedures do.
    template <class P, class C>
    double& operator()(P point, C column) {
        return cells_[Index(ToIndex(point), 0, kPointCount - 1)][Index(ToIndex(column), 0, 3)];
    }
    template <class P, class C>
    double operator()(P point, C column) const {
        return cells_[Index(ToIndex(point), 0, kPointCount - 1)][Index(ToIndex(column), 0, 3)];
    }

    // All columns of a point (1 X, 2 Y, 3 Z), the point checked as an element's is.
    template <class P>
    const std::array<double, 4>& Point(P point) const {
        return cells_[Index(ToIndex(point), 0, kPointCount - 1)];
    }
    template <class P>
    std::array<double, 4>& Point(P point) {
        return cells_[Index(ToIndex(point), 0, kPointCount - 1)];
    }
    // Columns 1 to 3 of a point taken from the same point of another table.
    void CopyPoint(const PointTable& from, int point) {
        const auto p = static_cast<std::size_t>(Index(point, 0, kPointCount - 1));
        cells_[p][kX] = from.cells_[p][kX];
        cells_[p][kY] = from.cells_[p][kY];
        cells_[p][kZ] = from.cells_[p][kZ];
    }
    // Points `first` to `last` taken from the same points of another table, whole rows (the unused
    // column 0 goes with them).
    void CopyPoints(const PointTable& from, int first, int last) {
        const auto a = static_cast<std::size_t>(Index(first, 0, kPointCount - 1));
        const auto b = static_cast<std::size_t>(Index(last, 0, kPointCount - 1));
        if (a > b) return;
        std::memmove(cells_[a].data(), from.cells_[a].data(), (b - a + 1) * sizeof cells_[a]);
    }
    // X, Y and Z of a point bit for bit, for the keys of results kept for the same points.
    std::array<std::uint64_t, 3> PointBits(int point) const {
        const std::array<double, 4>& row = Point(point);
        return {std::bit_cast<std::uint64_t>(row[1]), std::bit_cast<std::uint64_t>(row[2]),
                std::bit_cast<std::uint64_t>(row[3])};
    }
    void Clear() { cells_ = {}; }
    bool operator==(const PointTable&) const = default;

  private:
    template <class T>
    static long long ToIndex(T i) {
        if constexpr (std::is_floating_point_v<T>) {
            // A subscript held in a Double rounds halves to even, as an Integer conversion does.
            if (!(i > -2147483648.5 && i < 2147483647.5)) throw RunFault(FaultCode::SubscriptOutOfRange);
            const long long whole = static_cast<long long>(i);
            if (static_cast<T>(whole) == i) return whole;  // the usual whole number
            return static_cast<long long>(std::nearbyint(static_cast<double>(i)));
        } else {
            return static_cast<long long>(i);
        }
    }
    std::array<std::array<double, 4>, kPointCount> cells_{};
};

}  // namespace kv
