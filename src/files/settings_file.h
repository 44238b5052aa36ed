#pragma once
// Reading and writing the settings file "3dconFig.DOD" and the preferences file "pref", and the
// clean-exit marker "~~ok~~.dod". All three live in the data folder given by the caller (never the
// alternate data folder of the preferences). The items and their order are in settings_schema.h.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "files/item_schema.h"
#include "files/settings_schema.h"
#include "model/model.h"

namespace kv {

// What a settings or preferences file that cannot be used is renamed to, beside the new one: its
// name and ".bad", or ".bad2", ".bad3", ... when that is taken, so that no file kept before is lost.
inline constexpr const char* kSetAsideSuffix = ".bad";

// What the program goes on with when it cannot take a file, or takes it only in part: its defaults
// (the start), or the values it holds (the preferences dialog, which reads the file afresh while
// the program runs).
enum class FallBack { Defaults, InUse };

// The one fault a reader below reports for a file it could not use as it stands. Its text names
// the file, says what was wrong and what the program goes on with, and where the file as it was is
// kept (or why it could not be set aside), and whether a new file could not be written.
class UnusableSettingsFile : public RunFault {
  public:
    UnusableSettingsFile(FaultCode code, const std::string& text, std::filesystem::path kept, bool rewritten);
    // Where the file as it was is kept now; empty when nothing was there or it could not be moved.
    const std::filesystem::path& kept() const noexcept { return kept_; }
    // Whether a new file was written in its place.
    bool rewritten() const noexcept { return rewritten_; }

  private:
    std::filesystem::path kept_;
    bool rewritten_;
};

// Reads the settings file of `folder` into the model, item by item while the file has lines left.
// A file that cannot be used as it stands is handled by one rule, the same for both readers: a file
// that is missing, refused by its name (symbolic links that go round in a loop or lead out of the
// folder), unreadable (a folder, a named pipe, no permission), too large, not laid out as written
// (then nothing of it is taken and the items keep their defaults), cut short, or holding a line
// that cannot be converted (then what could be read is taken, the rest keeps its value) is
//   - set aside under its name and kSetAsideSuffix, never replacing a file set aside before;
//   - replaced at once by a new file written from what the model then holds, so that the next
//     start reads a whole file and says nothing (unless the old one could not be set aside: what
//     is there is then not written over);
//   - reported once to `onFault`, as an UnusableSettingsFile.
// Afterwards every `TipShown` below 2 is 0 and `AdvancedFileMode` is 0, whether the file held them
// or not.
FileReadResult ReadSettingsFile(Model& m, const std::filesystem::path& folder, const ReadFaultSink& onFault);

// Reads the preferences file of `folder` by the same rule. When the file ends before the last entry
// of the colour table, the whole table gets its default colours; the items read before keep what
// was read. With FallBack::Defaults a file that cannot be taken at all gives the defaults too;
// with FallBack::InUse every value keeps what the program holds, and the new file holds that.
FileReadResult ReadPreferencesFile(UserPreferences& prefs, const std::filesystem::path& folder,
                                   const ReadFaultSink& onFault, FallBack fallBack = FallBack::Defaults);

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

// Stores what one OK of the preferences dialog changes, in both files at once: the preferences file
// (with `dataFolderText` as its data-folder line), then the settings file, which keeps the gain
// set-up, the axis convention and the history rows. Throws RunFault when either cannot be written,
// its text naming the file after the cause; a failed preferences file leaves the settings file
// unwritten too.
void StorePreferences(const Model& m, const std::filesystem::path& folder, std::string_view dataFolderText);

// Whether `folder` holds neither the settings file nor the preferences file: the first start of
// an installation, when the program writes both itself instead of reporting them missing.
bool IsFirstStart(const std::filesystem::path& folder);

// The full path of one of the files above in `folder`, matching an existing file's name without
// regard to letter case.
std::filesystem::path DataFilePath(const std::filesystem::path& folder, std::string_view name);

}  // namespace kv
