#pragma once
// Reading and writing the settings file "3dconFig.DOD" and the preferences file "pref", and the
// clean-exit marker "~~ok~~.dod". All three live in the data folder given by the caller (never the
// alternate data folder of the preferences). The items and their order are in settings_schema.h.

#include <filesystem>
#include <string>
#include <string_view>

#include "files/item_schema.h"
#include "files/settings_schema.h"
#include "model/model.h"

namespace kv {

// What a settings or preferences file that cannot be used is renamed to, beside the new one.
inline constexpr const char* kSetAsideSuffix = ".bad";

// Reads the settings file of `folder` into the model, item by item while the file has lines left.
// Every failure goes to `onFault`: a file that cannot be read (then nothing is read, and a file
// that is there but unusable - unreadable, too large, not laid out as written - is renamed with
// kSetAsideSuffix and the fault's text names where it is kept), a line that
// cannot be converted (that item keeps its value and reading goes on), a file that ends before its
// last item (reported once; the items from there on keep their values). Afterwards every `TipShown`
// below 2 is 0 and `AdvancedFileMode` is 0, whether the file held them or not.
FileReadResult ReadSettingsFile(Model& m, const std::filesystem::path& folder, const ReadFaultSink& onFault);

// Reads the preferences file of `folder` the same way. When the file ends (or cannot be read)
// before the last entry of the colour table, the whole table gets its default colours; the items
// read before keep what was read.
FileReadResult ReadPreferencesFile(UserPreferences& prefs, const std::filesystem::path& folder,
                                   const ReadFaultSink& onFault);

// The readers above on a file's content (`shown` names the file in messages), and the content the
// writers below write.
FileReadResult ReadSettingsContent(Model& m, std::string bytes, const std::string& shown, const ReadFaultSink& onFault);
FileReadResult ReadPreferencesContent(UserPreferences& prefs, std::string bytes, const std::string& shown,
                                      const ReadFaultSink& onFault);
std::string SettingsFileContent(const Model& m);
std::string PreferencesFileContent(const UserPreferences& prefs, std::string_view dataFolderText);

// Replaces the settings file of `folder` with the model's items (written whole or not at all).
// Throws RunFault when it cannot be written.
void WriteSettingsFile(const Model& m, const std::filesystem::path& folder);

// Writes the clean-exit marker: the one line "Shutdown OK". Throws RunFault when it cannot.
void WriteCleanExitMarker(const std::filesystem::path& folder);
// Whether the marker is there, and its removal (a missing marker is not an error).
bool CleanExitMarkerExists(const std::filesystem::path& folder);
void DeleteCleanExitMarker(const std::filesystem::path& folder);

// The exit's settings save: writes the settings file, then the clean-exit marker, but the marker
// only when `workingCopySaved` says the working copy was written successfully just before, so that
// a failed save makes the next start offer recovery; a marker left from before is removed first.
// Throws RunFault when the settings file or the marker cannot be written (no marker is written
// after a failed settings file).
void SaveConfiguration(const Model& m, const std::filesystem::path& folder, bool workingCopySaved);

// Replaces the preferences file of `folder` (always 190 lines), with `dataFolderText` as its
// data-folder line in place of the one the preferences hold. Throws RunFault when it cannot.
void SavePreferences(const UserPreferences& prefs, const std::filesystem::path& folder,
                     std::string_view dataFolderText);

// Whether `folder` holds neither the settings file nor the preferences file: the first start of
// an installation, when the program writes both itself instead of reporting them missing.
bool IsFirstStart(const std::filesystem::path& folder);

// The first start's files: the settings file and the preferences file of `folder` with what the
// model holds (its alternate data folder as the data-folder line). Throws RunFault when either
// cannot be written.
void WriteFirstStartFiles(const Model& m, const std::filesystem::path& folder);

// The full path of one of the files above in `folder`, matching an existing file's name without
// regard to letter case.
std::filesystem::path DataFilePath(const std::filesystem::path& folder, std::string_view name);

}  // namespace kv
