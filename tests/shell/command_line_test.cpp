/*
 * Checks that ParseCommandLine turns an argument list into three results, the logger start, the
 * live-link request and the server type, case by case; CommandLineText joins the same arguments
 * into the line shown when a case fails.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(CommandLineTest, SwitchesAreReadAsTheStartExpects) {
    struct Case {
        std::vector<std::string> args;
        bool logger;
        bool live;
        int server;
    };
    // As the cases show, /TLW beside /DDEML starts the logger only, with server 0; switches count
    // only whole and upper case; server is 1 for QUIBO, 2 for TLW, else 0.
    const std::vector<Case> cases = {
        {{}, false, false, 0},
        {{"/TLW"}, true, false, 0},
        {{"/TLW", "/DDEML", "DDEML=QUIBO"}, true, false, 0},
        {{"/DDEML", "DDEML=QUIBO", "/TLW"}, true, false, 0},
        {{"/tlw"}, false, false, 0},
        {{"/ddeml", "DDEML=QUIBO"}, false, false, 0},
        {{"/home/x/TLW/data.dod"}, false, false, 0},  // a path holding "/TLW" is no switch
        {{"x/TLW"}, false, false, 0},
        {{"/TLWX"}, false, false, 0},
        {{"/DDEML"}, false, true, 0},
        {{"/DDEML", "DDEML=OTHER"}, false, true, 0},
        {{"/DDEML", "DDEML=QUIBO"}, false, true, 1},
        {{"/DDEML", "DDEML=TLW"}, false, true, 2},
        {{"/DDEML=TLW"}, false, true, 2},  // both texts in one word
        {{"/DDEML", "DDEML=TLW", "DDEML=QUIBO"}, false, true, 1},
        {{"/DDEML", "ddeml=quibo"}, false, true, 0},
    };
    for (const Case& c : cases) {
        const CommandLineRequest r = ParseCommandLine(c.args);
        const std::string line = CommandLineText(c.args);
        // The joined line names the failing case, since the loop shares one test.
        EXPECT_EQ(r.LoggerStart, c.logger) << line;
        EXPECT_EQ(r.LiveLinkRequested, c.live) << line;
        EXPECT_EQ(r.ServerType, c.server) << line;
    }
    // Arguments are joined by single spaces.
    EXPECT_EQ(CommandLineText({"/DDEML", "DDEML=X"}), "/DDEML DDEML=X");
}

}  // namespace
}  // namespace kv
