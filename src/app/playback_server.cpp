// kestrova_playback: plays a logged file to the program's live link as the data logger's server
// would, on the user's session bus (the names and calls are in platform/qt/dbus_conversation.h).
//
//   kestrova_playback [options] FILE
//
// FILE, when its name ends in ".csv" (in any case), is a CSV file whose first line names its columns
// (logger/logged_csv.h: whatever the names, "4WD" and "3D" too; a row of another count of fields is
// refused; time first; a column whose name holds "RPM" is offered as
// an engine-speed channel, "DISTANCE" as the distance, every other as an analog channel such as
// "LF SHOCK" or "STEERING"). Any other FILE is an animation data file of fifteen-field records
// (time, two track maps, engine speed, distance, speed, the front right, front left and steering
// sensors, the rear right and rear left sensors, two gauges) or the data logger's hand-off file,
// read by the program's own reader as its fifteen-field source reads it (a file of another width is
// refused saying that fifteen fields alone are read: there is no source to choose). Every field is read by the
// program's field rule, none dropped; a field without a figure is sent as the figure the program
// plays for it (a sensor: its end as at its last whole sample; any other column: its last figure;
// 0 before the first). No more samples are read than the program's arrays take, the rest said in
// the program's note. Each sample is sent after the client acknowledged the one before; the file is
// played once, then the conversation ends.
//
// One conversation at a time holds the advise loop. A peer whose start of the loop is refused
// because it is held waits for it, in the order they asked, with the conversation it asked on. A
// sample is played once it is acknowledged: one still out when the loop ends (its holder stopped,
// closed its conversation or left the bus first) goes to the next holder. A sample that is not
// acknowledged within the acknowledgement wait releases the loop (the holder's conversation ends);
// a holder that lapsed so, asking again, waits behind the peers already waiting. A peer waits only
// while it still asks: its place in the wait ends with the conversation it asked on (ended by the
// peer, by the server, or by its leaving the bus), and when it has not asked again for the turn (a
// minute, time for a person to read the refusal and ask again). When the loop is free and peers
// wait, it is kept for the first of them until its turn runs out: another peer's start is refused
// meanwhile, and a first peer that does not come for it gives up its place to the next. So a
// refusal says "held" only while a conversation holds the loop or a peer that still asks waits for
// it.
//
// The conversations one peer may hold are bounded, and so are all of them. When all places are
// taken, a place is taken only from a peer that holds more than its fair share (the places shared
// evenly among the peers that hold any, the one asking counted) and more than the one asking: the
// oldest of the peer that holds the most (that conversation ends). A peer's newest place is not
// taken so, and the conversation that holds the advise loop never is, so a flood of peers cannot
// end a conversation that a client is in the middle of. A peer that asks for its first
// conversation is not kept out by idle ones, though: when no place can be taken by share, it takes
// the place of the conversation that has been idle longest (no call on it for the idle time).
//
// The server ends when the file was played or when it loses its connection to the bus (the bus
// ended): it never outlives the session it serves. A fault ends it with what it was on standard
// error.
//
// It says on standard output when it is ready, each sample it sends, and each end of the sample
// loop ("advise stopped") or of a conversation ("disconnected" and its topic) that the client asks
// for.
//
// Options for trying the client's handling of faults:
//   --short-sample N       send sample N (from 1) one value short
//   --disconnect-after N   leave the bus after N samples
//   --stall-after N        send nothing after N samples, yet stay on the bus and answer calls
//   --bad-channel-list     offer analog channels without their "id:" prefixes
//   --interval MS          at least MS milliseconds between samples (default 0)
//   --ack-wait MS          the acknowledgement wait (default 10000)
//   --turn MS              how long a refused peer's ask keeps its place in the wait (default 60000)
//   --idle-after MS        how long a conversation without a call is not idle (default 10000)
//   --end-waits-on-input   each line on standard input ends at once the wait that runs: the
//                          acknowledgement wait of the sample out, else the first waiting peer's
//                          hold on the free loop (for tests that choose the moment themselves)
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "calcmenu/animation_data_file.h"
#include "logger/logged_csv.h"
#include "model/animation.h"
#include "model/spec_tables.h"
#include "platform/conv.h"
#include "platform/qt/dbus_conversation.h"
#include "platform/qt/session_bus.h"
#include "platform/text_file.h"

namespace {

struct Column {
    QString name;  // as the lists offer it
    QString kind;  // "x" (time, distance), "rpm" or "analog"
};

struct LoggedFile {
    std::vector<Column> columns;  // column k has the identifier k + 1
    std::vector<std::vector<double>> rows;
};

QString KindOf(const QString& name) {
    const QString upper = name.toUpper();
    return (upper == "TIME" || upper.contains("DISTANCE")) ? "x" : upper.contains("RPM") ? "rpm" : "analog";
}

// A column's values from its fields' figures (the program's field rule): a field without a figure
// is sent as the column's last figure, 0 before its first.
std::vector<double> HeldFigures(const std::vector<std::optional<double>>& figures) {
    std::vector<double> values;
    double last = 0;
    for (const std::optional<double>& figure : figures) {
        if (figure) last = *figure;
        values.push_back(last);
    }
    return values;
}

// The sensor channel and end a column carries, by its name; channel 0 for none.
struct SensorCell {
    int channel = 0;
    int end = 0;
};
SensorCell SensorOf(const QString& name) {
    const QString upper = name.toUpper();
    if (upper.contains("STEERING")) return {kv::kSteeringChannel, kv::kFrontEnd};
    if (!upper.contains("SHOCK")) return {};
    const int end = upper.contains("LR") || upper.contains("RR") ? kv::kRearEnd : kv::kFrontEnd;
    const int channel = upper.contains("RF") || upper.contains("RR") ? 1 : 2;
    return (upper.contains("LF") || upper.contains("RF") || upper.contains("LR") || upper.contains("RR"))
               ? SensorCell{channel, end}
               : SensorCell{};
}

// The rows of `columns` (each column's texts, one a sample): the sensor columns as the program plays
// them (a sample without a figure for a fitted channel of an end plays that end as at its last
// whole sample, Animation::PlayedChannelFigure); every other column by its figures, held.
std::vector<std::vector<double>> PlayedRows(const std::vector<Column>& columns,
                                            const std::vector<std::vector<std::string>>& texts) {
    const std::size_t samples = texts.empty() ? 0 : texts.front().size();
    std::vector<std::vector<double>> rows(samples, std::vector<double>(columns.size(), 0.0));
    if (samples == 0) return rows;
    kv::Animation a;
    a.AnimSampleCount = static_cast<std::int16_t>(samples);
    a.SizeSamples(static_cast<long long>(samples));
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const SensorCell cell = SensorOf(columns[k].name);
        if (cell.channel == 0) continue;
        for (std::size_t i = 0; i < samples; ++i)
            a.AnimChannelData(cell.channel, static_cast<long>(i + 1), cell.end) = texts[k][i];
    }
    a.SettleLoggedFrames();
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const SensorCell cell = SensorOf(columns[k].name);
        std::vector<double> values;
        if (cell.channel != 0) {
            for (std::size_t i = 0; i < samples; ++i)
                values.push_back(a.PlayedChannelFigure(cell.channel, static_cast<long>(i + 1), cell.end));
        } else {
            std::vector<std::optional<double>> figures;
            for (const std::string& text : texts[k]) figures.push_back(kv::LoggedFigure(text));
            values = HeldFigures(figures);
        }
        for (std::size_t i = 0; i < samples; ++i) rows[i][k] = values[i];
    }
    return rows;
}

// A CSV file whose first line names its columns, each row a sample, read as the program reads a
// logged file's lines (logger/logged_csv.h); a row of another count of fields than the names ends
// the server, saying so.
bool ReadCsv(const std::string& path, const std::string& bytes, LoggedFile& out) {
    const kv::LoggedCsv csv = kv::ReadLoggedCsv(path, bytes);
    if (!csv.refused.empty()) {
        std::fprintf(stderr, "kestrova_playback: %s\n", csv.refused.c_str());
        return false;
    }
    for (const std::string& note : csv.notes) std::printf("note: %s\n", note.c_str());
    for (const std::string& name : csv.names) {
        const QString n = QString::fromLatin1(name.c_str());
        out.columns.push_back({n, KindOf(n)});
    }
    out.rows = PlayedRows(out.columns, csv.texts);
    return !out.rows.empty();
}

// An animation data file of fifteen-field records (or the data logger's hand-off file), read by the
// program's own reader as the animate tool's fifteen-field source reads it, and sent as it plays.
bool ReadAnimationFile(const std::string& path, const std::string& bytes, LoggedFile& out) {
    kv::Animation a;
    kv::AnimationFileChoice choice;
    choice.sourceIndex = 3;
    choice.fileBox = path;
    choice.oneWidth = true;
    const kv::AnimationFileResult result = kv::ReadAnimationData(a, choice, bytes);
    if (result.status != kv::AnimationFileStatus::Read) {
        std::fprintf(stderr, "kestrova_playback: %s\n", result.message.c_str());
        return false;
    }
    for (const std::string& note : result.notes) std::printf("note: %s\n", note.c_str());
    const std::vector<kv::LoggedField>& fields = kv::LoggedRecordFields(15);
    for (const kv::LoggedField& field : fields) out.columns.push_back({field.name, KindOf(field.name)});
    std::vector<std::vector<std::string>> texts(fields.size());
    for (long i = 1; i <= a.AnimSampleCount; ++i) {
        for (std::size_t k = 0; k < fields.size(); ++k) texts[k].push_back(kv::LoggedFieldText(a, fields[k], i));
    }
    out.rows = PlayedRows(out.columns, texts);
    return !out.rows.empty();
}

// A file named "*.csv" (in any case) is a CSV file of named columns; any other is read by the
// program's reader.
bool IsCsvName(const QString& path) { return path.endsWith(".csv", Qt::CaseInsensitive); }

// Reads the file named `path`; false, said on standard error, when it cannot be played. A fault
// met while reading is said as the file's, and ends nothing else.
bool ReadLoggedFile(const QString& path, LoggedFile& out) {
    try {
        const std::string bytes =
            kv::ReadFileBytes(std::filesystem::path(path.toStdString()), kv::kLargestDataFileRead);
        // The file's name says its form, never its first line: a column named "4WD" or "3D" is a
        // name, and a record may hold words ("N/A" for a sensor, a distance "0.0 m").
        if (IsCsvName(path)) return ReadCsv(path.toStdString(), bytes, out);
        return ReadAnimationFile(path.toStdString(), bytes, out);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "kestrova_playback: %s\n", fault.what());
        return false;
    }
}

// What one peer may ask of the server: the names it sends, the channel-order text and the
// conversations it holds are bounded, so no peer can make the server grow or stall.
constexpr qsizetype kMaxNameBytes = 64;
constexpr qsizetype kMaxOrderBytes = 255;
constexpr std::size_t kMaxConversationsPerPeer = 4;
constexpr std::size_t kMaxConversations = 64;
// The peers that wait for the advise loop; one asking beyond them is refused without a place.
constexpr std::size_t kMaxWaiting = 64;
// How long a sample may wait for its acknowledgement before the advise loop is released. A client
// acknowledges as soon as it took the sample in.
constexpr int kDefaultAckWaitMs = 10000;
// How long a refused peer's ask keeps its place in the wait, and so how long a free loop is kept
// for it at most: a person asks again only after reading the refusal.
constexpr int kDefaultTurnMs = 60000;
// A conversation without a call for this long is idle: a new peer's first conversation may take its
// place. A client in the middle of its discovery calls within fractions of a second.
constexpr int kDefaultIdleAfterMs = 10000;

class PlaybackServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kestrova.RaceDataServer")
  public:
    struct Waits {
        int interval = 0;
        int ackWait = kDefaultAckWaitMs;
        int turn = kDefaultTurnMs;
        int idleAfter = kDefaultIdleAfterMs;
    };
    PlaybackServer(LoggedFile file, int shortSample, int disconnectAfter, int stallAfter, bool badList,
                   const Waits& waits)
        : file_(std::move(file)),
          shortSample_(shortSample),
          disconnectAfter_(disconnectAfter),
          stallAfter_(stallAfter),
          badList_(badList),
          turnMs_(waits.turn),
          idleAfterMs_(waits.idleAfter) {
        clock_.start();
        next_.setSingleShot(true);
        next_.setTimerType(Qt::PreciseTimer);
        next_.setInterval(waits.interval);
        QObject::connect(&next_, &QTimer::timeout, this, [this] { SendNext(); });
        ackWait_.setSingleShot(true);
        ackWait_.setInterval(waits.ackWait);
        QObject::connect(&ackWait_, &QTimer::timeout, this, [this] { Lapse(); });
        turn_.setSingleShot(true);
        QObject::connect(&turn_, &QTimer::timeout, this, [this] { EndTurn(); });
    }

    // Watches the bus for peers that leave, whose conversations are then freed, and for the end of
    // the server's own connection, which ends the server.
    bool WatchBus() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.connect("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameOwnerChanged",
                           this, SLOT(OnNameOwnerChanged(QString, QString, QString))) &&
               bus.connect(QString(), "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local", "Disconnected", this,
                           SLOT(OnBusGone()));
    }
    // Each line on standard input ends the wait that runs (EndWait).
    void EndWaitsOnInput() {
        input_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input_.get(), &QSocketNotifier::activated, this, [this] {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                input_->setEnabled(false);
                return;
            }
            for (ssize_t i = 0; i < n; ++i) {
                if (buffer[i] == '\n') EndWait();
            }
        });
    }

  public slots:
    uint Connect(const QString& topic) {
        if (topic.size() > kMaxNameBytes || (topic != "ChannelInfo" && topic != "PlayBack")) {
            sendErrorReply(QDBusError::InvalidArgs, "no such topic");
            return 0;
        }
        const QString peer = message().service();
        const std::size_t held = Held(peer);
        if (held >= kMaxConversationsPerPeer || (conversations_.size() >= kMaxConversations &&
                                                 !MakeRoomFor(peer, held) && (held > 0 || !TakeIdlePlace()))) {
            sendErrorReply(QDBusError::LimitsExceeded, "too many conversations");
            return 0;
        }
        uint id = lastId_;
        do ++id;
        while (id == 0 || conversations_.count(id) != 0);
        lastId_ = id;
        conversations_[id] = {peer, topic, {}, ++opened_, clock_.elapsed()};
        return id;
    }
    void Disconnect(uint conversation) {
        if (!Owned(conversation)) return;
        const QString topic = conversations_[conversation].topic;
        Remove(conversation);
        Say(("disconnected " + topic).toLatin1().constData());
    }
    QByteArray Request(uint conversation, const QString& item) {
        if (!Owned(conversation, "ChannelInfo")) return {};
        if (item == "XAxisList") return List("x");
        if (item == "RPMList") return List("rpm");
        if (item == "AnalogList") return List("analog");
        sendErrorReply(QDBusError::InvalidArgs, "no such item");
        return {};
    }
    void Poke(uint conversation, const QString& item, const QByteArray& text) {
        if (!Owned(conversation, "PlayBack")) return;
        if (item != "ChannelOrder") {
            sendErrorReply(QDBusError::InvalidArgs, "no such item");
            return;
        }
        if (text.size() > kMaxOrderBytes) {
            sendErrorReply(QDBusError::InvalidArgs, "channel order too long");
            return;
        }
        std::vector<int> order;
        for (const QByteArray& id : text.split(',')) {
            const QByteArray t = id.trimmed();
            int column = -1;
            if (t == "XT")
                column = FindColumn("TIME");
            else if (t == "XD")
                column = FindColumn("DISTANCE");
            else if (t.toInt() >= 1 && t.toInt() <= static_cast<int>(file_.columns.size()))
                column = t.toInt() - 1;
            if (column < 0) {
                sendErrorReply(QDBusError::InvalidArgs, "no such channel");
                return;
            }
            order.push_back(column);
        }
        conversations_[conversation].order = std::move(order);
    }
    // The file is played once, so one conversation at a time holds the advise loop; another
    // conversation's start is refused until it ends.
    void AdviseStart(uint conversation, const QString& item) {
        if (!Owned(conversation, "PlayBack")) return;
        if (item != "ChannelData" || conversations_[conversation].order.empty()) {
            sendErrorReply(QDBusError::Failed, "no channel order");
            return;
        }
        if (streaming_ == conversation) return;
        if (streaming_ != 0) {
            Wait(conversation);
            sendErrorReply(kv::qt::kLoggerErrorAdviseHeld, "another conversation holds the advise loop");
            return;
        }
        DropLapsedAsks();
        const QString peer = conversations_[conversation].peer;
        if (!waiting_.empty() && PeerOf(waiting_.front()) != peer) {
            Wait(conversation);
            sendErrorReply(kv::qt::kLoggerErrorAdviseHeld, "the advise loop is kept for a peer that waited first");
            return;
        }
        if (!waiting_.empty()) {
            waiting_.pop_front();
            turn_.stop();
        }
        streaming_ = conversation;
        next_.start();
    }
    void AdviseStop(uint conversation, const QString&) {
        if (!Owned(conversation)) return;
        if (conversation == streaming_) StopStreaming();
        Say("advise stopped");
    }
    // The next sample follows the acknowledgement of the last; a conversation without the advise
    // loop has nothing to acknowledge.
    void Acknowledge(uint conversation, const QString&, bool) {
        if (!Owned(conversation)) return;
        if (conversation != streaming_) {
            sendErrorReply(QDBusError::Failed, "no advise loop on this conversation");
            return;
        }
        if (!awaitingAck_) return;
        awaitingAck_ = false;
        ackWait_.stop();
        if (stallAfter_ > 0 && sent_ >= static_cast<std::size_t>(stallAfter_)) return;
        next_.start();
    }

  private slots:
    void OnNameOwnerChanged(const QString& name, const QString&, const QString& newOwner) {
        if (!newOwner.isEmpty() || !name.startsWith(':')) return;
        std::vector<uint> gone;
        for (const auto& [id, c] : conversations_) {
            if (c.peer == name) gone.push_back(id);
        }
        for (uint id : gone) Remove(id);
    }
    // The server's own connection ended: nothing is served any more.
    void OnBusGone() {
        std::fprintf(stderr, "kestrova_playback: the session bus is gone\n");
        QCoreApplication::exit(5);
    }

  private:
    // A line on standard output, for whoever watches the server (the tests).
    static void Say(const char* what) {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }
    struct Conversation {
        QString peer;  // the unique bus name of the connection that opened it
        QString topic;
        std::vector<int> order;    // the columns of a sample, as poked into "ChannelOrder"
        std::uint64_t opened = 0;  // when, in the order of all conversations opened
        qint64 lastCall = 0;       // the server's clock at the last call on it (ms)
    };
    // A peer that waits for the advise loop: the conversation it asked on, and when it last asked.
    struct Waiter {
        uint conversation = 0;
        qint64 asked = 0;
    };
    QString PeerOf(const Waiter& w) const { return conversations_.at(w.conversation).peer; }
    std::size_t Held(const QString& peer) const {
        std::size_t held = 0;
        for (const auto& [id, c] : conversations_) held += c.peer == peer ? 1 : 0;
        return held;
    }
    // All places taken: a place is taken from a peer above its fair share and above the `held` of
    // the peer `asking` (the oldest place of the one that holds the most), never its newest place
    // nor the conversation with the advise loop. False when no place may be taken.
    bool MakeRoomFor(const QString& asking, std::size_t held) {
        std::map<QString, std::size_t> count;
        std::map<QString, std::uint64_t> newest;
        for (const auto& [id, c] : conversations_) {
            ++count[c.peer];
            newest[c.peer] = std::max(newest[c.peer], c.opened);
        }
        const std::size_t peers = count.size() + (count.count(asking) == 0 ? 1 : 0);
        const std::size_t fairShare = std::max<std::size_t>(1, kMaxConversations / peers);
        uint taken = 0;
        std::size_t most = 0;
        std::uint64_t oldest = 0;
        for (const auto& [id, c] : conversations_) {
            const std::size_t n = count[c.peer];
            if (id == streaming_ || n <= fairShare || n <= held || c.opened == newest[c.peer]) continue;
            if (taken == 0 || n > most || (n == most && c.opened < oldest)) {
                taken = id;
                most = n;
                oldest = c.opened;
            }
        }
        if (taken == 0) return false;
        End(taken);
        Say("conversation ended for another peer");
        return true;
    }
    // All places taken and none above a fair share: the conversation idle longest (the oldest of
    // those idle as long) gives its place, never the one with the advise loop. False when none is
    // idle.
    bool TakeIdlePlace() {
        const qint64 now = clock_.elapsed();
        uint taken = 0;
        const Conversation* idlest = nullptr;
        for (const auto& [id, c] : conversations_) {
            if (id == streaming_ || now - c.lastCall < idleAfterMs_) continue;
            if (idlest == nullptr || c.lastCall < idlest->lastCall ||
                (c.lastCall == idlest->lastCall && c.opened < idlest->opened)) {
                taken = id;
                idlest = &c;
            }
        }
        if (taken == 0) return false;
        End(taken);
        Say("idle conversation ended for a new peer");
        return true;
    }
    // The server ends `conversation`: its client is told (Closed), and it is removed.
    void End(uint conversation) {
        QDBusMessage signal = Signal(conversation, "Closed");
        signal.setArguments({QVariant::fromValue(uint{conversation})});
        QDBusConnection::sessionBus().send(signal);
        Remove(conversation);
    }
    // `conversation` is gone: its advise loop stops, and the wait on it ends (the next waiting
    // peer's turn begins when it was the first's).
    void Remove(uint conversation) {
        const bool first = !waiting_.empty() && waiting_.front().conversation == conversation;
        waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                      [&](const Waiter& w) { return w.conversation == conversation; }),
                       waiting_.end());
        conversations_.erase(conversation);
        if (conversation == streaming_)
            StopStreaming();
        else if (first)
            StartTurn();
    }
    // The sample out was not acknowledged in time: the loop is released and the holder's
    // conversation ends (the sample goes to the next holder). The holder, asking again, waits behind
    // the peers already waiting; with none waiting it may take the loop again at once.
    void Lapse() {
        if (streaming_ == 0 || !awaitingAck_) return;
        End(streaming_);
        Say("advise released: no acknowledgement");
    }
    // The peer of `conversation` asks for the loop: it waits behind those that asked before it (in
    // its place if it waits already, now on this conversation, and within the bound).
    void Wait(uint conversation) {
        const QString& peer = conversations_.at(conversation).peer;
        const auto mine =
            std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiter& w) { return PeerOf(w) == peer; });
        if (mine != waiting_.end()) {
            *mine = {conversation, clock_.elapsed()};
            if (mine == waiting_.begin()) StartTurn();
            return;
        }
        if (waiting_.size() >= kMaxWaiting) return;
        waiting_.push_back({conversation, clock_.elapsed()});
        if (waiting_.size() == 1) StartTurn();
    }
    // Waiting peers at the head of the wait that have not asked again for their turn no longer ask.
    void DropLapsedAsks() {
        while (!waiting_.empty() && clock_.elapsed() - waiting_.front().asked >= turnMs_) {
            waiting_.pop_front();
            Say("turn passed: the waiting peer did not come");
        }
    }
    // The free loop is kept for the first waiting peer that still asks, until its ask runs out.
    void StartTurn() {
        turn_.stop();
        if (streaming_ != 0) return;
        DropLapsedAsks();
        if (waiting_.empty()) return;
        turn_.start(static_cast<int>(std::max<qint64>(0, waiting_.front().asked + turnMs_ - clock_.elapsed())));
    }
    // The first waiting peer did not come for the free loop: its place goes to the next.
    void EndTurn() {
        if (streaming_ != 0 || waiting_.empty()) return;
        waiting_.pop_front();
        Say("turn passed: the waiting peer did not come");
        StartTurn();
    }
    // Ends at once the wait that runs: the sample's acknowledgement wait, else the first waiting
    // peer's turn.
    void EndWait() {
        if (streaming_ != 0 && awaitingAck_)
            Lapse();
        else if (turn_.isActive())
            EndTurn();
    }
    // Whether the caller owns `conversation` (on `topic`, when given); a call on it by its owner
    // keeps it from being idle.
    bool Owned(uint conversation, const QString& topic = {}) {
        const auto it = conversations_.find(conversation);
        if (it == conversations_.end() || it->second.peer != message().service() ||
            (!topic.isEmpty() && it->second.topic != topic)) {
            sendErrorReply(QDBusError::AccessDenied, "not your conversation");
            return false;
        }
        it->second.lastCall = clock_.elapsed();
        return true;
    }
    // The loop is free: the first waiting peer's turn begins. A sample is played once its holder
    // acknowledged it: one still out (its holder stopped, closed its conversation or left the bus
    // before it answered, or its answer did not come in time) goes to the next holder.
    void StopStreaming() {
        if (awaitingAck_) --sent_;
        streaming_ = 0;
        awaitingAck_ = false;
        next_.stop();
        ackWait_.stop();
        StartTurn();
    }
    int FindColumn(const QString& upperName) const {
        for (std::size_t k = 0; k < file_.columns.size(); ++k) {
            if (file_.columns[k].name.toUpper() == upperName) return static_cast<int>(k);
        }
        return -1;
    }
    QByteArray List(const QString& kind) const {
        QStringList entries;
        for (std::size_t k = 0; k < file_.columns.size(); ++k) {
            if (file_.columns[k].kind != kind) continue;
            entries << ((badList_ && kind == "analog") ? file_.columns[k].name
                                                       : QString::number(k + 1) + ":" + file_.columns[k].name);
        }
        return entries.join(", ").toLatin1();
    }
    QDBusMessage Signal(uint conversation, const char* name) const {
        return QDBusMessage::createTargetedSignal(conversations_.at(conversation).peer, kv::qt::kLoggerObjectPath,
                                                  kv::qt::kLoggerInterface, name);
    }
    void SendNext() {
        if (streaming_ == 0) return;
        if (sent_ >= file_.rows.size() ||
            (disconnectAfter_ > 0 && sent_ >= static_cast<std::size_t>(disconnectAfter_))) {
            Finish();
            return;
        }
        const std::vector<double>& row = file_.rows[sent_++];
        QByteArray data;
        for (int column : conversations_.at(streaming_).order) {
            const double v = row[static_cast<std::size_t>(column)];
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            for (int b = 0; b < 8; ++b) data.append(static_cast<char>((bits >> (8 * b)) & 0xFF));
        }
        if (shortSample_ > 0 && sent_ == static_cast<std::size_t>(shortSample_)) data.chop(8);
        QDBusMessage signal = Signal(streaming_, "Data");
        signal.setArguments({QVariant::fromValue(uint{streaming_}), QString("ChannelData"), data});
        QDBusConnection::sessionBus().send(signal);
        awaitingAck_ = true;
        ackWait_.start();
        std::printf("sample %zu\n", sent_);
        std::fflush(stdout);
    }
    void Finish() {
        End(streaming_);
        QDBusConnection::sessionBus().unregisterService(kv::qt::kLoggerBusName);
        QTimer::singleShot(50, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    LoggedFile file_;
    int shortSample_;
    int disconnectAfter_;
    int stallAfter_;
    bool badList_;
    std::map<uint, Conversation> conversations_;
    uint lastId_ = 0;
    std::uint64_t opened_ = 0;  // conversations opened so far
    uint streaming_ = 0;
    bool awaitingAck_ = false;    // a sample went out and its acknowledgement has not come
    QTimer next_;                 // paces the next sample
    QTimer ackWait_;              // the wait for the acknowledgement of the sample out
    std::deque<Waiter> waiting_;  // the peers that wait for the advise loop, first first
    QTimer turn_;                 // how long the free loop is kept for the first of them
    int turnMs_;                  // how long an ask keeps its place
    int idleAfterMs_;             // how long a conversation without a call is not idle
    QElapsedTimer clock_;
    std::unique_ptr<QSocketNotifier> input_;
    std::size_t sent_ = 0;
};

}  // namespace

static int Serve(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int shortSample = 0, disconnectAfter = 0, stallAfter = 0;
    PlaybackServer::Waits waits;
    bool badList = false, endWaitsOnInput = false;
    QString path;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto number = [&] { return i + 1 < args.size() ? args[++i].toInt() : 0; };
        if (a == "--short-sample")
            shortSample = number();
        else if (a == "--disconnect-after")
            disconnectAfter = number();
        else if (a == "--stall-after")
            stallAfter = number();
        else if (a == "--interval")
            waits.interval = number();
        else if (a == "--ack-wait")
            waits.ackWait = number();
        else if (a == "--turn")
            waits.turn = number();
        else if (a == "--idle-after")
            waits.idleAfter = number();
        else if (a == "--bad-channel-list")
            badList = true;
        else if (a == "--end-waits-on-input")
            endWaitsOnInput = true;
        else
            path = a;
    }
    LoggedFile file;
    if (path.isEmpty() || !ReadLoggedFile(path, file)) {
        std::fprintf(stderr, "kestrova_playback: no samples in %s\n", qPrintable(path));
        return 2;
    }
    // Like the program, the server never starts a bus of its own: one would outlive it.
    if (kv::qt::LiveLinkBusAddress().isEmpty()) {
        std::fprintf(stderr, "kestrova_playback: no session bus (DBUS_SESSION_BUS_ADDRESS is not set)\n");
        return 3;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "kestrova_playback: no session bus\n");
        return 3;
    }
    PlaybackServer server(std::move(file), shortSample, disconnectAfter, stallAfter, badList, waits);
    if (endWaitsOnInput) server.EndWaitsOnInput();
    if (!server.WatchBus() ||
        !bus.registerObject(kv::qt::kLoggerObjectPath, &server, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(kv::qt::kLoggerBusName)) {
        std::fprintf(stderr, "kestrova_playback: the logger's name is taken\n");
        return 4;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// No fault ends the server without saying what it was.
int main(int argc, char** argv) {
    try {
        return Serve(argc, argv);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "kestrova_playback: %s\n", fault.what());
        return 1;
    }
}

#include "playback_server.moc"
