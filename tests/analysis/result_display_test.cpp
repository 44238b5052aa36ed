// The main window's result display after an interactive run: the roll-centre rows and captions,
// roll stiffness and gradient, ride frequencies, the static/dynamic/change rows by suspension type
// and the summary cells.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/result_display.h"
#include "results_rig.h"

namespace kv::test {
namespace {

constexpr double K = 57.295827908797776;

// An interactive run at its display step, "Dynamic" ticked, the car seen from the front.
struct DisplayRig : ResultsRig {
    DisplayRig() : ResultsRig(0) {
        frmMain.Check3D1.Value = 1;
        model->analysis.CGHeight = 20;  // with the rig's wheelbase, the anti figures' inputs
    }
    void Show() { real.ShowMainScreenResults(*run); }
    void Row(int row, SidePair s, SidePair d, const char* mask = "####.00", int keep = 0) {
        ShowResultRow(*run, s, d, row, mask, static_cast<std::int16_t>(keep));
    }
    // Marks cells so that an emptied cell shows.
    void Mark(int row) {
        for (int col = 0; col <= 8; ++col) SetGridCell(row, col, "x");
    }
    void SetRollCentre(double staticHeight, double staticLateral, double movedHeight, double movedLateral) {
        kernel.RollCenterB = staticHeight;
        kernel.RollCenterA = staticLateral;
        run->MovedRollCenterHeight = movedHeight;
        run->MovedRollCenterLateral = movedLateral;
    }
    std::string Caption(int label) const { return frmMain.Label10[label].Caption(); }
};

// ---------------------------------------------------------------------------------------------
// Roll centre

// Row 50 shows the height, row 51 the lateral place as a size with its side in the row title; a
// moved roll centre on the other side of the one the row names shows negative. The change column
// takes the shown texts, with the moved lateral value's mask; the captions always show the moved
// roll centre. Masks by size: above 1000 no decimals, above 100 one, else two.
TEST(RollCentreRows, CellsAndCaptions) {
    struct Case {
        const char* what;
        double staticHeight, staticLateral, movedHeight, movedLateral;
        bool dynamic;
        const char *h2, *h3, *h4, *title, *l2, *l3, *l4, *caption4, *caption5;
    };
    const Case cases[] = {
        {"crossing the centre line", 3, -1.234, 2.5, 0.5, true, "3.00", "2.50", "-.50", "Roll Center Left", "1.23",
         "-.50", "-1.73", "Roll Center Ht: 2.50", "Roll Center Right: .50"},
        {"the same without Dynamic", 3, -1.234, 2.5, 0.5, false, "3.00", "", "", "Roll Center Left", "1.23", "", "",
         "Roll Center Ht: 2.50", "Roll Center Right: .50"},
        {"masks by size", 1000, 100, 1500, -150, true, "1000.0", "1500", "500.0", "Roll Center Right", "100.00",
         "-150.0", "-250.0", "Roll Center Ht: 1500", "Roll Center Left: 150.0"},
        {"staying on its side", 100.5, 2.25, 1000.4, 1.75, true, "100.5", "1000", "899.50", "Roll Center Right", "2.25",
         "1.75", "-.50", "Roll Center Ht: 1000", "Roll Center Right: 1.75"},
        // A centre that shows on the centre line (.00, whatever sign rounding gave it) names no
        // side: the row names the moved centre's, as the caption does, and the moved figure on that
        // side is not negative; where neither shows off the line, "Right".
        {"from the centre line", 2, 0, 2, 0.5, true, "2.00", "2.00", ".00", "Roll Center Right", ".00", ".50", ".50",
         "Roll Center Ht: 2.00", "Roll Center Right: .50"},
        {"from -0 by rounding to the left", 2, -1e-15, 2, -0.05, true, "2.00", "2.00", ".00", "Roll Center Left", ".00",
         ".05", ".05", "Roll Center Ht: 2.00", "Roll Center Left: .05"},
        {"from +0 by rounding to the left", 2, 1e-15, 2, -0.05, true, "2.00", "2.00", ".00", "Roll Center Left", ".00",
         ".05", ".05", "Roll Center Ht: 2.00", "Roll Center Left: .05"},
        {"less than shows, to the left, without Dynamic", 2, 0.004, 2, -0.05, false, "2.00", "", "", "Roll Center Left",
         ".00", "", "", "Roll Center Ht: 2.00", "Roll Center Left: .05"},
        {"on the centre line at rest", 2, 1e-15, 2, -1e-15, true, "2.00", "2.00", ".00", "Roll Center Right", ".00",
         ".00", ".00", "Roll Center Ht: 2.00", "Roll Center Right: .00"},
        {"onto the centre line", 2, -1.234, 2, 0.001, true, "2.00", "2.00", ".00", "Roll Center Left", "1.23", ".00",
         "-1.23", "Roll Center Ht: 2.00", "Roll Center Left: .00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayRig rig;
        rig.frmMain.Check3D1.Value = c.dynamic ? 1 : 0;
        rig.Mark(50);
        rig.Mark(51);
        rig.SetRollCentre(c.staticHeight, c.staticLateral, c.movedHeight, c.movedLateral);
        rig.Show();
        EXPECT_EQ(rig.GridCell(50, 2), c.h2);
        EXPECT_EQ(rig.GridCell(50, 3), c.h3);
        EXPECT_EQ(rig.GridCell(50, 4), c.h4);
        EXPECT_EQ(rig.GridCell(51, 0), c.title);
        EXPECT_EQ(rig.GridCell(51, 2), c.l2);
        EXPECT_EQ(rig.GridCell(51, 3), c.l3);
        EXPECT_EQ(rig.GridCell(51, 4), c.l4);
        EXPECT_EQ(rig.Caption(4), c.caption4);
        EXPECT_EQ(rig.Caption(5), c.caption5);
    }
}

// The display writes no summary cell of a suspension file, whatever end it shows and whatever is
// analysed: a file works its own out when it is written.
TEST(RollCentreRows, SummaryCellsAreNotTheDisplays) {
    const int cases[][2] = {{0, 0}, {2, 0}, {1, 1}, {2, 1}};
    for (const auto& c : cases) {
        DisplayRig rig;
        rig.EndSpec(kFrontEnd, 27) = std::to_string(c[0]);
        rig.model->session.CurrentEnd = static_cast<std::int16_t>(c[1]);
        for (int n = 0; n <= 3; ++n) rig.model->specs.SpecText[n] = "kept";
        rig.SetRollCentre(3, -1.234, 2.5, 150.25);
        rig.Show();
        rig.Row(38, MakeSidePair(3.456, 4), MakeSidePair(3, 4));
        for (int n = 0; n <= 3; ++n) EXPECT_EQ(rig.model->specs.SpecText[n], "kept") << c[0] << c[1] << n;
        EXPECT_FALSE(rig.model->specs.SpecsChanged);
    }
}

// ---------------------------------------------------------------------------------------------
// Roll stiffness, distribution, moment arm and gradient (column 2 of rows 62 to 66)

struct StiffnessCase {
    const char* what;
    std::optional<double> front, rear;  // roll rates per degree; none where the end has none
    double rollRateFactor;
    double cgHeight, cgFromRear, totalWeight;
    const char *r62, *r63, *r64, *r65, *r66;
};

// Worked by hand: front 300 and rear 200 ft-lb/deg make 500, 60 % front. The CG 18 in high and
// half way along a 100 in wheelbase, over roll centres 2 in (front) and 4 in (rear) high, stands
// 15 in above the roll axis. 3000 lb of which 85 % sprung: gradient = 2550 x 15 / (12 x 500 -
// 2550 x 15 / 57.3) = 7.17 deg/g.
TEST(RollStiffnessRows, WorkedCases) {
    const double moment = 3000 * 0.85 * 15;
    const double gradient = moment / (12 * 500 - moment / 57.3);
    ASSERT_EQ(Format(gradient, "######0.00"), "7.17");
    const StiffnessCase cases[] = {
        {"both ends", 300, 200, 1, 18, 50, 3000, "500.0", "60.00", "40.00", "15.00", "7.17"},
        // 500 "ft-lb" worked out from centimetres and kg/cm is 500 x 12 kg-cm = 60 kg-m.
        {"metric roll rates", 300, 200, kMetricRollRateFactor, 18, 50, 3000, "60.0", "60.00", "40.00", "15.00", "7.17"},
        // The vehicle has a roll stiffness only with both ends' roll rates.
        {"front end without a roll rate", std::nullopt, 200, 1, 18, 50, 3000, "", "", "", "", ""},
        {"rear end without a roll rate", 300, std::nullopt, 1, 18, 50, 3000, "", "", "", "", ""},
        {"no CG height", 300, 200, 1, 0, 50, 3000, "500.0", "60.00", "40.00", "", ""},
        {"no weights", 300, 200, 1, 18, 50, 0, "500.0", "60.00", "40.00", "", ""},
        // The springs cannot hold the sprung weight's roll moment: no gradient to show.
        {"gradient without a positive denominator", 30, 20, 1, 18, 50, 3000, "50.0", "60.00", "40.00", "15.00", ""},
    };
    for (const StiffnessCase& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayRig rig;
        for (int row = 62; row <= 66; ++row) rig.Mark(row);
        PointTables& t = rig.model->points;
        // An end's roll rate as its gain step files it: with both corners' wheel rates, or 0 and
        // none.
        t.EndReferenceFront = c.front.value_or(0);
        t.EndReferenceRear = c.rear.value_or(0);
        if (c.front) t.WheelRateRF = t.WheelRateLF = 100;
        if (c.rear) t.WheelRateRR = t.WheelRateLR = 100;
        t.FrontRollCenterHeight = 2;
        t.RearRollCenterHeight = 4;
        rig.model->prefs.RollRateFactor = c.rollRateFactor;
        rig.model->analysis.CGHeight = c.cgHeight;
        rig.run->CGFromRearAxle = c.cgFromRear;
        rig.run->TotalWeight = c.totalWeight;
        rig.Show();
        EXPECT_EQ(rig.GridCell(62, 2), c.r62);
        EXPECT_EQ(rig.GridCell(63, 2), c.r63);
        EXPECT_EQ(rig.GridCell(64, 2), c.r64);
        EXPECT_EQ(rig.GridCell(65, 2), c.r65);
        EXPECT_EQ(rig.GridCell(66, 2), c.r66);
        EXPECT_EQ(rig.run->RunErrorFlag, 0);
    }
}

// A roll axis above the CG gives a negative moment arm and a negative gradient (the body leans
// into the turn), which is shown.
TEST(RollStiffnessRows, NegativeArmIsShown) {
    DisplayRig rig;
    PointTables& t = rig.model->points;
    t.EndReferenceFront = 300;
    t.EndReferenceRear = 200;
    t.WheelRateRF = t.WheelRateLF = t.WheelRateRR = t.WheelRateLR = 100;
    t.FrontRollCenterHeight = 20;
    t.RearRollCenterHeight = 24;
    rig.model->analysis.CGHeight = 18;
    rig.run->CGFromRearAxle = 50;
    rig.run->TotalWeight = 3000;
    rig.Show();
    const double moment = 3000 * 0.85 * -4;
    EXPECT_EQ(rig.GridCell(65, 2), "-4.00");
    EXPECT_EQ(rig.GridCell(66, 2), Format(moment / (12 * 500 - moment / 57.3), "######0.00"));
}

// ---------------------------------------------------------------------------------------------
// Ride frequencies (rows 67 front, 68 rear; left and right columns of the side order)

// Worked by hand: a wheel rate of 100 lb/in under 500 lb (85 % sprung) gives 0.159 x sqrt(100 /
// (425 / 384)) = 1.51 cycles per second; with metric lengths the rate counts 2.54 times: 2.41.
TEST(RideFrequencyRows, WorkedCases) {
    struct Case {
        const char* what;
        double weightLeft, weightRight;
        std::optional<float> rateLeft, rateRight;
        double lengthFactor;
        bool fromFront;
        const char *left, *right;
    };
    const Case cases[] = {
        {"both corners", 500, 500, 100, 100, 1, true, "1.51", "1.51"},
        {"metric", 500, 500, 100, 100, 2.54, true, "2.41", "2.41"},
        {"no left weight", 0, 500, 100, 100, 1, true, "", ""},
        {"no right weight", 500, -1, 100, 100, 1, true, "", ""},
        {"a wheel rate of 0 on the left", 500, 500, 0, 100, 1, true, "", "1.51"},
        {"no wheel rate on the right", 500, 500, 100, std::nullopt, 1, true, "1.51", ""},
        {"seen from the rear", 500, 400, 100, 100, 1, false, "1.51", "1.69"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int end : {0, 1}) {
            DisplayRig rig;
            rig.Mark(67);
            rig.Mark(68);
            rig.model->prefs.LengthFactor = c.lengthFactor;
            rig.run->RightGridColumn = c.fromFront ? 2 : 6;
            rig.run->LeftGridColumn = c.fromFront ? 6 : 2;
            PointTables& t = rig.model->points;
            rig.run->CornerWeight[2 * end] = c.weightLeft;
            rig.run->CornerWeight[2 * end + 1] = c.weightRight;
            (end == 0 ? t.WheelRateLF : t.WheelRateLR) = c.rateLeft;
            (end == 0 ? t.WheelRateRF : t.WheelRateRR) = c.rateRight;
            rig.Show();
            const int row = 67 + end;
            EXPECT_EQ(rig.GridCell(row, rig.run->LeftGridColumn), c.left) << end;
            EXPECT_EQ(rig.GridCell(row, rig.run->RightGridColumn), c.right) << end;
            // The other axle has no weights: its cells are empty.
            EXPECT_EQ(rig.GridCell(135 - row, 2), "") << end;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// One result row

TEST(ResultRow, SidesStaticDynamicAndChange) {
    // Seen from the front the right side is in columns 2 to 4; the change comes from the dynamic
    // value as shown (1.01 - .004 = 1.006), not from the value itself (1.002).
    DisplayRig front;
    front.Row(28, MakeSidePair(0.004, 5), MakeSidePair(1.006, 4.5));
    EXPECT_EQ(front.GridCell(28, 2), ".00");
    EXPECT_EQ(front.GridCell(28, 3), "1.01");
    EXPECT_EQ(front.GridCell(28, 4), "1.01");
    EXPECT_EQ(front.GridCell(28, 6), "5.00");
    EXPECT_EQ(front.GridCell(28, 7), "4.50");
    EXPECT_EQ(front.GridCell(28, 8), "-.50");

    // Seen from the rear the blocks change places.
    DisplayRig rear;
    rear.model->prefs.ViewFromFront = 0;
    rear.Row(28, MakeSidePair(1, 5), MakeSidePair(2, 4.5), "####.0");
    EXPECT_EQ(rear.GridCell(28, 6), "1.0");
    EXPECT_EQ(rear.GridCell(28, 7), "2.0");
    EXPECT_EQ(rear.GridCell(28, 2), "5.0");
    EXPECT_EQ(rear.GridCell(28, 4), "-.5");

    // Without "Dynamic" only the static cells are written; the others are emptied.
    DisplayRig still;
    still.frmMain.Check3D1.Value = 0;
    still.Mark(28);
    still.Row(28, MakeSidePair(1, 5), MakeSidePair(2, 4.5));
    for (int col : {3, 4, 7, 8}) EXPECT_EQ(still.GridCell(28, col), "") << col;
    EXPECT_EQ(still.GridCell(28, 2), "1.00");
}

// An entered static value stays in its cell and the change is taken from it; row 46 never shows a
// dynamic value; row 38's static texts become the summary cells 2 and 3.
TEST(ResultRow, KeptStaticRow46AndRow38) {
    DisplayRig rig;
    rig.SetGridCell(37, 2, "-.5");
    rig.SetGridCell(37, 6, "garbage");
    rig.Row(37, MakeSidePair(9, 9), MakeSidePair(-0.25, 1), "####.00", 1);
    EXPECT_EQ(rig.GridCell(37, 2), "-.5");
    EXPECT_EQ(rig.GridCell(37, 3), "-.25");
    EXPECT_EQ(rig.GridCell(37, 4), ".25");
    EXPECT_EQ(rig.GridCell(37, 6), "garbage");
    EXPECT_EQ(rig.GridCell(37, 8), "1.00");

    rig.Mark(46);
    rig.Row(46, MakeSidePair(7.5, 8), MakeSidePair(9, 9));
    EXPECT_EQ(rig.GridCell(46, 2), "7.50");
    EXPECT_EQ(rig.GridCell(46, 3), "");
    EXPECT_EQ(rig.GridCell(46, 4), "");
    EXPECT_EQ(rig.GridCell(46, 8), "");

    rig.Row(38, MakeSidePair(3.456, 4), MakeSidePair(3, 4));
    EXPECT_EQ(rig.GridCell(38, 2), "3.46");
    EXPECT_EQ(rig.GridCell(38, 6), "4.00");
}

// ---------------------------------------------------------------------------------------------
// The result rows of each kind of suspension

// A double A-arm front end, seen from the front: toe in 0.1 deg entered (a toe out of 0.1 deg in
// the solver's sign), moved toe in 0.5 deg; toe lengths on a 26 in toe tire.
TEST(ResultRowsByType, IndependentEnd) {
    DisplayRig rig;
    rig.model->session.SuspensionType = 0;
    PointTables& t = rig.model->points;
    AnalysisValues& v = rig.model->analysis;
    for (int s = kRightSide; s <= kLeftSide; ++s) {
        t.StaticToe[s] = -0.1;
        t.SteerAngles[s] = -0.5;
        t.ToeTireSize[s] = 26;
        t.Camber[s] = -0.5;
        t.HalfTrack[s] = 31;
        rig.kernel.ScrubTerm[s] = 30.75;
        v.StaticKingpinInclination[s] = 8;
        v.KingpinInclination[s] = 8.4;
        v.StaticCaster[s] = 3;
        v.WheelAngles[s] = 3.25;
        v.WheelAngleResultA[s] = 0.1;
        v.AckermannError[s] = 0.3;
        v.WheelAngleResultB[s] = 1.5;
        v.WheelAngleResultC[s] = 0;
        v.StaticAntiDive[s] = 12.34;
        v.AntiDive[s] = 15.67;
        v.StaticFrontSwingArm[s] = 123.44;
        v.FrontSwingArm[s] = 130.06;
        rig.kernel.InstantCentresB[s] = {0, 5, 80};
        rig.kernel.InstantCentres[s] = {0, 6, 85};
    }
    rig.SetGridCell(40, 2, ".1");
    rig.SetGridCell(40, 6, ".1");
    rig.Show();
    struct Cell {
        int row, col;
        std::string text;
    };
    const Cell cells[] = {
        {38, 2, "3.00"},
        {38, 3, "3.25"},
        {38, 4, ".25"},  // caster
        {44, 2, "8.00"},
        {44, 4, ".40"},  // kingpin inclination
        {46, 2, "7.50"},
        {46, 3, ""},
        {46, 4, ""},  // included angle, static only
        {43, 2, ".10"},
        {43, 3, ".30"},  // Ackermann error
        {40, 2, ".1"},
        {40, 3, ".50"},
        {40, 4, ".40"},                            // toe, kept as entered
        {41, 2, Format(0.1 * 13 / K, "####.00")},  // .02
        {41, 3, Format(0.5 * 13 / K, "####.00")},  // .11
        {34, 2, "31.00"},
        {34, 3, "30.75"},  // tire contact
        {42, 2, ".00"},
        {42, 3, "1.50"},
        {48, 2, "5.00"},
        {48, 3, "6.00"},  // front-view centre height
        {49, 2, "-80.00"},
        {49, 3, "-85.00"},  // and lateral place, negated
        {53, 2, "12.3"},
        {53, 3, "15.7"},  // anti-dive of a front end
        {59, 2, "123.4"},
        {59, 4, "6.7"},  // 130.1 shown less 123.44
    };
    for (const Cell& c : cells) EXPECT_EQ(rig.GridCell(c.row, c.col), c.text) << c.row << ", " << c.col;
    EXPECT_EQ(rig.GridCell(41, 2), ".02");
    EXPECT_EQ(rig.GridCell(41, 3), ".11");
    // The display worked on copies: the solver's toe is as it was.
    EXPECT_EQ(t.SteerAngles[1], -0.5);
}

// A rear four-link axle seen from the rear: the axle's own rows stay in columns 2 to 4; the side
// rows change places; row 42 shows the axle lead, row 53 and 54 the anti-squat.
TEST(ResultRowsByType, RearSolidAxle) {
    DisplayRig rig;
    rig.model->prefs.ViewFromFront = 0;
    rig.run->RightGridColumn = 6;
    rig.run->LeftGridColumn = 2;
    rig.model->session.SuspensionType = 2;
    PointTables& t = rig.model->points;
    AnalysisValues& v = rig.model->analysis;
    t.SolveRearFlag = 1;
    t.SideInputA = -2;
    t.SolverValueE = -2.5;
    t.AxleAngle = 3;
    t.SolverValueB = 3.75;
    t.SideInputB = 1;
    t.SolverValueD = 0.5;
    t.SideInputC = 50;
    t.SolverValueG = 50.25;
    rig.run->StaticLinkFitError = 0.0;
    t.LinkFitError = 0.004;
    for (int s = kRightSide; s <= kLeftSide; ++s) {
        t.Camber[s] = s == kRightSide ? 0.25 : 0;
        v.CamberAngles[s] = 1;
        t.SolverAxleA[s] = 0;
        t.AxleLead[s] = s == kRightSide ? 0.12 : -0.12;
        v.StaticAntiSquat[s] = 40;
        v.AntiSquat[s] = 45;
        rig.kernel.InstantCentresB[s] = {60, 9, 0};
        rig.kernel.InstantCentres[s] = {62, 9.5, 0};
    }
    rig.Show();
    struct Cell {
        int row, col;
        std::string text;
    };
    const Cell cells[] = {
        {43, 2, "2.00"},   {43, 3, "2.50"},   {43, 4, ".50"},                      // drive-line angle, negated
        {44, 2, "3.00"},   {44, 3, "3.75"},   {44, 4, ".75"},                      // axle U-joint angle
        {45, 2, "1.00"},   {45, 3, ".50"},    {46, 2, "50.00"}, {46, 3, "50.25"},  // axle rows show their moved values
        {59, 2, ".00"},    {59, 3, ".00"},    {59, 4, ".00"},                      // fit error .004
        {37, 6, ".25"},    {37, 7, "1.00"},   {37, 8, ".75"},                      // right camber, seen from the rear
        {37, 2, ".00"},    {37, 4, "1.00"},   {42, 6, ".00"},   {42, 7, ".12"},   {42, 3, "-.12"},  // axle lead
        {49, 6, "-60.00"}, {49, 7, "-62.00"},                  // side-view centre, fore and aft
        {54, 6, "40.0"},   {54, 7, "45.0"},   {54, 8, "5.0"},  // anti-squat of a rear end, on row 54 alone
        {53, 6, ""},       {53, 7, ""},
    };
    for (const Cell& c : cells) EXPECT_EQ(rig.GridCell(c.row, c.col), c.text) << c.row << ", " << c.col;
}

// A row of a part the end has not is empty on both sides, as its sweep channel has no part: the
// Ackermann error of a rear end, the anti-dive of a solid axle (worked from independent arms only),
// the anti-squat of a front end, and the rear axle's lead, drive line and link fit error on a front
// solid axle. A rear solid axle's anti-squat stands on row 54 alone: row 53 stays empty.
TEST(ResultRowsByType, RowsOfAPartTheEndHasNotAreEmpty) {
    struct Case {
        const char* what;
        int type, rear;
        std::vector<int> empty, shown;
    };
    const Case cases[] = {
        {"independent front", 0, 0, {}, {43, 53}},
        {"independent rear", 9, 1, {43}, {53}},
        {"solid axle at the rear", 2, 1, {53}, {42, 43, 44, 45, 46, 54, 59}},
        {"solid axle at the front", 2, 0, {42, 43, 44, 45, 46, 53, 54, 59}, {37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayRig rig;
        rig.model->session.SuspensionType = static_cast<std::int16_t>(c.type);
        rig.model->points.SolveRearFlag = static_cast<std::int16_t>(c.rear);
        rig.run->StaticLinkFitError = 0.01;
        rig.model->points.LinkFitError = 0.02;
        for (int row : {37, 42, 43, 44, 45, 46, 53, 54, 59}) rig.Mark(row);
        rig.Show();
        for (int row : c.empty) {
            // Row 59 of a solid axle is a value of the whole axle, in columns 2 to 4 only.
            const std::vector<int> columns = row == 59 ? std::vector<int>{2, 3, 4} : std::vector<int>{2, 3, 4, 6, 7, 8};
            for (int col : columns) EXPECT_EQ(rig.GridCell(row, col), "") << row << ", " << col;
        }
        for (int row : c.shown) {
            EXPECT_NE(rig.GridCell(row, 2), "") << row;
            EXPECT_NE(rig.GridCell(row, 2), "x") << row;
        }
    }
}

}  // namespace
}  // namespace kv::test
