#include "platform/qt/dbus_conversation.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QVariant>

#include "platform/qt/session_bus.h"

namespace kv::qt {

namespace {

constexpr const char* kLinkConnection = "kestrova_live_link";

// The live link's own connection to the session bus as it stands, connected or not.
QDBusConnection LinkConnection() { return QDBusConnection(QString::fromLatin1(kLinkConnection)); }

// The live link's own connection to the session bus, opened on first need (and again after a
// failed attempt); nothing else of the program opens one. Where there is no bus, none is tried.
QDBusConnection Bus() {
    const QString name = QString::fromLatin1(kLinkConnection);
    QDBusConnection bus(name);
    if (bus.isConnected()) return bus;
    QDBusConnection::disconnectFromBus(name);
    const QString address = LiveLinkBusAddress();
    if (address.isEmpty()) return QDBusConnection(name);
    return QDBusConnection::connectToBus(address, name);
}

// The bus library's own signal on a connection that the bus has closed.
constexpr const char* kLocalPath = "/org/freedesktop/DBus/Local";
constexpr const char* kLocalInterface = "org.freedesktop.DBus.Local";

// One blocking call of the server's interface; the reply, an error reply when it failed.
QDBusMessage Call(const char* method, const QVariantList& arguments, int timeoutMs) {
    QDBusMessage call = QDBusMessage::createMethodCall(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, method);
    call.setArguments(arguments);
    return Bus().call(call, QDBus::Block, timeoutMs);
}

bool Succeeded(const QDBusMessage& reply) { return reply.type() == QDBusMessage::ReplyMessage; }

// Whether the bus itself still answers the live link's connection. A bus that ends in order (its
// session ends, it is told to stop) still tells of the server's leaving as it closes the server's
// connection, before it closes this one: the server's leaving alone does not say which of the two
// ended.
bool BusAnswers() {
    QDBusConnection bus = LinkConnection();
    if (!bus.isConnected()) return false;
    const QDBusMessage ping =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    return Succeeded(bus.call(ping, QDBus::Block, kLoggerTimeoutMs));
}

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

DBusConversation::DBusConversation() = default;

DBusConversation::~DBusConversation() { Uninitialize(); }

bool DBusConversation::Initialize() {
    if (initialized_) return true;
    noBus_ = LiveLinkBusAddress().isEmpty();
    if (noBus_ || !Bus().isConnected()) return false;
    watcher_ = std::make_unique<QDBusServiceWatcher>(kLoggerBusName, Bus(), QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
                     &DBusConversation::OnOwnerChanged);
    initialized_ = Subscribe(true);
    if (initialized_) lostBus_ = false;
    return initialized_;
}

std::string DBusConversation::Unavailable() const { return noBus_ ? kMsgNoSessionBus : std::string(); }

void DBusConversation::Uninitialize() {
    if (!initialized_) return;
    if (Connected()) Disconnect();
    Subscribe(false);
    watcher_.reset();
    initialized_ = false;
}

bool DBusConversation::Subscribe(bool on) {
    if (subscribed_ == on) return true;
    QDBusConnection bus = Bus();
    bool ok = true;
    if (on) {
        ok = bus.connect(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Data", this,
                         SLOT(OnDataSignal(uint, QString, QByteArray))) &&
             bus.connect(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Closed", this,
                         SLOT(OnClosedSignal(uint))) &&
             bus.connect(QString(), kLocalPath, kLocalInterface, "Disconnected", this, SLOT(OnBusGone()));
    } else {
        bus.disconnect(QString(), kLocalPath, kLocalInterface, "Disconnected", this, SLOT(OnBusGone()));
        bus.disconnect(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Data", this,
                       SLOT(OnDataSignal(uint, QString, QByteArray)));
        bus.disconnect(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Closed", this, SLOT(OnClosedSignal(uint)));
    }
    subscribed_ = on && ok;
    return ok;
}

bool DBusConversation::Connect(const std::string& service, const std::string& topic) {
    // The bus carries one logger service; its name stands for "RaceDataServer".
    if (service != kLoggerService) return false;
    if (!initialized_ && !(lostBus_ && Initialize())) return false;
    if (Connected()) Disconnect();
    const QDBusMessage reply = Call("Connect", {QString::fromStdString(topic)}, kLoggerTimeoutMs);
    if (!Succeeded(reply) || reply.arguments().isEmpty()) return false;
    conversation_ = reply.arguments().first().toUInt();
    server_ = reply.service();
    return conversation_ != 0;
}

void DBusConversation::Disconnect() {
    if (!Connected()) return;
    const std::uint32_t conversation = conversation_;
    conversation_ = 0;
    advising_ = false;
    Call("Disconnect", {QVariant::fromValue(uint{conversation})}, kLoggerTimeoutMs);
}

bool DBusConversation::Request(const std::string& item, std::string& text, int timeoutMs) {
    if (!Connected()) return false;
    const QDBusMessage reply =
        Call("Request", {QVariant::fromValue(uint{conversation_}), QString::fromStdString(item)}, timeoutMs);
    if (!Succeeded(reply) || reply.arguments().isEmpty()) return false;
    const QByteArray bytes = reply.arguments().first().toByteArray();
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

bool DBusConversation::Poke(const std::string& item, const std::string& text, int timeoutMs) {
    if (!Connected()) return false;
    return Succeeded(
        Call("Poke", {QVariant::fromValue(uint{conversation_}), QString::fromStdString(item), Bytes(text)}, timeoutMs));
}

AdviseOutcome DBusConversation::AdviseStart(const std::string& item, int timeoutMs) {
    if (!Connected()) return AdviseOutcome::Failed;
    const QDBusMessage reply =
        Call("AdviseStart", {QVariant::fromValue(uint{conversation_}), QString::fromStdString(item)}, timeoutMs);
    if (!Succeeded(reply)) {
        return reply.errorName() == QLatin1String(kLoggerErrorAdviseHeld) ? AdviseOutcome::Held : AdviseOutcome::Failed;
    }
    advising_ = true;
    return AdviseOutcome::Started;
}

bool DBusConversation::AdviseStop(const std::string& item, int timeoutMs) {
    if (!Connected()) return false;
    if (!Succeeded(
            Call("AdviseStop", {QVariant::fromValue(uint{conversation_}), QString::fromStdString(item)}, timeoutMs)))
        return false;
    advising_ = false;
    return true;
}

void DBusConversation::OnDataSignal(uint conversation, const QString& item, const QByteArray& data) {
    if (conversation == 0 || conversation != conversation_) return;
    const std::string name = item.toStdString();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    const bool taken =
        OnData ? OnData(name, std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(data.size()))) : false;
    Acknowledge(conversation, item, taken);
    if (OnDataAcknowledged) OnDataAcknowledged();
}

// The acknowledgement lets the server send the next piece; it is not waited for. A refusal, or no
// answer in time, means the server no longer holds the advise loop for this conversation. The next
// piece may take as long as the logger likes.
void DBusConversation::Acknowledge(std::uint32_t conversation, const QString& item, bool taken) {
    QDBusMessage ack =
        QDBusMessage::createMethodCall(kLoggerBusName, kLoggerObjectPath, kLoggerInterface, "Acknowledge");
    ack.setArguments({QVariant::fromValue(uint{conversation}), item, taken});
    auto* answer = new QDBusPendingCallWatcher(Bus().asyncCall(ack, kLoggerTimeoutMs), this);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, this,
                     [this, conversation](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         if (!advising_ || conversation != conversation_ || !w->isError()) return;
                         // Refused or unanswered because the bus closed the connection: the bus
                         // ended, whichever of its two last words comes first.
                         if (w->error().type() == QDBusError::Disconnected || !LinkConnection().isConnected())
                             OnBusGone();
                         else
                             OnServiceGone();
                     });
}

void DBusConversation::OnOwnerChanged(const QString&, const QString& oldOwner, const QString&) {
    // Only the owner the conversation was opened with matters: it left, or gave the name away.
    if (Connected() && !server_.isEmpty() && oldOwner == server_) OnServiceGone();
}

void DBusConversation::OnClosedSignal(uint conversation) {
    if (conversation == 0 || conversation != conversation_) return;
    OnServiceGone();
}

void DBusConversation::OnServiceGone() {
    if (!Connected()) return;
    if (!BusAnswers()) {
        OnBusGone();
        return;
    }
    conversation_ = 0;
    advising_ = false;
    if (OnLinkEnded) OnLinkEnded(LinkEnd::ServerEnded);
}

// The bus closed this program's connection: nothing on it can be reached any more. The link is
// taken down as Uninitialize would, without calls on the closed connection, so that the next
// Connect opens it again.
void DBusConversation::OnBusGone() {
    if (!initialized_) return;
    const bool open = Connected();
    advising_ = false;
    conversation_ = 0;
    subscribed_ = false;
    // Called also from the watcher's own signal (the server's leaving, told by a bus that is
    // ending): it goes once that signal has returned.
    if (watcher_) watcher_.release()->deleteLater();
    initialized_ = false;
    lostBus_ = true;
    if (open && OnLinkEnded) OnLinkEnded(LinkEnd::BusLost);
}

}  // namespace kv::qt
