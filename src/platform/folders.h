#pragma once
// The program's two folders and the file-system operations the file code uses.
//
// The install folder holds what the program only reads (calculation-menu layouts, row titles,
// help texts, list files, the example library). The data folder, per user and writable, holds
// everything the program writes. The program names files inside them with "\"-separated relative
// names ("CALC\graph3d.CLC", "\TLW-KVF.dod"); ResolveRelative turns such a name into a path in a
// folder, matching each part without regard to letter case, and refuses a name that would leave
// the folder.
//
// Nothing here throws: failures come back as a false result with a message.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The folder of read-only data: $KESTROVA_INSTALL_DIR when set; else the folder "data" beside the
// running executable when there is one; else the executable's own folder.
std::filesystem::path InstallFolder();

// The per-user data folder: $XDG_DATA_HOME/kestrova (when $XDG_DATA_HOME is an absolute path),
// else $HOME/.local/share/kestrova. The program is given its data folder at start and passes it
// on (the model keeps it as Session::DataFolder); nothing here remembers one.
std::filesystem::path DefaultDataFolder();

// The outcome of a file-system operation: ok, or the reason it failed.
struct FsResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const noexcept { return ok; }
};

// A resolved path, or the reason the name was refused.
struct ResolvedPath {
    std::filesystem::path path;
    std::string error;  // empty when resolved
    std::string cause;  // why it was refused, in a few words ("it leaves its folder")
    bool ok() const noexcept { return error.empty(); }
    explicit operator bool() const noexcept { return ok(); }
};

// Resolves a relative name against `base`. Parts are separated by "\" or "/"; one leading "\"
// is allowed ("\TLW-KVF.dod"), and empty parts and "." parts are passed over. Each part is matched
// against what exists in the folder reached so far: the part as written when it exists, else an
// entry whose name is the same without regard to ASCII letter case (the first in sorted order when
// several are), else the part as written (so that a file can be created there).
// Refused, with a message and no path: an empty name, a NUL byte, a ".." part, a name that starts
// with "/" or with "\\", a drive letter ("C:..."), and a name that reaches, through a symbolic
// link, a place outside `base`.
ResolvedPath ResolveRelative(const std::filesystem::path& base, std::string_view relative);

// Whether a file (anything but a folder) or a folder exists at the path; false on any error.
bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

// The names of the sub-folders, and of the files, of a folder, sorted without regard to ASCII
// letter case. Empty when the folder cannot be read (the message says why, when asked for).
std::vector<std::string> ListSubFolders(const std::filesystem::path& folder, std::string* error = nullptr);
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string* error = nullptr);
// The names of the entries of a folder that lead nowhere (symbolic links that go round in a loop or
// lead to nothing), which neither list above holds, sorted the same way.
std::vector<std::string> ListUnreachable(const std::filesystem::path& folder, std::string* error = nullptr);

// Creates a folder (and any missing parents); ok when the folder exists afterwards. Else the
// message says what stands in the way, naming the part of the path that does: "<path> is a file,
// not a folder", "<path> is a symbolic link to <target>, which does not exist", "<path>: its
// symbolic links go round in a loop", "no permission to make the folder <folder>".
FsResult CreateFolder(const std::filesystem::path& folder);
// Deletes a file; a missing file, or a folder at the path, is a failure.
FsResult DeleteFile(const std::filesystem::path& path);

// What SetAsideEntry did: the path the entry was moved to, or why it stayed where it was.
struct SetAsideResult {
    bool ok = false;
    std::filesystem::path kept;
    std::string message;
    explicit operator bool() const noexcept { return ok; }
};

// Moves the entry `name` of `folder` out of the way, whatever it is (a file, a folder, a named pipe,
// a symbolic link, which is moved itself and never followed, so that a link that goes round in a
// loop or leads elsewhere is moved too). The entry is the one named exactly so, else the one whose
// name is the same without regard to ASCII letter case. It is renamed within the folder to its own
// name followed by `suffix`, or, when that name is taken, by `suffix` and 2, 3, ... up to 999: an
// entry moved aside before is never replaced. Fails (the entry stays) when there is no such entry,
// when every name is taken or when the rename is refused.
SetAsideResult SetAsideEntry(const std::filesystem::path& folder, std::string_view name, std::string_view suffix);

// A lock on a folder, held from Acquire until the object is destroyed: one program per data
// folder. It is an advisory lock on the folder itself (an open descriptor of it), which the system
// releases when the process ends, however it ends. Nothing inside the folder takes part, so no
// file put in its place, and no folder made read-only, lets a second program in.
class FolderLock {
  public:
    enum class State {
        Held,       // this object holds the lock
        Taken,      // another process (or another FolderLock) holds it
        Unlockable  // the folder cannot be locked (it cannot be opened, or the system refuses the lock)
    };

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock of `folder` without waiting.
    static FolderLock Acquire(const std::filesystem::path& folder);

    State state() const noexcept { return state_; }
    // Why the lock is not held, naming the folder and the cause (empty when it is held).
    const std::string& message() const noexcept { return message_; }

  private:
    void Release() noexcept;

    int fd_ = -1;
    State state_ = State::Unlockable;
    std::string message_;
};

}  // namespace kv
