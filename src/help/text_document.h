#pragma once
// Showing a text file in the system's plain-text viewer (`ShowTextDocument`), in its least form:
// the file goes to the program the system associates with it.

#include <string>

#include "platform/host.h"

namespace kv {

inline constexpr const char* kNoViewerFound = "An appropriate viewer was not found on your system.";

// Opens `path` in a text viewer; "An appropriate viewer was not found on your system." when none
// takes it. `title` names the document.
void ShowTextDocument(Host& host, const std::string& path, const std::string& title);

}  // namespace kv
