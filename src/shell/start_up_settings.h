#pragma once
// The first stage of the main window's once-only set-up: the shared texts, the settings file and
// the preferences file from the data folder, and what is derived from them (data root, viewing
// side, axis convention, category word, units, history sizes).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "files/item_schema.h"
#include "files/settings_file.h"
#include "model/model.h"

namespace kv {

// What the stage calls of the specs grid's set-up once the preferences are known; either may be
// left empty.
struct StartUpSettingsHooks {
    std::function<void()> SetPointAxisLabels;
    std::function<void()> LoadRowTitles;
};

// The five help texts of the vehicle-specs editor's buttons and the beginner-level message.
void SetStartUpTexts(Session& session);

// Steps 1 to 5: the shared texts; `ProgramFolder` = the data folder; a change of the preferences
// left half stored (by a stopped program, or a file that could not be written) is completed
// (CompletePendingStore), so that the files read next, the working copy among them, belong
// together; the settings file, then the preferences file, both from
// `dataFolder`; then DeriveStartUpValues; then the lengths the settings file keeps are taken into
// the units in use (ConvertKeptLengthsToUnitsInUse). Every failure goes to `onFault` and the stage goes on
// with the next item; a file that cannot be used is set aside and written afresh by the readers'
// rule (files/settings_file.h), and reported once. On a first start (neither file there) the
// missing files are no failure: both get the program's own values and are written to `dataFolder`
// (only a failed write is reported). Returns what was done about a pending change, for the caller
// to tell the person, and whether the settings file spoke for the last run.
struct StartUpSettingsRead {
    PendingStoreResult pending;
    // The settings file was read whole as the last run wrote it, so that what it says of that run
    // (a suspension loaded or not) holds; false when it was missing, damaged or set aside and the
    // values it holds are the program's own.
    bool settingsTaken = false;
};
StartUpSettingsRead ReadStartUpSettings(Model& m, const std::filesystem::path& dataFolder, const ReadFaultSink& onFault,
                                        const StartUpSettingsHooks& hooks = {});

// The values derived from the preferences, in this order: `ProgramFolder` (DataRootFor),
// `ViewFromFront`, `AxisConvention`, `SuspensionFolderName` (trimmed; "Customer" when empty), the
// units, the hooks (axis labels, then row titles), `HistoryRows` and `HistoryLogSize`.
void DeriveStartUpValues(Model& m, const std::filesystem::path& dataFolder, const StartUpSettingsHooks& hooks = {});

// The library root: the alternate data folder of the preferences (exactly as filed) when
// preference 14 is 1 and that names an existing folder; else the data folder. A blank or missing
// alternate folder falls back to the data folder rather than to the file system's root.
std::string DataRootFor(const UserPreferences& prefs, const std::filesystem::path& dataFolder);

// The unit words and factors of the metric preference (26): ", cm", "Kg", 2.54, 2.205, 0.12,
// or ", in", "lb", 1, 1, 1.
void SetUnitsFromPreferences(UserPreferences& prefs);

// The number of history slots in use for preference 2's list index: 25 + 25 x index, within the
// 0 to 101 slots of the history record.
std::int16_t HistoryRowsFor(std::int16_t index);

// The number of suspensions kept in the history log for preference 3's list index: 10, 15, 20,
// 25, 28, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100 for 0 to 14, never more than the 100 slots the
// settings file keeps nor less than 0.
std::int16_t HistoryLogSizeFor(std::int16_t index);

}  // namespace kv
