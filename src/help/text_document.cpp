/*
 * Hands the file to the host's associated viewer, showing kNoViewerFound on failure.
 */
#include "help/text_document.h"

namespace kv {

void ShowTextDocument(Host& host, const std::string& path, const std::string& /*title*/) {
    if (!host.OpenDocument(path)) host.MsgBox(kNoViewerFound);
}

}  // namespace kv
