#pragma once
// Everything that waits on the person or asks the system: message and input boxes, modal forms,
// the common dialogs, DoEvents, the clock, the busy pointer, the beep, opening documents, the
// printer and screen captures. The GUI answers with real dialogs (the Qt layer), tests with a
// ScriptedHost, headless runs with a NullHost.
//
// The host also keeps which forms are loaded and shown and which one is active, and raises the
// forms' Activate and Deactivate events as that changes.
//
// Texts use a carriage return alone (\r) for a line break.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace kv {

class Printer;
struct PictureObject;

enum class MsgButtons { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answers, with the platform's numbers.
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The buttons of a box, left to right.
std::vector<MsgAnswer> ButtonsOf(MsgButtons buttons);
const char* AnswerName(MsgAnswer answer);

struct MsgBoxRequest {
    std::string prompt;
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;             // 1 to 3, left to right
    std::optional<std::string> title;  // none: the application's title
    // The window the box speaks of, which it stands above (none: the active window).
    const Form* over = nullptr;
};

struct InputBoxRequest {
    std::string prompt;
    std::optional<std::string> title;  // none: the application's title
    std::string defaultText;
};

// Folder: the person picks a folder (the answer is the folder's path).
enum class FileDialogKind { Open, Save, Folder };

// Flags of the file dialogs, as the program sets them.
inline constexpr int kFileMustExist = 4096;
inline constexpr int kOverwritePrompt = 2;

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string filter;  // "All Files (*.*)|*.*": description and pattern pairs, "|"-separated
    int filterIndex = 1;
    std::string initialFolder;
    std::string fileName;
    int flags = 0;
};

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

class Host {
  public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    // --- The person ---
    MsgAnswer MsgBox(std::string_view prompt, MsgButtons buttons = MsgButtons::OkOnly, MsgIcon icon = MsgIcon::None,
                     std::optional<std::string> title = {}, int defaultButton = 1);
    virtual MsgAnswer AskMessage(const MsgBoxRequest& request) = 0;
    // The text entered; empty when the box is cancelled.
    std::string InputBox(std::string_view prompt, std::optional<std::string> title = {},
                         std::string_view defaultText = {});
    virtual std::string AskInput(const InputBoxRequest& request) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool PrinterSetup(int flags) = 0;
    // Runs while a modal form is shown; returns when it is hidden or unloaded.
    virtual void RunModal(Form& form) = 0;

    // --- The system ---
    // Lets pending events run (the GUI processes its queue and then brings the forms up to date).
    virtual void DoEvents() = 0;
    // Seconds since midnight, with fractions, as the program's Timer function gives them.
    virtual double SecondsSinceMidnight() = 0;
    virtual DateTime Now() = 0;
    // The hourglass pointer on or off.
    virtual void SetBusy(bool busy) = 0;
    virtual void Beep() = 0;
    // Opens a document or a web address with the program the system associates with it. The
    // target is handed over as one argument, never through a command shell. False on failure.
    virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
    // Whether the system has a program that OpenDocument would hand this kind of document or
    // address to (a text viewer for a .txt file, a browser for a web address).
    virtual bool HasViewerFor(const std::string& pathOrUrl) { return !pathOrUrl.empty(); }
    // Starts a program file with its arguments, each handed over as it stands (no command shell,
    // no splitting at blanks), and returns at once. False when it could not be started.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // The system printer (the one printer object of the program).
    virtual Printer& SystemPrinter() = 0;
    // The screen's size in twips (width, height): the desktop's work area. A 1024 by 768 pixel
    // screen where the host has none.
    virtual std::pair<double, double> ScreenSize() { return {15360, 11520}; }
    // A picture of the whole screen, and of one form as it looks on the screen.
    virtual std::shared_ptr<const PictureObject> CaptureScreen() = 0;
    virtual std::shared_ptr<const PictureObject> CaptureForm(const Form& form) = 0;

    // --- The person's input held back ---
    // While input is held (holds nest), DoEvents lets the screen and the timers catch up but the
    // person's keys and clicks stay queued, in their order, until the last hold ends. A handler
    // that must finish before the next key or click is read (storing an entry and moving the cell
    // editor) holds input for its whole run, so that no keystroke lands on a control that is
    // about to change and no click is handled in the middle of another.
    bool InputHeld() const { return input_holds_ > 0; }
    class InputHold {
      public:
        explicit InputHold(Host& host) : host_(host) { ++host_.input_holds_; }
        ~InputHold() {
            if (--host_.input_holds_ == 0) host_.InputHoldsEnded();
        }
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;

      private:
        Host& host_;
    };
    // Lifts every hold for its lifetime: a loop that waits for the person (an animation's step
    // button, its Animate-Off) takes their input whatever holds its caller has.
    class InputOpen {
      public:
        explicit InputOpen(Host& host) : host_(host), holds_(host.input_holds_) { host_.input_holds_ = 0; }
        ~InputOpen() { host_.input_holds_ = holds_; }
        InputOpen(const InputOpen&) = delete;
        InputOpen& operator=(const InputOpen&) = delete;

      private:
        Host& host_;
        int holds_;
    };

    // --- A window's way out ---
    // The form whose way out is being taken while it is (its check, the warning the check says, the
    // hand-back of the focus to the refused box and its coming back), or none. Ways out nest: a
    // scope gives the form that was back when it ends.
    const Form* LeavingForm() const { return leaving_; }
    class LeavingScope {
      public:
        LeavingScope(Host& host, const Form& form) : host_(host), before_(host.leaving_) { host_.leaving_ = &form; }
        ~LeavingScope() { host_.leaving_ = before_; }
        LeavingScope(const LeavingScope&) = delete;
        LeavingScope& operator=(const LeavingScope&) = delete;

      private:
        Host& host_;
        const Form* before_;
    };

    const std::string& AppTitle() const { return app_title_; }
    void SetAppTitle(std::string title) { app_title_ = std::move(title); }

    // --- Forms ---
    Form* ActiveForm() const { return active_; }
    // Loaded forms in load order; shown forms from the bottom to the top (the last is on top).
    const std::vector<Form*>& LoadedForms() const { return loaded_; }
    const std::vector<Form*>& ShownForms() const { return shown_; }
    // Makes a shown form the active one (Deactivate of the one that was, then Activate).
    void ActivateForm(Form& form);

    // Called by Form.
    void FormLoaded(Form& form);
    void FormShown(Form& form, ShowMode mode);
    void FormHidden(Form& form);
    void FormUnloaded(Form& form);
    void FormDestroyed(Form& form);

  protected:
    // Hooks for the GUI, after the bookkeeping. OnFormLoaded comes before the form's Load event
    // (a loaded form's timers run and its pictures measure text even while it is hidden);
    // OnFormDestroyed comes from the form's destructor, when its controls are already gone.
    virtual void OnFormLoaded(Form&) {}
    virtual void OnFormShown(Form&, ShowMode) {}
    // The form became the active one, before its Activate event.
    virtual void OnFormActivated(Form&) {}
    virtual void OnFormHidden(Form&) {}
    virtual void OnFormUnloaded(Form&) {}
    virtual void OnFormDestroyed(Form&) {}
    // The last hold on the person's input has ended.
    virtual void InputHoldsEnded() {}

  private:
    void ActivateTop();
    int input_holds_ = 0;
    const Form* leaving_ = nullptr;
    std::string app_title_ = "Kestrova";
    std::vector<Form*> loaded_;
    std::vector<Form*> shown_;
    Form* active_ = nullptr;
};

}  // namespace kv
