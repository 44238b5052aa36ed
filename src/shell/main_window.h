#pragma once
// The main window's behaviour: its load, activation and start-up recovery, the main-screen refresh
// `DrawTabs` with the window layout, the motion, zoom, animation and playback-panel buttons, the
// data-logger hand-off and the exit. The controls are those of FrmMain; the windows that this one
// opens (the analysis run, the calculation menu, the tip, notice and text windows, the DDE client)
// are reached through MainWindowLinks, so that a test can leave each out or record it.
//
// Order of events:
// - Load: the caption and the specs tables.
// - The first real show (the splash window has handed over, StartUp): the once-only set-up with its
//   prompts (settings and preferences, the clean-exit check and reload offer, the start-up tip and
//   notice, the data-logger hand-off, the beginner message), then the per-activation work.
// - Every later activation (InitMainWindow): timer, menu states, the refresh, the caption. An
//   activation that comes while the set-up or a previous activation's work is still on the stack
//   (a message box or a modal window closing gives the window the activation back) does not run that
//   work again, so that no prompt of it can start it a second time; its menu states and caption are
//   brought up to date when the work on the stack has ended.
// - A refresh or an analysis asked for from an event handled while a refresh runs (its pending-event
//   passes) waits until that refresh has ended, and then runs once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/file_links.h"
#include "files/save_plan.h"
#include "forms/frm_main.h"
#include "forms/how_left.h"
#include "model/model.h"
#include "platform/host.h"
#include "shell/main_texts.h"
#include "shell/shell_hooks.h"
#include "shell/spec_grid_events.h"

namespace kv {

// `NoticeMode` values of the notice window.
inline constexpr std::int16_t kNoticeStartUp = 1;
inline constexpr std::int16_t kNoticeAutoSave = 4;

// The first-use tips the main window asks for.
inline constexpr std::int16_t kTipFileOptions = 2;
inline constexpr std::int16_t kTipCalculatedInputs = 23;

// The feature list in the install folder.
inline constexpr const char* kFeatureListFile = "\\text\\pro-feat.txt";
inline constexpr const char* kTrackMapHelpFile = "\\text\\TrackMapHelp.txt";

// Delay bounds of the animation's Faster and Slower buttons.
inline constexpr double kAnimationDelayMin = 100;
inline constexpr double kAnimationDelayMax = 300000;

// The texts of the main window.
inline constexpr const char* kNoSuspensionText =
    "Click on 'File' in the upper left corner, then select 'New' to start a new Suspension, or 'Open' to open a "
    "previously saved or example Suspension.";
inline constexpr const char* kRecoveryQuestion =
    "It appears that you did not Exit the 3-D Suspension program normally, and you may not have had a chance to "
    "save your Suspension data.  Much of your data may have been saved by the program in a temporary file and "
    "can be recovered."
    "\r\r"
    "Do you want to load the available Suspension data for the Suspension you were running when the program "
    "last shut down ?";
inline constexpr const char* kRecoveryTitle = "Load Available Data for Last Suspension ?";
inline constexpr const char* kReloadQuestion =
    "Do you want to load the Suspension which you were running when you last shut down the program?";
inline constexpr const char* kReloadTitle = "Load Last Suspension ?";
// The start's message about something at the working copy's place that cannot be read as one
// (`cause` says why): where it is kept now (`kept`), or, when it could not be set aside, why not
// (`notKept`).
std::string UnusableWorkingCopyText(const std::string& path, const std::string& cause, const std::string& kept,
                                    const std::string& notKept);
inline constexpr const char* kLoggerWelcome =
    "You are now in the Kestrova."
    "\r\r"
    "The Kestrova File you previously used with your Tallowby file will now be loaded automatically.";
inline constexpr const char* kHandOffOpenError = "Error opening TLW File.";
inline constexpr const char* kSaveChangesTitle = "Save Changes ?";
// The shutdown's message when the changes to the file at `path` were not saved (a failed write
// has been reported with its cause already).
std::string ExitNotSavedText(const std::string& path);
// The data-logger hand-off's message when the suspension on screen, `name`, keeps its changes and
// the vehicle `vehicle` is not loaded: the person cancelled (`notSaved` false) or the changes were
// not saved.
std::string HandOffNotTakenText(const std::string& vehicle, const std::string& name, bool notSaved);

// What the main window uses of other windows and subsystems. Every member may be left empty.
struct MainWindowLinks {
    // `CalculateSuspension`(0, 0, 0, 0, referenceFirst): the interactive analysis of the shown end.
    std::function<void(std::int16_t referenceFirst)> CalculateSuspension;
    // Unloads, loads and shows the calculation menu `frmCalcData` without waiting, for the tool in
    // `CalcMenuMode`.
    std::function<void()> OpenCalcMenu;
    // The tip window `frmIntroHelp` for `TipNumber`, shown beside the window; false when it is
    // not shown. The function given (when any) runs once the tip shown goes.
    std::function<bool(std::function<void()> whenGone)> ShowTip;
    // The notice window `PrintScreen` for the mode: modal for the start-up notice, without waiting
    // for the auto-save notice; CloseNotice unloads it.
    std::function<void(std::int16_t noticeMode)> ShowNotice;
    std::function<void()> CloseNotice;
    // The text viewer `AnlsRprt` with `text`, for the feature list (mode -2), without waiting.
    std::function<void(const std::string& text)> ShowTextViewer;
    // Shows a text file in a plain-text viewer (`ShowTextDocument`).
    std::function<void(const std::string& path, const std::string& title)> ShowTextDocument;
    // The live link's DDE client: ends the advise loop (`StopAdvReq`); unloads the client window.
    std::function<void()> StopAdvReq;
    std::function<void()> UnloadClientForm;
    // Draws the part of the playback panel in `LoggedPanelPart` (`DrawLoggedDataPanel`).
    std::function<void()> DrawLoggedDataPanel;
    // Closes the vehicle-specs window, the print options and the two library dialogs (the main
    // window was minimised). The vehicle specs are left as the person leaves them: false when they
    // stay, with an entry they refused (the refusal said).
    std::function<bool()> UnloadDialogsOnMinimise;
    // The save of the changes that the shutdown's "Save Changes ?" starts (FileCommands::SaveChanges).
    std::function<ChangesSave()> SaveChanges;
    // Closes every other window the person sees, each as its own close does (what it keeps goes
    // into the suspension); false when one of them stays open (its close was cancelled).
    std::function<bool()> CloseOtherWindows;
    // Ends the program (every window closed at once).
    std::function<void()> EndProgram;
};

class MainWindow {
  public:
    // Everything given outlives the main window. `installFolder` holds the row titles, the help
    // texts and the feature list; `dataFolder` the settings, the preferences, the working copy,
    // the clean-exit marker and the data logger's files. Binds the window's event handlers.
    MainWindow(Model& model, Host& host, FrmMain& frmMain, FileRoutineLinks& fileLinks, MainWindowLinks links,
               std::filesystem::path installFolder, std::filesystem::path dataFolder);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    FrmMain& Window() { return frm_; }
    MainWindowLinks& Links() { return links_; }
    // The hooks the specs grid's handlers and the bulk edits call.
    ShellHooks Hooks();
    FileContext Files() { return FileContext{m_, host_, fileLinks_}; }

    // ---- Load, activation, resize (the window's events)
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Resize();
    // The once-only set-up: run once, when the splash window has handed the program over.
    void StartUp();
    // The per-activation work (and, while `StartUpDone` is 0, the once-only set-up).
    void InitMainWindow();

    // ---- The main-screen refresh and layout
    void DrawTabs();
    void EnableMotionInputs();
    void ArrangeMainWindow();
    // The analysis of the shown end, `CalculateSuspension`(0, 0, 0, 0, referenceFirst); while a
    // refresh runs it waits for the refresh's end.
    void Recalculate(std::int16_t referenceFirst);
    // Recalculate, its warnings standing in their labels only when `beside` (the person goes on
    // typing in the next box or cell; see WarningsBesideOnly).
    void RecalculateWarningsBeside(std::int16_t referenceFirst, bool beside);
    bool Refreshing() const { return refreshing_; }
    // The analysis itself, at once: the motion boxes brought to the values it reads first.
    void AnalyseShownEnd(std::int16_t referenceFirst);

    // ---- The controls
    void Check3D1_Click();
    void Command1_Click(int index);
    // Animate-Off's work: the live link's sample loop stopped, the playback panel hidden, the
    // animation off and "Dynamic" set to `dynamic`, then the refresh.
    void EndAnimation(std::int16_t dynamic);
    // Animate-Off's work for an animation that ended by itself (the live link ended), then
    // `message`: shown once the refresh has put the suspension at rest on the screen. Inside a
    // refresh (the animation plays inside one) it waits for that refresh's end.
    void EndAnimationSaying(const std::string& message);
    void Command2_Click(int index);
    void Command3_Click(int index);
    void Label1_Click(int index);
    // `GridScrollWatch`, the tick of Timer1.
    void Timer1_Timer();

    // ---- The spec grid's cell editor Text3 (cell_commit.cpp)
    // `CommitGridCell`: checks and stores the editor's entry and moves the editor by `EditMoveKey`.
    void CommitGridCell();
    // Commits an entry still in the cell editor or in a motion box (Dive, Roll, Steer), as leaving
    // it does, before a gesture that takes no focus (a menu, a view tab, a spin arrow, a scroll
    // bar) goes on: what it does then reads accepted values, and the boxes show them. False when
    // the entry was refused in a message box (the box or the editor keeps it as typed, its refusal
    // beside it, and the focus); the gesture may then end there.
    bool CommitPendingEntry();
    void Text3_GotFocus();
    // A click on a grid cell (`GridCellClick`); the first time in a run that it brings the cell
    // editor up, the editor's first-use tip comes before anything is typed, and the editor then
    // has the focus.
    void Grid1_Click();
    void Text3_KeyDown(int& keyCode, int shift);
    void Text3_KeyPress(int& keyAscii);
    void Text3_LostFocus();
    // The last grid column that Enter reaches, set by each commit.
    std::int16_t GridLastCol = 8;

    // ---- The motion inputs SpecData and their spin buttons Spin1 (motion_inputs.cpp)
    void SpecData_GotFocus(int index);
    void SpecData_KeyDown(int index, int& keyCode, int shift);
    void SpecData_KeyPress(int index, int& keyAscii);
    void SpecData_LostFocus(int index);
    // Checks box `index` and applies an accepted value (Dive, Roll and Steer are kept in
    // `MotionInputs`, which is all the analysis reads, before it runs); false when it was refused.
    // A refused entry is said beside the box, which keeps it as typed until it is edited again (the
    // analysis stays at the value in use). Without `warningsInBoxes` (the box left for another) the
    // run's warnings stand in their labels only (see WarningsBesideOnly); otherwise a refusal is
    // said in a message box as well and the box gets the focus back.
    bool CommitMotionInput(int index, bool warningsInBoxes = true);
    // True while the analysis asked for comes from a motion box left for another box or from a
    // cell of the spec grid: the run's warnings are to stand in their labels, not in message
    // boxes (Analysis::WarningsBesideOnly).
    bool WarningsBesideOnly() const { return warningsBesideOnly_; }
    // Dive, Roll or Steer when it has the focus and its text has changed since it got it: an
    // entry not yet committed (none while an animation shows its frames in the boxes).
    std::optional<int> PendingMotionInput() const;
    // Boxes 0 to 2 show `MotionInputs` (a box with an entry pending, or one refused beside it,
    // keeps it) unless an animation shows its frames in them; before each analysis of the main
    // window.
    void ShowMotionInputs();
    // `direction`: kSpinDown or kSpinUp (motion_inputs.h).
    void StepMotionInput(int index, int direction);

    // ---- The drawing's zoom command and pan scroll bars (view_controls.cpp)
    void mnuZoom_Click();
    void HScroll1_Change();
    void VScroll1_Change();

    // ---- Captions, feature list, hand-off, exit
    void SetMainCaption();
    // The File and Edit items that need a suspension are enabled while one is loaded. Kept up to
    // date whenever the suspension changes, so that their shortcut keys work as the open menu shows.
    void EnableSuspensionItems();
    void ShowFeatureList();
    // The data-logger hand-off: the hand-off file, the vehicle it names, the welcome and the
    // animate tool. Each way it can fail is told in one message, and nothing is promised first.
    void OpenDataLoggerVehicle();
    // `StoreTestComments`: the comments box into `TestComments`.
    void StoreTestComments();
    // Ends the program unless the person keeps it running (then `ExitCancelled` is 1). Once the quit
    // is confirmed, the other open windows close first, each doing its own close, so that the save
    // prompt and the working copy see what they keep; a window that stays open keeps the program
    // running.
    void ExitProgram();
    // Ends the program at once: no exit questions, no save of the suspension, the working copy or
    // the settings (the decimal-comma warning's "Stop Program Now").
    void EndAtOnce();
    // The window's close request (QueryUnload): the exit, cancelled when it did not complete.
    void Form_QueryUnload(int& cancel, int unloadMode);

    // ---- State of the main window
    std::int16_t StartUpDone = 0;
    std::int16_t TipsPending = 0;
    std::int16_t NoticeShown = 0;
    std::int16_t BeginnerNoticeShown = 0;
    std::int16_t ExitCancelled = 0;
    // The refresh's own values.
    std::int16_t ViewTabCount = 4;
    std::int16_t RefreshCount = 0;
    // The clock (seconds since midnight, Single) at the last working-copy save; Empty (0) before it.
    float LastAutoSaveTime = 0;
    std::int16_t EndSwitched = 0;
    // The shown end's suspension type, Springs (+4), spec +19 and Steering (+3) at the last row-title load.
    std::int16_t RowTitleKey[4] = {0, 0, 0, 0};
    // The shown end at the last row-title load.
    std::int16_t RowTitleEnd = 0;
    std::int16_t NoticeMode = 0;
    // Whether the program has ended (ExitProgram completed).
    bool Ended() const { return ended_; }
    // Whether the exit runs from the window's own close request (the window then unloads itself).
    bool ClosingWindow() const { return closingWindow_; }

  private:
    // The refresh's steps from the error trap on; each runs under the trap.
    void RefreshBody(int& reported);
    void RefreshTrapped(int& reported, const std::function<void()>& statement);
    bool AutoSaveDue();
    // The suspension type, its lateral-link variant and the solver's end follow the shown end
    // (`CurrentEnd`); a type that cannot be read as a whole number keeps the value it had.
    void FollowShownEnd();
    void SaveWorkingCopy();
    // Writes the working copy of the loaded suspension at once, without the notice (after every
    // committed change, so that a crash loses none), and says so when it cannot; nothing while no
    // suspension is loaded.
    void KeepWorkingCopyCurrent();
    // Writes the settings file at once, whole or not at all, after the main window's motions or its
    // Dynamic mode changed (they live there), so that a crash brings them back as an exit does;
    // one that cannot be written is said once in a run.
    void KeepMotionsStored();
    void LayOutViewTabs();
    // The view tabs, the drawing, the grid and the work area's border for the window's size now.
    void LayOutWorkArea();
    // The blue rule over the right side's columns and the red one over the left side's, over the
    // columns as the grid's layout made them.
    void PlaceSideRules();
    void DrawTabStrip(int selected);
    void ShowStartUpTip();
    void RunOnceOnlySetUp(class ConfigReadErrors& errors);
    void PerActivation(class ConfigReadErrors& errors, bool firstRun);
    void RunDeferred();
    // The menu states and the caption of the per-activation work, for an activation that came while
    // the set-up or an earlier activation's work was on the stack.
    void CatchUpActivation();
    bool LibraryVehicle(std::string& category, std::string& name) const;
    void WriteHandBackFile();
    void WireCellEditor();
    void WireMotionInputs();
    void WireViewControls();
    // The editor's move after a commit of the cell (row, col), by `EditMoveKey`.
    void MoveCellEditor(int row, int col);

    Model& m_;
    Host& host_;
    FrmMain& frm_;
    FileRoutineLinks& fileLinks_;
    MainWindowLinks links_;
    std::filesystem::path installFolder_;
    std::filesystem::path dataFolder_;
    SpecGridContext grid_;

    bool refreshing_ = false;
    bool warningsBesideOnly_ = false;  // see WarningsBesideOnly
    EntryAsking asking_;               // Return moves on from a motion box and asks for its entry
    bool resizing_ = false;
    // The window's state before it was minimised, to come back to.
    int shownState_ = kWindowNormal;
    bool refreshPending_ = false;
    std::vector<std::string> saidAfterRefresh_;  // messages waiting for the refresh under way to end
    std::optional<std::int16_t> analysisPending_;
    bool activating_ = false;
    bool activationSkipped_ = false;
    bool startUpBegun_ = false;
    bool ended_ = false;
    bool closingWindow_ = false;
    bool motionsNotStoredSaid_ = false;
    bool showingStoredMode_ = false;
};

}  // namespace kv
