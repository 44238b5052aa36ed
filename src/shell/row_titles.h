#pragma once
// The spec grid's row titles and column headings: `LoadRowTitles` reads the row-title file of the
// current end's suspension type and adapts it to the end, the specs choices and the preferences
// (setting the unit words and factors on the way); `SetPointAxisLabels` writes the point-column
// headings and their default value ranges from the axis convention.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_links.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

// The last row the title tables hold.
inline constexpr int kLastTitleRow = 70;
// The one message of a row-title file that cannot be read (shown at most once per load).
inline constexpr const char* kRowTitlesReadError = "Error reading file 'RowTitles'.";

// The suffix of the row-title and row-definition files for a suspension type and lateral-link
// variant: "" for 0 and 1, "4" for 2 to 7 ("W" with a Watts link, sub-type above 1), "C3" for 8,
// "IRS" for 9; any other type has the empty suffix.
std::string RowFileSuffixFor(std::int16_t suspensionType, std::int16_t subType);

// The installation's relative names "text\rowtitles<suffix>.txt" and "text\rowhelp<suffix>.txt".
std::string RowTitlesFileName(const std::string& suffix);
std::string RowHelpFileName(const std::string& suffix);

// What the spring (or push rod) mount row names as the part it sits on for the current end:
// "Trailing Arm" for a trailing arm, "Axle Housing" for a solid axle whose springs attach to the
// housing (specs offset 20 is 1), else "Lower Arm".
std::string SpringMountPlace(const Model& m);
// Whether grid row 24 is the axle U-joints row of the current end (specs offset 19 above 0), and
// the definition of that row.
bool HasAxleUJointsRow(const Model& m);
inline constexpr const char* kAxleUJointsDefinition =
    "U Joints, Axle/Transmission: the centers of the drive shaft's two U-joints, the one at the axle's "
    "pinion and the one at the transmission's output shaft.";

// Fills `RowTitles`, `RowIsOutput`, `LastInputRow`, `RowTitleKind` and `RowFileSuffix` from the
// row-title file under `installFolder` for the current end, its suspension type and specs and the
// preferences, and sets the unit words and factors of the metric preference. Titles and flags of
// every row are cleared before the file is read, so a shorter or missing file leaves no rows of
// another type behind. A file that cannot be read (or holds more than rows 0 to 70) shows
// kRowTitlesReadError once; one that the installation's rule refuses (ReadInstallationFile:
// unreadable, too large, empty, not text) shows it followed by the refusal, which names the file
// and why. The rows read so far stay and the fixed adjustments still run.
void LoadRowTitles(Model& m, Host& host, const std::filesystem::path& installFolder);

// The row kinds (`RowTitleKind`) that the row-title file under `installFolder` gives an end of
// suspension type `type` and lateral-link variant `subType`: by the same rule as LoadRowTitles, a
// title ending ", in" marks kind 1, one holding "LENGTH/" kind 2, and row 31 (the spring rates) is
// kind 3. Nothing of the model changes and nothing is said. A file that cannot be read whole
// (missing, unreadable, empty, not text, holding more than rows 0 to 70) gives no kinds but its
// problem: the installation's message (kDamagedInstallationText), naming the file and why.
RowKindsRead ReadRowKinds(const std::filesystem::path& installFolder, std::int16_t type, std::int16_t subType);

// The titles the row-title file under `installFolder` gives an end of suspension type `type` and
// lateral-link variant `subType`, by grid row, as the file writes them; none when it cannot be read
// whole. Nothing of the model changes and nothing is said.
std::vector<std::string> ReadRowTitleTexts(const std::filesystem::path& installFolder, std::int16_t type,
                                           std::int16_t subType);

// `GridHeadings` 2 to 4 and 6 to 8 ("Rt Out (X)" ...; letters Y, Z, X under axis convention 1)
// and the default point-column limits: 0 to 100 for the out and height columns, -100 to 100 for
// the depth columns.
void SetPointAxisLabels(Model& m);

}  // namespace kv
