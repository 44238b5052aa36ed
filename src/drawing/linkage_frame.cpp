// The linkage drawing's frame: view dispatch, each view's head, the left-side record and the
// extension line.
#include <cmath>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/conv.h"

namespace kv {
namespace {

double Sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

}  // namespace

void SuspensionDrawing::DrawSuspensionView(std::int16_t Side, double RightColor, double LeftColor,
                                           double& LeftLowerJointX, double& LeftLowerJointY, double& LeftUpperJointX,
                                           double& LeftUpperJointY, double& RightColorOut, double& LeftColorOut,
                                           std::int16_t& RightSign, std::int16_t CenterLinkSteering,
                                           std::int16_t HasTravelSensor, std::int16_t HasRollBar,
                                           std::int16_t& ViewColumnX, std::int16_t& ViewColumnY, double SideRollAngle) {
    const std::int16_t view = model_.session.ViewMode;
    if (view != kViewFront && view != kViewSide && view != kViewTop) return;

    // The view's head: columns, colour slots, colour copies and signs.
    switch (view) {
        case kViewFront:
            ViewColumnX = 3;
            ViewColumnY = 2;
            FrontViewHead(RightColor, LeftColor);
            break;
        case kViewSide:
            ViewColumnX = 1;
            ViewColumnY = 2;
            SideViewHead(RightColor, LeftColor);
            break;
        default:
            ViewColumnX = 3;
            ViewColumnY = 1;
            TopViewHead(RightColor, LeftColor);
            break;
    }
    columnX_ = ViewColumnX;
    columnY_ = ViewColumnY;
    RightColorOut = RightColor;
    LeftColorOut = LeftColor;
    RightSign = -1;

    LinkageCall call{Side,          LeftLowerJointX, LeftLowerJointY, LeftUpperJointX,    LeftUpperJointY,
                     RightColorOut, LeftColorOut,    RightSign,       CenterLinkSteering, HasTravelSensor,
                     HasRollBar,    SideRollAngle};
    switch (view) {
        case kViewFront: FrontViewStages(call); break;
        case kViewSide: SideViewStages(call); break;
        default: TopViewStages(call); break;
    }
    // Every view ends with the arms of the independent types.
    DrawIndependentArms(call);
}

bool SuspensionDrawing::Placed(int side) const { return !model_.analysis.WheelNotPlaced[side]; }

// ---- Heads

void SuspensionDrawing::FrontViewHead(double RightColor, double LeftColor) {
    // The far side's members in the dark partner of the side colour.
    work_.RightSlot1 = RightColor - 8;
    work_.RightSlot2 = RightColor - 8;
    work_.RightSlot3 = RightColor;
    work_.RightSlot4 = RightColor;
    work_.LeftSlot1 = LeftColor - 8;
    work_.LeftSlot2 = LeftColor - 8;
    work_.LeftSlot3 = LeftColor;
    work_.LeftSlot4 = LeftColor;
    work_.LeftSign = 1;
}

void SuspensionDrawing::SideViewHead(double RightColor, double LeftColor) {
    work_.RightSlot1 = RightColor;
    work_.RightSlot2 = RightColor;
    work_.RightSlot3 = RightColor;
    work_.RightSlot4 = RightColor;
    work_.LeftSlot1 = LeftColor;
    work_.LeftSlot2 = LeftColor;
    work_.LeftSlot3 = LeftColor;
    work_.LeftSlot4 = LeftColor;
    work_.LeftSign = -1;
    // The direction arrow, in the picture's foreground colour, above the ground on the right.
    PictureBox& pic = Picture();
    pic.Line(At{0.40 * pic.ScaleWidth, -0.30 * pic.ScaleHeight}, At{0.45 * pic.ScaleWidth, -0.30 * pic.ScaleHeight});
    pic.Line(At{0.45 * pic.ScaleWidth, -0.30 * pic.ScaleHeight}, At{0.43 * pic.ScaleWidth, -0.33 * pic.ScaleHeight});
    pic.Line(At{0.45 * pic.ScaleWidth, -0.30 * pic.ScaleHeight}, At{0.43 * pic.ScaleWidth, -0.27 * pic.ScaleHeight});
}

void SuspensionDrawing::TopViewHead(double RightColor, double LeftColor) {
    // The lower arm in the dark partner of the side colour.
    work_.RightSlot1 = RightColor;
    work_.RightSlot2 = RightColor - 8;
    work_.RightSlot3 = RightColor - 8;
    work_.RightSlot4 = RightColor;
    work_.LeftSlot1 = LeftColor;
    work_.LeftSlot2 = LeftColor - 8;
    work_.LeftSlot3 = LeftColor - 8;
    work_.LeftSlot4 = LeftColor;
    work_.LeftSign = 1;
    // The direction arrow on the centre line, 30 to 35 per cent of the picture's height out from the
    // origin, in the picture's foreground colour. The set-up mirrors the height when the car is seen
    // from the rear, and k turns the arrow with it, so that it keeps its place on the car.
    PictureBox& pic = Picture();
    const double k = model_.prefs.ViewFromFront == 1 ? 1 : -1;
    pic.Line(At{0, 0.30 * k * pic.ScaleHeight}, At{0, 0.35 * k * pic.ScaleHeight});
    pic.Line(At{0, 0.35 * k * pic.ScaleHeight}, At{0.015 * pic.ScaleWidth, 0.32 * k * pic.ScaleHeight});
    pic.Line(At{0, 0.35 * k * pic.ScaleHeight}, At{-0.015 * pic.ScaleWidth, 0.32 * k * pic.ScaleHeight});
}

// Each view's own stages are in front_view_axle.cpp, front_view_independent.cpp, side_view.cpp and
// top_view.cpp.

// ---- Projection and lines

Point2D SuspensionDrawing::Projected(int n, double sign) const {
    const PointTable& p = model_.points.PointXYZ;
    return Point2D{sign * p(n, columnX_), p(n, columnY_)};
}

void SuspensionDrawing::SideLine(int from, int to, double sign, double colour) {
    const Point2D a = Projected(from, sign);
    const Point2D b = Projected(to, sign);
    Picture().Line(At{a.x, a.y}, At{b.x, b.y}, QBColor(CInt(colour)));
}

void SuspensionDrawing::DrawExtensionLine() {
    PictureBox& pic = Picture();
    // A target beyond five picture widths (heights) is pulled in to that distance, its sign kept,
    // so that a line to a far instant centre still points the right way.
    const double width = std::fabs(pic.ScaleWidth);
    if (CSng(5 * width) < CSng(std::fabs(work_.ExtTargetX))) work_.ExtTargetX = width * (5 * Sgn(work_.ExtTargetX));
    const double height = std::fabs(pic.ScaleHeight);
    if (CSng(5 * height) < CSng(std::fabs(work_.ExtTargetY))) {
        work_.ExtTargetY = height * (5 * Sgn(work_.ExtTargetY));
    }
    const Point2D from = Projected(work_.ExtFromPoint, work_.LeftSign);
    pic.Line(At{from.x, from.y}, At{work_.LeftSign * work_.ExtTargetX, work_.ExtTargetY},
             QBColor(CInt(work_.ExtColor)));
}

}  // namespace kv
