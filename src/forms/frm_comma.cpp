/*
 * Builds the decimal-comma notice: a thick outlined frame with the bordered explanation label
 * inset 120 twips inside it, and three buttons in a row beneath.
 */
#include "forms/frm_comma.h"

namespace kv {

namespace {

// The frame of a notice, not of a fault.
constexpr Color kNoticeBlue = 0x000080;

}  // namespace

FrmComma::FrmComma(Host& host) : Form(host, "frmComma") {
    Caption = kDecimalPointTitle;
    BorderStyle = 3;
    MinButton = false;
    MaxButton = false;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;
    Move(1095, 975, 7470, 5475);
    Shape1.Move(120, 120, 7215, 4575);
    Shape1.BorderColor = kNoticeBlue;
    Shape1.BorderWidth = 7;
    // The label sets its own font to match the window's.
    Label1.Move(240, 240, 6975, 4335);
    Label1.BorderStyle = 1;
    Label1.WordWrap = true;
    Label1.FontName = "MS Sans Serif";
    Label1.FontSize = 8.25;
    Label1.FontBold = true;
    const char* captions[] = {"Continue", "Stop Program Now", "Print"};
    const double lefts[] = {240, 2640, 5160};
    const double widths[] = {2055, 2175, 2055};
    // Buttons sit at lefts 240, 2640 and 5160, all at top 4920; the middle one is wider for its
    // longer caption.
    for (int i = 0; i <= 2; ++i) {
        Command1[i].Caption = captions[i];
        Command1[i].Move(lefts[i], 4920, widths[i], 375);
    }
    // Escape presses button 0, the first of the row.
    Command1[0].Cancel = true;
}

}  // namespace kv
