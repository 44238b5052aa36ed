/*
 * Sets the caption, font and geometry of the File Seek window. The hint frame `Frame3D1` and its
 * label start hidden.
 */
#include "forms/frm_seek.h"

namespace kv {

FrmSeek::FrmSeek(Host& host) : Form(host, "frmSeek") {
    Caption = "File Seek";
    BorderStyle = 3;
    MinButton = false;
    MaxButton = false;
    Move(1095, 1485, 4095, 4575);
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;
    Label2.Move(120, 120, 3735, 375);
    Drive1.Move(120, 600, 3735, 315);
    Label1.Move(120, 1080, 3735, 255);
    List1.Move(120, 1320, 3735, 1395);
    Command1[0].Move(120, 2880, 1695, 495);
    Command1[0].Caption = "Search";
    Command1[1].Move(2160, 2880, 1695, 495);
    Command1[1].Caption = "Cancel/Halt";
    Frame3D1.Move(120, 3480, 3735, 975);
    // Hidden at load, which also hides `Label3` inside it.
    Frame3D1.Visible = false;
    Label3.Move(120, 120, 3495, 735);
    Label3.WordWrap = true;
    // Regular weight, unlike the bold form.
    Label3.FontBold = false;
    Label2.WordWrap = true;
}

}  // namespace kv
