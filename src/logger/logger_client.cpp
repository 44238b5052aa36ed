// The live link's client.
#include "logger/logger_client.h"

#include <utility>

#include "logger/live_sample.h"
#include "platform/conv.h"

namespace kv {

namespace {

// The walk skips exactly this many characters after each entry, so entries must be separated by
// comma and space.
constexpr std::string_view kEntrySeparator = ", ";

// Each entry of a channel list in turn: `visit`(identifier, description) until it returns true.
// Entries without a colon are skipped.
template <class Visit>
bool WalkEntries(const std::string& list, Visit&& visit) {
    // An empty or one-character list yields no entry, so the visitor is never called.
    if (list.size() <= 1) return false;
    std::size_t pos = 0;
    while (pos < list.size()) {
        // An entry runs to the next separator or to the list's end: in "A:x, B:y" the first entry
        // is "A:x", and the walk goes on at position 5.
        std::size_t end = list.find(kEntrySeparator, pos);
        if (end == std::string::npos) end = list.size();
        const std::string_view entry(list.data() + pos, end - pos);
        const std::size_t colon = entry.find(':');
        // The identifier is everything before the first colon and the description everything after
        // it, so "1:LF:SHOCK" splits into "1" and "LF:SHOCK".
        if (colon != std::string_view::npos && visit(entry.substr(0, colon), entry.substr(colon + 1))) return true;
        // After the last entry, end is the list's size, so pos passes the size and the loop stops.
        pos = end + kEntrySeparator.size();
    }
    return false;
}

}  // namespace

bool FindChannel(const std::string& list, const std::string& pattern, std::string& description) {
    // The pattern is split on "|" into words that must all occur: "LF|SHOCK" gives "LF" and
    // "SHOCK". A pattern without a bar is one word, and an empty pattern gives one empty word that
    // every description holds.
    std::vector<std::string_view> words;
    for (std::size_t from = 0;;) {
        const std::size_t bar = pattern.find('|', from);
        words.emplace_back(pattern.data() + from, (bar == std::string::npos ? pattern.size() : bar) - from);
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return WalkEntries(list, [&](std::string_view, std::string_view text) {
        for (std::string_view w : words) {
            // This is a plain substring test that tells case apart, so the callers pass an
            // upper-cased list and upper-case words.
            if (text.find(w) == std::string_view::npos) return false;
        }
        description = std::string(text);
        return true;
    });
}

std::string GetChannelId(const std::string& list, const std::string& description) {
    std::string id;
    WalkEntries(list, [&](std::string_view identifier, std::string_view text) {
        // The whole description must match, so the text FindChannel returned leads back to its
        // entry. The first entry with that description wins.
        if (text != description) return false;
        id = std::string(identifier);
        return true;
    });
    return id;
}

LoggerClient::LoggerClient(Model& model, Host& host, ClientForm& form, FrmMain& frmMain,
                           LoggerConversation& conversation, LoggerClientLinks links)
    : m_(model), host_(host), form_(form), frmMain_(frmMain), conversation_(conversation), links_(std::move(links)) {
    form_.OnLoad = [this] { FormLoad(); };
    form_.OnUnload = [this](int&) { FormUnload(); };
    conversation_.OnData = [this](const std::string& item, std::span<const std::uint8_t> data) {
        return OnData(item, data);
    };
    conversation_.OnDataAcknowledged = [this] { OnDataAcknowledged(); };
    conversation_.OnLinkEnded = [this](LinkEnd how) { OnLinkEnded(how); };
}

void LoggerClient::FormLoad() {
    form_.Visible = false;
    DDE_Initialize();
    m_.session.LoggerClient.InitVariables();
    m_.session.LoggerClient.Loaded = true;
}

void LoggerClient::FormUnload() {
    DDE_Uninitialize();
    m_.session.LoggerClient.Loaded = false;
}

// The setup's result decides whether ConnectTopic may connect and whether DDE_Uninitialize tears
// the conversation down.
void LoggerClient::DDE_Initialize() { initialized_ = conversation_.Initialize(); }

void LoggerClient::DDE_Uninitialize() {
    if (conversation_.Connected()) DDE_Disconnect();
    if (initialized_) conversation_.Uninitialize();
    initialized_ = false;
}

bool LoggerClient::ConnectTopic(const std::string& topic) {
    // When the setup failed, no connection is tried.
    return initialized_ && conversation_.Connect(kLoggerService, topic);
}

void LoggerClient::DDE_Disconnect() {
    if (conversation_.Connected()) conversation_.Disconnect();
}

bool LoggerClient::RequestItemText(const std::string& item, std::string& text) {
    if (!conversation_.Connected()) {
        host_.MsgBox(kMsgNoConnection);
        return false;
    }
    std::string reply;
    if (!conversation_.Request(item, reply, kLoggerTimeoutMs)) return false;
    // The reply is cut to kLoggerReplyBytes and then at its first NUL, so anything after an
    // embedded terminator is dropped; `text` is left untouched on any failure.
    if (reply.size() > kLoggerReplyBytes) reply.resize(kLoggerReplyBytes);
    const std::size_t nul = reply.find('\0');
    if (nul != std::string::npos) reply.resize(nul);
    text = reply;
    return true;
}

bool LoggerClient::PokeItemText(const std::string& item, const std::string& text) {
    if (!conversation_.Connected()) {
        host_.MsgBox(kMsgNoConnection);
        return false;
    }
    return conversation_.Poke(item, text, kLoggerTimeoutMs);
}

bool LoggerClient::LoadandSetChannels() {
    DdeClientFields& c = m_.session.LoggerClient;
    // All channel flags are cleared first, so a failed discovery leaves no channel marked. The
    // flags use -1 for set and 0 for clear.
    c.DDEML_EngRPM_Valid = c.DDEML_Dist_Valid = c.DDEML_Steering_Valid = 0;
    c.DDEML_LF_Valid = c.DDEML_RF_Valid = c.DDEML_LR_Valid = c.DDEML_RR_Valid = 0;
    // While an advise loop is active, nothing is rediscovered, and false returns without a
    // message.
    if (c.DDEML_AdvReq_Active != 0) return false;

    DDE_Disconnect();
    // When the setup failed and the conversation gives a reason, that reason is shown instead of
    // the connect failure.
    if (!initialized_ && !conversation_.Unavailable().empty()) {
        host_.MsgBox(conversation_.Unavailable());
        return false;
    }
    if (!ConnectTopic(kTopicChannelInfo)) {
        host_.MsgBox(kMsgNoChannelInfo);
        return false;
    }
    // The common exit for a request or poke that fails once connected: the user is told and the
    // conversation closed.
    auto failed = [&] {
        host_.MsgBox(kMsgNoChannels);
        DDE_Disconnect();
        return false;
    };

    // Time always streams first as XT. The order grows as a comma list, e.g. "XT,XD,<rpm id>" with
    // count 3 when distance and an engine channel are found.
    c.DDEML_Time_Valid = -1;
    std::string order = "XT";
    std::int16_t count = 1;
    std::string list;
    if (!RequestItemText(kItemXAxisList, list)) return failed();
    if (UCase(list).find("DISTANCE") != std::string::npos) {
        c.DDEML_Dist_Valid = -1;
        order += ",XD";
        ++count;
    }
    // A channel found: its flag set and its identifier added to the order.
    auto look = [&](const std::string& upperList, const char* pattern, std::int16_t& flag) {
        std::string description;
        if (!FindChannel(upperList, pattern, description)) return;
        flag = -1;
        order += "," + GetChannelId(upperList, description);
        ++count;
    };
    if (!RequestItemText(kItemRpmList, list)) return failed();
    look(UCase(list), "ENGINE", c.DDEML_EngRPM_Valid);
    if (!RequestItemText(kItemAnalogList, list)) return failed();
    const std::string analog = UCase(list);
    // Steering and the front shocks are looked for only while button 8 of Command1 is visible, the
    // rear shocks only while button 9 is.
    if (frmMain_.Command1[8].Visible()) {
        look(analog, "STEERING", c.DDEML_Steering_Valid);
        look(analog, "LF|SHOCK", c.DDEML_LF_Valid);
        look(analog, "RF|SHOCK", c.DDEML_RF_Valid);
    }
    if (frmMain_.Command1[9].Visible()) {
        look(analog, "LR|SHOCK", c.DDEML_LR_Valid);
        look(analog, "RR|SHOCK", c.DDEML_RR_Valid);
    }

    // Channel info and playback are separate topics, so the conversation is reopened on PlayBack
    // before the order is poked.
    DDE_Disconnect();
    if (!ConnectTopic(kTopicPlayBack)) {
        host_.MsgBox(kMsgNoPlayBack);
        return false;
    }
    if (!PokeItemText(kItemChannelOrder, order)) return failed();
    c.SampleCount = count;
    // One value per channel, in the poked order. The not-a-number notice is re-armed for the new
    // loop.
    sampleValues_.assign(static_cast<std::size_t>(count), 0.0);
    notFiniteTold_ = notFinitePending_ = false;
    switch (StartAdvReq()) {
        case AdviseOutcome::Started: return true;
        case AdviseOutcome::Held:
            host_.MsgBox(kMsgLiveDataHeld);
            DDE_Disconnect();
            return false;
        case AdviseOutcome::Failed: break;
    }
    return failed();
}

AdviseOutcome LoggerClient::StartAdvReq() {
    DdeClientFields& c = m_.session.LoggerClient;
    // A loop already running counts as started and is not asked for again.
    if (c.DDEML_AdvReq_Active != 0) return AdviseOutcome::Started;
    if (!conversation_.Connected()) return AdviseOutcome::Failed;
    const AdviseOutcome outcome = conversation_.AdviseStart(kItemChannelData, kLoggerTimeoutMs);
    // Only a started loop sets the flag; Held and Failed leave it clear.
    if (outcome == AdviseOutcome::Started) c.DDEML_AdvReq_Active = -1;
    return outcome;
}

bool LoggerClient::StopAdvReq() {
    DdeClientFields& c = m_.session.LoggerClient;
    // A loop that is not running counts as stopped. The flag is cleared only after a stop the
    // server confirmed.
    if (c.DDEML_AdvReq_Active == 0) return true;
    if (!conversation_.Connected() || !conversation_.AdviseStop(kItemChannelData, kLoggerTimeoutMs)) return false;
    c.DDEML_AdvReq_Active = 0;
    return true;
}

void LoggerClient::EndLiveLink() {
    DdeClientFields& c = m_.session.LoggerClient;
    if (c.DDEML_AdvReq_Active != 0) StopAdvReq();
    // The flag is cleared whether or not the stop succeeded.
    c.DDEML_AdvReq_Active = 0;
    DDE_Disconnect();
}

bool LoggerClient::OnData(const std::string& item, std::span<const std::uint8_t> data) {
    if (item != kItemChannelData) return false;
    SampleRefusal refusal = SampleRefusal::None;
    // A sample counts as taken only when the handler returns kDdeFack. The handler reports a
    // refusal through `refusal`.
    const bool taken = OnAdvData(m_, sampleValues_, data, &refusal) == kDdeFack;
    // Only the first non-finite sample of a loop arms the notice. OnDataAcknowledged shows it
    // after the acknowledgement, not inside the data callback.
    if (refusal == SampleRefusal::NotFinite && !notFiniteTold_) notFiniteTold_ = notFinitePending_ = true;
    return taken;
}

void LoggerClient::OnDataAcknowledged() {
    if (!notFinitePending_) return;
    notFinitePending_ = false;
    host_.MsgBox(kMsgSampleNotANumber);
}

void LoggerClient::OnLinkEnded(LinkEnd how) {
    DdeClientFields& c = m_.session.LoggerClient;
    // The flag is read before it is cleared, since only a link that was streaming tells the user.
    const bool streaming = c.DDEML_AdvReq_Active != 0;
    DDE_Disconnect();
    c.DDEML_AdvReq_Active = 0;
    if (!streaming) return;
    const std::string message = how == LinkEnd::BusLost ? kMsgBusLost : kMsgServerGone;
    // During an animation the message goes through AnimateOff when that link is set. Otherwise a
    // plain message box shows it.
    if (m_.animation.AnimationStep != 0 && links_.AnimateOff) {
        links_.AnimateOff(message);
    } else {
        host_.MsgBox(message);
    }
}

}  // namespace kv
