// Three-sphere location: the point at given distances from three known points.
//
// This operation carries on past its own faults: every statement below runs under SkipOnFault, so that
// a statement that raises a RunFault (a point number outside the table, an overflow) leaves its
// target as it was - the working storage keeps the previous call's value - and the next statement
// runs. A condition that faults counts as not met.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "kernel/kernel.h"
#include "kernel/kernel_constants.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

using namespace kernel;

namespace {

// The determinant of rows 1 and 2 that leaves coordinate k free is the k component of the line's
// direction (the cross product of the two rows). The line is normally parametrised by Z, eliminating
// X and Y; that choice stands whenever its determinant is above kDeterminantLimit and at least this
// fraction of the largest one, so that at most one digit is lost to it. Otherwise the largest
// determinant is used: its coordinate is the dominant component of the direction. Only when every
// determinant is at or below the limit are the centres degenerate (collinear or coincident).
//
// The tangent rule belongs to the Z elimination: its discriminant is 36 h^2 |v|^2 for roots h either
// side of the centres' plane along the direction v = (kx, ky, 1), so that of another parameter k is
// smaller by (det[k] / det[Z])^2. Wherever the Z determinant passes its limit the rule is applied to
// the discriminant in Z, whichever parameter computes the roots; a point a few hundredths off its
// centres' plane then keeps its two roots. Only where Z is no parameter at all does the rule apply
// to the chosen parameter's own discriminant.
constexpr double kZChoiceFraction = 0.1;

// A size of coordinate below which no square, difference or 2 x 2 determinant of the centres'
// elimination can leave the finite numbers.
constexpr double kSmallCoordinate = 1e100;

// CInt of a point number: a whole number in the Integer range converts as it stands.
std::int16_t PointNumber(double p) {
    if (p >= -32768.0 && p <= 32767.0) {
        const auto whole = static_cast<std::int16_t>(p);
        if (static_cast<double>(whole) == p) return whole;
    }
    return CInt(p);
}

// The row of a point number held in a Double that is not a whole number inside the table, as the
// point table's subscript takes it; -1 for a number outside the table (the statement-by-statement
// steps then fault on it).
[[gnu::noinline]] int RoundedRow(double p) {
    if (!(p > -2147483648.5 && p < 2147483647.5)) return -1;
    long long i = static_cast<long long>(p);
    if (static_cast<double>(i) != p) i = static_cast<long long>(std::nearbyint(p));
    return i >= 0 && i < kPointCount ? static_cast<int>(i) : -1;
}

// Whether a whole point number is a row of the table; QuickRow answers -1, which is not, for any
// other number.
inline bool InTable(int row) { return static_cast<unsigned>(row) < static_cast<unsigned>(kPointCount); }

// The normal (b - a) x (c - a) of the plane through the points of rows a, b and c, in plain arithmetic.
std::array<double, 3> NormalOfRows(const std::array<double, 4>& a, const std::array<double, 4>& b,
                                   const std::array<double, 4>& c) {
    const double u[3] = {b[kX] - a[kX], b[kY] - a[kY], b[kZ] - a[kZ]};
    const double v[3] = {c[kX] - a[kX], c[kY] - a[kY], c[kZ] - a[kZ]};
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

// The row of a point number held in a Double, for the plain-arithmetic location: the usual whole
// number inside the table as it stands.
inline int QuickRow(double p) {
    if (p >= 0 && p < kPointCount) {
        const int whole = static_cast<int>(p);
        if (static_cast<double>(whole) == p) return whole;
    }
    return RoundedRow(p);
}

// A point number held in a Double that is a whole number, as it stands; -1 for any other value
// (which the statement-by-statement steps convert, or fault on).
int QuickPointNumber(double p) {
    if (!(p >= 0 && p <= 32767.0)) return -1;
    const int whole = static_cast<int>(p);
    return static_cast<double>(whole) == p ? whole : -1;
}

// The location's thresholds in the units in use: square inches times the square of the length
// factor (a determinant and a discriminant are squared lengths).
double SquaredLengthFactor(const UserPreferences& prefs) { return prefs.LengthFactor * prefs.LengthFactor; }

}  // namespace

void Kernel::LocatePointFromThreeDistances(double centre1, double centre2, double centre3, double distSq1,
                                           double distSq2, double distSq3, double reference, double target,
                                           int sideMode, double sideRef) {
    const double centre[3] = {centre1, centre2, centre3};
    const double L[3] = {distSq1, distSq2, distSq3};
    LocateEnd end = LocateQuickly(centre, L, reference, target);
    if (end == LocateEnd::NotQuick) end = LocateStatementByStatement(centre, L, reference, target);
    if (end == LocateEnd::Placed) KeepSide(centre, target, sideMode, sideRef);
}

void Kernel::LocatePointFromThreeRows(int centre1, int centre2, int centre3, double distSq1, double distSq2,
                                      double distSq3, int reference, int target) {
    const double L[3] = {distSq1, distSq2, distSq3};
    if (LocateRowsQuickly(centre1, centre2, centre3, L, reference, target) != LocateEnd::NotQuick) return;
    const double centre[3] = {static_cast<double>(centre1), static_cast<double>(centre2), static_cast<double>(centre3)};
    LocateStatementByStatement(centre, L, reference, target);
}

double Kernel::SideOfCentres(int a, int b, int c, int d) const {
    const PointTable& P = tables_->PointXYZ;
    const auto &pa = P.Point(a), &pd = P.Point(d);
    const std::array<double, 3> n = NormalOfRows(pa, P.Point(b), P.Point(c));
    return Checked(n[0] * (pd[kX] - pa[kX]) + n[1] * (pd[kY] - pa[kY]) + n[2] * (pd[kZ] - pa[kZ]));
}

void Kernel::LocatePointOnItsSide(int centre1, int centre2, int centre3, double distSq1, double distSq2, double distSq3,
                                  int reference, int target, double sideRef) {
    const double L[3] = {distSq1, distSq2, distSq3};
    const LocateEnd end = LocateRowsQuickly(centre1, centre2, centre3, L, reference, target);
    if (end == LocateEnd::Placed && locate_.disc != 0 && sideRef != 0) [[likely]] {
        // The roots lie along the line of solutions, square to the centres' plane, at the larger
        // parameter and the smaller. The line's direction is the cross product of the elimination's
        // two rows: of the rows of the pairs (1, 2), (3, 1), (2, 3) taken in that turn, it is -4 n
        // for the centres' normal n = (c2 - c1) x (c3 - c1), and 4 n taken against it. The root at
        // the larger parameter thus lies on the side of n when the direction's own component along
        // the parameter has the sign of its dot product with n.
        const LocateScratch& t = locate_;
        const int* order = locateCentres_.order;
        const bool inTurn = order[1] == (order[0] == 2 ? 0 : order[0] + 1);
        const double along = t.det[t.param];
        const bool firstOnNormalSide = inTurn ? along < 0 : along > 0;
        const int wanted = firstOnNormalSide == (sideRef > 0) ? 0 : 1;
        const int written = RootFlipFlag == 1 ? (t.e1 > t.e2 ? 0 : 1) : (t.e1 <= t.e2 ? 0 : 1);
        if (wanted != written) WriteRoot(target, wanted);
        return;
    }
    PlaceOnItsSideSlowly({centre1, centre2, centre3}, L, end, reference, target, sideRef);
}

void Kernel::PlaceOnItsSideSlowly(const std::array<int, 3>& rows, const double (&L)[3], LocateEnd end, int reference,
                                  int target, double sideRef) {
    if (end == LocateEnd::NotQuick) {
        const double centre[3] = {static_cast<double>(rows[0]), static_cast<double>(rows[1]),
                                  static_cast<double>(rows[2])};
        end = LocateStatementByStatement(centre, L, reference, target);
    }
    if (end != LocateEnd::Placed || sideRef == 0) return;
    if (!InTable(rows[0]) || !InTable(rows[1]) || !InTable(rows[2]) || !InTable(target)) return;

    // The side of the placed point, from the centres as they stand.
    PointTable& P = tables_->PointXYZ;
    const auto& a = P.Point(rows[0]);
    const std::array<double, 3> n = NormalOfRows(a, P.Point(rows[1]), P.Point(rows[2]));
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    std::array<double, 4>& t = P.Point(target);
    const double side = n[0] * (t[kX] - a[kX]) + n[1] * (t[kY] - a[kY]) + n[2] * (t[kZ] - a[kZ]);
    if (!(nn > 0) || !std::isfinite(nn) || !std::isfinite(side)) return;
    if (locate_.disc != 0) {
        // Two roots, mirrored in the plane: the other one where the nearer lies on the wrong side.
        if (side != 0 && std::signbit(side) != std::signbit(sideRef)) WriteFartherRoot(target);
        return;
    }
    // The tangent rule laid the point on the plane. Its foot there, and its height off the plane
    // from the sphere of the nearest centre (the smallest distance loses the fewest digits).
    const double foot[3] = {t[kX] - side / nn * n[0], t[kY] - side / nn * n[1], t[kZ] - side / nn * n[2]};
    int nearest = 0;
    for (int k = 1; k < 3; ++k) {
        if (L[k] < L[nearest]) nearest = k;
    }
    const auto& q = P.Point(rows[nearest]);
    const double f[3] = {foot[0] - q[kX], foot[1] - q[kY], foot[2] - q[kZ]};
    const double heightSq = L[nearest] - (f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    if (!(heightSq > 0) || !std::isfinite(heightSq)) return;
    const double scale = std::copysign(std::sqrt(heightSq / nn), sideRef);
    for (int i = 0; i < 3; ++i) t[kX + i] = foot[i] + scale * n[i];
}

Kernel::LocateEnd Kernel::LocateStatementByStatement(const double (&centre)[3], const double (&L)[3], double reference,
                                                     double target) {
    PointTable& P = tables_->PointXYZ;
    const double centre1 = centre[0];
    LocateScratch& s = locate_;

    auto keepReference = [&] {
        for (int col = kX; col <= kZ; ++col) SkipOnFault([&] { P(target, col) = P(reference, col); });
    };

    // 1. Sphere differences: row r is 2 (Ca - Cb) . P = (Lb - Nb) - (La - Na) for the pairs
    //    (1, 2), (3, 1), (2, 3); the three rows sum to zero.
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i) SkipOnFault([&] { s.C[k][i] = P(centre[k], kX + i); });
        SkipOnFault([&] { s.N[k] = PointNormSquared(centre[k]); });
    }
    static constexpr int kPair[3][2] = {{0, 1}, {2, 0}, {1, 2}};
    for (int r = 0; r < 3; ++r) {
        const int a = kPair[r][0], b = kPair[r][1];
        for (int i = 0; i < 3; ++i) SkipOnFault([&] { s.M[r][i] = Checked(2 * (s.C[a][i] - s.C[b][i])); });
        SkipOnFault([&] { s.M[r][3] = Checked((L[b] - s.N[b]) - (L[a] - s.N[a])); });
    }

    // 2. Row order by size (sum of the absolute coefficients); rows 1 and 2 are used from here on.
    auto size = [&](int r) { return Abs(s.M[r][0]) + Abs(s.M[r][1]) + Abs(s.M[r][2]); };
    auto exchange = [&](int r1, int r2) {
        for (int col = 0; col < 4; ++col) std::swap(s.M[r1][col], s.M[r2][col]);
    };
    for (int r = 0; r < 3; ++r) SkipOnFault([&] { s.rowSize[r] = Checked(size(r)); });
    if (ValueOrOnFault([&] { return s.rowSize[1] > s.rowSize[0]; }, false)) exchange(1, 2);
    SkipOnFault([&] { s.rowSize[0] = Checked(size(0)); });
    SkipOnFault([&] { s.rowSize[2] = Checked(size(2)); });
    if (ValueOrOnFault([&] { return s.rowSize[2] > s.rowSize[0]; }, false)) exchange(0, 2);

    // 3. The elimination. det[k] is the determinant of rows 1 and 2 in the two coordinates other
    //    than k; k is then the parameter of the line of solutions.
    const double(&a)[4] = s.M[0];
    const double(&b)[4] = s.M[1];
    SkipOnFault([&] { s.det[0] = Checked(a[1] * b[2] - a[2] * b[1]); });
    SkipOnFault([&] { s.det[1] = Checked(a[2] * b[0] - a[0] * b[2]); });
    SkipOnFault([&] { s.det[2] = Checked(a[0] * b[1] - a[1] * b[0]); });
    const double squaredUnit = SquaredLengthFactor(*prefs_);
    const double determinantLimit = kDeterminantLimit * squaredUnit;
    const double largest = std::fmax(Abs(s.det[0]), std::fmax(Abs(s.det[1]), Abs(s.det[2])));
    if (!(largest > determinantLimit)) {
        // Collinear (or coincident) centres: no line of solutions. Keep the reference and say so.
        keepReference();
        SkipOnFault([&] { tables_->SolveStatus = CInt(centre1); });
        return LocateEnd::Kept;
    }
    if (Abs(s.det[2]) > determinantLimit && Abs(s.det[2]) >= kZChoiceFraction * largest) {
        s.param = 2;
    } else {
        s.param = Abs(s.det[0]) >= Abs(s.det[1]) ? (Abs(s.det[0]) >= Abs(s.det[2]) ? 0 : 2)
                                                 : (Abs(s.det[1]) >= Abs(s.det[2]) ? 1 : 2);
    }
    const int k = s.param;
    const int i = k == 0 ? 1 : 0;
    const int j = k == 2 ? 1 : 2;

    // 4. Solve rows 1 and 2 for coordinates i and j in terms of k: i = i0 + ki k, j = j0 + kj k.
    //    The usual case is (i, j, k) = (X, Y, Z): X = x0 + kx Z, Y = y0 + ky Z.
    const double a1i = a[i], a1j = a[j], a1k = a[k], b1 = a[3];
    const double a2i = b[i], a2j = b[j], a2k = b[k], b2 = b[3];
    const double delta = a2j * a1i - a1j * a2i;
    SkipOnFault([&] { s.lineOffset[j] = Div(b2 * a1i - b1 * a2i, delta); });
    SkipOnFault([&] { s.lineSlope[j] = Div(a2i * a1k - a1i * a2k, delta); });
    SkipOnFault([&] { s.lineOffset[i] = Div(b1 * a2j - b2 * a1j, delta); });
    SkipOnFault([&] { s.lineSlope[i] = Div(a1j * a2k - a2j * a1k, delta); });
    s.lineOffset[k] = 0;
    s.lineSlope[k] = 1;

    // 5. Quadratic in the parameter, from the sum of the three sphere equations.
    const double i0 = s.lineOffset[i], ki = s.lineSlope[i];
    const double j0 = s.lineOffset[j], kj = s.lineSlope[j];
    auto sum = [&](int c) { return s.C[0][c] + s.C[1][c] + s.C[2][c]; };
    SkipOnFault([&] { s.A = Checked(3 * (ki * ki + kj * kj + 1)); });
    SkipOnFault([&] { s.B = Checked(6 * j0 * kj + 6 * i0 * ki - 2 * sum(i) * ki - 2 * sum(j) * kj - 2 * sum(k)); });
    SkipOnFault([&] {
        s.Cq = Checked(3 * (i0 * i0 + j0 * j0) - 2 * sum(i) * i0 - 2 * sum(j) * j0 - (L[0] + L[1] + L[2]) +
                       (s.N[0] + s.N[1] + s.N[2]));
    });

    // 6. Discriminant; a small one, measured as the Z elimination measures it, is a tangent.
    SkipOnFault([&] { s.disc = Checked(s.B * s.B - 4 * s.A * s.Cq); });
    if (k == 2 || !(Abs(s.det[2]) > determinantLimit)) {
        SkipOnFault([&] { s.tangentDisc = s.disc; });
    } else {
        SkipOnFault([&] {
            const double scale = Div(s.det[k], s.det[2]);
            s.tangentDisc = Checked(s.disc * scale * scale);
        });
    }
    if (ValueOrOnFault([&] { return Abs(s.tangentDisc) < kTangentLimit * squaredUnit; }, false)) s.disc = 0;

    // 7. The spheres do not meet: the links bind.
    if (ValueOrOnFault([&] { return s.disc < 0; }, false)) {
        keepReference();
        SkipOnFault([&] { tables_->SolveStatus = CInt(centre1); });
        return LocateEnd::Kept;
    }

    // 8. The two roots, parameter first.
    SkipOnFault([&] { s.root[0][k] = Div(-s.B + Sqr(s.disc), 2 * s.A); });
    SkipOnFault([&] { s.root[1][k] = Div(-s.B - Sqr(s.disc), 2 * s.A); });
    for (int n = 0; n < 2; ++n) {
        SkipOnFault([&] { s.root[n][j] = Checked(kj * s.root[n][k] + j0); });
        SkipOnFault([&] { s.root[n][i] = Checked(ki * s.root[n][k] + i0); });
    }

    // 9. Distances of the roots from the reference: sums of absolute coordinate differences.
    double* const e[2] = {&s.e1, &s.e2};
    for (int n = 0; n < 2; ++n) {
        SkipOnFault([&] {
            *e[n] = Checked(Abs(s.root[n][0] - P(reference, kX)) + Abs(s.root[n][1] - P(reference, kY)) +
                            Abs(s.root[n][2] - P(reference, kZ)));
        });
    }

    // 10. The nearer root (the farther with the flip; ties go to R1, with the flip to R2).
    if (RootFlipFlag == 1) {
        WriteFartherRoot(target);
    } else {
        WriteRoot(target, ValueOrOnFault([&] { return s.e1 <= s.e2; }, false) ? 0 : 1);
    }
    return LocateEnd::Placed;
}

void Kernel::WriteRoot(double target, int n) {
    PointTable& P = tables_->PointXYZ;
    for (int col = 0; col < 3; ++col) SkipOnFault([&] { P(target, kX + col) = locate_.root[n][col]; });
}

void Kernel::WriteFartherRoot(double target) {
    const LocateScratch& s = locate_;
    WriteRoot(target, ValueOrOnFault([&] { return s.e1 > s.e2; }, false) ? 0 : 1);
}

// 11. Side test: keep the target on the side of its centres' plane that sideRef gives.
void Kernel::KeepSide(const double (&centre)[3], double target, int sideMode, double sideRef) {
    if (sideMode != 1 && sideMode != 2) return;
    LocateScratch& s = locate_;
    // The usual call: whole point numbers and a finite direction, in plain arithmetic.
    const int c0 = QuickPointNumber(centre[0]), c1 = QuickPointNumber(centre[1]), c2 = QuickPointNumber(centre[2]);
    const int t = QuickPointNumber(target);
    double x = 0, y = 0, z = 0;
    const bool quick = sideMode == 1 ? PlaneIntersectionDirectionQuick(c1, c2, c0, t, x, y, z)
                                     : PlaneIntersectionDirectionQuick(c0, c1, c2, t, x, y, z);
    if (quick) {
        s.tested = sideMode == 1 ? x : z;
    } else {
        KeepSideStatementByStatement(centre, target, sideMode);
    }
    const bool wrongSide = sideRef != 0 && s.tested != 0 && std::signbit(s.tested) != std::signbit(sideRef);
    if (wrongSide) WriteFartherRoot(target);
}

void Kernel::KeepSideStatementByStatement(const double (&centre)[3], double target, int sideMode) {
    LocateScratch& s = locate_;
    SkipOnFault([&] {
        double x = 0, y = 0, z = 0;
        if (sideMode == 1) {
            PlaneIntersectionDirection(PointNumber(centre[1]), PointNumber(centre[2]), PointNumber(centre[0]),
                                       PointNumber(target), x, y, z);
            s.tested = x;
        } else {
            PlaneIntersectionDirection(PointNumber(centre[0]), PointNumber(centre[1]), PointNumber(centre[2]),
                                       PointNumber(target), x, y, z);
            s.tested = z;
        }
    });
}

// The same steps in plain arithmetic, for the usual call in which no statement can fail: every
// point number inside the table, every value finite, no division by zero. Each value is computed by
// the same expression in the same order as above, so the results are the same to the last bit; the
// working storage is written only when the call succeeds, with the values the steps above leave.
// Steps 1 to 5 up to the quadratic's A depend on the centres' coordinates only (TakeCentresQuickly);
// they are kept from the last call with the same coordinates (several points are located from one
// set of centres). The rest is the target's own (PlaceFromCentres). The small loops are unrolled:
// the same operations in the same order, without the counting of a loop around each.
Kernel::LocateEnd Kernel::LocateQuickly(const double (&centre)[3], const double (&L)[3], double reference,
                                        double target) {
    return LocateRowsQuickly(QuickRow(centre[0]), QuickRow(centre[1]), QuickRow(centre[2]), L, QuickRow(reference),
                             QuickRow(target));
}

Kernel::LocateEnd Kernel::LocateRowsQuickly(int c0, int c1, int c2, const double (&L)[3], int refRow, int targetRow) {
    if (!InTable(refRow) || !InTable(targetRow) || !TakeCentreRowsQuickly(c0, c1, c2)) return LocateEnd::NotQuick;
    return PlaceFromCentres(L, refRow, targetRow);
}

bool Kernel::LocateWithoutSideTest(const double (&centre)[3], const double (&L)[3], int reference, int target,
                                   bool centresTaken) {
    LocateEnd end = LocateEnd::NotQuick;
    if (centresTaken) {
        const int refRow = QuickRow(reference), targetRow = QuickRow(target);
        if (refRow >= 0 && targetRow >= 0) end = PlaceFromCentres(L, refRow, targetRow);
    } else {
        end = LocateQuickly(centre, L, reference, target);
    }
    if (end == LocateEnd::NotQuick) {
        LocateStatementByStatement(centre, L, reference, target);
        return false;
    }
    return target != quickCentreRows_[0] && target != quickCentreRows_[1] && target != quickCentreRows_[2];
}

bool Kernel::TakeCentresQuickly(const double (&centre)[3]) {
    return TakeCentreRowsQuickly(QuickRow(centre[0]), QuickRow(centre[1]), QuickRow(centre[2]));
}

bool Kernel::TakeCentreRowsQuickly(int c0, int c1, int c2) {
    if (!InTable(c0) || !InTable(c1) || !InTable(c2)) return false;
    const PointTable& P = tables_->PointXYZ;
    auto finite = [](double v) { return std::isfinite(v); };

    // Worked out in a scratch of its own; the working storage takes what the steps above would leave
    // in it, when the call succeeds. The centres' part stays in the scratch (no later step writes
    // it) and is taken as it stands while the centres' coordinates stay the same to the bit.
    LocateScratch& t = quick_;
    LocateCentres& kept = locateCentres_;
    const std::array<double, 4>* const point[3] = {&P.Point(c0), &P.Point(c1), &P.Point(c2)};
    std::uint64_t changed = 0;
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
#pragma GCC unroll 3
        for (int i = 0; i < 3; ++i) {
            changed |= std::bit_cast<std::uint64_t>((*point[k])[kX + i]) ^ std::bit_cast<std::uint64_t>(t.C[k][i]);
        }
    }
    quickCentreRows_[0] = c0;
    quickCentreRows_[1] = c1;
    quickCentreRows_[2] = c2;
    const double determinantLimit = kDeterminantLimit * SquaredLengthFactor(*prefs_);
    if (kept.valid && changed == 0 && kept.determinantLimit == determinantLimit) return true;

    // Steps 1 to 5 that need the centres only; the row order is kept as the original row number
    // (pair) in each position.
    kept.valid = false;
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
#pragma GCC unroll 3
        for (int i = 0; i < 3; ++i) t.C[k][i] = (*point[k])[kX + i];
    }
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        const double x = t.C[k][0], y = t.C[k][1], z = t.C[k][2];
        t.N[k] = x * x + y * y + z * z;
    }
    // The coefficients of the rows of the pairs (1, 2), (3, 1) and (2, 3).
    double(&M)[3][4] = t.M;
    const double(&C)[3][3] = t.C;
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        M[0][i] = 2 * (C[0][i] - C[1][i]);
        M[1][i] = 2 * (C[2][i] - C[0][i]);
        M[2][i] = 2 * (C[1][i] - C[2][i]);
    }
    int(&order)[3] = kept.order;
    order[0] = 0;
    order[1] = 1;
    order[2] = 2;
    auto size = [&](int r) { return Abs(M[r][0]) + Abs(M[r][1]) + Abs(M[r][2]); };
    auto exchange = [&](int r1, int r2) {
        for (int col = 0; col < 3; ++col) std::swap(M[r1][col], M[r2][col]);
        std::swap(order[r1], order[r2]);
    };
#pragma GCC unroll 3
    for (int r = 0; r < 3; ++r) t.rowSize[r] = size(r);
    if (t.rowSize[1] > t.rowSize[0]) exchange(1, 2);
    t.rowSize[0] = size(0);
    t.rowSize[2] = size(2);
    if (t.rowSize[2] > t.rowSize[0]) exchange(0, 2);
    const double(&a)[4] = M[0];
    const double(&b)[4] = M[1];
    t.det[0] = a[1] * b[2] - a[2] * b[1];
    t.det[1] = a[2] * b[0] - a[0] * b[2];
    t.det[2] = a[0] * b[1] - a[1] * b[0];
    // Coordinates within 1e100 keep every value above finite, and so do norms that sum to 1e200 or
    // less (none of their coordinates is beyond 1e100); only beyond, or for an infinity or a NaN,
    // is each value checked.
    if (!(t.N[0] + t.N[1] + t.N[2] <= kSmallCoordinate * kSmallCoordinate)) {
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            ok = ok && finite(t.N[k]) && finite(t.rowSize[k]) && finite(t.det[k]);
            for (int i = 0; i < 3; ++i) ok = ok && finite(M[k][i]);
        }
        if (!ok) return false;
    }
    const double d0 = Abs(t.det[0]), d1 = Abs(t.det[1]), d2 = Abs(t.det[2]);
    const double largest = std::max(d0, std::max(d1, d2));
    kept.determinantLimit = determinantLimit;
    kept.degenerate = !(largest > determinantLimit);
    if (!kept.degenerate) {
        if (d2 > determinantLimit && d2 >= kZChoiceFraction * largest) {
            t.param = 2;
        } else {
            t.param = d0 >= d1 ? (d0 >= d2 ? 0 : 2) : (d1 >= d2 ? 1 : 2);
        }
        const int k = t.param;
        const int i = k == 0 ? 1 : 0;
        const int j = k == 2 ? 1 : 2;
        const double a1i = a[i], a1j = a[j], a1k = a[k];
        const double a2i = b[i], a2j = b[j], a2k = b[k];
        const double delta = a2j * a1i - a1j * a2i;
        if (delta == 0) return false;
        t.lineSlope[j] = (a2i * a1k - a1i * a2k) / delta;
        t.lineSlope[i] = (a1j * a2k - a2j * a1k) / delta;
        t.lineSlope[k] = 1;
        const double ki = t.lineSlope[i], kj = t.lineSlope[j];
        t.A = 3 * (ki * ki + kj * kj + 1);
        if (!(finite(a2i * a1k - a1i * a2k) && finite(a1j * a2k - a2j * a1k) && finite(t.lineSlope[i]) &&
              finite(t.lineSlope[j]) && finite(t.A))) {
            return false;
        }
        kept.delta = delta;
    }
    kept.valid = true;
    return true;
}

Kernel::LocateEnd Kernel::PlaceFromCentres(const double (&L)[3], int refRow, int targetRow) {
    PointTable& P = tables_->PointXYZ;
    auto finite = [](double v) { return std::isfinite(v); };
    LocateScratch& t = quick_;
    const LocateCentres& kept = locateCentres_;
    // The fields of the working storage that the steps above write, up to a keeping of the
    // reference with degenerate centres, up to a binding, and up to a placed root: each a leading
    // part of the storage. A placed root, the usual end, copies a size known here.
    auto commit = [&](int upTo) {
        static constexpr std::size_t kEnd[3] = {offsetof(LocateScratch, param), offsetof(LocateScratch, root),
                                                offsetof(LocateScratch, tested)};
        static_assert(std::is_standard_layout_v<LocateScratch> && std::is_trivially_copyable_v<LocateScratch>);
        void* const storage = &locate_;
        if (upTo == 2) {
            std::memcpy(storage, &t, kEnd[2]);
        } else {
            std::memcpy(storage, &t, kEnd[upTo]);
        }
    };
    static constexpr int kPair[3][2] = {{0, 1}, {2, 0}, {1, 2}};
#pragma GCC unroll 3
    for (int r = 0; r < 3; ++r) {
        const int a = kPair[kept.order[r]][0], b = kPair[kept.order[r]][1];
        t.M[r][3] = (L[b] - t.N[b]) - (L[a] - t.N[a]);
        if (!finite(t.M[r][3])) return LocateEnd::NotQuick;
    }
    if (kept.degenerate) {
        commit(0);
        for (int col = kX; col <= kZ; ++col) P(targetRow, col) = P(refRow, col);
        tables_->SolveStatus = static_cast<std::int16_t>(quickCentreRows_[0]);
        return LocateEnd::Kept;
    }
    const int k = t.param;
    const int i = k == 0 ? 1 : 0;
    const int j = k == 2 ? 1 : 2;
    const double(&a)[4] = t.M[0];
    const double(&b)[4] = t.M[1];
    const double a1i = a[i], a1j = a[j], b1 = a[3];
    const double a2i = b[i], a2j = b[j], b2 = b[3];
    const double delta = kept.delta;
    t.lineOffset[j] = (b2 * a1i - b1 * a2i) / delta;
    t.lineOffset[i] = (b1 * a2j - b2 * a1j) / delta;
    t.lineOffset[k] = 0;

    const double i0 = t.lineOffset[i], ki = t.lineSlope[i];
    const double j0 = t.lineOffset[j], kj = t.lineSlope[j];
    auto sum = [&](int c) { return t.C[0][c] + t.C[1][c] + t.C[2][c]; };
    t.B = 6 * j0 * kj + 6 * i0 * ki - 2 * sum(i) * ki - 2 * sum(j) * kj - 2 * sum(k);
    t.Cq =
        3 * (i0 * i0 + j0 * j0) - 2 * sum(i) * i0 - 2 * sum(j) * j0 - (L[0] + L[1] + L[2]) + (t.N[0] + t.N[1] + t.N[2]);
    t.disc = t.B * t.B - 4 * t.A * t.Cq;
    if (!(finite(b2 * a1i - b1 * a2i) && finite(b1 * a2j - b2 * a1j) && finite(i0) && finite(j0) && finite(t.B) &&
          finite(t.Cq) && finite(t.disc))) {
        return LocateEnd::NotQuick;
    }
    const double squaredUnit = SquaredLengthFactor(*prefs_);
    if (k == 2 || !(Abs(t.det[2]) > kDeterminantLimit * squaredUnit)) {
        t.tangentDisc = t.disc;
    } else {
        const double scale = t.det[k] / t.det[2];
        t.tangentDisc = t.disc * scale * scale;
        if (!(finite(scale) && finite(t.tangentDisc))) return LocateEnd::NotQuick;
    }
    if (Abs(t.tangentDisc) < kTangentLimit * squaredUnit) t.disc = 0;
    if (t.disc < 0) {
        commit(1);
        for (int col = kX; col <= kZ; ++col) P(targetRow, col) = P(refRow, col);
        tables_->SolveStatus = static_cast<std::int16_t>(quickCentreRows_[0]);
        return LocateEnd::Kept;
    }

    const double root = std::sqrt(t.disc);
    t.root[0][k] = (-t.B + root) / (2 * t.A);
    t.root[1][k] = (-t.B - root) / (2 * t.A);
#pragma GCC unroll 3
    for (int n = 0; n < 2; ++n) {
        t.root[n][j] = kj * t.root[n][k] + j0;
        t.root[n][i] = ki * t.root[n][k] + i0;
    }
    const double rx = P(refRow, kX), ry = P(refRow, kY), rz = P(refRow, kZ);
    t.e1 = Abs(t.root[0][0] - rx) + Abs(t.root[0][1] - ry) + Abs(t.root[0][2] - rz);
    t.e2 = Abs(t.root[1][0] - rx) + Abs(t.root[1][1] - ry) + Abs(t.root[1][2] - rz);
#pragma GCC unroll 3
    for (int n = 0; n < 2; ++n) {
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            if (!finite(t.root[n][c])) return LocateEnd::NotQuick;
        }
    }
    if (!(finite(root) && finite(t.e1) && finite(t.e2))) return LocateEnd::NotQuick;

    commit(2);
    const int n = RootFlipFlag == 1 ? (t.e1 > t.e2 ? 0 : 1) : (t.e1 <= t.e2 ? 0 : 1);
#pragma GCC unroll 3
    for (int col = 0; col < 3; ++col) P(targetRow, kX + col) = t.root[n][col];
    ++quickPlacements_;
    return LocateEnd::Placed;
}

}  // namespace kv
