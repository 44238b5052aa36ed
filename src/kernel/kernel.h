#pragma once
// The geometry kernel: operations on the working point table by point number. Results go into the
// caller's variables (by reference) or into point rows.
//
// It works on the model's point tables: PointXYZ, RightPointXYZ where an operation asks for the
// reference table, the per-side HalfTrack, TireDiameter, Camber and StaticToe, WheelCentres, Dive,
// LinkLengthsSq and SolveStatus; and reads SuspensionType and SuspensionSubType from the session
// and ViewFromFront from the preferences. The kernel's own state (the rotation cache, the plane
// coefficients, the three-sphere working storage, RootFlipFlag, the wheel-point distance tables and
// the solid-axle roll-centre results) lives in the Kernel object, kept for the whole program run;
// the operations are therefore not reentrant.
//
// Arithmetic that leaves the real numbers raises kv::RunFault (Division by zero, Overflow, Invalid
// procedure call, Subscript out of range) to the caller. Only LocatePointFromThreeDistances traps
// faults inside itself: a failing statement leaves its target as it was and the next one runs.

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

#include "kernel/line_2d.h"
#include "model/bounded_array.h"
#include "model/point_table.h"
#include "model/point_tables.h"
#include "model/preferences.h"
#include "model/session.h"

namespace kv {

// A per-side value: element 1 the right side, 2 the left.
using SideValues = BoundedArray<double, 1, 2>;

// Three coordinates of a constructed point.
struct XYZ {
    double X = 0;
    double Y = 0;
    double Z = 0;
    bool operator==(const XYZ&) const = default;
};

// Arcsine in radians: the arctangent form for |x| < 1, +-1.570795 at exactly +-1, 0 beyond.
double ArcSin(double x);
// Roll stiffness of an axle: 12 r^2 (s t^2 + k1 k2 / (k1 + k2)), 0 when k1 + k2 is 0.
float SeriesRate(float k1, float k2, float r, float s, float t);

class Kernel {
  public:
    // The three parts of the model must outlive the kernel.
    Kernel(PointTables& points, const Session& session, const UserPreferences& prefs);

    // ---- Point-table primitives ----

    // P(target) = P(source) + (offsetX, offsetY, offsetZ); source and target may be the same point.
    void OffsetPoint(double source, double offsetZ, double offsetY, double offsetX, double target);
    // P(target) = the source point rotated about the centre point (centre 0: about the origin) by A in
    // the Z-Y plane, then B in the Z-X plane, then C in the Y-X plane. refresh 1 recomputes the cached
    // sines and cosines from the angles; any other value rotates with the cached ones.
    void RotatePointAbout(double centre, double source, double angleA, double angleB, double angleC, double target,
                          int refresh);
    // The sines and cosines RotatePointAbout turns by, kept between calls.
    struct RotationCache {
        double cosA = 0, cosB = 0, cosC = 0, sinA = 0, sinB = 0, sinC = 0;
        // The bits of the angle each pair was taken of, while it holds that angle's (an iteration
        // pitches by the same angle twice, and places the axle with the last trial's angles).
        std::uint64_t bitsA = 0, bitsB = 0, bitsC = 0;
        bool heldA = false, heldB = false, heldC = false;
    };
    // What refresh 1 does: the sines and cosines of the three angles.
    void TakeRotation(double angleA, double angleB, double angleC);
    const RotationCache& Rotation() const { return rotation_; }
    // (dx, dy, dz) turned by a rotation: A in the Z-Y plane, then B in Z-X, then C in Y-X.
    [[gnu::always_inline]] static void Turn(const RotationCache& c, double dx, double dy, double dz, double& x,
                                            double& y, double& z) {
        const double z1 = c.cosA * dz + c.sinA * dy;
        const double y1 = c.cosA * dy - c.sinA * dz;
        z = c.cosB * z1 + c.sinB * dx;
        const double x1 = c.cosB * dx - c.sinB * z1;
        y = c.cosC * y1 - c.sinC * x1;
        x = c.cosC * x1 + c.sinC * y1;
    }
    // RotatePointAbout(0, source, angles, target, refresh), then OffsetPoint(target, offsets, target):
    // an axle point carried with the axle.
    void RotateAndOffset(int source, double angleA, double angleB, double angleC, int target, int refresh,
                         double offsetZ, double offsetY, double offsetX);
    double PointDistanceSquared(double p, double q) const;
    // The same for whole point numbers, which need no rounding.
    double PointDistanceSquared(int p, int q) const {
        const auto& a = tables_->PointXYZ.Point(q);
        const auto& b = tables_->PointXYZ.Point(p);
        const double dx = a[kX] - b[kX];
        const double dy = a[kY] - b[kY];
        const double dz = a[kZ] - b[kZ];
        return Checked(dx * dx + dy * dy + dz * dz);
    }
    double PointNormSquared(double p) const;
    // result = the distance of the measured point from the line base-lineEnd, from the squared line
    // length |lineEnd - base|^2 and the squared point distance |measured - base|^2 the caller gives.
    // Point numbers 1 to 60.
    void PointLineDistance(double lineLengthSq, double pointDistanceSq, int base, int lineEnd, int measured,
                           double& result) const;
    // The angle of the segment from q to p: view 1 the side view (X against Y), else the front view
    // (Z against Y). degrees above 0 gives degrees (57.296 a radian, no quadrant correction), else
    // radians with pi added when the segment does not point along +h. A segment upright in the view
    // (CountAsUpright) is a quarter turn the way it runs: 90 degrees or pi/2 when it runs up (or is a
    // point), -90 or -pi/2 when it runs down. reference 1 takes q from the reference table.
    double SegmentAngle(double p, double q, int view, int degrees, int reference) const;
    // The direction of the line common to the planes (o, p, q) and (o, p, r): D(p) scaled by the
    // signed volume D(q) . (D(r) x D(p)), D(k) = P(k) - P(o). Point numbers 1 to 110.
    void PlaneIntersectionDirection(int o, int p, int q, int r, double& outX, double& outY, double& outZ) const;
    // The same for point numbers of the table's first 110 when every value stays finite; false
    // (the outputs then undefined) where PlaneIntersectionDirection would raise a fault.
    bool PlaneIntersectionDirectionQuick(int o, int p, int q, int r, double& outX, double& outY, double& outZ) const;
    // Two points of the intersection line of plane (a1, a2, a3) and plane (b1, b2, b3): the first at
    // X = 0 (the front view's crossing of the two planes' lines there), the second at Z =
    // HalfTrack(side) (the side view's). Where the line does not reach such a plane (it runs parallel
    // to it, or the planes are parallel and there is no line) the crossing of that view is at
    // infinity: its target gets the plane's own coordinate and 0 for the other two, and
    // FrontCrossingDirection or SideCrossingDirection the direction of the planes' lines in that
    // view (parallel there); each is empty where its crossing is a point.
    void IntersectTwoPlanes(double a1, double a2, double a3, double b1, double b2, double b3, int firstTarget,
                            int secondTarget, int side);
    // As IntersectTwoPlanes, with the first plane through r perpendicular to the line p-q.
    void IntersectNormalPlaneWithPlane(double p, double q, double r, double b1, double b2, double b3, int firstTarget,
                                       int secondTarget, int side);

    // ---- Three-sphere location ----

    // Places the target at squared distances distSq1..3 from the three centres, taking the root nearer
    // (L1 distance) the reference point, the farther one when RootFlipFlag is 1, and keeping the target
    // on the side of its centres' plane that sideRef gives (sideMode 1 or 2). Spheres that do not meet
    // leave the reference position and set SolveStatus to centre1, as do collinear centres.
    void LocatePointFromThreeDistances(double centre1, double centre2, double centre3, double distSq1, double distSq2,
                                       double distSq3, double reference, double target, int sideMode, double sideRef);
    // LocatePointFromThreeDistances(centres, distances, reference, target, 0, 0) for whole point
    // numbers, which need no rounding.
    void LocatePointFromThreeRows(int centre1, int centre2, int centre3, double distSq1, double distSq2, double distSq3,
                                  int reference, int target);
    // Places the target as LocatePointFromThreeDistances does, for a point that rides on one rigid
    // body with the centres' plane's side it lies on kept: on the side `sideRef` gives (SideOfCentres
    // of its static twin: positive, negative, or 0 for no side), and off the plane by as much as the
    // spheres put it, however little. The tangent rule would lay a point a few hundredths off the
    // plane on it, and the nearer root may be the mirrored one where the two lie closer together
    // than the step moves them: a body whose point stands that near the plane (a strut's knuckle a
    // tenth long) would turn by it.
    void LocatePointOnItsSide(int centre1, int centre2, int centre3, double distSq1, double distSq2, double distSq3,
                              int reference, int target, double sideRef);
    // The side of the plane through points a, b and c that point d lies on: the triple product
    // (b - a) x (c - a) . (d - a), whose sign no rigid motion of the four points changes.
    double SideOfCentres(int a, int b, int c, int d) const;

    // Working storage of the three-sphere location, overwritten by every call (a statement that fails
    // leaves the value of the previous call). The fields stand in the order the steps write them: a
    // location that ends early has written a leading part.
    struct LocateScratch {
        double C[3][3] = {};  // centre coordinates, (centre, X/Y/Z)
        double N[3] = {};     // squared norms of the centres
        double M[3][4] = {};  // sphere differences: X, Y, Z coefficients | right-hand side
        double rowSize[3] = {};
        double det[3] = {};         // 2 x 2 determinants of rows 1 and 2 eliminating Y-Z, X-Z, X-Y
        int param = 2;              // coordinate that parametrises the line of solutions
        double lineOffset[3] = {};  // line of solutions: coordinate = offset + slope * parameter
        double lineSlope[3] = {};
        double A = 0, B = 0, Cq = 0, disc = 0;
        double tangentDisc = 0;  // the discriminant as the Z elimination gives it, for the tangent rule
        double root[2][3] = {};
        double e1 = 0, e2 = 0;
        double tested = 0;
        bool operator==(const LocateScratch&) const = default;
    };

    // What the locations leave in their working storage; the count of locations that placed their
    // target in plain arithmetic, which leaves the storage as a function of the call's own values
    // (every field but the side test's, which a location without a side test does not write). A
    // caller that would repeat such a run of locations may give back what the run left instead.
    const LocateScratch& LocateWorkingStorage() const { return locate_; }
    void RestoreLocateWorkingStorage(const LocateScratch& s) {
        const double tested = locate_.tested;
        locate_ = s;
        locate_.tested = tested;
    }
    std::uint64_t QuickPlacements() const { return quickPlacements_; }
    // Gives back the rotation a repeated sequence of rotations would take.
    void RestoreRotation(const RotationCache& c) { rotation_ = c; }

    // ---- Wheel points and toe ----

    // Builds the wheel centre and the spindle point from the knuckle (first, second, third), the tire,
    // half track, camber and toe of the side, and keeps their squared distances from the knuckle points.
    void PlaceWheelPoints(double first, double second, double third, int wheelCentre, int spindle, int side);
    // Locates the moved spindle point and wheel centre from the moved knuckle and returns the moved
    // camber and toe (degrees); updates ScrubTerm(side).
    void ComputeToeAngle(double first, double second, double third, int movedWheelCentre, int movedSpindle,
                         int staticWheelCentre, int staticSpindle, double& camber, double& toe, int side);

    // ---- Links of no length ----

    // Whether a link (an arm, a link, a tie rod) between the points `end1` and `end2` has a length:
    // not CountAsNoLength of the distance between its ends against the farther end's distance from
    // the origin (its ends are not one point but for rounding). Asked of points as they stand at a
    // step; a part as typed is judged by PartHasLength, which asks this too. A link of no length
    // locates nothing, and no figure is worked from it.
    static bool LinkHasLength(const XYZ& end1, const XYZ& end2);
    // The same for two rows of a point table, and for two rows of the working point table.
    static bool LinkHasLength(const PointTable& P, int end1, int end2);
    bool LinkHasLength(int end1, int end2) const { return LinkHasLength(tables_->PointXYZ, end1, end2); }
    // Whether a part of an end (an arm, a link, a knuckle, a rod) whose ends are typed at `end1` and
    // `end2`, in the units whose length factor is `lengthFactor`, has a length: LinkHasLength, and its
    // ends lie further apart than kShortestPart (times the length factor), beyond the rounding of the
    // typed figures, so that one length decides alike in both units. A part shorter than that
    // places what it carries from ends too near for the solve to tell its direction. The one
    // judgement of a part's length, made once for each end as it is typed (links_of_no_length.h);
    // the solve and the instant centres take it (AxleLinkHasLength).
    static bool PartHasLength(const XYZ& end1, const XYZ& end2, double lengthFactor);
    // A solid axle's links as the run judged them (PartHasLength), by the link solver's numbering:
    // 1 and 2 the right lower and upper links, 3 and 4 the left ones, 5 the lateral bar (a three-link
    // axle's lateral link in its upper slot). A link of no length locates nothing: the solve cannot
    // assemble the axle, and its pair has no instant centre.
    std::array<bool, 6> AxleLinkHasLength{true, true, true, true, true, true};

    // ---- Solid axle: roll centre, link point set and mount links ----

    // Roll centre and side-view instant centres of the static (phase other than 1) or moved (phase 1)
    // solid axle, from the axle point set. Every static phase leaves the static roll centre in
    // RollCenterA and RollCenterB (types 5 to 7 with the gain-pass flag too, so that a reference step
    // files what it computed); height and lateral get the phase's own values, empty where the roll
    // axis has no point at X = 0 (both pairs of links parallel in the top view).
    void CalcAxleRollCenter(int phase, std::optional<double>& height, std::optional<double>& lateral, int gainPass);
    // Carries the source point with the segment first-second (second from the reference table) onto
    // the moved segment third-fourth, in the side view.
    void PlacePointByAngles(int first, int second, int third, int fourth, int source, int target);
    // Assembles the solid-axle link point set in the right table from the two side tables.
    void BuildAxleLinkPoints(PointTable& right, PointTable& left);
    // Squared distances of each mount carried by a suspension member to three points of that member.
    void StoreMountLinkLengths(int shockUsed, int rollBarUsed, int travelSensorUsed, int springKind);

    // ---- Module-level state ----

    // When 1 the three-sphere location takes the root farther from the reference.
    std::int16_t RootFlipFlag = 0;

    // Per-side values of the wheel points: the lateral offset the run takes off the scrub term (set
    // by the run's per-side set-up), the spindle length (PlaceWheelPoints) and the scrub term
    // (ComputeToeAngle).
    SideValues RunAxleDiff;
    SideValues SpindleLength;
    SideValues ScrubTerm;

    // Squared distances of knuckle points (by point number) from the spindle point and the wheel centre.
    BoundedArray<double, 0, 120> SpindleEndDistSq;
    BoundedArray<double, 0, 120> WheelCentreDistSq;

    // Where the last intersection line (IntersectTwoPlanes, IntersectNormalPlaneWithPlane) meets its
    // planes at infinity: the direction of the planes' lines in the front view (Z, Y), pointing
    // inboard (towards -Z), and in the side view (X, Y), pointing towards +X; empty where the
    // crossing is a point.
    std::optional<ViewDirection> FrontCrossingDirection;
    std::optional<ViewDirection> SideCrossingDirection;

    // Independent types: a side's front-view instant centre at infinity (its arm lines parallel in
    // front view) is no point: InstantCentres then holds 0 in Y and Z, and this the arm lines'
    // direction (lateral, rise) as FrontCrossingDirection gives it. Solid axles: a link pair's
    // side-view centre at infinity (its links parallel in side view): InstantCentres then holds the
    // nudged crossing, and this the links' direction (fore and aft, rise) from the axle towards the
    // chassis. Moved, then static.
    BoundedArray<std::optional<ViewDirection>, 1, 2> InstantCentreDirections;
    BoundedArray<std::optional<ViewDirection>, 1, 2> InstantCentreDirectionsB;
    // Independent types: a side's side-view instant centre at infinity (its arm lines parallel in
    // side view): the arm lines' direction (fore-aft, rise) as SideCrossingDirection gives it; the
    // side's SideViewCentres then hold 0. Empty where the centre is a point.
    BoundedArray<std::optional<ViewDirection>, 1, 2> SideViewDirections;

    // The static roll centre: lateral position and height (a solid axle's from its links, an
    // independent end's from the roll-centre slopes). Empty where there is none: the two lines
    // that give it are parallel.
    std::optional<double> RollCenterA = 0.0;
    std::optional<double> RollCenterB = 0.0;
    // Side-view instant centres of link pairs 1 and 2 (elements 1 and 2): moved and static.
    BoundedArray<XYZ, 1, 2> InstantCentres;
    BoundedArray<XYZ, 1, 2> InstantCentresB;
    // Solid axles: whether link pair k locates its side-view centre, moved and static: false where
    // a link of the pair has no length (CountAsNoLength). Such a pair has no centre (InstantCentres
    // holds 0 and InstantCentreDirections none), and nothing is worked from it or drawn to it.
    BoundedArray<bool, 1, 2> InstantCentreLocated{true};
    BoundedArray<bool, 1, 2> InstantCentreLocatedB{true};
    // Top-view intersection points of the lower and the upper links: moved, then static.
    XYZ AxleLinkPoints;
    XYZ AxleLinkLineC;
    XYZ AxleLinkLineB;
    XYZ AxleLinkLineA;
    // Line points shared with the drawing; the roll-centre construction uses them for the lateral link
    // and the roll axis.
    Point2D LineA;
    Point2D LineB;

  private:
    using Plane = std::array<double, 4>;  // nx, ny, nz, d: nx X + ny Y + nz Z + d = 0

    // What the plain-arithmetic location keeps of the part that depends on the centres'
    // coordinates only, beside the values it leaves in its scratch (quick_): whether that part is
    // whole, and what the working storage has no field for.
    struct LocateCentres {
        bool valid = false;
        bool degenerate = false;
        double determinantLimit = 0;  // the limit `degenerate` was judged by (it follows the units)
        int order[3] = {};            // the sphere pair of each ordered row
        double delta = 0;
    };
    // How a location ended: not done here (the call needs the statement-by-statement steps), the
    // reference kept (no solution), or a root placed.
    enum class LocateEnd { NotQuick, Kept, Placed };
    LocateEnd LocateQuickly(const double (&centre)[3], const double (&L)[3], double reference, double target);
    // The centres' part of a location in plain arithmetic, into quick_ and the kept elimination;
    // false where it needs the statement-by-statement steps.
    bool TakeCentresQuickly(const double (&centre)[3]);
    // The same two from whole point numbers (rows), which need no rounding.
    LocateEnd LocateRowsQuickly(int c0, int c1, int c2, const double (&L)[3], int refRow, int targetRow);
    bool TakeCentreRowsQuickly(int c0, int c1, int c2);
    // The target's part, from the centres TakeCentresQuickly took last.
    LocateEnd PlaceFromCentres(const double (&L)[3], int refRow, int targetRow);
    // LocatePointOnItsSide past a location that ended otherwise than with two roots from the plain
    // arithmetic: the steps statement by statement where it needs them, the side of the placed
    // point worked out from the centres, and a point the tangent rule laid on the plane put back off
    // it by its own distance.
    [[gnu::noinline]] void PlaceOnItsSideSlowly(const std::array<int, 3>& rows, const double (&L)[3], LocateEnd end,
                                                int reference, int target, double sideRef);
    // A location without a side test, as LocatePointFromThreeDistances(centre, L, reference,
    // target, 0, 0) makes it. `centresTaken`: the caller's last location was one of these from the
    // same centres that answered true, and no row but its target has changed since; the centres'
    // elimination is then taken as that location left it. Answers whether the next location from
    // these centres may do the same: it ran in plain arithmetic and its target is none of them.
    bool LocateWithoutSideTest(const double (&centre)[3], const double (&L)[3], int reference, int target,
                               bool centresTaken);
    LocateEnd LocateStatementByStatement(const double (&centre)[3], const double (&L)[3], double reference,
                                         double target);
    void WriteRoot(double target, int n);
    void WriteFartherRoot(double target);
    void KeepSide(const double (&centre)[3], double target, int sideMode, double sideRef);
    void KeepSideStatementByStatement(const double (&centre)[3], double target, int sideMode);

    // The cached rotation of a point about the origin in plain arithmetic; false, with nothing
    // written, when a value leaves the real numbers.
    bool RotateAboutOriginQuickly(int source, double& x, double& y, double& z) const;
    void RotateStatementByStatement(double centre, double source, double target);

    // The plane through three points: normal (P1 - P2) x (P3 - P2), constant -normal . P2.
    Plane PlaneThroughPoints(double p1, double p2, double p3) const;
    void WriteIntersectionLine(int firstTarget, int secondTarget, int side);
    // Side-view instant centre of link pair k; lower and upper slot offsets 0 or 10.
    void AxleInstantCentre(bool moved, int k, int lowerOffset, int upperOffset);
    // Two links count as parallel when the sine of their angle is within the link solve's tightest
    // tolerance (.01 %): the moved axle is placed no nearer than that, so links parallel as entered
    // stay parallel at rest and in every motion that keeps them so, and links that far from parallel
    // cross more than 10000 times their spacing away.
    static double LinksParallelShare();
    // Whether the line through a and b counts as parallel to the plane X = 0 (the axle's plane), by
    // the links' share: it has no point there. Points that coincide give no line and count so.
    static bool AxisParallelToAxle(const XYZ& a, const XYZ& b);
    // Where two links cross in the top view, with their mean side-view height there. Links parallel
    // in the top view meet at infinity: `direction` then holds the way they run, per unit of X (the
    // mean side-view rise and the top-view lateral run), and `point` their nudged crossing, which the
    // drawing marks. Links that both run straight across the car meet at infinity across it, and a
    // link with no height at the crossing (it stands straight up there) gives none: `locates` is then
    // false, no roll axis is built from them, and `point` is only a place for the drawing's mark.
    struct LinkCrossing {
        XYZ point;
        std::optional<XYZ> direction;
        bool locates = true;
    };
    LinkCrossing AxleLinkCrossing(int end1a, int end1b, int end2a, int end2b);

    PointTables* tables_;
    const Session* session_;
    const UserPreferences* prefs_;

    RotationCache rotation_;
    Plane planeA_{};
    Plane planeB_{};
    Plane knucklePlane_{};
    LocateScratch locate_;
    std::uint64_t quickPlacements_ = 0;
    LocateScratch quick_;  // the plain-arithmetic location's own working values
    LocateCentres locateCentres_;
    int quickCentreRows_[3] = {};  // the rows of the centres TakeCentresQuickly took last
    // 2-D scratch of the roll-centre construction.
    Point2D line1a_, line1b_, line2a_, line2b_, crossing1_, crossing2_;

    // The static roll-centre construction, kept for the same static axle (every solve of a run starts
    // from it): its key and what it leaves.
    static constexpr int kStaticAxleRows[] = {71, 72, 73, 74, 81, 82, 83, 84, 100, 101};
    // The static rows, the lateral link's moved axle end and the two wheel centres' Z, bit for bit.
    using StaticRollCentreKeyBits = std::array<std::uint64_t, 3 * std::size(kStaticAxleRows) + 5>;
    struct StaticRollCentre {
        bool valid = false;
        StaticRollCentreKeyBits key{};
        int type = 0;
        int gainPass = 0;
        std::optional<double> height, lateral;
        std::optional<double> rollCenterA, rollCenterB;
        BoundedArray<XYZ, 1, 2> instantCentresB;
        BoundedArray<std::optional<ViewDirection>, 1, 2> instantCentreDirectionsB;
        BoundedArray<bool, 1, 2> instantCentreLocatedB{true};
        XYZ axleLinkLineA, axleLinkLineB;
        Point2D lineA, lineB;
    } staticRollCentre_;
    void StaticRollCentreKey(StaticRollCentreKeyBits& key, int gainPass) const;
    void CalcAxleRollCenterAnew(int phase, std::optional<double>& height, std::optional<double>& lateral, int gainPass);
};

// Whether a side-view instant centre x ahead of the wheel and h above the ground (or the way x, h
// that parallel arms or links run) stands on the wheel's vertical, by CountAsUpright, for every
// type: the line from the ground point to it counts as upright, so its anti-dive and anti-squat are
// no finite figure and its place is the wheel's own.
bool OnTheWheelsVertical(double x, double h);

}  // namespace kv
