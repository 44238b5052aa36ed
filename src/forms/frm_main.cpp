/*
 * Builds the main window's controls with their designed captions, containers and twip geometry,
 * and provides three runtime adjustments. The constructor fills the menu bar from one table, then
 * lays out the tab strip, the work area with the drawing and its captions, the buttons right of
 * the drawing, and the grid frame with the playback panel; most optional parts start hidden.
 * ArrangeZoomControls reuses the same kTopCaptions table as the constructor, so both agree on the
 * unzoomed places. ShowRunWarning resizes the run warning and pushes the iteration warning below
 * it. SetScreenMousePointer mirrors the pointer value into the host's busy state.
 */
#include "forms/frm_main.h"

#include <algorithm>

#include "forms/drawing_captions.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Dark blue of the start-up tip's pointer lines.
constexpr Color kPointerLineColor = 0x000080;

// Sets both end points in twips of the line's container. Each pointer line set up at the end of
// the constructor is one segment drawn this way.
void PlaceLine(LineControl& line, double x1, double y1, double x2, double y2) {
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
}

// The captions down both sides at the top of the drawing, at their places without zoom.
struct TopCaption {
    // Index into Label10. The four left entries are even, and each right entry is its left partner
    // plus one, at the same top.
    int index;
    bool right;
    // Top in twips before zoom. Rows step by 210, the captions' height, so they stack without
    // gaps.
    double top;
};
constexpr TopCaption kTopCaptions[] = {{0, false, 240}, {2, false, 450}, {6, false, 660}, {10, false, 870},
                                       {1, true, 240},  {3, true, 450},  {7, true, 660},  {11, true, 870}};
// Shares the first caption row's top and moves with the rows when zoomed.
constexpr double kNeedsRefreshTop = 240;
// The zoom controls.
constexpr double kPanBarTop = 200;
// The bar's thickness, and also how far ArrangeZoomControls pushes the top captions down. This
// clears a horizontal bar that starts at 200, just under the 200-tall view caption.
constexpr double kPanBarSize = 240;
// The lowest top caption, zoomed, ends at 870 + 240 + 210.
static_assert(kZoomedTopCaptionsBottom == 870 + kPanBarSize + 210);
// The static_assert breaks the build if the shared bottom value drifts from this table (870 + 240
// + 210 = 1320). Adding 30 gives 1350, so the zoom buttons stand at tops 1350, 1710 and 2070.
constexpr double kZoomButtonsTop = kZoomedTopCaptionsBottom + 30;

// The warnings over the drawing: a line of the caption is this tall, and the iteration warning
// stands this far below the run's warning at least.
constexpr double kWarningLeft = 2767;
constexpr double kWarningWidth = 3600;
constexpr double kWarningLineHeight = 225;
constexpr double kRunWarningTop = 1200;
constexpr double kIterationWarningTop = 1740;
// 1740 - 1200 - 2 * 225 = 90. This is the space left under a two-line run warning, and
// ShowRunWarning keeps it when that warning grows.
constexpr double kWarningGap = kIterationWarningTop - kRunWarningTop - 2 * kWarningLineHeight;

// Gives a result caption a one-line box 210 twips tall with transparent bold 8.25 point text. A
// caller that wants another weight must set it after this call, as the constructor does for
// Label10[12].
void PlaceCaption(Label& label, double left, double top, double width, int alignment) {
    label.Move(left, top, width, 210);
    label.Alignment = alignment;
    label.BackStyle = 0;
    label.FontSize = 8.25;
    label.FontBold = true;
}

}  // namespace

FrmMain::FrmMain(Host& host) : Form(host, "frmMain") {
    Caption = " Kestrova v1.1   Tolvanes   [  ]";
    // Designed disabled and maximised: the splash window enables it when it closes.
    WindowState = kWindowMaximized;
    // Set before the strips below, which read Width to span the window.
    Width = 15360;
    Height = 10800;

    // The menu bar. The floppy captions are replaced each time the File menu opens.
    struct MenuText {
        // A reference, so the loop over the table writes into the member menus themselves.
        Menu& item;
        const char* caption;
        const char* shortcut;
    };
    const MenuText menus[] = {
        {mnuFile, "&File", ""},
        {mnuNew, "&New (start new suspension)", "Ctrl+N"},
        {dividerNew, "-", ""},
        {mnuFilLoad, "&Open (from all saved suspensions)", "Ctrl+O"},
        {mnuFilSave, "&Save", "Ctrl+S"},
        {mnuSaveAs, "Save &As", "Ctrl+A"},
        {dividerSaveAs, "-", ""},
        {mnuImport, "Import Suspension File", ""},
        {dividerImport, "-", ""},
        {mnuOpenFloppy, "Open from Removable Media", ""},
        {mnuSaveFloppy, "Save to Removable Media", ""},
        {dividerFloppy, "-", ""},
        {mnuPrintLayout, "Print Main Screen with Suspension Layout", ""},
        {mnuPrint, "Print Main Screen Data Only", ""},
        {mnuPrintWorksheet, "Print Blank Worksheet", ""},
        {mnuPrintSetup, "Windows Printer Setup", ""},
        {dividerPrint, "-", ""},
        {mnuOpenHistory, "Open from History Log", ""},
        {mnuFilExit, "E&xit Program", "Ctrl+X"},
        {mnuEdit, "&Edit", ""},
        {mnuEditSwap, "Swap Left and Right Side Specs", ""},
        {mnuCopyToRight, "Copy Left Side to Right Side", ""},
        {mnuCopyToLeft, "Copy Right Side to Left Side", ""},
        {dividerCopy, "-", ""},
        {mnuFlipZDirection, "Flip Z Direction (front to back) on All Points", ""},
        {dividerFlipZ, "-", ""},
        {mnuMove, "Move Groups of Measurements", ""},
        {dividerMove, "-", ""},
        {mnuConvertMetric, "Convert Measurements to Metric", ""},
        {mnuConvertEnglish, "Convert Measurements to English", ""},
        {mnuGraph, "&Graphs", ""},
        {mnuReports, "&Reports", ""},
        {mnuVehicle, "&Vehicle Specs", ""},
        {mnuOtherSpecs, "&Other Specs", ""},
        {mnuAdjust, "&Adjust", ""},
        {mnuAdjustLeftStrut, "Adjust Left Strut", ""},
        {mnuAdjustRightStrut, "Adjust Right Strut", ""},
        {mnuShimLeft, "Shim Left Upper Arm In/Out", ""},
        {mnuShimRight, "Shim Right Upper Arm In/Out", ""},
        {mnuShimLeftUp, "Shim Left Upper Arm Up/Down", ""},
        {mnuShimRightUp, "Shim Right Upper Arm Up/Down", ""},
        {dividerShims, "-", ""},
        {mnuChangeLeftArm, "Change Left Upper Arm", ""},
        {mnuChangeRightArm, "Change Right Upper Arm", ""},
        {divider12, "-", ""},
        {mnuRideHeight, "Ride Height", ""},
        {dividerRideHeight, "-", ""},
        {mnuLeftOffset, "Left Wheel/Tire Offset", ""},
        {mnuRightOffset, "Right Wheel/Tire Offset", ""},
        {dividerOffsets, "-", ""},
        {mnuSteering, "Steering System", ""},
        {mnuOptimize, "Optimize", ""},
        {mnuZoom, "Zoom", ""},
        {mnuAnimate, "Anima&te", ""},
        {mnuPreferences, "Preferences", ""},
        {mnuHelp, "Help", ""},
        {mnuHelpHelp, "Help on Main Screen", "F1"},
        {mnuWindowsCommands, "Introduction to Basic Windows Commands", ""},
        {mnuAbout, "About Kestrova", ""},
        {dividerAbout, "-", ""},
        {mnuPrintDefinitions, "List Definitions for Main Screen Input/Output", ""},
        {mnuReadme, "Display Readme.doc File", ""},
        {mnuUsersManual, "Display User's Manual", ""},
        {mnuCNLPro, "Kestrova Features", ""},
        {mnuFVQuick, "Quick List", ""},
        {mnuFVPDF, "User's Manual Supplement (more detail)", ""},
        {dividerFeatures, "-", ""},
        {mnuWeb, "Tolvanes on the Web", ""},
        {mnuOtherProducts, "Other Tolvanes Products", ""},
        {mnuReturnToTallowby, "Return to Tallowby", ""},
    };
    // One pass sets every caption and shortcut in the table. An ampersand in a caption marks the
    // item's access key, and "-" makes a separator.
    for (const MenuText& m : menus) {
        m.item.Caption = m.caption;
        m.item.Shortcut = m.shortcut;
    }
    // These three get captions like the rest but start hidden.
    mnuOpenHistory.Visible = false;
    mnuOtherSpecs.Visible = false;
    mnuReturnToTallowby.Visible = false;

    // The tab strip and the work area span the window (docked); the refresh lays the rest out.
    Picture3.Move(0, 0, Width, kTabStripHeight);
    Picture3.BorderStyle = 0;
    Picture3.BackColor = kButtonFace;
    Picture3.TabStop = false;
    // All sixteen tab captions start at the same spot, 110 twips into the 495-tall strip, and only
    // 0 to 3 are left visible.
    for (int i = 0; i <= 15; ++i) {
        Label1[i].Alignment = kAlignCenter;
        Label1[i].FontBold = true;
        Label1[i].BackStyle = 0;
        Label1[i].Move(0, 110, 920, 225);
        if (i >= 4) Label1[i].Visible = false;
    }
    Check3D1.Caption = "Dynamic";
    // Ends at 5895, just left of the first motion group at 6000.
    Check3D1.Move(4800, 105, 1095, 285);
    Check3D1.BackColor = kButtonFace;
    // Left edges of the Dive, Roll and Steer groups, 1860 apart.
    const double motionLeft[] = {6000, 7860, 9720};
    for (int i = 0; i <= 2; ++i) {
        const double x = motionLeft[i];
        // Label5 starts at index 2, hence i + 2. Each group is a right-aligned caption 540 wide,
        // then the box from x + 600 to x + 1500 and its spin button to x + 1740. For Dive that
        // gives 6000 to 6540, 6600 to 7500 and 7500 to 7740. The caption's top of 135 centres its
        // 225 height on the 315-tall box at 90.
        Label5[i + 2].Move(x, 135, 540, 225);
        Label5[i + 2].Alignment = kAlignRight;
        Label5[i + 2].BackStyle = 0;
        SpecData[i].Move(x + 600, 90, 900, 315);
        Spin1[i].Move(x + 1500, 90, 240, 315);
    }
    // The array's fourth box is not one of the three motion inputs and starts hidden.
    SpecData[3].Visible = false;
    Label5[2].Caption = "Dive";
    Label5[3].Caption = "Roll";
    Label5[4].Caption = "Steer";

    // Starts where the 495-tall strip ends and runs 6105 down, to 6600.
    Picture2.Move(0, kTabStripHeight, Width, kWorkAreaHeight);
    Picture2.BorderStyle = 0;
    Picture2.BackColor = kButtonFace;
    Picture2.TabStop = false;
    Line3.BorderColor = kWhite;
    Label8.Move(600, 900, 9000, 900);
    // Label9 starts 150 below Label8's bottom edge at 1800.
    Label9.Move(600, 1950, 9000, 1800);
    for (Label* instruction : {&Label8, &Label9}) {
        instruction->Visible = false;
        instruction->WordWrap = true;
        instruction->BackStyle = 0;
        instruction->FontSize = 12;
        instruction->FontBold = true;
    }

    // The drawing leaves a 240-wide margin on its left, which VScroll1 fills when zoomed.
    Picture1.Move(kDrawingLeft, 0, kDrawingWidth, kDrawingHeight);
    Picture1.BackColor = kWhite;
    Picture1.TabStop = false;
    // The view caption runs the drawing's full width in a 200-tall band at the top.
    Label6.Move(0, 0, kDrawingWidth, 200);
    Label6.Alignment = kAlignCenter;
    Label6.BackStyle = 0;
    // The left-side gains take one colour and their right-side partners another, following the
    // even/odd split of kTopCaptions. Captions 10 and 11 keep the default colour.
    for (int i : {0, 2, 6}) {
        Label10[i].ForeColor = QBColor(9);
    }
    for (int i : {1, 3, 7}) {
        Label10[i].ForeColor = QBColor(12);
    }
    // Gains down both sides under the caption line, the roll centre and the turn radius along the
    // bottom, the basis of the gains in the bottom right corner.
    for (const TopCaption& c : kTopCaptions) {
        // Right-side captions start at 9135 - 3960 = 5175 and end at 9075. This mirrors the
        // 60-twip left margin, and their text is right-aligned.
        PlaceCaption(Label10[c.index], c.right ? kDrawingWidth - 3960 : 60, c.top, 3900,
                     c.right ? kAlignRight : kAlignLeft);
    }
    // 2767 + 3600 / 2 = 4567, the drawing's centre line. Label14 and both warnings are centred on
    // it too.
    PlaceCaption(Label10[4], 2767, kBottomCaptionsTop, 3600, kAlignCenter);
    PlaceCaption(Label10[5], 2767, 3840, 3600, kAlignCenter);
    PlaceCaption(Label10[8], 60, kBottomCaptionsTop, 2700, kAlignLeft);
    PlaceCaption(Label10[9], 60, 3840, 2700, kAlignLeft);
    PlaceCaption(Label10[12], kDrawingWidth - 3060, 3840, 3000, kAlignRight);
    // Must come after PlaceCaption, which makes every caption bold.
    Label10[12].FontBold = false;
    for (Label* warning : {&Label11, &Label13}) {
        warning->Visible = false;
        warning->BorderStyle = 1;
        warning->Alignment = kAlignCenter;
        warning->FontBold = true;
        warning->ForeColor = QBColor(4);
    }
    // Both warnings start two lines (450) tall. ShowRunWarning later resizes Label11 and moves
    // Label13.
    Label11.Move(kWarningLeft, kRunWarningTop, kWarningWidth, kWarningLineHeight * 2);
    Label13.Move(kWarningLeft, kIterationWarningTop, kWarningWidth, kWarningLineHeight * 2);
    Label14.Caption = "Needs Refresh";
    // 3667 + 1800 / 2 = 4567, centred on the drawing like the warnings.
    Label14.Move(3667, kNeedsRefreshTop, 1800, 225);
    Label14.Alignment = kAlignCenter;
    Label14.ForeColor = QBColor(12);
    Label14.FontBold = true;
    Label14.Visible = false;
    for (int i = 0; i <= 2; ++i) {
        // Three rows at 2790, 3000 and 3210, one caption height apart.
        PlaceCaption(Label15[i], 60, 2790 + 210 * i, 3000, kAlignLeft);
        Label15[i].Caption = "Flex Error";
        Label15[i].Visible = false;
    }
    const char* zoom[] = {"Zoom In", "Zoom Out", "Zoom Off"};
    for (int i = 0; i <= 2; ++i) {
        Command3[i].Caption = zoom[i];
        // A right-hand column at 9135 - 1275 = 7860, with tops 360 apart.
        Command3[i].Move(kDrawingWidth - 1275, kZoomButtonsTop + 360 * i, 975, 315);
        Command3[i].Visible = false;
    }
    // The pan bars: the horizontal one along the top of the drawing, under the caption line, the
    // vertical one in the margin left of the drawing.
    HScroll1.Move(kDrawingLeft, kPanBarTop, kDrawingWidth, kPanBarSize);
    // VScroll1 fills the margin from 0 to 240 exactly. HScroll1 fills the band from 200 to 440,
    // under the view caption.
    VScroll1.Move(kDrawingLeft - kPanBarSize, 0, kPanBarSize, kDrawingHeight);
    // The casts give the braced list a single element type, since the two bar types differ.
    for (ScrollBar* pan : {static_cast<ScrollBar*>(&HScroll1), static_cast<ScrollBar*>(&VScroll1)}) {
        pan->Min = 0;
        pan->Max = 100;
        pan->Value = 50;
        // Arrow clicks move the pan 2 of the 100 units and track clicks move it 10, starting from
        // the centre.
        pan->SmallChange = 2;
        pan->LargeChange = 10;
        pan->Visible = false;
    }

    // The end buttons, Refresh and the animation buttons stand right of the drawing.
    const double buttonLeft = kDrawingLeft + kDrawingWidth + 180;
    const double buttonWidth = 1815;
    Command1[8].Caption = "Front Suspension";
    Command1[9].Caption = "Rear Suspension";
    Command1[10].Caption = "Refresh";
    // Three 345-tall buttons on a 390 pitch, at 120, 510 and 900.
    Command1[8].Move(buttonLeft, 120, buttonWidth, 345);
    Command1[9].Move(buttonLeft, 510, buttonWidth, 345);
    Command1[10].Move(buttonLeft, 900, buttonWidth, 345);
    // The refresh shows the end buttons by the suspension's ends and Refresh by the preferences.
    Command1[9].Visible = false;
    Command1[10].Visible = false;
    const char* buttons[] = {"Animate-Off", "Continuous", "Single Step", "Forward", "Back", "Faster", "Slower"};
    for (int i = 0; i <= 6; ++i) {
        Command1[i].Caption = buttons[i];
        // A 345 pitch with 315-tall buttons leaves a 30 gap, so the tops run from 1440 to 3510.
        Command1[i].Move(buttonLeft, 1440 + 345 * i, buttonWidth, 315);
        Command1[i].Visible = false;
    }
    // 9555 + 1815 + 120 = 11490, a column right of the buttons.
    const double boxLeft = buttonLeft + buttonWidth + 120;
    // The array was declared in the tab strip with 0 to 3, and these two are added in the work
    // area. They must exist before the Move calls below index them.
    SpecData.Add(Picture2, 4);  // the animation's step box
    SpecData.Add(Picture2, 5);  // and its time box
    Label12[0].Caption = "Step";
    Label12[1].Caption = "Time";
    Label12[2].Caption = "Binding / Error";
    Label12[3].Caption = "Engine RPM";
    Label12[4].Caption = "Distance";
    // Each caption sits 45 below its box's top, centring 225 on 315. The rows follow the 345 pitch
    // of the animation buttons beside them, so Step lines up with Animate-Off.
    Label12[0].Move(boxLeft, 1485, 600, 225);
    SpecData[4].Move(boxLeft + 660, 1440, 900, 315);
    Label12[1].Move(boxLeft, 1830, 600, 225);
    SpecData[5].Move(boxLeft + 660, 1785, 900, 315);
    Label12[2].Move(boxLeft, 2175, 1800, 225);
    Label12[2].ForeColor = QBColor(12);
    Label12[3].Move(boxLeft, 2520, 2400, 225);
    Label12[4].Move(boxLeft, 2865, 2400, 225);
    for (int i = 0; i <= 4; ++i) {
        Label12[i].BackStyle = 0;
        Label12[i].Visible = false;
    }
    SpecData[4].Visible = false;
    SpecData[5].Visible = false;

    // Starts just below the drawing, which ends at 4095. At 1830 tall it runs to 5930, inside the
    // 6105 work area.
    Frame3D3.Move(kDrawingLeft, kGridFrameTop, kDrawingWidth, 1830);
    Frame3D3.BorderStyle = 0;
    Frame3D3.BackColor = kButtonFace;
    Picture5.Move(0, 0, 375, 375);
    Picture5.Visible = false;
    Picture5.TabStop = false;
    Picture11.Move(0, 360, 10335, 2175);
    Picture11.Visible = false;
    Picture11.TabStop = false;
    for (PictureBox* gauge : {&Picture6, &Picture7, &Picture8, &Picture9, &Picture10}) {
        gauge->Width = 2055;
        gauge->Height = 1935;
        gauge->TabStop = false;
        gauge->BackColor = kWhite;
        gauge->ForeColor = kBlack;
    }
    // The array holds 0 to 3 in Picture8; 4 and 5 are added in Picture10 for the speed bar.
    Shape2.Add(Picture10, 4);
    Shape2.Add(Picture10, 5);
    for (int i = 0; i <= 5; ++i) {
        Shape2[i].Move(0, 0, 255, 1215);
        // Odd indices become the solid black fills and even ones stay outlines.
        if (i % 2 == 1) {
            Shape2[i].FillStyle = kFillSolid;
            Shape2[i].FillColor = kBlack;
        }
    }
    // The loop gave every shape an upright 255 by 1215 box. The speed bar's pair is reshaped here
    // into a flat 1635 by 150 bar.
    Shape2[4].Move(0, 0, 1635, 150);
    Shape2[5].Move(0, 0, 1635, 150);
    struct PanelCaption {
        int index;
        PictureBox* in;
        const char* caption;
        int alignment;
        double width;
    };
    const PanelCaption captions[] = {
        {5, &Picture10, "150", kAlignLeft, 495},
        {6, &Picture10, "150", kAlignRight, 495},
        {7, &Picture10, "MPH", kAlignCenter, 855},
        {8, &Picture10, "MPH", kAlignCenter, 495},
        {9, &Picture9, "Blue=Front", kAlignRight, 855},
        {10, &Picture9, "Red=Rear", kAlignLeft, 855},
        {11, &Picture9, "Shock Movement:  View from Rear", kAlignCenter, 1935},
        {12, &Picture8, "Throttle", kAlignRight, 735},
        {13, &Picture8, "Brake", kAlignLeft, 735},
    };
    for (const PanelCaption& c : captions) {
        // Adds indices 5 to 13 to the array declared with 2 to 4. The lines below that touch 9 to
        // 11 depend on this loop having run first.
        Label& l = Label5.Add(*c.in, c.index);
        l.Caption = c.caption;
        l.Alignment = c.alignment;
        l.BackStyle = 0;
        l.Move(0, 0, c.width, 195);
    }
    // The legend shares the shock picture with its figure: a smaller face keeps it inside.
    for (int i = 9; i <= 11; ++i) Label5[i].FontSize = 6.75;
    // Narrowed from 855 to 675 so the two halves of the legend fit side by side.
    Label5[9].Width = 675;
    Label5[10].Width = 675;
    Label5[9].ForeColor = QBColor(9);
    Label5[10].ForeColor = QBColor(12);
    Command2[0].Caption = "Off";
    Command2[1].Caption = "Options";
    Command2[8].Caption = "Help";
    for (int i : {0, 1, 8}) {
        // Index 8 takes the third slot, so the lefts are 40, 1000 and 1960, each 960 apart.
        const int slot = i == 8 ? 2 : i;
        Command2[i].Move(40 + 960 * slot, 0, 900, 225);
    }
    Grid1.Move(120, 240, 8895, 1455);
    // 69 rows: the heading row 0 plus the 68 spec rows.
    Grid1.Rows = kGridRowCount + 1;
    Grid1.Cols = kGridCols;
    Grid1.FixedCols = 2;  // the title and Type columns stay in view
    Grid1.BackColor = kWhite;
    Text3.Move(0, 0, 960, 255);
    Text3.Visible = false;
    Line11[0].BorderColor = QBColor(1);
    Line11[1].BorderColor = QBColor(4);
    for (int i = 0; i <= 1; ++i) Line11[i].BorderWidth = 2;
    Frame3D2.Visible = false;
    Text2.MultiLine = true;
    Text2.MaxLength = 2000;

    // From the start-up tip's left edge up towards the File menu (in twips of the work area).
    PlaceLine(Line6, 1260, 1400, 150, 1400);
    // The path runs left along y = 1400 from 1260 to 150, then up to 30. Line8, Line9 and Line10
    // then form a triangle from (150, 30) down to (60, 210) and (240, 210), an arrowhead pointing
    // up.
    PlaceLine(Line7, 150, 1400, 150, 30);
    PlaceLine(Line8, 150, 30, 60, 210);
    PlaceLine(Line9, 150, 30, 240, 210);
    PlaceLine(Line10, 60, 210, 240, 210);
    for (LineControl* line : {&Line6, &Line7, &Line8, &Line9, &Line10}) {
        line->BorderColor = kPointerLineColor;
        line->BorderWidth = 4;
        line->Visible = false;
    }

    Timer1.Enabled = false;
}

void FrmMain::SetScreenMousePointer(std::int16_t pointer) {
    screen_pointer_ = pointer;
    // Every value but kPointerDefault shows the same busy pointer, hourglass and arrow-hourglass
    // alike. Only the stored value tells them apart.
    AppHost().SetBusy(pointer != kPointerDefault);
}

// Sets every zoom-dependent value from constants on each call, so repeated calls with the same
// flag do not pile up shifts. Zoomed, the caption at 870 moves to 1110 and ends at 1320.
void FrmMain::ArrangeZoomControls(bool zoomed) {
    const double shift = zoomed ? kPanBarSize : 0;
    for (const TopCaption& c : kTopCaptions) {
        Label10[c.index].Top = c.top + shift;
        // 1 fills the label with its white BackColor; 0 leaves it see-through.
        Label10[c.index].BackStyle = zoomed ? 1 : 0;
        Label10[c.index].BackColor = kWhite;
    }
    Label14.Top = kNeedsRefreshTop + shift;
    // The bottom captions stay in place; only their backgrounds change.
    for (int i : {4, 5, 8, 9, 12}) {
        Label10[i].BackStyle = zoomed ? 1 : 0;
        Label10[i].BackColor = kWhite;
    }
    HScroll1.Visible = zoomed;
    VScroll1.Visible = zoomed;
    for (int i = 0; i <= 2; ++i) Command3[i].Visible = zoomed;
}

// The line count is 1 plus the number of carriage returns. "A\rB\rC" gives 3 lines and a height of
// 675, which moves Label13 from 1740 to max(1740, 1200 + 675 + 90) = 1965. A caption of one or two
// lines leaves Label13 at 1740. An empty caption still counts as one line, and a lone line feed
// does not count.
void FrmMain::ShowRunWarning(const std::string& caption) {
    const auto lines = 1 + std::count(caption.begin(), caption.end(), '\r');
    Label11.Caption = caption;
    Label11.Height = kWarningLineHeight * static_cast<double>(lines);
    Label11.Visible = true;
    // Reads Label11's top and its new height, so it must come after the height is set.
    Label13.Top = std::max(kIterationWarningTop, Label11.Top() + Label11.Height() + kWarningGap);
}

}  // namespace kv
