// The name and path helpers of the file routines.
#include <gtest/gtest.h>

#include <string>

#include "files/file_names.h"
#include "files/suspension_file_writer.h"
#include "files_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Each case pins all three outputs: the folder is the path up to its last separator, backslash or
// slash alike, and the category is the last component of that folder. For example,
// "/media/floppy/car" splits at its last "/" into folder "/media/floppy" and name "car", and the
// folder's last component gives the category "floppy". A bare drive such as "A:" is both folder
// and category, and a blank path gives three empty texts.
TEST(SplitFilePath, SplitsFolderNameAndCategory) {
    struct Case {
        std::string path, folder, name, category;
    };
    const Case cases[] = {
        {"C:\\data\\3D-Data\\Street\\car", "C:\\data\\3D-Data\\Street", "car", "Street"},
        {"car", "", "car", ""},
        {"A:\\car", "A:", "car", "A:"},
        {"\\car", "", "car", ""},
        {"Street\\", "Street", "", "Street"},
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"/home/me/.local/share/kestrova\\3D-Data\\Oval\\late", "/home/me/.local/share/kestrova\\3D-Data\\Oval", "late",
         "Oval"},
        {"/media/floppy/car", "/media/floppy", "car", "floppy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The outputs start as "x" so that a case that expects an empty result shows that the call
        // overwrote it.
        std::string folder = "x", name = "x", category = "x";
        SplitFilePath(folder, c.path, name, category);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(category, c.category);
    }
    // The outputs may be the very texts the path came from.
    std::string path = "C:\\a\\b\\c", name, category;
    // The same string is passed as both the path and the folder output, so the split must not read
    // the path after it starts writing the folder.
    SplitFilePath(path, path, name, category);
    EXPECT_EQ(path, "C:\\a\\b");
    EXPECT_EQ(name, "c");
    EXPECT_EQ(category, "b");
}

class FileNamesTest : public suspension_test::FilesTest {
  protected:
    // Puts the name where the check reads it, runs the check with the word that names the kind of
    // entry, and returns the name as the check left it. "-~~~999" marks a refused name.
    std::string Check(const std::string& name, const std::string& word) {
        m().session.EnteredName = name;
        CheckFileName(ctx_, word);
        return m().session.EnteredName;
    }
};

TEST_F(FileNamesTest, CheckFileNameRefusesAndShortens) {
    EXPECT_EQ(Check("Late Model 2", "Suspension File"), "Late Model 2");
    EXPECT_EQ(Check("", "Suspension File"), "");
    // With the word "no response" the name is refused without a prompt, which the empty prompt
    // list confirms.
    EXPECT_EQ(Check("what?", "no response"), "-~~~999");  // silent
    EXPECT_TRUE(host_.Prompts().empty());

    // The expected prompt text is left empty here; the full text is compared after the call. It
    // names only the first offending character, "/", and has no title.
    host_.ExpectMessage("", MsgAnswer::Ok);
    EXPECT_EQ(Check("a/b:c", "Data"), "-~~~999");
    EXPECT_EQ(host_.Prompts().back().text,
              "The name you entered:\r\r      a/b:c\r\rCan not be used because it contains this character:\r\r      "
              "/\r\rEnter a different name.");
    EXPECT_EQ(host_.Prompts().back().title, std::nullopt);
    // The two dot names and a name with a tab are all refused with the same message.
    for (const char* bad : {"..", ".", "tab\there"}) {
        host_.ExpectMessage("Can not be used", MsgAnswer::Ok);
        EXPECT_EQ(Check(bad, "Customer"), "-~~~999") << bad;
    }

    // A 300-character name is cut to 12 characters for a Suspension File. Yes takes the shortened
    // name, and No or Cancel leave the name empty.
    const std::string longName(300, 'n');
    host_.ExpectMessage(
        "To possibly be a valid Suspension File Name, your entry had to be changed to:\r\r        "
        "nnnnnnnnnnnn\r\rDo you want to use this name?",
        MsgAnswer::Yes);
    EXPECT_EQ(Check(longName, "Suspension File"), "nnnnnnnnnnnn");
    EXPECT_EQ(host_.Prompts().back().title, std::optional<std::string>("Suspension File Name Had To Be Changed"));
    EXPECT_EQ(host_.Prompts().back().buttons, MsgButtons::YesNoCancel);
    host_.ExpectMessage("your entry had to be changed", MsgAnswer::No);
    EXPECT_EQ(Check(longName, "Suspension File"), "");
    host_.ExpectMessage("your entry had to be changed", MsgAnswer::Cancel);
    EXPECT_EQ(Check(longName, "Customer"), "");
    EXPECT_EQ(Check(longName, "no response"), "");
    // A 255-character name passes unchanged for the word "Data", with no prompt.
    EXPECT_EQ(Check(std::string(255, 'n'), "Data"), std::string(255, 'n'));
    EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems());
}

// The result codes are 0 for an existing file and 2, with no message, for a new name in an
// existing folder. A missing folder, an empty name or an overlong name each give 1 after a
// message. The code is preset to 7 so that every call is seen to write it.
TEST_F(FileNamesTest, CheckPathExistsTellsWhatIsThere) {
    fs::create_directories(data_.path() / "Street");
    suspension_test::WriteBytes(data_.path() / "Street" / "car", "x");
    const auto check = [&](const std::string& path) {
        m().session.TargetPathCheck = 7;
        CheckPathExists(ctx_, path);
        return m().session.TargetPathCheck;
    };
    EXPECT_EQ(check((data_.path() / "Street" / "car").string()), 0);
    EXPECT_EQ(check((data_.path() / "Street" / "new").string()), 2);  // no message
    EXPECT_TRUE(host_.Prompts().empty());

    host_.ExpectMessage("This path or folder was not found.  Check to make sure this path or folder exists. ",
                        MsgAnswer::Ok);
    EXPECT_EQ(check(data_.path().string() + "\\Nowhere\\new"), 1);
    EXPECT_EQ(host_.Prompts().back().title, std::optional<std::string>("Path or Folder Not Found"));
    EXPECT_EQ(host_.Prompts().back().icon, MsgIcon::Exclamation);

    host_.ExpectMessage(
        "You have entered an invalid file name.\r\rFile names must be from 1 to 255 characters "
        "long.\r\rNames must not include these characters:\r\r/ \\ : | < > * ? \"",
        MsgAnswer::Ok);
    EXPECT_EQ(check(""), 1);
    EXPECT_EQ(host_.Prompts().back().title, std::optional<std::string>("Invalid File Name"));
    host_.ExpectMessage("You have entered an invalid file name.", MsgAnswer::Ok);
    EXPECT_EQ(check(std::string(5000, 'n')), 1);
    EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems());
}

TEST_F(FileNamesTest, ConfirmQuitAsksWithAQuestion) {
    const std::pair<MsgAnswer, std::int16_t> cases[] = {
        {MsgAnswer::Yes, 0}, {MsgAnswer::No, 1}, {MsgAnswer::Cancel, 1}};
    // Yes gives 0, and both No and Cancel give 1; the answer is preset to 5 so that each reply is
    // seen to overwrite it.
    for (const auto& [reply, expected] : cases) {
        host_.ExpectMessage("Quit Kestrova ?", reply);
        std::int16_t answer = 5;
        ConfirmQuit(ctx_, answer);
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(host_.Prompts().back().buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(host_.Prompts().back().icon, MsgIcon::Question);
        // The title here is an empty string, which differs from the missing title of the
        // bad-character prompt.
        EXPECT_EQ(host_.Prompts().back().title, std::optional<std::string>(""));
    }
    EXPECT_TRUE(host_.Problems().empty());
}

TEST_F(FileNamesTest, LibraryNamesAreOnePathComponent) {
    // A library name must be one path component: not empty, not a dot name, with no slash or
    // backslash and no control character, including DEL.
    for (const char* good : {"Street", "late model 2", "EXAMPLES", "a.b"}) EXPECT_TRUE(IsLibraryName(good)) << good;
    for (const char* bad : {"", ".", "..", "a\\b", "a/b", "line\nbreak", "\x7f"})
        EXPECT_FALSE(IsLibraryName(bad)) << bad;
    std::string path;
    // The path joins the library root, the library name and the file name with "/". It fails for a
    // bad library name or an empty file name.
    EXPECT_TRUE(LibraryFilePath(m(), "Street", "car", path));
    EXPECT_EQ(path, Lib() + "/Street/car");
    EXPECT_FALSE(LibraryFilePath(m(), "..", "car", path));
    EXPECT_FALSE(LibraryFilePath(m(), "Street", "", path));
    // The fixture's links only record the two dialog calls by name.
    ShowOpenDialog(ctx_);
    ShowSaveDialog(ctx_);
    EXPECT_EQ(links_.calls, (std::vector<std::string>{"ShowOpenDialog", "ShowSaveDialog"}));
}

}  // namespace
}  // namespace kv
