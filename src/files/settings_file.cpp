#include "files/settings_file.h"

#include <string>

#include "platform/folders.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

template <class Target>
FileReadResult ReadFile(const std::vector<FileItem<Target>>& items, Target& target, const fs::path& path,
                        const ReadFaultSink& onFault) {
    TextFileReader in;
    try {
        in = TextFileReader::Open(path);
    } catch (const RunFault& fault) {
        if (onFault) onFault(fault);
        ApplyMissingFile(items, target);
        return FileReadResult{};
    }
    return ReadItems(items, target, in, onFault);
}

}  // namespace

fs::path DataFilePath(const fs::path& folder, std::string_view name) {
    const ResolvedPath resolved = ResolveRelative(folder, name);
    if (!resolved) throw RunFault(FaultCode::BadFileNameOrNumber);
    return resolved.path;
}

FileReadResult ReadSettingsFile(Model& m, const fs::path& folder, const ReadFaultSink& onFault) {
    fs::path path;
    try {
        path = DataFilePath(folder, kSettingsFileName);
    } catch (const RunFault& fault) {
        if (onFault) onFault(fault);
        ApplyMissingFile(SettingsFileItems(), m);
        return FileReadResult{};
    }
    return ReadFile(SettingsFileItems(), m, path, onFault);
}

FileReadResult ReadPreferencesFile(UserPreferences& prefs, const fs::path& folder, const ReadFaultSink& onFault) {
    fs::path path;
    try {
        path = DataFilePath(folder, kPreferencesFileName);
    } catch (const RunFault& fault) {
        if (onFault) onFault(fault);
        ApplyMissingFile(PreferencesFileItems(), prefs);
        return FileReadResult{};
    }
    return ReadFile(PreferencesFileItems(), prefs, path, onFault);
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
