#include "files/suspension_file_writer.h"

#include <filesystem>
#include <optional>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "model/model.h"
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

// Whether a working copy that could be read back lies at its place: after it could not be
// rewritten, a restart would bring back what that one names. A model without a data folder has
// no working copy to rewrite, which is a fault of its own: counted as one that could be.
bool OldWorkingCopyRemains(const Model& m) {
    try {
        std::error_code ec;
        return std::filesystem::is_regular_file(WorkingCopyPath(m), ec);
    } catch (const RunFault&) {
        return true;
    }
}

void ReportWorkingCopyFailure(FileContext& ctx, const std::string& description, const std::string& path) {
    std::string workingCopy = std::string(kWorkingCopyName);
    SkipOnFault([&] { workingCopy = WorkingCopyText(ctx.model); });
    ctx.host.MsgBox(description + "  Could not write the working copy:\r\r" + workingCopy +
                    "\r\rIt must name the new file before that is saved, or a restart after a crash would bring the "
                    "Suspension back under its old name.  So the Suspension was not saved to:\r\r" +
                    path + "\r\r" + "The file there is as it was.");
}

// The common save dialog until it gives a usable name; false when it is cancelled.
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
        s.FileDialogFolder = folder;
        return true;
    }
}

}  // namespace

bool LibraryFilePath(const Model& model, const std::string& category, const std::string& name, std::string& path) {
    if (!IsLibraryName(category) || !IsLibraryName(name)) return false;
    path = JoinPath(JoinPath(LibraryFolderText(model), category), name);
    return true;
}

void WriteWorkingCopy(FileContext& ctx) { WriteWorkingCopy(ctx, ctx.model.specs.CurrentFilePath); }

std::string WorkingCopyContent(FileContext& ctx, const std::string& identityPath) {
    const Model& m = ctx.model;
    Specs filed = m.specs;
    filed.CurrentFilePath = identityPath;
    if (const std::optional<std::string> text = ctx.links.MainCommentsText()) filed.TestComments = *text;
    TextFileWriter out("unused");
    WriteSuspensionLines(out, filed, m.prefs.Preferences[kPrefMetric] == 1, m.prefs.Preferences[kPrefToeSign] == 1);
    WriteChangeMark(out, m.specs.SpecsChanged == 1);
    return out.Contents();
}

void WriteWorkingCopy(FileContext& ctx, const std::string& identityPath) {
    const std::string content = WorkingCopyContent(ctx, identityPath);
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

bool SaveTestFile(FileContext& ctx) {
    Model& m = ctx.model;
    Session& s = m.session;
    Specs& sp = m.specs;
    const auto finish = [&] {
        s.AdvancedFileMode = 0;
        if (s.CustomPathMode == 1) s.CustomPathMode = 0;
        ctx.host.SetBusy(false);
    };
    std::int16_t mode = s.FileCommandMode;
    // Before another open, the requests set (the common dialog, for a file outside the library)
    // are that open's: the library save dialog takes them along and makes the open once the
    // changes are saved.
    const bool advanced = s.AdvancedFileMode == 1 && mode != kSaveThenOpen;
    const bool floppy = s.CustomPathMode == 1;
    // What a failed save puts back.
    const std::string identityPath = sp.CurrentFilePath;
    const std::string identityCategory = sp.CurrentCategory;

    std::string path;         // as messages and the identity name it
    fs::path target;          // where it is written
    std::string libraryPath;  // a floppy save keeps the library identity
    if (advanced) {
        if (s.FileDialogFolder.empty()) s.FileDialogFolder = JoinPath(LibraryFolderText(m), kExamplesCategory);
        path = JoinPath(s.FileDialogFolder, sp.CurrentFileName);
        ctx.links.CloseSaveDialog();
        if (mode == kSaveInPlace) {
            path = sp.CurrentFilePath;
            mode = kSaveToTarget;
        } else {
            if (!PickSavePath(ctx, path)) {
                finish();
                return false;
            }
            mode = kSaveToTarget;
        }
        s.FileCommandMode = mode;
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
                    sp.CurrentFilePath = identityPath;
                    sp.CurrentCategory = identityCategory;
                    finish();
                    return false;
                }
                sp.CurrentFilePath = libraryPath;
                if (floppy) {
                    sp.CurrentFilePath = s.CustomPath + name;
                    s.TargetPath = sp.CurrentFilePath;
                    CheckPathExists(ctx);
                    bool stop = s.TargetPathCheck == 1;
                    if (s.TargetPathCheck == 0) {
                        const MsgAnswer answer = ctx.host.MsgBox(
                            "This file already exists.  Do you want to replace it?", MsgButtons::YesNoCancel,
                            MsgIcon::Exclamation, std::string("File Already Exists"));
                        stop = answer != MsgAnswer::Yes;
                    }
                    if (stop) {
                        sp.CurrentFilePath = libraryPath;
                        finish();
                        return false;
                    }
                    target = FsPath(sp.CurrentFilePath);
                }
                path = sp.CurrentFilePath;
                break;
            }
            case kSaveToTarget:
                path = s.TargetPath;
                target = FsPath(path);
                break;
            case kSaveWorkingCopy: {
                // The suspension takes the comments as the comments box holds them; the working
                // copy has one writer, which says itself when it could not write.
                if (const std::optional<std::string> text = ctx.links.MainCommentsText()) sp.TestComments = *text;
                const bool written = StoreWorkingCopy(ctx);
                finish();
                return written;
            }
            case kSaveThenOpen:
            case kSaveAs:
                ShowSaveDialog(ctx);
                finish();
                return false;
            default: finish(); return false;
        }
    }

    TextFileWriter out(target);
    WriteSuspensionLines(out, sp, m.prefs.Preferences[kPrefMetric] == 1, m.prefs.Preferences[kPrefToeSign] == 1);
    const auto restoreIdentity = [&] {
        sp.CurrentFilePath = identityPath;
        sp.CurrentCategory = identityCategory;
    };
    // A save that makes the file the suspension's own: the working copy names it before it is put
    // in place, when it is another file than the one the suspension came from.
    const bool becomesCurrent = (mode == kSaveInPlace || mode == kSaveToTarget) && !floppy;
    const bool renamed = becomesCurrent && FsPath(path).lexically_normal() != FsPath(identityPath).lexically_normal();
    bool workingCopyAhead = false;
    if (renamed) {
        try {
            WriteWorkingCopy(ctx, path);
            workingCopyAhead = true;
        } catch (const RunFault& fault) {
            if (OldWorkingCopyRemains(m)) {
                ReportWorkingCopyFailure(ctx, fault.what(), path);
                restoreIdentity();
                finish();
                return false;
            }
        }
    }
    try {
        out.Commit();
    } catch (const RunFault& fault) {
        // The working copy goes back to the name the suspension keeps.
        if (workingCopyAhead) SkipOnFault([&] { WriteWorkingCopy(ctx, identityPath); });
        ReportWriteFailure(ctx, fault.what(), path, floppy);
        restoreIdentity();
        finish();
        return false;
    }
    // A save changes nothing of what the screen shows: the end on display (and so the end the
    // grid's edits go to) stays, and so do the results filed for each end by the last analysis,
    // which a refresh of the shown end takes for the other end.

    if (becomesCurrent) {
        sp.SpecsChanged = 0;
        m.history.GraphLastSuspension = 0;
        sp.CurrentFilePath = path;
        ctx.links.PushCurrentToHistory(1);
        // The working copy takes the saved suspension now, with its change mark cleared (one
        // written ahead still marks the changes that were not yet in the file).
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
