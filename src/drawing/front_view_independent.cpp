// The front view of the linkage: lateral (Z) across the picture, height up it, the left side at
// x = +Z and the right side at x = -Z. After the solid-axle links, the left-side call keeps the
// record of its pivots, joints and bar mount and draws the centre-link steering and its travel
// sensor; the right-side call draws what joins the two sides: the chassis outline through the inner
// pivots (solid at the working positions, dotted as entered), the rack, both sides' ball joints and
// the anti-roll bar, then its own travel sensor. A side whose solve bound draws none of its own
// pieces (its joints, sensor, arms, drop link); what joins the sides is drawn all the same.
#include <cmath>

#include "drawing/suspension_drawing.h"
#include "drawing/view_pen.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

void SuspensionDrawing::FrontViewStages(LinkageCall& call) {
    FrontViewAxleLinks(call);

    const std::int16_t type = SuspensionType();
    const PointTables& tables = model_.points;
    const PointTable& P = tables.PointXYZ;
    const PointTable& R = tables.RightPointXYZ;
    const PointTable& L = tables.LeftPointXYZ;
    const bool frontEnd = tables.SolveRearFlag == 0;
    const ViewPen pen(Picture(), columnX_, columnY_);
    const double sensorRadius = kSensorRadius * LengthFactor();
    const double jointRadius = kBallJointRadius * LengthFactor();
    // The inner pivots that the chassis outline joins: the upper one P4 for the strut and the
    // trailing arm, else P5; the lower one P1 for the trailing arm, else P2.
    const int upperPivot = type == kTypeStrut || type == kTypeTrailingArm ? 4 : 5;
    const int lowerPivot = type == kTypeTrailingArm ? 1 : 2;

    if (call.Side == kLeftSide) {
        const double s = work_.LeftSign;
        if (IsIndependent(type)) {
            work_.LeftUpperPivot = pen.Of(P, upperPivot, s);
            work_.LeftLowerPivot = pen.Of(P, lowerPivot, s);
            work_.LeftTieRodInner = pen.Of(P, 3, s);
            const Point2D lower = pen.Of(P, 41, s);
            const Point2D upper = pen.Of(P, type == kTypeStrut ? 4 : 43, s);
            call.LeftLowerJointX = lower.x;
            call.LeftLowerJointY = lower.y;
            call.LeftUpperJointX = upper.x;
            call.LeftUpperJointY = upper.y;
        }
        // The bar mount keeps P45's Z as it stands; the bar applies the sign when it is drawn.
        work_.LeftBarMount = Point2D{P(45, kZ), P(45, kY)};

        if (!Placed(kLeftSide)) return;
        // Centre-link steering: the pitman and idler arms wide, their axes dotted, the centre link.
        if (call.CenterLinkSteering == 1 && frontEnd) {
            pen.Width(3);
            pen.Line(P, 37, 33, 1, work_.LeftSlot3);
            pen.Line(P, 38, 34, 1, work_.RightSlot3);
            pen.Width(1);
            pen.Dotted();
            pen.Line(P, 13, 14, 1, work_.RightSlot3);
            pen.Line(P, 11, 12, 1, work_.LeftSlot3);
            pen.Solid();
            pen.Line(P, 34, 33, 1, kLinkGrey);
        }

        if (call.HasTravelSensor == 1) pen.TravelSensor(P, 1, sensorRadius, call.LeftColorOut);
        pen.Solid();
        return;
    }

    // ---- Right call.
    const double s = call.RightSign;
    if (IsIndependent(type)) {
        // The chassis outline through the inner pivots at their working positions.
        const Point2D rightUpper = pen.Of(P, upperPivot, s);
        const Point2D rightLower = pen.Of(P, lowerPivot, s);
        pen.Line(work_.LeftUpperPivot, rightUpper, kLinkGrey);
        pen.Line(work_.LeftLowerPivot, rightLower, kLinkGrey);
        pen.Line(work_.LeftUpperPivot, work_.LeftLowerPivot, kLinkGrey);
        pen.Line(rightUpper, rightLower, kLinkGrey);

        if (call.CenterLinkSteering != 1 && (type == kTypeDoubleArm || type == kTypeStrut) && frontEnd) {
            // The rack: a line between the inner tie-rod points, and the housing over the middle
            // 60 per cent of the span between the entered inner tie-rod points, lowered by the
            // dive, its ends moved up and down by the roll.
            pen.Line(work_.LeftTieRodInner, pen.Of(P, 3, s), kLinkGrey);
            const double lz = L(3, kZ);
            const double ly = L(3, kY);
            const double w = lz + R(3, kZ);
            const double dy = ly - R(3, kY);
            const double roll = 0.3 * w * std::sin(call.SideRollAngle);
            pen.Width(3);
            pen.Line(Point2D{lz - 0.2 * w, ly - 0.2 * dy - tables.Dive - roll},
                     Point2D{lz - 0.8 * w, ly - 0.8 * dy - tables.Dive + roll}, kLinkGrey);
            pen.Width(1);
        }

        // Ball joints of both sides: the trailing arm's at its upper pivot P4 and P43.
        const Point2D leftLower{call.LeftLowerJointX, call.LeftLowerJointY};
        const Point2D leftUpper{call.LeftUpperJointX, call.LeftUpperJointY};
        pen.BallJoints(type, leftLower, leftUpper, work_.LeftUpperPivot, P, s, jointRadius, call.LeftColorOut,
                       call.RightColorOut, Placed(kLeftSide), Placed(kRightSide));

        // The chassis outline through the inner pivots as entered, dotted.
        pen.Dotted();
        auto across = [&](int left, int right) { pen.Line(pen.Of(L, left, 1), pen.Of(R, right, -1), kLinkGrey); };
        auto leftOnly = [&](int from, int to) { pen.Line(L, from, to, 1, kLinkGrey); };
        auto rightOnly = [&](int from, int to) { pen.Line(R, from, to, -1, kLinkGrey); };
        across(lowerPivot, lowerPivot);
        across(upperPivot, upperPivot);
        leftOnly(upperPivot, lowerPivot);
        rightOnly(lowerPivot, upperPivot);
    }
    pen.Solid();

    if (call.HasRollBar == 1) {
        // The anti-roll bar across the car at 80 per cent of the link mounts' heights and 70 per
        // cent of their lateral distance, with a drop link to each mount (the left mount's Z kept
        // as it stands, its sign applied here).
        const bool leftPlaced = Placed(kLeftSide);
        const bool rightPlaced = Placed(kRightSide);
        const Point2D left =
            leftPlaced ? work_.LeftBarMount : Point2D{L(kEnteredBarMount, kZ), L(kEnteredBarMount, kY)};
        const Point2D b{work_.LeftSign * left.x, left.y};
        const Point2D m = rightPlaced ? pen.Of(P, 45, s) : pen.Of(R, kEnteredBarMount, s);
        pen.RollBar(b, Point2D{0.7 * b.x, 0.8 * b.y}, Point2D{0.7 * m.x, 0.8 * m.y}, m, leftPlaced, rightPlaced);
    }

    if (call.HasTravelSensor == 1 && Placed(kRightSide)) pen.TravelSensor(P, s, sensorRadius, call.RightColorOut);
}

}  // namespace kv
