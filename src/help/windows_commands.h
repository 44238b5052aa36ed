#pragma once
// The commands tutorial's behaviour over `FrmCmmdIntro`: the mock-up filled as designed at every
// load; its controls can be tried out but change nothing in the program; Cancel closes it.

#include "forms/frm_cmmd_intro.h"

namespace kv {

class WindowsCommands {
  public:
    explicit WindowsCommands(FrmCmmdIntro& form);
    WindowsCommands(const WindowsCommands&) = delete;
    WindowsCommands& operator=(const WindowsCommands&) = delete;

    // Loads the window afresh and shows it modally.
    void Show();
    void Form_Load();

  private:
    FrmCmmdIntro& form_;
};

}  // namespace kv
