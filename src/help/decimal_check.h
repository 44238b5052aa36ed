#pragma once
// The decimal-separator check and its warning window `frmComma`. The program reads and writes every
// number with a decimal point (.) whatever the locale, so its files and settings are never affected;
// but where the desktop's locale writes a comma, numbers that the user types or copies in the
// locale's form would be read wrongly (12,5 is read as 12). When the start-up notice closes and the
// locale's decimal separator is a comma, the warning explains this and how to change the setting,
// and offers to print itself or to stop the program at once.

#include <functional>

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
    "Kestrova always reads and writes its files and settings with a decimal point, so they are not affected.  "
    "But every number you type into this program must use a decimal point (.): a comma ends the number, so "
    "12,5 is read as 12."
    "\r\r"
    "Procedure to fix problem:"
    "\r\r"
    "1) Print this message by clicking on the 'Print' button below.  Then quit this program now by clicking on the "
    "'Stop Program Now' button below."
    "\r\r"
    "2) In your desktop's settings, open 'Region' (or 'Region & Language', 'Formats') and choose a format for "
    "numbers whose decimal symbol is a period (.), for example 'United Kingdom' or 'United States'.  Log out and "
    "back in."
    "\r\r"
    "3) Or start the program with the numbers setting of such a locale, for example from a terminal:  "
    "LC_NUMERIC=en_GB.UTF-8 kestrova";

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
    // "Cancel" closes the warning; "Stop Program Now" ends the program; "Print" prints the window's
    // image on one page and leaves it open.
    void Command1_Click(int index);

  private:
    void PrintWindow();

    Host& host_;
    FrmComma& f_;
    std::function<void()> stopProgram_;
};

}  // namespace kv
