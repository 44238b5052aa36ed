#include "files/settings_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/folders.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// What the program goes on with when it cannot take a file at all: its defaults (at the start), or
// the values it holds (when the preferences dialog reads the file afresh).
std::string WholeFileText(std::string_view what, FallBack fallBack) {
    return fallBack == FallBack::Defaults ? "The program uses its default " + std::string(what) + "."
                                          : "The program keeps the " + std::string(what) + " in use.";
}

// ... and when it takes the file in part: cut short, or with a line that cannot be read.
std::string PartText(bool cut, FallBack fallBack) {
    const char* keeps = fallBack == FallBack::Defaults ? "keeps its default." : "keeps the value in use.";
    return std::string(cut ? "The file is cut short; what it lacks " : "What could not be read ") + keeps;
}

// A fault of one of these files: its number, with a text that names the file, says what went wrong
// and what the program does about it (`goingOn`).
RunFault FileFault(FaultCode code, const std::string& cause, const std::string& shown, const std::string& goingOn) {
    return RunFault(code, cause + ": " + shown + "\r" + goingOn);
}

RunFault TooLarge(std::uintmax_t size, const std::string& shown, const std::string& goingOn) {
    return FileFault(FaultCode::PathFileAccessError, "Too large (" + std::to_string(size) + " bytes) to be this file",
                     shown, goingOn);
}

// Why a file's content is refused as a whole: far larger than any this program writes, or not laid
// out as the writer lays it out (another file under this name, one damaged or edited out of place),
// which would put every item in the wrong place. Nothing when the content can be read.
template <class Target>
std::optional<RunFault> ContentRefusal(const std::vector<FileItem<Target>>& items, const std::string& bytes,
                                       const std::string& shown, const std::string& goingOn) {
    if (bytes.size() > kLargestFileRead) return TooLarge(bytes.size(), shown, goingOn);
    TextFileReader check(bytes);
    if (const std::size_t line = MisplacedItemLine(items, check); line != 0) {
        return FileFault(FaultCode::TypeMismatch,
                         "Not a file this program wrote (line " + std::to_string(line) + " should hold a whole number)",
                         shown, goingOn);
    }
    return std::nullopt;
}

// One of the two files as the rule for an unusable file sees it.
template <class Target>
struct KeptFile {
    const std::vector<FileItem<Target>>& items;
    std::string_view name;
    // What the messages call the file's values ("settings", "preferences"), and whether the program
    // goes on with its defaults or with the values in use.
    std::string_view what;
    FallBack fallBack;
    // Writes the file afresh from what the target holds; throws RunFault.
    std::function<void(const Target&, const fs::path&)> write;
};

// The one rule for a settings or preferences file that cannot be used as it stands: missing,
// refused by name (links that go round in a loop or lead out of the folder), unreadable (a folder, a
// pipe, no permission), too large, not laid out as the writer lays it out, cut short, or holding a
// line that cannot be read. What could be read is taken; anything that is there is set aside, never
// replacing a file set aside before; a new file is written at once from what the program now holds,
// so that the next start finds a whole file and nothing is said twice; and the one message says
// what was wrong, with the path, where the old file is kept and, when it could not be, why.
template <class Target>
FileReadResult ReadKept(const KeptFile<Target>& file, Target& target, const fs::path& folder,
                        const ReadFaultSink& onFault) {
    // On a refused name the path is the name in the folder, as the user would look for it.
    fs::path path = folder / std::string(file.name);
    std::optional<RunFault> problem;
    bool present = true;  // something is there to set aside
    FileReadResult result;
    const auto refuseWhole = [&](const RunFault& fault) {
        problem = fault;
        if (file.fallBack == FallBack::Defaults) ApplyMissingFile(file.items, target);
    };
    const std::string goingOn = WholeFileText(file.what, file.fallBack);
    std::string bytes;
    try {
        path = DataFilePath(folder, file.name);
        bytes = ReadFileBytes(path, kLargestFileRead);
    } catch (const FileTooLarge& fault) {
        refuseWhole(TooLarge(fault.size(), path.string(), goingOn));
    } catch (const RunFault& fault) {
        present = fault.code() != FaultCode::FileNotFound && fault.code() != FaultCode::PathNotFound;
        refuseWhole(FileFault(fault.code(), fault.what(), path.string(), goingOn));
    }
    if (!problem) {
        if (std::optional<RunFault> refusal = ContentRefusal(file.items, bytes, path.string(), goingOn)) {
            refuseWhole(*refusal);
        }
    }
    if (!problem) {
        TextFileReader in(std::move(bytes));
        result = ReadItems(file.items, target, in, [&](const RunFault& fault) {
            if (problem) return;
            const bool cut = fault.code() == FaultCode::InputPastEndOfFile;
            problem = RunFault(fault.code(),
                               std::string(fault.what()) + ": " + path.string() + "\r" + PartText(cut, file.fallBack));
        });
    }
    if (!problem) return result;

    std::string text = problem->what();
    fs::path kept;
    bool writable = true;
    if (present) {
        const SetAsideResult aside = SetAsideEntry(path.parent_path(), path.filename().string(), kSetAsideSuffix);
        if (aside) {
            kept = aside.kept;
            text += "\rThe file as it was is kept as " + kept.string() + ".";
        } else {
            // What is there stays, and is not written over.
            writable = false;
            text += "\rIt could not be set aside (" + aside.message + "), so it is left as it is.";
        }
    }
    bool rewritten = false;
    if (writable) {
        try {
            file.write(target, folder);
            rewritten = true;
        } catch (const RunFault& fault) {
            text += "\rNo new file could be written: " + std::string(fault.what()) + ".";
        }
    }
    if (onFault) onFault(UnusableSettingsFile(problem->code(), text, kept, rewritten));
    return result;
}

// Replaces the file `name` of `folder` with `content`, whole or not at all; throws RunFault.
void WriteWholeFile(const fs::path& folder, std::string_view name, std::string_view content) {
    TextFileWriter out(DataFilePath(folder, name));
    out.WriteBytes(content);
    out.Commit();
}

// The path of the file `name` of `folder` as messages show it.
std::string ShownPath(const fs::path& folder, std::string_view name) {
    fs::path shown = folder / std::string(name);
    SkipOnFault([&] { shown = DataFilePath(folder, name); });
    return shown.string();
}

// WriteWholeFile, its fault's text naming the file after the cause.
void NamedWrite(const fs::path& folder, std::string_view name, std::string_view content) {
    try {
        WriteWholeFile(folder, name, content);
    } catch (const RunFault& fault) {
        throw RunFault(fault.code(), std::string(fault.what()) + ": " + ShownPath(folder, name));
    }
}

// The pending-change file (settings_file.h).
inline constexpr std::string_view kPendingStoreHead = "Kestrova preferences change";
inline constexpr std::uintmax_t kLargestPendingStore = 2 * kLargestFileRead + 64;

struct PendingStore {
    std::string preferences;
    std::string settings;

    std::string Content() const {
        return std::string(kPendingStoreHead) + "\r\n" + std::to_string(preferences.size()) + " " +
               std::to_string(settings.size()) + "\r\n" + preferences + settings;
    }

    // The two contents of a pending-change file; nothing unless it is laid out exactly as Content
    // lays it out, to the last byte.
    static std::optional<PendingStore> Parse(const std::string& bytes) {
        const std::string head = std::string(kPendingStoreHead) + "\r\n";
        if (bytes.compare(0, head.size(), head) != 0) return std::nullopt;
        const std::size_t countsEnd = bytes.find("\r\n", head.size());
        if (countsEnd == std::string::npos) return std::nullopt;
        const std::string counts = bytes.substr(head.size(), countsEnd - head.size());
        const std::size_t blank = counts.find(' ');
        const auto whole = [](std::string_view digits, std::size_t& value) {
            if (digits.empty() || digits.size() > 9) return false;
            value = 0;
            for (const char c : digits) {
                if (c < '0' || c > '9') return false;
                value = value * 10 + static_cast<std::size_t>(c - '0');
            }
            return true;
        };
        std::size_t first = 0;
        std::size_t second = 0;
        if (blank == std::string::npos || !whole(std::string_view(counts).substr(0, blank), first) ||
            !whole(std::string_view(counts).substr(blank + 1), second)) {
            return std::nullopt;
        }
        const std::size_t start = countsEnd + 2;
        if (bytes.size() - start != first + second) return std::nullopt;
        return PendingStore{bytes.substr(start, first), bytes.substr(start + first, second)};
    }
};

// Removes the pending-change file once the change is stored, or abandoned with its fault reported.
void RemovePendingStore(const fs::path& folder) {
    const ResolvedPath resolved = ResolveRelative(folder, kPendingStoreName);
    if (resolved) (void)DeleteFile(resolved.path);
}

}  // namespace

UnusableSettingsFile::UnusableSettingsFile(FaultCode code, const std::string& text, fs::path kept, bool rewritten)
    : RunFault(code, text), kept_(std::move(kept)), rewritten_(rewritten) {}

fs::path DataFilePath(const fs::path& folder, std::string_view name) {
    const ResolvedPath resolved = ResolveRelative(folder, name);
    if (!resolved) {
        throw RunFault(FaultCode::BadFileNameOrNumber,
                       std::string(FaultText(FaultCode::BadFileNameOrNumber)) + " (" + resolved.cause + ")");
    }
    return resolved.path;
}

FileReadResult ReadSettingsFile(Model& m, const fs::path& folder, const ReadFaultSink& onFault) {
    const KeptFile<Model> file{SettingsFileItems(), kSettingsFileName, "settings", FallBack::Defaults,
                               [](const Model& held, const fs::path& to) { WriteSettingsFile(held, to); }};
    return ReadKept(file, m, folder, onFault);
}

FileReadResult ReadPreferencesFile(UserPreferences& prefs, const fs::path& folder, const ReadFaultSink& onFault,
                                   FallBack fallBack) {
    const KeptFile<UserPreferences> file{
        PreferencesFileItems(), kPreferencesFileName, "preferences", fallBack,
        [](const UserPreferences& held, const fs::path& to) { SavePreferences(held, to, held.AlternateDataFolder); }};
    return ReadKept(file, prefs, folder, onFault);
}

std::string SettingsFileContent(const Model& m) {
    TextFileWriter out("unused");
    // The accessors only locate the items; writing reads them and changes nothing.
    WriteItems(SettingsFileItems(), const_cast<Model&>(m), out);
    return out.Contents();
}

std::string PreferencesFileContent(const UserPreferences& prefs, std::string_view dataFolderText) {
    UserPreferences filed = prefs;
    filed.AlternateDataFolder = std::string(dataFolderText);
    TextFileWriter out("unused");
    WriteItems(PreferencesFileItems(), filed, out);
    return out.Contents();
}

void WriteSettingsFile(const Model& m, const fs::path& folder) {
    WriteWholeFile(folder, kSettingsFileName, SettingsFileContent(m));
}

void WriteCleanExitMarker(const fs::path& folder) {
    TextFileWriter out(DataFilePath(folder, kCleanExitMarkerName));
    out.WriteLine(kCleanExitMarkerText);
    out.Commit();
}

bool CleanExitMarkerExists(const fs::path& folder) {
    const ResolvedPath resolved = ResolveRelative(folder, kCleanExitMarkerName);
    return resolved && FileExists(resolved.path);
}

void DeleteCleanExitMarker(const fs::path& folder) {
    const ResolvedPath resolved = ResolveRelative(folder, kCleanExitMarkerName);
    if (resolved && FileExists(resolved.path)) (void)DeleteFile(resolved.path);
}

void SaveConfiguration(const Model& m, const fs::path& folder, bool workingCopySaved) {
    // No marker may stand for this exit unless everything before it was written.
    DeleteCleanExitMarker(folder);
    WriteSettingsFile(m, folder);
    if (workingCopySaved) WriteCleanExitMarker(folder);
}

void SavePreferences(const UserPreferences& prefs, const fs::path& folder, std::string_view dataFolderText) {
    WriteWholeFile(folder, kPreferencesFileName, PreferencesFileContent(prefs, dataFolderText));
}

std::string PendingStoreContent(const Model& m, std::string_view dataFolderText) {
    return PendingStore{PreferencesFileContent(m.prefs, dataFolderText), SettingsFileContent(m)}.Content();
}

void StorePreferences(const Model& m, const fs::path& folder, std::string_view dataFolderText) {
    const PendingStore change{PreferencesFileContent(m.prefs, dataFolderText), SettingsFileContent(m)};
    NamedWrite(folder, kPendingStoreName, change.Content());
    try {
        NamedWrite(folder, kPreferencesFileName, change.preferences);
        NamedWrite(folder, kSettingsFileName, change.settings);
    } catch (const RunFault&) {
        RemovePendingStore(folder);
        throw;
    }
    RemovePendingStore(folder);
}

PendingStoreResult CompletePendingStore(const fs::path& folder) {
    fs::path path = folder / std::string(kPendingStoreName);
    std::string cause;
    PendingStore change;
    try {
        path = DataFilePath(folder, kPendingStoreName);
        const std::optional<PendingStore> read = PendingStore::Parse(ReadFileBytes(path, kLargestPendingStore));
        if (read) {
            change = *read;
        } else {
            cause = "Not a file this program wrote: " + path.string();
        }
    } catch (const RunFault& fault) {
        // Nothing pending.
        if (fault.code() == FaultCode::FileNotFound || fault.code() == FaultCode::PathNotFound) return {};
        cause = std::string(fault.what()) + ": " + path.string();
    }
    const std::string files =
        "\r\r     " + ShownPath(folder, kPreferencesFileName) + "\r     " + ShownPath(folder, kSettingsFileName);
    if (cause.empty()) {
        try {
            NamedWrite(folder, kPreferencesFileName, change.preferences);
            NamedWrite(folder, kSettingsFileName, change.settings);
        } catch (const RunFault& fault) {
            cause = fault.what();
        }
    }
    if (cause.empty()) {
        (void)DeleteFile(path);
        return {PendingStoreResult::State::Completed,
                "The program was stopped while it stored a change of the Preferences.  The change is now stored "
                "whole, in both of its files:" +
                    files};
    }
    std::string text =
        "The program was stopped while it stored a change of the Preferences, and the change cannot "
        "be completed.\r" +
        cause + "\r\rThe Preferences are used as these files hold them:" + files + "\r\r";
    const SetAsideResult aside = SetAsideEntry(path.parent_path(), path.filename().string(), kSetAsideSuffix);
    if (aside) {
        text += "The unfinished change is kept as " + aside.kept.string() + ".";
    } else {
        text += "The unfinished change could not be set aside (" + aside.message + ").";
    }
    return {PendingStoreResult::State::Failed, text};
}

bool IsFirstStart(const fs::path& folder) {
    for (const std::string_view name : {kSettingsFileName, kPreferencesFileName}) {
        const ResolvedPath resolved = ResolveRelative(folder, name);
        if (!resolved || FileExists(resolved.path)) return false;
    }
    return true;
}

}  // namespace kv
