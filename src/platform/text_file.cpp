/*
 * Reads and writes the program's text files. Reading loads a whole file into memory through
 * OpenRegularFile and ReadFileBytes, which turn errno values into RunFaults. TextFileReader then
 * walks those bytes with a cursor, one line or one comma-separated field at a time. Installation
 * files are checked further and report DamagedInstallation when unusable. Writing gathers lines
 * ended by CR LF in TextFileWriter, and Commit writes them to a temporary file beside the target
 * and renames that over it. RemoveStaleTemporaryFiles clears leftover temporaries by their name
 * pattern.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// Every line written ends with CR LF on every platform; reading accepts CR LF, LF or CR.
constexpr std::string_view kLineEnd = "\r\n";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The text less the blanks (spaces) at both ends.
std::string_view StripBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    // Example: "  ab  " gives "ab".
    return s.substr(first, last - first + 1);
}

// True when the text less its surrounding blanks starts and ends with a double quote.
bool IsEnclosedInQuotes(std::string_view s) {
    const std::string_view t = StripBlanks(s);
    // At least two characters, so a lone quote mark does not count as an enclosed text.
    return t.size() >= 2 && t.front() == '"' && t.back() == '"';
}

// The text inside the quotes of an enclosed text.
std::string_view InsideQuotes(std::string_view s) {
    const std::string_view t = StripBlanks(s);
    // Only valid after IsEnclosedInQuotes has held; a shorter text would make the length wrap.
    return t.substr(1, t.size() - 2);
}

// True when a whole line (blanks around it allowed) is a number.
bool IsNumberText(std::string_view s) {
    if (StripBlanks(s).empty()) return false;
    // A number exactly when CDbl raises no RunFault; any other exception passes through.
    return SkipOnFault([&] { (void)CDbl(s); });
}

// One delimited field of `text` from `pos` on (see TextFileReader::InputField). Leaves `pos` on the
// comma or line end that ended the field (or at the end of the text); the caller consumes it.
std::string_view ScanField(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // A quoted field ends at its closing quote or at a line end, and whatever follows up to the
    // comma is dropped. Example: `"a,b" x,c` gives a,b with pos on the comma.
    if (pos < text.size() && text[pos] == '"') {
        const std::size_t start = ++pos;
        while (pos < text.size() && text[pos] != '"' && !IsLineEnd(text[pos])) ++pos;
        const std::string_view field = text.substr(start, pos - start);
        if (pos < text.size() && text[pos] == '"') ++pos;
        while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
        return field;
    }
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// Consumes the line end at `pos` (CR LF, LF or CR); nothing at the end of the text.
void SkipLineEnd(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return;
    // CR LF is taken as one line end, so it does not leave an empty line behind.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        pos += 2;
    } else if (IsLineEnd(text[pos])) {
        pos += 1;
    }
}

double NumberOfLine(std::string_view line) {
    std::size_t pos = 0;
    // Only the first field of the line counts: "3,4" gives the Val of "3".
    return Val(ScanField(line, pos));
}

FileValue ValueOfLine(const std::string& line) {
    // Quotes come first, so `"12"` is the text 12 and a bare 12 is a number.
    if (IsEnclosedInQuotes(line)) return std::string(InsideQuotes(line));
    if (IsNumberText(line)) return CDbl(line);
    return line;
}

bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// The fault of a file that cannot be read, with its cause in words.
RunFault ReadFault(int err) {
    const char* cause;
    switch (err) {
        case EACCES:
        case EPERM: cause = "no permission to read it"; break;
        case ELOOP: cause = "its symbolic links go round in a loop"; break;
        default: cause = std::strerror(err); break;
    }
    return RunFault(FaultCode::PathFileAccessError,
                    std::string(FaultText(FaultCode::PathFileAccessError)) + " (" + cause + ")");
}

// The fault for a failed open of `path` with the given errno.
RunFault OpenFault(const fs::path& path, int err) {
    // A missing name is told apart by its folder: with the folder present it is File not found,
    // otherwise Path not found. ENOTDIR always means a part of the path is no folder.
    if (err == ENOENT || err == ENOTDIR) {
        std::error_code ec;
        fs::path folder = path.parent_path();
        // A bare file name is looked for in the current folder.
        if (folder.empty()) folder = ".";
        if (err == ENOTDIR || !fs::is_directory(folder, ec)) return RunFault(FaultCode::PathNotFound);
        return RunFault(FaultCode::FileNotFound);
    }
    if (err == ENAMETOOLONG) return RunFault(FaultCode::BadFileNameOrNumber);
    return ReadFault(err);
}

// Closes a descriptor once, on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int get() const { return fd_; }
    // Gives the descriptor up without closing it.
    int Release() { return std::exchange(fd_, -1); }
    // Closes now; false when the close reported an error.
    bool Close() {
        if (fd_ < 0) return true;
        const int rc = ::close(fd_);
        // Marked closed even when close reports an error, so the destructor never closes it a
        // second time.
        fd_ = -1;
        return rc == 0;
    }

  private:
    int fd_;
};

// The fault of a failed write, with its cause in words.
RunFault WriteFault(int err) {
    const char* cause;
    switch (err) {
        case ENOSPC:
        case EDQUOT: cause = "disk full"; break;
        case EROFS: cause = "read-only disk"; break;
        case EACCES:
        case EPERM: cause = "no permission to write there"; break;
        // A folder gets its own text instead of the usual cause in brackets.
        case EISDIR: return RunFault(FaultCode::PathFileAccessError, kFolderNotFileText);
        case ENAMETOOLONG: cause = "name too long"; break;
        case ENOTDIR: cause = "a part of the path is not a folder"; break;
        default: cause = std::strerror(err); break;
    }
    return RunFault(FaultCode::PathFileAccessError,
                    std::string(FaultText(FaultCode::PathFileAccessError)) + " (" + cause + ")");
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // An interrupted write is retried. A partial write goes on from the first byte not yet
            // written.
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading

FileTooLarge::FileTooLarge(const fs::path& path, std::uintmax_t size, std::uintmax_t limit)
    : RunFault(FaultCode::PathFileAccessError, std::string(FaultText(FaultCode::PathFileAccessError)) + " (" +
                                                   path.string() + " is too large: " + std::to_string(size) +
                                                   " bytes; no more than " + std::to_string(limit) + " are read)"),
      size_(size) {}

// what() carries the fault's text followed by the installation notice, while reason_ keeps only
// the fault's text.
DamagedInstallation::DamagedInstallation(const FileTooLarge& fault)
    : std::runtime_error(std::string(fault.what()) + "\r\r" + kDamagedInstallationText), reason_(fault.what()) {}

DamagedInstallation::DamagedInstallation(const fs::path& path, std::string_view cause)
    : std::runtime_error(std::string(cause) + ": " + path.string() + "\r\r" + kDamagedInstallationText),
      reason_(std::string(cause) + ": " + path.string()) {}

std::string ReadInstallationFile(const fs::path& path, std::string_view kind, std::uintmax_t limit) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(path, limit);
    } catch (const FileTooLarge& fault) {
        throw DamagedInstallation(fault);
    } catch (const RunFault& fault) {
        // A missing file stays a plain RunFault for the caller. Any other failure to read makes
        // the installation damaged.
        if (fault.code() == FaultCode::FileNotFound || fault.code() == FaultCode::PathNotFound) throw;
        throw DamagedInstallation(path, fault.what());
    }
    // An empty file counts as damaged, not as an empty text.
    if (bytes.empty()) throw DamagedInstallation(path, "Not a " + std::string(kind) + " (it is empty)");
    int line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A lone CR, a CR LF and a LF each end one line.
        if (byte == '\n' || (byte == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line;
        // Tab, CR and LF are the only control bytes allowed, DEL is refused, and bytes from 0x80
        // up pass.
        if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) {
            throw DamagedInstallation(path, "Not a " + std::string(kind) + " (line " + std::to_string(line) +
                                                " holds bytes that are not text)");
        }
    }
    return bytes;
}

fs::path ResolveInstallationName(const fs::path& installFolder, std::string_view name) {
    const ResolvedPath resolved = ResolveRelative(installFolder, name);
    if (resolved) return resolved.path;
    // Shown as the person would look for it.
    std::string shown(name);
    // Backslashes are shown as slashes.
    std::replace(shown.begin(), shown.end(), '\\', '/');
    // A name written from the folder's top ("\TEXT\WARNING.TXT") is still one inside it.
    shown.erase(0, shown.find_first_not_of('/'));
    // The leading slashes are stripped so that operator/ joins the name to the folder; a name
    // starting with '/' would replace the folder with the root.
    throw DamagedInstallation(installFolder / shown,
                              std::string(FaultText(FaultCode::BadFileNameOrNumber)) + " (" + resolved.cause + ")");
}

namespace {

// Opens a regular file for reading, no larger than `limit`; the faults of ReadFileBytes. Returns
// the descriptor (blocking) and the file's size.
int OpenRegularFile(const fs::path& path, std::uintmax_t limit, std::uintmax_t& size) {
    const std::string& name = path.native();
    // A path that is empty or holds a NUL cannot be passed to open as a C string.
    if (name.empty() || HasNul(name)) throw RunFault(FaultCode::BadFileNameOrNumber);
    // Opened without waiting (a named pipe would otherwise hold the open until a writer comes),
    // and read only when it is a regular file.
    int raw;
    do {
        // O_NOCTTY keeps a terminal from becoming the process's controlling terminal. O_CLOEXEC
        // keeps the descriptor out of programs that are started.
        raw = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (raw < 0 && errno == EINTR);
    if (raw < 0) throw OpenFault(path, errno);
    FileDescriptor fd(raw);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw ReadFault(errno);
    if (S_ISDIR(st.st_mode)) throw RunFault(FaultCode::PathFileAccessError, kFolderNotFileText);
    if (!S_ISREG(st.st_mode)) throw RunFault(FaultCode::PathFileAccessError, kNotRegularFileText);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // Blocking is restored so that the reads below wait for their data in the normal way.
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) throw ReadFault(errno);
    size = static_cast<std::uintmax_t>(st.st_size);
    // Checked against the size stat reports here, and again while reading, because the file may
    // grow in between.
    if (size > limit) throw FileTooLarge(path, size, limit);
    // Ownership passes to the caller; without Release the guard would close the descriptor on
    // return.
    return fd.Release();
}

}  // namespace

void CheckReadableFile(const fs::path& path, std::uintmax_t limit) {
    std::uintmax_t size = 0;
    // The file is opened and closed at once: only the faults of opening it matter.
    FileDescriptor fd(OpenRegularFile(path, limit, size));
}

std::string ReadFileBytes(const fs::path& path, std::uintmax_t limit) {
    std::uintmax_t size = 0;
    FileDescriptor fd(OpenRegularFile(path, limit, size));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        // No more than one byte past the limit, whatever the file has become since.
        const std::uintmax_t room = limit + 1 - bytes.size();
        const std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof buffer, room));
        const ssize_t n = ::read(fd.get(), buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ReadFault(errno);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit) throw FileTooLarge(path, bytes.size(), limit);
    }
    return bytes;
}

std::string UnusableFileCause(const fs::path& path) {
    struct stat st {};
    // stat follows symbolic links. A missing file or folder gives no cause, so it is not reported
    // as unusable here.
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return {};
        // Any other stat failure gives the same worded cause that reading would report.
        return ReadFault(err).what();
    }
    if (S_ISDIR(st.st_mode)) return kFolderNotFileText;
    if (!S_ISREG(st.st_mode)) return kNotRegularFileText;
    return {};
}

std::string UnusableFileCause(const fs::path& path, std::uintmax_t limit) {
    std::string cause = UnusableFileCause(path);
    if (!cause.empty()) return cause;
    struct stat st {};
    // The size is looked at only once the file has passed the checks above.
    if (::stat(path.c_str(), &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > limit) {
        cause = FileTooLarge(path, static_cast<std::uintmax_t>(st.st_size), limit).what();
    }
    return cause;
}

namespace {

constexpr std::string_view kTemporaryPrefix = ".kvtmp-";

// The process id of a temporary file's name, or 0 when the name is not of the pattern.
long TemporaryFileProcess(std::string_view name) {
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return 0;
    name.remove_prefix(kTemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    // Between 1 and 10 digits before the dash, and at least one character after it. Examples:
    // ".kvtmp-1234-7" gives 1234, while ".kvtmp-1234-" and ".kvtmp-12a-3" give 0.
    if (dash == std::string_view::npos || dash == 0 || dash > 10 || dash + 1 == name.size()) return 0;
    long pid = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i == dash) continue;
        if (name[i] < '0' || name[i] > '9') return 0;
        // Only the digits before the dash make up the id; those after it must be digits but are
        // not used.
        if (i < dash) pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

}  // namespace

// An id of 0 (".kvtmp-0-1") does not count as a temporary name.
bool IsTemporaryFileName(std::string_view name) { return TemporaryFileProcess(name) > 0; }

std::size_t RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that cannot be listed removes nothing.
    if (ec) return 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        const long pid = TemporaryFileProcess(name);
        // Every regular file of the pattern is removed, whatever process id its name holds.
        if (pid <= 0) continue;
        std::error_code kindError;
        // is_regular_file follows links, so links are ruled out separately and the files they
        // point at are left alone.
        if (!entry.is_regular_file(kindError) || entry.is_symlink(kindError)) continue;
        std::error_code removeError;
        // Only removals that succeed are counted; errors are passed over.
        if (fs::remove(entry.path(), removeError)) ++removed;
    }
    return removed;
}

TextFileReader::TextFileReader(std::string bytes) : bytes_(std::move(bytes)) {}

TextFileReader TextFileReader::Open(const fs::path& path, std::uintmax_t limit) {
    return TextFileReader(ReadFileBytes(path, limit));
}

TextFileReader TextFileReader::OpenInstallationText(const fs::path& path, std::string_view kind) {
    return TextFileReader(ReadInstallationFile(path, kind));
}

TextFileReader TextFileReader::OpenInstallationText(const fs::path& installFolder, std::string_view name,
                                                    std::string_view kind) {
    return OpenInstallationText(ResolveInstallationName(installFolder, name), kind);
}

void TextFileReader::RequireMore() const {
    // Reading at the end is the Input past end of file fault.
    if (AtEnd()) throw RunFault(FaultCode::InputPastEndOfFile);
}

std::string TextFileReader::LineInput() {
    RequireMore();
    const std::string_view text = bytes_;
    std::size_t end = pos_;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    std::string line(text.substr(pos_, end - pos_));
    pos_ = end;
    SkipLineEnd(text, pos_);
    return line;
}

std::string TextFileReader::InputField() {
    RequireMore();
    const std::string_view text = bytes_;
    std::string field(ScanField(text, pos_));
    // A comma ends the field. Otherwise the line end is consumed, so a line's last field moves the
    // cursor to the next line.
    if (pos_ < text.size() && text[pos_] == ',') {
        ++pos_;
    } else {
        SkipLineEnd(text, pos_);
    }
    return field;
}

double TextFileReader::ReadNumberItem() { return NumberOfLine(LineInput()); }

std::int16_t TextFileReader::ReadIntegerItem() { return CInt(ReadNumberItem()); }

std::string TextFileReader::ReadTextItem() {
    std::string line = LineInput();
    // Quotes are taken off with the blanks around them; an unquoted line keeps its blanks.
    if (IsEnclosedInQuotes(line)) return std::string(InsideQuotes(line));
    return line;
}

FileValue TextFileReader::ReadValueItem() { return ValueOfLine(LineInput()); }

bool TextFileReader::LineInput(std::string& target) {
    // At the end these forms return false and leave the target as it was instead of faulting. A
    // fault in reading the item itself still propagates.
    if (AtEnd()) return false;
    target = LineInput();
    return true;
}

bool TextFileReader::InputField(std::string& target) {
    if (AtEnd()) return false;
    target = InputField();
    return true;
}

bool TextFileReader::ReadNumberItem(double& target) {
    if (AtEnd()) return false;
    target = ReadNumberItem();
    return true;
}

bool TextFileReader::ReadIntegerItem(std::int16_t& target) {
    if (AtEnd()) return false;
    target = ReadIntegerItem();
    return true;
}

bool TextFileReader::ReadTextItem(std::string& target) {
    if (AtEnd()) return false;
    target = ReadTextItem();
    return true;
}

bool TextFileReader::ReadValueItem(FileValue& target) {
    if (AtEnd()) return false;
    target = ReadValueItem();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing

TextFileWriter::TextFileWriter(fs::path target) : target_(std::move(target)) {}

void TextFileWriter::Append(std::string_view line) {
    contents_.append(line);
    contents_.append(kLineEnd);
}

void TextFileWriter::WriteInteger(int v) {
    // A number that is not negative gets a leading blank in place of a sign, and every number gets
    // a trailing blank: 5 is written " 5 " and -5 is written "-5 ".
    std::string s = v < 0 ? std::to_string(v) : " " + std::to_string(v);
    s += ' ';
    Append(s);
}

void TextFileWriter::WriteNumberText(double v) { Append(Str(v)); }

void TextFileWriter::WriteText(std::string_view text) {
    if (IsEnclosedInQuotes(text)) {
        // A text already in quotes gets a second pair, so ReadTextItem strips one pair and gives
        // the text back: `"hi"` is written `""hi""`.
        contents_ += '"';
        contents_.append(text);
        contents_ += '"';
        contents_.append(kLineEnd);
    } else {
        Append(text);
    }
}

void TextFileWriter::WriteValue(const FileValue& v) {
    if (const double* number = std::get_if<double>(&v)) {
        // A number is written followed by a blank.
        Append(Str(*number) + " ");
        return;
    }
    const std::string& text = std::get<std::string>(v);
    // Text that reads as a number is quoted, so ReadValueItem gives it back as text: "12" is
    // written `"12"`.
    if (IsNumberText(text)) {
        Append("\"" + text + "\"");
    } else {
        WriteText(text);
    }
}

void TextFileWriter::WriteLine(std::string_view raw) { Append(raw); }

// Written as is, with no line end added.
void TextFileWriter::WriteBytes(std::string_view bytes) { contents_.append(bytes); }

void TextFileWriter::Commit(const std::function<void()>& beforeRename) const {
    const std::string& name = target_.native();
    // The target must name a file: a path ending in a separator, such as "dir/", has no file name.
    if (name.empty() || HasNul(name) || !target_.has_filename()) {
        throw RunFault(FaultCode::BadFileNameOrNumber);
    }
    fs::path folder = target_.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // The folder must already exist; it is not created.
    if (!fs::is_directory(folder, ec)) throw RunFault(FaultCode::PathNotFound);

    // An existing file must be one this process may write (as opening it for output would
    // require); the replacement keeps its permission bits.
    struct stat old {};
    const bool exists = ::stat(name.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) throw RunFault(FaultCode::PathFileAccessError, kFolderNotFileText);
    // access checks with the real user id; its errno becomes the worded write fault.
    if (exists && ::access(name.c_str(), W_OK) != 0) throw WriteFault(errno);

    // A temporary file beside the target, with a short name of our own (the target's name may
    // already be as long as a name can be).
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = folder / (".kvtmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken or an interrupted open is tried again, up to 100 times; any
        // other error gives up.
        if (raw < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (raw < 0) throw WriteFault(errno);

    FileDescriptor fd(raw);
    int err = 0;
    const auto attempt = [&err](bool done) {
        // Only the first error is kept, and EIO stands in when errno gives none.
        if (!done && err == 0) err = errno != 0 ? errno : EIO;
        return done;
    };
    bool ok = attempt(WriteAll(fd.get(), contents_));
    // A new file keeps the 0666 it was created with, less the umask.
    if (ok && exists) ok = attempt(::fchmod(fd.get(), old.st_mode & 07777) == 0);
    if (ok) ok = attempt(::fsync(fd.get()) == 0);
    // Close is tried even when an earlier step failed, because it is called before `&& ok` is
    // evaluated.
    ok = attempt(fd.Close()) && ok;
    if (ok && beforeRename) {
        try {
            // Runs once the temporary file is complete and closed, before the target is replaced.
            // An exception from it removes the temporary file and passes on, and the target stays
            // as it was.
            beforeRename();
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    // The rename stays within one folder, so the target is replaced in one step and nothing in
    // between is seen.
    if (ok) ok = attempt(::rename(temp.c_str(), name.c_str()) == 0);
    // On any failure the temporary file is removed and the first error is reported; the target is
    // left as it was.
    if (!ok) {
        ::unlink(temp.c_str());
        throw WriteFault(err);
    }
    // Make the rename itself durable; the file is in place whether or not this succeeds.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace kv
