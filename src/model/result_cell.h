#pragma once
// One cell of the sweep result table: empty until a sweep writes it, else a number that remembers
// whether it was written as a Single or a Double (so that it is shown with the digits of its own
// precision). An empty cell is distinct from every number, -999 (the missing-value mark) included.
// A point without a figure because the lines that give it do not cross holds the missing-value
// mark too, so every reader that leaves missing points out leaves it out, but its kind says why;
// so does a point without a figure because the part it measures is not there (a shock's ratio on
// a side without a shock).

#include <cstdint>

namespace kv {

class ResultCell {
  public:
    enum class Kind : std::uint8_t { Empty, Single, Double, NoCrossing, NoPart };

    ResultCell() = default;
    ResultCell(float v) : kind_(Kind::Single), value_(v) {}   // NOLINT: a cell is assigned numbers
    ResultCell(double v) : kind_(Kind::Double), value_(v) {}  // NOLINT

    // The mark of a point whose figure does not exist because its lines do not cross.
    static ResultCell NoCrossing(double missingMark) {
        ResultCell cell(missingMark);
        cell.kind_ = Kind::NoCrossing;
        return cell;
    }

    // The mark of a point whose figure does not exist because its part is not there.
    static ResultCell NoPart(double missingMark) {
        ResultCell cell(missingMark);
        cell.kind_ = Kind::NoPart;
        return cell;
    }

    bool IsEmpty() const { return kind_ == Kind::Empty; }
    Kind kind() const { return kind_; }
    // The number; an empty cell counts as 0 in arithmetic.
    double Value() const { return value_; }
    void Clear() { *this = ResultCell(); }

    bool operator==(const ResultCell&) const = default;

  private:
    Kind kind_ = Kind::Empty;
    double value_ = 0.0;
};

}  // namespace kv
