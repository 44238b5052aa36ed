/*
 * Hands documents to outside programs through the Host: text and data-folder files go to the
 * desktop's viewer, addresses to its browser, and manuals to a PDF reader that is located,
 * remembered in the session and started directly. Each public method first tells the person how to
 * return, then opens the document without waiting. Where the desktop has no handler, or opening
 * fails, text documents fall back to the ShowText link and then to a message naming the file.
 */
#include "help/outside_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The name the notices give the program when they tell the person how to return to it.
constexpr const char* kProgramName = "Kestrova";

// A search result is a full path; the bare name or "" means nothing was chosen.
bool IsFullPath(const std::string& seek) { return !seek.empty() && seek.front() == '/'; }

// Sets the busy pointer for as long as it lives, so every return from ShowUserManual, even from
// inside its loops, clears it again.
class BusyPointer {
  public:
    explicit BusyPointer(Host& host) : host_(host) { host_.SetBusy(true); }
    ~BusyPointer() { host_.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    Host& host_;
};

}  // namespace

bool ReadTextForViewer(const fs::path& path, std::string& text) {
    TextFileReader file;
    // A failure to open returns false before `text` is touched. A read failure later keeps the
    // lines read so far and still returns true.
    try {
        // A document the program wrote into the data folder: not a file of the installation.
        file = TextFileReader::Open(path, kLargestInstallFileRead);
    } catch (const RunFault&) {
        return false;
    }
    text.clear();
    try {
        std::string line;
        // Lines are joined without a trailing break: "a" and "b" give "a\r\nb".
        for (bool first = true; file.LineInput(line); first = false) text += (first ? "" : "\r\n") + line;
    } catch (const RunFault&) {
        // What was read so far is shown.
    }
    return true;
}

std::string NoViewerMessage(const std::string& document) {
    return std::string(kNoViewerFound) + "\r\rThe document is the file:\r\r" + document;
}

bool IsExecutableFile(const std::string& path) {
    // Only absolute paths count, so the bare program name that an unanswered search leaves behind
    // is refused. stat follows links, and access checks execute permission for the running user.
    if (path.empty() || path.front() != '/') return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::access(path.c_str(), X_OK) == 0;
}

OutsidePrograms::OutsidePrograms(Model& model, Host& host, fs::path dataFolder, fs::path installFolder,
                                 OutsideProgramLinks links, std::vector<std::string> knownReaders)
    : m_(model),
      host_(host),
      dataFolder_(std::move(dataFolder)),
      installFolder_(std::move(installFolder)),
      links_(std::move(links)),
      knownReaders_(std::move(knownReaders)) {}

void OutsidePrograms::ShowInOwnViewer(const std::string& document, const std::string& caption) {
    std::string text;
    // Without a ShowText link, or when the file cannot be opened, the message naming the file is
    // shown instead.
    if (links_.ShowText && ReadTextForViewer(document, text)) {
        links_.ShowText(text, caption);
        return;
    }
    host_.MsgBox(NoViewerMessage(document));
}

void OutsidePrograms::ShowTextDocument(const std::string& path, const std::string& name) {
    if (!host_.HasViewerFor(path)) {
        ShowInOwnViewer(path, name);
        return;
    }
    host_.MsgBox("When you are finished viewing the " + name +
                 " document, click on the [X] box in the upper right corner to return to the " + kProgramName + ".");
    if (!host_.OpenDocument(path)) ShowInOwnViewer(path, name);
}

void OutsidePrograms::ShowHelpDocument(const std::string& fileName) {
    const std::string document = (dataFolder_ / fileName).string();
    if (!host_.HasViewerFor(document)) {
        ShowInOwnViewer(document, fileName);
        return;
    }
    // The flag is set before the notices, so they appear once per object even when opening the
    // document then fails.
    if (!helpDocumentNoticesShown_) {
        helpDocumentNoticesShown_ = true;
        host_.MsgBox(std::string("When you are finished viewing the Help document, click on the [X] box in the upper "
                                 "right corner to return to the ") +
                     kProgramName + ".");
        host_.MsgBox("Path:\r\r" + document);
    }
    if (!host_.OpenDocument(document)) ShowInOwnViewer(document, fileName);
}

void OutsidePrograms::ShowWebSite(const std::string& address, const std::string& siteName) {
    if (host_.HasViewerFor(address)) {
        host_.MsgBox("When you are finished viewing the '" + siteName +
                     "' web site, click on the [X] box in the upper right corner to return to the " + kProgramName +
                     ".");
        // There is no fallback to the program's own viewer here. A missing handler and a failed
        // open both end in the message that names the address.
        if (host_.OpenDocument(address)) return;
    }
    host_.MsgBox("We could not locate a web browser on your computer.  Use your normal web browser and visit:\r\r    " +
                 address + "\r\rTo see any info on recent updates on this and other Tolvanes products.");
}

std::string OutsidePrograms::ManualPath(const std::string& baseName) const {
    const ResolvedPath resolved = ResolveRelative(installFolder_, "TEXT\\" + baseName + ".pdf");
    // When resolution fails, the expected path is still returned, so the messages can name where
    // the manual should be.
    return resolved ? resolved.path.string() : (installFolder_ / "TEXT" / (baseName + ".pdf")).string();
}

bool OutsidePrograms::StartReader(const std::string& document) {
    const std::string& reader = m_.session.PdfReaderPath;
    // The executable check runs first, so StartProgram is reached only for an absolute path to an
    // executable regular file.
    return IsExecutableFile(reader) && host_.StartProgram(reader, {document});
}

void OutsidePrograms::ShowUserManual(const std::string& baseName) {
    BusyPointer busy(host_);
    Session& s = m_.session;
    bool retry = false;
    bool noticeShown = false;
    for (;;) {
        std::string document;
        // A remembered reader is used as it is on the first pass only. After a failed start,
        // `retry` makes the search run again, and an executable file in a known place is picked
        // again before anyone is asked.
        bool found = !s.PdfReaderPath.empty() && !retry;
        // The known places.
        for (std::size_t i = 0; !found && i < knownReaders_.size(); ++i) {
            if (IsExecutableFile(knownReaders_[i])) {
                s.PdfReaderPath = knownReaders_[i];
                found = true;
            }
        }
        if (!found) {
            // The person's choice, then a search for it.
            std::string program;
            for (;;) {
                const std::string answer = host_.InputBox(
                    "No PDF reader was found where it was expected to be.  The program will now search for your "
                    "choice.\r\rR = Evince, the document viewer (free)\r\rF = Okular, the document viewer (free)\r\r"
                    "Enter a letter and press <Enter> or click on OK.  (Evince is more common on most computers, so "
                    "'R' is recommended.)",
                    "Pick PDF Reader to Use", "R");
                // An empty answer, as from cancelling the box, ends the whole request with nothing
                // shown.
                if (answer.empty()) return;
                // Blanks are trimmed and case is folded, so " r " picks the same program as "R".
                // Any other answer repeats the question.
                std::string letter = Trim(answer);
                for (char& c : letter) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (letter == "F") program = "okular";
                if (letter == "R") program = "evince";
                if (!program.empty()) break;
                host_.MsgBox("You must choose either 'R' or 'F'.  Try again.");
            }
            // The search reads `SeekFileName` and replaces it in place. Only a full path there
            // counts as found; the bare program name left unchanged means the search failed.
            s.SeekFileName = program;
            if (links_.ShowDriveSearch) links_.ShowDriveSearch();
            if (IsFullPath(s.SeekFileName)) {
                s.PdfReaderPath = s.SeekFileName;
                found = true;
            }
        }
        // With no reader found, the download offer ends this call whichever way it is answered;
        // reading the manual then needs a new request.
        if (!found) {
            const MsgAnswer download = host_.MsgBox(
                "A PDF reader is needed to display the User Manual, but it was not found on your computer.  The manual "
                "is the file:\r\r" +
                    ManualPath(baseName) + "\r\rDo you want to go On Line and download a FREE copy?",
                MsgButtons::YesNo, MsgIcon::Question, "Download Free PDF Reader?");
            if (download == MsgAnswer::Yes) {
                host_.MsgBox(
                    "If you download the Reader, then click on Help, then Display User's Manual again to read the "
                    "manual.");
                ShowWebSite(kPdfReaderDownloadPage, kPdfReaderDownloadPage);
            }
            return;
        }
        if (!noticeShown) {
            noticeShown = true;
            host_.MsgBox(std::string("When finished viewing the manual in the PDF reader, click in the [x] box in the "
                                     "upper right corner of the reader to return to the ") +
                         kProgramName + ".");
        }
        document = ManualPath(baseName);
        if (StartReader(document)) return;
        // The reason tells apart a path that is no longer an executable file from one that is but
        // would not start.
        const std::string why = IsExecutableFile(s.PdfReaderPath)
                                    ? "The reader could not be started."
                                    : "The reader " + s.PdfReaderPath + " is not a program file that can be run.";
        const MsgAnswer again = host_.MsgBox(
            "Problem running  " + document + "  ." + why + "  Do you want to try to find a PDF reader again?",
            MsgButtons::YesNo, MsgIcon::Question, "Try Finding the PDF Reader Again?");
        if (again != MsgAnswer::Yes) return;
        // `PdfReaderPath` still holds the failed reader, which the next pass does not reuse
        // because `retry` is set.
        retry = true;
    }
}

}  // namespace kv
