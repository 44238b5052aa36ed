/*
 * Keeps each drawing-service call as a DrawingCall, appended to calls_ in call order, so tests can
 * compare the sequence or count calls by name. Every argument is widened to a double: integer
 * flags and the bool become numbers, an empty optional becomes 0, and the two-entry tire-size
 * array is split into its two values. Nothing is drawn. DrawSuspensionView also writes back the
 * answers that do not depend on the picture, with viewMode choosing the axis columns.
 */
#include "drawing/recording_drawing_services.h"

#include <algorithm>

namespace kv {

// Matches names exactly over all recorded calls, so a misspelt or never-called name gives 0.
int RecordingDrawingServices::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const DrawingCall& c) { return c.name == name; }));
}

void RecordingDrawingServices::SetupViewAndDrawChassis(std::int16_t mode, double leftHalfTrack, double leftRow35,
                                                       double leftTireDiameter, double rightHalfTrack,
                                                       double rightRow35, double rightTireDiameter,
                                                       std::optional<double> rollCentreHeight,
                                                       std::optional<double> rollCentreLateral,
                                                       std::int16_t springKind) {
    // An empty roll-centre value is recorded as 0, so in the record it reads the same as a value
    // of exactly 0.
    calls_.push_back(
        {"SetupViewAndDrawChassis",
         {double(mode), leftHalfTrack, leftRow35, leftTireDiameter, rightHalfTrack, rightRow35, rightTireDiameter,
          rollCentreHeight.value_or(0.0), rollCentreLateral.value_or(0.0), double(springKind)}});
}

void RecordingDrawingServices::DrawSuspensionView(std::int16_t side, double colour, double secondColour,
                                                  double& lowerHorizontal, double& lowerVertical,
                                                  double& upperHorizontal, double& upperVertical, double& colourCopy,
                                                  double& secondColourCopy, std::int16_t& flag,
                                                  std::int16_t centerLinkSteering, std::int16_t travelSensorUsed,
                                                  std::int16_t rollBarUsed, std::int16_t& horizontalColumn,
                                                  std::int16_t& verticalColumn, double rollAngle) {
    // The record is pushed before the answers below are written, so it holds what the caller
    // passed in. The joint positions are never written, so the caller keeps whatever it had.
    calls_.push_back(
        {"DrawSuspensionView",
         {double(side), colour, secondColour, lowerHorizontal, lowerVertical, upperHorizontal, upperVertical,
          colourCopy, secondColourCopy, double(flag), double(centerLinkSteering), double(travelSensorUsed),
          double(rollBarUsed), double(horizontalColumn), double(verticalColumn), rollAngle}});
    colourCopy = colour;
    secondColourCopy = secondColour;
    // Matches the drawing, which always hands back -1 in this flag.
    flag = -1;
    // For example, with viewMode set to kViewSide a caller passing 0 and 0 gets 1 and 2 back. Any
    // value other than the three views leaves both columns unchanged.
    switch (viewMode) {
        case kViewFront:
            horizontalColumn = 3;
            verticalColumn = 2;
            break;
        case kViewSide:
            horizontalColumn = 1;
            verticalColumn = 2;
            break;
        case kViewTop:
            horizontalColumn = 3;
            verticalColumn = 1;
            break;
        default: break;
    }
}

void RecordingDrawingServices::StorePointsInSpecs(std::int16_t side, std::int16_t shockUsed, std::int16_t rollBarUsed,
                                                  std::int16_t toeSign, const BoundedArray<double, 1, 2>& toeTireSize,
                                                  bool oneSideChange) {
    // Layout: side, shockUsed, rollBarUsed and toeSign at 0 to 3, the tire sizes at 4 and 5, then
    // the flag as 1.0 or 0.0 at 6.
    calls_.push_back({"StorePointsInSpecs",
                      {double(side), double(shockUsed), double(rollBarUsed), double(toeSign), toeTireSize(1),
                       toeTireSize(2), oneSideChange ? 1.0 : 0.0}});
}

void RecordingDrawingServices::ShowTurnRadius(std::int16_t bothEndsFlag, std::int16_t shownEnd, std::int16_t frameDrawn,
                                              std::int16_t rightGridColumn, std::int16_t leftGridColumn) {
    calls_.push_back({"ShowTurnRadius",
                      {double(bothEndsFlag), double(shownEnd), double(frameDrawn), double(rightGridColumn),
                       double(leftGridColumn)}});
}

void RecordingDrawingServices::DrawChassisFlex(double shownRollCentreLateral, double shownRollCentreHeight,
                                               float otherRollCentreLateral, float otherRollCentreHeight,
                                               double cgLateralOffset, double cgHeight, double cgFromRearAxle,
                                               float otherDive, double wheelbase, double shownDive, double shownRoll,
                                               float otherRoll) {
    // The float arguments widen to double without changing their values, so tests can compare them
    // exactly.
    calls_.push_back(
        {"DrawChassisFlex",
         {shownRollCentreLateral, shownRollCentreHeight, otherRollCentreLateral, otherRollCentreHeight, cgLateralOffset,
          cgHeight, cgFromRearAxle, otherDive, wheelbase, shownDive, shownRoll, otherRoll}});
}

}  // namespace kv
