// The result channels of a batch run: 22 values per side in `SolverResults`, which graphs,
// reports and the optimiser read instead of the run's own result variables.
//
// Element (side - 1, channel): the right side in element 0, the left in element 1. Every value is
// that of the run's last motion step, as a Single; a roll centre or swing arm whose lines do not
// cross is a NoCrossing cell. A channel that belongs only to the front end
// (Ackermann error, anti-dive) is 0 on the rear, one of the rear end (anti-squat) is 0 on the
// front, and the solid-axle channels (axle angle, axle lead, link fit error) are 0 unless the end
// is a rear solid axle. The motion ratios divide the length change of a spring, shock, bar link or
// sensor by the wheel travel of the step, and are 0 where that travel is 0.3 in (0.762 cm) or less.
// A ratio or spring angle whose part is not on the side (no shock, anti-roll bar, travel sensor or
// spring's mounts) has no figure: it holds 0 and is marked in `SolverResultsWithoutPart`.
#include <cfloat>
#include <cmath>

#include "analysis/analysis_run.h"
#include "drawing/turn_radius.h"
#include "model/mount_pairs.h"
#include "model/no_crossing.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Channels of SolverResults.
constexpr int kToe = 0;
constexpr int kCaster = 1;
constexpr int kCamber = 2;
constexpr int kRollCentreLateral = 3;
constexpr int kRollCentreHeight = 4;
constexpr int kToeLength = 5;
constexpr int kScrub = 6;
constexpr int kAckermannError = 7;
constexpr int kTrail = 8;
constexpr int kAntiDive = 9;
constexpr int kAntiSquat = 10;
constexpr int kSpringAngleFront = 11;
constexpr int kSpringAngleSide = 12;
constexpr int kSpringRatio = 13;
constexpr int kShockRatio = 14;
constexpr int kBarRatio = 15;
constexpr int kSensorRatio = 16;
constexpr int kFrontSwingArm = 17;
constexpr int kSideSwingArm = 18;
constexpr int kAxleAngle = 19;
constexpr int kAxleLead = 20;
constexpr int kLinkFit = 21;

// Up to this wheel travel, in inches (times LengthFactor in the units in use), a motion ratio is
// not formed.
constexpr double kLeastRatioTravel = 0.3;

class ChannelFill {
  public:
    explicit ChannelFill(AnalysisRun& run)
        : run_(run), v_(run.values), t_(run.points), rear_(run.points.SolveRearFlag == 1), solid_(run.SolidAxle()) {}

    void Run() {
        TurnValues();
        for (int s = kRightSide; s <= kLeftSide; ++s) Side(s);
    }

  private:
    // CSng; a value within the Single range converts as it stands.
    static float Single(double value) {
        if (value >= -static_cast<double>(FLT_MAX) && value <= static_cast<double>(FLT_MAX)) {
            return static_cast<float>(value);
        }
        return CSng(value);
    }
    void Put(int s, int channel, double value) {
        if (value >= -static_cast<double>(FLT_MAX) && value <= static_cast<double>(FLT_MAX)) {
            run_.sweep.SolverResults(s - 1, channel) = static_cast<float>(value);
            return;
        }
        run_.Guard([&] { run_.sweep.SolverResults(s - 1, channel) = Single(value); });
    }
    // Marks whether the part that `channel` measures is on side s.
    void PartOnSide(int s, int channel, bool present) {
        run_.sweep.SolverResultsWithoutPart(s - 1, channel) = present ? 0 : 1;
    }
    // A figure that exists only where the lines that give it cross.
    void PutCrossing(int s, int channel, const std::optional<double>& value) {
        if (value) {
            Put(s, channel, *value);
        } else {
            run_.sweep.SolverResults(s - 1, channel) = NoCrossingCell();
        }
    }
    template <class F>
    void PutComputed(int s, int channel, F&& value) {
        run_.Guard([&] { run_.sweep.SolverResults(s - 1, channel) = Single(value()); });
    }

    // The Ackermann error of each side as the turn-radius display leaves it, worked out here from
    // the step's steer angles so that it does not depend on which drawing the run was given. A
    // turn that cannot be worked out keeps what the display left.
    void TurnValues() {
        ackermann_ = v_.AckermannError;
        if (rear_) return;  // the channel is 0 on the rear end
        SkipOnFault([&] {
            constexpr bool kNoCaptions = false;
            ackermann_ = ComputeTurnRadius(run_.model, kNoCaptions).AckermannError;
        });
    }

    // The side's wheel travel in the step: the dive less the rise that the roll gives the side's
    // wheel (the right side rolls by -Roll, the left by +Roll).
    double WheelTravel(int s) const {
        const double r = Checked((2 * s - 3) * t_.Roll / kRunDegreesPerRadian);
        return Checked(t_.Dive - Sin(r) * t_.HalfTrack[s]);
    }

    void Side(int s) {
        const double toeSign = run_.ToeSign;
        PutComputed(s, kToe, [&] { return Checked(-t_.SteerAngles[s] * toeSign); });
        Put(s, kCaster, solid_ ? 0.0 : v_.WheelAngles[s]);
        Put(s, kCamber, v_.CamberAngles[s]);
        PutCrossing(s, kRollCentreLateral, run_.MovedRollCenterLateral);
        PutCrossing(s, kRollCentreHeight, run_.MovedRollCenterHeight);
        PutComputed(s, kToeLength, [&] {
            return Checked(-t_.SteerAngles[s] * toeSign * t_.ToeTireSize[s] / 2 / kRunDegreesPerRadian);
        });
        PutComputed(s, kScrub, [&] { return Checked(t_.HalfTrack[s] - run_.kernel.ScrubTerm[s]); });
        PutComputed(s, kAckermannError, [&] { return rear_ ? 0.0 : Checked(toeSign * ackermann_[s]); });
        Put(s, kTrail, solid_ ? 0.0 : v_.Trail[s]);
        Put(s, kAntiDive, rear_ ? 0.0 : v_.AntiDive[s]);
        Put(s, kAntiSquat, rear_ ? v_.AntiSquat[s] : 0.0);
        // A side without its spring's mounts has no spring angles and no spring ratio.
        const bool spring = SpringMountsEntered(run_.specs, run_.session.CurrentEnd, s);
        Put(s, kSpringAngleFront, spring ? v_.SpringAngleFront[s] : 0.0);
        Put(s, kSpringAngleSide, spring ? v_.SpringAngleSide[s] : 0.0);
        Ratios(s, spring);
        PartOnSide(s, kSpringAngleFront, spring);
        PartOnSide(s, kSpringAngleSide, spring);
        PartOnSide(s, kSpringRatio, spring);
        PartOnSide(s, kShockRatio, run_.ShockOnSide(s));
        PartOnSide(s, kBarRatio, run_.RollBarUsed == 1);
        PartOnSide(s, kSensorRatio, run_.TravelSensorOnSide(s));
        // Arm lines that do not cross give no swing arm.
        if (solid_) {
            Put(s, kFrontSwingArm, 0.0);
        } else {
            PutCrossing(s, kFrontSwingArm, v_.FrontSwingArm[s]);
        }
        PutCrossing(s, kSideSwingArm, v_.SideSwingArm[s]);
        const bool rearAxle = rear_ && solid_;
        // The moved axle U-joint angle, the value the display's axle row shows beside the static one.
        Put(s, kAxleAngle, rearAxle ? t_.SolverValueB : 0.0);
        Put(s, kAxleLead, rearAxle ? t_.AxleLead[s] : 0.0);
        if (!rearAxle) {
            Put(s, kLinkFit, 0.0);
        } else if (t_.LinkFitError) {
            Put(s, kLinkFit, *t_.LinkFitError);
        } else {
            run_.sweep.SolverResults(s - 1, kLinkFit) = ResultCell::Failed();  // the solve failed
        }
    }

    void Ratios(int s, bool spring) {
        double travel = 0;
        bool valid = false;
        run_.Guard([&] {
            travel = WheelTravel(s);
            valid = true;
        });
        if (!valid || std::fabs(travel) <= kLeastRatioTravel * run_.prefs.LengthFactor) {
            for (int c = kSpringRatio; c <= kSensorRatio; ++c) Put(s, c, 0.0);
            return;
        }
        PutComputed(s, kSpringRatio,
                    [&] { return spring ? Div(Checked(v_.SpringLength[s] - v_.MovedSpringLength[s]), travel) : 0.0; });
        PutComputed(s, kShockRatio, [&] {
            return run_.ShockOnSide(s) ? Div(Checked(v_.ShockLength[s] - v_.MovedShockLength[s]), travel) : 0.0;
        });
        PutComputed(s, kBarRatio,
                    [&] { return run_.RollBarUsed == 1 ? Div(Checked(travel - v_.RollBarLinkDrop[s]), travel) : 0.0; });
        PutComputed(s, kSensorRatio, [&] {
            return run_.TravelSensorOnSide(s) ? Div(Checked(v_.TravelSensorLength[s] - v_.MovedSensorLength[s]), travel)
                                              : 0.0;
        });
    }

    AnalysisRun& run_;
    AnalysisValues& v_;
    PointTables& t_;
    const bool rear_;
    const bool solid_;
    BoundedArray<double, 1, 2> ackermann_;
};

}  // namespace

void AnalysisSteps::FillSolverResults(AnalysisRun& run) { ChannelFill(run).Run(); }

}  // namespace kv
