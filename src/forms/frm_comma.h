#pragma once
// The decimal-comma notice `frmComma` (kDecimalPointTitle): the explanation of how the program
// reads numbers in a blue frame (a notice, not a fault), and the buttons "Cancel", "Stop Program
// Now" and "Print" along the bottom. The behaviour is in help/decimal_check.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"

namespace kv {

inline constexpr const char* kDecimalPointTitle = "Numbers Are Typed With a Decimal Point";

class FrmComma : public Form {
  public:
    explicit FrmComma(Host& host);

    Shape Shape1{*this, "Shape1"};
    Label Label1{*this, "Label1"};
    // 0 "Continue" (Esc too), 1 "Stop Program Now", 2 "Print".
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 2};
};

}  // namespace kv
