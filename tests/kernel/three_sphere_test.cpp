#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "kernel/kernel.h"
#include "kernel_rig.h"

namespace kv::test {
namespace {

using Vec = std::array<double, 3>;

Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double DistSq(const Vec& a, const Vec& b) { return Dot(Sub(a, b), Sub(a, b)); }
double L1(const Vec& a, const Vec& b) {
    return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]);
}
// The mirror image of p in the plane of the three centres: the other solution.
Vec Mirror(const Vec& p, const Vec& c1, const Vec& c2, const Vec& c3) {
    const Vec n = Cross(Sub(c2, c1), Sub(c3, c1));
    const double s = 2 * Dot(Sub(p, c1), n) / Dot(n, n);
    return {p[0] - s * n[0], p[1] - s * n[1], p[2] - s * n[2]};
}

// Centres 11, 12, 13; reference 19; target 20.
struct Locating : KernelRig {
    void Place(int p, const Vec& v) { Set(p, v[0], v[1], v[2]); }
    Vec Row(int p) const { return {PointXYZ(p, kX), PointXYZ(p, kY), PointXYZ(p, kZ)}; }
    void Centres(const Vec& c1, const Vec& c2, const Vec& c3) {
        Place(11, c1);
        Place(12, c2);
        Place(13, c3);
    }
    // Locates point 20 at the distances of `at` from the centres.
    void Locate(const Vec& at, const Vec& reference, int sideMode = 0, double sideRef = 0) {
        Place(19, reference);
        kernel.LocatePointFromThreeDistances(11, 12, 13, DistSq(at, Row(11)), DistSq(at, Row(12)), DistSq(at, Row(13)),
                                             19, 20, sideMode, sideRef);
    }
};

TEST(LocatePointFromThreeDistances, NearerRootOrFartherWithTheFlip) {
    // Right triangle in the plane Z = 0; the solutions are (3, 4, 5) and (3, 4, -5).
    const struct {
        Vec reference;
        int flip;
        Vec expected;
    } cases[] = {
        {{3, 4, 4}, 0, {3, 4, 5}},  {{3, 4, -1}, 0, {3, 4, -5}}, {{3, 4, 4}, 1, {3, 4, -5}},
        {{3, 4, -1}, 1, {3, 4, 5}}, {{3, 4, 0}, 0, {3, 4, 5}},  // a tie goes to R1, the root with +sqrt(d) ...
        {{3, 4, 0}, 1, {3, 4, -5}},                             // ... and with the flip to R2
    };
    for (const auto& c : cases) {
        Locating rig;
        rig.Centres({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
        rig.kernel.RootFlipFlag = c.flip;
        rig.Locate({3, 4, 5}, c.reference);
        EXPECT_EQ(rig.Row(20), c.expected) << "reference Z " << c.reference[2] << " flip " << c.flip;
        EXPECT_EQ(rig.points.SolveStatus, 0);
    }
}

TEST(LocatePointFromThreeDistances, ReferenceMayBeTheTargetItself) {
    Locating rig;
    rig.Centres({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    rig.Place(20, {3.5, 4.5, -4});
    rig.kernel.LocatePointFromThreeDistances(11, 12, 13, 50, 90, 70, 20, 20, 0, 0);
    EXPECT_EQ(rig.Row(20), (Vec{3, 4, -5}));
}

// The limit is in square inches, so the same points in centimetres (every coordinate x 2.54, every
// squared distance and the discriminant x 2.54^2) bind exactly where the inch points do.
TEST(LocatePointFromThreeDistances, SmallNegativeDiscriminantIsATangent) {
    // The target in the centres' plane gives a discriminant of 0; taking delta off every squared
    // distance leaves the line of solutions and makes the discriminant -36 delta.
    const struct {
        double discriminant;  // square inches
        bool binds;
    } cases[] = {{-0.04, false}, {-0.0499, false}, {-0.0501, true}, {-0.2, true}};
    for (const double f : {1.0, 2.54}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(f == 1 ? "inches" : "centimetres");
            Locating rig;
            rig.prefs.LengthFactor = f;
            rig.Centres({0, 0, 0}, {10 * f, 0, 0}, {0, 10 * f, 0});
            rig.Place(19, {f, f, f});
            const double delta = -c.discriminant / 36 * f * f;
            rig.kernel.LocatePointFromThreeDistances(11, 12, 13, 25 * f * f - delta, 65 * f * f - delta,
                                                     45 * f * f - delta, 19, 20, 0, 0);
            if (c.binds) {
                EXPECT_EQ(rig.Row(20), (Vec{f, f, f})) << c.discriminant;
                EXPECT_EQ(rig.points.SolveStatus, 11) << c.discriminant;
            } else {
                EXPECT_NEAR(rig.Row(20)[0], 3 * f, 1e-12) << c.discriminant;
                EXPECT_NEAR(rig.Row(20)[1], 4 * f, 1e-12) << c.discriminant;
                EXPECT_NEAR(rig.Row(20)[2], 0, 1e-12) << c.discriminant;
                EXPECT_EQ(rig.points.SolveStatus, 0) << c.discriminant;
            }
        }
    }
}

TEST(LocatePointFromThreeDistances, StatusIsNeverCleared) {
    Locating rig;
    rig.Centres({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    rig.points.SolveStatus = 42;
    rig.Locate({3, 4, 5}, {3, 4, 4});
    EXPECT_EQ(rig.points.SolveStatus, 42);
}

// The elimination as first designed: rows by size, the X-Y determinant (reference position at or
// below 0.001), the line of solutions parametrised by Z. Returns false where it keeps the reference.
bool FirstDesignLocate(const Vec C[3], const double L[3], const Vec& ref, int flip, Vec& out) {
    double N[3], M[3][4];
    for (int k = 0; k < 3; ++k) N[k] = C[k][0] * C[k][0] + C[k][1] * C[k][1] + C[k][2] * C[k][2];
    const int pair[3][2] = {{0, 1}, {2, 0}, {1, 2}};
    for (int r = 0; r < 3; ++r) {
        const int a = pair[r][0], b = pair[r][1];
        for (int i = 0; i < 3; ++i) M[r][i] = 2 * (C[a][i] - C[b][i]);
        M[r][3] = (L[b] - N[b]) - (L[a] - N[a]);
    }
    auto size = [&](int r) { return std::fabs(M[r][0]) + std::fabs(M[r][1]) + std::fabs(M[r][2]); };
    if (size(1) > size(0)) std::swap(M[1], M[2]);
    if (size(2) > size(0)) std::swap(M[0], M[2]);
    const double a11 = M[0][0], a12 = M[0][1], a13 = M[0][2], b1 = M[0][3];
    const double a21 = M[1][0], a22 = M[1][1], a23 = M[1][2], b2 = M[1][3];
    if (std::fabs(a21 * a12 - a22 * a11) <= 0.001) return false;
    const double delta = a22 * a11 - a12 * a21;
    const double y0 = (b2 * a11 - b1 * a21) / delta, ky = (a21 * a13 - a11 * a23) / delta;
    const double x0 = (b1 * a22 - b2 * a12) / delta, kx = (a12 * a23 - a22 * a13) / delta;
    const double SX = C[0][0] + C[1][0] + C[2][0], SY = C[0][1] + C[1][1] + C[2][1], SZ = C[0][2] + C[1][2] + C[2][2];
    const double A = 3 * (kx * kx + ky * ky + 1);
    const double B = 6 * y0 * ky + 6 * x0 * kx - 2 * SX * kx - 2 * SY * ky - 2 * SZ;
    const double Cq = 3 * (x0 * x0 + y0 * y0) - 2 * SX * x0 - 2 * SY * y0 - (L[0] + L[1] + L[2]) + (N[0] + N[1] + N[2]);
    double d = B * B - 4 * A * Cq;
    if (std::fabs(d) < 0.05) d = 0;
    if (d < 0) return false;
    Vec r1, r2;
    r1[2] = (-B + std::sqrt(d)) / (2 * A);
    r2[2] = (-B - std::sqrt(d)) / (2 * A);
    r1[1] = ky * r1[2] + y0;
    r1[0] = kx * r1[2] + x0;
    r2[1] = ky * r2[2] + y0;
    r2[0] = kx * r2[2] + x0;
    const double e1 = L1(r1, ref), e2 = L1(r2, ref);
    out = flip == 1 ? (e1 > e2 ? r1 : r2) : (e1 <= e2 ? r1 : r2);
    return true;
}

// Random centres and a target well off their plane; a reference near one of the two roots.
struct RandomCase {
    Vec c[3], target, reference, expected, mirror;
};

bool MakeCase(std::mt19937& random, bool zDirectionSmall, RandomCase& rc) {
    std::uniform_real_distribution<double> coordinate(-30, 30), unit(0, 1), noise(-0.3, 0.3);
    for (Vec& c : rc.c) c = {coordinate(random), coordinate(random), coordinate(random)};
    if (zDirectionSmall) {
        // The side-view projections of the centres (nearly) on one line: the line of solutions is
        // (nearly) perpendicular to Z.
        const double t = unit(random) * 2 - 0.5;
        for (int i = 0; i < 2; ++i) rc.c[2][i] = rc.c[0][i] + t * (rc.c[1][i] - rc.c[0][i]);
        rc.c[2][0] += (unit(random) < 0.5 ? 0 : 1e-12);
    }
    const Vec n = Cross(Sub(rc.c[1], rc.c[0]), Sub(rc.c[2], rc.c[0]));
    if (std::sqrt(Dot(n, n)) < 40) return false;  // a thin triangle
    for (int i = 0; i < 3; ++i) {
        const double side = std::sqrt(DistSq(rc.c[i], rc.c[(i + 1) % 3]));
        if (side < 5) return false;
    }
    rc.target = {coordinate(random), coordinate(random), coordinate(random)};
    rc.mirror = Mirror(rc.target, rc.c[0], rc.c[1], rc.c[2]);
    if (std::sqrt(DistSq(rc.target, rc.mirror)) < 2) return false;  // near the plane: nearly a tangent
    const Vec& near = unit(random) < 0.5 ? rc.target : rc.mirror;
    rc.reference = {near[0] + noise(random), near[1] + noise(random), near[2] + noise(random)};
    const double e = L1(rc.target, rc.reference), em = L1(rc.mirror, rc.reference);
    if (std::fabs(e - em) < 0.5) return false;
    rc.expected = e < em ? rc.target : rc.mirror;
    return true;
}

TEST(LocatePointFromThreeDistances, RandomCasesMeetTheirDistancesAndTakeTheRightRoot) {
    std::mt19937 random(7);
    int made = 0, smallZ = 0;
    for (int trial = 0; made < 2000 && trial < 20000; ++trial) {
        RandomCase rc;
        const bool zDirectionSmall = trial % 4 == 0;
        if (!MakeCase(random, zDirectionSmall, rc)) continue;
        ++made;
        smallZ += zDirectionSmall;
        for (int flip = 0; flip <= 1; ++flip) {
            Locating rig;
            rig.Centres(rc.c[0], rc.c[1], rc.c[2]);
            rig.kernel.RootFlipFlag = flip;
            rig.Locate(rc.target, rc.reference);
            const Vec got = rig.Row(20);
            for (const Vec& c : rc.c) {
                EXPECT_NEAR(std::sqrt(DistSq(got, c)), std::sqrt(DistSq(rc.target, c)), 1e-9) << "trial " << trial;
            }
            const Vec farther = rc.expected == rc.target ? rc.mirror : rc.target;
            EXPECT_LT(L1(got, flip == 0 ? rc.expected : farther), 1e-7) << "trial " << trial << " flip " << flip;
            EXPECT_EQ(rig.points.SolveStatus, 0);
        }
    }
    EXPECT_EQ(made, 2000);
    EXPECT_GT(smallZ, 300);
}

TEST(LocatePointFromThreeDistances, SameResultAsTheFirstDesignWhereItsEliminationIsWellConditioned) {
    std::mt19937 random(11);
    int compared = 0;
    for (int trial = 0; compared < 2000 && trial < 20000; ++trial) {
        RandomCase rc;
        if (!MakeCase(random, false, rc)) continue;
        const Vec n = Cross(Sub(rc.c[1], rc.c[0]), Sub(rc.c[2], rc.c[0]));
        const double largest = std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])});
        if (std::fabs(n[2]) < 0.1 * largest) continue;  // the first design's elimination is poor here
        ++compared;
        const double L[3] = {DistSq(rc.target, rc.c[0]), DistSq(rc.target, rc.c[1]), DistSq(rc.target, rc.c[2])};
        for (int flip = 0; flip <= 1; ++flip) {
            Vec first{};
            ASSERT_TRUE(FirstDesignLocate(rc.c, L, rc.reference, flip, first));
            Locating rig;
            rig.Centres(rc.c[0], rc.c[1], rc.c[2]);
            rig.kernel.RootFlipFlag = flip;
            rig.Locate(rc.target, rc.reference);
            EXPECT_EQ(rig.Row(20), first) << "trial " << trial;
        }
    }
    EXPECT_EQ(compared, 2000);
}

TEST(LocatePointFromThreeDistances, CentresUnluckyInXAndYAreStillSolved) {
    const struct {
        const char* name;
        Vec c1, c2, c3, target, reference;
    } cases[] = {
        // All three centres at X = 0: the X-Y determinant is exactly 0.
        {"centres in a plane X = 0", {0, 0, 0}, {0, 10, 0}, {0, 0, 10}, {5, 3, 4}, {4, 3, 4}},
        // Symmetric mounts: a determinant of about 4e-12.
        {"symmetric mounts", {10, 5, 20}, {10 + 1e-13, 5, -20}, {10, 15, 0}, {25, 8, 3}, {20, 8, 3}},
        // A line of solutions nearly perpendicular to Z, determinant above 0.001 but poor.
        {"nearly perpendicular to Z", {0, 0, 0}, {0, 10, 0}, {5e-5, 0, 10}, {-6, 2, 7}, {-5, 2, 7}},
    };
    for (const auto& c : cases) {
        Locating rig;
        rig.Centres(c.c1, c.c2, c.c3);
        const Vec C[3] = {c.c1, c.c2, c.c3};
        const double L[3] = {DistSq(c.target, c.c1), DistSq(c.target, c.c2), DistSq(c.target, c.c3)};
        Vec first{};
        const bool firstSolved = FirstDesignLocate(C, L, c.reference, 0, first);
        if (std::string(c.name) != "nearly perpendicular to Z") {
            EXPECT_FALSE(firstSolved) << c.name;
        }
        rig.Locate(c.target, c.reference);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(rig.Row(20)[i], c.target[i], 1e-9) << c.name;
        EXPECT_EQ(rig.points.SolveStatus, 0) << c.name;
        rig.kernel.RootFlipFlag = 1;
        rig.Locate(c.target, c.reference);
        const Vec mirror = Mirror(c.target, c.c1, c.c2, c.c3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(rig.Row(20)[i], mirror[i], 1e-9) << c.name << " flipped";
    }
}

// Rotation of p about the axis through a and b by `angle` radians (Rodrigues).
Vec RotateAbout(const Vec& p, const Vec& a, const Vec& b, double angle) {
    Vec u = Sub(b, a);
    const double len = std::sqrt(Dot(u, u));
    for (double& c : u) c /= len;
    const Vec v = Sub(p, a);
    const Vec uxv = Cross(u, v);
    const double c = std::cos(angle), s = std::sin(angle), d = Dot(u, v) * (1 - c);
    return {a[0] + v[0] * c + uxv[0] * s + u[0] * d, a[1] + v[1] * c + uxv[1] * s + u[1] * d,
            a[2] + v[2] * c + uxv[2] * s + u[2] * d};
}
double PlaneDistance(const Vec& p, const Vec& c1, const Vec& c2, const Vec& c3) {
    const Vec n = Cross(Sub(c2, c1), Sub(c3, c1));
    return Dot(Sub(p, c1), n) / std::sqrt(Dot(n, n));
}

// A lower arm (pivots 1 and 2, ball joint) with a spring mount 0.019 in above the plane of the
// three: the plane's normal is mostly vertical (the X-Y determinant is under a tenth of the largest,
// so the roots are computed with Y as parameter), yet the discriminant in Z is well above the
// tangent limit, so the mount has two roots and must come out where it is. The arm is moved rigidly
// by 1 in of bump about its pivot axis and 2 degrees of roll about the X axis; the mount located
// from the moved pivots and ball joint is where the same motion carries it.
TEST(LocatePointFromThreeDistances, MountNearItsArmsPlaneComesOutWhereItIs) {
    const Vec pivot1{8, 7.5, 12}, pivot2{-8, 7, 12}, ballJoint{0, 6, 30};
    const Vec n = Cross(Sub(pivot2, pivot1), Sub(ballJoint, pivot1));
    const double nLength = std::sqrt(Dot(n, n));
    ASSERT_LT(std::fabs(n[2]), 0.1 * std::fabs(n[1]));
    // The mount: the point of the plane at X = 1, Z = 21.5, moved 0.019 along the normal.
    const double yOnPlane = pivot1[1] - (n[0] * (1 - pivot1[0]) + n[2] * (21.5 - pivot1[2])) / n[1];
    const Vec mount{1 + 0.019 * n[0] / nLength, yOnPlane + 0.019 * n[1] / nLength, 21.5 + 0.019 * n[2] / nLength};
    ASSERT_NEAR(PlaneDistance(mount, pivot1, pivot2, ballJoint), 0.019, 1e-12);

    const double bump = std::asin(1 / std::sqrt(DistSq(ballJoint, {0, 7.25, 12})));
    const double roll = 2 / 57.295827908797776;
    const Vec xAxis0{0, 0, 0}, xAxis1{1, 0, 0};
    const struct {
        const char* name;
        double bump, roll;
    } motions[] = {{"at rest", 0, 0}, {"1 in of bump", bump, 0}, {"2 degrees of roll", 0, roll}, {"both", bump, roll}};
    for (const auto& m : motions) {
        auto carry = [&](const Vec& p) {
            return RotateAbout(RotateAbout(p, pivot1, pivot2, m.bump), xAxis0, xAxis1, m.roll);
        };
        // As the run places a mount: centres ball joint, pivot 1, pivot 2, the static mount as
        // reference, and the side test with the side of the static arm.
        const Vec c1 = carry(ballJoint), c2 = carry(pivot1), c3 = carry(pivot2), expected = carry(mount);
        const double L[3] = {DistSq(mount, ballJoint), DistSq(mount, pivot1), DistSq(mount, pivot2)};
        Locating rig;
        rig.Place(1, ballJoint);
        rig.Place(2, pivot1);
        rig.Place(3, pivot2);
        rig.Place(4, mount);
        double x = 0, y = 0, sideRef = 0;
        rig.kernel.PlaneIntersectionDirection(1, 2, 3, 4, x, y, sideRef);
        ASSERT_NE(sideRef, 0);
        rig.Centres(c1, c2, c3);
        rig.Place(19, mount);
        rig.kernel.LocatePointFromThreeDistances(11, 12, 13, L[0], L[1], L[2], 19, 20, 2, sideRef);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(rig.Row(20)[i], expected[i], 1e-9) << m.name << " coordinate " << i;
        EXPECT_EQ(rig.points.SolveStatus, 0) << m.name;
        // The elimination in Z, given the right root's neighbourhood, agrees (to its own rounding: after
        // the bump the arm lies nearly level, and Z is a poor parameter).
        const Vec C[3] = {c1, c2, c3};
        Vec first{};
        ASSERT_TRUE(FirstDesignLocate(C, L, expected, 0, first)) << m.name;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(first[i], expected[i], 1e-6) << m.name << " coordinate " << i;
    }
}

// The tangent rule is that of the elimination in Z (discriminant 36 h^2 |v|^2 for roots h either side
// of the centres' plane, v = (kx, ky, 1) the line's direction): a point with a Z discriminant just
// below 0.05 lands on the plane, one just above keeps its distance, whichever coordinate computes
// the roots. Where Z is no parameter at all, the rule applies to the dominant coordinate's own.
TEST(LocatePointFromThreeDistances, TangentRuleIsThatOfTheEliminationInZ) {
    const struct {
        const char* name;
        Vec c1, c2, c3;
        double zDiscriminant;  // 36 h^2 |v|^2 with v along the line of solutions, scaled to Z = 1
        bool tangent;
    } cases[] = {
        // A nearly horizontal arm: |v| about 40, the roots computed with Y as parameter.
        {"tilted, below the limit", {8, 7.5, 12}, {-8, 7, 12}, {0, 6.2, 30}, 0.0499, true},
        {"tilted, above the limit", {8, 7.5, 12}, {-8, 7, 12}, {0, 6.2, 30}, 0.0501, false},
        {"tilted, well above", {8, 7.5, 12}, {-8, 7, 12}, {0, 6.2, 30}, 3, false},
        // Centres in the plane Z = 0: Z is the parameter, v = (0, 0, 1).
        {"flat, below the limit", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0.0499, true},
        {"flat, above the limit", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0.0501, false},
        // Centres in the plane X = 0: no line in Z; the roots and the rule in X, v = (1, 0, 0).
        {"upright, below the limit", {0, 0, 0}, {0, 10, 0}, {0, 0, 10}, 0.0499, true},
        {"upright, above the limit", {0, 0, 0}, {0, 10, 0}, {0, 0, 10}, 0.0501, false},
    };
    for (const auto& c : cases) {
        const Vec n = Cross(Sub(c.c2, c.c1), Sub(c.c3, c.c1));
        const double nLength = std::sqrt(Dot(n, n));
        const double dominant = std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])});
        const double vLength = nLength / (std::fabs(n[2]) > 1e-9 ? std::fabs(n[2]) : dominant);
        const double h = std::sqrt(c.zDiscriminant / 36) / vLength;
        // A point of the plane inside the triangle, and the target h off it.
        const Vec foot{(c.c1[0] + c.c2[0] + c.c3[0]) / 3, (c.c1[1] + c.c2[1] + c.c3[1]) / 3,
                       (c.c1[2] + c.c2[2] + c.c3[2]) / 3};
        const Vec target{foot[0] + h * n[0] / nLength, foot[1] + h * n[1] / nLength, foot[2] + h * n[2] / nLength};
        Locating rig;
        rig.Centres(c.c1, c.c2, c.c3);
        rig.Locate(target, target);
        const Vec& expected = c.tangent ? foot : target;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(rig.Row(20)[i], expected[i], 1e-7 * h) << c.name << " coordinate " << i;
        EXPECT_EQ(rig.points.SolveStatus, 0) << c.name;
    }
}

// One kernel that locates point after point, from the same centres with other distances, from
// centres that moved, from other centres, with and without the flip, and after a call that kept
// its reference, places every point exactly (to the bit) where a fresh kernel places it, and leaves
// the working storage as a fresh kernel leaves it.
TEST(LocatePointFromThreeDistances, LaterCallsGiveWhatAFreshKernelGives) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-30, 30), unit(0, 1);
    Locating worker;
    const Vec sets[2][3] = {{{8, 9, 12}, {-8, 9.5, 12.5}, {1, 17, 24}}, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}};
    for (int call = 0; call < 400; ++call) {
        const Vec* c = sets[call % 3 == 0 ? 1 : 0];
        Vec c3 = c[2];
        if (call % 5 == 0) c3[1] += 0.25 * unit(random);  // a centre moved
        const Vec target{coordinate(random), coordinate(random), coordinate(random)};
        const Vec reference{target[0] + 0.1, target[1], target[2] - 0.1};
        double L[3] = {DistSq(target, c[0]), DistSq(target, c[1]), DistSq(target, c3)};
        if (call % 7 == 0) L[0] *= 0.01;  // may bind: the reference is kept
        const int flip = call % 4 == 0 ? 1 : 0;
        Locating fresh;
        for (Locating* rig : {&worker, &fresh}) {
            rig->Centres(c[0], c[1], c3);
            rig->Place(19, reference);
            rig->kernel.RootFlipFlag = flip;
            rig->points.SolveStatus = 0;
            rig->kernel.LocatePointFromThreeDistances(11, 12, 13, L[0], L[1], L[2], 19, 20, 0, 0);
        }
        EXPECT_EQ(worker.Row(20), fresh.Row(20)) << "call " << call;
        EXPECT_EQ(worker.points.SolveStatus, fresh.points.SolveStatus) << "call " << call;
        // A placed root leaves the whole working storage as the call's own values make it (a kept
        // reference leaves the roots of the call before).
        if (fresh.points.SolveStatus == 0) {
            EXPECT_TRUE(worker.kernel.LocateWorkingStorage() == fresh.kernel.LocateWorkingStorage()) << "call " << call;
        }
    }
}

TEST(LocatePointFromThreeDistances, CollinearCentresKeepTheReferenceWithStatus) {
    const struct {
        Vec c1, c2, c3;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}},
        {{1, 2, 3}, {4, 6, 8}, {7, 10, 13}},
        {{1, 2, 3}, {1, 2, 3}, {5, 5, 5}},  // two centres in one place
    };
    for (const auto& c : cases) {
        Locating rig;
        rig.Centres(c.c1, c.c2, c.c3);
        rig.Locate({3, 4, 5}, {9, 9, 9});
        EXPECT_EQ(rig.Row(20), (Vec{9, 9, 9}));
        EXPECT_EQ(rig.points.SolveStatus, 11);
    }
}

TEST(LocatePointFromThreeDistances, SideTestKeepsTheTargetOnItsStaticSide) {
    // Solutions (5, 3, 4) and (-5, 3, 4) about the plane X = 0 of the centres. For mode 2 the tested
    // value is the Z component of PlaneIntersectionDirection(C1, C2, C3, target): -5000 at (5, 3, 4).
    const struct {
        int sideMode;
        double sideRef;
        Vec expected;
    } cases[] = {
        {2, -1, {5, 3, 4}},  // same sign: kept
        {2, 1, {-5, 3, 4}},  // opposite sign: the farther root
        {2, 0, {5, 3, 4}},   // sideRef 0: no test
        {0, 1, {5, 3, 4}},   // no side test
        {3, 1, {5, 3, 4}},  {-1, 1, {5, 3, 4}}, {1, 0, {5, 3, 4}},
    };
    for (const auto& c : cases) {
        Locating rig;
        rig.Centres({0, 0, 0}, {0, 0, 10}, {0, 10, 0});
        rig.Locate({5, 3, 4}, {4, 3, 4}, c.sideMode, c.sideRef);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(rig.Row(20)[i], c.expected[i], 1e-12) << c.sideMode << " " << c.sideRef;
    }
    // Mode 1 tests the X component of PlaneIntersectionDirection(C2, C3, C1, target).
    Locating rig;
    rig.Centres({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    rig.Locate({3, 4, 5}, {3, 4, 4});
    double x = 0, y = 0, z = 0;
    rig.kernel.PlaneIntersectionDirection(12, 13, 11, 20, x, y, z);
    ASSERT_NE(x, 0);
    rig.Locate({3, 4, 5}, {3, 4, 4}, 1, x);
    EXPECT_EQ(rig.Row(20), (Vec{3, 4, 5}));
    rig.Locate({3, 4, 5}, {3, 4, 4}, 1, -x);
    EXPECT_EQ(rig.Row(20), (Vec{3, 4, -5}));
}

// A point that rides on one body with its centres keeps the side of their plane its static twin
// has, whichever root lies nearer the reference, and its distance off the plane however small: the
// random centres of the cases above in every order the elimination may take them, the reference at
// the mirrored root, the target well off the plane and a few hundredths off it (where the tangent
// rule would lay it on the plane).
TEST(LocatePointOnItsSide, KeepsTheSideAndTheDistanceOfItsStaticTwin) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> offPlane(0.005, 0.03);
    int made = 0, near = 0;
    for (int trial = 0; made < 1000 && trial < 20000; ++trial) {
        RandomCase rc;
        if (!MakeCase(random, trial % 4 == 0, rc)) continue;
        ++made;
        Vec target = rc.target;
        const Vec n = Cross(Sub(rc.c[1], rc.c[0]), Sub(rc.c[2], rc.c[0]));
        if (trial % 3 == 0) {
            // A few hundredths off the plane: the foot of the target, moved along the normal.
            const double d = Dot(Sub(target, rc.c[0]), n) / Dot(n, n);
            const double h = offPlane(random) / std::sqrt(Dot(n, n)) * (d < 0 ? -1 : 1);
            for (int i = 0; i < 3; ++i) target[i] += (h - d) * n[i];
            ++near;
        }
        const double side = Dot(Sub(target, rc.c[0]), n);
        const Vec mirror = Mirror(target, rc.c[0], rc.c[1], rc.c[2]);
        for (const bool referenceAtMirror : {false, true}) {
            Locating rig;
            rig.Centres(rc.c[0], rc.c[1], rc.c[2]);
            rig.Place(19, referenceAtMirror ? mirror : target);
            rig.kernel.LocatePointOnItsSide(11, 12, 13, DistSq(target, rc.c[0]), DistSq(target, rc.c[1]),
                                            DistSq(target, rc.c[2]), 19, 20, side);
            EXPECT_LT(L1(rig.Row(20), target), 1e-7) << "trial " << trial << (referenceAtMirror ? ", mirrored" : "");
            EXPECT_EQ(rig.points.SolveStatus, 0);
            // The side of the static twin, as the run measures it from four points of the table.
            rig.Place(14, target);
            EXPECT_EQ(rig.kernel.SideOfCentres(11, 12, 13, 14) > 0, side > 0);
        }
    }
    EXPECT_EQ(made, 1000);
    EXPECT_GT(near, 250);
}

TEST(LocatePointFromThreeDistances, FaultsInsideAreIgnored) {
    Locating rig;
    rig.Centres({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    rig.Place(19, {3, 4, 4});
    // A target beyond the table: nothing is written and nothing escapes.
    EXPECT_NO_THROW(rig.kernel.LocatePointFromThreeDistances(11, 12, 13, 50, 90, 70, 19, 121, 0, 0));
    // A centre beyond the table: that centre's statements fail and the rest run on.
    EXPECT_NO_THROW(rig.kernel.LocatePointFromThreeDistances(11, 12, 200, 50, 90, 70, 19, 20, 0, 0));
    // Point 115 is beyond the side test's range: the test is skipped, the nearer root stays.
    rig.Set(115, 0, 0, 0);
    rig.kernel.LocatePointFromThreeDistances(11, 12, 13, 50, 90, 70, 19, 115, 2, 1);
    EXPECT_EQ(rig.At(115), (XYZ{3, 4, 5}));
}

}  // namespace
}  // namespace kv::test
