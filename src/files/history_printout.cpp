#include "files/history_printout.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/conv.h"
#include "platform/printer.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// Column starts and widths as shares of the table width, after the margin: the names have the room,
// the short values and marks the rest; together they end at 0.905.
struct PrintColumn {
    double start;
    double width;
};
constexpr PrintColumn kColumns[kHistoryGridCols] = {
    {0, 0.18},     {0.18, 0.04},  {0.22, 0.12},  {0.34, 0.045}, {0.385, 0.06},  {0.445, 0.07},
    {0.515, 0.06}, {0.575, 0.06}, {0.635, 0.08}, {0.715, 0.06}, {0.775, 0.065}, {0.84, 0.065},
};
// A cell takes at most this many lines; a text longer still ends in "..".
constexpr int kMostCellLines = 4;
// The smallest size a header text is printed in to keep it clear of the next column.
constexpr double kSmallestHeaderSize = 7;
constexpr const char* kFirstTitle = "Log of Most Recent Tests plus Saved Tests (if any)";
constexpr const char* kNextTitle = "Log of Most Recent Tests plus Saved Tests (if any), cont";
constexpr const char* kHeaderMiddle = "Three-Dimensional Suspension Analysis";

// `text` in lines no wider than `width` on `p` in its present font: broken after blanks, a word too
// long for a line broken where the line is full; at most kMostCellLines lines.
std::vector<std::string> CellLines(const Printer& p, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<int>(lines.size()) == kMostCellLines - 1) {
            std::string rest = text.substr(at);
            if (p.TextWidth(rest) > width) {
                while (!rest.empty() && p.TextWidth(rest + "..") > width) rest.pop_back();
                rest += "..";
            }
            lines.push_back(rest);
            break;
        }
        // The longest piece from `at` that fits, then back to its last blank when it has one.
        std::size_t end = at + 1;
        while (end < text.size() && p.TextWidth(text.substr(at, end + 1 - at)) <= width) ++end;
        if (end < text.size()) {
            const std::size_t blank = text.rfind(' ', end);
            if (blank != std::string::npos && blank > at) end = blank + 1;
        }
        lines.push_back(RTrim(text.substr(at, end - at)));
        at = end;
        while (at < text.size() && text[at] == ' ') ++at;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::string TwoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

class HistoryPrintout {
  public:
    HistoryPrintout(Model& m, Host& host, FrmHistory& form, Printer& p) : m_(m), host_(host), form_(form), p_(p) {}

    void Run(const std::function<void(Printer&)>& selectPrinterFont);

  private:
    // A failing printer step is passed over once the printout has begun.
    template <class F>
    void Try(F&& step) {
        SkipOnFault(std::forward<F>(step));
    }
    void PageHeader();
    void Rule(bool twoLines, double gap);
    void TableTitle(const std::string& title);
    void Row(int row);
    double CellWidth(int col) const;
    // The lines grid row `row` takes on paper (its tallest cell).
    int RowLines(int row);
    // Whether the rows after `row`, up to the next group of three, would reach below the frame.
    bool NextGroupOverruns(int row, int lastRow);
    // The room above and below the rule under a row, so that no text touches it.
    double RowGap() const { return p_.TextHeight("X") / 8; }
    void ColumnRules();
    void PageFrame();
    void PrintAt(double x, const std::string& text, PrintEnd end = PrintEnd::Stay) {
        p_.CurrentX = x;
        p_.Print(text, end);
    }
    bool Shown(int col) const { return !narrow_ || (col != 1 && col != 2); }
    // In the narrow layout the columns after the two left out move left by their widths.
    double SeparatorX(int col) const {
        const double left = narrow_ ? kColumns[1].width + kColumns[2].width + 0.015 : 0;
        return T_ * (m_margin_ + kColumns[col].start - 0.005 - left);
    }

    Model& m_;
    Host& host_;
    FrmHistory& form_;
    Printer& p_;
    double W_ = 0, H_ = 0, T_ = 0, t_ = 0, top_ = 0, L_ = 0, tableTop_ = 0;
    double m_margin_ = 0.03;
    double startSize_ = 0;
    bool narrow_ = false;
    int page_ = 0;
    std::string face_, time_, comment_;
};

void HistoryPrintout::Run(const std::function<void(Printer&)>& selectPrinterFont) {
    W_ = p_.Width();
    H_ = p_.Height();
    if (H_ > W_) {
        const MsgAnswer stop =
            host_.MsgBox(kPortraitHistoryQuestion, MsgButtons::YesNo, MsgIcon::None, "Stop Printing ?");
        if (stop == MsgAnswer::Yes) return;
        narrow_ = true;
    }
    m_margin_ = narrow_ ? 0.06 : 0.03;
    host_.SetBusy(true);
    if (selectPrinterFont) selectPrinterFont(p_);
    face_ = p_.FontName;
    startSize_ = p_.FontSize;
    t_ = 0.002 * W_;
    top_ = 0.04 * H_;
    T_ = narrow_ ? 1.18 * W_ : W_;
    page_ = 0;
    time_ = PrintoutTimeText(host_.Now());

    const std::string answer = host_.InputBox(
        "Enter a comment which will be printed at the top of each page of the report.\r\rClick on Cancel to abort "
        "printing.  Just click on OK or press <Enter> to print no comment.",
        "Report Comment", " ");
    if (answer.empty()) {
        host_.SetBusy(false);
        return;
    }
    comment_ = Trim(answer);

    const int rows = m_.history.HistoryRows;
    Try([&] {
        PageHeader();
        TableTitle(kFirstTitle);
        p_.FontSize = 8;
    });
    for (int i = 0; i <= rows; ++i) {
        Try([&] { Row(i); });
        // Each entry is a ruled row of its own, as in the window; a page ends only after a group of
        // three.
        if (i % 3 == 0 && (p_.CurrentY > 0.89 * H_ || (i != rows && NextGroupOverruns(i, rows)))) {
            Try([&] { ColumnRules(); });
            Try([&] { PageFrame(); });
            Try([&] {
                p_.NewPage();
                p_.FontSize = startSize_;
                PageHeader();
                TableTitle(kNextTitle);
                p_.FontSize = 8;
            });
        } else if (i != rows) {
            Try([&] { Rule(false, RowGap()); });
        }
    }
    Try([&] { ColumnRules(); });
    Try([&] { PageFrame(); });
    Try([&] { p_.EndDoc(); });
    host_.SetBusy(false);
}

void HistoryPrintout::PageHeader() {
    p_.FontName = face_;
    p_.CurrentY = top_;
    L_ = p_.TextHeight("X");
    p_.FontSize = 12;
    ++page_;
    const double x1 = m_margin_ * W_, x2 = 0.35 * W_, x3 = 0.72 * W_, x4 = 0.93 * W_;
    // Each text whole in its column, smaller where it would reach the next one (a portrait page
    // leaves the middle column too narrow for the program's title at the header's size).
    // The lines keep the header size's spacing whatever size a text took.
    const auto cell = [&](double x, double next, const std::string& text, PrintEnd end) {
        p_.FontSize = 12;
        while (p_.FontSize > kSmallestHeaderSize && p_.TextWidth(text) > next - x - 0.01 * W_) {
            p_.FontSize = p_.FontSize - 1;
        }
        PrintAt(x, text);
        p_.FontSize = 12;
        if (end == PrintEnd::NewLine) p_.Print("", PrintEnd::NewLine);
    };
    const DateTime now = host_.Now();
    const std::string date = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + std::to_string(now.year);
    cell(x1, x2, "Kestrova v" + m_.session.VersionText, PrintEnd::Stay);
    cell(x2, x3, kHeaderMiddle, PrintEnd::Stay);
    cell(x3, x4, "Date: " + date, PrintEnd::NewLine);
    cell(x1, x2, "Suspension: " + m_.specs.CurrentFileName, PrintEnd::Stay);
    cell(x2, x3, m_.prefs.PrintHeaderLines[0], PrintEnd::Stay);
    cell(x3, x4, "Time: " + time_, PrintEnd::NewLine);
    cell(x1, x2, "Suspension History", PrintEnd::Stay);
    cell(x2, x3, m_.prefs.PrintHeaderLines[1], PrintEnd::Stay);
    cell(x3, x4, "Page: " + std::to_string(page_), PrintEnd::NewLine);
    p_.FontSize = startSize_;
    if (!comment_.empty()) {
        Rule(true, L_ / 4);
        PrintAt(x1, "Report Comment:  " + comment_, PrintEnd::NewLine);
    }
}

void HistoryPrintout::Rule(bool twoLines, double gap) {
    const double y = p_.CurrentY;
    const double x1 = (m_margin_ - 0.01) * W_, x2 = 0.93 * W_;
    p_.Line(At{x1, y + gap}, At{x2, y + gap}, kBlack);
    if (twoLines) p_.Line(At{x1, y + gap + t_}, At{x2, y + gap + t_}, kBlack);
    p_.CurrentY = y + 2 * gap + (twoLines ? t_ : 0);
}

void HistoryPrintout::TableTitle(const std::string& title) {
    Rule(true, L_ / 4);
    PrintAt(m_margin_ * W_, title, PrintEnd::NewLine);
    Rule(false, L_ / 4);
    tableTop_ = p_.CurrentY - L_ / 4;
}

double HistoryPrintout::CellWidth(int col) const { return kColumns[col].width * T_ - 0.006 * T_; }

void HistoryPrintout::Row(int row) {
    Grid& g = form_.Grid1;
    g.Row = row;
    double x = T_ * (narrow_ ? m_margin_ - 0.015 : m_margin_);
    const double y = p_.CurrentY;
    const double lineHeight = p_.TextHeight("X");
    int lines = 1;
    for (int col = 0; col < kHistoryGridCols; ++col) {
        g.Col = col;
        if (!Shown(col)) continue;
        // Every cell keeps to its column (a little short of the next separator), in as many lines as
        // it needs, so headings and names print whole and none runs into the next.
        const std::vector<std::string> cell = CellLines(p_, RTrim(g.Text()), CellWidth(col));
        for (std::size_t k = 0; k < cell.size(); ++k) {
            p_.CurrentY = y + static_cast<double>(k) * lineHeight;
            PrintAt(x, cell[k]);
        }
        lines = std::max(lines, static_cast<int>(cell.size()));
        x += kColumns[col].width * T_;
    }
    p_.CurrentX = 0;
    p_.CurrentY = y + lines * lineHeight;
}

int HistoryPrintout::RowLines(int row) {
    const Grid& g = form_.Grid1;
    int lines = 1;
    for (int col = 0; col < kHistoryGridCols; ++col) {
        if (!Shown(col)) continue;
        const auto cell = CellLines(p_, RTrim(g.TextMatrix(row, col)), CellWidth(col));
        lines = std::max(lines, static_cast<int>(cell.size()));
    }
    return lines;
}

bool HistoryPrintout::NextGroupOverruns(int row, int lastRow) {
    // A group of rows taller than one line each must still end above the frame's foot.
    int lines = 0;
    int rows = 0;
    for (int r = row + 1; r <= std::min(row + 3, lastRow); ++r, ++rows) lines += RowLines(r);
    return p_.CurrentY + (lines + 1) * p_.TextHeight("X") + rows * 2 * RowGap() > 0.96 * H_;
}

void HistoryPrintout::ColumnRules() {
    const double bottom = p_.CurrentY + L_ / 4;
    for (int col = 1; col < kHistoryGridCols; ++col) {
        if (!Shown(col)) continue;
        const double x = SeparatorX(col);
        p_.Line(At{x, tableTop_}, At{x, bottom}, kBlack);
    }
}

void HistoryPrintout::PageFrame() {
    const double y = p_.CurrentY;
    const double left = (m_margin_ - 0.01) * W_, right = 0.93 * W_;
    p_.Line(At{left, top_ - 3 * t_}, At{right, y + L_ / 4}, kBlack, LineForm::Box);
    p_.Line(At{left - t_, top_ - 4 * t_}, At{right + t_, y + L_ / 4 + t_}, kBlack, LineForm::Box);
}

}  // namespace

std::string PrintoutTimeText(const DateTime& now) {
    const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
    return std::to_string(hour12) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second) +
           (now.hour < 12 ? " am" : " pm");
}

void PrintHistoryLog(Model& m, Host& host, FrmHistory& form, const std::function<void(Printer&)>& selectPrinterFont) {
    HistoryPrintout(m, host, form, host.SystemPrinter()).Run(selectPrinterFont);
}

}  // namespace kv
