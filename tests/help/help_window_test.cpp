// The help window: the topic table, the joining of a page's lines, paging, sizing and closing, and
// the shipped pages that the table reaches.
#include "help/help_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "damaged_file.h"
#include "platform/folders.h"
#include "platform/screen_metrics.h"
#include "platform/scripted_host.h"
#include "platform/text_file.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;

const fs::path kShipped = fs::path(KV_DATA_DIR);

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST(HelpPagesTest, LinesJoinIntoParagraphs) {
    TempFolder install("kv-helppages");
    fs::create_directories(install.path() / "TEXT");
    WriteBytes(install.path() / "TEXT" / "page1.txt", "T\r\nA\r\nB\r\n \r\n C\r\nD\r\n");
    WriteBytes(install.path() / "TEXT" / "joined.txt", "Title\r\nAAA\r\n BBB\r\nCCC\r\n\r\nX\n");
    WriteBytes(install.path() / "TEXT" / "title.txt", "Only a title\r\n");
    std::string title = "kept";
    std::string body = "old";
    ReadHelpTextFile(install.path(), "page1.txt", title, body);
    EXPECT_EQ(title, "T");
    EXPECT_EQ(body, "A B\r C\r D");
    // A line that begins with a blank ends its paragraph; an empty line adds one blank.
    ReadHelpTextFile(install.path(), "joined.txt", title, body);
    EXPECT_EQ(title, "Title");
    EXPECT_EQ(body, "AAA BBB\r CCC  X");

    ReadHelpTextFile(install.path(), "title.txt", title, body);
    EXPECT_EQ(title, "Only a title");
    EXPECT_EQ(body, "");

    title = "kept";
    body = "old";
    ReadHelpTextFile(install.path(), "missing.txt", title, body);
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(body, "");
    // A name that would leave the folder reads nothing: it is refused.
    EXPECT_THROW(ReadHelpTextFile(install.path(), "..\\..\\etc\\passwd", title, body), DamagedInstallation);
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(body, "");
}

TEST(HelpPagesTest, TopicTable) {
    struct Case {
        std::int16_t topic, group;
        const char* firstPage;
        std::int16_t lastPage;
    };
    const Case cases[] = {
        {400, 0, "helps0.txt", 1},   {566, 0, "helpeg0.txt", 0},  {568, 0, "helppf0.txt", 5},
        {570, 2, "helpi2-0.txt", 1}, {570, 1, "helpi1-0.txt", 6}, {570, 4, "helpi4-0.txt", 4},
        {570, 6, "helpi6-0.txt", 1}, {570, 0, "helpi2-0.txt", 1}, {570, 7, "helpi2-0.txt", 1},
        {594, 0, "helpvy0.txt", 2},  {610, 0, "hlphstt0.txt", 2}, {611, 0, "hlphstg0.txt", 2},
        {800, 0, "helpg0.txt", 6},   {900, 0, "helpo0.txt", 1},   {1000, 0, "helpms0.txt", 5},
    };
    for (const Case& c : cases) {
        const auto entry = HelpTopicFor(c.topic, c.group);
        ASSERT_TRUE(entry) << c.topic;
        EXPECT_EQ(HelpPageFileName(*entry, 0), c.firstPage) << c.topic << " group " << c.group;
        EXPECT_EQ(entry->lastPage, c.lastPage) << c.topic << " group " << c.group;
    }
    EXPECT_EQ(HelpPageFileName(*HelpTopicFor(800, 0), 6), "helpg6.txt");
    EXPECT_FALSE(HelpTopicFor(0, 2));
    EXPECT_FALSE(HelpTopicFor(571, 2));
    int pages = 0;
    for (std::int16_t topic : kHelpTopicCodes) pages += HelpTopicFor(topic, 2)->lastPage + 1;
    EXPECT_EQ(std::size(kHelpTopicCodes), 23u);
    EXPECT_EQ(pages, 61);
}

// Every page the table reaches (the vehicle-specs topic with the group its window sets) is shipped,
// with a title and a text that fits the window on the screen.
TEST(HelpPagesTest, EveryPageTheTableReachesIsShipped) {
    const FixedTextMetrics metrics;
    ScriptedHost host;
    HelpForm probe(host);
    const FontSpec font = probe.Label1.Font();
    for (std::int16_t topic : kHelpTopicCodes) {
        const HelpTopicEntry entry = *HelpTopicFor(topic, 2);
        for (std::int16_t page = 0; page <= entry.lastPage; ++page) {
            const std::string name = HelpPageFileName(entry, page);
            SCOPED_TRACE(name);
            ASSERT_TRUE(ResolveRelative(kShipped, "TEXT\\" + name)) << "missing";
            std::string title, text;
            ReadHelpTextFile(kShipped, name, title, text);
            EXPECT_FALSE(title.empty());
            EXPECT_GT(text.size(), 150u);
            // Room for the title bar: the window stays below the top of the screen.
            const int lines = WrappedLineCount(metrics, font, text, kHelpTextWidth * 0.85);
            EXPECT_LE(lines * metrics.LineHeightTwips(font) + 1200, 6000) << lines << " lines";
        }
    }
}

// The shipped pages say what the program does: the floppy-drive preference is kept and changes
// nothing (the removable-media commands open a folder), and a number typed with a comma is refused
// rather than cut short.
TEST(HelpPagesTest, ThePagesSayWhatTheProgramDoes) {
    const struct {
        const char* page;
        const char* item;  // the start of the item looked at, which runs to the end of its line
        const char* says;
        const char* untrue;
    } cases[] = {
        {"helppf2.txt", "'Default Floppy Disk Drive':", "no longer changes anything", "the drive of"},
        {"helpms2.txt", "Always type a decimal point (.)", "a number typed with a comma is refused",
         "a comma ends the number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::string title, text;
        ReadHelpTextFile(kShipped, c.page, title, text);
        const std::size_t at = text.find(c.item);
        ASSERT_NE(at, std::string::npos);
        const std::string item = text.substr(at, text.find("\r", at) - at);
        EXPECT_NE(item.find(c.says), std::string::npos) << item;
        EXPECT_EQ(item.find(c.untrue), std::string::npos) << item;
    }
}

struct HelpRig {
    TempFolder install{"kv-helpwin"};
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    HelpForm form{host};
    HelpWindow window{*model, form, install.path()};

    HelpRig() {
        fs::create_directories(install.path() / "TEXT");
        // Topic 567 has the pages 0 to 2; page 1 is missing.
        WriteBytes(install.path() / "TEXT" / "helppc0.txt", "First\r\nOne line.\r\n");
        WriteBytes(install.path() / "TEXT" / "HELPPC2.TXT", "Third\r\nA\r\n \r\nB\r\n \r\nC\r\n");
        WriteBytes(install.path() / "TEXT" / "helpeg0.txt", "Only page\r\nText.\r\n");
        WriteBytes(install.path() / "TEXT" / "helpi2-1.txt", "Group two\r\nSecond page.\r\n");
    }
    void Ask(std::int16_t topic) {
        model->session.HelpTopic = topic;
        model->session.HelpPage = 0;
        window.Open();
    }
};

TEST(HelpWindowTest, SizesItselfToThePageAndKeepsItsBottomEdge) {
    HelpRig rig;
    rig.Ask(567);
    HelpForm& f = rig.form;
    const double line = DefaultTextMetrics().LineHeightTwips(f.Label1.Font());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "First");
    EXPECT_EQ(f.Label1.Caption(), "One line.");
    EXPECT_EQ(f.Label1.Width(), 7000);
    EXPECT_EQ(f.Label1.Height(), line);
    EXPECT_EQ(f.Height(), line + 1200);
    EXPECT_EQ(f.Width(), 7400);
    EXPECT_EQ(f.Top(), 6500 - (line + 1200));
    EXPECT_EQ(f.Left(), 1065);
    for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3}) EXPECT_EQ(b->Top(), line + 300);
    EXPECT_EQ(f.Command1.Left(), 240);
    EXPECT_EQ(f.Command3.Left(), 2280);
    EXPECT_EQ(f.Command2.Left(), 5280);
    EXPECT_FALSE(f.Command3.Enabled());
    EXPECT_TRUE(f.Command1.Enabled());

    // A page the user moved sideways stays there for the next page; a missing page is empty but
    // can be paged through.
    f.Left = 300;
    f.Command1.UserClick();
    EXPECT_EQ(rig.model->session.HelpPage, 1);
    EXPECT_EQ(f.Caption(), "");
    EXPECT_EQ(f.Label1.Caption(), "");
    EXPECT_EQ(f.Height(), line + 1200);
    EXPECT_EQ(f.Left(), 300);
    EXPECT_TRUE(f.Command3.Enabled());
    EXPECT_TRUE(f.Command1.Enabled());
    f.Command1.UserClick();
    EXPECT_EQ(f.Caption(), "Third");
    EXPECT_EQ(f.Label1.Caption(), "A\r B\r C");
    EXPECT_EQ(f.Label1.Height(), 3 * line);
    EXPECT_EQ(f.Top(), 6500 - (3 * line + 1200));
    EXPECT_FALSE(f.Command1.Enabled());
    EXPECT_TRUE(f.Command3.Enabled());
    // Paging never leaves the topic's pages.
    rig.window.NextPage();
    EXPECT_EQ(rig.model->session.HelpPage, 2);
    for (int i = 0; i < 3; ++i) rig.window.PreviousPage();
    EXPECT_EQ(rig.model->session.HelpPage, 0);
    EXPECT_EQ(f.Caption(), "First");

    // A new request opens a fresh window at the designed left edge.
    rig.Ask(567);
    EXPECT_EQ(f.Left(), 1065);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(HelpWindowTest, OnePageTopicsAndTheSpecGroups) {
    HelpRig rig;
    rig.Ask(566);
    EXPECT_EQ(rig.form.Caption(), "Only page");
    EXPECT_FALSE(rig.form.Command1.Enabled());
    EXPECT_FALSE(rig.form.Command3.Enabled());
    // The vehicle-specs topic reads the pages of the group the vehicle-specs window shows.
    rig.model->session.CurrentSpecGroup = 2;
    rig.Ask(570);
    EXPECT_EQ(rig.window.HelpLastPage, 1);
    rig.form.Command1.UserClick();
    EXPECT_EQ(rig.form.Caption(), "Group two");
    // A code outside the table: an empty page without page buttons.
    rig.Ask(12);
    EXPECT_EQ(rig.form.Caption(), "");
    EXPECT_FALSE(rig.form.Command1.Enabled());
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(HelpWindowTest, TallPagesRiseAboveTheScreen) {
    HelpRig rig;
    std::string page = "Tall\r\n";
    for (int i = 0; i < 40; ++i) page += " Line\r\n";
    WriteBytes(rig.install.path() / "TEXT" / "helpgc0.txt", page);
    rig.Ask(574);
    const double line = DefaultTextMetrics().LineHeightTwips(rig.form.Label1.Font());
    // The second line joins the first; each later one ends with a break, which leaves an empty last line.
    EXPECT_EQ(rig.form.Label1.Height(), 40 * line);
    EXPECT_LT(rig.form.Top(), 0);
}

TEST(HelpWindowTest, ClosesOnCancelEscAndLosingTheActivation) {
    HelpRig rig;
    Session& s = rig.model->session;
    // Cancel, Esc, and a click on another window each close it and release the calculation menu.
    for (int way = 0; way < 3; ++way) {
        s.ChildDialogOpen = 1;
        rig.Ask(567);
        rig.form.Command1.UserClick();
        ASSERT_TRUE(rig.form.Loaded());
        if (way == 0) rig.form.Command2.UserClick();
        if (way == 1) rig.form.CancelButton()->UserClick();
        if (way == 2) {
            Form other(rig.host, "Other");
            other.Show();
        }
        EXPECT_FALSE(rig.form.Loaded()) << way;
        EXPECT_EQ(s.ChildDialogOpen, 0) << way;
        // The topic and page keep their last values.
        EXPECT_EQ(s.HelpTopic, 567);
        EXPECT_EQ(s.HelpPage, 1);
    }
    EXPECT_TRUE(rig.host.Problems().empty());
}

// A damaged page opens no window: it is refused with its name and why, and a page turned to that is
// damaged closes the window after its refusal.
TEST(HelpWindowTest, ADamagedPageIsRefusedWithItsNameAndWhy) {
    const std::string noise = test_support::NoiseBytes(2024, 400);
    const struct {
        const char* kind;
        std::string content;  // the page's content, or "folder", "pipe", "loop"
        const char* cause;    // the start of the refusal
    } cases[] = {
        {"pipe", "pipe", "Path/File access error (not a regular file"},
        {"folder", "folder", "Path/File access error (a folder, not a file)"},
        {"loop", "loop", "Bad file name or number (its symbolic links go round in a loop)"},
        {"empty", "", "Not a help page (it is empty)"},
        {"random bytes", noise, "Not a help page (line "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        HelpRig rig;
        const fs::path page = rig.install.path() / "TEXT" / "helpeg0.txt";
        ASSERT_TRUE(test_support::PutDamagedFile(page, c.content));
        rig.host.ExpectMessage(c.cause, MsgAnswer::Ok);
        rig.Ask(566);
        EXPECT_FALSE(rig.form.Loaded());
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        const Prompt& said = rig.host.Prompts()[0];
        EXPECT_EQ(said.text.rfind(c.cause, 0), 0u) << said.text;
        EXPECT_TRUE(said.text.ends_with(": " + page.string() + "\r\r" + kDamagedInstallationText)) << said.text;
        EXPECT_EQ(said.icon, MsgIcon::Critical);
        EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    }

    // Paged to: the refusal is said and the window closes.
    HelpRig rig;
    WriteBytes(rig.install.path() / "TEXT" / "helppc1.txt", "");
    rig.Ask(567);
    ASSERT_TRUE(rig.form.Visible());
    rig.host.ExpectMessage("Not a help page (it is empty)", MsgAnswer::Ok);
    rig.form.Command1.UserClick();
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
}

}  // namespace
}  // namespace kv
