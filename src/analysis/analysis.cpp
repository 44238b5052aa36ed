/*
 * Runs analyses one at a time. CalculateSuspension runs the caller's request through RunOne. A
 * request made while a run is under way is queued and answered at once as deferred. After the
 * caller's run, queued requests run in arrival order until none remain or the program is closing.
 * RunOne builds an AnalysisRun on the shared context, turns RunEnd into a normal end and a stray
 * RunFault into the run's error exit, and Complete then sets the summary's message.
 */
#include "analysis/analysis.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

const char* const kDeferredMessage = "Waiting for the run under way";

// The summary's status, iteration warning and message, from what the run left.
void Complete(RunSummary& summary, const PointTables& points) {
    summary.solveStatus = points.SolveStatus;
    summary.iterationError = points.IterationErrorText;
    // The message takes the first case that applies: an entered no-length link that places the
    // end, then a fault, then the first binding, then an iteration error; with none of these the
    // message is left as the run set it.
    const auto placing = std::find_if(summary.noLength.begin(), summary.noLength.end(), [](const LinkOfNoLength& link) {
        return link.entered && PlacesTheEnd(link.link);
    });
    if (placing != summary.noLength.end()) {
        summary.message = NoLengthWords(*placing);
    } else if (summary.faultNumber != 0) {
        summary.message = summary.faultText;
    } else if (!summary.bindings.empty()) {
        const RunBinding& b = summary.bindings.front();
        const char* side = b.side == kLeftSide ? "Left " : b.side == kRightSide ? "Right " : "";
        summary.message = "Binding: " + std::string(side) + b.location;
    } else if (!summary.iterationError.empty()) {
        summary.message = "Error over " + summary.iterationError + " attempts occurred.";
    }
}

}  // namespace

// Members are built in declaration order, so own_steps_, point_spec_values_ and link_solver_
// already exist when context_ binds references and pointers to them.
Analysis::Analysis(Model& model, Kernel& kernel, Host& host, FrmMain& frmMain, DrawingServices& drawing,
                   CalcMenuLink& calcMenu, AnalysisSteps* steps)
    : link_solver_(std::make_unique<LinkSolver>(kernel, model, drawing, [&host] { host.DoEvents(); })),
      context_{model,
               kernel,
               host,
               frmMain,
               drawing,
               calcMenu,
               *link_solver_,
               steps != nullptr ? *steps : own_steps_,
               &end_spec_values_,
               &side_static_memos_,
               &link_rows_memo_,
               point_spec_values_.get(),
               &no_length_memo_,
               &derived_rows_memo_} {}

Analysis::~Analysis() = default;

RunSummary Analysis::CalculateSuspension(std::int16_t& runMode, std::int16_t& firstSweepKind,
                                         std::int16_t& secondSweepKind, std::int16_t& calcJob,
                                         std::int16_t& referenceFirst) {
    if (running_) {
        waiting_.push_back({runMode, firstSweepKind, secondSweepKind, calcJob, referenceFirst});
        // The queued copy keeps the 1, so the waiting request still starts with its reference
        // step.
        if (referenceFirst == 1) referenceFirst = 0;
        RunSummary deferred;
        deferred.ending = RunEnding::Deferred;
        deferred.solveStatus = context_.model.points.SolveStatus;
        deferred.message = kDeferredMessage;
        return deferred;
    }
    running_ = true;
    // The destructor clears the flag and the queue on every exit, a throw from RunOne included,
    // and drops requests still queued once the program is closing.
    struct Reset {
        Analysis& a;
        ~Reset() {
            a.running_ = false;
            a.waiting_.clear();
        }
    } reset{*this};
    RunSummary summary = RunOne(runMode, firstSweepKind, secondSweepKind, calcJob, referenceFirst);
    // A request queued during one of these runs is appended and runs here as well.
    while (!waiting_.empty() && context_.model.session.ProgramClosing == 0) {
        Request r = waiting_.front();
        waiting_.pop_front();
        // Runs on the copies in r, so no caller's variables change, and its summary is discarded.
        RunOne(r.runMode, r.firstSweepKind, r.secondSweepKind, r.calcJob, r.referenceFirst);
    }
    return summary;
}

RunSummary Analysis::RunOne(std::int16_t& runMode, std::int16_t& firstSweepKind, std::int16_t& secondSweepKind,
                            std::int16_t& calcJob, std::int16_t& referenceFirst) {
    AnalysisRun run(context_, runMode, firstSweepKind, secondSweepKind, calcJob, referenceFirst);
    run.loggedDataPanel = &DrawLoggedDataPanel;
    run.animationRefused = &AnimationRefused;
    run.warningsBesideOnly = WarningsBesideOnly;
    try {
        run.Execute();
    } catch (const RunEnd&) {
    } catch (const RunFault& fault) {
        // Every statement that can fail runs under the run's error rule; should one slip through,
        // the run still ends through its error exit rather than leave the fault to its caller.
        run.NoteFault(fault);
        // A RunEnd raised on the way out ends the run here as well.
        try {
            run.AbortRun();
        } catch (const RunEnd&) {}
    }
    Complete(run.summary, context_.model.points);
    return std::move(run.summary);
}

}  // namespace kv
