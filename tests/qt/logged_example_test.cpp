// The example with travel sensors animated, on the Qt host offscreen, from the fifteen-field file
// that ships with it (seeded into the data folder's "Data Logger Files", where "Browse" starts): the
// animate tool reads it, the main window plays it one frame per sample with both ends moving, and
// each sample's solved dive, roll and steer are the motion the lap was logged with. The grid's
// spring rows follow the frames. A frame is kept as logged_example.png beside the test executable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "example_app.h"
#include "logged_lap.h"
#include "platform/conv.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExample = "Track Car With Sensors";

// What the main window showed with one frame.
struct Shown {
    std::string step, time, dive, roll, steer, distance, rpm;
    std::string springMoved;  // row 28, the right side's moved spring length
    std::string dial;         // the playback panel's engine-speed dial
};

// Grid columns of the right side's static and moved cells (the main window seen from the front).
constexpr int kRightStatic = 2;
constexpr int kRightMoved = 3;

TEST(LoggedExample, AnimatesFromItsFifteenFieldFileAsTheLapWasLogged) {
    ExampleApp x("kv-logged-file");
    ASSERT_TRUE(x.seeded);
    const fs::path file = x.data / "Data Logger Files" / "track car lap.txt";
    ASSERT_TRUE(fs::exists(file));
    ASSERT_TRUE(x.OpenAndShowMain(kExample));
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    const std::vector<kv::test::LapSample> lap = kv::test::LoggedLap();

    host.Run([&] { f.mnuAnimate.OnClick(); });
    FrmCalcData* w = x.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    host.Run([&] {
        w->Combo1[9].ListIndex = 3;
        w->CalcData[10].Text = file.string();
        w->Combo1[11].ListIndex = 1;  // front and rear
    });

    // The person watches the braking into the hairpin, then clicks the track map at the sweeper
    // (which takes the animation to that sample) and watches a few more frames.
    std::size_t sweeper = 0;
    for (std::size_t i = 0; i < lap.size(); ++i) {
        if (lap[i].latG > lap[sweeper].latG) sweeper = i;
    }
    std::vector<Shown> frames;
    std::string last;
    bool jumped = false, kept = false;
    int ticks = 0;
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [&] {
        ++ticks;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a message came up during the animation";
            modal->close();
        }
        const std::string now = f.SpecData[4].Text() + "/" + f.SpecData[5].Text();
        if (m.animation.AnimationStep > 0 && now != last && !f.SpecData[5].Text().empty()) {
            last = now;
            frames.push_back({f.SpecData[4].Text(), f.SpecData[5].Text(), f.SpecData[0].Text(), f.SpecData[1].Text(),
                              f.SpecData[2].Text(), f.Label12[4].Caption(), f.Label12[3].Caption(),
                              f.Grid1.TextMatrix(28, kRightMoved), f.Label5[7].Caption()});
            if (frames.size() == 12 && !jumped) {
                jumped = true;
                m.animation.AnimationStep = static_cast<std::int16_t>(sweeper + 1);
            }
            if (jumped && frames.size() == 15 && !kept) {
                kept = true;
                KeepWindowShot(host, f, "logged_example");
            }
        }
        if (frames.size() >= 18 || ticks > 60000) {
            m.animation.StepGo = 1;
            m.animation.AnimationStep = 0;
            f.Check3D1.Value = 0;
        }
    });
    poll->start();
    host.Run([&] { w->Command3.OnClick(); });
    EXPECT_FALSE(w->Loaded());
    if (frames.empty()) host.Run([&] { f.UserActivate(); });
    poll->stop();
    poll->deleteLater();

    const Animation& a = m.animation;
    ASSERT_EQ(a.AnimSampleCount, static_cast<std::int16_t>(lap.size()));
    ASSERT_GE(frames.size(), 18u);
    // One frame per sample, with the sample's time, distance and engine speed; the moved spring
    // length is shown with every frame.
    std::map<std::string, std::string> springByStep;
    for (const Shown& s : frames) {
        SCOPED_TRACE("step " + s.step);
        const int step = static_cast<int>(Val(s.step));
        ASSERT_GE(step, 1);
        ASSERT_LE(step, static_cast<int>(lap.size()));
        const kv::test::LapSample& logged = lap[static_cast<std::size_t>(step - 1)];
        EXPECT_NEAR(Val(s.time), logged.time, 1e-9);
        EXPECT_EQ(s.distance, "Distance:  " + Trim(Str(std::floor(std::round(logged.distance * 10) / 10 + 0.5))));
        EXPECT_EQ(s.rpm, "Eng RPM:   " + Trim(Str(std::round(logged.rpm))));
        // The dial shows the engine speed too, not the distance.
        EXPECT_NEAR(Val(s.dial), logged.rpm, 0.5) << s.dial;
        EXPECT_FALSE(Trim(s.springMoved).empty());
        springByStep[s.step] = s.springMoved;
    }
    // The spring's moved length changes as the car brakes and corners.
    EXPECT_GT(springByStep.size(), 10u);
    std::set<std::string> lengths;
    for (const auto& [step, length] : springByStep) lengths.insert(length);
    EXPECT_GT(lengths.size(), 5u);
    EXPECT_FALSE(Trim(f.Grid1.TextMatrix(28, kRightStatic)).empty());

    // Each sample solved, at either end, found the motion the lap was logged with.
    int solved = 0, braking = 0, cornering = 0;
    for (int i = 1; i <= a.AnimSampleCount; ++i) {
        const kv::test::LapSample& logged = lap[static_cast<std::size_t>(i - 1)];
        for (int end = 0; end <= 1; ++end) {
            if (a.AnimPointData(0, i, end) <= kAnimUnsolvedLimit) continue;
            SCOPED_TRACE("sample " + std::to_string(i) + (end == 0 ? " front" : " rear"));
            ++solved;
            EXPECT_NEAR(a.AnimPointData(0, i, end), logged.dive[end], 0.03);
            EXPECT_NEAR(a.AnimPointData(1, i, end), logged.roll[end], 0.05);
            EXPECT_NEAR(a.AnimPointData(2, i, end), end == 0 ? std::round(logged.steer * 1000) / 1000 : 0.0, 1e-9);
            if (end == 0 && logged.dive[0] > 0.5) ++braking;
            if (std::abs(logged.roll[end]) > 1.0) ++cornering;
        }
    }
    EXPECT_GE(solved, 30);
    EXPECT_GT(braking, 0);
    EXPECT_GT(cornering, 0);
}

// The animation of the fifteen-field file refused for a suspension without travel sensors: after the
// message the main window is as it was before "Animate": "Dynamic" as it was, the animation buttons,
// the step and time boxes, the engine-speed and distance labels and the playback panel hidden.
TEST(LoggedExample, ARefusedAnimationPutsTheWindowBack) {
    ExampleApp x("kv-logged-refused");
    ASSERT_TRUE(x.seeded);
    const fs::path file = x.data / "Data Logger Files" / "track car lap.txt";
    ASSERT_TRUE(x.OpenAndShowMain("Double A-Arm Front"));
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    const auto state = [&] {
        std::vector<int> out{f.Check3D1.Value(), f.Picture11.Visible(), f.SpecData[4].Visible(),
                             f.SpecData[5].Visible()};
        for (int i = 0; i <= 6; ++i) out.push_back(f.Command1[i].Visible());
        for (int i = 0; i <= 4; ++i) out.push_back(f.Label12[i].Visible());
        return out;
    };
    for (const int dynamic : {0, 1}) {
        SCOPED_TRACE(dynamic == 1 ? "Dynamic ticked" : "Dynamic not ticked");
        host.Run([&] { f.Check3D1.Value = dynamic; });
        const std::vector<int> before = state();
        ASSERT_EQ(before[0], dynamic);
        ASSERT_FALSE(f.Command1[0].Visible());

        host.Run([&] { f.mnuAnimate.OnClick(); });
        FrmCalcData* w = x.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Loaded());
        host.Run([&] {
            w->Combo1[9].ListIndex = 3;
            w->CalcData[10].Text = file.string();
            w->Combo1[11].ListIndex = 0;
        });
        std::vector<std::string> messages;
        auto* poll = new QTimer(QCoreApplication::instance());
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text().toStdString());
                box->done(QMessageBox::Ok);
            }
        });
        poll->start();
        host.Run([&] { w->Command3.OnClick(); });
        if (messages.empty()) host.Run([&] { f.UserActivate(); });
        host.SyncAll();
        poll->stop();
        poll->deleteLater();

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("This 'Animation' is NOT possible."), std::string::npos) << messages[0];
        EXPECT_EQ(m.animation.AnimationStep, 0);
        EXPECT_EQ(state(), before);
        if (dynamic == 0) KeepWindowShot(host, f, "logged_example_refused");
    }
}

}  // namespace
}  // namespace kv::qt
