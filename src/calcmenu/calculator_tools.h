#pragma once
// The calculators of the calculation menu that compute one value or one pair of points from what
// the person types and store it where the suspension keeps it: the wheel offsets (modes 7 and 8),
// the pitman and idler arm (mode 9), the anti-roll bar (mode 10) and the springs (mode 11).
//
// Each refresh shows a result only when the current inputs give one: inputs that cannot (a blank
// or zero dimension, no kind or side chosen, a division that fails) blank the result, so that the
// action button's empty-result check refuses to store a value left over from earlier inputs. Each
// action copies the result text exactly as shown into its one cell or spec; an action that finds
// no side chosen writes nothing, says which choice is missing and leaves the window open.

#include <string>

namespace kv {

class CalcMenu;

// Wheel offsets: the half-track of the left (mode 7) or right (mode 8) wheel of the current end.
void OffsetToolSetUp(CalcMenu& menu);
void OffsetToolRefresh(CalcMenu& menu);
bool OffsetToolAction(CalcMenu& menu);

// Pitman and idler arm: the two points of the arm's pivot axis, rows 8 and 9 of the chosen side,
// from the ball of row 10, drawn in the front, side or top view (`PitmanView`).
void PitmanToolSetUp(CalcMenu& menu);
void PitmanToolRefresh(CalcMenu& menu);
bool PitmanToolAction(CalcMenu& menu);
// The view buttons: view 0 front, 1 side, 2 top; redraws through the refresh.
void SelectPitmanView(CalcMenu& menu, int view);

// Anti-roll bar: the rate of a solid or hollow bar at its lever arm, stored as the bar-rate spec
// of the end the opener chose (`CalculatorRearSide`).
void RollBarToolRefresh(CalcMenu& menu);
bool RollBarToolAction(CalcMenu& menu);

// Springs: the rate of a coil or leaf spring or a torsion bar, stored in the spring-rate row of
// the current end for the left side, the right side or both.
void SpringToolRefresh(CalcMenu& menu);
bool SpringToolAction(CalcMenu& menu);

}  // namespace kv
