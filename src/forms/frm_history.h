#pragma once
// The history window `frmHistory` ("Test History"): the history log as a grid, one slot a row, the
// instruction line under it, and its menus. The behaviour is in files/history_window.h.

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/menu.h"

namespace kv {

// The grid's columns.
inline constexpr int kHistoryGridCols = 12;
inline constexpr int kHistoryColPath = 0;
inline constexpr int kHistoryColGraph = 1;
inline constexpr int kHistoryColTitle = 2;
inline constexpr int kHistoryColSave = 3;
inline constexpr int kHistoryColCgCode = 5;
inline constexpr int kHistoryColLastPath = 11;

class FrmHistory : public Form {
  public:
    explicit FrmHistory(Host& host);

    Menu mnuGraphTheseTests{*this, "mnuGraphTheseTests"};
    Menu mnuCurrentOnly{*this, "mnuCurrentOnly"};
    Menu mnuClearHistory{*this, "mnuClearHistory"};
    Menu mnuPrint{*this, "mnuPrint"};
    Menu mnuPrintPrint{mnuPrint, "mnuPrintPrint"};
    Menu mnuPrinterSetup{mnuPrint, "mnuPrinterSetup"};
    Menu mnuHelp{*this, "mnuHelp"};

    Grid Grid1{*this, "Grid1"};
    Label Label1{*this, "Label1"};
};

}  // namespace kv
