#pragma once
// The first-use tip window `frmIntroHelp`: the tip text, "Don't show this again", OK and Help (a
// "No" button that no tip shows), and eight dark blue pointer lines, hidden as designed. No control
// box. The behaviour is in help/tip_window.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"

namespace kv {

// The designed place, in twips.
inline constexpr double kTipFormLeft = 2040;
inline constexpr double kTipFormTop = 2100;
// The pointer lines' colour (dark blue).
inline constexpr Color kTipLineColor = 0x000080;

class FrmIntroHelp : public Form {
  public:
    explicit FrmIntroHelp(Host& host);

    Label Label1{*this, "Label1"};
    CheckBox Check1{*this, "Check1"};                               // "Don't show this again"
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 2};  // "OK", "No" (never shown), "Help"
    LineControl Line1{*this, "Line1"};
    LineControl Line2{*this, "Line2"};
    LineControl Line3{*this, "Line3"};
    LineControl Line4{*this, "Line4"};
    LineControl Line5{*this, "Line5"};
    LineControl Line6{*this, "Line6"};
    LineControl Line7{*this, "Line7"};
    LineControl Line8{*this, "Line8"};

    // Puts every control back where it was designed: places, sizes, the text's font size, and the
    // pointer lines hidden.
    void DesignedLayout();
};

}  // namespace kv
