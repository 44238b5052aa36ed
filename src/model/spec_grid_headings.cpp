/*
 * Gives a spec grid column's heading. With the car seen from the rear, it first swaps the two
 * sides' point columns. From row 28 it then names columns 2 to 8 by result heading, and otherwise
 * uses GridHeadings.
 */
#include "model/spec_grid_headings.h"

#include <array>

namespace kv {

namespace {

constexpr std::array<const char*, 7> kResultHeadings = {"Rt Static", "Rt Dynamic", "Rt Change", " ",
                                                        "Lt Static", "Lt Dynamic", "Lt Change"};

}  // namespace

std::string SpecGridHeading(const Model& m, int row, int col) {
    if (m.prefs.ViewFromFront == 0) {
        if (col >= 2 && col <= 4) {
            col += 4;
        } else if (col >= 6 && col <= 8) {
            col -= 4;
        }
    }
    // Example: seen from the rear, column 3 becomes 7, giving kResultHeadings[5], "Lt Dynamic";
    // column 5 keeps its place and gets the blank.
    if (row >= kFirstResultGridRow && col >= 2 && col <= 8) return kResultHeadings[static_cast<std::size_t>(col - 2)];
    // Columns outside 0 to 10 get an empty heading.
    if (col < 0 || col > 10) return std::string();
    return m.session.GridHeadings[col];
}

}  // namespace kv
