#pragma once
// The history log printout: the history window's grid as a ruled table under a page header, over
// as many pages as it needs, on the system printer.

#include <functional>
#include <string>

#include "forms/frm_history.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

class Printer;

// The question before a portrait page: what Yes and No do here.
inline constexpr const char* kPortraitHistoryQuestion =
    "This version provides best printed History results when Page Orientation is in 'Landscape' mode.\r\r"
    "Stop printing now?\r\r"
    "Yes stops printing: then click on 'Print' and then 'Windows Printer Setup' in this window to change to "
    "Landscape Orientation, and print again.\r\r"
    "No prints now, in Portrait Orientation: the 'Graph?' and 'Graph Title' columns are left out so that the "
    "other columns fit the page.";

// The time of a printout as "h:mm:ss am/pm" (12-hour clock, no leading zero on the hour).
std::string PrintoutTimeText(const DateTime& now);

// Prints rows 0 to `HistoryRows` of `form`'s grid. A portrait page first asks whether to stop (Yes
// prints nothing; No prints a narrower table without the "Graph?" and title columns); an empty
// answer to the comment prompt prints nothing. `selectPrinterFont` sets the printer's face (left
// as it is when empty). The busy pointer shows from the font choice to the end.
void PrintHistoryLog(Model& m, Host& host, FrmHistory& form, const std::function<void(Printer&)>& selectPrinterFont);

}  // namespace kv
