/*
 * Connects the history form to the model's history record. Slot i of the record is shown in grid
 * row i+1, under a header row 0. Activating the form refills the grid from the slots. Clicks pass
 * through HandleHistoryCellClick to ToggleMark or EditTitle, and each of these updates both the
 * slot's field and its grid cell. A double click opens the row's suspension through
 * ReplaceSuspension. Clearing moves the saved entries up toward slot 1, and printing is handed to
 * PrintHistoryLog. The mouse-down and click handlers share `GridClickMode`: the first sets it and
 * the second reads and resets it.
 */
#include "files/history_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "files/file_names.h"
#include "files/history_log.h"
#include "files/history_printout.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "files/suspension_replace.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Each column is headed with what it holds: the entry's file, marks and title, then the specs the
// history keeps of it (the vehicle spec's name where the Vehicle Specs window shows one, its number
// where no window shows it), the first setting of the last calculation and the name of the last
// path the suspension file keeps.
constexpr const char* kTitles[kHistoryGridCols] = {
    "Suspension File and Path",
    "Graph?",
    "Std Graph Title",
    "Save?",
    "Spec 54 (unused)",
    "C.G. Ht Code at % Frt Braking",
    "Spec 125 @ 126 (unused)",
    "Last Calc Setting",
    "Travel Sensor Code at Steer Sensor",
    "Spec 127 @ 128 (unused)",
    "Springs Attach To (item #)",
    "Last Path in File",
};
// Column widths in twips, each room for its heading; column 1 keeps the grid's default.
constexpr double kWidths[kHistoryGridCols] = {2810, 0, 1400, 600, 1400, 2300, 2000, 1400, 2700, 2000, 2300, 1400};
// The room the instruction line keeps under the grid, in twips.
constexpr double kLineRoom = 350;
// Fewest rows the window shows.
constexpr std::int16_t kFewestRows = 25;
// Titles are cut to this many characters.
constexpr std::size_t kTitleLength = 16;

// A path compared as the file system would see it here: lower case, both separators alike.
std::string Comparable(std::string_view path) {
    // Makes a library prefix test ignore case and separator form: "C:/Lib/a.s" and "c:\lib\a.s"
    // both become "c:\lib\a.s". Only case and '/' change, so the length stays the same, and
    // ShownPath relies on that when it cuts the prefix.
    std::string out = LCase(path);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

}  // namespace

// Every handler captures `this`, so the window must outlive any event the form can still raise.
HistoryWindow::HistoryWindow(Model& model, Host& host, FrmHistory& form, FileRoutineLinks& links,
                             HistoryWindowHooks hooks)
    : m_(model), host_(host), form_(form), links_(links), hooks_(std::move(hooks)) {
    FrmHistory& f = form_;
    f.OnResize = [this] { LayoutHistoryWindow(); };
    f.OnActivate = [this] { FillHistoryGrid(); };
    f.OnDeactivate = [this] { m_.history.HistoryWindowState = 0; };
    // A press left of column 0's right edge marks the following click as a path click, even when
    // the grid reports another column for it. This depends on the mouse-down arriving before the
    // click.
    f.Grid1.OnMouseDown = [this](int, int, double x, double) {
        if (x < form_.Grid1.ColWidth(0)) m_.session.GridClickMode = 2;
    };
    f.Grid1.OnClick = [this] { HandleHistoryCellClick(); };
    f.Grid1.OnDblClick = [this] { OpenTestFromHistory(); };
    f.mnuGraphTheseTests.OnClick = [this] {
        m_.graph.GraphMultipleTests = 1;
        form_.Unload();
    };
    f.mnuCurrentOnly.OnClick = [this] {
        m_.graph.GraphMultipleTests = 0;
        form_.Unload();
    };
    f.mnuClearHistory.OnClick = [this] { ClearHistory(); };
    f.mnuPrintPrint.OnClick = [this] { PrintHistory(); };
    f.mnuPrinterSetup.OnClick = [this] { host_.PrinterSetup(64); };
    f.mnuHelp.OnClick = [this] {
        m_.session.HelpTopic = kHistoryHelpTopic;
        m_.session.HelpPage = 0;
        if (hooks_.ShowHelpWindow) hooks_.ShowHelpWindow();
    };
}

// The flags are set before Load and Show, so they are already in place when the form's activate
// handler fills the grid.
void HistoryWindow::Open() {
    m_.history.HistoryFromGraph = 1;
    m_.history.HistoryWindowState = 1;
    form_.Load();
    form_.Show();
}

std::string HistoryWindow::LibraryPrefix() const { return Comparable(LibraryFolderText(m_)); }

void HistoryWindow::LayoutHistoryWindow() {
    FrmHistory& f = form_;
    History& h = m_.history;
    f.mnuGraphTheseTests.Visible = true;
    f.mnuCurrentOnly.Visible = true;
    f.Label1.Caption =
        "Click in 'Graph?' column to select or de-select tests for graphing.  Slide button right for more History "
        "info. (Specs 125 and 127 corr to" +
        Str(h.CfmCorrectionPressure) + "\".)";
    f.Grid1.Cols = kHistoryGridCols;
    // The record is never shown with fewer than 25 rows, and the grid keeps one extra row for the
    // headings.
    h.HistoryRows = std::max(h.HistoryRows, kFewestRows);
    f.Grid1.Rows = h.HistoryRows + 1;

    const double height = std::round(static_cast<double>(f.Height));
    // The grid takes the form's height less kLineRoom, and the instruction label takes the rest.
    // For a height of 3500 the share is 0.9: the grid is 3150 tall and the label starts at 3153.5
    // with a height of 346.5. A height of 350 or less, or 0, falls back to the 0.01 floor.
    const double share = height > 0 ? std::max((height - kLineRoom) / height, 0.01) : 0.01;
    f.Grid1.Move(0, 0, f.Width, share * height);
    f.Label1.Move(0, (share + 0.001) * height, f.Width, std::max(0.0, (1 - share - 0.001) * height));
    for (int col = 0; col < kHistoryGridCols; ++col) {
        // A width of 0 marks a column that keeps the grid's default width.
        if (kWidths[col] > 0) f.Grid1.SetColWidth(col, kWidths[col]);
    }
    host_.DoEvents();
    host_.DoEvents();
}

std::string HistoryWindow::ShownPath(const std::string& storedPath) const {
    const std::string lib = LibraryPrefix();
    const std::string shown = LCase(storedPath);
    // A path inside the library is shown relative to it, in lower case. Any other path longer than
    // 30 characters is cut to "..." plus its last 30, so a 40-character path loses its first 10.
    if (Comparable(storedPath).rfind(lib, 0) == 0) return shown.substr(lib.size());
    if (shown.size() > 30) return "..." + shown.substr(shown.size() - 30);
    return shown;
}

void HistoryWindow::FillHistoryGrid() {
    FrmHistory& f = form_;
    const History& h = m_.history;
    f.Grid1.Visible = true;
    // The grid only ever grows here, so rows added by LayoutHistoryWindow are kept.
    if (f.Grid1.Rows < h.HistoryRows + 1) f.Grid1.Rows = h.HistoryRows + 1;
    for (int col = 0; col < kHistoryGridCols; ++col) f.Grid1.SetTextMatrix(0, col, kTitles[col]);
    // This scale is applied to the two unused spec columns. A pressure of 112 gives 2, a pressure
    // of 28 gives 1, and a negative pressure gives 0.
    const double correction = std::sqrt(std::max(0.0, h.CfmCorrectionPressure / 28));
    const std::string& mask = m_.session.GridNumberFormat;
    for (int i = 0; i < h.HistoryRows; ++i) {
        const int row = i + 1;
        const auto cell = [&](int col, std::string text) { f.Grid1.SetTextMatrix(row, col, std::move(text)); };
        cell(0, ShownPath(h.HistoryFilePath[i]));
        // An empty slot blanks every other cell in its row, so no text from an earlier fill stays
        // behind.
        if (h.HistoryFilePath[i].empty()) {
            for (int col = 1; col < kHistoryGridCols; ++col) cell(col, "");
            continue;
        }
        // Slot 0 is the current suspension and always reads "Yes", whatever its graph pick holds.
        cell(1, i == 0 || h.HistoryGraphPick[i] == 1 ? "Yes" : "");
        cell(2, h.HistoryGraphTitle[i]);
        cell(3, h.HistorySaveMark[i] == 1 ? "Yes" : "");
        cell(4, h.HistoryColumn1[i]);
        // The C.G. height's code at the front braking's share, a percentage in either units.
        cell(5, h.HistoryColumn2[i] + " at " + h.HistoryColumn3[i] + "%");
        cell(6, Format(Val(h.HistoryColumn8[i]) * correction, mask) + " @ " + h.HistoryColumn9[i]);
        cell(7, h.HistoryColumn12[i]);
        // The travel sensor's code at the steer sensor's kind (an item of its list).
        cell(8, h.HistoryColumn4[i] + " at " + h.HistoryColumn5[i]);
        cell(9, Format(Val(h.HistoryColumn10[i]) * correction, mask) + " @ " + h.HistoryColumn11[i]);
        // PushCurrentToHistory stores this spec as (value+1)*2, and halving it here shows value+1.
        // A spec of 3 is stored as "8" and shown as 4.
        cell(10, Format(Val(h.HistoryColumn7[i]) / 2, "#0"));
        std::string folder, name, category;
        SplitFilePath(folder, h.HistoryColumn0[i], name, category);
        cell(11, LCase(name));
    }
}

void HistoryWindow::HandleHistoryCellClick() {
    FrmHistory& f = form_;
    Session& s = m_.session;
    History& h = m_.history;
    const int row = f.Grid1.Row;
    const int slot = row - 1;
    int col = f.Grid1.Col;
    h.PickedGridCol = static_cast<std::int16_t>(col);
    // After a press in column 0 the click is handled as a path click, and the mode returns to 1.
    if (s.GridClickMode == 2) {
        col = 0;
        h.PickedGridCol = 0;
        s.GridClickMode = 1;
    }
    // Clicks on the header row, or on rows past the record or its slots, do nothing.
    if (slot < 0 || slot >= h.HistoryRows || slot >= kHistorySlots) return;
    switch (col) {
        case kHistoryColPath:
            // A double click opens the row's suspension; its first click says nothing, so that no
            // message comes between the two clicks.
            return;
        case kHistoryColGraph:
            // The top row cannot be unmarked. Its notice is shown once, and
            // CurrentGraphNoticeShown keeps it from repeating.
            if (row == 1) {
                if (h.CurrentGraphNoticeShown == 0) {
                    host_.MsgBox(
                        "The current Suspension (top row of History) is always marked 'Yes' and is always "
                        "graphed.\r\rIf you do not want this Suspension graphed, you must click on 'Back' at the top, "
                        "left of the Graph Screen.  Back at the Main Screen, click on File and Open a different "
                        "Suspension that you DO want included in the graph as the current Suspension.");
                    h.CurrentGraphNoticeShown = 1;
                }
                return;
            }
            ToggleMark(slot, col);
            return;
        case kHistoryColSave: ToggleMark(slot, col); return;
        case kHistoryColTitle: EditTitle(slot); return;
        default: return;
    }
}

void HistoryWindow::ToggleMark(int slot, int col) {
    Grid& g = form_.Grid1;
    History& h = m_.history;
    const int row = slot + 1;
    const bool graph = col == kHistoryColGraph;
    auto& mark = graph ? h.HistoryGraphPick : h.HistorySaveMark;
    // Only a row whose C.G. code cell holds text can be marked "Yes". Clicking an unused row takes
    // the clearing branch, which leaves it blank.
    const bool inUse = !Trim(g.TextMatrix(row, kHistoryColCgCode)).empty();
    if (g.TextMatrix(row, col) != "Yes" && inUse) {
        // The count is read from the grid's cells, not from the slots. In the graph column, row
        // 1's permanent "Yes" therefore counts toward kMostGraphMarks.
        int count = 0;
        for (int r = 1; r <= h.HistoryRows && r < g.Rows; ++r) {
            if (g.TextMatrix(r, col) == "Yes") ++count;
        }
        // The graph comment is reset as soon as a graph mark is attempted, even when the limit
        // then refuses it.
        if (graph) m_.graph.GraphCommentSet = 0;
        const int limit = graph ? kMostGraphMarks : kMostSaveMarks;
        if (count >= limit) {
            const std::string done = graph ? "graphed" : "saved";
            const std::string doing = graph ? "graphing." : "saving.";
            host_.MsgBox("Only up to " + std::to_string(limit) + " tests can be selected to be " + done +
                         ".\r\rClick on a Suspension already marked 'Yes' to de-select it.  Then you can click on "
                         "this Suspension to select it for " +
                         doing +
                         "\r\rIf you do not see all the tests marked Yes, click the slide bar at the right side of "
                         "this screen to see all" +
                         Str(h.HistoryRows) + " tests.");
            return;
        }
        mark[slot] = 1;
        g.SetTextMatrix(row, col, "Yes");
        return;
    }
    // A cell already marked "Yes" is cleared in both the grid and the slot, with no limit check.
    g.SetTextMatrix(row, col, "");
    mark[slot] = 0;
}

void HistoryWindow::EditTitle(int slot) {
    History& h = m_.history;
    // The loop repeats only when a shortened title is rejected. The prompt then shows the stored
    // title again, because nothing has been written yet. An empty answer (Cancel) leaves the title
    // as it was.
    for (;;) {
        std::string answer = host_.InputBox("Edit this Graph Title (16 characters max).", "Edit Suspension Title",
                                            h.HistoryGraphTitle[slot]);
        if (answer.empty()) return;
        // A 20-character title is cut to its first 16 characters, and the cut title is kept only
        // if the user answers Yes.
        if (answer.size() > kTitleLength) {
            answer.resize(kTitleLength);
            const MsgAnswer ok =
                host_.MsgBox("The Graph Title had to be shortened to:\r\r   " + answer + "\r\rIs this name OK?",
                             MsgButtons::YesNo, MsgIcon::Question, "16 Characters Max");
            if (ok != MsgAnswer::Yes) continue;
        }
        h.HistoryGraphTitle[slot] = answer;
        form_.Grid1.SetTextMatrix(slot + 1, kHistoryColTitle, answer);
        return;
    }
}

void HistoryWindow::OpenTestFromHistory() {
    Specs& sp = m_.specs;
    const int slot = form_.Grid1.Row - 1;
    if (slot < 0 || slot >= kHistorySlots) return;
    // CurrentFilePath is restored from this copy whenever the open does not replace the
    // suspension.
    const std::string remembered = sp.CurrentFilePath;
    // The stored path keeps its case: only the test against the library ignores it.
    const std::string path = m_.history.HistoryFilePath[slot];
    // A file outside the library is picked in the common dialog.
    OpenRequest request;
    if (Comparable(path).rfind(LibraryPrefix(), 0) == 0) {
        std::string folder, name;
        // SplitFilePath also writes the library category into CurrentCategory, and the request
        // names the file by that category and its name.
        SplitFilePath(folder, path, name, sp.CurrentCategory);
        request.file = sp.CurrentCategory + "\\" + name;
    } else {
        request.pick = true;
    }
    FileContext ctx{m_, host_, links_};
    SuspensionReplacement how;
    how.question = ReplaceQuestion::History;
    // The window closes once the open is over, not inside the reader: the main window, active
    // again, then shows the suspension recorded whole (loaded, named, in history and in the
    // working copy), also after a start with none on screen.
    how.replace = [&] { return OpenReplacement(ctx, kOpenLibrary, request); };
    // Replaced and NotReplaced close the window and re-enable the main window. Kept and NotSaved
    // leave the history window open.
    switch (ReplaceSuspension(ctx, how)) {
        case ReplaceOutcome::Replaced:
            form_.Unload();
            if (hooks_.EnableMainWindow) hooks_.EnableMainWindow();
            return;
        case ReplaceOutcome::Kept:
        case ReplaceOutcome::NotSaved: sp.CurrentFilePath = remembered; return;
        case ReplaceOutcome::NotReplaced:
            sp.CurrentFilePath = remembered;
            form_.Unload();
            if (hooks_.EnableMainWindow) hooks_.EnableMainWindow();
            return;
    }
}

void HistoryWindow::ClearHistory() {
    History& h = m_.history;
    // Str's text is placed straight after "last" in the message, with no blank added between them.
    const std::string rows = Str(h.HistoryRows);
    const MsgAnswer answer = host_.MsgBox(
        "Clear out the History Log of the last" + rows +
            " tests?\r\rIf you think you might want to review the results or recall any of the specs which produced "
            "these last" +
            rows + " runs, answer No.  (Tests marked 'Save' are not erased.)",
        MsgButtons::YesNo, MsgIcon::Question, "Clear Out the History Log", 2);
    if (answer != MsgAnswer::Yes) return;
    // Slot 0, the current suspension, is never moved or cleared. Only slots below HistoryRows and
    // kHistorySlots are compacted.
    const int last = std::min<int>(h.HistoryRows, kHistorySlots);
    int n = 1;
    // Saved entries keep their order as they move up. With marks in slots 3 and 7, they go to
    // slots 1 and 2, slots 3 onward are cleared, and the message reports 2 tests.
    for (int j = 1; j < last; ++j) {
        if (h.HistorySaveMark[j] == 1) {
            if (j != n) h.CopySlot(j, n);
            ++n;
        }
    }
    for (int j = n; j < last; ++j) h.ClearSlot(j);
    FillHistoryGrid();
    if (n >= 2) {
        host_.MsgBox(Str(n - 1) + " Tests were marked 'Save' and were moved to the top of the History Log list.",
                     MsgButtons::OkOnly, MsgIcon::None, "History Update");
    }
}

// When SelectPrinterFont is empty, the printout keeps the printer's own font face.
void HistoryWindow::PrintHistory() { PrintHistoryLog(m_, host_, form_, hooks_.SelectPrinterFont); }

}  // namespace kv
