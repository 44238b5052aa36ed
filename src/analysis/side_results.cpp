// The alignment and geometry results of one side, its static values, its drawing and the
// write-back of its solved points into the specs.
//
// Runs for every side of every pass, right after the moved wheel is solved. The first pass of an
// independent suspension is a trial: it yields only toe and camber and the wheel-centre rise that
// corrects the ground link of the second pass. The solid axles have one pass and take their side-view values from the
// link solve.
//
// Conventions of the figures below. Caster and kingpin inclination are the angles of the steering
// axis from the vertical in side and front view: the arctangent of the axis's horizontal offset
// over its height difference, so they hold for any lean (a steep axis included), and the main
// screen compares them with static values of the same definition. The roll-centre slope of a side runs from the other
// side's half track (equal tracks make it the side's own). Trail is read off the line from the lower ball joint 41 to
// point 43, the strut bottom for a strut.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "analysis/analysis_run.h"
#include "kernel/line_2d.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr double K = kRunDegreesPerRadian;

// DrawPointsB slots of each outline point (Z, Y, X in three slots from the first).
constexpr int kSlotSpringMount = 0;
constexpr int kSlotShockMount = 3;
constexpr int kSlotBarMount = 6;
constexpr int kSlotSensorMount = 9;
constexpr int kSlotCrankPivot = 12;
constexpr int kSlotCrankSpringEnd = 15;
constexpr int kSlotCrankRodEnd = 18;
constexpr int kSlotCrankAxisA = 21;
constexpr int kSlotCrankAxisB = 24;

// The spring's inclination from the vertical for its segment angle a (degrees, from SegmentAngle).
// Side view: positive when the top mount lies towards +X of the lower end. Front view: negative
// when the top mount lies outboard of the lower end.
double SpringAngleFromSide(double a) { return a < 0 ? -(90 + a) : 90 - a; }
double SpringAngleFromFront(double a) { return a < 0 ? 90 + a : -(90 - a); }

class SideResultsStep {
  public:
    explicit SideResultsStep(AnalysisRun& run)
        : run_(run),
          P(run.points.PointXYZ),
          S(run.points.StaticPointXYZ),
          v(run.values),
          k(run.kernel),
          s(run.Side),
          o(3 - run.Side),
          strut(run.session.SuspensionType == kTypeStrut) {}

    void Run() {
        if (!run_.SolidAxle() && run_.Pass == 1) {
            // The trial pass: the moved wheel centre's rise is all that the second pass takes from
            // it. Everything else a side's results hold is worked out again by the second pass, and
            // the mounts that the lengths and angles start from are not placed in this one.
            WheelCentreAndToe();
            G([&] { v.FirstPassWheelRise[s] = Checked(P(48, kY) - P(28, kY)); });
            return;
        }
        OutlinePoints();
        MovedLengths();
        SpringAngles();
        RollBarLinkTravel();
        if (run_.SolidAxle()) {
            SolidAxleSideView();
            run_.points.FileStaticCaster(s, std::nullopt);  // no steering axis
        } else {
            InstantAxis();
            InstantCentresAndSlope();
            // The steering axis (41 to the strut top 4 for a strut, else to 43), and the line the
            // trail is read off (41 to 43): whether each counts as level.
            const bool axisLevel = AxisLevel(P, 41, strut ? 4 : 43);
            CasterAndTrail(axisLevel, strut ? AxisLevel(P, 41, 43) : axisLevel);
            AntiDiveAndSquat();
            KingpinAndScrub(axisLevel);
            if (run_.RunErrorFlag == 1 && run_.OtherEndPending == 0) run_.AbortRun();
        }

        if (run_.referenceFirst == 1) {
            ReferenceStep();
        } else if (run_.runMode > kRunInteractive || run_.Interactive != 1) {
            StaticReferences();
            if (run_.runMode == kRunInteractive) {
                KeepStaticResults();
                Draw();
            }
        }

        if (!run_.SolidAxle()) {
            G([&] { run_.points.WheelCentres(s, kX) = P(48, kX); });
            G([&] { run_.points.WheelCentres(s, kY) = P(48, kY); });
            G([&] { run_.points.WheelCentres(s, kZ) = P(48, kZ); });
        }

        if (run_.Pass == 1 || run_.OtherEndPending == 1) return;
        if (run_.calcJob == kJobApplyChange || run_.calcJob == kJobApplyRideHeight) {
            G([&] {
                run_.drawing.StorePointsInSpecs(static_cast<std::int16_t>(s), run_.ShockUsed, run_.RollBarUsed,
                                                run_.ToeSign, run_.points.ToeTireSize, run_.calcJob == kJobApplyChange);
            });
        }
    }

  private:
    template <class F>
    void G(F&& statement) {
        run_.Guard(std::forward<F>(statement));
    }

    double Distance(int a, int b) { return Sqr(k.PointDistanceSquared(a, b)); }

    void PutPoint(int firstSlot, double z, double y, double x) {
        v.DrawPointsB(firstSlot, s) = z;
        v.DrawPointsB(firstSlot + 1, s) = y;
        v.DrawPointsB(firstSlot + 2, s) = x;
    }
    void PutPoint(int firstSlot, int point) {
        G([&] { PutPoint(firstSlot, P(point, kZ), P(point, kY), P(point, kX)); });
    }

    // The moved mounts and the bell crank, for the drawing of springs, shocks, bar, sensor and crank.
    void OutlinePoints() {
        PutPoint(kSlotSpringMount, 46);
        if (run_.ShockUsed == 1) PutPoint(kSlotShockMount, strut ? 43 : 47);
        if (run_.RollBarUsed == 1) PutPoint(kSlotBarMount, 45);
        if (run_.TravelSensorUsed == 1) PutPoint(kSlotSensorMount, 55);
        if (run_.SpringKind > 0) {
            // The crank's pivot: the point of its axis 56-57 at the mean X of its two arm ends.
            G([&] {
                const double x = Checked((P(58, kX) + P(59, kX)) * 0.5);
                const double span = Checked(P(57, kX) - P(56, kX));
                const double t = span == 0 ? 0.0 : Div(Checked(x - P(56, kX)), span);
                PutPoint(kSlotCrankPivot, Checked(P(56, kZ) + (P(57, kZ) - P(56, kZ)) * t),
                         Checked(P(56, kY) + (P(57, kY) - P(56, kY)) * t), x);
            });
            PutPoint(kSlotCrankSpringEnd, 60);
            PutPoint(kSlotCrankRodEnd, 61);
            PutPoint(kSlotCrankAxisA, 56);
            PutPoint(kSlotCrankAxisB, 57);
        }
    }

    // The spring's lower end after motion: the crank's spring end, or the arm mount.
    int SpringLowerEnd() const { return run_.SpringKind > 0 ? 60 : 46; }

    void MovedLengths() {
        G([&] { v.MovedSpringLength[s] = Distance(6, SpringLowerEnd()); });
        if (run_.ShockUsed == 1) G([&] { v.MovedShockLength[s] = Distance(7, strut ? 43 : 47); });
        if (run_.TravelSensorUsed == 1) G([&] { v.MovedSensorLength[s] = Distance(53, 55); });
    }

    void SpringAngles() {
        const int q = SpringLowerEnd();
        G([&] { v.SpringAngleSide[s] = SpringAngleFromSide(k.SegmentAngle(6, q, 1, 1, 0)); });
        G([&] { v.SpringAngleFront[s] = SpringAngleFromFront(k.SegmentAngle(6, q, 0, 1, 0)); });
    }

    // The bar link between its two ends where they stand: the moved arm mount 45 and the chassis
    // end 26, in bump and rebound alike.
    void RollBarLinkTravel() {
        if (run_.RollBarUsed != 1) return;
        G([&] { v.RollBarLinkTravel[s] = Checked(P(45, kY) - P(26, kY)); });
    }

    // Anti-squat (percent) of a side-view instant centre at fore-aft x and height h, for a CG at
    // `cgHeight` above the ground.
    // A line that counts as upright (a centre on the wheel's vertical) has none: its anti-squat is
    // no finite figure, however the rounding of x left it.
    std::optional<double> AxleAntiSquat(double x, double h, double cgHeight) {
        if (OnTheWheelsVertical(x, h)) return std::nullopt;
        return Checked(-Div(h, x) / Div(cgHeight, *v.Wheelbase) * 100);
    }
    // Solid axles: anti-squat and side-view swing arm, moved and static, from the side-view instant
    // centres of the link solve. The moved figures are measured from the wheel where the solve left
    // it (moved fore and aft by the axle lead), the static ones from X 0. Without a CG height or a
    // wheelbase there is no anti-squat; the swing arms do not need them.
    void SolidAxleSideView() {
        // A pair with a link of no length locates no centre: nothing is worked from it.
        v.SolidAxleCentreLocated[s] = k.InstantCentreLocated[s] && k.InstantCentreLocatedB[s];
        if (!v.SolidAxleCentreLocated[s]) {
            for (auto* figure : {&v.AntiSquat[s], &v.SideSwingArm[s], &v.StaticAntiSquat[s], &v.StaticSideSwingArm[s]})
                figure->reset();
            return;
        }
        const bool antiSquat = AntiFiguresHaveInputs(v);
        double movedCgHeight = 0;
        G([&] { movedCgHeight = Checked(v.CGHeight - run_.points.Dive); });
        double wheelForeAft = 0;
        G([&] { wheelForeAft = run_.WheelForeAft(); });
        SolidAxleCentre(k.InstantCentres[s], k.InstantCentreDirections[s], wheelForeAft, antiSquat, movedCgHeight,
                        v.AntiSquat[s], v.SideSwingArm[s]);
        SolidAxleCentre(k.InstantCentresB[s], k.InstantCentreDirectionsB[s], 0.0, antiSquat, v.CGHeight,
                        v.StaticAntiSquat[s], v.StaticSideSwingArm[s]);
    }
    // A centre at infinity (links parallel in side view) gives the anti-squat of the line from the
    // ground point that runs the way the links run, the limit of the line to a centre moving out
    // along them, and no swing arm. A centre on the wheel's vertical has neither.
    void SolidAxleCentre(const XYZ& centre, const std::optional<ViewDirection>& along, double wheelForeAft,
                         bool withAntiSquat, double cgHeight, std::optional<double>& antiSquat,
                         std::optional<double>& swingArm) {
        antiSquat.reset();
        swingArm.reset();
        if (along) {
            if (withAntiSquat) G([&] { antiSquat = AxleAntiSquat(along->h, along->v, cgHeight); });
            return;
        }
        // The centre's place is measured from the wheel where the step leaves it.
        double ahead = 0;
        G([&] { ahead = Checked(centre.X - wheelForeAft); });
        if (withAntiSquat) G([&] { antiSquat = AxleAntiSquat(ahead, centre.Y, cgHeight); });
        // A centre on the wheel's vertical, by the anti-squat's own test, is where the links' lines
        // give no crossing to measure to: no swing arm either.
        if (OnTheWheelsVertical(ahead, centre.Y)) return;
        G([&] { swingArm = SwingArmLength(wheelForeAft, run_.points.TireDiameter[s] / 2, centre.X, centre.Y); });
    }

    // The instant axis of the wheel carrier (front-view point 50, or 51 for a strut; side-view
    // point 52), then the moved wheel centre, camber and toe.
    void InstantAxis() {
        if (strut) {
            // The plane through the strut top normal to the strut, with the lower-arm plane.
            G([&] { k.IntersectNormalPlaneWithPlane(4, 43, 4, 41, 2, 1, 51, 52, s); });
        } else {
            G([&] { k.IntersectTwoPlanes(43, 4, 5, 41, 2, 1, 50, 52, s); });
        }
        WheelCentreAndToe();
    }
    void WheelCentreAndToe() {
        G([&] { k.ComputeToeAngle(41, 43, 42, 48, 49, 28, 29, v.CamberAngles[s], run_.points.SteerAngles[s], s); });
    }

    // Where the arm lines are parallel in a view their crossing is at infinity along their
    // direction: the line from the ground point to it runs parallel to the arms, and its slope is
    // the arms' (the limit of the slope to a crossing that moves out along them).
    void InstantCentresAndSlope() {
        const int c = strut ? 51 : 50;
        const std::optional<ViewDirection> front = k.FrontCrossingDirection;
        k.InstantCentreDirections[s] = front;
        if (front) {
            // Rise over the distance inboard of the ground point.
            G([&] { v.RollCenterSlope[s] = Div(front->v, -front->h); });
            k.InstantCentres[s].Y = 0;
            k.InstantCentres[s].Z = 0;
        } else {
            G([&] {
                v.RollCenterSlope[s] = Div(Checked(P(c, kY) - P(20, kY)), Checked(run_.points.HalfTrack[o] - P(c, kZ)));
            });
            k.InstantCentres[s].Y = P(c, kY);
            k.InstantCentres[s].Z = P(c, kZ);
        }
        k.SideViewDirections[s] = k.SideCrossingDirection;
        if (k.SideCrossingDirection) {
            v.SideViewCentres(s, 2) = 0;
            v.SideViewCentres(s, 1) = 0;
        } else {
            G([&] { v.SideViewCentres(s, 2) = Checked(P(52, kY) - P(20, kY)); });
            v.SideViewCentres(s, 1) = P(52, kX);
        }
    }

    // The steering axis's caster (from 41 to the strut top 4 for a strut, else to 43) and its trail
    // (the line from 41 to 43 where it meets the ground). An axis that counts as level has neither:
    // it leans by no angle from the vertical and meets the ground nowhere.
    void CasterAndTrail(bool axisLevel, bool trailLineLevel) {
        v.WheelAngles[s].reset();
        v.Trail[s].reset();
        if (!axisLevel) {
            G([&] {
                const double u = strut ? Div(Checked(P(4, kX) - P(41, kX)), Checked(P(41, kY) - P(4, kY)))
                                       : Div(Checked(P(41, kX) - P(43, kX)), Checked(P(43, kY) - P(41, kY)));
                v.WheelAngles[s] = -(Atn(u) * K);
            });
        }
        if (!trailLineLevel) G([&] { v.Trail[s] = TrailOf(P(41, kX), P(41, kY), P(43, kX), P(43, kY)); });
    }

    // Anti-dive and anti-squat from the side-view instant centre (unlimited): from the slope h / x
    // of the line from the ground point at X 0 to the centre, which for a centre at infinity is the
    // slope of the arm lines. Without a CG height or a wheelbase there is neither.
    void AntiDiveAndSquat() {
        v.AntiDive[s].reset();
        v.AntiSquat[s].reset();
        if (!AntiFiguresHaveInputs(v)) return;
        const std::optional<ViewDirection>& along = k.SideViewDirections[s];
        // The centre's place ahead of the wheel where the step leaves it (moved fore and aft as
        // the arms swing; where it stands at rest, the figure at rest).
        double wheel = 0;
        if (!along) G([&] { wheel = run_.WheelForeAft(); });
        const double x = along ? along->h : v.SideViewCentres(s, 1) - wheel;
        const double h = along ? along->v : v.SideViewCentres(s, 2);
        const double wb = *v.Wheelbase;
        // A centre on the wheel's vertical (the test every type takes) gives neither figure, however
        // the rounding of x left it.
        if (OnTheWheelsVertical(x, h)) return;
        G([&] {
            const double cg = Checked(v.CGHeight - run_.points.Dive);
            v.AntiDive[s] = Div(Checked(Div(Checked(v.FrontWeightPercent * h), x) * wb), cg);
        });
        G([&] {
            const double cg = Checked(v.CGHeight - run_.points.Dive);
            v.AntiSquat[s] = Div(Checked(Div(h, -x) * 100), Div(cg, wb));
        });
    }

    // Kingpin inclination and scrub radius of a steering axis from `lower` (the ball joint) to
    // `upper`, for a wheel at half track `halfTrack`. The scrub radius is the lateral distance from
    // the tire's centre line to where the axis meets the ground, positive when the axis meets it
    // inboard; the same for every type.
    static double Inclination(double lowerZ, double lowerY, double upperZ, double upperY) {
        return Atn(Div(Checked(lowerZ - upperZ), Checked(upperY - lowerY))) * K;
    }
    static double Scrub(double halfTrack, double lowerZ, double lowerY, double upperZ, double upperY) {
        return Checked(Checked(halfTrack - lowerZ) -
                       Div(Checked((lowerZ - upperZ) * lowerY), Checked(upperY - lowerY)));
    }
    // The trail of the line from the lower point (x, y) up to the upper point of the side view: how
    // far behind X 0 it meets the ground.
    static double TrailOf(double lowerX, double lowerY, double upperX, double upperY) {
        const double shift = Div(Checked((upperX - lowerX) * lowerY), Checked(lowerY - upperY));
        return -Checked(lowerX + shift);
    }
    // Whether the steering axis from point `lower` to point `upper` of table `T` counts as level.
    static bool AxisLevel(const PointTable& T, int lower, int upper) {
        return AxisCountsAsLevel(T(upper, kX) - T(lower, kX), T(upper, kY) - T(lower, kY), T(upper, kZ) - T(lower, kZ));
    }

    // The axis runs from 41 to the strut top 4 for a strut, else to the upper ball joint 43; a
    // level one has neither figure.
    void KingpinAndScrub(bool axisLevel) {
        const int upper = strut ? 4 : 43;
        const double halfTrack = run_.points.HalfTrack[s];
        v.KingpinInclination[s].reset();
        v.ScrubRadius[s].reset();
        if (axisLevel) return;
        G([&] { v.KingpinInclination[s] = Inclination(P(41, kZ), P(41, kY), P(upper, kZ), P(upper, kY)); });
        G([&] { v.ScrubRadius[s] = Scrub(halfTrack, P(41, kZ), P(41, kY), P(upper, kZ), P(upper, kY)); });
    }

    // The reference step keeps the static results (independent types) or files the solid axle's
    // roll centre for the end.
    void ReferenceStep() {
        if (!run_.SolidAxle()) {
            run_.StoreStaticResults();
            return;
        }
        run_.points.FileRollCenter(k.RollCenterB, k.RollCenterA);
    }

    // Caster, trail, kingpin inclination and scrub radius of the unmoved wheel carrier: points 21
    // and 23 are unmoved in the working table; the strut top 4 is taken from the static table, since
    // the chassis motion has moved it. Each is worked out afresh: one the points do not give (a
    // level axis) or whose working faults has no figure, never the one of a step or run before.
    void StaticReferences() {
        const double halfTrack = run_.points.HalfTrack[s];
        double upperX = 0, upperY = 0, upperZ = 0;
        if (strut) {
            upperX = S(4, kX);
            upperY = S(4, kY);
            upperZ = S(4, kZ);
        } else {
            upperX = P(23, kX);
            upperY = P(23, kY);
            upperZ = P(23, kZ);
        }
        // The same points give the same figures: a batch run finds those of the last run.
        SideStaticMemo* memo = run_.SideMemo();
        std::array<std::uint64_t, 10> key{};
        if (memo != nullptr) {
            const double inputs[10] = {P(21, kX), P(21, kY), P(21, kZ), upperX,    upperY,
                                       upperZ,    P(23, kX), P(23, kY), P(23, kZ), halfTrack};
            for (std::size_t n = 0; n < key.size(); ++n) key[n] = std::bit_cast<std::uint64_t>(inputs[n]);
            const SideStaticMemo::StaticReferences& kept = memo->staticReferences;
            if (kept.valid && kept.key == key) {
                v.StaticCaster[s] = kept.caster;
                v.StaticTrail[s] = kept.trail;
                v.StaticKingpinInclination[s] = kept.kingpin;
                v.StaticScrubRadius[s] = kept.scrub;
                FileStaticCaster();
                return;
            }
        }
        v.StaticCaster[s].reset();
        v.StaticTrail[s].reset();
        v.StaticKingpinInclination[s].reset();
        v.StaticScrubRadius[s].reset();
        if (!AxisCountsAsLevel(upperX - P(21, kX), upperY - P(21, kY), upperZ - P(21, kZ))) {
            G([&] { v.StaticCaster[s] = -(Atn(Div(Checked(P(21, kX) - upperX), Checked(upperY - P(21, kY)))) * K); });
            G([&] { v.StaticKingpinInclination[s] = Inclination(P(21, kZ), P(21, kY), upperZ, upperY); });
            G([&] { v.StaticScrubRadius[s] = Scrub(halfTrack, P(21, kZ), P(21, kY), upperZ, upperY); });
        }
        if (!AxisLevel(P, 21, 23)) G([&] { v.StaticTrail[s] = TrailOf(P(21, kX), P(21, kY), P(23, kX), P(23, kY)); });
        FileStaticCaster();
        if (memo != nullptr) {
            memo->staticReferences = {
                true, key, v.StaticCaster[s], v.StaticTrail[s], v.StaticKingpinInclination[s], v.StaticScrubRadius[s]};
        }
    }

    // The end's static caster, for the conditions of its reports and graphs: a solid axle has
    // none, nor has a level axis or a caster whose formula failed.
    void FileStaticCaster() {
        if (run_.SolidAxle()) return;
        run_.points.FileStaticCaster(s, v.StaticCaster[s]);
    }

    // The end not on display in a both-ends animation neither keeps static results nor draws.
    bool OtherEndOfBothEndsAnimation() const { return !run_.EndOnDisplay(); }

    // An independent suspension at zero motion keeps its current results as its static ones.
    void KeepStaticResults() {
        const PointTables& t = run_.points;
        if (t.Roll == 0 && t.Dive == 0 && t.Steer == 0 && !run_.SolidAxle() && !OtherEndOfBothEndsAnimation()) {
            run_.StoreStaticResults();
        }
    }

    // The side's linkage on the main drawing; what the drawing returns is kept for the front-view
    // construction lines. A fault inside the drawing is ignored.
    void Draw() {
        if (!run_.ShownFrame()) return;
        // A side whose solve bound draws none of its own pieces: its points are where the solve
        // stopped. It is drawn all the same, so that what the two sides share (the chassis outline,
        // the rack, the bar, the arrow) and the other side's joints, which the right side's drawing
        // draws, stay; the drawing and the chassis call are told.
        v.WheelNotPlaced[s] = run_.StepSideBound[s];
        SkipOnFault([&] {
            const double roll = Checked((2 * s - 3) * run_.points.Roll / K);
            double leftColourCopy = run_.LeftColorOut;
            run_.drawing.DrawSuspensionView(static_cast<std::int16_t>(s), run_.RightColor, run_.LeftColor,
                                            run_.LeftLowerJointX, run_.LeftLowerJointY, run_.LeftUpperJointX,
                                            run_.LeftUpperJointY, run_.RightColorOut, leftColourCopy, run_.RightSign,
                                            run_.CenterLinkSteering, run_.TravelSensorUsed, run_.RollBarUsed,
                                            run_.ViewColumnX, run_.ViewColumnY, roll);
            run_.LeftColorOut = CInt(leftColourCopy);
        });
    }

    AnalysisRun& run_;
    PointTable& P;
    const PointTable& S;
    AnalysisValues& v;
    Kernel& k;
    const int s;
    const int o;
    const bool strut;
};

}  // namespace

void AnalysisSteps::SideResults(AnalysisRun& run) { SideResultsStep(run).Run(); }

}  // namespace kv
