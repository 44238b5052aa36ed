/*
 * Keeps the drive, folder and file list controls in step with the file system. Setting a Path or
 * Pattern clears the list and fills it again from the folder-listing helpers, with dot-names
 * skipped. Path setters first check that the folder exists and raise Path not found when it does
 * not. The drive list ties Drive to ListIndex, and the file list filters file names through
 * MatchesPattern, one ';'-separated pattern at a time.
 */
#include "platform/file_controls.h"

#include <cctype>

#include "platform/folders.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A '?' or an equal letter (case ignored) uses up one character on each side. A '*' records its
// place and the name position, and on a mismatch the match goes back to just after the last '*',
// which then takes one more character. With name "ab.txt" and pattern "*.txt", the star takes "a"
// and then "b" before ".txt" matches. With no '*' seen, the first mismatch returns false.
bool Match(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with backtracking to the last "*".
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left over at the end match nothing, so "abc" matches "abc*". Any other pattern
    // character left means the name ran out first.
    return p == pattern.size();
}

bool Hidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

void CheckFolder(const std::string& path) {
    if (path.empty() || !FolderExists(path)) throw RunFault(FaultCode::PathNotFound);
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // "*.*" is taken to match every name, including names without a dot, which the matcher alone
    // would reject because it needs a literal '.'.
    if (pattern == "*.*" || pattern == "*") return true;
    return Match(name, pattern);
}

DriveListBox::DriveListBox(Control& container, std::string name, int index)
    : ListControl(container, ControlKind::DriveListBox, std::move(name), index) {
    // 315 is the drive list's starting height.
    Height.Store(315);
    // Setting Drive looks the text up among the items, with letter case counting, and selects that
    // item through ListIndex. A text that is no item raises Invalid procedure call and changes
    // nothing.
    Drive.Intercept([this](std::string v) {
        for (int i = 0; i < ListCount(); ++i) {
            if (List(i) == v) {
                ListIndex = i;
                return;
            }
        }
        throw RunFault(FaultCode::InvalidCall);
    });
    // The list starts with the root folder as its only drive.
    SetDrives({"/"});
}

void DriveListBox::SetDrives(const std::vector<std::string>& drives) {
    Clear();
    for (const std::string& d : drives) AddItem(d);
    if (ListCount() > 0) {
        // When there is at least one drive, the first one is chosen. With an empty list, Drive
        // keeps its old text.
        ListIndex.Store(0);
        Drive.Store(List(0));
    }
}

void DriveListBox::ListIndexStored() {
    // A ListIndex below 0 (nothing chosen) changes nothing. Change is raised only when Drive.Store
    // reports a new text, so choosing the drive already in Drive raises nothing.
    if (ListIndex >= 0 && Drive.Store(List(ListIndex))) Raise(OnChange);
}

DirListBox::DirListBox(Control& container, std::string name, int index)
    : ListControl(container, ControlKind::DirListBox, std::move(name), index) {
    Path.Intercept([this](std::string v) {
        // The folder is checked before anything is stored, so a missing folder leaves both Path
        // and the items as they were. The items are listed again even for the same path, but
        // Change is raised only for a new one.
        CheckFolder(v);
        const bool changed = Path.Store(std::move(v));
        Refresh();
        if (changed) Raise(OnChange);
    });
}

void DirListBox::Refresh() {
    Clear();
    // An empty Path lists nothing.
    if (Path().empty()) return;
    const std::filesystem::path folder(Path());
    for (const std::string& sub : ListSubFolders(folder)) {
        // Items are full paths joined with '/': Path "/home" and sub-folder "docs" give
        // "/home/docs".
        if (!Hidden(sub)) AddItem((folder / sub).generic_string());
    }
}

FileListBox::FileListBox(Control& container, std::string name, int index)
    : ListControl(container, ControlKind::FileListBox, std::move(name), index) {
    Path.Intercept([this](std::string v) {
        // Unlike the folder list, this one raises no event. Pattern accepts any text unchecked.
        CheckFolder(v);
        Path.Store(std::move(v));
        Refresh();
    });
    Pattern.Intercept([this](std::string v) {
        Pattern.Store(std::move(v));
        Refresh();
    });
}

void FileListBox::Refresh() {
    Clear();
    if (Path().empty()) return;
    for (const std::string& file : ListFiles(Path())) {
        if (Hidden(file)) continue;
        // The pattern text is split again for each file, starting from its full text.
        std::string_view patterns = Pattern();
        bool match = false;
        while (!match) {
            const auto semi = patterns.find(';');
            std::string_view one = patterns.substr(0, semi);
            while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
            while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
            // Each piece between ';' has its spaces trimmed and is skipped when empty, so "*.txt;
            // *.doc;" acts as two patterns. The first match ends the loop.
            if (!one.empty() && MatchesPattern(file, one)) match = true;
            // The piece after the last ';' ends the loop. An empty Pattern therefore matches no
            // file.
            if (semi == std::string_view::npos) break;
            patterns.remove_prefix(semi + 1);
        }
        if (match) AddItem(file);
    }
}

}  // namespace kv
