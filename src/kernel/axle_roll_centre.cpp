// Solid-axle roll centre and instant centres, from the links of the axle point set projected into
// the top, side and front views; and the side-view placement of a point carried by an axle link.
//
// Axle point set: chassis ends 73 (lower link 1), 74 (upper link 1), 83 (lower link 2), 84 (upper
// link 2); axle ends 71, 72, 81, 82 (static) and 77, 78, 87, 88 (moved). For type 3 the upper-link-2
// slot is the lateral link, for type 4 the upper-link-1 slot; types 5 to 7 have the lateral link
// 100 (static axle end) / 102 (moved axle end) to 101 (chassis end).

#include <array>
#include <bit>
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
    // Top view: where the two links cross.
    line1a_ = ViewPoint(P, end1a, kX, kZ);
    line1b_ = ViewPoint(P, end1b, kX, kZ);
    line2a_ = ViewPoint(P, end2a, kX, kZ);
    line2b_ = ViewPoint(P, end2b, kX, kZ);
    const double top1 = LineSlope(line1a_, line1b_);
    const double top2 = LineSlope(line2a_, line2b_);
    // A link that runs straight across the car (upright in the top view, by the one parallel test).
    const bool across1 = CountAsUpright(line1a_.x - line1b_.x, line1a_.y - line1b_.y);
    const bool across2 = CountAsUpright(line2a_.x - line2b_.x, line2a_.y - line2b_.y);
    IntersectLines(line1a_, line1b_, line2a_, line2b_, crossing1_);
    // Side view: the mean height of the two links there.
    line1a_ = ViewPoint(P, end1a, kX, kY);
    line1b_ = ViewPoint(P, end1b, kX, kY);
    line2a_ = ViewPoint(P, end2a, kX, kY);
    line2b_ = ViewPoint(P, end2b, kX, kY);
    LinkCrossing crossing;
    // Parallel links that run fore and aft meet at infinity, in the way they run. (Links that run
    // straight across the car have no rise per unit of X: they keep the nudged crossing alone.)
    if (SlopesParallel(top1, top2, LinksParallelShare()) && !across1 && !across2) {
        const double rise = Checked((LineSlope(line1a_, line1b_) + LineSlope(line2a_, line2b_)) / 2);
        crossing.direction = XYZ{1, rise, Checked((top1 + top2) / 2)};
    }
    double h1 = 0, h2 = 0;
    LineYAtX(line1a_, line1b_, crossing1_.x, h1);
    LineYAtX(line2a_, line2b_, crossing1_.x, h2);
    crossing.point = {crossing1_.x, Checked((h1 + h2) / 2), crossing1_.y};
    return crossing;
}

double Kernel::LinksParallelShare() { return LinkSolver::ToleranceForIndex(0); }

bool OnTheWheelsVertical(double x, double h) {
    return CountAsParallel(x, Sqr(Checked(x * x + h * h)), LinkSolver::ToleranceForIndex(0));
}

bool Kernel::AxisParallelToAxle(const XYZ& a, const XYZ& b) {
    const double dx = Checked(a.X - b.X), dy = Checked(a.Y - b.Y), dz = Checked(a.Z - b.Z);
    // The axis against the plane X = 0: the sine of their angle is |dx| over the axis's length.
    return CountAsParallel(dx, Sqr(Checked(dx * dx + dy * dy + dz * dz)), LinksParallelShare());
}

void Kernel::AxleInstantCentre(bool moved, int k, int lowerOffset, int upperOffset) {
    const PointTable& P = tables_->PointXYZ;
    const int lowerAxle = (moved ? 77 : 71) + lowerOffset;
    const int upperAxle = (moved ? 78 : 72) + upperOffset;
    // Side view: the upper link against the lower link.
    line1a_ = ViewPoint(P, upperAxle, kX, kY);
    line1b_ = ViewPoint(P, 74 + upperOffset, kX, kY);
    line2a_ = ViewPoint(P, lowerAxle, kX, kY);
    line2b_ = ViewPoint(P, 73 + lowerOffset, kX, kY);
    const double upperSlope = LineSlope(line1a_, line1b_);
    const double lowerSlope = LineSlope(line2a_, line2b_);
    // A link that stands upright in the side view, by the one parallel test.
    const bool upperUpright = CountAsUpright(line1a_.x - line1b_.x, line1a_.y - line1b_.y);
    const bool lowerUpright = CountAsUpright(line2a_.x - line2b_.x, line2a_.y - line2b_.y);
    // Links parallel in the side view meet at infinity: the centre is the way they run, from the
    // axle towards the chassis, not a point.
    std::optional<ViewDirection> along;
    if (SlopesParallel(upperSlope, lowerSlope, LinksParallelShare()) && !upperUpright && !lowerUpright) {
        const double rise = Checked((upperSlope + lowerSlope) / 2);
        const double forward = line2b_.x >= line2a_.x ? 1 : -1;
        const double size = Sqr(Checked(1 + rise * rise));
        along = ViewDirection{forward / size, Checked(forward * rise / size)};
    }
    IntersectLines(line1a_, line1b_, line2a_, line2b_, crossing2_);
    // Its lateral position on the lower link in the top view.
    line2a_ = ViewPoint(P, lowerAxle, kX, kZ);
    line2b_ = ViewPoint(P, 73 + lowerOffset, kX, kZ);
    double z = 0;
    LineYAtX(line2a_, line2b_, crossing2_.x, z);
    const XYZ centre{crossing2_.x, crossing2_.y, z};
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
    // Height of the lateral link's front-view line above the axle middle.
    auto lateralLinkHeight = [&](int chassisEnd, int axleEnd, double middle) {
        LineA = ViewPoint(P, chassisEnd, kZ, kY);
        LineB = ViewPoint(P, axleEnd, kZ, kY);
        const double slope = LineSlope(LineA, LineB);
        return Checked(slope * middle + LineIntercept(LineA, LineB));
    };

    if (IsThreeLink(type)) {
        const double middle = axleMiddle();
        lateral = middle;
        if (type == kTypeThreeLinkUpperRight) {
            height = lateralLinkHeight(84, moved ? 88 : 82, middle);
            AxleInstantCentre(moved, 1, 0, 0);
            AxleInstantCentre(moved, 2, 10, 0);
        } else {
            height = lateralLinkHeight(74, moved ? 78 : 72, middle);
            AxleInstantCentre(moved, 1, 0, 10);
            AxleInstantCentre(moved, 2, 10, 10);
        }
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
        // stand at the same X, or at the same point).
        std::optional<double> rollLateral;
        std::optional<double> rollHeight;
        if (!lower.direction && !upper.direction) {
            const bool none = AxisParallelToAxle(upper.point, lower.point);
            LineA = {upper.point.X, upper.point.Z};
            LineB = {lower.point.X, lower.point.Z};
            if (!none) rollLateral = LineIntercept(LineA, LineB);
            LineA = {upper.point.X, upper.point.Y};
            LineB = {lower.point.X, lower.point.Y};
            if (!none) rollHeight = LineIntercept(LineA, LineB);
        } else if (!lower.direction || !upper.direction) {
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
        lateral = middle;
        if (!moved) {
            // The static roll centre, from the lateral link's static axle end, in every static phase:
            // the gain pass too files it (its reference step is the end's static solve).
            RollCenterB = lateralLinkHeight(100, 101, middle);
            RollCenterA = middle;
        }
        height = lateralLinkHeight(moved || gainPass == 1 ? 102 : 100, 101, middle);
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
