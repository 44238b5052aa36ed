#pragma once
// The ASCII export dialog `FileOptns` ("Save as ASCII File"): the three layout options, the file
// name and the save and cancel buttons. Controls with their designed names; the behaviour is in
// reports/ascii_export.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

inline constexpr int kAsciiComma = 0;
inline constexpr int kAsciiIncludeText = 1;
inline constexpr int kAsciiColumns = 2;

class FileOptns : public Form {
  public:
    explicit FileOptns(Host& host);

    Frame Frame3D1{*this, "Frame3D1"};
    ControlArray<CheckBox> Check3D1{Frame3D1, "Check3D1", 0, 2};
    Frame Panel3D1{*this, "Panel3D1"};
    TextBox Text1{Panel3D1, "Text1"};
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 1};
    Frame Tip{*this, "Tip"};
    Label Label1{Tip, "Label1"};
};

}  // namespace kv
