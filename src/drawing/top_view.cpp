// The top view of the linkage: lateral (Z) across the picture, fore and aft (X) up it. The left
// side's own points lie at x = +Z, the right side's, the solid axle's link set and the right table
// at x = -Z, the left table at x = +Z; the lower arm is drawn in the dark shade of the side colour.
#include "drawing/suspension_drawing.h"
#include "drawing/view_pen.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

void SuspensionDrawing::TopViewStages(LinkageCall& call) {
    const std::int16_t type = SuspensionType();
    const std::int16_t subType = model_.session.SuspensionSubType;
    const PointTables& tables = model_.points;
    const PointTable& P = tables.PointXYZ;
    const PointTable& R = tables.RightPointXYZ;
    const PointTable& L = tables.LeftPointXYZ;
    const bool frontEnd = tables.SolveRearFlag == 0;
    const bool extensionLines = model_.prefs.Preferences[kPrefExtensionLines] == 1;
    const ViewPen pen(Picture(), columnX_, columnY_);
    const double sensorRadius = kSensorRadius * LengthFactor();
    const double jointRadius = kBallJointRadius * LengthFactor();
    // The right table and the link set at x = -Z (the left table at x = +Z).
    auto right = [&](const PointTable& table, int from, int to, double colour) {
        pen.Line(table, from, to, -1, colour);
    };
    // A side's pivot axes and knuckle at its sign, in its slot colours.
    auto pivotLines = [&](double s, double slot1, double slot2) {
        auto own = [&](int from, int to, double colour) { pen.Line(P, from, to, s, colour); };
        if (type == kTypeDoubleArm || type == kTypeStrut || type == kTypeIndependentRear) own(1, 2, slot2);
        if (type == kTypeDoubleArm || type == kTypeStrut) {
            own(4, 5, slot1);
            own(41, 43, slot1);
        }
        if (type == kTypeDoubleArm || type == kTypeStrut || type == kTypeIndependentRear) own(41, 42, slot1);
    };

    // ---- The solid axle's links, the same on both calls; nothing the axle's solve places where a
    // side's solve bound.
    if (IsSolidAxle(type)) {
        const bool wideLinks = IsLadderOrLeaf(type);
        auto mainLink = [&](auto&& draw) {
            if (wideLinks) pen.Width(5);
            draw();
            pen.Width(1);
        };
        // A side's links as entered, at its sign; the type whose lateral bar takes that side's
        // upper link rows has no second link there.
        auto enteredLinks = [&](const PointTable& table, double sign, std::int16_t barType) {
            mainLink([&] { pen.Line(table, 2, 1, sign, kLinkGrey); });
            if (type != barType) pen.Line(table, 5, 4, sign, kLinkGrey);
        };
        enteredLinks(R, -1, 4);
        enteredLinks(L, 1, 3);
        if (Placed(kRightSide) && Placed(kLeftSide)) {
            mainLink([&] { right(P, 77, 73, work_.RightSlot3); });
            right(P, 78, 74, work_.RightSlot3);
            mainLink([&] { right(P, 87, 83, work_.LeftSlot3); });
            if (subType >= 2) {
                // The Watts link: its two links in the side colours, the centre piece in black.
                pen.Width(2);
                right(R, 115, 112, call.LeftColorOut);
                right(R, 116, 113, call.RightColorOut);
                work_.LineColor = QBColor(0);
                right(R, 112, 114, kLinkBlack);
                right(R, 113, 114, kLinkBlack);
            } else if (type == kTypeThreeLinkUpperRight) {
                // Type 3's lateral bar, in its left upper link's rows.
                pen.Width(2);
                work_.LineColor = QBColor(0);
                right(P, 88, 84, kLinkBlack);
            } else {
                work_.LineColor = LinkColor(work_.LeftSlot3);
                right(P, 88, 84, work_.LeftSlot3);
            }
            if (type >= kTypeFourLinkPanhard) {
                pen.Width(2);
                right(P, 102, 101, kLinkBlack);
            }
        }
        pen.Width(1);
    }

    // Extension lines of the solid axles, both ends at x = -Z: LeftSign is held at -1 meanwhile.
    auto extensions = [&](auto&& rows) {
        work_.LeftSign = -1;
        rows();
        work_.LeftSign = 1;
    };
    // A line from a link end to a target (X, Z), through DrawExtensionLine.
    auto extension = [&](int from, const XYZ& target, double colour) {
        work_.ExtFromPoint = static_cast<std::int16_t>(from);
        work_.ExtTargetX = target.Z;
        work_.ExtTargetY = target.X;
        work_.ExtColor = colour;
        DrawExtensionLine();
    };
    const XYZ& lineC = kernel_.AxleLinkLineC;
    const XYZ& linkPoints = kernel_.AxleLinkPoints;
    // An extension line from a link end to the instant centre of a side.
    // A centre at infinity (links parallel in side view) has no place in this view, and a pair with a
    // link of no length has no centre: no line.
    auto toCentre = [&](int from, int side, double colour) {
        if (kernel_.InstantCentreLocated[side] && !kernel_.InstantCentreDirections[side])
            extension(from, kernel_.InstantCentres[side], colour);
    };

    if (call.Side == kLeftSide) {
        const double s = work_.LeftSign;
        const bool placed = Placed(kLeftSide);
        pen.Dotted();
        if (IsSolidAxle(type)) {
            if (extensionLines && placed) {
                extensions([&] {
                    if (type == kTypeFourLink) {
                        extension(88, lineC, kLinkGrey);
                        extension(83, linkPoints, kLinkGrey);
                    }
                    toCentre(83, kLeftSide, work_.LeftSlot2);
                    if (type != kTypeThreeLinkUpperRight) toCentre(84, kLeftSide, work_.LeftSlot2);
                });
            }
        } else {
            // The members' dotted lines: the lower arm's pivot axis, the upper arm's, the kingpin
            // and the knuckle towards the tie rod.
            if (placed) pivotLines(s, work_.LeftSlot1, work_.LeftSlot2);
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
        }
        work_.LeftBarMount = pen.Of(P, 45, s);

        // Centre-link steering, at x = +Z: the pitman and idler arms wide, the centre link in the
        // style in effect (dotted for a solid axle).
        if (call.CenterLinkSteering == 1 && frontEnd && placed) {
            pen.Width(3);
            pen.Line(P, 37, 33, 1, call.LeftColorOut);
            pen.Line(P, 38, 34, 1, call.RightColorOut);
            pen.Width(1);
            pen.Line(P, 34, 33, 1, kLinkGrey);
        }

        if (call.HasTravelSensor == 1 && placed) pen.TravelSensor(P, s, sensorRadius, call.LeftColorOut);
        pen.Solid();
        return;
    }

    // ---- Right call.
    const double s = call.RightSign;
    const bool placed = Placed(kRightSide);
    pen.Dotted();
    if (IsSolidAxle(type)) {
        if (extensionLines && placed) {
            extensions([&] {
                if (type == kTypeFourLink) {
                    extension(78, lineC, kLinkGrey);
                    extension(73, linkPoints, kLinkGrey);
                }
                toCentre(73, kRightSide, work_.RightSlot2);
                if (type == kTypeThreeLinkUpperLeft) {
                    toCentre(84, kRightSide, work_.LeftSlot2);
                } else {
                    toCentre(74, kRightSide, work_.RightSlot2);
                }
            });
        }
    } else {
        if (placed) pivotLines(s, work_.RightSlot1, work_.RightSlot2);
        if (IsIndependent(type)) pen.Solid();

        if (call.CenterLinkSteering != 1 && (type == kTypeDoubleArm || type == kTypeStrut) && frontEnd) {
            // The rack: a line between the inner tie-rod points, and the housing over the middle
            // 60 per cent of the line between the entered inner tie-rod points.
            pen.Line(work_.LeftTieRodInner, pen.Of(P, 3, s), kLinkGrey);
            const double lz = L(3, kZ);
            const double lx = L(3, kX);
            const double w = lz + R(3, kZ);
            const double dx = lx - R(3, kX);
            pen.Width(3);
            pen.Line(Point2D{lz - 0.2 * w, lx - 0.2 * dx}, Point2D{lz - 0.8 * w, lx - 0.8 * dx}, kLinkGrey);
            pen.Width(1);
        }

        // Ball joints of both sides.
        const Point2D leftLower{call.LeftLowerJointX, call.LeftLowerJointY};
        const Point2D leftUpper{call.LeftUpperJointX, call.LeftUpperJointY};
        pen.BallJoints(type, leftLower, leftUpper, leftLower, P, s, jointRadius, call.LeftColorOut, call.RightColorOut,
                       Placed(kLeftSide), placed);
    }

    if (call.HasRollBar == 1) {
        // The anti-roll bar crosses the car d less in X than the link mounts, at 70 per cent of
        // their lateral distances, with an arm out to each mount.
        const double d = 0.3 * tables.TireDiameter[kRightSide];
        const bool leftPlaced = Placed(kLeftSide);
        const Point2D b = leftPlaced ? work_.LeftBarMount : pen.Of(L, kEnteredBarMount, work_.LeftSign);
        const Point2D m = placed ? pen.Of(P, 45, s) : pen.Of(R, kEnteredBarMount, s);
        pen.RollBar(b, Point2D{0.7 * b.x, b.y - d}, Point2D{0.7 * m.x, m.y - d}, m, leftPlaced, placed);
    }

    if (call.HasTravelSensor == 1 && placed) pen.TravelSensor(P, s, sensorRadius, call.RightColorOut);
    pen.Solid();
}

}  // namespace kv
