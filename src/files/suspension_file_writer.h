#pragma once
// Saving the current suspension as a suspension file.

#include <cstdint>
#include <string>

#include "files/file_links.h"

namespace kv {

// Save modes (`FileCommandMode`).
inline constexpr std::int16_t kSaveThenOpen = -1;    // the library save dialog, before another open
inline constexpr std::int16_t kSaveAs = 0;           // the library save dialog
inline constexpr std::int16_t kSaveWorkingCopy = 1;  // the working copy in the data folder
inline constexpr std::int16_t kSaveInPlace = 2;      // the current file's place in the library
inline constexpr std::int16_t kSaveToTarget = 3;     // `TargetPath`

// The end of every message of a failed save.
inline constexpr const char* kNothingSavedText = "The suspension was not saved; the file there is as it was.";

// Writes the current suspension where `FileCommandMode` and the requests (`AdvancedFileMode`,
// `CustomPathMode`) say. The file is replaced in one step: a save that fails reports its error once
// and leaves the old file, the change mark, the identity and the history as they were.
// `AdvancedFileMode` and `CustomPathMode` are cleared on every way out. True when a file was
// written; false when the save failed, was cancelled, or only showed the library save dialog. The
// end on display (`CurrentEnd`) and the analysis results filed for each end are left as they were.
bool SaveTestFile(FileContext& ctx);

// The library path of a category and a file name (ProgramFolder & "\3D-Data\" & category & "\" &
// name), when both are library names (see IsLibraryName); false otherwise.
bool LibraryFilePath(const Model& model, const std::string& category, const std::string& name, std::string& path);

}  // namespace kv
