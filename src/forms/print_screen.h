#pragma once
// The notice window `PrintScreen`: the notice text and the OK button, which also answers the space
// bar. No minimise or maximise box. The behaviour is in help/notice_window.h.

#include "platform/basic_controls.h"
#include "platform/form.h"

namespace kv {

class PrintScreen : public Form {
  public:
    explicit PrintScreen(Host& host);

    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};

    // Puts the window, the text and OK back where they were designed; OK shown and enabled.
    void DesignedLayout();
};

}  // namespace kv
