#pragma once
// The calculation menu `frmCalcData`: one small pop-up window that becomes a calculation tool.
// Result row i is the pair CalcOutName(i), CalcOutData(i); input row k is the triple CalcSpec(k),
// CalcData(k), Combo1(k), of which the tool's layout shows either the box or the list.
//
// This holds the controls with their designed names, containers and geometry (twips), and the
// window's own variables, which live as long as one opening: each opening makes a new FrmCalcData.
// The analysis run reads the menu's inputs and writes its previews through the CalcMenuLink it is
// given; `ToLink` and `FromLink` carry the values across at each call the menu makes (see
// calc_menu_link.h). The behaviour (load, action, checks, refresh) is in calcmenu/calc_menu.h.

#include <cstdint>
#include <string>

#include "forms/calc_menu_link.h"
#include "model/bounded_array.h"
#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/list_controls.h"
#include "platform/picture_box.h"

namespace kv {

// Input rows 1 to 12 and result rows 0 to 6.
inline constexpr int kCalcInputRows = 12;
inline constexpr int kCalcResultRows = 7;

// Designed geometry, in twips.
inline constexpr double kCalcMenuWidth = 3945;
inline constexpr double kCalcMenuHeight = 4710;
inline constexpr double kCalcMenuLeft = 480;
inline constexpr double kCalcMenuTop = 855;

class FrmCalcData : public Form {
  public:
    explicit FrmCalcData(Host& host);

    // ---- Result rows
    ControlArray<Label> CalcOutName{*this, "CalcOutName", 0, 6};  // 3-D panels
    ControlArray<Label> CalcOutData{*this, "CalcOutData", 0, 6};  // bordered labels

    // ---- Input sections and the explanation
    Frame Frame3D1{*this, "Frame3D1"};
    Frame Frame3D2{*this, "Frame3D2"};
    Frame Frame3D3{*this, "Frame3D3"};
    Label Label1{Frame3D3, "Label1"};  // the explanation text
    TextBox Text1{Frame3D2, "Text1"};  // a tool's text output (multi-line, hidden)
    // Row 0 lies in the boxes (CalcSpec(0) and CalcData(0) in Frame3D1, Combo1(0) in Frame3D3) and
    // is never used by a layout; rows 1 to 12 lie on the window, over the section boxes.
    ControlArray<Label> CalcSpec{"CalcSpec"};  // 3-D panels
    ControlArray<TextBox> CalcData{"CalcData"};
    ControlArray<ComboBox> Combo1{"Combo1"};  // drop-down lists, no free text

    // ---- Buttons
    CommandButton Command3{*this, "Command3"};                      // the action button
    CommandButton Command2{*this, "Command2"};                      // "Help"
    CommandButton Command1{*this, "Command1"};                      // "Cancel" (Esc)
    CommandButton Command4{*this, "Command4"};                      // "Print"
    ControlArray<CommandButton> Command5{*this, "Command5", 0, 1};  // hidden focus targets
    ControlArray<CommandButton> Command7{*this, "Command7", 0, 2};  // "Front View", "Side View", "Top View"
    ControlArray<CommandButton> Command8{*this, "Command8", 0, 1};  // "Clear", "Browse"
    CommandButton Command6{*this, "Command6"};                      // "Browse" for a file name in row 3

    // ---- Tool controls
    PictureBox Picture1{*this, "Picture1"};  // the pitman and idler drawing
    ControlArray<Label> Label6{Picture1, "Label6", 0, 4};
    ListBox List1{*this, "List1"};                      // several items selectable
    ControlArray<Shape> Shape3{*this, "Shape3", 0, 1};  // the optimiser's progress bar
    ControlArray<Label> Label5{*this, "Label5", 0, 2};  // used by tool set-ups
    Label Label7{*this, "Label7"};

    // ---- Print view
    Shape Shape1{*this, "Shape1"};
    Shape Shape2{*this, "Shape2"};
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    Label Label2{*this, "Label2"};  // the printed footer

    // ---- The window's variables, from zero at each opening
    std::string InputTextOnFocus;
    BoundedArray<double, 0, kCalcInputRows> InputMax;
    BoundedArray<double, 0, kCalcInputRows> InputMin;
    std::string ResultName;
    double ResultHigh = 0;
    double ResultLow = 0;
    std::int16_t SectionCount = 0;
    // The section (1 or 2) each input row was laid out in; 0 for a row the layout did not give.
    BoundedArray<std::int16_t, 0, kCalcInputRows> InputSection;
    std::int16_t OptimizeState = 0;  // 0 idle, -5 the optimiser runs, 5 Cancel asked it to stop
    std::int16_t CenteringWarned = 0;
    std::int16_t PitmanView = 0;
    std::string BrowseFolder;
    // The first argument this window's tools hand to the analysis run: 0 after loading, 1 at the
    // first preview, 2 at every later one.
    std::int16_t SolverPass = 0;

    // What the analysis run reads of the menu: the boxes' texts, the lists' indexes, the result
    // captions 0 to 4 and the pass, copied into `link` just before a call.
    void ToLink(CalcMenuLink& link) const;
    // What the run wrote: the result captions 0 to 4 and the pass, copied back just after.
    void FromLink(const CalcMenuLink& link);
};

}  // namespace kv
