#pragma once
// The state of one call of the analysis run: every value starts at 0 (texts empty) when the call
// begins and lives until it returns. The steps of the run read and write it through the run
// object (analysis_run.h), which derives from it.

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/side_references.h"
#include "model/bounded_array.h"

namespace kv {

struct RunState {
    // ---- The run's frame
    // 1 from the start of an interactive run until its gain step is finished; 0 in batch runs.
    std::int16_t Interactive = 0;
    // Set to 1 by a statement that fails (and by a binding in a batch run); cleared at the start of
    // each end. Tested at the run's fixed points, where it leads to the error exit.
    std::int16_t RunErrorFlag = 0;
    // 1 while the run solves the other end first as a reference; `SavedEnd` is the end to return to.
    std::int16_t OtherEndPending = 0;
    std::int16_t SavedEnd = 0;
    // Only in an animation: 1 when the main window shows the rear end.
    std::int16_t ShownEnd = 0;
    // Only in an animation: the "Dynamic" box's value before the run ticked it.
    std::int16_t DynamicBeforeAnimation = 0;
    // During an animation, 1 while the run computes a frame that is shown.
    std::int16_t AnimationFrameShown = 0;
    // Motion of the next animation frame and the iteration count of the current sample.
    double FrameDive = 0.0;
    double FrameRoll = 0.0;
    double FrameSteer = 0.0;
    std::int16_t FrameIterations = 0;
    // 1 when a both-ends animation is to switch to the other end after the current solve.
    std::int16_t SwitchEndPending = 0;
    // 1 in the first (trial) pass of a step, 2 in the second pass whose results count.
    std::int16_t Pass = 0;
    // The side being solved: 2 (left), then 1 (right); 0 after the side loop.
    std::int16_t Side = 0;
    // 1 while the run is in its link-solver step (a binding recorded there is the axle's links).
    std::int16_t LinkSolveStep = 0;

    // ---- The animation stage, kept across frames (the run does not return between them)
    // 1 when the current sample's frame motion is final.
    std::int16_t FrameDone = 0;
    // 1 when the frame motion was found by iteration in this pass, 0 when it was read back.
    std::int16_t FrameConverged = 0;
    // The end whose frame motion was last taken.
    std::int16_t FrameEnd = 0;
    // The current sample's wheel-travel estimates.
    double WheelTravelRight = 0.0;
    double WheelTravelLeft = 0.0;
    // The current end's stored dive and roll when a solved frame is read back (both ends animated).
    double StoredDive = 0.0;
    double StoredRoll = 0.0;
    // The motion-script step whose motion the frame motion holds (0 none yet).
    std::int16_t ScriptFrameStep = 0;

    // ---- Flags of the end, from its general specs
    std::int16_t ToeSign = 0;          // -1 when toe is shown as toe out, else 1
    std::int16_t RightGridColumn = 0;  // first grid column of the right side's values (2 or 6)
    std::int16_t LeftGridColumn = 0;   // and of the left side's (6 or 2)
    std::int16_t SpringKind = 0;       // 1 push rod and bell crank, 2 pull rod and bell crank, else 0
    std::int16_t ShockUsed = 0;        // 1 with a separate shock
    std::int16_t TravelSensorUsed = 0;
    std::int16_t SteeringSensorUsed = 0;
    std::int16_t RollBarUsed = 0;
    float RollBarRate = 0.0f;
    std::int16_t CenterLinkSteering = 0;  // 1 for centre-link steering, 0 for a rack
    std::int16_t ChassisPointEnd = 0;     // last chassis point the chassis motion moves: 38 or 7
    // 1 when a cell of the end's tie-rod (and centre-link) rows is blank.
    std::int16_t SteeringPointBlank = 0;

    // ---- Results of the step kept by the frame
    // The step's moved roll centre (from the link solver, or from the roll-centre slopes); empty
    // where there is none (the lines that give it are parallel, or a failed solve could not place it).
    std::optional<double> MovedRollCenterHeight = 0.0;
    std::optional<double> MovedRollCenterLateral = 0.0;
    // The link solver's fit error after a solid-axle step without dive and roll.
    std::optional<double> StaticLinkFitError = 0.0;
    // Camber change of a solid axle in the step, degrees.
    double AxleCamberChange = 0.0;

    // ---- The suspension drawing: the colours handed to it and what it hands back
    double RightColor = 0.0;       // colour number 9
    std::int16_t LeftColor = 0;    // colour number 12
    double LeftLowerJointX = 0.0;  // drawing coordinates of a left-side joint (point 41, or 4)
    double LeftLowerJointY = 0.0;
    double LeftUpperJointX = 0.0;  // and of point 43
    double LeftUpperJointY = 0.0;
    double RightColorOut = 0.0;  // copies of the two colours
    std::int16_t LeftColorOut = 0;
    std::int16_t RightSign = 0;    // mirror sign of the right side's horizontal coordinates
    std::int16_t ViewColumnX = 0;  // point-table columns of the view's horizontal and vertical axes
    std::int16_t ViewColumnY = 0;

    // ---- Binding events of the end
    std::int16_t BindingCount = 0;
    std::string BindingList;   // one line per event of an interactive run
    std::string BindingNote;   // the gain note of the last event; the explanation at the run's end
    std::string BindingWhat;   // name of the last event
    std::string BindingWhere;  // side text of the last event

    // ---- Side references of the arm mounts and the strut bottom, measured in the side's set-up
    SideReferences Refs;

    // ---- Hand-over values of the formatting subroutines
    double MagnitudeValue = 0.0;
    std::string MagnitudeFormat;
    double RowStaticValue = 0.0;
    double RowMovedValue = 0.0;

    // ---- Vehicle values of the loaded end
    BoundedArray<double, 0, 4> CornerWeight;  // 0 to 3: LF, RF, LR, RR
    double TotalWeight = 0.0;
    double FrontWeight = 0.0;
    double LeftWeight = 0.0;
    double MeanTrack = 0.0;
    // Distance of the CG ahead of the rear axle; none without the corner weights or the wheelbase.
    std::optional<double> CGFromRearAxle;
    double CGLateralOffset = 0.0;  // lateral offset of the CG from the centre line, positive left

    // ---- Strut: cosines of the angles at the strut bottom 23, measured on the static points of
    // the side, between the lower ball joint 21 and the strut top 4 (A) and between the strut top 4
    // and the outer tie-rod point 22 (B). The moved strut keeps both angles.
    double StrutCosineA = 0.0;
    double StrutCosineB = 0.0;
};

}  // namespace kv
