#pragma once
// The view of one control: its Qt widget (or timer), made once, then brought up to date from the
// control whenever the control's revision moves. Every widget, action and timer a view makes is
// registered with the host as standing for its control, and is let go (hidden, unregistered and
// deleted later) when the view is dropped; a view never touches its control after that.

#include <QPointer>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"

class QObject;
class QWidget;

namespace kv::qt {

class FormView;
class QtHost;

class ControlView {
  public:
    ControlView(FormView& owner, Control& control);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control& TheControl() const { return control_; }
    // Whether `c` is still the control this view was made for (kind, name, index and container).
    bool Same(const Control& c) const;
    // Whether the widget still suits the control (a text box that became multi-line does not).
    virtual bool Fits() const { return true; }
    // The widget (nullptr for a timer).
    virtual QWidget* Widget() const = 0;
    // The widget the control's children go in.
    virtual QWidget* ChildParent() const { return Widget(); }
    // Labels, lines and shapes paint on their container, under its other controls.
    virtual bool Graphical() const { return false; }

    // Lets go of the registry entries now (the widgets stay until the view goes): nothing that
    // happens to them from here on reaches the control.
    void Release();

    // Writes the control's state into the widget when the control changed (or when forced).
    void Refresh(bool force);
    // Visibility (and, for a timer, whether it runs): called on every Sync.
    virtual void SyncShown();

  protected:
    // Writes every property into the widget.
    virtual void Update() = 0;
    // Registers an object made for the control; it is let go with the view.
    void Own(QObject* object);
    // The control's Left, Top, Width and Height on the widget.
    void Place(QWidget* widget) const;
    // Enabled, the focus policy and the cursor's shape: what every windowed control has.
    void UpdateCommon(QWidget* widget) const;
    QtHost& Host() const;

    FormView& owner_;
    Control& control_;

  private:
    ControlKind kind_;
    std::string name_;
    int index_;
    const Control* container_;
    std::uint64_t revision_ = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::pair<const QObject*, QPointer<QObject>>> owned_;
};

// The view of a control, its widget a child of `parent`; nullptr for menus (the form view builds
// them) and for kinds without a widget of their own.
std::unique_ptr<ControlView> MakeView(FormView& owner, Control& control, QWidget* parent);

}  // namespace kv::qt
