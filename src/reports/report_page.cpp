/*
 * Builds the pages of a specs report on the printer. The header opens each page with one blank
 * line and then writes three rows at fixed fractions of the page width. `CheckReportPageBreak`
 * closes a full page with its frame and starts the next with a header. The rule, value and
 * text-block helpers place their items at the printer's running position. Every routine reads and
 * updates the shared `ReportJob` (page number, line height, rule kind), which the report's
 * sections set up.
 */
#include "reports/report_page.h"

#include <cctype>
#include <cstdio>

#include "files/library_dialog_support.h"
#include "platform/conv.h"
#include "reports/printer_fonts.h"

namespace kv {

std::string ReportTimeText(const DateTime& t) {
    // Hours 0 and 12 both print as 12: hour 0, minute 5 gives "12:05 am", and hour 13, minute 30
    // gives "1:30 pm".
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d %s", hour12, t.minute, t.hour < 12 ? "am" : "pm");
    return buffer;
}

std::string ReportDateText(const DateTime& t) {
    char buffer[32];
    // The year is printed as its last two digits, zero-padded.
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%02d", t.month, t.day, t.year % 100);
    return buffer;
}

std::string ReportCategoryText(const std::string& category) {
    // A category of 20 or more characters keeps its own case.
    if (category.size() >= 20) return category;
    std::string upper = category;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

double PageBreakLimit(const ReportJob& job) {
    if (job.WorksheetFlag == 1 && job.LargerLineSpacing) return 1 - 1.4 * (1 - job.PageFillLimit);
    return job.PageFillLimit;
}

ReportPage::ReportPage(Printer& printer, Host& host, const Model& model, ReportJob& job)
    : printer_(printer), host_(host), model_(model), job_(job) {}

void ReportPage::OpenPage() { printer_.Print(" "); }

namespace {

// The smallest size the suspension's name is printed in at the head of a page.
constexpr double kSmallestHeaderSize = 8;

}  // namespace

void ReportPage::PrintReportPageHeader() {
    Printer& p = printer_;
    const UserPreferences& prefs = model_.prefs;
    OpenPage();
    const double size = p.FontSize;
    const std::string face = p.FontName;
    p.FontName = job_.ReportFontName;
    p.CurrentY = job_.TopMargin;
    // The height is measured in the size the caller left on the printer, before the header
    // switches to 12 points, so it stays the body line height.
    job_.LineHeight = p.TextHeight("X");
    p.FontSize = 12;
    ++job_.PageNumber;

    p.CurrentX = LeftX();
    p.Print("Kestrova v" + model_.session.VersionText, PrintEnd::Stay);
    p.CurrentX = 0.72 * job_.W;
    p.Print("This Report Printed:");

    std::string suspension = "Blank Worksheet";
    if (job_.WorksheetFlag != 1) suspension = "Suspension: " + model_.specs.CurrentFileName;
    p.CurrentX = LeftX();
    {
        // The whole name, in a smaller size where it is too long for the room before the next
        // text on its line; only a name too long even then is cut, at its end.
        const bool headerLine = !Trim(prefs.PrintHeaderLines[0]).empty();
        // The room ends 0.01 W before the next text, at 0.35 W when the first title line is set
        // and at 0.72 W otherwise. Example: W 12000 with margin 0.06 gives 4200 - 720 - 120 =
        // 3360.
        const double room = (headerLine ? 0.35 : 0.72) * job_.W - LeftX() - 0.01 * job_.W;
        while (p.FontSize > kSmallestHeaderSize && p.TextWidth(suspension) > room) p.FontSize = p.FontSize - 1;
        if (p.TextWidth(suspension) > room) {
            while (!suspension.empty() && p.TextWidth(suspension + "..") > room) suspension.pop_back();
            suspension += "..";
        }
        p.Print(suspension, PrintEnd::Stay);
        p.FontSize = 12;
    }
    p.CurrentX = 0.35 * job_.W;
    p.Print(prefs.PrintHeaderLines[0], PrintEnd::Stay);
    p.CurrentX = 0.72 * job_.W;
    p.Print(job_.PrintTime + " " + job_.PrintDate);

    if (job_.WorksheetFlag == 0) {
        p.CurrentX = LeftX();
        // The word the library windows use: a blank preference (as the preferences dialog stores it
        // until the next start) reads "Customer" here too.
        p.Print(CategoryWord(model_) + ": " + job_.CategoryText, PrintEnd::Stay);
    }
    p.CurrentX = 0.35 * job_.W;
    p.Print(prefs.PrintHeaderLines[1], PrintEnd::Stay);
    p.CurrentX = 0.72 * job_.W;
    p.Print("Page:" + Str(job_.PageNumber));

    // The worksheet comment prints whenever a comment is set. The report comment below it also
    // needs "Request Report Comment".
    if (!job_.ReportComment.empty() && job_.WorksheetFlag == 1) {
        job_.RuleKind = kRuleDouble;
        DrawReportRule();
        p.CurrentX = LeftX();
        p.Print("Worksheet Comment:  " + job_.ReportComment);
    }
    // The caller's size is restored here, so the report comment prints in that size while the
    // worksheet comment above prints at 12 points.
    p.FontSize = size;
    if (job_.RequestReportComment && !job_.ReportComment.empty() && job_.WorksheetFlag == 0) {
        job_.RuleKind = kRuleDouble;
        DrawReportRule();
        p.CurrentX = LeftX();
        p.Print("Report Comment:  " + job_.ReportComment);
    }
    p.FontName = face;
}

void ReportPage::DrawReportRule() {
    if (job_.RuleKind == kRuleNone) return;
    Printer& p = printer_;
    const double y = p.CurrentY;
    const double d = 0.25 * job_.LineHeight;
    p.Line({RuleLeft(), y + d}, {RuleRight(), y + d}, kBlack);
    // The second line of a double rule lies `RuleGap` below the starting y, not a quarter line
    // below it; the current y still moves down only by the quarter line.
    if (job_.RuleKind == kRuleDouble) p.Line({RuleLeft(), y + job_.RuleGap}, {RuleRight(), y + job_.RuleGap}, kBlack);
    p.CurrentY = y + d;
}

void ReportPage::DrawReportFrame() {
    Printer& p = printer_;
    const double x = p.CurrentX;
    const double y = p.CurrentY;
    const int fill = p.FillStyle;
    p.FillStyle = 1;
    const double gap = job_.RuleGap;
    // The inner box runs from 3 gaps above the top margin to a quarter line below y. The outer box
    // is one gap wider on each side and runs from 4 gaps above to one gap below y.
    p.Line({RuleLeft(), job_.TopMargin - 3 * gap}, {RuleRight(), y + 0.25 * job_.LineHeight}, kBlack, LineForm::Box);
    p.Line({RuleLeft() - gap, job_.TopMargin - 4 * gap}, {RuleRight() + gap, y + gap}, kBlack, LineForm::Box);
    p.FillStyle = fill;
    p.CurrentX = x;
    p.CurrentY = y;
}

void ReportPage::CheckReportPageBreak() {
    // Example: limit 0.77 with H 15000 breaks once the current y passes 11550.
    if (printer_.CurrentY <= PageBreakLimit(job_) * job_.H) return;
    DrawReportFrame();
    printer_.NewPage();
    PrintReportPageHeader();
    if (job_.RuleAfterHeader == 1) {
        job_.RuleKind = kRuleDouble;
        DrawReportRule();
    }
}

void ReportPage::PrintRightAlignedValue(const std::string& text, double rightEdge, PrintedLine* line) {
    // Measured in the printer's own font; an empty text ends the search.
    std::string value = Trim(text);
    while (rightEdge - printer_.TextWidth(value) <= 0.005 * job_.W && !value.empty()) value.pop_back();
    PrintedLine alone(printer_);
    (line != nullptr ? *line : alone).Right(rightEdge, value);
    // A value ending past 0.8 W is the last in its row, so the empty print moves to the next line.
    if (rightEdge > 0.8 * job_.W) printer_.Print("");
}

void ReportPage::PrintReportTextBlock(const std::string& text) {
    std::string body = Trim(text);
    DrawReportRule();
    // Counter 1 and flag 0 make `PrintWrappedText` print rather than count; the counts it returns
    // are not used.
    int lineCounter = 1;
    int measureFlag = 0;
    PrintWrappedText(printer_, host_, model_.prefs, body, job_.W, lineCounter, measureFlag);
}

}  // namespace kv
