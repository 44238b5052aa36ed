// Arbitrary bytes as an animation data file of each record width, and as a hand-off file: a read
// either fills consistent arrays (as many samples as it says, each marked unsolved) or is refused
// with a message and leaves the samples of the read before it as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "calcmenu/animation_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    kv::AnimationFileChoice choice;
    choice.sourceIndex = static_cast<std::int16_t>(1 + data[0] % 4);
    choice.fileBox = "fuzz.txt";
    choice.loggerLinkFile = "hand-off.dod";
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    auto a = std::make_unique<kv::Animation>();
    a->AnimSampleCount = 7;
    const kv::AnimationFileResult r = kv::ReadAnimationData(*a, choice, bytes);
    if (r.status != kv::AnimationFileStatus::Read) {
        if (r.message.empty() || a->AnimSampleCount != 7 || a->AnimChannelData.IsAllocated()) std::abort();
        return 0;
    }
    const int n = a->AnimSampleCount;
    if (n < 1 || a->AnimChannelData.Upper(2) != n || a->AnimTimeData.Upper(2) != n || a->AnimPointData.Upper(2) != n)
        std::abort();
    for (int i = 1; i <= n; ++i) {
        if (a->AnimPointData(0, i, 0) != kv::kAnimUnsolved || a->AnimPointData(0, i, 1) != kv::kAnimUnsolved)
            std::abort();
    }
    if (a->AnimationSource == kv::kAnimFile15OrLive && (a->MapCount != n || a->LoggedChannels.Upper(1) != n + 1))
        std::abort();
    return 0;
}
