/*
 * Sets up the text viewer and wires its buttons. Print builds the header for the host's current
 * time and sends it, then the text box contents, to the system printer; Cancel unloads the window.
 * Each activation re-reads TextViewerMode for the caption and face, so the mode must be set before
 * the window is activated. The printed title follows the same mode.
 */
#include "reports/anls_rprt.h"

#include <cstdio>

#include "platform/conv.h"
#include "platform/printer.h"
#include "platform/run_fault.h"
#include "reports/printer_fonts.h"

namespace kv {
namespace {

// Only lengthens: a longer string is kept whole and pushes every later header column to the right.
std::string Padded(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

}  // namespace

AnlsRprt::AnlsRprt(Host& host, const Model& model) : Form(host, "AnlsRprt"), model_(model) {
    Caption = "Analysis Report";
    MinButton = false;
    MaxButton = false;
    SetFont(FontSpec{"MS Sans Serif", 8.25, true, false, false});
    Move(945, 1485, 8175, 4695);
    Text1.MultiLine = true;
    Text1.Locked = true;
    Text1.ScrollBars = 2;
    Text1.Move(120, 120, 7935, 3975);
    Command1[0].Caption = "Print";
    Command1[0].Move(960, 4200, 2535, 375);
    Command1[1].Caption = "Cancel";
    Command1[1].Move(4560, 4200, 2535, 375);
    Command1[1].Cancel = true;
    Command1[0].OnClick = [this] { PrintTextReport(); };
    Command1[1].OnClick = [this] { Unload(); };
    // Runs on every activation, so a mode changed while the window is open takes effect when it is
    // next activated.
    OnActivate = [this] { ShowTextReport(); };
}

void AnlsRprt::ShowTextReport() {
    try {
        switch (TextViewerMode) {
            case kViewerReadme: Caption = "Readme.doc File"; break;
            case kViewerFeatureList: Caption = "Pro-Feat.txt File"; break;
            case kViewerTextFile: Caption = TextFileCaption; break;
            case kViewerFileList: {
                Caption = "Filtered File List";
                std::string face;
                // An empty face leaves the text box in its current font.
                SelectFixedPitchFont(AppHost().SystemPrinter(), AppHost(), face);
                if (!face.empty()) Text1.FontName = face;
                break;
            }
            default: break;
        }
    } catch (const RunFault&) {
        // Passed over: the window shows what it has.
    }
}

std::string AnlsRprt::HeaderText(const DateTime& now) const {
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
    // Maps hour 0 to 12 am, 12 to 12 pm and 13 to 1 pm.
    const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
    char time[24];
    std::snprintf(time, sizeof time, "%d:%02d:%02d %s", hour12, now.minute, now.second, now.hour < 12 ? "am" : "pm");

    std::string line1 =
        "Kestrova v" + model_.session.VersionText + "    " + kViewerMakerLine + std::string(11, ' ') + "Date: " + date;
    std::string s = "Suspension: " + model_.specs.CurrentFileName;
    // "Suspension: " takes 12 of the 23 characters, so at most 11 characters of the file name
    // survive. Padding to 24 then leaves at least one blank before the header line, and padding to
    // 62 puts "Time:" at column 63 unless the text is longer.
    if (s.size() > 23) s.resize(23);
    std::string line2 = Padded(Padded(s, 24) + model_.prefs.PrintHeaderLines[0], 62) + "Time: " + time;
    std::string title = "Analysis Report";
    if (TextViewerMode == kViewerReadme) title = "Readme.doc File";
    if (TextViewerMode == kViewerFeatureList) title = "Pro-Feat.txt File";
    // Str gives non-negative numbers a leading blank, so this reads "Page 1 of 1"; the header
    // always claims a single page.
    std::string line3 = title + std::string(47, ' ') + "Page" + Str(1) + " of" + Str(1);
    return line1 + "\r\n" + line2 + "\r\n" + line3;
}

void AnlsRprt::PrintTextReport() {
    Printer& printer = AppHost().SystemPrinter();
    try {
        const std::string header = HeaderText(AppHost().Now());
        std::size_t start = 0;
        for (;;) {
            // Prints each header line separately: the search stops at each CRLF pair, and start
            // skips the two characters.
            const std::size_t end = header.find("\r\n", start);
            printer.Print(header.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 2;
        }
        printer.Print(Text1.Text());
        printer.EndDoc();
        AppHost().DoEvents();
    } catch (const RunFault&) {
        // A fault while the text is built is passed over; the printer tells of a document that
        // did not reach it.
    }
}

}  // namespace kv
