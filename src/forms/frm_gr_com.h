#pragma once
// The comments dialog `frmGrCom` ("Printed Graph Comments"): per data set (test group) its title
// and comment, the one graph comment, the four include boxes and the choice of standard or the
// user's titles. Geometry in twips; the behaviour is in graphs/graph_comments_dialog.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

class FrmGrCom : public Form {
  public:
    explicit FrmGrCom(Host& host);

    Frame Frame3D1{*this, "Frame3D1"};
    // 0 to 2 the headings of the summary note, the test comment and the graph comment; 3 the
    // title's; 4 and 5 those of the include boxes and the titles; 6 and 7 notes.
    ControlArray<Label> Label1{"Label1"};
    // The data sets, one option each.
    ControlArray<OptionButton> Option3D1{Frame3D1, "Option3D1", 0, 14};
    Label Label2{Frame3D1, "Label2"};  // the standard title, boxed
    TextBox Text2{Frame3D1, "Text2"};  // the user's title, in the same place
    Label Label3{Frame3D1, "Label3"};  // the note on the summaries
    // 1 the data set's comment, 2 the graph comment.
    ControlArray<TextBox> Text1{"Text1"};
    ControlArray<CheckBox> Check1{*this, "Check1", 0, 3};
    Frame Frame1{*this, "Frame1"};  // holds the two title options
    ControlArray<OptionButton> Option3D2{Frame1, "Option3D2", 0, 1};
    // 0 "OK", 1 "Help", 3 "See Titles".
    ControlArray<CommandButton> Command1{"Command1"};
};

}  // namespace kv
