/*
 * Builds the print options dialog from the `kBoxes` table. The constructor creates each check box
 * in its frame and the three buttons. `DesignLayout` then applies captions, geometry and
 * visibility, and unticks every box, so calling it again returns the dialog to its loaded state.
 */
#include "forms/prnt_optns.h"

namespace kv {

namespace {

// One check box: its `Check3D1` index, caption, twip geometry, and whether it is shown.
struct BoxDesign {
    int index;
    const char* caption;
    double left, top, width, height;
    bool visible;
};

// Boxes 4, 5 and 7 are created but hidden. Two boxes share the caption "Larger Fonts (print
// size)": index 6 in the report frame and index 8 in the worksheet frame.
constexpr BoxDesign kBoxes[] = {
    {0, "Include Other Specs", 120, 600, 2535, 255, true},
    {1, "Include Test Comments", 120, 840, 2535, 255, true},
    {2, "Include Suspension Measurements", 120, 360, 3375, 255, true},
    {3, "Request Report Comment", 120, 1080, 2535, 255, true},
    {4, "Include Head Details", 120, 1320, 2775, 255, false},
    {5, "Include Flow Bench Specs", 120, 1560, 2775, 255, false},
    {6, "Larger Fonts (print size)", 120, 2040, 2775, 255, true},
    {7, "Include Engine Specs", 120, 1800, 2775, 255, false},
    {8, "Larger Fonts (print size)", 120, 360, 2775, 255, true},
    {9, "Larger Space Between Lines", 120, 1560, 2775, 255, true},
    {10, "Ask For Worksheet Comment", 120, 1800, 2775, 255, true},
    {11, "Include Head Specs, etc.", 120, 2040, 2775, 255, true},
};

}  // namespace

PrntOptns::PrntOptns(Host& host) : Form(host, "PrntOptns") {
    Caption = "Print Reports Options";
    MinButton = false;
    MaxButton = false;
    SetFont(FontSpec{"MS Sans Serif", 8.25, true, false, false});
    // Indices 0 to 7 go into the report frame and 8 to 11 into the worksheet frame. The cast gives
    // both branches of `?:` the type `Control&`.
    for (const BoxDesign& b : kBoxes) Check3D1.Add(b.index <= 7 ? static_cast<Control&>(Frame3D1) : Frame3D2, b.index);
    // Worksheet button in `Frame3D2`, report button in `Frame3D1`, Close on the form. Index 1 is
    // never created.
    Command1.Add(Frame3D2, kButtonWorksheet);
    Command1.Add(Frame3D1, kButtonReport);
    Command1.Add(*this, kButtonClose);
    DesignLayout();
}

void PrntOptns::DesignLayout() {
    // A client area of 3885 x 3825: the worksheet frame starts just right of it.
    Move(Left, Top, 3885, 3825 + 360);
    Frame3D1.Caption = "Report Options";
    Frame3D1.Move(120, 0, 3615, 2895);
    Frame3D2.Caption = "Worksheet Options";
    Frame3D2.Move(3960, 0, 3135, 3735);
    Frame3D3.Caption = "";
    Frame3D3.Move(1200, 3000, 2535, 735);
    for (const BoxDesign& b : kBoxes) {
        CheckBox& box = Check3D1[b.index];
        box.Caption = b.caption;
        box.Move(b.left, b.top, b.width, b.height);
        box.Visible = b.visible;
        // Unticked on each call, not only at load.
        box.Value = 0;
    }
    Command1[kButtonReport].Caption = "Print Report Using These Specs";
    Command1[kButtonReport].Move(120, 2400, 3375, 375);
    Command1[kButtonWorksheet].Caption = "Print Blank Worksheet";
    Command1[kButtonWorksheet].Move(240, 2340, 2655, 330);
    Command1[kButtonClose].Caption = "Close";
    Command1[kButtonClose].Move(120, 3120, 975, 615);
    // Close answers Esc.
    Command1[kButtonClose].Cancel = true;
    Label1.Caption = "See 'Printing' in the User's Manual (Help menu).";
    Label1.Move(120, 240, 2295, 375);
    // Regular weight, against the form's bold font.
    Label1.SetFont(FontSpec{"MS Sans Serif", 8.25, false, false, false});
    Label2.Caption = "Label2";
    Label2.Move(120, 600, 2775, 975);
    Label2.BackColor = kButtonFace;
    Label3.Caption = "Label3";
    Label3.Move(120, 2760, 2895, 855);
    Label3.BackColor = kButtonFace;
}

}  // namespace kv
