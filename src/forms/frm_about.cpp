/*
 * Lays out the fixed-size About window. A picture box and the OK and Print buttons fill the left
 * column, and an upper panel to their right holds the contact text and a title line. A wide lower
 * panel holds two descriptive paragraphs. Only positions, fonts and captions are set here; nothing
 * reacts to a click.
 */
#include "forms/frm_about.h"

namespace kv {

namespace {

constexpr Color kBlue = 0x0000FF;

}  // namespace

FrmAbout::FrmAbout(Host& host) : Form(host, "frmAbout") {
    // Named for what it is wherever the window system gives it a title bar (without a caption of
    // its own it would show the executable's name there).
    Caption = "About Kestrova";
    BorderStyle = 1;
    // With no control box the title bar offers no close button. cmdOK, which is both the default
    // and the cancel button, is the way out by Enter or Esc alike.
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    Move(1515, 1380, 7095, 5985);
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    Image1.Move(120, 120, 1575, 1455);
    Image1.BorderStyle = 1;
    // AutoRedraw keeps whatever is drawn into Image1, so it is repainted after the window is
    // covered.
    Image1.AutoRedraw = true;
    cmdOK.Move(120, 1680, 1575, 375);
    cmdOK.Caption = "OK";
    cmdOK.Default = true;
    cmdOK.Cancel = true;
    SSCommand1.Move(120, 2160, 1575, 375);
    SSCommand1.Caption = "Print";

    // The panel starts at 1920, which is the left column's 120 plus 1575 plus a 225 gap.
    Panel3D1.Move(1920, 120, 5085, 2295);
    Panel3D1.BorderStyle = 1;
    Panel3D1.Caption = "";
    Label1.Move(120, 120, 4845, 1455);
    Label1.Alignment = kAlignCenter;
    Label1.WordWrap = true;
    // With a transparent background the label shows the panel behind it.
    Label1.BackStyle = 0;
    Label1.Caption =
        "Tolvanes Engineering\r1400 Proving Ground Road\rHarrow Bay, MN 55901\rPhone (555) 010-0147   Fax (555) "
        "010-0148\rwww.tolvanes.com\rsupport@tolvanes.com";
    Label2.Move(120, 1680, 4845, 435);
    Label2.Alignment = kAlignCenter;
    Label2.BackStyle = 0;
    Label2.Caption = "Kestrova v1.1";
    Label2.ForeColor = kBlue;
    Label2.FontSize = 12;
    Label2.FontBold = true;

    Panel3D2.Move(120, 2640, 6855, 3255);
    Panel3D2.BorderStyle = 1;
    Panel3D2.Caption = "";
    Label7.Move(120, 120, 6615, 855);
    Label7.WordWrap = true;
    // The body paragraphs switch off the form's bold, while Label2 stays bold at size 12.
    Label7.FontBold = false;
    Label7.BackStyle = 0;
    Label7.Caption =
        "Kestrova is one of a family of vehicle programs for racers, chassis builders and engineers.  Each one "
        "reads the same kind of specs and speaks the same language on the screen.";
    // Label8 ends at 3160, inside the panel's height of 3255.
    Label8.Move(120, 960, 6615, 2200);
    Label8.WordWrap = true;
    Label8.FontBold = false;
    Label8.BackStyle = 0;
    Label8.Caption =
        "Other Tolvanes products:\r\r"
        "  -  A two-dimensional front suspension program for quick what-if work on double A-arm and strut "
        "fronts.\r"
        "  -  An oval-track vehicle program: corner weights, cross weight, roll couple and lap simulation.\r"
        "  -  A data logger with track maps, shock, steering and speed channels, which drives Kestrova's "
        "animation live.\r\r"
        "Visit the web site for recent updates on these and other products.";
}

}  // namespace kv
