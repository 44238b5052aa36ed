#include "help/notice_window.h"

#include <string>

#include "help/decimal_check.h"
#include "platform/host.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

Notices::Notices(PrintScreen& form, std::filesystem::path installFolder)
    : f_(form), installFolder_(std::move(installFolder)) {
    f_.Command1.OnClick = [this] { f_.Unload(); };
    f_.OnLoad = [this] { ShowNotice(); };
    // The warning that the check shows takes the activation while this window is still closing.
    f_.OnDeactivate = [this] {
        if (!checking_) f_.Unload();
    };
    f_.OnUnload = [this](int&) { CheckDecimalSeparator(); };
    DecimalSeparator = LocaleDecimalSeparator;
}

namespace {

// The items of the notice file; a missing file leaves them empty. Throws DamagedInstallation.
void ReadNoticeItems(const std::filesystem::path& installFolder, std::string (&items)[kNoticeLastItem + 1]) {
    SkipOnFault([&] {
        TextFileReader file =
            TextFileReader::OpenInstallationText(installFolder, "\\TEXT\\WARNING.TXT", kInstallationTextKind);
        for (int i = 0; i <= kNoticeLastItem; ++i) {
            if (!file.InputField(items[i])) break;
        }
    });
}

}  // namespace

void Notices::Open(std::int16_t mode) {
    f_.Unload();
    NoticeMode = mode;
    if (mode == 1) {
        std::string items[kNoticeLastItem + 1];
        try {
            ReadNoticeItems(installFolder_, items);
        } catch (const DamagedInstallation& damaged) {
            f_.AppHost().MsgBox(damaged.what(), MsgButtons::OkOnly, MsgIcon::Critical);
            CheckDecimalSeparator();
            return;
        }
    }
    f_.Show(mode == 1 ? ShowMode::Modal : ShowMode::Modeless);
}

void Notices::ShowNotice() {
    // Every notice starts from the designed layout.
    f_.DesignedLayout();
    if (NoticeMode == 1) {
        const double v = (kNoticeLastItem + 1) * 160.0;
        f_.Top = 7 * 60;
        f_.Label1.Height = v + 100;
        f_.Command1.Top = v + 240;
        f_.Height = v + 645 + 540;
        std::string items[kNoticeLastItem + 1];
        // A missing notice file leaves the items empty; a damaged one was said by Open, and one
        // damaged since it was opened shows as a missing one.
        try {
            ReadNoticeItems(installFolder_, items);
        } catch (const DamagedInstallation&) {
            for (std::string& item : items) item.clear();
        }
        std::string text;
        for (int i = 2; i <= kNoticeLastItem; ++i) text += items[i] + "\r\n";
        f_.Caption = items[0];
        f_.Label1.Caption = text;
    } else if (NoticeMode == 4) {
        f_.Move(2500, 2000, 3500, 400);
        f_.Caption = "Saving to Temporary File";
        f_.Label1.Caption = "Saving to Temporary File.";
        f_.Command1.Visible = false;
        f_.Command1.Enabled = false;
    }
}

void Notices::CheckDecimalSeparator() {
    if (NoticeMode != 1 || checking_) return;
    const char separator = DecimalSeparator ? DecimalSeparator() : '.';
    if (SevenThirdsText(separator).find(',') == std::string::npos) return;
    checking_ = true;
    if (ShowDecimalWarning) ShowDecimalWarning();
    checking_ = false;
}

}  // namespace kv
