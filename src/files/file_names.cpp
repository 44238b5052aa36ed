/*
 * Checks and splits suspension file names and paths, and locates the library and the working copy.
 * A typed name goes through CheckFileName, which rewrites Session::EnteredName in place. A target
 * path goes through CheckPathExists, which probes it with a read-only open and records the result
 * in TargetPathCheck. FsPath, NativePath and JoinPath turn backslashes into forward slashes, and
 * library names are resolved under ProgramFolder, or under the data folder when that is empty.
 */
#include "files/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/model.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasControlCharacter(std::string_view s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

// What an attempt to open a path for reading found.
enum class OpenProbe { Exists, BadName, PathNotFound, Other };

// Opens the path read-only, retrying when a signal interrupts the call. An opened folder counts as
// Other, so it is never taken for an existing file. A missing entry whose parent folder exists is
// also Other (no file there yet), while a missing or non-folder parent gives PathNotFound. An
// empty name, an embedded NUL or an over-long name gives BadName.
OpenProbe ProbeForReading(const std::string& programPath) {
    if (programPath.empty() || programPath.find('\0') != std::string::npos) return OpenProbe::BadName;
    const fs::path path = FsPath(programPath);
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        struct stat st {};
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        ::close(fd);
        return folder ? OpenProbe::Other : OpenProbe::Exists;
    }
    const int err = errno;
    if (err == ENAMETOOLONG) return OpenProbe::BadName;
    if (err == ENOTDIR) return OpenProbe::PathNotFound;
    if (err == ENOENT) {
        fs::path folder = path.parent_path();
        // A bare name has no parent, so the current folder is tested instead.
        if (folder.empty()) folder = ".";
        std::error_code ec;
        return fs::is_directory(folder, ec) ? OpenProbe::Other : OpenProbe::PathNotFound;
    }
    return OpenProbe::Other;
}

}  // namespace

void SplitFilePath(std::string& folder, const std::string& path, std::string& name, std::string& category) {
    if (Trim(path).empty()) {
        folder.clear();
        name.clear();
        category.clear();
        return;
    }
    // 1-based positions of the last separator (p) and of the one before it (q); 0 for none.
    std::size_t p = 0;
    std::size_t q = 0;
    // Example: "A\B\c" gives q = 2 and p = 4, so name "c", folder "A\B" and category "B". For
    // "\c", p = 1, so the folder is empty and the category is substr(0, 0), which is also empty.
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsSeparator(path[i])) {
            q = p;
            p = i + 1;
        }
    }
    const std::string whole = path;  // the outputs may alias the input
    name = p == 0 ? whole : whole.substr(p);
    folder = p > 1 ? whole.substr(0, p - 1) : std::string();
    category = q < p ? whole.substr(q, p - 1 - q) : std::string();
}

// The refuse helper shows its message only when the check is not silent, and it always leaves
// kRefusedName in the name. The checks run in order (forbidden characters, control characters,
// then the dot names), and the first failure ends the check.
void CheckFileName(FileContext& ctx, std::string_view word) {
    std::string& name = ctx.model.session.EnteredName;
    const bool silent = word == kNoResponse;
    const auto refuse = [&](const std::string& reason) {
        if (!silent) {
            ctx.host.MsgBox("The name you entered:\r\r      " + name + "\r\r" + reason + "\r\rEnter a different name.");
        }
        name = std::string(kRefusedName);
    };
    static constexpr char kForbidden[] = {'\\', '/', ':', '|', '>', '<', '*', '?', '"'};
    for (char c : kForbidden) {
        if (name.find(c) != std::string::npos) {
            refuse("Can not be used because it contains this character:\r\r      " + std::string(1, c));
            return;
        }
    }
    if (HasControlCharacter(name)) {
        refuse("Can not be used because it contains a control character.");
        return;
    }
    if (name == "." || name == "..") {
        refuse("Can not be used as a name.");
        return;
    }
    // A name under 256 characters passes unchanged. A longer one becomes its first 12 characters
    // only on a Yes; any other answer, or a silent check, empties it.
    if (name.size() < 256) return;
    const std::string shortened = name.substr(0, 12);
    if (silent) {
        name.clear();
        return;
    }
    const MsgAnswer answer = ctx.host.MsgBox(
        "To possibly be a valid " + std::string(word) + " Name, your entry had to be changed to:\r\r        " +
            shortened + "\r\rDo you want to use this name?",
        MsgButtons::YesNoCancel, MsgIcon::None, std::string(word) + " Name Had To Be Changed");
    name = answer == MsgAnswer::Yes ? shortened : std::string();
}

// TargetPathCheck starts at 0 and stays there when a file can be opened. The folder message is
// shown only for PathNotFound on a path holding a separator or colon. Every other failure,
// including BadName and a bare missing folder, gets the invalid-name message.
void CheckPathExists(FileContext& ctx, const std::string& path) {
    Session& s = ctx.model.session;
    s.TargetPathCheck = 0;
    const OpenProbe probe = ProbeForReading(path);
    if (probe == OpenProbe::Exists) return;
    if (probe == OpenProbe::Other) {
        s.TargetPathCheck = 2;
        return;
    }
    const bool hasFolder = path.find_first_of("\\/:") != std::string::npos;
    if (probe == OpenProbe::PathNotFound && hasFolder) {
        ctx.host.MsgBox("This path or folder was not found.  Check to make sure this path or folder exists. ",
                        MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Path or Folder Not Found"));
    } else {
        ctx.host.MsgBox(
            "You have entered an invalid file name.\r\rFile names must be from 1 to 255 characters long.\r\r"
            "Names must not include these characters:\r\r/ \\ : | < > * ? \"",
            MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Invalid File Name"));
    }
    s.TargetPathCheck = 1;
}

void ConfirmQuit(FileContext& ctx, std::int16_t& answer) {
    answer = 0;
    const MsgAnswer a = ctx.host.MsgBox("Quit Kestrova ?", MsgButtons::YesNoCancel, MsgIcon::Question, std::string());
    if (a == MsgAnswer::No || a == MsgAnswer::Cancel) answer = 1;
}

void ShowOpenDialog(FileContext& ctx) { ctx.links.ShowOpenDialog(); }

void ShowSaveDialog(FileContext& ctx) { ctx.links.ShowSaveDialog(); }

fs::path FsPath(std::string_view programPath) {
    std::string p(programPath);
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    return fs::path(p);
}

std::string NativePath(std::string_view programPath) {
    std::string p(programPath);
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    return p;
}

// Adds a slash only when the folder is empty or lacks a trailing one, then converts backslashes.
// Folder "/data" with "Street\car" gives "/data/Street/car", and an empty folder gives
// "/Street/car".
std::string JoinPath(std::string_view folder, std::string_view relative) {
    std::string joined(folder);
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += relative;
    return NativePath(joined);
}

std::string ShownRelativePath(std::string_view relative) {
    std::string shown(relative);
    std::replace(shown.begin(), shown.end(), '\\', '/');
    return shown;
}

bool IsLibraryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("\\/") != std::string_view::npos) return false;
    return !HasControlCharacter(name);
}

std::string ProgramFolderText(const Model& model) {
    const std::string& folder = model.prefs.ProgramFolder;
    return folder.empty() ? model.session.DataFolder : folder;
}

std::string LibraryFolderText(const Model& model) { return JoinPath(ProgramFolderText(model), kLibraryFolderName); }

// Throws rather than fall back to the current folder. When ResolveRelative gives no result, the
// name is appended under the folder as written.
fs::path WorkingCopyPath(const Model& model) {
    const fs::path folder = model.session.DataFolder;
    if (folder.empty() || !folder.is_absolute()) throw RunFault(FaultCode::PathNotFound, kNoDataFolderText);
    const ResolvedPath resolved = ResolveRelative(folder, kWorkingCopyName);
    return resolved ? resolved.path : folder / std::string(kWorkingCopyName);
}

std::string WorkingCopyText(const Model& model) { return WorkingCopyPath(model).string(); }

// The library folder is itself resolved under the root, and falls back to its plain name when that
// fails. Only a failure of the relative name is reported, through error. The shown path is
// LibraryFolderText joined with each component of the resolved path, taken relative to the library
// folder.
bool ResolveLibraryName(const Model& model, std::string_view relative, fs::path& out, std::string* error,
                        std::string* shownPath) {
    const fs::path root = FsPath(ProgramFolderText(model));
    const ResolvedPath library = ResolveRelative(root, kLibraryFolderName);
    const fs::path libraryPath = library ? library.path : root / std::string(kLibraryFolderName);
    const ResolvedPath resolved = ResolveRelative(libraryPath, relative);
    if (!resolved) {
        if (error != nullptr) *error = resolved.error;
        return false;
    }
    out = resolved.path;
    if (shownPath != nullptr) {
        // The library path with the names as they stand on disk.
        std::string shown = LibraryFolderText(model);
        for (const fs::path& part : resolved.path.lexically_relative(libraryPath)) {
            if (part.empty() || part == ".") continue;
            shown = JoinPath(shown, part.string());
        }
        *shownPath = shown;
    }
    return true;
}

}  // namespace kv
