// Solid-axle roll centre and instant centres, from the links of the axle point set projected into
// the top, side and front views; and the side-view placement of a point carried by an axle link.
//
// Axle point set: chassis ends 73 (lower link 1), 74 (upper link 1), 83 (lower link 2), 84 (upper
// link 2); axle ends 71, 72, 81, 82 (static) and 77, 78, 87, 88 (moved). For type 3 the upper-link-2
// slot is the lateral link, for type 4 the upper-link-1 slot; types 5 to 7 have the lateral link
// 100 (static axle end) / 102 (moved axle end) to 101 (chassis end).

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "kernel/kernel.h"
#include "kernel/kernel_constants.h"
#include "kernel/link_solver.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

using namespace kernel;

namespace {

Point2D ViewPoint(const PointTable& P, int point, int h, int v) { return {P(point, h), P(point, v)}; }

}  // namespace

Kernel::LinkCrossing Kernel::AxleLinkCrossing(int end1a, int end1b, int end2a, int end2b) {
    const PointTable& P = tables_->PointXYZ;
    LinkCrossing crossing;
    // Top view: where the two links cross. A link that runs straight across the car stands upright
    // there and has no slope; two such links do not cross.
    line1a_ = ViewPoint(P, end1a, kX, kZ);
    line1b_ = ViewPoint(P, end1b, kX, kZ);
    line2a_ = ViewPoint(P, end2a, kX, kZ);
    line2b_ = ViewPoint(P, end2b, kX, kZ);
    const std::optional<double> top1 = LineSlope(line1a_, line1b_);
    const std::optional<double> top2 = LineSlope(line2a_, line2b_);
    if (!IntersectLines(line1a_, line1b_, line2a_, line2b_, crossing1_)) crossing.locates = false;
    // Side view: the mean height of the two links there. A link that runs straight across the car
    // (upright in the side view too) has its height at the crossing from its front view, at the
    // crossing's place across; one that stands straight up has none.
    auto heightAt = [&](int a, int b) -> std::optional<double> {
        if (auto h = LineYAtX(ViewPoint(P, a, kX, kY), ViewPoint(P, b, kX, kY), crossing1_.x)) return h;
        return LineYAtX(ViewPoint(P, a, kZ, kY), ViewPoint(P, b, kZ, kY), crossing1_.y);
    };
    const std::optional<double> h1 = heightAt(end1a, end1b);
    const std::optional<double> h2 = heightAt(end2a, end2b);
    line1a_ = ViewPoint(P, end1a, kX, kY);
    line1b_ = ViewPoint(P, end1b, kX, kY);
    line2a_ = ViewPoint(P, end2a, kX, kY);
    line2b_ = ViewPoint(P, end2b, kX, kY);
    // Parallel links that run fore and aft meet at infinity, in the way they run.
    if (top1 && top2 && SlopesParallel(*top1, *top2, LinksParallelShare())) {
        const std::optional<double> rise1 = LineSlope(line1a_, line1b_);
        const std::optional<double> rise2 = LineSlope(line2a_, line2b_);
        if (rise1 && rise2) {
            crossing.direction = XYZ{1, Checked((*rise1 + *rise2) / 2), Checked((*top1 + *top2) / 2)};
        } else {
            crossing.locates = false;  // a link that stands straight up
        }
    }
    if (!h1 || !h2) crossing.locates = false;
    const double height = h1 && h2 ? Checked((*h1 + *h2) / 2) : h1 ? *h1 : h2.value_or(0.0);
    crossing.point = {crossing1_.x, height, crossing1_.y};
    return crossing;
}

double Kernel::LinksParallelShare() { return LinkSolver::ToleranceForIndex(0); }

bool OnTheWheelsVertical(double x, double h) { return CountAsUpright(x, h); }

bool Kernel::AxisParallelToAxle(const XYZ& a, const XYZ& b) {
    const double dx = Checked(a.X - b.X), dy = Checked(a.Y - b.Y), dz = Checked(a.Z - b.Z);
    // The axis against the plane X = 0: the sine of their angle is |dx| over the axis's length.
    return CountAsParallel(dx, Sqr(Checked(dx * dx + dy * dy + dz * dz)), LinksParallelShare());
}

namespace {

// LinkHasLength of the ends a[0..2] and b[0..2]: the distance between them, against the farther
// one's distance from the origin. The sums are made first in plain arithmetic, in the order the
// checked arithmetic makes them and so to the same bits while they are finite; where one is not,
// the checked arithmetic works them again and raises the fault where it arises. A finite sum of
// squares has a square root of its own.
bool EndsApart(const double* a, const double* b) {
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    double apart = dx * dx + dy * dy + dz * dz;
    double size1 = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
    double size2 = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
    if (!std::isfinite(apart + size1 + size2)) {
        apart = 0, size1 = 0, size2 = 0;
        for (int c = 0; c < 3; ++c) {
            const double d = Checked(a[c] - b[c]);
            apart = Checked(apart + d * d);
            size1 = Checked(size1 + a[c] * a[c]);
            size2 = Checked(size2 + b[c] * b[c]);
        }
    }
    return !CountAsNoLength(std::sqrt(apart), std::sqrt(std::max(size1, size2)));
}

}  // namespace

bool Kernel::LinkHasLength(const XYZ& end1, const XYZ& end2) {
    const double a[3] = {end1.X, end1.Y, end1.Z};
    const double b[3] = {end2.X, end2.Y, end2.Z};
    return EndsApart(a, b);
}

bool Kernel::PartHasLength(const XYZ& end1, const XYZ& end2, double lengthFactor) {
    if (!LinkHasLength(end1, end2)) return false;
    const double dx = end1.X - end2.X, dy = end1.Y - end2.Y, dz = end1.Z - end2.Z;
    const double size = std::sqrt(std::max(end1.X * end1.X + end1.Y * end1.Y + end1.Z * end1.Z,
                                           end2.X * end2.X + end2.Y * end2.Y + end2.Z * end2.Z));
    // Within the shortest part, give or take the rounding of the figures the ends are typed with
    // (kNoLengthShare of the farther end's distance from the origin): neither .02 in nor .0508 cm is
    // held exactly, and the one length is of no length in either unit.
    const double shortest = kShortestPart * std::fabs(lengthFactor) + kNoLengthShare * size;
    return dx * dx + dy * dy + dz * dz > shortest * shortest;
}

bool Kernel::LinkHasLength(const PointTable& P, int end1, int end2) {
    // Columns 1 to 3 of each row: X, Y and Z.
    return EndsApart(P.Point(end1).data() + kX, P.Point(end2).data() + kX);
}

void Kernel::AxleInstantCentre(bool moved, int k, int lowerOffset, int upperOffset) {
    const PointTable& P = tables_->PointXYZ;
    const int lowerAxle = (moved ? 77 : 71) + lowerOffset;
    const int upperAxle = (moved ? 78 : 72) + upperOffset;
    const int lowerChassis = 73 + lowerOffset;
    // A link of no length (its axle end typed where its chassis end is) locates nothing: the pair
    // has no centre, moved or static. Its length is the one its ends were typed with, as the run
    // judged it; the solve keeps it as the axle moves.
    const bool located = AxleLinkHasLength[static_cast<std::size_t>(lowerOffset == 0 ? 1 : 3)] &&
                         AxleLinkHasLength[static_cast<std::size_t>(upperOffset == 0 ? 2 : 4)];
    (moved ? InstantCentreLocated : InstantCentreLocatedB)(k) = located;
    if (!located) {
        (moved ? InstantCentres : InstantCentresB)(k) = XYZ{};
        (moved ? InstantCentreDirections : InstantCentreDirectionsB)(k).reset();
        return;
    }
    // Side view: the upper link against the lower link. A link that stands upright there has no
    // slope; the other crosses it where it stands.
    line1a_ = ViewPoint(P, upperAxle, kX, kY);
    line1b_ = ViewPoint(P, 74 + upperOffset, kX, kY);
    line2a_ = ViewPoint(P, lowerAxle, kX, kY);
    line2b_ = ViewPoint(P, lowerChassis, kX, kY);
    const std::optional<double> upperSlope = LineSlope(line1a_, line1b_);
    const std::optional<double> lowerSlope = LineSlope(line2a_, line2b_);
    // Links parallel in the side view meet at infinity: the centre is the way they run, from the
    // axle towards the chassis, not a point. Two upright links run straight up (or down).
    std::optional<ViewDirection> along;
    const double forward = line2b_.x >= line2a_.x ? 1 : -1;
    if (!upperSlope && !lowerSlope) {
        along = ViewDirection{0, line2b_.y >= line2a_.y ? 1.0 : -1.0};
    } else if (upperSlope && lowerSlope && SlopesParallel(*upperSlope, *lowerSlope, LinksParallelShare())) {
        const double rise = Checked((*upperSlope + *lowerSlope) / 2);
        const double size = Sqr(Checked(1 + rise * rise));
        along = ViewDirection{forward / size, Checked(forward * rise / size)};
    }
    IntersectLines(line1a_, line1b_, line2a_, line2b_, crossing2_);
    // Its lateral position on the lower link: from the top view at the centre's X, or, for a lower
    // link that runs straight across the car, along it at the centre's height; a link that is a
    // point in both gives its axle end's.
    line2a_ = ViewPoint(P, lowerAxle, kX, kZ);
    line2b_ = ViewPoint(P, lowerChassis, kX, kZ);
    std::optional<double> z = LineYAtX(line2a_, line2b_, crossing2_.x);
    if (!z) z = LineYAtX(ViewPoint(P, lowerAxle, kY, kZ), ViewPoint(P, lowerChassis, kY, kZ), crossing2_.y);
    const XYZ centre{crossing2_.x, crossing2_.y, z.value_or(P(lowerAxle, kZ))};
    if (moved) {
        InstantCentres(k) = centre;
        InstantCentreDirections(k) = along;
    } else {
        InstantCentresB(k) = centre;
        InstantCentreDirectionsB(k) = along;
    }
}

void Kernel::StaticRollCentreKey(StaticRollCentreKeyBits& key, int gainPass) const {
    const PointTable& P = tables_->PointXYZ;
    std::size_t n = 0;
    auto take = [&](int p) {
        for (const std::uint64_t bits : P.PointBits(p)) key[n++] = bits;
    };
    for (const int p : kStaticAxleRows) take(p);
    // The lateral link's moved axle end only where the gain pass reads it: outside it, it is the last
    // solve's and changes with every motion.
    if (gainPass == 1) {
        take(102);
    } else {
        for (int col = kX; col <= kZ; ++col) key[n++] = 0;
    }
    key[n++] = std::bit_cast<std::uint64_t>(tables_->WheelCentres(1, kZ));
    key[n] = std::bit_cast<std::uint64_t>(tables_->WheelCentres(2, kZ));
}

void Kernel::CalcAxleRollCenter(int phase, std::optional<double>& height, std::optional<double>& lateral,
                                int gainPass) {
    const int type = session_->SuspensionType;
    if (phase == 1 || type < kFirstSolidAxleType || type > kLastSolidAxleType) {
        CalcAxleRollCenterAnew(phase, height, lateral, gainPass);
        return;
    }
    // The static phase reads the static axle point set (the moved lateral link's axle end too, for
    // the gain pass), the wheel centres' lateral positions, the type and the gain-pass flag. A kept
    // construction gives back exactly what the type's construction writes.
    StaticRollCentre& kept = staticRollCentre_;
    const bool threeLink = IsThreeLink(type);
    StaticRollCentreKeyBits key;
    StaticRollCentreKey(key, gainPass);
    if (kept.valid && kept.type == type && kept.gainPass == gainPass && kept.key == key) {
        if (threeLink || HasLateralBar(type)) {
            lateral = kept.lateral;
            height = kept.height;
        }
        if (!threeLink) {
            AxleLinkLineB = kept.axleLinkLineB;
            AxleLinkLineA = kept.axleLinkLineA;
        }
        InstantCentresB = kept.instantCentresB;
        InstantCentreDirectionsB = kept.instantCentreDirectionsB;
        InstantCentreLocatedB = kept.instantCentreLocatedB;
        RollCenterA = kept.rollCenterA;
        RollCenterB = kept.rollCenterB;
        LineA = kept.lineA;
        LineB = kept.lineB;
        return;
    }
    kept.valid = false;
    CalcAxleRollCenterAnew(phase, height, lateral, gainPass);
    // Kept only when it ran to its end.
    kept.key = key;
    kept.type = type;
    kept.gainPass = gainPass;
    kept.height = height;
    kept.lateral = lateral;
    kept.rollCenterA = RollCenterA;
    kept.rollCenterB = RollCenterB;
    kept.instantCentresB = InstantCentresB;
    kept.instantCentreDirectionsB = InstantCentreDirectionsB;
    kept.instantCentreLocatedB = InstantCentreLocatedB;
    kept.axleLinkLineA = AxleLinkLineA;
    kept.axleLinkLineB = AxleLinkLineB;
    kept.lineA = LineA;
    kept.lineB = LineB;
    kept.valid = true;
}

void Kernel::CalcAxleRollCenterAnew(int phase, std::optional<double>& height, std::optional<double>& lateral,
                                    int gainPass) {
    const PointTable& P = tables_->PointXYZ;
    const PointTables& tables = *tables_;
    const bool moved = phase == 1;
    const int type = session_->SuspensionType;

    // The lateral middle of the axle (the left wheel centre's Z is stored mirrored).
    auto axleMiddle = [&] { return Checked((tables.WheelCentres(1, kZ) - tables.WheelCentres(2, kZ)) / 2); };
    // Height of the lateral link's front-view line above the axle middle. A link that stands upright
    // there (its axle end is where the solve placed it) locates nothing sideways: its line never
    // meets the axle middle's vertical, and there is no roll centre, as for lines that are parallel.
    auto lateralLinkHeight = [&](int chassisEnd, int axleEnd, double middle) -> std::optional<double> {
        LineA = ViewPoint(P, chassisEnd, kZ, kY);
        LineB = ViewPoint(P, axleEnd, kZ, kY);
        const std::optional<double> slope = LineSlope(LineA, LineB);
        if (!slope) return std::nullopt;
        return Checked(*slope * middle + *LineIntercept(LineA, LineB));
    };
    // The roll centre's lateral place: the axle middle, where the link gives a height.
    auto lateralWith = [](const std::optional<double>& h, double middle) {
        return h ? std::optional<double>(middle) : std::nullopt;
    };

    if (IsThreeLink(type)) {
        const double middle = axleMiddle();
        if (type == kTypeThreeLinkUpperRight) {
            height = lateralLinkHeight(84, moved ? 88 : 82, middle);
            AxleInstantCentre(moved, 1, 0, 0);
            AxleInstantCentre(moved, 2, 10, 0);
        } else {
            height = lateralLinkHeight(74, moved ? 78 : 72, middle);
            AxleInstantCentre(moved, 1, 0, 10);
            AxleInstantCentre(moved, 2, 10, 10);
        }
        lateral = lateralWith(height, middle);
        if (!moved) {
            RollCenterA = lateral;
            RollCenterB = height;
        }
        return;
    }

    // Lower links crossing in the top view, and upper links crossing.
    const LinkCrossing lower = AxleLinkCrossing(73, moved ? 77 : 71, 83, moved ? 87 : 81);
    (moved ? AxleLinkPoints : AxleLinkLineB) = lower.point;
    const LinkCrossing upper = AxleLinkCrossing(moved ? 78 : 72, 74, moved ? 88 : 82, 84);
    (moved ? AxleLinkLineC : AxleLinkLineA) = upper.point;

    if (type == kTypeFourLink) {
        // The roll axis through the two crossings, at X = 0. Where one pair of links is parallel in
        // the top view, the axis runs through the other pair's crossing the way the parallel pair
        // runs; where both are, it has no point at X = 0 and there is no roll centre. Nor is there
        // one where the axis through the crossings is parallel to the plane X = 0 (crossings that
        // stand at the same X, or at the same point), or where a pair gives no crossing to build it
        // from.
        std::optional<double> rollLateral;
        std::optional<double> rollHeight;
        const bool located = lower.locates && upper.locates;
        if (located && !lower.direction && !upper.direction) {
            if (!AxisParallelToAxle(upper.point, lower.point)) {
                LineA = {upper.point.X, upper.point.Z};
                LineB = {lower.point.X, lower.point.Z};
                rollLateral = LineIntercept(LineA, LineB);
                LineA = {upper.point.X, upper.point.Y};
                LineB = {lower.point.X, lower.point.Y};
                rollHeight = LineIntercept(LineA, LineB);
            }
        } else if (located && (!lower.direction || !upper.direction)) {
            const XYZ& through = lower.direction ? upper.point : lower.point;
            const XYZ& way = lower.direction ? *lower.direction : *upper.direction;
            rollLateral = Checked(through.Z - through.X * way.Z);
            rollHeight = Checked(through.Y - through.X * way.Y);
        }
        if (moved) {
            lateral = rollLateral;
            height = rollHeight;
        } else {
            RollCenterA = rollLateral;
            RollCenterB = rollHeight;
        }
    }

    AxleInstantCentre(moved, 1, 0, 0);
    AxleInstantCentre(moved, 2, 10, 10);

    if (HasLateralBar(type)) {
        const double middle = axleMiddle();
        if (!moved) {
            // The static roll centre, from the lateral link's static axle end, in every static phase:
            // the gain pass too files it (its reference step is the end's static solve).
            RollCenterB = lateralLinkHeight(100, 101, middle);
            RollCenterA = lateralWith(RollCenterB, middle);
        }
        height = lateralLinkHeight(moved || gainPass == 1 ? 102 : 100, 101, middle);
        lateral = lateralWith(height, middle);
    }
}

void Kernel::PlacePointByAngles(int first, int second, int third, int fourth, int source, int target) {
    PointTable& P = tables_->PointXYZ;
    P(target, kZ) = P(source, kZ);
    const double t1 = SegmentAngle(first, second, 1, 0, 1);
    const float t2 = CSng(SegmentAngle(third, fourth, 1, 0, 0));
    const double t3 = SegmentAngle(first, source, 1, 0, 0);
    const double dx = P(source, kX) - P(first, kX);
    const double dy = P(source, kY) - P(first, kY);
    const float r = CSng(Sqr(Checked(dx * dx + dy * dy)));
    const float a = CSng(t2 - t1 + t3);
    const double x = Checked(P(third, kX) - r * Cos(a));
    const double y = Checked(P(third, kY) - r * Sin(a));
    P(target, kX) = x;
    P(target, kY) = y;
}

}  // namespace kv
