/*
 * Builds the calculation menu window: a fixed frame with no caption, its font, and then each
 * control's place, style and starting visibility, in twips. Result rows and input rows are placed
 * by formula from their index. Controls used only by some tools start hidden, or sit outside the
 * window's designed width of 3945 or past its left edge, until the tools in calcmenu show them.
 * ToLink and FromLink copy the window's values to and from a CalcMenuLink around each analysis
 * call.
 */
#include "forms/frm_calc_data.h"

namespace kv {

namespace {

constexpr Color kProgressBlue = 0x0000FF;

// Gives a caption label the 3-D panel look shared by result names and input specs: always 255
// high, a single border and left alignment, with only position and width varying.
void Panel(Label& panel, double left, double top, double width) {
    panel.Move(left, top, width, 255);
    panel.BorderStyle = 1;
    panel.Panel = true;
    panel.Alignment = kAlignLeft;
}

}  // namespace

FrmCalcData::FrmCalcData(Host& host) : Form(host, "frmCalcData") {
    Caption = "";
    BorderStyle = 3;
    MinButton = false;
    MaxButton = false;
    KeyPreview = true;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;
    Move(kCalcMenuLeft, kCalcMenuTop, kCalcMenuWidth, kCalcMenuHeight);

    // Result rows: 0 to 2 full width, 3 with the wide value box for text results, 4 to 6 hidden.
    for (int i = 0; i <= 2; ++i) {
        // Rows step down by 360, so row 0 is at top 120 and row 2 at 840; each name spans 120 to
        // 2895 and its value starts at 3060.
        Panel(CalcOutName[i], 120, 120 + 360 * i, 2775);
        CalcOutData[i].Move(3060, 120 + 360 * i, 795, 255);
    }
    // Row 3's name is cut to 1695 wide so its value box, 1935 wide from 1920, can hold text.
    Panel(CalcOutName[3], 120, 1200, 1695);
    CalcOutData[3].Move(1920, 1200, 1935, 255);
    // Rows 4 and 6 share top 1560 with different name widths, so showing both would lay one over
    // the other.
    Panel(CalcOutName[4], 120, 1560, 2775);
    Panel(CalcOutName[5], 120, 1920, 2775);
    Panel(CalcOutName[6], 120, 1560, 1695);
    for (int i = 4; i <= 6; ++i) {
        CalcOutName[i].Visible = false;
        // The hidden value labels are also parked at left -2000, outside the window.
        CalcOutData[i].Move(-2000, 120, 795, 255);
        CalcOutData[i].Visible = false;
    }
    // Runs over all seven value labels, hidden ones included, so any row a tool reveals is already
    // right-aligned on white.
    for (Label& value : CalcOutData) {
        value.BorderStyle = 1;
        value.Alignment = kAlignRight;
        value.BackColor = kWhite;
    }

    Frame3D1.Move(120, 1320, 3735, 1095);
    Frame3D2.Move(120, 2280, 3735, 1095);
    Frame3D3.Move(120, 3240, 3735, 855);
    Label1.Move(120, 240, 3495, 495);
    Label1.WordWrap = true;
    Label1.BackStyle = 0;
    Text1.Move(120, 240, 3495, 735);
    Text1.MultiLine = true;
    Text1.ScrollBars = 2;
    Text1.Visible = false;

    // Row 0, never used by a layout and hidden at load.
    Label& spec0 = CalcSpec.Add(Frame3D1, 0);
    // Row 0's controls are placed in their frames' own coordinates, not the window's.
    Panel(spec0, 120, 360, 2055);
    TextBox& data0 = CalcData.Add(Frame3D1, 0);
    data0.Move(2280, 360, 1335, 285);
    ComboBox& combo0 = Combo1.Add(Frame3D3, 0);
    combo0.Move(1800, 180, 1815, 300);
    combo0.Style = kComboDropDownList;
    // Rows 1 to 12.
    for (int k = 1; k <= kCalcInputRows; ++k) {
        // Row k sits at 120 + 360k on the window, over the section frames: row 1 at 480, row 12 at
        // 4440.
        const double top = 120 + 360 * k;
        Panel(CalcSpec.Add(*this, k), 240, top, 2055);
        TextBox& box = CalcData.Add(*this, k);
        // The box's left is 2400, moved right to 2760 for row 11 and 2640 for row 12; the list at
        // 1890 overlaps it, since a layout shows only one of the pair.
        box.Move(k == 11 ? 2760 : k == 12 ? 2640 : 2400, top, 1335, 285);
        box.Text = "Text1";
        ComboBox& list = Combo1.Add(*this, k);
        list.Move(1890, top, 1815, 300);
        list.Style = kComboDropDownList;
    }

    Command3.Move(120, 4200, 1575, 375);
    Command3.Caption = "Use Calc Value";
    Command2.Move(1760, 4200, 615, 375);
    Command2.Caption = "Help";
    Command1.Move(2430, 4200, 800, 375);
    Command1.Caption = "Cancel";
    Command1.Cancel = true;
    Command4.Move(3280, 4200, 600, 375);
    Command4.Caption = "Print";
    // Both hidden focus targets sit at left -400, beyond the window's left edge.
    for (CommandButton& b : Command5) b.Move(-400, 4200, 135, 255);

    const char* views[] = {"Front View", "Side View", "Top View"};
    for (int i = 0; i <= 2; ++i) {
        // The view buttons land at 4080, 5295 and 6510, past the designed width of 3945, as
        // Picture1 and the labels at 4200 do.
        Command7[i].Move(4080 + 1215 * i, 4380, 1095, 315);
        Command7[i].Caption = views[i];
        Command7[i].Visible = false;
    }
    // A tool that takes a file name in row 3 shows the button beside that row.
    Command6.Caption = "Browse";
    Command6.Move(3780, 1080, 800, 255);
    Command6.Visible = false;
    Command8[0].Caption = "Clear";
    Command8[1].Caption = "Browse";
    for (int i = 0; i <= 1; ++i) {
        Command8[i].Move(3000 + 480 * i, 60, 435, 255);
        Command8[i].Visible = false;
    }

    Picture1.Move(4080, 120, 3615, 4215);
    Picture1.Visible = false;
    for (Label& l : Label6) {
        l.BackStyle = 0;
        l.Visible = false;
    }
    List1.Move(4560, 1800, 615, 420);
    List1.MultiSelect = 1;
    for (int i = 0; i <= 1; ++i) {
        Shape3[i].Move(120, 4800, 3735, 255);
        Shape3[i].Visible = false;
    }
    // Both Shape3 parts share one rectangle; only part 1 gets a fill, in the progress colour.
    Shape3[1].FillStyle = 0;
    Shape3[1].FillColor = kProgressBlue;
    for (Label& l : Label5) {
        l.Move(4200, 120, 795, 255);
        l.Visible = false;
    }
    Label7.Move(4200, 480, 795, 255);
    Label7.Visible = false;

    Shape1.Visible = false;
    Shape2.Visible = false;
    Label3.Visible = false;
    Label4.Visible = false;
    Label2.Move(120, 4150, 3735, 615);
    Label2.FontBold = false;
    Label2.FontSize = 8.25;
    Label2.Visible = false;
}

void FrmCalcData::ToLink(CalcMenuLink& link) const {
    // Copies 13 rows, 0 to 12, including row 0, which no layout uses.
    for (int i = 0; i <= kCalcInputRows; ++i) {
        link.CalcData[i] = CalcData[i].Text();
        link.Combo1ListIndex[i] = static_cast<std::int16_t>(Combo1[i].ListIndex());
    }
    // Only result captions 0 to 4 go across; rows 5 and 6 are left out.
    for (int i = 0; i <= 4; ++i) link.CalcOutData[i] = CalcOutData[i].Caption();
    link.SolverPass = SolverPass;
}

void FrmCalcData::FromLink(const CalcMenuLink& link) {
    // Only result captions 0 to 4 and the pass come back; the boxes and lists keep what the window
    // holds.
    for (int i = 0; i <= 4; ++i) CalcOutData[i].Caption = link.CalcOutData[i];
    SolverPass = link.SolverPass;
}

}  // namespace kv
