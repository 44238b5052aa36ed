#pragma once
// A form: a window with its controls and its life cycle.
//
// A form class of the program derives from Form and declares its controls as members in the
// order of their containers (`Label Label6{Picture1, "Label6"};`), its control arrays as
// ControlArray members, and binds its handlers in its constructor. The form keeps the list of
// its controls for the GUI, the tab order and the focus.
//
// Life cycle: Load raises Load; Show loads, puts a window that cannot be minimised by itself (no
// minimise button, a fixed dialog) back to its normal state, raises Resize on the first showing
// after a load, makes the form visible and active (Activate, after Deactivate of the form that was
// active; a form that takes no focus is never made active) and, when modal, waits in the host until
// the form is hidden or unloaded. Hide raises Deactivate when the form was active. Unload raises
// QueryUnload and Unload (either may cancel), hides the form without a Deactivate and marks it
// unloaded; the controls keep their state (a caller that wants a fresh instance makes a new form
// object).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace kv {

class Host;
class CommandButton;

enum class ShowMode { Modeless, Modal };

// Why a form is being unloaded (QueryUnload's second argument).
inline constexpr int kUnloadFromControlMenu = 0;  // the person closed the window
inline constexpr int kUnloadFromCode = 1;

// WindowState values.
inline constexpr int kWindowNormal = 0;
inline constexpr int kWindowMinimized = 1;
inline constexpr int kWindowMaximized = 2;

class Form : public Control, public Appearance {
  public:
    Form(Host& host, std::string name);
    ~Form() override;

    Host& AppHost() const { return *host_; }

    Property<std::string> Caption{this, "Caption", ""};
    Property<bool> KeyPreview{this, "KeyPreview", false};
    Property<int> WindowState{this, "WindowState", kWindowNormal};
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog.
    Property<int> BorderStyle{this, "BorderStyle", 2};
    Property<bool> ControlBox{this, "ControlBox", true};
    Property<bool> MinButton{this, "MinButton", true};
    Property<bool> MaxButton{this, "MaxButton", true};
    // Kept above the program's other windows while shown (a window that must not be covered).
    Property<bool> OnTop{this, "OnTop", false};
    // Shown beside the window the person works in, never in its place: showing it, a click on it
    // and its closing leave the active window and the control with the focus as they were, so
    // that every key typed goes on to the box it was typed for. It is shown modeless.
    Property<bool> TakesNoFocus{this, "TakesNoFocus", false};

    std::function<void()> OnLoad;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void()> OnResize;
    // Set cancel non-zero to keep the form.
    std::function<void(int& cancel, int unloadMode)> OnQueryUnload;
    std::function<void(int& cancel)> OnUnload;
    // The check of a window whose way out has one (its typed entries accepted before it goes):
    // every way out the person takes passes it (the window's own command that closes it, Esc, the
    // close box, the window system's close such as Alt+F4), before QueryUnload; false keeps the
    // window as it is. The program's own unloads do not ask it. Empty: the way out has no check.
    std::function<bool()> OnLeave;

    void Load();
    void Show(ShowMode mode = ShowMode::Modeless);
    void Hide();
    // False when QueryUnload or Unload cancelled.
    bool Unload();
    // The person leaves the window: OnLeave, then QueryUnload (with `unloadMode`) and Unload. False
    // when the window stays, at once while a warning about one of its entries is up over it.
    bool Leave(int unloadMode = kUnloadFromCode);
    // Leave for a way out that takes the person elsewhere (another window taken, the program
    // minimised or ended): a window that stays is shown and made active again, so that the person
    // is taken back to what it says; under its warning it stays as it is. False when it stays.
    bool LeaveOrComeBack();
    // While a warning about one of the form's entries is up over it (see `UnderWarning`), the form
    // is not left.
    bool WarnedOver() const { return warnings_ > 0; }
    // Holds the form under a warning for its lifetime.
    class UnderWarning {
      public:
        explicit UnderWarning(Form& form) : form_(form) { ++form_.warnings_; }
        ~UnderWarning() { --form_.warnings_; }
        UnderWarning(const UnderWarning&) = delete;
        UnderWarning& operator=(const UnderWarning&) = delete;

      private:
        Form& form_;
    };
    bool Loaded() const { return loaded_; }
    // True while the form is shown modally.
    bool ShownModal() const { return modal_; }

    // The controls in the order they were created (later ones lie above earlier ones).
    const std::vector<Control*>& Controls() const { return controls_; }
    // Changes when controls are added or removed.
    std::uint64_t StructureRevision() const { return structure_; }
    // Changes when anything on the form changes (a property, list content, a drawing, the focus).
    std::uint64_t Changes() const { return changes_; }
    Control* FindControl(std::string_view name, int index = -1) const;
    // The controls that take part in the tab order, by TabIndex.
    const std::vector<Control*>& TabOrder() const { return tab_order_; }

    Control* ActiveControl() const { return active_control_; }
    // Moves the focus to the next (or previous) control in tab order that can take it, as Tab and
    // Shift+Tab do; false when there is none.
    bool FocusNext(bool backward = false);
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    // What the person (or the window system) does to the window.
    void UserActivate();
    // The close box: Leave with kUnloadFromControlMenu; nothing while the form is disabled (it
    // takes no input) or has no control box.
    bool UserClose();
    void UserResize(double width, double height);
    // The window system minimised, maximised or restored the window; nothing while the form is not
    // loaded or not shown.
    void UserSetWindowState(int state);

    // For the host: raise the activation events.
    void RaiseActivate() { Raise(OnActivate); }
    void RaiseDeactivate() { Raise(OnDeactivate); }

  private:
    friend class Control;
    void Register(Control& c);
    void Unregister(Control& c);
    void MoveInTabOrder(Control& c, int position);
    void Renumber();
    void NoteChange() { ++changes_; }
    void Focus(Control* c);
    bool TryUnload(int mode);
    void ResizeChanged();

    Host* host_;
    std::vector<Control*> controls_;
    std::vector<Control*> tab_order_;
    Control* active_control_ = nullptr;
    std::uint64_t structure_ = 0;
    std::uint64_t changes_ = 0;
    bool loaded_ = false;
    bool resized_since_load_ = false;
    bool modal_ = false;
    int warnings_ = 0;
};

}  // namespace kv
