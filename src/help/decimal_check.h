#pragma once
// The decimal-separator check and its warning window `frmComma`. The program reads and writes every
// number with a decimal point (.) whatever the locale: its files, settings and history are never
// affected, and a number typed with a comma is refused with a message that says the decimal point
// is ".". Where the desktop's locale writes a comma, its user is the one likely to type one; so
// when the start-up notice closes and the locale's decimal separator is a comma, the warning says
// how the program reads numbers (nothing needs changing, and the program need not stop), and
// offers to print itself or, as designed, to stop the program at once.

#include <functional>
#include <string>

#include "forms/frm_comma.h"
#include "platform/host.h"

namespace kv {

inline constexpr const char* kDecimalCommaText =
    "Your computer system is set to use commas (,) where decimal points (.) are typically used in numbers."
    "\r\r"
    "    Numbers should be displayed     123.45"
    "\r\r"
    "    Your computer displays              123,45"
    "\r\r"
    "Kestrova does not use this setting.  It always reads and writes numbers with a decimal point (.), in its "
    "files, its settings and the History Log alike, so none of them is read back wrongly.  You do not need to "
    "change the setting, nor to stop the program."
    "\r\r"
    "Type every number with a decimal point:  12.5, not 12,5.  A number typed with a comma is refused, with a "
    "message that says the decimal point is \".\"."
    "\r\r"
    "Click on 'Continue' to go on.  'Print' prints this message.";

// The decimal separator of the user's locale, as the environment (LC_ALL, LC_NUMERIC, LANG) names
// it; "." when that locale is not installed.
char LocaleDecimalSeparator();

// 7 / 3 written with the mask "##.000" and `separator` in place of the decimal point.
std::string SevenThirdsText(char separator);

class CommaWindow {
  public:
    // `stopProgram` ends the program at once, without its exit questions and without saving.
    CommaWindow(Host& host, FrmComma& form, std::function<void()> stopProgram);
    CommaWindow(const CommaWindow&) = delete;
    CommaWindow& operator=(const CommaWindow&) = delete;

    // Loads the warning and shows it modal.
    void Open();
    // "Continue" closes the warning; "Stop Program Now" ends the program; "Print" prints the window's
    // image on one page and leaves it open.
    void Command1_Click(int index);

  private:
    void PrintWindow();

    Host& host_;
    FrmComma& f_;
    std::function<void()> stopProgram_;
};

}  // namespace kv
