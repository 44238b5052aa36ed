#pragma once
// One cell of the result channels and of the sweep result table: empty until a run or a sweep
// writes it, a number that remembers whether it was written as a Single or a Double (so that it is
// shown with the digits of its own precision), or no figure, of one of four kinds: the lines that
// give the figure do not cross (a roll centre or a swing arm of parallel lines), the part the
// figure measures is not there (a shock's ratio on a side without a shock, the anti-squat of a
// front end, the front-view swing arm of a solid axle), an input the figure is worked from is empty
// (the anti-squat without a wheelbase or a CG height), the wheel moved too little in the step for a
// motion ratio to be formed, or the run that should have given it took its error exit. A cell
// without a figure holds no number: every reader asks HasFigure, never a value, and a figure of
// any size (0 and -999 included) is a figure.

#include <cstdint>

namespace kv {

class ResultCell {
  public:
    enum class Kind : std::uint8_t { Empty, Single, Double, NoCrossing, Failed, NoPart, NoTravel, NoInput };

    ResultCell() = default;
    ResultCell(float v) : kind_(Kind::Single), value_(v) {}   // NOLINT: a cell is assigned numbers
    ResultCell(double v) : kind_(Kind::Double), value_(v) {}  // NOLINT

    // No figure: the lines that give it do not cross.
    static ResultCell NoCrossing() { return OfKind(Kind::NoCrossing); }
    // No figure: the run took its error exit.
    static ResultCell Failed() { return OfKind(Kind::Failed); }
    // No figure: the part the figure measures is not there.
    static ResultCell NoPart() { return OfKind(Kind::NoPart); }
    // No figure: the wheel's travel in the step is too small to form a motion ratio.
    static ResultCell NoTravel() { return OfKind(Kind::NoTravel); }
    // No figure: an input it is worked from (the wheelbase, the CG height) is empty.
    static ResultCell NoInput() { return OfKind(Kind::NoInput); }

    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool HasFigure() const { return KindHasFigure(kind_); }
    static constexpr bool KindHasFigure(Kind kind) { return kind == Kind::Single || kind == Kind::Double; }
    Kind kind() const { return kind_; }
    // The number; a cell without one counts as 0 in arithmetic.
    double Value() const { return value_; }
    void Clear() { *this = ResultCell(); }

    bool operator==(const ResultCell&) const = default;

  private:
    static ResultCell OfKind(Kind kind) {
        ResultCell cell;
        cell.kind_ = kind;
        return cell;
    }

    Kind kind_ = Kind::Empty;
    double value_ = 0.0;
};

}  // namespace kv
