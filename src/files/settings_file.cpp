#include "files/settings_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/folders.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// A fault of one of these files: its number, with a text that names the file, says what went wrong
// and what the program does about it.
RunFault FileFault(FaultCode code, const std::string& cause, const std::string& shown, std::string_view defaults) {
    return RunFault(code, cause + ": " + shown + "\rThe program uses its default " + std::string(defaults) + ".");
}

// A fault of the files' content: a text that names the file and what the program does about it.
RunFault TooLarge(std::uintmax_t size, const std::string& shown, std::string_view defaults) {
    return FileFault(FaultCode::PathFileAccessError, "Too large (" + std::to_string(size) + " bytes) to be this file",
                     shown, defaults);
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
                                       const std::string& shown, std::string_view defaults) {
    if (bytes.size() > kLargestFileRead) return TooLarge(bytes.size(), shown, defaults);
    TextFileReader check(bytes);
    if (const std::size_t line = MisplacedItemLine(items, check); line != 0) {
        return FileFault(FaultCode::TypeMismatch,
                         "Not a file this program wrote (line " + std::to_string(line) + " should hold a whole number)",
                         shown, defaults);
    }
    return std::nullopt;
}

// Reads a file's content; `shown` names the file in messages.
template <class Target>
FileReadResult ReadContent(const std::vector<FileItem<Target>>& items, Target& target, std::string bytes,
                           const std::string& shown, std::string_view defaults, const ReadFaultSink& onFault) {
    if (std::optional<RunFault> refusal = ContentRefusal(items, bytes, shown, defaults)) {
        return Refuse(items, target, *refusal, onFault);
    }
    TextFileReader in(std::move(bytes));
    return ReadItems(items, target, in, [&](const RunFault& fault) {
        if (!onFault) return;
        if (fault.code() == FaultCode::InputPastEndOfFile) {
            onFault(RunFault(fault.code(), std::string(fault.what()) + ": " + shown +
                                               "\rThe file is cut short; what it lacks keeps its default."));
        } else {
            onFault(fault);
        }
    });
}

// A file that is there but cannot be used is moved aside before the program writes a new one in its
// place (at the exit): renamed to its name with ".bad" (replacing an earlier one), and the fault's
// text says so. Where the rename fails, the text is left as it is.
RunFault KeptAside(const RunFault& fault, const fs::path& path) {
    fs::path kept = path;
    kept += kSetAsideSuffix;
    std::error_code ec;
    fs::rename(path, kept, ec);
    if (ec) return fault;
    return RunFault(fault.code(), std::string(fault.what()) + "\rThe file as it was is kept as " + kept.string() + ".");
}

template <class Target>
FileReadResult ReadFile(const std::vector<FileItem<Target>>& items, Target& target, const fs::path& path,
                        std::string_view defaults, const ReadFaultSink& onFault) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(path, kLargestFileRead);
    } catch (const FileTooLarge& fault) {
        return Refuse(items, target, KeptAside(TooLarge(fault.size(), path.string(), defaults), path), onFault);
    } catch (const RunFault& fault) {
        RunFault refusal = FileFault(fault.code(), fault.what(), path.string(), defaults);
        // A missing file leaves nothing to keep.
        if (fault.code() != FaultCode::FileNotFound && fault.code() != FaultCode::PathNotFound) {
            refusal = KeptAside(refusal, path);
        }
        return Refuse(items, target, refusal, onFault);
    }
    if (std::optional<RunFault> refusal = ContentRefusal(items, bytes, path.string(), defaults)) {
        return Refuse(items, target, KeptAside(*refusal, path), onFault);
    }
    return ReadContent(items, target, std::move(bytes), path.string(), defaults, onFault);
}

}  // namespace

fs::path DataFilePath(const fs::path& folder, std::string_view name) {
    const ResolvedPath resolved = ResolveRelative(folder, name);
    if (!resolved) {
        throw RunFault(FaultCode::BadFileNameOrNumber,
                       std::string(FaultText(FaultCode::BadFileNameOrNumber)) + " (" + resolved.cause + ")");
    }
    return resolved.path;
}

FileReadResult ReadSettingsFile(Model& m, const fs::path& folder, const ReadFaultSink& onFault) {
    fs::path path;
    try {
        path = DataFilePath(folder, kSettingsFileName);
    } catch (const RunFault& fault) {
        return Refuse(
            SettingsFileItems(), m,
            FileFault(fault.code(), fault.what(), (folder / std::string(kSettingsFileName)).string(), "settings"),
            onFault);
    }
    return ReadFile(SettingsFileItems(), m, path, "settings", onFault);
}

FileReadResult ReadPreferencesFile(UserPreferences& prefs, const fs::path& folder, const ReadFaultSink& onFault) {
    fs::path path;
    try {
        path = DataFilePath(folder, kPreferencesFileName);
    } catch (const RunFault& fault) {
        return Refuse(
            PreferencesFileItems(), prefs,
            FileFault(fault.code(), fault.what(), (folder / std::string(kPreferencesFileName)).string(), "preferences"),
            onFault);
    }
    return ReadFile(PreferencesFileItems(), prefs, path, "preferences", onFault);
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

bool IsFirstStart(const fs::path& folder) {
    for (const std::string_view name : {kSettingsFileName, kPreferencesFileName}) {
        const ResolvedPath resolved = ResolveRelative(folder, name);
        if (!resolved || FileExists(resolved.path)) return false;
    }
    return true;
}

void WriteFirstStartFiles(const Model& m, const fs::path& folder) {
    WriteSettingsFile(m, folder);
    SavePreferences(m.prefs, folder, m.prefs.AlternateDataFolder);
}

}  // namespace kv
