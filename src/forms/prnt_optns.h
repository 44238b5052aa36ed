#pragma once
// The print options dialog `PrntOptns` ("Print Reports Options"): the option boxes of the specs
// report and the blank worksheet, and the buttons that print them. The worksheet frame starts right
// of the window's designed client width, so it is out of view until the window is widened.
//
// This holds the controls with their designed names and geometry (twips); the dialog's behaviour
// is in reports/print_options.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

// The option boxes by index.
inline constexpr int kOptOtherSpecs = 0;
inline constexpr int kOptTestComments = 1;
inline constexpr int kOptMeasurements = 2;
inline constexpr int kOptReportComment = 3;
inline constexpr int kOptLargerFonts = 6;
inline constexpr int kOptWorksheetLargerFonts = 8;
inline constexpr int kOptLargerSpacing = 9;
inline constexpr int kOptWorksheetComment = 10;
inline constexpr int kOptHeadSpecs = 11;
// The buttons by index.
inline constexpr int kButtonWorksheet = 0;
inline constexpr int kButtonReport = 2;
inline constexpr int kButtonClose = 3;

class PrntOptns : public Form {
  public:
    explicit PrntOptns(Host& host);

    Frame Frame3D1{*this, "Frame3D1"};
    Frame Frame3D2{*this, "Frame3D2"};
    Frame Frame3D3{*this, "Frame3D3"};
    ControlArray<CheckBox> Check3D1{"Check3D1"};
    ControlArray<CommandButton> Command1{"Command1"};
    Label Label1{Frame3D3, "Label1"};
    Label Label2{Frame3D2, "Label2"};
    Label Label3{Frame3D2, "Label3"};

    // Puts every control back to its designed state (boxes unticked), as a fresh load has it.
    void DesignLayout();
    bool Ticked(int index) { return Check3D1[index].Value != 0; }
};

}  // namespace kv
