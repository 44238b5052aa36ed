// The head of a pass and the per-side set-up: the ground-link correction, the side's static
// points, its link table and its static lengths and angles.
//
// Both passes of an independent suspension measure the same links from the same static points;
// they differ only in the ground link 10-21, which the second pass lengthens by the correction
// that the first pass's wheel-centre rise gives. A solid axle runs the second pass only and takes
// its link lengths from the link solver.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "analysis/analysis_run.h"
#include "analysis/side_static_memo.h"
#include "kernel/link_solver.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"

namespace kv {

void AnalysisSteps::PassHead(AnalysisRun& run) {
    AnalysisValues& v = run.values;
    PointTables& t = run.points;
    if (run.Pass == 1) {
        v.GroundLinkCorrection[kRightSide] = 0;
        v.GroundLinkCorrection[kLeftSide] = 0;
        return;
    }

    // The first pass raised each wheel centre by its rise; the ground link is corrected by that
    // rise, scaled from the tire contact's lateral position to the lower ball joint's.
    for (int side = kRightSide; side <= kLeftSide; ++side) {
        const PointTable& input = side == kRightSide ? t.RightPointXYZ : t.LeftPointXYZ;
        if (input(20, kZ) > 0) {
            run.Guard([&] {
                v.GroundLinkCorrection[side] = Div(Checked(-v.FirstPassWheelRise[side] * input(21, kZ)), input(20, kZ));
            });
        }
    }

    // A shim, upper-arm or strut job has no motion of its own: the second pass compensates the
    // corrections with a dive and a roll.
    if (run.calcJob == kJobPreviewChange || run.calcJob == kJobApplyChange) {
        const double c1 = v.GroundLinkCorrection[kRightSide];
        const double c2 = v.GroundLinkCorrection[kLeftSide];
        run.Guard([&] { t.Dive = Checked(-(c1 + c2) / 2); });
        run.Guard([&] {
            t.Roll = Checked(Atn(Div(Checked(c2 - c1), Checked(t.RightPointXYZ(21, kZ) + t.LeftPointXYZ(21, kZ)))) *
                             kRunDegreesPerRadian);
        });
    }
}

namespace {

// The blocks of points of the working table that the memo is keyed on, first and last point:
// 1 to 23, 25 and 26, then the travel-sensor mounts 53 and 54 with a travel sensor and the
// bell-crank points 56 to 59 with a bell crank. Whole rows are compared, the unused column 0 with
// them.
struct PointBlock {
    int first, last;
};
constexpr PointBlock kMemoBlocks[4] = {{1, 23}, {25, 26}, {53, 54}, {56, 59}};
constexpr std::size_t kRowBytes = sizeof(std::array<double, 4>);

// The memo's inputs taken from the run, bit for bit.
class MemoKey {
  public:
    explicit MemoKey(const AnalysisRun& run) : run_(run) {}

    bool Matches(const SideStaticMemo& m) const {
        if (!m.valid || m.type != run_.session.SuspensionType || m.springKind != run_.SpringKind ||
            m.shockUsed != run_.ShockUsed || m.rollBarUsed != run_.RollBarUsed ||
            m.travelSensorUsed != run_.TravelSensorUsed) {
            return false;
        }
        const PointTables& t = run_.points;
        const int s = run_.Side;
        const double scalars[4] = {t.TireDiameter[s], t.Camber[s], t.StaticToe[s], t.HalfTrack[s]};
        if (std::memcmp(scalars, m.scalars.data(), sizeof scalars) != 0) return false;
        const unsigned char* kept = m.points.data();
        for (int b = 0; b < Blocks(); ++b) {
            const std::size_t bytes = Bytes(b);
            if (std::memcmp(Rows(b), kept, bytes) != 0) return false;
            kept += bytes;
        }
        return true;
    }

    void Store(SideStaticMemo& m) const {
        const PointTables& t = run_.points;
        const int s = run_.Side;
        m.type = run_.session.SuspensionType;
        m.springKind = run_.SpringKind;
        m.shockUsed = run_.ShockUsed;
        m.rollBarUsed = run_.RollBarUsed;
        m.travelSensorUsed = run_.TravelSensorUsed;
        const double scalars[4] = {t.TireDiameter[s], t.Camber[s], t.StaticToe[s], t.HalfTrack[s]};
        std::memcpy(m.scalars.data(), scalars, sizeof scalars);
        unsigned char* kept = m.points.data();
        for (int b = 0; b < Blocks(); ++b) {
            const std::size_t bytes = Bytes(b);
            std::memcpy(kept, Rows(b), bytes);
            kept += bytes;
        }
    }

  private:
    // The blocks the end's flags copy: the sensor block only with a travel sensor, the crank block
    // only with a bell crank (a crank without a sensor skips the sensor block).
    int Blocks() const { return run_.SpringKind > 0 ? 4 : run_.TravelSensorUsed == 1 ? 3 : 2; }
    const void* Rows(int b) const { return run_.points.PointXYZ.Point(kMemoBlocks[b].first).data(); }
    std::size_t Bytes(int b) const {
        if (b == 2 && run_.TravelSensorUsed != 1) return 0;
        return static_cast<std::size_t>(kMemoBlocks[b].last - kMemoBlocks[b].first + 1) * kRowBytes;
    }
    const AnalysisRun& run_;
};

constexpr int kKnucklePoints[3] = {21, 22, 23};
constexpr int kMountLinks[12] = {10, 11, 12, 13, 14, 15, 25, 26, 27, 45, 46, 47};

}  // namespace

SideStaticMemo* AnalysisRun::SideMemo() const {
    if (sideStaticMemos == nullptr) return nullptr;
    const int end = session.CurrentEnd;
    if (end < 0 || end > 1 || Side < kRightSide || Side > kLeftSide) return nullptr;
    return &(*sideStaticMemos)[static_cast<std::size_t>(2 * end + Side - kRightSide)];
}

void AnalysisSteps::SideSetup(AnalysisRun& run) {
    const int side = run.Side;
    PointTables& t = run.points;
    Kernel& k = run.kernel;
    AnalysisValues& v = run.values;
    PointTable& P = t.PointXYZ;
    PointTable& S = t.StaticPointXYZ;
    const PointTable& input = side == kRightSide ? t.RightPointXYZ : t.LeftPointXYZ;
    auto& L = t.LinkLengthsSq;

    // 1. The side's static points into the staging table and from there into the working table.
    //    The ends of the steering arms (17, 18) come from the staging table as the load left them;
    //    point 24 is never refreshed.
    S.CopyPoints(input, 1, 16);
    S.CopyPoints(input, 19, 23);
    S.CopyPoints(input, 25, 26);
    P.CopyPoints(S, 1, 23);
    P.CopyPoints(S, 25, 26);
    if (run.TravelSensorUsed == 1) {
        S.CopyPoints(input, 53, 54);
        P.CopyPoints(S, 53, 54);
    }
    if (run.SteeringSensorUsed == 1) P.CopyPoints(S, 103, 104);
    if (run.SpringKind > 0) {
        S.CopyPoints(input, 56, 59);
        P.CopyPoints(S, 56, 59);
    }

    const int type = run.session.SuspensionType;
    const bool solid = run.SolidAxle();
    SideStaticMemo* memo = run.SideMemo();
    run.SideSetupGeneration = 0;
    const MemoKey key(run);
    // The set-up's own measurements (2, 4 to 8) come from the memo when its inputs are the same;
    // the link solver's links (3), the ground link's correction and the effective arm lengths are
    // worked out every time.
    const bool kept = memo != nullptr && key.Matches(*memo);
    const int faultsBefore = run.FaultCount;
    auto measure = [&](int link, int a, int b) { run.Guard([&] { L[link] = k.PointDistanceSquared(a, b); }); };
    double groundLinkSq = 0;

    // 2. On which side of its arm each arm mount lies.
    if (kept) {
        // Those of a mount the end does not use, or of a solid axle, are read by nothing.
        run.Refs = memo->refs;
    } else {
        run.MeasureSideReferences();
    }

    if (solid) {
        // 3. The upper (A) and lower (B) links of the side, as the link solver measured them, and
        //    their inclinations where the solve left them (a three-link's lateral link, in one
        //    side's upper-link slot, seen from the rear); a link of no length has none.
        const bool right = side == kRightSide;
        const int upper = right ? 2 : 4;
        const int lower = right ? 1 : 3;
        run.Guard([&] { v.ArmLengthA[side] = Sqr(L[upper]); });
        v.ArmAngleA[side].reset();
        if (run.AxleSlotHasLength(upper)) {
            run.Guard([&] { v.ArmAngleA[side] = AxleLinkInclination(P, type, upper); });
        }
        run.Guard([&] { v.ArmLengthB[side] = Sqr(L[lower]); });
        v.ArmAngleB[side].reset();
        if (run.AxleSlotHasLength(lower)) {
            run.Guard([&] { v.ArmAngleB[side] = AxleLinkInclination(P, type, lower); });
        }
    } else {
        if (kept) {
            for (int c = 0; c < 3; ++c) {
                P(28, kX + c) = memo->wheelCentre[c];
                P(29, kX + c) = memo->spindle[c];
                k.SpindleEndDistSq(kKnucklePoints[c]) = memo->spindleEndDistSq[c];
                k.WheelCentreDistSq(kKnucklePoints[c]) = memo->wheelCentreDistSq[c];
            }
            k.SpindleLength(side) = memo->spindleLength;
            k.RunAxleDiff[side] = memo->runAxleDiff;
            for (int link = 1; link <= 8; ++link) L[link] = memo->links[static_cast<std::size_t>(link)];
            groundLinkSq = memo->groundLinkSq;
        } else {
            // 4. The static wheel centre 28 and spindle point 29 on the knuckle.
            run.Guard([&] { k.PlaceWheelPoints(21, 22, 23, 28, 29, side); });

            // 5. The static counterpart of the scrub term.
            run.Guard([&] {
                k.RunAxleDiff[side] =
                    Checked(P(28, kZ) - Sin(t.Camber[side] / kRunDegreesPerRadian) * P(29, kY) - t.HalfTrack[side]);
            });

            // 6. The link table from the static points.
            measure(1, 1, 21);
            measure(2, 2, 21);
            measure(3, 23, 21);
            measure(4, 23, 22);
            measure(5, 22, 21);
            if (type == kTypeStrut) {
                measure(6, 4, 21);
            } else {
                measure(6, 5, 23);
            }
            measure(7, 4, 23);
            measure(8, 3, 22);
            measure(23, 10, 21);
            groundLinkSq = L[23];
        }
        run.Guard([&] {
            const double ground = Checked(Sqr(groundLinkSq) + v.GroundLinkCorrection[side]);
            L[23] = Checked(ground * ground);
        });

        if (kept) {
            if (type == kTypeStrut) {
                run.StrutCosineA = memo->strutCosineA;
                run.StrutCosineB = memo->strutCosineB;
            }
            if (run.SpringKind > 0) {
                for (int n = 0; n < 6; ++n) L[50 + n] = memo->crankLinks[static_cast<std::size_t>(n)];
            }
        } else {
            if (type == kTypeStrut) {
                run.Guard([&] {
                    run.StrutCosineA = Div(Checked(L[3] + L[7] - L[6]), Checked(2 * Sqr(Checked(L[3] * L[7]))));
                });
                run.Guard([&] {
                    run.StrutCosineB = Div(Checked(L[7] + L[4] - k.PointDistanceSquared(4, 22)),
                                           Checked(2 * Sqr(Checked(L[7] * L[4]))));
                });
            }
            if (run.SpringKind > 0) {
                measure(50, 56, 58);
                measure(51, 57, 58);
                measure(52, 58, 59);
                measure(53, 56, 59);
                measure(54, 57, 59);
                measure(55, 8, 59);
            }
        }
        if (run.Pass == 1 && run.Interactive == 1) {
            // Effective arm lengths: each ball joint's distance from its arm's pivot line. For the
            // strut, link 6 holds the distance from the strut top to the lower ball joint.
            run.Guard([&] { k.PointLineDistance(k.PointDistanceSquared(1, 2), L[2], 2, 1, 21, v.ArmLengthA[side]); });
            run.Guard([&] { k.PointLineDistance(k.PointDistanceSquared(4, 5), L[6], 5, 4, 23, v.ArmLengthB[side]); });
        }
    }

    if (kept) {
        v.SpringLength[side] = memo->springLength;
        if (run.ShockUsed == 1) v.ShockLength[side] = memo->shockLength;
        if (run.TravelSensorUsed == 1) v.TravelSensorLength[side] = memo->sensorLength;
        v.StaticSpringAngleSide[side] = memo->springAngleSide;
        v.StaticSpringAngleFront[side] = memo->springAngleFront;
        // The mounts the end has: the spring's always, the shock's, the bar's and the sensor's with
        // their flags, as StoreMountLinkLengths measures them.
        const bool mountUsed[4] = {true, run.ShockUsed == 1, run.RollBarUsed == 1, run.TravelSensorUsed == 1};
        for (int m = 0; m < 4; ++m) {
            if (!mountUsed[m]) continue;
            for (int n = 3 * m; n < 3 * m + 3; ++n) L[kMountLinks[n]] = memo->mountLinks[static_cast<std::size_t>(n)];
        }
        run.SideSetupGeneration = memo->generation;
        return;
    }

    // 7. Static spring, shock and sensor lengths and the spring's inclinations.
    const int q = run.SpringKind > 0 ? 58 : 8;
    run.Guard([&] { v.SpringLength[side] = Sqr(k.PointDistanceSquared(6, q)); });
    if (run.ShockUsed == 1) run.Guard([&] { v.ShockLength[side] = Sqr(k.PointDistanceSquared(7, 9)); });
    if (run.TravelSensorUsed == 1) run.Guard([&] { v.TravelSensorLength[side] = Sqr(k.PointDistanceSquared(53, 54)); });
    constexpr int kSideView = 1, kFrontView = 0, kInDegrees = 1, kWorkingTable = 0;
    run.Guard([&] {
        const double a = k.SegmentAngle(6, q, kSideView, kInDegrees, kWorkingTable);
        v.StaticSpringAngleSide[side] = a < 0 ? -(90 + a) : 90 - a;
    });
    run.Guard([&] {
        const double b = k.SegmentAngle(6, q, kFrontView, kInDegrees, kWorkingTable);
        v.StaticSpringAngleFront[side] = b < 0 ? 90 + b : -(90 - b);
    });

    // 8. The mounts' distances to the member that carries them.
    run.Guard([&] { k.StoreMountLinkLengths(run.ShockUsed, run.RollBarUsed, run.TravelSensorUsed, run.SpringKind); });

    // A set-up that ran without a fault is kept for the next one with the same inputs.
    if (memo == nullptr) return;
    memo->valid = false;
    if (run.FaultCount != faultsBefore) return;
    key.Store(*memo);
    ++memo->generation;
    memo->refs = run.Refs;
    if (!solid) {
        for (int c = 0; c < 3; ++c) {
            memo->wheelCentre[c] = P(28, kX + c);
            memo->spindle[c] = P(29, kX + c);
            memo->spindleEndDistSq[c] = k.SpindleEndDistSq(kKnucklePoints[c]);
            memo->wheelCentreDistSq[c] = k.WheelCentreDistSq(kKnucklePoints[c]);
        }
        memo->spindleLength = k.SpindleLength(side);
        memo->runAxleDiff = k.RunAxleDiff[side];
        for (int link = 1; link <= 8; ++link) memo->links[static_cast<std::size_t>(link)] = L[link];
        memo->groundLinkSq = groundLinkSq;
        memo->strutCosineA = run.StrutCosineA;
        memo->strutCosineB = run.StrutCosineB;
        for (int n = 0; n < 6; ++n) memo->crankLinks[static_cast<std::size_t>(n)] = L[50 + n];
    }
    memo->springLength = v.SpringLength[side];
    memo->shockLength = v.ShockLength[side];
    memo->sensorLength = v.TravelSensorLength[side];
    memo->springAngleSide = v.StaticSpringAngleSide[side];
    memo->springAngleFront = v.StaticSpringAngleFront[side];
    int n = 0;
    for (int link : kMountLinks) memo->mountLinks[static_cast<std::size_t>(n++)] = L[link];
    memo->valid = true;
    run.SideSetupGeneration = memo->generation;
}

}  // namespace kv
