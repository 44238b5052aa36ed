// The main screen reads the same kinds of figure as a report, from the points a person types, in
// inches and in metric: a motion ratio of either sign is a figure and gives its wheel rate; an end
// without a roll rate has none, and the vehicle's roll stiffness has a figure only when both ends
// have one; an output the end has no part for (the Ackermann error of a rear end) is blank; and one
// roll centre is named by one side word, from the figure as shown, in the row, the caption and the
// report's conditions alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/result_display.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kDive = 1;
constexpr int kRightOnly = 1;

// Grid rows of the main screen.
constexpr int kSpringArmMountRow = 16;
constexpr int kShockArmMountRow = 18;
constexpr int kWheelRateRow = 31;
constexpr int kRatioRow = 32;
constexpr int kAckermannRow = 43;
constexpr int kRollCentreLateralRow = 51;
constexpr int kEndRollRateRow = 52;
constexpr int kTotalRollStiffnessRow = 62;
constexpr int kRideFrequencyFrontRow = 67;

class KindsRig : public ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return metric_; }
    // A length as typed: inches, or the same length in centimetres.
    std::string Length(double inches) const { return NumText(Metric() ? inches * 2.54 : inches); }
    void StartAndOpen(const std::string& example, int end) { ShowExample(example, end, Metric()); }
    void TickDynamic() {
        if (F().Check3D1.Value() != 1) F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
    }
    // A motion typed into its box (0 dive, 1 roll) and Enter pressed.
    void TypeMotion(int box, const std::string& typed) {
        TextBox& b = F().SpecData[box];
        b.UserFocus();
        b.UserEdit(typed);
        b.UserKeyDown(key::Return, 0);
        b.UserKeyPress(key::Return);
        ExpectNoProblems();
    }
    int RightColumn() { return M().prefs.ViewFromFront == 1 ? 2 : 6; }
    int LeftColumn() { return M().prefs.ViewFromFront == 1 ? 6 : 2; }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    const Grid& Report() { return app_->Results().Form().GrdOut; }
    // The report's cell of column `col` on the row whose motion is `x`.
    std::string ReportAt(double x, int col) {
        for (int r = 1; r < Report().Rows; ++r) {
            const std::string text = Trim(Report().TextMatrix(r, 0));
            if (!text.empty() && std::fabs(Val(text) - x) < 1e-6) return Trim(Report().TextMatrix(r, col));
        }
        ADD_FAILURE() << "no report row at " << x;
        return {};
    }
    bool metric_ = false;
};

class MainScreenKindsTest : public KindsRig, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        KindsRig::SetUp();
        metric_ = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(Units, MainScreenKindsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Double A-Arm Front with the spring's and the shock's arm mounts typed 4 in out on both sides,
// inboard of the lower arm's pivots: the wheel rising lengthens them, so both ratios are negative.
// The main screen shows them, each the report's ratio at the gain motion's dive (1 in, 2.5 cm),
// and the wheel rate from the spring's ratio (its square times the spring rate), and the end has
// its roll rate.
TEST_P(MainScreenKindsTest, ANegativeMotionRatioIsAFigureAndGivesAWheelRate) {
    StartAndOpen("Double A-Arm Front", 0);
    for (int row : {kSpringArmMountRow, kShockArmMountRow}) {
        for (int col : {RightColumn(), LeftColumn()}) TypeInGridCell(row, col, Length(4));
    }
    F().Text3.Visible = false;
    ExpectNoProblems();
    ASSERT_EQ(Val(M().specs.PointSpecText(0, kShockArmMountRow - 1, 0)), Val(Length(4)));

    for (int b : {RightColumn(), LeftColumn()}) {
        SCOPED_TRACE(b);
        const std::string spring = Cell(kRatioRow, b);
        const std::string shock = Cell(kRatioRow, b + 1);
        ASSERT_NE(spring, "");
        ASSERT_NE(shock, "");
        EXPECT_LT(Val(spring), 0);
        EXPECT_LT(Val(shock), 0);
        const double springRate = Val(Cell(kWheelRateRow, b));
        ASSERT_GT(springRate, 0);
        const std::string wheelRate = Cell(kWheelRateRow, b + 1);
        ASSERT_NE(wheelRate, "");
        // The ratio shown is rounded to thousandths: its square times the rate within that.
        EXPECT_NEAR(Val(wheelRate), Val(spring) * Val(spring) * springRate, 2 * 0.0005 * springRate + 0.05);
    }
    EXPECT_NE(Cell(kEndRollRateRow, 2), "");

    // The report of the right side's ratios over the gain motion's dive reads the same figures.
    const double gainDive = Metric() ? 2.5 : 1;
    MakeSweep(false, kDive, NumText(-gainDive), NumText(gainDive), NumText(gainDive),
              {"Spring Motion Ratio", "Shock Motion Ratio"}, kRightOnly);
    ASSERT_EQ(M().sweep.SweepColumnCount, 2);
    EXPECT_NEAR(Val(ReportAt(gainDive, 1)), Val(Cell(kRatioRow, RightColumn())), 0.0011);
    EXPECT_NEAR(Val(ReportAt(gainDive, 2)), Val(Cell(kRatioRow, RightColumn() + 1)), 0.0011);
    EXPECT_LT(Val(ReportAt(gainDive, 2)), 0);
}

// Double A-Arm Front with its right spring's arm mount emptied: the right side has no spring, so no
// spring ratio and no wheel rate; the front end has no roll rate, the vehicle no roll stiffness (not
// the rear end's alone), no shares, moment arm or gradient, and the front right corner no ride
// frequency, while the left corner keeps its own.
TEST_P(MainScreenKindsTest, AnEndWithoutARollRateLeavesTheVehiclesRollStiffnessEmpty) {
    StartAndOpen("Double A-Arm Front", 0);
    ASSERT_NE(Cell(kEndRollRateRow, 2), "");
    ASSERT_NE(Cell(kTotalRollStiffnessRow, 2), "");
    const std::string frontAlone = Cell(kEndRollRateRow, 2);

    TypeInGridCell(kSpringArmMountRow, RightColumn(), "");
    F().Text3.Visible = false;
    ExpectNoProblems();
    ASSERT_EQ(M().specs.PointSpecText(0, kSpringArmMountRow - 1, 0), "");

    EXPECT_EQ(Cell(kRatioRow, RightColumn()), "");
    EXPECT_EQ(Cell(kWheelRateRow, RightColumn() + 1), "");
    EXPECT_NE(Cell(kWheelRateRow, LeftColumn() + 1), "");
    EXPECT_EQ(Cell(kEndRollRateRow, 2), "");
    for (int row = kTotalRollStiffnessRow; row <= kTotalRollStiffnessRow + 4; ++row) {
        EXPECT_EQ(Cell(row, 2), "") << row;
    }
    EXPECT_EQ(Cell(kRideFrequencyFrontRow, RightColumn()), "");
    EXPECT_NE(Cell(kRideFrequencyFrontRow, LeftColumn()), "");
    EXPECT_FALSE(EndHasRollRate(M().points, 0)) << frontAlone;
}

// The Ackermann error belongs to a steered front end: Double A-Arm Front shows it, Independent
// Rear's rear end leaves its row blank on both sides, static, dynamic and change, as its report
// does.
TEST_P(MainScreenKindsTest, AnOutputTheEndHasNoPartForIsBlank) {
    StartAndOpen("Double A-Arm Front", 0);
    TickDynamic();
    for (int col : {2, 3, 6, 7}) EXPECT_NE(Cell(kAckermannRow, col), "") << col;
    app_.reset();

    StartAndOpen("Independent Rear", 1);
    TickDynamic();
    TypeMotion(1, "2");
    for (int col : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(Cell(kAckermannRow, col), "") << col;
}

// Four-Link Rear's rear: at rest its roll centre stands on the centre line (its lateral position
// is 0 but for the rounding of the solve, of either sign), so it shows .00 and takes the side word
// "Right" in the row, the caption and the report's conditions. Rolled 2 degrees it moves to one
// side: the row names that side, as the caption does, and the moved
// figure, on the side the row names, is not negative; the same word in inches and in metric.
TEST_F(KindsRig, OneRollCentreHasOneSideWord) {
    std::string words[2];
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        metric_ = metric;
        UseDataFolder(temp_.path() / (metric ? "m" : "i"));
        StartAndOpen("Four-Link Rear", 1);
        TickDynamic();
        EXPECT_EQ(Cell(kRollCentreLateralRow, 2), ".00");
        EXPECT_EQ(Cell(kRollCentreLateralRow, 0), "Roll Center Right");
        EXPECT_EQ(F().Label10[5].Caption(), "Roll Center Right: .00");
        MakeSweep(false, kDive, Length(-1), Length(1), Length(1), {"Roll Center, Height"}, kRightOnly);
        const std::string conditions = M().sweep.ResultLabels[5];
        EXPECT_NE(conditions.find("\rRight: .00"), std::string::npos) << conditions;
        app_->Results().Form().Unload();

        // The link solve at this roll does not reach its tightest limit in the attempts it is
        // given, and says so.
        host_.ExpectMessage("An error greater than", MsgAnswer::Ok);
        TypeMotion(1, "2");
        const std::string moved = Cell(kRollCentreLateralRow, 3);
        ASSERT_NE(moved, "");
        EXPECT_EQ(Cell(kRollCentreLateralRow, 2), ".00");
        EXPECT_GT(Val(moved), 0) << moved;
        const std::string word = Cell(kRollCentreLateralRow, 0);
        EXPECT_EQ(F().Label10[5].Caption(), word + ": " + moved);
        EXPECT_EQ(Cell(kRollCentreLateralRow, 4), moved);
        words[metric ? 1 : 0] = word;
        app_.reset();
    }
    EXPECT_EQ(words[0], words[1]);
}

}  // namespace
}  // namespace kv::testing_program
