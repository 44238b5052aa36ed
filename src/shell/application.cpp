/*
 * Builds the program's windows and the objects behind them around one Model, then ties them
 * together with callbacks that capture the Application and reach its other members. The
 * constructor makes the members, and its body and the Links and Targets helpers fill in the hooks
 * by which one part opens or drives another. The graph window is made on first use, and the
 * calculation menu is made anew each time it is shown. Run checks and locks the data folder,
 * clears what interrupted saves left, seeds the example library and hands over to start-up.
 * MainWindowFileLinks passes the file code's requests to main-window controls and to hooks the
 * Application sets.
 */
#include "shell/application.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/sweep_driver.h"
#include "files/example_library.h"
#include "files/file_names.h"
#include "files/foreign_import.h"
#include "files/history_log.h"
#include "files/own_files.h"
#include "files/settings_file.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "graphs/curve_fit.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"
#include "reports/conditions_text.h"
#include "shell/cell_commit.h"
#include "shell/main_screen_prints.h"
#include "shell/main_texts.h"
#include "shell/row_titles.h"
#include "shell/side_swap.h"
#include "shell/start_up.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// A fresh model that knows the folders of the run.
std::unique_ptr<Model> ModelFor(const fs::path& installFolder, const fs::path& dataFolder) {
    auto model = std::make_unique<Model>();
    model->session.InstallFolder = installFolder.string();
    model->session.DataFolder = dataFolder.string();
    return model;
}

// The point-table cell the grid's cell editor stands on.
PointCell EditedCell(const Model& m) {
    const Session& s = m.session;
    // The grid's row counts one higher than the point table's, so grid row 1 is table row 0. The
    // table column also depends on whether the view is from the front.
    return {s.CurrentEnd, s.LastGridRow - 1, PointTableColumn(s.LastGridCol, m.prefs.ViewFromFront)};
}

bool SameCell(const PointCell& a, const PointCell& b) {
    return a.end == b.end && a.row == b.row && a.column == b.column;
}

// A calculator wrote `cells`: where the grid's cell editor holds an entry refused on one of them,
// the figure written takes its place, as the grid shows it.
void EditorGivesWayToWrittenCells(const Model& m, TextBox& editor, const std::vector<PointCell>& cells) {
    // Only a refused entry gives way; an editor holding anything else is left as it is. The first
    // written cell that is the edited one clears the refusal and hides the editor, so the rest
    // need no check.
    if (!EditorHoldsRefusedEntry(editor)) return;
    for (const PointCell& cell : cells) {
        if (SameCell(cell, EditedCell(m))) {
            editor.Refusal = "";
            editor.Visible = false;
            return;
        }
    }
}

}  // namespace

MainWindowFileLinks::MainWindowFileLinks(Model& model, Host& host, FrmMain& frmMain, fs::path installFolder)
    : model_(model), host_(host), frmMain_(frmMain), installFolder_(std::move(installFolder)) {}

void MainWindowFileLinks::ShowOpenDialog() {
    // Dialogs is set in the Application's constructor body once the dialogs object exists. While
    // it is null, the three dialog calls do nothing.
    if (Dialogs != nullptr) Dialogs->ShowOpenDialog();
}

void MainWindowFileLinks::ShowSaveDialog() {
    if (Dialogs != nullptr) Dialogs->ShowSaveDialog();
}

void MainWindowFileLinks::CloseSaveDialog() {
    if (Dialogs != nullptr) Dialogs->CloseSaveDialog();
}

std::optional<std::string> MainWindowFileLinks::MainCommentsText() { return frmMain_.Text2.Text(); }

void MainWindowFileLinks::SetMainCommentsText(const std::string& text) { frmMain_.Text2.Text = text; }

void MainWindowFileLinks::SetMainCaption() { frmMain_.Caption = MainCaptionText(model_.session, model_.specs); }

void MainWindowFileLinks::StorePendingEntry() {
    // An unset hook is skipped, so this and the other hook calls do nothing until the Application
    // sets them.
    if (OnStorePendingEntry) OnStorePendingEntry();
}

void MainWindowFileLinks::CloseCellEditor() { frmMain_.Text3.Visible = false; }

void MainWindowFileLinks::WithdrawOpeningTip() {
    if (OnWithdrawOpeningTip) OnWithdrawOpeningTip();
}

void MainWindowFileLinks::LoadRowTitles() { kv::LoadRowTitles(model_, host_, installFolder_); }

RowKindsRead MainWindowFileLinks::RowKindsOf(std::int16_t type, std::int16_t subType) {
    return ReadRowKinds(installFolder_, type, subType);
}

void MainWindowFileLinks::PushCurrentToHistory(std::int16_t mode) { kv::PushCurrentToHistory(model_, mode); }

std::int16_t MainWindowFileLinks::ImportForeignFile(const ForeignFileRequest& request) {
    return kv::ImportForeignFile(model_, host_, request);
}

void MainWindowFileLinks::CloseHistoryWindow() {
    if (OnCloseHistoryWindow) OnCloseHistoryWindow();
}

// Members are built in declaration order, and ModelFor reads installFolder_ and dataFolder_, so
// both must be declared before model_. Callbacks given here name members made later in this list,
// such as mainWindow_, so none may be called while the constructor runs.
Application::Application(Host& host, fs::path installFolder, fs::path dataFolder, LoggerConversation* loggerLink)
    : host_(host),
      installFolder_(std::move(installFolder)),
      dataFolder_(std::move(dataFolder)),
      model_(ModelFor(installFolder_, dataFolder_)),
      frmMain_(host),
      loggerLink_(loggerLink != nullptr ? *loggerLink : noLoggerLink_),
      clientForm_(host),
      loggerClient_(*model_, host, clientForm_, frmMain_, loggerLink_,
                    LoggerClientLinks{[this](const std::string& message) { mainWindow_.EndAnimationSaying(message); }}),
      kernel_(model_->points, model_->session, model_->prefs),
      drawing_(*model_, kernel_, frmMain_, installFolder_),
      analysis_(*model_, kernel_, host, frmMain_, drawing_, calcMenu_),
      fileLinks_(*model_, host, frmMain_, installFolder_),
      dialogs_(*model_, host, fileLinks_,
               LibraryDialogHooks{[this] { help_.Open(); }, [this] { frmMain_.Enabled = true; }}, installFolder_),
      historyForm_(host),
      history_(*model_, host, historyForm_, dialogs_,
               HistoryWindowHooks{[this] { help_.Open(); }, [this] { frmMain_.Enabled = true; }, {}}),
      tip_(host),
      tips_(*model_, tip_),
      notice_(host),
      notices_(notice_, installFolder_),
      helpForm_(host),
      help_(*model_, helpForm_, installFolder_),
      commaForm_(host),
      comma_(host, commaForm_, [this] { mainWindow_.EndAtOnce(); }),
      viewer_(host, *model_),
      printOptionsForm_(host),
      printOptions_(printOptionsForm_, *model_, host),
      resultsForm_(host),
      results_(resultsForm_, frmMain_, *model_, host, ResultsLinks()),
      specsReport_(*model_, host, printOptions_, resultsForm_, frmMain_),
      asciiForm_(host),
      asciiExport_(asciiForm_, resultsForm_.GrdOut, resultsForm_.GrdOutKinds, *model_, host, fileLinks_, dataFolder_),
      commentsForm_(host),
      comments_(commentsForm_, *model_, host),
      frmPref_(host),
      preferences_(*model_, host, frmPref_, fileLinks_, dataFolder_, PreferenceLinks()),
      frmHead_(host),
      vehicleSpecs_(*model_, host, frmHead_, installFolder_, dataFolder_, VehicleSpecsLinksFor()),
      frmSeek_(host),
      driveSearch_(*model_, host, frmSeek_),
      outside_(*model_, host, dataFolder_, installFolder_,
               OutsideProgramLinks{[this] { driveSearch_.Show(); },
                                   [this](const std::string& text, const std::string& caption) {
                                       viewer_.Text1.Text = text;
                                       viewer_.NoticeReshow = 0;
                                       viewer_.TextViewerMode = kViewerTextFile;
                                       viewer_.TextFileCaption = caption;
                                       viewer_.Load();
                                       viewer_.Enabled = true;
                                       viewer_.Show();
                                   }}),
      frmAbout_(host),
      about_(host, frmAbout_),
      frmCmmdIntro_(host),
      windowsCommands_(frmCmmdIntro_),
      mainWindow_(*model_, host, frmMain_, dialogs_, Links(), installFolder_, dataFolder_),
      frmNewTest_(host),
      newSuspension_(*model_, host, frmNewTest_, mainWindow_, installFolder_, NewSuspensionLinksFor()),
      fileCommands_(*model_, host, mainWindow_, FileTargets()),
      menus_(*model_, host, mainWindow_, fileCommands_, Targets()),
      splash_(host, *model_, frmMain_) {
    // The main window's start-up runs only once the splash screen has handed over.
    splash_.OnHandedOver = [this] { mainWindow_.StartUp(); };
    analysis_.DrawLoggedDataPanel = [this] { loggedPanel_.DrawLoggedDataPanel(); };
    // A refused animation first ends the live logger link when an advise request is active, then
    // passes the dynamic setting from before the animation to EndAnimation.
    analysis_.AnimationRefused = [this](std::int16_t dynamicBefore) {
        if (model_->session.LoggerClient.DDEML_AdvReq_Active != 0) loggerClient_.EndLiveLink();
        mainWindow_.EndAnimation(dynamicBefore);
    };
    trackClicks_.Bind();
    printOptions_.PrintSpecsReport = [this] { specsReport_.PrintSpecsReport(); };
    // The measurements box is read when the sections print, not when this link is set, so its
    // state at print time counts.
    specsReport_.PrintVehicleSpecSections = [this](ReportPage& page) {
        kv::PrintVehicleSpecSections(page, *model_, host_, installFolder_,
                                     printOptions_.Form().Ticked(kOptMeasurements));
    };
    notices_.ShowDecimalWarning = [this] { comma_.Open(); };
    // The vehicle-specs calculators are tools of the calculation menu (which unloads itself first).
    vehicleSpecs_.Links().ShowCalcMenu = [this] { ShowCalcMenu(); };
    fileLinks_.OnCloseHistoryWindow = [this] {
        historyForm_.Unload();
        frmMain_.Enabled = true;
    };
    // Until this line the file links' dialog calls found a null pointer and did nothing.
    fileLinks_.Dialogs = &dialogs_;
    fileLinks_.OnStorePendingEntry = [this] { mainWindow_.CommitPendingEntry(); };
    fileLinks_.OnWithdrawOpeningTip = [this] { tips_.Withdraw(kTipFileOptions); };
}

Application::~Application() = default;

GraphWindowLauncher& Application::Graphs() {
    // The graph window and its dialogs are made when first asked for: a start that never graphs
    // does not build them.
    if (graphs_ == nullptr) {
        // The launcher is wired before it is stored, so graphs_ never holds one without its links.
        auto graphs = std::make_unique<GraphWindowLauncher>(*model_, host_);
        WireGraphs(*graphs);
        graphs_ = std::move(graphs);
    }
    return *graphs_;
}

void Application::WireGraphs(GraphWindowLauncher& graphs) {
    GraphWindowLinks& graphLinks = graphs.Links();
    graphLinks.ShowHelp = [this] { help_.Open(); };
    graphs.Colors().ShowHelp = [this] { help_.Open(); };
    graphLinks.ShowTip = [this] { tips_.Show(); };
    graphLinks.StopMainTimer = [this] { frmMain_.Timer1.Enabled = false; };
    graphLinks.ShowHistoryWindow = [this] { history_.Open(); };
    graphLinks.UnloadHistoryWindow = [this] { historyForm_.Unload(); };
    graphLinks.ReloadCalcMenu = [this] { ShowCalcMenu(); };
    graphLinks.OpenTestFile = [this](std::int16_t openMode) {
        FileContext ctx = mainWindow_.Files();
        kv::OpenTestFile(ctx, openMode);
    };
    graphs.Sweeps().CurrentComments = [this] { return frmMain_.Text2.Text(); };
    graphs.Sweeps().RowKindsOf = [this](std::int16_t type, std::int16_t subType) {
        return ReadRowKinds(installFolder_, type, subType);
    };
    graphLinks.PrinterSetup = [this] { host_.PrinterSetup(64); };
    graphLinks.ScreenSize = [this] { return host_.ScreenSize(); };
    // Each graphed suspension's conditions, for the printed page's summary rows.
    graphs.Sweeps().FormatConditionsText = [](Model& m) { FormatConditionsText(m, kConditionsGraph); };
    graphs.DialogLinks().ShowTip = graphLinks.ShowTip;
    graphs.DialogLinks().SetMainComments = [this](const std::string& text) { frmMain_.Text2.Text = text; };
    graphs.DialogLinks().ShowHelp = [this](bool modal) { help_.Open(modal ? ShowMode::Modal : ShowMode::Modeless); };
    // graphs is the heap object the unique_ptr owns, so this reference stays valid after the
    // pointer moves into graphs_.
    graphLinks.WriteCurveFitFile = [this, &graphs] {
        const CurveFitOutcome fit = WriteCurveFitFile(graphs.Window().Plot(), *model_, host_, dataFolder_);
        // A written fit file opens in the document viewer by its file name. Otherwise its text is
        // shown unsaved, through the ShowText link when one is set.
        if (fit.file) {
            outside_.ShowHelpDocument(fit.file->filename().string());
        } else if (outside_.Links().ShowText) {
            outside_.Links().ShowText(fit.text, kUnsavedCurveFitCaption);
        }
    };
    RequireGraphWindowLinks(graphLinks);
}

MainWindowLinks Application::Links() {
    MainWindowLinks links;
    // The main window's warning choice applies to this run only: the analysis's own setting is
    // saved and put back after it. Mode, the two kinds and the job are zero, and only the
    // reference comes from the caller.
    links.CalculateSuspension = [this](std::int16_t referenceFirst) {
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = referenceFirst;
        const bool before = analysis_.WarningsBesideOnly;
        analysis_.WarningsBesideOnly = mainWindow_.WarningsBesideOnly();
        analysis_.CalculateSuspension(mode, first, second, job, reference);
        analysis_.WarningsBesideOnly = before;
    };
    links.OpenCalcMenu = [this] { ShowCalcMenu(); };
    links.ShowTip = [this](std::function<void()> whenGone) { return tips_.Show(std::move(whenGone)); };
    links.ShowNotice = [this](std::int16_t noticeMode) { notices_.Open(noticeMode); };
    links.CloseNotice = [this] { notice_.Unload(); };
    links.ShowTextViewer = [this](const std::string& text) {
        viewer_.Text1.Text = text;
        viewer_.NoticeReshow = 0;
        viewer_.TextViewerMode = kViewerFeatureList;
        viewer_.Load();
        viewer_.Enabled = true;
        viewer_.Show();
    };
    links.ShowTextDocument = [this](const std::string& path, const std::string& title) {
        outside_.ShowTextDocument(path, title);
    };
    links.StopAdvReq = [this] { loggerClient_.StopAdvReq(); };
    links.UnloadClientForm = [this] { clientForm_.Unload(); };
    links.DrawLoggedDataPanel = [this] { loggedPanel_.DrawLoggedDataPanel(); };
    // The vehicle specs are left first, and their answer is what this hook returns, whatever the
    // two unloads after it do.
    links.UnloadDialogsOnMinimise = [this] {
        // Minimising the program is a way out of the vehicle specs the person takes.
        const bool specsLeft = vehicleSpecs_.LeaveOrComeBack();
        printOptionsForm_.Unload();
        dialogs_.UnloadDialogs();
        return specsLeft;
    };
    links.SaveChanges = [this] { return fileCommands_.SaveChanges(); };
    links.CloseOtherWindows = [this] { return CloseOtherWindows(); };
    links.EndProgram = [this] { EndProgram(); };
    return links;
}

ResultsWindowLinks Application::ResultsLinks() {
    ResultsWindowLinks links;
    // Loading may leave the dialog unloaded, and then it is not shown.
    links.ShowPrintOptions = [this] {
        printOptionsForm_.Load();
        if (!printOptionsForm_.Loaded()) return;
        printOptionsForm_.Enabled = true;
        printOptionsForm_.Show();
    };
    links.ClosePrintOptions = [this] { printOptions_.CloseWithResults(); };
    links.ShowTip = [this] { tips_.Show(); };
    links.ShowHelpWindow = [this] { help_.Open(); };
    links.ShowComments = [this] {
        commentsForm_.Load();
        commentsForm_.Show();
    };
    links.ShowAsciiExport = [this] {
        asciiForm_.Load();
        asciiForm_.Show(ShowMode::Modal);
    };
    links.ShowCalcMenu = [this] { ShowCalcMenu(); };
    // Reopens the working copy through the main window's file context; the result is true only
    // when the outcome is Opened.
    links.ReloadWorkingCopy = [this] {
        FileContext ctx = mainWindow_.Files();
        std::int16_t mode = kOpenWorkingCopy;
        return OpenTestFile(ctx, mode) == OpenOutcome::Opened;
    };
    return links;
}

PreferencesLinks Application::PreferenceLinks() {
    PreferencesLinks links;
    links.SetPointAxisLabels = [this] { SetPointAxisLabels(*model_); };
    links.LoadRowTitles = [this] { kv::LoadRowTitles(*model_, host_, installFolder_); };
    links.ShowGraphColors = [this] { Graphs().ShowGraphColors(); };
    links.ShowHelpWindow = [this] { help_.Open(); };
    return links;
}

VehicleSpecsLinks Application::VehicleSpecsLinksFor() {
    VehicleSpecsLinks links;
    links.ShowTip = [this](std::function<void()> whenGone) { return tips_.Show(std::move(whenGone)); };
    links.SetMainComments = [this](const std::string& text) { frmMain_.Text2.Text = text; };
    links.ShowHelpWindow = [this] { help_.Open(); };
    links.ShowNewTest = [this] { newSuspension_.Open(); };
    links.RowTitles = [this](int type, int subType) {
        return ReadRowTitleTexts(installFolder_, static_cast<std::int16_t>(type), static_cast<std::int16_t>(subType));
    };
    return links;
}

FileCommandTargets Application::FileTargets() {
    FileCommandTargets targets;
    targets.ShowNewTest = [this] { newSuspension_.Open(); };
    return targets;
}

NewSuspensionLinks Application::NewSuspensionLinksFor() {
    NewSuspensionLinks links;
    links.ShowVehicleSpecs = [this] { vehicleSpecs_.Open(); };
    links.ShowTip = [this] { tips_.Show(); };
    links.ShowHelpWindow = [this] { help_.Open(ShowMode::Modal); };
    return links;
}

MenuTargets Application::Targets() {
    // The window or procedure of each menu command.
    MenuTargets targets;
    targets.ZoomDrawing = [this] { mainWindow_.mnuZoom_Click(); };
    targets.SwapSides = [this] { SwapSides(*model_, host_, mainWindow_.Hooks()); };
    targets.FlipZDirection = [this] { FlipZDirection(*model_, host_, mainWindow_.Hooks()); };
    targets.ShowCalcMenu = [this] { ShowCalcMenu(); };
    targets.UnloadCalcMenu = [this] { UnloadCalcMenu(); };
    targets.PrintScreenLayout = [this] { PrintScreenLayout(host_, frmMain_); };
    // The print options dialog prints "Main Screen Data Only" when asked and the blank worksheet as
    // it loads (then it has closed itself).
    targets.PrintScreenData = [this] {
        // The request mode is set before Load, so the dialog knows which print it serves: 1 here
        // for the main screen's data, 2 below for the worksheet.
        model_->session.PrintRequestMode = 1;
        printOptionsForm_.Load();
        printOptionsForm_.Enabled = true;
        printOptionsForm_.Show();
    };
    targets.PrintWorksheet = [this] {
        model_->session.PrintRequestMode = 2;
        printOptionsForm_.Load();
        if (!printOptionsForm_.Loaded()) return;
        printOptionsForm_.Enabled = true;
        printOptionsForm_.Show();
    };
    targets.PrintDefinitions = [this] {
        try {
            const fs::path path = WriteDefinitionsList(*model_, frmMain_, installFolder_, dataFolder_);
            outside_.ShowHelpDocument(path.filename().string());
        } catch (const RunFault& fault) {
            host_.MsgBox(std::string(OwnFileOf(OwnFile::Definitions).name) + ": " + fault.what());
        }
    };
    targets.ShowReadme = [this] {
        std::string text;
        // A readme that cannot be read is reported, and the viewer is left as it was.
        if (!ReadmeText(installFolder_, text)) {
            host_.MsgBox("Readme.doc file not found.");
            return;
        }
        viewer_.Text1.Text = text;
        viewer_.NoticeReshow = 0;
        viewer_.TextViewerMode = kViewerReadme;
        viewer_.Load();
        viewer_.Enabled = true;
        viewer_.Show();
    };
    targets.ShowPreferences = [this] { preferences_.Open(); };
    targets.ShowVehicleSpecs = [this] { vehicleSpecs_.Open(); };
    targets.ShowAbout = [this] { about_.Open(); };
    targets.ShowHelpWindow = [this] { help_.Open(); };
    targets.ShowWindowsCommands = [this] { windowsCommands_.Show(); };
    targets.ShowUserManual = [this](const std::string& baseName) { outside_.ShowUserManual(baseName); };
    targets.ShowWebSite = [this](const std::string& address, const std::string& name) {
        outside_.ShowWebSite(address, name);
    };
    return targets;
}

void Application::UnloadCalcMenu() {
    // Only a form that exists and is still loaded is unloaded, so a second call does nothing.
    if (calcForm_ && calcForm_->Loaded()) calcForm_->Unload();
}

void Application::ShowCalcMenu() {
    UnloadCalcMenu();
    // The behaviour goes first: it refers to its window.
    retiredCalcMenu_ = std::move(calcMenuWindow_);
    retiredCalcForm_ = std::move(calcForm_);
    calcForm_ = std::make_unique<FrmCalcData>(host_);
    CalcMenuHooks hooks;
    hooks.CalculateSuspension = [this](std::int16_t& pass, std::int16_t job) {
        std::int16_t first = 0, second = 0, calcJob = job, reference = 0;
        analysis_.CalculateSuspension(pass, first, second, calcJob, reference);
    };
    // The batch hook returns the calculation's result; the single-run hook above drops it.
    hooks.BatchAnalysis = [this](std::int16_t& pass, std::int16_t firstKind, std::int16_t secondKind) {
        std::int16_t first = firstKind, second = secondKind, job = 0, reference = 0;
        return analysis_.CalculateSuspension(pass, first, second, job, reference);
    };
    hooks.ShowTip = [this] { tips_.Show(); };
    hooks.ShowHelpWindow = [this] { help_.Open(); };
    hooks.MainWindowWidth = [this] { return frmMain_.Width(); };
    hooks.MainGrid = [this] { return &frmMain_.Grid1; };
    // i must be 0 to 3, picking the total, rear, left or cross weight: the text shown with its
    // figure.
    hooks.VehicleWeightSummary = [this](int i) {
        const CornerWeightTexts& shown = vehicleSpecs_.ShownWeights();
        const std::string* texts[] = {&shown.total, &shown.rear, &shown.left, &shown.cross};
        return ShownFigure{*texts[i], shown.figures[static_cast<std::size_t>(i)]};
    };
    hooks.VehicleSpecEntry = [this](int field) { return vehicleSpecs_.HeldEntry(field); };
    hooks.TakeVehicleSpecs = [this](const std::vector<CalculatedSpec>& figures) {
        return vehicleSpecs_.TakeCalculatedSpecs(figures);
    };
    hooks.PointCellsWritten = [this](const std::vector<PointCell>& cells) {
        EditorGivesWayToWrittenCells(*model_, frmMain_.Text3, cells);
    };
    // The refusal text is given only for the cell the editor stands on, and only while the editor
    // holds a refused entry. Any other cell gets an empty string.
    hooks.PointEntryRefusal = [this](const PointCell& cell) {
        const TextBox& editor = frmMain_.Text3;
        return EditorHoldsRefusedEntry(editor) && SameCell(cell, EditedCell(*model_)) ? editor.Refusal()
                                                                                      : std::string();
    };
    hooks.ShowLoggedDataPanel = [this] {
        // The panel is made visible and pending events run before the window is arranged. The map
        // is then built for parts 0, 1 and -1 in that order, each set in the model before its
        // MakeLoggedMap call.
        frmMain_.Picture11.Visible = true;
        host_.DoEvents();
        mainWindow_.ArrangeMainWindow();
        for (std::int16_t part : {0, 1, -1}) {
            model_->animation.LoggedPanelPart = part;
            loggedPanel_.MakeLoggedMap();
        }
    };
    hooks.LoadandSetChannels = [this] {
        // A true result becomes -1 and a false one 0.
        return static_cast<std::int16_t>(loggerClient_.LoadandSetChannels() ? -1 : 0);
    };
    hooks.EndLiveLink = [this] { loggerClient_.EndLiveLink(); };
    hooks.RunSweep = [this](std::int16_t kind) {
        // A sweep never mixes with a run that is inside one of its yields.
        if (analysis_.Running()) return false;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(analysis_, *model_, host_, kind, points, lines);
        return true;
    };
    hooks.ShowGraphWindow = [this] { Graphs().ShowGraphWindow(); };
    hooks.FillResultsDisplay = [this] {
        // The main window's two pictures are hidden before the results display is filled.
        frmMain_.Picture2.Visible = false;
        frmMain_.Picture3.Visible = false;
        results_.FillResultsDisplay();
    };
    calcMenuWindow_ =
        std::make_unique<CalcMenu>(*model_, host_, *calcForm_, calcMenu_, installFolder_, std::move(hooks));
    calcForm_->Load();
    // The automatic action may have closed it already.
    if (calcForm_->Loaded()) calcForm_->Show(ShowMode::Modeless);
    calcMenuWindow_->SayOpeningNote();
}

bool Application::CloseOtherWindows() {
    // Only the windows on screen: a hidden form (the live link's client form) ends with the program.
    // The program ending is a way out the person takes of every window: one whose entry stands
    // refused says so and stays, and the program goes on, every window as it was.
    // Each is asked before any goes.
    const std::vector<Form*> asked = host_.LoadedForms();
    for (Form* form : asked) {
        // The main window, hidden forms and forms with no leave handler are passed over. A form
        // already warned over stops the whole close at once.
        if (form == &frmMain_ || !form->Visible || !form->OnLeave) continue;
        if (form->WarnedOver()) return false;
        // A form that agrees to be left lets the loop ask the next; nothing is unloaded in this
        // first pass.
        if (form->OnLeave()) continue;
        // Taken back to it, as when the person leaves it for another window.
        if (form->Loaded() && !form->WarnedOver()) form->Show();
        return false;
    }
    bool closed = true;
    const std::vector<Form*> forms = host_.LoadedForms();
    for (Form* form : forms) {
        // A close may close (or replace) another window of the list: only one still loaded is asked.
        const std::vector<Form*>& now = host_.LoadedForms();
        if (form == &frmMain_ || std::find(now.begin(), now.end(), form) == now.end() || !form->Visible) continue;
        // A form that does not unload makes the result false, but the loop still unloads the
        // others.
        if (!form->Unload()) closed = false;
    }
    return closed;
}

void Application::EndProgram() {
    // The flag makes every call after the first return at once, even one made from inside the
    // unloads below.
    if (ending_) return;
    ending_ = true;
    const std::vector<Form*> forms = host_.LoadedForms();
    for (Form* form : forms) {
        if (form != &frmMain_) form->Unload();
    }
    // The main window is unloaded here only when it is not already closing itself.
    if (!mainWindow_.ClosingWindow()) frmMain_.Unload();
}

namespace {

// The temporary files that saves interrupted in earlier runs left in the data folder and in the
// library's category folders; a working copy recording a save that was stopped before it was in
// place is put in place first, so that the start tells of that save.
void RemoveStaleSaves(const std::filesystem::path& dataFolder) {
    PutStoppedSaveRecordInPlace(dataFolder);
    RemoveStaleTemporaryFiles(dataFolder);
    const ResolvedPath library = ResolveRelative(dataFolder, kLibraryFolderName);
    // Without a library folder only the data folder is cleaned.
    if (!library) return;
    for (const std::string& category : ListSubFolders(library.path)) {
        RemoveStaleTemporaryFiles(library.path / category);
    }
}

// The toolkit's settings file in the data folder is read whole by the first file dialog, on the
// main thread: anything there that is not a file the program can read (a named pipe would hold that
// read until a writer came), or a file larger than every other settings file may be, is set aside
// under the settings files' suffix, and said.
void SetAsideUnusableDialogSettings(Host& host, const std::filesystem::path& dataFolder) {
    const fs::path path = dataFolder / kDialogSettingsFileName;
    const std::string cause = UnusableFileCause(path, kLargestFileRead);
    // An empty cause leaves the file in place, with no message.
    if (cause.empty()) return;
    const SetAsideResult aside = SetAsideEntry(dataFolder, kDialogSettingsFileName, kSetAsideSuffix);
    // When setting aside fails, the kept path passed is empty and aside.message gives the cause;
    // the text's wording follows from that.
    host.MsgBox(UnusableDialogSettingsText(path, cause, aside ? aside.kept.string() : std::string(), aside.message),
                MsgButtons::OkOnly, MsgIcon::Exclamation);
}

}  // namespace

bool Application::Run(const std::vector<std::string>& arguments) {
    // A data folder that cannot be made ends the run before any file is touched.
    if (const FsResult folder = CreateFolder(dataFolder_); !folder) {
        host_.MsgBox(DataFolderUnusableText(host_.AppTitle(), dataFolder_, folder.message), MsgButtons::OkOnly,
                     MsgIcon::Exclamation, host_.AppTitle());
        return false;
    }
    // The lock stays in a member while the Application lives. The cleanup below runs only once it
    // is held, so only the copy holding the lock removes stale files.
    dataFolderLock_ = FolderLock::Acquire(dataFolder_);
    if (dataFolderLock_.state() == FolderLock::State::Taken) {
        host_.MsgBox(AlreadyRunningText(host_.AppTitle(), dataFolder_), MsgButtons::OkOnly, MsgIcon::Exclamation,
                     host_.AppTitle());
        return false;
    }
    if (dataFolderLock_.state() != FolderLock::State::Held) {
        // Without the lock nothing would keep a second copy off these files.
        host_.MsgBox(FolderUnlockableText(host_.AppTitle(), dataFolderLock_.message()), MsgButtons::OkOnly,
                     MsgIcon::Exclamation, host_.AppTitle());
        return false;
    }
    RemoveStaleSaves(dataFolder_);
    SetAsideUnusableDialogSettings(host_, dataFolder_);
    // Examples are seeded at every start. Skipped examples and a failure each get their own
    // message, and neither stops the start.
    const ExampleSeedResult examples = SeedExampleLibrary(installFolder_, dataFolder_);
    if (!examples.skipped.empty()) {
        host_.MsgBox(SkippedExamplesText(examples.skipped), MsgButtons::OkOnly, MsgIcon::Exclamation);
    }
    if (!examples) host_.MsgBox("Error " + examples.message);
    StartUpContext ctx{host_, *model_, dataFolder_, frmMain_, splash_, [this] { clientForm_.Load(); }};
    // true once start-up has the context; false only for the three folder failures above.
    kv::Main(ctx, arguments);
    return true;
}

// Lines are split by carriage returns, a blank line being two of them, and the folder stands
// indented on a line of its own.
std::string AlreadyRunningText(const std::string& program, const std::filesystem::path& dataFolder) {
    return program + " is already running with the data folder\r\r     " + dataFolder.string() +
           "\r\rThis copy ends without opening or changing any file there.  Use the program that is running, or "
           "close it first.";
}

std::string DataFolderUnusableText(const std::string& program, const std::filesystem::path& dataFolder,
                                   const std::string& cause) {
    return program + " cannot use its data folder\r\r     " + dataFolder.string() + "\r\rbecause " + cause +
           ".\r\rThis copy ends without opening or changing any file there.";
}

std::string UnusableDialogSettingsText(const std::filesystem::path& path, const std::string& cause,
                                       const std::string& kept, const std::string& notKept) {
    const std::string head =
        "The file in which the file dialogs keep what they remember (the last folder, the "
        "view):\r\r     " +
        path.string() + "\r\rcannot be read (" + cause + ")";
    // An empty kept path means the file was not moved, so the text asks the person to move it.
    // Otherwise it names where the file went.
    if (kept.empty()) {
        return head + ", and it could not be set aside (" + notKept +
               ").  Remove or rename it before you use a file dialog: until then a file dialog may not answer.";
    }
    return head + ".  It is kept as:\r\r     " + kept + "\r\rThe file dialogs start afresh.";
}

std::string FolderUnlockableText(const std::string& program, const std::string& cause) {
    return program +
           " cannot lock its data folder, so it cannot keep another copy of itself from changing the "
           "same files:\r\r     " +
           cause + "\r\rThis copy ends without opening or changing any file there.";
}

}  // namespace kv
