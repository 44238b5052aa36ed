#pragma once
// A stand-in for the suspension drawing that keeps every call with its arguments, for tests.
// It draws nothing. DrawSuspensionView answers as the drawing does where the answer does not
// depend on the picture: copies of the two colours, -1 in the flag, and the columns of the view
// set in `viewMode` (front 3 and 2, side 1 and 2, top 3 and 1; no view leaves them as they were).
// The drawing positions are left as they were.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/drawing_services.h"
#include "model/session.h"

namespace kv {

// One call: the procedure's name and its arguments in order, as numbers (for DrawSuspensionView
// the values passed in, before it answers; for StorePointsInSpecs the two tire sizes in place of
// the array).
struct DrawingCall {
    std::string name;
    std::vector<double> args;
    bool operator==(const DrawingCall&) const = default;
};

class RecordingDrawingServices final : public DrawingServices {
  public:
    std::int16_t viewMode = kViewFront;

    const std::vector<DrawingCall>& Calls() const { return calls_; }
    // How many calls of the named procedure were made.
    int Count(const std::string& name) const;
    void Clear() { calls_.clear(); }

    void SetupViewAndDrawChassis(std::int16_t mode, double leftHalfTrack, double leftRow35, double leftTireDiameter,
                                 double rightHalfTrack, double rightRow35, double rightTireDiameter,
                                 std::optional<double> rollCentreHeight, std::optional<double> rollCentreLateral,
                                 std::int16_t springKind) override;
    void DrawSuspensionView(std::int16_t side, double colour, double secondColour, double& lowerHorizontal,
                            double& lowerVertical, double& upperHorizontal, double& upperVertical, double& colourCopy,
                            double& secondColourCopy, std::int16_t& flag, std::int16_t centerLinkSteering,
                            std::int16_t travelSensorUsed, std::int16_t rollBarUsed, std::int16_t& horizontalColumn,
                            std::int16_t& verticalColumn, double rollAngle) override;
    void StorePointsInSpecs(std::int16_t side, std::int16_t shockUsed, std::int16_t rollBarUsed, std::int16_t toeSign,
                            const BoundedArray<double, 1, 2>& toeTireSize, bool oneSideChange) override;
    void ShowTurnRadius(std::int16_t bothEndsFlag, std::int16_t shownEnd, std::int16_t frameDrawn,
                        std::int16_t rightGridColumn, std::int16_t leftGridColumn) override;
    void DrawChassisFlex(double shownRollCentreLateral, double shownRollCentreHeight, float otherRollCentreLateral,
                         float otherRollCentreHeight, double cgLateralOffset, double cgHeight, double cgFromRearAxle,
                         float otherDive, double wheelbase, double shownDive, double shownRoll,
                         float otherRoll) override;

  private:
    std::vector<DrawingCall> calls_;
};

}  // namespace kv
