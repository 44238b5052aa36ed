#pragma once
// The suspension drawing on the main window: the view set-up with the chassis drawing around the
// linkage, the linkage of each side in the front, side or top view, and the axle-housing outline.
// Everything is drawn on frmMain.Picture1 in its user scale (one unit an inch, or a centimetre
// with metric units; y up; x = 0 the car's centre line).
//
// The analysis run calls SetupViewAndDrawChassis twice per redraw of the end on display: with
// mode 1 before the linkage (scale, clear, ground, centre mark, grey axle housing) and with mode 0
// after it (black axle housing, then tires, markers, springs and shocks over the finished
// linkage). Between the two it calls DrawSuspensionView for the left side and then the right side;
// the left-side call keeps a record of its positions that the right-side call reads.
//
// Errors: the view set-up never reports one: a statement that fails is passed over (its text kept
// in SetupErrorText) and the next one runs, so a zero extent or a housing that cannot be placed
// leaves out that step and keeps what was drawn. The linkage drawing has no trap of its own: a
// RunFault inside it ends the call and goes to the analysis run, which records it.
//
// Reads: the session (ViewMode, SuspensionType, SuspensionSubType, ZoomOn, ZoomFactor), the
// preferences (ViewFromFront, LengthFactor, Preferences(26), the gain set-up), the point tables
// (PointXYZ, RightPointXYZ, LeftPointXYZ, WheelCentres: the wheel centres, Z measured outward on
// both sides; SolverValueE, SideInputC) and the kernel's shared 2-D points LineA and LineB, which
// the housing drawing uses as its rotation centre and turned point.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "drawing/chassis_fittings.h"
#include "drawing/draw_work.h"
#include "drawing/drawing_services.h"
#include "platform/color.h"
#include "platform/run_fault.h"

namespace kv {

class FrmMain;
class Kernel;
class PictureBox;
struct Model;
struct UserPreferences;

// The gain caption over the drawing (Label10(12)): the gain motion of the preferences, its dive in the
// units in use. The view set-up writes it on every call; the analysis run at the start of every run
// that shows its figures, so that one ending without results names the units in use too.
void WriteGainCaption(FrmMain& frmMain, const UserPreferences& prefs);

class SuspensionDrawing final : public DrawingServices {
  public:
    // The outline file "text\axlehous.txt" is looked for in `installFolder`. The model, the kernel
    // and the window must outlive the drawing.
    SuspensionDrawing(Model& model, Kernel& kernel, FrmMain& frmMain, std::filesystem::path installFolder);

    // ---- Services of the analysis run

    // Mode 1 (set-up): gain caption, scale, mirror, zoom and pan, Cls, ground, marker limits,
    // centre mark and, for the solid axles, the axle housing in grey. Any other mode (chassis):
    // gain caption, then for the solid axles the housing in black; the tires, markers, springs and
    // shocks follow there. With ViewMode 3 only the caption is written.
    void SetupViewAndDrawChassis(std::int16_t CallMode, double LeftHalfTrack, double LeftTireWidth,
                                 double LeftTireDiameter, double RightHalfTrack, double RightTireWidth,
                                 double RightTireDiameter, std::optional<double> RunRollCenterHeight,
                                 std::optional<double> RunRollCenterLateral, std::int16_t SpringLayout) override;

    // Draws the linkage of `Side` (2 left, 1 right) in the current view. Outputs: the left side's
    // two joints as drawn (left-side call, independent types only), copies of the two colours,
    // RightSign = -1 and the view's point columns. ViewMode other than 0, 1, 2: nothing is drawn
    // and no output changes.
    void DrawSuspensionView(std::int16_t Side, double RightColor, double LeftColor, double& LeftLowerJointX,
                            double& LeftLowerJointY, double& LeftUpperJointX, double& LeftUpperJointY,
                            double& RightColorOut, double& LeftColorOut, std::int16_t& RightSign,
                            std::int16_t CenterLinkSteering, std::int16_t HasTravelSensor, std::int16_t HasRollBar,
                            std::int16_t& ViewColumnX, std::int16_t& ViewColumnY, double SideRollAngle) override;

    // Writes the solved points of PointXYZ for `side` (2 left, then 1 right) into the current end's
    // PointSpecText ("#####.0##", X negated on the rear end), only into cells that are not blank;
    // the left call also writes both sides' centre-link rows 8 to 10 with centre-link steering, the
    // right call the per-side results of rows 33, 36, 37, 39 and 40 (not while the optimiser
    // solves). The shock and roll-bar flags are not used. Marks nothing changed. With
    // `oneSideChange` only the side `CalcSide` is written (its points and its results), its points
    // turned back by the chassis roll the run gave them, and a cell whose value moved by less than
    // its mask's last digit shows keeps its text.
    void StorePointsInSpecs(std::int16_t side, std::int16_t shockUsed, std::int16_t rollBarUsed, std::int16_t toeSign,
                            const BoundedArray<double, 1, 2>& toeTireSize, bool oneSideChange) override;
    // Writes the result of ComputeTurnRadius (turn_radius.h): WheelAngleResultB, AckermannError,
    // the reset of grid row 42 and the captions Label10(8) and Label10(9), these only when the
    // frame is shown. A turn whose radius equals the half track writes the grid reset alone.
    void ShowTurnRadius(std::int16_t bothEnds, std::int16_t shownEnd, std::int16_t displayStep, std::int16_t nearColumn,
                        std::int16_t farColumn) override;
    // Marks the other end's chassis reference point, joins it to this end's, draws the flex point
    // interpolated along the wheelbase as a crossed circle and writes the two ends' roll and their
    // difference into Label15(0) to Label15(2) (shown). A zero wheelbase draws and writes nothing.
    void DrawChassisFlex(double shownRollCentreLateral, double shownRollCentreHeight, float otherRollCentreLateral,
                         float otherRollCentreHeight, double cgLateralOffset, double cgHeight, double cgFromRearAxle,
                         float otherDive, double wheelbase, double shownDive, double shownRoll,
                         float otherRoll) override;

    // ---- Axle housing

    // Reads "text\axlehous.txt": 60 lines "x<TAB>y" in inches, times LengthFactor. A file shorter
    // than 60 lines repeats its last line. A missing or unreadable file raises a RunFault and
    // leaves the outline as it was.
    void LoadAxleHousingOutline();
    // Places the outline at the middle of the two wheel centres, turns it to the axle's angle and
    // draws the view's runs in `colour` (view 1 side, 0 front, 2 top) on `window`.Picture1, loading
    // the outline first when it was not loaded or the units changed. Raises a RunFault (nothing of
    // the housing drawn) when the outline cannot be loaded or, in the front and top views, when the
    // wheel centres' outward distances add up to 0.
    void DrawAxleHousing(Color colour, FrmMain& window, std::int16_t view);

    // ---- The extension line of the side and top views

    // A line from PointXYZ(ExtFromPoint) to (ExtTargetX, ExtTargetY), both x times LeftSign, in
    // QBColor(ExtColor), after a target beyond five picture widths (heights) was pulled in to that
    // distance with its sign kept. Uses the columns of the call in progress.
    void DrawExtensionLine();

    // ---- Kept state, for the callers that read it and for tests
    const ViewSetupValues& SetupValues() const { return setup_; }
    LinkageDrawWork& Work() { return work_; }
    const LinkageDrawWork& Work() const { return work_; }
    const HousingOutline& Outline() const { return outline_; }
    // The last tire corners and marker of the chassis call.
    const ChassisFittingsWork& Fittings() const { return fittings_; }
    // The text of the last error the view set-up passed over (nothing shows it).
    const std::string& SetupErrorText() const { return setupErrorText_; }

  private:
    // The arguments of the DrawSuspensionView call in progress.
    struct LinkageCall {
        std::int16_t Side;
        double& LeftLowerJointX;
        double& LeftLowerJointY;
        double& LeftUpperJointX;
        double& LeftUpperJointY;
        double RightColorOut;
        double LeftColorOut;
        std::int16_t RightSign;
        std::int16_t CenterLinkSteering;
        std::int16_t HasTravelSensor;
        std::int16_t HasRollBar;
        double SideRollAngle;
    };

    PictureBox& Picture() const;
    // Whether side `side` (1 right, 2 left) stands where its solve placed it: a side whose solve
    // bound draws none of its own pieces (its points are where the solve stopped), while what the
    // two sides share (the chassis outline, the rack, the anti-roll bar, the view's arrow) and the
    // other side's own pieces are drawn.
    bool Placed(int side) const;
    double LengthFactor() const;
    std::int16_t SuspensionType() const;

    // View set-up steps.
    void SetUpView(double LeftHalfTrack, double LeftTireWidth, double LeftTireDiameter, double RightHalfTrack,
                   double RightTireWidth, double RightTireDiameter);
    // The drawing's trap for one statement of the view set-up or the chassis calls: a RunFault is
    // passed over (SkipOnFault) and its text kept as the set-up error, so the drawing goes on with
    // the next statement.
    template <class Statement>
    void Guard(Statement&& statement) {
        SkipOnFault(std::forward<Statement>(statement), [this](const RunFault& e) { setupErrorText_ = e.what(); });
    }

    // Chassis call stages over the finished linkage: the tires and the roll-centre and
    // instant-centre markers, then the springs, shocks and rockers.
    void DrawTiresAndMarkers(double LeftTireWidth, double LeftTireDiameter, double RightTireWidth,
                             double RightTireDiameter, std::optional<double> RunRollCenterHeight,
                             std::optional<double> RunRollCenterLateral);
    void DrawSpringsAndShocks(std::int16_t SpringLayout);

    // Linkage drawing: each view's head, its own stages, and the independent arms.
    void FrontViewHead(double RightColor, double LeftColor);
    void SideViewHead(double RightColor, double LeftColor);
    void TopViewHead(double RightColor, double LeftColor);
    // The front view's stages: the solid-axle links (front_view_axle.cpp), then each side's
    // fittings (front_view_independent.cpp); the side and top views in side_view.cpp, top_view.cpp.
    void FrontViewStages(LinkageCall& call);
    void FrontViewAxleLinks(const LinkageCall& call);
    void SideViewStages(LinkageCall& call);
    void TopViewStages(LinkageCall& call);
    void DrawIndependentArms(const LinkageCall& call);
    // Point n of PointXYZ in the call's columns, x times `sign`.
    Point2D Projected(int n, double sign) const;
    // A line between two points of PointXYZ of the side being drawn, in QBColor(CInt(colour)).
    void SideLine(int from, int to, double sign, double colour);

    Model& model_;
    Kernel& kernel_;
    FrmMain& frmMain_;
    std::filesystem::path installFolder_;

    ViewSetupValues setup_;
    LinkageDrawWork work_;
    HousingOutline outline_;
    ChassisFittingsWork fittings_;
    std::string setupErrorText_;
    // The point columns of the call in progress (the values of its outputs).
    std::int16_t columnX_ = 3;
    std::int16_t columnY_ = 2;
};

}  // namespace kv
