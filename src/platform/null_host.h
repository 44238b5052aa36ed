#pragma once
// A host for headless runs with nobody to answer: message boxes take their default button, input
// boxes and dialogs are cancelled, modal forms return at once, the clock is the system's, and
// printing goes to a RecordingPrinter.

#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/recording_printer.h"

namespace kv {

class NullHost : public Host {
  public:
    MsgAnswer AskMessage(const MsgBoxRequest& request) override;
    std::string AskInput(const InputBoxRequest&) override { return {}; }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    bool PrinterSetup(int) override { return false; }
    void RunModal(Form&) override {}
    void DoEvents() override {}
    double SecondsSinceMidnight() override;
    DateTime Now() override;
    void SetBusy(bool) override {}
    void Beep() override {}
    bool OpenDocument(const std::string&) override { return false; }
    bool HasViewerFor(const std::string&) override { return false; }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    Printer& SystemPrinter() override { return printer_; }
    std::shared_ptr<const PictureObject> CaptureScreen() override;
    std::shared_ptr<const PictureObject> CaptureForm(const Form& form) override;

  private:
    RecordingPrinter printer_;
};

// The answer of a box's default button.
MsgAnswer DefaultAnswer(const MsgBoxRequest& request);
// The system clock: seconds since local midnight, and the local date and time.
double SystemSecondsSinceMidnight();
DateTime SystemNow();

}  // namespace kv
