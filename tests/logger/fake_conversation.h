#pragma once
// A conversation with a scripted logger server: the replies to requests, which topics can be
// reached and which transactions fail, and a record of what the client did.
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/logger_conversation.h"

namespace kv::test {

class FakeConversation : public LoggerConversation {
  public:
    bool Initialize() override { return busThere; }
    std::string Unavailable() const override { return busThere ? std::string() : noBusText; }
    void Uninitialize() override { log.push_back("uninitialize"); }
    bool Connect(const std::string& service, const std::string& topic) override {
        log.push_back("connect " + service + " " + topic);
        if (unreachable.count(topic) != 0) return false;
        topic_ = topic;
        return true;
    }
    void Disconnect() override {
        log.push_back("disconnect " + topic_);
        topic_.clear();
    }
    bool Connected() const override { return !topic_.empty(); }
    bool Request(const std::string& item, std::string& text, int timeoutMs) override {
        log.push_back("request " + item);
        timeouts.push_back(timeoutMs);
        const auto it = replies.find(item);
        if (it == replies.end() || failing.count(item) != 0) return false;
        text = it->second;
        return true;
    }
    bool Poke(const std::string& item, const std::string& text, int timeoutMs) override {
        log.push_back("poke " + item + " " + text);
        timeouts.push_back(timeoutMs);
        return failing.count(item) == 0;
    }
    AdviseOutcome AdviseStart(const std::string& item, int) override {
        log.push_back("advise start " + item);
        if (failing.count("advise held") != 0) return AdviseOutcome::Held;
        return failing.count("advise") == 0 ? AdviseOutcome::Started : AdviseOutcome::Failed;
    }
    bool AdviseStop(const std::string& item, int) override {
        log.push_back("advise stop " + item);
        return failing.count("advise") == 0;
    }
    const std::string& Topic() const { return topic_; }
    // A piece of the advise loop, as the transport hands it over: to the client, acknowledged
    // (its answer kept in `acks`), then the client's word after the acknowledgement.
    bool Deliver(const std::string& item, std::span<const std::uint8_t> data) {
        const bool taken = OnData && OnData(item, data);
        acks.push_back(taken);
        if (OnDataAcknowledged) OnDataAcknowledged();
        return taken;
    }

    bool busThere = true;
    std::string noBusText;  // what Unavailable says without a bus
    std::vector<bool> acks;
    std::map<std::string, std::string> replies;
    std::set<std::string> unreachable;  // topics
    std::set<std::string> failing;      // items, "advise", or "advise held" (another holds the loop)
    std::vector<std::string> log;
    std::vector<int> timeouts;

  private:
    std::string topic_;
};

}  // namespace kv::test
