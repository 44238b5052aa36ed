#include "platform/form.h"

#include <algorithm>

#include "platform/basic_controls.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

Form::Form(Host& host, std::string name)
    : Control(nullptr, ControlKind::Form, std::move(name), -1), Appearance(this, kButtonFace), host_(&host) {
    SetForm(this);
    Visible.Store(false);
    Width.Store(4800);
    Height.Store(3600);
    Visible.Intercept([this](bool v) {
        if (v) {
            Show();
        } else {
            Hide();
        }
    });
    Width.Intercept([this](double v) {
        if (Width.Store(v)) ResizeChanged();
    });
    Height.Intercept([this](double v) {
        if (Height.Store(v)) ResizeChanged();
    });
    WindowState.Intercept([this](int v) {
        if (v < kWindowNormal || v > kWindowMaximized) throw RunFault(FaultCode::InvalidCall);
        if (WindowState.Store(v)) ResizeChanged();
    });
}

Form::~Form() { host_->FormDestroyed(*this); }

void Form::ResizeChanged() {
    if (loaded_) Raise(OnResize);
}

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    resized_since_load_ = false;
    host_->FormLoaded(*this);
    Raise(OnLoad);
}

void Form::Show(ShowMode mode) {
    Load();
    if (!loaded_) return;  // the Load handler unloaded the form again
    // A window that cannot be minimised by itself (no minimise button, a fixed dialog) goes out of
    // sight only with the window it belongs to: shown, it is on the screen.
    if ((!MinButton || BorderStyle == 3) && WindowState == kWindowMinimized) WindowState = kWindowNormal;
    if (!resized_since_load_) {
        resized_since_load_ = true;
        Raise(OnResize);
    }
    Visible.Store(true);
    // A form that takes no focus cannot wait for the person: the keys it would wait for belong
    // to the window they are typed in.
    if (TakesNoFocus) mode = ShowMode::Modeless;
    host_->FormShown(*this, mode);
    if (mode == ShowMode::Modal) {
        struct ModalScope {
            bool& flag;
            explicit ModalScope(bool& f) : flag(f) { flag = true; }
            ~ModalScope() { flag = false; }
        } scope(modal_);
        host_->RunModal(*this);
    }
}

void Form::Hide() {
    Load();
    if (!Visible) return;
    Visible.Store(false);
    host_->FormHidden(*this);
}

bool Form::Unload() { return TryUnload(kUnloadFromCode); }
bool Form::UserClose() {
    // A disabled form takes no input, its close box included; a form without a control box has no
    // close box, and a close request of the window system (Alt+F4, a task bar's Close) is refused
    // too: only its own buttons or its code close it.
    if (!Enabled || !ControlBox) return false;
    return Leave(kUnloadFromControlMenu);
}

bool Form::Leave(int unloadMode) {
    if (!loaded_) return true;
    if (warnings_ > 0) return false;
    if (OnLeave && !OnLeave()) return false;
    return TryUnload(unloadMode);
}

bool Form::LeaveOrComeBack() {
    // Another window's way out is being taken, and that window takes the activation back to its own
    // refused entry: this one is not left by the person, who has not come to it since. It stays as
    // it is, unasked, and waits until the person goes to it: one warning at a time, never one
    // answering another.
    const Form* leaving = host_->LeavingForm();
    if (leaving != nullptr && leaving != this) return false;
    Host::LeavingScope scope(*host_, *this);
    if (Leave()) return true;
    if (loaded_ && warnings_ == 0) Show();
    return false;
}

bool Form::TryUnload(int mode) {
    if (!loaded_) return true;
    int cancel = 0;
    if (OnQueryUnload) OnQueryUnload(cancel, mode);
    if (cancel != 0) return false;
    if (OnUnload) OnUnload(cancel);
    if (cancel != 0) return false;
    loaded_ = false;
    resized_since_load_ = false;
    Visible.Store(false);
    // A window minimised when it went (with the program, by the window system) opens again as a
    // window of its own: a fresh load never starts out of sight.
    if (WindowState == kWindowMinimized) WindowState.Store(kWindowNormal);
    if (active_control_ != nullptr) {
        active_control_ = nullptr;
        NoteChange();
    }
    host_->FormUnloaded(*this);
    return true;
}

void Form::UserActivate() {
    if (loaded_ && Visible && !TakesNoFocus) host_->ActivateForm(*this);
}

void Form::UserResize(double width, double height) {
    bool changed = Width.Store(width);
    changed = Height.Store(height) || changed;
    if (changed) ResizeChanged();
}

void Form::UserSetWindowState(int state) {
    // The window system's word on a window the program has closed or hidden (it may come after the
    // window went, minimised with the program) is no state of the form's: the form opens again as a
    // window on the screen, never minimised, which would take the program's other windows with it.
    if (!loaded_ || !Visible) return;
    WindowState = state;
}

void Form::Register(Control& c) {
    controls_.push_back(&c);
    if (c.InTabOrder()) {
        tab_order_.push_back(&c);
        c.TabIndex.Store(static_cast<int>(tab_order_.size()) - 1);
    }
    ++structure_;
    NoteChange();
}

void Form::Unregister(Control& c) {
    std::erase(controls_, &c);
    if (std::erase(tab_order_, &c) > 0) Renumber();
    if (active_control_ == &c) active_control_ = nullptr;
    ++structure_;
    NoteChange();
}

void Form::MoveInTabOrder(Control& c, int position) {
    std::erase(tab_order_, &c);
    auto at = std::min(static_cast<std::size_t>(position), tab_order_.size());
    tab_order_.insert(tab_order_.begin() + static_cast<std::ptrdiff_t>(at), &c);
    Renumber();
}

void Form::Renumber() {
    for (std::size_t i = 0; i < tab_order_.size(); ++i) tab_order_[i]->TabIndex.Store(static_cast<int>(i));
}

Control* Form::FindControl(std::string_view name, int index) const {
    for (Control* c : controls_) {
        if (c->Name() == name && c->Index() == index) return c;
    }
    return nullptr;
}

void Form::Focus(Control* c) {
    if (active_control_ == c) return;
    Control* old = active_control_;
    active_control_ = c;
    NoteChange();
    if (old != nullptr) Raise(old->OnLostFocus);
    if (c != nullptr && active_control_ == c) Raise(c->OnGotFocus);
}

bool Form::FocusNext(bool backward) {
    const auto n = static_cast<long>(tab_order_.size());
    if (n == 0) return false;
    long start = backward ? 0 : n - 1;
    auto it = std::find(tab_order_.begin(), tab_order_.end(), active_control_);
    if (it != tab_order_.end()) start = it - tab_order_.begin();
    for (long step = 1; step <= n; ++step) {
        long i = ((start + (backward ? -step : step)) % n + n) % n;
        Control* c = tab_order_[static_cast<std::size_t>(i)];
        if (c->TabStop && c->CanFocusNow()) {
            Focus(c);
            return true;
        }
    }
    return false;
}

CommandButton* Form::DefaultButton() const {
    for (Control* c : controls_) {
        if (c->Kind() == ControlKind::CommandButton) {
            auto* b = static_cast<CommandButton*>(c);
            if (b->Default) return b;
        }
    }
    return nullptr;
}

CommandButton* Form::CancelButton() const {
    for (Control* c : controls_) {
        if (c->Kind() == ControlKind::CommandButton) {
            auto* b = static_cast<CommandButton*>(c);
            if (b->Cancel) return b;
        }
    }
    return nullptr;
}

}  // namespace kv
