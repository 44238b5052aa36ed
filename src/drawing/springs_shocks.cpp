// The chassis call's last stage: each side's spring and shock, and the rocker of a push-rod or
// pull-rod layout, drawn over the linkage from the run's draw point tables.
#include <cmath>
#include <string>
#include <utility>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "model/mount_pairs.h"
#include "model/springs_choice.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {
namespace {

// Up to this height, in inches (times LengthFactor in the units in use), a spring or shock lies
// flat: only the top view draws it.
constexpr double kFlat = 0.1;

enum class Pass { Spring, Shock };

// One side's line to draw: its two ends in the view's projection, before the x rule, the side's
// colour number and whether x is negated when drawn (the right side, and both sides in the side
// view).
struct FittingLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
    bool negate = false;
    bool right = false;
};

// A zig-zag coil from the current position to the line's far end, leaning with it; in the top view
// a row of seven circles from end 1 to end 2, the first six in the darker partner of the colour.
// `g` is the line's lean from the vertical (radians, as drawn) and `dy` its height.
void DrawSpringCoil(PictureBox& pic, std::int16_t view, double lengthFactor, const FittingLine& f, double g,
                    double dy) {
    const Color colour = QBColor(f.colour);
    if (view == kViewTop) {
        const double radius = 1.5 * lengthFactor;
        const Color dark = QBColor(f.colour - 8);
        double x = f.right ? -f.x1 : f.x1;
        double y = f.y1;
        const double stepX = (f.right ? f.x1 - f.x2 : f.x2 - f.x1) / 5;
        const double stepY = (f.y2 - f.y1) / 5;
        pic.Circle(At{x, y}, radius, dark);
        for (int k = 0; k < 5; ++k) {
            x += stepX;
            y += stepY;
            pic.Circle(At{x, y}, radius, dark);
        }
        pic.Circle(At{x, y}, radius, colour);
        return;
    }

    // A spring drawn downwards takes the same steps mirrored in height, so that it too ends at
    // its far end. s is the run across per unit of height along the spring. The coil's unit is
    // an inch in the units in use (LengthFactor drawing units), so a spring has as many coils
    // in centimetres as in inches.
    const double s = CSng(-Tan(g));
    const double unit = lengthFactor;
    const double up = dy < 0 ? -unit : unit;
    const double height = std::fabs(dy);
    const double wide = 2 * unit;
    pic.Line(Step(s * up, up), colour);
    pic.Line(Step(unit, 0), colour);
    // Zig-zags two units tall, rounded halves to even; a spring too short for one gets none.
    std::int16_t n = CInt((height / unit - 2.5) / 2);
    if (n < 0) n = 0;
    for (int k = 0; k < n; ++k) {
        pic.Line(Step(-wide + s * up, up), colour);
        pic.Line(Step(s * up + wide, up), colour);
    }
    pic.Line(Step(-unit, 0), colour);
    const double rest = height - (2.0 * n + 1) * unit;
    const double restUp = dy < 0 ? -rest : rest;
    pic.Line(Step(s * restUp, restUp), colour);
}

// A shock from the current position: a rod 2 pixels wide to its middle and a body 6 wide beyond
// (6 and 10 for a strut), leaving the width at 1.
void DrawShockBody(PictureBox& pic, bool strut, const FittingLine& f, double w, double dy) {
    const int b = strut ? 4 : 0;
    const Color colour = QBColor(f.colour);
    pic.DrawWidth = b + 2;
    pic.Line(Step(w / 2, dy / 2), colour);
    pic.DrawWidth = b + 6;
    pic.Line(Step(w / 2, dy / 2), colour);
    pic.DrawWidth = 1;
}

}  // namespace

void SuspensionDrawing::DrawSpringsAndShocks(std::int16_t SpringLayout) {
    const std::int16_t view = model_.session.ViewMode;
    const int end = model_.session.CurrentEnd;
    const double lengthFactor = LengthFactor();
    const bool strut = SuspensionType() == kTypeStrut;
    const Specs& specs = model_.specs;
    const auto& A = model_.analysis.DrawPointsA;
    const auto& B = model_.analysis.DrawPointsB;
    PictureBox& pic = Picture();

    // A stored point is three entries Z, Y, X from a base; the view shows two of them.
    int hx = 0;
    int vy = 1;
    if (view == kViewSide) hx = 2;
    if (view == kViewTop) vy = 2;

    double springs = 0;
    Guard([&] {
        springs = HeldSprings(SuspensionType(),
                              Val(specs.SpecText[specs.SpecSectionStart[2] + kEndBlockSize * end + kSpecSprings]));
    });

    for (Pass pass : {Pass::Spring, Pass::Shock}) {
        // The shock of a layout with springs is drawn along the spring.
        const bool ownRows = pass == Pass::Shock && !(springs > 0);
        const int firstRow = ownRows ? kShockMountRow : kSpringMountRow;
        const int o = ownRows ? 3 : 0;

        for (int side : {kLeftSide, kRightSide}) {
            Guard([&] {
                // A spring, and a shock drawn along it, only from every point the spring is worked
                // from, its bell crank's too.
                const bool entered =
                    ownRows ? MountPairEntered(specs, end, firstRow, side) : SpringMountsEntered(specs, end, side);
                if (!entered) return;
                // A side whose solve bound: its moved mounts are where the solve stopped.
                if (model_.analysis.WheelNotPlaced[side]) return;

                FittingLine f;
                f.right = side == kRightSide;
                f.colour = f.right ? 9 : 12;
                f.negate = f.right || view == kViewSide;
                const double sign = f.negate ? -1 : 1;
                const Color colour = QBColor(f.colour);
                auto seenA = [&](int base) { return Point2D{A(base + hx, side), A(base + vy, side)}; };
                auto seenB = [&](int base) { return Point2D{B(base + hx, side), B(base + vy, side)}; };
                auto drawn = [&](Point2D pt) { return At{sign * pt.x, pt.y}; };

                Point2D end1;
                Point2D end2;
                if (SpringLayout == 1 || SpringLayout == 2) {
                    if (view == kViewSide || view == kViewTop) {
                        // The rocker's axis, dotted.
                        pic.DrawStyle = kDrawDot;
                        pic.Line(drawn(seenB(21)), drawn(seenB(24 + o)), colour);
                        pic.DrawStyle = kDrawSolid;
                    }
                    if (pass == Pass::Spring) {
                        // The pivot, its two arms and the rod from the arm mount to the rod end.
                        pic.Circle(drawn(seenB(12)), 0.35 * lengthFactor, colour);
                        pic.Line(drawn(seenB(12)), drawn(seenB(18)), colour);
                        pic.Line(drawn(seenB(0)), drawn(seenB(18)), colour);
                        pic.Line(drawn(seenB(12)), drawn(seenB(15)), colour);
                    }
                    // From the frame mount to the rocker's spring end; the other way round for a
                    // pull rod.
                    end1 = seenA(o);
                    end2 = seenB(15 + o);
                    if (SpringLayout == 2) std::swap(end1, end2);
                } else {
                    // From the mount on the arm to the frame mount.
                    end1 = seenB(o);
                    end2 = seenA(o);
                }
                f.x1 = end1.x;
                f.y1 = end1.y;
                f.x2 = end2.x;
                f.y2 = end2.y;

                const double dx = f.x2 - f.x1;
                double dy = f.y2 - f.y1;
                if (std::fabs(dy) > kFlat * lengthFactor) {
                    double g = -Atn(Div(dx, dy));
                    if (f.negate) g = -g;
                    const At start{sign * f.x1, f.y1};
                    pic.Line(start, start, colour);
                    if (pass == Pass::Spring) {
                        DrawSpringCoil(pic, view, lengthFactor, f, g, dy);
                    } else {
                        const double w = CSng(-Tan(g) * dy);
                        DrawShockBody(pic, strut, f, w, dy);
                    }
                } else if (view == kViewTop) {
                    // Lying flat, seen from above.
                    dy = 0;
                    if (pass == Pass::Spring) {
                        const At start{sign * f.x1, f.y1};
                        pic.Line(start, start, colour);
                        DrawSpringCoil(pic, view, lengthFactor, f, 0, dy);
                    } else {
                        const double w = f.right ? f.x1 - f.x2 : f.x2 - f.x1;
                        const At start{f.right ? -f.x1 : f.x1, f.y1};
                        pic.Line(start, start, colour);
                        DrawShockBody(pic, strut, f, w, dy);
                    }
                }
            });
        }
    }
}

}  // namespace kv
