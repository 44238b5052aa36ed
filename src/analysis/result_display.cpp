// The result rows and captions of the main window after an interactive run: the roll centre (rows
// 50 and 51 and the two captions over the drawing), the vehicle's roll stiffness, its distribution,
// roll moment arm and roll gradient (rows 62 to 66), the ride frequencies (rows 67 and 68) and the
// static, dynamic and change cells of the end's result rows by suspension type. (The summary a
// suspension file carries is worked out when the file is written: analysis/static_summary.h.)
#include "analysis/result_display.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/analysis_run.h"
#include "analysis/end_parts.h"
#include "analysis/roll_centre_side.h"
#include "forms/frm_main.h"
#include "model/mount_pairs.h"
#include "model/no_crossing.h"
#include "model/session.h"
#include "model/spec_grid_headings.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kPrefLengthRows = 25;  // 1: rows 29 and 30 show shock and sensor lengths, else spring angles

constexpr char kHundredths[] = "####.00";  // angles and lengths
constexpr int kStaticOnlyRow = 46;         // the included angle: static cells only
constexpr char kTenths[] = "####.0";       // percentages and swing arms
constexpr char kRollStiffnessMask[] = "######0.0";
constexpr char kFigureMask[] = "######0.00";
// What a figure of two lines that do not cross shows.
constexpr const char* kNoCrossing = kNoCrossingWord;

// Per side, a figure where the arm lines cross and none where they do not.
using CrossingFigures = BoundedArray<std::optional<double>, 1, 2>;

// The ride frequency: 0.85 of a corner's weight taken as sprung, 384 in/s^2 for gravity.
constexpr double kSprungShare = 0.85;
constexpr double kGravity = 384;
constexpr double kFrequencyFactor = 0.159;  // 1 / (2 pi)

template <class A>
SidePair Sides(const A& a) {
    return MakeSidePair(a[kRightSide], a[kLeftSide]);
}

// The fore-and-aft place of a solid axle's side-view instant centre from the wheel: 0 where the
// centre stands on the wheel's vertical (the anti-squat's own test), not the sign of the rounding
// left in X.
double SideViewPlace(const XYZ& centre) { return OnTheWheelsVertical(centre.X, centre.Y) ? 0.0 : centre.X; }

// The two sides' figures of a result that may have none.
template <class A>
CrossingFigures Crossings(const A& a) {
    CrossingFigures c;
    c[kRightSide] = a[kRightSide];
    c[kLeftSide] = a[kLeftSide];
    return c;
}

class MainScreenResults {
  public:
    explicit MainScreenResults(AnalysisRun& run)
        : run_(run), grid_(run.frmMain.Grid1), v_(run.values), t_(run.points), k_(run.kernel) {}

    void Run() {
        RollCentre();
        RollStiffness();
        RideFrequencies();
        // During a both-ends animation, the chassis roll and twist sketch between the two ends.
        run_.ShowAnimationChassisFlex();
        if (run_.SolidAxle()) {
            SolidAxleRows();
        } else {
            IndependentRows();
        }
        AllTypeRows();
        if (ShownStepBound(run_)) BoundTurnCaptions();
    }

  private:
    void Put(int row, int col, const std::string& text) {
        run_.Guard([&] {
            grid_.Row = row;
            grid_.Col = col;
            grid_.SetText(text);
        });
    }
    // A cell's text; empty when the cell cannot be read.
    std::string Cell(int row, int col) const {
        return ValueOrOnFault([&] { return grid_.TextMatrix(row, col); }, std::string());
    }
    bool Dynamic() const { return MovedFiguresShown(run_); }
    std::string MaskFor(double value) {
        run_.MagnitudeValue = value;
        run_.ChooseMagnitudeFormat();
        return run_.MagnitudeFormat;
    }
    // Rows 50 (height) and 51 (lateral position, with its side in the row title). The lateral
    // cells show sizes; a moved roll centre on the other side of the one the row names shows
    // negative. The sides are those of the figures as shown (roll_centre_side.h): a static centre
    // that shows on the centre line names no side, and the row then names the moved one's. A roll
    // centre of parallel lines is no point: its cells say so, and it has no change.
    void RollCentre() {
        const std::optional<double> staticHeight = k_.RollCenterB;
        const std::optional<double> staticLateral = k_.RollCenterA;
        const std::optional<double> movedHeight = run_.MovedRollCenterHeight;
        const std::optional<double> movedLateral = run_.MovedRollCenterLateral;
        const std::string none = kNoCrossing;
        if (ShownStepBound(run_)) {
            BoundRollCentre(staticHeight, staticLateral);
            return;
        }

        Put(50, 2, staticHeight ? Format(*staticHeight, MaskFor(*staticHeight)) : none);
        const std::string movedHeightText = movedHeight ? Format(*movedHeight, MaskFor(*movedHeight)) : none;
        Put(50, 3, movedHeightText);
        run_.frmMain.Label10[4].Caption = "Roll Center Ht: " + movedHeightText;

        const int rowSide = RollCentreRowSide(staticLateral, movedLateral);
        Put(51, 2, staticLateral ? LateralAsShown(*staticLateral).size : none);
        Put(51, 0, std::string("Roll Center ") + RollCentreSideWord(rowSide));

        const std::string movedMask = MaskFor(movedLateral.value_or(0.0));
        if (movedLateral) {
            const ShownLateral moved = LateralAsShown(*movedLateral);
            const bool otherSide = moved.side != 0 && moved.side != rowSide;
            Put(51, 3, otherSide ? "-" + moved.size : moved.size);
            const int captionSide = moved.side != 0 ? moved.side : rowSide;
            run_.frmMain.Label10[5].Caption =
                std::string("Roll Center ") + RollCentreSideWord(captionSide) + ": " + moved.size;
        } else {
            Put(51, 3, none);
            run_.frmMain.Label10[5].Caption = Cell(51, 0) + ": " + none;
        }

        const bool heightChange = staticHeight && movedHeight;
        const bool lateralChange = staticLateral && movedLateral;
        for (int row : {50, 51}) {
            if (!Dynamic()) {
                Put(row, 3, "");
                Put(row, 4, "");
            } else if (row == 50 ? heightChange : lateralChange) {
                run_.Guard([&] { Put(row, 4, Format(Checked(Val(Cell(row, 3)) - Val(Cell(row, 2))), movedMask)); });
            } else {
                Put(row, 4, "");
            }
        }
    }
    // The roll centre of a step that bound: the static cells as ever, no moved figure. The captions
    // over the drawing read the cells of the state drawn: the moved ones (none) with "Dynamic"
    // ticked, else the static ones, as the grid shows them.
    void BoundRollCentre(const std::optional<double>& staticHeight, const std::optional<double>& staticLateral) {
        const std::string none = kNoCrossing;
        Put(50, 2, staticHeight ? Format(*staticHeight, MaskFor(*staticHeight)) : none);
        Put(51, 2, staticLateral ? LateralAsShown(*staticLateral).size : none);
        Put(51, 0, std::string("Roll Center ") + RollCentreSideWord(RollCentreRowSide(staticLateral, std::nullopt)));
        const bool movedShown = run_.frmMain.Check3D1.Value == 1;
        run_.frmMain.Label10[4].Caption = "Roll Center Ht: " + (movedShown ? std::string() : Cell(50, 2));
        run_.frmMain.Label10[5].Caption = Cell(51, 0) + ": " + (movedShown ? std::string() : Cell(51, 2));
        for (int row : {50, 51}) {
            Put(row, 3, "");
            Put(row, 4, "");
        }
    }
    // The turn radius and the turn toe of a step that bound: their captions without a figure.
    void BoundTurnCaptions() {
        for (int label : {8, 9}) {
            const std::string caption = run_.frmMain.Label10[label].Caption();
            const std::size_t colon = caption.find(": ");
            if (colon != std::string::npos) run_.frmMain.Label10[label].Caption = caption.substr(0, colon + 2);
        }
    }

    // Row 62 the vehicle's roll stiffness (both ends' roll rates), rows 63 and 64 the front and rear
    // shares of it, row 65 the roll moment arm (the CG's height over the roll axis at the CG) and
    // row 66 the roll gradient, degrees of roll per g. The vehicle has a roll stiffness only when
    // both ends have a roll rate: an end without one (a side with no wheel rate, an end not
    // analysed) leaves the row and those made from it empty.
    void RollStiffness() {
        const bool bothEnds = EndHasRollRate(t_, kFrontEnd) && EndHasRollRate(t_, kRearEnd);
        const double front = t_.EndReferenceFront;
        const double rear = t_.EndReferenceRear;
        const double K = bothEnds ? front + rear : 0;
        Put(62, 2, "");
        if (bothEnds) {
            run_.Guard([&] { Put(62, 2, Format(Checked(K * run_.prefs.RollRateFactor), kRollStiffnessMask)); });
        }
        if (!bothEnds || front <= 0 || rear <= 0) {
            Put(63, 2, "");
            Put(64, 2, "");
        } else {
            run_.Guard([&] { Put(63, 2, Format(Div(front, K) * 100, kFigureMask)); });
            run_.Guard([&] { Put(64, 2, Format(Div(rear, K) * 100, kFigureMask)); });
        }

        const double cgHeight = v_.CGHeight;
        // The CG's place along the car, worked from the corner weights and the wheelbase: without
        // it there is no moment arm.
        const std::optional<double> cgPlace = run_.CGFromRearAxle;
        const double cgFromRear = cgPlace.value_or(0.0);
        // The roll axis joins the two ends' roll centres: without either there is no moment arm.
        const std::optional<double> frontHeight = t_.FrontRollCenterHeight;
        const std::optional<double> rearHeight = t_.RearRollCenterHeight;
        float h = 0;
        bool armValid = false;
        if (frontHeight && rearHeight && cgPlace && HasWheelbase(v_)) {
            const double wheelbase = *v_.Wheelbase;
            run_.Guard([&] {
                h = CSng(
                    Checked(cgHeight - Div(Checked(cgFromRear * *frontHeight + (wheelbase - cgFromRear) * *rearHeight),
                                           wheelbase)));
                armValid = true;
            });
        }
        const double sprung = run_.TotalWeight * kSprungShare;
        // The gradient exists only while the springs resist more roll than the sprung weight's
        // moment adds: a denominator of 0 or less has no gradient to show. (Without roll stiffness
        // the distribution rows are empty, and so is the gradient.)
        double gradient = 0;
        bool gradientValid = false;
        if (K > 0 && armValid) {
            run_.Guard([&] {
                const double moment = Checked(sprung * h);
                const double denominator = Checked(12 * K - moment / kRoundDegreesPerRadian);
                if (denominator > 0) {
                    gradient = Div(moment, denominator);
                    gradientValid = true;
                }
            });
        }

        if (cgHeight == 0 || cgFromRear == 0 || Cell(64, 2).empty() || run_.TotalWeight == 0) {
            Put(65, 2, "");
            Put(66, 2, "");
            return;
        }
        Put(65, 2, armValid ? Format(h, kFigureMask) : std::string());
        Put(66, 2, armValid && gradientValid ? Format(gradient, kFigureMask) : std::string());
    }

    // Rows 67 (front) and 68 (rear): the natural frequency of each corner's sprung weight on its
    // wheel rate, cycles per second.
    void RideFrequencies() {
        const std::optional<float> rates[2][2] = {{t_.WheelRateLF, t_.WheelRateRF}, {t_.WheelRateLR, t_.WheelRateRR}};
        for (int k = 0; k <= 1; ++k) {
            const double weightLeft = run_.CornerWeight[2 * k];
            const double weightRight = run_.CornerWeight[2 * k + 1];
            float fLeft = 0, fRight = 0;
            if (weightLeft > 0 && weightRight > 0) {
                fLeft = Frequency(rates[k][0], weightLeft);
                fRight = Frequency(rates[k][1], weightRight);
            }
            Put(67 + k, run_.LeftGridColumn, fLeft != 0 ? Format(fLeft, kFigureMask) : std::string());
            Put(67 + k, run_.RightGridColumn, fRight != 0 ? Format(fRight, kFigureMask) : std::string());
        }
    }
    // The frequency on a wheel rate; 0 (an empty cell) without one.
    float Frequency(const std::optional<float>& rate, double weight) {
        if (!rate) return 0;
        float f = 0;
        run_.Guard([&] {
            const double sprungMass = kSprungShare * weight / kGravity;
            f = CSng(kFrequencyFactor * Sqr(Div(Checked(run_.prefs.LengthFactor * *rate), sprungMass)));
        });
        return f;
    }

    void Row(int row, const SidePair& s, const SidePair& d, const char* mask, std::int16_t keepStatic = 0,
             SidesPresent present = {}) {
        ShowResultRow(run_, s, d, row, mask, keepStatic, present);
    }
    // A row of figures that exist only where a side's arm lines cross (instant centres, swing
    // arms): where they do not there is no figure to show, and the cell says so ("None", as the turn
    // radius of wheels that do not turn), whatever the units; a change to or from no figure is no
    // figure either.
    // A side not `located` (its side-view centre has a link of no length) has no input to work the
    // figure from: its cells are blank.
    void CrossingRow(int row, const CrossingFigures& staticFigures, const CrossingFigures& movedFigures,
                     const char* mask, SidesPresent located = {}) {
        SidePair s, d;
        for (int side = kRightSide; side <= kLeftSide; ++side) {
            s[side] = staticFigures[side].value_or(0);
            d[side] = movedFigures[side].value_or(0);
        }
        Row(row, s, d, mask);
        const bool fromFront = run_.prefs.ViewFromFront == 1;
        for (int i = 0; i <= 1; ++i) {
            const int side = i + 1;
            const int a = fromFront ? 4 * i + 2 : 6 - 4 * i;
            const bool staticNone = !staticFigures[side].has_value();
            const bool movedNone = !movedFigures[side].has_value();
            if (!located[side]) {
                for (int col = a; col <= a + 2; ++col) Put(row, col, "");
                continue;
            }
            if (staticNone) Put(row, a, kNoCrossing);
            if (!Dynamic() || row == kStaticOnlyRow) continue;
            if (movedNone) Put(row, a + 1, kNoCrossing);
            if (staticNone || movedNone) Put(row, a + 2, "");
        }
    }
    // A value of the whole end in columns 2, 3 and 4.
    void AxleRow(int row, double staticValue, double movedValue) {
        run_.RowStaticValue = staticValue;
        run_.RowMovedValue = movedValue;
        run_.Guard([&] { grid_.Row = row; });
        run_.ShowStaticMovedRow();
    }

    // Whether the end has the part a row's figure belongs to, by the decision the sweep's channels
    // take; a row of a part it has not is empty on both sides.
    bool Has(EndPart part) const { return EndHasPart(part, t_.SolveRearFlag == 1, run_.SolidAxle()); }
    static SidesPresent Present(bool has) { return {has, has}; }

    // Row 59, the link fit error: a failed solve has none, and its cell stays blank.
    void LinkFitRow() {
        if (!Has(EndPart::RearAxle)) {
            for (int col = 2; col <= 4; ++col) Put(59, col, "");
            return;
        }
        const std::optional<double>& staticError = run_.StaticLinkFitError;
        const std::optional<double>& movedError = t_.LinkFitError;
        if (staticError && movedError) {
            AxleRow(59, *staticError, *movedError);
            return;
        }
        Put(59, 2, staticError ? Format(*staticError, kHundredths) : std::string());
        Put(59, 3, Dynamic() && movedError ? Format(*movedError, kHundredths) : std::string());
        Put(59, 4, "");
    }

    // Rows 43 to 46, the rear axle's drive line: the pinion angle, the axle's and the transmission's
    // U-joint angles and the drive shaft's length, each as entered and as the link solve moved it.
    // An axle that drives nothing (a front axle) has none: the rows stay empty, whatever their
    // cells hold.
    void DriveLineRows() {
        if (!Has(EndPart::RearAxle)) {
            for (int row = 43; row <= 46; ++row) {
                for (int col = 2; col <= 8; ++col) Put(row, col, "");
            }
            return;
        }
        AxleRow(43, -t_.SideInputA, -t_.SolverValueE);
        AxleRow(44, t_.AxleAngle, t_.SolverValueB);
        AxleRow(45, t_.SideInputB, t_.SolverValueD);
        AxleRow(46, t_.SideInputC, t_.SolverValueG);
    }

    void SolidAxleRows() {
        Row(37, Sides(t_.Camber), Sides(v_.CamberAngles), kHundredths);
        DriveLineRows();
        LinkFitRow();
    }

    void IndependentRows() {
        // The Ackermann error is worked from the wheelbase: without it the row is blank.
        Row(43, Sides(v_.WheelAngleResultA), Sides(v_.AckermannError), kHundredths, 0,
            Present(Has(EndPart::FrontEnd) && HasWheelbase(v_)));
        // The steering axis's figures: none where the axis counts as level.
        CrossingRow(38, Crossings(v_.StaticCaster), Crossings(v_.WheelAngles), kHundredths);
        CrossingRow(45, Crossings(v_.StaticScrubRadius), Crossings(v_.ScrubRadius), kHundredths);
        CrossingRow(44, Crossings(v_.StaticKingpinInclination), Crossings(v_.KingpinInclination), kHundredths);
        // The included angle: kingpin inclination plus camber (static only).
        CrossingFigures included;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            const std::optional<double>& kingpin = v_.StaticKingpinInclination[s];
            if (kingpin) run_.Guard([&] { included[s] = Checked(*kingpin + t_.Camber[s]); });
        }
        CrossingRow(46, included, included, kHundredths);
    }

    void AllTypeRows() {
        const bool lengths = run_.prefs.Preferences[kPrefLengthRows] == 1;
        const double toeSign = run_.ToeSign;
        const int end = run_.session.CurrentEnd;
        const SidesPresent springs{SpringMountsEntered(run_.specs, end, kRightSide),
                                   SpringMountsEntered(run_.specs, end, kLeftSide)};
        Row(28, Sides(v_.SpringLength), Sides(v_.MovedSpringLength), kHundredths, 0, springs);
        if (lengths) {
            // A shock or sensor the run does not work (a layout with springs, a sensor set off in the
            // specs, whatever its mount cells still hold) has no length to show.
            const SidesPresent shocks{run_.ShockOnSide(kRightSide), run_.ShockOnSide(kLeftSide)};
            const SidesPresent sensors{run_.TravelSensorOnSide(kRightSide), run_.TravelSensorOnSide(kLeftSide)};
            Row(29, Sides(v_.ShockLength), Sides(v_.MovedShockLength), kHundredths, 0, shocks);
            Row(30, Sides(v_.TravelSensorLength), Sides(v_.MovedSensorLength), kHundredths, 0, sensors);
        } else {
            Row(29, Sides(v_.StaticSpringAngleFront), Sides(v_.SpringAngleFront), kHundredths, 0, springs);
            Row(30, Sides(v_.StaticSpringAngleSide), Sides(v_.SpringAngleSide), kHundredths, 0, springs);
        }
        Row(37, SidePair{}, Sides(v_.CamberAngles), kHundredths, 1);

        // Toe in the sign the user reads (toe in, or toe out by preference), as an angle and as a
        // length on the toe tire size; worked on copies, so the solver's values stay as they are.
        SidePair movedToe, staticToeLength, movedToeLength, ackermannStatic, ackermannMoved;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            run_.Guard([&] { movedToe[s] = Checked(-t_.SteerAngles[s] * toeSign); });
            run_.Guard([&] {
                staticToeLength[s] = Checked(-t_.StaticToe[s] * toeSign * t_.ToeTireSize[s] / 2 / kRunDegreesPerRadian);
            });
            run_.Guard(
                [&] { movedToeLength[s] = Checked(movedToe[s] * t_.ToeTireSize[s] / 2 / kRunDegreesPerRadian); });
            run_.Guard([&] { ackermannStatic[s] = Checked(v_.WheelAngleResultC[s] * toeSign); });
            run_.Guard([&] { ackermannMoved[s] = Checked(v_.WheelAngleResultB[s] * toeSign); });
        }
        Row(40, SidePair{}, movedToe, kHundredths, 1);
        Row(41, staticToeLength, movedToeLength, kHundredths);
        Row(34, Sides(t_.HalfTrack), Sides(k_.ScrubTerm), kHundredths);
        // The ideal wheel angles of the turn are worked from the wheelbase: without it, blank.
        Row(42, ackermannStatic, ackermannMoved, kHundredths, 0, Present(HasWheelbase(v_)));

        const bool solid = run_.SolidAxle();
        CrossingFigures icHeightStatic, icHeight, icPlaceStatic, icPlace;
        // The front-view centre of an independent end whose arm lines are parallel in front view,
        // and the side-view centre of a solid axle whose links are parallel in side view, is at
        // infinity: a direction, no place.
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            if (!k_.InstantCentreDirectionsB[s]) {
                icHeightStatic[s] = k_.InstantCentresB[s].Y;
                // The side-view centre's fore-and-aft place of a solid axle, the front-view centre's
                // lateral place otherwise.
                icPlaceStatic[s] = 0.0 - (solid ? SideViewPlace(k_.InstantCentresB[s]) : k_.InstantCentresB[s].Z);
            }
            if (!k_.InstantCentreDirections[s]) {
                icHeight[s] = k_.InstantCentres[s].Y;
                icPlace[s] = 0.0 - (solid ? SideViewPlace(k_.InstantCentres[s]) : k_.InstantCentres[s].Z);
            }
        }
        const SidesPresent located{SideViewCentreLocated(v_, kRightSide, solid),
                                   SideViewCentreLocated(v_, kLeftSide, solid)};
        CrossingRow(48, icHeightStatic, icHeight, kHundredths, located);
        CrossingRow(49, icPlaceStatic, icPlace, kHundredths, located);
        // Row 53: the anti-dive of a front end on arms, the anti-squat of an independent rear. A solid
        // axle shows its anti-squat on row 54 and has no anti-dive: row 53 stays empty. Without the
        // CG height or the wheelbase they are worked from, neither has a figure: the rows are blank.
        const bool antiInputs = AntiFiguresHaveInputs(v_);
        if (solid || !antiInputs) {
            Row(53, SidePair{}, SidePair{}, kTenths, 0, Present(false));
        } else if (Has(EndPart::FrontArms)) {
            CrossingRow(53, Crossings(v_.StaticAntiDive), Crossings(v_.AntiDive), kTenths);
        } else {
            CrossingRow(53, Crossings(v_.StaticAntiSquat), Crossings(v_.AntiSquat), kTenths);
        }

        if (solid) {
            if (Has(EndPart::RearEnd) && antiInputs) {
                CrossingRow(54, Crossings(v_.StaticAntiSquat), Crossings(v_.AntiSquat), kTenths, located);
            } else {
                Row(54, SidePair{}, SidePair{}, kTenths, 0, Present(false));
            }
            Row(42, Sides(t_.SolverAxleA), Sides(t_.AxleLead), kHundredths, 0, Present(Has(EndPart::RearAxle)));
        } else {
            CrossingRow(39, Crossings(v_.StaticTrail), Crossings(v_.Trail), kHundredths);
            CrossingRow(59, v_.StaticFrontSwingArm, v_.FrontSwingArm, kTenths);
        }
        CrossingRow(60, v_.StaticSideSwingArm, v_.SideSwingArm, kTenths, located);
    }

    AnalysisRun& run_;
    Grid& grid_;
    AnalysisValues& v_;
    PointTables& t_;
    Kernel& k_;
};

}  // namespace

void BlankMainScreenFigures(FrmMain& frmMain, const Session& session) {
    // The grid's rows 1 to 52 show the point table; those below it show only what a run worked out.
    constexpr int kLastPointTableRow = 52;
    Grid& grid = frmMain.Grid1;
    for (int row = kFirstResultGridRow; row <= kGridRowCount && row < grid.Rows; ++row) {
        const bool input = row <= kLastPointTableRow && session.RowIsOutput[row] == 0;
        for (int col = 2; col <= 8 && col < grid.Cols; ++col) {
            if (input && !RunFigureColumnOfInputRow(row, col)) continue;
            SkipOnFault([&] { grid.SetTextMatrix(row, col, ""); });
        }
    }
    for (int i = 0; i <= 9; ++i) frmMain.Label10[i].Caption = "";
}

bool EndHasRollRate(const PointTables& points, int end) {
    return end == kRearEnd ? points.WheelRateRR && points.WheelRateLR : points.WheelRateRF && points.WheelRateLF;
}

bool ShownStepBound(const AnalysisRun& run) {
    return std::any_of(run.summary.bindings.begin(), run.summary.bindings.end(),
                       [](const RunBinding& b) { return !b.duringGains; });
}

bool GainStepBound(const AnalysisRun& run) {
    return std::any_of(run.summary.bindings.begin(), run.summary.bindings.end(),
                       [](const RunBinding& b) { return b.duringGains; });
}

bool MovedFiguresShown(const AnalysisRun& run) { return run.frmMain.Check3D1.Value == 1 && !ShownStepBound(run); }

void ShowResultRow(AnalysisRun& run, const SidePair& staticValues, const SidePair& dynamicValues, int row,
                   std::string_view numberFormat, std::int16_t keepStatic, SidesPresent present) {
    Grid& grid = run.frmMain.Grid1;
    bool selected = false;
    run.Guard([&] {
        grid.Row = row;
        selected = true;
    });
    if (!selected) return;
    const bool fromFront = run.prefs.ViewFromFront == 1;
    const bool dynamic = MovedFiguresShown(run);
    for (int i = 0; i <= 1; ++i) {
        const int side = i + 1;
        const int a = fromFront ? 4 * i + 2 : 6 - 4 * i;
        double s = 0;
        if (!present[side]) {
            for (int c = a; c <= a + 2; ++c) {
                SkipOnFault([&] {
                    grid.Col = c;
                    grid.SetText("");
                });
            }
            continue;
        }
        SkipOnFault([&] { grid.Col = a; });
        if (keepStatic != 0) {
            SkipOnFault([&] { s = Val(grid.Text()); });
        } else {
            SkipOnFault([&] { grid.SetText(Format(staticValues[side], numberFormat)); });
        }
        SkipOnFault([&] { grid.Col = a + 1; });
        if (dynamic && row != 46) {
            double d = 0;
            SkipOnFault([&] {
                grid.SetText(Format(dynamicValues[side], numberFormat));
                d = Val(grid.Text());
            });
            SkipOnFault([&] { grid.Col = a + 2; });
            // The change between the two figures as shown: at rest it is 0, never the rounding
            // of the moved figure read as a change ("-.0").
            SkipOnFault([&] {
                if (keepStatic == 0) s = Val(Format(staticValues[side], numberFormat));
                grid.SetText(Format(Checked(d - s), numberFormat));
            });
        } else {
            SkipOnFault([&] { grid.SetText(""); });
            SkipOnFault([&] { grid.Col = a + 2; });
            SkipOnFault([&] { grid.SetText(""); });
        }
    }
}

void AnalysisSteps::ShowMainScreenResults(AnalysisRun& run) { MainScreenResults(run).Run(); }

}  // namespace kv
