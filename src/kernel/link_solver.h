#pragma once
// The position solver of the solid-axle link suspensions (types 2 to 7).
//
// Once per motion step the analysis run calls SolveLinkSuspension with the step's dive and roll. It
// lowers and rolls the chassis ends of the axle's links, then finds the rigid position of the axle
// housing at which the links keep their static lengths with the wheels standing on the ground. It
// iterates on one variable, the axle's lateral offset: each trial locates the moved link ends by
// three-sphere location, fits one rigid transform (roll, yaw and pitch angles and a translation) to
// them, and measures a check link against its static length. The error of a trial is
// |1 - d / r|, d the check link's squared length (single precision) and r its static squared length;
// the iteration ends when it is within the tolerance, when the attempts are used up or after seven
// reversals of the stepping direction. A second pass corrects for the wheel-centre height error of
// the first. The solver leaves the moved axle points, wheel centres, steer angles, drive-line angles,
// the fit error, the warning text when it did not converge, and the moved roll centre.
//
// Check links: type 2 the right upper link 78-74; type 3 the lateral link 88-84; type 4 the axle
// span 77-88 (and, with the lateral link's axle end on the left, the lateral link 78-74 as well);
// types 5 to 7 the lateral link 102-101.
//
// A geometry that cannot be assembled - a link of no length (Kernel::AxleLinkHasLength), a zero
// wheel-centre value, a lateral link whose chassis end moved farther vertically than the link is
// long, or any other arithmetic fault on the way - is a failed solve: `SolveStatus` becomes 99, the axle is left
// at its static position (identity transform, moved points equal to their static twins, static
// wheel centres, no axle steer), `LinkFitError` is empty (no figure) and the roll centre is that of
// the static axle placed there (none when even that cannot be computed). Links that cannot reach in
// a location leave the point's number in `SolveStatus` (the run turns it into 99) and the solve goes on.
//
// The solver yields through the callback it is given (its owner lets pending window events through
// there) after every stepping trial and after restoring the best offset, nowhere else. It is not
// reentrant.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kernel/kernel.h"
#include "model/model.h"
#include "model/suspension_type.h"

namespace kv {

class SolverDisplay;

// The lateral link of a solid axle in the solver's point set: its static axle end and its chassis
// end. Types 5 to 7: the bar 100-101; type 3: the left upper-link slot 82-84; type 4 (and type 2,
// which has none, for the chassis end the solve remembers): the right upper-link slot 72-74.
struct LateralLinkEnds {
    int axle;
    int chassis;
};
constexpr LateralLinkEnds LateralLinkOf(int type) {
    if (HasLateralBar(type)) return {100, 101};
    if (type == kTypeThreeLinkUpperRight) return {82, 84};
    return {72, 74};
}

// A solid axle's links by their number in the link table: 1 and 2 the right lower and upper links,
// 3 and 4 the left ones; and the lateral bar of types 5 to 7 (100-101).
inline constexpr int kAxleLateralBar = 5;
// The number of the lateral link of `type`: the bar, or the upper-link slot a "3 Link" type carries
// it in (type 3 the left, 4; type 4 the right, 2); 0 for type 2, which has none.
constexpr int AxleLateralLink(int type) {
    if (HasLateralBar(type)) return kAxleLateralBar;
    if (type == kTypeThreeLinkUpperRight) return 4;
    if (type == kTypeThreeLinkUpperLeft) return 2;
    return 0;
}

// The inclination, in radians, of link `link` of a solid axle of type `type` where the last solve left
// it: between its axle end as the solve placed the axle (77, 78, 87, 88; the bar's 102) and its
// chassis end as the chassis motion moved it (73, 74, 83, 84; the bar's 101), both read from `P`. A
// link that runs fore and aft is seen from the side (its rise over its run in X), the lateral link
// (AxleLateralLink) from the rear (over its run across the car, Z). The rise is the axle end's above
// the chassis end for an upper link and the lateral link, the chassis end's above the axle end for a
// lower link. A link level within the solve's tightest tolerance (as the links' crossings take it) is
// level, 0. At rest the solve leaves the axle where it stands, and so the links as entered. Every link
// angle shown is this one.
double AxleLinkInclination(const PointTable& P, int type, int link);

// The wheel-centre table: side 1 right, 2 left; column 1 X, 2 Y, 3 Z.
using WheelCentreTable = BoundedArray2<double, 1, 2, 1, 3>;

// How the last call went: for tests and measurements; the run reads the model instead.
struct LinkSolveSummary {
    int passes = 0;                       // 1, or 2 with the wheel-height correction
    std::array<int, 2> trials{};          // trials of each pass, the re-measure of the best offset included
    std::array<int, 2> reversals{};       // reversals of the stepping direction in each pass
    std::array<double, 2> finalError{};   // error of the trial each pass ended with
    std::array<double, 2> lowestError{};  // the smallest error any trial of the pass measured
    std::array<bool, 2> restoredBest{};   // the pass went back to its best offset for its last trial
    int yields = 0;                       // calls of the yield callback
    int plainTrials = 0;                  // trials whose axle was placed in plain arithmetic
    int replayedTrials = 0;               // trials given back from an earlier trial of their pass
    bool failed = false;                  // the geometry could not be assembled (status 99)
};

class LinkSolver {
  public:
    // The kernel must work on the model's point tables, session and preferences. All three and the
    // display must outlive the solver. `yield` is called at the solve's yields (none: it does not
    // yield).
    LinkSolver(Kernel& kernel, Model& model, SolverDisplay& display, std::function<void()> yield = {});
    LinkSolver(const LinkSolver&) = delete;
    LinkSolver& operator=(const LinkSolver&) = delete;

    // Solves the axle for the chassis motion (`dive` a length, positive lowering the chassis;
    // `roll` degrees). `wheelCentres` holds the static wheel centres on return when the solve
    // fails, else the moved ones (the left Z as a positive lateral distance); the run passes the
    // model's WheelCentres, which the roll-centre construction reads. `tireDiameter` and
    // `halfTrack` per side. The roll-centre height and lateral position are written (empty when
    // they cannot be computed). `gainPass` 1 while an interactive run computes its gains; `runMode`
    // 0 interactive; `animationFrameDrawn` 1 when the step is an animation frame to show;
    // `shownEnd` the end the main window shows.
    // Reads the tolerance and attempt limit from preferences 22 and 23.
    void SolveLinkSuspension(double dive, double roll, WheelCentreTable& wheelCentres,
                             const BoundedArray<double, 1, 2>& tireDiameter,
                             const BoundedArray<double, 1, 2>& halfTrack, std::optional<double>& rollCentreHeight,
                             std::optional<double>& rollCentreLateral, std::int16_t gainPass, std::int16_t runMode,
                             std::int16_t animationFrameDrawn, std::int16_t shownEnd);

    const LinkSolveSummary& Summary() const { return summary_; }
    // Trials place the axle in plain arithmetic whenever no statement of theirs can fail (the
    // default); off, every trial runs the statements. Both give the same to the last bit.
    void SetQuickPlacement(bool on) { quickPlacement_ = on; }

    // Tolerance (relative squared-length error) and attempt limit for the list indices of
    // preferences 22 and 23; an index below 0 counts as 0.
    static double ToleranceForIndex(int index);
    // The tolerance the "3 Link Convergence Limit, %" preference sets: how nearly a solve matches
    // the links' lengths, and so how nearly it places the moved axle.
    static double ToleranceInUse(const UserPreferences& prefs);
    static int AttemptLimitForIndex(int index);
    // The smallest step of the lateral offset: 8 x the tolerance in single precision, at least 0.005.
    // The largest is 0.1.
    static float MinimumStep(double tolerance);
    // The warning left when the solve does not converge: ".01% in 25" for 0.0001 and 25.
    static std::string IterationWarningText(double tolerance, int attemptLimit);

  private:
    struct SolveFailed {};

    void Solve(double dive, double roll, WheelCentreTable& wc, const BoundedArray<double, 1, 2>& tireDiameter,
               const BoundedArray<double, 1, 2>& halfTrack, std::optional<double>& rcHeight,
               std::optional<double>& rcLateral, std::int16_t gainPass, std::int16_t runMode,
               std::int16_t animationFrameDrawn, std::int16_t shownEnd);
    // The failure path; false when even the static axle's roll centre cannot be computed.
    bool Fail(WheelCentreTable& wc, const BoundedArray<double, 1, 2>& tireDiameter,
              const BoundedArray<double, 1, 2>& halfTrack, std::optional<double>& rcHeight,
              std::optional<double>& rcLateral, std::int16_t gainPass);

    // The steps of a call.
    void MoveChassis(double dive, double roll);
    void CopySetToWorkingTable(bool withDriveLine);
    double InitialOffset() const;
    void RunTrial();
    void PlaceAxle();
    bool PlaceAxleQuickly();
    // A trial's own inputs, bit for bit: the height anchors and the left wheel centre it is placed
    // from, and the kernel's root choice. The rest of what it reads stands still for a pass: the
    // static axle ends and the chassis ends (unless the window events it yields to move them), the
    // squared lengths and the check.
    using TrialKey = std::array<std::uint64_t, 10>;
    static constexpr int kPassInputRows[] = {71, 72, 73, 74, 81, 82, 83, 84, 100};
    using PassRows = std::array<std::uint64_t, 3 * std::size(kPassInputRows)>;
    void TrialKeyOf(TrialKey& key) const;
    bool ReplayTrial();
    void KeepTrial();
    void CarryWithAxle(int from, int to, int refresh);
    void Locate(int target, int a, int b, int c, double A, double B, double C, int reference);
    double PitchOfTrial();
    void Yield();
    void SetDrawAxleValue();
    // The lateral link's angle where the solve left the axle (LinkSolveAngle), when it has a length.
    void MeasureLateralLinkAngle();

    Kernel* kernel_;
    Model* model_;
    std::function<void()> yield_;
    SolverDisplay* display_;
    LinkSolveSummary summary_;
    bool quickPlacement_ = true;

    // The state of one call.
    int type_ = 0;
    int variant_ = 0;  // the lateral-link variant; 0 with a Watts link
    bool watts_ = false;
    double tolerance_ = 0;
    int attemptLimit_ = 0;
    // The iteration warning as last worded, for its tolerance and attempt limit.
    struct Warning {
        bool valid = false;
        double tolerance = 0;
        int attemptLimit = 0;
        std::string text;
    } warning_;
    double offset_ = 0;  // the lateral offset of the axle
    double pitch_ = 0, yaw_ = 0, roll_ = 0;
    // Trials of the pass that ran their locations and placement in plain arithmetic, whose results
    // are then a function of their inputs alone: what each left, to be given back when the iteration
    // goes back to an offset it has measured (its first, after a worse second trial; its best, at
    // the end).
    static constexpr int kTrialRows[] = {77, 78, 87, 88, 92, 93, 98, 102};
    // The rows a trial writes: 102, the lateral bar's moved axle end, only with a bar.
    std::size_t KeptRowCount() const;
    struct KeptTrial {
        TrialKey key{};
        std::array<std::array<double, 4>, std::size(kTrialRows)> rows{};
        double pitch = 0, yaw = 0, roll = 0, offsetA = 0, offsetB = 0, offsetC = 0;
        Kernel::LocateScratch locate;
        Kernel::RotationCache rotation;
    };
    std::vector<KeptTrial> keptTrials_;
    std::size_t keptCount_ = 0;
    PassRows passRows_{};         // the static rows the kept trials stood on
    TrialKey trialKey_{};         // the last trial's inputs
    bool trialKeepable_ = false;  // the last trial ran in plain arithmetic and may be kept
    // The static angle of the pitch, once a solve's first trial has measured it in plain arithmetic.
    bool staticAngleHeld_ = false;
    double staticAngle_ = 0;
    static constexpr int kStaticAngleRows[] = {71, 72, 81, 82};
    std::array<std::uint64_t, 3 * std::size(kStaticAngleRows)> staticAngleRows_{};  // the rows it stands on
    double d_ = 0, r_ = 0;  // the check link now (single precision) and its reference, squared
    double dLateral_ = 0;   // type 4 with the lateral link's axle end on the left: the lateral link now
    bool checkLateral_ = false;
    bool lateralAngled_ = false;  // the type has a lateral link and it has a length
    int checkA_ = 0, checkB_ = 0;
    double lateralZ0_ = 0, lateralY0_ = 0;                    // the lateral link's chassis end before the motion
    double z75_ = 0, z80_ = 0, z85_ = 0, x80_ = 0, y80_ = 0;  // static, for the iteration
    double t0_ = 0;                                           // static drive-shaft angle, degrees

    // Static squared lengths: |71-75|, |71-72|, |71-82|, |70-71|, |70-72|, |70-82|, |80-71|,
    // |80-72|, |80-81|, |80-82|, |81-72|, |81-82|, |81-85|, |82-72|.
    double s71_75_ = 0, s71_72_ = 0, s71_82_ = 0, s70_71_ = 0, s70_72_ = 0, s70_82_ = 0, s80_71_ = 0, s80_72_ = 0,
           s80_81_ = 0, s80_82_ = 0, s81_72_ = 0, s81_82_ = 0, s81_85_ = 0, s82_72_ = 0;
};

}  // namespace kv
