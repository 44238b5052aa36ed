// The history window, the about window, the commands tutorial and the drive search on the Qt host,
// offscreen, each kept as a PNG beside the test executable for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <string>

#include "demo_form.h"
#include "files/example_library.h"
#include "files/history_log.h"
#include "platform/folders.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(HelpWindowsShotTest, HistoryAboutCommandsAndSearch) {
    test::App();
    const fs::path data = fs::temp_directory_path() / ("kv-help-shot-" + std::to_string(::getpid()));
    fs::create_directories(data);
    const fs::path install(KV_DATA_DIR);
    {
        QtHost host;
        Application app(host, install, data);
        Model& m = app.TheModel();
        m.prefs.ProgramFolder = data.string();
        m.history.CfmCorrectionPressure = 28;
        m.session.GridNumberFormat = "#####.0";
        const char* names[] = {"Double A-Arm Front", "Strut Front", "Four-Link Rear", "Trailing Arm Rear"};
        for (const char* name : names) {
            m.specs.CurrentFilePath = (data / "3D-Data" / "EXAMPLES" / name).string();
            m.specs.SpecText[30] = "2";
            m.specs.SpecText[31] = ".45";
            m.specs.SpecText[50] = "3";
            PushCurrentToHistory(m, kPushAddForComparison);
        }
        PushCurrentToHistory(m, kPushRefreshCurrent);
        m.history.HistorySaveMark[2] = 1;

        FrmHistory& history = app.HistoryLog().Form();
        host.Run([&] { app.HistoryLog().Open(); });
        KeepWindowShot(host, history, "history_window");
        EXPECT_EQ(history.Grid1.TextMatrix(1, 0), "/examples/trailing arm rear");
        host.Run([&] { history.Unload(); });

        host.Run([&] { app.Main().mnuAbout.OnClick(); });
        KeepWindowShot(host, app.AboutForm(), "about_window");
        host.Run([&] { app.AboutForm().Unload(); });

        FrmCmmdIntro& commands = app.CommandsForm();
        host.Run([&] {
            commands.Load();
            commands.Show();
        });
        KeepWindowShot(host, commands, "commands_window");
        host.Run([&] { commands.Unload(); });

        FrmSeek& seek = app.SeekForm();
        m.session.SeekFileName = "evince";
        host.Run([&] {
            seek.Load();
            seek.Show();
        });
        KeepWindowShot(host, seek, "drive_search");
        host.Run([&] { seek.Unload(); });
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
}  // namespace kv::qt
