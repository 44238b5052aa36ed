// The tip window and the notice window: the answer to a tip, and the two notices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "help/frm_intro_help.h"
#include "help/print_screen.h"
#include "model/model.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(HelpWindowsTest, TipAnswersAreRecorded) {
    ScriptedHost host;
    auto model = std::make_unique<Model>();
    Session& s = model->session;
    FrmIntroHelp tip(host, *model);
    for (int ticked : {0, 1}) {
        s.TipNumber = 23;
        host.ExpectModal("frmIntroHelp", [&](Form&) {
            EXPECT_EQ(tip.Caption(), "Kestrova v1.1 Tip");
            EXPECT_EQ(tip.Left(), 2000);
            EXPECT_EQ(tip.Top(), 1400);
            EXPECT_EQ(tip.Width(), 4680 + 200);
            EXPECT_EQ(tip.Height(), 2640 - 600);
            EXPECT_EQ(tip.Label1.Width(), 4095 + 600);
            EXPECT_EQ(tip.Command1[0].Top(), 2160 - 600);
            EXPECT_FALSE(tip.Command1[1].Visible());
            EXPECT_EQ(tip.Check1.Value(), 0);
            tip.Command1[2].UserClick();  // Help: a message, and the tip stays
            EXPECT_TRUE(tip.Loaded());
            tip.Check1.Value = ticked;
            tip.Command1[0].UserClick();
        });
        host.ExpectMessage(kTipHelpText, MsgAnswer::Ok);
        tip.Show(ShowMode::Modal);
        EXPECT_FALSE(tip.Loaded());
        EXPECT_EQ(s.TipShown[23], ticked == 1 ? 2 : 1);
    }
    // The next tip starts from the designed layout again.
    s.TipNumber = 2;
    host.ExpectModal("frmIntroHelp", [&](Form&) {
        EXPECT_EQ(tip.Caption(), "Important Suspension File Options");
        EXPECT_EQ(tip.Width(), 4680);
        EXPECT_EQ(tip.Height(), 2640);
        tip.Command1[0].UserClick();
    });
    tip.Show(ShowMode::Modal);
    EXPECT_TRUE(host.Problems().empty());
}

TEST(HelpWindowsTest, StartUpAndAutoSaveNotices) {
    const fs::path install = fs::temp_directory_path() / ("kv-notice-" + std::to_string(::getpid()));
    fs::create_directories(install / "text");
    {
        std::ofstream out(install / "text" / "warning.txt", std::ios::binary);
        out << "\"Notice, please\"\r\nunused\r\nline one, with a comma\r\n\"line two, quoted\"\r\n";
    }
    ScriptedHost host;
    PrintScreen notice(host, install);
    notice.NoticeMode = 1;
    notice.Load();
    EXPECT_EQ(notice.Caption(), "Notice, please");
    // A comma splits a line in two; the missing items give empty lines.
    std::string expected = "line one\r\nwith a comma\r\nline two, quoted\r\n";
    for (int i = 5; i <= 17; ++i) expected += "\r\n";
    EXPECT_EQ(notice.Label1.Caption(), expected);
    EXPECT_EQ(notice.Top(), 420);
    EXPECT_EQ(notice.Height(), 4065);
    EXPECT_EQ(notice.Command1.Top(), 3120);
    EXPECT_TRUE(notice.Command1.Visible());
    notice.Command1.UserClick();
    EXPECT_FALSE(notice.Loaded());

    notice.NoticeMode = 4;
    notice.Show();
    EXPECT_EQ(notice.Caption(), "Saving to Temporary File");
    EXPECT_EQ(notice.Label1.Caption(), "Saving to Temporary File.");
    EXPECT_FALSE(notice.Command1.Visible());
    EXPECT_EQ(notice.Width(), 3500);
    EXPECT_EQ(notice.Left(), 2500);
    notice.Unload();

    // A missing notice file: an empty caption and text, with OK.
    fs::remove_all(install);
    notice.NoticeMode = 1;
    notice.Load();
    EXPECT_EQ(notice.Caption(), "");
    EXPECT_EQ(notice.Left(), 1395);
    EXPECT_TRUE(notice.Command1.Visible());
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv
