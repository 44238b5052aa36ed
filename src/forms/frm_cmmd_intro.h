#pragma once
// The commands tutorial `frmCmmdIntro` ("Summary of Windows Commands"): a mock-up of a spec menu
// (lists, text boxes, a calculation button, a disabled spec, a calculated output, buttons) with an
// explanation joined to each control by thin lines. The behaviour is in help/windows_commands.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/list_controls.h"

namespace kv {

class FrmCmmdIntro : public Form {
  public:
    explicit FrmCmmdIntro(Host& host);

    Shape Shape1{*this, "Shape1"};
    Frame Frame3D3{*this, "Frame3D3"};
    ControlArray<Label> SpecName{Frame3D3, "SpecName", {0, 2, 9, 10}};
    ControlArray<ComboBox> cmbSpecData{Frame3D3, "cmbSpecData", 0, 1};
    ControlArray<TextBox> SpecData{Frame3D3, "SpecData", {7, 9}};
    ControlArray<CommandButton> ClcBttn{Frame3D3, "ClcBttn", {9}};
    Frame Frame3D7{*this, "Frame3D7"};
    Label SpecName20{Frame3D7, "SpecName", 20};
    ControlArray<Label> Label1{Frame3D7, "Label1", {0}};
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 2};
    TextBox Text1{*this, "Text1"};
    CommandButton Command2{*this, "Command2"};
    // The heading (0) and the nine explanations.
    ControlArray<Label> Label2{*this, "Label2", 0, 9};
    // The joining lines.
    ControlArray<LineControl> Line1{*this, "Line1", 0, 17};
};

}  // namespace kv
