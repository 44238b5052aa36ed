// The solid-axle link solver: chassis motion, the iteration on the axle's lateral offset, the rigid
// axle transform, the wheel-height correction, the drive line, the axle steer and the moved roll
// centre.
//
// Point roles in the solver's set (built in the right table by BuildAxleLinkPoints, worked on in
// PointXYZ): 70 and 80 the static wheel centres, 90 and 91 the moved ones; 71/72 and 81/82 the axle
// ends of the lower and upper links on the right and on the left, 73/74 and 83/84 their chassis
// ends, 77/78 and 87/88 the moved axle ends; 75 and 85 height anchors 500 inches down under 71 and
// 81; 92, 93 and 98 working points; 100-101 the lateral link of types 5 to 7 and 102 its moved axle
// end; 57, 59 and 58 the drive line's chassis end, axle end and moved axle end; 115 and 116 the Watts
// link's chassis points.

#include "kernel/link_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "kernel/kernel_constants.h"
#include "kernel/solver_display.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

using namespace kernel;

namespace {

constexpr int kPrefConvergenceLimit = 22;  // "3 Link Convergence Limit, %"
constexpr int kPrefMaxAttempts = 23;       // "3 Link Max Calc. Attempts"

constexpr float kLeastMinimumStep = 0.005f;
constexpr float kMaximumStep = 0.1f;
constexpr float kStartBestError = 999.0f;
// The best error holds this after the best offset was restored: the next trial is the pass's last.
constexpr float kBestRestored = 99999.0f;
constexpr int kMaxReversals = 7;
// The drive line's axle end lies this fraction of the tire diameter behind and above the axle.
constexpr double kDriveLineFraction = 2.8;

void SetRow(PointTable& t, int p, double x, double y, double z) {
    t(p, kX) = x;
    t(p, kY) = y;
    t(p, kZ) = z;
}

void CopyRow(PointTable& dst, int to, const PointTable& src, int from) {
    const std::array<double, 4>& a = src.Point(from);
    std::array<double, 4>& b = dst.Point(to);
    b[kX] = a[kX];
    b[kY] = a[kY];
    b[kZ] = a[kZ];
}

double Sgn(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

// Two lengths held in single precision that are the same or next to each other there.
bool AdjacentSingles(double a, double b) {
    const float x = static_cast<float>(a);
    const float y = static_cast<float>(b);
    return x == y || std::nextafter(x, y) == y;
}

// The X, Y and Z of some rows, bit for bit; and whether the rows still hold them.
template <std::size_t N, std::size_t M>
void RowBits(const PointTable& P, const int (&rows)[M], std::array<std::uint64_t, N>& bits) {
    static_assert(N == 3 * M);
    for (std::size_t r = 0; r < M; ++r) {
        const std::array<std::uint64_t, 3> row = P.PointBits(rows[r]);
        std::copy(row.begin(), row.end(), bits.begin() + 3 * r);
    }
}
template <std::size_t N, std::size_t M>
bool RowsHold(const PointTable& P, const int (&rows)[M], const std::array<std::uint64_t, N>& bits) {
    static_assert(N == 3 * M);
    for (std::size_t r = 0; r < M; ++r) {
        const std::array<double, 4>& row = P.Point(rows[r]);
        for (int col = kX; col <= kZ; ++col) {
            if (bits[3 * r + (col - kX)] != std::bit_cast<std::uint64_t>(row[col])) return false;
        }
    }
    return true;
}

}  // namespace

double AxleLinkInclination(const PointTable& P, int type, int link) {
    // By link number: the moved axle end, the chassis end, and whether the link is an upper one.
    struct Ends {
        int axle, chassis;
        bool upper;
    };
    static constexpr Ends kEnds[] = {
        {77, 73, false}, {78, 74, true}, {87, 83, false}, {88, 84, true}, {102, 101, true}};
    if (link < 1 || link > kAxleLateralBar) throw RunFault(FaultCode::SubscriptOutOfRange);
    const Ends& e = kEnds[link - 1];
    const double rise = e.upper ? Checked(P(e.axle, kY) - P(e.chassis, kY)) : Checked(P(e.chassis, kY) - P(e.axle, kY));
    const int across = link == AxleLateralLink(type) ? kZ : kX;
    const double run = Checked(P(e.axle, across) - P(e.chassis, across));
    // A link level within what the solve places the axle to (the links' parallel test against the
    // horizontal) is level: at rest a level link reads 0, not the sign of the solve's last digits.
    if (CountAsParallel(rise, Sqr(Checked(rise * rise + run * run)), LinkSolver::ToleranceForIndex(0))) return 0;
    return ViewInclination(rise, run);
}

LinkSolver::LinkSolver(Kernel& kernel, Model& model, SolverDisplay& display, std::function<void()> yield)
    : kernel_(&kernel), model_(&model), yield_(std::move(yield)), display_(&display) {}

double LinkSolver::ToleranceForIndex(int index) {
    switch (std::max(index, 0)) {
        case 0: return 0.0001;
        case 1: return 0.0002;
        case 2: return 0.0005;
        default: return (index + 1) * 0.001;
    }
}

double LinkSolver::ToleranceInUse(const UserPreferences& prefs) {
    return ToleranceForIndex(prefs.Preferences[kPrefConvergenceLimit]);
}

int LinkSolver::AttemptLimitForIndex(int index) { return (std::max(index, 0) + 1) * 5; }

float LinkSolver::MinimumStep(double tolerance) {
    const float step = CSng(8 * tolerance);
    return step < kLeastMinimumStep ? kLeastMinimumStep : step;
}

std::string LinkSolver::IterationWarningText(double tolerance, int attemptLimit) {
    return Format(tolerance * 100, "##.00") + "% in" + Str(attemptLimit);
}

void LinkSolver::SolveLinkSuspension(double dive, double roll, WheelCentreTable& wheelCentres,
                                     const BoundedArray<double, 1, 2>& tireDiameter,
                                     const BoundedArray<double, 1, 2>& halfTrack,
                                     std::optional<double>& rollCentreHeight, std::optional<double>& rollCentreLateral,
                                     std::int16_t gainPass, std::int16_t runMode, std::int16_t animationFrameDrawn,
                                     std::int16_t shownEnd) {
    summary_ = LinkSolveSummary{};
    std::optional<double> height = rollCentreHeight;
    std::optional<double> lateral = rollCentreLateral;
    bool found = true;
    try {
        Solve(dive, roll, wheelCentres, tireDiameter, halfTrack, height, lateral, gainPass, runMode,
              animationFrameDrawn, shownEnd);
    } catch (const SolveFailed&) {
        found = Fail(wheelCentres, tireDiameter, halfTrack, height, lateral, gainPass);
    } catch (const RunFault&) {
        found = Fail(wheelCentres, tireDiameter, halfTrack, height, lateral, gainPass);
    }
    rollCentreHeight = found ? height : std::nullopt;
    rollCentreLateral = found ? lateral : std::nullopt;
}

void LinkSolver::Solve(double dive, double roll, WheelCentreTable& wc, const BoundedArray<double, 1, 2>& tireDiameter,
                       const BoundedArray<double, 1, 2>& halfTrack, std::optional<double>& rcHeight,
                       std::optional<double>& rcLateral, std::int16_t gainPass, std::int16_t runMode,
                       std::int16_t animationFrameDrawn, std::int16_t shownEnd) {
    Kernel& k = *kernel_;
    Model& m = *model_;
    PointTables& t = m.points;
    PointTable& P = t.PointXYZ;
    PointTable& R = t.RightPointXYZ;
    PointTable& L = t.LeftPointXYZ;
    auto& lengths = t.LinkLengthsSq;
    auto dist = [&](int p, int q) { return k.PointDistanceSquared(p, q); };

    // ---- Preparation ----

    // The lateral-link variant (0 with a Watts link), and no warning yet.
    type_ = m.session.SuspensionType;
    watts_ = m.session.SuspensionSubType > 1;
    variant_ = watts_ ? 0 : m.session.SuspensionSubType;
    lateralAngled_ = false;
    const bool lateralBar = HasLateralBar(type_);
    t.IterationErrorText.clear();

    // Tolerance, attempt limit and the step bounds.
    tolerance_ = ToleranceInUse(m.prefs);
    attemptLimit_ = AttemptLimitForIndex(m.prefs.Preferences[kPrefMaxAttempts]);
    // The lateral offset is a length: its steps are inches times the length factor, so that the
    // iteration takes the same steps in either unit.
    const float minStep = CSng(MinimumStep(tolerance_) * m.prefs.LengthFactor);
    const float maxStep = CSng(kMaximumStep * m.prefs.LengthFactor);
    // The warning is worded when a solve ends outside the tolerance, once for each tolerance and
    // attempt limit.
    auto warning = [&]() -> const std::string& {
        if (!warning_.valid || warning_.tolerance != tolerance_ || warning_.attemptLimit != attemptLimit_) {
            warning_.text = IterationWarningText(tolerance_, attemptLimit_);
            warning_.tolerance = tolerance_;
            warning_.attemptLimit = attemptLimit_;
            warning_.valid = true;
        }
        return warning_.text;
    };

    // Static wheel centres: at the tire radius over the half track; the left one at negative Z in
    // the solver's set, as a positive lateral distance in the wheel-centre table.
    for (int side = 1; side <= 2; ++side) {
        const double y = Checked(tireDiameter(side) / 2);
        const double z = halfTrack(side);
        wc(side, kX) = 0;
        wc(side, kY) = y;
        wc(side, kZ) = z;
        SetRow(R, side == 1 ? 70 : 80, 0, y, z);
        SetRow(side == 1 ? R : L, 21, 0, y, z);
    }
    R(80, kZ) = -R(80, kZ);

    // The drawing is prepared while the solve runs, for an interactive step that will be shown.
    const Animation& anim = m.animation;
    const bool otherEndOfBothEnds =
        m.session.CurrentEnd != shownEnd && anim.AnimationStep != 0 && anim.BothEndsFlag != 0;
    if (runMode == kRunInteractive && gainPass != 1 && !otherEndOfBothEnds &&
        (animationFrameDrawn == 1 || anim.AnimationStep == 0)) {
        const int end = m.session.CurrentEnd;
        display_->SetupViewAndDrawChassis(1, halfTrack(2), Val(m.specs.PointSpecText(end, 35, 3)), tireDiameter(2),
                                          halfTrack(1), Val(m.specs.PointSpecText(end, 35, 0)), tireDiameter(1), 0.0,
                                          rcLateral, 0);
    }

    k.BuildAxleLinkPoints(R, L);
    CopyRow(R, 90, R, 73);
    CopyRow(R, 91, R, 83);
    CopySetToWorkingTable(false);

    // The drive line, from the axle end behind and above the axle at the static shaft angle.
    {
        const double diameter = tireDiameter(1);
        const double length = t.SideInputC;
        t0_ = Checked(t.SideInputA + t.AxleAngle);
        const double angle = t0_ / kDegreesPerRadian;
        const double x59 = Checked(-diameter / kDriveLineFraction);
        const double y59 = Checked(diameter / kDriveLineFraction);
        const double x57 = Checked(x59 - length * Cos(angle));
        const double y57 = Checked(y59 + length * Sin(angle));
        for (PointTable* table : {&R, &L, &P}) {
            SetRow(*table, 59, x59, y59, 0);
            SetRow(*table, 57, x57, y57, 0);
        }
    }

    k.CalcAxleRollCenter(0, rcHeight, rcLateral, gainPass);

    // Static squared lengths.
    lengths(1) = dist(71, 73);
    lengths(2) = dist(72, 74);
    lengths(3) = dist(81, 83);
    lengths(4) = dist(82, 84);
    s71_75_ = dist(71, 75);
    s71_72_ = dist(71, 72);
    s71_82_ = dist(71, 82);
    s70_71_ = dist(70, 71);
    s70_72_ = dist(70, 72);
    s70_82_ = dist(70, 82);
    s80_71_ = dist(80, 71);
    s80_72_ = dist(80, 72);
    s80_81_ = dist(80, 81);
    s80_82_ = dist(80, 82);
    s81_72_ = dist(81, 72);
    s81_82_ = dist(81, 82);
    s81_85_ = dist(81, 85);
    s82_72_ = dist(82, 72);

    // The lateral link as entered, before the motion: the bar's squared length, and whether the
    // lateral link (the bar, or a three-link's link in its upper-link slot) has a length, so that
    // its angle can be measured where the solve leaves it.
    const LateralLinkEnds lateral = LateralLinkOf(type_);
    if (lateralBar) t.LinkSolveValue = dist(100, 101);
    // A link of no length locates nothing: the axle cannot be assembled. Its length is the one its
    // ends were typed with, as the run judged it (Kernel::AxleLinkHasLength); the solve keeps it as
    // the axle moves. The lateral link (in the upper-link slot 2 or 4 of a three-link axle, or the
    // bar, slot 5) is measured where the solve leaves it only when it has a length.
    const int lateralSlot = AxleLateralLink(type_);
    const auto& judged = k.AxleLinkHasLength;
    lateralAngled_ = lateralSlot != 0 && judged[static_cast<std::size_t>(lateralSlot)];
    const bool linksHaveLength =
        judged[1] && judged[2] && judged[3] && judged[4] && (!lateralBar || judged[kAxleLateralBar]);

    // The lateral link's chassis end before the motion.
    lateralZ0_ = P(lateral.chassis, kZ);
    lateralY0_ = P(lateral.chassis, kY);

    // The chassis rolls about the mean wheel-centre height.
    t.RollAxisHeight = Checked((wc(2, kY) + wc(1, kY)) * 0.5);
    MoveChassis(dive, roll);
    CopySetToWorkingTable(true);

    z75_ = P(75, kZ);
    z80_ = P(80, kZ);
    z85_ = P(85, kZ);
    x80_ = P(80, kX);
    y80_ = P(80, kY);

    // ---- Passes ----

    staticAngleHeld_ = false;
    double previousError = 0;
    float bestOffset = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        summary_.passes = pass;

        // A link of no length, or a zero wheel-centre value or distance between the axle's points:
        // the axle cannot be assembled.
        if (!linksHaveLength) throw SolveFailed{};
        const double validity[] = {wc(1, kY), wc(1, kZ), wc(2, kY), wc(2, kZ), s71_75_, s80_71_,
                                   s71_72_,   s80_72_,   s81_72_,   s81_85_,   s80_82_, s80_81_,
                                   s70_71_,   s70_72_,   s70_82_,   s81_82_,   s82_72_};
        for (const double v : validity) {
            if (v == 0) throw SolveFailed{};
        }

        // Trials of the last pass measured other lengths.
        keptCount_ = 0;

        float bestError = kStartBestError;
        offset_ = watts_ || type_ == kTypeFourLink ? 0.0 : InitialOffset();

        // The check link and its static squared length.
        switch (type_) {
            case kTypeFourLink: checkA_ = 78, checkB_ = 74, r_ = lengths(2); break;
            case kTypeThreeLinkUpperRight: checkA_ = 88, checkB_ = 84, r_ = lengths(4); break;
            case kTypeThreeLinkUpperLeft: checkA_ = 77, checkB_ = 88, r_ = s71_82_; break;
            default: checkA_ = 102, checkB_ = 101, r_ = t.LinkSolveValue; break;
        }
        // Type 4 with the lateral link's axle end on the left places 88 from 77 at the static span,
        // so the span check holds by construction; the lateral link 78-74, carried with the axle,
        // is checked with it.
        checkLateral_ = type_ == kTypeThreeLinkUpperLeft && variant_ != 1;

        int phase = 0, trials = 0, reversals = 0, direction = 0;
        double firstError = 0, firstOffset = 0;
        // The check lengths of the first trial, as measured (single precision).
        double firstD = 0, firstDLateral = 0;
        double e = 0;
        double lowest = std::numeric_limits<double>::max();
        bool restored = false;
        for (;;) {
            ++trials;
            RunTrial();
            d_ = CSng(dist(checkA_, checkB_));
            e = Abs(1 - Div(d_, r_));
            if (checkLateral_) {
                dLateral_ = CSng(dist(78, 74));
                e = std::max(e, Abs(1 - Div(dLateral_, lengths(2))));
            }
            lowest = std::min(lowest, e);
            if (bestError == kBestRestored) break;

            if (phase == 0 && e > tolerance_) {
                // The first trial is measured again when the second is worse.
                KeepTrial();
                // Second trial at the lateral offset implied by the carried left wheel centre.
                CarryWithAxle(80, 91, 0);
                firstError = e;
                firstD = d_;
                firstDLateral = dLateral_;
                firstOffset = offset_;
                CopyRow(P, 80, P, 91);
                offset_ = Checked(P(91, kZ) - z80_);
                P(80, kZ) = z80_;
                direction = firstOffset < 0 ? 1 : 0;
                phase = 1;
                continue;
            }
            // The second trial stands on the left wheel centre where the first trial's axle carried
            // it, so it measures much the same axle: it is worse only when a check length moved by
            // more than one step of the single precision it is held in. (Within that step the two
            // errors differ by rounding alone, which the units of the inputs decide.)
            const bool sameLengths =
                AdjacentSingles(firstD, d_) && (!checkLateral_ || AdjacentSingles(firstDLateral, dLateral_));
            if (phase == 1 && firstError < e && !sameLengths) {
                // Worse: back to the first offset and step from there.
                SetRow(P, 80, x80_, y80_, z80_);
                offset_ = firstOffset;
                previousError = firstError;
                phase = 2;
                continue;
            }
            if (phase > 0 && e > tolerance_ && trials < attemptLimit_ && reversals < kMaxReversals) {
                // The iteration may step back to this trial's offset, or measure it once more at the
                // end as the best. (A second trial that proved worse is not kept: the left wheel
                // centre it stood on is given up with it.)
                KeepTrial();
                const double offsetBefore = offset_;
                double step = previousError * ((trials == 3 || trials == 4) ? 10 * tolerance_ : 3 * tolerance_) *
                              m.prefs.LengthFactor;
                if (reversals < 4) {
                    step = std::clamp(step, double(minStep), double(maxStep));
                } else {
                    const float divisor = reversals <= 5 ? 2.0f : 4.0f;
                    if (step < minStep) {
                        step = minStep / divisor;
                    } else if (step > maxStep) {
                        step = maxStep / divisor;
                    }
                }
                if (direction == 1) step = -step;
                if (!(Abs(e) > Abs(previousError))) {
                    offset_ = Checked(offset_ + step);
                } else {
                    offset_ = Checked(offset_ - step);
                    ++reversals;
                }
                direction = offset_ < offsetBefore ? 1 : 0;
                if (Abs(bestError) > Abs(CSng(e))) {
                    bestError = CSng(e);
                    bestOffset = CSng(offsetBefore);
                }
                previousError = e;
                phase = 2;
                Yield();
                continue;
            }
            // The iteration ends. A trial within the tolerance, or at least as good as the best one
            // measured, is kept; otherwise the best offset is measured once more and kept.
            if (e > tolerance_ && CSng(e) > bestError) {
                offset_ = bestOffset;
                if (tolerance_ < bestError) t.IterationErrorText = warning();
                bestError = kBestRestored;
                restored = true;
                Yield();
                continue;
            }
            if (e > tolerance_) t.IterationErrorText = warning();
            break;
        }
        summary_.trials[pass - 1] = trials;
        summary_.reversals[pass - 1] = reversals;
        summary_.finalError[pass - 1] = e;
        summary_.lowestError[pass - 1] = lowest;
        summary_.restoredBest[pass - 1] = restored;

        // Final placement: every moved axle point is an image of the last trial's transform.
        SetRow(P, 80, x80_, y80_, z80_);
        CarryWithAxle(70, 90, 1);
        CarryWithAxle(80, 91, 0);
        CarryWithAxle(72, 78, 0);
        CarryWithAxle(71, 77, 0);
        CarryWithAxle(81, 87, 0);
        CarryWithAxle(82, 88, 0);

        // The fit error: the check link's length error, with the left links for types 2 and 5 to 7.
        double checkError = Abs(Sqr(d_) - Sqr(r_));
        if (checkLateral_) checkError += Abs(Sqr(dLateral_) - Sqr(lengths(2)));
        if (IsThreeLink(type_)) {
            t.LinkFitError = checkError / 4;
        } else {
            const double e3 = Abs(Sqr(dist(87, 83)) - Sqr(lengths(3))) * Sgn(P(83, kX));
            const double e4 = Abs(Sqr(dist(88, 84)) - Sqr(lengths(4))) * Sgn(P(84, kX));
            t.LinkFitError = (Abs(e3 + e4) + checkError) / 4;
        }

        // Results of the pass.
        wc(1, kX) = P(90, kX);
        wc(1, kY) = P(90, kY);
        wc(1, kZ) = P(90, kZ);
        wc(2, kX) = P(91, kX);
        wc(2, kY) = P(91, kY);
        wc(2, kZ) = -P(91, kZ);
        k.ScrubTerm(1) = P(90, kZ);
        k.ScrubTerm(2) = -P(91, kZ);
        for (int side = 1; side <= 2; ++side) t.AxleLead(side) = Checked(t.SolverAxleA(side) - wc(side, kX));

        // Wheel-height correction, once: the height anchors move by the wheel centres' height error,
        // scaled from the wheel centre's lateral position to the anchor's along the line from the
        // centre line through the error; where that line stands upright (a wheel centre on the centre
        // line, but for rounding, by the one parallel test) it scales to nothing.
        if (pass == 1) {
            auto scaled = [&](int moved, int unmoved, int anchor) {
                const double error = Checked(P(moved, kY) - P(unmoved, kY));
                if (CountAsUpright(P(moved, kZ), error)) return 0.0;
                return Div(Checked(-error * P(anchor, kZ)), P(moved, kZ));
            };
            const double h1 = scaled(90, 70, 75);
            const double h2 = scaled(91, 80, 85);
            if (h1 != 0 || h2 != 0) {
                const double a = Checked(Sqr(s71_75_) + h1);
                const double b = Checked(Sqr(s81_85_) + h2);
                s71_75_ = Checked(a * a);
                s81_85_ = Checked(b * b);
                continue;
            }
        }
        break;
    }

    // ---- Drive line ----

    CarryWithAxle(59, 58, 1);
    t.SolverValueG = Sqr(dist(57, 58));
    const double shaftAngle = -k.SegmentAngle(57, 58, 1, 1, 0);
    if (gainPass == 1) {
        t.SolverValueE = t.SideInputA;
        CopyRow(R, 57, L, 57);
        CopyRow(R, 59, L, 59);
        CopyRow(P, 57, L, 57);
        CopyRow(P, 59, L, 59);
        CopyRow(P, 58, P, 59);
    } else {
        t.SolverValueE = Checked(t.SideInputA + pitch_ * kDegreesPerRadian);
        if (type_ >= kTypeThreeLinkUpperRight) SetDrawAxleValue();
    }
    // A shaft under 5 in (in the units in use) is no drive line to measure.
    if (Abs(t.SideInputC) < 5 * m.prefs.LengthFactor || gainPass == 1) {
        t.SolverValueB = t.AxleAngle;
        t.SolverValueD = t.SideInputB;
    } else {
        t.SolverValueB = Checked(shaftAngle - t.SolverValueE);
        t.SolverValueD = Checked(shaftAngle - (t0_ - t.SideInputB));
    }

    // ---- Steer and roll centre ----

    // The axle's yaw in degrees. A positive yaw turns the axle's right end forward (+X points
    // rearward in the solver's frame, as the drive line and the anti-squat take it), so the right
    // wheel's front moves inboard: toe in on the right, toe out on the left. Steer angles are
    // positive toe out.
    const double steer = yaw_ * kDegreesPerRadian;
    t.SteerAngles(1) = Checked(-steer + t.StaticToe(1));
    t.SteerAngles(2) = Checked(steer + t.StaticToe(2));
    MeasureLateralLinkAngle();
    k.CalcAxleRollCenter(1, rcHeight, rcLateral, gainPass);
}

void LinkSolver::MeasureLateralLinkAngle() {
    PointTables& t = model_->points;
    t.LinkSolveAngle.reset();
    if (lateralAngled_) t.LinkSolveAngle = AxleLinkInclination(t.PointXYZ, type_, AxleLateralLink(type_));
}

void LinkSolver::CopySetToWorkingTable(bool withDriveLine) {
    PointTables& t = model_->points;
    for (int p = 70; p <= 89; ++p) CopyRow(t.PointXYZ, p, t.RightPointXYZ, p);
    if (HasLateralBar(type_)) {
        CopyRow(t.PointXYZ, 100, t.RightPointXYZ, 100);
        CopyRow(t.PointXYZ, 101, t.RightPointXYZ, 101);
    }
    if (withDriveLine) {
        CopyRow(t.PointXYZ, 57, t.RightPointXYZ, 57);
        CopyRow(t.PointXYZ, 59, t.RightPointXYZ, 59);
    }
}

void LinkSolver::MoveChassis(double dive, double roll) {
    PointTables& t = model_->points;
    PointTable& R = t.RightPointXYZ;
    // The chassis ends of the links and the drive line; with a Watts link its chassis points take the
    // place of the lateral link's chassis end. Types 2 and 4 have no lateral link beside the Watts
    // link, so the left upper link's chassis end 84 stays in their lists.
    static constexpr int kLinks[] = {57, 73, 74, 83, 84};
    static constexpr int kLinksAndBar[] = {57, 73, 74, 83, 84, 101};
    static constexpr int kWattsType3[] = {57, 73, 74, 83, 115, 116};
    static constexpr int kWattsType4[] = {57, 73, 83, 84, 115, 116};
    static constexpr int kWattsOthers[] = {57, 73, 74, 83, 84, 115, 116};
    const int* first = kLinks;
    const int* last = std::end(kLinks);
    const bool lateralBar = HasLateralBar(type_);
    if (watts_) {
        if (type_ == kTypeThreeLinkUpperRight) {
            first = kWattsType3, last = std::end(kWattsType3);
        } else if (type_ == kTypeThreeLinkUpperLeft) {
            first = kWattsType4, last = std::end(kWattsType4);
        } else {
            first = kWattsOthers, last = std::end(kWattsOthers);
        }
    } else if (lateralBar) {
        first = kLinksAndBar, last = std::end(kLinksAndBar);
    }

    const double a = -roll / kDegreesPerRadian;
    const double h = t.RollAxisHeight;
    const double cosA = Cos(a), sinA = Sin(a);
    for (const int* p = first; p != last; ++p) {
        const double y = Checked(R(*p, kY) - dive);
        const double z = R(*p, kZ);
        const double z1 = Checked(z * cosA - (y - h) * sinA);
        const double y1 = Checked(h + (y - h) * cosA + z * sinA);
        R(*p, kZ) = z1;
        R(*p, kY) = y1;
    }
}

double LinkSolver::InitialOffset() const {
    const PointTable& P = model_->points.PointXYZ;
    // The lateral shift of the lateral link's axle end at which the link keeps its length with its
    // chassis end moved.
    const auto [axleEnd, chassisEnd] = LateralLinkOf(type_);
    const double dy0 = Checked(lateralY0_ - P(axleEnd, kY));
    const double dz0 = Checked(lateralZ0_ - P(axleEnd, kZ));
    const double dy1 = Checked(P(chassisEnd, kY) - P(axleEnd, kY));
    const double n = Sgn(dz0) * Sqr(Checked(dy0 * dy0 + dz0 * dz0 - dy1 * dy1));
    return Checked((dz0 - n) + (P(chassisEnd, kZ) - lateralZ0_));
}

void LinkSolver::Locate(int target, int a, int b, int c, double A, double B, double C, int reference) {
    kernel_->LocatePointFromThreeDistances(a, b, c, A, B, C, reference, target, 0, 0);
}

void LinkSolver::CarryWithAxle(int from, int to, int refresh) {
    const PointTables& t = model_->points;
    kernel_->RotateAndOffset(from, t.RotateArgA, t.RotateArgB, t.RotateArgC, to, refresh, t.PrimitiveArgA,
                             t.PrimitiveArgB, t.PrimitiveArgC);
}

void LinkSolver::RunTrial() {
    PointTables& t = model_->points;
    PointTable& P = t.PointXYZ;
    const auto& lengths = t.LinkLengthsSq;

    // The axle's lateral offset moves the height anchors and the left wheel centre.
    P(75, kZ) = Checked(z75_ + offset_);
    P(80, kZ) = Checked(z80_ + offset_);
    P(85, kZ) = Checked(z85_ + offset_);

    // The same inputs as a trial the pass has kept: what it left.
    trialKeepable_ = false;
    if (quickPlacement_) {
        TrialKeyOf(trialKey_);
        if (ReplayTrial()) {
            ++summary_.replayedTrials;
            return;
        }
    }
    const std::uint64_t placedBefore = kernel_->QuickPlacements();

    // The moved link ends.
    Locate(77, 75, 73, 80, s71_75_, lengths(1), s80_71_, 71);
    Locate(78, 74, 77, 80, lengths(2), s71_72_, s80_72_, 72);
    Locate(87, 78, 83, 85, s81_72_, lengths(3), s81_85_, 81);
    if (type_ != kTypeThreeLinkUpperRight) {
        if (type_ == kTypeThreeLinkUpperLeft && variant_ != 1) {
            Locate(88, 87, 84, 77, s81_82_, lengths(4), s71_82_, 82);
        } else {
            Locate(88, 87, 84, 78, s81_82_, lengths(4), s82_72_, 82);
        }
    }
    const std::uint64_t locations = type_ == kTypeThreeLinkUpperRight ? 3 : 4;

    if (quickPlacement_ && PlaceAxleQuickly()) {
        ++summary_.plainTrials;
        trialKeepable_ = kernel_->QuickPlacements() - placedBefore == locations;
    } else {
        PlaceAxle();
    }
}

void LinkSolver::TrialKeyOf(TrialKey& key) const {
    const PointTable& P = model_->points.PointXYZ;
    const std::array<double, 4>& p80 = P.Point(80);
    const std::array<double, 4>& p75 = P.Point(75);
    const std::array<double, 4>& p85 = P.Point(85);
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // The lateral positions first: they tell the trials apart.
    key = {
        bits(p80[kZ]), bits(p75[kZ]), bits(p85[kZ]), bits(p80[kX]), bits(p80[kY]),
        bits(p75[kX]), bits(p75[kY]), bits(p85[kX]), bits(p85[kY]), static_cast<std::uint64_t>(kernel_->RootFlipFlag)};
}

std::size_t LinkSolver::KeptRowCount() const { return std::size(kTrialRows) - (HasLateralBar(type_) ? 0 : 1); }

// A trial the pass has kept, for the same inputs, gives back its rows, its transform and what its
// locations and rotations left in the kernel: all that running it again would write. The static rows
// stand still in a pass unless the window events it yields to move them; should they, every kept
// trial is dropped.
bool LinkSolver::ReplayTrial() {
    for (std::size_t i = 0; i < keptCount_; ++i) {
        const KeptTrial& kept = keptTrials_[i];
        bool same = true;
        for (std::size_t n = 0; same && n < kept.key.size(); ++n) same = kept.key[n] == trialKey_[n];
        if (!same) continue;
        PointTables& t = model_->points;
        if (!RowsHold(t.PointXYZ, kPassInputRows, passRows_)) {
            keptCount_ = 0;
            return false;
        }
        for (std::size_t r = 0; r < KeptRowCount(); ++r) t.PointXYZ.Point(kTrialRows[r]) = kept.rows[r];
        pitch_ = kept.pitch;
        yaw_ = kept.yaw;
        roll_ = kept.roll;
        t.RotateArgA = kept.roll;
        t.RotateArgB = kept.yaw;
        t.RotateArgC = kept.pitch;
        t.PrimitiveArgA = kept.offsetA;
        t.PrimitiveArgB = kept.offsetB;
        t.PrimitiveArgC = kept.offsetC;
        kernel_->RestoreLocateWorkingStorage(kept.locate);
        kernel_->RestoreRotation(kept.rotation);
        return true;
    }
    return false;
}

// Keeps the last trial, before anything of what it left is changed, if it ran in plain arithmetic.
void LinkSolver::KeepTrial() {
    if (!trialKeepable_) return;
    trialKeepable_ = false;
    const PointTables& t = model_->points;
    if (keptCount_ > 0 && !RowsHold(t.PointXYZ, kPassInputRows, passRows_)) keptCount_ = 0;
    if (keptCount_ == 0) RowBits(t.PointXYZ, kPassInputRows, passRows_);
    if (keptCount_ == keptTrials_.size()) keptTrials_.emplace_back();
    KeptTrial& kept = keptTrials_[keptCount_++];
    kept.key = trialKey_;
    for (std::size_t r = 0; r < KeptRowCount(); ++r) kept.rows[r] = t.PointXYZ.Point(kTrialRows[r]);
    kept.pitch = pitch_;
    kept.yaw = yaw_;
    kept.roll = roll_;
    kept.offsetA = t.PrimitiveArgA;
    kept.offsetB = t.PrimitiveArgB;
    kept.offsetC = t.PrimitiveArgC;
    kept.locate = kernel_->LocateWorkingStorage();
    kept.rotation = kernel_->Rotation();
}

// The axle's transform fitted to the located link ends, and the points carried with it for the check.
void LinkSolver::PlaceAxle() {
    Kernel& k = *kernel_;
    PointTables& t = model_->points;
    PointTable& P = t.PointXYZ;

    // Working points of the pitch: the upper link's axle end (the middle of both for four links).
    if (type_ == kTypeThreeLinkUpperRight) {
        CopyRow(P, 92, P, 72);
        CopyRow(P, 98, P, 78);
    } else if (type_ == kTypeThreeLinkUpperLeft) {
        CopyRow(P, 92, P, 82);
        CopyRow(P, 98, P, 88);
    } else {
        for (int col = kX; col <= kZ; ++col) {
            P(92, col) = Checked((P(72, col) + P(82, col)) / 2);
            P(98, col) = Checked((P(78, col) + P(88, col)) / 2);
        }
    }

    pitch_ = PitchOfTrial();
    k.RotatePointAbout(0, 71, 0, 0, pitch_, 92, 1);
    k.RotatePointAbout(0, 81, 0, 0, pitch_, 93, 0);

    // Yaw and roll from the two lower axle ends, then the whole rotation.
    const double w = Checked(P(71, kZ) - P(81, kZ));
    yaw_ = Atn(Div((P(92, kX) - P(77, kX)) - (P(93, kX) - P(87, kX)), w));
    roll_ = Atn(Div((P(92, kY) - P(77, kY)) - (P(93, kY) - P(87, kY)), w));
    t.RotateArgA = roll_;
    t.RotateArgB = yaw_;
    t.RotateArgC = pitch_;
    k.RotatePointAbout(0, 71, roll_, yaw_, pitch_, 92, 1);
    k.RotatePointAbout(0, 81, roll_, yaw_, pitch_, 93, 0);

    // The translation that puts the rotated 71 on its located position 77.
    t.PrimitiveArgA = Checked(P(77, kZ) - P(92, kZ));
    t.PrimitiveArgB = Checked(P(77, kY) - P(92, kY));
    t.PrimitiveArgC = Checked(P(77, kX) - P(92, kX));
    k.OffsetPoint(92, t.PrimitiveArgA, t.PrimitiveArgB, t.PrimitiveArgC, 92);

    // Points carried with the axle for the check.
    if (type_ != kTypeThreeLinkUpperLeft) {
        CarryWithAxle(82, 88, 0);
    } else if (variant_ != 1) {
        CarryWithAxle(72, 78, 0);
    }
    if (type_ == kTypeFourLink) {
        CarryWithAxle(72, 78, 0);
        CarryWithAxle(71, 77, 0);
        CarryWithAxle(81, 87, 0);
    }
    if (HasLateralBar(type_)) CarryWithAxle(100, 102, 0);
}

// PlaceAxle in plain arithmetic, for the usual trial in which no statement can fail: the same
// expressions in the same order, so that every value is the same to the last bit. Nothing is written
// unless every value is finite and no divisor is 0; otherwise false, and PlaceAxle runs the
// statements. The rotation's sines and cosines are taken as PlaceAxle takes them, up to the step at
// which it would stop. Only the carried points that the check reads are written; the others, once
// it is certain that carrying them could not fail, are left to the next trial's locations and the
// final placement, which write them again before anything reads them. A solve so ends as PlaceAxle
// would leave it.
bool LinkSolver::PlaceAxleQuickly() {
    Kernel& k = *kernel_;
    PointTables& t = model_->points;
    PointTable& P = t.PointXYZ;
    using Row = std::array<double, 4>;
    const Row& p71 = P.Point(71);
    const Row& p77 = P.Point(77);
    const Row& p81 = P.Point(81);
    const Row& p87 = P.Point(87);
    auto finite = [](double v) { return std::isfinite(v); };
    auto single = [](double v) { return v >= -static_cast<double>(FLT_MAX) && v <= static_cast<double>(FLT_MAX); };
    // Div: a finite dividend, a divisor other than 0 and a finite quotient.
    auto divide = [&](double a, double b, double& q) {
        if (b == 0 || !finite(a)) return false;
        q = a / b;
        return finite(q);
    };

    // A working point of the pitch: the upper link's axle end, the middle of both for four links
    // (right and left the two upper links' ends).
    auto workingPoint = [&](int right, int left, Row& m) {
        if (type_ == kTypeThreeLinkUpperRight || type_ == kTypeThreeLinkUpperLeft) {
            const Row& a = P.Point(type_ == kTypeThreeLinkUpperRight ? right : left);
            for (int col = kX; col <= kZ; ++col) m[col] = a[col];
            return true;
        }
        const Row& a = P.Point(right);
        const Row& b = P.Point(left);
        for (int col = kX; col <= kZ; ++col) {
            m[col] = (a[col] + b[col]) / 2;
            if (!finite(m[col])) return false;
        }
        return true;
    };
    Row m98{};
    if (!workingPoint(78, 88, m98)) return false;

    // The pitch, as PitchOfTrial measures it: the side-view angle from a working point to the line of
    // two axle ends at its lateral position, static and moved.
    auto angleTo = [&](const Row& a, const Row& b, const Row& m, double& angle) {
        double q = 0;
        if (!divide(m[kZ] - b[kZ], a[kZ] - b[kZ], q) || !single(q)) return false;
        const float f = static_cast<float>(q);
        const double xd = b[kX] + f * (a[kX] - b[kX]);
        const double yd = b[kY] + f * (a[kY] - b[kY]);
        if (!single(xd) || !single(yd)) return false;
        const float x = static_cast<float>(xd);
        const float y = static_cast<float>(yd);
        angle = kHalfPi;
        if (!CountAsUpright(x - m[kX], y - m[kY])) {
            if (!divide(y - m[kY], x - m[kX], q)) return false;
            angle = std::atan(q);
        }
        return true;
    };
    // The static angle stands on the static axle ends alone, which no trial moves: it is measured in
    // the solve's first trial, and again should the window events a solve yields to move them.
    double s = staticAngle_;
    if (!staticAngleHeld_ || !RowsHold(P, kStaticAngleRows, staticAngleRows_)) {
        Row m92{};
        if (!workingPoint(72, 82, m92) || !angleTo(p71, p81, m92, s)) return false;
        staticAngle_ = s;
        staticAngleHeld_ = true;
        RowBits(P, kStaticAngleRows, staticAngleRows_);
    }
    double pitch = 0;
    {
        double mvd = 0;
        if (!angleTo(p77, p87, m98, mvd)) return false;
        const float mv = static_cast<float>(mvd);
        if (s > 0 && mv < 0) {
            pitch = s - mv - kPi;
        } else if (s < 0 && mv > 0) {
            pitch = s - mv + kPi;
        } else {
            pitch = s - mv;
        }
    }

    // Pitched alone, the lower axle ends give the yaw and the roll.
    k.TakeRotation(0, 0, pitch);
    double x92 = 0, y92 = 0, z92 = 0, x93 = 0, y93 = 0, z93 = 0;
    Kernel::Turn(k.Rotation(), p71[kX], p71[kY], p71[kZ], x92, y92, z92);
    Kernel::Turn(k.Rotation(), p81[kX], p81[kY], p81[kZ], x93, y93, z93);
    if (!(finite(p71[kX]) && finite(p71[kY]) && finite(p71[kZ]) && finite(p81[kX]) && finite(p81[kY]) &&
          finite(p81[kZ]) && finite(x92) && finite(y92) && finite(z92) && finite(x93) && finite(y93) && finite(z93))) {
        return false;
    }
    const double w = p71[kZ] - p81[kZ];
    double yaw = 0, roll = 0;
    if (!finite(w) || !divide((x92 - p77[kX]) - (x93 - p87[kX]), w, yaw) ||
        !divide((y92 - p77[kY]) - (y93 - p87[kY]), w, roll)) {
        return false;
    }
    yaw = std::atan(yaw);
    roll = std::atan(roll);

    // The whole rotation, and the translation that puts the rotated 71 on 77.
    k.TakeRotation(roll, yaw, pitch);
    const Kernel::RotationCache& c = k.Rotation();
    Kernel::Turn(c, p71[kX], p71[kY], p71[kZ], x92, y92, z92);
    Kernel::Turn(c, p81[kX], p81[kY], p81[kZ], x93, y93, z93);
    const double offsetA = p77[kZ] - z92;
    const double offsetB = p77[kY] - y92;
    const double offsetC = p77[kX] - x92;
    const double movedX = x92 + offsetC, movedY = y92 + offsetB, movedZ = z92 + offsetA;
    if (!(finite(x92) && finite(y92) && finite(z92) && finite(x93) && finite(y93) && finite(z93) && finite(offsetA) &&
          finite(offsetB) && finite(offsetC) && finite(movedX) && finite(movedY) && finite(movedZ))) {
        return false;
    }

    // The points carried with the axle for the check.
    struct Carried {
        int from, to;
        double x, y, z;
    };
    std::array<Carried, 5> carried;
    int count = 0;
    // A point the check does not read is located again by the next trial, or carried again by the
    // final placement, before anything reads it: it is left out once it is certain that carrying it
    // could not fail. A rotation keeps a point's size, so coordinates and offsets below 1e300 give
    // finite values.
    auto bounded = [](double v) { return std::fabs(v) < 1e300; };
    const bool smallOffsets = bounded(offsetA) && bounded(offsetB) && bounded(offsetC);
    auto carry = [&](int from, int to) {
        const Row& p = P.Point(from);
        const bool checked = to == checkA_ || to == checkB_ || (checkLateral_ && to == 78);
        if (!checked && smallOffsets && bounded(p[kX]) && bounded(p[kY]) && bounded(p[kZ])) return true;
        Carried& r = carried[count++];
        r.from = from;
        r.to = to;
        Kernel::Turn(c, p[kX], p[kY], p[kZ], r.x, r.y, r.z);
        const bool turned =
            finite(p[kX]) && finite(p[kY]) && finite(p[kZ]) && finite(r.x) && finite(r.y) && finite(r.z);
        r.x += offsetC;
        r.y += offsetB;
        r.z += offsetA;
        return turned && finite(r.x) && finite(r.y) && finite(r.z);
    };
    bool ok = true;
    if (type_ != kTypeThreeLinkUpperLeft) {
        ok = carry(82, 88);
    } else if (variant_ != 1) {
        ok = carry(72, 78);
    }
    if (type_ == kTypeFourLink) ok = ok && carry(72, 78) && carry(71, 77) && carry(81, 87);
    if (HasLateralBar(type_)) ok = ok && carry(100, 102);
    if (!ok) return false;

    // Every value is in: the trial's points and transform as the statements leave them.
    SetRow(P, 92, movedX, movedY, movedZ);
    SetRow(P, 98, m98[kX], m98[kY], m98[kZ]);
    SetRow(P, 93, x93, y93, z93);
    pitch_ = pitch;
    yaw_ = yaw;
    roll_ = roll;
    t.RotateArgA = roll;
    t.RotateArgB = yaw;
    t.RotateArgC = pitch;
    t.PrimitiveArgA = offsetA;
    t.PrimitiveArgB = offsetB;
    t.PrimitiveArgC = offsetC;
    for (int i = 0; i < count; ++i) SetRow(P, carried[i].to, carried[i].x, carried[i].y, carried[i].z);
    return true;
}

double LinkSolver::PitchOfTrial() {
    const PointTable& P = model_->points.PointXYZ;
    // Side view: the angle of the segment from the pitch point to the lower-link line at its lateral
    // position, static (71-81 and 92) and moved (77-87 and 98). Single precision but for the static
    // angle.
    const float ts = CSng(Div(P(92, kZ) - P(81, kZ), P(71, kZ) - P(81, kZ)));
    const float xs = CSng(P(81, kX) + ts * (P(71, kX) - P(81, kX)));
    const float ys = CSng(P(81, kY) + ts * (P(71, kY) - P(81, kY)));
    const double s =
        CountAsUpright(xs - P(92, kX), ys - P(92, kY)) ? kHalfPi : Atn(Div(ys - P(92, kY), xs - P(92, kX)));

    const float tm = CSng(Div(P(98, kZ) - P(87, kZ), P(77, kZ) - P(87, kZ)));
    const float xm = CSng(P(87, kX) + tm * (P(77, kX) - P(87, kX)));
    const float ym = CSng(P(87, kY) + tm * (P(77, kY) - P(87, kY)));
    const float mv =
        CSng(CountAsUpright(xm - P(98, kX), ym - P(98, kY)) ? kHalfPi : Atn(Div(ym - P(98, kY), xm - P(98, kX))));

    // The segment stands near upright: an arctangent that changes sign crossed the vertical.
    if (s > 0 && mv < 0) return s - mv - kPi;
    if (s < 0 && mv > 0) return s - mv + kPi;
    return s - mv;
}

void LinkSolver::SetDrawAxleValue() {
    PointTables& t = model_->points;
    const PointTable& P = t.PointXYZ;
    // The height of the axle line (the moved wheel centres) under the lateral link's axle end.
    const int n = LateralLinkOf(type_).axle;
    const double f = Div(P(n, kZ) - P(91, kZ), P(90, kZ) - P(91, kZ));
    t.DrawAxleValue = Checked(f * (P(90, kY) - P(91, kY)) + P(91, kY));
}

void LinkSolver::Yield() {
    ++summary_.yields;
    if (yield_) yield_();
}

// The failure path runs each statement under SkipOnFault: a fault leaves its target as it was.
bool LinkSolver::Fail(WheelCentreTable& wc, const BoundedArray<double, 1, 2>& tireDiameter,
                      const BoundedArray<double, 1, 2>& halfTrack, std::optional<double>& rcHeight,
                      std::optional<double>& rcLateral, std::int16_t gainPass) {
    summary_.failed = true;
    PointTables& t = model_->points;
    PointTable& P = t.PointXYZ;
    const PointTable& R = t.RightPointXYZ;

    t.SolveStatus = kSolveLinkageFailed;
    t.LinkFitError.reset();
    t.RotateArgA = t.RotateArgB = t.RotateArgC = 0;
    t.PrimitiveArgA = t.PrimitiveArgB = t.PrimitiveArgC = 0;

    // The axle stands where it stood: static wheel centres, every moved axle point on its static
    // twin (the solver's set in the right table holds the static axle).
    for (int side = 1; side <= 2; ++side) {
        SkipOnFault([&] {
            const double y = Checked(tireDiameter(side) / 2);
            wc(side, kX) = 0;
            wc(side, kY) = y;
            wc(side, kZ) = halfTrack(side);
        });
    }
    SkipOnFault([&] { t.RollAxisHeight = Checked((wc(2, kY) + wc(1, kY)) * 0.5); });
    static constexpr int kStatic[][2] = {{70, 70}, {71, 71}, {72, 72}, {75, 75}, {80, 80}, {81, 81}, {82, 82}, {85, 85},
                                         {70, 90}, {80, 91}, {71, 77}, {72, 78}, {81, 87}, {82, 88}, {59, 58}};
    for (const auto& pair : kStatic) SkipOnFault([&] { CopyRow(P, pair[1], R, pair[0]); });
    if (HasLateralBar(type_)) {
        SkipOnFault([&] { CopyRow(P, 100, R, 100); });
        SkipOnFault([&] { CopyRow(P, 102, R, 100); });
    }

    for (int side = 1; side <= 2; ++side) {
        SkipOnFault([&] { kernel_->ScrubTerm(side) = wc(side, kZ); });
        SkipOnFault([&] { t.AxleLead(side) = Checked(t.SolverAxleA(side) - wc(side, kX)); });
        t.SteerAngles(side) = t.StaticToe(side);
    }
    t.SolverValueE = t.SideInputA;
    t.SolverValueB = t.AxleAngle;
    t.SolverValueD = t.SideInputB;
    t.SolverValueG = Abs(t.SideInputC);
    if (type_ >= kTypeThreeLinkUpperRight) SkipOnFault([&] { SetDrawAxleValue(); });
    SkipOnFault([&] { MeasureLateralLinkAngle(); });
    bool found = true;
    SkipOnFault([&] { kernel_->CalcAxleRollCenter(1, rcHeight, rcLateral, gainPass); },
                [&](const RunFault&) { found = false; });
    return found;
}

}  // namespace kv
