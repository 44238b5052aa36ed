/*
 * Builds the commands tutorial: a mock-up of an intake cam spec menu inside a grey outline, nine
 * explanation labels around it, and eighteen lines joining them to the controls. The mock-up's
 * controls are placed one by one. The explanations and lines come from the two tables by index,
 * kExplanations[i - 1] becoming Label2(i) and kLines[i] becoming Line1(i), so reordering a table
 * moves text or lines between controls.
 */
#include "forms/frm_cmmd_intro.h"

namespace kv {

namespace {

constexpr Color kShapeGrey = 0x808080;
constexpr Color kCancelRed = 0xFF0000;

// One explanation label's rectangle on the window and its text; its place in the table fixes which
// Label2 index shows it.
struct Explanation {
    double left, top, width, height;
    const char* text;
};

// The nine explanations, in their places.
constexpr Explanation kExplanations[9] = {
    {120, 240, 1215, 2175,
     "Special spec called 'Type' gives name of Example component being used (heads, cam, etc), or says 'Use Specs "
     "Below' if you are not using an Example."},
    {5640, 120, 3675, 855,
     "Combo Box:  Click on down arrow button at right of box to be presented with list of choices, then click on "
     "your choice.  Click on the gray area outside the box or list to keep current choice and close list."},
    {5640, 1080, 3675, 855,
     "Special Combo Box (used for Cam Advance only):  Just like Combo Box above except you can also type in "
     "something not found in the list, like Text Entry box below."},
    {5640, 2040, 3675, 855,
     "Text Entry Box: Click on this box with the mouse, then type in the number (sometimes letters also) you want to "
     "change the spec to.  Use the 'Delete' or 'Backspace' keys to erase the current numbers."},
    {5640, 3000, 3675, 1575,
     "Calculation Button:  Some specs have a calculation button to calculate the spec from other inputs.  In this "
     "case Lobe Lift could be calculated from Valve Lift and Rocker Arm Ratio.  If you already know the spec, just "
     "type it in.  There is no advantage to using a calculation menu.  IMPORTANT:  Some calculation buttons list "
     "typical examples, making easy choices for beginners."},
    {5640, 4680, 3675, 615,
     "Calculated Output:  Some specs are actually calculated results that can NOT be entered, but are calculated "
     "based on other inputs."},
    {120, 2520, 1215, 2895,
     "Disabled Spec:  When a spec name, the spec itself, a button, etc are printed in gray (not black) it has been "
     "dis- abled and can NOT be used.  In this case, Lash is disabled because the cam is hydraulic."},
    {1680, 5760, 3615, 615,
     "Buttons:  Click on a button to perform the action of the button.  OK and Cancel buttons usually close the "
     "menu you are working on."},
    {5640, 5400, 3675, 975,
     "Text Box with Scroll Bar:  Click and drag button (or click on up or down arrow buttons) on the right side to "
     "display all the contents of this box.  Click inside the box and start typing to add to or change the words in "
     "the box (or press Delete key to delete)."},
};

// Each line: from an explanation's edge to the control it explains (form coordinates).
struct JoinLine {
    double x1, y1, x2, y2;
};
constexpr JoinLine kLines[18] = {
    {1335, 1000, 2160, 1215},  // 1: the Type list
    {5640, 500, 5025, 1215},   // 2: the combo box
    {5640, 1450, 5025, 1815},  // 3: the editable list
    {5640, 2400, 4560, 2395},  // 4: the text box
    {5640, 3500, 4680, 2395},  // 5: the calculation button
    {5640, 4950, 5025, 3830},  // 6: the calculated output
    {1335, 3200, 1560, 2875},  // 7: the disabled spec
    {2500, 5760, 1980, 4380},  // 8: the OK button
    {3300, 5760, 3060, 4380},  // 8: the Help button
    {4300, 5760, 4380, 4380},  // 8: the Get Example button
    {5640, 5700, 5175, 5300},  // 9: the scrolled text box
    {1680, 6060, 1215, 5950},  // 8: the Cancel button
    {5640, 520, 5640, 500},    // short ends of the label edges
    {5640, 1470, 5640, 1450}, {5640, 2420, 5640, 2400}, {5640, 3520, 5640, 3500},
    {5640, 4970, 5640, 4950}, {5640, 5720, 5640, 5700},
};

}  // namespace

FrmCmmdIntro::FrmCmmdIntro(Host& host) : Form(host, "frmCmmdIntro") {
    Caption = "Summary of Windows Commands";
    MinButton = false;
    MaxButton = false;
    Move(120, 525, 9435, 6495);
    BackColor = kButtonFace;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    // The grey outline runs from 660 to 4455 down, enclosing both frames and ending level with the
    // bottom of the three buttons at 4080 + 375.
    Shape1.Move(1380, 660, 3860, 3795);
    Shape1.BorderColor = kShapeGrey;

    // Frame3D3 starts 60 inside Shape1 on the top and on the left.
    Frame3D3.Move(1440, 720, 3705, 2535);
    Frame3D3.Caption = "Intake Cam Specs";
    SpecName[0].Move(120, 360, 600, 255);
    SpecName[0].Caption = "Type";
    cmbSpecData[0].Move(720, 360, 2865, 315);
    cmbSpecData[0].Style = kComboDropDownList;
    // SpecName uses only indexes 0, 2, 9 and 10; row 10's name pairs with SpecData[7], and both
    // are disabled to show the greyed state.
    SpecName[2].Move(120, 960, 1800, 255);
    SpecName[2].Caption = "Total Cam Advance";
    cmbSpecData[1].Move(1920, 960, 1665, 315);
    SpecName[9].Move(120, 1560, 2280, 255);
    SpecName[9].Caption = "Max Lobe Lift, in";
    SpecData[9].Move(2520, 1560, 615, 315);
    ClcBttn[9].Move(3240, 1560, 375, 315);
    ClcBttn[9].Caption = "Clc";
    SpecName[10].Move(120, 2040, 2280, 255);
    SpecName[10].Caption = "Lash @ Valve, in";
    SpecName[10].Enabled = false;
    SpecData[7].Move(2520, 2040, 615, 315);
    SpecData[7].Enabled = false;

    Frame3D7.Move(1440, 3240, 3705, 735);
    Frame3D7.Caption = "Calculated Cam Specs";
    SpecName20.Move(120, 360, 2400, 255);
    SpecName20.Caption = "Lobe Separation";
    // Label1[0] stands for a calculated output: a bordered, centred label rather than an editable
    // box.
    Label1[0].Move(2670, 360, 735, 255);
    Label1[0].BorderStyle = 1;
    Label1[0].Alignment = kAlignCenter;

    // The mock buttons sit side by side at 1440, 2520 and 3720, each 1035 wide.
    const char* buttons[3] = {"OK", "Help", "Get Example"};
    const double lefts[3] = {1440, 2520, 3720};
    for (int i = 0; i < 3; ++i) {
        Command1[i].Move(lefts[i], 4080, 1035, 375);
        Command1[i].Caption = buttons[i];
    }
    Command1[0].Cancel = true;  // the window's cancel button does nothing: Escape does not close it
    Text1.Move(1560, 4680, 3615, 975);
    Text1.MultiLine = true;
    Text1.ScrollBars = 2;
    Command2.Move(120, 5520, 1095, 855);
    Command2.Caption = "Cancel";
    Command2.BackColor = kCancelRed;

    // The heading spans the top above the outline with no background of its own, so the window's
    // button-face colour shows through.
    Label2[0].Move(1440, 0, 3735, 615);
    Label2[0].WordWrap = true;
    Label2[0].BackStyle = 0;
    Label2[0].Caption =
        "Shown here are tips on how to enter specs into your Windows program.  (Menu shown below is not an actual "
        "menu.)";
    // Label2(1) to Label2(9) take kExplanations[0] to [8], drawn in plain type on white against
    // the button-face background.
    for (int i = 1; i <= 9; ++i) {
        const Explanation& e = kExplanations[i - 1];
        Label& l = Label2[i];
        l.Move(e.left, e.top, e.width, e.height);
        l.Caption = e.text;
        l.WordWrap = true;
        l.BackColor = kWhite;
        l.BackStyle = 1;
        l.FontBold = false;
    }
    // Line1(0) to Line1(17) take the 18 table entries in order, so the count must match both
    // kLines and the array's range of 0 to 17.
    for (int i = 0; i < 18; ++i) {
        LineControl& line = Line1[i];
        line.X1 = kLines[i].x1;
        line.Y1 = kLines[i].y1;
        line.X2 = kLines[i].x2;
        line.Y2 = kLines[i].y2;
    }
}

}  // namespace kv
