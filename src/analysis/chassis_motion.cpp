// The chassis motion of one side: the calculation menu's point moves, heave, rack or centre-link
// steering and roll, the side's wheel travel and the chassis mounts the drawing shows.
//
// The point moves, the heave and the rack start from the static points of the side; the
// centre-link solve and the roll work on the current points, so the order below matters.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "analysis/analysis_run.h"
#include "analysis/calc_menu_amounts.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

// The points that move with the chassis: 1 to `ChassisPointEnd`, jumping from 8 to 11 and from 19
// to 37 (1 to 7 with a rack; 1 to 7, 11 to 18, 37 and 38 with a centre link).
template <class F>
void ForEachChassisPoint(int chassisPointEnd, F&& f) {
    for (int p = 1; p <= chassisPointEnd; ++p) {
        if (p == 8) p = 11;
        if (p == 19) p = 37;
        if (p > chassisPointEnd) break;
        f(p);
    }
}

// The points of one phase of the motion, in order.
class PointList {
  public:
    void Add(int p) { points_[n_++] = p; }
    // The points that move with the chassis (see ForEachChassisPoint).
    void AddChassisPoints(int chassisPointEnd) {
        static constexpr int kRack[] = {1, 2, 3, 4, 5, 6, 7};
        static constexpr int kCentreLink[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 37, 38};
        if (chassisPointEnd == 7) {
            for (int p : kRack) Add(p);
        } else if (chassisPointEnd == 38) {
            for (int p : kCentreLink) Add(p);
        } else {
            ForEachChassisPoint(chassisPointEnd, [&](int p) { Add(p); });
        }
    }
    int size() const { return n_; }
    int operator[](int i) const { return points_[i]; }

  private:
    // The chassis points (at most 17) and the bar, sensor and crank points.
    int points_[24] = {};
    int n_ = 0;
};

// Runs `phase` over `points` in plain arithmetic when none of its values leaves the real numbers,
// the usual case: `compute(p, out)` works out the values of point p as the guarded statement would
// and says whether they are all finite, `store(p, out)` writes them. Otherwise each point's
// statement runs under the run's rule, `guarded(p)`, so that the faulting ones are passed over
// one by one. Each point's values depend on that point alone, so the two ways leave the same.
template <class Compute, class Store, class Guarded>
void PhaseOverPoints(const PointList& points, Compute&& compute, Store&& store, Guarded&& guarded) {
    double out[24][2];
    bool finite = true;
    for (int i = 0; i < points.size(); ++i) finite = compute(points[i], out[i]) && finite;
    if (finite) {
        for (int i = 0; i < points.size(); ++i) store(points[i], out[i]);
    } else {
        for (int i = 0; i < points.size(); ++i) guarded(points[i]);
    }
}

// The calculation menu's shim, upper-arm or strut change: moves of the upper-arm pivots (or the
// strut top) of the side the job changes.
void CalcMenuMoves(AnalysisRun& run) {
    const Session& s = run.session;
    const int type = s.SuspensionType;
    const CalcMenuAmounts amounts = CalcMenuJobAmounts(s, run.calcMenu);
    const double a = amounts.front;
    const double b = amounts.rear;

    const int changedSide = s.CalcSide == 0 ? kLeftSide : kRightSide;
    if (run.Side != changedSide) return;

    PointTable& P = run.points.PointXYZ;
    const PointTable& S = run.points.StaticPointXYZ;
    if (type == kTypeStrut) {
        // The strut top 4 moves; the strut bottom 23 follows in proportion to its height between
        // the lower ball joint and the top.
        float f = 0;
        run.Guard([&] { f = CSng(Div(Checked(S(23, kY) - P(21, kY)), Checked(P(4, kY) - P(21, kY)))); });
        run.Guard([&] { P(4, kX) = Checked(S(4, kX) + b); });
        run.Guard([&] { P(23, kX) = Checked(S(23, kX) + b * f); });
        run.Guard([&] { P(4, kZ) = Checked(S(4, kZ) + a); });
        run.Guard([&] { P(23, kZ) = Checked(S(23, kZ) + a * f); });
    } else {
        // In and out (Z), or up and down (Y).
        const int c = s.ShimDirection == 0 ? kZ : kY;
        run.Guard([&] { P(4, c) = Checked(S(4, c) + b); });
        run.Guard([&] { P(5, c) = Checked(S(5, c) + a); });
    }
}

// Centre-link steering, in the left side of the second pass: the two steering arms turn so that
// the left arm's end moves by the steering travel, and the inner tie-rod points ride with the
// centre link. Leaves the right inner tie-rod point (in the left frame) in point 30.
void CentreLinkSolve(AnalysisRun& run) {
    PointTables& t = run.points;
    PointTable& P = t.PointXYZ;
    const PointTable& S = t.StaticPointXYZ;
    Kernel& k = run.kernel;
    auto& L = t.LinkLengthsSq;

    // 1. The midpoints of the arms' pivot axes keep their heave only.
    for (int p : {37, 38}) {
        P(p, kX) = S(p, kX);
        P(p, kZ) = S(p, kZ);
    }
    // 2. The arms, the centre link and the reach of the left arm's end from the steering reference
    //    point, lengthened by the steering travel.
    auto measure = [&](int link, int a, int b) { run.Guard([&] { L[link] = k.PointDistanceSquared(a, b); }); };
    measure(22, 11, 17);
    measure(21, 12, 17);
    measure(20, 13, 18);
    measure(19, 14, 18);
    measure(18, 16, 17);
    run.Guard([&] {
        const double reach = Checked(Sqr(L[18]) + t.Steer);
        L[18] = Checked(reach * reach);
    });
    measure(17, 18, 17);
    // 3.
    t.SolveStatus = kSolveOk;
    // 4. The moved end of the left steering arm, and 5. of the right one.
    k.LocatePointFromThreeDistances(11, 12, 16, L[22], L[21], L[18], 17, 33, 0, 0);
    k.LocatePointFromThreeDistances(13, 14, 33, L[20], L[19], L[17], 18, 34, 0, 0);
    // 6. A point off the centre link along the left arm's axis, and on which side of the link's
    //    plane the left inner tie-rod point lies.
    auto offsetPoint = [&](int target, int axisA, int axisB, int base) {
        for (int c = kX; c <= kZ; ++c) {
            run.Guard([&] { P(target, c) = Checked(P(axisA, c) - P(axisB, c) + P(base, c)); });
        }
    };
    auto sideOfPlane = [&](int o, int p, int q, int r) {
        double x = 0, y = 0, z = 0;
        run.Guard([&] { k.PlaneIntersectionDirection(o, p, q, r, x, y, z); });
        return z;
    };
    offsetPoint(32, 11, 12, 17);
    const double r1 = sideOfPlane(17, 18, 32, 3);
    measure(43, 32, 3);
    // 7.
    offsetPoint(32, 11, 12, 33);
    measure(42, 18, 3);
    measure(41, 17, 3);
    // 8. The moved left inner tie-rod point.
    k.LocatePointFromThreeDistances(33, 34, 32, L[41], L[42], L[43], 3, 31, 2, r1);
    for (int c = kX; c <= kZ; ++c) P(3, c) = P(31, c);
    // 9. The same for the right inner tie-rod point 15, with the right arm's axis.
    offsetPoint(35, 13, 14, 18);
    const double r2 = sideOfPlane(17, 18, 35, 15);
    measure(40, 35, 15);
    // 10.
    offsetPoint(35, 13, 14, 34);
    measure(39, 17, 15);
    measure(38, 18, 15);
    // 11. The moved right inner tie-rod point, in the left frame.
    k.LocatePointFromThreeDistances(33, 34, 35, L[39], L[38], L[40], 15, 30, 2, r2);
    // 12. A failed location fails the steering solve as a whole.
    if (t.SolveStatus > 0) t.SolveStatus = kSolveLinkageFailed;
    // 13.
    run.RecordBinding();
}

}  // namespace

namespace {

// Sections 1 to 5 of the chassis motion: the points moved. Returns the sine of the side's roll.
double MoveChassisPoints(AnalysisRun& run) {
    const int side = run.Side;
    PointTables& t = run.points;
    AnalysisValues& v = run.values;
    PointTable& P = t.PointXYZ;
    const PointTable& S = t.StaticPointXYZ;

    const bool job = run.calcJob == kJobPreviewChange || run.calcJob == kJobApplyChange;
    if (job) {
        // 1. The job's point moves; these jobs have no heave and no steering.
        CalcMenuMoves(run);
    } else {
        // 2. Heave. The anti-roll bar's frame point 26 (the link's chassis end) heaves with the
        //    chassis, as it rolls with it below: the link is measured between its two moved ends.
        PointList heaved;
        heaved.AddChassisPoints(run.ChassisPointEnd);
        if (run.RollBarUsed == 1) heaved.Add(26);
        if (run.TravelSensorUsed == 1) heaved.Add(53);
        if (run.SpringKind > 0) {
            heaved.Add(56);
            heaved.Add(57);
        }
        PhaseOverPoints(
            heaved,
            [&](int p, double(&out)[2]) {
                out[0] = S(p, kY) - t.Dive;
                return std::isfinite(out[0]);
            },
            [&](int p, const double(&out)[2]) { P(p, kY) = out[0]; },
            [&](int p) { run.Guard([&] { P(p, kY) = Checked(S(p, kY) - t.Dive); }); });

        // 3. Which way the steering arm points: behind the axle (-1) or ahead of it.
        const double armSign = S(22, kX) < S(21, kX) ? -1 : 1;

        // 4. Steering.
        if (run.CenterLinkSteering == 1 && run.Pass == 2) {
            if (side == kLeftSide) {
                CentreLinkSolve(run);
            } else {
                P(3, kX) = P(30, kX);
                P(3, kY) = P(30, kY);
                P(3, kZ) = -P(30, kZ);
            }
        } else if (!run.SolidAxle()) {
            // Rack: both inner tie-rod points move by the steering travel along the rack line.
            const double travel = (2 * side - 3) * armSign * t.Steer;
            const double u1 = v.SteeringRackDirection[1];
            const double u2 = v.SteeringRackDirection[2];
            const double u3 = v.SteeringRackDirection[3];
            const double sign = side == kLeftSide ? 1 : -1;
            run.Guard([&] { P(3, kX) = Checked(S(3, kX) + sign * u1 * travel); });
            run.Guard([&] { P(3, kY) = Checked(S(3, kY) + sign * u2 * travel - t.Dive); });
            run.Guard([&] { P(3, kZ) = Checked(S(3, kZ) + u3 * travel); });
        }
    }

    // 5. Roll about the roll axis: the left side turns by +Roll, the right side by -Roll.
    double r = 0;
    run.Guard([&] { r = Checked((2 * side - 3) * t.Roll / kRunDegreesPerRadian); });
    const double h = t.RollAxisHeight;
    const double cosR = Cos(r);
    const double sinR = Sin(r);
    PointList rolled;
    rolled.AddChassisPoints(run.ChassisPointEnd);
    if (run.RollBarUsed == 1) rolled.Add(26);
    if (run.TravelSensorUsed == 1) rolled.Add(53);
    if (run.SpringKind > 0) {
        rolled.Add(56);
        rolled.Add(57);
    }
    PhaseOverPoints(
        rolled,
        [&](int p, double(&out)[2]) {
            const double y = P(p, kY) - h;
            const double z = P(p, kZ);
            out[0] = cosR * z - y * sinR;
            out[1] = y * cosR + sinR * z + h;
            return std::isfinite(y) && std::isfinite(out[0]) && std::isfinite(out[1]);
        },
        [&](int p, const double(&out)[2]) {
            P(p, kZ) = out[0];
            P(p, kY) = out[1];
        },
        [&](int p) {
            run.Guard([&] {
                const double y = Checked(P(p, kY) - h);
                const double z = P(p, kZ);
                const double rolledZ = Checked(cosR * z - y * sinR);
                const double rolledY = Checked(y * cosR + sinR * z + h);
                P(p, kZ) = rolledZ;
                P(p, kY) = rolledY;
            });
        });

    return sinR;
}

// The key of a motion: dive, roll, steer, the roll axis height and the rack's direction.
std::array<std::uint64_t, 7> MotionKey(const AnalysisRun& run) {
    const PointTables& t = run.points;
    const AnalysisValues& v = run.values;
    const double values[7] = {t.Dive,
                              t.Roll,
                              t.Steer,
                              t.RollAxisHeight,
                              v.SteeringRackDirection[1],
                              v.SteeringRackDirection[2],
                              v.SteeringRackDirection[3]};
    std::array<std::uint64_t, 7> key{};
    for (std::size_t n = 0; n < key.size(); ++n) key[n] = std::bit_cast<std::uint64_t>(values[n]);
    return key;
}

// The points a motion of the run's end moves (sections 2 and 5): the chassis points, the bar's
// frame point, the sensor's chassis mount and the crank's axis.
PointList MovedPoints(const AnalysisRun& run) {
    PointList moved;
    moved.AddChassisPoints(run.ChassisPointEnd);
    if (run.RollBarUsed == 1) moved.Add(26);
    if (run.TravelSensorUsed == 1) moved.Add(53);
    if (run.SpringKind > 0) {
        moved.Add(56);
        moved.Add(57);
    }
    return moved;
}

}  // namespace

// A side's chassis motion depends on its static points and the motion alone. The second pass of a
// step moves the same static points (the set-up has just left them, as the memo's generation
// tells) by the same motion as the first: it takes the points the first pass left. The
// calculation menu's jobs (whose second pass has a motion of its own) and centre-link steering
// (which solves its linkage in the second pass only) always move the points.
void AnalysisSteps::ChassisMotion(AnalysisRun& run) {
    const int side = run.Side;
    PointTables& t = run.points;
    AnalysisValues& v = run.values;
    PointTable& P = t.PointXYZ;

    const std::uint64_t setUp = run.SideSetupGeneration;
    run.SideSetupGeneration = 0;
    const bool job = run.calcJob == kJobPreviewChange || run.calcJob == kJobApplyChange;
    SideStaticMemo* memo = nullptr;
    if (setUp != 0 && !job && run.ChassisPointEnd == 7) {
        memo = run.SideMemo();
        if (memo != nullptr && !(memo->valid && memo->generation == setUp)) memo = nullptr;
    }
    const std::array<std::uint64_t, 7> key = memo != nullptr ? MotionKey(run) : std::array<std::uint64_t, 7>{};
    double sinR = 0;
    if (memo != nullptr && memo->motion.valid && memo->motion.generation == setUp && memo->motion.key == key) {
        const SideStaticMemo::Motion& m = memo->motion;
        for (int n = 0; n < m.count; ++n) {
            const int p = m.points[static_cast<std::size_t>(n)];
            for (int c = 0; c < 3; ++c)
                P(p, kX + c) = m.moved[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)];
        }
        if (run.Interactive == 1) {
            double r = 0;
            run.Guard([&] { r = Checked((2 * side - 3) * t.Roll / kRunDegreesPerRadian); });
            sinR = Sin(r);
        }
    } else {
        const int faults = run.FaultCount;
        sinR = MoveChassisPoints(run);
        if (memo != nullptr) {
            SideStaticMemo::Motion& m = memo->motion;
            m.valid = false;
            const PointList moved = MovedPoints(run);
            if (run.FaultCount == faults && moved.size() <= static_cast<int>(m.points.size())) {
                m.generation = setUp;
                m.key = key;
                m.count = moved.size();
                for (int n = 0; n < moved.size(); ++n) {
                    const int p = moved[n];
                    m.points[static_cast<std::size_t>(n)] = p;
                    for (int c = 0; c < 3; ++c)
                        m.moved[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] = P(p, kX + c);
                }
                m.valid = true;
            }
        }
    }

    // 6. The side's vertical wheel travel in the gain step.
    if (run.Interactive == 1) {
        run.Guard([&] { v.WheelTravel[side] = Checked(t.Dive - sinR * t.HalfTrack[side]); });
    }

    // 7. The chassis mounts for the drawing, as Z, Y, X.
    if (run.Pass == 2) {
        auto draw = [&](int slot, int p) {
            v.DrawPointsA(slot, side) = P(p, kZ);
            v.DrawPointsA(slot + 1, side) = P(p, kY);
            v.DrawPointsA(slot + 2, side) = P(p, kX);
        };
        draw(0, 6);
        if (run.ShockUsed == 1) draw(3, 7);
        if (run.RollBarUsed == 1) draw(6, 26);
        if (run.TravelSensorUsed == 1) draw(9, 53);
    }

    // 8.
    t.SolveStatus = kSolveOk;
}

}  // namespace kv
