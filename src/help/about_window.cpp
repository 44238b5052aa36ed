#include "help/about_window.h"

#include <algorithm>

#include "help/window_print.h"
#include "platform/printer.h"
#include "platform/run_fault.h"

namespace kv {

AboutWindow::AboutWindow(Host& host, FrmAbout& form) : host_(host), form_(form) {
    form_.OnLoad = [this] { DrawPicture(); };
    form_.OnClick = [this] { form_.Unload(); };
    form_.cmdOK.OnClick = [this] { form_.Unload(); };
    form_.SSCommand1.OnClick = [this] { PrintWindow(); };
}

void AboutWindow::Open() {
    form_.Load();
    form_.Show();
}

void AboutWindow::DrawPicture() {
    // The program's picture: a wheel on the ground held by two arms from the chassis.
    PictureBox& p = form_.Image1;
    p.Cls();
    p.Scale(0, 100, 100, 0);
    p.DrawWidth = 2;
    p.Line(At{5, 8}, At{95, 8}, 0x808080);     // ground
    p.Circle(At{70, 40}, 28, kBlack);          // tire
    p.Circle(At{70, 40}, 12, 0x808080);        // wheel
    p.Line(At{10, 30}, At{62, 28}, 0xC00000);  // lower arm
    p.Line(At{14, 60}, At{60, 56}, 0xC00000);  // upper arm
    p.Line(At{62, 28}, At{60, 56}, kBlack);    // upright
    p.Line(At{10, 22}, At{10, 70}, 0x404040);  // chassis
    p.Line(At{30, 30}, At{36, 78}, 0x0000C0);  // spring
    p.DrawWidth = 1;
}

void AboutWindow::PrintWindow() { PrintWindowPicture(host_, form_); }

}  // namespace kv
