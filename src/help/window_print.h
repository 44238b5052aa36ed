#pragma once
// Printing a small window as it stands on the screen.

#include <algorithm>

#include "platform/form.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "platform/run_fault.h"

namespace kv {

// Prints the window's picture at one and a half times its size, or as wide as the page when that is
// less. A printer that fails part way prints what it can; the window stays open.
inline void PrintWindowPicture(Host& host, Form& form) {
    SkipOnFault([&] {
        Printer& printer = host.SystemPrinter();
        const auto picture = host.CaptureForm(form);
        const double width = std::min(static_cast<double>(printer.ScaleWidth), form.Width * 1.5);
        const double height = width * form.Height / form.Width;
        printer.PaintPicture(picture, 0, 0, width, height);
        printer.EndDoc();
    });
}

}  // namespace kv
