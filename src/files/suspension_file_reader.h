#pragma once
// Opening a suspension file into the current suspension, or into the preview scratch of the open
// dialog.

#include <cstdint>
#include <filesystem>
#include <string>

#include "files/file_links.h"
#include "files/file_requests.h"

namespace kv {

// Open modes.
inline constexpr std::int16_t kOpenAsk = 0;          // the library open dialog (or the common dialog)
inline constexpr std::int16_t kOpenWorkingCopy = 1;  // the working copy in the data folder
inline constexpr std::int16_t kOpenPreview = 2;      // the request's library file into the preview scratch
inline constexpr std::int16_t kOpenLibrary = 3;      // ProgramFolder & "\3D-Data\" & the request's file
inline constexpr std::int16_t kOpenFullPath = 6;     // the request's file by its full path, identity kept

// What became of an open: the outcome of the last file tried, or of the last pick in the file
// dialog, which comes back after each refused file until a file opens or the person cancels.
enum class OpenOutcome {
    Opened,       // the file was read in (into the preview scratch for open mode 2)
    Refused,      // the file could not be used: the reader has said why, and nothing was changed
    Cancelled,    // nothing was read: the file dialog was cancelled (or answered empty), or the
                  // Selective Open question was not answered Yes
    DialogShown,  // open mode 0 without the file dialog: the library open dialog is up, and it
                  // makes the open
};

// The title of what an open of the working copy says of a save it records that did not finish.
inline constexpr const char* kUnfinishedSaveTitle = "Save Not Finished";

// Opening the working copy (mode 1) restores the suspension it stood for, its file identity and
// its change mark (`SpecsChanged`; 1 for a working copy without a mark). A save it records that
// did not put its file in place is told (kUnfinishedSaveTitle): the suspension keeps the name it
// had, with its changes, and when that save was to another file, Save does not write over the
// file it was being saved away from (`FileRole`): the save dialogs offer the file that Save As
// chose (`SaveAsChosenPath`). An open that replaces the suspension sets `FileRole`: Imported for an
// import, Own for a file of ours.
//
// Reads the file that the open mode and the request name: a pick in the common open dialog (or
// one in a folder of removable media) whatever the mode, one end copied (after a question), an
// open started by the history window, which is closed when the open is over. A file that cannot
// be used is refused with a message saying why; nothing of the current suspension changes then. A
// pick in the common dialog changes `openMode` to 3.
OpenOutcome OpenTestFile(FileContext& ctx, std::int16_t& openMode, const OpenRequest& request = {});

// Why the file at `path` cannot be opened as a suspension (it cannot be read, it is too large,
// empty, not a Kestrova file, or not complete), in words that follow "cannot be used (" in a
// message; empty when it can. The decision is the reader's own, the one OpenTestFile takes: a file
// is refused here exactly when the open would refuse it. A foreign file is tried on the importers
// with a copy of `model`: nothing of `model`, and no window, is touched.
std::string SuspensionFileProblem(const Model& model, const std::filesystem::path& path);

// Whether the working copy at `path` holds changes not saved to the file it names: the change mark
// an open of it (mode 1) gives `SpecsChanged`, decided the same way. False when it cannot be read.
bool WorkingCopyHoldsUnsavedChanges(const std::filesystem::path& path);

// The reading of OpenTestFile for a file's content already in memory (`shownPath` names it, and
// is the path an open of mode 3 gives the suspension): classified, imported or parsed, and opened
// by the open mode (1, 2, 3 or 6) as OpenTestFile opens it. A refused content is reported, with
// nothing of the current suspension changed. True when it was opened; the whole file is taken.
bool OpenSuspensionContent(FileContext& ctx, std::int16_t openMode, const std::string& shownPath, std::string bytes);

}  // namespace kv
