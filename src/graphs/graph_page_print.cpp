#include "graphs/graph_page_print.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "graphs/graph_cursor.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/printed_line.h"
#include "platform/printer.h"
#include "platform/run_fault.h"
#include "reports/printer_fonts.h"
#include "reports/report_page.h"

namespace kv {
namespace {

constexpr const char* kCommentPrompt =
    "Enter a comment to be printed on the graph.\r\rThe default comment shown below (if any) is the last comment "
    "you entered for a graph.";
constexpr const char* kNoCommentQuestion =
    "Do you want to print the graph with no comment?\r\rClick on No to cancel printing the graph.";
constexpr const char* kIncludeQuestion =
    "Do you want to include the Suspension Comments and Suspension Summary on the printout?";
// The left item of the second header row.
constexpr const char* kHeaderLine = "Suspension Kinematics Graph";
constexpr double kBlockLimit = 0.92;
// The smallest size a header text is printed in to keep it on the page.
constexpr double kSmallestHeaderSize = 7;
constexpr double kColumns[7] = {0.07, 0.21, 0.29, 0.38, 0.47, 0.59, 0.76};

long Pixels(double v) { return std::lround(v); }

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The lines of a text that may hold carriage returns (CR, LF or CR LF).
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

GraphPageViewports GraphPageViewportsFor(double scaleWidth, double scaleHeight, double scaleLeft, double scaleTop,
                                         double dpiX, double dpiY, bool portrait, int prefWidth, int prefAdjust) {
    double gw = scaleWidth;
    if (prefAdjust == 1) gw *= 0.97;
    if (prefWidth != 0) gw *= 0.65 + 0.05 * prefWidth;
    const double gl = scaleLeft;
    double gh = scaleHeight;
    double gt = scaleTop;
    if (!portrait) {
        gw *= 0.98;
        gh *= 0.88;
        gt += 0.05 * gh;
        if (prefAdjust == 1) {
            gh *= 0.98;
            gw *= 0.98;
        }
    }
    const double p = portrait ? 1 : 0;
    GraphPageViewports v;
    v.plot = {Pixels((gl + 0.03 * gw) * dpiX), Pixels((gt + 0.115 * gh) * dpiY), Pixels(0.8 * gw * dpiX),
              Pixels((0.935 - 0.4 * p) * gh * dpiY)};
    v.legend = {Pixels((gl + 0.79 * gw) * dpiX), Pixels((gt + 0.115 * gh) * dpiY), Pixels(0.19 * gw * dpiX),
                Pixels((0.92 - 0.4 * p) * gh * dpiY)};
    return v;
}

struct GraphPagePrinter::Run {
    explicit Run(Printer& printer) : pr(printer) {}
    Printer& pr;
    int page = 1;
    bool done = false;
    int startGroup = 0;
    bool portrait = true;
    double W = 0, H = 0;
    double top = 0;
    double lineHeight = 0;
    std::string date, time;
};

GraphPagePrinter::GraphPagePrinter(Model& model, Host& host, GraphWindow& window)
    : m_(model), host_(host), window_(window) {}

void GraphPagePrinter::PrintGraphPage() {
    GraphState& g = m_.graph;
    // The comment and the include question.
    g.PrintGraphComment = 1;
    const std::string answer = host_.InputBox(kCommentPrompt, std::string("Printed Comment"),
                                              g.GraphPrintComment.empty() ? " " : g.GraphPrintComment);
    if (answer.empty() && host_.MsgBox(kNoCommentQuestion, MsgButtons::YesNo, MsgIcon::Question,
                                       std::string("No Graph Comment?"), 2) == MsgAnswer::No) {
        return;
    }
    g.GraphPrintComment = Trim(answer);
    const bool include = host_.MsgBox(kIncludeQuestion, MsgButtons::YesNo, MsgIcon::Question,
                                      std::string("Include Suspension Comments?"), 2) == MsgAnswer::Yes;
    g.PrintGraphSummaries = include ? 1 : 0;
    g.PrintGraphTestComments = include ? 1 : 0;

    // Preparation: the page shows the names the graph shows (the person's own when chosen), on
    // white. The "Data Table" choice is kept as the person left it; no table is printed.
    Run run(host_.SystemPrinter());
    const DateTime now = host_.Now();
    run.date = ReportDateText(now);
    run.time = ReportTimeText(now);
    const std::int16_t back = g.GraphBackColor;
    g.GraphPagePrinting = 1;
    if (g.GraphBackColor != 15) g.GraphBackColor = 15;
    host_.SetBusy(true);
    window_.Drawing().DrawGraph();
    window_.DrawGraphLegend();

    Printer& pr = run.pr;
    try {
        pr.Print(" ");
        pr.ScaleMode = kScaleTwips;
        run.portrait = pr.ScaleWidth() <= pr.ScaleHeight();
        PageBody(run);
        PlaceGraph(run);
        pr.NewPage();
        pr.ScaleMode = kScaleTwips;
        while (!run.done) {
            PageBody(run);
            pr.NewPage();
        }
        pr.EndDoc();
    } catch (const RunFault& fault) {
        // The first fault ends the job: nothing half-printed goes to the printer.
        pr.KillDoc();
        host_.MsgBox("Graph Printing Error # " + Str(fault.number()) + " was generated by " + host_.AppTitle() + "\r" +
                         fault.what(),
                     MsgButtons::OkOnly, MsgIcon::None, std::string("Error"));
    }

    g.GraphBackColor = back;
    g.PrintBlackWhite = 0;
    window_.Cursor().TurnCursorOff();
    g.GraphCursorOn = 0;
    window_.Drawing().DrawGraph();
    window_.DrawGraphLegend();
    host_.SetBusy(false);
}

void GraphPagePrinter::PrintHeaderEnd(Run& run, const std::string& text, double leftmost) {
    // The third column of the header ends short of the rules' right end (.93): a long text starts
    // further left (not over the middle column's text), and one too long even then is printed
    // smaller.
    Printer& pr = run.pr;
    const double size = pr.FontSize;
    const double right = 0.9 * run.W;
    const double start = 0.68 * run.W;
    while (pr.FontSize > kSmallestHeaderSize && pr.TextWidth(text) > right - std::min(start, leftmost)) {
        pr.FontSize = pr.FontSize - 1;
    }
    pr.CurrentX = std::max(std::min(start, right - pr.TextWidth(text)), std::min(start, leftmost));
    pr.Print(text);
    pr.FontSize = size;
}

void GraphPagePrinter::Rule(Run& run, double y) { run.pr.Line(At{0.05 * run.W, y}, At{0.93 * run.W, y}, kBlack); }

void GraphPagePrinter::PageBody(Run& run) {
    GraphState& g = m_.graph;
    Specs& s = m_.specs;
    Printer& pr = run.pr;
    std::string folder;
    SplitFilePath(folder, s.CurrentFilePath, s.CurrentFileName, s.CurrentCategory);
    pr.FontSize = 11;
    SelectPrinterFont(pr, m_.prefs);
    pr.FontSize = 11;
    pr.FontBold = false;
    const int widthPref = m_.prefs.Preferences[8];
    run.W = std::round(pr.Width()) * (widthPref != 0 ? 0.65 + 0.05 * widthPref : 1.0);
    run.H = std::round(pr.Height());
    const double W = run.W, H = run.H;
    pr.CurrentY = 0.035 * H;
    run.top = pr.CurrentY;
    pr.CurrentY = 0.04 * H;

    const std::string rows[3][3] = {
        {"Kestrova v" + m_.session.VersionText, m_.prefs.PrintHeaderLines[0],
         "Suspension File: " + Upper(s.CurrentFileName)},
        {kHeaderLine, m_.prefs.PrintHeaderLines[1], CategoryWord(m_) + ": " + Upper(PrintedCustomer(m_))},
        {"Page: " + Str(run.page), "Date: " + run.date, "Time: " + run.time},
    };
    for (const auto& row : rows) {
        pr.CurrentX = 0.06 * W;
        pr.Print(row[0], PrintEnd::Stay);
        pr.CurrentX = 0.37 * W;
        pr.Print(row[1], PrintEnd::Stay);
        PrintHeaderEnd(run, row[2], pr.CurrentX + 0.01 * W);
    }
    const double r = pr.CurrentY;
    Rule(run, r + 0.005 * H);
    Rule(run, r + 0.0075 * H);

    const bool firstPage = run.page == 1;
    double textTop = pr.CurrentY / H;
    if (firstPage) textTop = !run.portrait ? 0.92 : m_.prefs.Preferences[11] == 1 ? 0.66 : 0.63;
    run.lineHeight = pr.TextHeight("X");

    const bool commentHere = (firstPage && run.portrait) || (run.page == 2 && !run.portrait);
    if (!g.GraphPrintComment.empty() && g.PrintGraphComment == 1 && commentHere) {
        if (firstPage) {
            Rule(run, textTop * H);
            Rule(run, (textTop + 0.0025) * H);
        }
        pr.CurrentX = 0.06 * W;
        pr.CurrentY = (textTop + 0.0075) * H;
        std::string text = g.GraphPrintComment;
        int lines = 1, mode = 0;
        PrintWrappedText(pr, host_, m_.prefs, text, W, lines, mode);
    } else if (firstPage) {
        pr.CurrentX = 0.06 * W;
        pr.CurrentY = (textTop + 0.0075) * H;
    }

    int i = run.startGroup;
    if (firstPage && !run.portrait) {
        run.page = 2;
        if (g.PrintGraphComment == 0 && g.PrintGraphSummaries == 0 && g.PrintGraphTestComments == 0) run.done = true;
    } else {
        ++run.page;
        if (g.PrintGraphSummaries == 0 && g.PrintGraphTestComments == 0) {
            run.done = true;
        } else {
            for (; i < g.GraphGroupCount; ++i) {
                int c = 0;
                if (g.PrintGraphTestComments == 1 && i <= 20 && !Trim(g.GraphSetComments[i]).empty()) {
                    std::string text = g.GraphSetComments[i];
                    int lines = 1, mode = 1;
                    PrintWrappedText(pr, host_, m_.prefs, text, W, lines, mode);
                    c = mode;
                }
                const int sRows = g.PrintGraphSummaries == 1 ? 3 : 0;
                const bool fits = pr.CurrentY + (c + 1 + sRows) * run.lineHeight <= kBlockLimit * H;
                // A block that does not fit on a page of its own is printed there all the same.
                const bool alone = i == run.startGroup && !firstPage;
                if (!fits && !alone) break;
                GroupBlock(run, i);
            }
            if (i >= g.GraphGroupCount) run.done = true;
        }
    }
    run.startGroup = i;

    const double y = pr.CurrentY;
    pr.Line(At{0.05 * W, run.top}, At{0.93 * W, y}, kBlack, LineForm::Box);
    pr.Line(At{0.0475 * W, run.top - 0.0025 * H}, At{0.9325 * W, y + 0.0025 * H}, kBlack, LineForm::Box);
}

void GraphPagePrinter::GroupBlock(Run& run, int i) {
    const GraphState& g = m_.graph;
    Printer& pr = run.pr;
    const double W = run.W, H = run.H;
    if (run.page == 2 || run.page == 3 || i != run.startGroup) {
        const double y = pr.CurrentY;
        Rule(run, y + 0.005 * H);
        Rule(run, y + 0.0075 * H);
    }
    pr.CurrentY = pr.CurrentY + 0.0025 * H;
    const std::string name =
        !g.GraphNewGroupNames[i].empty() && g.UseNewGraphTitles != 0 ? g.GraphNewGroupNames[i] : g.GraphGroupNames[i];
    const bool s = g.PrintGraphSummaries == 1, c = g.PrintGraphTestComments == 1;
    const std::string kind = s && !c ? "Summary" : c && !s ? "Comments" : "Summary and Comments";
    pr.CurrentX = 0.06 * W;
    pr.Print("Suspension " + kind + " for:   " + name);
    pr.CurrentY = pr.CurrentY + 0.0025 * H;
    if (s) {
        SummaryRow(run, i);
        if (c) {
            const double y = pr.CurrentY;
            Rule(run, y + 0.005 * H);
            pr.CurrentY = pr.CurrentY + 0.005 * H;
        }
    }
    if (c) {
        std::string text = g.GraphSetComments[i];
        int lines = 1, mode = 0;
        PrintWrappedText(pr, host_, m_.prefs, text, W, lines, mode);
    }
}

void GraphPagePrinter::SummaryRow(Run& run, int i) {
    const GraphState& g = m_.graph;
    Printer& pr = run.pr;
    const double y0 = pr.CurrentY;
    std::size_t lastLines = 1;
    // The condition texts stand side by side, each a column of lines: a figure of one stands apart
    // from the text before it on its line, the whole text moved along where it would not.
    std::vector<PrintedLine> rows;
    for (int k = 0; k <= 6; ++k) {
        const std::vector<std::string> lines = TextLines(g.GraphSummaryTable(i, k));
        const double x = PlaceColumn(rows, pr, kColumns[k] * run.W, lines);
        for (std::size_t j = 0; j < lines.size(); ++j) {
            pr.CurrentX = x;
            pr.CurrentY = y0 + static_cast<double>(j) * run.lineHeight;
            pr.Print(lines[j]);
        }
        lastLines = lines.size();
    }
    pr.CurrentX = 0;
    pr.CurrentY = y0 + static_cast<double>(lastLines) * run.lineHeight;
}

void GraphPagePrinter::PlaceGraph(Run& run) {
    Printer& pr = run.pr;
    pr.ScaleMode = kScaleInches;
    const double dpiX = pr.ScaleX(1, kScaleInches, kScalePixels);
    const double dpiY = pr.ScaleY(1, kScaleInches, kScalePixels);
    const GraphPageViewports v =
        GraphPageViewportsFor(pr.ScaleWidth(), pr.ScaleHeight(), pr.ScaleLeft(), pr.ScaleTop(), dpiX, dpiY,
                              run.portrait, m_.prefs.Preferences[8], m_.prefs.Preferences[11]);
    FrmGraphx& f = window_.Form();
    Chart& chart = window_.Plot();
    // The two lines the page adds to the plot's view before taking its drawing (a zero-width pen:
    // nothing shows), then the plot with its cursor line when the cursor is on.
    for (double x : {40.0, 35.0}) {
        ChartAnnotation a;
        a.x1 = a.x2 = x;
        a.y1 = 0;
        a.y2 = 1200;
        a.width = 0;
        chart.AddAnnotation(a);
    }
    auto place = [&](std::shared_ptr<const DisplayList> drawing, double w, double h, const DeviceRect& r) {
        auto picture = std::make_shared<PictureObject>();
        picture->drawing = std::move(drawing);
        picture->widthHiMetric = w * 2540.0 / 1440.0;
        picture->heightHiMetric = h * 2540.0 / 1440.0;
        pr.PaintPicture(picture, r.x / dpiX, r.y / dpiY, r.width / dpiX, r.height / dpiY);
    };
    PictureBox& plot = f.Graph1;
    chart.fillBackground = false;
    // The plot is laid out for the shape of its place on the page, not the window's: stretched
    // evenly, its tick labels keep the room measured for them beside the axes. They are measured
    // with the printer's fonts, not the screen's, so that the x labels that fit are those that fit
    // on paper.
    const double pageAspect = v.plot.height > 0 ? (v.plot.width / dpiX) / (v.plot.height / dpiY) : 0;
    const double plotWidth = pageAspect > 0 ? plot.Height * pageAspect : static_cast<double>(plot.Width);
    auto drawing = std::make_shared<const DisplayList>(chart.Render(plotWidth, plot.Height, pr.Metrics()));
    chart.fillBackground = true;
    place(drawing, plotWidth, plot.Height, v.plot);
    PictureBox& legend = f.Graph2;
    // The legend's place is measured on the printable width, the page's frame on the paper's
    // (0.93 of it): on a printer with narrow margins the place reaches past the frame, and the
    // legend is drawn narrower so that its frames end a twentieth of an inch short of the page's.
    DeviceRect legendRect = v.legend;
    const double frameRight = (0.93 * run.W / 1440 - 0.05) * dpiX;
    const double drawnShare = kLegendDrawnWidth / kLegendViewWidth;
    if (legendRect.x + legendRect.width * drawnShare > frameRight) {
        legendRect.width = static_cast<long>(std::max(0.0, (frameRight - legendRect.x) / drawnShare));
    }
    place(std::make_shared<const DisplayList>(legend.Drawing()), legend.Width, legend.Height, legendRect);
}

}  // namespace kv
