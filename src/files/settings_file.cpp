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

template <class Target>
FileReadResult Refuse(const std::vector<FileItem<Target>>& items, Target& target, const RunFault& fault,
                      const ReadFaultSink& onFault) {
    if (onFault) onFault(fault);
    ApplyMissingFile(items, target);
    return FileReadResult{};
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

// Reads a file's content; `shown` names the file in messages.
template <class Target>
FileReadResult ReadContent(const std::vector<FileItem<Target>>& items, Target& target, std::string bytes,
                           const std::string& shown, std::string_view what, const ReadFaultSink& onFault) {
    if (std::optional<RunFault> refusal =
            ContentRefusal(items, bytes, shown, WholeFileText(what, FallBack::Defaults))) {
        return Refuse(items, target, *refusal, onFault);
    }
    TextFileReader in(std::move(bytes));
    return ReadItems(items, target, in, [&](const RunFault& fault) {
        if (!onFault) return;
        if (fault.code() == FaultCode::InputPastEndOfFile) {
            onFault(RunFault(fault.code(),
                             std::string(fault.what()) + ": " + shown + "\r" + PartText(true, FallBack::Defaults)));
        } else {
            onFault(fault);
        }
    });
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

FileReadResult ReadSettingsContent(Model& m, std::string bytes, const std::string& shown,
                                   const ReadFaultSink& onFault) {
    return ReadContent(SettingsFileItems(), m, std::move(bytes), shown, "settings", onFault);
}

FileReadResult ReadPreferencesContent(UserPreferences& prefs, std::string bytes, const std::string& shown,
                                      const ReadFaultSink& onFault) {
    return ReadContent(PreferencesFileItems(), prefs, std::move(bytes), shown, "preferences", onFault);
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
    TextFileWriter out(DataFilePath(folder, kSettingsFileName));
    // The accessors only locate the items; writing reads them and changes nothing.
    WriteItems(SettingsFileItems(), const_cast<Model&>(m), out);
    out.Commit();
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
    UserPreferences filed = prefs;
    filed.AlternateDataFolder = std::string(dataFolderText);
    TextFileWriter out(DataFilePath(folder, kPreferencesFileName));
    WriteItems(PreferencesFileItems(), filed, out);
    out.Commit();
}

void StorePreferences(const Model& m, const fs::path& folder, std::string_view dataFolderText) {
    const auto named = [&folder](std::string_view name, const std::function<void()>& write) {
        try {
            write();
        } catch (const RunFault& fault) {
            fs::path shown = folder / std::string(name);
            SkipOnFault([&] { shown = DataFilePath(folder, name); });
            throw RunFault(fault.code(), std::string(fault.what()) + ": " + shown.string());
        }
    };
    named(kPreferencesFileName, [&] { SavePreferences(m.prefs, folder, dataFolderText); });
    named(kSettingsFileName, [&] { WriteSettingsFile(m, folder); });
}

bool IsFirstStart(const fs::path& folder) {
    for (const std::string_view name : {kSettingsFileName, kPreferencesFileName}) {
        const ResolvedPath resolved = ResolveRelative(folder, name);
        if (!resolved || FileExists(resolved.path)) return false;
    }
    return true;
}

}  // namespace kv
