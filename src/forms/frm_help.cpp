/*
 * Builds the help window as a fixed white dialog with no control box. It holds one bold,
 * word-wrapping page label and, below it, a row of three buttons.
 */
#include "forms/frm_help.h"

namespace kv {

HelpForm::HelpForm(Host& host) : Form(host, "HelpForm") {
    BorderStyle = 3;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    BackColor = kWhite;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;
    Move(kHelpFormLeft, 0, kHelpFormWidth, kHelpFormHeight);

    Label1.Move(120, 120, kHelpTextWidth, 2895);
    Label1.FontName = "MS Sans Serif";
    Label1.FontSize = 8.25;
    Label1.FontBold = true;
    Label1.WordWrap = true;
    Label1.AutoSize = true;
    Label1.BackStyle = 0;
    Command1.Caption = "Next Screen";
    // The buttons start at 240, 2280 and 5280, which leaves 225 between each pair. The row ends at
    // 7095, inside the 7320-wide window.
    Command1.Move(240, 3120, 1815, 375);
    Command3.Caption = "Last (previous) Screen";
    Command3.Move(2280, 3120, 2775, 375);
    Command2.Caption = "Cancel";
    Command2.Move(5280, 3120, 1815, 375);
    Command2.Cancel = true;
}

}  // namespace kv
