/*
 * Finds the program's folders and works on files and folders beneath them, reporting failures as
 * values and texts instead of throwing. ResolveRelative turns a relative name into a path under a
 * base folder, matching missing parts without regard to letter case and refusing names or symbolic
 * links that lead out of the base. The listing helpers return names sorted case-blind.
 * CreateFolder, DeleteFile and SetAsideEntry describe their failures in words. FolderLock holds an
 * exclusive flock on the folder's open descriptor until the object is destroyed or moved over.
 */
#include "platform/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace kv {

namespace fs = std::filesystem;

namespace {

// Only ASCII letters are folded; other bytes, UTF-8 included, compare as they stand.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Order without regard to ASCII letter case; names that differ only in case keep a fixed order.
bool LessNoCase(const std::string& a, const std::string& b) {
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb) return ca < cb;
    }
    // After a shared prefix the shorter name comes first ("ab" before "abc"). Names equal except
    // for case fall back to byte order, so "README" sorts before "readme" and the order is the
    // same on every run.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

const char* EnvText(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so HOME="" falls through to the password database.
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

fs::path ExecutableFolder() {
    std::error_code ec;
    // /proc/self/exe is the Linux link to the running program. When it cannot be read, the current
    // folder is used instead, and "." when even that fails.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    const fs::path here = fs::current_path(ec);
    return ec ? fs::path(".") : here;
}

fs::path HomeFolder() {
    if (const char* home = EnvText("HOME")) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return ".";
}

// Whether `p` is `base` or lies inside it (both already in canonical form).
bool IsWithin(const fs::path& p, const fs::path& base) {
    auto b = base.begin();
    auto q = p.begin();
    // Paths are compared component by component, so whole names count and not text prefixes:
    // "/a/b" lies within "/a", but "/ab" does not.
    for (; b != base.end(); ++b, ++q) {
        if (b->empty()) continue;  // a trailing separator of the base
        if (q == p.end() || *q != *b) return false;
    }
    return true;
}

fs::path CanonicalForm(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    // weakly_canonical resolves links in the part that exists and keeps the rest. On an error,
    // lexical normalisation only tidies "." and ".." as text.
    return ec ? p.lexically_normal() : c;
}

enum class LinkChain { Inside, Outside, Loop };

// Follows the chain of symbolic links that starts at `link` and tells whether every step of it
// stays inside `base`, or whether it goes round without end.
LinkChain FollowLinks(fs::path link, const fs::path& base) {
    // Forty hops bound the walk, so a cycle a → b → a ends as Loop instead of running forever.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(link, ec);
        // A non-link, or an entry whose status cannot be read, ends the chain, and its canonical
        // place decides.
        if (ec || !fs::is_symlink(st))
            return IsWithin(CanonicalForm(link), base) ? LinkChain::Inside : LinkChain::Outside;
        const fs::path target = fs::read_symlink(link, ec);
        if (ec) return LinkChain::Outside;
        // A relative target is taken from the link's own folder, not from the current folder.
        link = target.is_absolute() ? target : link.parent_path() / target;
        // Every step is checked, so a chain that goes out and comes back in counts as Outside.
        if (!IsWithin(CanonicalForm(link), base)) return LinkChain::Outside;
    }
    return LinkChain::Loop;  // a loop, or a chain too long to trust
}

// The entry of `folder` whose name equals `name` without regard to ASCII letter case; the first
// in sorted order when several do.
std::optional<std::string> FindNoCase(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    std::optional<std::string> best;
    for (const fs::directory_entry& entry : it) {
        std::string entry_name = entry.path().filename().string();
        // The whole folder is scanned because directory order is unspecified. Keeping the least
        // name by LessNoCase makes the choice repeatable: with "Data" and "data" both present,
        // "Data" is chosen.
        if (EqualNoCase(entry_name, name) && (!best || LessNoCase(entry_name, *best))) {
            best = std::move(entry_name);
        }
    }
    return best;
}

ResolvedPath Refuse(std::string_view relative, const char* why) {
    ResolvedPath r;
    // Refuse("../x", "it leaves its folder") gives the error "The name "../x" cannot be used: it
    // leaves its folder." with the reason alone as the cause.
    r.error = "The name \"" + std::string(relative) + "\" cannot be used: " + why + ".";
    r.cause = why;
    return r;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

enum class EntryKind { kFolder, kFile, kUnreachable };

std::vector<std::string> List(const fs::path& folder, EntryKind kind, std::string* error) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        if (error != nullptr) *error = ec.message();
        return names;
    }
    for (const fs::directory_entry& entry : it) {
        std::error_code st_ec;
        const fs::file_status st = entry.status(st_ec);
        // status follows links, so a dangling link or an entry whose status fails lands here. Only
        // ListUnreachable reports these entries.
        if (st_ec || !fs::exists(st)) {
            if (kind == EntryKind::kUnreachable) names.push_back(entry.path().filename().string());
            continue;
        }
        // A link to a folder counts as a folder. Anything that is not a folder, links to files
        // included, counts as a file.
        if (kind != EntryKind::kUnreachable && fs::is_directory(st) == (kind == EntryKind::kFolder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Names are sorted by the same order FindNoCase uses. The error text is cleared on success, so
    // a caller can reuse one string.
    std::sort(names.begin(), names.end(), LessNoCase);
    if (error != nullptr) error->clear();
    return names;
}

}  // namespace

fs::path InstallFolder() {
    // An environment variable naming the install folder wins. Otherwise a "data" folder beside the
    // executable is used, and failing that the executable's own folder.
    if (const char* dir = EnvText("KESTROVA_INSTALL_DIR")) return dir;
    const fs::path exe_folder = ExecutableFolder();
    std::error_code ec;
    if (fs::is_directory(exe_folder / "data", ec)) return exe_folder / "data";
    return exe_folder;
}

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, and the home-folder default is used instead.
    if (const char* xdg = EnvText("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "kestrova";
    }
    return HomeFolder() / ".local" / "share" / "kestrova";
}

ResolvedPath ResolveRelative(const fs::path& base, std::string_view relative) {
    // These refusals look at the raw text. A single leading backslash is not refused: it counts as
    // a separator, so "\a" resolves as "a".
    if (relative.empty()) return Refuse(relative, "the name is empty");
    if (relative.find('\0') != std::string_view::npos) return Refuse(relative, "it holds a NUL character");
    if (relative.front() == '/') return Refuse(relative, "it is an absolute path");
    if (relative.size() >= 2 && IsSeparator(relative[0]) && IsSeparator(relative[1])) {
        return Refuse(relative, "it names a network path");
    }
    if (relative.size() >= 2 && relative[1] == ':' && LowerAscii(relative[0]) >= 'a' &&
        LowerAscii(relative[0]) <= 'z') {
        return Refuse(relative, "it names a drive");
    }

    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The text is split on both '/' and '\'. Empty parts and "." are dropped, and any ".." refuses
    // the name, so "a//./b\c" gives a, b, c. i runs up to size() inclusive so that the last part
    // is taken.
    for (std::size_t i = 0; i <= relative.size(); ++i) {
        if (i < relative.size() && !IsSeparator(relative[i])) continue;
        const std::string_view part = relative.substr(start, i - start);
        start = i + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return Refuse(relative, "it leaves its folder");
        parts.push_back(part);
    }

    // The base is made canonical once, for the containment checks. The walk itself starts from the
    // base as given, so the result keeps the caller's spelling.
    const fs::path canonical_base = CanonicalForm(base);
    fs::path current = base;
    bool matching = true;  // false once a part is missing: the rest is kept as written
    for (const std::string_view part : parts) {
        fs::path next = current / fs::path(std::string(part));
        if (matching) {
            std::error_code ec;
            fs::file_status st = fs::symlink_status(next, ec);
            // A part that does not exist as written is looked up case-blind: "Specs/car.dat" can
            // find "specs/CAR.DAT". When no entry matches, matching stops for every later part,
            // and those parts are kept as written.
            if (!fs::exists(st)) {
                if (std::optional<std::string> found = FindNoCase(current, part)) {
                    next = current / *found;
                    st = fs::symlink_status(next, ec);
                } else {
                    matching = false;
                }
            }
            // Each link met on the way is followed to its end. A loop, or any step outside the
            // base, refuses the name even when the last target lies inside.
            if (matching && fs::is_symlink(st)) {
                const LinkChain chain = FollowLinks(next, canonical_base);
                if (chain == LinkChain::Loop) return Refuse(relative, "its symbolic links go round in a loop");
                if (chain == LinkChain::Outside) return Refuse(relative, "it leaves its folder through a link");
            }
        }
        current = std::move(next);
    }
    // A final check on the canonical form of the whole result also covers the parts after the
    // first missing one, which the link walk skips.
    if (!IsWithin(CanonicalForm(current), canonical_base)) return Refuse(relative, "it leaves its folder");

    ResolvedPath r;
    r.path = std::move(current);
    return r;
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // status follows links, so a link to a file counts as a file and a dangling link as absent.
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool FolderExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<std::string> ListSubFolders(const fs::path& folder, std::string* error) {
    return List(folder, EntryKind::kFolder, error);
}

std::vector<std::string> ListFiles(const fs::path& folder, std::string* error) {
    return List(folder, EntryKind::kFile, error);
}

std::vector<std::string> ListUnreachable(const fs::path& folder, std::string* error) {
    return List(folder, EntryKind::kUnreachable, error);
}

namespace {

// Why `folder` is not a folder after an attempt to make it failed with `err`: the first part of
// its path that stands in the way (a file, a link to nothing, links that go round), else the
// system's refusal in words.
std::string FolderFailureCause(const fs::path& folder, int err) {
    // The path is built one component at a time with lstat, so the message names the first part in
    // the way. Making "/d/specs/new" where "/d/specs" is a file gives "/d/specs is a file, not a
    // folder".
    fs::path part;
    for (const fs::path& name : folder) {
        part /= name;
        struct stat st {};
        if (::lstat(part.c_str(), &st) != 0) break;  // from here on nothing exists
        if (S_ISLNK(st.st_mode)) {
            // A link is followed with stat. A link to a folder lets the walk go on, and a link to
            // a file is caught by the S_ISDIR check below.
            if (::stat(part.c_str(), &st) != 0) {
                const int linkErr = errno;
                if (linkErr == ELOOP) return part.string() + ": its symbolic links go round in a loop";
                std::error_code ec;
                const fs::path target = fs::read_symlink(part, ec);
                if (!ec && (linkErr == ENOENT || linkErr == ENOTDIR)) {
                    return part.string() + " is a symbolic link to " + target.string() + ", which does not exist";
                }
                return part.string() + ": " + std::strerror(linkErr);
            }
        }
        if (!S_ISDIR(st.st_mode)) return part.string() + " is a file, not a folder";
    }
    // When every existing part is a folder, the error of the attempt itself is put into words.
    switch (err) {
        case EACCES:
        case EPERM: return "no permission to make the folder " + folder.string();
        case EROFS: return "read-only disk";
        case ENOSPC:
        case EDQUOT: return "disk full";
        case ELOOP: return folder.string() + ": its symbolic links go round in a loop";
        default: return folder.string() + ": " + std::strerror(err);
    }
}

}  // namespace

FsResult CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (FolderExists(folder)) return {};
    // Success is judged by whether a folder is there afterwards, so a folder that already exists
    // counts as made. When no error was reported yet no folder is there, EEXIST is used as the
    // error.
    return {false, FolderFailureCause(folder, ec ? ec.value() : EEXIST)};
}

FsResult DeleteFile(const fs::path& path) {
    std::error_code ec;
    // symlink_status makes a link be deleted itself, not its target, and lets a dangling link be
    // deleted.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return {false, "file not found"};
    if (fs::is_directory(st)) return {false, "it is a folder"};
    // remove returns false when nothing was there to remove, which is reported as not found.
    if (!fs::remove(path, ec) || ec) return {false, ec ? ec.message() : "file not found"};
    return {};
}

namespace {

// Renames `from` to `to` unless something is at `to` already; the error number of a failure.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    // RENAME_NOREPLACE makes the rename fail with EEXIST, in one step, instead of overwriting what
    // is at the target.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int err = errno;
    // Only EINVAL and ENOSYS, where the flag or the call is not supported, fall back to the
    // check-then-rename below. Any other error is returned as it is.
    if (err != EINVAL && err != ENOSYS) return err;
    // A file system that cannot rename without replacing: the folder's lock keeps any other copy
    // of the program out, so a look before the rename is enough.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

SetAsideResult SetAsideEntry(const fs::path& folder, std::string_view name, std::string_view suffix) {
    constexpr int kMostKept = 999;
    SetAsideResult result;
    fs::path entry = folder / fs::path(std::string(name));
    std::error_code ec;
    // A name that is missing as written is looked up case-blind, the same way ResolveRelative
    // does.
    if (!fs::exists(fs::symlink_status(entry, ec))) {
        const std::optional<std::string> found = FindNoCase(folder, name);
        if (!found) {
            result.message = entry.string() + ": there is nothing there";
            return result;
        }
        entry = folder / *found;
    }
    // Tries suffix, then suffix2 up to suffix999. Setting aside "a.dat" with ".bak" tries
    // "a.dat.bak", then "a.dat.bak2" when that name is taken. ENOTEMPTY also counts as taken.
    for (int n = 1; n <= kMostKept; ++n) {
        fs::path kept = entry;
        kept += std::string(suffix) + (n == 1 ? std::string() : std::to_string(n));
        const int err = RenameNoReplace(entry, kept);
        if (err == EEXIST || err == ENOTEMPTY) continue;
        if (err != 0) {
            result.message = entry.string() + ": " +
                             (err == EACCES || err == EPERM ? std::string("no permission to rename it")
                                                            : std::string(std::strerror(err)));
            return result;
        }
        result.ok = true;
        result.kept = std::move(kept);
        return result;
    }
    // All 999 names are taken.
    result.message = entry.string() + ": " + std::to_string(kMostKept) + " files are kept aside already";
    return result;
}

// The moved-from lock is left with fd -1, so its destructor releases nothing and only one object
// owns the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_), message_(std::move(other.message_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock this object held is dropped before it takes over the other one.
        Release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
        message_ = std::move(other.message_);
    }
    return *this;
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() noexcept {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        // Setting -1 makes a second Release, such as the destructor after an earlier release, do
        // nothing.
        fd_ = -1;
    }
}

namespace {

// Why a folder could not be locked, in the program's own words.
std::string LockCause(int err) {
    switch (err) {
        case EWOULDBLOCK: return "another program holds its lock";
        case ENOENT: return "there is no such folder";
        case ENOTDIR: return "it is not a folder";
        case EACCES:
        case EPERM: return "no permission to open it";
        case ELOOP: return "its symbolic links go round in a loop";
        case ENOLCK:
        case EINVAL:
        case EOPNOTSUPP: return "the file system does not lock";
        default: return std::strerror(err);
    }
}

}  // namespace

FolderLock FolderLock::Acquire(const fs::path& folder) {
    FolderLock lock;
    int fd;
    do {
        // The folder itself is opened and retried when a signal interrupts. O_CLOEXEC keeps the
        // descriptor out of programs that this one starts.
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        lock.state_ = State::Unlockable;
        lock.message_ = folder.string() + ": " + LockCause(errno);
        return lock;
    }
    int rc;
    // LOCK_NB makes flock fail at once with EWOULDBLOCK instead of waiting when another process
    // holds the lock. EINTR is retried.
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        // Only a lock held elsewhere gives Taken. Every other failure, including a failed open,
        // gives Unlockable, with a message naming the folder and the cause.
        lock.state_ = err == EWOULDBLOCK ? State::Taken : State::Unlockable;
        lock.message_ = folder.string() + ": " + LockCause(err);
        return lock;
    }
    lock.fd_ = fd;
    lock.state_ = State::Held;
    return lock;
}

}  // namespace kv
