// Point-table primitives: offsets, rotations, squared distances, segment angles, plane intersections.

#include <cmath>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "kernel/kernel.h"
#include "kernel/kernel_constants.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

using namespace kernel;

double ArcSin(double x) {
    x = Checked(x);
    if (std::fabs(x) < 1) return Atn(x / std::sqrt(1 - x * x));
    if (x == 1) return kHalfPi;
    if (x == -1) return -kHalfPi;
    return 0;
}

float SeriesRate(float k1, float k2, float r, float s, float t) {
    const float sum = k1 + k2;
    if (sum == 0) return 0;
    const double series = Div(static_cast<double>(k1) * k2, sum);
    return CSng(Checked(12.0 * r * r * (static_cast<double>(s) * t * t + series)));
}

Kernel::Kernel(PointTables& points, const Session& session, const UserPreferences& prefs)
    : tables_(&points), session_(&session), prefs_(&prefs) {}

void Kernel::OffsetPoint(double source, double offsetZ, double offsetY, double offsetX, double target) {
    PointTable& P = tables_->PointXYZ;
    const std::array<double, 4>& from = P.Point(source);
    const double x = Checked(from[kX] + offsetX);
    const double y = Checked(from[kY] + offsetY);
    const double z = Checked(from[kZ] + offsetZ);
    std::array<double, 4>& to = P.Point(target);
    to[kX] = x;
    to[kY] = y;
    to[kZ] = z;
}

namespace {

// A point number held in a Double that is a whole number inside the table, as it stands; -1 for any
// other value (which the statement-by-statement steps round, or fault on).
int WholeRow(double p) {
    if (!(p >= 0 && p < kPointCount)) return -1;
    const int whole = static_cast<int>(p);
    return static_cast<double>(whole) == p ? whole : -1;
}

}  // namespace

void Kernel::TakeRotation(double angleA, double angleB, double angleC) {
    RotationCache& c = rotation_;
    if (std::isfinite(angleA) && std::isfinite(angleB) && std::isfinite(angleC)) {
        auto take = [](double angle, double& sine, double& cosine, std::uint64_t& bits, bool& held) {
            const auto b = std::bit_cast<std::uint64_t>(angle);
            if (held && b == bits) return;
            if (b == 0) {
                // +0: the sine and cosine of no turn are exact.
                cosine = 1;
                sine = 0;
            } else {
                cosine = std::cos(angle);
                sine = std::sin(angle);
            }
            bits = b;
            held = true;
        };
        take(angleA, c.sinA, c.cosA, c.bitsA, c.heldA);
        take(angleB, c.sinB, c.cosB, c.bitsB, c.heldB);
        take(angleC, c.sinC, c.cosC, c.bitsC, c.heldC);
        return;
    }
    // An angle that is not a number: the statements in turn, to the one that fails.
    c.heldA = c.heldB = c.heldC = false;
    c.cosA = Cos(angleA);
    c.cosB = Cos(angleB);
    c.cosC = Cos(angleC);
    c.sinA = Sin(angleA);
    c.sinB = Sin(angleB);
    c.sinC = Sin(angleC);
}

bool Kernel::RotateAboutOriginQuickly(int source, double& x, double& y, double& z) const {
    const RotationCache& c = rotation_;
    const std::array<double, 4>& from = tables_->PointXYZ.Point(source);
    const double dx = from[kX];
    const double dy = from[kY];
    const double dz = from[kZ];
    double x2 = 0, y2 = 0, z2 = 0;
    Turn(c, dx, dy, dz, x2, y2, z2);
    if (!(std::isfinite(dx) && std::isfinite(dy) && std::isfinite(dz) && std::isfinite(x2) && std::isfinite(y2) &&
          std::isfinite(z2))) {
        return false;
    }
    x = x2;
    y = y2;
    z = z2;
    return true;
}

void Kernel::RotatePointAbout(double centre, double source, double angleA, double angleB, double angleC, double target,
                              int refresh) {
    if (refresh == 1) TakeRotation(angleA, angleB, angleC);
    // The usual call, about the origin with whole point numbers, in plain arithmetic.
    if (centre == 0) {
        const int s = WholeRow(source), t = WholeRow(target);
        double x = 0, y = 0, z = 0;
        if (s >= 0 && t >= 0 && RotateAboutOriginQuickly(s, x, y, z)) {
            std::array<double, 4>& to = tables_->PointXYZ.Point(t);
            to[kX] = x;
            to[kY] = y;
            to[kZ] = z;
            return;
        }
    }
    RotateStatementByStatement(centre, source, target);
}

void Kernel::RotateAndOffset(int source, double angleA, double angleB, double angleC, int target, int refresh,
                             double offsetZ, double offsetY, double offsetX) {
    if (refresh == 1) TakeRotation(angleA, angleB, angleC);
    if (source >= 0 && source < kPointCount && target >= 0 && target < kPointCount) {
        const std::array<double, 4>& from = tables_->PointXYZ.Point(source);
        double x = 0, y = 0, z = 0;
        Turn(rotation_, from[kX], from[kY], from[kZ], x, y, z);
        const bool turned = std::isfinite(from[kX]) && std::isfinite(from[kY]) && std::isfinite(from[kZ]) &&
                            std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
        x += offsetX;
        y += offsetY;
        z += offsetZ;
        if (turned && std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) {
            std::array<double, 4>& to = tables_->PointXYZ.Point(target);
            to[kX] = x;
            to[kY] = y;
            to[kZ] = z;
            return;
        }
    }
    // A value that leaves the real numbers: the two statements, to the one that fails.
    RotatePointAbout(0, source, angleA, angleB, angleC, target, 0);
    OffsetPoint(target, offsetZ, offsetY, offsetX, target);
}

void Kernel::RotateStatementByStatement(double centre, double source, double target) {
    PointTable& P = tables_->PointXYZ;
    const RotationCache& c = rotation_;
    // Point 0 as the centre is the origin, not row 0 of the table.
    const bool aboutOrigin = centre == 0 || std::nearbyint(centre) == 0;
    const double cx = aboutOrigin ? 0.0 : P(centre, kX);
    const double cy = aboutOrigin ? 0.0 : P(centre, kY);
    const double cz = aboutOrigin ? 0.0 : P(centre, kZ);
    const std::array<double, 4>& from = P.Point(source);
    const double dx = Checked(from[kX] - cx);
    const double dy = Checked(from[kY] - cy);
    const double dz = Checked(from[kZ] - cz);

    // Front view (Z-Y), then top view (Z-X), then side view (Y-X).
    double x2 = 0, y2 = 0, z2 = 0;
    Turn(c, dx, dy, dz, x2, y2, z2);

    const double x = Checked(aboutOrigin ? x2 : cx + x2);
    const double y = Checked(aboutOrigin ? y2 : cy + y2);
    const double z = Checked(aboutOrigin ? z2 : cz + z2);
    std::array<double, 4>& to = P.Point(target);
    to[kX] = x;
    to[kY] = y;
    to[kZ] = z;
}

double Kernel::PointDistanceSquared(double p, double q) const {
    const auto& a = tables_->PointXYZ.Point(q);
    const auto& b = tables_->PointXYZ.Point(p);
    const double dx = a[kX] - b[kX];
    const double dy = a[kY] - b[kY];
    const double dz = a[kZ] - b[kZ];
    return Checked(dx * dx + dy * dy + dz * dz);
}

double Kernel::PointNormSquared(double p) const {
    const PointTable& P = tables_->PointXYZ;
    const double x = P(p, kX);
    const double y = P(p, kY);
    const double z = P(p, kZ);
    return Checked(x * x + y * y + z * z);
}

void Kernel::PointLineDistance(double lineLengthSq, double pointDistanceSq, int base, int lineEnd, int measured,
                               double& result) const {
    Index(base, 1, 60);
    Index(lineEnd, 1, 60);
    Index(measured, 1, 60);
    const PointTable& P = tables_->PointXYZ;
    double dot = 0;
    for (int col = kX; col <= kZ; ++col) {
        const double u = P(lineEnd, col) - P(base, col);
        const double v = P(measured, col) - P(base, col);
        dot += u * v;
    }
    const double cosine = Div(Checked(dot), Checked(Sqr(lineLengthSq) * Sqr(pointDistanceSq)));
    // Rounding can take the cosine of a point on the line just past 1; the distance is then 0.
    double cosineSq = Checked(cosine * cosine);
    if (cosineSq > 1) cosineSq = 1;
    result = Checked(Sqr(pointDistanceSq) * Sqr(1 - cosineSq));
}

double Kernel::SegmentAngle(double p, double q, int view, int degrees, int reference) const {
    const PointTable& P = tables_->PointXYZ;
    const PointTable& Q = reference == 1 ? tables_->RightPointXYZ : tables_->PointXYZ;
    const int h = view == 1 ? kX : kZ;
    const double dh = Checked(P(p, h) - Q(q, h));
    const double dy = Checked(P(p, kY) - Q(q, kY));
    // An upright segment (or a point) has no slope: its angle is the quarter turn the way it runs,
    // up or down, the value the angle of a segment leaning ever less towards +h comes to.
    if (CountAsUpright(dh, dy)) {
        const double sign = dy < 0 ? -1.0 : 1.0;
        return sign * (degrees > 0 ? kQuarterTurnDegrees : kHalfPi);
    }
    const double t = Atn(Div(dy, dh));
    if (degrees > 0) return t * kSegmentDegreesPerRadian;
    return dh > 0 ? t : t + kPi;
}

namespace {

// The direction of PlaneIntersectionDirection in plain arithmetic, from the rows of its four points;
// false when a difference or a component of the direction is not finite.
bool DirectionOfRows(const std::array<double, 4>& po, const std::array<double, 4>& pp, const std::array<double, 4>& pq,
                     const std::array<double, 4>& pr, double& outX, double& outY, double& outZ) {
    double dp[3], dq[3], dr[3];
    bool finite = true;
    for (int i = 0; i < 3; ++i) {
        const double origin = po[kX + i];
        dp[i] = pp[kX + i] - origin;
        dq[i] = pq[kX + i] - origin;
        dr[i] = pr[kX + i] - origin;
        finite = finite && std::isfinite(dp[i]) && std::isfinite(dq[i]) && std::isfinite(dr[i]);
    }
    // nq = D(q) x D(p), nr = D(r) x D(p), out = nq x nr.
    const double nq[3] = {dq[1] * dp[2] - dq[2] * dp[1], dq[2] * dp[0] - dq[0] * dp[2], dq[0] * dp[1] - dq[1] * dp[0]};
    const double nr[3] = {dr[1] * dp[2] - dr[2] * dp[1], dr[2] * dp[0] - dr[0] * dp[2], dr[0] * dp[1] - dr[1] * dp[0]};
    outX = nq[1] * nr[2] - nq[2] * nr[1];
    outY = nq[2] * nr[0] - nq[0] * nr[2];
    outZ = nq[0] * nr[1] - nq[1] * nr[0];
    return finite && std::isfinite(outX) && std::isfinite(outY) && std::isfinite(outZ);
}

}  // namespace

void Kernel::PlaneIntersectionDirection(int o, int p, int q, int r, double& outX, double& outY, double& outZ) const {
    Index(o, 1, 110);
    Index(p, 1, 110);
    Index(q, 1, 110);
    Index(r, 1, 110);
    const PointTable& P = tables_->PointXYZ;
    const auto& po = P.Point(o);
    const auto& pp = P.Point(p);
    const auto& pq = P.Point(q);
    const auto& pr = P.Point(r);
    double x = 0, y = 0, z = 0;
    if (DirectionOfRows(po, pp, pq, pr, x, y, z)) {
        outX = x;
        outY = y;
        outZ = z;
        return;
    }
    // A value left the real numbers: the first one that did raises its fault.
    for (int i = 0; i < 3; ++i) {
        const double origin = po[kX + i];
        Checked(pp[kX + i] - origin);
        Checked(pq[kX + i] - origin);
        Checked(pr[kX + i] - origin);
    }
    Checked(x);
    Checked(y);
    Checked(z);
}

bool Kernel::PlaneIntersectionDirectionQuick(int o, int p, int q, int r, double& outX, double& outY,
                                             double& outZ) const {
    if (o < 1 || o > 110 || p < 1 || p > 110 || q < 1 || q > 110 || r < 1 || r > 110) return false;
    const PointTable& P = tables_->PointXYZ;
    return DirectionOfRows(P.Point(o), P.Point(p), P.Point(q), P.Point(r), outX, outY, outZ);
}

Kernel::Plane Kernel::PlaneThroughPoints(double p1, double p2, double p3) const {
    const PointTable& P = tables_->PointXYZ;
    const auto& q2 = P.Point(p2);
    const auto& q1 = P.Point(p1);
    const auto& q3 = P.Point(p3);
    double a[3], b[3], m[3];
    for (int i = 0; i < 3; ++i) {
        m[i] = q2[kX + i];
        a[i] = Checked(q1[kX + i] - m[i]);
        b[i] = Checked(q3[kX + i] - m[i]);
    }
    Plane plane;
    plane[0] = Checked(a[1] * b[2] - a[2] * b[1]);
    plane[1] = Checked(a[2] * b[0] - a[0] * b[2]);
    plane[2] = Checked(a[0] * b[1] - a[1] * b[0]);
    plane[3] = Checked(-(plane[0] * m[0] + plane[1] * m[1] + plane[2] * m[2]));
    return plane;
}

void Kernel::IntersectTwoPlanes(double a1, double a2, double a3, double b1, double b2, double b3, int firstTarget,
                                int secondTarget, int side) {
    planeA_ = PlaneThroughPoints(a1, a2, a3);
    planeB_ = PlaneThroughPoints(b1, b2, b3);
    WriteIntersectionLine(firstTarget, secondTarget, side);
}

void Kernel::IntersectNormalPlaneWithPlane(double p, double q, double r, double b1, double b2, double b3,
                                           int firstTarget, int secondTarget, int side) {
    const PointTable& P = tables_->PointXYZ;
    const double lengthSq = PointDistanceSquared(p, q);
    Plane a;
    for (int i = 0; i < 3; ++i) a[i] = Div(P(p, kX + i) - P(q, kX + i), lengthSq);
    a[3] = Checked(-(a[0] * P(r, kX) + a[1] * P(r, kY) + a[2] * P(r, kZ)));
    planeA_ = a;
    planeB_ = PlaneThroughPoints(b1, b2, b3);
    WriteIntersectionLine(firstTarget, secondTarget, side);
}

namespace {

// Whether two planes with normals (Ax, Ay, Az) and (Bx, By, Bz) count as parallel in a view whose
// determinant is `det` (a component of the normals' cross product). (Planes typed parallel, two
// level arms, leave a rounding there that would put the crossing a quadrillion inches out.)
bool Parallel(double det, double Ax, double Ay, double Az, double Bx, double By, double Bz) {
    const double sizes = std::sqrt(Ax * Ax + Ay * Ay + Az * Az) * std::sqrt(Bx * Bx + By * By + Bz * Bz);
    return CountAsParallel(det, sizes);
}

// Whether a plane with normal (Nx, Ny, Nz) holds the direction of an axis, that of the normal's
// component `along`: the plane and the axis count as parallel (the sine of their angle is
// |along| / |N|), so the plane cannot be solved for that coordinate. (A plane typed upright leaves
// a rounding there that would put the solved coordinate a quadrillion inches out.)
bool HoldsAxis(double along, double Nx, double Ny, double Nz) {
    return CountAsParallel(along, std::sqrt(Nx * Nx + Ny * Ny + Nz * Nz));
}

// The direction (h, v) of the line that a plane with normal components (nh, nv) in a view leaves
// there, from plane A's components, or plane B's where A's are both 0 (a plane seen flat); of unit
// length, pointing towards -h when `towardsMinusH` (else +h), upwards when it runs straight up. Both
// planes' lines are parallel there, so either gives the direction of their crossing at infinity.
ViewDirection LineDirection(double Ah, double Av, double Bh, double Bv, bool towardsMinusH) {
    double h = Av, v = -Ah;
    if (h == 0 && v == 0) {
        h = Bv;
        v = -Bh;
    }
    const double size = std::sqrt(h * h + v * v);
    if (size == 0) return {};  // two planes seen flat: no lines in this view
    h /= size;
    v /= size;
    const bool flip = h != 0 ? (towardsMinusH ? h > 0 : h < 0) : v < 0;
    return flip ? ViewDirection{-h, -v} : ViewDirection{h, v};
}

}  // namespace

void Kernel::WriteIntersectionLine(int firstTarget, int secondTarget, int side) {
    PointTable& P = tables_->PointXYZ;
    const double Ax = planeA_[0], Ay = planeA_[1], Az = planeA_[2], Ad = planeA_[3];
    const double Bx = planeB_[0], By = planeB_[1], Bz = planeB_[2], Bd = planeB_[3];
    FrontCrossingDirection.reset();
    SideCrossingDirection.reset();

    // First point: on the plane X = 0 (the front view's crossing).
    {
        const double x = 0;
        double y = 0, z = 0;
        if (!Parallel(Checked(By * Az - Bz * Ay), Ax, Ay, Az, Bx, By, Bz)) {
            z = Div(Bd * Ay - Ad * By + (Bx * Ay - Ax * By) * x, Az * By - Bz * Ay);
            y = !HoldsAxis(Ay, Ax, Ay, Az) ? Div(-(Az * z + Ax * x + Ad), Ay) : Div(-(Bz * z + Bx * x + Bd), By);
        } else {
            constexpr bool kInboard = true;
            FrontCrossingDirection = LineDirection(Az, Ay, Bz, By, kInboard);
        }
        P(firstTarget, kX) = x;
        P(firstTarget, kY) = y;
        P(firstTarget, kZ) = z;
    }
    // Second point: on the plane Z = half track of the side (the side view's crossing).
    {
        const double z = tables_->HalfTrack(side);
        double x = 0, y = 0;
        if (!Parallel(Checked(By * Ax - Bx * Ay), Ax, Ay, Az, Bx, By, Bz)) {
            y = Div(Az * Bx * z - Bz * Ax * z + Ad * Bx - Bd * Ax, By * Ax - Ay * Bx);
            x = !HoldsAxis(Bx, Bx, By, Bz) ? Div(-(Bz * z + By * y + Bd), Bx) : Div(-(Az * z + Ay * y + Ad), Ax);
        } else {
            constexpr bool kRearwards = false;
            SideCrossingDirection = LineDirection(Ax, Ay, Bx, By, kRearwards);
        }
        P(secondTarget, kX) = x;
        P(secondTarget, kY) = y;
        P(secondTarget, kZ) = z;
    }
}

}  // namespace kv
