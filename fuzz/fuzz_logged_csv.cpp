// Arbitrary bytes as a logged CSV file of the stand-in logger: a read either names its columns and
// gives every column the same number of rows, no more than the animation arrays take, or is refused
// with a message and gives no rows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calcmenu/animation_data_file.h"
#include "fuzz_check.h"
#include "logger/logged_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const kv::LoggedCsv csv = kv::ReadLoggedCsv("fuzz.csv", bytes);
    if (!csv.refused.empty()) {
        kv_fuzz::Check(csv.texts.empty());
        return 0;
    }
    kv_fuzz::Check(csv.texts.size() == csv.names.size());
    for (const auto& column : csv.texts) {
        kv_fuzz::Check(column.size() == csv.texts.front().size());
        kv_fuzz::Check(static_cast<long>(column.size()) <= kv::kMaxAnimationSamples);
    }
    return 0;
}
