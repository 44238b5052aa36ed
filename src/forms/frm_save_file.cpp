/*
 * Lays out the library save dialog in twips. It builds three caption-and-entry rows (name,
 * category list, new-category name), a row of four buttons, and an instruction frame, then hides
 * the folder list and sets the tab order. The new-category row starts disabled. OK is the default
 * button for Enter, and Cancel answers Esc.
 */
#include "forms/frm_save_file.h"

#include <iterator>

#include "forms/library_dialog_font.h"

namespace kv {

FrmSaveFile::FrmSaveFile(Host& host) : Form(host, "frmSaveFile") {
    MinButton = false;
    MaxButton = false;
    // The form receives key presses before the focused control does.
    KeyPreview = true;
    Width = 4410;
    Height = 4485;

    UseLibraryDialogFont(*this);

    Panel3D2.BorderStyle = 1;
    Panel3D2.Move(90, 180, 1995, 255);
    SpecData[0].Move(2160, 180, 2175, 285);
    Panel3D3.BorderStyle = 1;
    Panel3D3.Move(90, 630, 1995, 255);
    Combo1.Style = kComboDropDownList;
    Combo1.Move(2160, 630, 2175, 315);
    Panel3D4.BorderStyle = 1;
    // Both the caption and the box of the new-category row are disabled at load.
    Panel3D4.Enabled = false;
    Panel3D4.Move(90, 1080, 1995, 255);
    SpecData[1].Enabled = false;
    SpecData[1].Move(2160, 1080, 2175, 285);
    Command1.Caption = "OK";
    Command1.Default = true;
    Command1.Move(90, 1530, 855, 375);
    Command2.Caption = "Cancel";
    Command2.Cancel = true;
    Command2.Move(1080, 1530, 855, 375);
    Command3.Caption = "Help";
    Command3.Move(2070, 1530, 975, 375);
    Command4.Caption = "Advanced";
    Command4.Move(3240, 1530, 1095, 375);
    Panel3D1.Move(120, 2070, 4215, 2340);
    Label1.WordWrap = true;
    Label1.Move(90, 90, 4005, 2235);
    Dir1.Visible = false;

    // Tab order: the name, the category, the new category, then the buttons.
    Control* order[] = {&SpecData[0], &Combo1, &SpecData[1], &Command1, &Command2, &Command3, &Command4};
    // Sets TabIndex 0 to 6 in the order of `order`.
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->TabIndex = i;
}

}  // namespace kv
