#pragma once
// An analysis run with everything it works with, its steps and its drawing replaced by recordings
// that write one shared log, for tests of the run's frame, its loading and its subroutines.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/analysis_run.h"
#include "model/mount_pairs.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {

// The motion of a step as the run set it, and the end it was set for.
struct StepMotion {
    int end = 0;
    double dive = 0;
    double roll = 0;
    double steer = 0;
    bool operator==(const StepMotion&) const = default;
};

inline void PrintTo(const StepMotion& m, std::ostream* os) {
    *os << "{end " << m.end << ": " << m.dive << ", " << m.roll << ", " << m.steer << "}";
}

// Logs every step the run calls: "PassHead <pass>", "SideSetup <pass> <side>" and so on; the
// first call of each motion step (the pass head of pass 1, or the link solver) also notes the
// step's motion. A hook may act for the step (set a status, raise a fault, change a flag).
class RecordingSteps : public AnalysisSteps {
  public:
    explicit RecordingSteps(std::vector<std::string>& log) : log_(log) {}

    std::function<void(const std::string& step, AnalysisRun& run)> hook;
    // What AnimationStage answers when no hook says otherwise (through `animationAnswer`).
    AnimationNext animationAnswer = AnimationNext::EndRun;
    std::vector<StepMotion> motions;

    void LinkSolver(AnalysisRun& run) override {
        NoteMotion(run);
        Note("LinkSolver", run);
    }
    void PassHead(AnalysisRun& run) override {
        if (run.Pass == 1) NoteMotion(run);
        Note("PassHead " + std::to_string(run.Pass), run);
    }
    void SideSetup(AnalysisRun& run) override { Note(SideStep("SideSetup", run), run); }
    void ChassisMotion(AnalysisRun& run) override { Note(SideStep("ChassisMotion", run), run); }
    void MovedWheel(AnalysisRun& run) override { Note(SideStep("MovedWheel", run), run); }
    void SideResults(AnalysisRun& run) override { Note(SideStep("SideResults", run), run); }
    void SideLinkRows(AnalysisRun& run) override { Note(SideStep("SideLinkRows", run), run); }
    void JobOutputs(AnalysisRun& run) override { Note("JobOutputs", run); }
    void GainBlock(AnalysisRun& run) override { Note("GainBlock", run); }
    void DisplayStepCaptions(AnalysisRun& run) override { Note("DisplayStepCaptions", run); }
    void FillSolverResults(AnalysisRun& run) override { Note("FillSolverResults", run); }
    void ShowMainScreenResults(AnalysisRun& run) override { Note("ShowMainScreenResults", run); }
    AnimationNext AnimationStage(AnalysisRun& run) override {
        Note("AnimationStage", run);
        return animationAnswer;
    }

  private:
    static std::string SideStep(const char* name, const AnalysisRun& run) {
        return std::string(name) + " " + std::to_string(run.Pass) + " " + std::to_string(run.Side);
    }
    void NoteMotion(const AnalysisRun& run) {
        motions.push_back({run.session.CurrentEnd, run.points.Dive, run.points.Roll, run.points.Steer});
    }
    void Note(const std::string& entry, AnalysisRun& run) {
        log_.push_back(entry);
        if (hook) hook(entry, run);
    }
    std::vector<std::string>& log_;
};

// Logs the drawing calls into the same log: "Setup <mode>", "DrawSuspensionView <side>",
// "StorePointsInSpecs <side>", "ShowTurnRadius", "DrawChassisFlex".
class LoggingDrawing : public DrawingServices {
  public:
    explicit LoggingDrawing(std::vector<std::string>& log) : log_(log) {}
    std::vector<std::vector<double>> setupArgs;

    // The roll centre's two arguments are logged as 0 where there is none.
    void SetupViewAndDrawChassis(std::int16_t mode, double a, double b, double c, double d, double e, double f,
                                 std::optional<double> g, std::optional<double> h, std::int16_t k) override {
        log_.push_back("Setup " + std::to_string(mode));
        setupArgs.push_back({double(mode), a, b, c, d, e, f, g.value_or(0.0), h.value_or(0.0), double(k)});
    }
    void DrawSuspensionView(std::int16_t side, double, double, double&, double&, double&, double&, double&, double&,
                            std::int16_t&, std::int16_t, std::int16_t, std::int16_t, std::int16_t&, std::int16_t&,
                            double) override {
        log_.push_back("DrawSuspensionView " + std::to_string(side));
    }
    void StorePointsInSpecs(std::int16_t side, std::int16_t, std::int16_t, std::int16_t,
                            const BoundedArray<double, 1, 2>&, bool) override {
        log_.push_back("StorePointsInSpecs " + std::to_string(side));
    }
    void ShowTurnRadius(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {
        log_.push_back("ShowTurnRadius");
    }
    void DrawChassisFlex(double, double, float, float, double, double, double, float, double, double, double,
                         float) override {
        log_.push_back("DrawChassisFlex");
    }

  private:
    std::vector<std::string>& log_;
};

struct AnalysisRig {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedHost host;
    Kernel kernel{model->points, model->session, model->prefs};
    FrmMain frmMain{host};
    CalcMenuLink calcMenu;
    std::vector<std::string> log;
    RecordingSteps steps{log};
    LoggingDrawing drawing{log};
    Analysis analysis{*model, kernel, host, frmMain, drawing, calcMenu, &steps};

    AnalysisRig() {
        // A front double A-arm with both ends of the vehicle filed, so that nothing asks for the
        // other end unless a test wants it.
        SetEndSpec(kFrontEnd, 16, "0");
        SetEndSpec(kRearEnd, 16, "0");
        model->points.EndReferenceFront = 1;
        model->points.EndReferenceRear = 1;
        model->points.FrontRollCenterHeight = 1;
        model->points.FrontRollCenterLateral = 0;
        model->points.RearRollCenterHeight = 1;
        model->points.RearRollCenterLateral = 0;
        // Wheel centres where a solid axle's link solve leaves them.
        for (int side = 1; side <= 2; ++side) {
            model->points.WheelCentres(side, kX) = 0;
            model->points.WheelCentres(side, kY) = 12;
            model->points.WheelCentres(side, kZ) = 30;
        }
    }

    // Spec +k of an end's block of the vehicle and suspension specs.
    void SetEndSpec(int end, int k, const std::string& text) {
        model->specs.SpecText[model->specs.SpecSectionStart[2] + k + 30 * end] = text;
    }
    // The suspension type of an end, as its spec and, for the end on show, as the main window keeps it.
    void SetType(int end, int type) {
        SetEndSpec(end, 16, std::to_string(type));
        if (end == model->session.CurrentEnd) model->session.SuspensionType = static_cast<std::int16_t>(type);
    }
    std::string& EndSpec(int end, int k) {
        return model->specs.SpecText[model->specs.SpecSectionStart[2] + k + 30 * end];
    }
    std::string& Cell(int end, int row, int col) { return model->specs.PointSpecText(end, row, col); }
    // The same text in the six columns of a point row.
    void SetRow(int end, int row, const std::string& text) {
        for (int c = 0; c <= 5; ++c) Cell(end, row, c) = text;
    }
    // Both sides' spring, shock and travel sensor mounts of an end entered, so that the end has
    // each of them.
    void EnterMounts(int end) {
        for (const int row : {kSpringMountRow, kShockMountRow, kTravelSensorMountRow}) {
            SetRow(end, row, "1");
            SetRow(end, row + 1, "2");
        }
    }
    // Right (columns 0 to 2) and left (3 to 5) values of a point row as Out, Height, Depth.
    void SetRow(int end, int row, double rOut, double rHeight, double rDepth, double lOut, double lHeight,
                double lDepth) {
        const double v[6] = {rOut, rHeight, rDepth, lOut, lHeight, lDepth};
        for (int c = 0; c <= 5; ++c) Cell(end, row, c) = NumText(v[c]);
    }

    // One call; returns what the caller's `referenceFirst` holds afterwards and keeps the call's
    // summary in `summary`.
    std::int16_t Run(int runMode, int first, int second, int job, int reference) {
        std::int16_t a = static_cast<std::int16_t>(runMode), b = static_cast<std::int16_t>(first),
                     c = static_cast<std::int16_t>(second), d = static_cast<std::int16_t>(job),
                     e = static_cast<std::int16_t>(reference);
        summary = analysis.CalculateSuspension(a, b, c, d, e);
        return e;
    }
    RunSummary summary;
    // A run object with this rig's collaborators, for calling the run's subroutines directly.
    std::unique_ptr<AnalysisRun> MakeRun(int runMode = 0) {
        mode_ = static_cast<std::int16_t>(runMode);
        return std::make_unique<AnalysisRun>(
            AnalysisContext{*model, kernel, host, frmMain, drawing, calcMenu, analysis.Solver(), steps}, mode_,
            zero_[0], zero_[1], zero_[2], zero_[3]);
    }

  private:
    std::int16_t mode_ = 0;
    std::int16_t zero_[4] = {0, 0, 0, 0};
};

// The side steps of one pass, left side first; `rows` with the link-length rows.
inline std::vector<std::string> PassSteps(int pass, bool rows) {
    std::vector<std::string> out;
    for (int side : {2, 1}) {
        for (const char* name : {"SideSetup", "ChassisMotion", "MovedWheel", "SideResults"}) {
            out.push_back(std::string(name) + " " + std::to_string(pass) + " " + std::to_string(side));
        }
        if (rows) out.push_back("SideLinkRows " + std::to_string(pass) + " " + std::to_string(side));
    }
    return out;
}

// The two passes of an independent suspension's step.
inline std::vector<std::string> IndependentStep(bool rows) {
    std::vector<std::string> out{"PassHead 1"};
    for (auto& s : PassSteps(1, false)) out.push_back(s);
    out.push_back("PassHead 2");
    for (auto& s : PassSteps(2, rows)) out.push_back(s);
    return out;
}

// The one pass of a solid axle's step.
inline std::vector<std::string> SolidStep(bool rows) {
    std::vector<std::string> out{"LinkSolver"};
    for (auto& s : PassSteps(2, rows)) out.push_back(s);
    return out;
}

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace kv::test

namespace kv {
inline void PrintTo(const XYZ& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ", " << p.Z << ")"; }
}  // namespace kv
