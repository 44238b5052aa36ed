#include "platform/qt/form_view.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/controls.h"
#include "platform/qt/control_views.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/widgets.h"
#include "platform/screen_metrics.h"

namespace kv::qt {
namespace {

// The object name of a box's refusal note.
constexpr const char* kRefusalNoteName = "kvRefusalNote";

// A shortcut as the program writes it ("Ctrl+N", "F5", "Shift+Del", "Alt+Bksp") in Qt's terms.
QKeySequence ShortcutOf(const std::string& text) {
    QString s = ToQt(text);
    s.replace(QLatin1String("Bksp"), QLatin1String("Backspace"), Qt::CaseInsensitive);
    return QKeySequence::fromString(s, QKeySequence::PortableText);
}

// The window system's frame around a window: its own when it has been shown, else that of another
// window on the screen with a frame like it (a window not yet shown has none to measure), else none.
QMargins FrameMarginsFor(const QWidget& window) {
    auto margins = [](const QWidget& w) {
        const QRect inner = w.geometry();
        const QRect outer = w.frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window.testAttribute(Qt::WA_WState_Created) && window.frameGeometry() != window.geometry())
        return margins(window);
    const bool frameless = window.windowFlags().testFlag(Qt::FramelessWindowHint);
    QMargins best;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || other->isMinimized() || other->isMaximized()) continue;
        if (other->windowFlags().testFlag(Qt::FramelessWindowHint) != frameless) continue;
        const QMargins m = margins(*other);
        if (m.top() > best.top()) best = m;
    }
    return best;
}

Qt::WindowFlags FlagsOf(const Form& form) {
    const int border = form.BorderStyle;
    // A window that cannot be minimised by itself is a dialog of the window it belongs to: the
    // window system keeps it above that one (it keeps a window of its own type wherever the
    // person clicks).
    Qt::WindowFlags flags = border == 3 || !form.MinButton ? Qt::Dialog : Qt::Window;
    // A window beside the one the person works in: kept above its owner, and never given the
    // keyboard by the window system.
    if (form.TakesNoFocus) flags = Qt::Tool | Qt::WindowDoesNotAcceptFocus;
    if (form.OnTop) flags |= Qt::WindowStaysOnTopHint;
    if (border == 0) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint;
    // Without a control box and a caption there is nothing to show in a title bar: the window has
    // none, and so no close button that a window manager might add to it.
    if (!form.ControlBox && form.Caption().empty()) return flags;
    flags |= Qt::WindowTitleHint;
    if (form.ControlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (border != 3 && form.MinButton) flags |= Qt::WindowMinimizeButtonHint;
        if (border != 3 && form.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

}  // namespace

FormView::FormView(QtHost& host, Form& form) : host_(host), form_(form), window_(new FormWindow(host)) {
    surface_ = new FormSurface(host, window_);
    window_->setCentralWidget(surface_);
    host_.Register(window_, &form_);
    host_.Register(surface_, &form_);
}

FormView::~FormView() {
    // The form may be gone already: first nothing may lead to it or its controls any more, then
    // the widgets go (hiding them moves the focus about, which must reach nobody).
    QtHost::UpdateScope scope(host_);
    host_.Unregister(window_);
    host_.Unregister(surface_);
    for (auto& view : views_) view->Release();
    ClearMenus();
    if (window_ != nullptr) window_->hide();
    // Children before their containers.
    while (!views_.empty()) views_.pop_back();
    by_control_.clear();
    if (window_ != nullptr) window_->deleteLater();
}

QWidget* FormView::Surface() const { return surface_; }

QWidget* FormView::WidgetOf(const Control& control) const {
    if (&control == &form_) return window_;
    const ControlView* view = ViewOf(control);
    return view != nullptr ? view->Widget() : nullptr;
}

ControlView* FormView::ViewOf(const Control& control) const {
    auto it = by_control_.find(&control);
    return it == by_control_.end() ? nullptr : it->second;
}

QWidget* FormView::ChildParent(const Control& container) const {
    if (&container == &form_) return surface_;
    const ControlView* view = ViewOf(container);
    if (view != nullptr && view->ChildParent() != nullptr) return view->ChildParent();
    return surface_;
}

void FormView::Sync(const std::set<const Control*>& touched) {
    if (window_ == nullptr) return;
    bool acted = touched.count(&form_) > 0;
    for (const Control* c : touched) acted = acted || by_control_.count(c) > 0;
    const bool structural = form_.StructureRevision() != structure_;
    if (!structural && !acted && form_.Changes() == changes_) return;

    QtHost::UpdateScope scope(host_);
    bool rebuild = structural;
    for (std::size_t i = 0; !structural && i < views_.size(); ++i) {
        // A control that needs another kind of widget now gets its view made again.
        if (!views_[i]->Fits()) rebuild = true;
    }
    if (rebuild) SyncStructure();
    changes_ = form_.Changes();
    SyncMenus(rebuild);
    notes_placed_ = PlaceRefusalNotes(form_, ScreenTextMetrics());
    SyncWindow();
    for (auto& view : views_) view->Refresh(touched.count(&view->TheControl()) > 0);
    for (auto& view : views_) view->SyncShown();
    SyncNotes();
    SyncFocus();
}

void FormView::SyncStructure() {
    structure_ = form_.StructureRevision();
    std::unordered_map<const Control*, std::unique_ptr<ControlView>> old;
    for (auto& view : views_) {
        const Control* key = &view->TheControl();
        old.emplace(key, std::move(view));
    }
    views_.clear();
    by_control_.clear();
    std::vector<std::unique_ptr<ControlView>> dropped;
    for (Control* c : form_.Controls()) {
        if (c == &form_ || c->Kind() == ControlKind::Menu) continue;
        QWidget* parent = ChildParent(*c->Container());
        std::unique_ptr<ControlView> view;
        auto it = old.find(c);
        if (it != old.end()) {
            // The address is one of the form's controls now, so the view may look at it.
            QWidget* w = it->second->Widget();
            if (it->second->Same(*c) && it->second->Fits() && (w == nullptr || w->parentWidget() == parent)) {
                view = std::move(it->second);
            } else {
                dropped.push_back(std::move(it->second));
            }
            old.erase(it);
        }
        if (!view) view = MakeView(*this, *c, parent);
        if (!view) continue;
        by_control_[c] = view.get();
        views_.push_back(std::move(view));
    }
    // Views of controls that are gone (their controls are not touched again).
    for (auto& [control, view] : old) dropped.push_back(std::move(view));
    while (!dropped.empty()) dropped.pop_back();
    Restack();
}

void FormView::Restack() {
    for (auto& view : views_) {
        if (view->Graphical() && view->Widget() != nullptr) view->Widget()->raise();
    }
    for (auto& view : views_) {
        if (!view->Graphical() && view->Widget() != nullptr) view->Widget()->raise();
    }
}

void FormView::SyncWindow() {
    const std::uint64_t revision = form_.Revision();
    const bool changed = revision != form_revision_;
    form_revision_ = revision;
    FormWindow& w = *window_;

    if (changed) {
        const Qt::WindowFlags flags = FlagsOf(form_);
        if (w.windowFlags() != flags) {
            const bool shown = w.isVisible();
            w.setWindowFlags(flags);
            if (shown) w.show();
        }
        if (w.testAttribute(Qt::WA_ShowWithoutActivating) != form_.TakesNoFocus()) {
            w.setAttribute(Qt::WA_ShowWithoutActivating, form_.TakesNoFocus());
        }
        const QString title = ToQt(form_.Caption);
        if (w.windowTitle() != title) w.setWindowTitle(title);
        surface_->SetBack(form_.BackColor);
        const QFont font = ToQFont(form_.Font());
        if (surface_->font() != font) surface_->setFont(font);
    }

    // The room the window adds beside and below the form's inside for the notes that found none on
    // it: the form's inside keeps its size.
    const QMargins added(0, 0, host_.Pixels(notes_placed_.addedWidth), host_.Pixels(notes_placed_.addedHeight));
    if (w.contentsMargins() != added) w.setContentsMargins(added);
    // Size: the client area; a window in its normal state only.
    if (!w.isMinimized() && !w.isMaximized()) {
        const int cw = std::max(1, host_.Pixels(form_.Width));
        const int ch = std::max(1, host_.Pixels(form_.Height));
        const QMenuBar* bar = qobject_cast<QMenuBar*>(w.menuWidget());
        const int menu = bar != nullptr && !bar->isHidden() ? bar->sizeHint().height() : 0;
        const QSize total(cw + added.right(), ch + menu + added.bottom());
        const bool fixed = form_.BorderStyle == 1 || form_.BorderStyle == 3;
        if (fixed) {
            if (w.minimumSize() != total || w.maximumSize() != total) w.setFixedSize(total);
        } else if (w.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
            w.setMinimumSize(0, 0);
            w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        if (surface_->size() != QSize(cw, ch) || w.size() != total) w.resize(total);
        const QPoint at(host_.Pixels(form_.Left), host_.Pixels(form_.Top));
        if (w.isVisible()) {
            if (at != asked_place_) {
                if (w.pos() != at) MoveTo(at);
                asked_place_ = at;
            } else if (w.pos() != at) {
                // The window stands where the window system put it, which the form did not hear of
                // (it placed the window while the windows were being written to): it stays there, and
                // the form's place follows it, no event.
                asked_place_ = w.pos();
                form_.Left.Store(asked_place_.x() * host_.TwipsPerPixel());
                form_.Top.Store(asked_place_.y() * host_.TwipsPerPixel());
            }
        }
    }
    if (changed && w.isVisible()) {
        const int state = form_.WindowState;
        if (state == kWindowMinimized && !w.isMinimized()) {
            w.showMinimized();
        } else if (state == kWindowMaximized && (!w.isMaximized() || w.isMinimized())) {
            // A window minimised from its maximised state is still maximised underneath.
            w.showMaximized();
        } else if (state == kWindowNormal && (w.isMinimized() || w.isMaximized())) {
            w.showNormal();
        }
    }
}

void FormView::SyncNotes() {
    const std::vector<RefusalNote>& placed = notes_placed_.notes;
    while (notes_.size() < placed.size()) {
        auto* note = new QLabel(window_);
        note->setObjectName(QString::fromLatin1(kRefusalNoteName));
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(false);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        note->setFocusPolicy(Qt::NoFocus);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        notes_.emplace_back(note);
    }
    const QFont font = ToQFont(NoteFont(form_));
    const int padding = std::max(0, host_.Pixels(kNotePadding) - 1);
    const QString look =
        QStringLiteral("QLabel { background: #ffffe1; color: #800000; border: 1px solid #800000; padding: %1px; }")
            .arg(padding);
    // The form's inside on the window, below its menu bar.
    const QPoint inside = surface_->pos();
    for (std::size_t i = 0; i < notes_.size(); ++i) {
        QLabel* note = notes_[i];
        if (note == nullptr) continue;
        if (i >= placed.size()) {
            if (!note->isHidden()) note->hide();
            continue;
        }
        const RefusalNote& n = placed[i];
        QStringList lines;
        // Broken where the note's width breaks them, and nowhere else.
        for (const std::string& line : n.lines) lines << ToQt(line);
        const QString text = lines.join(QLatin1Char('\n'));
        if (note->text() != text) note->setText(text);
        if (note->font() != font) note->setFont(font);
        if (note->styleSheet() != look) note->setStyleSheet(look);
        const int left = host_.Pixels(n.area.left);
        const int top = host_.Pixels(n.area.top);
        const QRect r(inside + QPoint(left, top),
                      QSize(host_.Pixels(n.area.Right()) - left, host_.Pixels(n.area.Bottom()) - top));
        if (note->geometry() != r) note->setGeometry(r);
        note->show();
        note->raise();
    }
}

void FormView::ShowWindow(ShowMode mode) {
    if (window_ == nullptr) return;
    Sync();
    QtHost::UpdateScope scope(host_);
    FormWindow& w = *window_;
    const Qt::WindowModality modality = mode == ShowMode::Modal ? Qt::ApplicationModal : Qt::NonModal;
    if (w.windowModality() != modality) {
        if (w.isVisible()) w.hide();
        w.setWindowModality(modality);
    }
    if (!w.isVisible()) {
        if (form_.WindowState == kWindowNormal) {
            PlaceOnScreen();
        } else {
            MoveTo(QPoint(host_.Pixels(form_.Left), host_.Pixels(form_.Top)));
        }
    }
    switch (form_.WindowState) {
        case kWindowMinimized: w.showMinimized(); break;
        case kWindowMaximized: w.showMaximized(); break;
        default:
            // A window that went minimised (or maximised) when it was last up opens as the form asks.
            if ((w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) != 0) {
                w.showNormal();
            } else {
                w.show();
            }
            break;
    }
    w.raise();
    if (!form_.TakesNoFocus) w.activateWindow();
}

void FormView::PlaceOnScreen() {
    FormWindow& w = *window_;
    QPoint at(host_.Pixels(form_.Left), host_.Pixels(form_.Top));
    const QScreen* screen = at == QPoint(0, 0) ? nullptr : QGuiApplication::screenAt(at);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        MoveTo(at);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMarginsFor(w);
    // A window larger than the room the screen leaves is made smaller first; the form hears of its
    // new size as of one the person gave it, so that it lays out its controls again.
    const int roomWidth = area.width() - frame.left() - frame.right();
    const int roomHeight = area.height() - frame.top() - frame.bottom();
    // (The form's own size: the window's inside is laid out only once it shows.)
    const int width = std::max(1, host_.Pixels(form_.Width));
    const int height = std::max(1, host_.Pixels(form_.Height));
    const int menu = std::max(0, w.height() - height);
    if (width > roomWidth || height + menu > roomHeight) {
        const int cw = std::max(1, std::min(width, roomWidth));
        const int ch = std::max(1, std::min(height, roomHeight - menu));
        const double twips = host_.TwipsPerPixel();
        form_.UserResize(cw * twips, ch * twips);
        Sync();
    }
    const int outerWidth = w.width() + frame.left() + frame.right();
    const int outerHeight = w.height() + frame.top() + frame.bottom();
    if (at == QPoint(0, 0)) {
        // A form with no place of its own opens in the middle of the screen.
        at = area.center() - QPoint(outerWidth / 2, outerHeight / 2);
    }
    // The whole window, its frame included, lies in the room the screen leaves.
    at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - outerWidth)));
    at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - outerHeight)));
    // The form's position is where the window went.
    if (host_.Pixels(form_.Left) != at.x()) form_.Left.Store(at.x() * host_.TwipsPerPixel());
    if (host_.Pixels(form_.Top) != at.y()) form_.Top.Store(at.y() * host_.TwipsPerPixel());
    MoveTo(at);
}

void FormView::MoveTo(const QPoint& at) {
    asked_place_ = at;
    window_->move(at);
}

void FormView::HideWindow() {
    if (window_ == nullptr) return;
    QtHost::UpdateScope scope(host_);
    window_->hide();
    if (window_->windowModality() != Qt::NonModal) window_->setWindowModality(Qt::NonModal);
}

namespace {

// Closes its menu once the menu has been shown: the close is queued behind the show, so the menu
// bar has finished opening the list before it goes. (A list that a menu title's Click left to open
// after a window of its own would otherwise stay dropped down, to take the person's next click.)
class CloseWhenShown final : public QObject {
  public:
    explicit CloseWhenShown(QMenu* menu) : QObject(menu) {
        setObjectName(Name());
        menu->installEventFilter(this);
    }
    static QString Name() { return QStringLiteral("kv-close-when-shown"); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* menu = static_cast<QMenu*>(watched);
            QMetaObject::invokeMethod(
                menu, [menu] { menu->close(); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

// Lets go of a menu entry's action and menu (the menu may be open: it goes when it can).
void DropMenuEntry(QtHost& host, QAction* action, QMenu* submenu, QMenuBar* bar) {
    if (action != nullptr) {
        host.Unregister(action);
        action->disconnect();
        for (QObject* user : action->associatedObjects()) {
            if (auto* w = qobject_cast<QWidget*>(user)) w->removeAction(action);
        }
        if (bar != nullptr) bar->removeAction(action);
        if (submenu == nullptr) action->deleteLater();
    }
    if (submenu != nullptr) {
        host.Unregister(submenu);
        submenu->disconnect();
        submenu->deleteLater();
    }
}

}  // namespace

void FormView::ClearMenus() {
    QMenuBar* bar = window_ != nullptr ? qobject_cast<QMenuBar*>(window_->menuWidget()) : nullptr;
    for (MenuEntry& entry : menus_) DropMenuEntry(host_, entry.action, entry.submenu, bar);
    menus_.clear();
}

void FormView::BuildMenus() {
    // Entries whose menu is still there, in the same place and of the same kind (with items or
    // without), stay, so that a menu the person has open is not taken away while its Click adds
    // items to it; the others are made or dropped.
    std::vector<Menu*> all;
    for (Control* c : form_.Controls()) {
        if (c->Kind() == ControlKind::Menu) all.push_back(static_cast<Menu*>(c));
    }
    std::unordered_map<const Control*, MenuEntry> old;
    for (MenuEntry& entry : menus_) old.emplace(entry.menu, entry);
    menus_.clear();
    QMenuBar* bar = qobject_cast<QMenuBar*>(window_->menuWidget());
    if (all.empty()) {
        for (auto& [control, entry] : old) DropMenuEntry(host_, entry.action, entry.submenu, bar);
        if (bar != nullptr) bar->hide();
        return;
    }
    if (bar == nullptr) bar = window_->menuBar();

    std::unordered_map<const Control*, QMenu*> submenus;
    std::unordered_map<QWidget*, QList<QAction*>> order;
    QtHost* host = &host_;
    for (Menu* m : all) {
        const bool hasItems = !m->Items().empty();
        QWidget* into = bar;
        if (m->Container() != &form_) {
            auto it = submenus.find(m->Container());
            if (it == submenus.end()) continue;  // an item of a menu that is not one of this form's
            into = it->second;
        }
        MenuEntry entry{m, std::numeric_limits<std::uint64_t>::max(), nullptr, nullptr};
        auto kept = old.find(m);
        if (kept != old.end() && kept->second.action != nullptr && (kept->second.submenu != nullptr) == hasItems) {
            entry.action = kept->second.action;
            entry.submenu = kept->second.submenu;
            old.erase(kept);
        } else if (hasItems) {
            auto* menu = new QMenu(window_);
            entry.submenu = menu;
            entry.action = menu->menuAction();
            host_.Register(menu, m);
            // Opening a menu is its Click: the program sets its items up there. A Click that opened
            // a window (the results window's File opens its export dialog) drops nothing down: the
            // list would be left open after that window, to take the person's next click or key.
            QObject::connect(menu, &QMenu::aboutToShow, menu, [host, menu] {
                delete menu->findChild<QObject*>(CloseWhenShown::Name(), Qt::FindDirectChildrenOnly);
                const std::uint64_t opened = host->WindowsOpened();
                host->Act<Menu>(menu, [](Menu& item) { item.UserClick(); });
                if (host->WindowsOpened() != opened) new CloseWhenShown(menu);
            });
        } else {
            auto* action = new QAction(window_);
            entry.action = action;
            // The command runs once the menu has closed and its window has the activation back, so
            // a window the command opens is not deactivated by the menu's closing.
            QObject::connect(
                action, &QAction::triggered, action,
                [host, action] { host->Act<Menu>(action, [](Menu& item) { item.UserClick(); }); },
                Qt::QueuedConnection);
        }
        if (entry.submenu != nullptr) submenus[m] = entry.submenu;
        host_.Register(entry.action, m);
        entry.action->setShortcutContext(Qt::WindowShortcut);
        order[into].append(entry.action);
        menus_.push_back(entry);
    }
    for (auto& [control, entry] : old) DropMenuEntry(host_, entry.action, entry.submenu, bar);
    // Each menu's items in the order of the form's menus.
    order.try_emplace(bar);
    for (auto& [menu, actions] : order) {
        if (menu->actions() == actions) continue;
        for (QAction* a : menu->actions()) menu->removeAction(a);
        menu->addActions(actions);
    }
    for (auto& [control, menu] : submenus) {
        if (order.find(menu) == order.end()) {
            for (QAction* a : menu->actions()) menu->removeAction(a);
        }
    }
}

void FormView::SyncMenus(bool force) {
    std::vector<std::pair<const Control*, const Control*>> shape;
    for (const Control* c : form_.Controls()) {
        if (c->Kind() == ControlKind::Menu) shape.emplace_back(c, c->Container());
    }
    if (force || shape != menu_shape_) {
        menu_shape_ = shape;
        BuildMenus();
    }
    if (menus_.empty()) return;
    bool anyShown = false;
    for (MenuEntry& entry : menus_) {
        const auto& m = static_cast<const Menu&>(*entry.menu);
        if (m.Container() == &form_ && m.Visible) anyShown = true;
        if (entry.action == nullptr || entry.revision == m.Revision()) continue;
        entry.revision = m.Revision();
        QAction& a = *entry.action;
        a.setSeparator(m.IsSeparator());
        if (!m.IsSeparator()) a.setText(ToQt(m.Caption));
        const QKeySequence shortcut = ShortcutOf(m.Shortcut);
        if (a.shortcut() != shortcut) a.setShortcut(shortcut);
        a.setCheckable(m.Checked);
        a.setChecked(m.Checked);
        a.setEnabled(m.Enabled);
        a.setVisible(m.Visible);
    }
    if (auto* bar = qobject_cast<QMenuBar*>(window_->menuWidget())) bar->setVisible(anyShown);
}

void FormView::SyncFocus() {
    const Control* active = form_.ActiveControl();
    QWidget* w = active != nullptr ? WidgetOf(*active) : nullptr;
    // A control that stayed active while it was hidden lost the widget focus when its widget went;
    // once it shows again it takes the focus back (within the active window only).
    const QWidget* holder = QApplication::focusWidget();
    const bool lost = w != nullptr && window_->isActiveWindow() && w->isVisible() && holder != w &&
                      !(holder != nullptr && w->isAncestorOf(holder));
    if (active == focus_ && !lost) return;
    focus_ = active;
    if (active == nullptr) return;
    if (w != nullptr && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv::qt
