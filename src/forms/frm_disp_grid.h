#pragma once
// The results window `frmDispGrid`: the report's sweep as a table in `GrdOut` under a strip with
// the print and comments buttons and the seven conditions labels, and its menus. The window opens
// maximised and sees key strokes before its controls.
//
// This holds the controls with their designed names and geometry (twips); the window's behaviour
// is in reports/results_window.h.

#include <map>
#include <utility>

#include "model/result_cell.h"
#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/menu.h"

namespace kv {

// The window's border and the height of its caption and menu bar, in twips: what lies outside the
// area the layout divides.
inline constexpr double kResultsFrameWidth = 120;
inline constexpr double kResultsFrameHeight = 900;

// The kind of the result cell behind each value cell of a results grid, by (row, column); a cell
// not listed holds text (a heading, a motion value).
using GridCellKinds = std::map<std::pair<int, int>, ResultCell::Kind>;

class FrmDispGrid : public Form {
  public:
    explicit FrmDispGrid(Host& host);

    Menu mnuClose{*this, "mnuClose"};
    Menu mnuPrint{*this, "mnuPrint"};
    Menu mnuPrintPrint{mnuPrint, "mnuPrintPrint"};
    Menu mnuWorksheet{mnuPrint, "mnuWorksheet"};
    Menu dividerPrint{mnuPrint, "dividerPrint"};
    Menu mnuPrintSetup{mnuPrint, "mnuPrintSetup"};
    Menu mnuPrgrmPrinterSetup{mnuPrint, "mnuPrgrmPrinterSetup"};
    Menu mnuReportTypes{*this, "mnuReportTypes"};
    Menu mnuSaveToFile{*this, "mnuSaveToFile"};
    Menu mnuFileItem{mnuSaveToFile, "mnuFileItem"};
    Menu mnuHelp{*this, "mnuHelp"};

    CommandButton cmdPrint{*this, "cmdPrint"};
    CommandButton Command1{*this, "Command1"};
    Frame Panel3D1{*this, "Panel3D1"};
    ControlArray<Label> Label1{Panel3D1, "Label1", 0, 6};
    Grid GrdOut{*this, "GrdOut"};
    // What each value cell of GrdOut shows, as the results window filled it.
    GridCellKinds GrdOutKinds;

    // The area the layout divides (the window less its frame, caption and menu bar).
    double InnerWidth() const { return Width - kResultsFrameWidth; }
    double InnerHeight() const { return Height - kResultsFrameHeight; }
};

}  // namespace kv
