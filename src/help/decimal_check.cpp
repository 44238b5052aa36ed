/*
 * Reads the locale's decimal separator, writes a sample number with it, and drives the three
 * buttons of the warning window.
 */
#include "help/decimal_check.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

#include "help/window_print.h"
#include "platform/conv.h"
#include "platform/printer.h"
#include "platform/run_fault.h"

namespace kv {

char LocaleDecimalSeparator() {
    try {
        // When the environment names a locale that is not installed, the constructor throws
        // runtime_error and '.' is returned.
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

std::string SevenThirdsText(char separator) {
    std::string text = Format(7.0 / 3.0, "##.000");
    // Every '.' that Format wrote is swapped, so with ',' the text 2.333 reads 2,333.
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

CommaWindow::CommaWindow(Host& host, FrmComma& form, std::function<void()> stopProgram)
    : host_(host), f_(form), stopProgram_(std::move(stopProgram)) {
    f_.OnLoad = [this] { f_.Label1.Caption = kDecimalCommaText; };
    f_.Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { Command1_Click(b.Index()); }; });
}

void CommaWindow::Open() {
    // Unloading first makes each Open load the window afresh.
    f_.Unload();
    f_.Load();
    f_.Show(ShowMode::Modal);
}

void CommaWindow::Command1_Click(int index) {
    switch (index) {
        case 0: f_.Unload(); break;
        case 1:
            // The warning is unloaded before the program is stopped; with no stopProgram set, Stop
            // only closes it.
            f_.Unload();
            if (stopProgram_) stopProgram_();
            break;
        case 2: PrintWindow(); break;
        default: break;
    }
}

void CommaWindow::PrintWindow() { PrintWindowPicture(host_, f_); }

}  // namespace kv
