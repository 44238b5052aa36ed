#pragma once
// The program's command line: "/TLW" for a start by the data logger (with its hand-off file), or
// "/DDEML" with "DDEML=QUIBO" or "DDEML=TLW" for a live link to a data-logger server.

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

struct CommandLineRequest {
    // "/TLW" as a whole argument, exactly in that case: a start by the data logger. A path that
    // merely contains "/TLW" is not one.
    bool LoggerStart = false;
    // "/DDEML" anywhere in the command line (looked at only without "/TLW").
    bool LiveLinkRequested = false;
    // With a live link: 1 for "DDEML=QUIBO", else 2 for "DDEML=TLW", else 0 (an invalid request).
    // The two texts may stand in separate arguments or in one ("/DDEML=QUIBO").
    std::int16_t ServerType = 0;
};

// The arguments, without the program's name, joined by single blanks: the command line as one text.
std::string CommandLineText(const std::vector<std::string>& arguments);

// Reads the switches; letter case counts ("/tlw" and "/ddeml" are not switches).
CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace kv
