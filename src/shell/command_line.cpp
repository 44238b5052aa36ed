/*
 * Turns the argument list into a start request: a whole "/TLW" argument ends the parse at once;
 * otherwise the joined text is searched for "/DDEML" and a server name.
 */
#include "shell/command_line.h"

#include <algorithm>

namespace kv {

std::string CommandLineText(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& a : arguments) {
        if (!text.empty()) text += ' ';
        text += a;
    }
    return text;
}

CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineRequest request;
    if (std::find(arguments.begin(), arguments.end(), "/TLW") != arguments.end()) {
        request.LoggerStart = true;
        return request;
    }
    const std::string text = CommandLineText(arguments);
    if (text.find("/DDEML") == std::string::npos) return request;
    request.LiveLinkRequested = true;
    // Checked before "DDEML=TLW", so a line holding both gives 1.
    if (text.find("DDEML=QUIBO") != std::string::npos) {
        request.ServerType = 1;
    } else if (text.find("DDEML=TLW") != std::string::npos) {
        request.ServerType = 2;
    }
    return request;
}

}  // namespace kv
