#pragma once
// The calculation tools that change the suspension: shims (mode 3), move points (4), ride height
// (5), upper-arm change (18) and strut adjust (19). Each has a set-up, a section of the live refresh
// and an action (see calc_tools.h); the pure arithmetic each relies on is here as well, so that it
// can be checked on its own.
//
// The tools that solve (shims, upper arm, strut, and the ride-height change at the measuring
// positions) preview through the analysis run's calculation-menu jobs and apply through the same
// run, so what the preview shows is what the action writes. An action never runs the run's
// interactive pass: it previews once more first (which also raises the pass to 1 or more) and
// refuses, with a message and nothing changed, when that preview or the apply itself fails. An
// action that changed the point table marks the specs changed, so that leaving asks to save.

#include <cstdint>
#include <string>

namespace kv {

class CalcMenu;
class ComboBox;
class Control;
class FrmCalcData;
struct Model;

// ---- Shared by the changing tools
// The main grid's column of the side `CalcSide`: 2 when the side is the one shown on the left of
// the grid (the right side viewed from the front, the left side viewed from the rear), else 6.
int ChangedSideGridColumn(const Model& m);
// The text of the main grid's cell; empty without a grid or outside it.
std::string MainGridText(CalcMenu& menu, int row, int col);
// Previews with `previewJob`, then applies with `applyJob`; false, with a message and the point
// table as it was, when either run fails. Marks the specs changed when it applied.
bool ApplyThroughAnalysis(CalcMenu& menu, std::int16_t previewJob, std::int16_t applyJob);
// Marks the specs changed since opened or saved.
void MarkSpecsChanged(Model& m);
// The main grid's camber and caster rows.
inline constexpr int kGridCamberRow = 37;
inline constexpr int kGridCasterRow = 38;
// The "Adding Shims" preference's index.
inline constexpr int kAddingShimsPref = 15;
// Whether `text` holds `word`.
bool Has(const std::string& text, const char* word);
// The list's chosen item; empty when none is chosen.
std::string ChosenText(const ComboBox& list);

// The two-column window of the shims and upper-arm tools: the results side by side, camber and caster
// before (read from the main grid's column `col`) and after, and the inputs in two columns.
struct TwoColumnLayout {
    double resultsDown;   // how far the before/after rows move down
    double heightChange;  // added to the window's height (the narrow extra comes on top)
    int inputRows;        // input rows 1..inputRows
    int firstColumnRows;  // rows 1..firstColumnRows stay in the first column
    double secondColumnUp;
    Control& (*inputField)(FrmCalcData&, int);  // the list or box of an input row
};
// Widens the window for the second column (the first steps of the set-up).
void WidenForTwoColumns(FrmCalcData& f);
// Heads the before/after columns "Camber" and "Caster" and shows the values before.
void ShowCamberCasterBefore(CalcMenu& menu, int col);
// Arranges the results, the frames, the buttons and the inputs in the two columns.
void ArrangeTwoColumns(CalcMenu& menu, const TwoColumnLayout& layout);
// The explanation with the "Adding Shims" preference: "REMOVING" for "ADDING" when adding moves the
// pivots in, and the note on changing the preference.
std::string WithAddingShimsNote(const Model& m, std::string text);

// ---- Shims (mode 3)
struct ShimGroup {
    int added = -1;  // list index of "added or removed": 0 added, anything else removed
    int kind = -1;   // 0 or -1 none, 1 standard sizes, 2 and above custom thickness
    int thin = -1;   // list index = count of thin shims (-1 none chosen)
    int thick = -1;  // list index = count of thick shims
    double custom = 0;
};
// Sizes of the two standard shims, in inches.
inline constexpr double kThinShim = 0.0625;
inline constexpr double kThickShim = 0.125;
// The signed total of one group: positive moves the pivot out (in/out) or up (up/down). Standard
// sizes are scaled by `lengthFactor` (2.54 with metric units). `addingPref` is the "Adding Shims"
// preference: 0 adding moves the pivots in, so an in/out total is turned round once more.
double ShimGroupTotal(const ShimGroup& g, bool upDown, int addingPref, double lengthFactor);
void ShimToolSetUp(CalcMenu& menu);
void ShimToolRefresh(CalcMenu& menu);
bool ShimToolAction(CalcMenu& menu);

// ---- Upper-arm change (mode 18)
// The arm seen from the grid: g2 the arm's effective length, g3 and g4 the distances of the ball
// joint from the front and the rear inner pivot (grid row 55).
struct UpperArmShape {
    double p = 0;  // fore-and-aft distance of the ball joint's foot from the front pivot
    double q = 0;  // from the rear pivot
};
// Throws RunFault when g3 or g4 is below g2.
UpperArmShape UpperArmShapeFrom(double g2, double g3, double g4);
// The in/out shifts of the front (a) and the rear (b) inner pivot, positive outward, that stand
// for replacing an arm of length L0 and position F0 by one of L1 and F1. Throws RunFault when the
// position change is more than the arm allows.
void UpperArmShifts(const UpperArmShape& shape, double L0, double F0, double L1, double F1, double& a, double& b);
void UpperArmToolSetUp(CalcMenu& menu);
void UpperArmToolRefresh(CalcMenu& menu);
bool UpperArmToolAction(CalcMenu& menu);

// ---- Strut adjust (mode 19)
void StrutToolSetUp(CalcMenu& menu);
void StrutToolRefresh(CalcMenu& menu);
bool StrutToolAction(CalcMenu& menu);

// ---- Move points (mode 4)
void MovePointsToolSetUp(CalcMenu& menu);
void MovePointsToolRefresh(CalcMenu& menu);
bool MovePointsToolAction(CalcMenu& menu);

// ---- Ride height (mode 5)
void RideHeightToolSetUp(CalcMenu& menu);
void RideHeightToolRefresh(CalcMenu& menu);
bool RideHeightToolAction(CalcMenu& menu);
// Turns the tool's inputs into `PrimaryMotion` and `SecondaryMotion` and shows the change at the
// measuring positions in results 0 and 1 (shown or hidden). False, with both results hidden and
// the motion as it was, when a distance it divides by is 0; both hidden too, and the motion as it
// was, while an entry of a chosen side is refused.
bool ComputeRideHeightMotion(CalcMenu& menu);
// Moves and turns every point of the current end rigidly by the motion, and updates camber and,
// for a tire-size change, the tire circumference.
void ApplyRideHeightToPoints(CalcMenu& menu);

}  // namespace kv
