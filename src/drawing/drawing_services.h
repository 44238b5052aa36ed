#pragma once
// What the analysis run and the link solver ask of the suspension drawing: preparing the main
// window's drawing for a solve, drawing one side's linkage, writing solved points back into the
// specs, the turn-radius display and the chassis-flex sketch. The drawing subsystem implements
// this interface; NullDrawingServices draws nothing, and RecordingDrawingServices
// (recording_drawing_services.h) keeps every call for tests.
//
// Arguments that the drawing only reads are passed by value; those it writes back by reference.

#include <cstdint>
#include <optional>

#include "kernel/solver_display.h"
#include "model/bounded_array.h"

namespace kv {

// SetupViewAndDrawChassis is declared by SolverDisplay, which the link solver uses on its own.
class DrawingServices : public SolverDisplay {
  public:
    // Draws the linkage of one side (1 right, 2 left) in the current view. Returns the drawing
    // positions of the lower and upper ball joints (horizontal ones mirrored; written for side 2
    // only), copies of the two colours, -1 in `flag`, and the point-table columns (1 X, 2 Y, 3 Z) of
    // the view's horizontal and vertical axes. `rollAngle` is the side's roll in radians.
    virtual void DrawSuspensionView(std::int16_t side, double colour, double secondColour, double& lowerHorizontal,
                                    double& lowerVertical, double& upperHorizontal, double& upperVertical,
                                    double& colourCopy, double& secondColourCopy, std::int16_t& flag,
                                    std::int16_t centerLinkSteering, std::int16_t travelSensorUsed,
                                    std::int16_t rollBarUsed, std::int16_t& horizontalColumn,
                                    std::int16_t& verticalColumn, double rollAngle) = 0;

    // Writes the side's solved point positions back into the current end's point specs.
    // `oneSideChange`: the run applied a change of one side (`CalcSide`); only that side's cells the
    // change moved are written, in the chassis' frame, and every other cell keeps its text.
    virtual void StorePointsInSpecs(std::int16_t side, std::int16_t shockUsed, std::int16_t rollBarUsed,
                                    std::int16_t toeSign, const BoundedArray<double, 1, 2>& toeTireSize,
                                    bool oneSideChange) = 0;

    // The turn radius and the inner and outer wheel angles from the mean front steer angle, into the
    // per-side Ackermann results, two grid columns and the turn captions.
    virtual void ShowTurnRadius(std::int16_t bothEndsFlag, std::int16_t shownEnd, std::int16_t frameDrawn,
                                std::int16_t rightGridColumn, std::int16_t leftGridColumn) = 0;

    // The chassis roll and twist sketch between the two ends, with its captions.
    virtual void DrawChassisFlex(double shownRollCentreLateral, double shownRollCentreHeight,
                                 float otherRollCentreLateral, float otherRollCentreHeight, double cgLateralOffset,
                                 double cgHeight, double cgFromRearAxle, float otherDive, double wheelbase,
                                 double shownDive, double shownRoll, float otherRoll) = 0;
};

// Draws nothing and writes nothing back: for headless runs and batch work.
class NullDrawingServices final : public DrawingServices {
  public:
    void SetupViewAndDrawChassis(std::int16_t, double, double, double, double, double, double, std::optional<double>,
                                 std::optional<double>, std::int16_t) override {}
    void DrawSuspensionView(std::int16_t, double, double, double&, double&, double&, double&, double&, double&,
                            std::int16_t&, std::int16_t, std::int16_t, std::int16_t, std::int16_t&, std::int16_t&,
                            double) override {}
    void StorePointsInSpecs(std::int16_t, std::int16_t, std::int16_t, std::int16_t, const BoundedArray<double, 1, 2>&,
                            bool) override {}
    void ShowTurnRadius(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void DrawChassisFlex(double, double, float, float, double, double, double, float, double, double, double,
                         float) override {}
};

}  // namespace kv
