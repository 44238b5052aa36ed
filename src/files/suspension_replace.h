#pragma once
// Replacing the suspension on screen by another: the one way every open, import, new suspension
// and reload goes.
//
// ReplaceSuspension first asks, in the words of the route, whether unsaved changes of the
// suspension on screen are to be saved, and Yes saves them by the save plan (SaveChanges), the
// replacement going on only once they are in a file; then the route puts the other suspension in
// place; when it
// did, the suspension counts as loaded, history slot 0 names it, the graph takes its comments
// afresh, the main window's title names it and the working copy is written at once, so that a
// crash from then on brings back the suspension now on screen and not the one before.
//
// A route's own steps stay with the route: which file it opens, what it shows afterwards.

#include <functional>
#include <string>

#include "files/file_links.h"
#include "files/file_requests.h"

namespace kv {

// The question a route asks before it replaces a suspension with unsaved changes.
enum class ReplaceQuestion {
    Open,            // the open dialog: Open, Advanced, Selective Open (File -> Open, File -> Import)
    RemovableMedia,  // File -> Open from Removable Media
    History,         // the history window's open
    New,             // File -> New
    Answered,        // asked already: the new suspension's start
};

enum class ReplaceOutcome {
    Replaced,     // the other suspension is on screen
    NotReplaced,  // nothing was replaced (a refused file, a cancelled pick, a window still to come)
    Kept,         // Cancel: the suspension on screen stays, with its changes
    NotSaved,     // Yes, and the changes were not saved (refused, failed, no place chosen): it stays too
};

struct SuspensionReplacement {
    ReplaceQuestion question = ReplaceQuestion::Open;
    // Puts the other suspension in place; true when the suspension on screen was replaced.
    std::function<bool()> replace;
};

// The question's text and title for `fileName`, the current file's name (not for Answered).
std::string ReplaceQuestionText(ReplaceQuestion question, const std::string& fileName);
std::string ReplaceQuestionTitle(ReplaceQuestion question);

// Stores an entry still being typed on the main window first. Asks when `SpecsChanged` and
// `SuspensionLoaded` are both 1 (Yes, No and Cancel, the question icon); Yes saves the changes
// (SaveChanges) and goes on only when they were saved; then replaces. After a
// replacement: the main window's cell editor closed, `SuspensionLoaded` = 1 and `SuspensionsShown`
// counted up, history slot 0 refreshed
// (`PushCurrentToHistory`(1)), `GraphCommentSet` = 0, the main window's caption renewed, and the
// working copy written; a working copy that cannot be written is reported with its path and why.
ReplaceOutcome ReplaceSuspension(FileContext& ctx, const SuspensionReplacement& how);

// The replacement of the routes that open through the reader: `OpenTestFile` in `openMode` (3, or 0
// with a pick asked for) with the route's request; true when a file was opened, whatever was
// refused or picked before it in the same dialog.
bool OpenReplacement(FileContext& ctx, std::int16_t openMode, const OpenRequest& request = {});

}  // namespace kv
