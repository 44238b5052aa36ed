// The report windows on the Qt host, offscreen: the results window filled from a roll sweep of an
// example suspension, the print options dialog, the ASCII export dialog, the comments window and
// the text viewer, each kept as a PNG beside the test executable for a person to look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "analysis/sweep_driver.h"
#include "example_app.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(ReportWindowsShotTest, ResultsAndItsDialogs) {
    // The example application must be seeded and opened before its model or windows are used.
    ExampleApp x("kv-report-shot");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    QtHost& host = x.host;
    Application& app = *x.app;
    Model& m = x.TheModel();
    const char* items[] = {" 0", " 2", " 0", "-3", "3", "1", " 0"};
    // Seven report settings are stored in order, and output channels 0 to 2 are selected. These
    // have to be in place before the sweep is computed.
    for (int i = 0; i < 7; ++i) m.sweep.ReportSettings[i] = items[i];
    for (int channel : {0, 1, 2}) m.sweep.ReportOutputsSelected[channel] = 1;
    std::int16_t points = 0, lines = 0;
    // The point and line counts come back through the two reference arguments. The test needs
    // exactly 7 sweep results.
    ComputeSweepData(app.Analyser(), m, host, kSweepReport, points, lines);
    ASSERT_EQ(m.sweep.SweepResultCount, 7);

    FrmDispGrid& results = app.Results().Form();
    // Window work runs inside host.Run. The results grid is filled and the window placed at the
    // origin, 13500 by 7500 twips, before the shot is kept.
    host.Run([&] {
        app.Results().FillResultsDisplay();
        results.WindowState = kWindowNormal;
        results.Move(0, 0, 13500, 7500);
    });
    KeepWindowShot(host, results, "results_window");
    EXPECT_EQ(results.GrdOut.TextMatrix(0, 0), "Roll");

    PrntOptns& options = app.PrintOptions().Form();
    // Clicking Print on the results window is what opens the options dialog. Each dialog is
    // unloaded after its shot, so the next window is shot on its own.
    host.Run([&] { results.cmdPrint.UserClick(); });
    KeepWindowShot(host, options, "print_options");
    EXPECT_EQ(host.WindowOf(options)->windowTitle().toStdString(), "Print Reports Options");
    ExpectShownAt(host, options.Frame3D1, 120, 0);
    host.Run([&] { options.Unload(); });

    FrmDispCmnts& comments = app.Comments().Form();
    // The comment is set before Load, so the first text box shows it.
    m.specs.TestComments = "Baseline setup for the spring meeting.";
    host.Run([&] {
        comments.Load();
        comments.Show();
    });
    KeepWindowShot(host, comments, "comments_window");
    EXPECT_EQ(host.WindowOf(comments)->windowTitle().toStdString(), "All Comments");
    ExpectShownAt(host, comments.Command1[0], 120, 1920);
    EXPECT_EQ(comments.Text1[0].Text(), "Baseline setup for the spring meeting.");
    host.Run([&] { comments.Unload(); });

    FileOptns& ascii = app.AsciiExport().Form();
    host.Run([&] {
        ascii.Load();
        ascii.Show();
    });
    KeepWindowShot(host, ascii, "ascii_export");
    EXPECT_EQ(host.WindowOf(ascii)->windowTitle().toStdString(), "Save as ASCII File");
    ExpectShownAt(host, ascii.Frame3D1, 120, 120);
    host.Run([&] { ascii.Unload(); });

    AnlsRprt& viewer = app.TextViewer();
    // The Readme menu item is what fills and titles the text viewer.
    host.Run([&] { app.Main().mnuReadme.OnClick(); });
    KeepWindowShot(host, viewer, "text_viewer");
    EXPECT_EQ(host.WindowOf(viewer)->windowTitle().toStdString(), "Readme.doc File");
    EXPECT_FALSE(viewer.Text1.Text().empty());
    host.Run([&] { viewer.Unload(); });
}

}  // namespace
}  // namespace kv::qt
