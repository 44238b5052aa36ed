#pragma once
// The whole program in one object: the shared data, the geometry kernel, the drawing, the analysis
// run, the main window and the windows around it, wired together on one host. The Qt program makes
// one on its Qt host and calls Run; a test makes one on a scripted host and drives it the same way.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "calcmenu/calc_menu.h"
#include "drawing/suspension_drawing.h"
#include "files/file_links.h"
#include "files/history_window.h"
#include "files/library_dialogs.h"
#include "files/write_targets.h"
#include "forms/calc_menu_link.h"
#include "forms/client_form.h"
#include "forms/file_optns.h"
#include "forms/frm_about.h"
#include "forms/frm_calc_data.h"
#include "forms/frm_cmmd_intro.h"
#include "forms/frm_disp_cmnts.h"
#include "forms/frm_disp_grid.h"
#include "forms/frm_head.h"
#include "forms/frm_history.h"
#include "forms/frm_main.h"
#include "forms/frm_new_test.h"
#include "forms/frm_pref.h"
#include "forms/frm_seek.h"
#include "forms/prnt_optns.h"
#include "graphs/graph_launcher.h"
#include "help/about_window.h"
#include "help/comments_window.h"
#include "help/decimal_check.h"
#include "help/drive_search.h"
#include "help/help_window.h"
#include "help/notice_window.h"
#include "help/outside_programs.h"
#include "help/tip_window.h"
#include "help/windows_commands.h"
#include "kernel/kernel.h"
#include "logger/logged_data_panel.h"
#include "logger/logger_client.h"
#include "model/model.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/logger_conversation.h"
#include "reports/anls_rprt.h"
#include "reports/ascii_export.h"
#include "reports/print_options.h"
#include "reports/results_window.h"
#include "reports/specs_report.h"
#include "reports/vehicle_spec_sections.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/menu_dispatch.h"
#include "shell/new_suspension_window.h"
#include "shell/splash_form.h"
#include "shell/track_map_clicks.h"
#include "specs/preferences_window.h"
#include "specs/vehicle_specs_window.h"

namespace kv {

// What the file routines ask of the main window: its comments box, its caption, the row titles;
// the library dialogs through the application's.
class MainWindowFileLinks : public FileRoutineLinks {
  public:
    MainWindowFileLinks(Model& model, Host& host, FrmMain& frmMain, std::filesystem::path installFolder);

    void ShowOpenDialog() override;
    void ShowSaveDialog() override;
    void CloseSaveDialog() override;

    std::optional<std::string> MainCommentsText() override;
    void SetMainCommentsText(const std::string& text) override;
    void SetMainCaption() override;
    void StorePendingEntry() override;
    void CloseCellEditor() override;
    void WithdrawOpeningTip() override;
    void LoadRowTitles() override;
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override;
    void PushCurrentToHistory(std::int16_t mode) override;
    void CloseHistoryWindow() override;
    std::int16_t ImportForeignFile(const ForeignFileRequest& request) override;

    // The library dialogs (set by the application).
    FileRoutineLinks* Dialogs = nullptr;
    // Closes the history window and enables the main window (set by the application).
    std::function<void()> OnCloseHistoryWindow;
    // Stores an entry still being typed on the main window (set by the application).
    std::function<void()> OnStorePendingEntry;
    // Takes the tip on how to open or start a suspension down (set by the application).
    std::function<void()> OnWithdrawOpeningTip;

  private:
    Model& model_;
    Host& host_;
    FrmMain& frmMain_;
    std::filesystem::path installFolder_;
};

// The message of a second copy of the program on a data folder that one already uses.
std::string AlreadyRunningText(const std::string& program, const std::filesystem::path& dataFolder);
// The message of a start whose data folder is not a folder and cannot be made one; `cause` says
// what stands in the way (CreateFolder's message).
std::string DataFolderUnusableText(const std::string& program, const std::filesystem::path& dataFolder,
                                   const std::string& cause);
// The message of a start that cannot lock the data folder; `cause` names the folder and the cause.
std::string FolderUnlockableText(const std::string& program, const std::string& cause);

// The message of a start that found something other than a file it can read at
// kDialogSettingsFileName (`cause`, in the words of UnusableFileCause): set aside as `kept`, or not
// (`notKept` says why).
std::string UnusableDialogSettingsText(const std::filesystem::path& path, const std::string& cause,
                                       const std::string& kept, const std::string& notKept);

class Application {
  public:
    // `installFolder`: the program's read-only data; `dataFolder`: where it keeps what it writes.
    // `loggerLink` carries the live link's conversation with the data logger (the desktop's message
    // bus); without one the live link reaches nothing.
    Application(Host& host, std::filesystem::path installFolder, std::filesystem::path dataFolder,
                LoggerConversation* loggerLink = nullptr);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Creates the data folder when it is missing and takes its lock (one program per data folder),
    // removes temporary files that an interrupted save of an earlier run left, copies the shipped
    // examples into its library, then starts the program (`Main`) with the command line's
    // arguments (without the program's name). Returns once the splash window and the main window
    // are up (true); the rest runs on events. When another copy of the program holds the data
    // folder, says so and returns false without reading or writing anything there.
    bool Run(const std::vector<std::string>& arguments);

    Model& TheModel() { return *model_; }
    FrmMain& Main() { return frmMain_; }
    MainWindow& Window() { return mainWindow_; }
    LoggedDataPanel& LoggedPanel() { return loggedPanel_; }
    TrackMapClicks& TrackClicks() { return trackClicks_; }
    FileCommands& Files() { return fileCommands_; }
    MenuDispatch& Menus() { return menus_; }
    SplashForm& Splash() { return splash_; }
    Analysis& Analyser() { return analysis_; }
    SuspensionDrawing& Drawing() { return drawing_; }
    LibraryDialogs& Dialogs() { return dialogs_; }
    // The history window: opened by the graph window's "History Log" command.
    HistoryWindow& HistoryLog() { return history_; }
    LoggerClient& Logger() { return loggerClient_; }
    FrmIntroHelp& TipWindow() { return tip_; }
    PrintScreen& NoticeWindow() { return notice_; }
    Notices& NoticeBehaviour() { return notices_; }
    HelpForm& HelpWindowForm() { return helpForm_; }
    HelpWindow& Help() { return help_; }
    FrmComma& DecimalWarningForm() { return commaForm_; }
    AnlsRprt& TextViewer() { return viewer_; }
    PrintOptionsDialog& PrintOptions() { return printOptions_; }
    // The results window: the calculation menu's "Make Report" calls Results().FillResultsDisplay()
    // after a successful sweep.
    ResultsWindow& Results() { return results_; }
    AsciiExportDialog& AsciiExport() { return asciiExport_; }
    CommentsWindow& Comments() { return comments_; }
    // The calculation menu of the present opening; nullptr before the first.
    FrmCalcData* CalcMenuWindow() { return calcForm_.get(); }
    CalcMenu* CalcMenuBehaviour() { return calcMenuWindow_.get(); }
    // The graph window: the calculation menu's "Make Graph" calls Graphs().ShowGraphWindow().
    GraphWindowLauncher& Graphs();
    FrmPref& PreferencesForm() { return frmPref_; }
    PreferencesWindow& Preferences() { return preferences_; }
    FrmHead& VehicleSpecsForm() { return frmHead_; }
    OutsidePrograms& Outside() { return outside_; }
    FrmAbout& AboutForm() { return frmAbout_; }
    FrmCmmdIntro& CommandsForm() { return frmCmmdIntro_; }
    FrmSeek& SeekForm() { return frmSeek_; }
    NewSuspensionWindow& NewSuspension() { return newSuspension_; }
    VehicleSpecsWindow& VehicleSpecs() { return vehicleSpecs_; }
    const std::filesystem::path& InstallFolderPath() const { return installFolder_; }
    const std::filesystem::path& DataFolderPath() const { return dataFolder_; }

    // Every window on screen but the main window closed as its own close does (the exit's first
    // step once the quit is confirmed); false when one of them stays open.
    bool CloseOtherWindows();
    // Every window closed at once: the end of the program.
    void EndProgram();

  private:
    MainWindowLinks Links();
    MenuTargets Targets();
    FileCommandTargets FileTargets();
    NewSuspensionLinks NewSuspensionLinksFor();
    ResultsWindowLinks ResultsLinks();
    // `frmCalcData`: a fresh window for each opening, loaded and shown without waiting.
    void ShowCalcMenu();
    void UnloadCalcMenu();
    PreferencesLinks PreferenceLinks();
    VehicleSpecsLinks VehicleSpecsLinksFor();
    // Links the graph window and its dialogs to the other windows, and checks that none is unset.
    void WireGraphs(GraphWindowLauncher& graphs);

    Host& host_;
    std::filesystem::path installFolder_;
    std::filesystem::path dataFolder_;
    FolderLock dataFolderLock_;
    std::unique_ptr<Model> model_;
    FrmMain frmMain_;
    NoConversation noLoggerLink_;
    LoggerConversation& loggerLink_;
    ClientForm clientForm_;
    LoggerClient loggerClient_;
    Kernel kernel_;
    SuspensionDrawing drawing_;
    CalcMenuLink calcMenu_;
    Analysis analysis_;
    MainWindowFileLinks fileLinks_;
    LibraryDialogs dialogs_;
    FrmHistory historyForm_;
    HistoryWindow history_;
    FrmIntroHelp tip_;
    FirstUseTips tips_;
    PrintScreen notice_;
    Notices notices_;
    HelpForm helpForm_;
    HelpWindow help_;
    FrmComma commaForm_;
    CommaWindow comma_;
    AnlsRprt viewer_;
    PrntOptns printOptionsForm_;
    PrintOptionsDialog printOptions_;
    FrmDispGrid resultsForm_;
    ResultsWindow results_;
    SpecsReport specsReport_;
    FileOptns asciiForm_;
    AsciiExportDialog asciiExport_;
    FrmDispCmnts commentsForm_;
    CommentsWindow comments_;
    FrmPref frmPref_;
    PreferencesWindow preferences_;
    FrmHead frmHead_;
    VehicleSpecsWindow vehicleSpecs_;
    FrmSeek frmSeek_;
    DriveSearch driveSearch_;
    OutsidePrograms outside_;
    FrmAbout frmAbout_;
    AboutWindow about_;
    FrmCmmdIntro frmCmmdIntro_;
    WindowsCommands windowsCommands_;
    MainWindow mainWindow_;
    FrmNewTest frmNewTest_;
    NewSuspensionWindow newSuspension_;
    FileCommands fileCommands_;
    MenuDispatch menus_;
    SplashForm splash_;
    // The calculation menu of the present opening, and the one before it, kept until the next
    // opening in case the opening came from one of its own handlers.
    std::unique_ptr<FrmCalcData> calcForm_, retiredCalcForm_;
    std::unique_ptr<CalcMenu> calcMenuWindow_, retiredCalcMenu_;
    std::unique_ptr<GraphWindowLauncher> graphs_;
    LoggedDataPanel loggedPanel_{*model_, frmMain_, host_};
    TrackMapClicks trackClicks_{*model_, frmMain_, host_};
    bool ending_ = false;
};

}  // namespace kv
