// The swing arms of the step shown run from the wheel where it stands at that step to the instant
// centre of that step, followed from what a person types and sees, in inches and in metric:
// - the front-view swing arm of Double A-Arm Front rolled 4 degrees runs from the moved tire contact
//   (the Half Track row's dynamic figure) at tire-radius height to the moved front-view instant
//   centre (its height and lateral rows), on the main screen and in a report of the same roll;
// - the side-view swing arm of Four-Link Rear's rear in squat runs from the wheel moved fore and aft
//   by its axle lead to the moved side-view instant centre, on the main screen and in the report;
// - at rest both are the static figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRoll = 0;
constexpr int kDive = 1;
constexpr int kBothSides = 2;
constexpr int kContactRow = 34;  // Half Track: static, and the moved tire contact's lateral place
constexpr int kCircumferenceRow = 35;
constexpr int kAxleLeadRow = 42;      // solid axle: static lead, moved lead
constexpr int kCentreHeightRow = 48;  // front view (independent) or side view (solid axle)
constexpr int kCentrePlaceRow = 49;   // lateral, inboard (independent); length ahead of the wheel (solid)
constexpr int kFrontSwingArmRow = 59;
constexpr int kSideSwingArmRow = 60;

class SwingArmStepTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    // A length as typed: inches, or the same length in centimetres.
    std::string Length(double inches) const { return Trim(Str(Metric() ? inches * 2.54 : inches)); }
    void StartAndOpen(const std::string& example, int end) {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
        F().UserActivate();
        F().Command1[end == 1 ? 9 : 8].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, end);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        ExpectNoProblems();
    }
    // The motion typed in its box (0 dive, 1 roll), then Enter.
    void TypeMotion(int box, const std::string& text) {
        F().SpecData[box].UserFocus();
        F().SpecData[box].UserEdit(text);
        F().SpecData[box].UserKeyDown(key::Return, 0);
        F().SpecData[box].UserKeyPress(key::Return);
        ExpectNoProblems();
    }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    // The first of a side's three columns (static, dynamic, change).
    int Column(int side) {
        const bool fromFront = M().prefs.ViewFromFront == 1;
        return fromFront ? 4 * (side - 1) + 2 : 6 - 4 * (side - 1);
    }
    double Static(int row, int side) { return Val(Cell(row, Column(side))); }
    double Moved(int row, int side) { return Val(Cell(row, Column(side) + 1)); }
    // The tire radius, from the circumference the grid shows.
    double TireRadius(int side) {
        EXPECT_NE(Cell(kCircumferenceRow, 0).find("Tire Circumference"), std::string::npos);
        return Static(kCircumferenceRow, side) / (2 * 3.14159265358979);
    }
    // A report of `output` over `motion` from `from` to `to` by `by`, both sides: the rows under its
    // heading, each the motion and the left then the right side's figure.
    std::vector<std::vector<double>> Report(int motion, const std::string& from, const std::string& to,
                                            const std::string& by, const std::string& output) {
        MakeSweep(false, motion, from, to, by, {output}, kBothSides);
        ExpectNoProblems();
        const Grid& g = app_->Results().Form().GrdOut;
        std::vector<std::vector<double>> rows;
        for (int r = 1; r <= M().sweep.SweepResultCount; ++r) {
            std::vector<double> row;
            for (int c = 0; c < 3; ++c) {
                EXPECT_NE(Trim(g.TextMatrix(r, c)), "") << r << "," << c;
                row.push_back(Val(g.TextMatrix(r, c)));
            }
            rows.push_back(row);
        }
        app_->Results().Form().Unload();
        return rows;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, SwingArmStepTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Double A-Arm Front rolled 4 degrees: each side's tire contact has moved (31.10 and 30.85 in from
// the half track 31), and so has each front-view instant centre. By hand, per side: from the contact
// at tire-radius height (the circumference over 2 pi) to the centre, whose lateral row is measured
// inboard of the centre line, so the run across is the contact plus that place. The report's
// figure of Roll 4 (thousandths) is that length to the rounding of the grid's hundredths; the grid's
// own figure is the report's in tenths. At rest the report's figure is the grid's static one.
TEST_P(SwingArmStepTest, TheFrontViewSwingArmRunsFromTheMovedContactToTheMovedCentre) {
    StartAndOpen("Double A-Arm Front", 0);
    TypeMotion(1, "4");
    double hand[3] = {};
    for (int side = 1; side <= 2; ++side) {
        const double contact = Moved(kContactRow, side);
        EXPECT_GT(std::fabs(contact - Static(kContactRow, side)), 0.09 * (Metric() ? 2.54 : 1)) << side;
        const double across = contact + Moved(kCentrePlaceRow, side);
        const double up = TireRadius(side) - Moved(kCentreHeightRow, side);
        hand[side] = std::sqrt(across * across + up * up);
        EXPECT_NEAR(Moved(kFrontSwingArmRow, side), hand[side], 0.07) << side;
    }
    const std::vector<double> staticFigure = {Static(kFrontSwingArmRow, 2), Static(kFrontSwingArmRow, 1)};
    const std::vector<double> shown = {Moved(kFrontSwingArmRow, 2), Moved(kFrontSwingArmRow, 1)};
    TypeMotion(1, "0");
    const std::vector<std::vector<double>> rows = Report(kRoll, "0", "4", "2", "Front View Swing Arm");
    ASSERT_EQ(rows.size(), 3u);
    // Columns: left, then right.
    for (int col = 1; col <= 2; ++col) {
        const int side = col == 1 ? 2 : 1;
        const auto c = static_cast<std::size_t>(col);
        EXPECT_NEAR(rows[2][c], hand[side], 0.03) << side;
        EXPECT_NEAR(rows[2][c], shown[c - 1], 0.0501) << side;
        EXPECT_NEAR(rows[0][c], staticFigure[c - 1], 0.0501) << side;
    }
}

// Four-Link Rear's rear in 2 in of squat (5.08 cm): the axle has moved fore and aft (its lead), and
// the side-view instant centre has moved. By hand, per side: the wheel stands at the static lead
// less the moved one (X 0 at rest); the centre's length row is measured ahead of X 0, so the run is
// that length plus the wheel's place; the rise is the tire radius less the centre's height. The
// report of Dive 0 to 2 in gives that length at 2 in and the grid's static figure at rest.
TEST_P(SwingArmStepTest, TheSideViewSwingArmRunsFromTheWheelWhereTheAxleLeadLeftIt) {
    StartAndOpen("Four-Link Rear", 1);
    TypeMotion(0, Length(2));
    double hand[3] = {};
    for (int side = 1; side <= 2; ++side) {
        const double wheel = Static(kAxleLeadRow, side) - Moved(kAxleLeadRow, side);
        EXPECT_GT(std::fabs(wheel), 0.1 * (Metric() ? 2.54 : 1)) << side;
        const double run = Moved(kCentrePlaceRow, side) + wheel;
        const double rise = TireRadius(side) - Moved(kCentreHeightRow, side);
        hand[side] = std::sqrt(run * run + rise * rise);
        EXPECT_NEAR(Moved(kSideSwingArmRow, side), hand[side], 0.08) << side;
    }
    const std::vector<double> staticFigure = {Static(kSideSwingArmRow, 2), Static(kSideSwingArmRow, 1)};
    const std::vector<double> shown = {Moved(kSideSwingArmRow, 2), Moved(kSideSwingArmRow, 1)};
    TypeMotion(0, "0");
    const std::vector<std::vector<double>> rows = Report(kDive, "0", Length(2), Length(2), "Side View Swing Arm");
    ASSERT_EQ(rows.size(), 2u);
    for (int col = 1; col <= 2; ++col) {
        const int side = col == 1 ? 2 : 1;
        const auto c = static_cast<std::size_t>(col);
        EXPECT_NEAR(rows[1][c], hand[side], 0.035) << side;
        EXPECT_NEAR(rows[1][c], shown[c - 1], 0.0501) << side;
        EXPECT_NEAR(rows[0][c], staticFigure[c - 1], 0.0501) << side;
    }
}

// The same squat: the anti-squat of the step is the slope of the line from the wheel where the axle
// lead left it to the moved side-view centre, over the CG height (less the squat) by the wheelbase,
// as the static one is from the wheel at rest. By hand from the grid's rows and the specs typed; the
// same centre measured from where the wheel stood at rest gives another figure.
TEST_P(SwingArmStepTest, TheAntiSquatOfAStepIsMeasuredFromTheWheelWhereTheAxleLeadLeftIt) {
    constexpr int kAntiSquatRow = 54;
    StartAndOpen("Four-Link Rear", 1);
    const double squat = Metric() ? 5.08 : 2;
    TypeMotion(0, Length(2));
    const double cg = M().analysis.CGHeight - squat;
    ASSERT_TRUE(M().analysis.Wheelbase);
    const double wheelbase = *M().analysis.Wheelbase;
    ASSERT_GT(cg, 0);
    for (int side = 1; side <= 2; ++side) {
        const double wheel = Static(kAxleLeadRow, side) - Moved(kAxleLeadRow, side);
        const double centre = -Moved(kCentrePlaceRow, side);  // the row reads the length ahead
        const double height = Moved(kCentreHeightRow, side);
        const double hand = -height / (centre - wheel) / (cg / wheelbase) * 100;
        const double fromRest = -height / centre / (cg / wheelbase) * 100;
        EXPECT_GT(std::fabs(hand - fromRest), 0.15) << side;
        EXPECT_NEAR(Moved(kAntiSquatRow, side), hand, 0.06) << side;
    }
}

// Three-Link Watts Rear made "Solid Axle, 3 Link, Upper Link Left" in the Vehicle Specs window (its
// right upper link erased, Yes to the question): the type's single upper link is the erased one, a
// link of no length, which locates no side-view instant centre. Neither the anti-squat nor the
// side-view swing arm has a figure: blank, as for an input left empty, not "None" and not the
// centre's height from the wheel centre (4.7 in, 12.0 cm) from the crossing at the link's point.
// (Every step of a report of this rear binds, so none has a figure to show.)
TEST_P(SwingArmStepTest, AnErasedUpperLinkGivesNoSideViewSwingArm) {
    constexpr int kUpperLinkLeft = 4;  // "Solid Axle, 3 Link, Upper Link Left"
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Three-Link Watts Rear");
    ExpectNoProblems();
    PickRearTypeInVehicleSpecs(kUpperLinkLeft, "3 Link");
    // Shown, the rear's gain motion binds: its right upper link is gone.
    host_.ExpectMessage("'Binding' conditions", MsgAnswer::Ok);
    F().Command1[9].UserClick();
    ASSERT_EQ(M().session.SuspensionType, kUpperLinkLeft);
    ExpectNoProblems();
    for (int side = 1; side <= 2; ++side) {
        EXPECT_EQ(Cell(54, Column(side)), "") << side;
        EXPECT_EQ(Cell(kSideSwingArmRow, Column(side)), "") << side;
    }
    ExpectNoProblems();
}

// Four-Link Rear with its CG height typed 0 in the Vehicle Specs window: the rear has no anti-squat
// then, but its side-view swing arms are the lengths they were, static and in 2 in of squat (5.08
// cm), not 0.
TEST_P(SwingArmStepTest, TheSideViewSwingArmDoesNotNeedACgHeight) {
    constexpr int kCgHeightField = 0;
    StartAndOpen("Four-Link Rear", 1);
    TypeMotion(0, Length(2));
    std::string before[3][2];
    for (int side = 1; side <= 2; ++side) {
        before[side][0] = Cell(kSideSwingArmRow, Column(side));
        before[side][1] = Cell(kSideSwingArmRow, Column(side) + 1);
        ASSERT_GT(Val(before[side][0]), 10) << side;
        ASSERT_GT(Val(before[side][1]), 10) << side;
    }
    FrmHead& head = app_->VehicleSpecsForm();
    app_->VehicleSpecs().Open();
    TextBox& field = head.SpecData[kCgHeightField];
    Control* tab = &field;
    while (tab->Container() != &head.SSTab1) tab = tab->Container();
    head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
    field.UserFocus();
    field.UserEdit("0");
    head.mnuBack.UserClick();
    ExpectNoProblems();
    ASSERT_FALSE(head.Loaded());
    F().UserActivate();
    F().Command1[9].UserClick();
    ASSERT_EQ(M().analysis.CGHeight, 0);
    ExpectNoProblems();
    for (int side = 1; side <= 2; ++side) {
        EXPECT_EQ(Cell(kSideSwingArmRow, Column(side)), before[side][0]) << side;
        EXPECT_EQ(Cell(kSideSwingArmRow, Column(side) + 1), before[side][1]) << side;
    }
}

}  // namespace
}  // namespace kv::testing_program
