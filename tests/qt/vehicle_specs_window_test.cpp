// The vehicle-specs window over the main window on the Qt host, offscreen, with an example
// suspension: a changed wheelbase and CG height reach the main window's results when the window
// closes. The window is kept as a PNG beside the test executable (vehicle_specs.png).
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "example_app.h"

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
    ExampleApp x("kv-head");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    x.TheModel().session.TipShown[28] = 2;
    x.ShowMain();
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    auto& app = x.app;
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
}

}  // namespace
}  // namespace kv::qt
