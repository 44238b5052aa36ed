#pragma once
// The page machinery of the specs report's print job: the page header, the horizontal rules, the
// double frame, the page-break check, the right-aligned value cell and the word-wrapped text block.
//
// All positions are in the printer's twips from the printable origin; x positions are fractions of
// the page width W and y positions of the page height H, both read once when the job is set up.
// The printer keeps the running position: the routines set the current x before each item, read
// the current y for their tests, and move it down where they say so. The sections of the report
// own the job state and set its selectors (`RuleKind`, `RuleAfterHeader`, `PageFillLimit`) before
// they call these routines.
//
// Every page is opened by a single blank line before anything else; the header then places its
// first line at `TopMargin` explicitly, so that line takes no room. The header leaves the font size
// and face as it found them.

#include <string>

#include "model/model.h"
#include "platform/host.h"
#include "platform/printed_line.h"
#include "platform/printer.h"

namespace kv {

// Rule kinds.
inline constexpr int kRuleNone = 0;
inline constexpr int kRuleSingle = 1;
inline constexpr int kRuleDouble = 2;

// The state of one specs-report print job.
struct ReportJob {
    double W = 0;                      // page width, twips
    double H = 0;                      // page height, twips
    double LeftMarginFraction = 0.06;  // 0.03 with "Include Suspension Measurements"
    double TopMargin = 0;              // 0.02 H
    double RuleGap = 0;                // 0.002 W
    double LineHeight = 0;             // text height of "X" at the body size, measured by every header
    double BodyFontSize = 10;          // 11 with "Larger Fonts (print size)"
    std::string ReportFontName;
    int PageNumber = 0;
    int RuleKind = kRuleSingle;
    int RuleAfterHeader = 0;
    double PageFillLimit = 0.77;
    std::string ReportComment;
    int WorksheetFlag = 0;
    std::string PrintTime;  // "h:mm am/pm" at the start of the job
    std::string PrintDate;  // "mm-dd-yy" at the start of the job
    std::string CategoryText;
    // The print options that the machinery reads: "Request Report Comment" and "Larger Space
    // Between Lines".
    bool RequestReportComment = false;
    bool LargerLineSpacing = false;
};

// "h:mm am/pm" and "mm-dd-yy" of a moment.
std::string ReportTimeText(const DateTime& t);
std::string ReportDateText(const DateTime& t);
// The library category as the header prints it: upper case when shorter than 20 characters.
std::string ReportCategoryText(const std::string& category);
// The page-break limit as a fraction of H: `PageFillLimit`, or on a worksheet with larger line
// spacing 1 - 1.4 (1 - `PageFillLimit`) (0.75 gives 0.65, 0.9 gives 0.86).
double PageBreakLimit(const ReportJob& job);

class ReportPage {
  public:
    // The texts of the header come from the model: the version, the file name, the two user title
    // lines and the category word.
    ReportPage(Printer& printer, Host& host, const Model& model, ReportJob& job);

    ReportJob& Job() { return job_; }
    Printer& Device() { return printer_; }

    // The blank line that opens the job and every page.
    void OpenPage();
    void PrintReportPageHeader();
    // The rule of `RuleKind` a quarter line below the current y; moves the current y down by that
    // quarter line.
    void DrawReportRule();
    // Two box outlines from the top of the page down to the current y; the position stays.
    void DrawReportFrame();
    // Frame, new page, header and (with `RuleAfterHeader`) a double rule when the current y lies
    // below the page-break limit.
    void CheckReportPageBreak();
    // The trimmed text ending at `rightEdge`, measured in the printer's font; characters are dropped
    // from its end while it would start at or left of 0.005 W. Ends the line when `rightEdge` lies
    // right of 0.8 W. As a field of `line`, it stands apart from the field before it there.
    void PrintRightAlignedValue(const std::string& text, double rightEdge, PrintedLine* line = nullptr);
    // The rule of `RuleKind`, then the trimmed text word-wrapped across the page.
    void PrintReportTextBlock(const std::string& text);

    double LeftX() const { return job_.LeftMarginFraction * job_.W; }
    double RuleLeft() const { return (job_.LeftMarginFraction - 0.01) * job_.W; }
    double RuleRight() const { return 0.93 * job_.W; }

  private:
    Printer& printer_;
    Host& host_;
    const Model& model_;
    ReportJob& job_;
};

}  // namespace kv
