// Arbitrary bytes as the settings file and as the preferences file, read in memory: nothing may
// crash; what was read, written and read again is what was read the first time (the two writes
// are the same text), and a file the writer wrote reads back whole without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/settings_file.h"
#include "model/model.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int faults = 0;
    const kv::ReadFaultSink count = [&faults](const kv::RunFault&) { ++faults; };

    {
        auto first = std::make_unique<kv::Model>();
        kv::ReadSettingsContent(*first, bytes, "settings", count);
        const std::string written = kv::SettingsFileContent(*first);
        auto second = std::make_unique<kv::Model>();
        faults = 0;
        const kv::FileReadResult again = kv::ReadSettingsContent(*second, written, "settings", count);
        Check(faults == 0 && again.complete);
        Check(kv::SettingsFileContent(*second) == written);
    }
    {
        kv::UserPreferences first;
        kv::ReadPreferencesContent(first, bytes, "pref", count);
        const std::string written = kv::PreferencesFileContent(first, first.AlternateDataFolder);
        kv::UserPreferences second;
        faults = 0;
        const kv::FileReadResult again = kv::ReadPreferencesContent(second, written, "pref", count);
        Check(faults == 0 && again.complete);
        Check(kv::PreferencesFileContent(second, second.AlternateDataFolder) == written);
    }
    return 0;
}
