#pragma once
// The analysis run's entry point, `CalculateSuspension`, through which every analysis of the
// program passes: the main window after each change, the calculation menu's previews and changes,
// the optimiser's candidates and every point of a sweep.
//
// The run yields to pending window events inside the link solver and while an animation waits.
// A request that such an event makes while a run is under way is not run inside it (the two would
// share the point tables and the kernel's working storage): it waits until the run ends and then
// runs, in the order the requests came. `Running()` tells an event handler that a run is under way.
// Once the program is closing (`ProgramClosing` in the session) the waiting requests are dropped.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "analysis/analysis_run.h"
#include "analysis/analysis_steps.h"

namespace kv {

class Analysis {
  public:
    // All of these outlive the analysis. `steps` replaces the run's steps (for tests); without it
    // the run uses its own. The kernel must work on the model's tables.
    Analysis(Model& model, Kernel& kernel, Host& host, FrmMain& frmMain, DrawingServices& drawing,
             CalcMenuLink& calcMenu, AnalysisSteps* steps = nullptr);
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;
    ~Analysis();

    // One analysis (see analysis_run.h for the arguments). The arguments are the caller's
    // variables: a caller that passes 1 as `referenceFirst` finds 0 there afterwards, also when
    // its request has to wait for a run under way. Returns how the caller's own run ended; a
    // request that has to wait is reported as deferred, and the waiting requests run after it are
    // not reported.
    RunSummary CalculateSuspension(std::int16_t& runMode, std::int16_t& firstSweepKind, std::int16_t& secondSweepKind,
                                   std::int16_t& calcJob, std::int16_t& referenceFirst);

    // Whether a run is under way (the caller is an event handled during one of its yields).
    bool Running() const { return running_; }
    // Requests waiting for the run under way.
    int WaitingRequests() const { return static_cast<int>(waiting_.size()); }

    LinkSolver& Solver() { return *link_solver_; }

    // Draws the part of the data-logger panel in `LoggedPanelPart` for `PanelSample`; an animation
    // calls it after each shown frame of logged data. Empty: the program has no panel.
    std::function<void()> DrawLoggedDataPanel;
    // An animation that cannot play calls it with the "Dynamic" box's value from before the
    // animation: the live link's sample loop ends, so that the data logger stops sending, and the
    // main window goes back as it was before the animation. Empty: the program has no such window.
    std::function<void(std::int16_t dynamicBefore)> AnimationRefused;
    // True while the runs asked for are started by a person moving from one box to the next, who
    // may already be typing in the next one: an interactive run's iteration and binding warnings
    // then stand in their labels over the drawing, and their message boxes wait for a run the
    // person asks for (their once-shown marks stay 0).
    bool WarningsBesideOnly = false;

  private:
    struct Request {
        std::int16_t runMode, firstSweepKind, secondSweepKind, calcJob, referenceFirst;
    };

    RunSummary RunOne(std::int16_t& runMode, std::int16_t& firstSweepKind, std::int16_t& secondSweepKind,
                      std::int16_t& calcJob, std::int16_t& referenceFirst);

    AnalysisSteps own_steps_;
    std::array<ValMemo, 2 * kEndBlockSize> end_spec_values_;
    SideStaticMemos side_static_memos_;
    LinkRowsMemo link_rows_memo_;
    NoLengthMemo no_length_memo_;
    DerivedRowsMemo derived_rows_memo_;
    std::unique_ptr<PointSpecValues> point_spec_values_ = std::make_unique<PointSpecValues>();
    std::unique_ptr<LinkSolver> link_solver_;
    AnalysisContext context_;
    bool running_ = false;
    std::deque<Request> waiting_;
};

}  // namespace kv
