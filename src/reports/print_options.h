#pragma once
// The behaviour of the print options dialog `PrntOptns`: every specs report, results table and
// blank worksheet starts here. `PrintRequestMode` (set by the opener just before the load) says
// how it was opened: 0 from the results window (the user prints, the dialog stays open, the boxes
// are saved when it closes or loses the focus), 1 "Print Main Screen Data Only" ("Include
// Suspension Measurements" always ticked, the dialog closes after printing, nothing saved), 2
// "Print Blank Worksheet" (the load itself prints one worksheet and closes the dialog, with the
// boxes of a fresh dialog; nothing saved). Boxes 0 to 10 mirror `PrintOptions`.

#include <cstdint>
#include <functional>

#include "forms/prnt_optns.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

class PrintOptionsDialog {
  public:
    // `printSpecsReport` prints one job from the dialog as it stands (reading its boxes and
    // `WorksheetFlag`); until it is given the print buttons print nothing.
    PrintOptionsDialog(PrntOptns& form, Model& model, Host& host);

    PrntOptns& Form() { return form_; }
    std::function<void()> PrintSpecsReport;

    // 1 while the next print is the blank worksheet.
    std::int16_t WorksheetFlag = 0;

    // The load: a fresh dialog's boxes, moved into place; in mode 2 the report button's action.
    void Load();
    // `RestorePrintOptions`, on every activation.
    void RestorePrintOptions();
    // `SavePrintOptions`, on deactivation and unload: only in mode 0.
    void SavePrintOptions();
    // The results window is closing: the dialog opened from it (mode 0) prints that window's table,
    // so it closes with it; one opened from the main window stays.
    void CloseWithResults();
    // `HandlePrintOptionsButton`: 0 the worksheet, 2 the report, 3 close.
    void Command1_Click(int index);

  private:
    PrntOptns& form_;
    Model& m_;
    Host& host_;
};

}  // namespace kv
