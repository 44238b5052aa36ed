#pragma once
// Arrays with the program's own bounds ("0 To 50", "1 To 2"): an element is reached by its own
// number, and a number outside the bounds raises Subscript out of range (a RunFault) instead of
// touching memory, so the analysis can trap it like any other run-time error.
//
//   BoundedArray<T, Lo, Hi>                    one dimension, a[i] or a(i)
//   BoundedArray2<T, Lo1, Hi1, Lo2, Hi2>       two dimensions, a(i, j)
//   BoundedArray3<T, Lo1, Hi1, Lo2, Hi2, Lo3, Hi3>   three dimensions, a(i, j, k)
//   DynamicArray<T, Rank>                      bounds set at run time by ReDim; unsized until then
//
// A subscript may be any integer, or a Double / Single holding a number: it is taken to the
// nearest whole number with halves to the even neighbour, as an Integer conversion does (2.5 -> 2,
// 3.5 -> 4). A NaN or a value outside the 32-bit range is out of range too.

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/checked.h"

namespace kv {

// The whole-number subscript of an index value.
template <class I>
long long Subscript(I i) {
    static_assert(std::is_arithmetic_v<I>, "a subscript is a number");
    if constexpr (std::is_floating_point_v<I>) {
        const double d = static_cast<double>(i);
        if (!(d > -2147483648.5 && d < 2147483647.5)) throw RunFault(FaultCode::SubscriptOutOfRange);
        return static_cast<long long>(std::nearbyint(d));
    } else if constexpr (std::is_unsigned_v<I>) {
        if (i > static_cast<unsigned long long>(2147483647)) throw RunFault(FaultCode::SubscriptOutOfRange);
        return static_cast<long long>(i);
    } else {
        return static_cast<long long>(i);
    }
}

template <class T, long long Lo, long long Hi>
class BoundedArray {
    static_assert(Lo <= Hi, "empty bounds");

  public:
    static constexpr long long kLower = Lo;
    static constexpr long long kUpper = Hi;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

    BoundedArray() : cells_{} {}
    explicit BoundedArray(const T& fill) { cells_.fill(fill); }

    template <class I>
    T& operator[](I i) {
        return cells_[Index(Subscript(i), Lo, Hi)];
    }
    template <class I>
    const T& operator[](I i) const {
        return cells_[Index(Subscript(i), Lo, Hi)];
    }
    template <class I>
    T& operator()(I i) {
        return (*this)[i];
    }
    template <class I>
    const T& operator()(I i) const {
        return (*this)[i];
    }

    static constexpr long long Lower() { return Lo; }
    static constexpr long long Upper() { return Hi; }
    static constexpr std::size_t size() { return kSize; }

    void Fill(const T& v) { cells_.fill(v); }
    // Every element back to its initial value (0, the empty text).
    void Clear() { cells_ = {}; }

    // In index order, Lo first.
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    bool operator==(const BoundedArray&) const = default;

  private:
    std::array<T, kSize> cells_;
};

template <class T, long long Lo1, long long Hi1, long long Lo2, long long Hi2>
class BoundedArray2 {
    static_assert(Lo1 <= Hi1 && Lo2 <= Hi2, "empty bounds");
    static constexpr std::size_t kCols = static_cast<std::size_t>(Hi2 - Lo2 + 1);

  public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Hi1 - Lo1 + 1) * kCols;

    BoundedArray2() : cells_{} {}
    explicit BoundedArray2(const T& fill) { cells_.fill(fill); }

    template <class I, class J>
    T& operator()(I i, J j) {
        return cells_[Offset(i, j)];
    }
    template <class I, class J>
    const T& operator()(I i, J j) const {
        return cells_[Offset(i, j)];
    }

    // The bounds of dimension 1 or 2.
    static constexpr long long Lower(int dim) { return dim == 1 ? Lo1 : Lo2; }
    static constexpr long long Upper(int dim) { return dim == 1 ? Hi1 : Hi2; }

    void Fill(const T& v) { cells_.fill(v); }
    void Clear() { cells_ = {}; }

    bool operator==(const BoundedArray2&) const = default;

  private:
    template <class I, class J>
    static std::size_t Offset(I i, J j) {
        return Index(Subscript(i), Lo1, Hi1) * kCols + Index(Subscript(j), Lo2, Hi2);
    }
    std::array<T, kSize> cells_;
};

template <class T, long long Lo1, long long Hi1, long long Lo2, long long Hi2, long long Lo3, long long Hi3>
class BoundedArray3 {
    static_assert(Lo1 <= Hi1 && Lo2 <= Hi2 && Lo3 <= Hi3, "empty bounds");
    static constexpr std::size_t kN2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
    static constexpr std::size_t kN3 = static_cast<std::size_t>(Hi3 - Lo3 + 1);

  public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Hi1 - Lo1 + 1) * kN2 * kN3;

    BoundedArray3() : cells_{} {}
    explicit BoundedArray3(const T& fill) { cells_.fill(fill); }

    template <class I, class J, class K>
    T& operator()(I i, J j, K k) {
        return cells_[Offset(i, j, k)];
    }
    template <class I, class J, class K>
    const T& operator()(I i, J j, K k) const {
        return cells_[Offset(i, j, k)];
    }

    static constexpr long long Lower(int dim) { return dim == 1 ? Lo1 : dim == 2 ? Lo2 : Lo3; }
    static constexpr long long Upper(int dim) { return dim == 1 ? Hi1 : dim == 2 ? Hi2 : Hi3; }

    void Fill(const T& v) { cells_.fill(v); }
    void Clear() { cells_ = {}; }

    bool operator==(const BoundedArray3&) const = default;

  private:
    template <class I, class J, class K>
    static std::size_t Offset(I i, J j, K k) {
        return (Index(Subscript(i), Lo1, Hi1) * kN2 + Index(Subscript(j), Lo2, Hi2)) * kN3 +
               Index(Subscript(k), Lo3, Hi3);
    }
    std::array<T, kSize> cells_;
};

// The bounds of one dimension of a DynamicArray.
struct DimBounds {
    long long lower = 0;
    long long upper = -1;
    bool operator==(const DimBounds&) const = default;
};

// An array whose bounds are given at run time, such as the animation samples (1 To N). Until it
// is first sized (and after Erase) it has no elements and every subscript is out of range.
// ReDim gives every element its initial value (0, the empty text). Bounds with the upper below
// the lower (1 To 0) are Subscript out of range, and the array keeps what it held.
template <class T, std::size_t Rank>
class DynamicArray {
    static_assert(Rank >= 1, "at least one dimension");

  public:
    template <class... B>
    void ReDim(B... bounds) {
        static_assert(sizeof...(B) == Rank, "one bounds pair per dimension");
        const std::array<DimBounds, Rank> dims{bounds...};
        std::size_t n = 1;
        for (const DimBounds& d : dims) {
            if (d.upper < d.lower || d.lower < -2147483648LL || d.upper > 2147483647LL)
                throw RunFault(FaultCode::SubscriptOutOfRange);
            const auto extent = static_cast<std::size_t>(d.upper - d.lower + 1);
            if (n > kMaxElements / extent) throw RunFault(FaultCode::Overflow);
            n *= extent;
        }
        cells_.assign(n, T{});
        dims_ = dims;
        allocated_ = true;
    }
    void Erase() {
        cells_.clear();
        dims_ = {};
        allocated_ = false;
    }
    bool IsAllocated() const { return allocated_; }

    // The bounds of dimension dim (1 to Rank); Subscript out of range when unsized.
    long long Lower(std::size_t dim = 1) const { return Dim(dim).lower; }
    long long Upper(std::size_t dim = 1) const { return Dim(dim).upper; }

    template <class... I>
    T& operator()(I... i) {
        return cells_[Offset(i...)];
    }
    template <class... I>
    const T& operator()(I... i) const {
        return cells_[Offset(i...)];
    }
    template <class I>
    T& operator[](I i) {
        static_assert(Rank == 1, "use (i, j, ...) for more than one dimension");
        return cells_[Offset(i)];
    }
    template <class I>
    const T& operator[](I i) const {
        static_assert(Rank == 1, "use (i, j, ...) for more than one dimension");
        return cells_[Offset(i)];
    }

    bool operator==(const DynamicArray&) const = default;

  private:
    const DimBounds& Dim(std::size_t dim) const {
        if (!allocated_ || dim < 1 || dim > Rank) throw RunFault(FaultCode::SubscriptOutOfRange);
        return dims_[dim - 1];
    }
    template <class... I>
    std::size_t Offset(I... i) const {
        static_assert(sizeof...(I) == Rank, "one subscript per dimension");
        if (!allocated_) throw RunFault(FaultCode::SubscriptOutOfRange);
        const long long subs[] = {Subscript(i)...};
        std::size_t off = 0;
        for (std::size_t d = 0; d < Rank; ++d) {
            const DimBounds& b = dims_[d];
            off = off * static_cast<std::size_t>(b.upper - b.lower + 1) + Index(subs[d], b.lower, b.upper);
        }
        return off;
    }

    static constexpr std::size_t kMaxElements = std::size_t{1} << 31;  // larger sizes are refused

    std::array<DimBounds, Rank> dims_{};
    std::vector<T> cells_;
    bool allocated_ = false;
};

}  // namespace kv
