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

// Puts the printer's orientation back as it was when this goes out of scope, after the document is
// ended: the page a fitted picture turned is its own, and the reports printed next come out in the
// orientation chosen for them.
class OrientationRestorer {
  public:
    explicit OrientationRestorer(Printer& printer) : printer_(printer), orientation_(printer.Orientation) {}
    ~OrientationRestorer();
    OrientationRestorer(const OrientationRestorer&) = delete;
    OrientationRestorer& operator=(const OrientationRestorer&) = delete;

  private:
    Printer& printer_;
    int orientation_;
};

}  // namespace kv
