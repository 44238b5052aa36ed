// The pitman and idler arm tool on the Qt host, offscreen, opened from the spec grid of the main
// window with an example loaded: its table, its view buttons and its drawing with the edge
// captions. The window is kept as calc_menu_pitman.png beside the test executable for a person to
// look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFont>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "calcmenu/calc_menu.h"
#include "demo_form.h"
#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "platform/folders.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "shell/row_titles.h"
#include "window_shot.h"

namespace kv {
// The spec grid's row heights for the suspension (shell/spec_grid_layout.h, whose names clash with
// the reports' in one unit).
void LayOutSpecGrid(Model& m, Grid& grid);
}  // namespace kv

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(CalculatorShotTest, PitmanToolOpensFromTheGridAndDrawsTheArm) {
    test::App();
    QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    const fs::path data = fs::temp_directory_path() / ("kv-calculator-shot-" + std::to_string(::getpid()));
    fs::create_directories(data);
    SetDataFolder(data);
    const fs::path install(KV_DATA_DIR);
    ASSERT_TRUE(SeedExampleLibrary(install, data).ok);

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
    SetPointAxisLabels(m);
    LoadRowTitles(m, host, install);
    app->Window().StartUpDone = 1;
    f.WindowState = kWindowNormal;
    f.Move(0, 0, 15360, 10800);
    host.Run([&] { f.Show(); });
    host.SyncAll();

    // Centre-link steering, which shows the pitman's rows; its ball on the left side, then a click
    // in the type column of its axis rows.
    m.specs.SpecText[m.specs.SpecSectionStart[2] + 3] = "1";
    host.Run([&] { LayOutSpecGrid(m, f.Grid1); });
    m.specs.PointSpecText(0, 10, 3) = "12";
    m.specs.PointSpecText(0, 10, 4) = "8";
    m.specs.PointSpecText(0, 10, 5) = "3";
    host.Run([&] {
        f.Grid1.Row = 9;
        f.Grid1.Col = 1;
        m.session.GridClickMode = kGridClickType;
        f.Grid1.OnClick();
    });
    FrmCalcData* w = app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(m.session.CalcMenuMode, kCalcPitman);
    CalcMenu* menu = app->CalcMenuBehaviour();
    host.Run([&] {
        w->Combo1[1].ListIndex = 0;
        w->Combo1[2].ListIndex = 1;
        const char* in[] = {"5", "10", "20", "15", "5"};
        for (int k = 3; k <= 7; ++k) {
            w->CalcData[k].Text = in[k - 3];
            menu->CheckCalcInput(k);
        }
    });
    EXPECT_EQ(w->CalcOutData[0].Caption(), "12.43");
    KeepWindowShot(host, *w, "calc_menu_pitman");
    host.Run([&] { w->Command7[1].OnClick(); });
    EXPECT_EQ(w->Label6[4].Caption(), "Side View");
    KeepWindowShot(host, *w, "calc_menu_pitman_side");

    app.reset();
    SetDataFolder({});
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
}  // namespace kv::qt
