#pragma once
// The vehicle-specs window `frmHead`: a tab control of three tabs ("Vehicle Specs", " Front
// Suspension", "Rear Suspension") whose frames hold fields 0 to 50 of the vehicle specs, each with
// its caption panel `SpecName`(i) and either a text box `SpecData`(i) or a list `cmbSpecData`(i);
// the corner-weight results, the calculator buttons `ClcBttn`, the comments box `Text1`, a help box
// `Label2`(k) on each tab, and the menu bar (Back, File, Help).
//
// This holds the controls with their designed names, containers and geometry (twips); what the
// window does is in specs/vehicle_specs_window.h.

#include <string>

#include "model/bounded_array.h"
#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/list_controls.h"
#include "platform/menu.h"
#include "platform/tab_strip.h"

namespace kv {

// The tabs of `SSTab1`.
inline constexpr int kHeadTabVehicle = 0;
inline constexpr int kHeadTabFront = 1;
inline constexpr int kHeadTabRear = 2;

// Fields 0 to 50 edit spec cells 30 to 80; the rear field of a front field lies 30 further on.
inline constexpr int kHeadFirstCell = 30;
inline constexpr int kHeadLastField = 50;
inline constexpr int kHeadRearOffset = 30;

// The fields shown by text boxes and by lists; the others (21 to 26, 32, 38, 39) have no control.
inline constexpr int kHeadTextFields[] = {0, 1, 2, 6, 12, 13, 14, 15, 28, 29, 30, 31, 36, 42, 43, 44, 45};
inline constexpr int kHeadListFields[] = {3,  4,  5,  7,  8,  9,  10, 11, 16, 17, 18, 19, 20,
                                          27, 33, 34, 35, 37, 40, 41, 46, 47, 48, 49, 50};

class FrmHead : public Form {
  public:
    explicit FrmHead(Host& host);

    // ---- Menus
    Menu mnuBack{*this, "mnuBack"};
    Menu mnuFile{*this, "mnuFile"};
    Menu mnuNew{mnuFile, "mnuNew"};
    Menu dividerNew{mnuFile, "dividerNew"};
    Menu mnuPrint{mnuFile, "mnuPrint"};
    Menu mnuPrintSetup{mnuFile, "mnuPrintSetup"};
    Menu mnuHelp{*this, "mnuHelp"};

    TabStrip SSTab1{*this, "SSTab1"};
    // "Vehicle Specs"
    Frame SSFrame4{SSTab1, "SSFrame4"};  // "General Specs"
    Frame SSFrame8{SSTab1, "SSFrame8"};  // "Vehicle Weights"
    Frame Frame1{SSTab1, "Frame1"};      // "Identification"
    Frame SSFrame1{SSTab1, "SSFrame1"};  // "Comments"
    TextBox Text1{SSFrame1, "Text1"};
    // " Front Suspension"
    Frame Frame3D3{SSTab1, "Frame3D3"};  // "General Specs"
    Frame SSFrame2{SSTab1, "SSFrame2"};  // "Data Logger Sensors"
    Frame SSFrame3{SSTab1, "SSFrame3"};  // "Ride Height Measurements"
    // "Rear Suspension"
    Frame SSFrame5{SSTab1, "SSFrame5"};  // "General Specs"
    Frame SSFrame6{SSTab1, "SSFrame6"};  // "Data Logger Sensors"
    Frame SSFrame7{SSTab1, "SSFrame7"};  // "Ride Height Measurements"
    // The help frame and box of each tab.
    ControlArray<Frame> Frame3D6{"Frame3D6"};
    ControlArray<Label> Label2{"Label2"};

    // Fields: caption panels, text boxes, lists (by field number), and the calculator buttons
    // (0 CG height, 1 corner weights, 6 and 36 the anti-roll-bar rates).
    ControlArray<Label> SpecName{"SpecName"};
    ControlArray<TextBox> SpecData{"SpecData"};
    ControlArray<ComboBox> cmbSpecData{"cmbSpecData"};
    ControlArray<CommandButton> ClcBttn{"ClcBttn"};
    // The weight results and their captions ("Total Wt", "Rear %", "Left %", "Cross %").
    ControlArray<Label> Label1{"Label1"};
    ControlArray<Label> Label4{"Label4"};

    // The pointer lines of the first-use tips.
    LineControl Line1{SSFrame4, "Line1"};
    LineControl Line2{SSTab1, "Line2"};
    ControlArray<LineControl> Line3{"Line3"};
    LineControl Line4{SSFrame8, "Line4"};

    // Off-screen: the cancel button and a button that only takes the focus.
    ControlArray<CommandButton> Command2{"Command2"};
    // The title line of the printed sheet.
    Label Label3{*this, "Label3"};

    // The help text of each field (the `Tag` of its control).
    BoundedArray<std::string, 0, kHeadLastField> FieldHelp;
};

}  // namespace kv
