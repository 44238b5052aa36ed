#pragma once
// The point-spec rows of an end as the run last wrote its type's derived rows (WriteTypeDerivedRows):
// the derived rows are worked out from other rows of the same end that they never feed, so while
// the end, its type, the length factor and every row the rules read or write hold the texts the
// last writing left, writing them again writes the same texts, and a batch's later runs skip it.
// A writing that faulted is not kept: each run writes again and meets its fault.

#include <array>
#include <string>

namespace kv {

struct DerivedRowsMemo {
    // Rows 0 to kRows - 1 hold every row a type's rules read or write; six cells a row.
    static constexpr int kRows = 8;
    static constexpr int kColumns = 6;

    bool valid = false;
    int end = 0;
    int type = 0;
    double lengthFactor = 0;
    std::array<std::string, kRows * kColumns> cells;

    // `row(r)`: the first of row r's cells of the end, the others following it.
    template <class Row>
    bool Holds(int endNow, int typeNow, double lengthFactorNow, Row&& row) const {
        if (!valid || end != endNow || type != typeNow || lengthFactor != lengthFactorNow) return false;
        for (int r = 0; r < kRows; ++r) {
            const std::string* texts = row(r);
            for (int c = 0; c < kColumns; ++c) {
                if (texts[c] != cells[static_cast<std::size_t>(r * kColumns + c)]) return false;
            }
        }
        return true;
    }
    template <class Row>
    void Keep(int endNow, int typeNow, double lengthFactorNow, Row&& row) {
        valid = true;
        end = endNow;
        type = typeNow;
        lengthFactor = lengthFactorNow;
        for (int r = 0; r < kRows; ++r) {
            const std::string* texts = row(r);
            for (int c = 0; c < kColumns; ++c) cells[static_cast<std::size_t>(r * kColumns + c)] = texts[c];
        }
    }
};

}  // namespace kv
