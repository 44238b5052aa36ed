// kestrova_playback: plays a logged file to the program's live link as the data logger's server
// would, on the user's session bus (the names and calls are in platform/qt/dbus_conversation.h).
//
//   kestrova_playback [options] FILE
//
// FILE is either a CSV file whose first line names its columns (time first; a column whose name
// holds "RPM" is offered as an engine-speed channel, "DISTANCE" as the distance, every other as an
// analog channel such as "LF SHOCK" or "STEERING"), or an animation data file of fifteen-field
// records (time, two track maps, engine speed, distance, speed, the front right, front left and
// steering sensors, the rear right and rear left sensors, two gauges). Each sample is sent after
// the client acknowledged the one before; the file is played once, then the conversation ends.
// It says on standard output when it is ready, each sample it sends, and each end of the sample
// loop ("advise stopped") or of a conversation ("disconnected" and its topic) that the client asks
// for.
//
// Options for trying the client's handling of faults:
//   --short-sample N       send sample N (from 1) one value short
//   --disconnect-after N   leave the bus after N samples
//   --bad-channel-list     offer analog channels without their "id:" prefixes
//   --interval MS          at least MS milliseconds between samples (default 0)
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "platform/qt/dbus_conversation.h"

namespace {

struct Column {
    QString name;  // as the lists offer it
    QString kind;  // "x" (time, distance), "rpm" or "analog"
};

struct LoggedFile {
    std::vector<Column> columns;  // column k has the identifier k + 1
    std::vector<std::vector<double>> rows;
};

bool ReadCsv(const QList<QByteArray>& lines, LoggedFile& out) {
    const QList<QByteArray> names = lines.first().split(',');
    for (const QByteArray& n : names) {
        const QString name = QString::fromLatin1(n).trimmed();
        const QString upper = name.toUpper();
        const QString kind = (upper == "TIME" || upper.contains("DISTANCE")) ? "x"
                             : upper.contains("RPM")                         ? "rpm"
                                                                             : "analog";
        out.columns.push_back({name, kind});
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(',');
        if (lines[i].trimmed().isEmpty()) continue;
        std::vector<double> row;
        for (const QByteArray& f : fields) row.push_back(f.trimmed().toDouble());
        row.resize(out.columns.size(), 0.0);
        out.rows.push_back(row);
    }
    return !out.rows.empty();
}

bool ReadFifteenFields(const QByteArray& bytes, LoggedFile& out) {
    const char* names[15] = {"Time",       "Map X",    "Map Y",    "Map2 Y",   "Map2 X",
                             "Engine RPM", "Distance", "Speed",    "RF Shock", "LF Shock",
                             "Steering",   "RR Shock", "LR Shock", "Gauge 1",  "Gauge 2"};
    for (const char* n : names) {
        const QString upper = QString(n).toUpper();
        out.columns.push_back({n, (upper == "TIME" || upper == "DISTANCE") ? "x"
                                  : upper.contains("RPM")                  ? "rpm"
                                                                           : "analog"});
    }
    QByteArray flat = bytes;
    flat.replace('\r', ',');
    flat.replace('\n', ',');
    std::vector<double> values;
    for (const QByteArray& f : flat.split(',')) {
        if (!f.trimmed().isEmpty()) values.push_back(f.trimmed().toDouble());
    }
    for (std::size_t i = 0; i + 15 <= values.size(); i += 15)
        out.rows.emplace_back(values.begin() + i, values.begin() + i + 15);
    return !out.rows.empty();
}

bool ReadLoggedFile(const QString& path, LoggedFile& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& l : lines) l = l.trimmed();
    if (lines.isEmpty()) return false;
    bool named = false;
    for (char c : lines.first()) named = named || (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E');
    return named ? ReadCsv(lines, out) : ReadFifteenFields(bytes, out);
}

class PlaybackServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kestrova.RaceDataServer")
  public:
    PlaybackServer(LoggedFile file, int shortSample, int disconnectAfter, bool badList, int interval)
        : file_(std::move(file)),
          shortSample_(shortSample),
          disconnectAfter_(disconnectAfter),
          badList_(badList),
          interval_(interval) {}

  public slots:
    uint Connect(const QString& topic) {
        if (topic != "ChannelInfo" && topic != "PlayBack") {
            sendErrorReply(QDBusError::InvalidArgs, "no such topic: " + topic);
            return 0;
        }
        const uint id = next_++;
        owners_[id] = {message().service(), topic};
        return id;
    }
    void Disconnect(uint conversation) {
        if (!Owned(conversation)) return;
        if (conversation == streaming_) streaming_ = 0;
        const QString topic = owners_[conversation].topic;
        owners_.erase(conversation);
        Say(("disconnected " + topic).toLatin1().constData());
    }
    QByteArray Request(uint conversation, const QString& item) {
        if (!Owned(conversation, "ChannelInfo")) return {};
        if (item == "XAxisList") return List("x");
        if (item == "RPMList") return List("rpm");
        if (item == "AnalogList") return List("analog");
        sendErrorReply(QDBusError::InvalidArgs, "no such item: " + item);
        return {};
    }
    void Poke(uint conversation, const QString& item, const QByteArray& text) {
        if (!Owned(conversation, "PlayBack")) return;
        if (item != "ChannelOrder") {
            sendErrorReply(QDBusError::InvalidArgs, "no such item: " + item);
            return;
        }
        order_.clear();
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
                sendErrorReply(QDBusError::InvalidArgs, "no such channel: " + QString::fromLatin1(t));
                order_.clear();
                return;
            }
            order_.push_back(column);
        }
    }
    void AdviseStart(uint conversation, const QString& item) {
        if (!Owned(conversation, "PlayBack")) return;
        if (item != "ChannelData" || order_.empty()) {
            sendErrorReply(QDBusError::Failed, "no channel order");
            return;
        }
        streaming_ = conversation;
        client_ = message().service();
        QTimer::singleShot(interval_, this, [this] { SendNext(); });
    }
    void AdviseStop(uint conversation, const QString&) {
        if (!Owned(conversation)) return;
        if (conversation == streaming_) streaming_ = 0;
        Say("advise stopped");
    }
    void Acknowledge(uint conversation, const QString&, bool) {
        if (!Owned(conversation) || conversation != streaming_) return;
        QTimer::singleShot(interval_, this, [this] { SendNext(); });
    }

  private:
    // A line on standard output, for whoever watches the server (the tests).
    static void Say(const char* what) {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }
    struct Owner {
        QString service;
        QString topic;
    };
    bool Owned(uint conversation, const QString& topic = {}) {
        const auto it = owners_.find(conversation);
        if (it == owners_.end() || it->second.service != message().service() ||
            (!topic.isEmpty() && it->second.topic != topic)) {
            sendErrorReply(QDBusError::AccessDenied, "not your conversation");
            return false;
        }
        return true;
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
    void SendNext() {
        if (streaming_ == 0) return;
        if (sent_ >= file_.rows.size() ||
            (disconnectAfter_ > 0 && sent_ >= static_cast<std::size_t>(disconnectAfter_))) {
            Finish();
            return;
        }
        const std::vector<double>& row = file_.rows[sent_++];
        QByteArray data;
        for (int column : order_) {
            const double v = row[static_cast<std::size_t>(column)];
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            for (int b = 0; b < 8; ++b) data.append(static_cast<char>((bits >> (8 * b)) & 0xFF));
        }
        if (shortSample_ > 0 && sent_ == static_cast<std::size_t>(shortSample_)) data.chop(8);
        QDBusMessage signal =
            QDBusMessage::createTargetedSignal(client_, kv::qt::kLoggerObjectPath, kv::qt::kLoggerInterface, "Data");
        signal.setArguments({QVariant::fromValue(uint{streaming_}), QString("ChannelData"), data});
        QDBusConnection::sessionBus().send(signal);
        std::printf("sample %zu\n", sent_);
        std::fflush(stdout);
    }
    void Finish() {
        QDBusMessage signal =
            QDBusMessage::createTargetedSignal(client_, kv::qt::kLoggerObjectPath, kv::qt::kLoggerInterface, "Closed");
        signal.setArguments({QVariant::fromValue(uint{streaming_})});
        QDBusConnection::sessionBus().send(signal);
        owners_.erase(streaming_);
        streaming_ = 0;
        QDBusConnection::sessionBus().unregisterService(kv::qt::kLoggerBusName);
        QTimer::singleShot(50, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    LoggedFile file_;
    int shortSample_;
    int disconnectAfter_;
    bool badList_;
    int interval_;
    std::map<uint, Owner> owners_;
    uint next_ = 1;
    uint streaming_ = 0;
    QString client_;
    std::vector<int> order_;
    std::size_t sent_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int shortSample = 0, disconnectAfter = 0, interval = 0;
    bool badList = false;
    QString path;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto number = [&] { return i + 1 < args.size() ? args[++i].toInt() : 0; };
        if (a == "--short-sample")
            shortSample = number();
        else if (a == "--disconnect-after")
            disconnectAfter = number();
        else if (a == "--interval")
            interval = number();
        else if (a == "--bad-channel-list")
            badList = true;
        else
            path = a;
    }
    LoggedFile file;
    if (path.isEmpty() || !ReadLoggedFile(path, file)) {
        std::fprintf(stderr, "kestrova_playback: no samples in %s\n", qPrintable(path));
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "kestrova_playback: no session bus\n");
        return 3;
    }
    PlaybackServer server(std::move(file), shortSample, disconnectAfter, badList, interval);
    if (!bus.registerObject(kv::qt::kLoggerObjectPath, &server, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(kv::qt::kLoggerBusName)) {
        std::fprintf(stderr, "kestrova_playback: the logger's name is taken\n");
        return 4;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "playback_server.moc"
