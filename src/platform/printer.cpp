/*
 * Keeps the printed document as display lists, one per page, opened by the first drawing through
 * Target. BeforeTextLine breaks pages for text. EndDoc hands the pages to Deliver, and KillDoc
 * drops them and reports Abandoned.
 */
#include "platform/printer.h"

#include "platform/run_fault.h"

namespace kv {

Printer::Printer(const PaperSpec& paper, std::vector<std::string> fonts, const FontSpec& font, double dotsPerInch)
    : Canvas(this, kWhite, font), paper_(paper), fonts_(std::move(fonts)), dots_per_inch_(dotsPerInch) {
    DeviceResized();
    Orientation.Intercept([this](int v) {
        // An orientation other than portrait or landscape faults before anything is stored, and an
        // unchanged orientation does not resize.
        if (v != kPortrait && v != kLandscape) throw RunFault(FaultCode::InvalidCall);
        if (Orientation.Store(v)) DeviceResized();
    });
}

// Landscape swaps the paper's upright width and height; the printable sizes below swap the same
// way.
double Printer::Width() const { return Landscape() ? paper_.height : paper_.width; }
double Printer::Height() const { return Landscape() ? paper_.width : paper_.height; }
double Printer::DeviceWidth() const { return Landscape() ? paper_.printableHeight : paper_.printableWidth; }
double Printer::DeviceHeight() const { return Landscape() ? paper_.printableWidth : paper_.printableHeight; }

void Printer::SetPaper(const PaperSpec& paper) {
    paper_ = paper;
    DeviceResized();
    Touch();
}

const std::string& Printer::Fonts(int i) const {
    if (i < 0 || i >= FontCount()) throw RunFault(FaultCode::SubscriptOutOfRange);
    return fonts_[static_cast<std::size_t>(i)];
}

// Outside a document the page number is 1; inside, it is the count of pages, the current one being
// last.
int Printer::Page() const { return in_document_ ? static_cast<int>(pages_.size()) : 1; }

void Printer::StartDocument() {
    // Starting again keeps the open document, and each page begins cleared to white.
    if (in_document_) return;
    in_document_ = true;
    pages_.clear();
    pages_.emplace_back();
    pages_.back().Clear(kWhite);
}

DisplayList& Printer::Target() {
    StartDocument();
    return pages_.back();
}

void Printer::NewPage() {
    StartDocument();
    pages_.emplace_back();
    pages_.back().Clear(kWhite);
    CurrentX.Store(0);
    CurrentY.Store(0);
    Touch();
}

void Printer::BeforeTextLine(double lineHeightTwips) {
    const ScaleMapping m = Mapping();
    const double top = m.YToTwips(CurrentY);
    // A line at the very top never breaks, so a line taller than the area prints rather than
    // pushing pages on; e.g. with printable height 15120, a line of 240 at 14900 ends at 15140 and
    // goes to the next page.
    if (top > 0 && top + lineHeightTwips > DeviceHeight()) {
        const double x = CurrentX;
        NewPage();
        // NewPage resets CurrentX to 0, so the saved x puts the line at the same place on the new
        // page.
        CurrentX.Store(x);
    }
}

void Printer::EndDoc() {
    if (!in_document_) return;
    // Drops a trailing empty page left by NewPage, but never the only page.
    if (pages_.size() > 1 && pages_.back().Empty()) pages_.pop_back();
    // The printer is reset before Deliver runs, so it is idle with no pages whatever Deliver does.
    std::vector<DisplayList> pages = std::move(pages_);
    pages_.clear();
    in_document_ = false;
    CurrentX.Store(0);
    CurrentY.Store(0);
    Touch();
    Deliver(std::move(pages));
}

void Printer::KillDoc() {
    const bool open = in_document_;
    pages_.clear();
    in_document_ = false;
    CurrentX.Store(0);
    CurrentY.Store(0);
    Touch();
    // Abandoned is reported only when a document was open, while a KillDoc with none still resets
    // the position.
    if (open) Abandoned();
}

}  // namespace kv
