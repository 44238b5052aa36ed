// The live link over a real session bus: the program's client against the playback server, which
// plays a logged file as the data logger would. CTest runs this under its own bus
// (dbus-run-session); without a bus the tests are skipped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "demo_form.h"
#include "forms/client_form.h"
#include "forms/frm_main.h"
#include "logger/logger_client.h"
#include "model/model.h"
#include "platform/qt/dbus_conversation.h"
#include "platform/scripted_host.h"
#include "session_bus.h"
#include "temporary_folder.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

// Runs the event loop until `done` or the time is up.
bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class LoggerBusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::App();
        KV_SKIP_WITHOUT_SESSION_BUS();
        std::ofstream(scratch_.path() / "lap.csv") << "Time,Distance,Engine RPM,Steering,LF Shock,RF Shock,Oil Temp\n";
        std::ofstream out(scratch_.path() / "lap.csv", std::ios::app);
        for (int i = 1; i <= 10; ++i) {
            out << 0.1 * i << "," << 10 * i << "," << 3000 + i << "," << 0.5 * i << "," << -0.25 * i << "," << 0.125 * i
                << ",90\n";
        }
        frmMain_.Command1[8].Visible = true;
        frmMain_.Command1[9].Visible = false;
    }
    void TearDown() override {
        if (server_) {
            server_->kill();
            server_->waitForFinished(2000);
        }
    }
    // Starts the playback server on the lap file and waits until it owns the logger's name.
    bool StartServer(const QStringList& options = {},
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        server_ = std::make_unique<QProcess>();
        server_->setProcessEnvironment(environment);
        server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_->start(KV_PLAYBACK,
                       options + QStringList{QString::fromStdString((scratch_.path() / "lap.csv").string())});
        if (!server_->waitForStarted(5000)) return false;
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains("ready") && t.elapsed() < 5000) {
            server_->waitForReadyRead(50);
            out += server_->readAllStandardOutput();
        }
        return out.contains("ready");
    }
    void StartLiveAnimation() {
        Animation& a = model_->animation;
        a.AnimSampleCount = 1;
        a.SizeSamples(1);
        a.AnimationStep = 1;
    }
    // Each sample the client takes must release one step, which the animation then takes; the
    // number of samples taken once `wanted` were or the time is up.
    int TakeSteps(int wanted, int ms = 5000) {
        int taken = 0;
        auto store = link_.OnData;
        link_.OnData = [&, store](const std::string& item, std::span<const std::uint8_t> data) {
            const bool took = store(item, data);
            Animation& a = model_->animation;
            if (took) {
                EXPECT_EQ(a.StepGo, 1);
                EXPECT_EQ(a.StepOnce, 1);
                ++taken;
                times_.push_back(a.AnimChannelData(0, 1, 0));
            }
            a.StepGo = a.StepOnce = 0;
            return took;
        };
        PumpUntil([&] { return taken >= wanted; }, ms);
        link_.OnData = store;
        return taken;
    }

    test_support::TempFolder scratch_{"kv-bus"};
    std::unique_ptr<Model> model_ = std::make_unique<Model>();
    ScriptedHost host_;
    FrmMain frmMain_{host_};
    ClientForm form_{host_};
    DBusConversation link_;
    int animateOffs_ = 0;
    // Animate-Off of an animation that ended by itself says its message as the main window would.
    LoggerClient client_{*model_, host_, form_, frmMain_, link_, LoggerClientLinks{[this](const std::string& message) {
                             ++animateOffs_;
                             host_.MsgBox(message);
                         }}};
    std::unique_ptr<QProcess> server_;
    std::vector<std::string> times_;
};

TEST_F(LoggerBusTest, TenSamplesOneFrameEach) {
    ASSERT_TRUE(StartServer());
    form_.Load();
    ASSERT_TRUE(client_.LoadandSetChannels());
    EXPECT_TRUE(host_.Problems().empty());
    const DdeClientFields& c = model_->session.LoggerClient;
    EXPECT_EQ(c.SampleCount, 6);  // time, distance, engine speed, steering, both front shocks
    EXPECT_EQ(c.DDEML_AdvReq_Active, -1);
    StartLiveAnimation();
    // The file played, the server ends the conversation: the animation ends with a message (which
    // may come as soon as the last sample was taken).
    host_.ExpectMessage("ended the live link", MsgAnswer::Ok);
    EXPECT_EQ(TakeSteps(10), 10);
    EXPECT_EQ(times_.front(), " .1");
    EXPECT_EQ(times_.back(), " 1");
    const Animation& a = model_->animation;
    EXPECT_EQ(a.AnimTimeData(0, 1), " 100");
    EXPECT_EQ(a.AnimTimeData(1, 1), " 3010");
    EXPECT_EQ(a.AnimChannelData(3, 1, 0), " 5");
    EXPECT_EQ(a.AnimChannelData(2, 1, 0), "-2.5");
    EXPECT_EQ(a.AnimChannelData(1, 1, 0), " 1.25");

    EXPECT_TRUE(PumpUntil([&] { return c.DDEML_AdvReq_Active == 0; }));
    EXPECT_EQ(animateOffs_, 1);
    EXPECT_TRUE(host_.Problems().empty());
}

TEST_F(LoggerBusTest, AShortSampleReleasesNoFrameAndAKilledServerEndsTheAnimation) {
    ASSERT_TRUE(StartServer({"--short-sample", "2", "--interval", "20"}));
    form_.Load();
    ASSERT_TRUE(client_.LoadandSetChannels());
    StartLiveAnimation();
    ASSERT_EQ(TakeSteps(3), 3);
    // Samples 1, 3 and 4: the short second one was refused.
    EXPECT_EQ(times_, (std::vector<std::string>{" .1", " .3", " .4"}));

    host_.ExpectMessage("ended the live link", MsgAnswer::Ok);
    server_->kill();
    server_->waitForFinished(2000);
    EXPECT_TRUE(PumpUntil([&] { return model_->session.LoggerClient.DDEML_AdvReq_Active == 0; }));
    EXPECT_EQ(animateOffs_, 1);
    EXPECT_TRUE(host_.Problems().empty());
}

// Only the server's own signals count: another program on the bus that sends the client a sample or
// an end of its conversation neither feeds the animation nor ends it.
TEST_F(LoggerBusTest, SignalsFromAnotherProgramAreIgnored) {
    ASSERT_TRUE(StartServer({"--interval", "20"}));
    form_.Load();
    ASSERT_TRUE(client_.LoadandSetChannels());
    StartLiveAnimation();
    ASSERT_EQ(TakeSteps(2), 2);
    const QString client = QDBusConnection::sessionBus().baseService();
    {
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "kv-other");
        for (uint conversation = 1; conversation <= 4; ++conversation) {
            QDBusMessage data = QDBusMessage::createTargetedSignal(client, kLoggerObjectPath, kLoggerInterface, "Data");
            data.setArguments({QVariant::fromValue(conversation), QString("ChannelData"), QByteArray(48, '\0')});
            QDBusMessage closed =
                QDBusMessage::createTargetedSignal(client, kLoggerObjectPath, kLoggerInterface, "Closed");
            closed.setArguments({QVariant::fromValue(conversation)});
            ASSERT_TRUE(other.send(data) && other.send(closed));
        }
        other.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "GetId"));
    }
    QDBusConnection::disconnectFromBus("kv-other");
    host_.ExpectMessage("ended the live link", MsgAnswer::Ok);
    EXPECT_EQ(TakeSteps(8), 8);
    EXPECT_EQ(times_, (std::vector<std::string>{" .1", " .2", " .3", " .4", " .5", " .6", " .7", " .8", " .9", " 1"}));
    EXPECT_TRUE(PumpUntil([&] { return model_->session.LoggerClient.DDEML_AdvReq_Active == 0; }));
    EXPECT_EQ(animateOffs_, 1);
    EXPECT_TRUE(host_.Problems().empty());
}

// A server that hangs and answers nothing (it stops as the third sample is taken, before that
// sample's acknowledgement): the acknowledgement is not answered in time, and the live animation
// ends with the message instead of waiting for ever.
TEST_F(LoggerBusTest, AServerThatHangsEndsTheAnimation) {
    ASSERT_TRUE(StartServer());
    form_.Load();
    ASSERT_TRUE(client_.LoadandSetChannels());
    StartLiveAnimation();
    int taken = 0;
    auto store = link_.OnData;
    link_.OnData = [&, store](const std::string& item, std::span<const std::uint8_t> data) {
        const bool took = store(item, data);
        if (took && ++taken == 3) ::kill(static_cast<pid_t>(server_->processId()), SIGSTOP);
        model_->animation.StepGo = model_->animation.StepOnce = 0;
        return took;
    };
    host_.ExpectMessage("ended the live link", MsgAnswer::Ok);
    EXPECT_TRUE(PumpUntil([&] { return model_->session.LoggerClient.DDEML_AdvReq_Active == 0; }, 10000));
    link_.OnData = store;
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(animateOffs_, 1);
    EXPECT_FALSE(link_.Connected());
    EXPECT_TRUE(host_.Problems().empty());
}

// A slow logger, 11 s between samples, is waited for: its first sample is taken with the link
// still up; the link ends, with the message, only when the server leaves the bus.
TEST_F(LoggerBusTest, ASlowServerIsWaitedForUntilItLeavesTheBus) {
    ASSERT_TRUE(StartServer({"--interval", "11000"}));
    form_.Load();
    ASSERT_TRUE(client_.LoadandSetChannels());
    StartLiveAnimation();
    int taken = 0;
    bool upBeforeFirst = true;
    auto store = link_.OnData;
    link_.OnData = [&, store](const std::string& item, std::span<const std::uint8_t> data) {
        if (taken == 0) upBeforeFirst = model_->session.LoggerClient.DDEML_AdvReq_Active != 0 && link_.Connected();
        const bool took = store(item, data);
        if (took) ++taken;
        model_->animation.StepGo = model_->animation.StepOnce = 0;
        return took;
    };
    EXPECT_TRUE(PumpUntil([&] { return taken == 1 || model_->session.LoggerClient.DDEML_AdvReq_Active == 0; }, 30000));
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(upBeforeFirst);
    EXPECT_TRUE(link_.Connected());
    EXPECT_EQ(animateOffs_, 0);
    EXPECT_TRUE(host_.Problems().empty());

    host_.ExpectMessage("ended the live link", MsgAnswer::Ok);
    server_->kill();
    server_->waitForFinished(2000);
    EXPECT_TRUE(PumpUntil([&] { return model_->session.LoggerClient.DDEML_AdvReq_Active == 0; }));
    link_.OnData = store;
    EXPECT_EQ(animateOffs_, 1);
    EXPECT_FALSE(link_.Connected());
    EXPECT_TRUE(host_.Problems().empty());
}

// While another program holds the server's live data, the program's start says so, and leaves no
// conversation behind.
TEST_F(LoggerBusTest, LiveDataHeldByAnotherProgramIsToldAsSuch) {
    ASSERT_TRUE(StartServer());
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "kv-holder");
    auto call = [&](const char* method, const QVariantList& arguments) {
        QDBusMessage m = QDBusMessage::createMethodCall(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, method);
        m.setArguments(arguments);
        return other.call(m, QDBus::Block, 10000);
    };
    const QDBusMessage connected = call("Connect", {QString("PlayBack")});
    ASSERT_EQ(connected.type(), QDBusMessage::ReplyMessage);
    const QVariant held = connected.arguments().value(0);
    ASSERT_EQ(call("Poke", {held, QString("ChannelOrder"), QByteArray("XT")}).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(call("AdviseStart", {held, QString("ChannelData")}).type(), QDBusMessage::ReplyMessage);

    form_.Load();
    host_.ExpectMessage("Another conversation with the data logger's server holds its live data", MsgAnswer::Ok);
    EXPECT_FALSE(client_.LoadandSetChannels());
    EXPECT_TRUE(host_.Problems().empty());
    EXPECT_FALSE(link_.Connected());
    EXPECT_EQ(model_->session.LoggerClient.DDEML_AdvReq_Active, 0);

    // The program, refused, keeps no place though it stays on the bus: once the holder lets go,
    // another program that asks is not told the live data is held.
    ASSERT_EQ(call("AdviseStop", {held, QString("ChannelData")}).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(call("Disconnect", {held}).type(), QDBusMessage::ReplyMessage);
    const QDBusMessage next = call("Connect", {QString("PlayBack")});
    ASSERT_EQ(next.type(), QDBusMessage::ReplyMessage);
    const QVariant mine = next.arguments().value(0);
    ASSERT_EQ(call("Poke", {mine, QString("ChannelOrder"), QByteArray("XT")}).type(), QDBusMessage::ReplyMessage);
    const QDBusMessage started = call("AdviseStart", {mine, QString("ChannelData")});
    EXPECT_EQ(started.type(), QDBusMessage::ReplyMessage) << started.errorMessage().toStdString();
    QDBusConnection::disconnectFromBus("kv-holder");
}

// A bus of the test's own, which the live link and the server ride on, and which the test can end
// as a session's end does. The live link's connection is opened anew on it, and again on the bus of
// the tests once it is gone.
class PrivateBus {
  public:
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!daemon_.waitForStarted(5000)) return;
        while (!address_.contains('\n') && daemon_.waitForReadyRead(5000)) address_ += daemon_.readAllStandardOutput();
        address_ = address_.trimmed();
        given_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_);
        QDBusConnection::disconnectFromBus(kLinkConnection);
    }
    ~PrivateBus() {
        End();
        qputenv("DBUS_SESSION_BUS_ADDRESS", given_);
        QDBusConnection::disconnectFromBus(kLinkConnection);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool Up() const { return !address_.isEmpty(); }
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(address_));
        return environment;
    }
    // Ends the bus at once (killed), or in order, as a session's end tells it to (SIGTERM).
    void End(bool inOrder = false) {
        if (daemon_.state() == QProcess::NotRunning) return;
        if (inOrder) {
            daemon_.terminate();
        } else {
            daemon_.kill();
        }
        daemon_.waitForFinished(5000);
    }

  private:
    static constexpr const char* kLinkConnection = "kestrova_live_link";  // the live link's own connection
    QProcess daemon_;
    QByteArray address_;
    QByteArray given_;
};

// The bus ends while the live animation runs (its session ended; the server goes with it): the
// animation ends as at a normal end, with the message that says the bus was lost, whether the bus
// was killed or ended in order (which tells of the server's leaving before it closes this link).
TEST_F(LoggerBusTest, TheBusEndingEndsTheAnimationAndSaysSo) {
    for (const bool inOrder : {false, true}) {
        SCOPED_TRACE(inOrder ? "ended in order" : "killed");
        animateOffs_ = 0;
        PrivateBus bus;
        ASSERT_TRUE(bus.Up());
        ASSERT_TRUE(StartServer({"--interval", "20"}, bus.Environment()));
        form_.Load();
        ASSERT_TRUE(client_.LoadandSetChannels());
        StartLiveAnimation();
        ASSERT_EQ(TakeSteps(2), 2);

        host_.ExpectMessage(kMsgBusLost, MsgAnswer::Ok);
        bus.End(inOrder);
        EXPECT_TRUE(PumpUntil([&] { return model_->session.LoggerClient.DDEML_AdvReq_Active == 0; }));
        EXPECT_EQ(animateOffs_, 1);
        EXPECT_FALSE(link_.Connected());
        EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems());
        // The server may already have ended while the events were pumped; waitForFinished then says false.
        server_->waitForFinished(10000);
        EXPECT_EQ(server_->state(), QProcess::NotRunning);
        form_.Unload();
    }
}

TEST_F(LoggerBusTest, NoServerOnTheBus) {
    form_.Load();
    host_.ExpectMessage("Failed to establish connection with Server:ChannelInfo", MsgAnswer::Ok);
    EXPECT_FALSE(client_.LoadandSetChannels());
    EXPECT_TRUE(host_.Problems().empty());
}

TEST_F(LoggerBusTest, AMalformedChannelListLeavesTheShocksOut) {
    ASSERT_TRUE(StartServer({"--bad-channel-list"}));
    form_.Load();
    ASSERT_TRUE(client_.LoadandSetChannels());
    const DdeClientFields& c = model_->session.LoggerClient;
    EXPECT_EQ(c.SampleCount, 3);  // time, distance and engine speed only
    EXPECT_EQ(c.DDEML_LF_Valid, 0);
    EXPECT_EQ(c.DDEML_Steering_Valid, 0);
}

}  // namespace
}  // namespace kv::qt
