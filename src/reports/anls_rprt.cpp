#include "reports/anls_rprt.h"

namespace kv {

namespace {

constexpr double kButtonRow = 615;  // the button and the room around it
constexpr double kButtonWidth = 2535;

}  // namespace

AnlsRprt::AnlsRprt(Host& host) : Form(host, "AnlsRprt") {
    Caption = "Kestrova";
    Move(600, 600, 9600, 7200);
    Text1.MultiLine = true;
    Text1.Locked = true;
    Text1.ScrollBars = 2;  // vertical only: the lines wrap at the box's width
    Text1.FontName = "Courier New";
    Text1.FontSize = 9;
    CommandButton& cancel = Command1[1];
    cancel.Caption = "Cancel";
    cancel.Cancel = true;
    cancel.OnClick = [this] { Unload(); };
    const auto arrange = [this] {
        // The text fills the window (its client area) above the button row.
        const double width = Width();
        const double height = Height();
        Text1.Move(120, 120, width - 240, height - 120 - kButtonRow);
        Command1[1].Move((width - kButtonWidth) / 2, height - kButtonRow + 120, kButtonWidth, 375);
    };
    arrange();
    OnResize = [this, arrange] {
        if (WindowState() != kWindowMinimized && Width() > 3000 && Height() > 1500) arrange();
    };
}

}  // namespace kv
