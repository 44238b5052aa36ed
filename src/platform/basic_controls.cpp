/*
 * Builds the standard controls at their default sizes and attaches property interceptors, so that
 * a property set by code still keeps each control's rules. Text boxes keep their selection inside
 * the text, check boxes refuse values outside 0 to 2, and option and command buttons clear their
 * siblings. Each UserClick returns early on a hidden or disabled control, takes the focus, and
 * then goes through the same interceptor that code would use.
 */
#include "platform/basic_controls.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/run_fault.h"

namespace kv {

Label::Label(Control& container, std::string name, int index)
    : Control(&container, ControlKind::Label, std::move(name), index), Appearance(this, kButtonFace) {
    Width.Store(1215);
    Height.Store(255);
}

TextBox::TextBox(Control& container, std::string name, int index)
    : Control(&container, ControlKind::TextBox, std::move(name), index), Appearance(this, kWhite) {
    Width.Store(1215);
    Height.Store(285);
    Text.Intercept([this](std::string v) {
        // Store returns false when the text is unchanged, so setting an equal text raises no
        // Change and keeps the refusal.
        if (!Text.Store(std::move(v))) return;
        const int len = static_cast<int>(Text().size());
        // The selection is clamped into a shorter text: with "hello" selected from 3 for 2 and the
        // text set to "hi", SelStart becomes 2 and SelLength becomes 2 - 2 = 0.
        if (SelStart > len) SelStart.Store(len);
        if (SelStart + SelLength > len) SelLength.Store(len - SelStart);
        Refusal.Store("");
        Raise(OnChange);
    });
    SelStart.Intercept([this](int v) {
        if (v < 0) throw RunFault(FaultCode::InvalidCall);
        // A start past the end of the text moves to the end, and any selection length is dropped.
        SelStart.Store(std::min(v, static_cast<int>(Text().size())));
        SelLength.Store(0);
    });
    SelLength.Intercept([this](int v) {
        if (v < 0) throw RunFault(FaultCode::InvalidCall);
        // The length is cut so the selection stops at the end of the text.
        SelLength.Store(std::min(v, static_cast<int>(Text().size()) - SelStart));
    });
}

std::string TextBox::SelText() const {
    return Text().substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

void TextBox::SetSelText(const std::string& text) {
    std::string t = Text();
    const auto start = static_cast<std::size_t>(SelStart());
    t.replace(start, static_cast<std::size_t>(SelLength()), text);
    // SelLength is zeroed before the new text goes through the Text interceptor, which raises
    // Change. The caret then lands after the inserted text: "abcd" with "bc" selected and "XYZ"
    // put in gives "aXYZd" with SelStart 1 + 3 = 4.
    SelLength.Store(0);
    Text = t;
    SelStart.Store(static_cast<int>(std::min(start + text.size(), Text().size())));
}

void TextBox::UserEdit(const std::string& text, int caret) {
    std::string t = text;
    // A MaxLength of 0 or less sets no limit.
    if (MaxLength > 0 && static_cast<int>(t.size()) > MaxLength) t.resize(static_cast<std::size_t>(MaxLength()));
    const int len = static_cast<int>(t.size());
    const bool changed = Text.Store(std::move(t));
    // A negative caret goes to the end of the text, and a caret past the end is clamped to it. The
    // caret moves even when the text itself is unchanged.
    SelStart.Store(caret < 0 ? len : std::min(caret, len));
    SelLength.Store(0);
    if (!changed) return;
    Refusal.Store("");
    Raise(OnChange);
}

CheckBox::CheckBox(Control& container, std::string name, int index)
    : Control(&container, ControlKind::CheckBox, std::move(name), index), Appearance(this, kButtonFace) {
    Width.Store(1215);
    Height.Store(255);
    Value.Intercept([this](int v) {
        // A value outside 0 to 2 raises InvalidCall, and Click is raised only when the stored
        // value changes.
        if (v < 0 || v > 2) throw RunFault(FaultCode::InvalidCall);
        if (Value.Store(v)) Raise(OnClick);
    });
}

void CheckBox::UserClick() {
    if (!VisibleOnForm() || !EnabledOnForm()) return;
    UserFocus();
    // A checked box becomes 0, and an unchecked or grayed box becomes 1. The assignment goes
    // through the interceptor, which raises Click.
    Value = Value == 1 ? 0 : 1;
}

OptionButton::OptionButton(Control& container, std::string name, int index)
    : Control(&container, ControlKind::OptionButton, std::move(name), index), Appearance(this, kButtonFace) {
    Width.Store(1215);
    Height.Store(255);
    Value.Intercept([this](bool v) {
        // Clearing a button stores false directly: no other button is touched and nothing is
        // raised.
        if (!v) {
            Value.Store(false);
            return;
        }
        // Only option buttons in this button's container are cleared, so each container keeps its
        // own group. They are stored rather than set, so they raise no Click.
        for (Control* c : ParentForm().Controls()) {
            if (c != this && c->Kind() == ControlKind::OptionButton && c->Container() == Container()) {
                static_cast<OptionButton*>(c)->Value.Store(false);
            }
        }
        Value.Store(true);
        Raise(OnClick);
    });
}

void OptionButton::UserClick() {
    if (!VisibleOnForm() || !EnabledOnForm()) return;
    UserFocus();
    Value = true;
}

CommandButton::CommandButton(Control& container, std::string name, int index)
    : Control(&container, ControlKind::CommandButton, std::move(name), index), Appearance(this, kButtonFace) {
    Width.Store(1215);
    Height.Store(375);
    Default.Intercept([this](bool v) {
        if (v) {
            // Every other command button on the whole form is cleared, whatever its container.
            for (Control* c : ParentForm().Controls()) {
                if (c != this && c->Kind() == ControlKind::CommandButton)
                    static_cast<CommandButton*>(c)->Default.Store(false);
            }
        }
        Default.Store(v);
    });
    Cancel.Intercept([this](bool v) {
        if (v) {
            for (Control* c : ParentForm().Controls()) {
                if (c != this && c->Kind() == ControlKind::CommandButton)
                    static_cast<CommandButton*>(c)->Cancel.Store(false);
            }
        }
        Cancel.Store(v);
    });
}

void CommandButton::UserClick() {
    if (!VisibleOnForm() || !EnabledOnForm()) return;
    UserFocus();
    Raise(OnClick);
}

Frame::Frame(Control& container, std::string name, int index)
    : Control(&container, ControlKind::Frame, std::move(name), index), Appearance(this, kButtonFace) {
    Width.Store(1815);
    Height.Store(1215);
}

LineControl::LineControl(Control& container, std::string name, int index)
    : Control(&container, ControlKind::Line, std::move(name), index) {}

Shape::Shape(Control& container, std::string name, int index)
    : Control(&container, ControlKind::Shape, std::move(name), index) {
    Width.Store(1215);
    Height.Store(1215);
}

}  // namespace kv
