#pragma once
// What the suspension-file routines need of the rest of the program: the library dialogs they
// open, the main window's comments box and caption, the row titles, the history log and the
// importers of foreign files. The windows that own these implement the hooks. The screen hooks and
// the row kinds are required of every link: a hook left doing nothing would leave a dialog unshown,
// a caption or a comments box stale, or a conversion of units blind to the rows that hold lengths,
// without a word. File routines that run with no window (on a copy of the program's data, in a
// tool or a test) take their links from NoScreenLinks, which says so for each screen hook; the row
// kinds stay theirs to give.

#include <cstdint>
#include <optional>
#include <string>

#include "files/file_requests.h"
#include "model/bounded_array.h"

namespace kv {

class Host;
struct Model;

// A foreign file handed to the importers: its first line, its whole content, the open mode and
// the path it was opened from. `refusal`, when given, gets the words of why an importer that
// recognised the file refused its content.
struct ForeignFileRequest {
    const std::string& firstLine;
    const std::string& bytes;
    std::int16_t openMode = 0;
    const std::string& path;
    std::string* refusal = nullptr;
};

// The unit kind of each grid row, as `Session::RowTitleKind` holds it for the rows on show (grid
// row r + 1 shows point row r): 0 none, 1 lengths in all six columns, 2 a "LENGTH/" row, 3 rates in
// columns 0 and 3.
using RowKindTable = BoundedArray<std::int16_t, 0, 100>;

// The row kinds of one suspension type as its row-title file gives them, or why that file cannot
// give them: the installation's message, naming the file (a missing, empty or damaged file).
struct RowKindsRead {
    RowKindTable kinds;
    std::string problem;  // empty when the kinds were read
};

class FileRoutineLinks {
  public:
    FileRoutineLinks() = default;
    FileRoutineLinks(const FileRoutineLinks&) = delete;
    FileRoutineLinks& operator=(const FileRoutineLinks&) = delete;
    virtual ~FileRoutineLinks();

    // The library open dialog `Rtrvfile`: loaded and shown without waiting for it.
    virtual void ShowOpenDialog() = 0;
    // The library save dialog `frmSaveFile`: loaded, shown, enabled and given the focus.
    virtual void ShowSaveDialog() = 0;
    // Unloads the library save dialog (before the common save dialog is shown).
    virtual void CloseSaveDialog() = 0;
    // Unloads the history window and enables the main window (an open started by the history
    // window has ended).
    virtual void CloseHistoryWindow() = 0;

    // The main window's comments box `Text2`: its text, or nothing when there is no main window.
    virtual std::optional<std::string> MainCommentsText() = 0;
    virtual void SetMainCommentsText(const std::string& text) = 0;
    // Renews the main window's caption from `CurrentFileName`.
    virtual void SetMainCaption() = 0;
    // Stores an entry still being typed on the main window (in the cell editor or a motion box),
    // as a menu command does before it runs.
    virtual void StorePendingEntry() = 0;
    // Hides the main window's cell editor.
    virtual void CloseCellEditor() = 0;
    // Takes down the first-use tip on how to open or start a suspension, should it still be up:
    // a suspension is on the screen now.
    virtual void WithdrawOpeningTip() = 0;
    // Reloads the row titles (and `RowTitleKind`) for the current end's suspension type.
    virtual void LoadRowTitles() = 0;
    // The row kinds of an end of suspension type `type` and lateral-link variant `subType`, as
    // that type's row titles give them, whatever is loaded for the end on show; or why they cannot
    // be known.
    virtual RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) = 0;
    // Refreshes history slot 0 (mode 1) with the current suspension.
    virtual void PushCurrentToHistory(std::int16_t /*mode*/) {}
    // Imports a foreign file into the current suspension (or the preview scratch in open mode 2);
    // returns the `OpenFileKind`: 1 or 4 when imported, below 0 when refused.
    virtual std::int16_t ImportForeignFile(const ForeignFileRequest& /*request*/) { return -2; }
};

// The links of file routines that run with no window: there is no dialog to show or close, no
// comments box (MainCommentsText answers none), no caption, cell editor, tip or row titles on a
// screen. A link derived from it overrides what it has, and gives the row kinds.
class NoScreenLinks : public FileRoutineLinks {
  public:
    void ShowOpenDialog() override {}
    void ShowSaveDialog() override {}
    void CloseSaveDialog() override {}
    void CloseHistoryWindow() override {}
    std::optional<std::string> MainCommentsText() override { return std::nullopt; }
    void SetMainCommentsText(const std::string& /*text*/) override {}
    void SetMainCaption() override {}
    void StorePendingEntry() override {}
    void CloseCellEditor() override {}
    void WithdrawOpeningTip() override {}
    void LoadRowTitles() override {}
};

// What a file routine works on.
struct FileContext {
    Model& model;
    Host& host;
    FileRoutineLinks& links;
};

}  // namespace kv
