#include "platform/qt/qt_host.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/clear_place.h"
#include "platform/controls.h"
#include "platform/null_host.h"
#include "platform/qt/control_views.h"
#include "platform/qt/display_painter.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_text_metrics.h"
#include "platform/qt/viewer_query.h"
#include "platform/qt/widgets.h"
#include "platform/run_fault.h"
#include "platform/screen_metrics.h"

namespace kv::qt {
namespace {

QMessageBox::StandardButton StandardButtonOf(MsgAnswer answer) {
    switch (answer) {
        case MsgAnswer::Ok: return QMessageBox::Ok;
        case MsgAnswer::Cancel: return QMessageBox::Cancel;
        case MsgAnswer::Abort: return QMessageBox::Abort;
        case MsgAnswer::Retry: return QMessageBox::Retry;
        case MsgAnswer::Ignore: return QMessageBox::Ignore;
        case MsgAnswer::Yes: return QMessageBox::Yes;
        case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// "Text (*.txt)|*.txt|All Files (*.*)|*.*" as Qt's name filters: each description with its own
// patterns in brackets ("*.*" is every file here, with or without a dot).
QStringList NameFilters(const std::string& filter) {
    QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const qsizetype bracket = description.lastIndexOf(QLatin1Char('('));
        if (bracket > 0 && description.endsWith(QLatin1Char(')'))) description = description.left(bracket).trimmed();
        QStringList patterns;
        for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        out << description + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

// Whether `owner` may own `window`: never a window that `window` owns, directly or through the
// windows between them, nor the window itself. Qt and the window system follow a window's owners up
// (which windows a modal one blocks, where a click goes): an owner that came round again would
// never let them end. (The walk is bounded all the same.)
bool MayOwn(const QWidget* owner, const QWidget* window) {
    const QWindow* own = window != nullptr ? window->windowHandle() : nullptr;
    const QWindow* w = owner != nullptr ? owner->windowHandle() : nullptr;
    for (int steps = 0; w != nullptr && steps < 256; ++steps, w = w->transientParent()) {
        if (w == own) return false;
    }
    return true;
}

double HiMetricOfPixels(int pixels, double twipsPerPixel) { return pixels * twipsPerPixel * 2540.0 / 1440.0; }

// Message texts shown as plain text, never as markup.
void PlainLabels(QWidget& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

}  // namespace

QtHost::QtHost() {
    double dpi = 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInchY();
    if (!(dpi > 0)) dpi = 96;
    twips_per_pixel_ = 1440.0 / dpi;
    screen_metrics_ = std::make_unique<QtTextMetrics>(dpi);
    SetScreenTextMetrics(screen_metrics_.get());
    qApp->installEventFilter(this);
    // Whatever changed the controls outside an event of the person shows before the program waits.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { SyncAll(); });
    }
}

QtHost::~QtHost() {
    SetScreenTextMetrics(nullptr);
    qApp->removeEventFilter(this);
    if (busy_) QGuiApplication::restoreOverrideCursor();
    views_.clear();
    // What the views let go of is deleted now, while the application is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int QtHost::Pixels(double twips) const {
    const double px = std::nearbyint(twips / twips_per_pixel_);
    if (!(std::fabs(px) < 1e6)) return px > 0 ? 1000000 : -1000000;
    return static_cast<int>(px);
}

const TextMetrics& QtHost::ScreenMetrics() const { return *screen_metrics_; }

QtPrinter& QtHost::QtSystemPrinter() {
    if (!printer_) printer_ = std::make_unique<QtPrinter>(*this);
    return *printer_;
}

Printer& QtHost::SystemPrinter() { return QtSystemPrinter(); }

// ---- Registry

void QtHost::Register(const QObject* object, Control* control) {
    if (object == nullptr) return;
    const bool fresh = registry_.find(object) == registry_.end();
    registry_[object] = control;
    if (fresh) connect(object, &QObject::destroyed, this, [this, object] { registry_.erase(object); });
}

void QtHost::Unregister(const QObject* object) { registry_.erase(object); }

Control* QtHost::FormOfWindow(const QWidget* window) const {
    auto it = registry_.find(window);
    if (it == registry_.end() || it->second->Kind() != ControlKind::Form) return nullptr;
    return it->second;
}

Control* QtHost::ControlOf(const QObject* source) const {
    for (const QObject* o = source; o != nullptr; o = o->parent()) {
        auto it = registry_.find(o);
        if (it != registry_.end()) return it->second;
    }
    return nullptr;
}

FormView* QtHost::ViewOf(const Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second.get();
}

FormView& QtHost::EnsureView(Form& form) {
    auto& slot = views_[&form];
    if (!slot) {
        slot = std::make_unique<FormView>(*this, form);
        slot->Sync();
    }
    return *slot;
}

QWidget* QtHost::WindowOf(const Form& form) const {
    const FormView* view = ViewOf(form);
    return view != nullptr ? view->Window() : nullptr;
}

QWidget* QtHost::WidgetOf(const Control& control) const {
    const FormView* view = ViewOf(control.ParentForm());
    return view != nullptr ? view->WidgetOf(control) : nullptr;
}

PictureWidget* QtHost::PictureOf(const Control& picture) const {
    return dynamic_cast<PictureWidget*>(WidgetOf(picture));
}

// ---- Keeping the windows in step

void QtHost::SyncAll() {
    if (Updating()) return;
    std::set<const Control*> touched;
    touched.swap(touched_);
    std::vector<FormView*> views;
    for (auto& [form, view] : views_) views.push_back(view.get());
    for (FormView* view : views) view->Sync(touched);
    KeepBesideClear();
}

void QtHost::Run(const std::function<void()>& action) {
    ++running_;
    try {
        action();
    } catch (const RunFault& fault) {
        ReportFault("Run-time error " + std::to_string(fault.number()) + ":\r\r" + fault.what());
    } catch (const std::exception& e) {
        ReportFault(e.what());
    }
    --running_;
    SyncAll();
}

void QtHost::ReportFault(const std::string& text) {
    AskMessage(MsgBoxRequest{text, MsgButtons::OkOnly, MsgIcon::Critical, 1, std::nullopt});
}

// ---- Forms

void QtHost::OnFormLoaded(Form& form) { EnsureView(form); }

void QtHost::OnFormShown(Form& form, ShowMode mode) {
    ++windows_opened_;
    FormView& view = EnsureView(form);
    view.Sync();
    if (form.TakesNoFocus) {
        // Beside the window the person works in: it belongs to that one.
        const Form* owner = ActiveForm() != &form ? ActiveForm() : nullptr;
        beside_[&form] = owner;
        const QWidget* ownerWindow = owner != nullptr ? WindowOf(*owner) : nullptr;
        // That window is still opening (its Activate asked for this one): this one opens once it is
        // up, so that it stands above it.
        if (ownerWindow != nullptr && !ownerWindow->isVisible() && owner->Visible) return;
        ShowBeside(form);
        return;
    }
    // A modal form's window, and a dialog's, belongs to the window it was opened over: the window
    // system keeps it above that one, whatever the person clicks.
    if (QWidget* window = view.Window(); window != nullptr && !window->isVisible()) {
        SetOwner(*window, OwnerWindowFor(form, mode));
    }
    view.ShowWindow(mode);
    // The window system gives a window that opens the focus of its first control in tab order.
    if (form.ActiveControl() == nullptr) form.FocusNext();
    view.Sync();
    // The windows beside it that waited for it open now, above it.
    std::vector<Form*> waiting;
    for (auto& [beside, owner] : beside_) {
        const QWidget* w = WindowOf(*beside);
        if (owner == &form && beside->Visible && w != nullptr && !w->isVisible()) waiting.push_back(beside);
    }
    for (Form* beside : waiting) ShowBeside(*beside);
}

void QtHost::SetOwner(QWidget& window, QWidget* owner) {
    window.winId();
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) return;
    QWindow* ownerHandle = owner != nullptr && MayOwn(owner, &window) ? owner->windowHandle() : nullptr;
    if (handle->transientParent() != ownerHandle) handle->setTransientParent(ownerHandle);
}

QWidget* QtHost::OwnerWindowFor(const Form& form, ShowMode mode) const {
    QWidget* const window = WindowOf(form);
    // A window on the screen (not minimised out of sight) that the form's window does not own.
    const auto mayOwn = [window](QWidget* w) -> QWidget* {
        return w != nullptr && w != window && w->isVisible() && !w->isMinimized() && MayOwn(w, window) ? w : nullptr;
    };
    const auto shownAndNotIt = [this, &form, &mayOwn](const Form* f) -> QWidget* {
        return f != nullptr && f != &form ? mayOwn(WindowOf(*f)) : nullptr;
    };
    const std::vector<Form*>& shown = ShownForms();
    if (mode == ShowMode::Modal || form.BorderStyle == 3) {
        // The window shown last before it that is still on the screen (not a tip beside one, which
        // may go first).
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if ((*it)->TakesNoFocus) continue;
            if (QWidget* w = shownAndNotIt(*it)) return w;
        }
        return mayOwn(QApplication::activeWindow());
    }
    if (!form.MinButton && form.BorderStyle != 0) {
        // A window that cannot be minimised by itself belongs to the last window shown that can
        // (the one it was opened from, or the window that one belongs to): it stays above it and
        // goes out of sight only with it.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (!(*it)->MinButton || (*it)->TakesNoFocus) continue;
            if (QWidget* w = shownAndNotIt(*it)) return w;
        }
    }
    return nullptr;
}

void QtHost::ShowBeside(Form& form) {
    FormView* view = ViewOf(form);
    if (view == nullptr || view->Window() == nullptr) return;
    QWidget* window = view->Window();
    auto it = beside_.find(&form);
    const Form* owner = it != beside_.end() ? it->second : nullptr;
    QWidget* ownerWindow = owner != nullptr ? WindowOf(*owner) : nullptr;
    if (ownerWindow != nullptr && !ownerWindow->isVisible()) ownerWindow = nullptr;
    if (!window->isVisible()) SetOwner(*window, ownerWindow);
    view->ShowWindow(ShowMode::Modeless);
    if (form.ActiveControl() == nullptr) form.FocusNext();
    view->Sync();
    KeepBesideClear();
}

void QtHost::KeepBesideClear() {
    const auto areaOf = [](const QWidget* w) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return ScreenArea{at.x(), at.y(), w->width(), w->height()};
    };
    // Where the person may click or type on the window of `form`, as it shows on the screen: its
    // menu bar and every control of it that takes a click.
    const auto entriesOn = [this, &areaOf](const Form& form) {
        std::vector<ScreenArea> out;
        const FormView* view = ViewOf(form);
        const FormWindow* window = view != nullptr ? view->Window() : nullptr;
        if (window == nullptr || !window->isVisible() || window->isMinimized()) return out;
        if (const QWidget* bar = window->menuWidget(); bar != nullptr && bar->isVisible()) out.push_back(areaOf(bar));
        for (const Control* c : form.Controls()) {
            const QWidget* w = TakesClicks(*c) ? WidgetOf(*c) : nullptr;
            if (w != nullptr && w->isVisible()) out.push_back(areaOf(w));
        }
        return out;
    };
    for (auto& [beside, owner] : beside_) {
        QWidget* window = WindowOf(*beside);
        if (owner == nullptr || window == nullptr || !window->isVisible() || window->isMinimized()) continue;
        // Clear of every menu bar and control of the program's windows; where the screen has no room
        // for that, of those of the window it stands beside; else of the box being typed in there
        // (a text box, or a list one types into) and of those after it in the tab order, typed in
        // next; else of that box alone.
        // The warnings over the drawings of those windows are kept clear of at every step, and last
        // of all.
        std::vector<ScreenArea> everywhere;
        std::vector<ScreenArea> besideOwner;
        std::vector<ScreenArea> banners;
        for (const Form* form : ShownForms()) {
            if (form->TakesNoFocus) continue;
            const std::vector<ScreenArea> entries = entriesOn(*form);
            everywhere.insert(everywhere.end(), entries.begin(), entries.end());
            if (form == owner) besideOwner = entries;
            const QWidget* shown = WindowOf(*form);
            if (shown == nullptr || !shown->isVisible() || shown->isMinimized()) continue;
            for (const Control* c : form->Controls()) {
                const QWidget* w = IsBanner(*c) ? WidgetOf(*c) : nullptr;
                if (w != nullptr && w->isVisible()) banners.push_back(areaOf(w));
            }
        }
        const auto typedInto = [](const Control* c) {
            return c != nullptr && (c->Kind() == ControlKind::TextBox || c->Kind() == ControlKind::ComboBox);
        };
        std::vector<ScreenArea> typedNext;
        std::vector<ScreenArea> typed;
        const Control* typing = owner->ActiveControl();
        if (const QWidget* box = typedInto(typing) ? WidgetOf(*typing) : nullptr; box != nullptr && box->isVisible()) {
            typed.push_back(areaOf(box));
            typedNext = typed;
            const std::vector<Control*>& order = owner->TabOrder();
            for (auto it = std::find(order.begin(), order.end(), typing); it != order.end(); ++it) {
                const QWidget* w = typedInto(*it) && (*it)->Enabled ? WidgetOf(**it) : nullptr;
                if (w != nullptr && w != box && w->isVisible()) typedNext.push_back(areaOf(w));
            }
        }
        const QRect frame = window->frameGeometry();
        const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : frame;
        const ScreenArea area{available.x(), available.y(), available.width(), available.height()};
        const ScreenArea own{frame.x(), frame.y(), frame.width(), frame.height()};
        constexpr int kGap = 6;
        std::optional<ScreenArea> place;
        for (std::vector<ScreenArea>* clearOf : {&everywhere, &besideOwner, &typedNext, &typed}) {
            if (clearOf->empty()) continue;
            clearOf->insert(clearOf->end(), banners.begin(), banners.end());
            place = PlaceClearOf(own, area, *clearOf, kGap);
            if (place) break;
        }
        // Where none of those leaves room, clear of the warnings alone: what it covers still takes
        // the person's clicks, which pass through it.
        if (!place && !banners.empty()) place = PlaceClearOf(own, area, banners, kGap);
        if (!place || *place == own) continue;
        // The form's place is where its window went.
        beside->Left.Store(place->left * twips_per_pixel_);
        beside->Top.Store(place->top * twips_per_pixel_);
        UpdateScope scope(*this);
        window->move(place->left, place->top);
    }
}

void QtHost::WithdrawBeside(const Form& owner) {
    std::vector<Form*> going;
    for (auto& [beside, o] : beside_) {
        if (o == &owner && beside->Loaded()) going.push_back(beside);
    }
    for (Form* beside : going) beside->Unload();
}

bool QtHost::BringBackHiddenModal(const QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == window || (window != nullptr && modal->isAncestorOf(window))) return false;
    if (modal->isMinimized()) modal->showNormal();
    modal->raise();
    modal->activateWindow();
    return true;
}

void QtHost::OnFormActivated(Form& form) {
    if (window_activating_) {
        awaiting_ = nullptr;
        return;
    }
    const QWidget* window = WindowOf(form);
    awaiting_ = window != nullptr && window->isActiveWindow() ? nullptr : &form;
}

void QtHost::StopAwaiting(const Form& form) {
    if (awaiting_ == &form) awaiting_ = nullptr;
}

void QtHost::WindowActivated(QWidget* window) {
    const Control* c = ControlOf(window);
    if (c == nullptr || c->Kind() != ControlKind::Form) return;
    // A window under a box or a modal window takes no activation: the person is brought back to
    // the box, wherever it went.
    if (BringBackHiddenModal(window)) return;
    if (static_cast<const Form*>(c)->TakesNoFocus) {
        // A window system that activates a window beside the person's work anyway (one that
        // activates every window it shows): the activation goes back at once to the window the
        // person works in, keys and all.
        if (const Form* active = ActiveForm()) {
            if (QWidget* w = WindowOf(*active); w != nullptr && w->isVisible()) w->activateWindow();
        }
        return;
    }
    if (awaiting_ != nullptr && awaiting_ != c && awaiting_ == ActiveForm()) {
        // The window system is still handing the activation back to a window that had it before
        // (the window of a message box that just closed, say), after the program made another form
        // active: that form keeps it, and its window asks for it again.
        if (QWidget* w = WindowOf(*awaiting_); w != nullptr && w->isVisible()) w->activateWindow();
        return;
    }
    awaiting_ = nullptr;
    window_activating_ = true;
    Act<Form>(window, [](Form& f) { f.UserActivate(); });
    window_activating_ = false;
}

void QtHost::InputArrived() {
    if (awaiting_ == nullptr) return;
    // A message box or another dialog of no form is up: the input is the person's answer to it, and
    // the form waits on, whichever window the window system still calls active.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && FormOfWindow(modal) == nullptr) return;
    // The person acts while the window system never gave the program's form its activation: the
    // active window is what the person sees and works in.
    awaiting_ = nullptr;
    if (QWidget* active = QApplication::activeWindow()) {
        const Control* c = FormOfWindow(active);
        if (c != nullptr && c != ActiveForm()) WindowActivated(active);
    }
}

void QtHost::OnFormHidden(Form& form) {
    StopAwaiting(form);
    WithdrawBeside(form);
    if (FormView* view = ViewOf(form)) view->HideWindow();
    EndModal(form);
}

void QtHost::OnFormUnloaded(Form& form) {
    StopAwaiting(form);
    WithdrawBeside(form);
    beside_.erase(&form);
    if (FormView* view = ViewOf(form)) {
        view->HideWindow();
        view->Sync();
    }
    EndModal(form);
    if (quit_when_all_unloaded_ && LoadedForms().empty()) {
        QTimer::singleShot(0, this, [this] {
            if (LoadedForms().empty()) QCoreApplication::exit(0);
        });
    }
}

void QtHost::OnFormDestroyed(Form& form) {
    StopAwaiting(form);
    beside_.erase(&form);
    for (auto& [beside, owner] : beside_) {
        if (owner == &form) owner = nullptr;
    }
    EndModal(form);
    views_.erase(&form);
}

void QtHost::EndModal(const Form& form) {
    for (const ModalLoop& m : modal_loops_) {
        if (m.form == &form) m.loop->quit();
    }
}

void QtHost::RunModal(Form& form) {
    if (!form.Loaded() || !form.Visible) return;
    SyncAll();
    // A modal form shown while a click is on its way (one that comes up when the press moves the
    // focus): the release comes while the form is up, and the window it belongs to takes none.
    // (Clicks on the form itself, its OK, come and go meanwhile.)
    const HeldButton pressed = held_button_;
    const QPointer<QWidget> outerAwaited = awaiting_release_;
    awaiting_release_ = pressed.widget;
    QEventLoop loop;
    modal_loops_.push_back({&form, &loop});
    loop.exec(QEventLoop::DialogExec);
    std::erase_if(modal_loops_, [&loop](const ModalLoop& m) { return m.loop == &loop; });
    const bool released = awaiting_release_ == nullptr;
    awaiting_release_ = outerAwaited;
    SyncAll();
    // The release it missed is owed to it, and handed to it once the press has reached it, so that
    // the click is made.
    if (pressed.widget != nullptr && !released) {
        held_button_ = {};
        owed_release_ = pressed;
        // A form that came up from the widget's own press handling: the release follows that
        // press, once it is handled.
        owed_press_delivered_ = pressed.pressReached;
        if (owed_press_delivered_) InputHoldsEnded();
    }
}

QWidget* QtHost::DialogParent() const {
    if (const Form* active = ActiveForm()) {
        if (QWidget* w = WindowOf(*active); w != nullptr && w->isVisible()) return w;
    }
    return QApplication::activeWindow();
}

// ---- The person

// A box's title: the one asked for, or the program's name when none was given or it is empty (an
// untitled window would be named by the window system after the executable).
std::string QtHost::TitleOf(const std::optional<std::string>& title) const {
    return title.has_value() && !title->empty() ? *title : AppTitle();
}

MsgAnswer QtHost::AskMessage(const MsgBoxRequest& request) {
    ++windows_opened_;
    SyncAll();
    QWidget* over = request.over != nullptr ? WindowOf(*request.over) : nullptr;
    QMessageBox box(over != nullptr && over->isVisible() ? over : DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQtMessage(request.prompt));
    box.setWindowTitle(ToQt(TitleOf(request.title)));
    box.setIcon(IconOf(request.icon));
    const std::vector<MsgAnswer> answers = ButtonsOf(request.buttons);
    std::vector<QAbstractButton*> buttons;
    for (MsgAnswer a : answers) buttons.push_back(box.addButton(StandardButtonOf(a)));
    const int def = std::clamp(request.defaultButton, 1, static_cast<int>(buttons.size())) - 1;
    box.setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<std::size_t>(def)]));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] == MsgAnswer::Cancel) box.setEscapeButton(buttons[i]);
    }
    PlainLabels(box);
    const HeldButton pressed = PressUnderDialog();
    box.exec();
    EndPressAfterDialog(pressed);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return answers[i];
    }
    // Closed without a button: Cancel when the box has one, else its default.
    for (MsgAnswer a : answers) {
        if (a == MsgAnswer::Cancel) return a;
    }
    return answers[static_cast<std::size_t>(def)];
}

std::string QtHost::AskInput(const InputBoxRequest& request) {
    ++windows_opened_;
    SyncAll();
    QInputDialog dialog(DialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(ToQt(TitleOf(request.title)));
    dialog.setLabelText(ToQtMessage(request.prompt));
    dialog.setTextValue(ToQt(request.defaultText));
    PlainLabels(dialog);
    const HeldButton pressed = PressUnderDialog();
    const int answer = dialog.exec();
    EndPressAfterDialog(pressed);
    if (answer != QDialog::Accepted) return {};
    return FromQt(dialog.textValue());
}

std::optional<std::string> QtHost::FileDialog(const FileDialogRequest& request) {
    ++windows_opened_;
    SyncAll();
    QFileDialog dialog(DialogParent(), ToQt(request.title));
    const HeldButton pressed = PressUnderDialog();
    const auto run = [&] {
        const int answer = dialog.exec();
        EndPressAfterDialog(pressed);
        return answer;
    };
    if (request.kind == FileDialogKind::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        if (!request.initialFolder.empty())
            dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(request.initialFolder)));
        if (run() != QDialog::Accepted) return std::nullopt;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) return std::nullopt;
        return QFile::encodeName(chosen.front()).toStdString();
    }
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && (request.flags & kFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                                      : QFileDialog::AnyFile);
    if (save && (request.flags & kOverwritePrompt) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.initialFolder.empty()) {
        // A start that names a file (the one the dialog comes back at after it was refused) opens
        // its folder with the file chosen: set as the folder, it would show an empty list.
        const QString start = QFile::decodeName(QByteArray::fromStdString(request.initialFolder));
        const QFileInfo info(start);
        if (info.isDir() || start.endsWith(QLatin1Char('/'))) {
            dialog.setDirectory(start);
        } else {
            dialog.setDirectory(info.absolutePath());
            if (request.fileName.empty()) dialog.selectFile(info.fileName());
        }
    }
    if (!request.fileName.empty()) dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.fileName)));
    if (run() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen.front()).toStdString();
}

bool QtHost::PrinterSetup(int) {
    ++windows_opened_;
    SyncAll();
    const HeldButton pressed = PressUnderDialog();
    const bool chosen = QtSystemPrinter().Setup(DialogParent(), true);
    EndPressAfterDialog(pressed);
    return chosen;
}

// ---- The system

void QtHost::DoEvents() {
    SyncAll();
    // Held input stays in Qt's queue and is delivered by the next processing without the flag.
    QCoreApplication::processEvents(InputHeld() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    SyncAll();
}

double QtHost::SecondsSinceMidnight() { return SystemSecondsSinceMidnight(); }
DateTime QtHost::Now() { return SystemNow(); }

void QtHost::SetBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtHost::Beep() { QApplication::beep(); }

bool QtHost::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty()) return false;
    QStringList args;
    for (const std::string& a : arguments) args << ToQt(a);
    // Started directly from its file with an argument list: nothing is read by a command shell.
    return QProcess::startDetached(ToQt(program), args);
}

namespace {

// The URL a document or address is handed over as: a web (or mail) address as it stands, anything
// else as a local file.
QUrl DocumentUrl(const std::string& pathOrUrl) {
    const QString text = ToQt(pathOrUrl);
    static const char* const kSchemes[] = {"http://", "https://", "ftp://", "mailto:", "file:"};
    bool isUrl = false;
    for (const char* scheme : kSchemes) isUrl = isUrl || text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive);
    if (isUrl) return QUrl(text, QUrl::StrictMode);
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(pathOrUrl)));
}

bool OnPath(const QString& program) { return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty(); }

}  // namespace

bool QtHost::HasViewerFor(const std::string& pathOrUrl) {
    if (pathOrUrl.empty()) return false;
    const QUrl url = DocumentUrl(pathOrUrl);
    if (!url.isValid()) return false;
    // The desktop's own answer: the program registered for the document's type (or the address's
    // scheme). Arguments go to the query as a list; no command shell reads them.
    const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                           : QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
    if (!viewers_) viewers_ = std::make_unique<ViewerQuery>();
    if (const std::optional<bool> answer = viewers_->HasProgramFor(type)) return *answer;
    // No answer (yet): whether there is a launcher at all, the desktop's opener or, for a web address,
    // a browser that Qt would find by itself.
    if (OnPath(QStringLiteral("xdg-open"))) return true;
    if (url.isLocalFile()) return false;
    for (const char* variable : {"DEFAULT_BROWSER", "BROWSER"}) {
        if (OnPath(qEnvironmentVariable(variable))) return true;
    }
    for (const char* browser : {"firefox", "chromium", "chromium-browser", "google-chrome", "konqueror"}) {
        if (OnPath(QLatin1String(browser))) return true;
    }
    return false;
}

bool QtHost::OpenDocument(const std::string& pathOrUrl) {
    // Without a program for it the desktop would take the document and show nothing.
    if (!HasViewerFor(pathOrUrl)) return false;
    const QUrl url = DocumentUrl(pathOrUrl);
    // The target is handed over whole as one URL; no command line is built from it.
    return url.isValid() && QDesktopServices::openUrl(url);
}

std::shared_ptr<const PictureObject> QtHost::KeepImage(QImage image, const std::string& name) {
    // Forget the images whose pictures are gone.
    std::erase_if(images_, [](const auto& kept) { return kept.second.owner.expired(); });
    auto picture = std::make_shared<PictureObject>();
    picture->imageId = name + "#" + std::to_string(++image_serial_);
    picture->widthHiMetric = HiMetricOfPixels(image.width(), twips_per_pixel_);
    picture->heightHiMetric = HiMetricOfPixels(image.height(), twips_per_pixel_);
    images_[picture->imageId] = KeptImage{std::move(image), picture};
    return picture;
}

std::pair<double, double> QtHost::ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return Host::ScreenSize();
    const QRect area = screen->availableGeometry();
    return {area.width() * twips_per_pixel_, area.height() * twips_per_pixel_};
}

std::shared_ptr<const PictureObject> QtHost::CaptureScreen() {
    SyncAll();
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage image;
    if (screen != nullptr) {
        image = screen->grabWindow(0).toImage();
        if (image.isNull()) {
            image = QImage(screen->geometry().size(), QImage::Format_RGB32);
            image.fill(Qt::white);
        }
    }
    return KeepImage(std::move(image), "screen");
}

std::shared_ptr<const PictureObject> QtHost::CaptureForm(const Form& form) {
    SyncAll();
    QImage image;
    if (QWidget* window = WindowOf(form)) image = window->grab().toImage();
    if (image.isNull()) {
        image = QImage(std::max(1, Pixels(form.Width)), std::max(1, Pixels(form.Height)), QImage::Format_RGB32);
        image.fill(ToQColor(form.BackColor));
    }
    return KeepImage(std::move(image), "form:" + form.Name());
}

QImage QtHost::Image(const std::string& id) const {
    auto it = images_.find(id);
    return it == images_.end() ? QImage() : it->second.image;
}

// ---- Events of the person

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
    if (event == passing_press_) return false;
    if (PassBesideClick(watched, event)) return true;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) InputArrived();
    if (NoteLeftButton(watched, event)) return true;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return KeyEvent(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut: {
            // A disabled form takes no input (it still looks as it did).
            // A message box or dialog over the form is a window of its own and takes its input.
            const auto* widget = qobject_cast<const QWidget*>(watched);
            const Control* c = widget != nullptr ? FormOfWindow(widget->window()) : ControlOf(watched);
            if (c != nullptr && !c->ParentForm().Enabled) return true;
            // The wheel turns a list's choice only while the list has the focus (a click or a key
            // gives it): a choice made under the pointer alone would act before the box being
            // typed into was left and checked.
            if (event->type() == QEvent::Wheel) {
                const auto* list = qobject_cast<const QComboBox*>(watched);
                return list != nullptr && !list->hasFocus() && FormOfWindow(list->window()) != nullptr;
            }
            return false;
        }
        case QEvent::FocusIn: {
            if (Updating()) return false;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                reason == Qt::MenuBarFocusReason) {
                return false;
            }
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget == nullptr) return false;
            Control* owner = FormOfWindow(widget->window());
            Control* c = ControlOf(widget);
            if (owner == nullptr || c == nullptr || c == owner) return false;
            if (c->Kind() == ControlKind::Menu || !c->Focusable() || c->HasFocus()) return false;
            // The focus moves on a click or a key: the box left runs its check first, and the click or
            // key (still on its way) waits until the check is done, whatever the check lets run.
            InputHold hold(*this);
            Act<Control>(widget, [](Control& target) { target.UserFocus(); });
            return false;
        }
        default: return false;
    }
}

bool QtHost::NoteLeftButton(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (type == QEvent::MouseButtonRelease) {
        // Only a release that reaches a widget ends the click (a window under a modal one drops it).
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            held_button_ = {};
            if (widget == awaiting_release_) awaiting_release_ = nullptr;
        }
        return false;
    }
    if (dropped_press_ != nullptr && dropped_press_ == watched) {
        // A dialog ended this press before it reached its widget.
        dropped_press_ = nullptr;
        return true;
    }
    const Control* owner = owed_release_.widget != nullptr ? FormOfWindow(owed_release_.widget->window()) : nullptr;
    if (owed_release_.widget != nullptr && owed_release_.widget == watched && !owed_press_delivered_ &&
        (owner == nullptr || owner->ParentForm().Enabled)) {
        // The press the modal form held up reaches its widget at last: the widget takes it, and then
        // the release it is owed, so that the click is made.
        owed_press_delivered_ = true;
        const QEvent* saved = passing_press_;
        passing_press_ = event;
        QCoreApplication::sendEvent(watched, event);
        passing_press_ = saved;
        // Delivered (and passed on to the parents, where the widget left it) already.
        event->accept();
        HandOwedRelease();
        return true;
    }
    if (watched == held_button_.widget) held_button_.pressReached = true;
    // The press is seen first by the window, which moves the focus before it hands the press on to
    // the widget under it.
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    // A new click: a press a dialog ended has arrived, or never will.
    dropped_press_ = nullptr;
    // A new click with no modal window up: a release still owed belongs to a click that is over.
    if (QApplication::activeModalWidget() == nullptr) owed_release_ = {};
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window) top = w;
    }
    if (top == nullptr || FormOfWindow(top) == nullptr) return false;
    const QPoint at = mouse->position().toPoint();
    QWidget* widget = top->childAt(at);
    if (widget == nullptr) widget = top;
    held_button_ = {widget, widget->mapFrom(top, at), mouse->globalPosition().toPoint()};
    return false;
}

bool QtHost::PassBesideClick(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove) {
        return false;
    }
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    QWidget* under = nullptr;
    // A new press, or a move with no button held: any click passed on before is over.
    if (type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton)) {
        passed_from_ = nullptr;
    }
    if (passed_from_ == window) {
        // The rest of a click passed on: its moves and its release follow its press.
        under = passed_to_;
        if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) passed_from_ = nullptr;
        if (under == nullptr) return true;
    } else {
        // A window over all the others (a message box) keeps every click of the program's windows.
        if (type != QEvent::MouseButtonPress || QApplication::activeModalWidget() != nullptr) return false;
        QWidget* top = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() == window) top = w;
        }
        auto* form = static_cast<Form*>(top != nullptr ? FormOfWindow(top) : nullptr);
        if (form == nullptr || !form->TakesNoFocus) return false;
        // Its buttons and check box keep their clicks.
        const QWidget* pressed = top->childAt(mouse->position().toPoint());
        const Control* c = pressed != nullptr ? ControlOf(pressed) : nullptr;
        if (c != nullptr && c != form && TakesClicks(*c)) return false;
        // The window of the program's that it stands over there: the only one there, else the active
        // one where it is one of them (it stands above the others).
        std::vector<QWidget*> there;
        for (const Form* f : ShownForms()) {
            QWidget* w = f->TakesNoFocus ? nullptr : WindowOf(*f);
            if (w != nullptr && w->isVisible() && !w->isMinimized() && w->frameGeometry().contains(global)) {
                there.push_back(w);
            }
        }
        if (there.size() == 1) {
            under = there.front();
        } else if (std::find(there.begin(), there.end(), QApplication::activeWindow()) != there.end()) {
            under = QApplication::activeWindow();
        }
        if (under == nullptr || under->windowHandle() == nullptr) return false;
        // Only a click meant for a control there (a cell, a box, a button, the menu bar) goes on; one
        // on the room between them stays the tip's, and does nothing.
        const QWidget* target = under->childAt(under->mapFromGlobal(global));
        const auto* framed = qobject_cast<const QMainWindow*>(under);
        const QWidget* bar = framed != nullptr ? framed->menuWidget() : nullptr;
        const bool onBar = bar != nullptr && target != nullptr && (target == bar || bar->isAncestorOf(target));
        const Control* meant = target != nullptr ? ControlOf(target) : nullptr;
        if (!onBar && (meant == nullptr || meant->Kind() == ControlKind::Form || !TakesClicks(*meant))) return false;
        passed_from_ = window;
        passed_to_ = under;
        // The click makes the window it lands on the active one, as the window system does.
        if (!under->isActiveWindow()) under->activateWindow();
    }
    QMouseEvent passed(type, under->mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(), mouse->button(),
                       mouse->buttons(), mouse->modifiers());
    QCoreApplication::sendEvent(under->windowHandle(), &passed);
    return true;
}

QtHost::HeldButton QtHost::PressUnderDialog() {
    if (held_button_.widget == nullptr || held_button_.widget == awaiting_release_) return {};
    const HeldButton pressed = held_button_;
    held_button_ = {};
    // A widget that took the press lets go of it at once: an arrow stops repeating before the
    // dialog is up, with no click. (A widget of the program's own keeps nothing of a press.)
    QWidget* widget = pressed.widget;
    if (!pressed.pressReached) return pressed;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setDown(false);
    } else if (qobject_cast<QAbstractSlider*>(widget) != nullptr) {
        // A release off it, which moves nothing.
        const QPoint off(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, off, widget->mapToGlobal(off), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }
    return pressed;
}

void QtHost::EndPressAfterDialog(const HeldButton& pressed) {
    // Still on its way (the dialog came from the focus it moves): it never reaches the widget.
    if (pressed.widget != nullptr && !pressed.pressReached) dropped_press_ = pressed.widget;
}

void QtHost::HandOwedRelease() {
    if (owed_release_.widget == nullptr || !owed_press_delivered_) return;
    // Not in the middle of a handler that holds the person's input back: the release comes once
    // the last hold has ended, as the person's own held input does.
    if (InputHeld()) return;
    const HeldButton owed = owed_release_;
    owed_release_ = {};
    QMouseEvent release(QEvent::MouseButtonRelease, owed.local, owed.global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(owed.widget, &release);
}

void QtHost::InputHoldsEnded() {
    // The handler that held the input (or the press) is still finishing: the release follows it in
    // the queue.
    if (owed_release_.widget != nullptr && owed_press_delivered_) {
        QMetaObject::invokeMethod(
            this, [this] { HandOwedRelease(); }, Qt::QueuedConnection);
    }
}

bool QtHost::KeyEvent(QObject* watched, QKeyEvent* event) {
    if (event == passing_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    // Only keys in a form's window (not in a message box or dialog shown over it, a popup or a
    // menu: a key there belongs to that window alone).
    Control* owner = FormOfWindow(widget->window());
    if (owner == nullptr) return false;
    Form& form = static_cast<Form&>(*owner);
    if (!form.Enabled) return true;
    if (Updating()) return false;
    Control* c = ControlOf(widget);
    if (c == nullptr) c = &form;
    if (c->Kind() == ControlKind::Menu) return false;

    const int code = KeyCodeOf(*event);
    int shiftState = ShiftOf(event->modifiers());
    if (event->key() == Qt::Key_Backtab) shiftState |= shift::Shift;
    // The focus moves by the keyboard: the window's controls show where it went (the style draws
    // focus marks only after a keyboard focus change).
    if (event->type() == QEvent::KeyPress && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }

    // Lets the key (or the key as a handler changed it) through to the widget, and from there to
    // its parents as Qt passes keys on, without coming back here.
    auto deliver = [this, watched](QKeyEvent* e) {
        const QEvent* saved = passing_;
        passing_ = e;
        QCoreApplication::sendEvent(watched, e);
        passing_ = saved;
        return true;
    };

    if (event->type() == QEvent::KeyRelease) {
        if (event->isAutoRepeat() || code == 0) return false;
        int left = code;
        touched_.insert(c);
        Run([&] { left = c->UserKeyUp(code, shiftState); });
        if (left == 0) return true;
        return deliver(event);
    }

    if (code != 0) {
        int left = code;
        touched_.insert(c);
        Run([&] { left = c->UserKeyDown(code, shiftState); });
        if (left == 0) return true;
        // A handler may have removed the control, or its form.
        if (ControlOf(widget) != c) return true;
    }
    const int ascii = KeyAsciiOf(*event);
    if (ascii != 0) {
        int left = ascii;
        touched_.insert(c);
        Run([&] { left = c->UserKeyPress(ascii); });
        if (left == 0) return true;
        if (left != ascii) {
            const QString text(QChar(static_cast<char16_t>(left & 0xFF)));
            QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), text, event->isAutoRepeat(),
                              static_cast<quint16>(event->count()));
            return deliver(&changed);
        }
    }
    return deliver(event);
}

}  // namespace kv::qt
