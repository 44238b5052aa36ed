// The vehicle-specs window over the main window on the Qt host, offscreen, with an example
// suspension: a changed wheelbase and CG height reach the main window's results when the window
// closes. The window is kept as a PNG beside the test executable (vehicle_specs.png).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "demo_form.h"
#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "platform/folders.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "shell/row_titles.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

std::string GridText(const FrmMain& f) {
    std::string text;
    for (int row = 0; row < f.Grid1.Rows(); ++row) {
        for (int col = 0; col < f.Grid1.Cols(); ++col) text += f.Grid1.TextMatrix(row, col) + "|";
        text += "\n";
    }
    return text;
}

TEST(VehicleSpecsWindowQtTest, ChangedSpecsReachTheMainWindowsResults) {
    test::App();
    QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    const fs::path data = fs::temp_directory_path() / ("kv-head-" + std::to_string(::getpid()));
    fs::create_directories(data);
    SetDataFolder(data);
    const fs::path install(KV_DATA_DIR);
    ASSERT_TRUE(SeedExampleLibrary(install, data).ok);
    {
        QtHost host;
        auto app = std::make_unique<Application>(host, install, data);
        Model& m = app->TheModel();
        FrmMain& f = app->Main();
        m.prefs.ProgramFolder = data.string();
        m.session.TargetPath = "EXAMPLES\\Double A-Arm Front";
        std::int16_t mode = kOpenLibrary;
        FileContext ctx = app->Window().Files();
        OpenTestFile(ctx, mode);
        ASSERT_EQ(m.session.FileOpenFailed, 0);
        m.session.SuspensionLoaded = 1;
        m.session.TipShown[23] = 2;
        m.session.TipShown[28] = 2;
        SetPointAxisLabels(m);
        LoadRowTitles(m, host, install);
        app->Window().StartUpDone = 1;
        f.Move(0, 0, 15360, 10800);
        host.Run([&] { f.Show(); });
        host.SyncAll();
        const std::string before = GridText(f);

        FrmHead& head = app->VehicleSpecsForm();
        host.Run([&] { f.mnuVehicle.OnClick(); });
        host.SyncAll();
        ASSERT_TRUE(head.Loaded());
        QWidget* window = host.WindowOf(head);
        ASSERT_NE(window, nullptr);
        const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
        EXPECT_TRUE(window->grab().toImage().save(QString::fromStdString((folder / "vehicle_specs.png").string())));

        host.Run([&] {
            head.SpecData[0].UserFocus();
            head.SpecData[0].UserEdit("14");
            head.SpecData[2].UserFocus();
            head.SpecData[2].UserEdit("92");
            head.Command2[1].UserFocus();
            head.mnuBack.UserClick();
        });
        host.SyncAll();
        EXPECT_FALSE(head.Loaded());
        EXPECT_EQ(m.specs.SpecText[32], "92");
        EXPECT_EQ(m.specs.SpecsChanged, 1);
        EXPECT_NE(GridText(f), before);
        app.reset();
    }
    SetDataFolder({});
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
}  // namespace kv::qt
