/*
 * Implements the test host. The Expect builders append Expectations to a queue. Each prompt method
 * describes its prompt as a Prompt and hands it to Next, which records it, checks it against the
 * front of the queue and returns that expectation, whose answer the method then gives back. Fail
 * both records a failure and throws it, so a test stops at the first mismatch, while Problems also
 * reports the expectations left unused. The clock, DoEvents, documents, programs and screen
 * captures are fakes that count or record their calls for tests to inspect.
 */
#include "platform/scripted_host.h"

#include <algorithm>
#include <cmath>

#include "platform/display_list.h"

namespace kv {
namespace {

// Twips to hundredths of a millimetre.
double HiMetric(double twips) { return twips * 2540.0 / 1440.0; }

// The prompt as the failure messages show it, e.g. message box "Save changes?".
std::string Shown(const Prompt& p) { return std::string(PromptKindName(p.kind)) + " \"" + p.text + "\""; }

}  // namespace

const char* PromptKindName(PromptKind kind) {
    switch (kind) {
        case PromptKind::Message: return "message box";
        case PromptKind::Input: return "input box";
        case PromptKind::FileDialog: return "file dialog";
        case PromptKind::PrinterSetup: return "printer set-up";
        case PromptKind::ModalForm: return "modal form";
    }
    // Reached only for a value outside the enumerators.
    return "prompt";
}

ScriptedHost::ScriptedHost() = default;

ScriptedHost& ScriptedHost::ExpectMessage(std::string match, MsgAnswer answer) {
    Expectation e;
    e.kind = PromptKind::Message;
    e.match = std::move(match);
    e.answer = answer;
    script_.push_back(std::move(e));
    return *this;
}

ScriptedHost& ScriptedHost::ExpectMessage(std::string match, MsgAnswer answer, std::function<void()> whileUp) {
    ExpectMessage(std::move(match), answer);
    // ExpectMessage has just pushed the expectation, so back() is the one to add the action to.
    script_.back().whileUp = std::move(whileUp);
    return *this;
}

ScriptedHost& ScriptedHost::ExpectMessageEnter(std::string match) {
    Expectation e;
    e.kind = PromptKind::Message;
    e.match = std::move(match);
    e.enter = true;
    script_.push_back(std::move(e));
    return *this;
}

ScriptedHost& ScriptedHost::ExpectInput(std::string match, std::string answer) {
    Expectation e;
    e.kind = PromptKind::Input;
    e.match = std::move(match);
    e.text = std::move(answer);
    script_.push_back(std::move(e));
    return *this;
}

ScriptedHost& ScriptedHost::ExpectFileDialog(FileDialogKind kind, std::optional<std::string> answer) {
    Expectation e;
    e.kind = PromptKind::FileDialog;
    e.fileKind = kind;
    e.text = std::move(answer);
    script_.push_back(std::move(e));
    return *this;
}

ScriptedHost& ScriptedHost::ExpectFileDialogOffered(FileDialogKind kind) {
    Expectation e;
    e.kind = PromptKind::FileDialog;
    e.fileKind = kind;
    e.offered = true;
    script_.push_back(std::move(e));
    return *this;
}

ScriptedHost& ScriptedHost::ExpectPrinterSetup(bool ok) {
    Expectation e;
    e.kind = PromptKind::PrinterSetup;
    e.ok = ok;
    script_.push_back(std::move(e));
    return *this;
}

ScriptedHost& ScriptedHost::ExpectModal(std::string formName, std::function<void(Form&)> act) {
    Expectation e;
    e.kind = PromptKind::ModalForm;
    e.match = std::move(formName);
    e.act = std::move(act);
    script_.push_back(std::move(e));
    return *this;
}

void ScriptedHost::Fail(const std::string& message) {
    failures_.push_back(message);
    throw UnexpectedPrompt(message);
}

ScriptedHost::Expectation ScriptedHost::Next(const Prompt& prompt) {
    // The prompt is recorded before any check, so Prompts() also holds one that then failed.
    prompts_.push_back(prompt);
    if (script_.empty()) Fail("unexpected " + Shown(prompt));
    Expectation e = std::move(script_.front());
    // The expectation is removed even when the checks below fail, so a mismatched one is reported
    // once, as a failure, and not again as never asked.
    script_.pop_front();
    if (e.kind != prompt.kind) {
        Fail("expected a " + std::string(PromptKindName(e.kind)) + ", got " + Shown(prompt));
    }
    // A modal form must match by its whole name. Other prompts match when their text contains
    // `match`, so an empty match accepts any text.
    const bool matches =
        prompt.kind == PromptKind::ModalForm ? prompt.text == e.match : prompt.text.find(e.match) != std::string::npos;
    if (!matches)
        Fail("expected " + std::string(PromptKindName(e.kind)) + " \"" + e.match + "\", got " + Shown(prompt));
    return e;
}

std::vector<std::string> ScriptedHost::Problems() const {
    // The failures come first, in the order they happened, and each unused expectation follows in
    // script order.
    std::vector<std::string> problems = failures_;
    for (const Expectation& e : script_) {
        problems.push_back("never asked: " + std::string(PromptKindName(e.kind)) + " \"" + e.match + "\"");
    }
    return problems;
}

MsgAnswer ScriptedHost::AskMessage(const MsgBoxRequest& request) {
    Prompt p;
    p.kind = PromptKind::Message;
    p.text = request.prompt;
    p.title = request.title;
    p.buttons = request.buttons;
    p.icon = request.icon;
    p.defaultButton = request.defaultButton;
    Expectation e = Next(p);
    // Runs after the prompt has been recorded but before the answer is chosen or checked.
    if (e.whileUp) e.whileUp();
    const std::vector<MsgAnswer> offered = ButtonsOf(request.buttons);
    if (e.enter) {
        // defaultButton is a 1-based position among the buttons ButtonsOf lists: a default of 2
        // answers with offered[1]. A position outside them is a failure, not an out-of-range read.
        if (request.defaultButton < 1 || request.defaultButton > static_cast<int>(offered.size())) {
            Fail("no default button " + std::to_string(request.defaultButton) + " on " + Shown(p));
        }
        e.answer = offered[static_cast<std::size_t>(request.defaultButton - 1)];
    }
    // Each answer is checked against the box's buttons, so a script cannot answer Yes to an
    // OK-only box.
    if (std::find(offered.begin(), offered.end(), e.answer) == offered.end()) {
        Fail(std::string("the answer ") + AnswerName(e.answer) + " is not a button of " + Shown(p));
    }
    return e.answer;
}

std::string ScriptedHost::AskInput(const InputBoxRequest& request) {
    Prompt p;
    p.kind = PromptKind::Input;
    p.text = request.prompt;
    p.title = request.title;
    p.defaultText = request.defaultText;
    // ExpectInput always stores text, so the empty fallback applies only when the expectation
    // holds none.
    return Next(p).text.value_or(std::string());
}

std::optional<std::string> ScriptedHost::FileDialog(const FileDialogRequest& request) {
    Prompt p;
    p.kind = PromptKind::FileDialog;
    p.text = request.title;
    p.file = request;
    const Expectation e = Next(p);
    // The kind is checked only after Next, so a dialog of the wrong kind has still used up its
    // expectation.
    if (e.fileKind != request.kind) Fail("the file dialog " + Shown(p) + " is not of the expected kind");
    if (e.offered) {
        // Folder and name are joined with '/' unless the folder already ends in a separator, and
        // simply run together when either is empty. Example: "/tmp" and "a.txt" give "/tmp/a.txt",
        // while "C:\docs\" and "a.txt" give "C:\docs\a.txt".
        if (request.initialFolder.empty() || request.fileName.empty()) return request.initialFolder + request.fileName;
        const char last = request.initialFolder.back();
        return request.initialFolder + (last == '/' || last == '\\' ? "" : "/") + request.fileName;
    }
    // An empty optional stands for a dialog that was cancelled.
    return e.text;
}

bool ScriptedHost::PrinterSetup(int flags) {
    Prompt p;
    p.kind = PromptKind::PrinterSetup;
    p.flags = flags;
    // The answer comes straight from the script; an expectation's ok is true unless it was set
    // otherwise.
    return Next(p).ok;
}

void ScriptedHost::RunModal(Form& form) {
    Prompt p;
    p.kind = PromptKind::ModalForm;
    p.text = form.Name();
    const Expectation e = Next(p);
    if (e.act) e.act(form);
    // The act has to close the form's modal turn by hiding or unloading it; a form still loaded
    // and visible is a failure.
    if (form.Loaded() && form.Visible) Fail("the modal form " + form.Name() + " was left open");
}

void ScriptedHost::DoEvents() {
    ++do_events_;
    // At most one tick runs per call, and it runs before any queued input, even while input is
    // held.
    if (!ticks_.empty()) {
        std::function<void()> tick = std::move(ticks_.front());
        ticks_.pop_front();
        if (tick) tick();
    }
    // The queued actions stand for the person's input: they wait while input is held.
    if (do_events_actions_.empty() || InputHeld()) return;
    std::function<void()> action = std::move(do_events_actions_.front());
    do_events_actions_.pop_front();
    if (action) action();
}

void ScriptedHost::QueueDoEvents(std::function<void()> action) { do_events_actions_.push_back(std::move(action)); }

void ScriptedHost::QueueTick(std::function<void()> action) { ticks_.push_back(std::move(action)); }

void ScriptedHost::SetClock(double seconds, double stepPerRead) {
    clock_ = seconds;
    clock_step_ = stepPerRead;
}

double ScriptedHost::SecondsSinceMidnight() {
    const double now = clock_;
    // Each read moves the clock on, wrapping at midnight: a clock at 86399 with a step of 2
    // returns 86399, and the next read returns 1.
    clock_ = std::fmod(clock_ + clock_step_, 86400.0);
    return now;
}

bool ScriptedHost::OpenDocument(const std::string& pathOrUrl) {
    opened_.push_back(pathOrUrl);
    return open_result_;
}

std::shared_ptr<const PictureObject> ScriptedHost::CaptureScreen() {
    auto picture = std::make_shared<PictureObject>();
    picture->imageId = "screen";
    // At 15 twips a pixel, 1024 pixels are 15360 twips, about 27093 hundredths of a millimetre.
    picture->widthHiMetric = HiMetric(1024 * 15);
    picture->heightHiMetric = HiMetric(768 * 15);
    return picture;
}

std::shared_ptr<const PictureObject> ScriptedHost::CaptureForm(const Form& form) {
    auto picture = std::make_shared<PictureObject>();
    picture->imageId = "form:" + form.Name();
    // A form's Width and Height are taken as twips, so the capture has the form's own size.
    picture->widthHiMetric = HiMetric(form.Width);
    picture->heightHiMetric = HiMetric(form.Height);
    return picture;
}

}  // namespace kv
