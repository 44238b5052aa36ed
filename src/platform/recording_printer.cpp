/*
 * Keeps what a printer is given. The Printer base hands each ended document's pages to Deliver,
 * which appends them, and reports abandoned ones to Abandoned, which counts them. Dump writes the
 * record as text, with documents and pages numbered from 1.
 */
#include "platform/recording_printer.h"

namespace kv {
namespace {

std::vector<std::string> StandardFaces() { return {"Arial", "Courier New", "MS Sans Serif", "Times New Roman"}; }

FontSpec StartFont() { return FontSpec{"Arial", 10, false, false, false}; }

}  // namespace

RecordingPrinter::RecordingPrinter() : Printer(PaperSpec{}, StandardFaces(), StartFont(), 600) {}

// The chosen faces replace the standard ones, and the starting font stays Arial 10 points.
RecordingPrinter::RecordingPrinter(std::vector<std::string> fonts, const PaperSpec& paper)
    : Printer(paper, std::move(fonts), StartFont(), 600) {}

std::string RecordingPrinter::DumpPages(const std::vector<DisplayList>& pages) {
    std::string out;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        out += "page " + std::to_string(i + 1) + "\n";
        out += pages[i].Dump();
    }
    return out;
}

std::string RecordingPrinter::Dump() const {
    std::string out;
    for (std::size_t i = 0; i < documents_.size(); ++i) {
        out += "document " + std::to_string(i + 1) + "\n";
        out += DumpPages(documents_[i]);
    }
    return out;
}

}  // namespace kv
