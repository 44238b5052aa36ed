#include "shell/main_window.h"

#include <exception>
#include <utility>

#include "files/file_names.h"
#include "files/settings_file.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_replace.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/scoped_flag.h"
#include "platform/text_file.h"
#include "shell/config_read_errors.h"
#include "shell/grid_fill.h"
#include "shell/row_titles.h"
#include "shell/spec_tables.h"
#include "shell/start_up_settings.h"

namespace kv {

namespace fs = std::filesystem;

std::string UnusableWorkingCopyText(const std::string& path, const std::string& cause, const std::string& kept,
                                    const std::string& notKept) {
    const std::string head =
        "The working copy of the last Suspension:\r\r     " + path + "\r\rcannot be used (" + cause;
    if (kept.empty()) {
        return head + "), and it could not be set aside (" + notKept +
               ").  No Suspension is loaded, and the working copy cannot be saved there until that is removed or "
               "renamed.";
    }
    return head + ").  It is kept as:\r\r     " + kept +
           "\r\rNo Suspension is loaded; a new working copy is written there with the next Suspension opened.";
}

std::string ExitNotSavedText(const std::string& path) {
    return "Your changes to:\r\r     " + path +
           "\r\rcould not be saved, so the program has not been closed.  Save the Suspension under another name or in "
           "another place "
           "(File, then Save As), or answer No to leave without saving the changes.";
}

namespace {

// Step numbers of the set-up, shown after "ERL = " when a step fails.
constexpr int kStepSettings = 61;
constexpr int kStepMarker = 64;

// Whether a working copy that the reader can open lies in `folder`. Anything else at its place (a
// folder, a named pipe, links that go round in a loop or lead out of the folder) would stop every
// save of the working copy, and a file the reader refuses (empty, damaged, not a Kestrova file)
// would be offered and refused at every start: either is set aside by the rule of the settings
// files, under a numbered kSetAsideSuffix that never replaces one kept before, and said once with
// both paths (or why it could not be moved). `usable` receives the path of one that can be opened.
bool UsableWorkingCopyThere(const Model& model, Host& host, const fs::path& folder, fs::path& usable) {
    const ResolvedPath workingCopy = ResolveRelative(folder, kWorkingCopyName);
    std::string cause = workingCopy ? UnusableFileCause(workingCopy.path) : workingCopy.cause;
    if (cause.empty()) {
        if (!workingCopy || !FileExists(workingCopy.path)) return false;
        cause = SuspensionFileProblem(model, workingCopy.path);
        if (cause.empty()) {
            usable = workingCopy.path;
            return true;
        }
    }
    const fs::path shown = workingCopy ? workingCopy.path : folder / std::string(kWorkingCopyName);
    const SetAsideResult aside = SetAsideEntry(folder, shown.filename().string(), kSetAsideSuffix);
    host.MsgBox(
        UnusableWorkingCopyText(shown.string(), cause, aside ? aside.kept.string() : std::string(), aside.message),
        MsgButtons::OkOnly, MsgIcon::Exclamation);
    return false;
}

// Runs one step of the set-up under its failure rule.
template <class F>
void SetUpStep(ConfigReadErrors& errors, int step, F&& statement) {
    SkipOnFault(std::forward<F>(statement), [&](const RunFault& fault) { errors.Report(fault, step); });
}

}  // namespace

MainWindow::MainWindow(Model& model, Host& host, FrmMain& frmMain, FileRoutineLinks& fileLinks, MainWindowLinks links,
                       fs::path installFolder, fs::path dataFolder)
    : m_(model),
      host_(host),
      frm_(frmMain),
      fileLinks_(fileLinks),
      links_(std::move(links)),
      installFolder_(std::move(installFolder)),
      dataFolder_(std::move(dataFolder)),
      grid_(MainSpecGridContext(model, frmMain, installFolder_, {})) {
    grid_.hooks = Hooks();
    FrmMain& f = frm_;
    f.OnLoad = [this] { Form_Load(); };
    f.OnActivate = [this] { Form_Activate(); };
    f.OnDeactivate = [this] { Form_Deactivate(); };
    f.OnResize = [this] { Form_Resize(); };
    f.OnQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    f.Check3D1.OnClick = [this] { Check3D1_Click(); };
    f.Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { Command1_Click(b.Index()); }; });
    f.Command2.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { Command2_Click(b.Index()); }; });
    f.Command3.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { Command3_Click(b.Index()); }; });
    f.Label1.Wire([this](Label& l) { l.OnClick = [this, &l] { Label1_Click(l.Index()); }; });
    f.Timer1.OnTimer = [this] { Timer1_Timer(); };
    f.mnuFilExit.OnClick = [this] { ExitProgram(); };
    f.mnuReturnToTallowby.OnClick = [this] { ExitProgram(); };
    f.Grid1.OnMouseDown = [this](int button, int shift, double x, double y) {
        GridMouseDown(grid_, button, shift, x, y);
    };
    f.Grid1.OnMouseMove = [this](int, int, double, double) { GridMouseMove(grid_); };
    f.Grid1.OnClick = [this] { Grid1_Click(); };
    WireCellEditor();
    WireMotionInputs();
    WireViewControls();
}

ShellHooks MainWindow::Hooks() {
    ShellHooks hooks;
    hooks.DrawTabs = [this] { DrawTabs(); };
    hooks.CommitGridCell = [this] { CommitGridCell(); };
    hooks.OpenCalcMenu = [this] {
        if (links_.OpenCalcMenu) links_.OpenCalcMenu();
    };
    return hooks;
}

// ---------------------------------------------------------------------------------------------
// Load, activation, deactivation, resize

void MainWindow::Form_Load() {
    const auto step = [this](const std::function<void()>& statement) {
        try {
            statement();
        } catch (const std::exception& e) {
            if (m_.session.LoggerLinkMode == 0) host_.MsgBox(std::string("Error ") + e.what());
        }
    };
    step([this] { m_.specs.CurrentFileName.clear(); });
    step([this] { SetMainCaption(); });
    step([this] { InitSpecTables(m_); });
}

void MainWindow::Form_Activate() {
    // Before the set-up has run (the splash window is still up) and while the set-up or an earlier
    // activation's work is on the stack, the activation only brings the motion boxes up to date.
    if (activating_) {
        activationSkipped_ = true;
    } else if (StartUpDone == 1) {
        {
            const ScopedFlag activating(activating_);
            InitMainWindow();
        }
        CatchUpActivation();
    }
    const Session& s = m_.session;
    for (int i = 0; i <= 2; ++i) frm_.SpecData[i].Text = Trim(NumText(s.MotionInputs[i]));
    frm_.Check3D1.Value = s.DynamicMode != 0 ? 1 : 0;
}

void MainWindow::Form_Deactivate() { m_.specs.TestComments = frm_.Text2.Text; }

void MainWindow::Form_Resize() {
    // The tab strip and the work area are docked: they keep the window's width.
    if (frm_.Width > 0) {
        frm_.Picture3.Width = frm_.Width();
        frm_.Picture2.Width = frm_.Width();
    }
    if (frm_.WindowState == kWindowMinimized) {
        m_.session.ChildFormOpen = 0;
        // A window that stays with an entry it refused keeps the program on the screen, where the
        // person mends the entry: the main window comes back as it was.
        if (links_.UnloadDialogsOnMinimise && !links_.UnloadDialogsOnMinimise()) frm_.WindowState = shownState_;
        return;
    }
    shownState_ = frm_.WindowState;
    // A window made larger or smaller, restored or maximised: the drawing and the grid follow its
    // height at once (the grid would otherwise run past the window's bottom edge, its last rows and
    // scroll arrow out of reach, until the next refresh).
    if (m_.session.SuspensionLoaded == 1 && frm_.Frame3D3.Visible && !refreshing_ && !resizing_) {
        const ScopedFlag resizing(resizing_);
        SkipOnFault([this] { LayOutWorkArea(); });
    }
}

void MainWindow::StartUp() {
    if (startUpBegun_) return;
    startUpBegun_ = true;
    {
        const ScopedFlag activating(activating_);
        InitMainWindow();
    }
    CatchUpActivation();
    const Session& s = m_.session;
    for (int i = 0; i <= 2; ++i) frm_.SpecData[i].Text = Trim(NumText(s.MotionInputs[i]));
    frm_.Check3D1.Value = s.DynamicMode != 0 ? 1 : 0;
}

void MainWindow::CatchUpActivation() {
    if (!activationSkipped_) return;
    activationSkipped_ = false;
    const Session& s = m_.session;
    frm_.mnuReports.Enabled = s.SuspensionLoaded == 1;
    frm_.mnuOpenHistory.Visible = false;
    frm_.mnuOtherSpecs.Visible = false;
    frm_.mnuVehicle.Visible = true;
    SetMainCaption();
    frm_.mnuReturnToTallowby.Visible = s.LoggerLinkMode == 1;
}

void MainWindow::InitMainWindow() {
    ConfigReadErrors errors(host_);
    const bool firstRun = StartUpDone == 0;
    Session& s = m_.session;

    SetUpStep(errors, 2, [&] { s.VersionText = kVersionText; });
    SetUpStep(errors, 3, [&] {
        frm_.Timer1.Interval = 1000;
        frm_.Timer1.Enabled = true;
    });
    SetUpStep(errors, 4, [&] { frm_.mnuReports.Enabled = s.SuspensionLoaded == 1; });
    SetUpStep(errors, 5, [&] { frm_.mnuOpenHistory.Visible = false; });
    if (firstRun) RunOnceOnlySetUp(errors);
    PerActivation(errors, firstRun);
}

void MainWindow::RunOnceOnlySetUp(ConfigReadErrors& errors) {
    Session& s = m_.session;
    StartUpSettingsHooks hooks;
    hooks.SetPointAxisLabels = [this] { SetPointAxisLabels(m_); };
    hooks.LoadRowTitles = [this] { LoadRowTitles(m_, host_, installFolder_); };
    StartUpSettingsRead settings;
    SetUpStep(errors, kStepSettings,
              [&] { settings = ReadStartUpSettings(m_, dataFolder_, errors.SinkForStep(kStepSettings), hooks); });
    const PendingStoreResult& pending = settings.pending;
    // The Dynamic box shows the mode the settings hold before the first refresh reads it.
    SetUpStep(errors, kStepSettings, [&] {
        const ScopedFlag showing(showingStoredMode_);
        frm_.Check3D1.Value = s.DynamicMode != 0 ? 1 : 0;
    });
    if (pending.state != PendingStoreResult::State::None) {
        host_.MsgBox(
            pending.message, MsgButtons::OkOnly,
            pending.state == PendingStoreResult::State::Completed ? MsgIcon::Information : MsgIcon::Exclamation);
    }

    errors.ReadErrorState = ConfigReadErrors::kProbingMarker;
    bool reloadFailed = false;
    bool reloaded = false;
    fs::path workingCopy;
    const bool haveWorkingCopy = UsableWorkingCopyThere(m_, host_, dataFolder_, workingCopy);
    // Loads the working copy in place of no suspension; one that cannot be read leaves none
    // loaded, and nothing may then be saved over it.
    const auto reload = [&] {
        FileContext ctx = Files();
        SuspensionReplacement how;
        how.replace = [&] { return OpenReplacement(ctx, kOpenWorkingCopy); };
        SetUpStep(errors, 67, [&] { reloaded = ReplaceSuspension(ctx, how) == ReplaceOutcome::Replaced; });
        if (!reloaded) {
            reloadFailed = true;
            s.SuspensionLoaded = 0;
        }
    };
    if (s.LoggerLinkMode != 0) {
        // A data-logger start asks nothing: the hand-off brings its own vehicle, and replaces the
        // suspension of the last run as every open does (asking first when it holds changes never
        // saved). That suspension is loaded without a question, so that a hand-off that cannot be
        // taken leaves it on the screen; without one, no suspension is loaded, whatever the
        // settings say, so that no refresh writes the empty tables over the working copy.
        const bool lastRunHadOne = s.SuspensionLoaded == 1 || !settings.settingsTaken;
        s.SuspensionLoaded = 0;
        if (haveWorkingCopy && (lastRunHadOne || WorkingCopyHoldsUnsavedChanges(workingCopy))) reload();
    } else {
        SetUpStep(errors, kStepMarker, [&] {
            if (!CleanExitMarkerExists(dataFolder_)) throw RunFault(FaultCode::FileNotFound);
        });
        const bool crashed = errors.ReadErrorState == ConfigReadErrors::kMarkerMissing;
        const char* question = nullptr;
        const char* title = nullptr;
        // With no working copy on disk (the very first start, or one just set aside) there is
        // nothing to recover or reload, so nothing is offered. A settings file that could not be
        // taken says nothing of the last run: its "suspension loaded" is the program's own value
        // then, and the working copy (perhaps holding changes never saved) is offered all the same,
        // so that no open replaces it unasked.
        if (!haveWorkingCopy) {
            s.SuspensionLoaded = 0;
        } else if (crashed) {
            question = kRecoveryQuestion;
            title = kRecoveryTitle;
        } else if (s.SuspensionLoaded == 1 || !settings.settingsTaken) {
            question = kReloadQuestion;
            title = kReloadTitle;
        }
        if (question != nullptr) {
            const MsgAnswer answer = host_.MsgBox(question, MsgButtons::YesNo, MsgIcon::None, std::string(title));
            if (answer == MsgAnswer::Yes) {
                reload();
            } else {
                s.SuspensionLoaded = 0;
            }
        }
    }
    // The marker stood for the last run's end only: from now on its absence means that this run
    // did not end normally, whatever became of the reload.
    SetUpStep(errors, 68, [&] { DeleteCleanExitMarker(dataFolder_); });
    if (!reloadFailed) {
        // A reloaded suspension has the change mark its working copy was stored with: leaving the
        // program offers to save it only when it holds changes never saved. A data-logger start
        // that loaded nothing has changed nothing.
        if (!reloaded) m_.specs.SpecsChanged = s.LoggerLinkMode != 0 ? 0 : 1;
        StartUpDone = 1;
        TipsPending = 1;
    }
}

void MainWindow::PerActivation(ConfigReadErrors& errors, bool firstRun) {
    Session& s = m_.session;
    bool refreshed = false;
    if (firstRun) {
        // What the start-up loaded is on the screen, captioned, before any tip or notice is shown
        // over it.
        SetUpStep(errors, 10, [&] {
            DrawTabs();
            refreshed = true;
        });
        SetUpStep(errors, 14, [&] { SetMainCaption(); });
        SetUpStep(errors, 7, [&] { ShowStartUpTip(); });
        SetUpStep(errors, 8, [&] {
            if (NoticeShown == 0 && s.LoggerLinkMode == 0) {
                NoticeShown = 1;
                NoticeMode = kNoticeStartUp;
                if (links_.ShowNotice) links_.ShowNotice(NoticeMode);
            }
        });
        // The decimal-comma warning that follows the notice may have stopped the program.
        if (ended_) return;
    }
    SetUpStep(errors, 9, [&] {
        frm_.mnuOtherSpecs.Visible = false;
        frm_.mnuVehicle.Visible = true;
    });
    SetUpStep(errors, 10, [&] {
        if (!refreshed) DrawTabs();
    });
    SetUpStep(errors, 11, [&] {
        if (s.SplashClosed == 2) {
            if (s.LoggerLinkMode == 1) OpenDataLoggerVehicle();
            s.SplashClosed = 1;
        }
    });
    SetUpStep(errors, 12, [&] { frm_.SetScreenMousePointer(kPointerDefault); });
    StartUpDone = 1;
    SetUpStep(errors, 14, [&] { SetMainCaption(); });
    SetUpStep(errors, 15, [&] {
        if (s.BeginnerLevel == 1 && BeginnerNoticeShown == 0) {
            host_.MsgBox(s.BeginnerLevelText, MsgButtons::OkOnly, MsgIcon::None, std::string("Beginner Level Help"));
            BeginnerNoticeShown = 1;
        }
    });
    TipsPending = 0;
    SetUpStep(errors, 17, [&] { frm_.mnuReturnToTallowby.Visible = s.LoggerLinkMode == 1; });
}

void MainWindow::ShowStartUpTip() {
    Session& s = m_.session;
    // The tip tells how to open or start a suspension: not over one the start-up has reloaded.
    if (!(s.TipShown[kTipFileOptions] == 0 && TipsPending == 1 && s.LoggerLinkMode == 0 && s.SuspensionLoaded == 0 &&
          frm_.Picture2.Visible)) {
        return;
    }
    s.ChildFormOpen = 1;
    host_.DoEvents();
    s.TipNumber = kTipFileOptions;
    // The lines lead from the tip to the File menu for as long as the tip is up.
    const std::vector<LineControl*> lines{&frm_.Line6, &frm_.Line7, &frm_.Line8, &frm_.Line9, &frm_.Line10};
    const bool shown = links_.ShowTip && links_.ShowTip([lines] {
        for (LineControl* line : lines) line->Visible = false;
    });
    if (shown) {
        for (LineControl* line : lines) line->Visible = true;
    }
    host_.DoEvents();
    s.ChildFormOpen = 0;
}

// ---------------------------------------------------------------------------------------------
// View tabs, timer, captions, comments, feature list

void MainWindow::Label1_Click(int index) {
    // The tabs take no focus (their press gives it to the panel they stand on, which leaves a box
    // or the cell editor): an entry still pending is committed first, and one refused as it is
    // asked for keeps the view as it is. The cell editor goes, unless it keeps an entry refused
    // beside it.
    if (!CommitPendingEntry()) return;
    if (!EditorHoldsRefusedEntry(frm_.Text3)) frm_.Text3.Visible = false;
    m_.session.ViewMode = static_cast<std::int16_t>(index);
    DrawTabs();
    frm_.SetScreenMousePointer(kPointerDefault);
}

void MainWindow::Timer1_Timer() { GridScrollWatch(m_, frm_.Grid1, frm_.Text3); }

void MainWindow::SetMainCaption() {
    frm_.Caption = MainCaptionText(m_.session, m_.specs);
    EnableSuspensionItems();
}

void MainWindow::EnableSuspensionItems() {
    const bool loaded = m_.session.SuspensionLoaded == 1;
    for (Menu* item : {&frm_.mnuSaveFloppy, &frm_.mnuFilSave, &frm_.mnuSaveAs, &frm_.mnuEdit}) item->Enabled = loaded;
}

void MainWindow::StoreTestComments() { m_.specs.TestComments = frm_.Text2.Text; }

void MainWindow::ShowFeatureList() {
    std::string text;
    if (!FeatureListText(installFolder_, text)) {
        host_.MsgBox("Pro-Feat.txt file not found.");
        return;
    }
    if (links_.ShowTextViewer) links_.ShowTextViewer(text);
}

}  // namespace kv
