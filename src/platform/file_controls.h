#pragma once
// The drive, folder and file lists. Their items come from the file system: the folder list holds
// the full paths of the sub-folders of its Path, the file list the names of the files of its Path
// that match its Pattern; both sorted by name without regard to letter case, hidden entries (names
// starting with ".") left out. Setting Path to a folder that does not exist is Path not found.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/list_controls.h"

namespace kv {

// The drives: on this system the root folder ("/") unless the GUI gives others.
class DriveListBox : public ListControl {
  public:
    DriveListBox(Control& container, std::string name, int index = -1);

    // The chosen drive, one of the items (Invalid procedure call otherwise); a change raises Change.
    Property<std::string> Drive{this, "Drive", ""};
    std::function<void()> OnChange;

    void SetDrives(const std::vector<std::string>& drives);

  private:
    void ListIndexStored() override;
};

class DirListBox : public ListControl {
  public:
    DirListBox(Control& container, std::string name, int index = -1);

    // The folder whose sub-folders are listed; setting it lists them again and raises Change.
    Property<std::string> Path{this, "Path", ""};
    std::function<void()> OnChange;

    // Lists the sub-folders again.
    void Refresh();
};

class FileListBox : public ListControl {
  public:
    FileListBox(Control& container, std::string name, int index = -1);

    Property<std::string> Path{this, "Path", ""};
    // Wildcards "*" and "?", letter case ignored, several patterns separated by ";"; "*.*" matches
    // every name.
    Property<std::string> Pattern{this, "Pattern", "*.*"};

    // The chosen file's name.
    std::string FileName() const { return List(ListIndex); }
    void Refresh();
};

// Whether a file name matches one wildcard pattern, as the file list matches them.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace kv
