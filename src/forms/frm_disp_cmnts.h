#pragma once
// The comments window `frmDispCmnts` ("All Comments"): the current suspension's file name and its
// comments box, with OK and Cancel. The boxes of the second and third comment blocks lie below the
// window's edge and stay hidden. Controls with their designed names; the behaviour is in
// help/comments_window.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

// What a comments box takes from the keyboard: the same for every box, and for the main window's.
inline constexpr int kCommentsLimit = 2000;

class FrmDispCmnts : public Form {
  public:
    explicit FrmDispCmnts(Host& host);

    ControlArray<Label> Label1{*this, "Label1", 0, 2};
    ControlArray<Label> Label2{*this, "Label2", 0, 0};
    ControlArray<TextBox> Text1{*this, "Text1", 0, 2};
    ControlArray<CommandButton> Command1{*this, "Command1", {0, 2}};
};

}  // namespace kv
