#pragma once
// The about window's behaviour over `FrmAbout`: its picture, closing on OK or a click on the
// window, and printing an image of itself.

#include "forms/frm_about.h"
#include "platform/host.h"

namespace kv {

class AboutWindow {
  public:
    AboutWindow(Host& host, FrmAbout& form);
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    // Loads and shows the window without waiting.
    void Open();
    // Prints the window's image on one page, as wide as the page allows, and ends the document.
    void PrintWindow();

  private:
    void DrawPicture();

    Host& host_;
    FrmAbout& form_;
};

}  // namespace kv
