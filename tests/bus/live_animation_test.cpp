// The whole program in live-link mode on a session bus of its own: the animate tool's "Use DDEML
// Server" source discovers the playback server's channels, and each logged sample the server sends
// becomes one frame of the example suspension's animation; the end of the file ends the animation
// with a message. The main window is kept as live_animation.png beside the test executable.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "example_app.h"
#include "platform/conv.h"
#include "platform/qt/dbus_conversation.h"
#include "session_bus.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

TEST(LiveAnimation, EachLoggedSampleIsOneFrameOfTheExample) {
    test::App();
    KV_SKIP_WITHOUT_SESSION_BUS();
    DBusConversation link;  // outlives the program that uses it
    ExampleApp x("kv-live", &link);
    ASSERT_TRUE(x.seeded);
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    // The program as started with the live-link switch: the client loaded, then the switch noted.
    x.app->Logger().Form().Load();
    m.session.LoggerClient.DDEML_Server = -1;
    m.session.LoggerClient.DDEML_Server_Type = 1;
    ASSERT_TRUE(x.Open());
    // A travel sensor on each lower arm, halfway from the pivots to the ball joint, to the frame
    // 10 above: the logged shock channels move it.
    Specs& sp = m.specs;
    sp.SpecText[sp.SpecSectionStart[2] + 10] = "1";
    for (int c = 0; c <= 5; ++c) {
        const double joint = Val(sp.PointSpecText(0, 3, c));
        const double pivots = (Val(sp.PointSpecText(0, 4, c)) + Val(sp.PointSpecText(0, 5, c))) / 2;
        const double onArm = (joint + pivots) / 2;
        sp.PointSpecText(0, 19, c) = NumText(onArm);
        sp.PointSpecText(0, 18, c) = NumText(c % 3 == 1 ? onArm + 10 : onArm);
    }
    x.ShowMain();
    QtHost& host = x.host;

    // The logger: ten samples of time, distance, engine speed, steering and both front shocks.
    const fs::path lap = x.data / "lap.csv";
    {
        std::ofstream out(lap);
        out << "Time,Distance,Engine RPM,Steering,LF Shock,RF Shock\n";
        for (int i = 1; i <= 10; ++i) {
            out << 0.5 * i << "," << 25 * i << "," << 4000 + 100 * i << "," << 0.2 * (i % 3) << "," << 0.05 * i << ","
                << -0.05 * i << "\n";
        }
    }
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(KV_PLAYBACK, {"--interval", "150", QString::fromStdString(lap.string())});
    ASSERT_TRUE(server.waitForStarted(5000));
    QByteArray said;
    for (int i = 0; i < 100 && !said.contains("ready"); ++i) {
        server.waitForReadyRead(50);
        said += server.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("ready"));

    ASSERT_TRUE(f.mnuAnimate.Enabled());
    host.Run([&] { f.mnuAnimate.OnClick(); });
    FrmCalcData* w = x.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    ASSERT_EQ(w->Combo1[9].ListCount(), 5);
    EXPECT_EQ(w->Combo1[9].List(4), "Use DDEML Server");
    host.Run([&] {
        w->Combo1[9].ListIndex = 4;
        w->Combo1[11].ListIndex = 0;
    });

    // Each sample the client takes must find the frame of the one before solved; the poll records
    // the time shown with each frame and answers the closing message.
    int samples = 0, unsolvedBefore = 0;
    auto store = link.OnData;
    link.OnData = [&](const std::string& item, std::span<const std::uint8_t> data) {
        if (samples > 0 && m.animation.AnimPointData(0, 1, 0) == kAnimUnsolved) ++unsolvedBefore;
        const bool took = store(item, data);
        if (took) ++samples;
        return took;
    };
    std::vector<std::string> times, messages;
    // The main window as it stood behind each message: the animation's step, "Dynamic", and the
    // three motion boxes.
    std::vector<std::string> behindMessages;
    bool kept = false;
    // Each frame's time as the main window shows it, however slowly the test runs.
    TextBox& timeBox = f.SpecData[5];
    timeBox.OnChange = [&] {
        const std::string now = timeBox.Text();
        if (m.animation.AnimationStep > 0 && !now.empty()) times.push_back(now);
    };
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages.push_back(box->text().toStdString());
            std::string behind = std::to_string(m.animation.AnimationStep) + "|" + std::to_string(f.Check3D1.Value());
            for (int i = 0; i <= 2; ++i) {
                const std::string box = f.SpecData[i].Text();
                behind += "|" + (Val(box) == m.session.MotionInputs[i] ? std::string("at rest") : box);
            }
            behindMessages.push_back(behind);
            box->done(QMessageBox::Ok);
        }
        if (times.size() >= 5 && !kept) {
            kept = true;
            KeepWindowShot(host, f, "live_animation");
        }
    });
    poll->start();
    host.Run([&] { w->Command3.OnClick(); });
    // The main window comes back to the person once the tool has closed on the running animation.
    bool activated = false;
    for (int i = 0; i < 200 && m.session.LoggerClient.DDEML_AdvReq_Active != 0; ++i) {
        host.Run([&] {
            if (!activated && m.animation.AnimationStep > 0) {
                activated = true;
                f.UserActivate();
            }
            host.DoEvents();
        });
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    for (int i = 0; i < 20 && messages.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    poll->stop();
    poll->deleteLater();
    timeBox.OnChange = nullptr;
    link.OnData = store;

    EXPECT_EQ(samples, 10);
    // One frame per sample with the sample's time, after the waiting frame ("0"), in the order
    // sent; a sample that came while the frame before it was still to be solved replaced that
    // frame, so every sample is either shown or replaced, and the last one is shown.
    if (!times.empty() && times.front() == "0") times.erase(times.begin());
    const std::vector<std::string> sent{" .5", " 1", " 1.5", " 2", " 2.5", " 3", " 3.5", " 4", " 4.5", " 5"};
    EXPECT_EQ(static_cast<int>(times.size()) + unsolvedBefore, 10);
    EXPECT_TRUE(std::includes(sent.begin(), sent.end(), times.begin(), times.end(),
                              [&](const std::string& a, const std::string& b) {
                                  return std::find(sent.begin(), sent.end(), a) <
                                         std::find(sent.begin(), sent.end(), b);
                              }))
        << ::testing::PrintToString(times);
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.back(), " 5");
    EXPECT_EQ(m.session.LoggerClient.DDEML_AdvReq_Active, 0);
    EXPECT_EQ(m.animation.AnimationStep, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ended the live link"), std::string::npos);
    // The message comes over the suspension at rest: the animation off, "Dynamic" clear and the
    // motion boxes back to the values typed, not a frame's.
    EXPECT_EQ(behindMessages, std::vector<std::string>{"0|0|at rest|at rest|at rest"});
    server.waitForFinished(3000);
}

}  // namespace
}  // namespace kv::qt
