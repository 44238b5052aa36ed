// The result channels of a batch run: 22 values per side in `SolverResults`, which graphs,
// reports and the optimiser read instead of the run's own result variables.
//
// Element (side - 1, channel): the right side in element 0, the left in element 1. Every value is
// that of the run's last motion step, as a Single; a roll centre or swing arm whose lines do not
// cross, and an anti-dive or anti-squat whose side-view centre stands on the wheel's vertical, is a
// NoCrossing cell. A channel that the end does not have (analysis/end_parts.h) is a
// NoPart cell: those of the front end (Ackermann error, anti-dive) on the rear, the anti-dive on a
// solid axle too (it is worked from independent arms only), the rear end's anti-squat on the
// front, the rear solid axle's (axle angle, axle lead, link fit error) on any other end, and caster, trail and
// the front-view swing arm on a solid axle; so is a ratio or spring angle whose part is not on the
// side (no shock, anti-roll bar, travel sensor or spring's mounts). A figure worked from an input
// left empty is a NoInput cell: the anti-dive and anti-squat without a CG height or a wheelbase, the
// Ackermann error without a wheelbase (model/figure_inputs.h). The motion ratios divide the
// length change of a spring, shock, bar link or sensor by the wheel travel of the step (one formula
// with the main screen's, analysis/motion_ratio.h); where that travel is 0.3 in (0.762 cm) or less
// no ratio is formed and the cell is NoTravel (the sweep forms the figure of such a point from the
// nearest points either side of it that have travel). The travel of each side is kept beside the
// channels for that.
#include <cfloat>
#include <cmath>
#include <optional>

#include "analysis/analysis_run.h"
#include "analysis/end_parts.h"
#include "analysis/motion_ratio.h"
#include "drawing/turn_radius.h"
#include "model/figure_inputs.h"
#include "model/mount_pairs.h"
#include "model/no_crossing.h"
#include "platform/conv.h"

namespace kv {

namespace {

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
    // A figure of a part that side s may not have.
    void PutPart(int s, int channel, bool present, double value) {
        if (present) {
            Put(s, channel, value);
        } else {
            run_.sweep.SolverResults(s - 1, channel) = ResultCell::NoPart();
        }
    }
    // A figure of a part that side s may not have, and that exists only where its lines cross (the
    // steering axis's, none where the axis is level).
    void PutPart(int s, int channel, bool present, const std::optional<double>& value) {
        if (present) {
            PutCrossing(s, channel, value);
        } else {
            run_.sweep.SolverResults(s - 1, channel) = ResultCell::NoPart();
        }
    }
    // A figure that exists only where the lines that give it cross.
    void PutCrossing(int s, int channel, const std::optional<double>& value) {
        if (value) {
            Put(s, channel, *value);
        } else {
            run_.sweep.SolverResults(s - 1, channel) = NoCrossingCell();
        }
    }
    // An anti-dive or anti-squat: none where the end has no such figure, where the CG height or the
    // wheelbase it is worked from is empty or a link of its centre has no length, or where its line
    // stands upright.
    void PutAnti(int s, int channel, bool present, const std::optional<double>& value) {
        if (!present) {
            run_.sweep.SolverResults(s - 1, channel) = ResultCell::NoPart();
        } else if (EmptyInputs(v_, ChannelInputs(channel)) != kNoFigureInputs ||
                   !SideViewCentreLocated(v_, s, solid_)) {
            run_.sweep.SolverResults(s - 1, channel) = ResultCell::NoInput();
        } else {
            PutCrossing(s, channel, value);
        }
    }
    // A figure worked out here; one whose working fails is no figure of this step (Failed), not
    // the figure a step before left in the cell.
    template <class F>
    void PutComputed(int s, int channel, F&& value) {
        bool done = false;
        run_.Guard([&] {
            run_.sweep.SolverResults(s - 1, channel) = Single(value());
            done = true;
        });
        if (!done) run_.sweep.SolverResults(s - 1, channel) = ResultCell::Failed();
    }

    // The Ackermann error of each side as the turn-radius display works it out, worked out here
    // from the step's steer angles so that it does not depend on which drawing the run was given.
    // A turn that cannot be worked out has none, never what a display left from another step.
    void TurnValues() {
        ackermann_.reset();
        if (!Has(EndPart::FrontEnd)) return;  // the rear end has no Ackermann error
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

    bool Has(EndPart part) const { return EndHasPart(part, rear_, solid_); }

    void Side(int s) {
        const double toeSign = run_.ToeSign;
        const bool rearAxle = Has(EndPart::RearAxle);
        PutComputed(s, kChannelToe, [&] { return Checked(-t_.SteerAngles[s] * toeSign); });
        PutPart(s, kChannelCaster, Has(EndPart::Upright), v_.WheelAngles[s]);
        Put(s, kChannelCamber, v_.CamberAngles[s]);
        PutCrossing(s, kChannelRollCentreLateral, run_.MovedRollCenterLateral);
        PutCrossing(s, kChannelRollCentreHeight, run_.MovedRollCenterHeight);
        PutComputed(s, kChannelToeLength, [&] {
            return Checked(-t_.SteerAngles[s] * toeSign * t_.ToeTireSize[s] / 2 / kRunDegreesPerRadian);
        });
        PutComputed(s, kChannelScrub, [&] { return Checked(t_.HalfTrack[s] - run_.kernel.ScrubTerm[s]); });
        if (!Has(EndPart::FrontEnd)) {
            run_.sweep.SolverResults(s - 1, kChannelAckermannError) = ResultCell::NoPart();
        } else if (EmptyInputs(v_, ChannelInputs(kChannelAckermannError)) != kNoFigureInputs) {
            run_.sweep.SolverResults(s - 1, kChannelAckermannError) = ResultCell::NoInput();
        } else if (!ackermann_) {
            run_.sweep.SolverResults(s - 1, kChannelAckermannError) = ResultCell::Failed();
        } else {
            PutComputed(s, kChannelAckermannError, [&] { return Checked(toeSign * (*ackermann_)[s]); });
        }
        PutPart(s, kChannelTrail, Has(EndPart::Upright), v_.Trail[s]);
        PutAnti(s, kChannelAntiDive, Has(EndPart::FrontArms), v_.AntiDive[s]);
        PutAnti(s, kChannelAntiSquat, Has(EndPart::RearEnd), v_.AntiSquat[s]);
        // A side without its spring's mounts, or whose spring's bell crank its rod does not move,
        // has no spring angles and no spring ratio.
        const bool spring = SpringMountsEntered(run_.specs, run_.session.CurrentEnd, s) && run_.SpringPlaced(s);
        PutPart(s, kChannelSpringAngleFront, spring, v_.SpringAngleFront[s]);
        PutPart(s, kChannelSpringAngleSide, spring, v_.SpringAngleSide[s]);
        Ratios(s, spring);
        // Arm lines that do not cross give no swing arm.
        if (!Has(EndPart::Upright)) {
            run_.sweep.SolverResults(s - 1, kChannelFrontSwingArm) = ResultCell::NoPart();
        } else {
            PutCrossing(s, kChannelFrontSwingArm, v_.FrontSwingArm[s]);
        }
        if (SideViewCentreLocated(v_, s, solid_)) {
            PutCrossing(s, kChannelSideSwingArm, v_.SideSwingArm[s]);
        } else {
            run_.sweep.SolverResults(s - 1, kChannelSideSwingArm) = ResultCell::NoInput();  // a link of no length
        }
        // The moved axle U-joint angle, the value the display's axle row shows beside the static one.
        PutPart(s, kChannelAxleAngle, rearAxle, t_.SolverValueB);
        PutPart(s, kChannelAxleLead, rearAxle, t_.AxleLead[s]);
        if (!rearAxle) {
            run_.sweep.SolverResults(s - 1, kChannelLinkFit) = ResultCell::NoPart();
        } else if (t_.LinkFitError) {
            Put(s, kChannelLinkFit, *t_.LinkFitError);
        } else {
            run_.sweep.SolverResults(s - 1, kChannelLinkFit) = ResultCell::Failed();  // the solve failed
        }
    }

    // The four motion ratios of side s: a side without the part has none (NoPart); a step whose
    // wheel travel is too small to divide by forms none (NoTravel).
    void Ratios(int s, bool spring) {
        double travel = 0;
        bool valid = false;
        run_.Guard([&] {
            travel = WheelTravel(s);
            valid = true;
        });
        const bool formed = valid && std::fabs(travel) > kLeastRatioTravel * run_.prefs.LengthFactor;
        auto& kept = run_.sweep.SolverWheelTravel[s - 1];
        if (valid) {
            kept = travel;
        } else {
            kept.reset();
        }
        auto ratio = [&](int channel, bool present, RatioPart part) {
            ResultCell& cell = run_.sweep.SolverResults(s - 1, channel);
            if (!present) {
                cell = ResultCell::NoPart();
            } else if (!formed) {
                cell = ResultCell::NoTravel();
            } else {
                PutComputed(s, channel, [&] { return MotionRatio(v_, part, s, travel); });
            }
        };
        ratio(kChannelSpringRatio, spring, RatioPart::Spring);
        ratio(kChannelShockRatio, run_.ShockOnSide(s), RatioPart::Shock);
        ratio(kChannelBarRatio, run_.RollBarUsed == 1, RatioPart::RollBar);
        ratio(kChannelSensorRatio, run_.TravelSensorOnSide(s), RatioPart::Sensor);
    }

    AnalysisRun& run_;
    AnalysisValues& v_;
    PointTables& t_;
    const bool rear_;
    const bool solid_;
    std::optional<BoundedArray<double, 1, 2>> ackermann_;
};

}  // namespace

void AnalysisSteps::FillSolverResults(AnalysisRun& run) { ChannelFill(run).Run(); }

}  // namespace kv
