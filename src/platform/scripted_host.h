#pragma once
// A host for tests. It answers every prompt from a script and records every prompt exactly as it
// was asked (text, title, buttons, icon, default button). A prompt that the script does not expect
// next (another kind, or a text that does not contain the expected one, or an answer that is not
// one of the box's buttons) is recorded as a failure and throws UnexpectedPrompt; Problems() lists
// the failures and the expectations left unused, so a test ends with
// `EXPECT_TRUE(host.Problems().empty())`.
//
// The system side is faked: a settable clock, DoEvents that counts its calls and runs queued
// actions (what the person does while a long loop lets events through), and a RecordingPrinter.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/recording_printer.h"

namespace kv {

enum class PromptKind { Message, Input, FileDialog, PrinterSetup, ModalForm };

const char* PromptKindName(PromptKind kind);

// One prompt as it was asked.
struct Prompt {
    PromptKind kind = PromptKind::Message;
    std::string text;                  // the prompt; a file dialog's title; a modal form's name
    std::optional<std::string> title;  // message and input boxes
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;
    std::string defaultText;  // input boxes
    FileDialogRequest file;   // file dialogs
    int flags = 0;            // the printer set-up dialog
};

class UnexpectedPrompt : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class ScriptedHost : public Host {
  public:
    ScriptedHost();

    // The script, in order. `match`: a text the prompt must contain (empty: any).
    ScriptedHost& ExpectMessage(std::string match, MsgAnswer answer);
    // The same, `whileUp` run while the box is up (before it is answered): what the person sees
    // behind it.
    ScriptedHost& ExpectMessage(std::string match, MsgAnswer answer, std::function<void()> whileUp);
    // A message box answered with its default button, as Enter answers it.
    ScriptedHost& ExpectMessageEnter(std::string match);
    ScriptedHost& ExpectInput(std::string match, std::string answer);
    ScriptedHost& ExpectFileDialog(FileDialogKind kind, std::optional<std::string> answer);
    // A file dialog answered as offered (Return): its file name in its starting folder.
    ScriptedHost& ExpectFileDialogOffered(FileDialogKind kind);
    ScriptedHost& ExpectPrinterSetup(bool ok);
    // A form shown modally: `act` plays the person's part and must leave the form hidden or
    // unloaded.
    ScriptedHost& ExpectModal(std::string formName, std::function<void(Form&)> act);

    const std::vector<Prompt>& Prompts() const { return prompts_; }
    const std::vector<std::string>& Failures() const { return failures_; }
    // The failures, then one line per expectation not reached.
    std::vector<std::string> Problems() const;

    // The clock: SecondsSinceMidnight returns `seconds` and then moves on by `stepPerRead`
    // (wrapping at midnight), so that a loop waiting on the clock ends.
    void SetClock(double seconds, double stepPerRead = 0);
    void SetNow(const DateTime& now) { now_ = now; }
    // An action for the next DoEvents call that has none yet (in order); it stands for the
    // person's input, so it waits while input is held (Host::InputHold).
    void QueueDoEvents(std::function<void()> action);
    // An action for the next DoEvents call that is not the person's input (a timer's tick): it
    // runs whether input is held or not, before any queued input.
    void QueueTick(std::function<void()> action);
    int DoEventsCount() const { return do_events_; }
    bool Busy() const { return busy_; }
    int BeepCount() const { return beeps_; }
    const std::vector<std::string>& OpenedDocuments() const { return opened_; }
    void SetOpenDocumentResult(bool ok) { open_result_ = ok; }
    // Whether a viewer is known for every kind of document (true unless set).
    void SetHasViewer(bool known) { has_viewer_ = known; }
    // Every program started, as its path followed by its arguments.
    const std::vector<std::vector<std::string>>& StartedPrograms() const { return started_; }
    void SetStartProgramResult(bool ok) { start_result_ = ok; }
    RecordingPrinter& TestPrinter() { return printer_; }

    MsgAnswer AskMessage(const MsgBoxRequest& request) override;
    std::string AskInput(const InputBoxRequest& request) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    bool PrinterSetup(int flags) override;
    void RunModal(Form& form) override;
    void DoEvents() override;
    double SecondsSinceMidnight() override;
    DateTime Now() override { return now_; }
    void SetBusy(bool busy) override { busy_ = busy; }
    void Beep() override { ++beeps_; }
    bool OpenDocument(const std::string& pathOrUrl) override;
    bool HasViewerFor(const std::string& pathOrUrl) override { return has_viewer_ && !pathOrUrl.empty(); }
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
        std::vector<std::string> call{program};
        call.insert(call.end(), arguments.begin(), arguments.end());
        started_.push_back(std::move(call));
        return start_result_;
    }
    Printer& SystemPrinter() override { return printer_; }
    // A capture of a 1024 by 768 pixel screen, named "screen"; a form's capture is named
    // "form:" and the form's name and has the form's size.
    std::shared_ptr<const PictureObject> CaptureScreen() override;
    std::shared_ptr<const PictureObject> CaptureForm(const Form& form) override;

  private:
    struct Expectation {
        PromptKind kind = PromptKind::Message;
        std::string match;
        MsgAnswer answer = MsgAnswer::Ok;
        bool enter = false;  // a message box: its default button
        std::optional<std::string> text;
        FileDialogKind fileKind = FileDialogKind::Open;
        bool offered = false;  // answered as the prompt offers: its default button, its file
        bool ok = true;
        std::function<void(Form&)> act;
        std::function<void()> whileUp;  // a message box: run while it is up
    };
    Expectation Next(const Prompt& prompt);
    [[noreturn]] void Fail(const std::string& message);

    std::deque<Expectation> script_;
    std::vector<Prompt> prompts_;
    std::vector<std::string> failures_;
    std::deque<std::function<void()>> do_events_actions_;
    std::deque<std::function<void()>> ticks_;
    double clock_ = 12 * 3600;
    double clock_step_ = 0;
    DateTime now_{2000, 1, 1, 12, 0, 0};
    int do_events_ = 0;
    bool busy_ = false;
    int beeps_ = 0;
    std::vector<std::string> opened_;
    bool open_result_ = true;
    bool has_viewer_ = true;
    std::vector<std::vector<std::string>> started_;
    bool start_result_ = true;
    RecordingPrinter printer_;
};

}  // namespace kv
