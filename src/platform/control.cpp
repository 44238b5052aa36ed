/*
 * Implements behaviour shared by every control: registration with its parent form, visibility and
 * enablement through the container chain, focus, and routing of user input. The User* methods are
 * entry points for input. They apply form-level rules first (Tab navigation, default and cancel
 * buttons, KeyPreview) and then raise the control's own handlers. Appearance holds the colour and
 * font properties that controls share.
 */
#include "platform/control.h"

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/press_focus.h"
#include "platform/run_fault.h"

namespace kv {

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Form: return "Form";
        case ControlKind::Label: return "Label";
        case ControlKind::TextBox: return "TextBox";
        case ControlKind::ComboBox: return "ComboBox";
        case ControlKind::ListBox: return "ListBox";
        case ControlKind::CheckBox: return "CheckBox";
        case ControlKind::OptionButton: return "OptionButton";
        case ControlKind::CommandButton: return "CommandButton";
        case ControlKind::Frame: return "Frame";
        case ControlKind::Grid: return "Grid";
        case ControlKind::PictureBox: return "PictureBox";
        case ControlKind::HScrollBar: return "HScrollBar";
        case ControlKind::VScrollBar: return "VScrollBar";
        case ControlKind::SpinButton: return "SpinButton";
        case ControlKind::TabStrip: return "TabStrip";
        case ControlKind::Timer: return "Timer";
        case ControlKind::Menu: return "Menu";
        case ControlKind::DriveListBox: return "DriveListBox";
        case ControlKind::DirListBox: return "DirListBox";
        case ControlKind::FileListBox: return "FileListBox";
        case ControlKind::Line: return "Line";
        case ControlKind::Shape: return "Shape";
    }
    // Returns "Control" for a value outside the listed kinds.
    return "Control";
}

Control::Control(Control* container, ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index), container_(container) {
    // A negative TabIndex raises. When the control is on a form and in the tab order, the form
    // repositions it instead of the value being stored here.
    TabIndex.Intercept([this](int v) {
        if (v < 0) throw RunFault(FaultCode::InvalidCall);
        if (form_ != nullptr && container_ != nullptr && InTabOrder()) {
            form_->MoveInTabOrder(*this, v);
        } else {
            TabIndex.Store(v);
        }
    });
    // Only a control with a container registers, with the form found through that container; the
    // destructor unregisters under the same condition.
    if (container_ != nullptr) {
        form_ = &container_->ParentForm();
        form_->Register(*this);
    }
}

Control::~Control() {
    if (container_ != nullptr && form_ != nullptr) form_->Unregister(*this);
}

std::string Control::FullName() const {
    // A negative index means no array element: "Text1" stays as it is, and index 3 gives
    // "Text1(3)".
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Control::Changed() {
    if (form_ != nullptr) form_->NoteChange();
}

void Control::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
    // Left is always assigned; the others only when given, each through its property.
    Left = left;
    if (top) Top = *top;
    if (width) Width = *width;
    if (height) Height = *height;
}

bool Control::InTabOrder() const {
    // Forms, menus, timers, lines and shapes never take part in the tab order.
    switch (kind_) {
        case ControlKind::Form:
        case ControlKind::Menu:
        case ControlKind::Timer:
        case ControlKind::Line:
        case ControlKind::Shape: return false;
        default: return true;
    }
}

bool Control::VisibleOnForm() const {
    // Walks up to, but not including, the topmost control, so the form's own Visible is not
    // checked here. Each level must be Visible and shown by its container.
    for (const Control* c = this; c != nullptr && c->container_ != nullptr; c = c->container_) {
        if (!c->Visible) return false;
        if (!c->container_->ShowsChild(*c)) return false;
    }
    return true;
}

bool Control::EnabledOnForm() const {
    // Unlike VisibleOnForm, this includes the topmost control, so a disabled form disables all its
    // controls.
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->Enabled) return false;
    }
    return true;
}

bool Control::CanFocusNow() const {
    // The form must also be loaded and visible. SetFocus raises InvalidCall when any condition
    // fails, while UserFocus just does nothing.
    return Focusable() && form_ != nullptr && form_->Loaded() && form_->Visible && VisibleOnForm() && EnabledOnForm();
}

bool Control::HasFocus() const { return form_ != nullptr && form_->ActiveControl() == this; }

void Control::SetFocus() {
    if (!CanFocusNow()) throw RunFault(FaultCode::InvalidCall);
    form_->Focus(this);
}

void FocusForPress(Control& pressed) {
    // Gives focus to the nearest focusable container below the form, and stops early if a
    // container on the way already has focus.
    for (Control* c = pressed.Container(); c != nullptr && c != &pressed.ParentForm(); c = c->Container()) {
        if (c->CanFocusNow()) {
            c->UserFocus();
            return;
        }
        if (c->HasFocus()) return;
    }
}

void Control::UserClick() {
    // A control that takes no focus (a label, a frame, a picture) gives it to the panel it stands
    // on, as the window system does, before its Click.
    if (!Focusable() && form_ != nullptr && VisibleOnForm() && EnabledOnForm()) FocusForPress(*this);
    Raise(OnClick);
}
void Control::UserDblClick() { Raise(OnDblClick); }

void Control::UserFocus() {
    if (CanFocusNow()) form_->Focus(this);
}

int Control::UserKeyDown(int keyCode, int shiftState) {
    Form& form = *form_;
    // Tab with no modifier other than Shift moves focus, backwards with Shift, unless the control
    // takes Tab itself; the key is consumed and 0 is returned.
    if (keyCode == key::Tab && (shiftState & ~shift::Shift) == 0 && !takes_tab_) {
        form.FocusNext((shiftState & shift::Shift) != 0);
        return 0;
    }
    // Return clicks a focused command button. Otherwise it clicks the default button if that is
    // shown and enabled, unless the control wants Return. A hidden or disabled default button lets
    // the key fall through to the handlers.
    if (keyCode == key::Return && shiftState == 0) {
        if (kind_ == ControlKind::CommandButton) {
            UserClick();
            return 0;
        }
        if (!WantsReturn()) {
            Control* b = form.DefaultButton();
            if (b != nullptr && b->VisibleOnForm() && b->EnabledOnForm()) {
                b->UserClick();
                return 0;
            }
        }
    }
    if (keyCode == key::Escape && shiftState == 0) {
        Control* b = form.CancelButton();
        if (b != nullptr && b->VisibleOnForm() && b->EnabledOnForm()) {
            b->UserClick();
            return 0;
        }
    }
    // With KeyPreview the form's handler sees the key first and may set it to 0 to stop it
    // reaching the control. The returned value is the key as left by both handlers.
    if (this != &form && form.KeyPreview && form.OnKeyDown) {
        form.OnKeyDown(keyCode, shiftState);
        if (keyCode == 0) return 0;
    }
    if (OnKeyDown) OnKeyDown(keyCode, shiftState);
    return keyCode;
}

int Control::UserKeyPress(int keyAscii) {
    Form& form = *form_;
    if (this != &form && form.KeyPreview && form.OnKeyPress) {
        form.OnKeyPress(keyAscii);
        if (keyAscii == 0) return 0;
    }
    if (OnKeyPress) OnKeyPress(keyAscii);
    return keyAscii;
}

int Control::UserKeyUp(int keyCode, int shiftState) {
    Form& form = *form_;
    if (this != &form && form.KeyPreview && form.OnKeyUp) {
        form.OnKeyUp(keyCode, shiftState);
        if (keyCode == 0) return 0;
    }
    if (OnKeyUp) OnKeyUp(keyCode, shiftState);
    return keyCode;
}

void Control::UserMouseDown(int button, int shiftState, double xTwips, double yTwips) {
    // Coordinates arrive in twips and are converted into the control's own units before the
    // handler sees them.
    auto [x, y] = FromTwips(xTwips, yTwips);
    if (OnMouseDown) OnMouseDown(button, shiftState, x, y);
}

void Control::UserMouseMove(int button, int shiftState, double xTwips, double yTwips) {
    auto [x, y] = FromTwips(xTwips, yTwips);
    if (OnMouseMove) OnMouseMove(button, shiftState, x, y);
}

void Control::UserMouseUp(int button, int shiftState, double xTwips, double yTwips) {
    auto [x, y] = FromTwips(xTwips, yTwips);
    if (OnMouseUp) OnMouseUp(button, shiftState, x, y);
}

Appearance::Appearance(PropertyOwner* owner, Color back)
    : ForeColor(owner, "ForeColor", kBlack),
      BackColor(owner, "BackColor", back),
      FontName(owner, "FontName", "MS Sans Serif"),
      FontSize(owner, "FontSize", 8.25),
      FontBold(owner, "FontBold", false),
      FontItalic(owner, "FontItalic", false),
      FontUnderline(owner, "FontUnderline", false) {}

FontSpec Appearance::Font() const {
    return FontSpec{FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline()};
}

void Appearance::SetFont(const FontSpec& font) {
    FontName = font.name;
    FontSize = font.size;
    FontBold = font.bold;
    FontItalic = font.italic;
    FontUnderline = font.underline;
}

}  // namespace kv
