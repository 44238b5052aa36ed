#pragma once
// An analysis run with its own per-side set-up, chassis motion and moved-wheel steps, the later
// steps (results, gains, display) left out, and a snapshot of the point and link tables after each
// side step; with front-end fixtures of a double A-arm and a strut, and helpers for calling the
// side steps of one side directly.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/analysis_run.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {

// The tables as one side of one pass left them.
struct SideSnapshot {
    int pass = 0;
    int side = 0;
    BoundedArray<double, 0, 90> links;  // after the set-up
    PointTable statics;                 // the staging table after the set-up
    PointTable afterSetup;              // the working table after the set-up
    PointTable afterMotion;             // after the chassis motion
    PointTable moved;                   // after the moved wheel
    std::int16_t status = 0;            // SolveStatus after the moved wheel
    std::int16_t bindings = 0;          // BindingCount after the moved wheel
};

// The run's own steps for the pass head and the sides' set-up, motion and moved wheel; the later
// steps do nothing, except that the first pass leaves `firstPassRise` as each side's wheel-centre
// rise (the results step measures it in the program).
class SolveSteps : public AnalysisSteps {
  public:
    std::vector<SideSnapshot> snaps;
    double firstPassRise[3] = {0, 0, 0};
    bool setRise = false;

    void SideSetup(AnalysisRun& run) override {
        AnalysisSteps::SideSetup(run);
        SideSnapshot s;
        s.pass = run.Pass;
        s.side = run.Side;
        s.links = run.points.LinkLengthsSq;
        s.statics = run.points.StaticPointXYZ;
        s.afterSetup = run.points.PointXYZ;
        snaps.push_back(s);
    }
    void ChassisMotion(AnalysisRun& run) override {
        AnalysisSteps::ChassisMotion(run);
        snaps.back().afterMotion = run.points.PointXYZ;
    }
    void MovedWheel(AnalysisRun& run) override {
        AnalysisSteps::MovedWheel(run);
        snaps.back().moved = run.points.PointXYZ;
        snaps.back().status = run.points.SolveStatus;
        snaps.back().bindings = run.BindingCount;
    }
    void SideResults(AnalysisRun& run) override {
        if (setRise && run.Pass == 1) run.values.FirstPassWheelRise[run.Side] = firstPassRise[run.Side];
    }
    void SideLinkRows(AnalysisRun&) override {}
    void JobOutputs(AnalysisRun&) override {}
    void GainBlock(AnalysisRun&) override {}
    void DisplayStepCaptions(AnalysisRun&) override {}
    void FillSolverResults(AnalysisRun&) override {}
    void ShowMainScreenResults(AnalysisRun&) override {}
    AnimationNext AnimationStage(AnalysisRun&) override { return AnimationNext::EndRun; }

    // The last snapshot of a pass and side.
    const SideSnapshot& Snap(int pass, int side) const {
        for (auto it = snaps.rbegin(); it != snaps.rend(); ++it) {
            if (it->pass == pass && it->side == side) return *it;
        }
        ADD_FAILURE() << "no snapshot of pass " << pass << " side " << side;
        static SideSnapshot none;
        return none;
    }
};

struct SolveRig {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedHost host;
    Kernel kernel{model->points, model->session, model->prefs};
    FrmMain frmMain{host};
    CalcMenuLink calcMenu;
    NullDrawingServices drawing;
    SolveSteps steps;
    Analysis analysis{*model, kernel, host, frmMain, drawing, calcMenu, &steps};

    std::string& EndSpec(int k) { return model->specs.SpecText[model->specs.SpecSectionStart[2] + k]; }
    // Right (columns 0 to 2) and left (3 to 5) values of a front point row as Out, Height, Depth.
    void SetRow(int row, double rOut, double rHeight, double rDepth, double lOut, double lHeight, double lDepth) {
        const double v[6] = {rOut, rHeight, rDepth, lOut, lHeight, lDepth};
        for (int c = 0; c <= 5; ++c) model->specs.PointSpecText(kFrontEnd, row, c) = NumText(v[c]);
    }
    // The same Out, Height, Depth on both sides.
    void SetRow(int row, double out, double height, double depth) {
        SetRow(row, out, height, depth, out, height, depth);
    }
    void SetValue(int row, double v) {
        model->specs.PointSpecText(kFrontEnd, row, 0) = NumText(v);
        model->specs.PointSpecText(kFrontEnd, row, 3) = NumText(v);
    }
    // The general specs of the front end: type, springs, roll bar, steering.
    void SetEnd(int type, int springs, bool rollBar) {
        EndSpec(3) = "0";
        EndSpec(4) = std::to_string(springs);
        EndSpec(5) = rollBar ? "1" : "0";
        EndSpec(6) = rollBar ? "280" : "";
        EndSpec(10) = "0";
        EndSpec(11) = "0";
        EndSpec(16) = std::to_string(type);
        EndSpec(20) = "0";
        model->session.SuspensionType = static_cast<std::int16_t>(type);
    }
    void SetTire(double halfTrack, double diameter, double camber, double toeIn) {
        SetValue(33, halfTrack);
        SetValue(34, diameter * 3.1416);
        SetValue(35, 9);
        SetValue(36, camber);
        SetValue(39, toeIn);
    }

    // A short-long double A-arm: coil spring on the lower arm inside a separate shock, rack behind
    // the axle, anti-roll bar; the same on both sides.
    void DoubleAArm() {
        SetRow(0, 26.6, 16.8, 0.7);   // upper ball joint
        SetRow(1, 16.6, 15.6, -5.0);  // upper-arm pivots
        SetRow(2, 16.6, 16.0, 5.0);
        SetRow(3, 28.4, 5.8, -0.5);  // lower ball joint
        SetRow(4, 12.6, 5.9, -7.5);  // lower-arm pivots
        SetRow(5, 12.6, 5.9, 7.5);
        SetRow(6, 13.72, 8.68, 5.8);  // tie rod, inner and outer
        SetRow(7, 27.0, 9.0, 5.8);
        SetRow(14, 19.0, 14.5, 0.5);  // spring on the frame and on the lower arm
        SetRow(15, 21.0, 5.9, 0.5);
        SetRow(16, 19.3, 18.5, -0.5);  // shock on the frame and on the lower arm
        SetRow(17, 21.2, 5.4, -0.5);
        SetRow(24, 24.5, 5.6, -3.5);  // anti-roll-bar link on the lower arm
        SetTire(31.0, 26.4, -0.5, 0.05);
        SetEnd(0, 0, true);
    }

    // A strut with an L-shaped lower arm, the spring on the strut, an anti-roll bar.
    void Strut() {
        SetRow(0, 22.0, 27.0, 1.5);  // strut top
        SetRow(1, 23.8, 14.0, 0.9);  // strut bottom
        SetRow(3, 26.6, 5.0, -0.3);  // lower ball joint
        SetRow(4, 13.5, 6.0, -5.5);  // lower-arm pivots
        SetRow(5, 14.0, 6.0, 7.5);
        SetRow(6, 14.5, 8.1, 5.5);  // tie rod
        SetRow(7, 26.0, 7.5, 5.5);
        SetRow(24, 23.5, 5.3, 0.8);
        SetTire(29.0, 25.0, -0.3, 0);
        SetEnd(1, 1, true);
    }

    // The double A-arm with a pull rod from the upper arm to a bell crank on the frame, whose
    // other end works a spring lying across the car.
    void PullRodBellCrank() {
        DoubleAArm();
        SetRow(15, 23.0, 15.5, 0.0);  // pull rod on the upper arm
        SetRow(20, 10.0, 5.0, -1.0);  // bell-crank pivot axis
        SetRow(21, 10.0, 5.0, 1.0);
        SetRow(22, 12.0, 6.5, 0.0);  // bell crank: spring end
        SetRow(23, 8.5, 7.0, 0.0);   // and rod end, its arm across the rod
        SetRow(14, 1.0, 9.0, 0.0);   // spring on the frame
        SetEnd(0, 3, true);
    }

    // One call of the run.
    void Run(int runMode, int first, int second, int job, int reference) {
        std::int16_t a = static_cast<std::int16_t>(runMode), b = static_cast<std::int16_t>(first),
                     c = static_cast<std::int16_t>(second), d = static_cast<std::int16_t>(job),
                     e = static_cast<std::int16_t>(reference);
        analysis.CalculateSuspension(a, b, c, d, e);
    }
    // A batch run of one step with this dive, roll and steer (held motions, no sweep).
    void RunBatch(double dive, double roll, double steer) {
        model->sweep.HoldLabels[0] = "Dive";
        model->sweep.HoldValues[0] = dive;
        model->sweep.HoldLabels[1] = "Roll";
        model->sweep.HoldValues[1] = roll;
        model->sweep.SweepValues[0] = static_cast<float>(-steer);
        Run(1, 2, -1, 0, 0);
    }

    // A run object for calling the side steps of one side directly, with the end's flags as its
    // general specs give them and the end loaded.
    std::unique_ptr<AnalysisRun> DirectRun(int runMode = 0) {
        mode_ = static_cast<std::int16_t>(runMode);
        auto run = std::make_unique<AnalysisRun>(
            AnalysisContext{*model, kernel, host, frmMain, drawing, calcMenu, analysis.Solver(), steps}, mode_,
            zero_[0], zero_[1], zero_[2], zero_[3]);
        const double springs = Val(EndSpec(4));
        run->SpringKind = springs == 2 ? 1 : springs == 3 ? 2 : 0;
        run->ShockUsed = springs <= 0 ? 1 : 0;
        run->RollBarUsed = Val(EndSpec(5)) == 1 ? 1 : 0;
        run->CenterLinkSteering = 0;
        run->ChassisPointEnd = 7;
        run->ToeSign = 1;
        run->LoadSuspensionEnd();
        return run;
    }
    // The set-up, motion and moved wheel of one side of the second pass.
    void SolveSide(AnalysisRun& run, int side) {
        run.Pass = 2;
        run.Side = static_cast<std::int16_t>(side);
        steps.AnalysisSteps::SideSetup(run);
        steps.AnalysisSteps::ChassisMotion(run);
        steps.AnalysisSteps::MovedWheel(run);
    }

  private:
    std::int16_t mode_ = 0;
    std::int16_t zero_[4] = {0, 0, 0, 0};
};

inline double Dist2(const PointTable& t, int a, int b) {
    double s = 0;
    for (int c = kX; c <= kZ; ++c) s += (t(a, c) - t(b, c)) * (t(a, c) - t(b, c));
    return s;
}

// The cosine of the angle at `apex` between `a` and `b`.
inline double CosineAt(const PointTable& t, int apex, int a, int b) {
    double dot = 0;
    for (int c = kX; c <= kZ; ++c) dot += (t(a, c) - t(apex, c)) * (t(b, c) - t(apex, c));
    return dot / std::sqrt(Dist2(t, apex, a) * Dist2(t, apex, b));
}

inline void ExpectPointNear(const PointTable& t, int p, double x, double y, double z, double tol,
                            const std::string& what = "") {
    EXPECT_NEAR(t(p, kX), x, tol) << what << " point " << p << " X";
    EXPECT_NEAR(t(p, kY), y, tol) << what << " point " << p << " Y";
    EXPECT_NEAR(t(p, kZ), z, tol) << what << " point " << p << " Z";
}

inline void ExpectSamePoint(const PointTable& a, int pa, const PointTable& b, int pb, double tol,
                            const std::string& what = "") {
    ExpectPointNear(a, pa, b(pb, kX), b(pb, kY), b(pb, kZ), tol, what);
}

}  // namespace kv::test
