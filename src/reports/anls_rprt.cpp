#include "reports/anls_rprt.h"

namespace kv {

AnlsRprt::AnlsRprt(Host& host) : Form(host, "AnlsRprt") {
    Caption = "Kestrova";
    Move(600, 600, 9600, 7200);
    Text1.MultiLine = true;
    Text1.Locked = true;
    Text1.ScrollBars = 3;
    Text1.FontName = "Courier New";
    Text1.FontSize = 9;
    Text1.Move(120, 120, 9360, 6960);
    OnResize = [this] {
        if (WindowState() != kWindowMinimized && Width() > 480 && Height() > 480) {
            Text1.Move(120, 120, Width() - 240, Height() - 240);
        }
    };
}

}  // namespace kv
