// The playback panel of the main window on the Qt host, offscreen, drawn from a fifteen-field data
// file of an oval lap: prepared as an animation start prepares it, then drawn for one sample. The
// panel is kept as a PNG beside the test executable (logged_data_panel.png) for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "calcmenu/animation_data_file.h"
#include "example_app.h"
#include "platform/conv.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

// The lap's engine speed at sample i (from 0).
double LapEngineSpeed(int i) {
    const double t = 2 * 3.14159265 * i / 120;
    return 3000 + 3500 * (1 - std::fabs(std::cos(t)));
}

// One lap of an oval, 120 samples: the track position, the lateral and longitudinal g on the
// second map, engine speed, distance, road speed, the four shocks, steering, brake and throttle.
fs::path WriteLap(const fs::path& folder) {
    const fs::path file = folder / "oval_lap.txt";
    std::ofstream out(file);
    const int n = 120;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * 3.14159265 * i / n;
        const double x = 1500 * std::cos(t);
        const double y = 600 * std::sin(t);
        const double corner = std::fabs(std::cos(t));  // 1 in the turns at the ends
        const double lateral = 1.2 * corner;
        const double longitudinal = 0.6 * std::sin(2 * t);
        const double rpm = LapEngineSpeed(i);
        const double distance = 25.0 * i;
        const double speed = 45 + 60 * (1 - corner);
        const double roll = 1.2 * corner;
        const double brake = longitudinal < 0 ? -100 * longitudinal / 0.6 : 0;
        const double throttle = longitudinal > 0 ? 100 * longitudinal / 0.6 : 10;
        out << NumText(i * 0.1) << ',' << NumText(x) << ',' << NumText(y) << ',' << NumText(longitudinal) << ','
            << NumText(lateral) << ',' << NumText(rpm) << ',' << NumText(distance) << ',' << NumText(speed) << ','
            << NumText(-roll) << ',' << NumText(roll) << ',' << NumText(8 * corner) << ',' << NumText(-0.7 * roll)
            << ',' << NumText(0.7 * roll) << ',' << NumText(brake) << ',' << NumText(throttle) << "\n";
    }
    return file;
}

TEST(LoggedDataPanelShotTest, AnOvalLapDrawsAReadablePanel) {
    ExampleApp x("kv-panel-shot");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();

    AnimationFileChoice choice;
    choice.sourceIndex = 3;
    choice.fileBox = WriteLap(x.data).string();
    ASSERT_EQ(ReadAnimationDataFile(m.animation, choice).status, AnimationFileStatus::Read);
    ASSERT_EQ(m.animation.MapCount, 120);
    m.animation.TrackMapSettings[2] = "1.5";
    host.Run([&] {
        f.Picture11.Visible = true;
        x.app->Window().ArrangeMainWindow();
        for (std::int16_t part : {0, 1, -1}) {
            m.animation.LoggedPanelPart = part;
            x.app->LoggedPanel().MakeLoggedMap();
        }
        m.animation.PanelSample = 10;
        for (std::int16_t part : {0, 1, -1}) {
            m.animation.LoggedPanelPart = part;
            x.app->LoggedPanel().DrawLoggedDataPanel();
        }
    });
    host.SyncAll();
    EXPECT_EQ(m.animation.MapDone, 1);
    EXPECT_EQ(m.animation.Map2Done, 1);

    QWidget* panel = host.WidgetOf(f.Picture11);
    ASSERT_NE(panel, nullptr);
    const QImage image = panel->grab().toImage();
    Keep(image, "logged_data_panel");

    // Each picture, in the panel's pixels.
    auto rectOf = [&](const PictureBox& p) {
        return QRect(static_cast<int>(p.Left / 15), static_cast<int>(p.Top / 15), static_cast<int>(p.Width / 15),
                     static_cast<int>(p.Height / 15));
    };
    const QRgb blue = QBColor(9);
    const QRgb red = QBColor(12);
    EXPECT_GT(CountColour(image, rectOf(f.Picture6), blue), 10);       // the marker on the track
    EXPECT_GT(CountColour(image, rectOf(f.Picture6), 0x000000), 100);  // the path
    EXPECT_GT(CountColour(image, rectOf(f.Picture7), blue), 5);
    EXPECT_GT(CountColour(image, rectOf(f.Picture8), QBColor(7)), 20);  // the wheel's spokes
    EXPECT_GT(CountColour(image, rectOf(f.Picture9), red), 20);         // the rear axle
    EXPECT_GT(CountColour(image, rectOf(f.Picture9), blue), 20);        // the front axle
    EXPECT_EQ(f.Label5[6].Caption(), "110");
    // The dial shows the engine speed of sample 10 (3381.5), not its distance (225).
    EXPECT_EQ(f.Label5[7].Caption(), "3381");
    EXPECT_NEAR(LapEngineSpeed(9), 3381.48, 0.01);
}

}  // namespace
}  // namespace kv::qt
