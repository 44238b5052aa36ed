#pragma once
// What the link solver asks of the screen while it solves: the main drawing prepared for a solve
// that will be shown. The drawing subsystem provides it (DrawingServices derives from it); a solver
// with nothing to show is given a NullSolverDisplay.

#include <cstdint>
#include <optional>

namespace kv {

class SolverDisplay {
  public:
    SolverDisplay() = default;
    SolverDisplay(const SolverDisplay&) = delete;
    SolverDisplay& operator=(const SolverDisplay&) = delete;
    virtual ~SolverDisplay() = default;

    // Mode 1 sets the scale of the main drawing for the current view, clears it and draws the
    // ground (and a solid axle's housing in grey); mode 0 draws over the finished linkage (the
    // housing in black, the tires, markers, springs and shocks). Both write the gain caption. The
    // half tracks, the row-35 values of the point table (tire widths) and the tire diameters of both
    // sides, the roll-centre height and lateral position (empty where there is none) and the spring
    // kind (1 push rod, 2 pull rod, else 0) describe what to draw. Draws nothing when no view is
    // drawn.
    virtual void SetupViewAndDrawChassis(std::int16_t mode, double leftHalfTrack, double leftRow35,
                                         double leftTireDiameter, double rightHalfTrack, double rightRow35,
                                         double rightTireDiameter, std::optional<double> rollCentreHeight,
                                         std::optional<double> rollCentreLateral, std::int16_t springKind) = 0;
};

}  // namespace kv
