#pragma once
// What an open or a save is asked to do, handed to the reader (OpenTestFile) or the writer
// (SaveTestFile) as a value. No part of a request is kept in the session: an open or a save sees
// the request it was given and nothing else, so no request is left behind for a later one.

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// One end of a file copied onto one end of the current suspension (0 front, 1 rear; any other
// value is the front).
struct SelectiveEnds {
    std::int16_t source = 0;
    std::int16_t target = 0;
    bool operator==(const SelectiveEnds&) const = default;
};

// How the reader finds and takes the file of an open.
struct OpenRequest {
    // The file: for a library open (open modes 2 and 3) the library file as category & "\" & name,
    // relative to the library folder; for open mode 6 its full path. A pick in the common open
    // dialog starts at this name (when it has no folder of its own).
    std::string file;
    // The person picks any file in the common open dialog ("Advanced"), whatever the open mode.
    bool pick = false;
    // Removable media: the pick is made in the common open dialog, starting in this folder.
    std::string mediaFolder;
    // Only one end of the file is copied, onto one end of the current suspension.
    std::optional<SelectiveEnds> selective;
    // The history window started the open: the reader closes it when the open is over.
    bool fromHistory = false;

    // Whether the file is picked in the common open dialog.
    bool Picks() const { return pick || !mediaFolder.empty(); }
    bool operator==(const OpenRequest&) const = default;
};

// Save modes.
inline constexpr std::int16_t kSaveAs = 0;           // the library save dialog
inline constexpr std::int16_t kSaveWorkingCopy = 1;  // the working copy in the data folder
inline constexpr std::int16_t kSaveInPlace = 2;      // the current file's place in the library
inline constexpr std::int16_t kSaveToTarget = 3;     // the request's `path`

// Where and how the writer saves.
struct SaveRequest {
    SaveRequest() = default;
    explicit SaveRequest(std::int16_t saveMode) : mode(saveMode) {}

    std::int16_t mode = kSaveWorkingCopy;
    // kSaveToTarget: the file, by its full path as the suspension's identity names it.
    std::string path;
    // The person names the file in the common save dialog ("Advanced"); a save in place then
    // writes the current file's path as it stands. Not for the working copy.
    bool pick = false;
    // Removable media (with kSaveInPlace): a copy under the current file's name in this folder
    // (ending in a separator); the suspension keeps its file and its change mark.
    std::string mediaFolder;
};

}  // namespace kv
