// The whole program in live-link mode on a session bus of its own, with kestrova_playback playing
// the logged files shipped with the example "Track Car With Sensors": each sample the server sends
// is one frame, whose dive and roll are the motion the lap was logged with. And when the program
// refuses an animation (a suspension without travel sensors, a data file that cannot be read)
// while its live link runs, it ends the link: the server sees the sample loop stopped and the
// conversation closed, and sends nothing more.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "example_app.h"
#include "logged_lap.h"
#include "platform/conv.h"
#include "platform/qt/dbus_conversation.h"
#include "session_bus.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExample = "Track Car With Sensors";
constexpr const char* kNoSensors =
    "Measurements to locate both ends of both shock travel sensors have not been set.  This 'Animation' is NOT "
    "possible.";

fs::path Shipped(const char* name) { return fs::path(KV_DATA_DIR) / "Data Logger Files" / name; }

// The program in live-link mode with `example` open and its main window shown, and the playback
// server playing `file`.
class LiveRig {
  public:
    LiveRig(const std::string& prefix, const std::string& example, const fs::path& file, int intervalMs)
        : x(prefix, &link) {
        EXPECT_TRUE(x.seeded);
        x.app->Logger().Form().Load();
        Model& m = x.TheModel();
        m.session.LoggerClient.DDEML_Server = -1;
        m.session.LoggerClient.DDEML_Server_Type = 1;
        opened = x.Open(example);
        x.ShowMain();
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(KV_PLAYBACK, {"--interval", QString::number(intervalMs), QString::fromStdString(file.string())});
        started = server.waitForStarted(5000);
        for (int i = 0; i < 100 && started && !Said("ready"); ++i) server.waitForReadyRead(50);
        // Each sample the client takes is counted, and so is each one that came while the frame of
        // the one before was still to be solved (that frame is replaced by the newer sample's).
        store = link.OnData;
        link.OnData = [this](const std::string& item, std::span<const std::uint8_t> data) {
            const bool pending = samplesTaken > 0 && x.TheModel().animation.AnimPointData(0, 1, 0) == kAnimUnsolved;
            const bool took = store(item, data);
            if (took) {
                ++samplesTaken;
                if (pending) ++samplesReplacing;
            }
            return took;
        };
        poll = new QTimer(QCoreApplication::instance());
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text().toStdString());
                box->done(QMessageBox::Ok);
            }
            if (onTick) onTick();
        });
        poll->start();
    }
    ~LiveRig() {
        poll->stop();
        poll->deleteLater();
        link.OnData = store;
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(3000);
        }
    }

    // Whether the server has said `line` on its standard output.
    bool Said(const std::string& line) {
        said += server.readAllStandardOutput().toStdString();
        return said.find(line + "\n") != std::string::npos;
    }

    // What the server said between the end of the program's conversation (its first "disconnected
    // PlayBack") and a marker that the server writes only after it has handled everything the
    // program asked of it before: a conversation of the test's own on the program's bus connection,
    // opened and closed, which the server ends with "disconnected PlayBack" of its own. Fails the
    // test when the marker does not come within 10 s.
    std::string SaidAfterTheLinkEnded() {
        const std::string ended = "disconnected PlayBack\n";
        const auto ends = [&] {
            Said("");
            int n = 0;
            for (std::size_t at = said.find(ended); at != std::string::npos; at = said.find(ended, at + 1)) ++n;
            return n;
        };
        const int before = ends();
        EXPECT_GE(before, 1) << "the program's conversation has not ended";
        QDBusMessage connect =
            QDBusMessage::createMethodCall(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Connect");
        connect.setArguments({QString("PlayBack")});
        const QDBusMessage opened = QDBusConnection::sessionBus().call(connect, QDBus::Block, 5000);
        if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().isEmpty()) {
            ADD_FAILURE() << "the server did not open the marker's conversation";
            return said;
        }
        QDBusMessage close =
            QDBusMessage::createMethodCall(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Disconnect");
        close.setArguments({opened.arguments().first()});
        QDBusConnection::sessionBus().call(close, QDBus::Block, 5000);
        QElapsedTimer clock;
        clock.start();
        while (ends() <= before && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            server.waitForReadyRead(20);
        }
        EXPECT_GT(ends(), before) << "the server never wrote the marker";
        const std::size_t from = said.find(ended);
        const std::size_t to = said.rfind(ended);
        return from == std::string::npos || to <= from ? std::string()
                                                       : said.substr(from + ended.size(), to - from - ended.size());
    }

    // The animate tool with the live source (or `fileIndex` and `path`) and one end, run.
    void Animate(int sourceIndex = 4, const std::string& path = {}) {
        FrmMain& f = x.Main();
        x.host.Run([&] { f.mnuAnimate.OnClick(); });
        FrmCalcData* w = x.app->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Loaded());
        ASSERT_EQ(w->Combo1[9].ListCount(), 5);
        x.host.Run([&] {
            w->Combo1[9].ListIndex = sourceIndex;
            if (!path.empty()) w->CalcData[10].Text = path;
            w->Combo1[11].ListIndex = 0;
        });
        x.host.Run([&] { w->Command3.OnClick(); });
    }

    // Lets the program run (its main window active, as after the tool closed) until `done`, or
    // about `limitMs`.
    void RunUntil(const std::function<bool()>& done, int limitMs) {
        FrmMain& f = x.Main();
        for (int i = 0; i < limitMs / 50 && !done(); ++i) {
            x.host.Run([&] {
                if (x.TheModel().animation.AnimationStep > 0 && !activated) {
                    activated = true;
                    f.UserActivate();
                }
                x.host.DoEvents();
            });
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }

    DBusConversation link;  // outlives the program that uses it
    ExampleApp x;
    QProcess server;
    bool opened = false, started = false, activated = false;
    std::string said;
    int samplesTaken = 0;
    int samplesReplacing = 0;
    std::vector<std::string> messages;
    std::function<void()> onTick;

  private:
    std::function<bool(const std::string&, std::span<const std::uint8_t>)> store;
    QTimer* poll = nullptr;
};

// A frame as the main window showed it.
struct Frame {
    double time = 0, dive = 0, roll = 0;
    std::string spring;  // the right side's moved spring length in the grid
    std::string timeText;
};

// The grid's right-side moved column (the main window seen from the front).
constexpr int kRightMoved = 3;

TEST(LoggedExampleLive, EachSampleOfEitherLoggedFileIsOneFrameOfTheLap) {
    test::App();
    KV_SKIP_WITHOUT_SESSION_BUS();
    const std::vector<kv::test::LapSample> lap = kv::test::LoggedLap();
    for (const char* name : {"track car lap.csv", "track car lap.txt"}) {
        SCOPED_TRACE(name);
        LiveRig rig("kv-live-lap", kExample, Shipped(name), 60);
        ASSERT_TRUE(rig.opened);
        ASSERT_TRUE(rig.started);
        Model& m = rig.x.TheModel();
        FrmMain& f = rig.x.Main();
        std::vector<Frame> frames;
        constexpr std::size_t kFrames = 30;
        bool off = false;
        bool shot = false;
        // Each frame as the main window shows it: the time box is written last, once the frame's
        // values are in place, so every frame is seen however slowly the test runs.
        TextBox& timeBox = f.SpecData[5];
        timeBox.OnChange = [&] {
            const std::string now = timeBox.Text();
            if (m.animation.AnimationStep > 0 && !now.empty()) {
                frames.push_back({Val(now), Val(f.SpecData[0].Text()), Val(f.SpecData[1].Text()),
                                  f.Grid1.TextMatrix(28, kRightMoved), now});
            }
        };
        rig.onTick = [&] {
            if (!shot && frames.size() >= 20 && std::string(name).find("txt") != std::string::npos) {
                shot = true;
                KeepWindowShot(rig.x.host, f, "logged_example_live");
            }
            // Enough seen: Animate-Off, which ends the link.
            if (frames.size() > kFrames && !off) {
                off = true;
                rig.x.host.Run([&] { f.Command1[0].OnClick(); });
            }
        };
        rig.Animate();
        rig.RunUntil([&] { return off && m.animation.AnimationStep == 0 && rig.Said("advise stopped"); }, 60000);
        rig.onTick = nullptr;
        timeBox.OnChange = nullptr;

        EXPECT_TRUE(rig.messages.empty()) << rig.messages.front();
        ASSERT_GT(frames.size(), kFrames);
        EXPECT_TRUE(rig.Said("advise stopped"));
        // The waiting frame (its time "0", until the first sample comes), then the samples' frames in
        // the order logged, each with its own sample's values. A sample that comes while the frame
        // before it is still to be solved replaces that frame (the display keeps up with the
        // logger), so every sample taken is either shown or replaced: the last one, taken as the
        // animation was switched off, may be neither.
        const std::size_t first = frames[0].timeText == "0" ? 1 : 0;
        const int shown = static_cast<int>(frames.size() - first);
        EXPECT_GE(rig.samplesTaken, static_cast<int>(kFrames));
        EXPECT_LE(shown + rig.samplesReplacing, rig.samplesTaken);
        EXPECT_GE(shown + rig.samplesReplacing + 1, rig.samplesTaken);
        double hardestDive = 0;
        long previous = -1;
        for (std::size_t k = first; k < frames.size(); ++k) {
            const Frame& fr = frames[k];
            SCOPED_TRACE("frame at " + std::to_string(fr.time));
            const long i = std::lround(fr.time * 10);
            ASSERT_GT(i, previous);
            ASSERT_LT(i, static_cast<long>(lap.size()));
            previous = i;
            EXPECT_NEAR(fr.dive, lap[static_cast<std::size_t>(i)].dive[0], 0.035);
            EXPECT_NEAR(fr.roll, lap[static_cast<std::size_t>(i)].roll[0], 0.06);
            hardestDive = std::max(hardestDive, fr.dive);
            // The moved spring length with the frame (the first sample's frame fills the grid's
            // moved columns after it writes its time).
            if (k > first) {
                EXPECT_FALSE(Trim(fr.spring).empty()) << "the moved spring length with the frame";
            }
        }
        EXPECT_GT(hardestDive, 0.5) << "the frames reach the braking for the hairpin";
        EXPECT_EQ(m.session.LoggerClient.DDEML_AdvReq_Active, 0);
    }
}

// The shipped lap played from its file to its 20th frame, Animate-Off, then the live link: the
// playback panel's maps show nothing of the lap (the live link carries no map channel), where the
// lap's paths stood on both maps through the live frames.
TEST(LoggedExampleLive, TheLiveLinkAfterAFileShowsNothingOfTheFileOnTheMaps) {
    test::App();
    KV_SKIP_WITHOUT_SESSION_BUS();
    LiveRig rig("kv-live-after-file", kExample, Shipped("track car lap.csv"), 60);
    ASSERT_TRUE(rig.opened);
    ASSERT_TRUE(rig.started);
    Model& m = rig.x.TheModel();
    FrmMain& f = rig.x.Main();
    const auto lines = [](PictureBox& p) {
        const std::vector<DrawOp>& ops = p.Drawing().Ops();
        return std::count_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOpKind::Line; });
    };
    // The lap from its file, to its 20th frame.
    bool off = false;
    long lapLines = 0;
    rig.onTick = [&] {
        const Animation& a = m.animation;
        if (!off && a.AnimSampleCount == 278 && a.AnimationStep > 0 && Val(f.SpecData[4].Text()) >= 20) {
            off = true;
            lapLines = lines(f.Picture6);
            rig.x.host.Run([&] { f.Command1[0].OnClick(); });
        }
    };
    rig.Animate(3, Shipped("track car lap.txt").string());
    rig.RunUntil([&] { return off && m.animation.AnimationStep == 0; }, 30000);
    ASSERT_TRUE(off);
    EXPECT_EQ(lapLines, 279);  // the start tick and a line to each point

    // Then the live link, for a few frames.
    int frames = 0;
    long trackLines = -1, secondLines = -1;
    TextBox& timeBox = f.SpecData[5];
    timeBox.OnChange = [&] {
        if (m.animation.AnimationStep > 0 && !timeBox.Text().empty()) ++frames;
    };
    off = false;
    rig.onTick = [&] {
        if (frames >= 4 && !off) {
            off = true;
            trackLines = lines(f.Picture6);
            secondLines = lines(f.Picture7);
            rig.x.host.Run([&] { f.Command1[0].OnClick(); });
        }
    };
    rig.Animate();
    rig.RunUntil([&] { return off && m.animation.AnimationStep == 0 && rig.Said("advise stopped"); }, 30000);
    rig.onTick = nullptr;
    timeBox.OnChange = nullptr;
    EXPECT_TRUE(rig.messages.empty()) << rig.messages.front();
    ASSERT_TRUE(off);
    EXPECT_EQ(trackLines, 0);
    EXPECT_EQ(secondLines, 2);  // the second map's cross, no path
}

TEST(LoggedExampleLive, ARefusedAnimationEndsTheLink) {
    test::App();
    KV_SKIP_WITHOUT_SESSION_BUS();
    // A suspension without travel sensors: the first frame is refused with the message, and the
    // server is told at once.
    {
        LiveRig rig("kv-live-refused", "Double A-Arm Front", Shipped("track car lap.csv"), 0);
        ASSERT_TRUE(rig.opened);
        ASSERT_TRUE(rig.started);
        Model& m = rig.x.TheModel();
        rig.Animate();
        rig.RunUntil([&] { return rig.Said("disconnected PlayBack"); }, 10000);
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0], kNoSensors);
        EXPECT_TRUE(rig.Said("advise stopped"));
        EXPECT_TRUE(rig.Said("disconnected PlayBack"));
        EXPECT_EQ(m.animation.AnimationStep, 0);
        EXPECT_EQ(m.session.LoggerClient.DDEML_AdvReq_Active, 0);
        // The main window is back as it was before "Animate": "Dynamic" not ticked, the spring
        // rows with their static values only.
        EXPECT_EQ(rig.x.Main().Check3D1.Value(), 0);
        for (int row = 28; row <= 30; ++row) {
            EXPECT_FALSE(Trim(rig.x.Main().Grid1.TextMatrix(row, kRightMoved - 1)).empty()) << row;
            for (int c : {kRightMoved, kRightMoved + 1})
                EXPECT_TRUE(Trim(rig.x.Main().Grid1.TextMatrix(row, c)).empty()) << row << " " << c;
        }
        // Nothing more is sent or taken.
        const int taken = rig.samplesTaken;
        EXPECT_EQ(rig.SaidAfterTheLinkEnded().find("sample "), std::string::npos);
        EXPECT_EQ(rig.samplesTaken, taken);
        EXPECT_FALSE(rig.link.Connected());
    }
    // A live animation under way, then Animate again with a data file that is not there: the file
    // is refused and the link it left running is ended.
    {
        LiveRig rig("kv-live-bad-file", kExample, Shipped("track car lap.csv"), 100);
        ASSERT_TRUE(rig.opened);
        ASSERT_TRUE(rig.started);
        Model& m = rig.x.TheModel();
        FrmMain& f = rig.x.Main();
        const std::string missing = (rig.x.data / "no such file.txt").string();
        int state = 0;
        bool streamingBefore = false;
        QElapsedTimer clock;
        clock.start();
        rig.onTick = [&] {
            if (state == 0 && rig.samplesTaken >= 3) {
                // Animate again, from a separate event, so that this poll answers the message.
                state = 1;
                streamingBefore = m.session.LoggerClient.DDEML_AdvReq_Active != 0 && !rig.Said("advise stopped");
                QTimer::singleShot(0, [&] {
                    rig.Animate(3, missing);
                    state = 2;
                });
            } else if ((state == 2 && rig.Said("disconnected PlayBack")) || (state < 3 && clock.elapsed() > 15000)) {
                // Done, or the link was never ended: Animate-Off lets the waiting animation end.
                state = 3;
                rig.x.host.Run([&] { f.Command1[0].OnClick(); });
            }
        };
        rig.Animate();
        rig.RunUntil([&] { return state == 3 && m.animation.AnimationStep == 0; }, 30000);
        rig.onTick = nullptr;
        EXPECT_TRUE(streamingBefore);
        EXPECT_FALSE(rig.Said("advise stopped") && !rig.Said("disconnected PlayBack"))
            << "the link must be ended before Animate-Off";
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].rfind("File " + missing + " not found.", 0), 0u) << rig.messages[0];
        EXPECT_TRUE(rig.Said("advise stopped"));
        EXPECT_EQ(m.session.LoggerClient.DDEML_AdvReq_Active, 0);
        EXPECT_EQ(rig.SaidAfterTheLinkEnded().find("sample "), std::string::npos);
        EXPECT_FALSE(rig.link.Connected());
    }
}

}  // namespace
}  // namespace kv::qt
