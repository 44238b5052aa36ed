#pragma once
// The files Kestrova keeps in its data folder under names of its own: each with its name, what it
// holds and what writes it, and whether a write on a name a person gave may take it. The one list
// that the decision on such a write (write_targets.h) and every writer of one of these files read:
// a writer takes its file's path from here, so that the name the decision refuses is the name the
// program writes.
//
// Besides the files listed, a copy of one of them set aside as unusable (its name followed by
// kSetAsideSuffix, or by the suffix and 2, 3, ...) and a replacement under way (a temporary file of
// TextFileWriter) are the program's too, and taken by a person's write no more than the file itself.
// Names are matched without regard to ASCII letter case, as the program finds its own files.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The file in the data folder where the toolkit keeps what its file dialogs remember (the last
// folder, the view); the start points the toolkit's settings there.
inline constexpr const char* kDialogSettingsFileName = "QtProject.conf";

enum class OwnFile {
    Settings,            // 3dconFig.DOD
    Preferences,         // pref
    PendingChange,       // pref.pending
    WorkingCopy,         // 3dcURDAT.DOD
    CleanExitMarker,     // ~~ok~~.dod
    DialogSettings,      // QtProject.conf
    DialogSettingsLock,  // QtProject.conf.lock
    CurveFit,            // CurveFit.txt
    Definitions,         // HelpDef.txt
    ChassisList,         // chassis.dod
    CustomerList,        // customer.dod
    HandOff,             // TLW-KVF.dod
    HandBack,            // TLW-KVF-VEH.dod
};

struct OwnFileEntry {
    OwnFile file;
    std::string_view name;    // in the data folder
    std::string_view what;    // what it holds, as a refusal names it ("its preferences")
    std::string_view writer;  // what writes it ("the Preferences window")
    bool personMayTake;       // whether a write on a name a person gave may replace it
    bool setAside;            // whether a copy that cannot be used is set aside beside it
};

// Every file of the list, in the order above.
const std::vector<OwnFileEntry>& OwnFiles();
const OwnFileEntry& OwnFileOf(OwnFile file);

// The path of `file` in `dataFolder` as the program reaches it: the entry of that name when there
// is one, letter case aside, else the name as written (where a write creates it).
std::filesystem::path OwnFilePath(const std::filesystem::path& dataFolder, OwnFile file);

// What a name in the data folder is to the program: one of its own files, a copy of one set aside,
// a replacement under way, or none of these (`entry` null and not `temporary`).
struct OwnFileMatch {
    const OwnFileEntry* entry = nullptr;
    bool setAsideCopy = false;
    bool temporary = false;
    explicit operator bool() const noexcept { return entry != nullptr || temporary; }
    // Whether a write on a name a person gave may replace it (true for none of these).
    bool PersonMayTake() const noexcept { return !temporary && (entry == nullptr || entry->personMayTake); }
    // What it is, in whole words ("its preferences, written by the Preferences window").
    std::string What() const;
};
OwnFileMatch MatchOwnFile(std::string_view name);

}  // namespace kv
