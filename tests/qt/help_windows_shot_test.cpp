// The history window, the about window, the commands tutorial and the drive search on the Qt host,
// offscreen, each kept as a PNG beside the test executable for a person to look at, and each checked
// for what a person sees there: its caption, its controls in their places, its texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFontMetrics>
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
        QWidget* historyWindow = host.WindowOf(history);
        ASSERT_NE(historyWindow, nullptr);
        EXPECT_EQ(historyWindow->windowTitle().toStdString(), "Test History");
        EXPECT_EQ(history.Grid1.TextMatrix(1, 0), "/examples/trailing arm rear");
        // The grid fills the window down to the instruction line under it.
        ExpectShownAt(host, history.Grid1, 0, 0);
        QWidget* grid = host.WidgetOf(history.Grid1);
        QWidget* line = host.WidgetOf(history.Label1);
        ASSERT_TRUE(grid != nullptr && line != nullptr);
        EXPECT_TRUE(line->isVisible());
        EXPECT_GE(line->y(), grid->y() + grid->height() - 1);
        // Every heading is wide enough to be read whole in its column.
        const QFontMetrics metrics(grid->font());
        for (int col = 0; col < kHistoryGridCols; ++col) {
            const std::string heading = history.Grid1.TextMatrix(0, col);
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(heading)), history.Grid1.ColWidth(col) / 15)
                << heading;
        }
        EXPECT_EQ(history.Grid1.TextMatrix(0, 5), "C.G. Ht Code at % Frt Braking");
        host.Run([&] { history.Unload(); });

        host.Run([&] { app.Main().mnuAbout.OnClick(); });
        KeepWindowShot(host, app.AboutForm(), "about_window");
        EXPECT_EQ(app.AboutForm().Label2.Caption(), "Kestrova v1.1");
        ExpectShownAt(host, app.AboutForm().cmdOK, 120, 1680);
        // Its title, where the window system shows one, names it.
        ASSERT_NE(host.WindowOf(app.AboutForm()), nullptr);
        EXPECT_EQ(host.WindowOf(app.AboutForm())->windowTitle().toStdString(), "About Kestrova");
        host.Run([&] { app.AboutForm().Unload(); });

        FrmCmmdIntro& commands = app.CommandsForm();
        host.Run([&] {
            commands.Load();
            commands.Show();
        });
        KeepWindowShot(host, commands, "commands_window");
        EXPECT_EQ(host.WindowOf(commands)->windowTitle().toStdString(), "Summary of Windows Commands");
        ExpectShownAt(host, commands.Frame3D3, 1440, 720);
        ExpectShownAt(host, commands.Command2, 120, 5520);
        host.Run([&] { commands.Unload(); });

        FrmSeek& seek = app.SeekForm();
        m.session.SeekFileName = "evince";
        host.Run([&] {
            seek.Load();
            seek.Show();
        });
        KeepWindowShot(host, seek, "drive_search");
        EXPECT_EQ(host.WindowOf(seek)->windowTitle().toStdString(), "File Seek");
        ExpectShownAt(host, seek.Command1[0], 120, 2880);
        EXPECT_EQ(seek.Command1[0].Caption(), "Search");
        host.Run([&] { seek.Unload(); });
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
}  // namespace kv::qt
