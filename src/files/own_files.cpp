/*
 * Builds one fixed table of the program's own data-folder files and tells what any name in that
 * folder is to the program. OwnFiles builds the table on its first call, and OwnFileOf indexes it
 * by the enum's value, so the rows must stay in the enum's order. MatchOwnFile first looks for an
 * exact name with ASCII case ignored, then for a set-aside copy of a row that allows one, then for
 * a temporary file name. The match it returns answers What and PersonMayTake.
 */
#include "files/own_files.h"

#include <cctype>

#include "files/file_names.h"
#include "files/settings_file.h"
#include "files/settings_schema.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The rows must follow the order of OwnFile, because OwnFileOf indexes this vector by the enum's
// value. The last two fields are personMayTake and setAside. personMayTake is false in every row,
// so a write on a name a person gave may replace none of these files.
std::vector<OwnFileEntry> BuildOwnFiles() {
    // Writer texts shared by several rows, so that rows with the same writer read alike in a
    // refusal.
    constexpr std::string_view kPreferencesWindow = "the Preferences window's OK";
    constexpr std::string_view kVehicleSpecs = "the Vehicle Specs window";
    constexpr std::string_view kFileDialogs = "the file dialogs";
    return {
        {OwnFile::Settings, kSettingsFileName, "its settings", "every exit and the Preferences window's OK", false,
         true},
        {OwnFile::Preferences, kPreferencesFileName, "its preferences", kPreferencesWindow, false, true},
        {OwnFile::PendingChange, kPendingStoreName, "a change of its preferences under way", kPreferencesWindow, false,
         true},
        {OwnFile::WorkingCopy, kWorkingCopyName, "its working copy of the Suspension on screen",
         "every change of the Suspension", false, true},
        {OwnFile::CleanExitMarker, kCleanExitMarkerName, "the mark of a clean exit", "every exit", false, false},
        {OwnFile::DialogSettings, kDialogSettingsFileName, "what its file dialogs remember", kFileDialogs, false, true},
        {OwnFile::DialogSettingsLock, "QtProject.conf.lock", "the lock of what its file dialogs remember", kFileDialogs,
         false, false},
        {OwnFile::CurveFit, "CurveFit.txt", "the coefficients of the graph's curve fits",
         "the graph window's 2nd Order Coefficients", false, false},
        {OwnFile::Definitions, "HelpDef.txt", "the list of the main screen's definitions",
         "List Definitions for Main Screen Input/Output", false, false},
        {OwnFile::ChassisList, "chassis.dod", "the chassis numbers used before", kVehicleSpecs, false, false},
        {OwnFile::CustomerList, "customer.dod", "the customers used before", kVehicleSpecs, false, false},
        {OwnFile::HandOff, "TLW-KVF.dod", "the vehicle the data logger hands over", "the data logger", false, false},
        {OwnFile::HandBack, "TLW-KVF-VEH.dod", "the vehicle handed back to the data logger",
         "the exit of a data-logger start", false, false},
    };
}

// Lowers only 'A' to 'Z'. Every other byte, non-ASCII included, passes unchanged, so the result
// never depends on the current locale.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lengths must match first: "PREF" and "pref" match, but "pref" and "pref.pending" do not.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Whether `name` is `own` followed by the set-aside suffix, and by nothing or a number from 2 on
// (as SetAsideEntry names its copies).
bool IsSetAsideCopyOf(std::string_view name, std::string_view own) {
    const std::string_view suffix = kSetAsideSuffix;
    // A name too short to hold both parts is rejected before any substr can return a shortened
    // piece.
    if (name.size() < own.size() + suffix.size()) return false;
    if (!SameNameIgnoringCase(name.substr(0, own.size()), own)) return false;
    name.remove_prefix(own.size());
    if (!SameNameIgnoringCase(name.substr(0, suffix.size()), suffix)) return false;
    name.remove_prefix(suffix.size());
    // The suffix alone, with no number, names the first copy.
    if (name.empty()) return true;
    // Only a number without a leading zero is accepted. With own "pref" and suffix S, "prefS2" and
    // "prefS12" match, while "prefS0" and "prefS02" do not.
    if (name.front() < '1' || name.front() > '9') return false;
    for (const char c : name) {
        // The cast to unsigned char keeps bytes above 0x7F from reaching isdigit as negative
        // values.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

}  // namespace

const std::vector<OwnFileEntry>& OwnFiles() {
    // A function-local static is built once, on the first call, and then lives for the whole run.
    // The entry pointers that MatchOwnFile hands out therefore stay valid.
    static const std::vector<OwnFileEntry> files = BuildOwnFiles();
    return files;
}

// There is no bounds check: `file` must be one of the enum's listed values, and the table must
// keep the enum's order.
const OwnFileEntry& OwnFileOf(OwnFile file) { return OwnFiles()[static_cast<std::size_t>(file)]; }

fs::path OwnFilePath(const fs::path& dataFolder, OwnFile file) {
    const std::string_view name = OwnFileOf(file).name;
    // When ResolveRelative finds an entry of that name, that entry is used. Otherwise the name is
    // joined as written, which is where a write would create it.
    const ResolvedPath resolved = ResolveRelative(dataFolder, name);
    return resolved ? resolved.path : dataFolder / std::string(name);
}

std::string OwnFileMatch::What() const {
    // Without an entry, the name is either a temporary replacement or none of the program's files,
    // and then the text is empty.
    if (entry == nullptr) return temporary ? "a replacement under way" : std::string();
    const std::string what = std::string(entry->what) + ", written by " + std::string(entry->writer);
    // For a set-aside copy of the Preferences row this gives "a copy of its preferences, written
    // by the Preferences window's OK, set aside as unusable".
    return setAsideCopy ? "a copy of " + what + ", set aside as unusable" : what;
}

OwnFileMatch MatchOwnFile(std::string_view name) {
    OwnFileMatch match;
    // Exact names are tried over the whole table before any copy test, so a listed name is never
    // reported as a set-aside copy.
    for (const OwnFileEntry& own : OwnFiles()) {
        if (SameNameIgnoringCase(name, own.name)) {
            match.entry = &own;
            return match;
        }
    }
    for (const OwnFileEntry& own : OwnFiles()) {
        // Only rows with setAside own copies, so a name shaped like a copy of CurveFit.txt falls
        // through to the temporary test.
        if (own.setAside && IsSetAsideCopyOf(name, own.name)) {
            match.entry = &own;
            match.setAsideCopy = true;
            return match;
        }
    }
    // This is reached only when neither loop matched, so a match never has both an entry and
    // temporary set.
    match.temporary = IsTemporaryFileName(name);
    return match;
}

}  // namespace kv
