// The write-back of solved points and per-side results into the current end's point specs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing_rig.h"

namespace kv::test {
namespace {

class WriteBackTest : public ::testing::Test {
  protected:
    DrawingRig rig;
    BoundedArray<double, 1, 2> toeTireSize;

    void SetUp() override {
        rig.session().SuspensionType = 0;
        // Point n solved at X = n + 0.125, Y = 100 + n, Z = 200.5 + n.
        for (int n = 1; n <= 60; ++n) rig.SetPoint(rig.points().PointXYZ, n, n + 0.125, 100 + n, 200.5 + n);
        // Every cell of both ends' rows 0 to 45 holds text.
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row <= 45; ++row) {
                for (int c = 0; c <= 5; ++c) Cell(row, c, end) = "e";
            }
        }
        toeTireSize[1] = 24;
        toeTireSize[2] = 26;
        auto& v = rig.model->analysis;
        v.WheelAngles[1] = 5.5;
        v.WheelAngles[2] = 6.25;
        v.CamberAngles[1] = -1.5;
        v.CamberAngles[2] = 0.75;
        rig.points().SteerAngles[1] = 0.25;
        rig.points().SteerAngles[2] = -0.5;
        rig.kernel.ScrubTerm[1] = 2.125;
        rig.kernel.ScrubTerm[2] = -3;
    }
    std::string& Cell(int row, int col, int end = 0) { return rig.model->specs.PointSpecText(end, row, col); }
    void Store(std::int16_t side, std::int16_t toeSign = 1, bool oneSideChange = false) {
        rig.drawing.StorePointsInSpecs(side, 0, 0, toeSign, toeTireSize, oneSideChange);
    }
    // The three cells of a side's row: out, height, depth.
    std::string Row(int row, int first, int end = 0) {
        return Cell(row, first, end) + "|" + Cell(row, first + 1, end) + "|" + Cell(row, first + 2, end);
    }
};

TEST_F(WriteBackTest, EachSideWritesItsPointRows) {
    Store(kLeftSide);
    // Left columns 3 to 5: out (Z), height (Y), depth (X).
    EXPECT_EQ(Row(3, 3), "241.5|141.0|41.125");  // point 41
    EXPECT_EQ(Row(7, 3), "242.5|142.0|42.125");  // point 42
    EXPECT_EQ(Row(5, 3), "201.5|101.0|1.125");   // point 1
    EXPECT_EQ(Row(4, 3), "202.5|102.0|2.125");   // point 2
    EXPECT_EQ(Row(2, 3), "204.5|104.0|4.125");   // point 4
    EXPECT_EQ(Row(1, 3), "205.5|105.0|5.125");   // point 5
    EXPECT_EQ(Row(6, 3), "203.5|103.0|3.125");   // point 3
    EXPECT_EQ(Row(14, 3), "206.5|106.0|6.125");  // point 6
    EXPECT_EQ(Row(16, 3), "207.5|107.0|7.125");  // point 7
    EXPECT_EQ(Row(15, 3), "246.5|146.0|46.125");
    EXPECT_EQ(Row(17, 3), "247.5|147.0|47.125");
    EXPECT_EQ(Row(0, 3), "243.5|143.0|43.125");  // point 43 for the types other than the strut
    // The right side and the results are left to the right-side call; no centre link here.
    EXPECT_EQ(Row(3, 0), "e|e|e");
    EXPECT_EQ(Cell(36, 3), "e");
    EXPECT_EQ(Row(8, 3), "e|e|e");
    EXPECT_EQ(Row(8, 0), "e|e|e");

    Store(kRightSide);
    EXPECT_EQ(Row(3, 0), "241.5|141.0|41.125");
    EXPECT_EQ(Row(0, 0), "243.5|143.0|43.125");
    // Rows no point goes into stay.
    EXPECT_EQ(Row(8, 0), "e|e|e");
    EXPECT_EQ(Row(18, 0), "e|e|e");
}

TEST_F(WriteBackTest, BlankCellsStayBlank) {
    Cell(3, 1) = "  ";
    Cell(15, 5) = "";
    Store(kRightSide);
    Store(kLeftSide);
    EXPECT_EQ(Row(3, 0), "241.5|  |41.125");
    EXPECT_EQ(Row(15, 3), "246.5|146.0|");
}

TEST_F(WriteBackTest, TheRearEndHoldsXUnmirrored) {
    rig.session().CurrentEnd = 1;
    rig.points().SolveRearFlag = 1;
    Store(kRightSide);
    EXPECT_EQ(Row(3, 0, 1), "241.5|141.0|-41.125");
    EXPECT_EQ(Row(3, 0, 0), "e|e|e");
}

TEST_F(WriteBackTest, PerSideResultsAndToe) {
    // Toe shown as toe out (preference 18 at 1, toe sign -1): -0.25 x -1 = 0.25.
    rig.model->prefs.Preferences[21] = 1;
    Store(kRightSide, -1);
    EXPECT_EQ(Cell(39, 0), ".25");
    EXPECT_EQ(Cell(39, 3), "-.5");
    EXPECT_EQ(Cell(37, 0), "5.5");
    EXPECT_EQ(Cell(37, 3), "6.25");
    EXPECT_EQ(Cell(36, 0), "-1.5");
    EXPECT_EQ(Cell(36, 3), ".75");
    EXPECT_EQ(Cell(33, 0), "2.13");
    EXPECT_EQ(Cell(33, 3), "-3.0");
    // Toe as a length: 0.25 x 24 / 2 / 57.29583 = 0.052; -0.5 x 26 / 2 / 57.29583 = -0.113.
    EXPECT_EQ(Cell(40, 0), ".05");
    EXPECT_EQ(Cell(40, 3), "-.11");
    // Results go in whether or not the cell was blank; only the first column of each side.
    EXPECT_EQ(Cell(39, 1), "e");

    // Toe shown as toe in; toe as an angle leaves row 40.
    rig.model->prefs.Preferences[21] = 0;
    Cell(40, 0) = "";
    Cell(39, 0) = "";
    Store(kRightSide, 1);
    EXPECT_EQ(Cell(39, 0), "-.25");
    EXPECT_EQ(Cell(40, 0), "");
}

TEST_F(WriteBackTest, TheOptimiserKeepsMountsAndResults) {
    rig.session().CalcMenuSolving = 1;
    Store(kLeftSide);
    Store(kRightSide);
    for (int row = 14; row <= 17; ++row) {
        EXPECT_EQ(Row(row, 0), "e|e|e") << row;
        EXPECT_EQ(Row(row, 3), "e|e|e") << row;
    }
    for (int row : {33, 36, 37, 39, 40}) EXPECT_EQ(Cell(row, 0), "e") << row;
    EXPECT_EQ(Row(3, 0), "241.5|141.0|41.125");
}

TEST_F(WriteBackTest, AStrutsTopMountAndBottom) {
    rig.session().SuspensionType = 1;
    Store(kRightSide);
    EXPECT_EQ(Row(0, 0), "204.5|104.0|4.125");   // point 4, the strut top
    EXPECT_EQ(Row(1, 0), "243.5|143.0|43.125");  // point 43 after point 5
}

TEST_F(WriteBackTest, CentreLinkRowsOfBothSidesOnTheLeftCall) {
    auto& specs = rig.model->specs;
    specs.SpecText[specs.SpecSectionStart[2] + 3] = "1";
    Cell(9, 3) = "";
    Cell(10, 0) = "";
    Store(kLeftSide);
    // Left: points 11, 12, 17; right: points 13, 14, 18 with Z negated; blank cells too.
    EXPECT_EQ(Row(8, 3), "211.5|111.0|11.125");
    EXPECT_EQ(Row(9, 3), "212.5|112.0|12.125");
    EXPECT_EQ(Row(10, 3), "217.5|117.0|17.125");
    EXPECT_EQ(Row(8, 0), "-213.5|113.0|13.125");
    EXPECT_EQ(Row(9, 0), "-214.5|114.0|14.125");
    EXPECT_EQ(Row(10, 0), "-218.5|118.0|18.125");

    // The rear end's steering spec is its own.
    rig.session().CurrentEnd = 1;
    Store(kLeftSide);
    EXPECT_EQ(Row(8, 3, 1), "e|e|e");
}

// A change of one side: the run rolled the chassis by 3 degrees about an axis 10 up (the left side
// by +3, the right by -3). Points 1 and 2 are the frame, rolled as they were typed; point 41 moved
// 0.25 out from where it was typed before the roll; point 42 moved less than the mask shows.
TEST_F(WriteBackTest, AChangeOfOneSideWritesOnlyWhatItMovedInTheChassisFrame) {
    rig.points().Roll = 3;
    rig.points().RollAxisHeight = 10;
    const double r = 3 / 57.295827908797776;
    const auto rolled = [&](int n, double x, double y, double z) {
        rig.SetPoint(rig.points().PointXYZ, n, x, std::cos(r) * (y - 10) + std::sin(r) * z + 10,
                     std::cos(r) * z - std::sin(r) * (y - 10));
    };
    Cell(5, 3) = "24.50";  // point 1, typed with a trailing zero
    Cell(5, 4) = "8";
    Cell(5, 5) = "-1.2";
    rolled(1, -1.2, 8, 24.5);
    Cell(4, 3) = "20.1";  // point 2
    Cell(4, 4) = "9.0001";
    Cell(4, 5) = "11";
    rolled(2, 11, 9.0001, 20.1);
    Cell(3, 3) = "26.6";  // point 41: 0.25 further out
    Cell(3, 4) = "7";
    Cell(3, 5) = "0";
    rolled(41, 0, 7, 26.85);
    Cell(7, 3) = "27";  // point 42: 0.0003 up
    Cell(7, 4) = "5.8";
    Cell(7, 5) = "3";
    rolled(42, 3, 5.8003, 27);
    rig.session().CalcSide = 0;

    Store(kLeftSide, 1, true);
    Store(kRightSide, 1, true);
    EXPECT_EQ(Row(5, 3), "24.50|8|-1.2");
    EXPECT_EQ(Row(4, 3), "20.1|9.0001|11");
    EXPECT_EQ(Row(3, 3), "26.85|7|0");
    EXPECT_EQ(Row(7, 3), "27|5.8|3");
    // The left side's results move with it; the right side keeps every cell.
    EXPECT_EQ(Cell(36, 3), ".75");
    EXPECT_EQ(Cell(37, 3), "6.25");
    for (int row = 0; row <= 45; ++row) EXPECT_EQ(Row(row, 0), "e|e|e") << row;

    // The same change of the right side: the right side is written, rolled back by -3 degrees.
    rig.session().CalcSide = 1;
    const auto rolledRight = [&](int n, double x, double y, double z) {
        rig.SetPoint(rig.points().PointXYZ, n, x, std::cos(r) * (y - 10) - std::sin(r) * z + 10,
                     std::cos(r) * z + std::sin(r) * (y - 10));
    };
    Cell(3, 0) = "30";
    Cell(3, 1) = "6.5";
    Cell(3, 2) = ".5";
    rolledRight(41, 0.5, 6.5, 30);
    Store(kLeftSide, 1, true);
    Store(kRightSide, 1, true);
    EXPECT_EQ(Row(3, 0), "30|6.5|.5");
    EXPECT_EQ(Cell(36, 0), "-1.5");
    EXPECT_EQ(Row(3, 3), "26.85|7|0");
}

}  // namespace
}  // namespace kv::test
