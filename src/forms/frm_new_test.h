#pragma once
// The new-suspension window `frmNewTest`: the file name and category of the new suspension, the
// boxes that keep groups of the current specs (with their summaries), the comments of the new
// suspension and the menu bar. The behaviour is in shell/new_suspension_window.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/file_controls.h"
#include "platform/form.h"
#include "platform/list_controls.h"
#include "platform/menu.h"

namespace kv {

// The keep boxes `Check1`(k).
inline constexpr int kKeepOtherSpecs = 0;
inline constexpr int kKeepComments = 1;
inline constexpr int kKeepMeasurements = 2;
inline constexpr int kKeepSteering = 3;

class FrmNewTest : public Form {
  public:
    explicit FrmNewTest(Host& host);

    Menu mnuStartNewTest{*this, "mnuStartNewTest"};  // "Start New Suspension    "
    Menu mnuCancel{*this, "mnuCancel"};              // "Cancel (don't start new suspension)    "
    Menu mnuHelp{*this, "mnuHelp"};                  // "Help    "

    // 1 "File Name for New Suspension", 0 word & " Name for New Suspension".
    ControlArray<Label> Label1{"Label1"};
    ControlArray<TextBox> SpecData{"SpecData"};         // 0: the new file name
    ControlArray<ComboBox> cmbSpecData{"cmbSpecData"};  // 0: the category (a list, no typing)
    ControlArray<CommandButton> Command2{"Command2"};   // 1: "Add"
    Frame Frame3D1{*this, "Frame3D1"};                  // "Pick Specs to Keep, based on current [ name ]"
    // The keep boxes, see kKeep...; 0, 2 and 3 in the frame.
    ControlArray<CheckBox> Check1{"Check1"};
    ControlArray<CommandButton> Command1{"Command1"};  // 0: "See Specs"
    ControlArray<Label> Label2{"Label2"};              // summaries beside boxes 0, 2 and 3
    TextBox Text1{*this, "Text1"};                     // the comments of the new suspension
    ControlArray<Label> Label3{"Label3"};              // 2 and 1: fixed notes
    // Off the window from the load: 0 the cancel button (Esc), 1 takes the focus.
    ControlArray<CommandButton> Command3{"Command3"};
    DirListBox Dir1{*this, "Dir1"};  // hidden: the category folders
};

}  // namespace kv
