#pragma once
// Whether a write on a name a person gave may replace the file there: the one decision that every
// such write takes (a save of the suspension, the ASCII export, a print to a file).
//
// - The program's own files in the data folder (own_files.h: the settings, the preferences, the
//   working copy, the curve fit, the pick lists, the data logger's files, ..., the copies of them set
//   aside, the temporary files of a replacement under way) are never a target. The target is compared as the system
//   reaches it: through "..", symbolic links and other names of the same file, and by name without
//   regard to letter case, as the program finds its own files.
// - Nothing is written into a folder of examples (InExamplesCategory: the library's examples'
//   category, the install folder's shipped examples), which holds the shipped examples only: a file
//   there would be listed among them, in the library or in every data folder seeded from it.
// - A Kestrova suspension file is replaced only by a save of a suspension, never by an export.
// - A question before a write replaces an existing file has No as its default answer, unless the
//   file is the one the suspension on screen came from (a save over it is what Save does).
//
// A refused target gets a message in whole words that names it and says that nothing was written;
// the route then lets the person choose another name. Nothing here writes or asks.

#include <filesystem>
#include <string>

#include "files/own_files.h"

namespace kv {

struct Model;

// The title of the message that refuses a target.
inline constexpr const char* kRefusedTargetTitle = "Choose Another Name";

// What writes on the target.
enum class WriteKind {
    SuspensionSave,  // a save of the suspension as a suspension file
    Export,          // anything else: the ASCII export, a print to a file
};

struct WriteTarget {
    enum class State {
        Free,      // nothing is there: the write makes a new file
        Kestrova,  // a Kestrova suspension file the save may replace, after the route's question
        Other,     // another file the write may replace, after a question
        Refused,   // never written: `refusal` says why
    };
    State state = State::Free;
    std::string refusal;
    // The title of the message that says `refusal`.
    std::string refusalTitle = kRefusedTargetTitle;
    // The default button of the question before the file there is replaced: 2 (No), or 1 (Yes)
    // for the file the suspension on screen came from.
    int replaceDefault = 2;
};

// The decision for a write of `kind` on `target`. `dataFolder`: where the program keeps its own
// files; `openedFile`: the file the suspension on screen came from (none when empty).
WriteTarget CheckWriteTarget(const std::filesystem::path& dataFolder, const std::filesystem::path& target,
                             WriteKind kind, const std::filesystem::path& openedFile = {});

// The decision for a write of the program of `model` on `target`: CheckWriteTarget with its data
// folder, and refused in a folder of examples (InExamplesCategory). A save takes the suspension's current file
// as the file it came from, and a refusal in the examples in the words of the save dialogs
// (ExamplesSaveRefusal); every other write a refusal that names the folder.
WriteTarget CheckSaveTarget(const Model& model, const std::filesystem::path& target);
WriteTarget CheckExportTarget(const Model& model, const std::filesystem::path& target);

// The refusal of an export on `target` (CheckExportTarget); empty when it may be written. What a
// print to a file asks.
std::string RefusedExportTarget(const Model& model, const std::filesystem::path& target);

// Whether `target` is one of the program's own files of `dataFolder` (see above).
bool IsProgramFile(const std::filesystem::path& dataFolder, const std::filesystem::path& target);

// Whether `target` holds a Kestrova suspension file (its first line one of our signatures).
bool HoldsKestrovaFile(const std::filesystem::path& target);

// The path as the system reaches it: absolute, without "." and "..", its symbolic links followed
// as far as they lead to something.
std::filesystem::path ReachedPath(const std::filesystem::path& path);
// Whether two paths reach the same file or folder: the same entry, or the same reached path.
bool SamePlace(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace kv
