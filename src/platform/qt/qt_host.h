#pragma once
// The host of the real program: forms become windows (FormView), prompts become Qt dialogs, the
// system printer prints through QPrinter.
//
// The model and the windows are kept in step in one direction at a time:
// - what the person does reaches the model through the controls' User... functions, run by Run()
//   (Act() finds the control of the widget the event came from);
// - after every such action, on DoEvents, before every dialog or modal loop and whenever the event
//   loop is about to wait, SyncAll() brings every window up to date with what changed.
// While SyncAll writes into the widgets, the signals the widgets send back are ignored.
//
// Keys: every key goes to the model first (UserKeyDown, then UserKeyPress for a character); a key
// the model swallows (Tab moving the focus, Enter pressing the default button, a handler setting
// the code to 0) never reaches the widget, and a character a handler changed reaches it changed.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/printer.h"

class QEventLoop;
class QKeyEvent;
class QWidget;

namespace kv::qt {

class FormView;
class QtPrinter;
class QtTextMetrics;
class PictureWidget;
class ViewerQuery;

class QtHost final : public QObject, public Host {
  public:
    // Needs a QApplication.
    QtHost();
    ~QtHost() override;

    // --- Host ---
    MsgAnswer AskMessage(const MsgBoxRequest& request) override;
    std::string AskInput(const InputBoxRequest& request) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    bool PrinterSetup(int flags) override;
    void RunModal(Form& form) override;
    void DoEvents() override;
    double SecondsSinceMidnight() override;
    DateTime Now() override;
    void SetBusy(bool busy) override;
    void Beep() override;
    bool OpenDocument(const std::string& pathOrUrl) override;
    bool HasViewerFor(const std::string& pathOrUrl) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    Printer& SystemPrinter() override;
    std::pair<double, double> ScreenSize() override;
    std::shared_ptr<const PictureObject> CaptureScreen() override;
    std::shared_ptr<const PictureObject> CaptureForm(const Form& form) override;

    // --- The screen ---
    // Twips per pixel: 1440 over the screen's logical dots per inch (15 at 96).
    double TwipsPerPixel() const { return twips_per_pixel_; }
    int Pixels(double twips) const;
    // Text measured with the screen's fonts; picture boxes measure with it once their form is loaded.
    const TextMetrics& ScreenMetrics() const;
    QtPrinter& QtSystemPrinter();

    // --- Files written on a name the person gave ---
    // Why a document may not be written over `path` (a print to a file), in words for the person;
    // empty when it may. The program's start sets the check; without one every name may be written.
    using WriteTargetCheck = std::function<std::string(const std::string& path)>;
    void SetWriteTargetCheck(WriteTargetCheck check) { write_target_check_ = std::move(check); }
    std::string RefusedWriteTarget(const std::string& path) const {
        return write_target_check_ ? write_target_check_(path) : std::string();
    }

    // --- Keeping the windows in step ---
    void SyncAll();
    // Runs what the person did; a run-time fault that escapes the form's handlers is reported in a
    // message box (the program goes on). Then SyncAll.
    void Run(const std::function<void()>& action);
    // Runs `act` on the control of `source` (a widget, action or timer of a form's window, or
    // anything inside one), when it is a T; nothing while the windows are being brought up to date.
    template <class T, class F>
    void Act(const QObject* source, F&& act) {
        if (Updating()) return;
        if (T* target = dynamic_cast<T*>(ControlOf(source))) {
            touched_.insert(target);
            Run([&] { act(*target); });
        }
    }
    // The control that `source` or the nearest of its parents stands for.
    Control* ControlOf(const QObject* source) const;
    // The form whose window `window` is (nullptr for any other window, a message box or dialog
    // shown over a form's window included).
    Control* FormOfWindow(const QWidget* window) const;
    bool Updating() const { return updating_ > 0; }

    // While alive, signals from widgets are ignored (the windows are being written to).
    class UpdateScope {
      public:
        explicit UpdateScope(QtHost& host) : host_(host) { ++host_.updating_; }
        ~UpdateScope() { --host_.updating_; }
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

      private:
        QtHost& host_;
    };

    // The registry of what stands for which control (kept by the views).
    void Register(const QObject* object, Control* control);
    void Unregister(const QObject* object);

    // A form's window (nullptr before the form was first loaded), a control's widget (nullptr for
    // controls without one).
    QWidget* WindowOf(const Form& form) const;
    QWidget* WidgetOf(const Control& control) const;
    // A picture box's widget, for its image.
    PictureWidget* PictureOf(const Control& picture) const;
    // A captured image by its id; a null image when unknown.
    QImage Image(const std::string& id) const;

    // The window system made `window` the active window: its form becomes the active one, unless
    // the program has made another form active that the window system has not caught up with yet.
    void WindowActivated(QWidget* window);
    // A box or modal window the window system hid (minimised with the program, say) comes back
    // above the window the person returned to, which it blocks: nothing hidden keeps a window
    // the person sees from taking clicks. True when there was one.
    bool BringBackHiddenModal(const QWidget* window);

    // How many windows the program has opened so far: forms shown, message boxes, input and file
    // dialogs, the printer dialog. Compared before and after a handler to tell whether it opened one.
    std::uint64_t WindowsOpened() const { return windows_opened_; }

    // The program ends when its last form is unloaded (off unless the program turns it on).
    void SetQuitWhenAllUnloaded(bool quit) { quit_when_all_unloaded_ = quit; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnFormLoaded(Form& form) override;
    void OnFormShown(Form& form, ShowMode mode) override;
    void OnFormHidden(Form& form) override;
    void OnFormUnloaded(Form& form) override;
    void OnFormDestroyed(Form& form) override;
    void OnFormActivated(Form& form) override;

  private:
    WriteTargetCheck write_target_check_;
    std::string TitleOf(const std::optional<std::string>& title) const;
    FormView* ViewOf(const Form& form) const;
    FormView& EnsureView(Form& form);
    void EndModal(const Form& form);
    QWidget* DialogParent() const;
    // The window a form's window belongs to when it opens (nullptr for one of its own): never one
    // out of sight (minimised), nor one that the form's window owns, directly or through others.
    QWidget* OwnerWindowFor(const Form& form, ShowMode mode) const;
    // Makes `owner` the window `window` belongs to (the window system keeps it above that one); no
    // window when `owner` is one that `window` owns, directly or through others.
    void SetOwner(QWidget& window, QWidget* owner);
    // A form that takes no focus belongs to the form that was active when it was shown: its window
    // stands above that form's (it opens once that window is up, when that one is still opening),
    // keeps clear of every menu bar and control of the program's windows, as they stand after each
    // change and each move of a window (where the screen has no room for that, of those of that
    // form's window; else of the box being typed in there and those typed in next; else of that box
    // alone), and goes when that form is hidden or unloaded.
    void ShowBeside(Form& form);
    void KeepBesideClear();
    void WithdrawBeside(const Form& owner);
    bool KeyEvent(QObject* watched, QKeyEvent* event);
    // A window beside the person's work keeps only the clicks on its buttons and check box: a click
    // elsewhere on it (its text, its empty room) over a control of the program's window it stands
    // over there (the only one there, else the active one), a grid cell, a box, a button or the
    // menu bar, goes to that window, press, moves and release, as if the window beside were not
    // there, so that a cell it covers is clicked as any other. True when the event was passed on.
    bool PassBesideClick(QObject* watched, QEvent* event);
    // Keeps `held_button_` up to date from the left button's presses and releases; true when it
    // has delivered the press itself (the press a release is owed to, with that release after it).
    bool NoteLeftButton(QObject* watched, QEvent* event);
    // Sends `owed_release_` to its widget, once its press has reached it and no handler holds the
    // input back.
    void HandOwedRelease();
    // A dialog of the host's own (a message, input or file dialog, the printer set-up) that comes up
    // while the left button is held on a form's widget ends that press: the release goes to the
    // dialog or is dropped while it is up, and nothing of the press goes on behind it (no arrow
    // repeating, no button left down, no click). PressUnderDialog, before the dialog, ends the
    // press: a widget holding it lets go, without a click. EndPressAfterDialog, once the dialog
    // has closed, drops a press that was still on its way to its widget (the dialog came from the
    // focus the press moves). A press a modal form awaits the release of (one that came up from
    // it) is that form's to finish.
    struct HeldButton;
    HeldButton PressUnderDialog();
    void EndPressAfterDialog(const HeldButton& pressed);
    void InputHoldsEnded() override;
    void ReportFault(const std::string& text);
    void StopAwaiting(const Form& form);
    void InputArrived();
    std::shared_ptr<const PictureObject> KeepImage(QImage image, const std::string& name);

    double twips_per_pixel_ = 15;
    std::unique_ptr<QtTextMetrics> screen_metrics_;
    std::unique_ptr<QtPrinter> printer_;
    // The desktop's answers about programs for kinds of document, asked on first need.
    std::unique_ptr<ViewerQuery> viewers_;
    std::map<const Form*, std::unique_ptr<FormView>> views_;
    // The forms that take no focus, shown or waiting for their owner's window, with their owners.
    std::map<Form*, const Form*> beside_;
    std::unordered_map<const QObject*, Control*> registry_;
    // Controls the person acted on since the last SyncAll (compared, never followed).
    std::set<const Control*> touched_;
    struct ModalLoop {
        const Form* form;
        QEventLoop* loop;
    };
    std::vector<ModalLoop> modal_loops_;
    // The widget of a form that a press of the left button went to and no release has reached yet,
    // with where the press was.
    struct HeldButton {
        QPointer<QWidget> widget;
        QPoint local;
        QPoint global;
        bool pressReached = false;  // the press has reached the widget itself
    };
    HeldButton held_button_;
    // The widget pressed when the innermost modal form came up, until a release reaches it.
    QPointer<QWidget> awaiting_release_;
    // A release a modal form kept from the widget pressed when it came up, and whether the press
    // has reached that widget since.
    HeldButton owed_release_;
    bool owed_press_delivered_ = false;
    // The widget whose press, still on its way, a dialog ended: dropped when it arrives.
    QPointer<QWidget> dropped_press_;
    const QEvent* passing_press_ = nullptr;
    // The window beside the person's work whose click, pressed on it, was passed on, and the
    // window it went to, until its release.
    QPointer<QWindow> passed_from_;
    QPointer<QWidget> passed_to_;
    struct KeptImage {
        QImage image;
        std::weak_ptr<const PictureObject> owner;
    };
    std::map<std::string, KeptImage> images_;
    int image_serial_ = 0;
    std::uint64_t windows_opened_ = 0;
    int updating_ = 0;
    int running_ = 0;
    const QEvent* passing_ = nullptr;
    bool busy_ = false;
    // The form the program made active whose window has not had the activation from the window
    // system yet (compared, never followed); activations the window system reports for other
    // windows meanwhile are late ones, from before, until the person does something.
    const Form* awaiting_ = nullptr;
    bool window_activating_ = false;
    bool quit_when_all_unloaded_ = false;
};

}  // namespace kv::qt
