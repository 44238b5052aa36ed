#pragma once
// The graph window, `frmGraphx`: the toolbar strip with its twenty buttons, the plot `Graph1`, the
// legend strip `Graph2` to its right, the off-screen Esc button and the menu bar. Geometry in twips
// as designed; the behaviour is in graphs/graph_window.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/list_controls.h"
#include "platform/menu.h"
#include "platform/picture_box.h"
#include "platform/timer.h"

namespace kv {

// Designed size of the window and of the plot.
inline constexpr double kGraphFormWidth = 9480;
inline constexpr double kGraphFormHeight = 6315;
inline constexpr double kGraph1Left = -480;
inline constexpr double kGraph1Width = 8775;
inline constexpr double kGraph1Height = 6455;

class FrmGraphx : public Form {
  public:
    explicit FrmGraphx(Host& host);

    // ---- Menus, in the menu bar's order
    Menu mnuBack{*this, "mnuBack"};
    Menu mnuFile{*this, "mnuFile"};
    Menu mnuPlotFileSave{mnuFile, "mnuPlotFileSave"};
    Menu mnuFileMove{mnuFile, "mnuFileMove"};
    Menu divider8{mnuFile, "divider8"};
    Menu mnuAddTest{mnuFile, "mnuAddTest"};
    Menu mnuPickfromCList{mnuFile, "mnuPickfromCList"};
    Menu mnuPickCycleRPM{mnuFile, "mnuPickCycleRPM"};
    Menu divider3{mnuFile, "divider3"};
    Menu mnuFilePrint{mnuFile, "mnuFilePrint"};
    Menu mnuPrintBW{mnuFile, "mnuPrintBW"};
    Menu mnuPrintOptions{mnuFile, "mnuPrintOptions"};
    Menu divider4{mnuFile, "divider4"};
    Menu mnuPlotFileExit{mnuFile, "mnuPlotFileExit"};
    Menu mnuFormat{*this, "mnuFormat"};
    Menu mnuFormatDataToGraph{mnuFormat, "mnuFormatDataToGraph"};
    Menu mnuFormatWhichCylinders{mnuFormat, "mnuFormatWhichCylinders"};
    Menu mnuFormatTestPres{mnuFormat, "mnuFormatTestPres"};
    Menu mnuFormatHistory{mnuFormat, "mnuFormatHistory"};
    Menu divider7{mnuFormat, "divider7"};
    Menu mnuFormatPlotStyle{mnuFormat, "mnuFormatPlotStyle"};
    Menu mnuThinLines{mnuFormatPlotStyle, "mnuThinLines"};
    Menu mnuThickLines{mnuFormatPlotStyle, "mnuThickLines"};
    Menu mnuThick{mnuThickLines, "mnuThick"};
    Menu mnuThicker{mnuThickLines, "mnuThicker"};
    Menu mnuThickest{mnuThickLines, "mnuThickest"};
    Menu mnuAreaGraph{mnuFormatPlotStyle, "mnuAreaGraph"};
    Menu mnuBarGraph{mnuFormatPlotStyle, "mnuBarGraph"};
    Menu mnuTapeGraph{mnuFormatPlotStyle, "mnuTapeGraph"};
    Menu mnu3DArea{mnuFormatPlotStyle, "mnu3DArea"};
    Menu mnuFormatEditTitles{mnuFormat, "mnuFormatEditTitles"};
    Menu mnuPrintComments{mnuFormat, "mnuPrintComments"};
    Menu mnuGrid{mnuFormat, "mnuGrid"};
    Menu mnuStdGrid{mnuGrid, "mnuStdGrid"};
    Menu mnuFineGrid{mnuGrid, "mnuFineGrid"};
    Menu mnuNoGrid{mnuGrid, "mnuNoGrid"};
    Menu mnuColor{mnuFormat, "mnuColor"};
    Menu mnuColorBlack{mnuColor, "mnuColorBlack"};
    Menu mnuColorGrey{mnuColor, "mnuColorGrey"};
    Menu mnuColorWhite{mnuColor, "mnuColorWhite"};
    Menu mnuAxes{mnuFormat, "mnuAxes"};
    Menu mnuAddTDC{mnuAxes, "mnuAddTDC"};
    Menu mnuRemoveTDC{mnuAxes, "mnuRemoveTDC"};
    Menu mnuView{*this, "mnuView"};
    Menu mnuViewZoom{mnuView, "mnuViewZoom"};
    Menu mnuViewFull{mnuView, "mnuViewFull"};
    Menu mnuSpecifyAxes{mnuView, "mnuSpecifyAxes"};
    Menu divider11{mnuView, "divider11"};
    Menu mnuShowAll{mnuView, "mnuShowAll"};
    Menu mnuHideGraphLines{mnuView, "mnuHideGraphLines"};
    Menu divider2{mnuView, "divider2"};
    Menu mnuCursor{mnuView, "mnuCursor"};
    Menu divider20{mnuView, "divider20"};
    Menu mnuCoefficients{mnuView, "mnuCoefficients"};
    Menu mnuDataToGraph{*this, "mnuDataToGraph"};
    Menu mnuAddTestPro{*this, "mnuAddTestPro"};
    Menu mnuQuickAddTest{*this, "mnuQuickAddTest"};
    Menu mnuAddLastTest{mnuQuickAddTest, "mnuAddLastTest"};
    Menu mnuAddNewTest{mnuQuickAddTest, "mnuAddNewTest"};
    Menu mnuRemoveTest{*this, "mnuRemoveTest"};
    Menu mnuQuickCommonList{*this, "mnuQuickCommonList"};
    Menu mnuSingle{*this, "mnuSingle"};
    Menu mnuMulti{*this, "mnuMulti"};
    Menu mnuHelp{*this, "mnuHelp"};

    // ---- Controls (the toolbar strip last, so that it lies above the legend strip)
    PictureBox Graph1{*this, "Graph1"};  // the plot
    PictureBox Graph2{*this, "Graph2"};  // the legend strip
    // Kept hidden.
    PictureBox Picture2{*this, "Picture2"};
    ControlArray<Label> Label1{Picture2, "Label1", 0, 35};
    ListBox List1{*this, "List1"};
    PictureBox Picture1{*this, "Picture1"};  // the toolbar strip
    ControlArray<CommandButton> Command3D1{Picture1, "Command3D1", 0, 19};
    CommandButton Esc{*this, "Esc"};
    // Drives the blinking of a set clicked in the legend.
    Timer BlinkTimer{*this, "BlinkTimer"};
};

}  // namespace kv
