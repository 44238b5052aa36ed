// Arbitrary bytes as the settings file and as the preferences file, read in memory: nothing may
// crash; what was read, written and read again is what was read the first time (the two writes
// are the same text), and a file the writer wrote reads back whole without a fault.
//
// The models are made once: a new model costs far more than a read. Reading a complete file sets
// every item, so the file of a new model puts one back as new before each input is read into it.
// A file that the reader refuses for its layout gives every item its default and takes nothing,
// so its round trip is the defaults' round trip, checked once at the start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/settings_file.h"
#include "model/model.h"
#include "platform/text_file.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

int faults = 0;
const kv::ReadFaultSink count = [](const kv::RunFault&) { ++faults; };

// Whether the reader takes no item of `bytes` (too large, or laid out as no file it wrote).
template <class Target>
bool Refused(const std::vector<kv::FileItem<Target>>& items, const std::string& bytes) {
    if (bytes.size() > kv::kLargestFileRead) return true;
    kv::TextFileReader check(bytes);
    return kv::MisplacedItemLine(items, check) != 0;
}

// Reads `written` (a file the writer wrote) into `into` and checks that it reads back whole and
// writes again as the same text.
void RoundTrip(kv::Model& into, const std::string& written) {
    faults = 0;
    const kv::FileReadResult again = kv::ReadSettingsContent(into, written, "settings", count);
    Check(faults == 0 && again.complete);
    Check(kv::SettingsFileContent(into) == written);
}

void RoundTrip(kv::UserPreferences& into, const std::string& written) {
    faults = 0;
    const kv::FileReadResult again = kv::ReadPreferencesContent(into, written, "pref", count);
    Check(faults == 0 && again.complete);
    Check(kv::PreferencesFileContent(into, into.AlternateDataFolder) == written);
}

struct Rig {
    std::unique_ptr<kv::Model> first = std::make_unique<kv::Model>();
    std::unique_ptr<kv::Model> second = std::make_unique<kv::Model>();
    std::string newSettings;
    kv::UserPreferences firstPrefs;
    kv::UserPreferences secondPrefs;
    std::string newPreferences;

    Rig() {
        newSettings = kv::SettingsFileContent(*first);
        newPreferences = kv::PreferencesFileContent(firstPrefs, firstPrefs.AlternateDataFolder);
        RoundTrip(*second, newSettings);
        RoundTrip(secondPrefs, newPreferences);
        // What a refused file leaves, read, written and read again.
        kv::ReadSettingsContent(*first, "not a settings file", "settings", count);
        RoundTrip(*second, kv::SettingsFileContent(*first));
        kv::ReadPreferencesContent(firstPrefs, "not a preferences file", "pref", count);
        RoundTrip(secondPrefs, kv::PreferencesFileContent(firstPrefs, firstPrefs.AlternateDataFolder));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    if (Refused(kv::SettingsFileItems(), bytes)) {
        faults = 0;
        const kv::FileReadResult r = kv::ReadSettingsContent(*rig.first, bytes, "settings", count);
        Check(faults == 1 && r.itemsRead == 0);
    } else {
        faults = 0;
        kv::ReadSettingsContent(*rig.first, rig.newSettings, "settings", count);
        Check(faults == 0);
        kv::ReadSettingsContent(*rig.first, bytes, "settings", count);
        RoundTrip(*rig.second, kv::SettingsFileContent(*rig.first));
    }

    if (Refused(kv::PreferencesFileItems(), bytes)) {
        faults = 0;
        const kv::FileReadResult r = kv::ReadPreferencesContent(rig.firstPrefs, bytes, "pref", count);
        Check(faults == 1 && r.itemsRead == 0);
    } else {
        faults = 0;
        kv::ReadPreferencesContent(rig.firstPrefs, rig.newPreferences, "pref", count);
        Check(faults == 0);
        kv::ReadPreferencesContent(rig.firstPrefs, bytes, "pref", count);
        RoundTrip(rig.secondPrefs, kv::PreferencesFileContent(rig.firstPrefs, rig.firstPrefs.AlternateDataFolder));
    }
    return 0;
}
