#pragma once
// The preview of the file clicked in the open dialog's file list: the file is read into the
// preview scratch (never into the current suspension), and the dialog's preview area shows which
// ends and suspension types it holds, key values of the left and right side of one end, the
// chassis number and the file's comments. The click also makes the file the chosen one, unless
// it cannot be read.

#include <filesystem>
#include <string>

#include "files/file_links.h"

namespace kv {

class Rtrvfile;

// The Click handling of `Rtrvfile`'s `List2` for the library file `file` (category & "\" & file
// name). The suspension-type and ends texts come from the list files of menu 2 (specs 16 and 27) in
// `installFolder`. True when the file was read and previewed.
bool PreviewChosenFile(FileContext& ctx, Rtrvfile& form, const std::filesystem::path& installFolder,
                       const std::string& file);

}  // namespace kv
