#include "files/example_library.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "files/file_names.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// Writes `bytes` to `target` through a temporary file beside it; never replaces an existing file.
bool CopyInto(const std::string& bytes, const fs::path& target, std::string& error) {
    const fs::path temp = target.parent_path() / (".kvseed-" + target.filename().string());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            error = "cannot write " + target.string();
            return false;
        }
    }
    std::error_code ec;
    if (fs::exists(target, ec)) {
        fs::remove(temp, ec);
        return true;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        error = "cannot write " + target.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// Copies the files of `relative` in the install folder into the same folder of the data folder;
// a file already there is kept, a damaged one is noted in `skipped` and passed over. Without the
// install folder's `relative`, nothing is copied and that is no fault unless `required`. Each file
// is read as `kind` up to `limit` bytes.
FsResult SeedFolder(const fs::path& installFolder, const fs::path& dataFolder, const std::string& relative,
                    bool required, std::string_view kind, std::uintmax_t limit, std::vector<std::string>& skipped) {
    const ResolvedPath source = ResolveRelative(installFolder, relative);
    if (!required && !(source && FolderExists(source.path))) return {};
    const ResolvedPath target = ResolveRelative(dataFolder, relative);
    if (!source) return {false, source.error};
    if (!target) return {false, target.error};
    std::string error;
    std::vector<std::string> names = ListFiles(source.path, &error);
    if (!error.empty()) return {false, error};
    // The installation ships files only: a folder among them is as damaged as a pipe, and so is a
    // symbolic link that leads nowhere; each is named with the files in the order of their names.
    const std::vector<std::string> folders = ListSubFolders(source.path, &error);
    if (!error.empty()) return {false, error};
    const std::vector<std::string> unreachable = ListUnreachable(source.path, &error);
    if (!error.empty()) return {false, error};
    names.insert(names.end(), folders.begin(), folders.end());
    names.insert(names.end(), unreachable.begin(), unreachable.end());
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return LCase(a) < LCase(b); });
    if (FsResult made = CreateFolder(target.path); !made) return made;
    for (const std::string& name : names) {
        if (!IsLibraryName(name) || name.rfind(".kvseed-", 0) == 0) continue;
        const ResolvedPath existing = ResolveRelative(target.path, name);
        if (existing && FileExists(existing.path)) continue;
        std::string bytes;
        try {
            bytes = ReadInstallationFile(source.path / name, kind, limit);
        } catch (const DamagedInstallation& damaged) {
            skipped.push_back(damaged.reason());
            continue;
        } catch (const RunFault& fault) {
            // A link to nothing is damaged; a file listed a moment ago and gone now leaves nothing
            // to copy, and nothing damaged.
            if (std::find(unreachable.begin(), unreachable.end(), name) != unreachable.end()) {
                skipped.push_back(DamagedInstallation(source.path / name, std::string(fault.what()) +
                                                                              " (a symbolic link that leads nowhere)")
                                      .reason());
            }
            continue;
        }
        if (!CopyInto(bytes, target.path / name, error)) return {false, error};
    }
    return {};
}

}  // namespace

namespace {

std::string ExamplesRelativeName() { return std::string(kLibraryFolderName) + "\\" + std::string(kExamplesCategory); }

}  // namespace

fs::path ShippedExamplesFolder(const fs::path& installFolder) {
    if (installFolder.empty()) return {};
    const ResolvedPath examples = ResolveRelative(installFolder, ExamplesRelativeName());
    return examples ? examples.path : fs::path();
}

ExampleSeedResult SeedExampleLibrary(const fs::path& installFolder, const fs::path& dataFolder) {
    ExampleSeedResult result;
    const std::string examples = ExamplesRelativeName();
    FsResult copied =
        SeedFolder(installFolder, dataFolder, examples, true, "suspension file", kLargestFileRead, result.skipped);
    if (copied) {
        copied = SeedFolder(installFolder, dataFolder, std::string(kDataLoggerFilesFolder), false, "logged data file",
                            kLargestDataFileRead, result.skipped);
    }
    static_cast<FsResult&>(result) = std::move(copied);
    return result;
}

std::string SkippedExamplesText(const std::vector<std::string>& skipped) {
    std::string text =
        "These files of the installation are damaged and were left out when the examples were copied into the data "
        "folder (the others were copied):\r";
    for (const std::string& file : skipped) text += "\r" + file;
    return text + "\r\rInstall Kestrova again to have them.";
}

}  // namespace kv
