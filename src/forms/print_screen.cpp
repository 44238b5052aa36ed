/*
 * Sets up the notice window: a white form with bold text, a wrapping label, and a default OK
 * button. The geometry lives in `DesignedLayout`, which can be called again to restore it.
 */
#include "forms/print_screen.h"

namespace kv {

PrintScreen::PrintScreen(Host& host) : Form(host, "PrintScreen") {
    MinButton = false;
    MaxButton = false;
    BackColor = kWhite;
    SetFont(FontSpec{"MS Sans Serif", 8.25, true, false, false});
    Label1.WordWrap = true;
    // The label is transparent, so the form's white background shows through it.
    Label1.BackStyle = 0;
    Command1.Caption = "OK  (click here or just press the <space bar> to clear this screen)";
    Command1.Default = true;
    DesignedLayout();
}

void PrintScreen::DesignedLayout() {
    Move(1395, 1455, 7155, 2685);
    Label1.Move(120, 120, 6855, 2055);
    Command1.Move(480, 2280, 6255, 375);
    // Re-shows and re-enables OK, which a reset after a change to it requires.
    Command1.Visible = true;
    Command1.Enabled = true;
}

}  // namespace kv
