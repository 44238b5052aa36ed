// Three-sphere location: the point at given distances from three known points.
//
// This operation carries on past its own faults: every statement below runs under SkipOnFault, so that
// a statement that raises a RunFault (a point number outside the table, an overflow) leaves its
// target as it was - the working storage keeps the previous call's value - and the next statement
// runs. A condition that faults counts as not met.

#include <cmath>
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

}  // namespace

void Kernel::LocatePointFromThreeDistances(double centre1, double centre2, double centre3, double distSq1,
                                           double distSq2, double distSq3, double reference, double target,
                                           int sideMode, double sideRef) {
    PointTable& P = tables_->PointXYZ;
    LocateScratch& s = locate_;
    const double centre[3] = {centre1, centre2, centre3};
    const double L[3] = {distSq1, distSq2, distSq3};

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
    const double largest = std::fmax(Abs(s.det[0]), std::fmax(Abs(s.det[1]), Abs(s.det[2])));
    if (!(largest > kDeterminantLimit)) {
        // Collinear (or coincident) centres: no line of solutions. Keep the reference and say so.
        keepReference();
        SkipOnFault([&] { tables_->SolveStatus = CInt(centre1); });
        return;
    }
    if (Abs(s.det[2]) > kDeterminantLimit && Abs(s.det[2]) >= kZChoiceFraction * largest) {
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
    if (k == 2 || !(Abs(s.det[2]) > kDeterminantLimit)) {
        SkipOnFault([&] { s.tangentDisc = s.disc; });
    } else {
        SkipOnFault([&] {
            const double scale = Div(s.det[k], s.det[2]);
            s.tangentDisc = Checked(s.disc * scale * scale);
        });
    }
    if (ValueOrOnFault([&] { return Abs(s.tangentDisc) < kTangentLimit; }, false)) s.disc = 0;

    // 7. The spheres do not meet: the links bind.
    if (ValueOrOnFault([&] { return s.disc < 0; }, false)) {
        keepReference();
        SkipOnFault([&] { tables_->SolveStatus = CInt(centre1); });
        return;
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
    auto writeRoot = [&](int n) {
        for (int col = 0; col < 3; ++col) SkipOnFault([&] { P(target, kX + col) = s.root[n][col]; });
    };
    auto writeFarther = [&] { writeRoot(ValueOrOnFault([&] { return s.e1 > s.e2; }, false) ? 0 : 1); };
    if (RootFlipFlag == 1) {
        writeFarther();
    } else {
        writeRoot(ValueOrOnFault([&] { return s.e1 <= s.e2; }, false) ? 0 : 1);
    }

    // 11. Side test: keep the target on the side of its centres' plane that sideRef gives.
    if (sideMode != 1 && sideMode != 2) return;
    SkipOnFault([&] {
        double x = 0, y = 0, z = 0;
        if (sideMode == 1) {
            PlaneIntersectionDirection(CInt(centre2), CInt(centre3), CInt(centre1), CInt(target), x, y, z);
            s.tested = x;
        } else {
            PlaneIntersectionDirection(CInt(centre1), CInt(centre2), CInt(centre3), CInt(target), x, y, z);
            s.tested = z;
        }
    });
    const bool wrongSide = sideRef != 0 && s.tested != 0 && std::signbit(s.tested) != std::signbit(sideRef);
    if (wrongSide) writeFarther();
}

}  // namespace kv
