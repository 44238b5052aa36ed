#pragma once
// The drive search over `FrmSeek`: finds a program file by name on a whole drive (here a mounted
// file system or a folder the person picks), lists every place it lies, and hands the chosen full
// path back in `SeekFileName`.
//
// The walk takes each folder's sub-folders in reverse name order, each completely, before the
// folder's own matching files, and lets pending events run once a folder so that Cancel/Halt is
// served. It never follows a symbolic link, never enters the kernel's pseudo file systems (/proc,
// /sys, /dev), and passes over folders it may not read. Search is disabled while a walk runs, and a
// new search starts with an empty list.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/frm_seek.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

// The most hits the list shows.
inline constexpr int kMostSeekHits = 32000;

// The places offered in the drive box: the root, the home folder, and the removable media mounted
// under /media, /run/media and /mnt.
std::vector<std::string> DefaultSearchPlaces();
// What a search that found nothing says: the file it looked for and where.
std::string NotFoundMessage(const std::string& fileName, const std::string& drive);

class DriveSearch {
  public:
    // Everything given outlives the search. `places` fill the drive box (the first is chosen).
    DriveSearch(Model& model, Host& host, FrmSeek& form, std::vector<std::string> places = DefaultSearchPlaces());
    DriveSearch(const DriveSearch&) = delete;
    DriveSearch& operator=(const DriveSearch&) = delete;

    // Loads the window for `SeekFileName` and shows it modally; `SeekFileName` holds the answer
    // when it returns.
    void Show();

    void Form_Load();
    void Search();
    void CancelOrHalt();
    void ChooseHit();

    bool Walking() const { return seekActive_ != 0; }
    int HitCount() const { return hits_; }

  private:
    // False when the walk was stopped (halted, or the list is full).
    bool SearchDrive(const std::filesystem::path& folder);
    void AddHit(const std::string& path);
    std::string LabelText() const;

    Model& m_;
    Host& host_;
    FrmSeek& form_;
    std::vector<std::string> places_;
    std::int16_t seekActive_ = 0;
    int hits_ = 0;
    bool listFull_ = false;
};

}  // namespace kv
