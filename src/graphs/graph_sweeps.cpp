#include "graphs/graph_sweeps.h"

#include <memory>

#include "analysis/analysis.h"
#include "analysis/sweep_driver.h"
#include "drawing/drawing_services.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/run_codes.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// The file routines' links of a private copy: none of the windows, only the row titles by which
// a file is converted to the units in use.
class PrivateCopyLinks final : public NoScreenLinks {
  public:
    explicit PrivateCopyLinks(const std::function<RowKindsRead(std::int16_t, std::int16_t)>& rowKinds)
        : rowKinds_(rowKinds) {}
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        // Without row titles no conversion can know its rows: the file is refused, not left in
        // the other units.
        if (!rowKinds_) return {{}, "No row titles were given to the graph's conversion of units."};
        return rowKinds_(type, subType);
    }

  private:
    const std::function<RowKindsRead(std::int16_t, std::int16_t)>& rowKinds_;
};

// Solves the end of the copy once at rest, nothing held, as a run's reference step does, so that
// the end files its static caster and roll centre: the conditions of its group are those of the
// end graphed, whatever end the copy last had solved.
void SolveAtRest(Analysis& analysis, Model& m) {
    const auto held = m.sweep.HoldValues;
    m.sweep.HoldValues.Fill(kNotHeld);
    std::int16_t mode = kRunBatchFirst, first = -1, second = -1, job = kJobNone, reference = 1;
    analysis.CalculateSuspension(mode, first, second, job, reference);
    m.sweep.HoldValues = held;
}

}  // namespace

GroupSweep PrivateCopySweeps::SweepSlot(int slot, const std::string& path, SweepResults& sweep) {
    GroupSweep out;
    auto copy = std::make_unique<Model>(model_);
    Model& m = *copy;
    const std::int16_t end = GraphedEnd ? GraphedEnd() : m.session.CurrentEnd;
    m.session.CurrentEnd = end;
    PrivateCopyLinks links(RowKindsOf);
    FileContext ctx{m, host_, links};
    if (slot == 0) {
        // The current suspension is the copy itself, with the comments as the main window's box
        // holds them: nothing is read back from the working copy, which may not hold the last edit
        // (a write that failed has been said where it failed).
        if (CurrentComments) m.specs.TestComments = CurrentComments();
    } else {
        std::int16_t mode = kOpenFullPath;
        OpenRequest request;
        request.file = path;
        const OpenOutcome outcome = OpenTestFile(ctx, mode, request);
        m.session.CurrentEnd = end;
        if (outcome != OpenOutcome::Opened) {
            out.fileFailed = true;
            return out;
        }
    }
    const int base = m.specs.SpecSectionStart[2] + kEndBlockSize * end;
    m.session.SuspensionType = CInt(Val(m.specs.SpecText[base + kSpecSuspType]));
    m.session.SuspensionSubType = CInt(Val(m.specs.SpecText[base + kSpecLateralLink]));

    Kernel kernel{m.points, m.session, m.prefs};
    FrmMain scratch{host_};
    CalcMenuLink calcMenu;
    NullDrawingServices drawing;
    Analysis analysis{m, kernel, host_, scratch, drawing, calcMenu};
    // The graph holds the motions its own set-up holds, whatever another tool held since.
    HoldAsSetUp(m.sweep, kSweepGraph);
    SolveAtRest(analysis, m);
    ComputeSweepData(analysis, m, host_, kSweepGraph, out.points, out.lines);

    sweep.GraphResultTable = m.sweep.GraphResultTable;
    sweep.GraphResultNames = m.sweep.GraphResultNames;
    sweep.GraphTitle = m.sweep.GraphTitle;
    sweep.GraphXAxisName = m.sweep.GraphXAxisName;
    sweep.SecondaryMotionName = m.sweep.SecondaryMotionName;
    sweep.SweepCounter = m.sweep.SweepCounter;
    sweep.SweepResultCount = m.sweep.SweepResultCount;
    sweep.SweepColumnCount = m.sweep.SweepColumnCount;
    if (FormatConditionsText) FormatConditionsText(m);
    out.conditions = m.sweep.ResultLabels;
    out.comments = m.specs.TestComments;
    out.neededInputs = ChannelInputs(SweepChannels(m.sweep, kSweepGraph).front());
    out.emptyInputs = EmptyInputs(m.analysis, out.neededInputs);
    out.noLength = m.sweep.NoLengthLinks;
    return out;
}

}  // namespace kv
