// The results of whole runs with the run's own steps, on a double A-arm simple enough to work by
// hand: equal, parallel, level arms 15 long, the coil spring standing on the lower arm 9 from its
// pivots.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "drawing/recording_drawing_services.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

struct OwnStepsRig {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedHost host;
    Kernel kernel{model->points, model->session, model->prefs};
    FrmMain frmMain{host};
    CalcMenuLink calcMenu;
    RecordingDrawingServices drawing;
    Analysis analysis{*model, kernel, host, frmMain, drawing, calcMenu};

    std::string& Spec(int k) { return model->specs.SpecText[model->specs.SpecSectionStart[2] + k]; }
    // Out, height, depth of a front point row, the same on both sides.
    void SetRow(int row, double out, double height, double depth) {
        const double v[3] = {out, height, depth};
        for (int c = 0; c <= 5; ++c) model->specs.PointSpecText(kFrontEnd, row, c) = NumText(v[c % 3]);
    }
    void SetValue(int row, double v) {
        model->specs.PointSpecText(kFrontEnd, row, 0) = NumText(v);
        model->specs.PointSpecText(kFrontEnd, row, 3) = NumText(v);
    }

    // Seen from the front: ball joints at 25 out, 5 and 15 high; arm pivots at 10 out, 5 in front
    // of and behind the ball joints; the spring from 19 out on the lower arm straight up to the
    // frame; a rack behind the axle; half track 30, a 24 in tire, no camber or toe; a spring rate
    // of 250; CG 20 high, 60 % on the front, wheelbase 100.
    OwnStepsRig() {
        SetRow(0, 25, 15, 0);   // upper ball joint
        SetRow(1, 10, 15, -5);  // upper-arm pivots
        SetRow(2, 10, 15, 5);
        SetRow(3, 25, 5, 0);   // lower ball joint
        SetRow(4, 10, 5, -5);  // lower-arm pivots
        SetRow(5, 10, 5, 5);
        SetRow(6, 10, 10, 4);  // tie rod, inner and outer, as long as the arms
        SetRow(7, 25, 10, 4);
        SetRow(14, 19, 15, 0);  // spring on the frame and on the lower arm
        SetRow(15, 19, 5, 0);
        SetValue(30, 250);
        SetValue(33, 30);
        SetValue(34, 24 * 3.1416);
        SetValue(35, 9);
        SetValue(36, 0);
        SetValue(39, 0);
        Spec(0) = "20";
        Spec(1) = "60";
        Spec(2) = "100";
        Spec(3) = "0";   // rack
        Spec(4) = "1";   // springs without a separate shock
        Spec(5) = "0";   // no roll bar
        Spec(16) = "0";  // double A-arm
        Spec(27) = "0";  // front only
        model->session.SuspensionType = 0;
    }

    void Run(int runMode, int first, int second, int job, int reference) {
        std::int16_t a = static_cast<std::int16_t>(runMode), b = static_cast<std::int16_t>(first),
                     c = static_cast<std::int16_t>(second), d = static_cast<std::int16_t>(job),
                     e = static_cast<std::int16_t>(reference);
        analysis.CalculateSuspension(a, b, c, d, e);
    }
    std::string GridCell(int row, int col) const { return frmMain.Grid1.TextMatrix(row, col); }
};

// An interactive run (gain dive 1 in, display at rest). By hand:
// - the arms form a parallelogram with the knuckle, which moves without turning: no camber gain;
// - the arm planes are parallel, so the front-view instant centre is at infinity along the level
//   arms and the roll centre lies on the ground;
// - the lower arm turns about its pivots; the wheel rises 1 against the frame, the spring mount 9
//   along the 15 in arm rises 9/15 of that: the spring's motion ratio is 0.6 (less a second-order
//   term, 9 (1 - cos(asin(1/15))) = .02 sideways, which the spring barely feels), and the wheel
//   rate .6^2 x 250 = 90 lb/in;
// - two wheels of 90 lb/in at +-30: 90 x 60^2 / 2 = 162000 in-lb = 13500 ft-lb a radian, 235.6
//   per 57.3 degrees;
// - the arms' pivot lines lie 15 from the ball joints, the pivots themselves sqrt(15^2 + 5^2) =
//   15.81 away; the kingpin is 10 long, the tie rod 15.
TEST(ResultsRun, DoubleAArmWithEqualParallelArms) {
    OwnStepsRig rig;
    rig.Run(0, 0, 0, 0, 1);

    const Model& m = *rig.model;
    ASSERT_EQ(m.points.SolveStatus, kSolveOk);
    EXPECT_TRUE(rig.frmMain.mnuAdjust.Enabled());
    // The gain step's camber (the display step at rest moves nothing): 0 but for rounding, whose
    // sign the caption keeps ("-.00" for -1e-15).
    for (int label : {2, 3}) {
        const std::string caption = rig.frmMain.Label10[label].Caption();
        EXPECT_TRUE(caption == "Camber Gain: .00" || caption == "Camber Gain: -.00") << caption;
    }
    // Level equal arms at rest: the two roll-centre lines are one line, the ground, and there is no
    // roll centre.
    EXPECT_TRUE(m.points.FrontRollCenterFiled);
    EXPECT_FALSE(m.points.FrontRollCenterHeight.has_value());
    EXPECT_FALSE(m.points.FrontRollCenterLateral.has_value());
    for (int side = kRightSide; side <= kLeftSide; ++side) {
        EXPECT_NEAR(m.analysis.SpringMotionRatio[side], 0.6, 0.001) << side;
        EXPECT_NEAR(m.analysis.StaticCaster[side].value_or(-1e9), 0, 1e-9) << side;
        EXPECT_NEAR(m.analysis.StaticKingpinInclination[side].value_or(-1e9), 0, 1e-9) << side;
        EXPECT_NEAR(m.analysis.StaticScrubRadius[side].value_or(-1e9), 5, 1e-9) << side;
    }
    ASSERT_TRUE(m.points.WheelRateRF && m.points.WheelRateLF);
    EXPECT_NEAR(*m.points.WheelRateRF, 90, 0.5);
    EXPECT_NEAR(*m.points.WheelRateLF, 90, 0.5);
    EXPECT_NEAR(m.points.EndReferenceFront, 13500 * *m.points.WheelRateRF / 90 / 57.3, 0.1);
    EXPECT_EQ(m.points.EndTrackFeetFront, 5);
    for (int b : {2, 6}) {
        EXPECT_EQ(rig.GridCell(55, b), "15.00") << b;
        EXPECT_EQ(rig.GridCell(55, b + 1), "15.81") << b;
        EXPECT_EQ(rig.GridCell(56, b), "15.00") << b;
        EXPECT_EQ(rig.GridCell(57, b), "10.00") << b;
        EXPECT_EQ(rig.GridCell(58, b), "15.00") << b;
        EXPECT_EQ(rig.GridCell(32, b), Format(m.analysis.SpringMotionRatio[b == 2 ? 1 : 2], "####.000")) << b;
    }
    EXPECT_EQ(rig.drawing.Count("DrawSuspensionView"), 2);  // the display step draws both sides
    EXPECT_TRUE(rig.host.Prompts().empty());
}

// A sweep point of the same suspension runs to its end and draws nothing.
TEST(ResultsRun, BatchRunOfTheSameSuspension) {
    OwnStepsRig rig;
    rig.model->sweep.SweepValues[0] = 1;
    rig.Run(1, 1, -1, 0, 0);
    EXPECT_EQ(rig.model->points.SolveStatus, kSolveOk);
    EXPECT_EQ(rig.drawing.Count("DrawSuspensionView"), 0);
    EXPECT_NEAR(rig.model->analysis.CamberAngles[1], 0, 1e-6);
    EXPECT_NEAR(rig.model->analysis.StaticScrubRadius[1].value_or(-1e9), 5, 1e-9);
}

// The calculation menu's jobs: a preview shows the moved camber and caster of the menu's side in
// its labels 2 and 4 (a double A-arm); applying a change writes both sides' solved points back.
TEST(ResultsRun, CalculationMenuJobs) {
    OwnStepsRig rig;
    rig.model->session.CalcSide = 1;
    rig.calcMenu.CalcOutData[0] = "0";  // no shim
    rig.calcMenu.CalcOutData[1] = "0";
    rig.Run(1, 0, 0, 1, 0);
    EXPECT_EQ(rig.model->points.SolveStatus, kSolveOk);
    EXPECT_EQ(rig.calcMenu.CalcOutData[2], Format(rig.model->analysis.CamberAngles[1], "###.00"));
    EXPECT_EQ(rig.calcMenu.CalcOutData[4], Format(rig.model->analysis.WheelAngles[1].value_or(-1e9), "###.00"));
    EXPECT_EQ(rig.calcMenu.CalcOutData[0], "0");
    EXPECT_EQ(rig.drawing.Count("StorePointsInSpecs"), 0);

    rig.Run(2, 0, 0, 2, 0);
    EXPECT_EQ(rig.drawing.Count("StorePointsInSpecs"), 2);
}

}  // namespace
}  // namespace kv::test
