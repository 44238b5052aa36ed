/*
 * Builds the library's open dialog as a fixed-size window without minimize or maximize buttons. It
 * gives the library dialog font to five controls of the preview and category frames, then sets
 * each control's caption, style and place. The folder and file lists stay hidden.
 */
#include "forms/rtrvfile.h"

#include <iterator>

#include "forms/library_dialog_font.h"

namespace kv {

Rtrvfile::Rtrvfile(Host& host) : Form(host, "Rtrvfile") {
    BorderStyle = 3;  // fixed dialog
    MinButton = false;
    MaxButton = false;
    Width = 7065;
    Height = 5850;

    // Only these five controls get the library dialog font; every other control keeps its own.
    UseLibraryDialogFont(*this, {&Label6, &Label1, &Label3, &Text1, &Label4});

    Panel3D3.BorderStyle = 1;
    Panel3D3.Move(120, 120, 3135, 255);
    List2.Sorted = true;
    List2.Move(120, 480, 3135, 3150);
    Frame1.Caption = "Selective Open";
    Frame1.Move(120, 3720, 3135, 1215);
    SSCheck1.Caption = "Yes";
    SSCheck1.Move(1920, 180, 855, 255);
    Label7[0].Caption = "Suspension to Open";
    Label7[0].Move(120, 480, 1755, 255);
    Label7[1].Caption = "Use Suspension on";
    Label7[1].Move(120, 840, 1755, 255);
    // Both combo boxes take only items from their lists, never typed text; the loop covers the
    // array's bounds, 0 and 1.
    for (int i = 0; i <= 1; ++i) Combo1[i].Style = kComboDropDownList;
    Combo1[0].Move(1920, 480, 1095, 315);
    Combo1[1].Move(1920, 840, 1095, 315);
    Command1.Caption = "Open";
    Command1.Move(120, 5040, 855, 300);
    Command5.Caption = "Advanced";
    Command5.Move(2160, 5040, 1095, 300);
    Command4.Caption = "Cancel";
    // Esc presses this button.
    Command4.Cancel = true;
    Command4.Move(120, 5400, 855, 300);
    Command3.Caption = "Help";
    Command3.Move(1200, 5400, 735, 300);
    Command2.Caption = "Delete";
    Command2.Move(2160, 5400, 1095, 300);
    Panel3D2.Caption = "Chosen File:";
    Panel3D2.BorderStyle = 1;
    Panel3D2.Move(3480, 120, 3495, 255);
    Panel3D1.Move(3480, 480, 3495, 3555);
    Label6.WordWrap = true;
    Label6.Move(120, 60, 3255, 1020);
    Label1.BackStyle = 0;
    Label1.Move(120, 1080, 1575, 1575);
    Label3.BackStyle = 0;
    Label3.Move(1800, 1080, 1575, 1575);
    Text1.MultiLine = true;
    Text1.ScrollBars = 2;
    Text1.Move(120, 2325, 3255, 1185);
    Frame3D1.Move(3480, 4080, 3495, 1725);
    List1.Move(120, 270, 1815, 1395);
    Label4.WordWrap = true;
    Label4.Move(2040, 240, 1335, 1335);
    Dir1.Visible = false;
    File1.Visible = false;
}

}  // namespace kv
