#pragma once
// Saving the current suspension as a suspension file.

#include <cstdint>
#include <filesystem>
#include <string>

#include "files/file_links.h"
#include "files/file_requests.h"
#include "platform/host.h"

namespace kv {

struct SavingRecord;
struct Specs;
struct WriteTarget;

// The end of every message of a failed save.
inline constexpr const char* kNothingSavedText = "The suspension was not saved; the file there is as it was.";
// The title of the question before a save replaces a file that is not a Kestrova file.
inline constexpr const char* kReplaceOtherFileTitle = "Not a Kestrova File";

// The question before a save replaces the Kestrova file there (CheckSaveTarget's Kestrova state),
// the same whichever dialog chose the file (the library save dialog, the common save dialog): "This
// Suspension file already exists.  ...", titled "Suspension Name Already Exists", with the buttons
// Yes, No and Cancel and the decision's default button (No, unless the file is the one the
// suspension on screen came from). Only Yes replaces it.
MsgAnswer AskReplaceSuspensionFile(Host& host, const WriteTarget& there);

// Writes the current suspension where the request says (its mode, a pick in the common save
// dialog, a folder of removable media). The file is replaced in one step: a save that fails
// reports its error once and leaves the old file, the working copy, the change mark, the identity
// and the history as they were.
// A save that makes the file the suspension's own (the current file's place, the request's path, a pick)
// gives the suspension that file's name only once the file is in place, and then writes the
// working copy naming it through StoreWorkingCopy, the one writer of the working copy, which says
// when it could not: a crash at any moment never brings the suspension back under the name of a
// file that was never written. Before any of the file is written the working copy records the save
// (SavingRecord), so that a stop at any later moment is settled at the next start by the file
// there: the suspension goes back under the new name, unchanged, when the file holds what the save
// wrote, and under its old name, as it was, when it does not (and the start says so). A save that
// fails puts the working copy back without the record.
// Every save to a file (the library save dialog, the common save dialog, Save in place, a copy on
// removable media, a new suspension's start) takes the decision of CheckSaveTarget: a file the
// save may never replace (one of the program's own) is refused with a message and nothing is
// written (the common save dialog then comes back for another name); before it replaces a file
// that is not a Kestrova file it asks: the question names it, No by default, and No writes
// nothing. A route's own question before it replaces an existing file is for Kestrova files only,
// with the decision's default answer; the common save dialog asks AskReplaceSuspensionFile. The file carries the
// figures and the path of the suspension it holds: its own path, and the summary of the end analysed as its specs and
// points give it when the file is written (AnalysedEndSummary), so does the working copy. A save that writes the file
// makes it the suspension's own (`FileRole`).
// The working copy's own mode (kSaveWorkingCopy) takes `TestComments` from the main window's
// comments box and writes through StoreWorkingCopy; it never asks for a place, whatever else the
// request holds. True when a file was written; false when the save failed, was cancelled, or only
// showed the library save dialog. The end on display (`CurrentEnd`) and the analysis results filed
// for each end are left as they were.
bool SaveTestFile(FileContext& ctx, const SaveRequest& request);

// The working copy's content for the current suspension as it stands: the suspension file with the
// comments as the main window's comments box holds them, the file identity `identityPath`, and the
// change mark of `SpecsChanged`, which reading the working copy back restores, and, while a save
// puts a file in place, the record of that save (`saving`). Every writer of the working copy writes
// this content. Nothing in memory changes.
std::string WorkingCopyContent(FileContext& ctx, const std::string& identityPath, const SavingRecord* saving = nullptr);

// Writes the working copy of the current suspension (WorkingCopyContent) with the current file as
// its identity. Nothing in memory changes. Throws RunFault when it cannot be written, the file there
// then as it was; a model without a data folder has no place for it (PathNotFound, never a path
// relative to the current folder).
void WriteWorkingCopy(FileContext& ctx);

// What every route says when the working copy could not be written: `description` (the fault's
// text), the working copy's path, and what follows from it.
std::string WorkingCopyNotWrittenText(const std::string& description, const std::string& path);

// Writes the working copy as WriteWorkingCopy(ctx) does and, when it cannot be written, says so
// once (WorkingCopyNotWrittenText, an OK box). True when it was written. Every route that keeps the
// working copy up to date goes through here (a replaced suspension, the save mode kSaveWorkingCopy,
// a committed edit); a caller that goes on to read the working copy back must stop on false.
bool StoreWorkingCopy(FileContext& ctx);

// At the start, before the temporary files of earlier runs are removed: the working copy recording
// a save (SavingRecord) that a program stopped while it put that working copy in place left whole
// in a temporary file of `dataFolder` is put in place, so that the start tells of that save as of
// one stopped at any later moment. Nothing happens unless exactly one such file is there. True
// when one was put in place.
bool PutStoppedSaveRecordInPlace(const std::filesystem::path& dataFolder);

// The library path of a category and a file name (ProgramFolder & "\3D-Data\" & category & "\" &
// name), when both are library names (see IsLibraryName); false otherwise.
bool LibraryFilePath(const Model& model, const std::string& category, const std::string& name, std::string& path);

}  // namespace kv
