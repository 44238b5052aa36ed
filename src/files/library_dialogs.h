#pragma once
// The library dialogs, the open dialog `Rtrvfile` and the save dialog `frmSaveFile`, owned by one
// object that is the file routines' links: it shows and closes the dialogs when the reader and the
// writer ask, and hands every other request of the file routines on to the links it wraps (the
// main window's, the history window's), so the main window plugs it in as its file links.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/file_links.h"
#include "files/library_open_dialog.h"
#include "files/library_save_dialog.h"
#include "platform/folders.h"

namespace kv {

class Host;
struct Model;

// What the dialogs need of windows they do not own; either may be left empty.
struct LibraryDialogHooks {
    // Loads and shows the help window `HelpForm` for `HelpTopic` and `HelpPage`, without waiting.
    std::function<void()> ShowHelpWindow;
    // Enables the main window (a dialog has finished an open, or closed).
    std::function<void()> EnableMainWindow;
};

class LibraryDialogs : public FileRoutineLinks {
  public:
    // `rest` answers the file routines' other requests. List files are read from `installFolder`.
    LibraryDialogs(Model& model, Host& host, FileRoutineLinks& rest, LibraryDialogHooks hooks = {},
                   std::filesystem::path installFolder = InstallFolder());
    ~LibraryDialogs() override;

    // ---- The file routines' links
    // Loads and shows `Rtrvfile` without waiting.
    void ShowOpenDialog() override;
    // Loads, shows and enables `frmSaveFile`.
    void ShowSaveDialog() override;
    void CloseSaveDialog() override;
    void CloseHistoryWindow() override { rest_.CloseHistoryWindow(); }
    std::optional<std::string> MainCommentsText() override { return rest_.MainCommentsText(); }
    void SetMainCommentsText(const std::string& text) override { rest_.SetMainCommentsText(text); }
    void SetMainCaption() override { rest_.SetMainCaption(); }
    void StorePendingEntry() override { rest_.StorePendingEntry(); }
    void CloseCellEditor() override { rest_.CloseCellEditor(); }
    void WithdrawOpeningTip() override { rest_.WithdrawOpeningTip(); }
    void LoadRowTitles() override { rest_.LoadRowTitles(); }
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        return rest_.RowKindsOf(type, subType);
    }
    void PushCurrentToHistory(std::int16_t mode) override { rest_.PushCurrentToHistory(mode); }
    std::int16_t ImportForeignFile(const ForeignFileRequest& request) override {
        return rest_.ImportForeignFile(request);
    }

    // Unloads the open dialog, then the save dialog (the main window was minimised).
    void UnloadDialogs();

    Rtrvfile& OpenDialog() { return open_form_; }
    FrmSaveFile& SaveDialog() { return save_form_; }
    LibraryOpenDialog& OpenDialogWindow() { return open_; }
    LibrarySaveDialog& SaveDialogWindow() { return save_; }

    // What the dialogs work with.
    FileContext Context() { return FileContext{model_, host_, *this}; }
    Model& AppModel() { return model_; }
    const LibraryDialogHooks& Hooks() const { return hooks_; }
    const std::filesystem::path& InstallFolderPath() const { return install_folder_; }

  private:
    Model& model_;
    Host& host_;
    FileRoutineLinks& rest_;
    LibraryDialogHooks hooks_;
    std::filesystem::path install_folder_;
    Rtrvfile open_form_;
    FrmSaveFile save_form_;
    LibraryOpenDialog open_;
    LibrarySaveDialog save_;
};

}  // namespace kv
