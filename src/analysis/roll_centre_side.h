#pragma once
// The side a roll centre's lateral position names, decided from the figure as it is shown: every
// display of a roll centre (the main screen's row and caption, a report's and a graph's conditions,
// the summary a suspension file carries) takes its side word from here, so one roll centre has one
// side word, the same in inches and in metric.

#include <optional>
#include <string>

namespace kv {

// A lateral position as the grid shows it: its size's text through the roll centre's magnitude
// mask, and its side as shown: -1 left (negative), 1 right, 0 where the size shows as nothing (a
// centre on the centre line but for rounding, whichever sign rounding gave it).
struct ShownLateral {
    std::string size;
    int side = 0;
};
ShownLateral LateralAsShown(double lateral);

// "Left" for a side of -1, "Right" otherwise.
const char* RollCentreSideWord(int side);

// The side the main screen's lateral row names: the static centre's side as shown; where the static
// centre shows on the centre line (or there is none), the moved centre's side as shown; "Right"
// (1) where neither has a side.
int RollCentreRowSide(const std::optional<double>& staticLateral, const std::optional<double>& movedLateral);

}  // namespace kv
