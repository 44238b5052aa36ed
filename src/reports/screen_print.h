#pragma once
// The screen print: a picture of what the user sees, printed as large as the page allows.
//
// A grab of the whole desktop is refused on many Linux displays (Wayland compositors among them),
// so `CaptureDesktop` takes the main window as it looks on the screen, which is what the screen
// print is for.

#include <memory>

#include "platform/display_list.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/printer.h"

namespace kv {

// A picture of the main window as it is on the screen now.
std::shared_ptr<const PictureObject> CaptureDesktop(Host& host, const Form& mainWindow);

// Turns the page to the picture's shape (portrait when it is at least as tall as wide) and draws it
// at the top left of the printable area, filling its width or its height as the aspect ratios
// allow. The document is not ended.
void PrintPictureFitted(Printer& printer, const std::shared_ptr<const PictureObject>& picture);

}  // namespace kv
