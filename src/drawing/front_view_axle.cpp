// The front view's solid-axle links (types 2 to 7): the links as entered in grey and as solved in
// the side colours, the lateral bar or Watts link with its brackets down to the axle line, and a
// dotted outline through the links' chassis ends. The block ignores the side: both calls of a
// redraw draw it, the second on top of the first. Where a side's solve bound, what the axle's solve
// places (the links as solved, the bars, brackets and Watts link) is not drawn: the links as entered
// and the outline are.
#include "drawing/suspension_drawing.h"
#include "drawing/view_pen.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

void SuspensionDrawing::FrontViewAxleLinks(const LinkageCall& call) {
    const std::int16_t type = SuspensionType();
    if (!IsSolidAxle(type)) return;
    const std::int16_t subType = model_.session.SuspensionSubType;
    const PointTables& tables = model_.points;
    const PointTable& P = tables.PointXYZ;
    const PointTable& R = tables.RightPointXYZ;
    const PointTable& L = tables.LeftPointXYZ;
    const ViewPen pen(Picture(), columnX_, columnY_);
    const bool wideLinks = IsLadderOrLeaf(type);
    const bool bar = subType <= 1;
    const bool watts = IsThreeLink(type) && subType >= 2;

    // The link set and the right table at x = -Z, the left table at x = +Z.
    auto at = [&](const PointTable& table, int n) { return pen.Of(table, n, &table == &L ? 1 : -1); };
    auto line = [&](const PointTable& a, int from, const PointTable& b, int to, double colour) {
        pen.Line(at(a, from), at(b, to), colour);
    };
    auto mainLink = [&](const PointTable& table, int from, int to, double colour) {
        if (wideLinks) pen.Width(5);
        line(table, from, table, to, colour);
        if (wideLinks) pen.Width(1);
    };
    auto wide = [&](int width, auto&& draw) {
        pen.Width(width);
        draw();
        pen.Width(1);
    };
    // A bracket from an axle-side point down (or up) to the axle line: three black lines fanning
    // out to a foot an inch wide (times LengthFactor in the units in use) at the height the link
    // solver left.
    const double lengthFactor = LengthFactor();
    auto bracket = [&](const PointTable& table, int n) {
        const Point2D q = at(table, n);
        wide(4, [&] {
            for (float k = -0.5f; k <= 0.5f; k += 0.5f) {
                pen.Line(q, Point2D{q.x + k * lengthFactor, tables.DrawAxleValue}, kLinkBlack);
            }
        });
    };

    mainLink(R, 2, 1, kLinkGrey);
    if (type != kTypeThreeLinkUpperLeft) line(R, 5, R, 4, kLinkGrey);
    mainLink(L, 2, 1, kLinkGrey);
    if (type != kTypeThreeLinkUpperRight) line(L, 5, L, 4, kLinkGrey);
    const bool solved = Placed(kRightSide) && Placed(kLeftSide);
    if (solved) {
        mainLink(P, 77, 73, work_.RightSlot3);
        if (type == kTypeThreeLinkUpperLeft && bar) {
            // Type 4's lateral bar, in the right upper link's rows.
            bracket(P, 78);
            work_.LineColor = QBColor(0);
            wide(2, [&] { line(P, 78, P, 74, kLinkBlack); });
        }
        if (type != kTypeThreeLinkUpperLeft) {
            work_.LineColor = LinkColor(work_.RightSlot3);
            line(P, 78, P, 74, work_.RightSlot3);
        }
        mainLink(P, 87, 83, work_.LeftSlot3);
        if (type == kTypeThreeLinkUpperRight && bar) bracket(P, 88);
        if (watts) {
            // The Watts link: the two links in the side colours, the centre piece in black with a
            // bracket at its pivot.
            wide(2, [&] {
                line(R, 115, R, 112, call.LeftColorOut);
                line(R, 116, R, 113, call.RightColorOut);
                line(R, 112, R, 114, kLinkBlack);
                line(R, 113, R, 114, kLinkBlack);
            });
            bracket(R, 114);
        }
        if (type == kTypeThreeLinkUpperRight) {
            // Type 3's lateral bar, in the left upper link's rows.
            work_.LineColor = QBColor(0);
            wide(2, [&] { line(P, 88, P, 84, kLinkBlack); });
        } else {
            work_.LineColor = LinkColor(work_.LeftSlot3);
            line(P, 88, P, 84, work_.LeftSlot3);
        }
    }

    // The outline through the links' chassis ends, dotted.
    pen.Dotted();
    auto outline = [&](const PointTable& a, int from, const PointTable& b, int to) { line(a, from, b, to, kLinkGrey); };
    if (type == kTypeFourLink || type >= kTypeFourLinkPanhard) {
        outline(P, 74, P, 73);
        outline(P, 74, P, 84);
        outline(P, 84, P, 83);
        outline(P, 83, P, 73);
    }
    if (type >= kTypeFourLinkPanhard && solved) {
        // The lateral bar of types 5 to 7, whatever the sub-type; wide, so it comes out solid.
        wide(2, [&] { line(P, 102, P, 101, kLinkBlack); });
        bracket(P, 102);
    }
    if (type == kTypeThreeLinkUpperRight) {
        if (bar) outline(P, 74, P, 84);
        if (watts) outline(P, 74, R, 116);
        if (subType == 1) {
            outline(P, 84, P, 83);
            outline(P, 74, P, 73);
        }
        if (watts) {
            outline(P, 74, R, 115);
            outline(R, 115, P, 83);
            outline(R, 116, P, 73);
        }
        if (subType == 0) {
            outline(P, 74, P, 83);
            outline(P, 84, P, 73);
        }
        outline(P, 83, P, 73);
    }
    if (type == kTypeThreeLinkUpperLeft) {
        if (bar) outline(P, 74, P, 84);
        if (subType == 1) {
            outline(P, 74, P, 83);
            outline(P, 84, P, 73);
        }
        if (watts) {
            outline(P, 88, R, 115);
            outline(R, 115, P, 83);
            outline(R, 116, P, 73);
            outline(P, 88, R, 116);
        }
        if (subType == 0) {
            outline(P, 84, P, 83);
            outline(P, 74, P, 73);
        }
        outline(P, 83, P, 73);
    }
    pen.Solid();
    pen.Width(1);
}

}  // namespace kv
