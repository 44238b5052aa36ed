#pragma once
// The main window's menu bar as the program's command line: what opening the File, Edit, Adjust
// and Help menus prepares, the command of every item, the way a calculation tool is opened, the
// preconditions of Ride Height and the wheel offsets, and two small handlers of the main window
// (the motion captions and the result label's double-click; the view tabs are the window's own).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/host.h"
#include "platform/menu.h"
#include "shell/shell_hooks.h"

namespace kv {

class FileCommands;
class FrmMain;
class MainWindow;

// The ride-height tool needs the wheelbase and where ride height is measured on the shown end.
inline constexpr const char* kRideHeightNeedsSpecsFront =
    "Before you can use this feature, you should enter numbers for Wheelbase and where you measure Ride Height on "
    "this chassis.  Click on Vehicle Specs at the top of the Main Screen: Wheelbase is under General Specs on the "
    "'Vehicle Specs' tab, and the Ride Height Measurements are on the 'Front Suspension' tab.";
inline constexpr const char* kRideHeightNeedsSpecsRear =
    "Before you can use this feature, you should enter numbers for Wheelbase and where you measure Ride Height on "
    "this chassis.  Click on Vehicle Specs at the top of the Main Screen: Wheelbase is under General Specs on the "
    "'Vehicle Specs' tab, and the Ride Height Measurements are on the 'Rear Suspension' tab.";
// The offset tools need the side's half track, as the grid below the drawing names its row and column.
inline constexpr const char* kLeftTrackNeeded =
    "Before you can use this feature, you should enter the left side's Half Track: the 'Half Track' row, 'Lt Out' "
    "column of the grid below the layout drawing.";
inline constexpr const char* kRightTrackNeeded =
    "Before you can use this feature, you should enter the right side's Half Track: the 'Half Track' row, 'Rt Out' "
    "column of the grid below the layout drawing.";
inline constexpr const char* kSteeringAdvice =
    "Click on 'Edit' at the top, left of the Main Screen, then 'Move Groups of Measurements' to move the steering "
    "system as a group.";

// Base names of the manuals in TEXT\ and the maker's web address (shown as its own name).
inline constexpr const char* kUsersManualName = "KvManl4";
inline constexpr const char* kFeatureManualName = "KVFV-Overview";
inline constexpr const char* kMakerWebAddress = "www.tolvanes.com";
// The help topic of the main screen.
inline constexpr std::int16_t kHelpTopicMainScreen = 1000;
// The printer dialog's set-up form.
inline constexpr int kPrinterSetupFlags = 64;
// A number typed into the result label's box below this switches the animation step.
inline constexpr double kAnimationToggleThreshold = -999;

// Spec numbers read by the preconditions: the wheelbase, and the ride-height measurement specs of
// the front end (the rear end's lie 30 further on).
inline constexpr int kWheelbaseSpec = 32;
inline constexpr int kRideHeightSpecA = 42;
inline constexpr int kRideHeightSpecB = 44;
// The point-table row of the track (column 0 the right side's, 3 the left side's).
inline constexpr int kTrackRow = 33;

// The windows and procedures the menu commands hand over to. Every member must be set: the
// dispatch refuses to be made with one missing (WiringFault).
struct MenuTargets {
    // The calculation menu `frmCalcData`: unloaded when loaded; loaded and shown without waiting
    // for the tool in `CalcMenuMode`.
    std::function<void()> UnloadCalcMenu;
    std::function<void()> ShowCalcMenu;
    // The vehicle-specs editor `frmHead` and the preferences dialog `frmPref`, not modal.
    std::function<void()> ShowVehicleSpecs;
    std::function<void()> ShowPreferences;
    // The help window `HelpForm` at `HelpTopic`/`HelpPage`; the Windows-commands tutorial
    // `frmCmmdIntro` (modal); the about window `frmAbout`.
    std::function<void()> ShowHelpWindow;
    std::function<void()> ShowWindowsCommands;
    std::function<void()> ShowAbout;
    // `ShowUserManual`(base name) and `ShowWebSite`(address, name).
    std::function<void(const std::string& baseName)> ShowUserManual;
    std::function<void(const std::string& address, const std::string& name)> ShowWebSite;
    // The side swap and the depth flip of the current end's point table.
    std::function<void()> SwapSides;
    std::function<void()> FlipZDirection;
    // The main-screen print commands and the two documents of the Help menu.
    std::function<void()> PrintScreenLayout;
    std::function<void()> PrintScreenData;
    std::function<void()> PrintWorksheet;
    std::function<void()> PrintDefinitions;
    std::function<void()> ShowReadme;
    // Zoom mode of the drawing with its buttons and scroll bars.
    std::function<void()> ZoomDrawing;
};

class MenuDispatch {
  public:
    // Binds every menu item of the main window to its command, and binds the motion captions and
    // the result label. Everything given outlives the dispatch. Throws WiringFault when a target
    // is not set.
    MenuDispatch(Model& model, Host& host, MainWindow& window, FileCommands& files, MenuTargets targets);
    MenuDispatch(const MenuDispatch&) = delete;
    MenuDispatch& operator=(const MenuDispatch&) = delete;

    // ---- Opening a menu
    void mnuFile_Click();
    void mnuEdit_Click();
    void mnuAdjust_Click();
    void mnuHelp_Click();

    // ---- Commands with sequences or preconditions of their own
    void mnuGraph_Click();
    void mnuReports_Click();
    void mnuOptimize_Click();
    void mnuAnimate_Click();
    void mnuRideHeight_Click();
    void mnuLeftOffset_Click();
    void mnuRightOffset_Click();
    void mnuSteering_Click();
    void mnuPreferences_Click();
    void mnuHelpHelp_Click();
    void mnuPrintSetup_Click();

    // ---- Other events of the main window
    // A motion caption (`FocusMotionInput`): "Dive" (2), "Roll" (3) and "Steer" (4) give the focus
    // to their box.
    void Label5_Click(int index);
    // The result label `Label10`(2): an empty input box; a number typed below the threshold
    // switches `AnimationStep` between 0 and 1 and refreshes the main screen.
    void Label10_DblClick(int index);

    // Opens calculation tool `mode`: `ChildFormOpen` = 1, `CalcMenuMode` = mode, the calculation
    // menu unloaded, loaded and shown.
    void OpenCalcTool(std::int16_t mode);

  private:
    void Bind(Menu& item, std::function<void()> command);
    // The hooks of the bulk edits: the refresh, and the preferences for the unit conversion.
    ShellHooks EditHooks();
    double SpecNumber(int spec) const;

    Model& m_;
    Host& host_;
    MainWindow& window_;
    FrmMain& frm_;
    FileCommands& files_;
    MenuTargets targets_;
};

}  // namespace kv
