// The data-logger hand-off: the vehicle named by the hand-off file is opened from the library's
// category of the same name, and the calculation menu's animate tool starts on the logged data.
#include "files/file_names.h"
#include "files/hand_off_file.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_replace.h"
#include "platform/conv.h"
#include "platform/quoted_text.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

namespace kv {

namespace {

// Why an empty hand-off file cannot be used.
constexpr const char* kHandOffEmpty = "the file is empty: it names no vehicle and holds no records";

std::string HandOffExplanation(const std::string& reason) {
    return "Since the Kestrova File " + reason +
           ", you will be left at the Main Screen.  Here you can manually load a Kestrova file for use with the "
           "Tallowby data file available.  Do this by:"
           "\r\r"
           "Click on OK to close this message"
           "\r\r"
           "Click on File, then Open in the upper left corner.  Then open the appropriate vehicle file, noting that "
           "it must have Shock Travel and/or Steering sensors specified which match the Tallowby file."
           "\r\r"
           "Click on Animate at the top of the Main Screen and select the Tallowby file option."
           "\r\r"
           "When you are finished in the Kestrova, click on Return to Tallowby at the top, right of the main screen.";
}

}  // namespace

std::string HandOffNotTakenText(const std::string& vehicle, const std::string& name, bool notSaved) {
    const std::string kept = notSaved
                                 ? "Your changes to " + name + " were not saved, so the Kestrova File (" + vehicle +
                                       ") was not loaded: " + name + " stays on the Main Screen with its changes."
                                 : "The Kestrova File (" + vehicle + ") was not loaded: " + name +
                                       " stays on the Main Screen with its changes, as it was.";
    return kept +
           "\r\r"
           "To use the Tallowby data file, save your changes (File, then Save or Save As), then click on File, then "
           "Open and open the appropriate vehicle file, then click on Animate at the top of the Main Screen and "
           "select the Tallowby file option.";
}

bool MainWindow::LibraryVehicle(std::string& category, std::string& name) const {
    std::string folder;
    SplitFilePath(folder, m_.session.LoggerVehicleFile, name, category);
    return IsLibraryName(category) && IsLibraryName(name);
}

void MainWindow::OpenDataLoggerVehicle() {
    Session& s = m_.session;
    // 1 to 5: the hand-off file. One that cannot be read, holds nothing, or whose count or records
    // are refused ends the hand-off with one message that names it and says why; nothing has been
    // promised or replaced before it.
    const std::filesystem::path handOff = HandOffFilePath(dataFolder_);
    std::string bytes;
    std::string cause;
    try {
        bytes = ReadFileBytes(handOff, kLargestDataFileRead);
        if (bytes.empty()) cause = kHandOffEmpty;
    } catch (const FileTooLarge& fault) {
        cause = "it holds " + std::to_string(fault.size()) + " bytes, more than the " +
                std::to_string(kLargestDataFileRead) + " a hand-off file may hold";
    } catch (const RunFault& fault) {
        cause = fault.what();
    }
    if (!cause.empty()) {
        host_.MsgBox(std::string(kHandOffOpenError) + "\r\r     " + handOff.string() + "\r\r(" + cause + ")");
        return;
    }
    // Records that the animate tool would refuse are refused before anything is replaced, in its
    // words: the suspension on screen stays.
    const HandOffContent content = ReadHandOffContent(bytes, handOff.string());
    s.LoggerVehicleFile = content.vehicle;
    // The vehicle file as the messages name it: the hand-off file's line 1 may be of any length.
    const std::string shownVehicle = QuotedPart(content.vehicle, kQuotedNameLength);
    if (content.verdict != HandOffVerdict::Accepted) {
        host_.MsgBox(content.message + "\r\rThe Kestrova File (" + shownVehicle +
                     ") was not loaded; the Main Screen is left as it was.");
        return;
    }
    s.LoggerFileWide = content.Wide() ? 1 : 0;

    // 6. The vehicle from the library category named by the path's last folder. The folder and the
    // file name must each be one valid name; the current file's identity changes only when the
    // file was opened. A name that is wrong, or a vehicle file that cannot be read, is explained
    // in one message (the reader is not asked to open a file that is not there to be read).
    const std::string& vehicle = s.LoggerVehicleFile;
    const bool hasFolder = vehicle.find_first_of("\\/") != std::string::npos;
    std::string category;
    std::string name;
    const bool valid = hasFolder && LibraryVehicle(category, name);
    const std::string target = category + "\\" + name;
    // Why the vehicle's library file cannot be read; empty when it can.
    std::string unreadable;
    if (valid) {
        std::filesystem::path path;
        std::string shown = JoinPath(LibraryFolderText(m_), target);
        std::string error;
        if (ResolveLibraryName(m_, target, path, &error, &shown)) {
            SkipOnFault([&] { CheckReadableFile(path, kLargestFileRead); },
                        [&](const RunFault& fault) { error = fault.what(); });
        }
        if (!error.empty()) {
            unreadable = QuotedPart(shown, kQuotedNameLength) + " could not be opened (" + error + ")";
        }
    }
    bool opened = false;
    // The suspension on screen keeps its changes: the hand-off is not taken (Cancel, or a save
    // that did not write them).
    bool kept = false;
    bool notSaved = false;
    if (valid && unreadable.empty()) {
        // The vehicle replaces the suspension on screen as every open does: unsaved changes are
        // saved first by the save plan, and the hand-off goes on only once they are.
        FileContext ctx = Files();
        SuspensionReplacement how;
        OpenRequest request;
        request.file = target;
        how.replace = [&] {
            bool read = false;
            SkipOnFault([&] { read = OpenReplacement(ctx, kOpenLibrary, request); });
            return read;
        };
        const ReplaceOutcome outcome = ReplaceSuspension(ctx, how);
        opened = outcome == ReplaceOutcome::Replaced;
        kept = outcome == ReplaceOutcome::Kept || outcome == ReplaceOutcome::NotSaved;
        notSaved = outcome == ReplaceOutcome::NotSaved;
    }
    if (kept) {
        host_.MsgBox(HandOffNotTakenText(QuotedPart(target, kQuotedNameLength), m_.specs.CurrentFileName, notSaved));
    } else if (!opened) {
        // 7.
        std::string reason;
        if (Trim(vehicle).empty()) {
            reason = "name (" + shownVehicle + ") is blank";
        } else if (!valid) {
            reason = "name (" + shownVehicle + ") is not correct";
        } else if (!unreadable.empty()) {
            reason = unreadable;
        } else {
            reason = "could not be opened";
        }
        host_.MsgBox(HandOffExplanation(reason));
        // A suspension on screen stays loaded: the open that was refused left it as it was, and
        // it may hold changes that Save, Save As and the next open's question must still reach.
    } else {
        // 8. The vehicle is the suspension on show now; the animate tool runs by itself. It runs
        // inside this activation's work, so the caption and the menus (Reports, and the way back
        // to the data logger) are brought up to date here rather than when the activation ends.
        SetMainCaption();
        frm_.mnuReports.Enabled = true;
        frm_.mnuReturnToTallowby.Visible = s.LoggerLinkMode == 1;
        DrawTabs();
        host_.DoEvents();
        // The welcome says the vehicle is loaded for the logged data once it is.
        host_.MsgBox(kLoggerWelcome);
        s.AutoRunCalcMenu = 1;
        m_.animation.AnimationStep = 0;
        s.ChildFormOpen = 1;
        s.CalcMenuMode = kCalcAnimate;
        if (links_.OpenCalcMenu) links_.OpenCalcMenu();
    }
    // 9.
    DrawTabs();
}

}  // namespace kv
