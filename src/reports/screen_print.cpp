/*
 * Prints a picture of the main window as large as the page allows: the host captures the window,
 * `PrintPictureFitted` turns and scales it, and `OrientationRestorer` puts the orientation back
 * when the job ends.
 */
#include "reports/screen_print.h"

#include <cmath>

#include "platform/canvas.h"
#include "platform/run_fault.h"

namespace kv {

std::shared_ptr<const PictureObject> CaptureDesktop(Host& host, const Form& mainWindow) {
    return host.CaptureForm(mainWindow);
}

void PrintPictureFitted(Printer& printer, const std::shared_ptr<const PictureObject>& picture) {
    if (!picture) return;
    const double width = picture->widthHiMetric;
    const double height = picture->heightHiMetric;
    printer.Orientation = std::floor(height + 0.5) >= width ? kPortrait : kLandscape;
    if (width <= 0 || height <= 0) return;
    const double ratio = width / height;
    const int mode = printer.ScaleMode;
    const double wp = printer.ScaleX(printer.ScaleWidth, mode, kScaleHiMetric);
    const double hp = printer.ScaleY(printer.ScaleHeight, mode, kScaleHiMetric);
    double printedWidth = wp;
    double printedHeight = wp / ratio;
    // A picture relatively taller than the page fills its height. On a 1000 by 1500 page, a 1000
    // by 2000 picture prints 750 by 1500, and a 2000 by 1000 picture fills the width at 1000 by
    // 500.
    if (ratio < wp / hp) {
        printedHeight = hp;
        printedWidth = hp * ratio;
    }
    printer.PaintPicture(picture, 0, 0, printer.ScaleX(printedWidth, kScaleHiMetric, mode),
                         printer.ScaleY(printedHeight, kScaleHiMetric, mode));
}

OrientationRestorer::~OrientationRestorer() {
    SkipOnFault([this] { printer_.Orientation = orientation_; });
}

}  // namespace kv
