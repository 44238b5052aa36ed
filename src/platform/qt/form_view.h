#pragma once
// The window of one form and the widgets of its controls, kept in step with the control model.
//
// Sync() brings the window up to date: when controls were added or removed it makes and drops
// their views (a view stays with its control as long as the control is there); then every view
// whose control changed since the last Sync writes the control's state into its widget;
// visibility (a control shows when it and its containers are visible and, on a tab strip, its tab
// is selected), the menus, the timers and the focus follow. Geometry is in twips, 1440 per inch of
// the screen's logical resolution (15 twips a pixel at 96 dots per inch). The form's Width and
// Height are its client area below the menu bar (the window system adds its frame around it).
//
// Controls that paint on their container (labels, lines, shapes) lie under the container's other
// controls, as on the platform; otherwise later controls lie on top of earlier ones.

#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/form.h"
#include "platform/refusal_notes.h"

class QAction;
class QLabel;
class QMenu;
class QObject;
class QTimer;
class QWidget;

namespace kv::qt {

class FormSurface;
class FormWindow;
class QtHost;
class ControlView;

class FormView {
  public:
    FormView(QtHost& host, Form& form);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    Form& TheForm() const { return form_; }
    FormWindow* Window() const { return window_; }
    QWidget* Surface() const;
    QtHost& Host() const { return host_; }

    // `touched`: controls the person just acted on; their widgets are rewritten even when the model
    // did not change (a widget may have changed itself in a way the model refused).
    void Sync(const std::set<const Control*>& touched = {});
    void ShowWindow(ShowMode mode);
    void HideWindow();

    QWidget* WidgetOf(const Control& control) const;
    ControlView* ViewOf(const Control& control) const;
    // The structure revision of the form that the views were made for.
    const std::uint64_t& KnownStructure() const { return structure_; }
    // The widget a control's children are placed in.
    QWidget* ChildParent(const Control& container) const;

  private:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
    void SyncStructure();
    void SyncWindow();
    void SyncMenus(bool force);
    void SyncFocus();
    void Restack();
    // The notes of the boxes whose entries were refused, where `notes_placed_` puts them, on the
    // window above its controls.
    void SyncNotes();
    // Before a window opens: makes it no larger than the screen's available area leaves room for,
    // frame included, and moves it (centred when the form has no place of its own) so that all of
    // it lies in that area; the form's size and place follow.
    void PlaceOnScreen();
    // Moves the window to `at` (in pixels) and records it as the place the form last asked for.
    void MoveTo(const QPoint& at);
    void BuildMenus();
    void ClearMenus();

    QtHost& host_;
    Form& form_;
    QPointer<FormWindow> window_;
    FormSurface* surface_ = nullptr;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const Control*, ControlView*> by_control_;
    std::uint64_t structure_ = kNever;
    std::uint64_t changes_ = kNever;
    std::uint64_t form_revision_ = kNever;
    const Control* focus_ = nullptr;
    RefusalNotes notes_placed_;
    // The place, in pixels, that the form last asked its window to go to: a window is moved only
    // when the form asks for another place, so that one made larger or smaller (for its notes)
    // stays where it stands, wherever the window system put it.
    QPoint asked_place_;
    std::vector<QPointer<QLabel>> notes_;

    // The menus: one action per menu item, and a menu for each item that has items of its own.
    struct MenuEntry {
        const Control* menu;
        std::uint64_t revision;
        QPointer<QAction> action;
        QPointer<QMenu> submenu;
    };
    std::vector<MenuEntry> menus_;
    std::vector<std::pair<const Control*, const Control*>> menu_shape_;
};

}  // namespace kv::qt
