// The gain step's gains, motion ratios, wheel and roll rates with the end's filed values, and the
// captions of the display step.
//
// The gain step moves the chassis by the gain motion (1 in of dive by default). What that motion
// did to each side gives the camber and toe gains shown over the drawing, the motion ratios of
// spring, shock and anti-roll bar (length change per unit of wheel travel), the wheel rates (the
// spring rate times the square of the spring's ratio) and the end's roll stiffness. A ratio is a
// figure of either sign (a spring that extends as the wheel rises has a negative ratio, and its
// wheel rate is worked from it all the same); a gain motion that leaves a wheel where it was (no
// dive and no roll), or that binds, has no ratio: its cells stay empty and the end has no rates.
// (The run itself clears `Interactive` after the gain block, and shows the turn radius, works out
// the moved roll centre and enables the menus after the display step's captions.)
#include "analysis/analysis_run.h"
#include "analysis/end_parts.h"
#include "analysis/motion_ratio.h"
#include "analysis/result_display.h"
#include "model/mount_pairs.h"
#include "model/no_crossing.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kRowWheelRate = 31;
constexpr int kRowMotionRatio = 32;
constexpr int kRowRollRate = 52;
constexpr int kRollRateColumn = 2;
constexpr int kSpringRateRow = 30;  // point-spec row of the spring rates: column 0 right, 3 left

constexpr char kRateMask[] = "####.0";
constexpr char kRatioMask[] = "####.000";

// The colour of a side's captions: QB colour 9 (light blue) for the right side, 12 (light red) for
// the left.
int SideColour(int side) { return side == kLeftSide ? 12 : 9; }

// The captions of a side by the direction the car is seen from.
int ToeLabel(int side, bool fromFront) { return fromFront ? side - 1 : 2 - side; }
int CamberLabel(int side, bool fromFront) { return fromFront ? side + 1 : 4 - side; }
int CasterLabel(int side, bool fromFront) { return fromFront ? side + 5 : 8 - side; }

class GainStep {
  public:
    explicit GainStep(AnalysisRun& run) : run_(run), v_(run.values), t_(run.points), bound_(GainStepBound(run)) {}

    void Run() {
        for (int s = kRightSide; s <= kLeftSide; ++s) Side(s);
        const bool solid = run_.SolidAxle();
        SideRates(kRightSide, run_.RightGridColumn, 0, rightRate_, rightRollRate_);
        SideRates(kLeftSide, run_.LeftGridColumn, 3, leftRate_, leftRollRate_);
        RollRate(solid);
        FileEnd(solid);
    }

  private:
    void Put(int row, int col, const std::string& text) {
        Grid& grid = run_.frmMain.Grid1;
        grid.Row = row;
        grid.Col = col;
        grid.SetText(text);
    }
    // The grid shows the end on display: its rows are left as they are while the other end is
    // solved as a reference, and while a both-ends animation solves its other end.
    bool ShowsGrid() const { return run_.OtherEndPending != 1 && run_.EndOnDisplay(); }

    void Side(int s) {
        v_.GainStepCaster[s] = v_.WheelAngles[s];
        if (run_.OtherEndPending == 0 && run_.ShownFrame()) Captions(s);
        Ratios(s);
    }

    void Captions(int s) {
        const bool fromFront = run_.prefs.ViewFromFront == 1;
        const Color colour = QBColor(SideColour(s));
        const std::string toeWord = run_.ToeSign == -1 ? "Out" : "In";
        Label& camber = run_.frmMain.Label10[CamberLabel(s, fromFront)];
        camber.Caption = "Camber Gain: ";
        if (!bound_) {
            run_.Guard([&] {
                camber.Caption = "Camber Gain: " + Format(Checked(v_.CamberAngles[s] - t_.Camber[s]), "##.00");
            });
        }
        camber.ForeColor = colour;
        // The change of the toe angle as the arc it makes on the radius at which toe is given.
        Label& toe = run_.frmMain.Label10[ToeLabel(s, fromFront)];
        toe.Caption = "Toe-" + toeWord + " Gain: ";
        if (!bound_) {
            run_.Guard([&] {
                const double g = Checked(-(t_.SteerAngles[s] - t_.StaticToe[s]) * run_.ToeSign * t_.ToeTireSize[s] / 2 /
                                         kRunDegreesPerRadian);
                // A length in the units of the toe tire size, the units in use.
                toe.Caption = "Toe-" + toeWord + " Gain: " + Format(g, "##.00") + run_.prefs.LengthMark();
            });
        }
        toe.ForeColor = colour;
    }

    // Motion ratios: length change per unit of wheel travel in the gain step, of either sign.
    // Without wheel travel, or where the gain motion bound, there is no ratio; a side without its
    // spring's mounts has no spring ratio, and so no wheel rates; a solid axle whose wheel centre
    // lies on the centre line has no ratio in roll. A ratio whose working fails is none either.
    void Ratios(int s) {
        const double travel = v_.WheelTravel[s];
        springRatio_[s] = shockRatio_[s] = barRatio_[s] = false;
        if (travel == 0 || bound_) {
            v_.SpringMotionRatio[s] = 0;
            if (run_.SolidAxle()) v_.RollSpringMotionRatio[s] = 0;
            if (run_.ShockUsed == 1) v_.ShockMotionRatio[s] = 0;
            if (run_.RollBarUsed == 1) v_.RollBarMotionRatio[s] = 0;
            rollRatioValid_[s] = false;
            return;
        }
        if (!SpringMountsEntered(run_.specs, run_.session.CurrentEnd, s) || !run_.SpringPlaced(s)) {
            v_.SpringMotionRatio[s] = 0;
            if (run_.SolidAxle()) v_.RollSpringMotionRatio[s] = 0;
            rollRatioValid_[s] = false;
        } else {
            run_.Guard([&] {
                v_.SpringMotionRatio[s] = MotionRatio(v_, RatioPart::Spring, s, travel);
                springRatio_[s] = true;
            });
            if (!springRatio_[s]) rollRatioValid_[s] = false;
            if (run_.SolidAxle() && springRatio_[s]) {
                // The spring acts in roll at its own lateral position, the right side's point 8 for
                // both sides (the side loop leaves the right side in the working table).
                const double wheelZ = t_.WheelCentres(s, kZ);
                rollRatioValid_[s] = false;
                if (wheelZ == 0) {
                    v_.RollSpringMotionRatio[s] = 0;
                } else {
                    run_.Guard([&] {
                        v_.RollSpringMotionRatio[s] =
                            Div(Checked(v_.SpringMotionRatio[s] * t_.PointXYZ(8, kZ)), wheelZ);
                        rollRatioValid_[s] = true;
                    });
                }
            }
        }
        if (run_.ShockOnSide(s)) {
            run_.Guard([&] {
                v_.ShockMotionRatio[s] = MotionRatio(v_, RatioPart::Shock, s, travel);
                shockRatio_[s] = true;
            });
        } else if (run_.ShockUsed == 1) {
            v_.ShockMotionRatio[s] = 0;
        }
        if (run_.RollBarUsed == 1) {
            run_.Guard([&] {
                v_.RollBarMotionRatio[s] = MotionRatio(v_, RatioPart::RollBar, s, travel);
                barRatio_[s] = true;
            });
        }
    }

    // Rows 31 and 32 of one side: wheel rate (and, for solid axles, the wheel rate in roll) and the
    // three motion ratios. A ratio of either sign is shown and gives its wheel rate; a side without
    // one leaves its cells empty.
    void SideRates(int s, int b, int springColumn, std::optional<float>& rate, std::optional<float>& rollRate) {
        const bool solid = run_.SolidAxle();
        const double springRate = Val(run_.PointSpec(kSpringRateRow, springColumn));
        const double ratio = v_.SpringMotionRatio[s];
        // A rate is shown where it was worked out; none leaves its cell empty.
        auto show = [&](int column, const std::optional<float>& value) {
            if (ShowsGrid()) Put(kRowWheelRate, column, value ? Format(*value, kRateMask) : std::string());
        };
        rate.reset();
        rollRate.reset();
        if (springRatio_[s]) {
            run_.Guard([&] { rate = CSng(Checked(ratio * ratio * springRate)); });
            if (solid && rollRatioValid_[s]) {
                const double rollRatio = v_.RollSpringMotionRatio[s];
                run_.Guard([&] { rollRate = CSng(Checked(rollRatio * rollRatio * springRate)); });
            }
        }
        show(b + 1, rate);
        if (solid) show(b + 2, rollRate);
        if (!ShowsGrid()) return;
        auto figure = [&](bool present, double value) { return present ? Format(value, kRatioMask) : std::string(); };
        Put(kRowMotionRatio, b, figure(springRatio_[s], ratio));
        Put(kRowMotionRatio, b + 1, figure(run_.ShockOnSide(s) && shockRatio_[s], v_.ShockMotionRatio[s]));
        Put(kRowMotionRatio, b + 2, figure(run_.RollBarUsed == 1 && barRatio_[s], v_.RollBarMotionRatio[s]));
    }

    // The end's roll stiffness per degree: the two wheel rates in series across the track, plus the
    // anti-roll bar through the square of its mean motion ratio (12 T^2 (bar k r^2 + k1 k2 / (k1 +
    // k2)) per radian with T the track in feet). A solid axle uses its wheel rates in roll. An end
    // without a wheel rate on either side has no roll stiffness (and no track filed).
    void RollRate(bool solid) {
        rollRate_.reset();
        trackFeet_ = 0;
        const bool missing = !rightRate_ || !leftRate_ || (solid && (!rightRollRate_ || !leftRollRate_));
        if (missing) {
            if (ShowsGrid()) Put(kRowRollRate, kRollRateColumn, "");
            return;
        }
        run_.Guard([&] { trackFeet_ = CSng(Checked((t_.HalfTrack[kRightSide] + t_.HalfTrack[kLeftSide]) / 12)); });
        run_.Guard([&] {
            barMeanRatio_ = CSng(Checked((v_.RollBarMotionRatio[kLeftSide] + v_.RollBarMotionRatio[kRightSide]) * 0.5));
        });
        run_.Guard([&] {
            const float series =
                solid ? SeriesRate(*leftRollRate_, *rightRollRate_, trackFeet_, run_.RollBarRate, barMeanRatio_)
                      : SeriesRate(*leftRate_, *rightRate_, trackFeet_, run_.RollBarRate, barMeanRatio_);
            rollRate_ = CSng(series / kRoundDegreesPerRadian);
        });
        if (ShowsGrid()) {
            std::string cell;
            if (rollRate_) {
                run_.Guard([&] { cell = Format(Checked(*rollRate_ * run_.prefs.RollRateFactor), "######.0"); });
            }
            Put(kRowRollRate, kRollRateColumn, cell);
        }
    }

    // The end's roll rate, track and corner wheel rates, kept for the main screen's summary rows
    // and for the other end's runs.
    void FileEnd(bool solid) {
        const std::optional<float> right = solid ? rightRollRate_ : rightRate_;
        const std::optional<float> left = solid ? leftRollRate_ : leftRate_;
        // An end without a roll rate files 0 with no wheel rates: its readers ask the rates
        // (EndHasRollRate), and the both-ends run solves it again.
        const double rollRate = rollRate_.value_or(0);
        if (t_.SolveRearFlag == 1) {
            t_.EndReferenceRear = rollRate;
            t_.EndTrackFeetRear = trackFeet_;
            t_.WheelRateRR = right;
            t_.WheelRateLR = left;
        } else {
            t_.EndReferenceFront = rollRate;
            t_.EndTrackFeetFront = trackFeet_;
            t_.WheelRateRF = right;
            t_.WheelRateLF = left;
        }
    }

    AnalysisRun& run_;
    AnalysisValues& v_;
    PointTables& t_;
    const bool bound_;
    BoundedArray<bool, 1, 2> rollRatioValid_{true};
    // Whether each side's spring, shock and anti-roll bar ratio was worked out in this gain step.
    BoundedArray<bool, 1, 2> springRatio_{false}, shockRatio_{false}, barRatio_{false};
    // The wheel rates of the two sides, and for a solid axle those in roll; none where the side has
    // no spring ratio (or, in roll, no roll ratio).
    std::optional<float> rightRate_, leftRate_, rightRollRate_, leftRollRate_;
    float trackFeet_ = 0, barMeanRatio_ = 0;
    // The end's roll rate per degree; none without both wheel rates, or where its working failed.
    std::optional<float> rollRate_;
};

}  // namespace

void AnalysisSteps::GainBlock(AnalysisRun& run) { GainStep(run).Run(); }

// After the display step: the anti-squat of a rear solid axle in place of its camber gain (no moved
// figure at a step that bound; a solid axle's caster gain hidden), or the caster gain of an independent
// suspension, the caster of the gain step against the static caster.
void AnalysisSteps::DisplayStepCaptions(AnalysisRun& run) {
    const bool fromFront = run.prefs.ViewFromFront == 1;
    AnalysisValues& v = run.values;
    for (int s = kRightSide; s <= kLeftSide; ++s) {
        const Color colour = QBColor(SideColour(s));
        Label& caster = run.frmMain.Label10[CasterLabel(s, fromFront)];
        if (run.SolidAxle()) {
            caster.Visible = false;
            // A front axle has no anti-squat: its camber caption keeps the gain step's camber gain.
            if (!EndHasPart(EndPart::RearEnd, run.points.SolveRearFlag == 1, true)) continue;
            Label& camber = run.frmMain.Label10[CamberLabel(s, fromFront)];
            // A step that bound has no moved anti-squat: the points are where the solve stopped.
            const bool bound = ShownStepBound(run);
            run.Guard([&] {
                // A centre on the wheel's vertical has no anti-squat: "None", as for parallel links.
                // Without the CG height or the wheelbase it is worked from there is no figure: blank.
                // Nor is there one from a link of no length.
                const bool inputs = AntiFiguresHaveInputs(v) && SideViewCentreLocated(v, s, true);
                const auto percent = [inputs](const std::optional<double>& a) {
                    if (!inputs) return std::string();
                    return a ? Format(*a, "###.0") + "%" : std::string(kNoCrossingWord);
                };
                camber.Caption = "Anti-Squat, Static " + percent(v.StaticAntiSquat[s]) + "    Dyn " +
                                 (bound ? std::string() : percent(v.AntiSquat[s]));
            });
            camber.ForeColor = colour;
        } else {
            caster.Caption = "Caster Gain: ";
            if (!GainStepBound(run)) {
                // A level axis has no caster, and its caster no gain: "None", as the grid says.
                const std::optional<double>& moved = v.GainStepCaster[s];
                const std::optional<double>& rest = v.StaticCaster[s];
                if (moved && rest) {
                    run.Guard([&] { caster.Caption = "Caster Gain: " + Format(Checked(*moved - *rest), "##.00"); });
                } else {
                    caster.Caption = std::string("Caster Gain: ") + kNoCrossingWord;
                }
            }
            caster.ForeColor = colour;
            caster.Visible = true;
        }
    }
}

}  // namespace kv
