#pragma once
// The preferences dialog `frmPref`: a tab control of four tabs holding one drop-down list per
// preference (`Combo1`(n) for preference n, with its caption `SpecName`(n)) and six text fields
// (`SpecData`(k) with its caption `DataName`(k)), and a column of buttons on the right. The lists
// of the preferences that are carried but not offered (3, 5, 10, 13, 16, 17) lie in the hidden
// frame `Frame3D2` outside the window.
//
// This holds the controls with their designed names, containers and geometry (twips); what the
// dialog does is in specs/preferences_window.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/list_controls.h"
#include "platform/tab_strip.h"

namespace kv {

// The tabs of `SSTab1`, left to right.
inline constexpr int kPrefTabDefinitions = 0;
inline constexpr int kPrefTabFileOptions = 1;
inline constexpr int kPrefTabMainScreen = 2;
inline constexpr int kPrefTabPrinting = 3;

// The buttons of `Command1`.
inline constexpr int kPrefOk = 0;
inline constexpr int kPrefCancel = 1;
inline constexpr int kPrefHelp = 2;
inline constexpr int kPrefRestartTips = 3;
inline constexpr int kPrefGraphColors = 4;

// The last list and the last text field.
inline constexpr int kPrefLastList = 26;
inline constexpr int kPrefLastField = 5;

class FrmPref : public Form {
  public:
    explicit FrmPref(Host& host);

    TabStrip SSTab1{*this, "SSTab1"};
    Frame Frame3D3{SSTab1, "Frame3D3"};  // "Specs for Calculating Camber Gain"
    Frame Frame3D4{SSTab1, "Frame3D4"};  // "Location of Test Library Files"
    Frame Frame3D1{SSTab1, "Frame3D1"};  // "Program Title Comments"
    Frame Frame3D2{*this, "Frame3D2"};   // "Miscellaneous", hidden outside the window
    Label Label1{Frame3D1, "Label1"};
    Label Label2{Frame3D4, "Label2"};
    Label Label3{Frame3D3, "Label3"};

    // Lists 0 to 26 and their captions, text fields 0 to 5 and their captions; placed in their
    // containers by the constructor, in tab order.
    ControlArray<Label> SpecName{"SpecName"};
    ControlArray<ComboBox> Combo1{"Combo1"};
    ControlArray<Label> DataName{"DataName"};
    ControlArray<TextBox> SpecData{"SpecData"};

    // "OK", "Cancel", "Help", "Restart Showing Help Tips", "Set Graph Colors".
    ControlArray<CommandButton> Command1{"Command1"};
};

}  // namespace kv
