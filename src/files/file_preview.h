#pragma once
// The preview of the file clicked in the open dialog's file list: the file is read into the
// preview scratch (never into the current suspension), and the dialog's preview area shows which
// ends and suspension types it holds, key values of the left and right side of one end, the
// chassis number and the file's comments. The click also makes the file the chosen one:
// `TargetPath` names it as category & "\" & file name, or is empty when the file cannot be read.

#include <filesystem>

#include "files/file_links.h"

namespace kv {

class Rtrvfile;

// The Click handling of `Rtrvfile`'s `List2`, once `TargetPath` holds the chosen entry. The suspension-type and ends
// texts come from the list files of menu 2 (specs 16 and 27) in `installFolder`.
void PreviewChosenFile(FileContext& ctx, Rtrvfile& form, const std::filesystem::path& installFolder);

}  // namespace kv
