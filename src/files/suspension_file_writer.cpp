#include "files/suspension_file_writer.h"

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "analysis/static_summary.h"
#include "files/file_names.h"
#include "files/save_plan.h"
#include "files/suspension_file_format.h"
#include "files/write_targets.h"
#include "model/model.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

void ReportWriteFailure(FileContext& ctx, const std::string& description, const std::string& path, bool floppy) {
    if (floppy) {
        ctx.host.MsgBox(
            "Problem writing to Floppy Disk.  Be sure a formatted disk with plenty of unused space is installed "
            "and the disk drive door is closed.");
    }
    // The folder message only where the folder is the trouble; every message says that nothing
    // was changed.
    const bool folderMissing =
        description == FaultText(FaultCode::PathNotFound) || description == FaultText(FaultCode::BadFileNameOrNumber);
    ctx.host.MsgBox(description +
                    (folderMissing ? "  Can't find this folder (directory):\r\r" : "  Could not write this file:\r\r") +
                    path + "\r\r" + kNothingSavedText);
}

void ReportRefusedTarget(FileContext& ctx, const WriteTarget& there) {
    ctx.host.MsgBox(there.refusal, MsgButtons::OkOnly, MsgIcon::Exclamation, there.refusalTitle);
}

// The common save dialog, started at `path`, until it gives a place the save may take; false when
// it is cancelled. A place the plan refuses, a name refused or a file the save may never replace is
// said and the dialog comes back; a Kestrova file there is replaced only after the question, whose
// No brings the dialog back and whose Cancel ends the save.
bool PickSavePath(FileContext& ctx, std::string& path) {
    Session& s = ctx.model.session;
    for (;;) {
        std::string folder, name, category;
        SplitFilePath(folder, path, name, category);
        FileDialogRequest request;
        request.kind = FileDialogKind::Save;
        request.title = "Save a File";
        request.filter = "All Files (*.*)|*.*";
        request.initialFolder = folder;
        request.fileName = name;
        const std::optional<std::string> answer = ctx.host.FileDialog(request);
        if (!answer) return false;
        SplitFilePath(folder, *answer, name, category);
        s.EnteredName = name;
        CheckFileName(ctx, "Suspension File");
        if (s.EnteredName.empty() || s.EnteredName == kRefusedName) continue;
        path = JoinPath(folder, s.EnteredName);
        // A file the save may never replace: said, and the dialog comes back for another name.
        const WriteTarget there = CheckSaveTarget(ctx.model, FsPath(path));
        if (there.state == WriteTarget::State::Refused) {
            ReportRefusedTarget(ctx, there);
            // In a place the plan refuses (the examples) the dialog comes back where it starts.
            if (RefusedSavePlace(ctx.model, path)) path = JoinPath(SaveDialogFolder(ctx.model), s.EnteredName);
            continue;
        }
        if (const std::optional<SaveRefusal> refused = RefusedSavePlace(ctx.model, path)) {
            // The dialog comes back where the plan starts it, with the name chosen.
            ShowSaveRefusal(ctx, *refused);
            path = JoinPath(SaveDialogFolder(ctx.model), s.EnteredName);
            continue;
        }
        if (there.state == WriteTarget::State::Kestrova) {
            const MsgAnswer replace = AskReplaceSuspensionFile(ctx.host, there);
            if (replace == MsgAnswer::Cancel) return false;
            if (replace != MsgAnswer::Yes) continue;
        }
        s.FileDialogFolder = folder;
        return true;
    }
}

}  // namespace

namespace {

// A save that would write over a file that is not a Kestrova file asks first; true to go on.
bool ReplaceOtherFileAsked(FileContext& ctx, const WriteTarget& there, const std::string& path) {
    if (there.state != WriteTarget::State::Other) return true;
    const MsgAnswer answer = ctx.host.MsgBox(
        "The file\r\r" + path +
            "\r\ris not a Kestrova file: saving the Suspension there replaces it, and what it holds is lost.  "
            "Do you want to replace it?",
        MsgButtons::YesNo, MsgIcon::Exclamation, std::string(kReplaceOtherFileTitle), 2);
    return answer == MsgAnswer::Yes;
}

// The suspension as a file holding it is written: its own path is `ownPath`, and its summary
// figures are those of the end analysed, worked out from its specs and points as they stand.
Specs FiledSpecs(const Model& model, const std::string& ownPath) {
    Specs filed = model.specs;
    filed.CurrentFilePath = ownPath;
    const std::array<std::string, 4> summary = AnalysedEndSummary(model);
    for (int n = 0; n <= 3; ++n) filed.SpecText[n] = summary[static_cast<std::size_t>(n)];
    return filed;
}

}  // namespace

MsgAnswer AskReplaceSuspensionFile(Host& host, const WriteTarget& there) {
    const std::string suspension = "Suspension";
    return host.MsgBox("This " + suspension + " file already exists.  Do you want to replace it with the current " +
                           std::string(" specs"),
                       MsgButtons::YesNoCancel, MsgIcon::Exclamation, suspension + " Name Already Exists",
                       there.replaceDefault);
}

bool PutStoppedSaveRecordInPlace(const fs::path& dataFolder) {
    std::error_code ec;
    fs::directory_iterator it(dataFolder, ec);
    if (ec) return false;
    std::vector<fs::path> records;
    for (const fs::directory_entry& entry : it) {
        std::error_code kindError;
        if (!IsTemporaryFileName(entry.path().filename().string()) || entry.is_symlink(kindError) ||
            !entry.is_regular_file(kindError)) {
            continue;
        }
        std::string bytes;
        if (!SkipOnFault([&] { bytes = ReadFileBytes(entry.path(), kLargestFileRead); })) continue;
        const SuspensionFileParse parse = ParseSuspensionFile(std::move(bytes));
        if (parse.ok && parse.content.changed.has_value() && parse.content.saving.has_value()) {
            records.push_back(entry.path());
        }
    }
    const ResolvedPath workingCopy = ResolveRelative(dataFolder, kWorkingCopyName);
    if (records.size() != 1 || !workingCopy) return false;
    fs::rename(records.front(), workingCopy.path, ec);
    return !ec;
}

bool LibraryFilePath(const Model& model, const std::string& category, const std::string& name, std::string& path) {
    if (!IsLibraryName(category) || !IsLibraryName(name)) return false;
    path = JoinPath(JoinPath(LibraryFolderText(model), category), name);
    return true;
}

std::string WorkingCopyContent(FileContext& ctx, const std::string& identityPath, const SavingRecord* saving) {
    const Model& m = ctx.model;
    Specs filed = FiledSpecs(m, identityPath);
    if (const std::optional<std::string> text = ctx.links.MainCommentsText()) filed.TestComments = *text;
    TextFileWriter out("unused");
    WriteSuspensionLines(out, filed, m.prefs.Preferences[kPrefMetric] == 1, m.prefs.Preferences[kPrefToeSign] == 1);
    WriteChangeMark(out, m.specs.SpecsChanged == 1);
    if (saving != nullptr) WriteSavingRecord(out, *saving);
    WriteFileRole(out, m.specs.FileRole, m.specs.SaveAsChosenPath);
    WriteConvertedTexts(out, filed);
    return out.Contents();
}

void WriteWorkingCopy(FileContext& ctx) {
    const std::string content = WorkingCopyContent(ctx, ctx.model.specs.CurrentFilePath);
    TextFileWriter out(WorkingCopyPath(ctx.model));
    out.WriteBytes(content);
    out.Commit();
}

std::string WorkingCopyNotWrittenText(const std::string& description, const std::string& path) {
    return description + "  Could not write the working copy:\r\r" + path +
           "\r\rIt does not hold the Suspension as it is on screen: a restart after a crash would bring back what "
           "it held before, and Reports and New, which read the Suspension back from it, are not opened until it "
           "can be written.  Save the Suspension (File, then Save or Save As) to keep it.";
}

bool StoreWorkingCopy(FileContext& ctx) {
    try {
        WriteWorkingCopy(ctx);
        return true;
    } catch (const RunFault& fault) {
        std::string path = std::string(kWorkingCopyName);
        SkipOnFault([&] { path = WorkingCopyText(ctx.model); });
        ctx.host.MsgBox(WorkingCopyNotWrittenText(fault.what(), path), MsgButtons::OkOnly, MsgIcon::Exclamation);
        return false;
    }
}

bool SaveTestFile(FileContext& ctx, const SaveRequest& request) {
    Model& m = ctx.model;
    Session& s = m.session;
    Specs& sp = m.specs;
    const auto finish = [&] { ctx.host.SetBusy(false); };
    std::int16_t mode = request.mode;
    if (mode == kSaveWorkingCopy) {
        // The suspension takes the comments as the comments box holds them; the working copy has
        // one writer, which says itself when it could not write.
        if (const std::optional<std::string> text = ctx.links.MainCommentsText()) sp.TestComments = *text;
        const bool written = StoreWorkingCopy(ctx);
        finish();
        return written;
    }
    const bool advanced = request.pick;
    const bool floppy = !request.mediaFolder.empty();
    // What a failed save puts back.
    const std::string identityPath = sp.CurrentFilePath;
    const std::string identityCategory = sp.CurrentCategory;
    const auto restoreIdentity = [&] {
        sp.CurrentFilePath = identityPath;
        sp.CurrentCategory = identityCategory;
    };

    std::string path;         // as messages and the identity name it
    fs::path target;          // where it is written
    std::string libraryPath;  // a floppy save keeps the library identity
    if (advanced) {
        ctx.links.CloseSaveDialog();
        if (mode == kSaveInPlace) {
            path = sp.CurrentFilePath;
        } else {
            // The common save dialog starts where the plan says, never in the examples' category.
            // A pick handed over by the library save dialog (a save to a target) follows the
            // dialog's opening, which asked already about a missing category of its own.
            const SaveDialogStart start = PrepareSaveDialogFolder(ctx, mode == kSaveToTarget);
            path = JoinPath(start.folder, OfferedSavePlace(m).name);
            const bool picked = PickSavePath(ctx, path);
            // A category made for the dialog and not chosen goes again.
            if (!picked || !SamePlace(FsPath(path).parent_path(), start.madeForDialog))
                RemoveUnusedStart(start.madeForDialog);
            if (!picked) {
                finish();
                return false;
            }
        }
        mode = kSaveToTarget;
        target = FsPath(path);
    } else {
        switch (mode) {
            case kSaveInPlace: {
                std::string folder, name;
                SplitFilePath(folder, sp.CurrentFilePath, name, sp.CurrentCategory);
                std::string error;
                if (!LibraryFilePath(m, sp.CurrentCategory, name, libraryPath) ||
                    !ResolveLibraryName(m, sp.CurrentCategory + "\\" + name, target, &error)) {
                    ReportWriteFailure(ctx, FaultText(FaultCode::BadFileNameOrNumber),
                                       JoinPath(JoinPath(LibraryFolderText(m), sp.CurrentCategory), name), floppy);
                    restoreIdentity();
                    finish();
                    return false;
                }
                path = libraryPath;
                if (floppy) {
                    // The copy takes the name every save offers: an import's without the other
                    // program's extension, so that the other program's file is never its name.
                    const std::string offered = OfferedSavePlace(m).name;
                    bool stop = false;
                    if (offered.empty()) {
                        // Nothing to name the copy after: the person names it in the media folder.
                        path = request.mediaFolder;
                        stop = !PickSavePath(ctx, path);
                    } else {
                        path = request.mediaFolder + offered;
                        CheckPathExists(ctx, path);
                        stop = s.TargetPathCheck == 1;
                        // A file of another program there has the one question below instead, and
                        // one the save may not replace its refusal.
                        const WriteTarget there = CheckSaveTarget(m, FsPath(path));
                        if (s.TargetPathCheck == 0 && there.state == WriteTarget::State::Kestrova) {
                            stop = AskReplaceSuspensionFile(ctx.host, there) != MsgAnswer::Yes;
                        }
                    }
                    target = FsPath(path);
                    if (stop) {
                        restoreIdentity();
                        finish();
                        return false;
                    }
                }
                break;
            }
            case kSaveToTarget:
                path = request.path;
                target = FsPath(path);
                break;
            case kSaveAs:
                // A category of its own gone from the library is said at once, before the dialog
                // offers a place (Yes makes it again, and the dialog chooses it).
                OfferMissingCategory(ctx);
                ShowSaveDialog(ctx);
                finish();
                return false;
            default: finish(); return false;
        }
    }

    // Every route refuses a file the save may never replace, and asks before a file of another
    // program is replaced.
    const WriteTarget there = CheckSaveTarget(m, target);
    if (there.state == WriteTarget::State::Refused) {
        ReportRefusedTarget(ctx, there);
        restoreIdentity();
        finish();
        return false;
    }
    if (!ReplaceOtherFileAsked(ctx, there, path)) {
        restoreIdentity();
        finish();
        return false;
    }

    TextFileWriter out(target);
    // The file names itself: the path it is written to, not the one the suspension came from.
    WriteSuspensionLines(out, FiledSpecs(m, path), m.prefs.Preferences[kPrefMetric] == 1,
                         m.prefs.Preferences[kPrefToeSign] == 1);
    // A save that makes the file the suspension's own records it in the working copy before any
    // of the file is written, so that a stop at any later moment is told at the next start. A
    // working copy that cannot be written stops nothing here: it is said once the file is in
    // place, as for every save.
    bool recorded = false;
    if (!floppy) {
        recorded = SkipOnFault([&] {
            TextFileWriter copy(WorkingCopyPath(m));
            const SavingRecord saving{path, ContentDigest(out.Contents())};
            copy.WriteBytes(WorkingCopyContent(ctx, sp.CurrentFilePath, &saving));
            copy.Commit();
        });
    }
    try {
        out.Commit();
    } catch (const RunFault& fault) {
        ReportWriteFailure(ctx, fault.what(), path, floppy);
        restoreIdentity();
        // The save is over, not under way: the working copy goes back to the suspension as it is.
        if (recorded) SkipOnFault([&] { WriteWorkingCopy(ctx); });
        finish();
        return false;
    }
    // A save changes nothing of what the screen shows: the end on display (and so the end the
    // grid's edits go to) stays, and so do the results filed for each end by the last analysis,
    // which a refresh of the shown end takes for the other end.

    if (!floppy) {
        // The file is in place: the suspension takes its name, unchanged, and the working copy
        // follows (a copy on removable media leaves the suspension as it was).
        sp.SpecsChanged = 0;
        m.history.GraphLastSuspension = 0;
        sp.CurrentFilePath = path;
        sp.FileRole = CurrentFileRole::Own;
        ctx.links.PushCurrentToHistory(1);
        // The working copy takes the saved suspension now, with its change mark cleared.
        StoreWorkingCopy(ctx);
    }
    if (floppy && !libraryPath.empty()) path = libraryPath;
    if (floppy || advanced) {
        sp.CurrentFilePath = path;
        std::string folder;
        SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
        ctx.links.SetMainCaption();
    }
    finish();
    return true;
}

}  // namespace kv
