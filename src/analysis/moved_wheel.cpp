// The moved wheel of one side by suspension type, and the mounts that follow it.
//
// Every moved point is located from three points that are already placed and the squared lengths
// of the links that join them, as the link table holds them from the static position: the lower
// ball joint from the ground point and the lower-arm pivots, then the upper ball joint (or the
// strut bottom) and the outer tie-rod point. In the second pass the arm mounts follow their arm
// (or, for a solid axle, ride with the axle) and a bell crank follows its rod.
//
// A location that cannot reach keeps its point at the static position and leaves the number of
// its first centre in `SolveStatus`; every group of locations is recorded as a binding event.
#include "analysis/analysis_run.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

// The strut: the strut tube is fixed to the knuckle, so the angles at the strut bottom 43 between
// the lower ball joint and the strut top, and between the strut top and the outer tie-rod point,
// keep their static cosines. The law of sines in the triangle 4, 41, 43 gives the distance from
// the strut top to the strut bottom, the law of cosines at 43 the distance from the strut top to
// the outer tie-rod point; both are held in single precision. The strut bottom keeps its side of
// the plane through the strut top, the lower ball joint and the outer tie-rod point: the knuckle
// carries it there, however short the knuckle.
void LocateStrut(AnalysisRun& run) {
    Kernel& k = run.kernel;
    const auto& L = run.points.LinkLengthsSq;
    const double c = run.StrutCosineA;
    const double q = run.StrutCosineB;
    double s2 = 0, e2 = 0, sb = 0;
    float h2 = 0, g2 = 0;
    run.Guard([&] { s2 = Checked(1 - c * c); });
    run.Guard([&] { e2 = k.PointDistanceSquared(4, 41); });
    run.Guard([&] { sb = Sqr(Div(Checked(L[3] * s2), e2)); });
    run.Guard([&] {
        const double root = Checked(sb * c + Sqr(Checked(s2 * (1 - sb * sb))));
        h2 = CSng(Div(Checked(e2 * root * root), s2));
    });
    run.Guard([&] { g2 = CSng(Checked(L[4] + h2 - 2 * Sqr(Checked(L[4] * h2)) * q)); });
    k.LocatePointFromThreeRows(4, 41, 3, g2, L[5], L[8], 22, 42);
    k.LocatePointOnItsSide(4, 41, 42, h2, L[3], L[4], 23, 43, run.Refs.StrutBottom);
}

// Solid axle: the side's mounts ride with the axle. The axle's point set and its transform are in
// the right-hand frame, so the left side's mounts are mirrored into it first and back afterwards.
void CarryMountsWithAxle(AnalysisRun& run) {
    Kernel& k = run.kernel;
    PointTables& t = run.points;
    PointTable& P = t.PointXYZ;
    const bool left = run.Side == kLeftSide;

    // Mount and moved mount.
    struct Mount {
        int point, moved;
        bool used;
    };
    const Mount mounts[] = {
        {8, 46, true},
        {9, 47, run.ShockUsed == 1},
        {25, 45, run.RollBarUsed == 1},
        {54, 55, run.TravelSensorUsed == 1},
    };

    if (left) {
        for (const Mount& m : mounts) {
            if (m.used) P(m.point, kZ) = -P(m.point, kZ);
        }
    }
    for (const Mount& m : mounts) {
        if (!m.used) continue;
        if (run.values.SpringsAttachTo == 0) {
            // On the lower link: carried through the link's change of side-view angle.
            run.Guard([&] {
                if (left) {
                    k.PlacePointByAngles(81, 91, 87, 83, m.point, m.moved);
                } else {
                    k.PlacePointByAngles(71, 90, 77, 73, m.point, m.moved);
                }
            });
        } else {
            // On the axle housing: the axle's rotation about the origin, then its translation.
            run.Guard([&] { k.RotatePointAbout(0, m.point, t.RotateArgA, t.RotateArgB, t.RotateArgC, m.moved, 1); });
            run.Guard([&] { k.OffsetPoint(m.moved, t.PrimitiveArgA, t.PrimitiveArgB, t.PrimitiveArgC, m.moved); });
        }
    }
    if (left) {
        for (const Mount& m : mounts) {
            if (!m.used) continue;
            P(m.point, kZ) = -P(m.point, kZ);
            P(m.moved, kZ) = -P(m.moved, kZ);
        }
    }
}

// Independent types: each mount from three points of its arm, on the same side of the arm as the
// static mount.
void LocateMountsOnArms(AnalysisRun& run) {
    Kernel& k = run.kernel;
    const auto& L = run.points.LinkLengthsSq;
    constexpr int kKeepSide = 1;
    if (run.SpringKind == 2) {
        k.LocatePointFromThreeDistances(43, 4, 5, L[10], L[11], L[12], 8, 46, kKeepSide, run.Refs.SpringMount);
    } else {
        k.LocatePointFromThreeDistances(41, 1, 2, L[10], L[11], L[12], 8, 46, kKeepSide, run.Refs.SpringMount);
    }
    if (run.ShockUsed == 1) {
        k.LocatePointFromThreeDistances(41, 1, 2, L[13], L[14], L[15], 9, 47, kKeepSide, run.Refs.ShockMount);
    }
    if (run.RollBarUsed == 1) {
        k.LocatePointFromThreeDistances(41, 1, 2, L[25], L[26], L[27], 25, 45, kKeepSide, run.Refs.BarMount);
    }
    if (run.TravelSensorUsed == 1) {
        k.LocatePointFromThreeDistances(41, 1, 2, L[45], L[46], L[47], 54, 55, kKeepSide, run.Refs.SensorMount);
    }
}

}  // namespace

void AnalysisSteps::MovedWheel(AnalysisRun& run) {
    PointTables& t = run.points;
    Kernel& k = run.kernel;
    const auto& L = t.LinkLengthsSq;
    const int type = run.session.SuspensionType;
    const bool solid = run.SolidAxle();

    if (!solid) {
        // 2. The lower ball joint, held at its distance from the ground point.
        k.LocatePointFromThreeRows(10, 1, 2, L[23], L[1], L[2], 21, 41);
        if (type == kTypeStrut) {
            // 3. The strut.
            LocateStrut(run);
        } else {
            // 4. The upper ball joint, then the outer tie-rod point.
            k.LocatePointFromThreeRows(4, 5, 41, L[7], L[6], L[3], 23, 43);
            k.LocatePointFromThreeRows(3, 41, 43, L[8], L[5], L[4], 22, 42);
        }
    }

    // 5. The wheel's binding.
    run.RecordBinding();

    // 6. The first pass places the wheel only.
    if (run.Pass == 1 && !solid) return;

    if (solid) {
        // 7. The mounts ride with the axle.
        CarryMountsWithAxle(run);
        return;
    }

    // 8. The mounts follow their arms. A mount that cannot be placed is a binding of its own: the
    //    spring would otherwise stay at its static position and show a false motion ratio. The
    //    wheel's status, already recorded, stands when the mounts place cleanly.
    const std::int16_t wheelStatus = t.SolveStatus;
    t.SolveStatus = kSolveOk;
    LocateMountsOnArms(run);
    run.RecordBinding();
    if (t.SolveStatus == kSolveOk) t.SolveStatus = wheelStatus;

    // 9. The bell crank follows its push or pull rod; a rod of no length moves it not at all.
    if (run.SpringKind > 0 && run.SpringPlaced(run.Side)) {
        t.SolveStatus = kSolveOk;
        k.LocatePointFromThreeRows(46, 56, 57, L[55], L[53], L[54], 59, 61);
        k.LocatePointFromThreeRows(61, 56, 57, L[52], L[50], L[51], 58, 60);
        run.RecordBinding();
    }
}

}  // namespace kv
