#pragma once
// Reading and writing the settings file "3dconFig.DOD" and the preferences file "pref", and the
// clean-exit marker "~~ok~~.dod". All three live in the data folder given by the caller (never the
// alternate data folder of the preferences). The items and their order are in settings_schema.h.

#include <filesystem>
#include <functional>
#include <optional>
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
//   - set aside under its name and kSetAsideSuffix, never replacing a file set aside before (a
//     symbolic link that goes round in a loop holds nothing, and is removed instead: kept under
//     another name it would lead to the new file);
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

// What one OK of the preferences dialog stores, as one unit: the preferences file (with the data-
// folder line the OK gives it), the settings file, which keeps the gain set-up, the axis
// convention, the history rows and the main window's motions, and, while a suspension is loaded,
// the working copy (its content as the working copy's writer makes it), so that after a switch of
// units each file holds what is on screen, in the units in use.
struct PreferencesChange {
    std::string preferences;
    std::string settings;
    std::optional<std::string> workingCopy;
};
PreferencesChange PreferencesChangeOf(const Model& m, std::string_view dataFolderText,
                                      std::optional<std::string> workingCopy = std::nullopt);

// The pending-change file of StorePreferences, in the data folder beside the files it changes.
inline constexpr std::string_view kPendingStoreName = "pref.pending";

// What StorePreferences did, and what the person is told about it.
struct PreferencesStoreResult {
    enum class State {
        Stored,      // every file holds the change, and nothing is left pending
        NotStored,   // the pending-change file could not be written: no file was changed
        Pending,     // a file could not be written after the pending-change file was: that is
                     // kept, and the next start completes the change
        NotRemoved,  // every file holds the change, but the pending-change file could not be removed
    };
    State state = State::Stored;
    std::optional<RunFault> fault;  // the write that failed (NotStored, Pending)
    std::string message;            // empty when Stored
};

// Stores `change` in the files of `folder`. The pending-change file is written whole first (the
// new contents, with a fingerprint of what each file holds before); then the preferences file, the
// settings file and the working copy are replaced in turn, each whole or not at all; then the
// pending-change file is removed. A program stopped anywhere in between leaves the pending-change
// file, from which the next start completes the change (CompletePendingStore). The first file
// that cannot be written ends the store; the pending-change file is then kept, so that the next
// start completes the change, and the message says so. The message of a fault names the file
// after the cause. Throws nothing.
PreferencesStoreResult StorePreferences(const std::filesystem::path& folder, const PreferencesChange& change);

// The pending-change file's content for `change` over what the files of `folder` hold now: a first
// line of its own; one line a file (its name, the byte count of its new content, the fingerprint of
// what it holds now: "none" when it is not there, "unreadable", or its byte count and a hash of its
// bytes, and the hash of its new content); an empty line; then the new contents in that order.
std::string PendingStoreContent(const std::filesystem::path& folder, const PreferencesChange& change);

// What CompletePendingStore found and did, and what the person is told about it.
struct PendingStoreResult {
    enum class State {
        None,       // nothing was left pending, or nothing needed doing and nothing was said
        Completed,  // the files hold the change (those written since it excepted); the pending-
                    // change file is gone
        Failed      // the change could not be completed, or its file could not be removed
    };
    State state = State::None;
    std::string message;  // empty with None
};

// Completes a change of the preferences left pending by a program stopped while it stored the
// change, or by a store that could not write a file. When the pending-change file of `folder` is
// there, every new content in it is checked first: it must be what was written (its hash) and be
// taken whole by its own reader, as a start reads that file; a single one that is not leaves every
// file as it is. Then each file of the change that still holds what it held before, or is not
// there, is written from it (whole or not at all); a file that holds the change already is left,
// and so is a file written since, which holds neither: nothing of the change is written over what
// was stored after it. Then the pending-change file is removed. A pending-change file of an earlier
// layout (the one without the hashes of the new contents, and the one before it with the byte
// counts of the preferences and the settings file only) cannot be checked whole: a content damaged
// in a way its reader takes would pass, so it replaces nothing. When nothing was left to write and
// a file was written since (the run after the change stored it itself), nothing is said. A
// pending-change file that cannot be read, is not one this program wrote, holds a new content that
// cannot be used or one that cannot be verified, or a file that cannot be written, leaves the rest
// undone: the pending-change file is then set aside under its name and kSetAsideSuffix (never
// replacing a file set aside before). The message names the files, the cause (what could not be
// used or verified) and where the pending change is kept. Throws nothing.
PendingStoreResult CompletePendingStore(const std::filesystem::path& folder);

// Whether `folder` holds neither the settings file nor the preferences file: the first start of
// an installation, when the program writes both itself instead of reporting them missing.
bool IsFirstStart(const std::filesystem::path& folder);

// The full path of one of the files above in `folder`, matching an existing file's name without
// regard to letter case.
std::filesystem::path DataFilePath(const std::filesystem::path& folder, std::string_view name);

}  // namespace kv
