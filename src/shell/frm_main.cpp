/*
 * Sets the main window's fixed look once, in its constructor: the menu captions, the tab strip
 * above the work area, the labels and buttons of the animation panel, the gauge pictures and the
 * specs grid's shape. SetScreenMousePointer records the pointer and tells the host whether the
 * program is busy.
 */
#include "shell/frm_main.h"

#include "platform/conv.h"

namespace kv {

FrmMain::FrmMain(Host& host) : Form(host, "frmMain") {
    mnuAdjust.Caption = "&Adjust";
    mnuOptimize.Caption = "Optimize";
    mnuAnimate.Caption = "Anima&te";

    // The tab strip and the work area span the window; the main window lays them out by its size.
    Picture3.Move(0, 0, Width, 495);
    // Each of Label1[0] to Label1[15] is centred and bold, but only the first four stay visible; 4
    // to 15 are hidden here.
    for (int i = 0; i <= 15; ++i) {
        Label1[i].Alignment = kAlignCenter;
        Label1[i].FontBold = true;
        if (i >= 4) Label1[i].Visible = false;
    }
    Check3D1.Caption = "Dynamic";
    SpecData[3].Visible = false;
    Label5[2].Caption = "Dive";
    Label5[3].Caption = "Roll";
    Label5[4].Caption = "Steer";

    // Picture2 starts at 495, the height given to Picture3, so the work area sits directly under
    // the tab strip without overlapping it.
    Picture2.Move(0, 495, Width, 6105);
    Line3.BorderColor = kWhite;

    Picture1.Move(240, 0, 9135, 4095);
    Label6.Move(0, 0, 9135, 200);
    // The even labels 0, 2 and 6 are left-aligned in one colour, and the odd labels 1, 3 and 7 are
    // right-aligned in another.
    for (int i : {0, 2, 6}) {
        Label10[i].Alignment = kAlignLeft;
        Label10[i].ForeColor = QBColor(9);
    }
    for (int i : {1, 3, 7}) {
        Label10[i].Alignment = kAlignRight;
        Label10[i].ForeColor = QBColor(12);
    }
    for (Label* warning : {&Label11, &Label13}) {
        warning->Visible = false;
        warning->BorderStyle = 1;
        warning->Alignment = kAlignCenter;
    }
    Label14.Caption = "Needs Refresh";

    const char* buttons[] = {"Animate-Off", "Continuous", "Single Step", "Forward", "Back", "Faster", "Slower"};
    // The seven captions fill indexes 0 to 6, the same indexes Command1_Click handles as the
    // playback buttons; index 7 gets no caption here.
    for (int i = 0; i <= 6; ++i) Command1[i].Caption = buttons[i];
    Command1[8].Caption = "Front Suspension";
    Command1[9].Caption = "Rear Suspension";
    Command1[10].Caption = "Refresh";
    // SpecData elements 4 and 5 are added inside Picture2; DrawTabs shows them only while an
    // animation runs or the logger link is active.
    SpecData.Add(Picture2, 4);  // the animation's step box
    SpecData.Add(Picture2, 5);  // and its time box
    Label12[0].Caption = "Step";
    Label12[1].Caption = "Time";
    Label12[2].Caption = "Binding / Error";
    Label12[3].Caption = "Engine RPM";
    Label12[4].Caption = "Distance";

    Frame3D3.Move(240, 4100, 9135, 1830);
    Picture11.Move(0, 360, 10335, 2175);
    for (PictureBox* gauge : {&Picture6, &Picture7, &Picture8, &Picture9, &Picture10}) {
        gauge->Width = 2055;
        gauge->Height = 1935;
    }
    Grid1.Move(120, 240, 8895, 1455);
    // Row 0 is the heading row, so rows 1 to kGridRowCount hold the point cells that
    // CopyPointTableToGrid fills.
    Grid1.Rows = kGridRowCount + 1;
    Grid1.Cols = kGridCols;
    Grid1.FixedCols = 2;  // the title and Type columns stay in view
    Text3.Move(0, 0, 960, 255);
    // The cell editor starts hidden; the end buttons and the scroll watch hide it again when the
    // grid's contents move.
    Text3.Visible = false;
    Frame3D2.Visible = false;
    Line11[0].BorderColor = QBColor(1);
    Line11[1].BorderColor = QBColor(4);
    for (int i = 0; i <= 1; ++i) Line11[i].BorderWidth = 2;
}

// Any pointer other than the default marks the host as busy; for example, kPointerHourglass sets
// busy to true and kPointerDefault clears it.
void FrmMain::SetScreenMousePointer(std::int16_t pointer) {
    screen_pointer_ = pointer;
    AppHost().SetBusy(pointer != kPointerDefault);
}

}  // namespace kv
