#include "kernel/line_2d.h"

#include <cmath>

#include "kernel/kernel_constants.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

using namespace kernel;

bool CountAsParallel(double cross, double sizes) { return CountAsParallel(cross, sizes, kParallelShare); }

bool CountAsParallel(double cross, double sizes, double share) { return std::fabs(cross) <= share * sizes; }

bool SlopesParallel(double m1, double m2) { return SlopesParallel(m1, m2, kParallelShare); }

bool SlopesParallel(double m1, double m2, double share) {
    if (m1 == m2) return true;
    const double sizes = std::sqrt(1 + m1 * m1) * std::sqrt(1 + m2 * m2);
    return CountAsParallel(m2 - m1, sizes, share);
}

// The segment (h, v) against the upright (0, 1): their cross product is h.
bool CountAsUpright(double h, double v) { return CountAsParallel(h, std::sqrt(h * h + v * v), kUprightShare); }

// The segment against the level: its rise dy at or below kUprightShare of its length, compared
// squared (both sides are at or above 0), so that the test takes no square root.
bool AxisCountsAsLevel(double dx, double dy, double dz) {
    return dy * dy <= kUprightShare * kUprightShare * (dx * dx + dy * dy + dz * dz);
}

bool CountAsNoLength(double length, double size) { return std::fabs(length) <= kNoLengthShare * std::fabs(size); }

double ViewInclination(double rise, double run) { return std::atan2(Checked(rise), std::fabs(Checked(run))); }

std::optional<double> LineSlope(const Point2D& a, const Point2D& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    if (CountAsUpright(dx, dy)) return std::nullopt;
    return Div(dy, dx);
}

std::optional<double> LineIntercept(const Point2D& a, const Point2D& b) {
    if (CountAsUpright(a.x - b.x, a.y - b.y)) return std::nullopt;
    // An end on the axis is where the line meets it.
    if (a.x == 0) return a.y;
    if (b.x == 0) return b.y;
    return Div(Div(b.y, b.x) - Div(a.y, a.x), Div(1, b.x) - Div(1, a.x));
}

bool IntersectLines(const Point2D& p1, const Point2D& p2, const Point2D& p3, const Point2D& p4, Point2D& result) {
    const std::optional<double> slope1 = LineSlope(p1, p2);
    const std::optional<double> slope2 = LineSlope(p3, p4);
    if (!slope1 && !slope2) {
        result.x = Checked((p1.x + p2.x + p3.x + p4.x) / 4);
        result.y = Checked((p1.y + p2.y + p3.y + p4.y) / 4);
        return false;
    }
    // An upright line: the crossing is on it, where the other line passes.
    if (!slope1 || !slope2) {
        const double x = Checked(!slope1 ? (p1.x + p2.x) / 2 : (p3.x + p4.x) / 2);
        const double m = slope1 ? *slope1 : *slope2;
        const double c = slope1 ? *LineIntercept(p1, p2) : *LineIntercept(p3, p4);
        result.x = x;
        result.y = Checked(m * x + c);
        return true;
    }
    double m1 = *slope1;
    const double m2 = *slope2;
    const double c1 = *LineIntercept(p1, p2);
    const double c2 = *LineIntercept(p3, p4);
    // Lines that count as parallel (equal slopes, or slopes apart by rounding alone) are nudged
    // apart, so their crossing never comes from the noise of the last digits.
    if (SlopesParallel(m1, m2)) m1 = p4.x >= 0 ? m2 + kParallelSlopeNudge : m2 - kParallelSlopeNudge;
    const double x = Div(c2 - c1, m1 - m2);
    result.x = x;
    result.y = Checked(m1 * x + c1);
    return true;
}

std::optional<double> LineYAtX(const Point2D& a, const Point2D& b, double x) {
    const std::optional<double> slope = LineSlope(a, b);
    if (!slope) return std::nullopt;
    const float m = CSng(*slope);
    const float c = CSng(*LineIntercept(a, b));
    return Checked(static_cast<double>(m) * x + static_cast<double>(c));
}

void RotatePoint2D(Point2D& point, const Point2D& centre, double angle, double heightOffset) {
    double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    double t = 0;
    if (CountAsUpright(dx, dy)) {
        // Straight above or below the centre (or on it): a quarter turn up or down, exactly.
        dx = 0;
        t = std::atan2(dy, 0.0);
    } else {
        t = Atn(Div(dy, dx));
        if (dx < 0) t = t + kPi;
    }
    const double r = Sqr(Checked(dx * dx + dy * dy));
    const float a = CSng(t + angle);
    point.y = Checked(r * Sin(a) + (heightOffset + centre.y));
    point.x = Checked(r * Cos(a) + centre.x);
}

}  // namespace kv
