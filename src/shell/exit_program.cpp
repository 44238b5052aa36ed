// Leaving the program: the quit question, the save prompt, the working copy, the settings file
// with the clean-exit marker and, on a data-logger start, the hand-back file.
#include "files/file_names.h"
#include "files/own_files.h"
#include "files/settings_file.h"
#include "files/suspension_file_writer.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"
#include "shell/main_window.h"

namespace kv {

namespace {

std::string FaultMessage(const RunFault& fault, int step) {
    return "Err = " + std::to_string(fault.number()) + "    Erl = " + std::to_string(step);
}

}  // namespace

namespace {

std::filesystem::path HandBackFilePath(const std::filesystem::path& dataFolder) {
    return OwnFilePath(dataFolder, OwnFile::HandBack);
}

}  // namespace

void MainWindow::WriteHandBackFile() {
    TextFileWriter file(HandBackFilePath(dataFolder_));
    file.WriteText(m_.specs.CurrentFilePath);
    file.Commit();
}

void MainWindow::ExitProgram() {
    Session& s = m_.session;
    Specs& sp = m_.specs;
    FileContext ctx = Files();
    // File, Exit, Return to Tallowby and the close box take no focus from the cell editor: what is
    // still being typed there is stored first, so that the working copy holds it.
    CommitPendingEntry();
    // 1 to 3.
    StoreTestComments();
    ConfirmQuit(ctx, ExitCancelled);
    if (ExitCancelled == 1) return;
    // The windows still open close as they would on their own (the results window puts back the
    // comments its comments window kept, say) before the suspension is looked at.
    if (links_.CloseOtherWindows && !links_.CloseOtherWindows()) {
        ExitCancelled = 1;
        return;
    }
    StoreTestComments();
    // 4. The save prompt.
    if (sp.SpecsChanged == 1 && !(sp.CurrentFileName.empty() && s.SuspensionLoaded == 0)) {
        const MsgAnswer answer =
            host_.MsgBox("Do you want to save your changes to " + sp.CurrentFileName, MsgButtons::YesNoCancel,
                         MsgIcon::Question, std::string(kSaveChangesTitle));
        if (answer == MsgAnswer::Cancel) {
            ExitCancelled = 1;
            return;
        }
        if (answer == MsgAnswer::Yes) {
            // The save plan decides where the changes go, or refuses them (the examples' category);
            // whatever was not saved keeps the program running, as leaving now would lose the
            // changes the person asked to keep.
            std::string folder;
            SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
            const ChangesSave saved = links_.SaveChanges ? links_.SaveChanges() : ChangesSave::NotSaved;
            if (saved != ChangesSave::Saved) {
                if (saved == ChangesSave::NotSaved) host_.MsgBox(ExitNotSavedText(sp.CurrentFilePath));
                ExitCancelled = 1;
                return;
            }
        }
    }
    // 5. The working copy, changed or not; but never while no suspension is loaded: the tables
    // are empty then, and the working copy may be the only copy of the last suspension.
    bool workingCopySaved = true;
    if (s.SuspensionLoaded == 1) {
        workingCopySaved = SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy));
    }
    // 6. The settings, and the clean-exit marker only after a working copy that was written.
    SkipOnFault([&] { SaveConfiguration(m_, dataFolder_, workingCopySaved); },
                [&](const RunFault& fault) {
                    std::string file;
                    SkipOnFault(
                        [&] { file = DataFilePath(dataFolder_, kSettingsFileName).string(); },
                        [&](const RunFault&) { file = (dataFolder_ / std::string(kSettingsFileName)).string(); });
                    host_.MsgBox(FaultMessage(fault, 6) + "\r\r" + fault.what() + ":\r\r     " + file +
                                 "\r\rThe settings of this run were not saved; the file there is as it was, and the "
                                 "next start asks whether to load the working copy.");
                });
    // 7. The hand-back file for the data logger.
    if (s.LoggerLinkMode > 0) {
        SkipOnFault([&] { WriteHandBackFile(); },
                    [&](const RunFault& fault) {
                        host_.MsgBox(FaultMessage(fault, 7) + "\r\r" + fault.what() + ":\r\r     " +
                                     HandBackFilePath(dataFolder_).string() +
                                     "\r\rThe data logger is not told which Suspension was in use.");
                    });
    }
    // 8 and 9.
    if (s.LoggerClient.DDEML_Server != 0 && links_.UnloadClientForm) links_.UnloadClientForm();
    ended_ = true;
    // An analysis waiting inside an animation ends at its next yield instead of going on.
    s.ProgramClosing = 1;
    if (links_.EndProgram) links_.EndProgram();
}

void MainWindow::EndAtOnce() {
    ended_ = true;
    m_.session.ProgramClosing = 1;
    if (links_.EndProgram) links_.EndProgram();
}

void MainWindow::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
    if (ended_) return;
    closingWindow_ = true;
    ExitProgram();
    closingWindow_ = false;
    if (ExitCancelled == 1 || !ended_) cancel = 1;
}

}  // namespace kv
