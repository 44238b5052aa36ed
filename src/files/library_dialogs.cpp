#include "files/library_dialogs.h"

#include <utility>

#include "files/suspension_file_writer.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

PendingOpen TakeOpenRequests(Session& session) {
    PendingOpen request;
    request.TargetPath = session.TargetPath;
    request.AdvancedFileMode = session.AdvancedFileMode;
    request.CustomPathMode = session.CustomPathMode;
    request.CustomPath = session.CustomPath;
    request.SelectiveOpen = session.SelectiveOpen;
    request.SelectiveSourceEnd = session.SelectiveSourceEnd;
    request.SelectiveTargetEnd = session.SelectiveTargetEnd;
    request.HistoryOpenRequest = session.HistoryOpenRequest;
    session.AdvancedFileMode = 0;
    session.CustomPathMode = 0;
    session.SelectiveOpen = 0;
    session.HistoryOpenRequest = 0;
    return request;
}

void RestoreOpenRequests(Session& session, const PendingOpen& request) {
    session.TargetPath = request.TargetPath;
    session.AdvancedFileMode = request.AdvancedFileMode;
    session.CustomPathMode = request.CustomPathMode;
    session.CustomPath = request.CustomPath;
    session.SelectiveOpen = request.SelectiveOpen;
    session.SelectiveSourceEnd = request.SelectiveSourceEnd;
    session.SelectiveTargetEnd = request.SelectiveTargetEnd;
    session.HistoryOpenRequest = request.HistoryOpenRequest;
}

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
    Session& s = model_.session;
    if (s.FileCommandMode == kSaveThenOpen) {
        pending_ = staged_ ? *staged_ : TakeOpenRequests(s);
    } else {
        pending_.reset();
    }
    staged_.reset();
    save_form_.Show();
    save_form_.Enabled = true;
}

void LibraryDialogs::CloseSaveDialog() {
    if (save_form_.Loaded()) save_form_.Unload();
}

void LibraryDialogs::UnloadDialogs() {
    open_form_.Unload();
    save_form_.Unload();
}

std::optional<PendingOpen> LibraryDialogs::TakePendingOpen() {
    std::optional<PendingOpen> open = std::move(pending_);
    pending_.reset();
    return open;
}

}  // namespace kv
