// The solid-axle link point set, assembled in the right-hand frame from the two side tables, and the
// squared lengths that tie each mount to the member that carries it.

#include "kernel/kernel.h"
#include "model/suspension_type.h"
#include "platform/checked.h"

namespace kv {

namespace {

// dst(to) = src(from), with Z negated when mirrored into the right-hand frame.
void CopyPoint(PointTable& dst, int to, const PointTable& src, int from, bool mirrored) {
    const double x = src(from, kX);
    const double y = src(from, kY);
    const double z = src(from, kZ);
    dst(to, kX) = x;
    dst(to, kY) = y;
    dst(to, kZ) = mirrored ? -z : z;
}

}  // namespace

void Kernel::BuildAxleLinkPoints(PointTable& right, PointTable& left) {
    PointTable& R = right;
    PointTable& L = left;
    constexpr bool kMirrored = true;
    constexpr bool kAsIs = false;

    // 1. Point 0 of each table is a copy of its point 1.
    CopyPoint(R, 0, R, 1, kAsIs);
    CopyPoint(L, 0, L, 1, kAsIs);

    // 2. The two links of each side: lower link 1-2, upper link 4-5 (axle end first).
    CopyPoint(R, 71, R, 1, kAsIs);
    CopyPoint(R, 73, R, 2, kAsIs);
    CopyPoint(R, 72, R, 4, kAsIs);
    CopyPoint(R, 74, R, 5, kAsIs);
    CopyPoint(R, 81, L, 1, kMirrored);
    CopyPoint(R, 83, L, 2, kMirrored);
    CopyPoint(R, 82, L, 4, kMirrored);
    CopyPoint(R, 84, L, 5, kMirrored);

    // 3. Height anchors 500 inches down (times LengthFactor in the units in use) under the lower axle
    //    ends, ground points under the upper ones.
    auto place = [&](int to, int from, double y) {
        const double x = R(from, kX);
        const double z = R(from, kZ);
        R(to, kX) = x;
        R(to, kY) = y;
        R(to, kZ) = z;
    };
    place(75, 71, -500 * prefs_->LengthFactor);
    place(76, 72, 0);
    place(85, 81, -500 * prefs_->LengthFactor);
    place(86, 82, 0);

    // 4. Watts link.
    if (session_->SuspensionSubType > 1) {
        CopyPoint(R, 110, L, 12, kMirrored);
        CopyPoint(R, 111, R, 12, kAsIs);
        CopyPoint(R, 112, L, 22, kMirrored);
        CopyPoint(R, 113, R, 22, kAsIs);
        if (prefs_->ViewFromFront == 1) {
            CopyPoint(R, 114, L, 11, kAsIs);
        } else {
            CopyPoint(R, 114, R, 11, kAsIs);
        }
        CopyPoint(R, 115, R, 110, kAsIs);
        CopyPoint(R, 116, R, 111, kAsIs);
    }

    // 5. The lateral link. Variant 1 has its axle end on the right (point 3 of the right table) and
    //    its chassis end on the left; any other variant the reverse. The three-link types carry it in
    //    one side's upper-link slot and keep a single upper link, mirrored into the other side's table.
    const bool axleEndRight = session_->SuspensionSubType == 1;
    switch (session_->SuspensionType) {
        case kTypeThreeLinkUpperRight:
            if (axleEndRight) {
                CopyPoint(R, 84, L, 3, kMirrored);
                CopyPoint(R, 82, R, 3, kAsIs);
            } else {
                CopyPoint(R, 82, L, 3, kMirrored);
                CopyPoint(R, 84, R, 3, kAsIs);
            }
            CopyPoint(L, 4, R, 4, kMirrored);
            break;
        case kTypeThreeLinkUpperLeft:
            if (axleEndRight) {
                CopyPoint(R, 74, L, 3, kMirrored);
                CopyPoint(R, 72, R, 3, kAsIs);
            } else {
                CopyPoint(R, 72, L, 3, kMirrored);
                CopyPoint(R, 74, R, 3, kAsIs);
            }
            CopyPoint(R, 4, L, 4, kMirrored);
            break;
        case kTypeFourLinkPanhard:
        case kTypeLadderBarsPanhard:
        case kTypeLeafSpringsPanhard:
            if (axleEndRight) {
                CopyPoint(R, 101, L, 3, kMirrored);
                CopyPoint(R, 100, R, 3, kAsIs);
            } else {
                CopyPoint(R, 100, L, 3, kMirrored);
                CopyPoint(R, 101, R, 3, kAsIs);
            }
            break;
        default: break;
    }
}

void Kernel::StoreMountLinkLengths(int shockUsed, int rollBarUsed, int travelSensorUsed, int springKind) {
    auto& lengths = tables_->LinkLengthsSq;
    const int type = session_->SuspensionType;
    const bool solidAxle = IsSolidAxle(type);
    // Reference points on the member: the lower arm's ball joint and inner pivots, or for a solid axle
    // three points of the housing.
    const int ref1 = 21, ref2 = 1, ref3 = solidAxle ? 4 : 2;

    auto store = [&](int entry, int mount, int a, int b, int c) {
        lengths(entry) = PointDistanceSquared(mount, a);
        lengths(entry + 1) = PointDistanceSquared(mount, b);
        lengths(entry + 2) = PointDistanceSquared(mount, c);
    };

    // A pull rod on an independent suspension hangs its mount on the upper arm.
    if (!solidAxle && springKind == 2) {
        store(10, 8, 23, 4, 5);
    } else {
        store(10, 8, ref1, ref2, ref3);
    }
    if (shockUsed == 1) store(13, 9, ref1, ref2, ref3);
    if (rollBarUsed == 1) store(25, 25, ref1, ref2, ref3);
    if (travelSensorUsed == 1) store(45, 54, ref1, ref2, ref3);
}

}  // namespace kv
