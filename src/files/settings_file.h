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
// Afterwards every `TipShown` below 2 is 0, whether the file held them or not; the advanced file
// mode's place is read and dropped.
FileReadResult ReadSettingsFile(Model& m, const std::filesystem::path& folder, const ReadFaultSink& onFault);

// Reads the preferences file of `folder` by the same rule. When the file ends before the last entry
// of the colour table, the whole table gets its default colours; the items read before keep what
// was read. With FallBack::Defaults a file that cannot be taken at all gives the defaults too;
// with FallBack::InUse every value keeps what the program holds, and the new file holds that.
FileReadResult ReadPreferencesFile(UserPreferences& prefs, const std::filesystem::path& folder,
                                   const ReadFaultSink& onFault, FallBack fallBack = FallBack::Defaults);

// The content the writers below write.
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

// Stores what one OK of the preferences dialog changes, in both files as one unit: the preferences
// file (with `dataFolderText` as its data-folder line) and the settings file, which keeps the gain
// set-up, the axis convention and the history rows. Both new contents are first written whole to
// the pending-change file kPendingStoreName; then the preferences file, then the settings file are
// replaced; then the pending-change file is removed. A program stopped anywhere in between leaves
// the pending-change file, from which the next start completes the change (CompletePendingStore).
// Throws RunFault when a file cannot be written, its text naming the file after the cause; a
// failed preferences file leaves the settings file unwritten too, and a failure removes the
// pending-change file, so that no later start writes this change over what was stored since.
void StorePreferences(const Model& m, const std::filesystem::path& folder, std::string_view dataFolderText);

// The pending-change file of StorePreferences, in the data folder beside the two files, and its
// content for what StorePreferences stores: a first line of its own, the byte counts of the two
// files' contents, then the preferences file's content and the settings file's content.
inline constexpr std::string_view kPendingStoreName = "pref.pending";
std::string PendingStoreContent(const Model& m, std::string_view dataFolderText);

// What CompletePendingStore found and did, and what the person is told about it.
struct PendingStoreResult {
    enum class State {
        None,       // no change was left pending
        Completed,  // both files now hold the change; the pending-change file is gone
        Failed      // the change could not be completed; the files are as they were found
    };
    State state = State::None;
    std::string message;  // empty with None
};

// Completes a change of the preferences that a program stopped while storing it: when the
// pending-change file of `folder` is there, writes the preferences file and then the settings file
// from it (each whole or not at all) and removes it. A pending-change file that cannot be read or
// is not one this program wrote, or a file that cannot be written, leaves the change undone: the
// pending-change file is then set aside under its name and kSetAsideSuffix (never replacing a file
// set aside before), so that no later start writes it over what is stored since. The message
// names the files, the cause and where the pending change is kept. Throws nothing.
PendingStoreResult CompletePendingStore(const std::filesystem::path& folder);

// Whether `folder` holds neither the settings file nor the preferences file: the first start of
// an installation, when the program writes both itself instead of reporting them missing.
bool IsFirstStart(const std::filesystem::path& folder);

// The full path of one of the files above in `folder`, matching an existing file's name without
// regard to letter case.
std::filesystem::path DataFilePath(const std::filesystem::path& folder, std::string_view name);

}  // namespace kv
