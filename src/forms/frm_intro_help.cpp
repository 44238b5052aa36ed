/*
 * Builds the first-use tip window: a fixed white dialog with no control box, bold word-wrapped
 * text, a check box, three buttons indexed 0 to 2 and eight pointer lines. The constructor sets
 * the properties that never change and then calls DesignedLayout for the geometry. DesignedLayout
 * can be called again later to put every place, size and the text's font size back to the design
 * and hide all eight lines.
 */
#include "forms/frm_intro_help.h"

namespace kv {

FrmIntroHelp::FrmIntroHelp(Host& host) : Form(host, "frmIntroHelp") {
    BorderStyle = 3;
    ControlBox = false;
    // Shown beside the window the person works in: it never takes the keys typed there.
    TakesNoFocus = true;
    MinButton = false;
    MaxButton = false;
    BackColor = kWhite;
    Label1.FontName = "MS Sans Serif";
    Label1.FontBold = true;
    Label1.WordWrap = true;
    Label1.BackStyle = 0;
    Check1.Caption = "Don't show this again";
    Check1.BackColor = kWhite;
    const char* captions[] = {"OK", "No", "Help"};
    // Lefts by index: OK at 2520, No at 4200, Help at 3360. This puts OK and Help side by side, at
    // 2520 to 3255 and 3360 to 4095.
    const double lefts[] = {2520, 4200, 3360};
    for (int i = 0; i <= 2; ++i) {
        Command1[i].Caption = captions[i];
        Command1[i].Move(lefts[i], 2160, 735, 375);
    }
    // Enter and Escape both answer the tip as its OK does.
    Command1[0].Default = true;
    Command1[0].Cancel = true;
    for (LineControl* line : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8}) {
        line->BorderColor = kTipLineColor;
    }
    DesignedLayout();
}

void FrmIntroHelp::DesignedLayout() {
    Move(kTipFormLeft, kTipFormTop, 4680, 2640);
    Label1.Move(120, 120, 4095, 2055);
    Label1.FontSize = 9.75;
    Check1.Move(120, 2280, 2175, 255);
    // Only OK's and Help's tops are reset here; No keeps whatever top it has.
    Command1[0].Top = 2160;
    Command1[2].Top = 2160;
    struct Designed {
        LineControl* line;
        double x1, y1, x2, y2;
        int width;
    };
    const Designed lines[] = {
        {&Line1, 4680, 770, 3120, 770, 4},   {&Line2, 4680, 1250, 3120, 1250, 4}, {&Line3, 5000, 2760, 4395, 1800, 3},
        {&Line4, 4360, 1800, 4200, 1800, 4}, {&Line5, 0, 1250, 240, 1250, 4},     {&Line6, 4440, 1440, 4720, 720, 3},
        {&Line7, 4440, 1440, 4200, 1440, 4}, {&Line8, 0, 770, 240, 770, 4},
    };
    for (const Designed& d : lines) {
        d.line->X1 = d.x1;
        d.line->Y1 = d.y1;
        d.line->X2 = d.x2;
        d.line->Y2 = d.y2;
        d.line->BorderWidth = d.width;
        d.line->Visible = false;
    }
}

}  // namespace kv
