#pragma once
// The save dialog `frmSaveFile` of the suspension library: its controls. The behaviour is in
// files/library_save_dialog.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/file_controls.h"
#include "platform/form.h"
#include "platform/list_controls.h"

namespace kv {

class FrmSaveFile : public Form {
  public:
    explicit FrmSaveFile(Host& host);

    Label Panel3D2{*this, "Panel3D2"};  // "New Suspension Name"
    // 0 the file name, 1 the name of a new category.
    ControlArray<TextBox> SpecData{*this, "SpecData", 0, 1};
    Label Panel3D3{*this, "Panel3D3"};          // word & " Name"
    ComboBox Combo1{*this, "Combo1"};           // "Add New " & word, then the categories
    Label Panel3D4{*this, "Panel3D4"};          // "New " & word & " Name"
    CommandButton Command1{*this, "Command1"};  // "OK" (Enter)
    CommandButton Command2{*this, "Command2"};  // "Cancel" (Esc)
    CommandButton Command3{*this, "Command3"};  // "Help"
    CommandButton Command4{*this, "Command4"};  // "Advanced"
    Frame Panel3D1{*this, "Panel3D1"};
    Label Label1{Panel3D1, "Label1"};  // instructions
    DirListBox Dir1{*this, "Dir1"};    // hidden: the category folders
};

}  // namespace kv
