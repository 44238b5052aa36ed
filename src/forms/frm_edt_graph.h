#pragma once
// The title editor `frmEdtGraph` ("Edit Graph Title and Legend"): the list of the graph's title,
// groups and lines with their standard and new names, the edit box for one new name and the
// buttons that copy, blank and choose the names. Geometry in twips; the behaviour is in
// graphs/graph_titles_dialog.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/list_controls.h"

namespace kv {

class FrmEdtGraph : public Form {
  public:
    explicit FrmEdtGraph(Host& host);

    ControlArray<Label> Label1{*this, "Label1", 0, 1};
    ControlArray<Label> Label2{*this, "Label2", 0, 1};
    ListBox List1{*this, "List1"};
    Frame Frame3D1{*this, "Frame3D1"};
    Label Label4{Frame3D1, "Label4"};
    Label Label3{*this, "Label3"};
    TextBox Text1{*this, "Text1"};
    // 6 and 7 in the first row, 0 and 1 in the second, 2 and 3 in the third, 4 and 5 at the bottom.
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 7};
};

}  // namespace kv
