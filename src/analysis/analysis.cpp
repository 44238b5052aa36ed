#include "analysis/analysis.h"

namespace kv {

Analysis::Analysis(Model& model, Kernel& kernel, Host& host, FrmMain& frmMain, DrawingServices& drawing,
                   CalcMenuLink& calcMenu, AnalysisSteps* steps)
    : link_solver_(std::make_unique<LinkSolver>(kernel, model, host, drawing)),
      context_{model, kernel, host, frmMain, drawing, calcMenu, *link_solver_, steps != nullptr ? *steps : own_steps_} {
}

Analysis::~Analysis() = default;

void Analysis::CalculateSuspension(std::int16_t& runMode, std::int16_t& firstSweepKind, std::int16_t& secondSweepKind,
                                   std::int16_t& calcJob, std::int16_t& referenceFirst) {
    if (running_) {
        waiting_.push_back({runMode, firstSweepKind, secondSweepKind, calcJob, referenceFirst});
        if (referenceFirst == 1) referenceFirst = 0;
        return;
    }
    running_ = true;
    struct Reset {
        Analysis& a;
        ~Reset() {
            a.running_ = false;
            a.waiting_.clear();
        }
    } reset{*this};
    RunOne(runMode, firstSweepKind, secondSweepKind, calcJob, referenceFirst);
    while (!waiting_.empty() && context_.model.session.ProgramClosing == 0) {
        Request r = waiting_.front();
        waiting_.pop_front();
        RunOne(r.runMode, r.firstSweepKind, r.secondSweepKind, r.calcJob, r.referenceFirst);
    }
}

void Analysis::RunOne(std::int16_t& runMode, std::int16_t& firstSweepKind, std::int16_t& secondSweepKind,
                      std::int16_t& calcJob, std::int16_t& referenceFirst) {
    AnalysisRun run(context_, runMode, firstSweepKind, secondSweepKind, calcJob, referenceFirst);
    run.loggedDataPanel = &DrawLoggedDataPanel;
    try {
        run.Execute();
    } catch (const RunEnd&) {
    } catch (const RunFault&) {
        // Every statement that can fail runs under the run's error rule; should one slip through,
        // the run still ends through its error exit rather than leave the fault to its caller.
        try {
            run.AbortRun();
        } catch (const RunEnd&) {}
    }
}

}  // namespace kv
