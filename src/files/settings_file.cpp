#include "files/settings_file.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "platform/folders.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// What the program goes on with when it cannot take a file at all: its defaults (at the start), or
// the values it holds (when the preferences dialog reads the file afresh).
std::string WholeFileText(std::string_view what, FallBack fallBack) {
    return fallBack == FallBack::Defaults ? "The program uses its default " + std::string(what) + "."
                                          : "The program keeps the " + std::string(what) + " in use.";
}

// ... and when it takes the file in part: cut short, or with a line that cannot be read.
std::string PartText(bool cut, FallBack fallBack) {
    const char* keeps = fallBack == FallBack::Defaults ? "keeps its default." : "keeps the value in use.";
    return std::string(cut ? "The file is cut short; what it lacks " : "What could not be read ") + keeps;
}

// A fault of one of these files: its number, with a text that names the file, says what went wrong
// and what the program does about it (`goingOn`).
RunFault FileFault(FaultCode code, const std::string& cause, const std::string& shown, const std::string& goingOn) {
    return RunFault(code, cause + ": " + shown + "\r" + goingOn);
}

RunFault TooLarge(std::uintmax_t size, const std::string& shown, const std::string& goingOn) {
    return FileFault(FaultCode::PathFileAccessError, "Too large (" + std::to_string(size) + " bytes) to be this file",
                     shown, goingOn);
}

// Why a file's content is refused as a whole: far larger than any this program writes, or not laid
// out as the writer lays it out (another file under this name, one damaged or edited out of place),
// which would put every item in the wrong place. Nothing when the content can be read.
template <class Target>
std::optional<RunFault> ContentRefusal(const std::vector<FileItem<Target>>& items, const std::string& bytes,
                                       const std::string& shown, const std::string& goingOn) {
    if (bytes.size() > kLargestFileRead) return TooLarge(bytes.size(), shown, goingOn);
    TextFileReader check(bytes);
    if (const std::size_t line = MisplacedItemLine(items, check); line != 0) {
        return FileFault(FaultCode::TypeMismatch,
                         "Not a file this program wrote (line " + std::to_string(line) + " should hold a whole number)",
                         shown, goingOn);
    }
    return std::nullopt;
}

// Whether `path` is a symbolic link whose links go round in a loop.
bool IsLinkLoop(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return false;
    (void)fs::status(path, ec);
    return ec == std::errc::too_many_symbolic_link_levels;
}

// One of the two files as the rule for an unusable file sees it.
template <class Target>
struct KeptFile {
    const std::vector<FileItem<Target>>& items;
    std::string_view name;
    // What the messages call the file's values ("settings", "preferences"), and whether the program
    // goes on with its defaults or with the values in use.
    std::string_view what;
    FallBack fallBack;
    // Writes the file afresh from what the target holds; throws RunFault.
    std::function<void(const Target&, const fs::path&)> write;
};

// The one rule for a settings or preferences file that cannot be used as it stands: missing,
// refused by name (links that go round in a loop or lead out of the folder), unreadable (a folder, a
// pipe, no permission), too large, not laid out as the writer lays it out, cut short, or holding a
// line that cannot be read. What could be read is taken; anything that is there is set aside, never
// replacing a file set aside before; a new file is written at once from what the program now holds,
// so that the next start finds a whole file and nothing is said twice; and the one message says
// what was wrong, with the path, where the old file is kept and, when it could not be, why.
template <class Target>
FileReadResult ReadKept(const KeptFile<Target>& file, Target& target, const fs::path& folder,
                        const ReadFaultSink& onFault) {
    // On a refused name the path is the name in the folder, as the user would look for it.
    fs::path path = folder / std::string(file.name);
    std::optional<RunFault> problem;
    bool present = true;  // something is there to set aside
    FileReadResult result;
    const auto refuseWhole = [&](const RunFault& fault) {
        problem = fault;
        if (file.fallBack == FallBack::Defaults) ApplyMissingFile(file.items, target);
    };
    const std::string goingOn = WholeFileText(file.what, file.fallBack);
    std::string bytes;
    try {
        path = DataFilePath(folder, file.name);
        bytes = ReadFileBytes(path, kLargestFileRead);
    } catch (const FileTooLarge& fault) {
        refuseWhole(TooLarge(fault.size(), path.string(), goingOn));
    } catch (const RunFault& fault) {
        present = fault.code() != FaultCode::FileNotFound && fault.code() != FaultCode::PathNotFound;
        refuseWhole(FileFault(fault.code(), fault.what(), path.string(), goingOn));
    }
    if (!problem) {
        if (std::optional<RunFault> refusal = ContentRefusal(file.items, bytes, path.string(), goingOn)) {
            refuseWhole(*refusal);
        }
    }
    if (!problem) {
        TextFileReader in(std::move(bytes));
        result = ReadItems(file.items, target, in, [&](const RunFault& fault) {
            if (problem) return;
            const bool cut = fault.code() == FaultCode::InputPastEndOfFile;
            problem = RunFault(fault.code(),
                               std::string(fault.what()) + ": " + path.string() + "\r" + PartText(cut, file.fallBack));
        });
    }
    if (!problem) return result;

    std::string text = problem->what();
    fs::path kept;
    bool writable = true;
    if (present && IsLinkLoop(path)) {
        // Kept under another name, the link would lead through this name to the new file: it holds
        // nothing to keep.
        if (const FsResult removed = DeleteFile(path); removed) {
            text += "\rIt is a symbolic link that goes round in a loop and holds nothing, so it is removed.";
        } else {
            writable = false;
            text += "\rIt could not be removed (" + removed.message + "), so it is left as it is.";
        }
    } else if (present) {
        const SetAsideResult aside = SetAsideEntry(path.parent_path(), path.filename().string(), kSetAsideSuffix);
        if (aside) {
            kept = aside.kept;
            text += "\rThe file as it was is kept as " + kept.string() + ".";
        } else {
            // What is there stays, and is not written over.
            writable = false;
            text += "\rIt could not be set aside (" + aside.message + "), so it is left as it is.";
        }
    }
    bool rewritten = false;
    if (writable) {
        try {
            file.write(target, folder);
            rewritten = true;
        } catch (const RunFault& fault) {
            text += "\rNo new file could be written: " + std::string(fault.what()) + ".";
        }
    }
    if (onFault) onFault(UnusableSettingsFile(problem->code(), text, kept, rewritten));
    return result;
}

// Replaces the file `name` of `folder` with `content`, whole or not at all; throws RunFault.
void WriteWholeFile(const fs::path& folder, std::string_view name, std::string_view content) {
    TextFileWriter out(DataFilePath(folder, name));
    out.WriteBytes(content);
    out.Commit();
}

// The path of the file `name` of `folder` as messages show it.
std::string ShownPath(const fs::path& folder, std::string_view name) {
    fs::path shown = folder / std::string(name);
    SkipOnFault([&] { shown = DataFilePath(folder, name); });
    return shown.string();
}

// WriteWholeFile, its fault's text naming the file after the cause.
void NamedWrite(const fs::path& folder, std::string_view name, std::string_view content) {
    try {
        WriteWholeFile(folder, name, content);
    } catch (const RunFault& fault) {
        throw RunFault(fault.code(), std::string(fault.what()) + ": " + ShownPath(folder, name));
    }
}

// The pending-change file (settings_file.h).
inline constexpr std::string_view kPendingStoreHead = "Kestrova preferences change";
// The files a change may hold, in the order they are written: the preferences file and the
// settings file always, the working copy when a suspension is loaded.
constexpr std::string_view kChangedFiles[] = {kPreferencesFileName, kSettingsFileName, kWorkingCopyName};
constexpr std::size_t kLeastChangedFiles = 2;
inline constexpr std::uintmax_t kLargestPendingStore = 3 * kLargestFileRead + 512;
// The fingerprints of a file that is not there, and of one that cannot be read.
inline constexpr std::string_view kNoFile = "none";
inline constexpr std::string_view kUnreadableFile = "unreadable";

// The byte count and a 64-bit FNV-1a hash of `bytes`: enough to tell whether a file still holds
// what it held, not a guard against a file made to look the same.
std::string ContentFingerprint(std::string_view bytes) {
    return std::to_string(bytes.size()) + ":" + ContentDigest(bytes);
}

// The fingerprint of what the file `name` of `folder` holds now.
std::string FileFingerprint(const fs::path& folder, std::string_view name) {
    try {
        return ContentFingerprint(ReadFileBytes(DataFilePath(folder, name), kLargestFileRead));
    } catch (const RunFault& fault) {
        const bool missing = fault.code() == FaultCode::FileNotFound || fault.code() == FaultCode::PathNotFound;
        return std::string(missing ? kNoFile : kUnreadableFile);
    }
}

// One file of a pending change: its new content, the fingerprint of what it held before and the
// digest of the new content as it was written (nothing when the pending-change file does not say:
// the earlier layouts below).
struct PendingFile {
    std::string_view name;
    std::string content;
    std::optional<std::string> before;
    std::optional<std::string> digest;
};

// The files of `change`, each with the fingerprint of what `folder` holds of it now.
std::vector<PendingFile> PendingFiles(const fs::path& folder, const PreferencesChange& change) {
    std::vector<PendingFile> files{{kChangedFiles[0], change.preferences, {}, {}},
                                   {kChangedFiles[1], change.settings, {}, {}}};
    if (change.workingCopy) files.push_back({kChangedFiles[2], *change.workingCopy, {}, {}});
    for (PendingFile& f : files) {
        f.before = FileFingerprint(folder, f.name);
        f.digest = ContentDigest(f.content);
    }
    return files;
}

std::string PendingContent(const std::vector<PendingFile>& files) {
    std::string text = std::string(kPendingStoreHead) + "\r\n";
    for (const PendingFile& f : files) {
        text += std::string(f.name) + " " + std::to_string(f.content.size()) + " " + f.before.value_or("") + " " +
                f.digest.value_or("") + "\r\n";
    }
    text += "\r\n";
    for (const PendingFile& f : files) text += f.content;
    return text;
}

// A whole number of at most nine digits.
bool WholeNumber(std::string_view digits, std::size_t& value) {
    if (digits.empty() || digits.size() > 9) return false;
    value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

// The earlier layout of the pending-change file, under the same first line, as the builds before
// the working copy joined the change wrote it: one line with the byte counts of the preferences
// file's and the settings file's new contents ("1234 5678"), then the two contents. It says
// nothing of what the files held before; the build that wrote it completed or set aside its own
// pending change at its next start, so a file of that layout was left by a run stopped with
// nothing run since, and each of its files that does not hold the change yet is written.
std::optional<std::vector<PendingFile>> ParseEarlierPendingContent(const std::string& bytes, std::size_t at) {
    const std::size_t lineEnd = bytes.find("\r\n", at);
    if (lineEnd == std::string::npos) return std::nullopt;
    const std::string_view counts = std::string_view(bytes).substr(at, lineEnd - at);
    const std::size_t blank = counts.find(' ');
    std::size_t preferences = 0;
    std::size_t settings = 0;
    if (blank == std::string_view::npos || !WholeNumber(counts.substr(0, blank), preferences) ||
        !WholeNumber(counts.substr(blank + 1), settings)) {
        return std::nullopt;
    }
    const std::size_t start = lineEnd + 2;
    if (bytes.size() - start != preferences + settings) return std::nullopt;
    return std::vector<PendingFile>{
        {kChangedFiles[0], bytes.substr(start, preferences), std::nullopt, std::nullopt},
        {kChangedFiles[1], bytes.substr(start + preferences, settings), std::nullopt, std::nullopt}};
}

// The files of a pending-change file; nothing unless it is laid out exactly as PendingContent lays
// it out, or as the earlier layout above, to the last byte.
std::optional<std::vector<PendingFile>> ParsePendingContent(const std::string& bytes) {
    const std::string head = std::string(kPendingStoreHead) + "\r\n";
    if (bytes.compare(0, head.size(), head) != 0) return std::nullopt;
    if (auto earlier = ParseEarlierPendingContent(bytes, head.size())) return earlier;
    std::vector<PendingFile> files;
    std::vector<std::size_t> sizes;
    std::size_t at = head.size();
    for (;;) {
        const std::size_t lineEnd = bytes.find("\r\n", at);
        if (lineEnd == std::string::npos) return std::nullopt;
        const std::string_view line = std::string_view(bytes).substr(at, lineEnd - at);
        at = lineEnd + 2;
        if (line.empty()) break;
        // Each file in its place, named as written: "name count fingerprint digest", or without
        // the digest, as the build before wrote it.
        if (files.size() == std::size(kChangedFiles)) return std::nullopt;
        const std::string_view name = kChangedFiles[files.size()];
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        std::size_t size = 0;
        if (second == std::string_view::npos || line.substr(0, first) != name ||
            !WholeNumber(line.substr(first + 1, second - first - 1), size) || second + 1 == line.size()) {
            return std::nullopt;
        }
        const std::size_t third = line.find(' ', second + 1);
        std::optional<std::string> digest;
        if (third != std::string_view::npos) {
            if (third + 1 == line.size() || line.find(' ', third + 1) != std::string_view::npos) return std::nullopt;
            digest = std::string(line.substr(third + 1));
        }
        files.push_back({name, {}, std::string(line.substr(second + 1, third - second - 1)), std::move(digest)});
        sizes.push_back(size);
    }
    if (files.size() < kLeastChangedFiles) return std::nullopt;
    std::size_t total = 0;
    for (const std::size_t size : sizes) total += size;
    if (bytes.size() - at != total) return std::nullopt;
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i].content = bytes.substr(at, sizes[i]);
        at += sizes[i];
    }
    return files;
}

// What the reader of a settings or preferences file finds wrong with `bytes`, read whole into a
// scratch `target`: empty when it takes every item as written.
template <class Target>
std::string ItemsProblem(const std::vector<FileItem<Target>>& items, Target& target, const std::string& bytes) {
    if (bytes.size() > kLargestFileRead) return "it is too large (" + std::to_string(bytes.size()) + " bytes)";
    TextFileReader check(bytes);
    if (const std::size_t line = MisplacedItemLine(items, check); line != 0) {
        return "line " + std::to_string(line) + " should hold a whole number";
    }
    std::string problem;
    TextFileReader in(bytes);
    ReadItems(items, target, in, [&problem](const RunFault& fault) {
        if (problem.empty()) problem = fault.what();
    });
    return problem;
}

// Why the new content of `f` may not replace its file: it is not what was written (a digest that
// does not match), or its own reader does not take it whole, as a start would read it. Empty when
// it may.
std::string NewContentProblem(const PendingFile& f) {
    if (f.digest && ContentDigest(f.content) != *f.digest) return "it is not what was written";
    if (f.name == kPreferencesFileName) {
        UserPreferences scratch;
        return ItemsProblem(PreferencesFileItems(), scratch, f.content);
    }
    if (f.name == kSettingsFileName) {
        const auto scratch = std::make_unique<Model>();
        return ItemsProblem(SettingsFileItems(), *scratch, f.content);
    }
    if (f.content.size() > kLargestFileRead) return "it is too large (" + std::to_string(f.content.size()) + " bytes)";
    const SuspensionFileParse parse = ParseSuspensionFile(f.content);
    if (parse.ok) return {};
    std::string problem = parse.problem.empty() ? "it is not a Kestrova file" : parse.problem;
    if (problem.back() == '.') problem.pop_back();
    return problem;
}

// The names of the files of a pending change whose new content carries no digest ("pref and
// 3dconFig.DOD"); empty when every one does.
std::string UncheckedContents(const std::vector<PendingFile>& files) {
    std::vector<std::string_view> names;
    for (const PendingFile& f : files) {
        if (!f.digest) names.push_back(f.name);
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// Removes the pending-change file once the change is stored.
FsResult RemovePendingStore(const fs::path& folder) {
    const ResolvedPath resolved = ResolveRelative(folder, kPendingStoreName);
    if (!resolved) return {false, resolved.cause};
    return DeleteFile(resolved.path);
}

// The paths of the files `names` of `folder`, each on an indented line of its own.
std::string ListedFiles(const fs::path& folder, const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names) text += "\r     " + ShownPath(folder, name);
    return text;
}

}  // namespace

UnusableSettingsFile::UnusableSettingsFile(FaultCode code, const std::string& text, fs::path kept, bool rewritten)
    : RunFault(code, text), kept_(std::move(kept)), rewritten_(rewritten) {}

fs::path DataFilePath(const fs::path& folder, std::string_view name) {
    const ResolvedPath resolved = ResolveRelative(folder, name);
    if (!resolved) {
        throw RunFault(FaultCode::BadFileNameOrNumber,
                       std::string(FaultText(FaultCode::BadFileNameOrNumber)) + " (" + resolved.cause + ")");
    }
    return resolved.path;
}

FileReadResult ReadSettingsFile(Model& m, const fs::path& folder, const ReadFaultSink& onFault) {
    const KeptFile<Model> file{SettingsFileItems(), kSettingsFileName, "settings", FallBack::Defaults,
                               [](const Model& held, const fs::path& to) { WriteSettingsFile(held, to); }};
    return ReadKept(file, m, folder, onFault);
}

FileReadResult ReadPreferencesFile(UserPreferences& prefs, const fs::path& folder, const ReadFaultSink& onFault,
                                   FallBack fallBack) {
    const KeptFile<UserPreferences> file{
        PreferencesFileItems(), kPreferencesFileName, "preferences", fallBack,
        [](const UserPreferences& held, const fs::path& to) { SavePreferences(held, to, held.AlternateDataFolder); }};
    return ReadKept(file, prefs, folder, onFault);
}

std::string SettingsFileContent(const Model& m) {
    TextFileWriter out("unused");
    // The accessors only locate the items; writing reads them and changes nothing.
    WriteItems(SettingsFileItems(), const_cast<Model&>(m), out);
    return out.Contents();
}

std::string PreferencesFileContent(const UserPreferences& prefs, std::string_view dataFolderText) {
    UserPreferences filed = prefs;
    filed.AlternateDataFolder = std::string(dataFolderText);
    TextFileWriter out("unused");
    WriteItems(PreferencesFileItems(), filed, out);
    return out.Contents();
}

void WriteSettingsFile(const Model& m, const fs::path& folder) {
    WriteWholeFile(folder, kSettingsFileName, SettingsFileContent(m));
}

void WriteCleanExitMarker(const fs::path& folder) {
    TextFileWriter out(DataFilePath(folder, kCleanExitMarkerName));
    out.WriteLine(kCleanExitMarkerText);
    out.Commit();
}

bool CleanExitMarkerExists(const fs::path& folder) {
    const ResolvedPath resolved = ResolveRelative(folder, kCleanExitMarkerName);
    return resolved && FileExists(resolved.path);
}

void DeleteCleanExitMarker(const fs::path& folder) {
    const ResolvedPath resolved = ResolveRelative(folder, kCleanExitMarkerName);
    if (resolved && FileExists(resolved.path)) (void)DeleteFile(resolved.path);
}

void SaveConfiguration(const Model& m, const fs::path& folder, bool workingCopySaved) {
    // No marker may stand for this exit unless everything before it was written.
    DeleteCleanExitMarker(folder);
    WriteSettingsFile(m, folder);
    if (workingCopySaved) WriteCleanExitMarker(folder);
}

void SavePreferences(const UserPreferences& prefs, const fs::path& folder, std::string_view dataFolderText) {
    WriteWholeFile(folder, kPreferencesFileName, PreferencesFileContent(prefs, dataFolderText));
}

PreferencesChange PreferencesChangeOf(const Model& m, std::string_view dataFolderText,
                                      std::optional<std::string> workingCopy) {
    return {PreferencesFileContent(m.prefs, dataFolderText), SettingsFileContent(m), std::move(workingCopy)};
}

std::string PendingStoreContent(const fs::path& folder, const PreferencesChange& change) {
    return PendingContent(PendingFiles(folder, change));
}

PreferencesStoreResult StorePreferences(const fs::path& folder, const PreferencesChange& change) {
    using State = PreferencesStoreResult::State;
    const std::vector<PendingFile> files = PendingFiles(folder, change);
    const std::string pending = ShownPath(folder, kPendingStoreName);
    try {
        NamedWrite(folder, kPendingStoreName, PendingContent(files));
    } catch (const RunFault& fault) {
        return {State::NotStored, fault,
                std::string(fault.what()) + "\r\rThe Preferences were not stored: every file is as it was."};
    }
    for (const PendingFile& f : files) {
        try {
            NamedWrite(folder, f.name, f.content);
        } catch (const RunFault& fault) {
            // What is written stays, and so does the pending change: the next start completes it
            // in each file that still holds what it held before.
            return {State::Pending, fault,
                    std::string(fault.what()) + "\r\rThe change of the Preferences is kept in:\r\r     " + pending +
                        "\r\rThe next start stores it in each of its files that still holds what it held before "
                        "this change."};
        }
    }
    if (const FsResult removed = RemovePendingStore(folder); !removed) {
        return {State::NotRemoved, std::nullopt,
                "The change of the Preferences is stored, but this file could not be removed (" + removed.message +
                    "):\r\r     " + pending + "\r\rNothing in it is written over what is stored after this change."};
    }
    return {};
}

PendingStoreResult CompletePendingStore(const fs::path& folder) {
    using State = PendingStoreResult::State;
    fs::path path = folder / std::string(kPendingStoreName);
    std::string cause;
    std::vector<PendingFile> files;
    // A folder of that name is no change of the Preferences, unfinished or not (it cannot be read).
    const ResolvedPath resolved = ResolveRelative(folder, kPendingStoreName);
    const bool folderInPlace = resolved && FolderExists(resolved.path);
    try {
        path = DataFilePath(folder, kPendingStoreName);
        std::optional<std::vector<PendingFile>> read = ParsePendingContent(ReadFileBytes(path, kLargestPendingStore));
        if (read) {
            files = std::move(*read);
            // Nothing is written unless every new content is whole: a damaged one would replace a
            // good file with one its reader sets aside.
            for (const PendingFile& f : files) {
                if (const std::string problem = NewContentProblem(f); !problem.empty()) {
                    cause = "Damaged (its new content of " + std::string(f.name) + " cannot be used: " + problem +
                            "): " + path.string();
                    break;
                }
            }
            // A content without its digest may be damaged in a way its reader takes (a digit
            // changed): what cannot be checked whole replaces nothing.
            if (const std::string unchecked = UncheckedContents(files); cause.empty() && !unchecked.empty()) {
                cause = "Cannot be verified (nothing in it shows that its new content of " + unchecked +
                        " is what was written): " + path.string();
            }
        } else {
            cause = "Not a file this program wrote: " + path.string();
        }
    } catch (const RunFault& fault) {
        // Nothing pending.
        if (fault.code() == FaultCode::FileNotFound || fault.code() == FaultCode::PathNotFound) return {};
        cause = std::string(fault.what()) + ": " + path.string();
    }
    // The files that hold the change now, and those written since, which keep what they hold.
    std::vector<std::string_view> holding;
    std::vector<std::string_view> since;
    bool wrote = false;
    if (cause.empty()) {
        for (const PendingFile& f : files) {
            const std::string now = FileFingerprint(folder, f.name);
            // Only a file that holds something neither before nor after the change was written
            // since; one that is not there (or cannot be read) has nothing to keep.
            const bool absent = now == kNoFile || now == kUnreadableFile;
            if (now == ContentFingerprint(f.content)) {
                holding.push_back(f.name);
            } else if (f.before && now != *f.before && !absent) {
                since.push_back(f.name);
            } else {
                try {
                    NamedWrite(folder, f.name, f.content);
                } catch (const RunFault& fault) {
                    cause = fault.what();
                    break;
                }
                wrote = true;
                holding.push_back(f.name);
            }
        }
    }
    if (cause.empty()) {
        // Only a change that had to be written now was not stored whole: one that every file had
        // taken already was stored whole (only the pending file was left), and one that the run
        // after it stored over has nothing left to write; neither is worth a word.
        std::string text;
        if (wrote) {
            text =
                "A change of the Preferences was not stored whole (the program was stopped, or a file could not "
                "be written).  It is now stored in:\r" +
                ListedFiles(folder, holding);
            if (!since.empty()) {
                text += "\r\rThese files were written after the change, and keep what they hold:\r" +
                        ListedFiles(folder, since);
            }
        }
        if (const FsResult removed = RemovePendingStore(folder); !removed) {
            if (!text.empty()) text += "\r\r";
            text += "The pending change of the Preferences could not be removed (" + removed.message + "):\r\r     " +
                    path.string() + "\r\rNothing in it is written over what the files hold now.";
            return {State::Failed, text};
        }
        if (text.empty()) return {};
        return {State::Completed, text};
    }
    std::vector<std::string_view> names(std::begin(kChangedFiles), std::begin(kChangedFiles) + kLeastChangedFiles);
    if (files.size() > names.size()) names.push_back(kChangedFiles[2]);
    const std::string used =
        "The Preferences are used as these files hold them:\r" + ListedFiles(folder, names) + "\r\r";
    std::string text = folderInPlace
                           ? "A folder stands where the program keeps a change of the Preferences until every file "
                             "of it is written:\r\r     " +
                                 path.string() + "\r\rIt is not a change of the Preferences.  " + used
                           : "A change of the Preferences was not stored whole (the program was stopped, or a file "
                             "could not be written), and it cannot be completed.\r" +
                                 cause + "\r\r" + used;
    const SetAsideResult aside = SetAsideEntry(path.parent_path(), path.filename().string(), kSetAsideSuffix);
    const char* what = folderInPlace ? "The folder" : "The unfinished change";
    if (aside) {
        text += std::string(what) + " is kept as " + aside.kept.string() + ".";
    } else {
        text += std::string(what) + " could not be set aside (" + aside.message + ").";
    }
    return {State::Failed, text};
}

bool IsFirstStart(const fs::path& folder) {
    for (const std::string_view name : {kSettingsFileName, kPreferencesFileName}) {
        const ResolvedPath resolved = ResolveRelative(folder, name);
        if (!resolved || FileExists(resolved.path)) return false;
    }
    return true;
}

}  // namespace kv
