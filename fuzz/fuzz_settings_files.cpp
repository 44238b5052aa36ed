// Arbitrary bytes as the settings file and as the preferences file of a data folder of the target's
// own, read by the readers the program uses at its start. Nothing may crash, and:
//   - a file the reader takes without a word is left as it was, and nothing else is written;
//   - a file it cannot use is reported once, as an unusable file; it is set aside whole (the file
//     kept holds the input byte for byte) and a new file stands in its place, which holds what the
//     reader left in memory and reads back without a word;
//   - a file refused for its layout gives nothing of it to memory;
//   - what was read, written and read again is what was read the first time.
//
// The models are made once: a new model costs far more than a read. Reading a complete file sets
// every item, so the file of a new model, read first, puts one back as new before each input.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "fuzz_check.h"
#include "model/model.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

using kv_fuzz::Check;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    Check(out.good());
}

// What one read reported.
struct Faults {
    int count = 0;
    bool unusable = false;
    fs::path kept;
    bool rewritten = false;

    kv::ReadFaultSink Sink() {
        *this = Faults{};
        return [this](const kv::RunFault& fault) {
            ++count;
            if (const auto* file = dynamic_cast<const kv::UnusableSettingsFile*>(&fault)) {
                unusable = true;
                kept = file->kept();
                rewritten = file->rewritten();
            }
        };
    }
};

// A data folder of the target's own, in memory where the system offers that.
struct Folder {
    fs::path path;

    Folder() {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "kv-fuzz-settings-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr);
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Clear() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
    }
};

// Whether the reader takes no item of `bytes` (too large, or laid out as no file it wrote).
template <class Target>
bool Refused(const std::vector<kv::FileItem<Target>>& items, const std::string& bytes) {
    if (bytes.size() > kv::kLargestFileRead) return true;
    kv::TextFileReader check(bytes);
    return kv::MisplacedItemLine(items, check) != 0;
}

// One of the two files: its name, its items, its reader and the content its writer writes.
template <class Target>
struct Kind {
    std::string_view name;
    const std::vector<kv::FileItem<Target>>& items;
    kv::FileReadResult (*read)(Target&, const fs::path&, const kv::ReadFaultSink&);
    std::string (*content)(const Target&);
};

kv::FileReadResult ReadSettings(kv::Model& m, const fs::path& folder, const kv::ReadFaultSink& sink) {
    return kv::ReadSettingsFile(m, folder, sink);
}
std::string SettingsContent(const kv::Model& m) { return kv::SettingsFileContent(m); }
kv::FileReadResult ReadPreferences(kv::UserPreferences& p, const fs::path& folder, const kv::ReadFaultSink& sink) {
    return kv::ReadPreferencesFile(p, folder, sink);
}
std::string PreferencesContent(const kv::UserPreferences& p) {
    return kv::PreferencesFileContent(p, p.AlternateDataFolder);
}

template <class Target>
void Exercise(const Kind<Target>& kind, const Folder& folder, Target& target, Target& again, const std::string& fresh,
              const std::string& bytes) {
    const fs::path file = folder.path / std::string(kind.name);
    Faults faults;

    // Back to new, through the reader itself.
    folder.Clear();
    WriteBytes(file, fresh);
    kind.read(target, folder.path, faults.Sink());
    Check(faults.count == 0);

    WriteBytes(file, bytes);
    const kv::FileReadResult result = kind.read(target, folder.path, faults.Sink());
    const std::string held = kind.content(target);
    if (faults.count == 0) {
        Check(!Refused(kind.items, bytes));
        Check(folder.Entries() == 1 && ReadBytes(file) == bytes);
    } else {
        Check(faults.count == 1 && faults.unusable);
        if (Refused(kind.items, bytes)) Check(result.itemsRead == 0);
        // Set aside whole, and a new file written from what memory holds.
        Check(faults.kept == folder.path / (std::string(kind.name) + kv::kSetAsideSuffix));
        Check(ReadBytes(faults.kept) == bytes);
        Check(faults.rewritten && ReadBytes(file) == held);
        Check(folder.Entries() == 2);
    }

    // What was read, written and read again.
    WriteBytes(file, held);
    kind.read(again, folder.path, faults.Sink());
    Check(faults.count == 0);
    Check(kind.content(again) == held);
}

struct Rig {
    Folder folder;
    std::unique_ptr<kv::Model> first = std::make_unique<kv::Model>();
    std::unique_ptr<kv::Model> second = std::make_unique<kv::Model>();
    std::string newSettings = kv::SettingsFileContent(*first);
    kv::UserPreferences firstPrefs;
    kv::UserPreferences secondPrefs;
    std::string newPreferences = PreferencesContent(firstPrefs);
    const Kind<kv::Model> settings{kv::kSettingsFileName, kv::SettingsFileItems(), ReadSettings, SettingsContent};
    const Kind<kv::UserPreferences> preferences{kv::kPreferencesFileName, kv::PreferencesFileItems(), ReadPreferences,
                                                PreferencesContent};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Exercise(rig.settings, rig.folder, *rig.first, *rig.second, rig.newSettings, bytes);
    Exercise(rig.preferences, rig.folder, rig.firstPrefs, rig.secondPrefs, rig.newPreferences, bytes);
    return 0;
}
