#include "forms/refused_entry.h"

#include <cstdint>

#include "forms/how_left.h"
#include "model/session.h"
#include "platform/basic_controls.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/run_fault.h"
#include "platform/tab_strip.h"

namespace kv {

bool ReturnFocusToRefusedBox(Session& session, Control& box) {
    if (box.HasFocus()) return true;
    if (!box.CanFocusNow()) return false;
    // Cleared however the hand-back ends.
    struct HandBack {
        std::int16_t& flag;
        ~HandBack() { flag = 0; }
    } handBack{session.SuppressRangeCheck};
    handBack.flag = -1;
    SkipOnFault([&] { box.SetFocus(); });
    return box.HasFocus();
}

EntryCheck HowLeft(const Control& box) {
    // Whatever took the focus (a box, a list, a button, an arrow, a check box), the person may go
    // on typing or clicking there at once. Only while the box itself still has the focus, or no
    // control of its window has it, is its entry asked for (a command that checks it in place);
    // the action, OK and Return ask for it in their own handlers.
    const Control* next = box.ParentForm().ActiveControl();
    return next == nullptr || next == &box ? EntryCheck::Asked : EntryCheck::Left;
}

bool EntryAsking::MoveOn(Form& form, bool backward) {
    // Put back however the move ends (a fault in a handler included).
    struct Asking {
        const Control*& asked;
        const Control* before;
        ~Asking() { asked = before; }
    } asking{asked_, asked_};
    asked_ = form.ActiveControl();
    return form.FocusNext(backward);
}

EntryCheck EntryAsking::HowLeft(const Control& box) const {
    return asked_ == &box ? EntryCheck::Asked : kv::HowLeft(box);
}

bool SayRefusal(Host& host, TextBox& box, const std::string& refusal, EntryCheck how) {
    box.Refusal = refusal;
    if (how == EntryCheck::Left) return false;
    // Above the box's own window, whichever window the person was going to: the person comes back
    // to that one from it.
    const Form::UnderWarning warned(box.ParentForm());
    host.AskMessage(
        MsgBoxRequest{refusal, MsgButtons::OkOnly, MsgIcon::Exclamation, 1, std::string("Warning"), &box.ParentForm()});
    return true;
}

bool EntryWaitsForCheck(const TextBox& box) { return box.HasFocus() && box.Refusal().empty(); }

bool EntriesLetWindowGo(Host& host, Session& session, Form& form, const std::function<void()>& checkPending) {
    if (form.WarnedOver()) return false;
    if (checkPending) checkPending();
    for (Control* control : form.TabOrder()) {
        if (control->Kind() != ControlKind::TextBox) continue;
        auto& box = static_cast<TextBox&>(*control);
        // A box on a tab not selected is one of the window's entries as well.
        if (box.Refusal().empty() || !box.Visible() || !box.Enabled()) continue;
        // Its tab is selected, so that the person sees the box the warning speaks of.
        for (Control* c = &box; c->Container() != nullptr; c = c->Container()) {
            auto* tabs = dynamic_cast<TabStrip*>(c->Container());
            if (tabs != nullptr && !tabs->ShowsChild(*c)) SkipOnFault([&] { tabs->Tab = tabs->PageOf(*c); });
        }
        SayRefusal(host, box, box.Refusal(), EntryCheck::Asked);
        ReturnFocusToRefusedBox(session, box);
        return false;
    }
    return true;
}

}  // namespace kv
