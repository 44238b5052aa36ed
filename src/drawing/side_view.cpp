// The side view of the linkage: fore and aft across the picture, height up it. Every point of
// every table is drawn at x = -X, y = Y, and all colour slots hold the full side colours.
#include <cmath>

#include "drawing/suspension_drawing.h"
#include "drawing/view_pen.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {
namespace {

double Sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

}  // namespace

void SuspensionDrawing::SideViewStages(LinkageCall& call) {
    const std::int16_t type = SuspensionType();
    const std::int16_t subType = model_.session.SuspensionSubType;
    const PointTables& tables = model_.points;
    const PointTable& P = tables.PointXYZ;
    const PointTable& R = tables.RightPointXYZ;
    const PointTable& L = tables.LeftPointXYZ;
    const bool frontEnd = tables.SolveRearFlag == 0;
    const bool extensionLines = model_.prefs.Preferences[kPrefExtensionLines] == 1;
    PictureBox& pic = Picture();
    const ViewPen pen(pic, columnX_, columnY_);
    // Both signs are -1: every point lies at x = -X.
    const double s = work_.LeftSign;
    const double sensorRadius = kSensorRadius * LengthFactor();
    const double jointRadius = kBallJointRadius * LengthFactor();
    auto line = [&](const PointTable& table, int from, int to, double colour) { pen.Line(table, from, to, s, colour); };

    // ---- The solid axle's links, the same on both calls: as entered in grey, as solved in the
    // side colours, the lateral bar or the Watts link in black; nothing the axle's solve places
    // where a side's solve bound.
    if (IsSolidAxle(type)) {
        const bool wideLinks = IsLadderOrLeaf(type);
        auto mainLink = [&](const PointTable& table, int from, int to, double colour) {
            if (wideLinks) pen.Width(5);
            line(table, from, to, colour);
            if (wideLinks) pen.Width(1);
        };
        // A side's links as entered; the type whose lateral bar takes that side's upper link rows
        // has no second link there.
        auto enteredLinks = [&](const PointTable& table, std::int16_t barType) {
            mainLink(table, 2, 1, kLinkGrey);
            if (type != barType) line(table, 5, 4, kLinkGrey);
        };
        // A side's upper link as solved, or the lateral bar in black where the type carries it in
        // these rows.
        auto upperLink = [&](int from, int to, bool lateralBar, double colour) {
            if (lateralBar) {
                work_.LineColor = QBColor(0);
                pen.Width(2);
                line(P, from, to, kLinkBlack);
                pen.Width(1);
            } else {
                work_.LineColor = LinkColor(colour);
                line(P, from, to, colour);
            }
        };
        enteredLinks(R, 4);
        enteredLinks(L, 3);
        if (Placed(kRightSide) && Placed(kLeftSide)) {
            mainLink(P, 77, 73, work_.RightSlot3);
            // Type 4 carries its lateral bar in the right upper link's rows.
            upperLink(78, 74, type == kTypeThreeLinkUpperLeft, work_.RightSlot3);
            mainLink(P, 87, 83, work_.LeftSlot3);
            if (subType >= 2) {
                // The Watts link: its two links in the side colours, the centre piece in black.
                pen.Width(2);
                line(R, 115, 112, call.LeftColorOut);
                line(R, 116, 113, call.RightColorOut);
                line(R, 112, 114, kLinkBlack);
                line(R, 113, 114, kLinkBlack);
                pen.Width(1);
            } else {
                // Type 3 carries its lateral bar in the left upper link's rows.
                upperLink(88, 84, type == kTypeThreeLinkUpperRight, work_.LeftSlot3);
            }
            if (type >= kTypeFourLinkPanhard) {
                pen.Width(2);
                line(P, 102, 101, kLinkBlack);
            }
        }
        pen.Width(1);
    }

    // The side-view instant-centre construction point P52, its X pulled in to five picture widths,
    // for a line from `from`; where the arm lines are parallel in side view (their crossing at
    // infinity) the point five picture widths along them from `from`.
    auto limitedP52 = [&](const Point2D& from) {
        const double sw = pic.ScaleWidth;
        if (const auto& along = kernel_.SideViewDirections[call.Side]) {
            const double reach = 5 * std::fabs(sw);
            return Point2D{from.x + s * along->h * reach, from.y + along->v * reach};
        }
        double x = P(52, kX);
        if (CSng(5 * sw) < CSng(std::fabs(x))) x = sw * (5 * Sgn(x));
        return Point2D{s * x, P(52, kY)};
    };
    // An extension line from a link end to a target (X, Y), through DrawExtensionLine.
    auto extension = [&](int from, double targetX, double targetY, double colour) {
        work_.ExtFromPoint = static_cast<std::int16_t>(from);
        work_.ExtTargetX = targetX;
        work_.ExtTargetY = targetY;
        work_.ExtColor = colour;
        DrawExtensionLine();
    };
    const XYZ& lineC = kernel_.AxleLinkLineC;
    const XYZ& linkPoints = kernel_.AxleLinkPoints;
    // A side's pivot axes and knuckle, dotted, in its slot colours.
    auto pivotLines = [&](double slot1, double slot2) {
        pen.Dotted();
        if (type == kTypeDoubleArm || type == kTypeStrut || type == kTypeIndependentRear) line(P, 1, 2, slot2);
        if (type == kTypeDoubleArm) {
            line(P, 4, 5, slot1);
            line(P, 41, 43, slot1);
        }
        if (type == kTypeDoubleArm || type == kTypeStrut || type == kTypeIndependentRear) line(P, 41, 42, slot1);
    };
    // An extension line from a link end to the instant centre of a side; to a centre at infinity
    // (links parallel in side view), four picture widths on along the links.
    // A pair with a link of no length has no centre: no line.
    auto toCentre = [&](int from, int side, double colour) {
        if (!kernel_.InstantCentreLocated[side]) return;
        if (const auto& along = kernel_.InstantCentreDirections[side]) {
            const double reach = 4 * std::fabs(pic.ScaleWidth);
            extension(from, P(from, kX) + along->h * reach, P(from, kY) + along->v * reach, colour);
            return;
        }
        const XYZ& centre = kernel_.InstantCentres[side];
        extension(from, centre.X, centre.Y, colour);
    };
    // The independent arms' pivot lines run on to the instant-centre construction point.
    auto toP52 = [&](double upperColour, double lowerColour) {
        const Point2D lowerPivot = pen.Of(P, 1, s);
        const Point2D upperPivot = pen.Of(P, 4, s);
        pen.Line(lowerPivot, limitedP52(lowerPivot), upperColour);
        pen.Line(upperPivot, limitedP52(upperPivot), lowerColour);
    };

    if (call.Side == kLeftSide) {
        // ---- Left call: the pivot axes and the knuckle, dotted.
        const bool placed = Placed(kLeftSide);
        if (placed) pivotLines(work_.LeftSlot1, work_.LeftSlot2);
        if (IsIndependent(type)) {
            pen.Solid();
            const Point2D lower = pen.Of(P, type == kTypeTrailingArm ? 4 : 41, s);
            const Point2D upper = pen.Of(P, 43, s);
            call.LeftLowerJointX = lower.x;
            call.LeftLowerJointY = lower.y;
            call.LeftUpperJointX = upper.x;
            call.LeftUpperJointY = upper.y;
            work_.LeftTieRodInner = pen.Of(P, 3, s);
        }
        work_.LeftBarMount = pen.Of(P, 45, s);

        // Centre-link steering: the pitman and idler arms, their axes and the centre link.
        if (call.CenterLinkSteering == 1 && frontEnd && placed) {
            pen.Width(3);
            line(P, 37, 33, work_.LeftSlot3);
            line(P, 38, 34, work_.RightSlot3);
            pen.Width(1);
            pen.Dotted();
            line(P, 13, 14, work_.RightSlot3);
            line(P, 11, 12, work_.LeftSlot3);
            pen.Solid();
            line(P, 34, 33, kLinkGrey);
        }

        if (call.HasTravelSensor == 1 && placed) pen.TravelSensor(P, s, sensorRadius, call.LeftColorOut);

        if (extensionLines && placed) {
            pen.Dotted();
            if (type == kTypeFourLink) {
                // Two lines to the roll-centre construction and a line joining their far ends.
                extension(88, lineC.X, lineC.Y, kLinkGrey);
                work_.ExtCornerX = lineC.X;
                work_.ExtCornerY = lineC.Y;
                extension(83, linkPoints.X, linkPoints.Y, kLinkGrey);
                pen.Line(Point2D{s * work_.ExtCornerX, work_.ExtCornerY},
                         Point2D{s * work_.ExtTargetX, work_.ExtTargetY}, kLinkGrey);
            }
            if (IsSolidAxle(type)) {
                toCentre(83, kLeftSide, work_.LeftSlot2);
                if (type != kTypeThreeLinkUpperRight) toCentre(84, kLeftSide, work_.LeftSlot2);
            }
            if (IsIndependent(type)) toP52(work_.LeftSlot2, work_.LeftSlot1);
        }
        pen.Solid();
        return;
    }

    // ---- Right call: the pivot axes and the knuckle, dotted.
    const bool placed = Placed(kRightSide);
    if (placed) pivotLines(work_.RightSlot1, work_.RightSlot2);
    if (IsIndependent(type)) {
        pen.Solid();
        if (call.CenterLinkSteering != 1 && frontEnd) {
            // The rack: a line between the inner tie-rod points and the housing on the entered
            // points, lowered by the dive and tilted by the roll.
            pen.Line(work_.LeftTieRodInner, pen.Of(P, 3, s), kLinkGrey);
            const double h = 0.3 * (L(3, kZ) + R(3, kZ)) * std::sin(call.SideRollAngle);
            auto housing = [&](double t, double roll) {
                return Point2D{-(L(3, kX) + t * (R(3, kX) - L(3, kX))),
                               L(3, kY) - t * (L(3, kY) - R(3, kY)) - tables.Dive + roll};
            };
            pen.Width(3);
            pen.Line(housing(0.2, -h), housing(0.8, h), kLinkGrey);
            pen.Width(1);
        }

        // Ball joints of both sides.
        const Point2D leftLower{call.LeftLowerJointX, call.LeftLowerJointY};
        const Point2D leftUpper{call.LeftUpperJointX, call.LeftUpperJointY};
        pen.BallJoints(type, leftLower, leftUpper, leftLower, P, s, jointRadius, call.LeftColorOut, call.RightColorOut,
                       Placed(kLeftSide), placed);
    }

    if (call.HasRollBar == 1) {
        // The anti-roll bar: an arm from each link mount to the bar, which lies lower and behind.
        const double a = 0.3 * tables.TireDiameter[kRightSide];
        const bool leftPlaced = Placed(kLeftSide);
        const Point2D mount = leftPlaced ? work_.LeftBarMount : pen.Of(L, kEnteredBarMount, s);
        const Point2D m = placed ? pen.Of(P, 45, s) : pen.Of(R, kEnteredBarMount, s);
        pen.RollBar(mount, Point2D{mount.x + a, 0.8 * mount.y}, Point2D{m.x + a, 0.8 * m.y}, m, leftPlaced, placed);
    }

    if (call.HasTravelSensor == 1 && placed) pen.TravelSensor(P, s, sensorRadius, call.RightColorOut);

    if (extensionLines && placed) {
        pen.Dotted();
        if (type == kTypeFourLink) {
            extension(78, lineC.X, lineC.Y, kLinkGrey);
            extension(73, linkPoints.X, linkPoints.Y, kLinkGrey);
        }
        if (IsSolidAxle(type)) {
            toCentre(73, kRightSide, work_.RightSlot2);
            if (type == kTypeThreeLinkUpperLeft) {
                toCentre(84, kRightSide, work_.LeftSlot2);
            } else {
                toCentre(74, kRightSide, work_.RightSlot2);
            }
        }
        if (IsIndependent(type)) toP52(call.RightColorOut, call.RightColorOut);
    }
    pen.Solid();
}

}  // namespace kv
