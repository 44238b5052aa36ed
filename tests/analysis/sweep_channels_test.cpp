// The 22 result channels that a batch run leaves in SolverResults for each side.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/no_crossing.h"
#include "results_rig.h"

namespace kv::test {
namespace {

constexpr double K = 57.295827908797776;

// A batch run just past its last step, with a recognisable value in every source of a channel:
// right side values end in .1, left side values in .2.
struct ChannelRig : ResultsRig {
    ChannelRig(int type, int end) : ResultsRig(1) {
        model->session.SuspensionType = static_cast<std::int16_t>(type);
        model->session.CurrentEnd = static_cast<std::int16_t>(end);
        model->points.SolveRearFlag = static_cast<std::int16_t>(end);
        model->analysis.CGHeight = 20;  // with the rig's wheelbase, the anti figures' inputs
        EnterMounts(end);
        PointTables& t = model->points;
        AnalysisValues& v = model->analysis;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            const double d = s == kRightSide ? 0.1 : 0.2;
            t.SteerAngles[s] = 0.3;  // both wheels toed out alike: no turn
            t.HalfTrack[s] = 31;
            t.ToeTireSize[s] = 26;
            kernel.ScrubTerm[s] = 30 + d;
            v.WheelAngles[s] = 3 + d;
            v.CamberAngles[s] = -1 - d;
            v.Trail[s] = 0.8 + d;
            v.AntiDive[s] = 20 + d;
            v.AntiSquat[s] = 40 + d;
            v.SpringAngleFront[s] = 10 + d;
            v.SpringAngleSide[s] = 5 + d;
            v.SpringLength[s] = 12;
            v.MovedSpringLength[s] = 11.4;  // 0.6 shorter
            v.ShockLength[s] = 14;
            v.MovedShockLength[s] = 13.2;  // 0.8 shorter
            v.RollBarLinkTravel[s] = 0.5;  // the bar link's arm mount rose 0.5
            v.TravelSensorLength[s] = 16;
            v.MovedSensorLength[s] = 15.1;  // 0.9 shorter
            v.FrontSwingArm[s] = 100 + d;
            v.SideSwingArm[s] = 200 + d;
            v.WheelAngleResultA[s] = 0.05 + d;  // copied into the Ackermann error when there is no turn
            t.AxleLead[s] = 0.7 + d;
        }
        run->MovedRollCenterLateral = -0.75;
        run->MovedRollCenterHeight = 2.5;
        run->ShockUsed = 1;
        run->RollBarUsed = 1;
        run->TravelSensorUsed = 1;
        t.AxleAngle = 3;
        t.SolverValueB = 3.7;
        t.LinkFitError = 0.004;
        t.Dive = 1;
        t.Roll = 0;
    }
    void Fill() { real.FillSolverResults(*run); }
    // A channel's figure (0 where it has none).
    float Channel(int side, int c) const { return static_cast<float>(model->sweep.SolverResults(side - 1, c).Value()); }
    const ResultCell& Cell(int side, int c) const { return model->sweep.SolverResults(side - 1, c); }
};

// An independent front end: every channel of both sides against the value it is built from; the
// rear-only channels and the solid-axle channels have no figure (NoPart), never 0.
TEST(SweepChannels, IndependentFrontEnd) {
    ChannelRig rig(0, kFrontEnd);
    rig.Fill();
    constexpr double kNone = -12345;  // a channel the end does not have
    struct Case {
        int channel;
        double right, left;
    };
    const Case cases[] = {
        {0, -0.3, -0.3},                                        // toe in: the toe angle negated
        {1, 3.1, 3.2},                                          // caster
        {2, -1.1, -1.2},                                        // camber
        {3, -0.75, -0.75},                                      // roll centre, the same for both sides
        {4, 2.5, 2.5},      {5, -0.3 * 13 / K, -0.3 * 13 / K},  // toe as an arc on the 26 in toe tire
        {6, 0.9, 0.8},                                          // half track less the tire contact's lateral place
        {7, 0.15, 0.25},                                        // no turn: the static value the load left
        {8, 0.9, 1.0},                                          // trail
        {9, 20.1, 20.2},                                        // anti-dive (front)
        {10, kNone, kNone},                                     // anti-squat (rear only)
        {11, 10.1, 10.2},   {12, 5.1, 5.2},
        {13, 0.6, 0.6},                      // 1 in of dive: the length changes themselves
        {14, 0.8, 0.8},     {15, 0.5, 0.5},  // the link's 0.5 over the 1 in
        {16, 0.9, 0.9},     {17, 100.1, 100.2},
        {18, 200.1, 200.2}, {19, kNone, kNone},  // rear solid axle only
        {20, kNone, kNone}, {21, kNone, kNone},
    };
    for (const Case& c : cases) {
        if (c.right == kNone) {
            EXPECT_EQ(rig.Cell(kRightSide, c.channel), ResultCell::NoPart()) << "channel " << c.channel;
            EXPECT_EQ(rig.Cell(kLeftSide, c.channel), ResultCell::NoPart()) << "channel " << c.channel;
            continue;
        }
        EXPECT_FLOAT_EQ(rig.Channel(kRightSide, c.channel), static_cast<float>(c.right)) << "channel " << c.channel;
        EXPECT_FLOAT_EQ(rig.Channel(kLeftSide, c.channel), static_cast<float>(c.left)) << "channel " << c.channel;
    }
}

// A roll centre of parallel roll-centre lines and swing arms of parallel arm lines have no figure:
// their channels hold NoCrossing cells, while far figures (-999 and beyond) stay figures.
TEST(SweepChannels, FiguresWhoseLinesDoNotCrossAreNoCrossingCells) {
    ChannelRig rig(0, kFrontEnd);
    rig.run->MovedRollCenterLateral.reset();
    rig.run->MovedRollCenterHeight.reset();
    rig.model->analysis.FrontSwingArm[kRightSide].reset();
    rig.model->analysis.SideSwingArm[kLeftSide].reset();
    rig.model->analysis.FrontSwingArm[kLeftSide] = -999.0;
    rig.model->analysis.SideSwingArm[kRightSide] = 4226.23;
    rig.Fill();
    for (int side = kRightSide; side <= kLeftSide; ++side) {
        EXPECT_EQ(rig.Cell(side, 3), NoCrossingCell()) << side;
        EXPECT_EQ(rig.Cell(side, 4), NoCrossingCell()) << side;
    }
    EXPECT_EQ(rig.Cell(kRightSide, 17), NoCrossingCell());
    EXPECT_EQ(rig.Cell(kLeftSide, 18), NoCrossingCell());
    EXPECT_EQ(rig.Cell(kLeftSide, 17), ResultCell(-999.0f));
    EXPECT_EQ(rig.Cell(kRightSide, 18), ResultCell(4226.23f));
    EXPECT_EQ(rig.Cell(kRightSide, 2), ResultCell(-1.1f));  // the other channels keep their figures
}

// Toe given as toe out turns the sign of the toe channels and of the Ackermann error.
TEST(SweepChannels, ToeOutSign) {
    ChannelRig rig(0, kFrontEnd);
    rig.run->ToeSign = -1;
    rig.Fill();
    EXPECT_FLOAT_EQ(rig.Channel(kRightSide, 0), 0.3f);
    EXPECT_FLOAT_EQ(rig.Channel(kLeftSide, 0), 0.3f);
    EXPECT_FLOAT_EQ(rig.Channel(kRightSide, 5), static_cast<float>(0.3 * 13 / K));
    EXPECT_FLOAT_EQ(rig.Channel(kRightSide, 7), -0.15f);
}

// A rear solid axle: caster, trail and the front-view swing arm have no figure, nor have the front
// end's Ackermann error and anti-dive; anti-squat, the axle angle,
// lead and the link solver's fit error are given. The axle angle is the moved one (the drive
// line's angle after the motion), not the static input, so a sweep of it follows the motion.
TEST(SweepChannels, RearSolidAxle) {
    ChannelRig rig(2, kRearEnd);
    rig.Fill();
    for (int side : {kRightSide, kLeftSide}) {
        const double d = side == kRightSide ? 0.1 : 0.2;
        for (int c : {1, 7, 8, 9, 17}) EXPECT_EQ(rig.Cell(side, c), ResultCell::NoPart()) << c;
        EXPECT_FLOAT_EQ(rig.Channel(side, 10), static_cast<float>(40 + d));
        EXPECT_FLOAT_EQ(rig.Channel(side, 18), static_cast<float>(200 + d));
        EXPECT_FLOAT_EQ(rig.Channel(side, 19), 3.7f);
        EXPECT_FLOAT_EQ(rig.Channel(side, 20), static_cast<float>(0.7 + d));
        EXPECT_FLOAT_EQ(rig.Channel(side, 21), 0.004f);
    }
}

// A front solid axle has no axle-angle, lead or fit channels, and no anti-dive: that is worked from
// independent arms only, so the channel would hold what an earlier run left.
TEST(SweepChannels, FrontSolidAxleHasNoAxleChannels) {
    ChannelRig rig(2, kFrontEnd);
    rig.Fill();
    for (int c : {1, 8, 9, 10, 17, 19, 20, 21}) EXPECT_EQ(rig.Cell(kLeftSide, c), ResultCell::NoPart()) << c;
}

// The motion ratios divide by the side's wheel travel: under 2 degrees of roll without dive the
// right wheel rises by sin(2 deg) x its half track and the left one falls by as much, so the two
// sides' ratios have opposite signs. A travel of 0.3 in or less forms no ratio (a NoTravel cell,
// not 0): .762 cm in metric (a dive of .25 in, .635 cm, forms none in either unit).
TEST(SweepChannels, MotionRatiosUseEachSidesWheelTravel) {
    struct Case {
        double lengthFactor, dive, roll;
        double travelRight, travelLeft;  // 0: no ratio
    };
    const double rise = std::sin(2 / K) * 31;
    const Case cases[] = {
        {1, 0, 2, rise, -rise},    {1, 0, -2, -rise, rise}, {1, 0.5, 2, 0.5 + rise, 0.5 - rise},
        {1, 0.3, 0, 0, 0},         {1, -0.3, 0, 0, 0},      {1, 0.31, 0, 0.31, 0.31},
        {2.54, 0.635, 0, 0, 0},    {2.54, -0.762, 0, 0, 0}, {2.54, 0.77, 0, 0.77, 0.77},
        {2.54, 0, 2, rise, -rise},
    };
    for (const Case& c : cases) {
        ChannelRig rig(0, kFrontEnd);
        rig.model->prefs.LengthFactor = c.lengthFactor;
        rig.model->points.Dive = c.dive;
        rig.model->points.Roll = c.roll;
        rig.Fill();
        for (int side : {kRightSide, kLeftSide}) {
            const double t = side == kRightSide ? c.travelRight : c.travelLeft;
            SCOPED_TRACE("length factor " + std::to_string(c.lengthFactor) + " dive " + std::to_string(c.dive) +
                         " roll " + std::to_string(c.roll) + " side " + std::to_string(side));
            if (t == 0) {
                for (int ch = 13; ch <= 16; ++ch) EXPECT_EQ(rig.Cell(side, ch), ResultCell::NoTravel()) << ch;
                continue;
            }
            EXPECT_FLOAT_EQ(rig.Channel(side, 13), static_cast<float>(0.6 / t));
            EXPECT_FLOAT_EQ(rig.Channel(side, 14), static_cast<float>(0.8 / t));
            EXPECT_FLOAT_EQ(rig.Channel(side, 15), static_cast<float>(0.5 / t));
            EXPECT_FLOAT_EQ(rig.Channel(side, 16), static_cast<float>(0.9 / t));
            // The travel the ratios were divided by is kept beside them.
            ASSERT_TRUE(rig.model->sweep.SolverWheelTravel[side - 1]);
            EXPECT_NEAR(*rig.model->sweep.SolverWheelTravel[side - 1], t, 1e-12);
        }
    }
}

// Without a separate shock, an anti-roll bar or a travel sensor their ratios have no figure.
TEST(SweepChannels, RatiosOfPartsNotFittedHaveNoFigure) {
    ChannelRig rig(0, kFrontEnd);
    rig.run->ShockUsed = 0;
    rig.run->RollBarUsed = 0;
    rig.run->TravelSensorUsed = 0;
    rig.Fill();
    EXPECT_FLOAT_EQ(rig.Channel(kRightSide, 13), 0.6f);
    for (int c : {14, 15, 16}) EXPECT_EQ(rig.Cell(kRightSide, c), ResultCell::NoPart()) << c;
}

// The Ackermann error of a turn is the turn-radius figure, also when the run's drawing does not
// show the turn radius (this rig's drawing only logs the call). Worked by hand: steer angles 2.5
// (right) and -1.5 (left) make a mean of 2 degrees, a radius of 100 / tan(2 deg) to the right; the
// ideal inner (right) and outer wheel angles follow from the 31 in half tracks.
TEST(SweepChannels, AckermannErrorOfATurn) {
    ChannelRig rig(0, kFrontEnd);
    PointTables& t = rig.model->points;
    t.SteerAngles[1] = 2.5;
    t.SteerAngles[2] = -1.5;
    rig.Fill();
    const double radius = 100 / std::tan(2 / K);
    const float inner = static_cast<float>(std::atan(100 / (radius - 31)) * K);
    const float outer = static_cast<float>(std::atan(100 / (radius + 31)) * K);
    EXPECT_FLOAT_EQ(rig.Channel(kRightSide, 7), static_cast<float>(inner - 2.5));
    EXPECT_FLOAT_EQ(rig.Channel(kLeftSide, 7), static_cast<float>(-(outer - 1.5)));
    // The rear end has no Ackermann error.
    ChannelRig rear(0, kRearEnd);
    rear.model->points.SteerAngles[1] = 2.5;
    rear.model->points.SteerAngles[2] = -1.5;
    rear.Fill();
    EXPECT_EQ(rear.Cell(kRightSide, 7), ResultCell::NoPart());
}

// A step whose turn cannot be worked out (its steer angles apart by more than a number holds) has no
// Ackermann error, on either side: not the 9 that the display left from another step.
TEST(SweepChannels, AnAckermannErrorThatCannotBeWorkedOutIsNoFigure) {
    ChannelRig rig(0, kFrontEnd);
    PointTables& t = rig.model->points;
    t.SteerAngles[1] = 1e308;
    t.SteerAngles[2] = -1e308;
    rig.model->analysis.AckermannError[1] = rig.model->analysis.AckermannError[2] = 9;
    rig.Fill();
    for (int s = kRightSide; s <= kLeftSide; ++s) EXPECT_EQ(rig.Cell(s, 7), ResultCell::Failed()) << s;
}

}  // namespace
}  // namespace kv::test
