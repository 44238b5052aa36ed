#include "help/drive_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/scripted_host.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class DriveSearchTest : public ::testing::Test {
  protected:
    DriveSearchTest() {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~DriveSearchTest() override { fs::remove_all(root_); }
    void File(const fs::path& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
    }
    void Open(const std::string& name) {
        model_->session.SeekFileName = name;
        form_.Load();
    }
    void ExpectNoProblems() { EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems()); }

    // First, so that the search below is given it.
    fs::path root_ = fs::temp_directory_path() / ("kv-seek-" + std::to_string(::getpid()));
    std::unique_ptr<Model> model_ = std::make_unique<Model>();
    ScriptedHost host_;
    FrmSeek form_{host_};
    DriveSearch search_{*model_, host_, form_, {root_.string()}};
};

TEST_F(DriveSearchTest, SubFoldersInReverseOrderFirstThenTheFolderItself) {
    File("Reader.EXE");
    File("apps/reader.exe");
    File("zz/deep/READER.exe");
    File("apps/other.exe");
    fs::create_directories(root_ / "loop");
    fs::create_symlink(root_, root_ / "loop" / "back");  // never followed
    Open("reader.exe");
    EXPECT_EQ(form_.Label2.Caption(), "Select Drive to Search for reader.exe\rThen click on the Search Button");
    search_.Search();
    EXPECT_EQ(form_.List1.Items(),
              (std::vector<std::string>{(root_ / "zz/deep/READER.exe").string(), (root_ / "apps/reader.exe").string(),
                                        (root_ / "Reader.EXE").string()}));
    EXPECT_EQ(form_.Label1.Caption(), " 3 Occurances Found of reader.exe");
    EXPECT_TRUE(form_.Frame3D1.Visible());
    EXPECT_EQ(form_.Label3.Caption(), "Double click on the occurance of reader.exe you want to use to choose it.");
    // A second search starts with an empty list.
    search_.Search();
    EXPECT_EQ(form_.List1.ListCount(), 3);
    form_.List1.UserSelect(1);
    search_.ChooseHit();
    EXPECT_EQ(model_->session.SeekFileName, (root_ / "apps/reader.exe").string());
    EXPECT_FALSE(form_.Loaded());
    ExpectNoProblems();
}

TEST_F(DriveSearchTest, OneHitReturnsAtOnceNoneKeepsTheWindow) {
    File("a/b/viewer");
    Open("viewer");
    search_.Search();
    EXPECT_EQ(model_->session.SeekFileName, (root_ / "a/b/viewer").string());
    EXPECT_FALSE(form_.Loaded());

    Open("nothing-here");
    // The message names what was looked for and where, and nothing else.
    const std::string notFound = "No file named nothing-here was found in " + root_.string() +
                                 " or in any folder under it.  Possible reasons include:\r\r    -  The program it "
                                 "belongs to is not installed on this computer.\r\r    -  It is on another disk "
                                 "drive, or in a place outside " +
                                 root_.string() + ".";
    host_.ExpectMessage(notFound, MsgAnswer::Ok);
    search_.Search();
    EXPECT_EQ(host_.Prompts().back().text, notFound);
    EXPECT_EQ(form_.Label2.Caption(), "Select Drive to Search for nothing-here\rThen click on the Search Button");
    EXPECT_TRUE(form_.Loaded());
    EXPECT_EQ(model_->session.SeekFileName, "nothing-here");
    // Cancel/Halt when no walk runs: "" and closed.
    search_.CancelOrHalt();
    EXPECT_EQ(model_->session.SeekFileName, "");
    EXPECT_FALSE(form_.Loaded());
    ExpectNoProblems();
}

TEST_F(DriveSearchTest, HaltStopsTheWalkAndOffersWhatWasFound) {
    for (const char* d : {"a", "b", "c", "d"}) File(fs::path(d) / "tool");
    Open("tool");
    // The walk serves events once a folder: after the first hits the person halts it.
    int served = 0;
    for (int i = 0; i < 4; ++i) {
        host_.QueueDoEvents([&] {
            // The walk shows the folder it is in.
            EXPECT_EQ(form_.Label2.Caption().rfind("Searching for tool in:\r" + root_.string(), 0), 0u);
            if (++served == 4) {
                EXPECT_TRUE(search_.Walking());
                EXPECT_FALSE(form_.Command1[0].Enabled());  // no second search during a walk
                search_.CancelOrHalt();
            }
        });
    }
    host_.ExpectMessage("Halt searching for file ?", MsgAnswer::Yes);
    search_.Search();
    EXPECT_FALSE(search_.Walking());
    EXPECT_TRUE(form_.Command1[0].Enabled());
    EXPECT_EQ(form_.List1.ListCount(), 2);  // d and c were walked before the halt
    EXPECT_TRUE(form_.Frame3D1.Visible());
    EXPECT_EQ(host_.Prompts()[0].title, "                   Halt ?                    ");
    ExpectNoProblems();
}

// A walk halted before any hit does not claim that the file is nowhere under the place searched.
TEST_F(DriveSearchTest, HaltedBeforeAnyHitSaysSo) {
    for (const char* d : {"a", "b", "c"}) fs::create_directories(root_ / d);
    File("a/tool");
    Open("tool");
    host_.QueueDoEvents([&] { search_.CancelOrHalt(); });
    host_.ExpectMessage("Halt searching for file ?", MsgAnswer::Yes);
    host_.ExpectMessage("was found before the search was halted", MsgAnswer::Ok);
    search_.Search();
    EXPECT_EQ(form_.List1.ListCount(), 0);
    ASSERT_EQ(host_.Prompts().size(), 2u);
    EXPECT_EQ(host_.Prompts()[1].text, "No file named tool was found before the search was halted.");
    EXPECT_TRUE(form_.Loaded());  // the window stays for another search
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv
