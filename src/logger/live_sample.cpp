// The live link's sample callback.
#include "logger/live_sample.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// Each value takes 8 bytes, so a sample of n values needs 8n bytes; the length check in OnAdvData
// relies on this.
constexpr std::size_t kValueBytes = 8;
// The live link keeps one sample, in row 1.
constexpr int kLiveRow = 1;

// Byte i is shifted left by 8*i, so the first byte is the least significant regardless of host
// byte order. Example: 01 followed by seven 00 bytes gives the bits 1. The span must hold at least
// 8 bytes.
double LittleEndianDouble(std::span<const std::uint8_t> bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kValueBytes; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

}  // namespace

std::uint32_t OnAdvData(Model& model, std::vector<double>& sampleValues, std::span<const std::uint8_t> data,
                        SampleRefusal* refusal) {
    const DdeClientFields& client = model.session.LoggerClient;
    Animation& a = model.animation;
    auto refuse = [&](SampleRefusal why) {
        if (refusal) *refusal = why;
        return kDdeNotProcessed;
    };

    // A zero or negative SampleCount counts as 0 and is refused below.
    const std::size_t count = client.SampleCount > 0 ? static_cast<std::size_t>(client.SampleCount) : 0;
    const bool liveAnimation = client.DDEML_AdvReq_Active != 0 && a.AnimationStep != 0 && a.AnimSampleCount == 1;
    if (!liveAnimation || count == 0) return refuse(SampleRefusal::NoLiveAnimation);
    if (data.size() < count * kValueBytes) return refuse(SampleRefusal::Short);
    // Every value is checked before anything is written, so a refusal leaves sampleValues and the
    // animation arrays untouched.
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(LittleEndianDouble(data.subspan(i * kValueBytes)))) return refuse(SampleRefusal::NotFinite);
    }
    if (refusal) *refusal = SampleRefusal::None;
    sampleValues.resize(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) sampleValues[i] = LittleEndianDouble(data.subspan(i * kValueBytes));

    // The values in the order the channels were asked for: the time, then each present channel. A
    // cell missing from the arrays (not sized, or a row outside them) is left out.
    std::size_t next = 0;
    // Each call takes the next value only when its channel is present. Example: with only steering
    // and left-front valid and three values, value 1 goes to steering and value 2 to the left
    // front.
    auto store = [&](auto&& cell) {
        if (next >= sampleValues.size()) return;  // more channels than values: left out
        const std::string text = Str(sampleValues[next++]);
        // A faulting cell write skips only that cell; next has already advanced, so later channels
        // stay aligned.
        SkipOnFault([&] { cell() = text; });
    };
    {
        // Index 0 always exists here because a count of 0 was refused above.
        const std::string time = Str(sampleValues[next++]);
        SkipOnFault([&] { a.AnimChannelData(0, kLiveRow, kFrontEnd) = time; });
        SkipOnFault([&] { a.AnimChannelData(0, kLiveRow, kRearEnd) = time; });
    }
    // These calls must follow the channel order the server was given, because each one consumes
    // values in sequence.
    if (client.DDEML_Dist_Valid != 0) store([&]() -> std::string& { return a.AnimTimeData(0, kLiveRow); });
    if (client.DDEML_EngRPM_Valid != 0) store([&]() -> std::string& { return a.AnimTimeData(1, kLiveRow); });
    if (client.DDEML_Steering_Valid != 0)
        store([&]() -> std::string& { return a.AnimChannelData(3, kLiveRow, kFrontEnd); });
    if (client.DDEML_LF_Valid != 0) store([&]() -> std::string& { return a.AnimChannelData(2, kLiveRow, kFrontEnd); });
    if (client.DDEML_RF_Valid != 0) store([&]() -> std::string& { return a.AnimChannelData(1, kLiveRow, kFrontEnd); });
    if (client.DDEML_LR_Valid != 0) store([&]() -> std::string& { return a.AnimChannelData(2, kLiveRow, kRearEnd); });
    if (client.DDEML_RR_Valid != 0) store([&]() -> std::string& { return a.AnimChannelData(1, kLiveRow, kRearEnd); });

    // The frame is released only after every cell has been written, so the waiting run reads a
    // complete sample.
    SkipOnFault([&] { a.SettleLoggedFrames(); });
    SkipOnFault([&] { a.AnimPointData(0, kLiveRow, kFrontEnd) = kAnimUnsolved; });
    SkipOnFault([&] { a.AnimPointData(0, kLiveRow, kRearEnd) = kAnimUnsolved; });
    a.StepGo = 1;
    a.StepOnce = 1;
    return kDdeFack;
}

}  // namespace kv
