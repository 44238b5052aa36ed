#include "files/suspension_replace.h"

#include "files/file_names.h"
#include "files/save_plan.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "model/model.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

std::string ReplaceQuestionText(ReplaceQuestion question, const std::string& fileName) {
    if (question == ReplaceQuestion::New) {
        return "Do you want to save your changes to " + fileName + " before starting a New Suspension ?";
    }
    return "Save your changes to " + fileName + " ?\r\rChanges you have made to " + fileName +
           " since you Opened it will be lost unless you save them now by clicking on Yes.";
}

std::string ReplaceQuestionTitle(ReplaceQuestion question) {
    switch (question) {
        case ReplaceQuestion::RemovableMedia: return "Update Current File before Opening New ";
        case ReplaceQuestion::History: return "Save Current Suspension before Opening New Suspension";
        case ReplaceQuestion::New: return "Save Changes ?";
        default: return "Update Current File before Opening New Suspension";
    }
}

ReplaceOutcome ReplaceSuspension(FileContext& ctx, const SuspensionReplacement& how) {
    Model& m = ctx.model;
    Session& s = m.session;
    Specs& sp = m.specs;
    // An entry still being typed on the main window is a change the question covers.
    ctx.links.StorePendingEntry();
    if (how.question != ReplaceQuestion::Answered && sp.SpecsChanged == 1 && s.SuspensionLoaded == 1) {
        const MsgAnswer answer =
            ctx.host.MsgBox(ReplaceQuestionText(how.question, sp.CurrentFileName), MsgButtons::YesNoCancel,
                            MsgIcon::Question, ReplaceQuestionTitle(how.question));
        if (answer != MsgAnswer::Yes && answer != MsgAnswer::No) return ReplaceOutcome::Kept;
        if (answer == MsgAnswer::Yes && SaveChanges(ctx) != ChangesSave::Saved) return ReplaceOutcome::NotSaved;
    }
    if (!how.replace || !how.replace()) return ReplaceOutcome::NotReplaced;

    s.SuspensionLoaded = 1;
    ++s.SuspensionsShown;
    // Whatever the route read (an own file, an import, a new suspension), nothing the analysis kept
    // of the suspension replaced is one of this one's figures: both ends are solved afresh.
    m.points.ClearFiledEndValues();
    // An editor left over the grid would hold a cell of the suspension replaced, and store it into
    // this one.
    ctx.links.CloseCellEditor();
    ctx.links.WithdrawOpeningTip();
    ctx.links.PushCurrentToHistory(1);
    m.graph.GraphCommentSet = 0;
    ctx.links.SetMainCaption();
    StoreWorkingCopy(ctx);
    return ReplaceOutcome::Replaced;
}

bool OpenReplacement(FileContext& ctx, std::int16_t openMode, const OpenRequest& request) {
    std::int16_t mode = openMode;
    return OpenTestFile(ctx, mode, request) == OpenOutcome::Opened;
}

}  // namespace kv
