#pragma once
// The example library shipped in the install folder ("3D-Data\EXAMPLES") and its copy in the data
// folder's library, where the open dialog shows it beside the user's own categories; and the logged
// files shipped for the example with travel sensors ("Data Logger Files"), copied into the data
// folder's folder of that name, where the animate tool's "Browse" starts.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folders.h"

namespace kv {

inline constexpr std::string_view kDataLoggerFilesFolder = "Data Logger Files";

// The install folder's shipped examples ("3D-Data\EXAMPLES", its names matched without regard to
// letter case); empty when the name cannot be resolved there.
std::filesystem::path ShippedExamplesFolder(const std::filesystem::path& installFolder);

// What became of the copy: it fails (with the reason) when the shipped examples cannot be listed
// or a copy cannot be written; `skipped` names each shipped file that the installation's rule
// refused (ReadInstallationFile: unreadable, a folder, too large, empty, not text) and why, in the
// order of their names.
struct ExampleSeedResult : FsResult {
    std::vector<std::string> skipped;
};

// Copies every file of the install folder's "3D-Data\EXAMPLES" into the data folder's
// "3D-Data\EXAMPLES", and every file of its "Data Logger Files" (when it has that folder) into the
// data folder's "Data Logger Files", creating the folders as needed. A file that is already there
// is left as it is, so the call can be repeated; each copy is written beside its target and renamed
// into place. A damaged shipped file is skipped and the copy goes on with the rest.
ExampleSeedResult SeedExampleLibrary(const std::filesystem::path& installFolder,
                                     const std::filesystem::path& dataFolder);

// The message for the shipped files the copy skipped: each one with why, then that the
// installation should be made again.
std::string SkippedExamplesText(const std::vector<std::string>& skipped);

}  // namespace kv
