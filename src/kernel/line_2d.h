#pragma once
// 2-D line operations of the kernel, shared with the drawing. A Point2D holds the two coordinates of
// a view: top view (X, Z), side view (X, Y), front view (Z, Y). A line that counts as upright in its
// view (CountAsUpright) has no slope, no intercept and no height at an x: those operations say so
// (an empty optional) rather than give a figure, and a crossing with an upright line is taken on it.
// No operation changes the points it is given.

#include <optional>

namespace kv {

struct Point2D {
    double x = 0;
    double y = 0;
    bool operator==(const Point2D&) const = default;
};

// A direction in a view (horizontal, vertical), of unit length. Two lines of a view that are
// parallel cross at infinity: their crossing is carried as their direction, never as a point.
struct ViewDirection {
    double h = 0;
    double v = 0;
    bool operator==(const ViewDirection&) const = default;
};

// Whether two directions count as parallel, from their cross product `cross` (in a view: for two
// planes, a component of their normals' cross product) and `sizes`, the product of their lengths:
// the sine of the angle between them is then at or below kParallelShare, rounding alone. The arm
// planes' crossings and the roll-centre lines, whose crossing is none where they are parallel, ask
// this one test (a direction of no length is parallel to everything: a caller that must tell it
// apart asks CountAsNoLength first).
bool CountAsParallel(double cross, double sizes);
// The same with the share `share` in place of kParallelShare (the solid axle's links, placed by the
// link solve: its tolerance, Kernel::LinksParallelShare).
bool CountAsParallel(double cross, double sizes, double share);
// Whether two lines of a view with slopes m1 and m2 count as parallel (CountAsParallel of their
// directions (1, m1) and (1, m2)); with `share`, when the sine of their angle is at or below it.
bool SlopesParallel(double m1, double m2);
bool SlopesParallel(double m1, double m2, double share);
// Whether a segment that runs `h` across and `v` up its view counts as upright there: parallel to
// the view's vertical axis (|h| at or below kUprightShare of its length; a segment of no length
// counts as upright). Every choice between a slope and "straight up" asks this, for every type.
bool CountAsUpright(double h, double v);
// Whether a segment in space that runs `dx` and `dz` across and `dy` up counts as level: its rise is
// at or below kUprightShare of its length, the share CountAsUpright takes (a segment of no length
// counts as level). A steering axis that counts as level has no caster, trail or inclination.
bool AxisCountsAsLevel(double dx, double dy, double dz);
// Whether a segment `length` long between ends at most `size` from the origin counts as of no
// length: at or below kNoLengthShare of `size` (its ends are the same point but for rounding).
bool CountAsNoLength(double length, double size);

// The angle from horizontal, in radians, of a line that rises `rise` over a run of `run` in the view
// it is seen in: the sign of the rise whichever way the line runs, +-pi/2 for an upright line, 0 for
// a point. A link that runs fore and aft is seen from the side (run X), one that runs across the car
// from the rear (run Z).
double ViewInclination(double rise, double run);

// (a.y - b.y) / (a.x - b.x); none when the line counts as upright (CountAsUpright).
std::optional<double> LineSlope(const Point2D& a, const Point2D& b);
// The y at x = 0 of the line through a and b (the y of an end that stands at x = 0); none when the
// line counts as upright.
std::optional<double> LineIntercept(const Point2D& a, const Point2D& b);
// The crossing of the line p1-p2 with the line p3-p4, into `result`. Where one line counts as upright
// the crossing is on it, at the other line's height there. Slopes that count as parallel
// (SlopesParallel) are nudged apart by 0.01, so the crossing stays a point a drawing can mark; a
// caller that needs the crossing as a figure asks SlopesParallel first. Two upright lines do not
// cross: false, and `result` is the middle between their middles.
bool IntersectLines(const Point2D& p1, const Point2D& p2, const Point2D& p3, const Point2D& p4, Point2D& result);
// slope * x + intercept of the line through a and b, slope and intercept in single precision; none
// when the line counts as upright.
std::optional<double> LineYAtX(const Point2D& a, const Point2D& b, double x);
// Rotates point about centre by angle (radians) and raises it by heightOffset; a point that counts as
// straight above or below the centre (CountAsUpright) is taken as exactly so, a quarter turn.
void RotatePoint2D(Point2D& point, const Point2D& centre, double angle, double heightOffset);

}  // namespace kv
