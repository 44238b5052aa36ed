// The chassis call's tires and its roll-centre and instant-centre markers, drawn over the finished
// linkage.
#include <cmath>
#include <initializer_list>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/conventions.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {
namespace {

// The tire's turn uses this pi; the sidewall's bulge kSegmentDegreesPerRadian.
constexpr double kPi = 3.14159;
constexpr int kRightColour = 9;
constexpr int kLeftColour = 12;

// A sidewall from corner `from` to corner `to` of the tire's outline, bulging across the picture
// into half an ellipse: a wheel of diameter d turned by G degrees. The bulge is added across the
// picture only, whatever the tire's turn, and the curve ends at the far corner.
void DrawSidewall(PictureBox& pic, const ChassisFittingsWork& w, int from, int to, double G, double d, int colour) {
    const double x0 = w.TireOutlineX[from];
    const double y0 = w.TireOutlineY[from];
    const double dx = (w.TireOutlineX[to] - x0) / 10;
    const double dy = (w.TireOutlineY[to] - y0) / 10;
    const double e = Sin(G / kSegmentDegreesPerRadian) * d / 2;
    const Color c = QBColor(colour);
    pic.Line(At{x0, y0}, At{x0, y0}, c);
    // Ten steps, t = -0.8, -0.6, ... 1.0, each adding the change of the bulge.
    double previous = 0;
    for (int k = 1; k <= 10; ++k) {
        const double t = 0.2 * k - 1;
        const double o = Sqr(1 - t * t) * e;
        pic.Line(Step(dx + o - previous, dy), c);
        previous = o;
    }
}

// A tire of width `width` and diameter d seen edge on: a rectangle with cut corners, centred at
// (cx, cy) and turned by A degrees, whose sidewalls bulge by B degrees. A bulge to one side shows
// as half an ellipse on one sidewall and a whole one on the other.
void DrawTireOutline(PictureBox& pic, ChassisFittingsWork& w, double lengthFactor, double width, double d, double cx,
                     double cy, double A, double B, int colour) {
    const double h = width / 2;
    const double r = d / 2;
    const double cut = 0.5 * lengthFactor;
    const double x[8] = {-h, -h + cut, h - cut, h, -h, -h + cut, h - cut, h};
    const double y[8] = {r - cut, r, r, r - cut, -r + cut, -r, -r, -r + cut};
    const double a = A * kPi / 180;
    const double cosA = Cos(a);
    const double sinA = Sin(a);
    for (int k = 0; k <= 7; ++k) {
        w.TireOutlineX[k] = x[k] * cosA - y[k] * sinA + cx;
        w.TireOutlineY[k] = x[k] * sinA + y[k] * cosA + cy;
    }

    const Color c = QBColor(colour);
    for (int first : {0, 1, 2, 4, 5, 6}) {
        pic.Line(At{w.TireOutlineX[first], w.TireOutlineY[first]},
                 At{w.TireOutlineX[first + 1], w.TireOutlineY[first + 1]}, c);
    }
    DrawSidewall(pic, w, 0, 4, B, d, colour);
    if (B > 0) DrawSidewall(pic, w, 0, 4, -B, d, colour);
    DrawSidewall(pic, w, 3, 7, B, d, colour);
    if (B < 0) DrawSidewall(pic, w, 3, 7, -B, d, colour);
}

// A filled disc at the marker, kept inside the picture: the independent types' markers are held
// between the vertical limits, and a marker beyond a side limit is drawn on that limit with an
// arrow pointing out of the picture. With `rims` the disc gets an outline in the rim colour.
void DrawMarker(PictureBox& pic, const ViewSetupValues& setup, ChassisFittingsWork& w, bool clampVertically,
                double lengthFactor, bool rims) {
    const Color fill = QBColor(w.MarkerFill);
    pic.FillColor = fill;
    pic.FillStyle = kFillSolid;

    if (clampVertically) {
        const bool up = setup.MirrorY == 0;
        if ((up && w.MarkerY > setup.MarkerTop) || (!up && w.MarkerY < setup.MarkerTop)) w.MarkerY = setup.MarkerTop;
        if ((up && w.MarkerY < setup.MarkerBottom) || (!up && w.MarkerY > setup.MarkerBottom)) {
            w.MarkerY = setup.MarkerBottom;
        }
    }

    // Arrow sizes in drawing units, whatever the units.
    const bool mirrored = setup.MirrorX == 1;
    const double p = mirrored ? -3 : 3;
    const double q = mirrored ? -2 : 2;
    if ((!mirrored && w.MarkerX < setup.MarkerLeft) || (mirrored && w.MarkerX > setup.MarkerLeft)) {
        w.MarkerX = setup.MarkerLeft;
        const double x = w.MarkerX;
        const double y = w.MarkerY;
        pic.Line(At{x, y}, At{x - p, y}, fill);
        pic.Line(At{x - p, y}, At{x - q, y + 1}, fill);
        pic.Line(At{x - p, y}, At{x - q, y - 1}, fill);
    } else if ((!mirrored && w.MarkerX > setup.MarkerRight) || (mirrored && w.MarkerX < setup.MarkerRight)) {
        w.MarkerX = setup.MarkerRight;
        const double x = w.MarkerX;
        const double y = w.MarkerY;
        pic.Line(At{x, y}, At{x + p, y}, fill);
        pic.Line(At{x + p, y}, At{x + q, y + 1}, fill);
        pic.Line(At{x + p, y}, At{x + q, y - 1}, fill);
    }

    const double radius = 0.5 * lengthFactor;
    pic.Circle(At{w.MarkerX, w.MarkerY}, radius, fill);
    if (rims) pic.Circle(At{w.MarkerX, w.MarkerY}, radius, QBColor(w.MarkerRim));
    pic.FillStyle = kFillTransparent;
}

double Column(const XYZ& point, int column) {
    switch (column) {
        case kX: return point.X;
        case kY: return point.Y;
        default: return point.Z;
    }
}

}  // namespace

void SuspensionDrawing::DrawTiresAndMarkers(double LeftTireWidth, double LeftTireDiameter, double RightTireWidth,
                                            double RightTireDiameter, std::optional<double> RunRollCenterHeight,
                                            std::optional<double> RunRollCenterLateral) {
    const std::int16_t view = model_.session.ViewMode;
    const std::int16_t type = SuspensionType();
    const double lengthFactor = LengthFactor();
    PictureBox& pic = Picture();
    // The wheel centres, Z measured outward on both sides; the camber and steer of each wheel.
    const auto& cv = model_.points.WheelCentres;
    const auto& camber = model_.analysis.CamberAngles;
    const auto& steer = model_.points.SteerAngles;
    // A side whose solve bound has no wheel: its centre is where the solve stopped.
    const auto& notPlaced = model_.analysis.WheelNotPlaced;

    // Tires: edge on in the front and top views, round in the side view.
    if (view == kViewFront) {
        const bool fromFront = model_.prefs.ViewFromFront == 1;
        if (!notPlaced[1])
            Guard([&] {
                DrawTireOutline(pic, fittings_, lengthFactor, RightTireWidth, RightTireDiameter, -cv(1, kZ), cv(1, kY),
                                camber[1], fromFront ? -steer[1] : steer[1], kRightColour);
            });
        if (!notPlaced[2])
            Guard([&] {
                DrawTireOutline(pic, fittings_, lengthFactor, LeftTireWidth, LeftTireDiameter, cv(2, kZ), cv(2, kY),
                                -camber[2], fromFront ? steer[2] : -steer[2], kLeftColour);
            });
    } else if (view == kViewTop) {
        if (!notPlaced[1])
            Guard([&] {
                DrawTireOutline(pic, fittings_, lengthFactor, RightTireWidth, RightTireDiameter, -cv(1, kZ), cv(1, kX),
                                -steer[1], -camber[1], kRightColour);
            });
        if (!notPlaced[2])
            Guard([&] {
                DrawTireOutline(pic, fittings_, lengthFactor, LeftTireWidth, LeftTireDiameter, cv(2, kZ), cv(2, kX),
                                steer[2], camber[2], kLeftColour);
            });
    } else if (view == kViewSide) {
        if (!notPlaced[2])
            Guard([&] { pic.Circle(At{-cv(2, kX), cv(2, kY)}, LeftTireDiameter / 2, QBColor(kLeftColour)); });
        if (!notPlaced[1]) {
            Guard([&] { pic.Circle(At{-cv(1, kX), cv(1, kY)}, RightTireDiameter / 2, QBColor(kRightColour)); });
        }
    }

    // Markers. A solid axle's points are projected by the view's columns with x negated; the
    // independent types' points stand at their lateral position and height, the left side's at +Z
    // and the right side's at -Z, flattened onto the view's centre line in the side and top views.
    const bool solidAxle = IsSolidAxle(type);
    int hc = kZ;
    int vc = kY;
    if (view == kViewSide) hc = kX;
    if (view == kViewTop) vc = kX;
    const bool rims = frmMain_.Check3D1.Value == 1;

    struct Marker {
        double x;
        double y;
        bool flatten;
        std::int16_t fill;
        std::int16_t rim;
    };
    auto projected = [&](const XYZ& point, std::int16_t fill, std::int16_t rim) {
        return Marker{-Column(point, hc), Column(point, vc), false, fill, rim};
    };
    auto lateral = [&](const XYZ& point, double sign, std::int16_t fill, std::int16_t rim) {
        return Marker{sign * point.Z, point.Y, true, fill, rim};
    };
    // A centre at infinity (arm lines parallel in front view, a solid axle's links parallel in side
    // view) is marked where the picture ends along their direction from the side's ground point, as
    // a centre far out would be.
    auto centre = [&](int side, bool second, std::int16_t fill, std::int16_t rim) {
        const XYZ& point = second ? kernel_.InstantCentresB[side] : kernel_.InstantCentres[side];
        const auto& along = second ? kernel_.InstantCentreDirectionsB[side] : kernel_.InstantCentreDirections[side];
        const double reach = 5 * std::fabs(pic.ScaleWidth);
        if (solidAxle) {
            if (!along) return projected(point, fill, rim);
            return projected(XYZ{along->h * reach, along->v * reach, point.Z}, fill, rim);
        }
        if (!along) return lateral(point, side == kRightSide ? -1 : 1, fill, rim);
        const XYZ far{0, along->v * reach, model_.points.HalfTrack[side] + along->h * reach};
        return lateral(far, side == kRightSide ? -1 : 1, fill, rim);
    };
    const bool fourLink = type == kTypeFourLink;
    auto draw = [&](const Marker& m) {
        Guard([&] {
            fittings_.MarkerX = m.x;
            fittings_.MarkerY = m.y;
            if (m.flatten && view == kViewSide) fittings_.MarkerX = 0;
            if (m.flatten && view == kViewTop) fittings_.MarkerY = 0;
            fittings_.MarkerFill = m.fill;
            fittings_.MarkerRim = m.rim;
            DrawMarker(pic, setup_, fittings_, !solidAxle, lengthFactor, rims);
        });
    };

    // A roll centre of parallel lines is no point: it has no marker.
    if (kernel_.RollCenterA && kernel_.RollCenterB)
        draw(Marker{-*kernel_.RollCenterA, *kernel_.RollCenterB, true, 7, 0});
    // The moved roll centre and a side's moved instant centre are worked from the moved points: a
    // side whose solve bound gives neither.
    const bool bothPlaced = !notPlaced[kRightSide] && !notPlaced[kLeftSide];
    if (RunRollCenterLateral && RunRollCenterHeight && bothPlaced)
        draw(Marker{-*RunRollCenterLateral, *RunRollCenterHeight, true, 0, 0});
    if (fourLink) draw(projected(kernel_.AxleLinkLineB, 7, 7));
    // A solid axle's pair with a link of no length has no side-view centre: no marker.
    auto drawCentre = [&](int side, bool second, std::int16_t fill, std::int16_t rim) {
        const bool located = second ? kernel_.InstantCentreLocatedB[side] : kernel_.InstantCentreLocated[side];
        if (!solidAxle || located) draw(centre(side, second, fill, rim));
    };
    drawCentre(kLeftSide, true, 7, kLeftColour);
    if (fourLink) draw(projected(kernel_.AxleLinkLineA, 7, 7));
    drawCentre(kRightSide, true, 7, kRightColour);
    if (fourLink) draw(projected(kernel_.AxleLinkPoints, 7, 0));
    if (!notPlaced[kLeftSide]) drawCentre(kLeftSide, false, kLeftColour, 0);
    if (fourLink) draw(projected(kernel_.AxleLinkLineC, 7, 0));
    if (!notPlaced[kRightSide]) drawCentre(kRightSide, false, kRightColour, 0);
}

}  // namespace kv
