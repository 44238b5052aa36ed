#pragma once
// The geometry the analysis works on: the four point tables, the squared link lengths, the
// per-side values loaded with an end, the motion of the current step, the solve status and the
// values each end files for later runs.
//
// Sides are numbered 1 (right, spec columns 0 to 2) and 2 (left, columns 3 to 5); per-side arrays
// are indexed 1 To 2 by side. Each side is solved in its own frame: X fore and aft, Y height with
// the ground at 0, Z lateral positive outward; a point of the other side is stored with Z negated.

#include <cstdint>
#include <optional>
#include <string>

#include "model/bounded_array.h"
#include "model/point_table.h"

namespace kv {

inline constexpr int kRightSide = 1;
inline constexpr int kLeftSide = 2;

// `SolveStatus` values other than a point number.
inline constexpr std::int16_t kSolveOk = 0;
inline constexpr std::int16_t kSolveLinkageFailed = 99;  // link solver or centre-link steering solve
inline constexpr std::int16_t kSolveRunAborted = -33;    // the run took its error exit

struct PointTables {
    // The working table of the side being solved, the two sides' input tables and the static
    // (unmoved) copy of the side being solved. Points 0 to 120 by column 1 X, 2 Y, 3 Z.
    PointTable PointXYZ;
    PointTable RightPointXYZ;
    PointTable LeftPointXYZ;
    PointTable StaticPointXYZ;

    // Squared length of each link by link number, 0 to 90, measured from the static points in each
    // pass and kept by the moved solve. An entry never measured reads as 0.
    BoundedArray<double, 0, 90> LinkLengthsSq;

    // Per-side values loaded with the end.
    BoundedArray<double, 1, 2> HalfTrack;  // lateral position of the tire centre line
    BoundedArray<double, 1, 2> TireDiameter;
    BoundedArray<double, 1, 2> StaticToe;    // degrees, positive toe out
    BoundedArray<double, 1, 2> Camber;       // static camber, degrees
    BoundedArray<double, 1, 2> ToeTireSize;  // diameter at which toe is given as a length

    // Solid axle: the wheel centre of each side (side 1 to 2, column 1 X, 2 Y, 3 Z), static before
    // the link solve and moved after it, the left Z stored negated.
    BoundedArray2<double, 1, 2, 1, 3> WheelCentres;
    // Height of the fore-and-aft axis about which the chassis rolls: 0 for the independent types.
    double RollAxisHeight = 0.0;

    // Motion of the current step: `Dive` a length (positive lowers the chassis), `Roll` degrees,
    // `Steer` a length (rack travel).
    double Dive = 0.0;
    double Roll = 0.0;
    double Steer = 0.0;

    // 0 after a successful solve, else the number of the point whose link cannot reach (binding),
    // kSolveLinkageFailed, or kSolveRunAborted.
    std::int16_t SolveStatus = kSolveOk;
    // The end whose results the run is filing: 0 front, 1 rear.
    std::int16_t SolveRearFlag = 0;
    // Empty, or the link solver's convergence warning.
    std::string IterationErrorText;
    // Residual link-length error of the last link solve; empty after a failed solve.
    std::optional<double> LinkFitError = 0.0;

    // Values filed per end that survive the run. Roll centres: empty when none (the end is not
    // solved, or its roll-centre lines are parallel). The roll rates per degree and the tracks in
    // feet: 0 until the end is solved. Corner wheel rates: empty when none (the end is not solved,
    // or the side has no spring ratio).
    std::optional<double> FrontRollCenterHeight;
    std::optional<double> FrontRollCenterLateral;
    std::optional<double> RearRollCenterHeight;
    std::optional<double> RearRollCenterLateral;
    // Whether the end has filed its roll centre since the suspension was loaded: an empty roll
    // centre of a filed end is none (its lines are parallel), of an end not filed not yet known.
    bool FrontRollCenterFiled = false;
    bool RearRollCenterFiled = false;
    // Files a roll centre for the end the run is filing (SolveRearFlag).
    void FileRollCenter(std::optional<double> height, std::optional<double> lateral) {
        (SolveRearFlag == 1 ? RearRollCenterHeight : FrontRollCenterHeight) = height;
        (SolveRearFlag == 1 ? RearRollCenterLateral : FrontRollCenterLateral) = lateral;
        (SolveRearFlag == 1 ? RearRollCenterFiled : FrontRollCenterFiled) = true;
    }
    // The static caster of each side (1 right, 2 left) of each end, degrees, as the last solve of
    // that end worked it out from the unmoved steering axis; none while the end has filed none,
    // and for a solid axle, which has no steering axis.
    BoundedArray<std::optional<double>, 1, 2> FrontStaticCaster;
    BoundedArray<std::optional<double>, 1, 2> RearStaticCaster;
    // Files a side's static caster for the end the run is filing (SolveRearFlag).
    void FileStaticCaster(int side, std::optional<double> caster) {
        (SolveRearFlag == 1 ? RearStaticCaster : FrontStaticCaster)[side] = caster;
    }
    double EndReferenceFront = 0.0;
    double EndReferenceRear = 0.0;
    double EndTrackFeetFront = 0.0;
    double EndTrackFeetRear = 0.0;
    std::optional<float> WheelRateLF;
    std::optional<float> WheelRateRF;
    std::optional<float> WheelRateLR;
    std::optional<float> WheelRateRR;

    // Solid axle: the drive-line inputs loaded with the end (degrees, and the shaft length):
    // `SideInputA` the entered drive-line angle negated, `AxleAngle` the static axle U-joint angle,
    // `SideInputB` the static transmission U-joint angle, `SideInputC` the drive-shaft length; and
    // per side the fore-and-aft reference of the axle lead (always 0).
    double SideInputA = 0.0;
    double AxleAngle = 0.0;
    double SideInputB = 0.0;
    double SideInputC = 0.0;
    BoundedArray<double, 1, 2> SolverAxleA;

    // What the link solver leaves for the run: the bar's squared length (types 5 to 7), the
    // inclination in radians of the lateral link where the solve left it (types 3 to 7; none for a
    // link of no length, or a type without one), the axle lead per side, each wheel's steer angle
    // (degrees, positive toe out; elements 1 and 2), the axle line's height
    // under the lateral link's axle end, the drive line (`SolverValueB` axle U-joint angle,
    // `SolverValueD` transmission U-joint angle, `SolverValueE` axle pitch angle, all degrees;
    // `SolverValueG` the moved shaft length), and the axle's rigid transform: rotations about X, Y
    // and Z (radians) and the translation's Z, Y, X.
    double LinkSolveValue = 0.0;
    std::optional<double> LinkSolveAngle;
    BoundedArray<double, 1, 2> AxleLead;
    BoundedArray<double, 0, 2> SteerAngles;
    double DrawAxleValue = 0.0;
    double SolverValueB = 0.0;
    double SolverValueD = 0.0;
    double SolverValueE = 0.0;
    double SolverValueG = 0.0;
    double RotateArgA = 0.0;
    double RotateArgB = 0.0;
    double RotateArgC = 0.0;
    double PrimitiveArgA = 0.0;
    double PrimitiveArgB = 0.0;
    double PrimitiveArgC = 0.0;

    bool operator==(const PointTables&) const = default;

    // Forgets both ends' filed values, so that the next analysis solves both afresh and no figure of
    // a suspension replaced (its roll rates, tracks and wheel rates) is shown with another (done
    // whenever a suspension file is read or written, and whenever another suspension replaces the
    // one on screen).
    void ClearFiledEndValues() {
        ClearFiledEndValues(0);
        ClearFiledEndValues(1);
    }
    // Forgets the values `end` (0 front, 1 rear) filed: those of a run that could work out none of
    // its figures are not shown with the other end's.
    void ClearFiledEndValues(int end) {
        const bool rear = end == 1;
        (rear ? EndReferenceRear : EndReferenceFront) = 0.0;
        (rear ? EndTrackFeetRear : EndTrackFeetFront) = 0.0;
        (rear ? WheelRateLR : WheelRateLF).reset();
        (rear ? WheelRateRR : WheelRateRF).reset();
        (rear ? RearRollCenterHeight : FrontRollCenterHeight).reset();
        (rear ? RearRollCenterLateral : FrontRollCenterLateral).reset();
        (rear ? RearRollCenterFiled : FrontRollCenterFiled) = false;
        (rear ? RearStaticCaster : FrontStaticCaster).Clear();
    }
};

}  // namespace kv
