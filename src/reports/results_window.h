#pragma once
// The behaviour of the results window `frmDispGrid`: `FillResultsDisplay` puts the last report
// sweep into the grid as blocks of line columns stacked one under the other (so the columns fit the
// screen), with the conditions texts above; `LayoutResultsWindow` fits the grid to the window. From
// the window the user prints (the print options dialog in mode 0), exports the grid as ASCII,
// edits the comments, reopens the report set-up, opens help, or goes Back to the main window, which
// reloads the working copy saved when the report set-up opened. Closing the window in any way puts
// the comments kept by the comments window's OK back (an edit of the suspension when they differ),
// closes the print options dialog it opened (whose report prints this window's table) and shows the
// main window's panels again, before the main window is active again.

#include <cstdint>
#include <functional>

#include "forms/frm_disp_grid.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

inline constexpr std::int16_t kHelpTopicResults = 900;
inline constexpr const char* kResultsMask = "#####.000";
inline constexpr const char* kGridClickNote =
    "See 'Results' in the User's Manual, and the Main Screen's Help, List Definitions for Main Screen "
    "Input/Output, for definitions of individual report items.";
inline constexpr const char* kWorksheetNote =
    "A blank worksheet can be printed back at the Main Screen by clicking on File, then Print Blank Worksheet.";
inline constexpr const char* kReloadFailed =
    "Encountered error retrieving current Suspension data.  Should not happen.";
// Heights of a block's heading row and of its other rows, and the widest value column, in twips.
inline constexpr double kHeadingRowHeight = 450;
inline constexpr double kValueRowHeight = 225;
inline constexpr double kMaxResultColumnWidth = 2000;

// How the lines of a sweep are cut into blocks: d lines aimed at per block (twice the outputs,
// doubled again below 6), B blocks (L / d rounded down, at least 1), P lines per block (L / B
// rounded up).
struct ResultBlocks {
    int d = 0;
    int B = 0;
    int P = 0;
};
ResultBlocks BlocksFor(int outputs, int lines);

// What the window hands over to other windows. Every member may be left empty.
struct ResultsWindowLinks {
    std::function<void()> ShowPrintOptions;  // `PrntOptns`, modeless, after `PrintRequestMode` = 0
    std::function<void()> ShowCalcMenu;      // unload, load and show `frmCalcData` for `CalcMenuMode`
    std::function<void()> ShowHelpWindow;    // `HelpForm` at `HelpTopic`/`HelpPage`
    std::function<void()> ShowTip;           // `frmIntroHelp`, beside the window, for `TipNumber`
    std::function<void()> ShowComments;      // `frmDispCmnts`, modeless
    std::function<void()> ShowAsciiExport;   // `FileOptns`, modal
    // Closes the print options dialog opened from this window: it prints this window's table, so
    // it does not outlive it.
    std::function<void()> ClosePrintOptions;
    // `OpenTestFile` in mode 1 (the working copy); false when the file was not usable.
    std::function<bool()> ReloadWorkingCopy;
};

class ResultsWindow {
  public:
    ResultsWindow(FrmDispGrid& form, FrmMain& frmMain, Model& model, Host& host, ResultsWindowLinks links);

    FrmDispGrid& Form() { return form_; }

    // Fills, shows and lays out the window from the last sweep (the calculation menu's "Make
    // Report" after a successful sweep).
    void FillResultsDisplay();
    void LayoutResultsWindow();

    // Commands and events.
    void mnuClose_Click();
    // Every close: the comments kept by the comments window's OK (`CommentsSaved`) go back into the
    // suspension and the main window's comments box; a change to what it held marks an edit.
    void PutCommentsBack();
    void PrintResults();
    void mnuWorksheet_Click();
    void mnuPrintSetup_Click();
    void mnuReportTypes_Click();
    void mnuSaveToFile_Click();
    void mnuHelp_Click();
    void Command1_Click();
    void GrdOut_Click();

  private:
    void HistoryReset();
    void Tip(std::int16_t number);

    FrmDispGrid& form_;
    FrmMain& frmMain_;
    Model& m_;
    Host& host_;
    ResultsWindowLinks links_;
    bool tip7Shown_ = false;
};

}  // namespace kv
