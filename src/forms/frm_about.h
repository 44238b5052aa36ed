#pragma once
// The about window `frmAbout`: the program's picture, OK and Print, the maker's details with the
// program's name and version, and the maker's other products; captioned "About Kestrova", with no control box. The
// behaviour is in help/about_window.h.

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace kv {

class FrmAbout : public Form {
  public:
    explicit FrmAbout(Host& host);

    PictureBox Image1{*this, "Image1"};
    CommandButton cmdOK{*this, "cmdOK"};
    CommandButton SSCommand1{*this, "SSCommand1"};
    Label Panel3D1{*this, "Panel3D1"};
    Label Label1{Panel3D1, "Label1"};
    Label Label2{Panel3D1, "Label2"};
    Label Panel3D2{*this, "Panel3D2"};
    Label Label7{Panel3D2, "Label7"};
    Label Label8{Panel3D2, "Label8"};
};

}  // namespace kv
