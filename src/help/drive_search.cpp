/*
 * Walks a folder tree for every file whose name matches SeekFileName, ignoring case, and runs the
 * search window around that walk. DefaultSearchPlaces fills the drive box, and Search clears the
 * list and starts SearchDrive. SearchDrive recurses, adds each hit through AddHit, and checks
 * seekActive_ after letting events run, which is how CancelOrHalt stops it. Search ends with a
 * message, with the single hit's path in SeekFileName, or with the list left open for ChooseHit.
 */
#include "help/drive_search.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/conv.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The longest folder text the progress line shows.
constexpr std::size_t kShownPathLength = 40;

// Only these exact paths match, as the walk reaches them from the root.
bool IsPseudoFileSystem(const fs::path& folder) {
    const std::string p = folder.string();
    return p == "/proc" || p == "/sys" || p == "/dev";
}

// Appends each sub-folder of parent that is not a symbolic link, in name order; a missing parent
// adds nothing.
void AddMountsUnder(const fs::path& parent, std::vector<std::string>& out) {
    std::error_code ec;
    if (!fs::is_directory(parent, ec)) return;
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(parent, fs::directory_options::skip_permission_denied, ec)) {
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
}

}  // namespace

std::string NotFoundMessage(const std::string& fileName, const std::string& drive) {
    return "No file named " + fileName + " was found in " + drive +
           " or in any folder under it.  Possible reasons include:\r\r    -  The program it belongs to is not "
           "installed on this computer.\r\r    -  It is on another disk drive, or in a place outside " +
           drive + ".";
}

std::vector<std::string> DefaultSearchPlaces() {
    std::vector<std::string> places{"/"};
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') places.emplace_back(home);
    const char* user = std::getenv("USER");
    // A user name that holds '/' is skipped, so the media paths stay under /media and /run/media.
    if (user != nullptr && *user != '\0' && std::string(user).find('/') == std::string::npos) {
        AddMountsUnder(fs::path("/media") / user, places);
        AddMountsUnder(fs::path("/run/media") / user, places);
    }
    AddMountsUnder("/mnt", places);
    return places;
}

DriveSearch::DriveSearch(Model& model, Host& host, FrmSeek& form, std::vector<std::string> places)
    : m_(model), host_(host), form_(form), places_(std::move(places)) {
    form_.OnLoad = [this] { Form_Load(); };
    form_.Command1[0].OnClick = [this] { Search(); };
    form_.Command1[1].OnClick = [this] { CancelOrHalt(); };
    form_.List1.OnDblClick = [this] { ChooseHit(); };
}

void DriveSearch::Show() {
    form_.Unload();
    form_.Show(ShowMode::Modal);
}

void DriveSearch::Form_Load() {
    form_.Label1.Caption = "";
    form_.List1.Clear();
    form_.Frame3D1.Visible = false;
    form_.Command1[0].Enabled = true;
    // Each load starts with no walk running and no hits.
    seekActive_ = 0;
    hits_ = 0;
    form_.Drive1.SetDrives(places_);
    form_.Label2.Caption =
        "Select Drive to Search for " + m_.session.SeekFileName + "\rThen click on the Search Button";
}

std::string DriveSearch::LabelText() const { return Str(hits_) + " Occurances Found of " + m_.session.SeekFileName; }

void DriveSearch::AddHit(const std::string& path) {
    form_.List1.AddItem(path);
    ++hits_;
    form_.Label1.Caption = LabelText();
}

bool DriveSearch::SearchDrive(const fs::path& folder) {
    // Marks a walk as running; CancelOrHalt sets it back to 0, which the check after DoEvents
    // sees.
    seekActive_ = -1;
    // The folder being walked, shown as the walk goes (the end of a long path, on one line).
    std::string shown = folder.string();
    // A path over 40 characters keeps its last 37 after "...", so a 50-character path shows its
    // characters 14 to 50.
    if (shown.size() > kShownPathLength) shown = "..." + shown.substr(shown.size() - (kShownPathLength - 3));
    form_.Label2.Caption = "Searching for " + m_.session.SeekFileName + " in:\r" + shown;
    host_.DoEvents();
    if (seekActive_ == 0) return false;

    std::error_code ec;
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    // A folder that cannot be opened, or an error part-way through, ends the listing with whatever
    // was gathered so far.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code kind;
        if (entry.is_symlink(kind)) continue;  // never followed: no loops, no other drives
        if (entry.is_directory(kind)) {
            if (!IsPseudoFileSystem(entry.path())) folders.push_back(entry.path());
        } else {
            files.push_back(entry.path());
        }
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    // Sub-folders are walked in reverse name order before the folder's own files. Under a folder
    // holding sub-folders b and c and the file x, c is walked, then b, then x is checked. A false
    // from any of them unwinds the whole walk.
    for (auto sub = folders.rbegin(); sub != folders.rend(); ++sub) {
        if (!SearchDrive(*sub)) return false;
    }
    const std::string wanted = LCase(m_.session.SeekFileName);
    for (const fs::path& file : files) {
        if (LCase(file.filename().string()) != wanted) continue;
        // Reaching 32000 list entries stops the walk with a message, and listFull_ tells Search
        // that this was not a halt.
        if (form_.List1.ListCount() >= kMostSeekHits) {
            host_.MsgBox("Too many entries found to display in listbox.");
            listFull_ = true;
            return false;
        }
        AddHit(file.string());
    }
    return true;
}

void DriveSearch::Search() {
    // A second Search while a walk runs is ignored.
    if (seekActive_ != 0) return;
    Session& s = m_.session;
    form_.Label1.Caption = "";
    form_.List1.Clear();
    hits_ = 0;
    listFull_ = false;
    form_.Label2.Caption = "Select Drive to Search for " + s.SeekFileName + "\rThen click on the Search Button";
    form_.Command1[0].Enabled = false;
    const std::string drive = form_.Drive1.Drive;
    // Halted: the person stopped the walk before it had looked everywhere.
    bool halted = false;
    // With no name to look for, no walk runs; an empty drive box walks from the root.
    if (!s.SeekFileName.empty()) halted = !SearchDrive(fs::path(drive.empty() ? "/" : drive)) && !listFull_;
    seekActive_ = 0;
    form_.Command1[0].Enabled = true;
    form_.Label2.Caption = "Select Drive to Search for " + s.SeekFileName + "\rThen click on the Search Button";

    // Only a walk that ended early with nothing found gets the halted message; a full list always
    // has hits.
    if (hits_ == 0 && halted) {
        // Nothing can be said of the folders the walk never reached.
        host_.MsgBox("No file named " + s.SeekFileName + " was found before the search was halted.");
    } else if (hits_ == 0) {
        host_.MsgBox(NotFoundMessage(s.SeekFileName, drive));
    } else if (hits_ == 1) {
        // A single hit is taken at once as the answer, its full path replacing the bare name.
        s.SeekFileName = form_.List1.List(0);
        form_.Unload();
    } else {
        form_.Frame3D1.Visible = true;
        form_.Label3.Caption = "Double click on the occurance of " + s.SeekFileName + " you want to use to choose it.";
    }
}

void DriveSearch::CancelOrHalt() {
    if (seekActive_ != 0) {
        const MsgAnswer halt = host_.MsgBox("Halt searching for file ?", MsgButtons::YesNo, MsgIcon::None,
                                            "                   Halt ?                    ");
        // Yes clears seekActive_, and the running SearchDrive then returns false after its
        // DoEvents.
        if (halt == MsgAnswer::Yes) seekActive_ = 0;
        return;
    }
    // Outside a walk the button cancels, leaving SeekFileName empty as the answer.
    m_.session.SeekFileName = "";
    form_.Unload();
}

void DriveSearch::ChooseHit() {
    const int i = form_.List1.ListIndex;
    // Nothing is chosen when no row is selected.
    if (i < 0 || i >= form_.List1.ListCount()) return;
    m_.session.SeekFileName = form_.List1.List(i);
    form_.Unload();
}

}  // namespace kv
