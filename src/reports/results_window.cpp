/*
 * Runs the results window. `FillResultsDisplay` lays the sweep's result table into the grid in
 * side-by-side blocks, fills the seven condition labels, shows the window and offers beginner
 * tips. `LayoutResultsWindow` sizes the grid and its columns on every activation and resize. Menu
 * and button events hand off to the dialogs reached through `links`, each call skipped when its
 * link is unset, after setting session fields such as `PrintRequestMode` or `HelpTopic`. Unloading
 * puts back the saved comments, closes the print options dialog and shows the main window's two
 * pictures again.
 */
#include "reports/results_window.h"

#include <algorithm>
#include <cmath>

#include "model/no_crossing.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "platform/run_fault.h"
#include "reports/conditions_text.h"

namespace kv {

namespace {

constexpr int kTipReport = 5;
constexpr int kTipResults = 7;
constexpr int kPrinterSetupFlags = 64;

// A statement of the fill or the layout that fails is skipped without a message.
template <class F>
void Skipping(F&& step) {
    // Only `RunFault` is swallowed; any other exception passes on.
    try {
        step();
    } catch (const RunFault&) {}
}

}  // namespace

ResultBlocks BlocksFor(int outputs, int lines) {
    ResultBlocks b;
    // `d` is two table rows per output, doubled when below 6. `B` is the number of blocks and `P`
    // the lines per block. Example: 2 outputs and 20 lines give d = 8, B = 20 / 8 = 2 and P = (20
    // + 1) / 2 = 10.
    b.d = 2 * outputs;
    if (b.d < 6) b.d *= 2;
    b.B = b.d > 0 ? std::max(1, lines / b.d) : 1;
    b.P = (lines + b.B - 1) / b.B;
    return b;
}

ResultsWindow::ResultsWindow(FrmDispGrid& form, FrmMain& frmMain, Model& model, Host& host, ResultsWindowLinks links)
    : form_(form), frmMain_(frmMain), m_(model), host_(host), links_(std::move(links)) {
    FrmDispGrid& f = form_;
    f.OnLoad = [this] {
        form_.mnuSaveToFile.Visible = true;
        // At state 0, `HistoryReset` leaves `HistoryFromGraph` as it is.
        m_.history.HistoryWindowState = 0;
    };
    f.OnActivate = [this] {
        HistoryReset();
        LayoutResultsWindow();
    };
    f.OnResize = [this] { LayoutResultsWindow(); };
    f.OnUnload = [this](int&) {
        PutCommentsBack();
        if (links_.ClosePrintOptions) links_.ClosePrintOptions();
        frmMain_.Picture2.Visible = true;
        frmMain_.Picture3.Visible = true;
    };
    f.OnKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::F1) mnuHelp_Click();
    };
    f.OnKeyPress = [this](int& ascii) {
        if (ascii == 6) mnuSaveToFile_Click();
    };
    f.mnuClose.OnClick = [this] { mnuClose_Click(); };
    f.mnuPrintPrint.OnClick = [this] { PrintResults(); };
    f.mnuPrgrmPrinterSetup.OnClick = [this] { PrintResults(); };
    f.cmdPrint.OnClick = [this] { PrintResults(); };
    f.mnuWorksheet.OnClick = [this] { mnuWorksheet_Click(); };
    f.mnuPrintSetup.OnClick = [this] { mnuPrintSetup_Click(); };
    f.mnuReportTypes.OnClick = [this] { mnuReportTypes_Click(); };
    f.mnuSaveToFile.OnClick = [this] { mnuSaveToFile_Click(); };
    f.mnuHelp.OnClick = [this] { mnuHelp_Click(); };
    f.Command1.OnClick = [this] { Command1_Click(); };
    f.GrdOut.OnClick = [this] { GrdOut_Click(); };
    f.GrdOut.OnRowColChange = [this] { HistoryReset(); };
    f.OnGotFocus = [this] { HistoryReset(); };
}

void ResultsWindow::HistoryReset() {
    if (m_.history.HistoryWindowState != 0) m_.history.HistoryFromGraph = 0;
}

void ResultsWindow::FillResultsDisplay() {
    FrmDispGrid& f = form_;
    const SweepResults& sw = m_.sweep;
    Skipping([&] { f.Load(); });
    Skipping([&] { f.Caption = sw.GraphTitle; });
    const int m = sw.SweepCounter;
    const int lines = sw.SweepColumnCount;
    const int n = std::max<int>(0, sw.SweepResultCount);
    const ResultBlocks b = BlocksFor(m, lines);
    Grid& g = f.GrdOut;
    Skipping([&] {
        g.Cols = b.P + 1;
        // Each block takes a heading row, n value rows and one spare row, so 3 results in 2 blocks
        // need 10 rows.
        g.Rows = (n + 2) * b.B;
    });
    f.GrdOutKinds.clear();
    // The text of a cell of the sweep; a value cell (gridRow, gridCol) keeps its kind for the export.
    auto value = [&](int point, int row, int gridRow, int gridCol) -> std::string {
        // An index outside the sweep table gives an empty text and records no kind.
        if (point < 0 || point >= kSweepPoints || row < 0 || row >= kSweepRows) return {};
        const ResultCell& cell = sw.GraphResultTable(point, row);
        if (!cell.IsEmpty()) f.GrdOutKinds[{gridRow, gridCol}] = cell.kind();
        // A point without a figure shows none. Where the lines that give it do not cross the cell
        // says so, as the main screen does; where the run failed it stays blank.
        if (IsNoCrossing(cell)) return std::string(kNoCrossingWord);
        if (!cell.HasFigure()) return std::string();
        std::string text = Format(cell.Value(), kResultsMask);
        // Noise about zero (a solid axle's camber of -1e-16) shows as .000, not -.000.
        if (text.size() > 1 && text[0] == '-' && text.find_first_of("123456789") == std::string::npos) {
            text.erase(0, 1);
        }
        return text;
    };
    for (int block = 0; block < b.B; ++block) {
        const int top = (n + 2) * block;
        for (int r = 0; r <= n + 1; ++r) {
            const int row = top + r;
            Skipping([&] {
                g.SetRowHeight(row, r == 0 ? kHeadingRowHeight : kValueRowHeight);
                std::string first;
                if (r == 0) {
                    first = sw.GraphXAxisName;
                } else if (r <= n) {
                    // Column 0 of a value row shows table row 2 × (block × P), the even row of the
                    // block's first line, beneath the x-axis name.
                    first = value(r - 1, 2 * (block * b.P), row, 0);
                }
                g.SetTextMatrix(row, 0, first);
            });
            for (int c = 1; c <= b.P; ++c) {
                // Example: block 1 with P 10 and c 1 gives k 10, whose name is table row 20 and
                // whose values are row 21.
                const int k = block * b.P + c - 1;
                Skipping([&] {
                    std::string text;
                    // Columns past the last line, or past half the table rows, stay blank.
                    if (k < lines && k < kSweepRows / 2) {
                        if (r == 0) {
                            text = sw.GraphResultNames[2 * k];
                        } else if (r <= n) {
                            text = value(r - 1, 2 * k + 1, row, c);
                        }
                    }
                    g.SetTextMatrix(row, c, text);
                });
            }
        }
    }
    Skipping([&] {
        FormatConditionsText(m_, kConditionsReport);
        for (int i = 0; i <= 6; ++i) f.Label1[i].Caption = sw.ResultLabels[i];
    });
    Skipping([&] { frmMain_.SetScreenMousePointer(kPointerDefault); });
    Skipping([&] { f.Show(); });
    Session& s = m_.session;
    if (s.BeginnerLevel == 1 && s.TipShown[kTipReport] == 0) Tip(kTipReport);
    // `tip7Shown_` limits tip 7 to one showing per window object, even while the session's
    // `TipShown` entry stays 0.
    if (s.BeginnerLevel == 1 && s.TipShown[kTipResults] == 0 && !tip7Shown_) {
        Tip(kTipResults);
        tip7Shown_ = true;
    }
    HistoryReset();
    LayoutResultsWindow();
}

void ResultsWindow::Tip(std::int16_t number) {
    Session& s = m_.session;
    // `ChildFormOpen` is 1 only while the tip is shown, and pending events run before the tip
    // number is set.
    s.ChildFormOpen = 1;
    host_.DoEvents();
    s.TipNumber = number;
    if (links_.ShowTip) links_.ShowTip();
    s.ChildFormOpen = 0;
}

void ResultsWindow::LayoutResultsWindow() {
    FrmDispGrid& f = form_;
    // A window with no inner height, or a minimized one, is left as it is.
    if (f.InnerHeight() <= 0 || f.WindowState == kWindowMinimized) return;
    Grid& g = f.GrdOut;
    Skipping([&] {
        g.Move(0, 0.11 * f.InnerHeight(), f.InnerWidth(), 0.88 * f.InnerHeight());
        g.Visible = true;
        g.SetRowHeight(0, kHeadingRowHeight);
    });
    Skipping([&] {
        const int cols = g.Cols;
        // Each column is Width / Cols less 95, capped, and column 0 is 400 wider. Example: Width
        // 9000 with 11 columns gives 723, and 1123 for column 0, when below the cap.
        const double w = std::min(kMaxResultColumnWidth, f.Width / cols - 95);
        g.SetColWidth(0, std::round(w + 400));
        for (int c = 1; c < cols; ++c) g.SetColWidth(c, std::round(w));
    });
}

void ResultsWindow::mnuClose_Click() {
    // The suspension is whole again before the window goes (its unload puts the comments back): the
    // main window's refresh on its return shows it and saves the working copy with an edit.
    Session& s = m_.session;
    const std::int16_t end = s.CurrentEnd;
    const bool ok = links_.ReloadWorkingCopy ? links_.ReloadWorkingCopy() : true;
    if (!ok) host_.MsgBox(kReloadFailed);
    // The end is restored after the reload, so the main window returns to the end that was
    // current.
    s.CurrentEnd = end;
    form_.Unload();
}

void ResultsWindow::PutCommentsBack() {
    Session& s = m_.session;
    Specs& sp = m_.specs;
    if (s.CommentsSaved != 1) return;
    // `edited` is taken before the restore, since afterwards the fields always match.
    const bool edited = sp.TestComments != sp.SavedTestComments || sp.SecondComments != sp.SavedSecondComments ||
                        sp.ThirdComments != sp.SavedThirdComments;
    sp.SecondComments = sp.SavedSecondComments;
    sp.ThirdComments = sp.SavedThirdComments;
    sp.TestComments = sp.SavedTestComments;
    // The main window's comments box is what its working-copy save takes.
    frmMain_.Text2.Text = sp.TestComments;
    if (edited) sp.MarkChanged();
}

void ResultsWindow::PrintResults() {
    // Mode 0 keeps the dialog open after printing and lets it save its boxes.
    m_.session.PrintRequestMode = 0;
    if (links_.ShowPrintOptions) links_.ShowPrintOptions();
}

void ResultsWindow::mnuWorksheet_Click() { host_.MsgBox(kWorksheetNote); }

void ResultsWindow::mnuPrintSetup_Click() {
    try {
        host_.PrinterSetup(kPrinterSetupFlags);
    } catch (const RunFault&) {}
}

void ResultsWindow::mnuReportTypes_Click() {
    m_.session.ChildFormOpen = 1;
    m_.session.CalcMenuMode = kCalcReport;
    if (links_.ShowCalcMenu) links_.ShowCalcMenu();
}

void ResultsWindow::mnuSaveToFile_Click() {
    if (links_.ShowAsciiExport) links_.ShowAsciiExport();
}

void ResultsWindow::mnuHelp_Click() {
    m_.session.HelpTopic = kHelpTopicResults;
    m_.session.HelpPage = 0;
    if (links_.ShowHelpWindow) links_.ShowHelpWindow();
}

void ResultsWindow::Command1_Click() {
    // The main window's comments box is copied into the specs first, so the comments dialog starts
    // from what was typed there.
    m_.specs.TestComments = frmMain_.Text2.Text;
    if (links_.ShowComments) links_.ShowComments();
}

void ResultsWindow::GrdOut_Click() { host_.MsgBox(kGridClickNote); }

}  // namespace kv
