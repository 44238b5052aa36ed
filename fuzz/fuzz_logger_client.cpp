// What a data logger's server sends, as arbitrary bytes: the three channel lists (the replies to the
// list requests, each cut to 255 bytes and its first NUL as the client cuts it) and then samples of
// the advise loop, all through the live link's client over an in-memory conversation. Nothing may
// crash; the channel order poked names the time and one identifier for each channel found, as
// many as the sample count; a sample is taken exactly when it is long enough and each of its values
// is a finite number, and then its values stand as text in the animation's live row and it
// releases one frame.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/client_form.h"
#include "forms/frm_main.h"
#include "fuzz_check.h"
#include "logger/logger_client.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/logger_conversation.h"
#include "platform/null_host.h"

namespace {

using kv_fuzz::Check;

// A server that answers the list requests from the input and takes every poke and advise.
class ScriptedServer : public kv::LoggerConversation {
  public:
    bool Initialize() override { return true; }
    void Uninitialize() override {}
    bool Connect(const std::string&, const std::string& topic) override {
        topic_ = topic;
        return true;
    }
    void Disconnect() override { topic_.clear(); }
    bool Connected() const override { return !topic_.empty(); }
    bool Request(const std::string& item, std::string& text, int) override {
        text = replies[item];
        return true;
    }
    bool Poke(const std::string& item, const std::string& text, int) override {
        if (item == kv::kItemChannelOrder) order = text;
        return true;
    }
    kv::AdviseOutcome AdviseStart(const std::string&, int) override { return kv::AdviseOutcome::Started; }
    bool AdviseStop(const std::string&, int) override { return true; }

    std::map<std::string, std::string> replies;
    std::string order;

  private:
    std::string topic_;
};

// Everything the client needs, made once: a fresh model is far too slow to make for each input.
struct Rig {
    std::unique_ptr<kv::Model> model = std::make_unique<kv::Model>();
    kv::NullHost host;
    kv::FrmMain frmMain{host};
    kv::ClientForm form{host};
    ScriptedServer server;
    kv::LoggerClient client{*model, host, form, frmMain, server};

    Rig() {
        form.Load();
        model->animation.AnimSampleCount = 1;
        model->animation.SizeSamples(1);
    }
};

std::string CutAsTheClientDoes(std::string reply) {
    if (reply.size() > kv::kLoggerReplyBytes) reply.resize(kv::kLoggerReplyBytes);
    const std::size_t nul = reply.find('\0');
    if (nul != std::string::npos) reply.resize(nul);
    return reply;
}

double ValueAt(const std::vector<std::uint8_t>& bytes, std::size_t i) {
    std::uint64_t bits = 0;
    for (std::size_t b = 0; b < 8; ++b) bits |= static_cast<std::uint64_t>(bytes[i * 8 + b]) << (8 * b);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    FuzzedDataProvider in(data, size);
    kv::Model& m = *rig.model;
    kv::DdeClientFields& c = m.session.LoggerClient;
    kv::Animation& a = m.animation;

    // The ends analysed decide which analog channels are looked for.
    rig.frmMain.Command1[8].Visible = in.ConsumeBool();
    rig.frmMain.Command1[9].Visible = in.ConsumeBool();
    rig.server.replies.clear();
    for (const char* item : {kv::kItemXAxisList, kv::kItemRpmList, kv::kItemAnalogList}) {
        rig.server.replies[item] = in.ConsumeRandomLengthString(400);
    }
    rig.server.order.clear();
    c.DDEML_AdvReq_Active = 0;
    a.AnimationStep = 0;

    Check(rig.client.LoadandSetChannels());
    const int found = 1 + (c.DDEML_Dist_Valid != 0) + (c.DDEML_EngRPM_Valid != 0) + (c.DDEML_Steering_Valid != 0) +
                      (c.DDEML_LF_Valid != 0) + (c.DDEML_RF_Valid != 0) + (c.DDEML_LR_Valid != 0) +
                      (c.DDEML_RR_Valid != 0);
    Check(c.SampleCount == found);
    Check(rig.server.order.rfind("XT", 0) == 0);
    Check(c.DDEML_Dist_Valid == 0 ||
          kv::UCase(CutAsTheClientDoes(rig.server.replies[kv::kItemXAxisList])).find("DISTANCE") != std::string::npos);
    if (!rig.frmMain.Command1[8].Visible()) Check(c.DDEML_Steering_Valid == 0 && c.DDEML_LF_Valid == 0);
    if (!rig.frmMain.Command1[9].Visible()) Check(c.DDEML_LR_Valid == 0 && c.DDEML_RR_Valid == 0);

    // The channel-list lookups on the raw lists: what is found is an entry's description that
    // holds every word of the pattern, and its identifier is that of an entry with it.
    const std::string analog = CutAsTheClientDoes(rig.server.replies[kv::kItemAnalogList]);
    for (const char* pattern : {"ENGINE", "STEERING", "LF|SHOCK", "RR|SHOCK"}) {
        std::string description;
        if (!kv::FindChannel(analog, pattern, description)) continue;
        Check(analog.find(":" + description) != std::string::npos);
        const std::string id = kv::GetChannelId(analog, description);
        Check(analog.find(id + ":" + description) != std::string::npos);
    }

    // Samples of the advise loop into a live animation waiting for them.
    a.AnimationStep = 1;
    const std::size_t needed = static_cast<std::size_t>(c.SampleCount) * 8;
    while (in.remaining_bytes() > 0) {
        const std::string item = in.ConsumeBool() ? kv::kItemChannelData : "Other";
        const std::string chunk = in.ConsumeRandomLengthString(128);
        const std::vector<std::uint8_t> sample(chunk.begin(), chunk.end());
        a.StepGo = 0;
        a.StepOnce = 0;
        const bool taken = rig.server.OnData(item, sample);
        bool finite = sample.size() >= needed;
        for (std::size_t i = 0; finite && i < static_cast<std::size_t>(c.SampleCount); ++i) {
            finite = std::isfinite(ValueAt(sample, i));
        }
        Check(taken == (item == kv::kItemChannelData && finite));
        Check((a.StepGo == 1) == taken && (a.StepOnce == 1) == taken);
        if (!taken) continue;
        Check(a.AnimChannelData(0, 1, kv::kFrontEnd) == kv::Str(ValueAt(sample, 0)));
        Check(a.AnimChannelData(0, 1, kv::kRearEnd) == kv::Str(ValueAt(sample, 0)));
        Check(a.AnimPointData(0, 1, kv::kFrontEnd) == kv::kAnimUnsolved);
        if (c.DDEML_Dist_Valid != 0) Check(a.AnimTimeData(0, 1) == kv::Str(ValueAt(sample, 1)));
    }
    return 0;
}
