#pragma once
// The open dialog `Rtrvfile` of the suspension library: its controls. The behaviour is in
// files/library_open_dialog.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/file_controls.h"
#include "platform/form.h"
#include "platform/list_controls.h"

namespace kv {

class Rtrvfile : public Form {
  public:
    explicit Rtrvfile(Host& host);

    Label Panel3D3{*this, "Panel3D3"};  // count of files
    ListBox List2{*this, "List2"};      // files of the chosen category, sorted
    Frame Frame1{*this, "Frame1"};      // "Selective Open"
    CheckBox SSCheck1{Frame1, "SSCheck1"};
    ControlArray<Label> Label7{Frame1, "Label7", 0, 1};     // "Suspension to Open", "Use Suspension on"
    ControlArray<ComboBox> Combo1{Frame1, "Combo1", 0, 1};  // "Front", "Rear"
    CommandButton Command1{*this, "Command1"};              // "Open"
    CommandButton Command5{*this, "Command5"};              // "Advanced"
    CommandButton Command4{*this, "Command4"};              // "Cancel" (Esc)
    CommandButton Command3{*this, "Command3"};              // "Help"
    CommandButton Command2{*this, "Command2"};              // "Delete"
    Label Panel3D2{*this, "Panel3D2"};                      // "Chosen File:" and the previewed file's name
    Frame Panel3D1{*this, "Panel3D1"};                      // preview area
    Label Label6{Panel3D1, "Label6"};                       // heading of the preview
    Label Label1{Panel3D1, "Label1"};                       // left column
    Label Label3{Panel3D1, "Label3"};                       // right column
    TextBox Text1{Panel3D1, "Text1"};                       // tip, or the previewed file's comments
    Frame Frame3D1{*this, "Frame3D1"};                      // the categories, captioned with the plural of the word
    ListBox List1{Frame3D1, "List1"};
    Label Label4{Frame3D1, "Label4"};   // tip
    DirListBox Dir1{*this, "Dir1"};     // hidden: the category folders
    FileListBox File1{*this, "File1"};  // hidden: the files of a category folder
};

}  // namespace kv
