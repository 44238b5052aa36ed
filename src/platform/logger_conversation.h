#pragma once
// The conversation with the data logger's server, as the live link speaks it: connect to the
// service and a topic, request an item's text, poke text into an item, start and stop an advise
// loop on an item, and receive its data, each piece acknowledged before the server sends the next.
//
// The names below are fixed by what the logger speaks. The transport under them is the desktop's
// session bus (platform/qt/dbus_conversation.h documents the bus name, object path, interface,
// methods and signals); unit tests use a fake.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace kv {

inline constexpr const char* kLoggerService = "RaceDataServer";
inline constexpr const char* kTopicChannelInfo = "ChannelInfo";
inline constexpr const char* kTopicPlayBack = "PlayBack";
inline constexpr const char* kItemXAxisList = "XAxisList";
inline constexpr const char* kItemRpmList = "RPMList";
inline constexpr const char* kItemAnalogList = "AnalogList";
inline constexpr const char* kItemChannelOrder = "ChannelOrder";
inline constexpr const char* kItemChannelData = "ChannelData";

// The wait for the server's answer to one transaction.
inline constexpr int kLoggerTimeoutMs = 2000;
// A list reply is cut to this many bytes before it is looked into.
inline constexpr std::size_t kLoggerReplyBytes = 255;

// Why the link ended without the client asking: the server ended the conversation or left the
// bus, or the bus itself ended (the server and the client with it lost each other).
enum class LinkEnd { ServerEnded, BusLost };

// How a start of an advise loop ended: started, refused because another conversation holds the
// server's loop, or failed otherwise (refused, not answered, no conversation).
enum class AdviseOutcome { Started, Held, Failed };

class LoggerConversation {
  public:
    virtual ~LoggerConversation() = default;

    // Opens the link to the desktop's message bus; false when there is none.
    virtual bool Initialize() = 0;
    // After a failed Initialize: what is missing for the link and how to get it, in words for the
    // user; empty when there is nothing to say beyond the failed connection.
    virtual std::string Unavailable() const { return {}; }
    virtual void Uninitialize() = 0;
    // Opens a conversation on `topic` of `service`; false when the server cannot be reached. The
    // client holds at most one conversation: a new one replaces the old.
    virtual bool Connect(const std::string& service, const std::string& topic) = 0;
    virtual void Disconnect() = 0;
    virtual bool Connected() const = 0;
    // Synchronous transactions on the open conversation, each waiting at most `timeoutMs`. A
    // piece of data that arrives during the wait is queued and handed over after it, never inside.
    virtual bool Request(const std::string& item, std::string& text, int timeoutMs) = 0;
    virtual bool Poke(const std::string& item, const std::string& text, int timeoutMs) = 0;
    virtual AdviseOutcome AdviseStart(const std::string& item, int timeoutMs) = 0;
    virtual bool AdviseStop(const std::string& item, int timeoutMs) = 0;

    // A piece of data of the advise loop on `item`; true when it was taken. The transport
    // acknowledges it either way, and the server sends the next piece only after that.
    std::function<bool(const std::string& item, std::span<const std::uint8_t> data)> OnData;
    // After each piece's acknowledgement went out: what the client has to tell the user about the
    // piece it was handed is told here, so that no message holds up the server's next piece.
    std::function<void()> OnDataAcknowledged;
    // The open conversation ended without the client asking, and how.
    std::function<void(LinkEnd how)> OnLinkEnded;
};

// Where the program has no message bus: nothing can be reached.
class NoConversation : public LoggerConversation {
  public:
    bool Initialize() override { return false; }
    void Uninitialize() override {}
    bool Connect(const std::string&, const std::string&) override { return false; }
    void Disconnect() override {}
    bool Connected() const override { return false; }
    bool Request(const std::string&, std::string&, int) override { return false; }
    bool Poke(const std::string&, const std::string&, int) override { return false; }
    AdviseOutcome AdviseStart(const std::string&, int) override { return AdviseOutcome::Failed; }
    bool AdviseStop(const std::string&, int) override { return false; }
};

}  // namespace kv
