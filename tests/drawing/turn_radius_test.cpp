// The turn radius and turn toe: the figures, the side of the turn, the captions, the Ackermann
// results and the reset of grid row 42.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "drawing/turn_radius.h"
#include "drawing_rig.h"

namespace kv::test {
namespace {

constexpr double K = 57.295827908797776;

class TurnRadiusTest : public ::testing::Test {
  protected:
    DrawingRig rig;

    void SetUp() override {
        // Steered 2 degrees to the right on a 100 in wheelbase, half tracks 30, toe tire size 24.
        Steer(2, -2);
        rig.model->analysis.Wheelbase = 100;
        rig.points().HalfTrack[1] = 30;
        rig.points().HalfTrack[2] = 30;
        rig.points().ToeTireSize[1] = 24;
        rig.points().ToeTireSize[2] = 24;
        rig.model->analysis.WheelAngleResultA[1] = 0.25;
        rig.model->analysis.WheelAngleResultA[2] = -0.5;
        // Everything the display may write starts with a mark.
        rig.frm.Label10[8].Caption = "old radius";
        rig.frm.Label10[9].Caption = "old toe";
        for (int c = 2; c <= 8; ++c) rig.frm.Grid1.SetTextMatrix(42, c, "x");
        rig.model->analysis.AckermannError[1] = -7;
        rig.model->analysis.AckermannError[2] = -7;
    }
    void Steer(double right, double left) {
        rig.points().SteerAngles[1] = right;
        rig.points().SteerAngles[2] = left;
    }
    // As the run calls it viewed from the front: the right side's output group first.
    void Show(std::int16_t bothEnds = 0, std::int16_t shownEnd = 0, std::int16_t displayStep = 0) {
        rig.drawing.ShowTurnRadius(bothEnds, shownEnd, displayStep, 2, 6);
    }
    std::string RadiusCaption() const { return rig.frm.Label10[8].Caption; }
    std::string ToeCaption() const { return rig.frm.Label10[9].Caption; }
    std::string Cell(int col) const { return rig.frm.Grid1.TextMatrix(42, col); }
    const AnalysisValues& values() const { return rig.model->analysis; }
};

TEST_F(TurnRadiusTest, SteeredRightOnTheFrontEnd) {
    Show();
    // R = 100 / tan(2 degrees) = 2863.63 in, 238.6 ft.
    EXPECT_EQ(RadiusCaption(), "Turn Radius: 239 ft Rt");
    // Inner atan(100 / 2833.63) = 2.02116, outer atan(100 / 2893.63) = 1.97928 degrees; the toe
    // (2.02116 - 1.97928) x 48 / 4 / 57.29583 = 0.00877 in.
    EXPECT_EQ(ToeCaption(), "Turn Toe In: .01\"");

    const double inner = std::atan(100 / (100 / std::tan(2 / K) - 30)) * K;
    const double outer = std::atan(100 / (100 / std::tan(2 / K) + 30)) * K;
    EXPECT_NEAR(inner, 2.0211568, 1e-6);
    EXPECT_NEAR(outer, 1.9792813, 1e-6);
    // The ideal angles are held as Singles.
    EXPECT_EQ(values().WheelAngleResultB[1], -static_cast<double>(static_cast<float>(inner)));
    EXPECT_EQ(values().WheelAngleResultB[2], static_cast<double>(static_cast<float>(outer)));
    EXPECT_NEAR(values().AckermannError[1], 0.0211568, 1e-6);  // inner - S1
    EXPECT_NEAR(values().AckermannError[2], 0.0207187, 1e-6);  // -(outer + S2)
    EXPECT_EQ(values().AckermannError[1], static_cast<double>(static_cast<float>(inner)) - 2);

    // Row 42: both static columns reset, the far side's dynamic column zeroed on a right turn.
    EXPECT_EQ(Cell(2), "0");
    EXPECT_EQ(Cell(6), "0");
    EXPECT_EQ(Cell(7), ".00");
    EXPECT_EQ(Cell(3), "x");
}

TEST_F(TurnRadiusTest, TheRearEndTurnsTheOtherWay) {
    rig.points().SolveRearFlag = 1;
    Show();
    EXPECT_EQ(RadiusCaption(), "Turn Radius: 239 ft Lt");
    const float inner = 2.0211568f;
    const float outer = 1.9792813f;
    EXPECT_FLOAT_EQ(static_cast<float>(values().WheelAngleResultB[1]), outer);
    EXPECT_FLOAT_EQ(static_cast<float>(values().WheelAngleResultB[2]), -inner);
    EXPECT_NEAR(values().AckermannError[1], -(2 + outer), 1e-6);  // -(S1 + outer)
    EXPECT_NEAR(values().AckermannError[2], inner + 2, 1e-6);     // inner - S2
    // A left turn leaves the far side's dynamic cell alone.
    EXPECT_EQ(Cell(7), "x");
}

TEST_F(TurnRadiusTest, MetricGivesTheSameRadiusAndToeInInches) {
    rig.model->prefs.LengthFactor = 2.54;
    rig.model->analysis.Wheelbase = 254;
    rig.points().HalfTrack[1] = 76.2;
    rig.points().HalfTrack[2] = 76.2;
    rig.points().ToeTireSize[1] = 60.96;
    rig.points().ToeTireSize[2] = 60.96;
    Show();
    EXPECT_EQ(RadiusCaption(), "Turn Radius: 239 ft Rt");
    EXPECT_EQ(ToeCaption(), "Turn Toe In: .01\"");
    EXPECT_NEAR(ComputeTurnRadius(*rig.model).RadiusFeet, 238.6356458, 1e-6);
}

TEST_F(TurnRadiusTest, EqualAnglesAreNoTurn) {
    Steer(1.5, 1.5);
    Show();
    EXPECT_EQ(RadiusCaption(), "Turn Radius: None");
    EXPECT_EQ(ToeCaption(), "");
    EXPECT_EQ(values().AckermannError[1], 0.25);
    EXPECT_EQ(values().AckermannError[2], -0.5);
    EXPECT_EQ(values().WheelAngleResultB[1], 0);
    EXPECT_EQ(values().WheelAngleResultB[2], 0);
    for (int c : {2, 3, 6, 7}) EXPECT_EQ(Cell(c), "0") << c;
    EXPECT_EQ(Cell(4), "x");

    // Below 0.0001 degrees of mean steer is still no turn.
    Steer(0.00005, -0.00005);
    EXPECT_EQ(ComputeTurnRadius(*rig.model).Kind, TurnKind::None);
}

TEST_F(TurnRadiusTest, AVeryWideTurnShowsNoRadiusButItsToe) {
    // a = 0.0002 degrees: R is about 2.4 million feet.
    Steer(0.0002, -0.0002);
    Show();
    EXPECT_EQ(RadiusCaption(), "Turn Radius: None");
    EXPECT_EQ(ToeCaption().rfind("Turn Toe In: ", 0), 0u) << ToeCaption();
    EXPECT_NE(values().AckermannError[1], -7);
}

TEST_F(TurnRadiusTest, TurnToePreferences) {
    // Preference 19 at 1: the toe of the steer angles alone, -(3 - 1) x 48 / 4 / 57.29583 = -0.419.
    Steer(3, -1);
    rig.model->prefs.Preferences[19] = 1;
    rig.model->prefs.Preferences[18] = 1;
    Show();
    EXPECT_EQ(ToeCaption(), "Turn Toe Out: -.42\"");
    EXPECT_NEAR(ComputeTurnRadius(*rig.model).TurnToe, -2 * 48 / 4 / K, 1e-12);
}

TEST_F(TurnRadiusTest, MetricTurnToeIsShownInCentimetres) {
    // The toe is worked in inches whatever the units: -(3 - 1) x 48 / 4 / 57.29583 = -0.419 in,
    // shown as -0.419 x 2.54 = -1.064 cm.
    Steer(3, -1);
    rig.model->prefs.Preferences[19] = 1;
    rig.model->prefs.Preferences[18] = 1;
    rig.model->prefs.Preferences[kPrefMetric] = 1;
    rig.model->prefs.LengthFactor = kMetricLengthFactor;
    rig.points().ToeTireSize[1] = 24 * kMetricLengthFactor;
    rig.points().ToeTireSize[2] = 24 * kMetricLengthFactor;
    Show();
    EXPECT_EQ(ToeCaption(), "Turn Toe Out: -1.06 cm");
    EXPECT_NEAR(ComputeTurnRadius(*rig.model).TurnToe, -2 * 48 / 4 / K, 1e-9);
}

// Without a wheelbase nothing of the turn is worked from one, whatever the steer: the radius
// caption has no figure, nor has the toe worked against the ideal angles; the toe of the steer
// angles alone (preference 19) needs no wheelbase and stays. The row of the ideal angles is blank.
TEST_F(TurnRadiusTest, NoWheelbaseGivesNoTurnFigure) {
    struct Case {
        const char* name;
        double s1, s2;
        int toeFromSteer;
        const char* toe;
    };
    const Case cases[] = {
        {"steered", 2, -2, 0, "Turn Toe In: "},
        {"steered, toe of the steer alone", 3, -1, 1, "Turn Toe In: -.42\""},
        {"straight ahead", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        rig.model->analysis.Wheelbase.reset();
        Steer(c.s1, c.s2);
        rig.model->prefs.Preferences[19] = static_cast<std::int16_t>(c.toeFromSteer);
        Show();
        EXPECT_EQ(ComputeTurnRadius(*rig.model).Kind, TurnKind::NoWheelbase);
        EXPECT_EQ(RadiusCaption(), "Turn Radius: ");
        EXPECT_EQ(ToeCaption(), c.toe);
        for (int col : {2, 3, 6, 7}) EXPECT_EQ(Cell(col), "") << col;
    }
}

// Without captions every number of the turn is the same; only a turn's two captions stay empty.
TEST_F(TurnRadiusTest, NumbersWithoutCaptionsAreTheSame) {
    for (const auto& [s1, s2] : {std::pair{3.0, -1.0}, {-2.0, 4.0}, {1.5, 1.5}, {0.0002, -0.0002}}) {
        Steer(s1, s2);
        const TurnRadius a = ComputeTurnRadius(*rig.model);
        const TurnRadius b = ComputeTurnRadius(*rig.model, false);
        EXPECT_EQ(a.Kind, b.Kind);
        EXPECT_EQ(a.RadiusFeet, b.RadiusFeet);
        EXPECT_EQ(a.TurnToe, b.TurnToe);
        EXPECT_EQ(a.MeanSteer, b.MeanSteer);
        EXPECT_EQ(a.InnerAngle, b.InnerAngle);
        EXPECT_EQ(a.OuterAngle, b.OuterAngle);
        for (int s = 1; s <= 2; ++s) {
            EXPECT_EQ(a.AckermannError[s], b.AckermannError[s]);
            EXPECT_EQ(a.WheelAngleResultB[s], b.WheelAngleResultB[s]);
        }
        if (a.Kind == TurnKind::None) continue;  // no turn has its fixed captions either way
        EXPECT_EQ(b.RadiusCaption, "");
        EXPECT_EQ(b.ToeCaption, "");
    }
}

TEST_F(TurnRadiusTest, CaptionsOnlyForTheShownFrameOfTheShownEnd) {
    struct Case {
        std::int16_t step, bothEnds, currentEnd, shownEnd, displayStep;
        bool written;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0, true},   // no animation: always
        {3, 0, 0, 0, 1, true},   // a shown frame
        {3, 0, 0, 0, 0, false},  // a frame not shown
        {3, 1, 1, 0, 1, false},  // both ends animated, the other end's pass
        {3, 1, 0, 0, 1, true},   // both ends animated, the shown end
    };
    for (const Case& c : cases) {
        rig.frm.Label10[8].Caption = "old radius";
        rig.model->animation.AnimationStep = c.step;
        rig.session().CurrentEnd = c.currentEnd;
        rig.model->analysis.AckermannError[1] = -7;
        Show(c.bothEnds, c.shownEnd, c.displayStep);
        EXPECT_EQ(RadiusCaption() == "Turn Radius: 239 ft Rt", c.written) << c.step << c.bothEnds << c.displayStep;
        // The results are written whatever is shown.
        EXPECT_NE(values().AckermannError[1], -7);
    }
}

TEST_F(TurnRadiusTest, ARadiusEqualToTheHalfTrackShowsNoTurn) {
    // A turn shown first, then half tracks equal to R: the inner wheel would stand on the turn
    // centre. The display shows no turn, as for a straight wheel, in place of the last turn.
    Show();
    ASSERT_EQ(RadiusCaption(), "Turn Radius: 239 ft Rt");
    for (int c = 2; c <= 8; ++c) rig.frm.Grid1.SetTextMatrix(42, c, "x");
    rig.model->analysis.AckermannError[1] = -7;
    const double radius = 100 / std::tan(2 / K);
    rig.points().HalfTrack[1] = radius;
    rig.points().HalfTrack[2] = radius;
    EXPECT_EQ(ComputeTurnRadius(*rig.model).Kind, TurnKind::Degenerate);
    EXPECT_NO_THROW(Show());
    EXPECT_EQ(RadiusCaption(), "Turn Radius: None");
    EXPECT_EQ(ToeCaption(), "");
    EXPECT_EQ(values().AckermannError[1], 0.25);
    EXPECT_EQ(values().AckermannError[2], -0.5);
    EXPECT_EQ(values().WheelAngleResultB[1], 0);
    EXPECT_EQ(values().WheelAngleResultB[2], 0);
    for (int c : {2, 3, 6, 7}) EXPECT_EQ(Cell(c), "0") << c;
    EXPECT_EQ(Cell(4), "x");
}

TEST_F(TurnRadiusTest, TheComputationWritesNothing) {
    const TurnRadius r = ComputeTurnRadius(*rig.model);
    EXPECT_EQ(r.Kind, TurnKind::Right);
    EXPECT_EQ(r.RadiusCaption, "Turn Radius: 239 ft Rt");
    EXPECT_EQ(values().AckermannError[1], -7);
    EXPECT_EQ(RadiusCaption(), "old radius");
    EXPECT_EQ(Cell(2), "x");
}

}  // namespace
}  // namespace kv::test
