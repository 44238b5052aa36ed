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
    return std::fabs(m2 - m1) <= share * sizes;
}

// The segment (h, v) against the upright (0, 1): their cross product is h.
bool CountAsUpright(double h, double v) { return CountAsParallel(h, std::sqrt(h * h + v * v)); }

double ViewInclination(double rise, double run) { return std::atan2(Checked(rise), std::fabs(Checked(run))); }

double LineSlope(const Point2D& a, const Point2D& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    if (CountAsUpright(dx, dy)) return kVerticalSlope;
    return Div(dy, dx);
}

double LineIntercept(Point2D& a, Point2D& b) {
    if (a.x == 0) a.x = kZeroX;
    if (b.x == 0) b.x = kZeroX;
    if (CountAsUpright(a.x - b.x, a.y - b.y)) return 0;
    return Div(Div(b.y, b.x) - Div(a.y, a.x), Div(1, b.x) - Div(1, a.x));
}

void IntersectLines(Point2D& p1, Point2D& p2, Point2D& p3, Point2D& p4, Point2D& result) {
    double m1 = LineSlope(p1, p2);
    const double c1 = LineIntercept(p1, p2);
    const double m2 = LineSlope(p3, p4);
    const double c2 = LineIntercept(p3, p4);
    // Lines that count as parallel (equal slopes, or slopes apart by rounding alone) are nudged
    // apart, so their crossing never comes from the noise of the last digits.
    if (SlopesParallel(m1, m2)) m1 = p4.x >= 0 ? m2 + kParallelSlopeNudge : m2 - kParallelSlopeNudge;
    const double x = Div(c2 - c1, m1 - m2);
    result.x = x;
    result.y = Checked(m1 * x + c1);
}

void LineYAtX(Point2D& a, Point2D& b, double x, double& result) {
    const float slope = CSng(LineSlope(a, b));
    const float intercept = CSng(LineIntercept(a, b));
    result = Checked(static_cast<double>(slope) * x + static_cast<double>(intercept));
}

void RotatePoint2D(Point2D& point, const Point2D& centre, double angle, double heightOffset) {
    double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    if (CountAsUpright(dx, dy)) dx = 0.0000000001;
    double t = Atn(Div(dy, dx));
    if (dx < 0) t = t + kPi;
    const double r = Sqr(Checked(dx * dx + dy * dy));
    const float a = CSng(t + angle);
    point.y = Checked(r * Sin(a) + (heightOffset + centre.y));
    point.x = Checked(r * Cos(a) + centre.x);
}

}  // namespace kv
