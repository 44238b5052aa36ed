#pragma once
// The text viewer `AnlsRprt`, in its least form: a window that shows the text put into its text
// box `Text1`, with `TextViewerMode` saying what it shows (-2 the feature list) and `NoticeReshow`
// (0 keeps the notice window from coming back when the viewer is activated). The text wraps at
// the box's width under its vertical scroll bar; "Cancel" (also the Escape key) closes the window.

#include <cstdint>

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

inline constexpr std::int16_t kViewerFeatureList = -2;

class AnlsRprt : public Form {
  public:
    explicit AnlsRprt(Host& host);

    TextBox Text1{*this, "Text1"};
    ControlArray<CommandButton> Command1{*this, "Command1", {1}};  // 1 "Cancel"

    std::int16_t TextViewerMode = 0;
    std::int16_t NoticeReshow = 0;
};

}  // namespace kv
