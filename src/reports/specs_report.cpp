/*
 * Prints the specifications report or the blank worksheet. `PrintSpecsReport` fills a `ReportJob`
 * from the print options ticks and the page size, opens a `ReportPage` and asks for an optional
 * comment. It prints the header and suspension comments, then the results window's grid
 * (`PrintRequestMode` 0) or the main window's measurement grid, then the optional spec sections.
 * `PrintResultsTable` sets `columnStep_` and `firstColumnWidth_`, which `ColumnX` reads for every
 * heading and value row, so it runs before them. Each section sets the job's fill limit before the
 * page's break check.
 */
#include "reports/specs_report.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "model/spec_grid_headings.h"
#include "platform/conv.h"
#include "platform/printed_line.h"
#include "platform/printer.h"
#include "reports/printer_fonts.h"

namespace kv {

namespace {

// Left edges of the seven results labels as shares of the page width; label 0 uses the left margin
// instead, so its entry is not read.
constexpr double kLabelX[] = {0, 0.15, 0.25, 0.35, 0.45, 0.58, 0.75};

// Splits at each carriage return and drops a line feed right after one; there is always at least
// one line, and a trailing return gives an empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cr = text.find('\r', start);
        lines.push_back(text.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
        if (cr == std::string::npos) break;
        start = cr + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

// One line of a heading cell: the text to print now; `rest` keeps what follows.
std::string HeadingPiece(std::string& rest, int pass, bool& more) {
    std::string t = RTrim(rest);
    std::size_t b = t.find(' ');
    std::size_t pos = b == std::string::npos ? 0 : b + 1;  // 1-based, 0 none
    // Text longer than 10 characters whose first word has at most three letters breaks at its
    // second blank instead. "Rt Ht Change" gives "Rt Ht " then "Change", while "Roll Center
    // Height" gives "Roll ", "Center ", "Height".
    if (t.size() > 10 && pos < 5) {
        const std::size_t next = t.find(' ', pos);
        pos = next == std::string::npos ? 0 : next + 1;
    }
    // Only passes 0 and 1 break, and pass 2 returns what is left whole, so a cell takes at most
    // three lines. Without a blank, `rest` is emptied and `more` is left untouched, because the
    // caller shares one flag across a row's cells.
    if (pass < 2) {
        if (pos > 0) {
            rest = t.substr(pos);
            t = t.substr(0, pos);
            more = true;
        } else {
            rest.clear();
        }
    }
    return t;
}

// Removes only the first carriage return, joining the text on either side of it; any later one
// stays.
std::string WithoutFirstReturn(std::string cell) {
    const std::size_t cr = cell.find('\r');
    if (cr != std::string::npos) cell.erase(cr, 1);
    return cell;
}

}  // namespace

// Only the first "Height" and the first "Depth" are shortened, each together with the one
// character after it when there is one; `std::min` keeps the count inside the string when the word
// ends the text.
std::string ShortMeasurementHeading(std::string text) {
    std::size_t at = text.find("Height");
    if (at != std::string::npos) text.replace(at, std::min<std::size_t>(7, text.size() - at), "Ht");
    at = text.find("Depth");
    if (at != std::string::npos) text.replace(at, std::min<std::size_t>(6, text.size() - at), "Dpth");
    return text;
}

// Uses the same three passes as a results heading row, but for one cell, and stops after the first
// pass that found no break.
std::vector<std::string> WrapHeadingCell(const std::string& cell) {
    std::vector<std::string> lines;
    std::string rest = WithoutFirstReturn(cell);
    for (int pass = 0; pass <= 2; ++pass) {
        bool more = false;
        lines.push_back(HeadingPiece(rest, pass, more));
        if (!more) break;
    }
    return lines;
}

std::string DynamicsLine(const WorkedMotion& motion) {
    if (!motion.dynamic) return "Dynamics: No     Dive: 0     Roll: 0     Steer: 0";
    const auto text = [](double value) { return Trim(NumText(value)); };
    return "Dynamics: Yes     Dive: " + text(motion.dive) + "     Roll: " + text(motion.roll) +
           "     Steer: " + text(motion.steer);
}

SpecsReport::SpecsReport(Model& model, Host& host, PrintOptionsDialog& options, FrmDispGrid& results, FrmMain& frmMain)
    : m_(model), host_(host), options_(options), results_(results), frmMain_(frmMain) {}

// With W 10000, margin 0.06 and both widths 800, column 3 starts at 600 + 800 + 2 × 800 = 3000.
// The widths are valid only after `PrintResultsTable` has set them.
double SpecsReport::ColumnX(const ReportJob& job, int c) const {
    const double left = job.LeftMarginFraction * job.W;
    return c == 0 ? left : left + firstColumnWidth_ + (c - 1) * columnStep_;
}

void SpecsReport::PrintSpecsReport() {
    Printer& printer = host_.SystemPrinter();
    PrntOptns& box = options_.Form();
    Session& s = m_.session;
    Specs& sp = m_.specs;
    // A measurement report needs a loaded suspension; this check comes before any page is opened.
    if (s.PrintRequestMode == 1 && s.SuspensionLoaded != 1) {
        host_.MsgBox(kNothingToPrint, MsgButtons::OkOnly, MsgIcon::Information, std::string(kNothingToPrintTitle));
        return;
    }
    ReportJob job;
    job.W = std::floor(printer.ScaleWidth);
    job.H = std::floor(printer.ScaleHeight);
    // On a page wider than tall, only a No answer goes on; Yes or Cancel leave without printing.
    if (job.W > job.H) {
        const MsgAnswer a = host_.MsgBox(kLandscapeQuestion, MsgButtons::YesNoCancel, MsgIcon::None,
                                         std::string(kLandscapeQuestionTitle));
        if (a != MsgAnswer::No) return;
    }
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    job.CategoryText = ReportCategoryText(PrintedCustomer(m_));
    job.WorksheetFlag = options_.WorksheetFlag;
    // The measurements tick halves the left margin to 3% of the page width, which leaves the
    // measurement columns more room.
    job.BodyFontSize = box.Ticked(kOptLargerFonts) ? 11 : 10;
    job.LeftMarginFraction = box.Ticked(kOptMeasurements) ? 0.03 : 0.06;
    job.RequestReportComment = box.Ticked(kOptReportComment);
    job.LargerLineSpacing = box.Ticked(kOptLargerSpacing);
    host_.SetBusy(true);
    ReportPage page(printer, host_, m_, job);
    page.OpenPage();
    SelectPrinterFont(printer, m_.prefs);
    job.ReportFontName = printer.FontName;
    job.RuleGap = 0.002 * job.W;
    job.TopMargin = 0.02 * job.H;
    job.RuleKind = kRuleSingle;
    printer.FontSize = job.BodyFontSize;
    const DateTime now = host_.Now();
    job.PrintTime = ReportTimeText(now);
    job.PrintDate = ReportDateText(now);

    const bool worksheet = job.WorksheetFlag == 1;
    // The comment is asked only for the kind of document being printed. The default answer is one
    // blank, so an OK with nothing typed trims to no comment; only an empty answer stops the job,
    // dropping the opened page and clearing the busy state.
    if ((box.Ticked(kOptReportComment) && !worksheet) || (box.Ticked(kOptWorksheetComment) && worksheet)) {
        const std::string t = worksheet ? "Worksheet" : "Report";
        const std::string answer = host_.InputBox(
            "Enter a comment which will be printed at the top of each page of the " + t +
                ".\r\rClick on Cancel to abort printing.  Just click on OK or press <Enter> to print no comment.",
            t + " Comment", " ");
        if (answer.empty()) {
            printer.KillDoc();
            host_.SetBusy(false);
            return;
        }
        job.ReportComment = Trim(answer);
    }

    page.PrintReportPageHeader();
    if (box.Ticked(kOptTestComments)) {
        job.RuleKind = kRuleDouble;
        page.DrawReportRule();
        printer.CurrentX = page.LeftX();
        printer.Print("Suspension Comments:");
        // The comments printed are those in the main window's box at this moment, copied into the
        // specs first.
        sp.TestComments = frmMain_.Text2.Text;
        job.RuleKind = kRuleNone;
        page.PrintReportTextBlock(sp.TestComments);
    }
    job.RuleKind = kRuleDouble;
    page.DrawReportRule();

    if (s.PrintRequestMode == 0) {
        PrintResultsTable(page);
    } else {
        PrintMeasurementTable(page);
    }
    const bool otherSpecs = box.Ticked(kOptOtherSpecs);
    const bool measurements = box.Ticked(kOptMeasurements);
    if (otherSpecs || measurements) {
        job.PageFillLimit = 0.77;
        job.RuleAfterHeader = 0;
        page.CheckReportPageBreak();
        printer.FontSize = job.BodyFontSize;
        SelectPrinterFont(printer, m_.prefs);
        // The spec sections print for the measurements tick or for any worksheet, and only when
        // that hook is set.
        if ((measurements || worksheet) && PrintVehicleSpecSections) PrintVehicleSpecSections(page);
        if (s.PrintRequestMode == 0 && measurements) {
            const double y0 = printer.CurrentY;
            job.PageFillLimit = 0.8;
            page.CheckReportPageBreak();
            // The title and its rules print only when the break check left the position less than
            // 100 units above where it was, that is, when it began no new page.
            if (y0 < printer.CurrentY + 100) {
                job.RuleKind = kRuleDouble;
                page.DrawReportRule();
                printer.CurrentX = page.LeftX();
                printer.Print("Suspension Measurements from Main Screen");
                job.RuleKind = kRuleSingle;
                page.DrawReportRule();
            }
            PrintMeasurementTable(page);
        }
    }
    page.DrawReportFrame();
    printer.EndDoc();
    host_.SetBusy(false);
}

void SpecsReport::PrintResultsLabels(ReportPage& page) {
    Printer& printer = page.Device();
    const ReportJob& job = page.Job();
    // Each label starts one line above the current position, and the empty print steps down to it,
    // so all labels begin on the same line.
    const double y0 = printer.CurrentY - job.LineHeight;
    // The labels stand side by side, each a column of lines: a figure of one stands apart from the
    // label before it on its line, the whole label moved along where it would not.
    std::vector<PrintedLine> rows;
    for (int i = 0; i <= 6; ++i) {
        const std::vector<std::string> lines = SplitLines(results_.Label1[i].Caption());
        const double x =
            PlaceColumn(rows, printer, i == 0 ? job.LeftMarginFraction * job.W : kLabelX[i] * job.W, lines);
        printer.CurrentY = y0;
        printer.CurrentX = x;
        printer.Print("");
        for (const std::string& line : lines) {
            printer.CurrentX = x;
            printer.Print(line);
        }
    }
}

void SpecsReport::PrintResultsTable(ReportPage& page) {
    ReportJob& job = page.Job();
    const Grid& g = results_.GrdOut;
    PrintResultsLabels(page);
    const int n = std::min<int>(g.Cols, kResultsTableColumns);
    const int last = g.Rows - 1;
    job.RuleKind = kRuleDouble;
    page.DrawReportRule();
    job.RuleKind = kRuleSingle;
    // Up to 11 columns step 8% of the page width, and more columns step 7.5%. With W 10000 and 12
    // columns, the last column starts 800 + 10 × 750 = 8300 past the margin.
    columnStep_ = (n <= 11 ? 0.08 : 0.075) * job.W;
    firstColumnWidth_ = 0.08 * job.W;
    PrintResultsHeadingRow(page, 0);
    for (int r = 1; r <= last; ++r) {
        // The results window gives block heading rows 450 twips and value rows 225, so a row over
        // 400 is a block's heading.
        if (g.RowHeight(r) > 400) {
            PrintResultsHeadingRow(page, r);
        } else {
            // After a page break, the row helper has already printed the next heading row and
            // returns that row, so the loop goes on past it.
            r = PrintResultsRow(page, r);
        }
    }
}

void SpecsReport::PrintResultsHeadingRow(ReportPage& page, int r) {
    Printer& printer = page.Device();
    const ReportJob& job = page.Job();
    const Grid& g = results_.GrdOut;
    const int n = std::min<int>(g.Cols, kResultsTableColumns);
    std::vector<std::string> rest(static_cast<std::size_t>(n));
    for (int pass = 0; pass <= 2; ++pass) {
        // One flag serves the whole row: if any cell still broke, another pass follows. Cells
        // already used up print empty pieces, and each column's position comes from `ColumnX`
        // rather than from where the text ended, so the pieces line up.
        bool more = false;
        printer.CurrentX = ColumnX(job, 0);
        for (int c = 0; c < n; ++c) {
            std::string& cellRest = rest[static_cast<std::size_t>(c)];
            if (pass == 0) cellRest = WithoutFirstReturn(g.TextMatrix(r, c));
            printer.Print(HeadingPiece(cellRest, pass, more), PrintEnd::Stay);
            printer.CurrentX = ColumnX(job, c + 1);
        }
        printer.Print("");
        if (!more) break;
    }
    page.DrawReportRule();
}

int SpecsReport::PrintResultsRow(ReportPage& page, int r) {
    Printer& printer = page.Device();
    ReportJob& job = page.Job();
    const Grid& g = results_.GrdOut;
    const int n = std::min<int>(g.Cols, kResultsTableColumns);
    const int last = g.Rows - 1;
    // A blank first cell marks the gap between blocks. `j` runs to the next gap or to the last
    // row, and `k` counts the rows between them, the next block's heading included.
    if (Trim(g.TextMatrix(r, 0)).empty()) {
        if (r == last) return r;
        int j = r + 1;
        while (j < last && !Trim(g.TextMatrix(j, 0)).empty()) ++j;
        const int k = j - r - 1;
        // If those lines would pass 95% of the page height, the block starts a new page with its
        // heading row. For example, at y 9000 with line height 200 and 6 rows, 10200 passes 9975
        // on a 10500 high page.
        if (printer.CurrentY + k * job.LineHeight > 0.95 * job.H) {
            page.DrawReportFrame();
            printer.NewPage();
            page.PrintReportPageHeader();
            job.RuleKind = kRuleDouble;
            page.DrawReportRule();
            job.RuleKind = kRuleSingle;
            PrintResultsHeadingRow(page, r + 1);
            return r + 1;
        }
        // Otherwise the gap prints as a rule, and a gap on the last row prints nothing.
        page.DrawReportRule();
        return r;
    }
    // A figure wider than its column pushes the ones after it along.
    PrintedLine line(printer);
    for (int c = 0; c < n; ++c) line.Left(ColumnX(job, c), Trim(g.TextMatrix(r, c)));
    printer.Print("");
    return r;
}

namespace {

// The room left between a column's text and the next column, as a share of the page width.
constexpr double kColumnGap = 0.01;

// The longest last part of a row title that names its unit (", in", ", deg/g", ", lb/in or kg/cm").
constexpr std::size_t kLongestUnitPart = 16;

}  // namespace

std::vector<std::string> TitleLines(const Printer& printer, const std::string& title, double width) {
    if (printer.TextWidth(title) <= width) return {title};
    const std::string text = Trim(title);
    // The words, the unit that closes a title (its short last part after ", ") kept with the word
    // before it, so that no line holds a unit alone.
    std::vector<std::string> words;
    std::size_t glueFrom = std::string::npos;
    const std::size_t comma = text.rfind(", ");
    // The unit part runs from the last ", " to the end and can be at most 16 characters long.
    // "Spring Rate, lb/in or kg/cm" has exactly 16, so its words become "Spring" and "Rate, lb/in
    // or kg/cm".
    if (comma != std::string::npos && comma > 0 && text.size() - comma <= kLongestUnitPart) glueFrom = comma;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t blank = text.find(' ', at);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        if (end > at) {
            const bool glued = glueFrom != std::string::npos && at > glueFrom && !words.empty();
            if (glued) {
                words.back() += " " + text.substr(at, end - at);
            } else {
                words.push_back(text.substr(at, end - at));
            }
        }
        at = end + 1;
    }
    // A glued unit too wide for a line of its own goes back to its words.
    std::vector<std::string> pieces;
    for (const std::string& word : words) {
        if (printer.TextWidth(word) <= width || word.find(' ') == std::string::npos) {
            pieces.push_back(word);
            continue;
        }
        std::size_t at = 0;
        for (std::size_t blank; (blank = word.find(' ', at)) != std::string::npos; at = blank + 1)
            pieces.push_back(word.substr(at, blank - at));
        pieces.push_back(word.substr(at));
    }
    std::vector<std::string> lines;
    std::string line;
    for (std::string piece : pieces) {
        if (!line.empty() && printer.TextWidth(line + " " + piece) <= width) {
            line += " " + piece;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // A word wider than the column on its own goes on over as many lines as it needs.
        while (piece.size() > 1 && printer.TextWidth(piece) > width) {
            std::size_t fit = 1;
            while (fit + 1 < piece.size() && printer.TextWidth(piece.substr(0, fit + 1)) <= width) ++fit;
            lines.push_back(piece.substr(0, fit));
            piece.erase(0, fit);
        }
        line = piece;
    }
    if (!line.empty()) lines.push_back(line);
    // A title made only of blanks yields no words and comes back as it is, so the caller's
    // `front()` always has a line.
    if (lines.empty()) lines.push_back(title);
    return lines;
}

void SpecsReport::PrintMeasurementTable(ReportPage& page) {
    // Left edges of the ten grid columns as shares of the page width past the margin; column 5,
    // just past column 4, is the spacer between the two sides.
    static constexpr double kColumn[] = {0, 0.25, 0.335, 0.42, 0.505, 0.515, 0.60, 0.685, 0.77, 0.855};
    Printer& printer = page.Device();
    ReportJob& job = page.Job();
    Grid& g = frmMain_.Grid1;
    const bool worksheet = job.WorksheetFlag == 1;
    const double m = job.LeftMarginFraction;
    auto at = [&](double fraction) { printer.CurrentX = (m + fraction) * job.W; };
    // The right edge of grid column c's values: a value column runs up to the start of the next
    // column that holds values (the side separator, column 5, holds none).
    auto valueRight = [&](int c) {
        const int next = c == 4 ? 6 : c + 1;
        // The last column runs to 0.94. With margin 0.03 and W 10000, column 2 ends at (0.03 +
        // 0.42 - 0.01) × 10000 = 4400 and column 4 at 6200.
        const double right = next < static_cast<int>(std::size(kColumn)) ? kColumn[next] : 0.94;
        return (m + right - kColumnGap) * job.W;
    };
    if (m_.session.PrintRequestMode == 1) {
        at(0.335);
        printer.Print(DynamicsLine(m_.analysis.ShownMotion));
        page.DrawReportRule();
    }
    // The heading row printed is the point table's, whatever block the grid shows its headings for
    // while scrolled.
    const std::string first = SpecGridHeading(m_, 0, 2).rfind("Lt", 0) == 0 ? "Lt " : "Rt ";
    // The second side is whichever of Lt and Rt the point table's column 2 heading does not start
    // with.
    const std::string second = first == "Lt " ? "Rt " : "Lt ";
    const int cols = std::min<int>(g.Cols, 10);
    for (int r = 0; r < g.Rows; ++r) {
        if (r == 1) {
            job.RuleKind = kRuleSingle;
            page.DrawReportRule();
        }
        // The worksheet jumps from `kFirstResultRow` to row 31 under a single rule, skips rows
        // 32–33 and 38–39, and stops after row 41. Each jump prints the row it lands on in the
        // same pass.
        if (worksheet) {
            if (r == kFirstResultRow) {
                job.RuleKind = kRuleSingle;
                page.DrawReportRule();
                r = 31;
            }
            if (r == 32) r = 34;
            if (r == 38) r = 40;
        } else if (r == kFirstResultRow) {
            job.RuleKind = kRuleDouble;
            page.DrawReportRule();
            const struct {
                double x;
                std::string text;
            } heads[] = {{0, "Spec./Calculation"},  {0.25, "Type"},
                         {0.335, first + "Static"}, {0.42, first + "Dyn."},
                         {0.505, first + "Change"}, {0.60, second + "Static"},
                         {0.685, second + "Dyn."},  {0.77, second + "Change"}};
            for (std::size_t i = 0; i < std::size(heads); ++i) {
                // The value columns' heads stand over their right-aligned numbers.
                if (i >= 2) {
                    // Heads 2 to 4 stand over grid columns 2 to 4, and heads 5 to 7 over columns 6
                    // to 8, skipping the spacer.
                    printer.CurrentX = valueRight(i >= 5 ? static_cast<int>(i) + 1 : static_cast<int>(i)) -
                                       printer.TextWidth(heads[i].text);
                } else {
                    at(heads[i].x);
                }
                printer.Print(heads[i].text, i + 1 < std::size(heads) ? PrintEnd::Stay : PrintEnd::NewLine);
            }
        }
        // The jumps can pass the end of the grid, hence this second bound; rows the grid hides are
        // not printed.
        if (r < g.Rows && g.RowShown(r)) {
            g.Row = r;
            if (Trim(g.TextMatrix(r, 0)).empty()) {
                // A blank title row is a gap: the break check runs at 90% fill, and a rule is
                // drawn only when no new page was begun.
                job.RuleAfterHeader = 1;
                const double y0 = printer.CurrentY;
                job.PageFillLimit = 0.9;
                page.CheckReportPageBreak();
                if (y0 < printer.CurrentY + 100) {
                    job.RuleKind = kRuleSingle;
                    page.DrawReportRule();
                }
            } else {
                std::vector<std::string> titleRest;
                // A figure wider than its column pushes the ones after it along (the headings of row 0
                // keep to their columns).
                PrintedLine line(printer);
                for (int c = 0; c < cols; ++c) {
                    std::string text = r == 0 ? ShortMeasurementHeading(SpecGridHeading(m_, 0, c)) : g.TextMatrix(r, c);
                    // On the worksheet every value column is a line to fill in; the spacer column
                    // between the two sides (no heading) has none, as its line would lie over the
                    // depth column's beside it.
                    if (worksheet && r > 0 && c >= 2) text = Trim(SpecGridHeading(m_, 0, c)).empty() ? " " : "_______";
                    // Past `kFirstResultRow`, only columns 2, 6 and 9 can keep their lines.
                    if (worksheet && r > kFirstResultRow && (c == 3 || c == 4 || c == 5 || c == 7 || c == 8)) {
                        text = " ";
                    }
                    // Numbers and the heads over them stand right-aligned at the right edge of their
                    // column (on the worksheet they are lines to fill in, from the left).
                    const bool number = !worksheet && c >= 2;
                    if (c == 0 && cols > 1) {
                        // A title keeps clear of the Type column: a long one goes on over the lines
                        // below its row's figures, whole.
                        titleRest = TitleLines(printer, text, (kColumn[1] - kColumn[0] - kColumnGap) * job.W);
                        text = titleRest.front();
                        titleRest.erase(titleRest.begin());
                    }
                    // Row 0 is printed directly at fixed positions; other rows go through
                    // `PrintedLine`, with numbers placed by their right edge and text by their
                    // left.
                    if (r == 0) {
                        if (number && !Trim(text).empty()) {
                            text = Trim(text);
                            printer.CurrentX = valueRight(c) - printer.TextWidth(text);
                        } else {
                            at(kColumn[c]);
                        }
                        printer.Print(text, PrintEnd::Stay);
                    } else if (number && !Trim(text).empty()) {
                        line.Right(valueRight(c), Trim(text));
                    } else {
                        line.Left((m + kColumn[c]) * job.W, text);
                    }
                }
                printer.Print(" ");
                for (const std::string& line : titleRest) {
                    at(kColumn[0]);
                    printer.Print(line);
                }
                if (worksheet) printer.CurrentY = printer.CurrentY + 0.25 * job.LineHeight;
                job.RuleAfterHeader = 1;
                // Every printed row is followed by a page-break check at 95% fill.
                job.PageFillLimit = 0.95;
                page.CheckReportPageBreak();
            }
        }
        if (worksheet && r >= 41) break;
    }
}

}  // namespace kv
