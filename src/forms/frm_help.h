#pragma once
// The help window `HelpForm`: one page of help text in `Label1` above the row of page buttons. It
// is a fixed dialog without a control box or minimise button. The behaviour is in
// help/help_window.h.

#include "platform/basic_controls.h"
#include "platform/form.h"

namespace kv {

// The designed layout, in twips.
inline constexpr double kHelpFormLeft = 1065;
inline constexpr double kHelpFormWidth = 7320;
inline constexpr double kHelpFormHeight = 3960;
inline constexpr double kHelpTextWidth = 7000;

class HelpForm : public Form {
  public:
    explicit HelpForm(Host& host);

    Label Label1{*this, "Label1"};              // the page text
    CommandButton Command1{*this, "Command1"};  // "Next Screen"
    CommandButton Command3{*this, "Command3"};  // "Last (previous) Screen"
    CommandButton Command2{*this, "Command2"};  // "Cancel", answers Esc
};

}  // namespace kv
