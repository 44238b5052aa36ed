/*
 * Builds the comments window: a caption and a bordered file-name label at the top left, comment
 * box 0 beside them, and OK and Cancel beneath, in a window 2340 high.
 */
#include "forms/frm_disp_cmnts.h"

namespace kv {

FrmDispCmnts::FrmDispCmnts(Host& host) : Form(host, "frmDispCmnts") {
    Caption = "All Comments";
    BorderStyle = 3;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    SetFont(FontSpec{"MS Sans Serif", 8.25, true, false, false});
    Move(1395, 1260, 7245, 2340);
    Label1[0].Caption = "Test Comments for:";
    Label1[0].WordWrap = true;
    Label1[0].Move(120, 120, 2055, 615);
    Label2[0].BorderStyle = 1;
    Label2[0].Move(120, 480, 2055, 255);
    const char* blocks[] = {"", "Second Comments:", "Third Comments:"};
    // All three boxes share the multi-line style and kCommentsLimit; only boxes 1 and 2 get a
    // heading and a place, at tops 2400 and 3300, below the window's height, so blocks[0] is never
    // read.
    for (int i = 0; i <= 2; ++i) {
        TextBox& box = Text1[i];
        box.MultiLine = true;
        box.ScrollBars = 2;
        box.MaxLength = kCommentsLimit;
        box.SetFont(FontSpec{"MS Sans Serif", 8.25, false, false, false});
        if (i > 0) {
            Label1[i].Caption = blocks[i];
            Label1[i].Move(120, 2400 + 900 * (i - 1), 2055, 255);
            box.Move(2280, 2400 + 900 * (i - 1), 4815, 855);
        }
    }
    Text1[0].Move(2280, 120, 4815, 1695);
    // The buttons use indexes 0 and 2.
    Command1[0].Caption = "OK (keep changes)";
    Command1[0].Move(120, 1920, 3495, 300);
    Command1[2].Caption = "Cancel";
    Command1[2].Move(3840, 1920, 3255, 300);
}

}  // namespace kv
