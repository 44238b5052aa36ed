// The view set-up and the chassis drawing around the linkage.
#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/suspension_drawing.h"
#include "forms/drawing_captions.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// The picture box is 9135 by 4095 twips; the height may fill 80 % of its share of the width.
constexpr double kPictureWidthTwips = 9135;
constexpr double kPictureHeightTwips = 4095;
constexpr double kHeightShare = 0.8 * kPictureHeightTwips / kPictureWidthTwips;
// The scale width is this many times the extent.
constexpr double kExtentMargin = 1.15;
// Half the length of the ground line, in inches (times LengthFactor in the units in use).
constexpr double kGroundHalfLength = 150;
// The ground lies this share of the picture's height above its bottom edge (but in the top view).
constexpr double kGroundShare = 0.15;
// The pan bars run from 0 to 100; at their middle the picture is not moved.
constexpr double kPanMiddle = 50;
// Either end of a pan bar moves the picture at least half its unzoomed size.
constexpr double kLeastPanReach = 0.5;

// How far either end of the vertical pan bar moves the picture, as a share of its unzoomed height,
// zoomed by `zoom` with the upper edge of the unzoomed picture `top` of its height above the
// origin: at least half of it, and zoomed in so far that an edge of the unzoomed picture comes clear
// of the opaque captions over the zoomed one, so that every part of the drawing can be brought into
// view at any zoom.
double VerticalPanReach(double zoom, double top) {
    const double topBand = kZoomedTopCaptionsBottom / kPictureHeightTwips;
    const double bottomBand = (kPictureHeightTwips - kBottomCaptionsTop) / kPictureHeightTwips;
    const double bottom = 1 - top;
    return std::max({kLeastPanReach, top - (top - topBand) * zoom, bottom - (bottom - bottomBand) * zoom});
}

}  // namespace

SuspensionDrawing::SuspensionDrawing(Model& model, Kernel& kernel, FrmMain& frmMain,
                                     std::filesystem::path installFolder)
    : model_(model), kernel_(kernel), frmMain_(frmMain), installFolder_(std::move(installFolder)) {}

PictureBox& SuspensionDrawing::Picture() const { return frmMain_.Picture1; }
double SuspensionDrawing::LengthFactor() const { return model_.prefs.LengthFactor; }
std::int16_t SuspensionDrawing::SuspensionType() const { return model_.session.SuspensionType; }

void WriteGainCaption(FrmMain& frmMain, const UserPreferences& prefs) {
    // The dive is in the units in use, and says so.
    const std::string mark = prefs.LengthMark();
    // The gains were worked at what the texts read: an empty one at 0, which the caption names.
    const auto worked = [](const std::string& text) { return IsBlankText(text) ? std::string("0") : text; };
    if (prefs.GainSpecsMode != 0) {
        frmMain.Label10[12].Caption =
            "Gain based on " + worked(prefs.GainDive) + mark + " Dive and " + worked(prefs.GainRoll) + " deg Roll.";
    } else {
        frmMain.Label10[12].Caption = std::string("Gain based on ") + StandardGainDiveText(prefs.IsMetric()) + " Dive.";
    }
}

void SuspensionDrawing::SetupViewAndDrawChassis(std::int16_t CallMode, double LeftHalfTrack, double LeftTireWidth,
                                                double LeftTireDiameter, double RightHalfTrack, double RightTireWidth,
                                                double RightTireDiameter, std::optional<double> RunRollCenterHeight,
                                                std::optional<double> RunRollCenterLateral, std::int16_t SpringLayout) {
    Guard([&] { WriteGainCaption(frmMain_, model_.prefs); });
    if (model_.session.ViewMode == kViewNone) return;

    if (CallMode == 1) {
        SetUpView(LeftHalfTrack, LeftTireWidth, LeftTireDiameter, RightHalfTrack, RightTireWidth, RightTireDiameter);
        return;
    }

    // The chassis call draws over the finished linkage without clearing or rescaling.
    if (IsSolidAxle(SuspensionType())) {
        Guard([&] { DrawAxleHousing(QBColor(0), frmMain_, model_.session.ViewMode); });
    }
    // The tires with the roll-centre and instant-centre markers, then the springs, shocks and
    // rockers.
    DrawTiresAndMarkers(LeftTireWidth, LeftTireDiameter, RightTireWidth, RightTireDiameter, RunRollCenterHeight,
                        RunRollCenterLateral);
    DrawSpringsAndShocks(SpringLayout);
}

void SuspensionDrawing::SetUpView(double LeftHalfTrack, double LeftTireWidth, double LeftTireDiameter,
                                  double RightHalfTrack, double RightTireWidth, double RightTireDiameter) {
    const Session& session = model_.session;
    const PointTables& points = model_.points;
    const std::int16_t view = session.ViewMode;
    const std::int16_t type = SuspensionType();
    const double lengthFactor = LengthFactor();
    const double markSize = 0.5 * lengthFactor;
    const double groundHalf = kGroundHalfLength * lengthFactor;
    PictureBox& pic = Picture();

    // Half width: the wider side, tire included, rounded halves to even.
    Guard([&] {
        const double a = RightHalfTrack + 0.5 * RightTireWidth;
        const double b = LeftHalfTrack + 0.5 * LeftTireWidth;
        setup_.DrawHalfWidth = CInt(b > a ? b : a);
    });
    // Height: the taller tire.
    Guard(
        [&] { setup_.DrawHeight = CInt(LeftTireDiameter > RightTireDiameter ? LeftTireDiameter : RightTireDiameter); });
    const std::int16_t tireHeight = setup_.DrawHeight;
    setup_.TopAxleFraction = 0.5;

    if (view == kViewFront && type >= kTypeDoubleArm && type <= kTypeFourLink) {
        // At least the taller tire and the height of the upper inner pivot, point 4.
        Guard([&] {
            const double right = points.RightPointXYZ(4, kY);
            const double left = points.LeftPointXYZ(4, kY);
            setup_.DrawHeight = CInt(left > right ? left : right);
        });
        if (setup_.DrawHeight < tireHeight) setup_.DrawHeight = tireHeight;
    }

    if (view == kViewTop && IsSolidAxle(type)) {
        // How far the links reach fore and aft of the axle line, and where the axle line lies.
        const double tireRadius = tireHeight / 2.0;
        Guard([&] {
            const double r2 = points.RightPointXYZ(2, kX);
            const double r5 = points.RightPointXYZ(5, kX);
            setup_.DrawHeight = CInt(r2 < r5 ? r2 : r5);
        });
        for (int n : {2, 5}) {
            Guard([&] {
                const double x = points.LeftPointXYZ(n, kX);
                if (x < setup_.DrawHeight) setup_.DrawHeight = CInt(x);
            });
        }
        Guard([&] { setup_.DrawHeight = CInt(-static_cast<double>(setup_.DrawHeight)); });
        if (setup_.DrawHeight < tireRadius) Guard([&] { setup_.DrawHeight = CInt(tireRadius); });
        // A reach that exactly cancels the tire radius leaves the axle line in the middle.
        Guard([&] { setup_.TopAxleFraction = (Div(setup_.DrawHeight, setup_.DrawHeight + tireRadius) + 0.5) / 2; });
        if (setup_.DrawHeight < 0.5) setup_.DrawHeight = 0;
        Guard([&] { setup_.DrawHeight = CInt(setup_.DrawHeight + tireRadius); });
    }

    // Extent: the height fills at most 80 % of the picture's share of the width. With no half
    // width the height alone decides.
    Guard([&] {
        if (setup_.DrawHalfWidth == 0 || kHeightShare < Div(setup_.DrawHeight, 2.0 * setup_.DrawHalfWidth)) {
            setup_.DrawExtent = setup_.DrawHeight / kHeightShare;
        } else {
            setup_.DrawExtent = 2.0 * setup_.DrawHalfWidth;
        }
    });

    // Scale sizes, one unit as long across as up. A zero extent leaves the picture's width as it
    // was: that step is passed over and the drawing goes on in the last scale.
    Guard([&] {
        const double width = CSng(kExtentMargin * setup_.DrawExtent);
        if (width == 0) throw RunFault(FaultCode::InvalidCall);
        pic.ScaleWidth = width;
    });
    Guard([&] { pic.ScaleHeight = CSng(pic.ScaleWidth * kPictureHeightTwips / kPictureWidthTwips); });

    // Seen from the rear the front and top views are mirrored left to right, the top view also
    // top to bottom.
    setup_.MirrorX = 0;
    setup_.MirrorY = 0;
    const bool fromRear = model_.prefs.ViewFromFront == 0;
    if (fromRear && view != kViewSide) {
        Guard([&] { pic.ScaleWidth = -pic.ScaleWidth; });
        setup_.MirrorX = 1;
    }
    if (fromRear && view == kViewTop) {
        Guard([&] { pic.ScaleHeight = -pic.ScaleHeight; });
        setup_.MirrorY = 1;
    }

    // Zoom and pan, from the unzoomed sizes.
    if (session.ZoomOn != 0) {
        const double top = view == kViewTop ? setup_.TopAxleFraction : 1 - kGroundShare;
        const double reach = VerticalPanReach(session.ZoomFactor, top);
        Guard([&] {
            // The bar's right arrow moves the view to the parts on the right of the picture (the scale
            // width's sign carries a mirrored view along).
            setup_.ZoomPanX =
                CSng((frmMain_.HScroll1.Value - kPanMiddle) / kPanMiddle * kLeastPanReach * pic.ScaleWidth);
        });
        Guard([&] {
            // The bar's up arrow (towards 0) moves the view up, to the parts above.
            setup_.ZoomPanY = CSng((kPanMiddle - frmMain_.VScroll1.Value) / kPanMiddle * reach * pic.ScaleHeight);
        });
        Guard([&] { pic.ScaleWidth = CSng(pic.ScaleWidth * session.ZoomFactor); });
        Guard([&] { pic.ScaleHeight = CSng(pic.ScaleHeight * session.ZoomFactor); });
    } else {
        setup_.ZoomPanX = 0;
        setup_.ZoomPanY = 0;
    }

    Guard([&] { pic.Cls(); });

    // Origin: x = 0 in the middle; the ground 15 % of the height above the bottom edge, or in the
    // top view the axle line TopAxleFraction of the height below the top edge.
    Guard([&] {
        const double sw = pic.ScaleWidth;
        const double sh = pic.ScaleHeight;
        const double px = setup_.ZoomPanX;
        const double py = setup_.ZoomPanY;
        if (view == kViewTop) {
            pic.Scale(CSng(-sw / 2 + px), CSng(sh * setup_.TopAxleFraction + py), CSng(sw / 2 + px),
                      CSng(-sh * (1 - setup_.TopAxleFraction) + py));
        } else {
            pic.Scale(CSng(-sw / 2 + px), CSng((1 - kGroundShare) * sh + py), CSng(sw / 2 + px),
                      CSng(-kGroundShare * sh + py));
        }
    });

    // Ground.
    if (view == kViewTop) {
        Guard([&] { pic.DrawStyle = kDrawDot; });
        Guard([&] { pic.Line(At{-groundHalf, 0}, At{groundHalf, 0}, QBColor(7)); });
        Guard([&] { pic.DrawStyle = kDrawSolid; });
    } else {
        Guard([&] { pic.Line(At{-groundHalf, 0}, At{groundHalf, -0.3 * markSize}, QBColor(7), LineForm::Box); });
    }

    // Marker limits from the picture as now scaled.
    Guard([&] {
        setup_.MarkerTop = 0.9 * pic.ScaleTop;
        setup_.MarkerBottom = setup_.MarkerTop - pic.ScaleTop;
        setup_.MarkerRight = 0.9 * pic.ScaleWidth / 2;
        setup_.MarkerLeft = -setup_.MarkerRight;
    });

    // Centre mark.
    Guard([&] { pic.Line(At{0, 2 * markSize}, At{0, 0}, QBColor(7)); });

    if (IsSolidAxle(type)) Guard([&] { DrawAxleHousing(QBColor(7), frmMain_, view); });
}

}  // namespace kv
