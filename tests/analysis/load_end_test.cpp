// Loading an end: the rows the run rewrites by suspension type, the point tables, the per-side
// values, the drive-line rows, toe given as a length and the CG position.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "analysis_rig.h"
#include "platform/conv.h"

namespace kv::test {
namespace {

// Loads the front end through a batch call.
void Load(AnalysisRig& rig) { rig.Run(1, -1, -1, 0, 0); }

XYZ Row(const PointTable& t, int p) { return {t(p, kX), t(p, kY), t(p, kZ)}; }

// ---------------------------------------------------------------------------------------------
// Rows rewritten by suspension type before the load

TEST(SpecRewrites, IndependentRearCarriesTheLowerArmLineOverToRows6And2) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 9);
    rig.SetRow(kFrontEnd, 4, 0, 10, 0, 0, 10, 0);
    rig.SetRow(kFrontEnd, 5, 1, 10, 20, 1, 10, 20);
    rig.SetRow(kFrontEnd, 1, 5, 1.5, 0, 5, 1.5, 0);
    Load(rig);
    for (int s : {0, 3}) {
        EXPECT_EQ(rig.Cell(kFrontEnd, 6, s + 0), "2.");
        EXPECT_EQ(rig.Cell(kFrontEnd, 6, s + 1), "10.");
        EXPECT_EQ(rig.Cell(kFrontEnd, 6, s + 2), "40.");
        EXPECT_EQ(rig.Cell(kFrontEnd, 2, s + 0), "6.");
        EXPECT_EQ(rig.Cell(kFrontEnd, 2, s + 1), "1.5");
        EXPECT_EQ(rig.Cell(kFrontEnd, 2, s + 2), "20.");
    }
}

// A figure of more than four places is written whole, so that the rows lie on the lower arm's
// pivot axis exactly as the rows they come from do (cut to four places, 14.79921 became 14.7992
// and the upper arm's axis was no longer parallel to the lower's).
TEST(SpecRewrites, IndependentRearRowsHoldEveryPlaceOfTheirFigures) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 9);
    rig.SetRow(kFrontEnd, 4, 0, 10, 0, 0, 10, 0);
    rig.SetRow(kFrontEnd, 5, 1, 10.00003, 20, 1, 10.00003, 20);
    rig.SetRow(kFrontEnd, 1, 5, 14.79921, 0, 5, 14.79921, 0);
    Load(rig);
    for (int s : {0, 3}) {
        EXPECT_EQ(rig.Cell(kFrontEnd, 6, s + 1), "10.00006");
        EXPECT_EQ(rig.Cell(kFrontEnd, 2, s + 1), "14.79924");
        EXPECT_EQ(rig.Cell(kFrontEnd, 2, s + 0), "6.");
    }
}

TEST(SpecRewrites, FourLinkTypesCopyRows5And4AndKeepABadHeight) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 6);
    rig.SetRow(kFrontEnd, 5, 1, 2, 3, 4, 5, 6);
    rig.Cell(kFrontEnd, 5, 1) = "";  // blank height: not a number
    rig.SetRow(kFrontEnd, 2, "old");
    rig.SetRow(kFrontEnd, 4, 7, 8, 9, 10, 11, 12);
    Load(rig);
    EXPECT_EQ(rig.Cell(kFrontEnd, 2, 0), "1");
    EXPECT_EQ(rig.Cell(kFrontEnd, 2, 1), "old");
    EXPECT_EQ(rig.Cell(kFrontEnd, 2, 2), "3");
    EXPECT_EQ(rig.Cell(kFrontEnd, 2, 3), "4");
    EXPECT_EQ(rig.Cell(kFrontEnd, 2, 4), "9");  // 5 + 4
    EXPECT_EQ(rig.Cell(kFrontEnd, 2, 5), "6");
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(rig.Cell(kFrontEnd, 1, c), rig.Cell(kFrontEnd, 4, c));
    // The failed conversion does not abort the run: the flag is cleared with the end.
    EXPECT_NE(rig.model->points.SolveStatus, kSolveRunAborted);
    EXPECT_EQ(rig.log.back(), "FillSolverResults");
}

TEST(SpecRewrites, TrailingArmAndStrutSpringAndSolidAxleRod) {
    {
        AnalysisRig rig;
        rig.SetType(kFrontEnd, 8);
        rig.SetRow(kFrontEnd, 1, "4");
        rig.SetRow(kFrontEnd, 0, 2, 2.5, 3, 4, 5, 6);
        Load(rig);
        for (int c = 0; c <= 5; ++c) {
            EXPECT_EQ(rig.Cell(kFrontEnd, 4, c), "4");
            EXPECT_EQ(rig.Cell(kFrontEnd, 6, c), "4");
        }
        EXPECT_EQ(rig.Cell(kFrontEnd, 7, 1), "5.5");
    }
    {
        AnalysisRig rig;  // a strut with its spring on the strut
        rig.SetType(kFrontEnd, 1);
        rig.SetEndSpec(kFrontEnd, 4, "1");
        rig.SetRow(kFrontEnd, 0, 1, 2, 3, 4, 5, 6);
        rig.SetRow(kFrontEnd, 1, 7, 8, 9, 10, 11, 12);
        Load(rig);
        for (int c = 0; c <= 5; ++c) {
            EXPECT_EQ(rig.Cell(kFrontEnd, 14, c), rig.Cell(kFrontEnd, 0, c));
            EXPECT_EQ(rig.Cell(kFrontEnd, 15, c), rig.Cell(kFrontEnd, 1, c));
        }
    }
    {
        AnalysisRig rig;  // a solid axle has no push rod
        rig.SetType(kFrontEnd, 2);
        rig.SetEndSpec(kFrontEnd, 4, "2");
        Load(rig);
        EXPECT_EQ(rig.EndSpec(kFrontEnd, 4), "0");
    }
}

// ---------------------------------------------------------------------------------------------
// The point tables

TEST(LoadEnd, EachRowGoesToItsPointInBothSideTables) {
    AnalysisRig rig;
    for (int row = 0; row <= 24; ++row) {
        for (int c = 0; c <= 5; ++c) rig.Cell(kFrontEnd, row, c) = NumText(row * 10 + c);
    }
    rig.SetRow(kFrontEnd, 33, 30, 0, 0, 31, 0, 0);
    Load(rig);
    const PointTable& right = rig.model->points.RightPointXYZ;
    const PointTable& left = rig.model->points.LeftPointXYZ;
    const int map[][2] = {{5, 1},   {4, 2},   {2, 4},   {1, 5},   {6, 3},  {14, 6},  {16, 7},
                          {15, 8},  {17, 9},  {7, 22},  {3, 21},  {0, 23}, {24, 25}, {18, 53},
                          {19, 54}, {20, 56}, {21, 57}, {22, 58}, {23, 59}};
    for (const auto& [row, point] : map) {
        SCOPED_TRACE("row " + std::to_string(row) + " point " + std::to_string(point));
        const double r = row * 10;
        EXPECT_EQ(Row(right, point), (XYZ{r + 2, r + 1, r + 0}));
        EXPECT_EQ(Row(left, point), (XYZ{r + 5, r + 4, r + 3}));
    }
    EXPECT_EQ(Row(right, 26), Row(right, 25));
    EXPECT_EQ(Row(left, 26), Row(left, 25));
    EXPECT_EQ(Row(right, 20), (XYZ{0, 0, 30}));
    EXPECT_EQ(Row(left, 20), (XYZ{0, 0, 31}));
    EXPECT_EQ(Row(right, 10), (XYZ{0, 0, 30}));  // under the lower ball joint, row 3
    EXPECT_EQ(Row(left, 10), (XYZ{0, 0, 33}));
}

TEST(LoadEnd, BlankCellsReadAsZeroAndABlankWheelbaseAsNone) {
    AnalysisRig rig;
    rig.model->points.RightPointXYZ(1, kX) = 9;  // from an earlier load
    rig.model->analysis.Wheelbase = 9;
    Load(rig);
    EXPECT_EQ(Row(rig.model->points.RightPointXYZ, 1), (XYZ{0, 0, 0}));
    EXPECT_EQ(rig.model->points.TireDiameter[1], 0);
    EXPECT_FALSE(rig.model->analysis.Wheelbase.has_value());
}

TEST(LoadEnd, StrutTopAndBottomTakeTheArmPoints) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 1);
    rig.SetRow(kFrontEnd, 0, 3, 30, 1, 3, 30, 1);  // strut top
    rig.SetRow(kFrontEnd, 1, 5, 10, 2, 5, 10, 2);  // strut bottom
    Load(rig);
    for (const PointTable* t : {&rig.model->points.RightPointXYZ, &rig.model->points.LeftPointXYZ}) {
        EXPECT_EQ(Row(*t, 4), (XYZ{1, 30, 3}));
        EXPECT_EQ(Row(*t, 7), (XYZ{1, 30, 3}));
        EXPECT_EQ(Row(*t, 23), (XYZ{2, 10, 5}));
        EXPECT_EQ(Row(*t, 9), (XYZ{2, 10, 5}));
    }
}

TEST(LoadEnd, RearEndIsMirroredForeAndAftWithItsBellCrank) {
    AnalysisRig rig;
    rig.model->session.CurrentEnd = kRearEnd;
    rig.SetRow(kRearEnd, 5, 10, 8, 5, 10, 8, 5);   // point 1, Depth 5
    rig.SetRow(kRearEnd, 20, 6, 20, 7, 6, 20, 7);  // bell-crank point 56, Depth 7
    rig.SetRow(kRearEnd, 18, 6, 20, 4, 6, 20, 4);  // sensor point 53
    Load(rig);
    for (const PointTable* t : {&rig.model->points.RightPointXYZ, &rig.model->points.LeftPointXYZ}) {
        EXPECT_EQ((*t)(1, kX), -5);
        EXPECT_EQ((*t)(56, kX), -7);
        EXPECT_EQ((*t)(53, kX), -4);
        EXPECT_EQ((*t)(1, kZ), 10);
    }
}

TEST(LoadEnd, CentreLinkArmsInOnePlaneAreNudgedApart) {
    AnalysisRig rig;
    rig.SetEndSpec(kFrontEnd, 3, "1");
    rig.SetRow(kFrontEnd, 8, 5, 10, 2, 8, 10, 2);  // arm axes: right Out 5, left Out 8
    rig.SetRow(kFrontEnd, 9, 5, 14, 2, 8, 14, 2);
    rig.SetRow(kFrontEnd, 10, 5, 12, 6, 8, 12, 6);  // arm ends at equal X and Y
    rig.SetRow(kFrontEnd, 6, 12, 11, 0, 12, 11, 0);
    Load(rig);
    const PointTable& left = rig.model->points.LeftPointXYZ;
    const PointTable& stat = rig.model->points.StaticPointXYZ;
    EXPECT_DOUBLE_EQ(left(11, kZ), 8.001);
    EXPECT_DOUBLE_EQ(left(13, kZ), -5.001);
    EXPECT_EQ(Row(stat, 17), (XYZ{6, 12, 8}));
    EXPECT_EQ(Row(stat, 18), (XYZ{6, 12, -5}));
    EXPECT_DOUBLE_EQ(stat(37, kZ), (8.001 + 8) / 2);
    EXPECT_DOUBLE_EQ(stat(38, kZ), (-5.001 - 5) / 2);
    EXPECT_EQ(Row(left, 15), (XYZ{0, 11, -12}));  // the right inner tie-rod point in the left frame
    // The steering reference point lies 200 out beside the left steering arm's end.
    EXPECT_EQ(Row(left, 16), (XYZ{6, 12, 208}));
}

// The nudge is a length: the same arms typed in centimetres are nudged to the places the inch arms
// take, converted (each nudged point 2.54 times as far out as in inches).
TEST(LoadEnd, CentreLinkArmsAreNudgedApartByALength) {
    auto nudged = [](double f) {
        AnalysisRig rig;
        rig.model->prefs.LengthFactor = f;
        rig.SetEndSpec(kFrontEnd, 3, "1");
        rig.SetRow(kFrontEnd, 8, 5 * f, 10 * f, 2 * f, 8 * f, 10 * f, 2 * f);
        rig.SetRow(kFrontEnd, 9, 5 * f, 14 * f, 2 * f, 8 * f, 14 * f, 2 * f);
        rig.SetRow(kFrontEnd, 10, 5 * f, 12 * f, 6 * f, 8 * f, 12 * f, 6 * f);
        rig.SetRow(kFrontEnd, 6, 12 * f, 11 * f, 0, 12 * f, 11 * f, 0);
        Load(rig);
        const PointTable& left = rig.model->points.LeftPointXYZ;
        return std::pair{left(11, kZ), left(13, kZ)};
    };
    const auto [inchesOut, inchesIn] = nudged(1);
    const auto [metricOut, metricIn] = nudged(2.54);
    EXPECT_NE(inchesOut, 8.0);  // nudged at all
    EXPECT_NEAR(metricOut, inchesOut * 2.54, 1e-12);
    EXPECT_NEAR(metricIn, inchesIn * 2.54, 1e-12);
}

TEST(LoadEnd, WattsLinkCentrePivotTakesTheRightColumnsWhereTheLeftReadZero) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 5);
    rig.SetEndSpec(kFrontEnd, 18, "2");
    rig.SetRow(kFrontEnd, 8, 3, 12, 10, 0, 0, 0);
    rig.Cell(kFrontEnd, 8, 3) = "";
    rig.SetRow(kFrontEnd, 6, 20, 9, 1, 21, 8, 2);  // inner lateral-link points
    Load(rig);
    const PointTable& left = rig.model->points.LeftPointXYZ;
    const PointTable& right = rig.model->points.RightPointXYZ;
    EXPECT_EQ(Row(left, 11), (XYZ{10, 12, 3}));
    EXPECT_EQ(Row(left, 12), (XYZ{2, 8, 21}));
    EXPECT_EQ(Row(right, 12), (XYZ{1, 9, 20}));
    EXPECT_EQ(Row(right, 3), (XYZ{2, 8, 71}));
}

// The lengths the rewrites and the load build in are inches, so in metric they are 2.54 times as
// long: the trailing arm's tie rod 3 in (7.62 cm) from the hub, the ladder bar's upper link 4 in
// (10.16 cm) above the lower, the Watts link's stand-in lateral link 50 in (127 cm) across, the
// steering reference 200 in (508 cm) out.
TEST(LoadEnd, TheLengthsTheRunBuildsInAreInTheUnitsInUse) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        const double f = metric ? 2.54 : 1;
        const auto units = [&](AnalysisRig& rig) { rig.model->prefs.LengthFactor = f; };
        {
            AnalysisRig rig;
            units(rig);
            rig.SetType(kFrontEnd, 8);
            rig.SetRow(kFrontEnd, 0, 10, 20, 1, 10, 20, 1);
            Load(rig);
            EXPECT_DOUBLE_EQ(Val(rig.Cell(kFrontEnd, 7, 1)), 20 + 3 * f);
            EXPECT_DOUBLE_EQ(Val(rig.Cell(kFrontEnd, 7, 5)), 1 + 3 * f);
        }
        {
            AnalysisRig rig;
            units(rig);
            rig.SetType(kFrontEnd, 6);
            rig.SetRow(kFrontEnd, 5, 1, 10, 3, 4, 10, 6);
            Load(rig);
            EXPECT_DOUBLE_EQ(Val(rig.Cell(kFrontEnd, 2, 1)), 10 + 4 * f);
            EXPECT_DOUBLE_EQ(Val(rig.Cell(kFrontEnd, 2, 4)), 10 + 4 * f);
        }
        {
            AnalysisRig rig;
            units(rig);
            rig.SetType(kFrontEnd, 5);
            rig.SetEndSpec(kFrontEnd, 18, "2");
            rig.SetRow(kFrontEnd, 6, 20, 9, 1, 21, 8, 2);
            Load(rig);
            EXPECT_DOUBLE_EQ(rig.model->points.RightPointXYZ(3, kZ), 21 + 50 * f);
        }
        {
            AnalysisRig rig;
            units(rig);
            rig.SetEndSpec(kFrontEnd, 3, "1");
            rig.SetRow(kFrontEnd, 10, 5, 12, 6, 8, 12, 6);
            Load(rig);
            EXPECT_DOUBLE_EQ(rig.model->points.LeftPointXYZ(16, kZ), 8 + 200 * f);
        }
    }
}

TEST(LoadEnd, ThreeLinkTypesBlankTheUnusedUpperLinkAfterLoadingIt) {
    AnalysisRig rig;
    rig.SetType(kFrontEnd, 3);
    rig.SetRow(kFrontEnd, 1, 1, 2, 3, 4, 5, 6);
    rig.SetRow(kFrontEnd, 2, 1, 2, 3, 4, 5, 6);
    Load(rig);
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(rig.Cell(kFrontEnd, 1, c).empty(), c >= 3);
        EXPECT_EQ(rig.Cell(kFrontEnd, 2, c).empty(), c >= 3);
    }
    EXPECT_EQ(Row(rig.model->points.LeftPointXYZ, 5), (XYZ{6, 5, 4}));
}

TEST(LoadEnd, MirrorTieRodsGiveALateralRack) {
    AnalysisRig rig;
    rig.SetRow(kFrontEnd, 6, 10, 9, 4, 10, 9, 4);
    Load(rig);
    const auto& u = rig.model->analysis.SteeringRackDirection;
    EXPECT_EQ(u[1], 0.0f);
    EXPECT_EQ(u[2], 0.0f);
    EXPECT_EQ(u[3], 1.0f);

    // Tie-rod points that coincide leave the direction as it was.
    AnalysisRig same;
    same.model->analysis.SteeringRackDirection[1] = 0.6f;
    same.SetRow(kFrontEnd, 6, 0, 9, 4, 0, 9, 4);
    Load(same);
    EXPECT_EQ(same.model->analysis.SteeringRackDirection[1], 0.6f);
}

TEST(LoadEnd, SteeringSensorEndsAreInTheRightFrame) {
    AnalysisRig rig;
    rig.SetEndSpec(kFrontEnd, 11, "2");
    rig.SetRow(kFrontEnd, 11, 1, 2, 3, 4, 5, 6);
    Load(rig);
    EXPECT_EQ(Row(rig.model->points.StaticPointXYZ, 103), (XYZ{6, 5, -4}));
    EXPECT_EQ(Row(rig.model->points.StaticPointXYZ, 104), (XYZ{3, 2, 1}));
}

// Rows 42 to 45 hold one value per end in the column under the grid's first point column. A value
// entered while the car was seen from the other side is read where it is and never erased.
TEST(LoadEnd, DriveLineRowsAreReadFromTheColumnThatHoldsThem) {
    struct Case {
        const char* name;
        int viewFromFront;
        const char* col0;
        const char* col3;
        double angle;
        const char* col0After;
        const char* col3After;
    };
    for (const Case c : {Case{"front view, value in 0", 1, "3", "", -3, "3", ""},
                         Case{"rear view, value in 3", 0, "", "4", -4, "", "4"},
                         Case{"rear view, value left in 0", 0, "3", "", -3, "3", ""},
                         Case{"front view, value left in 3", 1, "", "4", -4, "", "4"},
                         Case{"both: the shown column wins", 1, "3", "4", -3, "3", ""}}) {
        SCOPED_TRACE(c.name);
        AnalysisRig rig;
        rig.model->prefs.ViewFromFront = static_cast<std::int16_t>(c.viewFromFront);
        rig.Cell(kFrontEnd, 42, 0) = c.col0;
        rig.Cell(kFrontEnd, 42, 3) = c.col3;
        Load(rig);
        EXPECT_EQ(rig.model->points.SideInputA, c.angle);
        EXPECT_EQ(rig.Cell(kFrontEnd, 42, 0), c.col0After);
        EXPECT_EQ(rig.Cell(kFrontEnd, 42, 3), c.col3After);
    }
    AnalysisRig rig;
    rig.SetRow(kFrontEnd, 43, "1.5");
    rig.SetRow(kFrontEnd, 44, "2.5");
    rig.SetRow(kFrontEnd, 45, "30");
    rig.SetRow(kFrontEnd, 38, "7");
    Load(rig);
    EXPECT_EQ(rig.model->points.AxleAngle, 1.5);
    EXPECT_EQ(rig.model->points.SideInputB, 2.5);
    EXPECT_EQ(rig.model->points.SideInputC, 30);
    EXPECT_EQ(rig.Cell(kFrontEnd, 38, 0), "0");
    EXPECT_EQ(rig.Cell(kFrontEnd, 38, 3), "0");
    EXPECT_EQ(rig.model->points.SolverAxleA[1], 0);
}

// ---------------------------------------------------------------------------------------------
// Tire values and toe

TEST(LoadEnd, TireValuesAndToeReferenceSize) {
    struct Case {
        int pref;
        bool metric;
        double right, left;
    };
    for (const Case c : {Case{0, false, 20, 25}, Case{7, false, 20, 25}, Case{1, false, 22, 22}, Case{6, false, 32, 32},
                         Case{1, true, 50, 50}, Case{6, true, 75, 75}}) {
        SCOPED_TRACE("preference " + std::to_string(c.pref) + (c.metric ? " metric" : ""));
        AnalysisRig rig;
        rig.model->prefs.Preferences[kPrefToeTireSize] = static_cast<std::int16_t>(c.pref);
        rig.model->prefs.Preferences[kPrefMetric] = c.metric ? 1 : 0;
        rig.SetRow(kFrontEnd, 34, 62.832, 0, 0, 78.54, 0, 0);
        rig.SetRow(kFrontEnd, 33, 30, 0, 0, 31, 0, 0);
        rig.SetRow(kFrontEnd, 36, -1.5, 0, 0, 0.5, 0, 0);
        rig.SetRow(kFrontEnd, 39, 0.25, 0, 0, -0.5, 0, 0);
        Load(rig);
        const PointTables& p = rig.model->points;
        EXPECT_DOUBLE_EQ(p.TireDiameter[1], 20);
        EXPECT_DOUBLE_EQ(p.TireDiameter[2], 25);
        EXPECT_DOUBLE_EQ(p.ToeTireSize[1], c.right);
        EXPECT_DOUBLE_EQ(p.ToeTireSize[2], c.left);
        EXPECT_EQ(p.HalfTrack[2], 31);
        EXPECT_EQ(p.Camber[1], -1.5);
        EXPECT_EQ(p.StaticToe[1], -0.25);
        EXPECT_EQ(p.StaticToe[2], 0.5);
        EXPECT_EQ(rig.model->analysis.WheelAngleResultA[1], 0.25);
        EXPECT_EQ(rig.model->analysis.WheelAngleResultC[2], 0);
    }
}

TEST(LoadEnd, ToeGivenAsALengthBecomesTheAngleOfItsArc) {
    AnalysisRig rig;
    rig.model->prefs.Preferences[21] = 1;
    rig.model->prefs.Preferences[kPrefToeTireSize] = 1;  // 22 in
    rig.SetRow(kFrontEnd, 40, 0.1, 0, 0, 0.2, 0, 0);
    rig.Run(0, 0, 0, 0, 0);
    // 0.1 in of arc on a radius of 11 in: 0.1 / 11 rad = 0.5209 degrees.
    EXPECT_EQ(rig.Cell(kFrontEnd, 39, 0), ".52");
    EXPECT_EQ(rig.Cell(kFrontEnd, 39, 3), "1.04");
    EXPECT_DOUBLE_EQ(rig.model->points.StaticToe[1], -0.52);
    EXPECT_EQ(rig.frmMain.Grid1.TextMatrix(40, 2), ".52");
    EXPECT_EQ(rig.frmMain.Grid1.TextMatrix(40, 6), "1.04");

    // Shown as toe out, the same text is a toe-out angle.
    rig.model->prefs.Preferences[kPrefToeSign] = 1;
    rig.Run(1, -1, -1, 0, 0);
    EXPECT_DOUBLE_EQ(rig.model->points.StaticToe[1], 0.52);
}

TEST(LoadEnd, ToeLengthWithoutATireSizeKeepsTheAngleAndSaysSoOnce) {
    const std::string message =
        "Toe is entered as a length, but the tire size that turns it into an angle is 0 (a blank tire "
        "circumference).  The toe angle entered before is used.";
    AnalysisRig rig;
    rig.model->prefs.Preferences[21] = 1;  // toe as a length, the tire's own size
    rig.SetRow(kFrontEnd, 40, 0.1, 0, 0, 0.1, 0, 0);
    rig.SetRow(kFrontEnd, 39, ".3");
    rig.SetRow(kFrontEnd, 34, 0, 0, 0, 69.115, 0, 0);  // the right circumference blank
    rig.host.ExpectMessage(message, MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 0);
    rig.Run(0, 0, 0, 0, 0);
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(rig.host.Prompts()[0].text, message);
    EXPECT_EQ(rig.Cell(kFrontEnd, 39, 0), ".3");
    EXPECT_EQ(rig.Cell(kFrontEnd, 39, 3), ".52");  // 0.1 on a radius of 22 / 2 = 11
    EXPECT_DOUBLE_EQ(rig.model->points.StaticToe[1], -0.3);
    EXPECT_NE(rig.model->points.SolveStatus, kSolveRunAborted);
    EXPECT_EQ(rig.log.back(), "Setup 0");

    // Once the size is there the toe converts, and a later blank is reported again.
    rig.SetRow(kFrontEnd, 34, 69.115, 0, 0, 69.115, 0, 0);
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_EQ(rig.Cell(kFrontEnd, 39, 0), ".52");
    rig.Cell(kFrontEnd, 34, 0) = "";
    rig.host.ExpectMessage(message, MsgAnswer::Ok);
    rig.Run(0, 0, 0, 0, 0);
    EXPECT_EQ(rig.host.Prompts().size(), 2u);
    EXPECT_TRUE(rig.host.Problems().empty());
}

// ---------------------------------------------------------------------------------------------
// Vehicle specs

TEST(LoadEnd, CornerWeightsPlaceTheCentreOfGravity) {
    struct Case {
        const char* name;
        double lf, rf, lr, rr;
        const char* wheelbase;
        std::optional<double> fromRear;
        double lateral;
    };
    // Front track 30 + 31, rear 29 + 30: mean 60. Wheelbase 100. The CG lies ahead of the rear axle
    // by the front share of the weight times the wheelbase, and left of the right wheels' line by
    // the left share times the mean track; less the right front half track, it is its offset from
    // the centre line. Without the weights or the wheelbase it has no place along the car.
    for (const Case& c :
         {Case{"even", 500, 500, 500, 500, "100", 50, 0},
          Case{"front and left heavy", 500, 400, 300, 200, "100", 900.0 / 1400 * 100, 800.0 / 1400 * 60 - 30},
          Case{"no weights", 0, 0, 0, 0, "100", std::nullopt, 0},
          Case{"no wheelbase", 500, 400, 300, 200, "", std::nullopt, 800.0 / 1400 * 60 - 30}}) {
        SCOPED_TRACE(c.name);
        AnalysisRig rig;
        const double w[4] = {c.lf, c.rf, c.lr, c.rr};
        for (int i = 0; i < 4; ++i) rig.SetEndSpec(kFrontEnd, 28 + i, NumText(w[i]));
        rig.SetEndSpec(kFrontEnd, 2, c.wheelbase);
        rig.SetEndSpec(kFrontEnd, 0, "15");
        rig.SetEndSpec(kFrontEnd, 1, "52");
        rig.SetRow(kFrontEnd, 33, 30, 0, 0, 31, 0, 0);
        rig.SetRow(kRearEnd, 33, 29, 0, 0, 30, 0, 0);
        rig.steps.hook = [&](const std::string& step, AnalysisRun& run) {
            if (step != "FillSolverResults") return;
            ASSERT_EQ(run.CGFromRearAxle.has_value(), c.fromRear.has_value());
            if (c.fromRear) {
                EXPECT_DOUBLE_EQ(*run.CGFromRearAxle, *c.fromRear);
            }
            EXPECT_DOUBLE_EQ(run.CGLateralOffset, c.lateral);
            EXPECT_EQ(run.MeanTrack, 60);
            EXPECT_EQ(run.TotalWeight, c.lf + c.rf + c.lr + c.rr);
            EXPECT_EQ(run.CornerWeight[1], c.rf);
        };
        Load(rig);
        EXPECT_EQ(rig.log.back(), "FillSolverResults");
        EXPECT_EQ(rig.model->analysis.Wheelbase, Val(c.wheelbase) != 0 ? std::optional<double>(100) : std::nullopt);
        EXPECT_EQ(rig.model->analysis.CGHeight, 15);
        EXPECT_EQ(rig.model->analysis.FrontWeightPercent, 52);
    }
}

// A later call of the same batch works on the tables of its first call.
TEST(LoadEnd, LaterCallOfABatchDoesNotReload) {
    AnalysisRig rig;
    rig.SetRow(kFrontEnd, 5, 1, 2, 3, 1, 2, 3);
    rig.Run(1, -1, -1, 0, 0);
    rig.SetRow(kFrontEnd, 5, 7, 7, 7, 7, 7, 7);
    rig.Run(2, -1, -1, 0, 0);
    EXPECT_EQ(Row(rig.model->points.RightPointXYZ, 1), (XYZ{3, 2, 1}));
    rig.Run(2, -1, -1, 1, 0);  // a job reloads
    EXPECT_EQ(Row(rig.model->points.RightPointXYZ, 1), (XYZ{7, 7, 7}));
}

}  // namespace
}  // namespace kv::test
