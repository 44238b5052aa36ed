#pragma once
// The calculators that work out a vehicle spec or a tire cell from a few measurements: the CG
// height from raising one end (mode 12), the tire size from its rating (modes 14 and 16) and the
// corner weights from a total and its shares (mode 20). Each has a set-up (run while the menu
// loads, after its layout), a section of the live refresh and the action of "Use Calc Value";
// the computations themselves are plain functions so that their figures can be checked alone.
//
// The actions copy the result texts exactly as the refresh formatted them (the corner weights'
// only when a box was edited), and report false when they refuse (the window then stays open).

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "forms/spec_entries.h"

namespace kv {

class CalcMenu;

// ---- The vehicle-specs window's fields, for the calculators opened from it

// Field `field` of the vehicle-specs window as the calculator reads it: its text, and the refusal
// beside it where that is an entry refused (CalcMenuHooks::VehicleSpecEntry); without the window,
// its spec.
HeldSpecEntry VehicleSpecEntry(CalcMenu& menu, int field);
// The entries refused on the vehicle-specs window among `fields` are left out of the calculator as
// it opens, and said in one message naming each, with `leftOut`, what stays empty for them, once the
// calculator is on screen (CalcMenu::KeepOpeningNote).
void SayRefusedSpecEntries(CalcMenu& menu, std::initializer_list<int> fields, const std::string& leftOut);
// Every figure into its field of the vehicle-specs window, or none: false when a field does not
// take its figure, which is said (CalcMenuHooks::TakeVehicleSpecs); without the window, the specs
// take them.
bool WriteVehicleSpecs(CalcMenu& menu, const std::vector<CalculatedSpec>& figures);

// ---- CG height (mode 12)

// One end weighed level and again with the other end raised by `raise`. `frontWeighed` says which
// end the weights `endWeight` and `endWeightRaised` belong to; lengths share one unit and weights
// another. Nothing when the figures do not describe a raised vehicle (no wheelbase or tire radius,
// a raise of 0, a raise so large that the angle reaches one radian, an end left without load).
std::optional<double> CgHeight(double wheelbase, double totalWeight, double endWeight, bool frontWeighed,
                               double tireRadius, double raise, double endWeightRaised);

void CgHeightSetUp(CalcMenu& menu);
void CgHeightRefresh(CalcMenu& menu);
// Stores the CG height spec, then offers to copy a wheelbase that differs in value back.
bool CgHeightAction(CalcMenu& menu);

// ---- Tire size (modes 14 and 16)

struct TireSize {
    double circumference = 0;
    std::optional<double> treadWidth;  // rating types 0 and 1 only
};

// Rating types of the tire tool's second list, by list index.
inline constexpr int kTireRatingMetric = 0;    // section width mm / aspect ratio / rim
inline constexpr int kTireRatingLetter = 1;    // letter code / aspect ratio / rim
inline constexpr int kTireRatingRadius = 2;    // a known radius
inline constexpr int kTireRatingDiameter = 3;  // a known diameter

struct TireRating {
    int type = -1;
    double sectionWidthMm = 0;  // type 0
    int letterCode = 0;         // type 1: the code's list position counted from 1; 0 none
    double aspectRatio = 0;     // types 0 and 1, percent
    double rim = 0;             // types 0 and 1, in the user's length unit
    double radius = 0;          // type 2
    double diameter = 0;        // type 3
};

// The circumference and, for types 0 and 1, the tread width, in the user's length unit
// (`lengthFactor` 1 for inches, 2.54 for centimetres). Nothing while a figure the type needs is 0.
std::optional<TireSize> TireSizeFromRating(const TireRating& rating, double lengthFactor);

void TireSizeSetUp(CalcMenu& menu);
void TireSizeRefresh(CalcMenu& menu);
// Mode 14 stores the circumference and offers the tread width; mode 16 the other way round, and
// refuses without a tread width.
bool TireSizeAction(CalcMenu& menu);

// ---- Corner weights (mode 20)

// Left front, right front, left rear and right rear weights for `total` with the cross (right
// front + left rear), rear and left shares in percent. The three shares are scaled to fractions
// in place. The inverse of the vehicle-specs window's weight summary.
void SplitCornerWeights(double& leftFront, double& rightFront, double& leftRear, double& rightRear, double& total,
                        double& cross, double& rear, double& left);

void CornerWeightSetUp(CalcMenu& menu);
void CornerWeightRefresh(CalcMenu& menu);
// Stores the four corner-weight specs. With no box edited since the set-up filled them, the corners
// worked are those the specs hold, and they are left as they were entered.
bool CornerWeightAction(CalcMenu& menu);

}  // namespace kv
