#pragma once
// A printer that keeps the documents it is given, for tests: Letter paper with a quarter-inch
// margin (printable area 11520 by 15120 twips upright), 600 dots per inch, the faces "Arial",
// "Courier New", "MS Sans Serif" and "Times New Roman" (unless told others), Arial 10 points at
// the start, and FixedTextMetrics.

#include <string>
#include <vector>

#include "platform/printer.h"

namespace kv {

class RecordingPrinter final : public Printer {
  public:
    RecordingPrinter();
    explicit RecordingPrinter(std::vector<std::string> fonts, const PaperSpec& paper = PaperSpec{});

    // The documents ended with EndDoc, in order, each a list of pages.
    const std::vector<std::vector<DisplayList>>& Documents() const { return documents_; }
    int KilledDocuments() const { return killed_; }

    using Printer::SetFonts;
    using Printer::SetPaper;

    // Every ended document as text: "document 1", then "page 1" and that page's display list, and
    // so on.
    std::string Dump() const;
    static std::string DumpPages(const std::vector<DisplayList>& pages);

  protected:
    void Deliver(std::vector<DisplayList> pages) override { documents_.push_back(std::move(pages)); }
    void Abandoned() override { ++killed_; }

  private:
    std::vector<std::vector<DisplayList>> documents_;
    int killed_ = 0;
};

}  // namespace kv
