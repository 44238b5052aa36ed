#pragma once
// The first-use tip window `frmIntroHelp`, in its least form: the tips that the main window asks
// for, with their text, place and size, "Don't show this again" and the answer recorded in
// `TipShown`. A window asks for tip n by setting `TipNumber` and showing this window modal.

#include <string>

#include "model/model.h"
#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

inline constexpr const char* kTipHelpText =
    "This message will not display again until you restart the program just by clicking on 'OK'."
    "\r\r"
    "Click on 'Don't show this again' and then on 'OK' to never show this message again, even when you restart "
    "the program."
    "\r\r"
    "You can restart the displaying of these help tips by clicking on 'Preferences' at the top of the Main Screen "
    "and then clicking on 'Restart Displaying Help Tips'.";

// The text of a tip; empty for a tip this window does not hold.
std::string TipText(const Session& session, int tip);

class FrmIntroHelp : public Form {
  public:
    FrmIntroHelp(Host& host, Model& model);

    Label Label1{*this, "Label1"};
    CheckBox Check1{*this, "Check1"};                               // "Don't show this again"
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 2};  // "OK", "No" (never shown), "Help"

    // `ShowTip`: lays the window out for `TipNumber` (the load handler).
    void ShowTip();
    // `RecordTipAnswer`: OK records the answer and unloads; Help explains how tips come back.
    void RecordTipAnswer(int index);

  private:
    Model& model_;
};

}  // namespace kv
