/*
 * Shows a notice window whose content depends on NoticeMode. Mode 1 fills the caption and text
 * from a notice file in the install folder and sizes itself to the item count. Mode 4 shows a
 * small saving message with no button. The button, or losing activation outside the check, unloads
 * the window. Unloading in mode 1 runs a decimal-separator check, and checking_ stops the warning
 * it raises from unloading the window again.
 */
#include "help/print_screen.h"

#include <string>

#include "help/decimal_check.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

PrintScreen::PrintScreen(Host& host, std::filesystem::path installFolder)
    : Form(host, "PrintScreen"), installFolder_(std::move(installFolder)) {
    MinButton = false;
    MaxButton = false;
    BackColor = kWhite;
    SetFont(FontSpec{"MS Sans Serif", 8.25, true, false, false});
    Move(1395, 1455, 7155, 2685);
    Label1.Move(120, 120, 6855, 2055);
    Label1.WordWrap = true;
    Label1.BackStyle = 0;
    Command1.Caption = "OK  (click here or just press the <space bar> to clear this screen)";
    Command1.Move(480, 2280, 6255, 375);
    Command1.Default = true;
    Command1.OnClick = [this] { Unload(); };
    OnLoad = [this] { ShowNotice(); };
    // The warning that the check shows takes the activation while this window is still closing.
    OnDeactivate = [this] {
        if (!checking_) Unload();
    };
    OnUnload = [this](int&) { CheckDecimalSeparator(); };
    DecimalSeparator = LocaleDecimalSeparator;
}

void PrintScreen::CheckDecimalSeparator() {
    // Runs only in mode 1, and not again while its own warning is up.
    if (NoticeMode != 1 || checking_) return;
    const char separator = DecimalSeparator ? DecimalSeparator() : '.';
    // Nothing is shown unless SevenThirdsText gives, for this separator, text holding a comma.
    if (SevenThirdsText(separator).find(',') == std::string::npos) return;
    checking_ = true;
    if (ShowDecimalWarning) ShowDecimalWarning();
    checking_ = false;
}

void PrintScreen::ShowNotice() {
    // Every notice starts from the designed layout.
    Move(1395, 1455, 7155, 2685);
    Label1.Move(120, 120, 6855, 2055);
    Command1.Move(480, 2280, 6255, 375);
    Command1.Visible = true;
    Command1.Enabled = true;
    if (NoticeMode == 1) {
        // Each item gets 160 units. Were kNoticeLastItem 9, v is 1600, the label is 1700 high, the
        // button's top is 1840 and the window is 2785 high.
        const double v = (kNoticeLastItem + 1) * 160.0;
        Top = 7 * 60;
        Label1.Height = v + 100;
        Command1.Visible = true;
        Command1.Enabled = true;
        Command1.Top = v + 240;
        Height = v + 645 + 540;
        std::string items[kNoticeLastItem + 1];
        // A missing or unreadable notice file leaves the items empty.
        SkipOnFault([&] {
            const ResolvedPath path = ResolveRelative(installFolder_, "\\TEXT\\WARNING.TXT");
            if (path) {
                TextFileReader file = TextFileReader::Open(path.path);
                for (int i = 0; i <= kNoticeLastItem; ++i) {
                    // Reading stops at the first field that fails, and the later items stay empty.
                    if (!file.InputField(items[i])) break;
                }
            }
        });
        std::string text;
        // Item 0 is the caption and item 1 is not shown; each later item becomes a line ending in
        // CR LF.
        for (int i = 2; i <= kNoticeLastItem; ++i) text += items[i] + "\r\n";
        Caption = items[0];
        Label1.Caption = text;
    } else if (NoticeMode == 4) {
        Move(2500, 2000, 3500, 400);
        Caption = "Saving to Temporary File";
        Label1.Caption = "Saving to Temporary File.";
        Command1.Visible = false;
        Command1.Enabled = false;
    }
}

}  // namespace kv
