#pragma once
// Sequential text files as the program keeps them: 8-bit text, one item a line, CR LF written at
// the end of every line, CR LF, LF or a lone CR accepted on reading. Bytes pass through unchanged
// (no encoding conversion), and numbers are written and read with "." whatever the locale.
//
// Items (one line each):
//   Integer item      the number with a blank before it when not negative and a blank after it
//                     (" 1 ", "-1 ").
//   Number-text item  Str of the value: a blank in front when not negative, nothing after (" .5").
//   Text item         the text as it stands; an empty text gives an empty line.
//   Value item        a number written like an Integer item (" 2.5 "), or a text like a text item.
//
// Every item is read back from its own line. Reading a text as a comma-delimited field would cut
// a text that holds a comma and shift every later item, so the item readers take the whole line;
// the delimited field reader is kept for records that put several fields on one line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/run_fault.h"

namespace kv {

// A value item: a number or a text.
using FileValue = std::variant<double, std::string>;

// The most bytes read of a file, by kind. Every read names its limit; a file (or a device, or a
// file still growing) that holds more is refused without more than the limit being read.
//   The program's own files (settings, preferences, suspension files, imported suspensions): far
//   more than it ever writes (a few hundred kilobytes with a full history or long comments), far
//   less than would hold up the program.
inline constexpr std::uintmax_t kLargestFileRead = 4u << 20;
//   Logged data (animation data files, the data logger's hand-off file): the most samples the
//   animation takes, in its widest records, with room to spare.
inline constexpr std::uintmax_t kLargestDataFileRead = 32u << 20;
//   The installation's own texts (layouts, list files, row titles, help texts, the readme, the
//   axle-housing outline): a few kilobytes each.
inline constexpr std::uintmax_t kLargestInstallFileRead = 1u << 20;

// The fault of a file larger than its read's limit: PathFileAccessError (75), its text naming the
// file, its size and the limit ("Path/File access error (<path> is too large: 5000000 bytes; no
// more than 4194304 are read)").
class FileTooLarge : public RunFault {
  public:
    FileTooLarge(const std::filesystem::path& path, std::uintmax_t size, std::uintmax_t limit);
    // The size found (the file's, or the bytes read when it grew past the limit while read).
    std::uintmax_t size() const noexcept { return size_; }

  private:
    std::uintmax_t size_;
};

// An installation text larger than its limit: the installation is damaged. It is not a RunFault, so
// no procedure's trap passes over it the way a missing text is passed over; it ends the person's
// action with its message, which names the file ("Path/File access error (<path> is too large: ...)"
// and then kDamagedInstallationText).
class DamagedInstallation : public std::runtime_error {
  public:
    explicit DamagedInstallation(const FileTooLarge& fault);
    // Any other reason the file at `path` cannot be used: "<cause>: <path>" and then
    // kDamagedInstallationText.
    DamagedInstallation(const std::filesystem::path& path, std::string_view cause);
    // The message without kDamagedInstallationText: what is wrong with which file.
    const std::string& reason() const noexcept { return reason_; }

  private:
    std::string reason_;
};
inline constexpr const char* kDamagedInstallationText =
    "This file of the installation is damaged: install Kestrova again.";

// Reads one of the installation's own files whole, by the one rule for every file the program reads
// from its installation. A missing file (FileNotFound 53, PathNotFound 76) is a RunFault, left to
// the reader's own rule for it. A file that is there but cannot be used throws DamagedInstallation,
// naming the file and why: one that cannot be read (an empty name, a folder, a named pipe or a
// device, a loop of symbolic links, no permission), one larger than `limit`, an empty one ("Not a
// <kind> (it is empty)"), and one holding control bytes, which no text of the installation holds
// ("Not a <kind> (line 3 holds bytes that are not text)"; tabs and line ends are text). `kind` names
// the file in those words ("layout file", "help page").
inline constexpr const char* kInstallationTextKind = "text of the installation";
std::string ReadInstallationFile(const std::filesystem::path& path, std::string_view kind,
                                 std::uintmax_t limit = kLargestInstallFileRead);
// The path of the installation's file `name` (a "\"-separated relative name, "TEXT\helpg0.txt") in
// `installFolder`, by ResolveRelative. A name that cannot be resolved there (a loop of symbolic
// links, a link that leads out of the folder) throws DamagedInstallation: "Bad file name or number
// (<why>): <folder>/<name>".
std::filesystem::path ResolveInstallationName(const std::filesystem::path& installFolder, std::string_view name);

// The texts of the faults for a name that is not a regular file.
inline constexpr const char* kFolderNotFileText = "Path/File access error (a folder, not a file)";
inline constexpr const char* kNotRegularFileText =
    "Path/File access error (not a regular file: a named pipe, a device or a socket)";

// Reads a file whole, byte for byte, when it holds no more than `limit` bytes. Throws FileTooLarge
// for a larger one: its size is checked on the opened file and the read stops one byte past the
// limit, so neither a file that grows meanwhile nor a device gets more read. Throws RunFault: BadFileNameOrNumber (52)
// for an empty name or one holding a NUL byte, PathNotFound (76) when the folder does not exist, FileNotFound (53) when
// the file does not, PathFileAccessError (75) when it cannot be read, with the cause in brackets ("Path/File access
// error (no permission to read it)", "(its symbolic links go round in a loop)"), and, before anything is read, for
// anything that is not a regular file (a folder, a named pipe, a device), with kFolderNotFileText or
// kNotRegularFileText. It never waits for a writer.
std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t limit);

// Whether the file can be read: opens it as ReadFileBytes does, with the same faults, and reads
// nothing.
void CheckReadableFile(const std::filesystem::path& path, std::uintmax_t limit);

// Why the name cannot be read as a file, in the words of ReadFileBytes's fault ("Path/File access
// error (a folder, not a file)", "(its symbolic links go round in a loop)"); empty when it names a
// regular file, or nothing at all. Nothing is opened.
std::string UnusableFileCause(const std::filesystem::path& path);
// The same for a file read whole up to `limit` bytes: a regular file larger than that is named in
// the words of FileTooLarge ("Path/File access error (<path> is too large: ...)").
std::string UnusableFileCause(const std::filesystem::path& path, std::uintmax_t limit);

class TextFileReader {
  public:
    // An empty file: at its end from the start.
    TextFileReader() = default;
    // Reads the given bytes as a file's content.
    explicit TextFileReader(std::string bytes);
    // Reads the file whole, up to `limit` bytes (see ReadFileBytes for the faults).
    static TextFileReader Open(const std::filesystem::path& path, std::uintmax_t limit);
    // Reads one of the installation's own texts by the installation's rule (ReadInstallationFile):
    // a missing text is a RunFault, a text that is there but cannot be used throws
    // DamagedInstallation.
    static TextFileReader OpenInstallationText(const std::filesystem::path& path,
                                               std::string_view kind = kInstallationTextKind);
    // The same for the installation's file `name` in `installFolder` (ResolveInstallationName).
    static TextFileReader OpenInstallationText(const std::filesystem::path& installFolder, std::string_view name,
                                               std::string_view kind);

    // True when nothing is left to read.
    bool AtEnd() const noexcept { return pos_ >= bytes_.size(); }
    // The number of bytes consumed so far; every read that is made before the end moves it on.
    std::size_t Position() const noexcept { return pos_; }

    // The rest of the current line, without its line end; the line end is consumed.
    // At the end: InputPastEndOfFile (62).
    std::string LineInput();
    bool LineInput(std::string& target);

    // The next comma-delimited field of the current line: leading blanks skipped; a field ends at
    // a comma (consumed) or at the line's end (consumed with the line end); a field opened by a
    // double quote runs to the next double quote on the same line (or to the line's end) and loses
    // its quotes, may hold commas, and anything between the closing quote and the next comma is
    // dropped. At the end: InputPastEndOfFile (62).
    std::string InputField();
    bool InputField(std::string& target);

    // Item readers: each takes the rest of the current line as one item.
    //   Number item: Val of the line's first delimited field.
    //   Integer item: the number item through the Integer conversion (halves to even); Overflow (6)
    //     outside -32768..32767 (the line is consumed, the target keeps its value).
    //   Text item: the line as it stands, or, when the line less its surrounding blanks is enclosed
    //     in double quotes, the text inside them.
    //   Value item: a text when the line is enclosed in double quotes as above; else a number when
    //     the whole line (blanks around it allowed) is a number; else the line as a text.
    // The forms without a target throw InputPastEndOfFile (62) at the end; the forms with a target
    // return false at the end and leave the target as it was.
    double ReadNumberItem();
    std::int16_t ReadIntegerItem();
    std::string ReadTextItem();
    FileValue ReadValueItem();
    bool ReadNumberItem(double& target);
    bool ReadIntegerItem(std::int16_t& target);
    bool ReadTextItem(std::string& target);
    bool ReadValueItem(FileValue& target);

  private:
    void RequireMore() const;

    std::string bytes_;
    std::size_t pos_ = 0;
};

// Whether a file name is one of the temporary files that TextFileWriter::Commit makes
// (".kvtmp-<process id>-<number>").
bool IsTemporaryFileName(std::string_view name);

// Removes from `folder` (not its sub-folders) the temporary files of commits that never finished:
// every regular file of the temporary-name pattern, whichever process made it. Nothing else is
// touched. Returns how many were removed. Only the holder of the data folder's lock calls it, at the
// start, before it commits anything: no other program writes there while the lock is held, so a
// temporary file found then is left by a save that was cut off (its process id may still answer,
// as a killed process not yet reaped or a number given to another process since).
std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// Collects the lines of a file and replaces the file with them in one step.
class TextFileWriter {
  public:
    explicit TextFileWriter(std::filesystem::path target);

    // " 1 ", "-1 ".
    void WriteInteger(int v);
    // Str(v): " .5", "-999", " 1E-05".
    void WriteNumberText(double v);
    // The text as it stands. A text with line breaks in it gives several lines (comment blocks
    // are written that way). A text that, less its surrounding blanks, is itself enclosed in
    // double quotes is written inside one more pair of quotes, so that it reads back whole.
    void WriteText(std::string_view text);
    // A number as Str(v) followed by a blank (" 2.5 ", "-1 "); a text as WriteText, except that a
    // text which would read back as a number is written inside double quotes so that it reads back
    // as the text.
    void WriteValue(const FileValue& v);
    // A line exactly as given.
    void WriteLine(std::string_view raw);
    // Bytes exactly as given, line ends included: a whole file's content made before.
    void WriteBytes(std::string_view bytes);

    // The file's content so far, line ends included.
    const std::string& Contents() const noexcept { return contents_; }
    const std::filesystem::path& Target() const noexcept { return target_; }

    // Replaces the target file with the content: writes a temporary file in the same folder,
    // flushes it to disk and renames it over the target. On any failure the old file stays as it
    // was, no temporary file is left, and a RunFault is thrown: BadFileNameOrNumber (52) for an
    // empty name or one holding a NUL byte, PathNotFound (76) when the folder does not exist,
    // PathFileAccessError (75) for every other failure, its text the standard one followed by the
    // cause in brackets: "Path/File access error (disk full)", "(read-only disk)", "(no permission
    // to write there)", kFolderNotFileText for a folder in the target's place.
    // `beforeRename`, when given, runs once the content is on disk beside the target and only the
    // rename is left: a record that must be in place before the file is (the working copy naming
    // the file a save puts in place). What it throws stops the commit, the old file as it was.
    void Commit(const std::function<void()>& beforeRename = {}) const;

  private:
    void Append(std::string_view line);

    std::filesystem::path target_;
    std::string contents_;
};

}  // namespace kv
