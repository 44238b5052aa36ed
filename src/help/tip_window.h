#pragma once
// The first-use tips over `FrmIntroHelp`: one numbered tip with its text, its place and size and,
// for a few tips, dark blue pointer lines towards the control it talks about; "Don't show this
// again", and Help on how tips come back. A window asks for tip n when `TipShown`(n) is 0 by setting
// `TipNumber` and calling FirstUseTips::Show. A tip counts as shown in this run (`TipShown` 1) from
// the moment it is up, however it goes; OK records the answer (1, or 2 never again) and is the only
// way out.
//
// A tip is shown beside the window the person works in and never takes the keyboard from it: the
// window that asked stays active, the box with the focus keeps it, and what is typed while the tip
// is up lands where it is typed. The command that asked for it goes on at once; the tip stays until
// its OK is clicked.

#include <cstdint>
#include <functional>
#include <string>

#include "forms/frm_intro_help.h"
#include "model/model.h"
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

// Help's message for tips 6 and 7, which are asked for each time their problem comes up.
inline constexpr const char* kRepeatingTipHelpText =
    "This message WILL display each time this problem is encountered calculating performance."
    "\r\r"
    "Click on 'Don't show this again' and then on 'OK' to never show this message again until you restart the "
    "program."
    "\r\r"
    "You can also stop this message from appearing by Clicking on 'Preferences' at the Main Screen and then "
    "selecting 'Experienced User', or by changing the RPM range for calculations to avoid RPMs where this problem "
    "occurs."
    "\r\r"
    "You can restart the displaying of these help tips by clicking on 'Preferences' at the top of the Main Screen "
    "and then clicking on 'Restart Displaying Help Tips'.";

// The tips this window holds, in order.
inline constexpr int kTipNumbers[] = {0, 2, 5, 6, 7, 8, 9, 10, 11, 14, 18, 19, 20, 21, 23, 24, 25, 28, 29};

// The text of a tip; empty for a tip this window does not hold. Tip 18 names `CurrentFileName` and
// tip 21 holds `MsgNewSuspension`.
std::string TipText(const Model& model, int tip);

class FirstUseTips {
  public:
    // The form's load handler and buttons are bound to this object.
    FirstUseTips(Model& model, FrmIntroHelp& form);
    FirstUseTips(const FirstUseTips&) = delete;
    FirstUseTips& operator=(const FirstUseTips&) = delete;

    // Shows tip `TipNumber` beside the active window, without taking the focus, and returns at
    // once. Nothing is shown for a tip without a text, nor for one this run has shown already
    // (`TipShown` not 0). A tip still up goes first, as when withdrawn (it stays shown for this
    // run). False when none is shown. `whenGone` runs once the tip shown goes (its OK): the asking
    // window takes back what it showed beside the tip.
    bool Show(std::function<void()> whenGone = {});
    // Takes tip `tip` down when it is the one up, as its OK would but with no answer recorded (it
    // stays shown for this run): the person has done what it tells by another way.
    void Withdraw(std::int16_t tip);
    // `ShowTip`: lays the window out for `TipNumber` (the load handler) and counts the tip as shown.
    void ShowTip();
    // `RecordTipAnswer`: OK records the answer and unloads; Help explains how tips come back.
    void RecordTipAnswer(int index);

  private:
    Model& m_;
    FrmIntroHelp& f_;
    // The tip on the screen (`TipNumber` when it came up).
    std::int16_t shown_ = 0;
    // What the asking window does once the tip on the screen goes.
    std::function<void()> when_gone_;
};

}  // namespace kv
