#pragma once
// The base of every control of the headless control model.
//
// A control belongs to one form and lies in a container (the form itself, a frame, a picture box,
// a tab strip; a menu item's container is its parent menu). Its geometry is in twips in its
// container's coordinates. Its state is held in properties (property.h); its event handlers are
// the form's functions, assigned to the On... members; and what the person does reaches it
// through the User... functions, which the GUI calls (and tests call in its place). After each
// User... call the GUI compares revisions and shows what changed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/color.h"
#include "platform/property.h"
#include "platform/text_metrics.h"

namespace kv {

class Form;

enum class ControlKind {
    Form,
    Label,
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    Grid,
    PictureBox,
    HScrollBar,
    VScrollBar,
    SpinButton,
    TabStrip,
    Timer,
    Menu,
    DriveListBox,
    DirListBox,
    FileListBox,
    Line,
    Shape,
};

const char* KindName(ControlKind kind);

class Control : public PropertyOwner {
  public:
    ~Control() override;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    // The element's index in its control array; -1 when the control is not an array element.
    int Index() const { return index_; }
    // "Label1(3)" for an array element, else the name.
    std::string FullName() const;
    // The container; nullptr for a form.
    Control* Container() const { return container_; }
    Form& ParentForm() const { return *form_; }

    Property<double> Left{this, "Left", 0.0};
    Property<double> Top{this, "Top", 0.0};
    Property<double> Width{this, "Width", 0.0};
    Property<double> Height{this, "Height", 0.0};
    Property<bool> Visible{this, "Visible", true};
    Property<bool> Enabled{this, "Enabled", true};
    // The place in the form's tab order. Setting it moves the control to that place and renumbers
    // the others, as the platform does; a value past the end puts it last.
    Property<int> TabIndex{this, "TabIndex", 0};
    Property<bool> TabStop{this, "TabStop", true};

    // Handlers (not every kind raises every event).
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;
    // A handler sets the code to 0 to swallow the key.
    std::function<void(int& keyCode, int shift)> OnKeyDown;
    std::function<void(int& keyCode, int shift)> OnKeyUp;
    std::function<void(int& keyAscii)> OnKeyPress;
    // Coordinates in the control's scale (twips, or a picture box's user scale).
    std::function<void(int button, int shift, double x, double y)> OnMouseDown;
    std::function<void(int button, int shift, double x, double y)> OnMouseMove;
    std::function<void(int button, int shift, double x, double y)> OnMouseUp;

    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});
    // Gives the control the focus: LostFocus of the control that had it, then GotFocus of this
    // one. Invalid procedure call when the control cannot take the focus now (hidden, disabled,
    // or its form not shown).
    void SetFocus();
    bool HasFocus() const;
    // Whether the control and all its containers are visible (on its form, whether or not the form
    // is shown) / enabled (the form included: a disabled form takes no input).
    bool VisibleOnForm() const;
    bool EnabledOnForm() const;
    // Whether this kind of control can take the focus at all.
    virtual bool Focusable() const { return false; }
    // Whether SetFocus would succeed now.
    bool CanFocusNow() const;
    // Whether the control takes part in the tab order (menus, timers, lines and shapes do not).
    bool InTabOrder() const;

    // What the person does. Each raises the events the platform raises for it, in its order.
    virtual void UserClick();
    virtual void UserDblClick();
    // The control receives the focus (a click into it, or the GUI's own focus change).
    void UserFocus();
    // A key goes down in this control: Tab and Shift+Tab move the focus (unless the control takes
    // them); Enter and Esc press the form's default and cancel buttons; otherwise the form's KeyDown
    // runs first when its KeyPreview is on, then the control's. Returns the key code left after the
    // handlers (0 when swallowed), so the GUI knows whether to let the key through.
    int UserKeyDown(int keyCode, int shift);
    // A character is typed (after KeyDown): the form's KeyPress first with KeyPreview, then the
    // control's. Returns the character left (0 when swallowed).
    int UserKeyPress(int keyAscii);
    int UserKeyUp(int keyCode, int shift);
    // Mouse events with the position in twips from the control's top-left corner; the control
    // turns it into its own scale.
    virtual void UserMouseDown(int button, int shift, double xTwips, double yTwips);
    virtual void UserMouseMove(int button, int shift, double xTwips, double yTwips);
    virtual void UserMouseUp(int button, int shift, double xTwips, double yTwips);

    // Whether Enter belongs to the control (a multi-line text box) rather than to the default button.
    virtual bool WantsReturn() const { return false; }
    // Whether Tab and Shift+Tab belong to the control: they reach its KeyDown, as any other key does,
    // instead of moving the focus (a cell editor that moves to the next or previous cell on them).
    bool TakesTab() const { return takes_tab_; }
    void SetTakesTab(bool takes) { takes_tab_ = takes; }
    // Whether a child of this container shows (a tab strip shows only the controls of its
    // selected tab).
    virtual bool ShowsChild(const Control&) const { return true; }

    // A position in twips from the top-left corner in the control's scale.
    virtual std::pair<double, double> FromTwips(double xTwips, double yTwips) const { return {xTwips, yTwips}; }

  protected:
    // For a control: its container (which gives the form). For a form: nullptr.
    Control(Control* container, ControlKind kind, std::string name, int index);
    void SetForm(Form* form) { form_ = form; }
    void Changed() override;
    static void Raise(const std::function<void()>& handler) {
        if (handler) handler();
    }

  private:
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_;
    Form* form_ = nullptr;
    bool takes_tab_ = false;
};

// Colours and font of the controls that show text.
class Appearance {
  public:
    Property<Color> ForeColor;
    Property<Color> BackColor;
    Property<std::string> FontName;
    Property<double> FontSize;
    Property<bool> FontBold;
    Property<bool> FontItalic;
    Property<bool> FontUnderline;

    FontSpec Font() const;
    void SetFont(const FontSpec& font);

  protected:
    Appearance(PropertyOwner* owner, Color back);
    ~Appearance() = default;
};

}  // namespace kv
