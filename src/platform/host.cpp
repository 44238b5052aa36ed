/*
 * Turns message-box and input-box arguments into requests for the host's abstract AskMessage and
 * AskInput. It also keeps the loaded forms, the shown forms from bottom to top and the active form
 * as each Form reports its load, show, hide, unload and destruction. Each report first updates
 * those lists, then calls the matching On* hook for the GUI. After a hide or an unload, the
 * topmost shown form that takes the focus becomes active, if no form is active then.
 */
#include "platform/host.h"

#include <algorithm>

namespace kv {

std::vector<MsgAnswer> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkOnly: return {MsgAnswer::Ok};
        case MsgButtons::OkCancel: return {MsgAnswer::Ok, MsgAnswer::Cancel};
        case MsgButtons::AbortRetryIgnore: return {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
        case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
        case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
        case MsgButtons::RetryCancel: return {MsgAnswer::Retry, MsgAnswer::Cancel};
    }
    // Reached only for a value outside the enumerators.
    return {MsgAnswer::Ok};
}

const char* AnswerName(MsgAnswer answer) {
    switch (answer) {
        case MsgAnswer::Ok: return "OK";
        case MsgAnswer::Cancel: return "Cancel";
        case MsgAnswer::Abort: return "Abort";
        case MsgAnswer::Retry: return "Retry";
        case MsgAnswer::Ignore: return "Ignore";
        case MsgAnswer::Yes: return "Yes";
        case MsgAnswer::No: return "No";
    }
    return "?";
}

Host::~Host() = default;

// The request's over is left empty, so the box stands above the active window.
MsgAnswer Host::MsgBox(std::string_view prompt, MsgButtons buttons, MsgIcon icon, std::optional<std::string> title,
                       int defaultButton) {
    return AskMessage(MsgBoxRequest{std::string(prompt), buttons, icon, defaultButton, std::move(title)});
}

std::string Host::InputBox(std::string_view prompt, std::optional<std::string> title, std::string_view defaultText) {
    return AskInput(InputBoxRequest{std::string(prompt), std::move(title), std::string(defaultText)});
}

void Host::ActivateForm(Form& form) {
    if (active_ == &form) return;
    Form* old = active_;
    // active_ is set before any event, so the old form's Deactivate handler already sees the new
    // form as active.
    active_ = &form;
    OnFormActivated(form);
    if (old != nullptr) old->RaiseDeactivate();
    // The old form's Deactivate may have activated another form; then this form's Activate is
    // skipped.
    if (active_ == &form) form.RaiseActivate();
}

void Host::ActivateTop() {
    // While a form is still active, the focus stays where it is.
    if (active_ != nullptr) return;
    // Walks from the top of the stack down and skips forms that take no focus.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (!(*it)->TakesNoFocus) {
            ActivateForm(**it);
            return;
        }
    }
}

void Host::FormLoaded(Form& form) {
    // A form loaded twice is listed once, but the hook runs each time.
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end()) loaded_.push_back(&form);
    OnFormLoaded(form);
}

void Host::FormShown(Form& form, ShowMode mode) {
    // Erasing first moves a form that was already shown to the top instead of listing it twice.
    std::erase(shown_, &form);
    shown_.push_back(&form);
    if (!form.TakesNoFocus) ActivateForm(form);
    // The form's Activate may have hidden or unloaded it again: then its window stays closed.
    if (!form.Loaded() || !form.Visible) return;
    OnFormShown(form, mode);
}

void Host::FormHidden(Form& form) {
    std::erase(shown_, &form);
    if (active_ == &form) {
        // Cleared before Deactivate, so the handler no longer sees this form as active.
        active_ = nullptr;
        form.RaiseDeactivate();
    }
    OnFormHidden(form);
    ActivateTop();
}

void Host::FormUnloaded(Form& form) {
    std::erase(shown_, &form);
    std::erase(loaded_, &form);
    // Unlike a hide, an unload raises no Deactivate.
    if (active_ == &form) active_ = nullptr;
    OnFormUnloaded(form);
    ActivateTop();
}

void Host::FormDestroyed(Form& form) {
    std::erase(shown_, &form);
    std::erase(loaded_, &form);
    if (active_ == &form) active_ = nullptr;
    // No other form is activated here.
    OnFormDestroyed(form);
}

}  // namespace kv
