#pragma once
// The turn radius and turn toe of the steered end, computed apart from the display so that any
// caller (the turn-radius display, a sweep) can read the same figures without touching the screen.
//
// From the two solved steer angles (SteerAngles(1) right, (2) left, degrees), the wheelbase, the
// two half tracks and the toe tire sizes: the mean steer angle a = (S1 - S2) / 2, the signed radius
// R = Wheelbase / tan(a), the ideal inner and outer wheel angles atan(Wheelbase / (|R| -+ h))
// (Singles, h the mean half track), the side of the turn, each side's ideal angle and Ackermann
// error, the radius in feet and the turn toe in inches. Angles use 57.295827908797776 degrees per
// radian.

#include <cstdint>
#include <string>

#include "model/bounded_array.h"

namespace kv {

struct Model;

enum class TurnKind {
    None,   // |a| below 0.0001: no turn
    Right,  // "Rt"
    Left,   // "Lt"
    // The radius's size equals the mean half track: no ideal inner angle exists, and the figures
    // and captions are those of no turn.
    Degenerate,
    // The wheelbase box is empty: no radius, ideal angles, Ackermann error or turn toe worked from
    // them (the captions without a figure), whatever the steer.
    NoWheelbase,
};

struct TurnRadius {
    TurnKind Kind = TurnKind::None;
    double MeanSteer = 0;  // a, degrees
    double Radius = 0;     // R, signed, in the current length unit (0 when there is no turn)
    float InnerAngle = 0;  // ideal inner and outer wheel angles, degrees
    float OuterAngle = 0;
    // The ideal angle and the Ackermann error of each side (1 right, 2 left). With no turn: the
    // ideal angles 0 and the errors the run's static values WheelAngleResultA (a degenerate turn
    // too).
    BoundedArray<double, 1, 2> WheelAngleResultB;
    BoundedArray<double, 1, 2> AckermannError;
    double RadiusFeet = 0;  // R in feet, signed
    double TurnToe = 0;     // inches, whatever the units
    // The captions of a turn: "Turn Radius: None" above 9999 ft, else "Turn Radius: " + |ft| +
    // " ft " + side; "Turn Toe Out: " (preference 18 is 1) or "Turn Toe In: ", the toe and an inch
    // mark. With no turn or a degenerate one: "Turn Radius: None" and an empty toe caption. With no
    // wheelbase: "Turn Radius: " and the toe caption without a figure, or with the toe where it is
    // taken from the steer angles alone (preference 19 is 1).
    std::string RadiusCaption;
    std::string ToeCaption;
};

// Reads SteerAngles, Wheelbase, HalfTrack, ToeTireSize, SolveRearFlag, WheelAngleResultA,
// LengthFactor and Preferences 18 and 19; changes nothing. Preference 19 at 1 takes the turn toe
// from the steer angles alone, otherwise relative to the ideal angles. Raises a RunFault only for
// arithmetic beyond the reals (never for the degenerate turn, which it reports as its Kind).
// Without `captions` the two captions of a turn stay empty (for a caller that reads only numbers).
TurnRadius ComputeTurnRadius(const Model& model, bool captions = true);

}  // namespace kv
