#pragma once
// The notice window's behaviour over `PrintScreen`: the start-up notice read from the
// installation's notice file "TEXT\WARNING.TXT" (shown modal), or the one-line notice "Saving to
// Temporary File" while the main window writes its working copy (shown without waiting, unloaded by
// the main window). The window unloads itself on OK and when it loses the activation. Closing the
// start-up notice checks the locale's decimal separator and, when it is a comma, shows the
// decimal-comma warning.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "forms/print_screen.h"

namespace kv {

// The notice file's items: the caption, one unused item, then the notice's 16 lines.
inline constexpr int kNoticeLastItem = 17;

class Notices {
  public:
    // The form's load, unload, OK and deactivation handlers are bound to this object.
    Notices(PrintScreen& form, std::filesystem::path installFolder);
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    // 1 the start-up notice, 4 the auto-save notice; set before the window is shown.
    std::int16_t NoticeMode = 0;
    // The locale's decimal separator (the environment's, unless a test gives its own).
    std::function<char()> DecimalSeparator;
    // Shows the decimal-comma warning `frmComma` modal.
    std::function<void()> ShowDecimalWarning;

    // Shows the notice of `mode` (`NoticeMode`): the start-up notice modal, the auto-save notice
    // without waiting. A start-up notice file that is there but cannot be used (its name refused as
    // well) is the installation's damage: it is said, with the file's name, in place of the notice,
    // and the check that follows the notice runs all the same.
    void Open(std::int16_t mode);
    // `ShowNotice`: lays the window out for `NoticeMode` and fills it (the load handler). A missing
    // notice file gives an empty caption and text; missing items give empty lines.
    void ShowNotice();
    // `CheckDecimalSeparator` (the unload handler): for the start-up notice only, 7 / 3 written
    // with "##.000" in the locale's form; when that holds a comma the warning is shown.
    void CheckDecimalSeparator();

  private:
    PrintScreen& f_;
    std::filesystem::path installFolder_;
    bool checking_ = false;
};

}  // namespace kv
