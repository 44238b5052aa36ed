#pragma once
// The fields of one printed line of a table, each at its place on a surface (a page of the
// printer): a field starts at its column (left-aligned) or ends at it (right-aligned), unless that
// brings it too near the field before it on the line. A figure (a field with a digit in it) and the
// field beside it stand at least a blank's width apart, and texts never overlap: a field that would
// come nearer starts a blank's width after the field before it, and pushes the fields after it
// along in turn. So a figure stands apart from its neighbours however wide it is, and a line whose
// fields stand apart as laid out prints as laid out. A text of blanks only is printed where it is
// asked for and is no field.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace kv {

class PrintedLine {
  public:
    explicit PrintedLine(Canvas& surface) : surface_(surface) {}

    // Where `text`, asked to start at `x`, may start on the line: `x`, or further right.
    double Clear(double x, std::string_view text) const;
    // Records `text` printed from `x` as the last field of the line.
    void Put(double x, std::string_view text);
    // Prints `text` from `x` (or further right), staying on the line.
    void Left(double x, std::string_view text);
    // Prints `text` so that it ends at `right` (or further right), staying on the line.
    void Right(double right, std::string_view text);

  private:
    struct Field {
        double end;
        bool figure;
    };
    Canvas& surface_;
    std::optional<Field> last_;
};

// Where a column of lines (a label of several lines) asked to start at `x` starts, each of its lines
// j printed on the line `rows[j]` (made as needed): the first place from `x` on where every one of
// its lines stands clear; the lines are then recorded there.
double PlaceColumn(std::vector<PrintedLine>& rows, Canvas& surface, double x, const std::vector<std::string>& lines);

}  // namespace kv
