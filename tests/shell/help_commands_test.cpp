// The program's help commands: the main screen's help on the shipped pages, and the start-up
// notice's decimal-comma warning with "Stop Program Now".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "main_window_rig.h"
#include "platform/folders.h"
#include "shell/application.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing_main::kShipped;
using testing_main::TempFolder;

// The shipped help pages name the Adjust menu's commands as the menu shows them.
TEST(HelpCommandsTest, HelpPagesNameTheAdjustCommandsAsTheMenuShowsThem) {
    // Each test gets its own fresh data folder, so files left by one test cannot change another.
    TempFolder data;
    ScriptedHost host;
    Application app(host, kShipped, data.path());
    std::vector<std::string> captions;
    for (Menu* item : app.Main().mnuAdjust.Items()) {
        std::string caption = item->Caption();
        // Menu captions carry '&' before their access key, while the pages name the command
        // without it: "&Reset" compares as "Reset".
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        captions.push_back(caption);
    }
    // Group 1 takes the quoted name in text of the form "'X' in the 'Adjust'". Because [^']+ also
    // matches spaces, a name can match across what were line breaks once they become spaces below.
    const std::regex named("'([^']+)' in the 'Adjust'");
    int names = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(kShipped / "text")) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        // A page's lines run on: a name may be broken over two of them.
        std::replace(text.begin(), text.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) {
            ++names;
            // Each name a page gives must equal one of the cleaned captions. On failure the
            // message names both the page's file and the name.
            EXPECT_NE(std::find(captions.begin(), captions.end(), (*m)[1].str()), captions.end())
                << e.path().filename() << ": '" << (*m)[1].str() << "'";
        }
    }
    // Guards against a pass that checks nothing, which would happen if no page matched the pattern
    // or the folder were empty.
    EXPECT_GT(names, 0);
}

TEST(HelpCommandsTest, HelpOnMainScreenPagesThroughTheShippedPages) {
    TempFolder data;
    ScriptedHost host;
    {
        Application app(host, kShipped, data.path());
        app.Main().mnuHelpHelp.OnClick();
        HelpForm& help = app.HelpWindowForm();
        ASSERT_TRUE(help.Loaded());
        EXPECT_EQ(app.TheModel().session.HelpTopic, 1000);
        EXPECT_EQ(help.Caption(), "Main Screen Help  (1 of 6)");
        EXPECT_GT(help.Top(), 0);
        // From page 1, five clicks of Command1 reach page 6.
        for (int page = 2; page <= 6; ++page) help.Command1.UserClick();
        // rfind with position 0 is a prefix test, so text after the page count does not fail the
        // check.
        EXPECT_EQ(help.Caption().rfind("Main Screen Help  (6 of 6)", 0), 0u);
        EXPECT_FALSE(help.Command1.Enabled());
        // Command2 closes the help window, which leaves it unloaded.
        help.Command2.UserClick();
        EXPECT_FALSE(help.Loaded());
    }
    EXPECT_TRUE(host.Problems().empty());
}

// Without a text viewer on the desktop the definitions list shows in the program's own viewer.
TEST(HelpCommandsTest, ListDefinitionsWithoutAnOutsideViewerShowsInTheTextViewer) {
    TempFolder data;
    ScriptedHost host;
    // The host reports no outside text viewer, so the list must show in the program's own viewer
    // rather than be opened as a document.
    host.SetHasViewer(false);
    {
        Application app(host, kShipped, data.path());
        app.Main().mnuPrintDefinitions.OnClick();
        AnlsRprt& viewer = app.TextViewer();
        ASSERT_TRUE(viewer.Loaded());
        EXPECT_TRUE(viewer.Visible());
        // The caption is checked only after the activate event, which the test raises by hand.
        viewer.OnActivate();
        EXPECT_EQ(viewer.Caption(), "HelpDef.txt");
        std::ifstream in(data.path() / "HelpDef.txt", std::ios::binary);
        std::string written(std::istreambuf_iterator<char>(in), {});
        while (!written.empty() && (written.back() == '\n' || written.back() == '\r')) written.pop_back();
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(viewer.Text1.Text(), written);
        EXPECT_TRUE(host.Prompts().empty());
        // No document is handed to the host, which confirms that the own viewer took its place.
        EXPECT_TRUE(host.OpenedDocuments().empty());
    }
    EXPECT_TRUE(host.Problems().empty());
}

TEST(HelpCommandsTest, StopProgramNowEndsWithoutQuestionsOrSettings) {
    TempFolder data;
    ScriptedHost host;
    {
        Application app(host, kShipped, data.path());
        // What the data folder holds before; "Stop Program Now" writes nothing there.
        std::vector<std::pair<std::string, std::string>> before;
        // Lists every regular file under the data folder with its bytes as (path, contents) pairs.
        const auto listing = [&] {
            std::vector<std::pair<std::string, std::string>> files;
            for (const auto& e : fs::recursive_directory_iterator(data.path())) {
                if (!e.is_regular_file()) continue;
                std::ifstream in(e.path(), std::ios::binary);
                files.emplace_back(e.path().string(), std::string(std::istreambuf_iterator<char>(in), {}));
            }
            // Sorting makes the comparison independent of the order in which directory iteration
            // returns files.
            std::sort(files.begin(), files.end());
            return files;
        };
        // Marks the suspension as changed, which for a normal exit would call for a save question.
        // None may appear here.
        app.TheModel().specs.SpecsChanged = 1;
        // The snapshot is taken after the Application has started, so only writes made by "Stop
        // Program Now" can make it differ.
        before = listing();
        PrintScreen& notice = app.NoticeWindow();
        // Forces a comma as the decimal separator, so showing the notice brings up the comma
        // warning.
        app.NoticeBehaviour().DecimalSeparator = [] { return ','; };
        app.NoticeBehaviour().NoticeMode = 1;
        // The handler runs while the warning is shown modally and clicks its Command1[1].
        host.ExpectModal("frmComma", [&](Form&) { app.DecimalWarningForm().Command1[1].UserClick(); });
        notice.Show();
        notice.Command1.UserClick();
        EXPECT_FALSE(notice.Loaded());
        EXPECT_TRUE(app.Window().Ended());
        // Equal listings mean no file was added, removed or changed.
        EXPECT_EQ(listing(), before);
    }
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv
