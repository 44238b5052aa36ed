#pragma once
// The data logger's conversation carried over the desktop's session bus, which only the user's own
// programs reach. The logger's server (or `kestrova_playback`, which plays a logged file as the
// logger would) owns the well-known name below and exports one object:
//
//   bus name   org.kestrova.RaceDataServer       (from the logger's service name "RaceDataServer")
//   object     /org/kestrova/RaceDataServer
//   interface  org.kestrova.RaceDataServer
//
//   methods    Connect(s topic) -> (u conversation)      an error when the topic is not served
//              Disconnect(u conversation)
//              Request(u conversation, s item) -> (ay text)
//              Poke(u conversation, s item, ay text)
//              AdviseStart(u conversation, s item)       the error AdviseHeld (below) while another
//                                                        conversation holds the loop or it is kept
//                                                        for a peer that waited first and still
//                                                        asks
//              AdviseStop(u conversation, s item)
//              Acknowledge(u conversation, s item, b taken)  an error when no advise loop runs on it
//   signals    Data(u conversation, s item, ay data)     sent to the conversation's client only
//              Closed(u conversation)                    the server ended the conversation
//
// A conversation belongs to the bus connection that opened it; the server refuses every call on it
// from another. Texts travel as their bytes. The server sends the next piece of an advise loop
// only after the client's Acknowledge of the last one. A failed or refused call is an error reply.
// A server may bound what it keeps for a peer (names, texts, conversations), may end a conversation
// (Closed) to make room for another peer's or when a piece of its advise loop waits too long for
// its acknowledgement, and frees a peer's conversations when the peer leaves the bus.
//
// The client ends the live link as if the server had closed it when the server's owner of the name
// changes (the server left the bus) and when an Acknowledge is refused or not answered in time. A
// server that is there but sends nothing for a while (a slow or paused logger) is waited for. When
// the bus itself ends (its session ended), the open conversation ends as lost with the bus, and the
// next Connect opens the link again on the bus that is there then.
//
// The client's calls block without running the event loop, so data that arrives during one waits
// in the queue and is handed over after it, on the window thread.
//
// The conversation rides only on a session bus that is there (session_bus.h): where there is none,
// Initialize fails without starting one, and Unavailable says what is missing and how to get it.

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/logger_conversation.h"

class QDBusServiceWatcher;

namespace kv::qt {

inline constexpr const char* kLoggerBusName = "org.kestrova.RaceDataServer";
inline constexpr const char* kLoggerObjectPath = "/org/kestrova/RaceDataServer";
inline constexpr const char* kLoggerInterface = "org.kestrova.RaceDataServer";
// The error name of a start of the advise loop refused because another conversation holds it.
inline constexpr const char* kLoggerErrorAdviseHeld = "org.kestrova.RaceDataServer.Error.AdviseHeld";

inline constexpr const char* kMsgNoSessionBus =
    "The live link to the data logger needs a D-Bus session bus, and this desktop has none "
    "(DBUS_SESSION_BUS_ADDRESS is not set). Start Kestrova in a desktop session that has one, or start "
    "the data logger's server and Kestrova under one bus of their own:\n\n"
    "dbus-run-session -- sh -c \"<the logger's server> & kestrova /DDEML=QUIBO\"";

class DBusConversation : public QObject, public LoggerConversation {
    Q_OBJECT
  public:
    DBusConversation();
    ~DBusConversation() override;

    bool Initialize() override;
    std::string Unavailable() const override;
    void Uninitialize() override;
    bool Connect(const std::string& service, const std::string& topic) override;
    void Disconnect() override;
    bool Connected() const override { return conversation_ != 0; }
    bool Request(const std::string& item, std::string& text, int timeoutMs) override;
    bool Poke(const std::string& item, const std::string& text, int timeoutMs) override;
    AdviseOutcome AdviseStart(const std::string& item, int timeoutMs) override;
    bool AdviseStop(const std::string& item, int timeoutMs) override;

  private slots:
    void OnDataSignal(uint conversation, const QString& item, const QByteArray& data);
    void OnClosedSignal(uint conversation);
    void OnServiceGone();
    void OnBusGone();
    void OnOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);

  private:
    bool Subscribe(bool on);
    void Acknowledge(std::uint32_t conversation, const QString& item, bool taken);
    bool initialized_ = false;
    bool noBus_ = false;    // the last Initialize found no session bus
    bool lostBus_ = false;  // the bus closed the link's connection since it was opened
    bool subscribed_ = false;
    std::uint32_t conversation_ = 0;
    QString server_;         // the unique bus name that answered the open conversation's Connect
    bool advising_ = false;  // the advise loop of the open conversation runs
    std::unique_ptr<QDBusServiceWatcher> watcher_;
};

}  // namespace kv::qt
