#pragma once
// The history window's behaviour over `FrmHistory`: the layout, the fill from the history log, the
// mark toggles with their limits, the title edit, the open by a double click with its save chain,
// Clear History, the printout and the printer set-up.
//
// Paths are kept in the case they were stored in: the window lower-cases a path only to show it and
// to test whether it lies in the library, so that it still opens on a file system that tells
// upper from lower case.

#include <cstdint>
#include <functional>
#include <string>

#include "files/file_links.h"
#include "forms/frm_history.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

class Printer;

// What the window needs of windows it does not own; any may be left empty.
struct HistoryWindowHooks {
    // Loads and shows the help window for `HelpTopic` and `HelpPage`.
    std::function<void()> ShowHelpWindow;
    // Enables the main window (an open has finished).
    std::function<void()> EnableMainWindow;
    // Sets the printer's font face for a printout (leaving its size).
    std::function<void(Printer&)> SelectPrinterFont;
};

// The limits of the two mark columns.
inline constexpr int kMostGraphMarks = 6;
inline constexpr int kMostSaveMarks = 10;
// The help topic of the window.
inline constexpr std::int16_t kHistoryHelpTopic = 611;

class HistoryWindow {
  public:
    // Everything given outlives the window. The file routines are reached through `links`.
    HistoryWindow(Model& model, Host& host, FrmHistory& form, FileRoutineLinks& links, HistoryWindowHooks hooks = {});
    HistoryWindow(const HistoryWindow&) = delete;
    HistoryWindow& operator=(const HistoryWindow&) = delete;

    // The graph window's "History Log" command: the window loaded and shown without waiting.
    void Open();

    void LayoutHistoryWindow();
    void FillHistoryGrid();
    void HandleHistoryCellClick();
    void OpenTestFromHistory();
    void ClearHistory();
    void PrintHistory();

    // The text shown in the path column for a stored path.
    std::string ShownPath(const std::string& storedPath) const;

    FrmHistory& Form() { return form_; }

  private:
    void ToggleMark(int slot, int col);
    void EditTitle(int slot);
    std::string LibraryPrefix() const;

    Model& m_;
    Host& host_;
    FrmHistory& form_;
    FileRoutineLinks& links_;
    HistoryWindowHooks hooks_;
};

}  // namespace kv
