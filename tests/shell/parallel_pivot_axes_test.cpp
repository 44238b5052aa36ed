// Arms whose pivot axes, on the chassis, are parallel, and arms that cross far out.
//
// A row the independent rear works out from another holds the figure of the row it comes from, so
// that pivot axes typed parallel stay parallel: the arms' lines never meet in side view, and the
// side view swing arm is "None" at rest and moved, in inches and in metric (with the worked-out row
// cut to four places it read 7,411,396.4 in).
//
// Arms that truly cross far out keep their figures, worked by hand below: the front view instant
// centre of arms 1 in 1600 from parallel, and the side view centre of a rolled double A-arm whose
// parallel pivot axes rise 1 in 10. Rolled, the chassis carries those axes with it, across the car
// by sin(roll) of their rise, and the arms' instant axis, parallel to them, meets the wheel's plane
// far behind: a crossing, not the arithmetic's noise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kHalfTrackRow = 34;
constexpr int kTireCircumferenceRow = 35;
constexpr int kCentreHeightRow = 48;
constexpr int kCentrePlaceRow = 49;
constexpr int kRollCentreRow = 50;
constexpr int kSideSwingArmRow = 60;

// Grid rows 1 to 6 of a double A-arm: the upper ball joint, the upper pivots, the lower ball joint,
// the lower pivots; each (out, height, depth) as typed, on both sides.
using ArmRows = std::vector<std::vector<std::string>>;

class ParallelPivotAxesTest : public ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }

    // The example `example` in inches or in metric, end `end` shown, "Dynamic" ticked.
    void Open(const std::string& example, int end, bool metric) {
        ShowExample(example, end, metric);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
    }
    // Types each row's figures into grid rows 1 on, on both sides, as the person does.
    void TypeArmRows(const ArmRows& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                TypeInGridCell(static_cast<int>(r) + 1, 2 + static_cast<int>(c), rows[r][c]);
                TypeInGridCell(static_cast<int>(r) + 1, 6 + static_cast<int>(c), rows[r][c]);
            }
        }
        F().Text3.Visible = false;
        ExpectNoProblems();
    }
    // The side view swing arm of both sides, static and moved.
    std::vector<std::string> SideSwingArms() {
        return {Cell(kSideSwingArmRow, 2), Cell(kSideSwingArmRow, 3), Cell(kSideSwingArmRow, 6),
                Cell(kSideSwingArmRow, 7)};
    }
};

const std::vector<std::string> kNone(4, "None");

// Independent Rear with its upper arm pivot typed 14.79921 high (37.59001 in metric) on both sides:
// the hidden second pivot, worked out from it along the lower arm's level pivot axis, holds the same
// height, so the axes stay parallel, and the side view swing arm is "None" at rest and at Squat 1,
// Roll 2, as with the example's own 14.8.
TEST_F(ParallelPivotAxesTest, ARowWorkedOutFromATypedOneHoldsItsFigure) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        Open("Independent Rear", 1, metric);
        const std::string height = metric ? "37.59001" : "14.79921";
        TypeInGridCell(2, 3, height);
        TypeInGridCell(2, 7, height);
        F().Text3.Visible = false;
        ExpectNoProblems();
        for (int c : {1, 4}) EXPECT_EQ(M().specs.PointSpecText(1, 2, c), height) << c;
        EXPECT_EQ(SideSwingArms(), kNone);
        TypeMotion(0, metric ? "2.54" : "1");
        TypeMotion(1, "2");
        EXPECT_EQ(SideSwingArms(), kNone);
        app_.reset();
    }
}

// Level pivot axes, the lower ball joint a hundredth of an inch either side of where the arms are
// parallel in front view: they cross far out, and the instant centre and the roll centre are
// figures, continuous through the parallel arms' roll centre. By hand: the upper arm runs from
// (16, 16) to (27, 17.1), Y = 14.4 + .1 Z; the lower from (12, 6) to (28, 7.59), Y = 4.8075 +
// .099375 Z; they meet at Z = -9.5925 / .000625 = -15348, Y = 14.4 - 1534.8 = -1520.4 (at 7.61:
// Y = 4.7925 + .100625 Z, Z = 15372, Y = 1551.6), 15348 in across the car from the centre line.
TEST_F(ParallelPivotAxesTest, ArmsThatCrossFarOutKeepTheirFigures) {
    const struct {
        std::string lowerJoint;
        std::string height, place, rollCentre;
    } cases[] = {
        {"7.59", "-1520.40", "15348.00", "-3.06"},
        {"7.6", "None", "None", "-3.10"},
        {"7.61", "1551.60", "-15372.00", "-3.14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lowerJoint);
        Open("Double A-Arm Front", 0, false);
        TypeArmRows({{"27", "17.1", "0"},
                     {"16", "16", "-6"},
                     {"16", "16", "6"},
                     {"28", c.lowerJoint, "0"},
                     {"12", "6", "-8"},
                     {"12", "6", "8"}});
        for (int col : {2, 6}) {
            EXPECT_EQ(Cell(kCentreHeightRow, col), c.height) << col;
            EXPECT_EQ(Cell(kCentrePlaceRow, col), c.place) << col;
        }
        EXPECT_EQ(Cell(kRollCentreRow, 2), c.rollCentre);
        EXPECT_EQ(SideSwingArms(), kNone);
        app_.reset();
    }
}

// A double A-arm whose pivot axes are parallel and rise 1 in 10 towards the rear, in inches and typed
// in centimetres. At rest, and moved without roll, the axes stay fore and aft and the arms do not
// cross in side view: "None". Rolled by r, the chassis turns the axes' rise across the car by
// sin(r), and the instant axis, parallel to them through the front view instant centre, meets the
// wheel's plane (the half track out) D = |half track + centre's lateral place| across from it: 10 D
// / sin(r) behind and D cot(r) above the centre. The side view swing arm is the distance from the
// wheel's tire-radius height there, on each side, worked from the figures the grid shows.
TEST_F(ParallelPivotAxesTest, RolledParallelAxesCrossTheWheelsPlaneFarBehind) {
    const struct {
        bool metric;
        ArmRows rows;
        std::string dive, steer;
        std::vector<std::string> rolled;  // the side view swing arms, right and left
    } cases[] = {
        {false,
         {{"27", "17.1", "0"},
          {"16", "15.4", "-6"},
          {"16", "16.6", "6"},
          {"28", "7.6", "0"},
          {"12", "5.2", "-8"},
          {"12", "6.8", "8"}},
         "1",
         "1",
         {"45206.4", "1752328.3"}},
        {true,
         {{"70", "43", "0"},
          {"40", "38.5", "-15"},
          {"40", "41.5", "15"},
          {"70", "19", "0"},
          {"30", "13", "-20"},
          {"30", "17", "20"}},
         "2.54",
         "2.54",
         {"148001.2", "5659221.7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "inches");
        Open("Double A-Arm Front", 0, c.metric);
        TypeArmRows(c.rows);
        EXPECT_EQ(SideSwingArms(), kNone);
        TypeMotion(0, c.dive);
        TypeMotion(2, c.steer);
        EXPECT_EQ(SideSwingArms(), kNone);

        TypeMotion(1, "2");
        EXPECT_EQ((std::vector<std::string>{Cell(kSideSwingArmRow, 3), Cell(kSideSwingArmRow, 7)}), c.rolled);
        const double roll = 2 / 57.29578;
        for (int col : {2, 6}) {
            SCOPED_TRACE(col);
            const double tireRadius = Val(Cell(kTireCircumferenceRow, col)) / (2 * 3.14159265);
            const double across = std::fabs(Val(Cell(kHalfTrackRow, col)) + Val(Cell(kCentrePlaceRow, col + 1)));
            const double behind = 10 * across / std::sin(roll);
            const double above = Val(Cell(kCentreHeightRow, col + 1)) + across / std::tan(roll) - tireRadius;
            const double byHand = std::hypot(behind, above);
            EXPECT_EQ(Cell(kSideSwingArmRow, col), "None");
            EXPECT_NEAR(Val(Cell(kSideSwingArmRow, col + 1)), byHand, 2e-4 * byHand);
        }
        app_.reset();
    }
}

}  // namespace
}  // namespace kv::testing_program
