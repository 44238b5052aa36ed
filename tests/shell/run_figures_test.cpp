// Every figure a run shows is worked out by that run from the points typed, in inches and in metric:
// a figure the points do not give is none, never the figure of the run before. A steering axis
// typed level (its lower ball joint at the upper's height) leans by no angle and meets the ground
// nowhere: it has no caster, trail, kingpin inclination, scrub radius or included angle, whatever
// figure the axis before it had. And a run that ends without results where no part is of no length
// says over the drawing that the suspension can not be worked out at these points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/conv.h"
#include "program_rig.h"
#include "specs/preferences_window.h"

namespace kv::testing_program {
namespace {

constexpr int kRightColumn = 2;  // out, height, depth of the right side from the front
constexpr int kUpperBallJointRow = 1;
constexpr int kLowerBallJointRow = 4;
constexpr int kStrutTopRow = 1;
constexpr int kStrutBottomRow = 2;
constexpr int kCasterRow = 38;
constexpr int kTrailRow = 39;
constexpr int kKingpinRow = 44;
constexpr int kScrubRow = 45;
constexpr int kIncludedRow = 46;
constexpr double kDegrees = 57.29577951308232;

class RunFiguresTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    // A length as typed: inches, or the same length in centimetres.
    std::string Length(double inches) const { return Trim(Str(Metric() ? inches * 2.54 : inches)); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    double Value(int row, int col) { return Val(Cell(row, col)); }
    void TypePoint(int row, const std::string& out, const std::string& height, const std::string& depth) {
        TypeInGridCell(row, kRightColumn, out);
        TypeInGridCell(row, kRightColumn + 1, height);
        TypeInGridCell(row, kRightColumn + 2, depth);
        F().Text3.Visible = false;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, RunFiguresTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// The double A-arm front's right lower ball joint moved back (depth -1.3 in, then -1.5 in), then
// typed level with the upper ball joint, .05 in behind it. By hand, from the cells as the grid
// shows them: caster = atan(fore-aft offset / height) of the axis, trail where the line through
// the joints meets the ground, kingpin inclination = atan(lateral offset / height). The level axis
// then shows none of them on the right; the left side keeps its own.
TEST_P(RunFiguresTest, ALevelSteeringAxisHasNoCasterTrailOrInclination) {
    for (const double depth : {-1.3, -1.5}) {
        SCOPED_TRACE(depth);
        ShowExample("Double A-Arm Front", 0, Metric());
        const int c = kRightColumn;
        TypeInGridCell(kLowerBallJointRow, c + 2, Length(depth));
        F().Text3.Visible = false;
        ASSERT_FALSE(F().Label11.Visible());
        const double lowerOut = Value(kLowerBallJointRow, c), lowerHeight = Value(kLowerBallJointRow, c + 1),
                     lowerDepth = Value(kLowerBallJointRow, c + 2);
        const double upperOut = Value(kUpperBallJointRow, c), upperHeight = Value(kUpperBallJointRow, c + 1),
                     upperDepth = Value(kUpperBallJointRow, c + 2);
        const double height = upperHeight - lowerHeight;
        const double caster = std::atan((upperDepth - lowerDepth) / height) * kDegrees;
        const double trail = -(lowerDepth - (upperDepth - lowerDepth) * lowerHeight / height);
        const double kingpin = std::atan((lowerOut - upperOut) / height) * kDegrees;
        EXPECT_EQ(Cell(kCasterRow, c), Format(caster, "####.00"));  // 10.30 (10.31 cm), 11.31
        EXPECT_EQ(Cell(kTrailRow, c), Format(trail, "####.00"));
        EXPECT_EQ(Cell(kKingpinRow, c), Format(kingpin, "####.00"));
        const std::string left[] = {Cell(kCasterRow, 6), Cell(kTrailRow, 6), Cell(kKingpinRow, 6)};

        // Level with the upper ball joint, a twentieth of an inch behind it, as the grid shows it:
        // the upper arm can not reach it.
        TypePoint(kLowerBallJointRow, Cell(kUpperBallJointRow, c), Cell(kUpperBallJointRow, c + 1),
                  Trim(Str(upperDepth + (Metric() ? 0.13 : 0.05))));
        ExpectNoProblems();
        EXPECT_EQ(F().Label11.Caption(), "Binding Occured\rResults Not Accurate");
        for (const int row : {kCasterRow, kTrailRow, kKingpinRow, kScrubRow, kIncludedRow}) {
            EXPECT_EQ(Cell(row, c), "None") << row;
        }
        EXPECT_EQ(Cell(kCasterRow, 6), left[0]);
        EXPECT_EQ(Cell(kTrailRow, 6), left[1]);
        EXPECT_EQ(Cell(kKingpinRow, 6), left[2]);
        // The printed main screen shows the same: no caster or trail of the axis before. (The run
        // the print asks for gives the binding's message.)
        host_.ExpectMessage("'Binding' conditions were encountered", MsgAnswer::Ok);
        for (const DrawOp& op : PrintMainScreenDataOnly()) {
            EXPECT_NE(Trim(op.text), Format(caster, "####.00"));
            EXPECT_NE(Trim(op.text), Format(trail, "####.00"));
        }
    }
}

// The double A-arm front's right lower ball joint typed level with the upper, .05 in behind it:
// the right side's solve fails (the upper arm can not reach). The drawing shows nothing of the right
// side (no wheel, spring, linkage or moved instant centre in its colour, QB colour 9), where its
// wheel stood where the solve stopped; the left wheel is drawn. Typed back, all is drawn again.
TEST_P(RunFiguresTest, NoWheelOrLinkageIsDrawnFromASideWhoseSolveFailed) {
    ShowExample("Double A-Arm Front", 0, Metric());
    const int c = kRightColumn;
    const auto inColour = [&](int qbColour) {
        const auto& ops = F().Picture1.Drawing().Ops();
        return std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.color == QBColor(qbColour); });
    };
    const long right = inColour(9), left = inColour(12);
    ASSERT_GT(right, 0);
    const std::string lower[] = {Cell(kLowerBallJointRow, c), Cell(kLowerBallJointRow, c + 1),
                                 Cell(kLowerBallJointRow, c + 2)};
    TypePoint(kLowerBallJointRow, Cell(kUpperBallJointRow, c), Cell(kUpperBallJointRow, c + 1),
              Trim(Str(Value(kUpperBallJointRow, c + 2) + (Metric() ? 0.13 : 0.05))));
    ExpectNoProblems();
    EXPECT_EQ(F().Label11.Caption(), "Binding Occured\rResults Not Accurate");
    EXPECT_EQ(inColour(9), 0);
    EXPECT_GT(inColour(12), 0);

    TypePoint(kLowerBallJointRow, lower[0], lower[1], lower[2]);
    ExpectNoProblems();
    EXPECT_EQ(inColour(9), right);
    EXPECT_EQ(inColour(12), left);
}

// Track Car With Sensors, the preference that shows shock and sensor lengths, Dynamic with a dive
// of 1: row 30 shows each front sensor's length at rest and moved. With the front's travel sensor
// then set to none in Vehicle Specs (its mount cells keep their figures) and a dive of 2 typed, the
// run works no sensor length: the row is empty on both sides, where it kept the lengths of the run
// with a dive of 1.
TEST_P(RunFiguresTest, ASensorSetOffShowsNoLengthOfARunBefore) {
    constexpr int kSensorLengthRow = 30;
    constexpr int kLengthRowsPreference = 25;
    constexpr int kTravelSensorField = 10;  // the front's, in Vehicle Specs
    ShowExample("Track Car With Sensors", 0, Metric());
    FrmPref& pref = app_->PreferencesForm();
    app_->Preferences().Open();
    Control* tab = &pref.Combo1[kLengthRowsPreference];
    while (tab->Container() != &pref.SSTab1) tab = tab->Container();
    pref.SSTab1.UserSelectTab(pref.SSTab1.PageOf(*tab));
    pref.Combo1[kLengthRowsPreference].UserSelect(1);  // "Show Shock/Sensor Length"
    pref.Command1[kPrefOk].UserClick();
    ExpectNoProblems();
    if (F().Check3D1.Value() != 1) F().Check3D1.UserClick();  // "Dynamic"
    TypeMotion(0, "1");
    for (const int col : {2, 3, 6, 7}) ASSERT_NE(Cell(kSensorLengthRow, col), "") << col;

    FrmHead& head = app_->VehicleSpecsForm();
    app_->VehicleSpecs().Open();
    ComboBox& sensor = head.cmbSpecData[kTravelSensorField];
    Control* page = &sensor;
    while (page->Container() != &head.SSTab1) page = page->Container();
    head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*page));
    sensor.UserFocus();
    sensor.UserSelect(0);
    ASSERT_EQ(sensor.Text(), "None");
    head.mnuBack.UserClick();
    ExpectNoProblems();
    TypeMotion(0, "2");
    for (int col = 2; col <= 8; ++col) EXPECT_EQ(Cell(kSensorLengthRow, col), "") << col;
}

// The strut front's bottom typed a thousandth from its top: the strut has no length and the run
// ends without results. The drawing is empty, no cell keeps a figure, and the drawing says why (it
// names the strut); typed back, the results and the drawing return and the warning goes.
TEST_P(RunFiguresTest, ARunThatEndsWithoutResultsSaysWhy) {
    ShowExample("Strut Front", 0, Metric());
    const int c = kRightColumn;
    const std::string bottom[] = {Cell(kStrutBottomRow, c), Cell(kStrutBottomRow, c + 1), Cell(kStrutBottomRow, c + 2)};
    ASSERT_NE(Cell(kCasterRow, c), "");
    TypePoint(kStrutBottomRow, Cell(kStrutTopRow, c), Cell(kStrutTopRow, c + 1),
              Trim(Str(Value(kStrutTopRow, c + 2) + 0.001)));
    ExpectNoProblems();
    EXPECT_TRUE(F().Label11.Visible());
    EXPECT_EQ(F().Label11.Caption(), "No Length: Right Strut\rNo Results");
    EXPECT_TRUE(F().Picture1.Drawing().Empty());
    for (const int row : {kCasterRow, kTrailRow, kKingpinRow}) EXPECT_EQ(Cell(row, c), "") << row;

    TypePoint(kStrutBottomRow, bottom[0], bottom[1], bottom[2]);
    ExpectNoProblems();
    EXPECT_FALSE(F().Label11.Visible());
    EXPECT_FALSE(F().Picture1.Drawing().Empty());
    EXPECT_NE(Cell(kCasterRow, c), "");
}

}  // namespace
}  // namespace kv::testing_program
