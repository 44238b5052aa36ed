#include "files/example_library.h"

#include <fstream>
#include <string>

#include "files/file_names.h"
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
// a file already there is kept. Without the install folder's `relative`, nothing is copied and
// that is no fault unless `required`.
FsResult SeedFolder(const fs::path& installFolder, const fs::path& dataFolder, const std::string& relative,
                    bool required) {
    const ResolvedPath source = ResolveRelative(installFolder, relative);
    if (!required && !(source && FolderExists(source.path))) return {};
    const ResolvedPath target = ResolveRelative(dataFolder, relative);
    if (!source) return {false, source.error};
    if (!target) return {false, target.error};
    std::string error;
    const std::vector<std::string> names = ListFiles(source.path, &error);
    if (!error.empty()) return {false, error};
    if (FsResult made = CreateFolder(target.path); !made) return made;
    for (const std::string& name : names) {
        if (!IsLibraryName(name) || name.rfind(".kvseed-", 0) == 0) continue;
        const ResolvedPath existing = ResolveRelative(target.path, name);
        if (existing && FileExists(existing.path)) continue;
        std::string bytes;
        try {
            bytes = ReadFileBytes(source.path / name, kLargestFileRead);
        } catch (const RunFault& fault) {
            return {false, name + ": " + fault.what()};
        }
        if (!CopyInto(bytes, target.path / name, error)) return {false, error};
    }
    return {};
}

}  // namespace

FsResult SeedExampleLibrary(const fs::path& installFolder, const fs::path& dataFolder) {
    const std::string examples = std::string(kLibraryFolderName) + "\\" + std::string(kExamplesCategory);
    if (FsResult seeded = SeedFolder(installFolder, dataFolder, examples, true); !seeded) return seeded;
    return SeedFolder(installFolder, dataFolder, std::string(kDataLoggerFilesFolder), false);
}

}  // namespace kv
