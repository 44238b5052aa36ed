#pragma once
// The main window, `frmMain`: the view tab strip with the dynamic-mode box and the Dive, Roll and
// Steer inputs, the work area with the drawing, its result captions, the animation and end buttons,
// and the grid frame with the specs grid and the data logger's playback panel.
//
// This holds the controls with their designed names, containers and geometry (twips), and the
// screen's mouse pointer. The analysis run writes its results straight into these controls; the
// main window's behaviour (refresh, layout, activation, shutdown) is in main_window.h.

#include <cstdint>

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/menu.h"
#include "platform/picture_box.h"
#include "platform/range_controls.h"
#include "platform/timer.h"

namespace kv {

// Values of the screen's mouse pointer.
inline constexpr std::int16_t kPointerDefault = 0;
inline constexpr std::int16_t kPointerHourglass = 11;
inline constexpr std::int16_t kPointerArrowHourglass = 13;

// Shape of the specs grid: rows 0 to 68 (row 0 the heading, row r + 1 spec row r), 9 columns.
inline constexpr int kGridRowCount = 68;
inline constexpr int kGridCols = 9;

// Designed geometry of the main window's fixed parts, in twips.
inline constexpr double kTabStripHeight = 495;
inline constexpr double kWorkAreaHeight = 6105;
inline constexpr double kDrawingLeft = 240;
inline constexpr double kDrawingWidth = 9135;
inline constexpr double kDrawingHeight = 4095;
inline constexpr double kGridFrameTop = 4100;

class FrmMain : public Form {
  public:
    explicit FrmMain(Host& host);

    // The drawing with or without its zoom controls. Zoomed, the pan bars and the zoom buttons stand
    // clear of the captions (the vertical bar left of the drawing, the captions at its top below
    // the horizontal bar) and the captions are opaque, so that a zoomed drawing passes under them.
    void ArrangeZoomControls(bool zoomed);
    // Shows `caption` (its lines apart by carriage returns) in Label11, the run's warning over the
    // drawing, the label as tall as its lines; the iteration warning (Label13) stands below it.
    void ShowRunWarning(const std::string& caption);

    // ---- Menus, in the menu bar's order ("-" captions are the separator lines). The commands are
    // bound by MenuDispatch; the refresh, the activation and the exit set the states of some.
    Menu mnuFile{*this, "mnuFile"};
    Menu mnuNew{mnuFile, "mnuNew"};
    Menu dividerNew{mnuFile, "dividerNew"};
    Menu mnuFilLoad{mnuFile, "mnuFilLoad"};
    Menu mnuFilSave{mnuFile, "mnuFilSave"};
    Menu mnuSaveAs{mnuFile, "mnuSaveAs"};
    Menu dividerSaveAs{mnuFile, "dividerSaveAs"};
    Menu mnuImport{mnuFile, "mnuImport"};
    Menu dividerImport{mnuFile, "dividerImport"};
    Menu mnuOpenFloppy{mnuFile, "mnuOpenFloppy"};
    Menu mnuSaveFloppy{mnuFile, "mnuSaveFloppy"};
    Menu dividerFloppy{mnuFile, "dividerFloppy"};
    Menu mnuPrintLayout{mnuFile, "mnuPrintLayout"};
    Menu mnuPrint{mnuFile, "mnuPrint"};
    Menu mnuPrintWorksheet{mnuFile, "mnuPrintWorksheet"};
    Menu mnuPrintSetup{mnuFile, "mnuPrintSetup"};
    Menu dividerPrint{mnuFile, "dividerPrint"};
    Menu mnuOpenHistory{mnuFile, "mnuOpenHistory"};  // never shown
    Menu mnuFilExit{mnuFile, "mnuFilExit"};
    Menu mnuEdit{*this, "mnuEdit"};
    Menu mnuEditSwap{mnuEdit, "mnuEditSwap"};
    Menu mnuCopyToRight{mnuEdit, "mnuCopyToRight"};
    Menu mnuCopyToLeft{mnuEdit, "mnuCopyToLeft"};
    Menu dividerCopy{mnuEdit, "dividerCopy"};
    Menu mnuFlipZDirection{mnuEdit, "mnuFlipZDirection"};
    Menu dividerFlipZ{mnuEdit, "dividerFlipZ"};
    Menu mnuMove{mnuEdit, "mnuMove"};
    Menu dividerMove{mnuEdit, "dividerMove"};
    Menu mnuConvertMetric{mnuEdit, "mnuConvertMetric"};
    Menu mnuConvertEnglish{mnuEdit, "mnuConvertEnglish"};
    Menu mnuGraph{*this, "mnuGraph"};
    Menu mnuReports{*this, "mnuReports"};
    Menu mnuVehicle{*this, "mnuVehicle"};
    Menu mnuOtherSpecs{*this, "mnuOtherSpecs"};  // never shown: the vehicle specs stand in for it
    Menu mnuAdjust{*this, "mnuAdjust"};
    Menu mnuAdjustLeftStrut{mnuAdjust, "mnuAdjustLeftStrut"};
    Menu mnuAdjustRightStrut{mnuAdjust, "mnuAdjustRightStrut"};
    Menu mnuShimLeft{mnuAdjust, "mnuShimLeft"};
    Menu mnuShimRight{mnuAdjust, "mnuShimRight"};
    Menu mnuShimLeftUp{mnuAdjust, "mnuShimLeftUp"};
    Menu mnuShimRightUp{mnuAdjust, "mnuShimRightUp"};
    Menu dividerShims{mnuAdjust, "dividerShims"};
    Menu mnuChangeLeftArm{mnuAdjust, "mnuChangeLeftArm"};
    Menu mnuChangeRightArm{mnuAdjust, "mnuChangeRightArm"};
    Menu divider12{mnuAdjust, "divider12"};  // the separator after the arm changes
    Menu mnuRideHeight{mnuAdjust, "mnuRideHeight"};
    Menu dividerRideHeight{mnuAdjust, "dividerRideHeight"};
    Menu mnuLeftOffset{mnuAdjust, "mnuLeftOffset"};
    Menu mnuRightOffset{mnuAdjust, "mnuRightOffset"};
    Menu dividerOffsets{mnuAdjust, "dividerOffsets"};
    Menu mnuSteering{mnuAdjust, "mnuSteering"};
    Menu mnuOptimize{*this, "mnuOptimize"};
    Menu mnuZoom{*this, "mnuZoom"};
    Menu mnuAnimate{*this, "mnuAnimate"};
    Menu mnuPreferences{*this, "mnuPreferences"};
    Menu mnuHelp{*this, "mnuHelp"};
    Menu mnuHelpHelp{mnuHelp, "mnuHelpHelp"};
    Menu mnuWindowsCommands{mnuHelp, "mnuWindowsCommands"};
    Menu mnuAbout{mnuHelp, "mnuAbout"};
    Menu dividerAbout{mnuHelp, "dividerAbout"};
    Menu mnuPrintDefinitions{mnuHelp, "mnuPrintDefinitions"};
    Menu mnuReadme{mnuHelp, "mnuReadme"};
    Menu mnuUsersManual{mnuHelp, "mnuUsersManual"};
    Menu mnuCNLPro{mnuHelp, "mnuCNLPro"};  // the feature submenu
    Menu mnuFVQuick{mnuCNLPro, "mnuFVQuick"};
    Menu mnuFVPDF{mnuCNLPro, "mnuFVPDF"};
    Menu dividerFeatures{mnuHelp, "dividerFeatures"};
    Menu mnuWeb{mnuHelp, "mnuWeb"};
    Menu mnuOtherProducts{mnuHelp, "mnuOtherProducts"};
    Menu mnuReturnToTallowby{*this, "mnuReturnToTallowby"};  // shown only on a data-logger start

    // ---- View tab strip, docked at the top
    PictureBox Picture3{*this, "Picture3"};
    ControlArray<Label> Label1{Picture3, "Label1", 0, 15};       // tab captions; 4 to 15 kept hidden
    CheckBox Check3D1{Picture3, "Check3D1"};                     // "Dynamic"
    ControlArray<TextBox> SpecData{Picture3, "SpecData", 0, 3};  // Dive, Roll, Steer; 3 never shown
    ControlArray<SpinButton> Spin1{Picture3, "Spin1", 0, 2};     // their spin buttons
    // 2 to 4 "Dive" ("Squat" on the rear), "Roll", "Steer"; 5 to 13 the playback panel's captions
    ControlArray<Label> Label5{Picture3, "Label5", 2, 4};

    // ---- Work area, docked below the tab strip
    PictureBox Picture2{*this, "Picture2"};
    LineControl Line3{Picture2, "Line3"};  // left border, white
    LineControl Line4{Picture2, "Line4"};  // bottom border
    LineControl Line5{Picture2, "Line5"};  // right border
    // The two instruction lines of the screen with no suspension loaded.
    Label Label8{Picture2, "Label8"};
    Label Label9{Picture2, "Label9"};

    // The drawing and the captions over it.
    PictureBox Picture1{Picture2, "Picture1"};
    Label Label6{Picture1, "Label6"};  // which way the drawing is seen
    // Result captions: 0 to 3, 6 and 7 the gains (even ones on the left in blue, odd ones on the
    // right in red), 4 and 5 the roll centre, 8 and 9 the turn radius and turn toe, 12 the basis
    // of the gains.
    ControlArray<Label> Label10{Picture1, "Label10", 0, 12};
    Label Label11{Picture1, "Label11"};                                // binding warning: hidden, bordered, centred
    Label Label13{Picture1, "Label13"};                                // iteration warning: hidden, bordered, centred
    Label Label14{Picture1, "Label14"};                                // "Needs Refresh"
    ControlArray<Label> Label15{Picture1, "Label15", 0, 2};            // the chassis flex captions, "Flex Error"
    ControlArray<CommandButton> Command3{Picture1, "Command3", 0, 2};  // "Zoom In", "Zoom Out", "Zoom Off"
    // The pointer lines shown with the start-up tip: from beside the tip up towards the File menu.
    LineControl Line6{Picture2, "Line6"};
    LineControl Line7{Picture2, "Line7"};
    LineControl Line8{Picture2, "Line8"};
    LineControl Line9{Picture2, "Line9"};
    LineControl Line10{Picture2, "Line10"};
    HScrollBar HScroll1{Picture2, "HScroll1"};  // pan of the zoomed drawing, 0 to 100, centred at 50
    VScrollBar VScroll1{Picture2, "VScroll1"};

    // Animation and end buttons, and the animation's step and time boxes.
    ControlArray<CommandButton> Command1{Picture2, "Command1", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}};
    ControlArray<Label> Label12{Picture2, "Label12", 0, 4};  // "Step", "Time", "Binding / Error", RPM, distance

    // ---- Grid frame with the specs grid and the playback panel
    Frame Frame3D3{Picture2, "Frame3D3"};
    PictureBox Picture11{Frame3D3, "Picture11"};   // playback panel of the data logger
    PictureBox Picture6{Picture11, "Picture6"};    // track map
    PictureBox Picture7{Picture11, "Picture7"};    // second map
    PictureBox Picture8{Picture11, "Picture8"};    // brake and throttle
    PictureBox Picture9{Picture11, "Picture9"};    // shock movement
    PictureBox Picture10{Picture11, "Picture10"};  // speed
    // Brake and throttle bars in Picture8 (outline, fill; 0 and 1 brake, 2 and 3 throttle), the
    // road-speed bar in Picture10 (4 outline, 5 fill).
    ControlArray<Shape> Shape2{Picture8, "Shape2", 0, 3};
    ControlArray<CommandButton> Command2{Picture11, "Command2", {0, 1, 8}};  // "Off", "Options", "Help"
    Grid Grid1{Frame3D3, "Grid1"};
    ControlArray<LineControl> Line11{Frame3D3, "Line11", 0, 1};  // blue and red rules over the point columns
    TextBox Text3{Frame3D3, "Text3"};  // the specs grid's cell editor, laid over the current cell
    // Never shown: holds the comments of the current suspension and the specs grid's help line.
    Frame Frame3D2{Picture2, "Frame3D2"};
    TextBox Text2{Frame3D2, "Text2"};  // comments box
    // Holds the screen image of the last screen print; hidden, and moved out of sight when used.
    PictureBox Picture5{*this, "Picture5"};
    Label Label3{Frame3D2, "Label3"};  // help line of the specs grid

    // The one-second watch of the grid's scroll position.
    Timer Timer1{*this, "Timer1"};

    // The screen's mouse pointer (kPointerDefault, kPointerHourglass, kPointerArrowHourglass);
    // anything but the default shows the host's busy pointer.
    std::int16_t ScreenMousePointer() const { return screen_pointer_; }
    void SetScreenMousePointer(std::int16_t pointer);

  private:
    std::int16_t screen_pointer_ = kPointerDefault;
};

}  // namespace kv
