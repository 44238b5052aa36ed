#pragma once
// The calculation menu's behaviour: the window `frmCalcData` (forms/frm_calc_data.h) becomes the
// tool of `CalcMenuMode` when it loads, and this class holds its event handlers, its action button,
// its input checks, its printing and its live refresh.
//
// One CalcMenu belongs to one FrmCalcData, and both live for one opening: the opener unloads the
// window it had and makes a new pair (see `MenuTargets::ShowCalcMenu`). The tools plug in through
// the table of calc_tools.h: each mode has a set-up (run while loading), a section of the refresh
// and an action; a tool whose action cannot run (a hook it needs left empty, as in a test) opens
// with its layout and refresh and keeps its action button disabled.
//
// Re-entry: handlers run on the user-interface thread. Pending events run inside a tip, a message,
// the action and the optimiser, so a handler can be entered again from them; `OptimizeState` keeps
// list clicks from refreshing while the optimiser runs, and `ChildDialogOpen` keeps the window from
// closing itself while one of its own dialogs or tips has the activation.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/run_summary.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_calc_data.h"
#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "forms/spec_entries.h"
#include "model/model.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/typed_number.h"

namespace kv {

// A figure as a window shows it: the text its mask writes, and the figure that text was rounded
// from (none where the text stands for no figure).
struct ShownFigure {
    std::string text;
    std::optional<double> figure;
};

// What the menu asks of the windows around it. An empty member leaves its button disabled.
struct CalcMenuHooks {
    // The analysis run `CalculateSuspension`(pass, 0, 0, job, 0) over the link the menu has just
    // filled; it returns the pass as the run left it.
    std::function<void(std::int16_t& pass, std::int16_t job)> CalculateSuspension;
    // The analysis run `CalculateSuspension`(pass, firstKind, secondKind, 0, 0): a batch run of the
    // current end with the two motion kinds driven by `SweepValues`(0) and (1), filling
    // `SolverResults`; it returns the pass as the run left it, and how the run ended. The optimiser
    // scores with it.
    std::function<RunSummary(std::int16_t& pass, std::int16_t firstKind, std::int16_t secondKind)> BatchAnalysis;
    // The help window `HelpForm` at `HelpTopic` and `HelpPage`, not modal.
    std::function<void()> ShowHelpWindow;
    // The first-use tip `frmIntroHelp` for `TipNumber`, beside the window.
    std::function<void()> ShowTip;
    // The graph window `frmGraphx` after a graph sweep, and the results window (`FillResultsDisplay`,
    // with the main window's drawing and view tabs hidden first) after a report sweep. Without the
    // window its tool's action stays disabled.
    std::function<void()> ShowGraphWindow;
    std::function<void()> FillResultsDisplay;
    // `ComputeSweepData`(kind) over the current suspension; false, with nothing run, while another
    // analysis run is under way (the sweep is asked for from inside its yield).
    std::function<bool(std::int16_t kind)> RunSweep;
    // The main window's width in twips; the set-ups lay themselves out for a narrow main window.
    std::function<double()> MainWindowWidth;
    // The main window's grid `Grid1`, whose side columns the changing tools read and write;
    // nullptr (or empty) when there is none.
    std::function<Grid*()> MainGrid;
    // The vehicle-specs window's weight summary `Label4(i)`: 0 the total, 1 the rear, 2 the left and
    // 3 the cross share, as shown, each with the figure worked from the window's corner weights
    // that its text rounds.
    std::function<ShownFigure(int i)> VehicleWeightSummary;
    // The vehicle-specs window's text field `field` as a calculator opened from it reads it: its
    // text, and the refusal beside it where that is an entry refused. Without it the calculator
    // reads the spec.
    std::function<HeldSpecEntry(int field)> VehicleSpecEntry;
    // The figures a calculator worked for the vehicle-specs window's fields, every one written or
    // none: empty when written, else the refusal of the figure a field does not take. Without it
    // the calculator writes the specs.
    std::function<std::string(const std::vector<CalculatedSpec>& figures)> TakeVehicleSpecs;
    // The cells of the point table a tool's action wrote: the main window's cell editor gives way
    // where it holds an entry refused on one of them.
    std::function<void(const std::vector<PointCell>& cells)> PointCellsWritten;
    // The refusal beside the main window's cell editor where it holds an entry refused on `cell`
    // of the point table; empty otherwise.
    std::function<std::string(const PointCell& cell)> PointEntryRefusal;
    // The animate tool, for sources with logged channels: makes the main window's logged-data panel
    // visible, lets events run, lays the main window out again and prepares the panel's parts.
    std::function<void()> ShowLoggedDataPanel;
    // The live link's channel set-up (`LoadandSetChannels`): -1 once its sample loop runs, 0 after
    // a message of its own. Empty while the program has no live link: the live source is refused.
    std::function<std::int16_t()> LoadandSetChannels;
    // Ends the live link's sample loop and closes its conversation (an animation was refused while
    // the loop ran). Empty while the program has no live link.
    std::function<void()> EndLiveLink;
};

// One row of the mode table: the layout topic, the window's Left, the action button's caption and
// the help topic of each tool.
struct CalcModeInfo {
    std::int16_t mode;
    const char* topic;
    double left;
    const char* action;
    std::int16_t helpTopic;
};
// The row of `mode`; nullptr for a mode the menu does not know.
const CalcModeInfo* FindCalcMode(std::int16_t mode);
inline constexpr std::int16_t kCalcDefaultHelpTopic = 580;

// Key codes and characters the menu handles.
inline constexpr int kCalcKeyEnter = 13;
inline constexpr int kCalcKeyShift = 16;
inline constexpr int kCalcKeyUp = 38;
inline constexpr int kCalcKeyDown = 40;

class CalcMenu {
  public:
    // Binds the window's handlers. Everything given outlives this object.
    CalcMenu(Model& model, Host& host, FrmCalcData& form, CalcMenuLink& link, std::filesystem::path installFolder,
             CalcMenuHooks hooks);
    CalcMenu(const CalcMenu&) = delete;
    CalcMenu& operator=(const CalcMenu&) = delete;

    FrmCalcData& Window() { return f_; }
    const FrmCalcData& Window() const { return f_; }
    Model& TheModel() { return m_; }
    Host& AppHost() { return host_; }
    const CalcMenuHooks& Hooks() const { return hooks_; }
    const std::filesystem::path& InstallFolderPath() const { return installFolder_; }

    // ---- Events of the window
    // The load: the tool's layout, its set-up, the first results, and in the animate tool after a
    // data-logger start the action at once.
    void LoadCalcMenu();
    // The action button: the result checks, the tool's action, and the close.
    void ApplyCalcMenu();
    // A number box lost the focus: normalise, range-check, refresh. A refused entry stays as typed,
    // its refusal beside it (`TextBox::Refusal`; the graph and report tools in their explanation
    // too), and the results are refreshed: those worked from it have no figure until it is mended
    // (EntryReads); the action then says it in a message box (EntriesAccepted). An entry asked for
    // (Return in the box) is refused in a message box at once as well, and the box gets the focus
    // back.
    void CheckCalcInput(int k, EntryCheck how = EntryCheck::Left);
    // The check of number box k as the menu makes it: nothing for an empty box or one that holds
    // no number (the animation tool's file box).
    std::optional<TypedNumber> CheckedEntry(int k);
    // Before the action: the first visible, enabled box whose entry was refused as it was left (its
    // refusal still beside it) says so in a message box and gets the focus; false then.
    bool EntriesAccepted();
    // The entry still in the box with the focus (another window taken, the window closed, neither
    // moving the focus) is checked as a box left is: a refusal stands beside the box, which keeps
    // what was typed, for the way out to say (EntriesLetWindowGo).
    void CheckPendingEntry();
    // Every way out but Cancel: the entry pending and those refused beside their boxes.
    bool EntriesLetGo();
    // Number box k shows `shown.text`, which the tool wrote from `shown.figure`: until the person
    // changes the text, the box reads as that figure (EntryReads), not as the text's rounding. The
    // menu's own rewriting of the entry (its number form as the box is left) is no change of the
    // person's. Without a figure the box reads as its text.
    void ShowFigure(int k, const ShownFigure& shown);
    // The figure behind number box k's text while nobody has changed the text that ShowFigure wrote;
    // none once the person has edited it, or for a box never given one.
    std::optional<double> BoxFigure(int k) const;
    // Whether number box k (shown) holds an entry refused as it was left, its refusal beside it
    // until it is edited again: no number, so that a result read from it has no figure. The tools
    // read their boxes through EntryReads, which asks this.
    bool EntryRefused(int k) const;
    // Number box k as its messages name it (CalcBoxName), with the limits its layout gives (an upper limit whose
    // number text ends in ".001" is written as its whole part); the animate tool's "Move To" boxes
    // by the motion chosen above them (ScriptAmountLimits), the graph and report tools' motion
    // boxes likewise (SweepRowHoldsRoll).
    NumberBox CalcNumberBox(int k);
    // Number box k as the window names it: its caption, and where another box shown on the window
    // has the same caption, the caption of the section it stands in, in brackets after it
    // ("Back Spacing, in (New Wheel/Tire)").
    std::string CalcBoxName(int k) const;
    // The Print button: a comment, then the window's print view on the printer.
    void PrintCalcMenu();
    void ShowCalcMenuHelp();
    // Cancel and Esc: a stop request to a running optimiser, else the close.
    void CancelCalcMenu();
    // The window lost the activation: it closes unless one of its own dialogs took it.
    void CloseCalcMenuOnFocusLoss();
    void FocusHiddenButton();
    void SelectInputText(int k);
    // KeyDown in a box (`list` false) or a list: Up and Down move the focus.
    void MoveFocusByArrow(int k, int& keyCode, int shift, bool list);
    // KeyPress in a box or a list: Enter moves the focus on and is swallowed.
    void EnterMovesFocus(int& keyAscii);
    // Click (`click` true) and LostFocus of a list: undo an arrow key's change; a click also shows
    // the tool's first-use tips and refreshes.
    void RestoreComboAfterArrow(int k, bool click);
    // The "Browse" button: the file dialog "Open a File"; the chosen path goes into the box of row
    // 3 and the results are refreshed; a cancelled dialog changes nothing.
    void BrowseCalcInputFile();
    void ClearArrowFlag();

    // ---- The live refresh
    // Recomputes the tool's results from its inputs; nothing while `AutoRunCalcMenu` is 1. Run-time
    // faults inside a section end that section quietly.
    void RefreshCalcResults();
    // The preview protocol: the pass advances (0 to 1, else 2), the run previews `job`, and the
    // results 0 to 5 are blanked when the run gave up.
    void RunPreview(std::int16_t job);
    // One call of the analysis run with the menu's values: the window's values go into the link,
    // the run works on them, and what it wrote comes back into the window.
    void CallAnalysis(std::int16_t job);
    // The mode 1 and 2 section: sizes the motion sweep, names the held motions and explains. A
    // motion is sized (its step doubled until the sweep fits) only when its Step box is left or,
    // with `forUse`, when the set-up is used (Make Graph, Make Report); a refresh for another box
    // leaves every box as it is. Only the use says what it did in a message box; otherwise the
    // explanation says it, so that no box takes keys typed for the next input. That a step cannot
    // make a sweep is said when its own box is left; the sweep is then shown as one point. An entry
    // its limits refuse is said in the explanation too. Each held motion keeps its own value: a
    // change of the motions puts each motion's value in the hold box that now stands for it.
    void SweepSizesSection(bool forUse = false);

    // A word the tool's set-up has for the person (what it leaves out of what it was opened from):
    // kept until the window is on screen, and said then (SayOpeningNote), so that its message box
    // stands over the tool and the window it was opened from is not taken back to before the tool
    // shows.
    void KeepOpeningNote(std::string note) { openingNote_ = std::move(note); }
    void SayOpeningNote();

    // Closes the window (after pending events have run).
    void Close();
    // Whether list k has an item chosen. When it has none the action cannot go on, and the person
    // is told which choice to make first (the list's caption and the action button's).
    bool ChoiceMade(int k);

  private:
    void Wire();
    bool loading_ = false;
    // The row whose box is being checked (CheckCalcInput), 0 outside a check.
    int checkedRow_ = 0;
    // Return moves on from a box and asks for its entry.
    EntryAsking asking_;
    // The graph and report tools' held motions: the motion (1 Roll, 2 Dive, 3 Steer; 0 none) each
    // hold box (rows 11 and 12) stands for, and the text last shown for each motion; see
    // SweepSizesSection.
    std::array<int, 2> holdRowMotion_{};
    std::array<std::optional<std::string>, 4> heldMotionText_;
    bool holdRowsOwned_ = false;
    std::string openingNote_;
    // The figure behind each number box's text (ShowFigure).
    std::array<std::optional<double>, kCalcInputRows + 1> boxFigures_{};
    // Number box k gets `text`, the entry it holds in another form: the figure behind it stays.
    void RewriteEntry(int k, const std::string& text);
    void ShowTipNow(std::int16_t tip);
    // The result checks of the action button; false when the window stays open or closes without
    // the action.
    bool ResultPasses(int j, bool& closeWithoutAction);

    Model& m_;
    Host& host_;
    FrmCalcData& f_;
    CalcMenuLink& link_;
    std::filesystem::path installFolder_;
    CalcMenuHooks hooks_;
};

// The numbers one result of a tool is worked from, read from the tool's boxes: each box's text as
// a number (0 for an empty box), or the figure behind a text the tool wrote and nobody has edited
// (CalcMenu::ShowFigure). A box that holds an entry refused beside it (CalcMenu::EntryRefused)
// is no number: its read gives 0 and is noted, and a result worked from these reads has no figure
// while Refused() says so. Every tool's refresh reads the boxes a figure depends on through one of
// these, and reads only those, so that a refused entry in a box the figure does not use leaves it.
class EntryReads {
  public:
    explicit EntryReads(const CalcMenu& menu) : menu_(menu) {}
    double operator()(int k);
    bool Refused() const { return refused_; }

  private:
    const CalcMenu& menu_;
    bool refused_ = false;
};

// A row whose layout gives a length's limits but which holds an angle (a Roll row of the graph,
// report and animate tools) is held to the same number of degrees in either units: the layout's
// limits over the length factor (2.54 for centimetres), to the layout's three decimals.
void LengthLimitsAsDegrees(NumberBox& box, double lengthFactor);

}  // namespace kv
