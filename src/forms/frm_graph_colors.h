#pragma once
// The graph colours dialog, `frmGraphColors` ("User Specified Graph Colors"): the use flag and
// the background lists with the 16-colour palette in the top frame, and the colour list of graph
// lines 1 to 48 in four columns of twelve below. Geometry in twips; the behaviour is in
// graphs/graph_colors_dialog.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/list_controls.h"

namespace kv {

// The use-flag list and the background list.
inline constexpr int kColorUseList = 50;
inline constexpr int kColorBackList = 51;

class FrmGraphColors : public Form {
  public:
    explicit FrmGraphColors(Host& host);

    Frame Frame3D4{*this, "Frame3D4"};  // "General Color Choices"
    Frame Frame3D1{*this, "Frame3D1"};  // the line rows
    // Caption panels and lists: 0 to 47 the lines (in Frame3D1), 50 the use flag and 51 the
    // background (in Frame3D4).
    ControlArray<Label> SpecName{"SpecName"};
    ControlArray<ComboBox> cmbSpecData{"cmbSpecData"};
    ControlArray<Label> Label1{Frame3D4, "Label1", 0, 15};  // the palette cells
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 3};
    CommandButton Command2{*this, "Command2"};  // takes the focus only
};

}  // namespace kv
