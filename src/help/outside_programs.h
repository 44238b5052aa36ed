#pragma once
// Documents shown in programs outside Kestrova: a text document in the desktop's text viewer, a
// text file of the data folder (the definitions list, the curve fit), a web page in the browser,
// and a manual in a PDF reader. Each tells the person first how to come back, then hands the
// document over and returns at once; nothing waits for the outside program.
//
// Where the desktop has no program for a text file, the file is shown in the program's own text
// viewer instead (no notice about coming back). Where nothing can show a document, the message
// says what is missing and names the file (or the address) so that it can be opened otherwise.
//
// A document or address goes to the desktop's handler for its kind as one argument. A PDF reader
// is a program file: one from the known places, or one found by the drive search, is remembered
// in `PdfReaderPath`; it is started only when it is an executable regular file, directly, with the
// manual as its one argument (never through a command shell).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/host.h"

namespace kv {

inline constexpr const char* kNoViewerFound = "An appropriate viewer was not found on your system.";
// Where a PDF reader is looked for before anyone is asked, in this order.
inline const std::vector<std::string> kKnownPdfReaders = {
    "/usr/bin/evince", "/usr/bin/okular",  "/usr/bin/atril", "/usr/bin/qpdfview",
    "/usr/bin/mupdf",  "/usr/bin/zathura", "/usr/bin/xpdf",
};
// The page from which a free PDF reader can be had.
inline constexpr const char* kPdfReaderDownloadPage = "https://www.tolvanes.com/pdf-reader";

struct OutsideProgramLinks {
    // The drive search `frmSeek` shown modally for `SeekFileName` (which it answers in place).
    std::function<void()> ShowDriveSearch;
    // The program's own text viewer with a text under a caption.
    std::function<void(const std::string& text, const std::string& caption)> ShowText;
};

// The text of a text file as the text viewer shows it: its lines joined by CR LF. False when the
// file cannot be read.
bool ReadTextForViewer(const std::filesystem::path& path, std::string& text);
// The message when nothing can show a document: kNoViewerFound, then the file's full path.
std::string NoViewerMessage(const std::string& document);

class OutsidePrograms {
  public:
    // `dataFolder` holds the files the program writes (the definitions list, the curve fit);
    // `installFolder` the manuals (TEXT\<name>.pdf). `knownReaders` are the places looked at first.
    OutsidePrograms(Model& model, Host& host, std::filesystem::path dataFolder, std::filesystem::path installFolder,
                    OutsideProgramLinks links = {}, std::vector<std::string> knownReaders = kKnownPdfReaders);

    // "When you are finished viewing the <name> document, ..." and then the document in the
    // desktop's text viewer; without one, in the program's own viewer.
    void ShowTextDocument(const std::string& path, const std::string& name);
    // A file of the data folder; the two notices only on the first call of a run in which the
    // desktop has a viewer for it; without one, the program's own viewer shows it.
    void ShowHelpDocument(const std::string& fileName);
    // The address in the desktop's browser, unchanged; `siteName` names it in the notice. Without
    // a browser, a message names the address.
    void ShowWebSite(const std::string& address, const std::string& siteName);
    // The manual TEXT\<baseName>.pdf of the installation in a PDF reader: one of the known
    // readers, else the one the person picks and the drive search finds. When none is found, the
    // offer to download one names the manual's file.
    void ShowUserManual(const std::string& baseName);

    // The manual's path for a base name (found without regard to case; the expected place when
    // there is none).
    std::string ManualPath(const std::string& baseName) const;

    OutsideProgramLinks& Links() { return links_; }

  private:
    bool StartReader(const std::string& document);
    // A text file in the program's own viewer, captioned with `caption`; else the message that
    // names it.
    void ShowInOwnViewer(const std::string& document, const std::string& caption);

    Model& m_;
    Host& host_;
    std::filesystem::path dataFolder_;
    std::filesystem::path installFolder_;
    OutsideProgramLinks links_;
    std::vector<std::string> knownReaders_;
    bool helpDocumentNoticesShown_ = false;
};

// Whether `path` names an executable regular file (after following links).
bool IsExecutableFile(const std::string& path);

}  // namespace kv
