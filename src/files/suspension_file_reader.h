#pragma once
// Opening a suspension file into the current suspension, or into the preview scratch of the open
// dialog.

#include <cstdint>
#include <string>

#include "files/file_links.h"

namespace kv {

// Open modes.
inline constexpr std::int16_t kOpenAsk = 0;          // the library open dialog (or the common dialog)
inline constexpr std::int16_t kOpenWorkingCopy = 1;  // the working copy in the data folder
inline constexpr std::int16_t kOpenPreview = 2;      // a library file into the preview scratch
inline constexpr std::int16_t kOpenLibrary = 3;      // ProgramFolder & "\3D-Data\" & TargetPath
inline constexpr std::int16_t kOpenFullPath = 6;     // the full path in CurrentCategory, identity kept

// Reads the file that the open mode and the requests (`AdvancedFileMode`, `CustomPathMode`,
// `SelectiveOpen`, `HistoryOpenRequest`) name. A file that cannot be used is refused with a message
// saying why and `FileOpenFailed` = 1; nothing of the current suspension changes then. A pick in
// the common dialog changes `openMode` to 3. The one-shot requests are cleared on every way out.
void OpenTestFile(FileContext& ctx, std::int16_t& openMode);

// The reading of OpenTestFile for a file's content already in memory (`shownPath` names it, and
// is the path an open of mode 3 gives the suspension): classified, imported or parsed, and opened
// by the open mode (1, 2, 3 or 6) as OpenTestFile opens it. A refused content is reported and gives
// `FileOpenFailed` = 1, with nothing of the current suspension changed. True when it was opened.
// The one-shot requests are left as they are.
bool OpenSuspensionContent(FileContext& ctx, std::int16_t openMode, const std::string& shownPath, std::string bytes);

}  // namespace kv
