#pragma once
// The system printer of the real program: the Printer surface (printer.h) whose finished documents
// are painted onto a QPrinter, page by page, from their display lists. The QPrinter is the printer
// chosen in the printer set-up dialog, or a PDF file. When the set-up chose a file, every document
// asks for its file name first (a save dialog offering the last one), unless the set-up dialog was
// shown for that very document. A file the host's write-target check refuses
// (Host::RefusedWriteTarget: the program's own files, a suspension file) is never written: the
// refusal is shown and the save dialog asks for another name. A file named in the save dialog that
// is there is replaced only after a question whose default answer is No (No asks for another name).
// A file named in the set-up dialog's "Print to File" is refused there, before that dialog asks
// whether to replace it, and the dialog stays open on the name for another.
//
// The paper and the printable area come from the QPrinter's page layout; the installed font faces
// from the font database; text is measured with the real fonts at the printer's resolution, without
// hinting, so that what is measured is what prints.

#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

class QPrinter;
class QWidget;

namespace kv::qt {

// The title of the dialog that asks where a document printed to a file goes.
inline constexpr const char* kPrintToFileTitle = "Print to File";
// The question before a print replaces a file named in the save dialog, after the file's path.
inline constexpr const char* kPrintReplaceQuestion = "This file already exists.  Do you want to replace it?";

class QtHost;
class QtTextMetrics;

class QtPrinter final : public Printer {
  public:
    explicit QtPrinter(QtHost& host);
    ~QtPrinter() override;

    // Documents go to this PDF file from now on (a PDF printer has no margins of its own: the
    // printable area is the paper less a quarter of an inch all round). Empty: to the printer
    // chosen in the set-up dialog again.
    void SetPdfOutput(const std::string& path);
    // The printer set-up dialog on this printer; false when cancelled. With `chooseOrientation`
    // the dialog offers the present orientation and the one chosen there is what the next
    // documents are laid out and printed in; without it (a document already laid out) the
    // document keeps its own.
    bool Setup(QWidget* parent, bool chooseOrientation = false);
    QPrinter& Device() { return *device_; }
    // Whether the last document ended with EndDoc reached its printer or file. One that did not is
    // reported (the file and the cause) before EndDoc returns.
    bool LastDeliveryOk() const { return last_ok_; }

  protected:
    void Deliver(std::vector<DisplayList> pages) override;

  private:
    QtPrinter(QtHost& host, std::unique_ptr<QPrinter> device);
    // The paper and the fonts from the QPrinter.
    void TakePaper();
    // The file a document goes to, asked of the person until one may be written; false when
    // cancelled.
    bool AskForOutputFile();
    // Whether the host's check refuses `path`; a refusal is said.
    bool RefusedOutputFile(const std::string& path);
    bool HasTarget() const;
    // Says that the document did not reach its printer or file, and why; every print ends here
    // when it fails, whichever command printed it.
    void ReportFailure();

    QtHost& host_;
    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<QtTextMetrics> metrics_;
    std::string pdf_;
    bool last_ok_ = false;
};

}  // namespace kv::qt
