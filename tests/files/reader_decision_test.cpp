// The start's check of the working copy and the reader that reloads it take one decision: a file
// the check calls usable opens, and a file it refuses is refused by the open, for each kind of
// content the reader tells apart. The check's words for each are pinned.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/file_names.h"
#include "files/importing_links.h"
#include "files/suspension_file_reader.h"
#include "files_fixture.h"
#include "model/spec_tables.h"
#include "platform/null_host.h"
#include "platform/scripted_host.h"
#include "platform/text_file.h"
#include "shipped_row_titles.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using suspension_test::ReadBytes;
using suspension_test::TempFolder;
using suspension_test::WriteBytes;

std::string Example() { return ReadBytes(fs::path(KV_DATA_DIR) / "3D-Data" / "EXAMPLES" / "Double A-Arm Front"); }
std::string OvalTrack() { return ReadBytes(fs::path(KV_FIXTURES_DIR) / "files" / "oval_track.dod"); }

// The example with line `line` (1-based) replaced by `text`.
std::string WithLine(int line, const std::string& text) {
    std::string bytes = Example();
    std::size_t at = 0;
    for (int i = 1; i < line; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.replace(at, bytes.find("\r\n", at) - at, text);
}

TEST(ReaderDecisionTest, TheStartsCheckAndTheReloadAcceptAndRefuseTheSameFiles) {
    const int typeLine = kEndBlockStart + 16 + 2;  // the front's suspension type
    const struct {
        const char* name;
        std::string content;
        bool folder;
        std::string cause;  // what the check says; empty: usable
        std::string said;   // what the open of a usable file says of it
    } kCases[] = {
        {"own file", Example(), false, "", ""},
        {"own file cut short", Example().substr(0, 400), false,
         "it is a Kestrova file, but it is not complete: The file ends after line", ""},
        // A choice out of its list is read as the list's first entry, and said: the file is no less
        // usable for it.
        {"own file with a type out of its list", WithLine(typeLine, "12"), false, "",
         "Is opened, but not every spec in it is read as it stands:\r\rSpec 46 on line 48 is the front "
         "suspension's suspension type, a number from 0 to 9, but it reads \"12\": it is read as 0."},
        {"own signature refused", "KV-DOD*1.2 and more\r\n1\r\n", false, "it is not a Kestrova file", ""},
        {"empty", "", false, "the file is empty", ""},
        {"random bytes", std::string("\x01\x7f\xfe\x10 not a suspension\r\n", 24), false, "it is not a Kestrova file",
         ""},
        {"foreign file an importer takes", OvalTrack(), false, "", ""},
        {"foreign file cut short", OvalTrack().substr(0, 120), false,
         "it is a file which can be imported to Kestrova, but it is not complete", ""},
        {"far too large", std::string(kLargestFileRead + 1, 'x'), false, "Too large (4194305 bytes)", ""},
        {"a folder", "", true, "Path/File access error (a folder, not a file)", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        m.session.DataFolder = data.path().string();
        m.prefs.ProgramFolder = data.path().string();
        const fs::path workingCopy = WorkingCopyPath(m);
        if (c.folder) {
            fs::create_directory(workingCopy);
        } else {
            WriteBytes(workingCopy, c.content);
        }

        const std::string cause = SuspensionFileProblem(m, workingCopy);
        EXPECT_EQ(cause.rfind(c.cause, 0), 0u) << cause;
        EXPECT_EQ(cause.empty(), c.cause.empty()) << cause;

        ScriptedHost host;
        NullHost quiet;
        test_support::ShippedRowTitleLinks rowTitles;
        ImportingLinks links(m, quiet, rowTitles);
        FileContext ctx{m, host, links};
        if (!cause.empty()) host.ExpectMessage("This file:\r\r     " + workingCopy.string(), MsgAnswer::Ok);
        if (!c.said.empty()) {
            host.ExpectMessage("This file:\r\r     " + workingCopy.string() + "\r\r" + c.said, MsgAnswer::Ok);
        }
        std::int16_t mode = kOpenWorkingCopy;
        EXPECT_EQ(OpenTestFile(ctx, mode), cause.empty() ? OpenOutcome::Opened : OpenOutcome::Refused);
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    }
}

}  // namespace
}  // namespace kv
