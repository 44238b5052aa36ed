// A side's link-length rows (55 to 58) with its swing arms, the lateral link's row of the solid
// axles, and the calculation menu's camber and caster outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "results_rig.h"

namespace kv::test {
namespace {

struct RowsRig : ResultsRig {
    explicit RowsRig(int viewFromFront = 1) {
        model->prefs.ViewFromFront = static_cast<std::int16_t>(viewFromFront);
        run->RightGridColumn = viewFromFront == 1 ? 2 : 6;
        run->LeftGridColumn = viewFromFront == 1 ? 6 : 2;
        for (int row = 55; row <= 58; ++row) {
            for (int col = 2; col <= 8; ++col) SetGridCell(row, col, "x");
        }
    }
    void Rows(int side) {
        run->Side = static_cast<std::int16_t>(side);
        real.SideLinkRows(*run);
    }
    // Both sides, the left first as in the run.
    void BothRows() {
        Rows(kLeftSide);
        Rows(kRightSide);
    }
};

// Lengths show as "#####.00", empty when 0 or less; each side writes its own three columns, which
// lie on the left of the grid (2 to 4) for the right side when the car is seen from the front.
// Swing arms run from the wheel where the step leaves it: the front-view one from the moved tire
// contact (30.5, not the half track 30) at the tire radius (12) to the front-view instant centre
// (Z -36, Y 5): sqrt(66.5^2 + 7^2) = 66.8674; the side-view one from the wheel moved fore and aft by
// its centre's move (X .5 to 1.5: at X 1) at the tire radius to the side-view centre (X 50, Y 10):
// sqrt(49^2 + 2^2) = 49.0408.
TEST(LinkRows, ArmAndLinkLengthsOfAnIndependentSide) {
    struct Case {
        int viewFromFront, side, base;
    };
    for (const Case c : {Case{1, 1, 2}, Case{1, 2, 6}, Case{0, 1, 6}, Case{0, 2, 2}}) {
        RowsRig rig(c.viewFromFront);
        PointTables& t = rig.model->points;
        AnalysisValues& v = rig.model->analysis;
        t.LinkLengthsSq[1] = 256;   // lower arm, first pivot: 16
        t.LinkLengthsSq[2] = 225;   // lower arm, second pivot: 15
        t.LinkLengthsSq[3] = 0.25;  // kingpin: .5
        t.LinkLengthsSq[6] = 144;   // upper arm, first pivot: 12
        t.LinkLengthsSq[7] = 121;   // upper arm, second pivot: 11
        t.LinkLengthsSq[8] = 0;     // a tie rod whose ends coincide
        v.ArmLengthA[c.side] = 14.5;
        v.ArmLengthB[c.side] = 10.25;
        t.HalfTrack[c.side] = 30;
        t.TireDiameter[c.side] = 24;
        rig.kernel.ScrubTerm[c.side] = 30.5;
        t.PointXYZ(28, kX) = 0.5;
        t.PointXYZ(48, kX) = 1.5;
        rig.kernel.InstantCentres[c.side] = XYZ{0, 5, -36};
        v.SideViewCentres(c.side, 1) = 50;
        v.SideViewCentres(c.side, 2) = 10;
        rig.Rows(c.side);

        const int b = c.base;
        const std::string where = "view " + std::to_string(c.viewFromFront) + ", side " + std::to_string(c.side);
        const std::string want[4][3] = {
            {"10.25", "12.00", "11.00"},  // 55: effective upper arm, link 6, link 7
            {"14.50", "15.00", "16.00"},  // 56: effective lower arm, link 2, link 1
            {".50", "x", "x"},            // 57: kingpin
            {"", "x", "x"},               // 58: tie rod
        };
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(rig.GridCell(55 + r, b + k), want[r][k]) << where << ", row " << 55 + r;
            }
        }
        const int other = b == 2 ? 6 : 2;
        EXPECT_EQ(rig.GridCell(55, other), "x") << where;
        EXPECT_NEAR(v.FrontSwingArm[c.side].value_or(-1), std::sqrt(66.5 * 66.5 + 49), 1e-9) << where;
        EXPECT_NEAR(v.SideSwingArm[c.side].value_or(-1), std::sqrt(2405.0), 1e-9) << where;
    }
}

// A solid axle shows its upper and lower links with their side-view angles ("#####.0" degrees),
// the angle whatever the length shows; rows 55 and 58 stay as they were for type 2.
TEST(LinkRows, SolidAxleLinksWithTheirSideViewAngles) {
    RowsRig rig;
    rig.model->session.SuspensionType = 2;
    AnalysisValues& v = rig.model->analysis;
    v.ArmLengthA[1] = 20;
    v.ArmAngleA[1] = 0.1;  // 5.73 degrees
    v.ArmLengthB[1] = 0;
    v.ArmAngleB[1] = -0.05;  // -2.86 degrees
    rig.Rows(kRightSide);
    EXPECT_EQ(rig.GridCell(56, 2), "20.00");
    EXPECT_EQ(rig.GridCell(56, 3), "5.7");
    EXPECT_EQ(rig.GridCell(57, 2), "");
    EXPECT_EQ(rig.GridCell(57, 3), "-2.9");
    for (int col : {2, 3, 4}) {
        EXPECT_EQ(rig.GridCell(55, col), "x");
        EXPECT_EQ(rig.GridCell(58, col), "x");
    }
    EXPECT_EQ(rig.GridCell(56, 4), "x");
}

// Row 58 shows the lateral link. The "3 Link" types enter it among the upper links of one side
// (type 3 the left, type 4 the right): that side's row-56 pair moves to row 58, columns 2 and 3,
// and the other side keeps its upper link in row 56. Types 5 to 7 show the lateral link 100-101 of
// the link solve (25.00 and 17.2 degrees for a squared length of 625 at 0.3 rad). A lateral link the
// run found of no length has neither length nor angle: row 58 is empty, whatever it held. Type 2
// has none.
TEST(LinkRows, TheLateralLinkOnRow58ByType) {
    struct Case {
        const char* name;
        int type, viewFromFront;
        double solveValue;
        const char* row58[2];    // columns 2 and 3
        const char* rightUpper;  // the right side's row-56 length cell
        const char* leftUpper;   // the left side's
        bool noLength = false;   // the run found the lateral link of no length
    };
    const Case cases[] = {
        {"type 2", 2, 1, 0, {"x", "x"}, "21.00", "22.00"},
        {"type 3", 3, 1, 0, {"22.00", "11.5"}, "21.00", ""},
        {"type 3 from the rear", 3, 0, 0, {"22.00", "11.5"}, "21.00", ""},
        {"type 3, of no length", 3, 1, 0, {"", ""}, "21.00", "", true},
        {"type 4", 4, 1, 0, {"21.00", "5.7"}, "", "22.00"},
        {"type 5", 5, 1, 625, {"25.00", "17.2"}, "21.00", "22.00"},
        {"type 7, ends coincide", 7, 1, 0, {"", ""}, "21.00", "22.00", true},
    };
    for (const Case& c : cases) {
        RowsRig rig(c.viewFromFront);
        rig.model->session.SuspensionType = static_cast<std::int16_t>(c.type);
        if (c.noLength) rig.run->summary.noLength = {{0, EndLink::LateralLink}};
        for (int col = 2; col <= 8; ++col) rig.SetGridCell(56, col, "");  // as the last run left it
        AnalysisValues& v = rig.model->analysis;
        v.ArmLengthA[1] = 21;
        v.ArmAngleA[1] = 0.1;
        v.ArmLengthA[2] = 22;
        v.ArmAngleA[2] = 0.2;
        rig.model->points.LinkSolveValue = c.solveValue;
        rig.model->points.LinkSolveAngle = 0.3;
        rig.BothRows();
        const int right = rig.run->RightGridColumn, left = rig.run->LeftGridColumn;
        EXPECT_EQ(rig.GridCell(58, 2), c.row58[0]) << c.name;
        EXPECT_EQ(rig.GridCell(58, 3), c.row58[1]) << c.name;
        EXPECT_EQ(rig.GridCell(56, right), c.rightUpper) << c.name;
        EXPECT_EQ(rig.GridCell(56, left), c.leftUpper) << c.name;
    }
}

// After the passes of a preview or an applied change the menu shows the moved camber and caster
// of the side it works on ("###.00"): a strut's in its labels 0 and 1, any other type's in 2 and 4.
TEST(JobOutputs, CamberAndCasterOfTheMenusSide) {
    struct Case {
        const char* name;
        int type, calcSide, job;
        const char* labels[5];
    };
    const Case cases[] = {
        {"strut, right side", 1, 1, 1, {"1.25", "4.50", "-", "-", "-"}},
        {"double A-arm, left side", 0, 0, 2, {"-", "-", "-.75", "-", "3.00"}},
        {"trailing arm, right side", 8, 1, 1, {"-", "-", "1.25", "-", "4.50"}},
        {"ride height", 0, 1, 3, {"-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        ResultsRig rig;
        rig.model->session.SuspensionType = static_cast<std::int16_t>(c.type);
        rig.model->session.CalcSide = static_cast<std::int16_t>(c.calcSide);
        rig.run->calcJob = static_cast<std::int16_t>(c.job);
        AnalysisValues& v = rig.model->analysis;
        v.CamberAngles[1] = 1.25;
        v.WheelAngles[1] = 4.5;
        v.CamberAngles[2] = -0.75;
        v.WheelAngles[2] = 3;
        for (int i = 0; i <= 4; ++i) rig.calcMenu.CalcOutData[i] = "-";
        rig.real.JobOutputs(*rig.run);
        for (int i = 0; i <= 4; ++i) EXPECT_EQ(rig.calcMenu.CalcOutData[i], c.labels[i]) << c.name << ", label " << i;
    }
}

}  // namespace
}  // namespace kv::test
