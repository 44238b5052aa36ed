#pragma once
// Names and paths of suspension files: checking a typed name, testing a target path, splitting a
// path, asking whether to quit, opening the library dialogs, and where the library and the working
// copy lie.
//
// Names relative to a folder of the program ("Street\car") are written with "\"; the full paths
// the program keeps for later (the current file, the history, the hand-back file) are this
// system's own, with "/" only, so that they read back here as written. Paths kept by earlier runs
// may hold "\": both count as separators wherever a path is split or handed to the file system.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_links.h"

namespace kv {

// `EnteredName` after a refused name.
inline constexpr std::string_view kRefusedName = "-~~~999";
// The word that makes `CheckFileName` silent.
inline constexpr std::string_view kNoResponse = "no response";
// The library folder under the data folder, the category of the shipped examples, and the working copy.
inline constexpr std::string_view kLibraryFolderName = "3D-Data";
inline constexpr std::string_view kExamplesCategory = "EXAMPLES";
inline constexpr std::string_view kWorkingCopyName = "3dcURDAT.DOD";

// Splits `path`: `name` the text after the last separator (the whole path when there is none),
// `folder` the text before that separator (empty when nothing precedes it), `category` the text
// between the last two separators (from the start when there is only one; empty when there is
// none). A path that is empty or only blanks gives three empty texts.
void SplitFilePath(std::string& folder, const std::string& path, std::string& name, std::string& category);

// Checks `EnteredName` as a name of the kind `word` ("Suspension File", "Data", the category word,
// or "no response" for a silent check): a name holding \ / : | > < * ? or a double quote, a control
// character, or a name that is "." or "..", is refused with a message and becomes "-~~~999"; a
// name of 256 characters or more is cut to its first 12 after a question (No and Cancel, and a
// silent check, leave the empty text).
void CheckFileName(FileContext& ctx, std::string_view word);

// Tests `path` and sets `TargetPathCheck`: 0 a file exists there, 1 a bad name or a missing folder
// (after a warning), 2 no file there yet.
void CheckPathExists(FileContext& ctx, const std::string& path);

// Asks "Quit Kestrova ?"; answer 0 to quit, 1 (No or Cancel) to keep running.
void ConfirmQuit(FileContext& ctx, std::int16_t& answer);

// The library dialogs (their windows implement the links).
void ShowOpenDialog(FileContext& ctx);
void ShowSaveDialog(FileContext& ctx);

// A program path as a file-system path: "\" becomes "/".
std::filesystem::path FsPath(std::string_view programPath);
// A program path as this system writes it: every "\" becomes "/".
std::string NativePath(std::string_view programPath);
// `folder`, "/" and `relative` as one path of this system ("Street\car" becomes "Street/car").
std::string JoinPath(std::string_view folder, std::string_view relative);

// A relative path of the program's own ("EXAMPLES\Four-Link Rear") as a person knows it on this
// system, for a message: its names joined by "/".
std::string ShownRelativePath(std::string_view relative);

// Whether a text can be the name of a library category or file: one path component, not empty,
// not "." or "..", no "\" or "/", no control character.
bool IsLibraryName(std::string_view name);

// The folder under which the library lies: `ProgramFolder`, or the data folder
// (`Session::DataFolder`) when it is empty.
std::string ProgramFolderText(const Model& model);
// ProgramFolder & "/3D-Data".
std::string LibraryFolderText(const Model& model);
// The working copy in the data folder (`Session::DataFolder`), and how messages name it. A model
// without a data folder, or with one that is not a full path, has no working copy: PathNotFound
// (kNoDataFolderText), never a path relative to the current folder.
std::filesystem::path WorkingCopyPath(const Model& model);
std::string WorkingCopyText(const Model& model);
inline constexpr const char* kNoDataFolderText = "Path not found (no data folder is set for the working copy)";

// Resolves a name relative to the library folder ("Street\car"), matching names without regard
// to case and never leaving the library. False with a message when the name is refused.
bool ResolveLibraryName(const Model& model, std::string_view relative, std::filesystem::path& out,
                        std::string* error = nullptr, std::string* shownPath = nullptr);

}  // namespace kv
