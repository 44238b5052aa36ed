// The whole program's main window on the Qt host, offscreen, with an example suspension loaded:
// each view is shown by a click on its tab, and the window is kept as a PNG beside the test
// executable (main_window_front.png, _side, _top, _none) for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <iostream>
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

// The share of the image's pixels with colour `rgb` inside `rect`.
int CountColour(const QImage& image, const QRect& rect, QRgb rgb) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == rgb) ++n;
        }
    }
    return n;
}

TEST(MainWindowShotTest, EachViewOfAnExampleSuspension) {
    test::App();
    QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    const fs::path data = fs::temp_directory_path() / ("kv-shot-" + std::to_string(::getpid()));
    fs::create_directories(data);
    SetDataFolder(data);
    const fs::path install(KV_DATA_DIR);
    ASSERT_TRUE(SeedExampleLibrary(install, data).ok);

    QtHost host;
    auto app = std::make_unique<Application>(host, install, data);
    Model& m = app->TheModel();
    FrmMain& f = app->Main();
    // The start without its questions: the example is the suspension of the last run.
    m.prefs.ProgramFolder = data.string();
    m.session.TargetPath = "EXAMPLES\\Double A-Arm Front";
    std::int16_t mode = kOpenLibrary;
    FileContext ctx = app->Window().Files();
    OpenTestFile(ctx, mode);
    ASSERT_EQ(m.session.FileOpenFailed, 0);
    m.session.SuspensionLoaded = 1;
    m.session.TipShown[23] = 2;
    // What the start-up's settings stage does once the preferences are known.
    SetPointAxisLabels(m);
    LoadRowTitles(m, host, install);
    app->Window().StartUpDone = 1;
    f.WindowState = kWindowNormal;
    f.Move(0, 0, 15360, 10800);
    host.Run([&] { f.Show(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(f);
    ASSERT_NE(window, nullptr);

    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const char* names[] = {"front", "side", "top", "none"};
    for (int view = 0; view <= 3; ++view) {
        SCOPED_TRACE(names[view]);
        host.Run([&] { f.Label1[view].UserClick(); });
        host.SyncAll();
        const QImage image = window->grab().toImage();
        const fs::path file = folder / (std::string("main_window_") + names[view] + ".png");
        ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
        std::cout << "kept " << file.string() << "\n";

        EXPECT_EQ(m.session.ViewMode, view);
        EXPECT_EQ(f.Label1[view].ForeColor(), QBColor(0));
        // The drawing: the right side in light blue and the left side in light red, inside the picture.
        QWidget* picture = host.WidgetOf(f.Picture1);
        ASSERT_NE(picture, nullptr);
        if (view == 3) {
            EXPECT_FALSE(picture->isVisible());
            continue;
        }
        ASSERT_TRUE(picture->isVisible());
        const QRect area(picture->mapTo(window, QPoint(0, 0)), picture->size());
        EXPECT_GT(CountColour(image, area, QBColor(9)), 50);
        if (view != 1) {
            EXPECT_GT(CountColour(image, area, QBColor(12)), 50);
        }
        // The grid shows the example's first point.
        EXPECT_EQ(f.Grid1.TextMatrix(1, 2), m.specs.PointSpecText(0, 0, 0));
    }
    EXPECT_EQ(f.Label10[12].Caption(), "Gain based on 1\" Dive.");

    app.reset();
    SetDataFolder({});
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
}  // namespace kv::qt
