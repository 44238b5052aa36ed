/*
 * Builds the open and save library forms and binds each to its behaviour object, then shows,
 * closes and unloads those forms when the file routines or the main window ask.
 */
#include "files/library_dialogs.h"

#include <utility>

#include "files/suspension_file_writer.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

// Members are built in declaration order, so both forms exist before the behaviour objects that
// bind their events to them.
LibraryDialogs::LibraryDialogs(Model& model, Host& host, FileRoutineLinks& rest, LibraryDialogHooks hooks,
                               std::filesystem::path installFolder)
    : model_(model),
      host_(host),
      rest_(rest),
      hooks_(std::move(hooks)),
      install_folder_(std::move(installFolder)),
      open_form_(host),
      save_form_(host),
      open_(*this, open_form_),
      save_(*this, save_form_) {}

LibraryDialogs::~LibraryDialogs() = default;

void LibraryDialogs::ShowOpenDialog() { open_form_.Show(); }

void LibraryDialogs::ShowSaveDialog() {
    save_form_.Show();
    save_form_.Enabled = true;
}

void LibraryDialogs::CloseSaveDialog() {
    // Only a loaded save form is unloaded; a call while it is closed does nothing.
    if (save_form_.Loaded()) save_form_.Unload();
}

void LibraryDialogs::UnloadDialogs() {
    open_form_.Unload();
    save_form_.Unload();
}

}  // namespace kv
