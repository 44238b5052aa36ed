// The playback server against other programs on the same session bus: one conversation at a time
// holds the advise loop and lets it go when it stops acknowledging, to the peers that waited for it
// first; nobody drives a conversation that is not theirs; what a peer can make the server keep or
// answer is bounded, without one peer's share keeping another out; and the server ends with its
// bus. CTest runs this under its own bus (dbus-run-session). The server's waits are ended by the
// test itself (--end-waits-on-input), so no outcome depends on how fast the machine is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calcmenu/animation_data_file.h"
#include "demo_form.h"
#include "logged_routes.h"
#include "model/animation.h"
#include "platform/conv.h"
#include "platform/qt/dbus_conversation.h"
#include "session_bus.h"
#include "temporary_folder.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

const std::string kLimitsExceeded = "org.freedesktop.DBus.Error.LimitsExceeded";
const std::string kAccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
const std::string kAdviseHeld = kLoggerErrorAdviseHeld;
// Long enough that no acknowledgement or turn runs out while a test runs: the tests end the waits
// they mean to end themselves.
const QStringList kWaitsEndedByTheTest = {"--ack-wait", "600000", "--end-waits-on-input"};

// Another program on the bus, with a connection of its own; it leaves the bus when destroyed.
class Peer {
  public:
    explicit Peer(QString name) : name_(std::move(name)) {
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_);
    }
    ~Peer() { Leave(); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void Leave() { QDBusConnection::disconnectFromBus(name_); }
    QDBusConnection Bus() const { return QDBusConnection(name_); }
    QDBusMessage Call(const char* method, const QVariantList& arguments) const {
        QDBusMessage call = QDBusMessage::createMethodCall(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, method);
        call.setArguments(arguments);
        return Bus().call(call, QDBus::Block, 10000);
    }
    // A conversation on `topic`, 0 when refused (the error name in `error`).
    uint Connect(const QString& topic, std::string* error = nullptr) const {
        const QDBusMessage reply = Call("Connect", {topic});
        if (reply.type() != QDBusMessage::ReplyMessage) {
            if (error) *error = reply.errorName().toStdString();
            return 0;
        }
        return reply.arguments().value(0).toUInt();
    }

  private:
    QString name_;
};

bool Refused(const QDBusMessage& reply) { return reply.type() == QDBusMessage::ErrorMessage; }

QVariant Id(uint conversation) { return QVariant::fromValue(conversation); }

// Counts the Data and Closed signals the server sends to one peer, by conversation.
class Listener : public QObject {
    Q_OBJECT
  public:
    explicit Listener(const Peer& peer) {
        peer.Bus().connect(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Data", this,
                           SLOT(OnData(uint, QString, QByteArray)));
        peer.Bus().connect(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Closed", this, SLOT(OnClosed(uint)));
    }
    std::vector<uint> data, closed;
    std::vector<qsizetype> sizes;
    std::vector<double> times;                // the first value of each piece
    std::vector<std::vector<double>> values;  // every value of each piece
  public slots:
    void OnData(uint conversation, const QString&, const QByteArray& bytes) {
        data.push_back(conversation);
        sizes.push_back(bytes.size());
        double time = 0;
        if (bytes.size() >= 8) std::memcpy(&time, bytes.constData(), sizeof time);  // little-endian here too
        times.push_back(time);
        std::vector<double> piece(static_cast<std::size_t>(bytes.size()) / sizeof(double));
        if (!piece.empty()) std::memcpy(piece.data(), bytes.constData(), piece.size() * sizeof(double));
        values.push_back(piece);
    }
    void OnClosed(uint conversation) { closed.push_back(conversation); }
};

bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class PlaybackServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::App();
        KV_SKIP_WITHOUT_SESSION_BUS();
        std::ofstream out(scratch_.path() / "lap.csv");
        out << "Time,Distance,Engine RPM,LF Shock\n";
        for (int i = 1; i <= 10; ++i) out << 0.1 * i << "," << 10 * i << "," << 3000 + i << "," << 0.5 * i << "\n";
    }
    void TearDown() override {
        if (server_) {
            server_->kill();
            server_->waitForFinished(2000);
        }
    }
    bool StartServer(QStringList options = {},
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                     const std::string& file = "lap.csv") {
        server_ = std::make_unique<QProcess>();
        server_->setProcessEnvironment(environment);
        server_->start(KV_PLAYBACK, options << QString::fromStdString((scratch_.path() / file).string()));
        if (!server_->waitForStarted(5000)) return false;
        // The server reads the whole file before it says it is ready: a file of a 30 MB field takes a
        // sanitizer build several seconds.
        QElapsedTimer t;
        t.start();
        while (!said_.contains("ready") && server_->state() == QProcess::Running && t.elapsed() < 60000) {
            server_->waitForReadyRead(50);
            said_ += server_->readAllStandardOutput();
        }
        return said_.contains("ready");
    }
    // Ends the server's wait that runs, and waits until the server says `what` has happened once
    // more.
    bool EndWait(const QByteArray& what) {
        const qsizetype before = said_.count(what);
        server_->write("\n");
        return PumpUntil(
            [&] {
                said_ += server_->readAllStandardOutput();
                return said_.count(what) > before;
            },
            30000);
    }
    // A conversation on "PlayBack" with the channel order poked; 0 when any step was refused.
    static uint PlayBack(const Peer& peer, const QByteArray& order) {
        const uint c = peer.Connect("PlayBack");
        if (c == 0 || Refused(peer.Call("Poke", {Id(c), QString("ChannelOrder"), order}))) return 0;
        return c;
    }
    // Acknowledges each piece `peer` gets until `pieces` came or none comes any more.
    static void Stream(const Peer& peer, Listener& l, uint c, std::size_t pieces) {
        std::size_t acked = 0;
        while (l.data.size() < pieces && PumpUntil([&] { return l.data.size() > acked; }, 3000)) {
            acked = l.data.size();
            peer.Call("Acknowledge", {Id(c), QString("ChannelData"), true});
        }
    }

    test_support::TempFolder scratch_{"kv-playback"};
    std::unique_ptr<QProcess> server_;
    QByteArray said_;  // what the server said on standard output so far
};

TEST_F(PlaybackServerTest, OneConversationHoldsTheAdviseLoopAndOnlyItsOwnerDrivesIt) {
    ASSERT_TRUE(StartServer());
    Peer a("kv-peer-a"), b("kv-peer-b");
    Listener heardA(a), heardB(b);
    const uint ca = PlayBack(a, "XT,XD,3,4");
    ASSERT_NE(ca, 0u);
    ASSERT_FALSE(Refused(a.Call("AdviseStart", {Id(ca), QString("ChannelData")})));
    // A second start of the loop that runs sends no second stream.
    ASSERT_FALSE(Refused(a.Call("AdviseStart", {Id(ca), QString("ChannelData")})));
    Stream(a, heardA, ca, 3);
    ASSERT_EQ(heardA.data.size(), 3u);

    // Another peer can neither take the loop with a conversation of its own, nor change what the
    // samples hold, nor touch the streaming conversation.
    const uint cb = PlayBack(b, "XT");
    ASSERT_NE(cb, 0u);
    EXPECT_TRUE(Refused(b.Call("AdviseStart", {Id(cb), QString("ChannelData")})));
    EXPECT_TRUE(Refused(b.Call("Acknowledge", {Id(cb), QString("ChannelData"), true})));
    const std::pair<const char*, QVariantList> onTheirs[] = {
        {"AdviseStart", {Id(ca), QString("ChannelData")}},
        {"AdviseStop", {Id(ca), QString("ChannelData")}},
        {"Acknowledge", {Id(ca), QString("ChannelData"), true}},
        {"Poke", {Id(ca), QString("ChannelOrder"), QByteArray("XT")}},
        {"Disconnect", {Id(ca)}},
    };
    for (const auto& [method, arguments] : onTheirs)
        EXPECT_EQ(b.Call(method, arguments).errorName().toStdString(), kAccessDenied) << method;

    // The owner's stream goes on to the end of the file, all of it to the owner, and ends with
    // Closed to the owner alone.
    Stream(a, heardA, ca, 10);
    PumpUntil([&] { return !heardA.closed.empty(); }, 3000);
    EXPECT_EQ(heardA.data, std::vector<uint>(10, ca));
    EXPECT_EQ(heardA.sizes, std::vector<qsizetype>(10, 32));
    EXPECT_EQ(heardA.closed, std::vector<uint>{ca});
    EXPECT_TRUE(heardB.data.empty());
    EXPECT_TRUE(heardB.closed.empty());
}

TEST_F(PlaybackServerTest, TheLoopIsFreeOnceItsHolderStopsOrLeaves) {
    ASSERT_TRUE(StartServer());
    auto a = std::make_unique<Peer>("kv-peer-a");
    Peer b("kv-peer-b");
    Listener heardB(b);
    const uint ca = PlayBack(*a, "XT");
    const uint cb = PlayBack(b, "XT,3");
    ASSERT_FALSE(Refused(a->Call("AdviseStart", {Id(ca), QString("ChannelData")})));
    ASSERT_TRUE(Refused(b.Call("AdviseStart", {Id(cb), QString("ChannelData")})));
    ASSERT_FALSE(Refused(a->Call("AdviseStop", {Id(ca), QString("ChannelData")})));
    ASSERT_FALSE(Refused(b.Call("AdviseStart", {Id(cb), QString("ChannelData")})));
    ASSERT_FALSE(Refused(b.Call("AdviseStop", {Id(cb), QString("ChannelData")})));
    ASSERT_FALSE(Refused(a->Call("AdviseStart", {Id(ca), QString("ChannelData")})));
    // The holder leaves the bus without a word: its conversations end with it.
    a.reset();
    EXPECT_TRUE(PumpUntil([&] { return !Refused(b.Call("AdviseStart", {Id(cb), QString("ChannelData")})); }));
    Stream(b, heardB, cb, 2);
    EXPECT_EQ(heardB.sizes, (std::vector<qsizetype>{16, 16}));
}

// A holder that never acknowledges its sample loses the loop when the acknowledgement wait ends:
// its conversation ends, and the sample it left goes to the peer that waited, which keeps the loop
// by acknowledging.
TEST_F(PlaybackServerTest, AHolderThatStopsAcknowledgingLosesTheLoop) {
    ASSERT_TRUE(StartServer(kWaitsEndedByTheTest));
    Peer a("kv-peer-a"), b("kv-peer-b");
    Listener heardA(a), heardB(b);
    const uint ca = PlayBack(a, "XT");
    const uint cb = PlayBack(b, "XT");
    ASSERT_FALSE(Refused(a.Call("AdviseStart", {Id(ca), QString("ChannelData")})));
    ASSERT_TRUE(PumpUntil([&] { return heardA.data.size() == 1; }));
    const QDBusMessage held = b.Call("AdviseStart", {Id(cb), QString("ChannelData")});
    EXPECT_EQ(held.errorName().toStdString(), kAdviseHeld);
    EXPECT_EQ(held.errorMessage().toStdString(), "another conversation holds the advise loop");

    ASSERT_TRUE(EndWait("advise released: no acknowledgement"));
    EXPECT_TRUE(PumpUntil([&] { return !heardA.closed.empty(); }));
    EXPECT_EQ(heardA.closed, std::vector<uint>{ca});
    EXPECT_EQ(a.Call("Acknowledge", {Id(ca), QString("ChannelData"), true}).errorName().toStdString(), kAccessDenied);
    ASSERT_FALSE(Refused(b.Call("AdviseStart", {Id(cb), QString("ChannelData")})));

    Stream(b, heardB, cb, 10);
    EXPECT_EQ(heardA.data, std::vector<uint>{ca});
    ASSERT_EQ(heardB.data, std::vector<uint>(10, cb));
    EXPECT_EQ(heardB.times.front(), 0.1);  // the sample a never acknowledged
    EXPECT_EQ(heardB.times.back(), 1.0);
}

// A peer that asked for the loop while it was held has it before anyone else once it is free; a
// holder that lapsed, asking again at once, waits behind it, and so does a peer that asks later.
// A first waiting peer that does not come for the free loop in its turn gives its place up.
TEST_F(PlaybackServerTest, PeersThatWaitForTheLoopHaveItInTheOrderTheyAsked) {
    ASSERT_TRUE(StartServer(kWaitsEndedByTheTest));
    Peer a("kv-peer-a"), b("kv-peer-b"), c("kv-peer-c");
    Listener heardA(a), heardB(b);
    auto start = [](const Peer& peer, uint conversation) {
        return peer.Call("AdviseStart", {Id(conversation), QString("ChannelData")}).errorName().toStdString();
    };
    const uint ca = PlayBack(a, "XT");
    const uint cb = PlayBack(b, "XT");
    const uint cc = PlayBack(c, "XT");
    ASSERT_EQ(start(a, ca), "");
    ASSERT_TRUE(PumpUntil([&] { return heardA.data.size() == 1; }));
    EXPECT_EQ(start(b, cb), kAdviseHeld);  // b waits

    // a lapses and asks again at once, on a new conversation: b waited first.
    ASSERT_TRUE(EndWait("advise released: no acknowledgement"));
    const uint again = PlayBack(a, "XT");
    ASSERT_NE(again, 0u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(start(a, again), kAdviseHeld);
    ASSERT_EQ(start(b, cb), "");
    Stream(b, heardB, cb, 2);
    EXPECT_EQ(heardB.times, (std::vector<double>{0.1, 0.2}));

    // c asks while b holds the loop: behind a, which waits since its lapse.
    EXPECT_EQ(start(c, cc), kAdviseHeld);
    ASSERT_FALSE(Refused(b.Call("AdviseStop", {Id(cb), QString("ChannelData")})));
    EXPECT_EQ(start(c, cc), kAdviseHeld);
    EXPECT_EQ(start(b, cb), kAdviseHeld);
    ASSERT_EQ(start(a, again), "");
    ASSERT_TRUE(PumpUntil([&] { return heardA.data.size() == 2; }));
    ASSERT_FALSE(Refused(a.Call("AdviseStop", {Id(again), QString("ChannelData")})));

    // c's turn now; it does not come, and the loop is anyone's again.
    EXPECT_EQ(start(b, cb), kAdviseHeld);
    ASSERT_TRUE(EndWait("turn passed"));
    EXPECT_EQ(start(b, cb), "");
}

// A free loop is kept only for a peer that still asks: one that closed the conversation it asked
// on (as the program does on a refusal) keeps no place, though it stays on the bus, and peers that
// asked once and never again keep it no longer than their turn, all of them together.
TEST_F(PlaybackServerTest, OnlyAPeerThatStillAsksHasTheFreeLoopKeptForIt) {
    auto start = [](const Peer& peer, uint conversation) {
        return peer.Call("AdviseStart", {Id(conversation), QString("ChannelData")}).errorName().toStdString();
    };
    auto stop = [](const Peer& peer, uint conversation) {
        return !Refused(peer.Call("AdviseStop", {Id(conversation), QString("ChannelData")}));
    };
    {
        SCOPED_TRACE("a peer that closed its conversation");
        ASSERT_TRUE(StartServer({"--ack-wait", "600000"}));
        Peer holder("kv-holder"), quitter("kv-quitter"), waiter("kv-waiter"), late("kv-late");
        const uint h = PlayBack(holder, "XT");
        const uint q = PlayBack(quitter, "XT");
        const uint w = PlayBack(waiter, "XT");
        const uint l = PlayBack(late, "XT");
        ASSERT_EQ(start(holder, h), "");
        EXPECT_EQ(start(quitter, q), kAdviseHeld);
        EXPECT_EQ(start(waiter, w), kAdviseHeld);
        ASSERT_FALSE(Refused(quitter.Call("Disconnect", {Id(q)})));
        ASSERT_TRUE(stop(holder, h));
        // The waiter, which still asks, comes first; the quitter has no place.
        EXPECT_EQ(start(late, l), kAdviseHeld);
        ASSERT_EQ(start(waiter, w), "");
        ASSERT_TRUE(stop(waiter, w));
        // Nobody else asks now: the late peer waited, and has it.
        EXPECT_EQ(start(late, l), "");
        server_->kill();
        server_->waitForFinished(2000);
        said_.clear();
    }
    {
        SCOPED_TRACE("peers that asked once");
        constexpr int kTurnMs = 1000;
        ASSERT_TRUE(StartServer({"--turn", QString::number(kTurnMs), "--ack-wait", "600000"}));
        Peer holder("kv-holder"), late("kv-late");
        std::vector<std::unique_ptr<Peer>> idle;
        const uint h = PlayBack(holder, "XT");
        ASSERT_EQ(start(holder, h), "");
        for (int p = 0; p < 5; ++p) {
            idle.push_back(std::make_unique<Peer>(QString("kv-idle-%1").arg(p)));
            const uint c = PlayBack(*idle.back(), "XT");
            ASSERT_NE(c, 0u);
            EXPECT_EQ(start(*idle.back(), c), kAdviseHeld);
        }
        // Longer than one turn since they asked: together they keep the free loop from nobody.
        QElapsedTimer since;
        since.start();
        PumpUntil([&] { return since.elapsed() > kTurnMs + 200; }, kTurnMs + 1000);
        ASSERT_TRUE(stop(holder, h));
        const uint l = PlayBack(late, "XT");
        EXPECT_EQ(start(late, l), "");
    }
}

// The server ends when its bus ends, instead of running on without anyone to serve.
TEST_F(PlaybackServerTest, TheServerEndsWithItsBus) {
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(bus.waitForStarted(5000));
    QByteArray address;
    while (!address.contains('\n') && bus.waitForReadyRead(5000)) address += bus.readAllStandardOutput();
    ASSERT_TRUE(address.contains('\n'));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(address.trimmed()));
    ASSERT_TRUE(StartServer({}, environment));
    bus.kill();
    bus.waitForFinished(5000);
    ASSERT_TRUE(server_->waitForFinished(30000));
    EXPECT_EQ(server_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server_->exitCode(), 5);
    EXPECT_TRUE(server_->readAllStandardError().contains("the session bus is gone"));
}

// Each peer holds at most 4 conversations, and all of them 64. When all places are taken, a peer
// that holds fewer than another takes the oldest place of one that holds the most, never the
// conversation with the advise loop; peers that leave the bus free their places.
TEST_F(PlaybackServerTest, ConversationsAreBoundedPerPeerAndInAllWithoutOnePeerKeepingAnotherOut) {
    ASSERT_TRUE(StartServer());
    std::vector<std::unique_ptr<Peer>> peers;
    std::vector<std::vector<uint>> held;
    std::string error;
    for (int p = 0; p < 16; ++p) {
        peers.push_back(std::make_unique<Peer>(QString("kv-peer-%1").arg(p)));
        held.emplace_back();
        for (int k = 0; k < 4; ++k) {
            held[p].push_back(p == 0 && k == 0 ? PlayBack(*peers[0], "XT") : peers.back()->Connect("ChannelInfo"));
            ASSERT_NE(held[p].back(), 0u) << p << " " << k;
        }
        if (p == 0) {
            ASSERT_FALSE(Refused(peers[0]->Call("AdviseStart", {Id(held[0][0]), QString("ChannelData")})));
            EXPECT_EQ(peers[0]->Connect("ChannelInfo", &error), 0u);
            EXPECT_EQ(error, kLimitsExceeded);
        }
    }
    Listener heard0(*peers[0]), heard1(*peers[1]);

    // All 64 places taken: the late peer gets a conversation; peer 0's oldest place holds the
    // loop and stays, so its next one ends.
    Peer late("kv-peer-late");
    Listener heardLate(late);
    const uint mine = PlayBack(late, "XT");
    EXPECT_NE(mine, 0u);
    EXPECT_TRUE(PumpUntil([&] { return !heard0.closed.empty(); }));
    EXPECT_EQ(heard0.closed, std::vector<uint>{held[0][1]});
    EXPECT_EQ(peers[0]->Call("Request", {Id(held[0][1]), QString("AnalogList")}).errorName().toStdString(),
              kAccessDenied);
    EXPECT_FALSE(Refused(peers[0]->Call("Acknowledge", {Id(held[0][0]), QString("ChannelData"), true})));
    // The late peer, still holding fewer, takes the next oldest place of a peer holding the most.
    EXPECT_NE(late.Connect("ChannelInfo"), 0u);
    EXPECT_TRUE(PumpUntil([&] { return !heard1.closed.empty(); }));
    EXPECT_EQ(heard1.closed, std::vector<uint>{held[1][0]});
    // A peer at its own bound gets nothing more, table full or not.
    EXPECT_EQ(peers[2]->Connect("ChannelInfo", &error), 0u);
    EXPECT_EQ(error, kLimitsExceeded);
    EXPECT_TRUE(heardLate.closed.empty());

    // Peers that leave the bus free their conversations: room for more of the late one's.
    peers.clear();
    EXPECT_TRUE(PumpUntil([&] { return late.Connect("PlayBack") != 0; }));
}

// A flood of peers, one conversation each, while a client is between the steps of its discovery:
// places are taken only from a peer above its fair share, down to its newest, and never from the
// client; once none is above its share, the flood is refused.
TEST_F(PlaybackServerTest, AFloodOfPeersTakesNoPlaceBelowAFairShare) {
    ASSERT_TRUE(StartServer({"--idle-after", "600000"}));  // nobody is idle during the flood
    Peer client("kv-client"), big("kv-big");
    Listener heardClient(client), heardBig(big);
    const uint info = client.Connect("ChannelInfo");
    ASSERT_NE(info, 0u);
    ASSERT_FALSE(Refused(client.Call("Request", {Id(info), QString("XAxisList")})));
    std::vector<uint> bigs;
    for (int k = 0; k < 4; ++k) bigs.push_back(big.Connect("ChannelInfo"));
    ASSERT_EQ(std::count(bigs.begin(), bigs.end(), 0u), 0);

    // 59 peers fill the 64 places; the next three each take one of big's, oldest first; then big
    // holds one, as many as any other, and the next peer is refused.
    std::vector<std::unique_ptr<Peer>> flood;
    std::string error;
    for (int p = 0; p < 100; ++p) {
        flood.push_back(std::make_unique<Peer>(QString("kv-flood-%1").arg(p)));
        if (flood.back()->Connect("ChannelInfo", &error) == 0) break;
    }
    EXPECT_EQ(flood.size(), 63u);
    EXPECT_EQ(error, kLimitsExceeded);
    EXPECT_TRUE(PumpUntil([&] { return heardBig.closed.size() == 3; }));
    EXPECT_EQ(heardBig.closed, (std::vector<uint>{bigs[0], bigs[1], bigs[2]}));
    EXPECT_FALSE(Refused(big.Call("Request", {Id(bigs[3]), QString("AnalogList")})));

    // The client's discovery goes on to its end: its conversation is whole, and the place it gives
    // up is there for its next one.
    EXPECT_FALSE(Refused(client.Call("Request", {Id(info), QString("RPMList")})));
    EXPECT_FALSE(Refused(client.Call("Request", {Id(info), QString("AnalogList")})));
    ASSERT_FALSE(Refused(client.Call("Disconnect", {Id(info)})));
    EXPECT_NE(PlayBack(client, "XT,XD"), 0u);
    EXPECT_TRUE(heardClient.closed.empty());
}

// Idle peers with one place each, all places taken, cannot keep a new peer out: its first
// conversation takes the place idle longest (its peer is told Closed), never one a client has just
// used nor the one with the advise loop. A peer asking for a second conversation is still refused.
TEST_F(PlaybackServerTest, IdlePeersCannotRefuseANewPeersFirstConversation) {
    constexpr int kIdleMs = 300;
    ASSERT_TRUE(StartServer({"--idle-after", QString::number(kIdleMs), "--ack-wait", "600000"}));
    Peer client("kv-client"), holder("kv-holder");
    Listener heardClient(client), heardHolder(holder);
    const uint info = client.Connect("ChannelInfo");
    const uint loop = PlayBack(holder, "XT");
    ASSERT_NE(info, 0u);
    ASSERT_FALSE(Refused(holder.Call("AdviseStart", {Id(loop), QString("ChannelData")})));
    std::vector<std::unique_ptr<Peer>> idle;
    std::vector<std::unique_ptr<Listener>> heard;
    for (int p = 0; p < 62; ++p) {
        idle.push_back(std::make_unique<Peer>(QString("kv-idle-%1").arg(p)));
        heard.push_back(std::make_unique<Listener>(*idle.back()));
        ASSERT_NE(idle.back()->Connect("ChannelInfo"), 0u) << p;
    }
    // All 64 places taken; once every conversation has been idle, the client goes on.
    QElapsedTimer since;
    since.start();
    PumpUntil([&] { return since.elapsed() > kIdleMs + 100; }, kIdleMs + 1000);
    ASSERT_FALSE(Refused(client.Call("Request", {Id(info), QString("XAxisList")})));

    Peer late("kv-late"), later("kv-later");
    std::string error;
    EXPECT_NE(late.Connect("ChannelInfo", &error), 0u) << error;
    EXPECT_NE(later.Connect("ChannelInfo", &error), 0u) << error;
    EXPECT_EQ(late.Connect("PlayBack", &error), 0u);
    EXPECT_EQ(error, kLimitsExceeded);
    EXPECT_TRUE(PumpUntil([&] { return heard[1]->closed.size() == 1; }));
    EXPECT_EQ(heard[0]->closed.size(), 1u);
    for (std::size_t p = 2; p < heard.size(); ++p) EXPECT_TRUE(heard[p]->closed.empty()) << p;
    EXPECT_TRUE(heardClient.closed.empty());
    EXPECT_TRUE(heardHolder.closed.empty());
    EXPECT_FALSE(Refused(client.Call("Request", {Id(info), QString("AnalogList")})));
}

// A name, a text or an identifier far beyond anything the live link sends is refused at once, and
// the refusal does not send it back.
TEST_F(PlaybackServerTest, OversizedArgumentsAreRefusedWithoutBeingEchoed) {
    ASSERT_TRUE(StartServer());
    Peer a("kv-peer-a");
    const uint info = a.Connect("ChannelInfo");
    const uint play = a.Connect("PlayBack");
    ASSERT_NE(info, 0u);
    ASSERT_NE(play, 0u);
    const QString longName(1 << 20, 'X');
    const QByteArray longOrder = QByteArray("XT,") + QByteArray(1 << 20, '1');
    const QByteArray manyChannels = QByteArray("XT") + QByteArray(",1").repeated(1 << 19);
    const struct {
        const char* what;
        const char* method;
        QVariantList arguments;
    } cases[] = {
        {"topic", "Connect", {longName}},
        {"item requested", "Request", {Id(info), longName}},
        {"item poked", "Poke", {Id(play), longName, QByteArray("XT")}},
        {"long channel order", "Poke", {Id(play), QString("ChannelOrder"), longOrder}},
        {"many channels", "Poke", {Id(play), QString("ChannelOrder"), manyChannels}},
        {"advised item", "AdviseStart", {Id(play), longName}},
    };
    for (const auto& c : cases) {
        const QDBusMessage reply = a.Call(c.method, c.arguments);
        EXPECT_TRUE(Refused(reply)) << c.what;
        EXPECT_NE(reply.errorName().toStdString(), "org.freedesktop.DBus.Error.NoReply") << c.what;
        EXPECT_LT(reply.errorMessage().size(), 100) << c.what;
        EXPECT_FALSE(reply.errorMessage().contains("XXX") || reply.errorMessage().contains("111")) << c.what;
    }
    // The conversations are whole after all that: the channel list comes, a good order is taken.
    EXPECT_FALSE(Refused(a.Call("Request", {Id(info), QString("AnalogList")})));
    EXPECT_FALSE(Refused(a.Call("Poke", {Id(play), QString("ChannelOrder"), QByteArray("XT,XD")})));
}

// The stand-in logger reads a CSV file with the program's field rule and sends what the program
// plays: no field dropped or shifted, the front right shock's gap at samples 2 and 3 holding the
// front at sample 1 (its left shock .127, not the .113 logged beside the gap).
TEST_F(PlaybackServerTest, TheStandInLoggerSendsACsvFileAsTheProgramPlaysIt) {
    std::ofstream(scratch_.path() / "gaps.csv")
        << "Time,Distance,Engine RPM,Steering,LF Shock,RF Shock,LR Shock,RR Shock\n"
           "0.0,0.0,6270,0.000,0.127,0.127,-0.073,-0.073\n"
           "0.1,14.0,6316,0.000,0.113,,-0.080,-0.080\n"
           "0.2,28.5,6362,0.000,0.113,,-0.080,-0.080\n";
    const std::vector<std::vector<double>> sent = {{0.0, 0.0, 6270, 0.0, 0.127, 0.127, -0.073, -0.073},
                                                   {0.1, 14.0, 6316, 0.0, 0.127, 0.127, -0.080, -0.080},
                                                   {0.2, 28.5, 6362, 0.0, 0.127, 0.127, -0.080, -0.080}};
    ASSERT_TRUE(StartServer({}, QProcessEnvironment::systemEnvironment(), "gaps.csv"));
    Peer peer("kv-peer-forms");
    Listener heard(peer);
    const uint c = PlayBack(peer, "XT,XD,3,4,5,6,7,8");
    ASSERT_NE(c, 0u);
    ASSERT_FALSE(Refused(peer.Call("AdviseStart", {Id(c), QString("ChannelData")})));
    Stream(peer, heard, c, 3);
    ASSERT_EQ(heard.values.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(heard.values[i], sent[i]) << "sample " << i + 1;
}

// The stand-in logger takes a file's form from its name: a file named *.csv is a CSV file whose
// first line names its columns, whatever the names ("4WD" and "3D" hold a digit, yet are names);
// any other file is read by the program's reader, which refuses the same lines as records of four
// fields where fifteen alone are read: the stand-in has no source to choose.
TEST_F(PlaybackServerTest, TheStandInLoggerTakesAFilesFormFromItsName) {
    const std::string named = "Time,4WD,3D,LF Shock\n0.0,1,2,0.125\n0.1,0,2.5,0.250\n";
    const struct {
        const char* name;
        const char* analog;  // the analog channels offered; empty: the file is refused
    } cases[] = {
        {"named.csv", "2:4WD, 3:3D, 4:LF Shock"},
        {"NAMED.CSV", "2:4WD, 3:3D, 4:LF Shock"},
        {"named.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = scratch_.path() / c.name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << named;
        if (std::string(c.analog).empty()) {
            QProcess refused;
            refused.start(KV_PLAYBACK, {QString::fromStdString(file.string())});
            ASSERT_TRUE(refused.waitForFinished(10000));
            EXPECT_EQ(refused.exitCode(), 2);
            EXPECT_TRUE(refused.readAllStandardError().toStdString().find(
                            "kestrova_playback: " + kv::test::WithFile(kv::test::OneWidthRefusal(4), file.string()) +
                            "\n") != std::string::npos);
            continue;
        }
        said_.clear();
        ASSERT_TRUE(StartServer({}, QProcessEnvironment::systemEnvironment(), c.name));
        Peer peer("kv-peer-named");
        Listener heard(peer);
        const uint info = peer.Connect("ChannelInfo");
        EXPECT_EQ(
            peer.Call("Request", {Id(info), QString("AnalogList")}).arguments().value(0).toByteArray().toStdString(),
            c.analog);
        const uint play = PlayBack(peer, "XT,2,3,4");
        ASSERT_NE(play, 0u);
        ASSERT_FALSE(Refused(peer.Call("AdviseStart", {Id(play), QString("ChannelData")})));
        Stream(peer, heard, play, 2);
        EXPECT_EQ(heard.values, (std::vector<std::vector<double>>{{0.0, 1, 2, 0.125}, {0.1, 0, 2.5, 0.250}}));
        peer.Leave();
        server_->kill();
        server_->waitForFinished(2000);
    }
}

// A CSV row of another count of fields than its line of names (0.350 written 0,350) ends the
// stand-in logger naming the row's line and count: no column takes its neighbour's field. The
// byte-order mark before the names is no part of them.
TEST_F(PlaybackServerTest, ACsvRowOfAnotherCountOfFieldsThanItsNamesIsRefused) {
    const fs::path file = scratch_.path() / "comma.csv";
    std::ofstream(file, std::ios::binary)
        << "\xEF\xBB\xBFTime,RF Shock,LR Shock\r\n0.0,0.340,-0.1\r\n0.1,0,350,-0.2\r\n0.2,0.360,-0.3\r\n";
    QProcess refused;
    refused.start(KV_PLAYBACK, {QString::fromStdString(file.string())});
    ASSERT_TRUE(refused.waitForFinished(10000));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_NE(refused.readAllStandardError().toStdString().find("kestrova_playback: The row on line 3 of the file " +
                                                                file.string() +
                                                                " holds 4 fields where its line of names holds 3.\n"),
              std::string::npos);
}

// A CSV file of more samples than the program's animation arrays take (32,767) is read up to them,
// the rest said in the program's note; the samples read are sent as they stand.
TEST_F(PlaybackServerTest, ACsvFileBeyondTheArraysIsReadUpToTheirBound) {
    const struct {
        long rows;
        const char* note;  // empty: none
    } cases[] = {
        {32767, ""},
        {32768, "note: The file @ holds 32768 records; only the first 32767 are animated.\n"},
        {65537, "note: The file @ holds 65537 records; only the first 32767 are animated.\n"},
    };
    const fs::path file = scratch_.path() / "long.csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << "Time,Distance,LF Shock\r\n";
            for (long i = 0; i < c.rows; ++i) out << i << "," << 2 * i << ",0.5\r\n";
        }
        said_.clear();
        ASSERT_TRUE(StartServer({}, QProcessEnvironment::systemEnvironment(), "long.csv"))
            << server_->readAllStandardError().toStdString();
        EXPECT_EQ(said_.count("note: "), std::string(c.note).empty() ? 0 : 1);
        if (!std::string(c.note).empty()) {
            EXPECT_TRUE(said_.contains(QByteArray::fromStdString(kv::test::WithFile(c.note, file.string()))))
                << said_.toStdString();
        }
        Peer peer("kv-peer-long");
        Listener heard(peer);
        const uint play = PlayBack(peer, "XT,XD,3");
        ASSERT_NE(play, 0u);
        ASSERT_FALSE(Refused(peer.Call("AdviseStart", {Id(play), QString("ChannelData")})));
        Stream(peer, heard, play, 3);
        EXPECT_EQ(heard.values, (std::vector<std::vector<double>>{{0, 0, 0.5}, {1, 2, 0.5}, {2, 4, 0.5}}));
        peer.Leave();
        server_->kill();
        server_->waitForFinished(2000);
    }
}

// A holder that took a sample and ended the loop before it answered, however it ended it, did not
// play that sample: the next holder gets it, and with it every sample of the file.
TEST_F(PlaybackServerTest, ASampleNotAcknowledgedGoesToTheNextHolderHoweverTheLoopEnds) {
    const char* const ends[] = {"leaves the bus", "closes its conversation", "stops the loop"};
    for (const char* end : ends) {
        SCOPED_TRACE(end);
        said_.clear();
        ASSERT_TRUE(StartServer({"--ack-wait", "600000"}));
        auto a = std::make_unique<Peer>("kv-peer-a");
        Peer b("kv-peer-b");
        Listener heardA(*a), heardB(b);
        const uint ca = PlayBack(*a, "XT");
        const uint cb = PlayBack(b, "XT");
        ASSERT_FALSE(Refused(a->Call("AdviseStart", {Id(ca), QString("ChannelData")})));
        ASSERT_TRUE(PumpUntil([&] { return heardA.data.size() == 1; }));
        if (end == ends[0])
            a.reset();
        else if (end == ends[1])
            ASSERT_FALSE(Refused(a->Call("Disconnect", {Id(ca)})));
        else
            ASSERT_FALSE(Refused(a->Call("AdviseStop", {Id(ca), QString("ChannelData")})));
        ASSERT_TRUE(PumpUntil([&] { return !Refused(b.Call("AdviseStart", {Id(cb), QString("ChannelData")})); }));
        Stream(b, heardB, cb, 10);
        EXPECT_EQ(heardB.times, (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));
        server_->kill();
        server_->waitForFinished(2000);
    }
}

// The crossed table of logged files as the stand-in logger meets them: each it plays is sent sample
// for sample as the program plays the same file with the kept figures written in (the time,
// distance and engine speed at their last figure, each end's shocks and steering as the end
// plays), its notes said; each it refuses ends it, saying why in the program's words.
TEST_F(PlaybackServerTest, TheStandInLoggerSendsEachLoggedFormAsTheProgramPlaysIt) {
    const fs::path file = scratch_.path() / "run.txt";
    for (const kv::test::LoggedRouteForm& form : kv::test::LoggedRouteForms()) {
        const kv::test::LoggedCell& cell = form[kv::test::LoggedRoute::StandIn];
        if (!cell.crossed) continue;
        SCOPED_TRACE(form.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << form.bytes;
        if (cell.samples == 0) {
            QProcess refused;
            refused.start(KV_PLAYBACK, {QString::fromStdString(file.string())});
            ASSERT_TRUE(refused.waitForFinished(10000));
            EXPECT_EQ(refused.exitCode(), 2);
            EXPECT_TRUE(refused.readAllStandardError().toStdString().find(
                            "kestrova_playback: " + kv::test::WithFile(cell.refused, file.string()) + "\n") !=
                        std::string::npos);
            continue;
        }
        Animation kept;
        AnimationFileChoice choice;
        choice.sourceIndex = 3;
        choice.fileBox = "kept.txt";
        ASSERT_EQ(ReadAnimationData(kept, choice, form.kept.empty() ? form.bytes : form.kept).status,
                  AnimationFileStatus::Read);
        ASSERT_EQ(kept.AnimSampleCount, cell.samples);
        std::vector<std::vector<double>> expected;
        double held[3] = {0, 0, 0};
        for (long i = 1; i <= cell.samples; ++i) {
            const std::string texts[3] = {kept.AnimChannelData(0, i, 0), kept.AnimTimeData(0, i),
                                          kept.AnimTimeData(1, i)};
            for (int k = 0; k < 3; ++k) {
                if (const std::optional<double> figure = LoggedFigure(texts[k])) held[k] = *figure;
            }
            expected.push_back({held[0], held[1], held[2], kept.PlayedChannelFigure(3, i, 0),
                                kept.PlayedChannelFigure(2, i, 0), kept.PlayedChannelFigure(1, i, 0),
                                kept.PlayedChannelFigure(2, i, 1), kept.PlayedChannelFigure(1, i, 1)});
        }
        said_.clear();
        ASSERT_TRUE(StartServer({}, QProcessEnvironment::systemEnvironment(), "run.txt"));
        for (const std::string& note : cell.notes) {
            EXPECT_TRUE(
                said_.contains(QByteArray::fromStdString("note: " + kv::test::WithFile(note, file.string()) + "\n")))
                << note;
        }
        Peer peer("kv-peer-forms");
        Listener heard(peer);
        const uint c = PlayBack(peer, "XT,XD,6,11,10,9,13,12");
        ASSERT_NE(c, 0u);
        ASSERT_FALSE(Refused(peer.Call("AdviseStart", {Id(c), QString("ChannelData")})));
        Stream(peer, heard, c, static_cast<std::size_t>(cell.samples));
        ASSERT_EQ(heard.values.size(), static_cast<std::size_t>(cell.samples));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(heard.values[i], expected[i]) << "sample " << i + 1;
        }
        peer.Leave();
        server_->kill();
        server_->waitForFinished(2000);
    }
}

}  // namespace
}  // namespace kv::qt

#include "playback_server_test.moc"
