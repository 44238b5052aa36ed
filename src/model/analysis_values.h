#pragma once
// What the analysis run leaves for the rest of the program and keeps from one run to the next:
// the flags of the end it analysed, the vehicle specs it loaded, the per-side results of its last
// motion step that the drawing, the turn-radius display and the calculation menu read, and the
// once-shown marks of its warnings.
//
// Per-side arrays are indexed by side, 1 (right) and 2 (left); those declared from 0 leave
// element 0 unused.

#include <cstdint>
#include <optional>

#include "model/bounded_array.h"

namespace kv {

// A motion of the suspension as the main window's motion boxes give it: dive a length (positive
// lowers the chassis), roll degrees, steer a length (positive as the Steer box takes it).
struct WorkedMotion {
    bool dynamic = false;  // worked at this motion ("Dynamic" ticked); false: at rest
    double dive = 0.0;
    double roll = 0.0;
    double steer = 0.0;

    bool operator==(const WorkedMotion&) const = default;
};

struct AnalysisValues {
    // ---- The end being analysed
    // 1 for the solid-axle types 2 to 7, else 0.
    std::int16_t SolveSideFlag = 0;
    // The end's "Springs Attach To:" spec (list index).
    std::int16_t SpringsAttachTo = 0;
    // 0 at the start of each end; 1 once the run has constructed the roll centre from the two
    // sides' roll-centre slopes. The main-screen refresh disables the adjust, optimise and animate
    // menus while it is 0.
    std::int16_t StrutGeometryFlag = 0;

    // ---- Vehicle specs loaded with the end (front block, whatever the end)
    // None while the wheelbase box is empty (or 0): every figure worked from it has none then
    // (HasWheelbase, AntiFiguresHaveInputs below), in whatever units.
    std::optional<double> Wheelbase;
    double CGHeight = 0.0;  // 0 while its box is empty
    double FrontWeightPercent = 0.0;

    // Unit vector, in the left side's frame, from the right inner tie-rod point to the left one.
    // Written only when the two points are apart, so it may carry a value from an earlier load.
    BoundedArray<float, 1, 3> SteeringRackDirection;

    // ---- Steering angles of the turn-radius display
    // `WheelAngleResultA`: the static Ackermann-error value (minus the static toe) that the load
    // leaves and the turn-radius display may copy; `WheelAngleResultB` and `AckermannError`: written
    // by the turn-radius display; `WheelAngleResultC`: the static value of result row 42 (0).
    BoundedArray<double, 1, 2> WheelAngleResultA;
    BoundedArray<double, 1, 2> WheelAngleResultB;
    BoundedArray<double, 1, 2> WheelAngleResultC;
    BoundedArray<double, 1, 2> AckermannError;

    // ---- Per-side results of the last motion step
    BoundedArray<double, 0, 2> CamberAngles;  // moved camber, degrees
    // Moved caster, degrees. The steering-axis figures (caster, trail, kingpin inclination, scrub
    // radius, moved and static) have none where the axis counts as level (it has no height: it
    // meets the ground nowhere and leans by no angle), and none where their working faults: each
    // step works them out afresh, none is kept from a step or a run before.
    BoundedArray<std::optional<double>, 0, 2> WheelAngles;
    // Anti-dive and anti-squat, percent; none where the line from the ground point to the side-view
    // instant centre stands upright (a centre on the wheel's vertical: no finite figure).
    BoundedArray<std::optional<double>, 0, 2> AntiDive;
    BoundedArray<std::optional<double>, 0, 2> AntiSquat;
    // Whether a solid axle's side-view instant centre of the side is located by its links: false
    // where a link of its pair has no length. Its centre, anti-squat and side-view swing arm then
    // have no input to be worked from: their cells are blank, as for an empty wheelbase. Written by
    // a solid axle's results only: a reader asks SideViewCentreLocated below.
    BoundedArray<bool, 0, 2> SolidAxleCentreLocated{true};
    BoundedArray<std::optional<double>, 0, 2> Trail;
    // Slope of the line from the ground at the half track to the front-view instant centre.
    BoundedArray<double, 0, 2> RollCenterSlope;
    // Side-view instant centre of the independent types: (side, 1) fore-aft X, (side, 2) height
    // above the tire reference point 20.
    BoundedArray2<double, 0, 2, 0, 3> SideViewCentres;
    // Front-view and side-view swing-arm lengths; none where the arm lines do not cross (parallel
    // in that view: the kernel carries their crossing at infinity as the arms' direction).
    BoundedArray<std::optional<double>, 1, 2> FrontSwingArm;
    BoundedArray<std::optional<double>, 1, 2> SideSwingArm;

    // The same results kept for the static position.
    BoundedArray<std::optional<double>, 0, 2> StaticAntiDive;
    BoundedArray<std::optional<double>, 0, 2> StaticAntiSquat;
    BoundedArray<std::optional<double>, 0, 2> StaticTrail;
    BoundedArray<std::optional<double>, 1, 2> StaticFrontSwingArm;
    BoundedArray<std::optional<double>, 1, 2> StaticSideSwingArm;

    // Outline points for the chassis drawing, (slot, side), three slots per point in the order Z,
    // Y, X: `DrawPointsA` the chassis mounts (6, 7, 26, 53), `DrawPointsB` the moved mounts and the
    // bell crank.
    BoundedArray2<double, 0, 15, 1, 2> DrawPointsA;
    BoundedArray2<double, 0, 30, 1, 2> DrawPointsB;
    // The sides of the drawn step whose solve bound: the drawing shows no wheel, spring or shock
    // of them, since their moved points are where the solve stopped.
    BoundedArray<bool, 1, 2> WheelNotPlaced{false};

    // ---- Per-side static values of the side set-up, and the wheel travel of the gain step
    // Length added to the ground link (10 to 21) in the second pass; 0 in the first pass.
    BoundedArray<double, 1, 2> GroundLinkCorrection;
    // Rise of the wheel centre in the first pass (moved minus static height); the second pass
    // turns it into the ground-link correction.
    BoundedArray<double, 1, 2> FirstPassWheelRise;
    // Independent types: effective lower-arm (A) and upper-arm (B) lengths, the distance of each
    // ball joint from its arm's pivot line, measured in the first pass of the gain step only.
    // Solid axles: the lengths of the upper (A) and lower (B) links, and their inclinations
    // (radians) where the step's solve left them in `ArmAngleA` and `ArmAngleB`; a link of no
    // length has no inclination.
    BoundedArray<double, 1, 2> ArmLengthA;
    BoundedArray<double, 1, 2> ArmLengthB;
    BoundedArray<std::optional<double>, 1, 2> ArmAngleA;
    BoundedArray<std::optional<double>, 1, 2> ArmAngleB;
    // Static lengths: spring (frame mount 6 to the arm mount 8, or to the bell crank's spring end
    // 58), shock (7 to 9) and travel sensor (53 to 54).
    BoundedArray<double, 1, 2> SpringLength;
    BoundedArray<double, 1, 2> ShockLength;
    BoundedArray<double, 1, 2> TravelSensorLength;
    // Static inclination of the spring from the vertical, degrees, in the side and front views.
    BoundedArray<double, 1, 2> StaticSpringAngleSide;
    BoundedArray<double, 1, 2> StaticSpringAngleFront;
    // The side's vertical wheel travel in the gain step; kept while no gain step runs.
    BoundedArray<double, 1, 2> WheelTravel;

    // ---- Geometry results of the side solve (moved position unless named static)
    // Moved lengths of the spring, shock and travel sensor.
    BoundedArray<double, 1, 2> MovedSpringLength;
    BoundedArray<double, 1, 2> MovedShockLength;
    BoundedArray<double, 1, 2> MovedSensorLength;
    // How far the anti-roll-bar link's moved arm mount (45) stands above the link's chassis end
    // (26, the arm mount's copy moved with the chassis), of either sign: the link's travel, positive
    // where the mount has risen towards the chassis, negative where it has dropped away.
    BoundedArray<double, 1, 2> RollBarLinkTravel;
    // Moved inclination of the spring from the vertical, degrees, in the side and front views.
    BoundedArray<double, 1, 2> SpringAngleSide;
    BoundedArray<double, 1, 2> SpringAngleFront;
    // Kingpin inclination (degrees, positive with the axis's top inboard) and scrub radius.
    BoundedArray<std::optional<double>, 0, 2> KingpinInclination;
    BoundedArray<std::optional<double>, 0, 2> ScrubRadius;
    // Caster, trail, kingpin inclination and scrub radius of the unmoved wheel carrier.
    BoundedArray<std::optional<double>, 1, 2> StaticCaster;
    BoundedArray<std::optional<double>, 1, 2> StaticKingpinInclination;
    BoundedArray<std::optional<double>, 1, 2> StaticScrubRadius;

    // ---- Gains and motion ratios of the last gain step of an interactive run
    // The caster at the end of the gain step, degrees; none where that step's caster has none.
    BoundedArray<std::optional<double>, 1, 2> GainStepCaster;
    // Length change per unit of wheel travel: spring, shock (only with a separate shock), the
    // anti-roll-bar link's travel relative to the chassis (only with a bar), and for solid axles
    // the spring ratio that acts in roll. 0 when the gain step had no wheel travel.
    BoundedArray<double, 1, 2> SpringMotionRatio;
    BoundedArray<double, 1, 2> ShockMotionRatio;
    BoundedArray<double, 1, 2> RollBarMotionRatio;
    BoundedArray<double, 1, 2> RollSpringMotionRatio;

    // ---- The motion of the main screen's figures
    // Kept by every interactive run as it starts, and again with the figures it shows: the motion
    // its moved ("Dyn.") figures are worked at, in the units in use, whether or not the run comes to
    // results. What a printout names as the main screen's motion, never a motion box's text (a box
    // keeps an entry that was refused, and that entry was never worked at).
    WorkedMotion ShownMotion;

    // ---- Once-shown warnings: 1 after the warning was shown, until a run ends without it.
    std::int16_t IterationWarned = 0;  // the link solver did not converge
    std::int16_t BindingWarned = 0;    // links bind
    std::int16_t ToeSizeWarned = 0;    // toe given as a length with no tire size to turn it into an angle

    bool operator==(const AnalysisValues&) const = default;
};

// Whether the figures worked from the wheelbase (the turn radius, the ideal wheel angles and the
// Ackermann error, the CG's place along the car and the roll moment arm and gradient worked from
// it) have the wheelbase they need.
inline bool HasWheelbase(const AnalysisValues& v) { return v.Wheelbase.has_value(); }

// Whether anti-dive and anti-squat have the inputs they are worked from: a CG height and a
// wheelbase. Without them there is no figure to show (a blank, not the word of lines that do not
// cross).
inline bool HasCGHeight(const AnalysisValues& v) { return v.CGHeight != 0; }
inline bool AntiFiguresHaveInputs(const AnalysisValues& v) { return HasWheelbase(v) && HasCGHeight(v); }

// Whether side s's side-view instant centre, and the figures worked from it, have the links they
// are located by: an independent end's always, a solid axle's unless a link of its pair has no
// length.
inline bool SideViewCentreLocated(const AnalysisValues& v, int s, bool solidAxle) {
    return !solidAxle || v.SolidAxleCentreLocated[s];
}

}  // namespace kv
