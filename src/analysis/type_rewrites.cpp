#include "analysis/type_rewrites.h"

#include "model/bounded_array.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// The rows any rule writes lie within these.
constexpr int kLastWrittenRow = 15;

using EndRows = BoundedArray2<std::string, 0, kLastWrittenRow, 0, 5>;

EndRows CopyOfRows(const Specs& specs, int end) {
    EndRows rows;
    for (int row = 0; row <= kLastWrittenRow; ++row) {
        for (int c = 0; c <= 5; ++c) rows(row, c) = specs.PointSpecText(end, row, c);
    }
    return rows;
}

// The same figure in two writings ("22" and "22.0"), or the same text.
bool SameEntry(const std::string& was, const std::string& then) {
    const std::string a = Trim(was);
    const std::string b = Trim(then);
    if (a == b) return true;
    double x = 0, y = 0;
    return SkipOnFault([&] { x = CDbl(a); }) && SkipOnFault([&] { y = CDbl(b); }) && x == y;
}

// The cells the rules of type `type` with springs item `springs` write: each cell is given a figure
// of its own (growing with the square of the row, so that no rule's sum or difference of rows comes
// back to the figure of the row it writes), and a cell the rules leave with another text is one
// they write.
BoundedArray2<bool, 0, kLastWrittenRow, 0, 5> WrittenCells(int type, double springs, double lengthFactor) {
    EndRows rows;
    const auto own = [](int row, int c) { return Trim(Str(1000 * (row + 1) * (row + 1) + 7 * (c + 1))); };
    for (int row = 0; row <= kLastWrittenRow; ++row) {
        for (int c = 0; c <= 5; ++c) rows(row, c) = own(row, c);
    }
    WriteTypeRows(
        type, springs, lengthFactor, [&](int row, int c) -> std::string& { return rows(row, c); },
        [](auto&& statement) { SkipOnFault(statement); });
    BoundedArray2<bool, 0, kLastWrittenRow, 0, 5> written;
    for (int row = 0; row <= kLastWrittenRow; ++row) {
        for (int c = 0; c <= 5; ++c) written(row, c) = rows(row, c) != own(row, c);
    }
    return written;
}

}  // namespace

ReplacedRows RowsReplacedByType(const Specs& specs, int end, int fromType, double fromSprings, int type, double springs,
                                double lengthFactor) {
    // What the old type works out is none of the person's typing.
    const auto worked = WrittenCells(fromType, fromSprings, lengthFactor);
    EndRows rows = CopyOfRows(specs, end);
    WriteTypeRows(
        type, springs, lengthFactor, [&](int row, int c) -> std::string& { return rows(row, c); },
        [](auto&& statement) { SkipOnFault(statement); });
    ReplacedRows replaced;
    for (int row = 0; row <= kLastWrittenRow; ++row) {
        bool replacedHere = false;
        for (int c = 0; c <= 5; ++c) {
            const std::string& was = specs.PointSpecText(end, row, c);
            if (worked(row, c) || IsBlankText(was) || SameEntry(was, rows(row, c))) continue;
            replacedHere = true;
            if (!IsBlankText(rows(row, c))) replaced.erasesOnly = false;
        }
        if (replacedHere) replaced.rows.push_back(row);
    }
    return replaced;
}

void ApplyTypeRows(Specs& specs, int end, int type, double springs, double lengthFactor) {
    WriteTypeRows(
        type, springs, lengthFactor, [&](int row, int c) -> std::string& { return specs.PointSpecText(end, row, c); },
        [](auto&& statement) { SkipOnFault(statement); });
}

}  // namespace kv
