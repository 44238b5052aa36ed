// The animate tool on the Qt host, offscreen, over the main window with an example loaded (its
// front end fitted with a travel sensor on each lower arm): it opens from the main window's Animate
// command, reads a fifteen-field animation data file, closes, and the main window then plays the
// file one frame per sample, round and round, until the animation is switched off. The tool and a
// frame of the animation are kept as PNGs beside the test executable (animate_tool.png,
// animate_frame.png) for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "demo_form.h"
#include "example_app.h"
#include "platform/conv.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(AnimateShotTest, AnExampleAnimatesFromAFifteenFieldFileOneFramePerSample) {
    ExampleApp x("kv-animate-shot");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    auto& app = x.app;
    // A travel sensor on each lower arm, halfway from the pivots to the ball joint, to the frame
    // 10 above.
    Specs& sp = m.specs;
    sp.SpecText[sp.SpecSectionStart[2] + 10] = "1";
    for (int c = 0; c <= 5; ++c) {
        const double joint = Val(sp.PointSpecText(0, 3, c));
        const double pivots = (Val(sp.PointSpecText(0, 4, c)) + Val(sp.PointSpecText(0, 5, c))) / 2;
        const double onArm = (joint + pivots) / 2;
        const bool height = c % 3 == 1;
        sp.PointSpecText(0, 19, c) = NumText(onArm);
        sp.PointSpecText(0, 18, c) = NumText(height ? onArm + 10 : onArm);
    }
    x.ShowMain();

    // The Animate command opens the tool.
    ASSERT_TRUE(f.mnuAnimate.Enabled());
    host.Run([&] { f.mnuAnimate.OnClick(); });
    FrmCalcData* w = app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(w->Command3.Caption(), "Animate");
    host.Run([&] {
        w->Combo1[9].ListIndex = 3;
        w->CalcData[10].Text = (fs::path(KV_FIXTURES_DIR) / "animation" / "fifteen_field.txt").string();
        w->Combo1[11].ListIndex = 0;
    });
    host.SyncAll();
    Keep(Composite(host, f, w), "animate_tool");
    Keep(host.WindowOf(*w)->grab().toImage(), "animate_tool_window");

    // Closing the tool gives the main window the activation, whose refresh plays the file; each
    // shown frame is the next sample's time. The poll plays the person who switches it off.
    std::vector<std::string> times;
    std::string last = f.SpecData[5].Text();
    bool keptFrame = false;
    int ticks = 0;
    int notes = 0;
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [&] {
        ++ticks;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The file's one note: its third record's map x is "north", no figure.
            const auto* box = qobject_cast<QMessageBox*>(modal);
            if (box != nullptr && box->text().contains("without a figure") && box->text().contains("north")) {
                ++notes;
            } else {
                ADD_FAILURE() << "a message came up during the animation";
            }
            modal->close();
        }
        const std::string now = f.SpecData[5].Text();
        if (now != last && m.animation.AnimationStep > 0) {
            last = now;
            times.push_back(now);
            if (times.size() == 2 && !keptFrame) {
                keptFrame = true;
                Keep(host.WindowOf(f)->grab().toImage(), "animate_frame");
            }
        }
        if (times.size() >= 6 || ticks > 20000) {
            m.animation.StepGo = 1;
            m.animation.AnimationStep = 0;
            f.Check3D1.Value = 0;
        }
    });
    poll->start();
    host.Run([&] { w->Command3.OnClick(); });
    EXPECT_FALSE(w->Loaded());
    EXPECT_EQ(notes, 1);
    const Animation& a = m.animation;
    EXPECT_EQ(a.AnimSampleCount, 3);
    EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
    EXPECT_TRUE(f.Picture11.Visible());
    if (times.empty()) host.Run([&] { f.UserActivate(); });
    poll->stop();
    poll->deleteLater();
    const std::vector<std::string> expected{"0.00", "0.05", "0.10", "0.00", "0.05", "0.10"};
    EXPECT_EQ(times, expected);

    // The panel's Options button opens the track-map settings.
    host.Run([&] { f.Command2[1].OnClick(); });
    FrmCalcData* settings = app->CalcMenuWindow();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->Loaded());
    EXPECT_EQ(settings->Command3.Caption(), "Keep Settings");
    host.SyncAll();
    Keep(host.WindowOf(*settings)->grab().toImage(), "track_map_settings");
}

}  // namespace
}  // namespace kv::qt
