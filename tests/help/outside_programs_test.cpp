/*
 * Tests how the help code shows documents, web sites and the PDF user manual through a scripted
 * host, and how it falls back when no outside viewer, browser or reader is available. Each test
 * builds a fixture tree under the temp directory: an install/text folder holding the manual
 * KvManl4.pdf, and a bin folder for fake reader programs. Make wires two callbacks. One stands in
 * for the drive search and writes a chosen answer into the session. The other records each text
 * shown in the built-in viewer. The host's messages and inputs are queued before each call, in the
 * order the code under test asks for them, and the host records prompts, opened documents and
 * started programs for the checks.
 */
#include "help/outside_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/scripted_host.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class OutsideProgramsTest : public ::testing::Test {
  protected:
    OutsideProgramsTest() {
        // The process id keeps runs that overlap from sharing a tree, and clearing first drops
        // anything a crashed run left behind.
        root_ = fs::temp_directory_path() / ("kv-outside-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "install" / "text");
        fs::create_directories(root_ / "bin");
        // Only the manual exists under install; the data folder is left uncreated, so help
        // documents there are missing unless a test writes them.
        std::ofstream(root_ / "install" / "text" / "KvManl4.pdf") << "%PDF-1.4\n";
    }
    ~OutsideProgramsTest() override { fs::remove_all(root_); }

    // Writes a one-line shell script, with mode 0755 when executable and 0644 otherwise, and
    // returns its full path so it can serve as a remembered reader or a known place.
    std::string Program(const std::string& name, bool executable = true) {
        const fs::path p = root_ / "bin" / name;
        std::ofstream(p) << "#!/bin/sh\n";
        ::chmod(p.c_str(), executable ? 0755 : 0644);
        return p.string();
    }
    OutsidePrograms Make(std::vector<std::string> known) {
        OutsideProgramLinks links;
        // Each search is counted and "finds" whatever searchAnswer_ holds at that moment, so a
        // test sets the answer before calling ShowUserManual.
        links.ShowDriveSearch = [this] {
            ++searches_;
            model_->session.SeekFileName = searchAnswer_;
        };
        links.ShowText = [this](const std::string& text, const std::string& caption) {
            shownTexts_.push_back({caption, text});
        };
        // The known list is the set of reader paths tried after a remembered reader turns out not
        // to be a program.
        return OutsidePrograms(*model_, host_, root_ / "data", root_ / "install", std::move(links), std::move(known));
    }
    void ExpectNoProblems() { EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems()); }

    fs::path root_;
    // The model lives on the heap so the link lambdas, which capture this, reach the same model
    // that OutsidePrograms is given.
    std::unique_ptr<Model> model_ = std::make_unique<Model>();
    ScriptedHost host_;
    int searches_ = 0;
    std::string searchAnswer_;
    std::vector<std::pair<std::string, std::string>> shownTexts_;  // caption, text
};

TEST_F(OutsideProgramsTest, DocumentsAndTheWebSiteGoToTheDesktop) {
    OutsidePrograms outside = Make({});
    host_.ExpectMessage(
        "When you are finished viewing the Track Map Help document, click on the [X] box in the upper "
        "right corner to return to the Kestrova.",
        MsgAnswer::Ok);
    outside.ShowTextDocument("/x/TrackMapHelp.txt", "Track Map Help");
    // The help document's two notices come once a run.
    const std::string doc = (root_ / "data" / "HelpDef.txt").string();
    // The second ShowHelpDocument queues no notices, yet the check below still expects doc opened
    // twice: the notices are shown once, while opening happens on every call.
    host_.ExpectMessage("When you are finished viewing the Help document", MsgAnswer::Ok)
        .ExpectMessage("Path:\r\r" + doc, MsgAnswer::Ok);
    outside.ShowHelpDocument("HelpDef.txt");
    outside.ShowHelpDocument("HelpDef.txt");
    host_.ExpectMessage("When you are finished viewing the 'www.tolvanes.com' web site", MsgAnswer::Ok);
    outside.ShowWebSite("www.tolvanes.com", "www.tolvanes.com");
    EXPECT_EQ(host_.OpenedDocuments(), (std::vector<std::string>{"/x/TrackMapHelp.txt", doc, doc, "www.tolvanes.com"}));

    // With opening refused, the document gets the no-viewer message after its notice, and the site
    // gets the visit-by-hand text naming the address rather than the caption "site".
    host_.SetOpenDocumentResult(false);
    host_.ExpectMessage("When you are finished viewing the Track Map Help", MsgAnswer::Ok)
        .ExpectMessage(kNoViewerFound, MsgAnswer::Ok)
        .ExpectMessage("When you are finished viewing the 'site' web site", MsgAnswer::Ok)
        .ExpectMessage("Use your normal web browser and visit:\r\r    www.tolvanes.com\r\rTo see any info",
                       MsgAnswer::Ok);
    outside.ShowTextDocument("/x/TrackMapHelp.txt", "Track Map Help");
    outside.ShowWebSite("www.tolvanes.com", "site");
    ExpectNoProblems();
}

// Without a program for a document: text files in the program's own viewer, and messages that say
// what is missing and name the file or the address.
TEST_F(OutsideProgramsTest, WithoutOutsideViewersTextFilesShowInTheOwnViewer) {
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "data" / "CurveFit.txt", std::ios::binary)
        << "2nd Order Curve Fit Coefficients\r\nA0 = 1\r\n";
    std::ofstream(root_ / "install" / "text" / "TrackMapHelp.txt", std::ios::binary) << "Track\nMap\n";
    // With no viewer, readable text files go to ShowText and no notice is asked for. CurveFit.txt
    // shows under its file name as caption, the given caption is used for TrackMapHelp.
    host_.SetHasViewer(false);
    OutsidePrograms outside = Make({});
    outside.ShowHelpDocument("CurveFit.txt");
    outside.ShowTextDocument((root_ / "install" / "text" / "TrackMapHelp.txt").string(), "Track Map Help");
    // Trailing line ends are dropped and bare LF becomes CRLF: "Track\nMap\n" turns into
    // "Track\r\nMap".
    EXPECT_EQ(shownTexts_,
              (std::vector<std::pair<std::string, std::string>>{
                  {"CurveFit.txt", "2nd Order Curve Fit Coefficients\r\nA0 = 1"}, {"Track Map Help", "Track\r\nMap"}}));
    EXPECT_TRUE(host_.Prompts().empty());  // no notice about coming back from an outside program
    EXPECT_TRUE(host_.OpenedDocuments().empty());

    // A file that cannot be read is named; a web address without a browser likewise.
    const std::string missing = (root_ / "data" / "HelpDef.txt").string();
    const std::string noViewer =
        "An appropriate viewer was not found on your system.\r\rThe document is the file:\r\r" + missing;
    const std::string noBrowser =
        "We could not locate a web browser on your computer.  Use your normal web browser and visit:\r\r    "
        "www.tolvanes.com\r\rTo see any info on recent updates on this and other Tolvanes products.";
    host_.ExpectMessage(noViewer, MsgAnswer::Ok).ExpectMessage(noBrowser, MsgAnswer::Ok);
    // HelpDef.txt was never written, so the help document cannot be read and its full path is
    // named instead.
    outside.ShowHelpDocument("HelpDef.txt");
    outside.ShowWebSite("www.tolvanes.com", "www.tolvanes.com");
    ASSERT_EQ(host_.Prompts().size(), 2u);
    EXPECT_EQ(host_.Prompts()[0].text, noViewer);
    EXPECT_EQ(host_.Prompts()[1].text, noBrowser);

    // No PDF reader anywhere: the offer names the manual's file.
    const std::string manual = (root_ / "install" / "text" / "KvManl4.pdf").string();
    host_.ExpectInput("No PDF reader was found", "r")
        .ExpectMessage(
            "A PDF reader is needed to display the User Manual, but it was not found on your computer.  "
            "The manual is the file:\r\r" +
                manual + "\r\rDo you want to go On Line and download a FREE copy?",
            MsgAnswer::No);
    // A bare name such as "evince" is never taken as a program (see the IsExecutableFile test), so
    // this search finds nothing, the download offer is answered No, and nothing starts.
    searchAnswer_ = "evince";
    outside.ShowUserManual("KvManl4");
    EXPECT_NE(host_.Prompts().back().text.find("The manual is the file:\r\r" + manual), std::string::npos);
    EXPECT_TRUE(host_.StartedPrograms().empty());
    ExpectNoProblems();
}

TEST_F(OutsideProgramsTest, ARememberedReaderStartsAtOnceWithTheManualAsItsArgument) {
    // The path holds a blank; the started command must keep it as one element next to the manual
    // path.
    model_->session.PdfReaderPath = Program("my reader");  // a blank in the path stays one argument
    OutsidePrograms outside = Make({Program("known")});
    host_.ExpectMessage("When finished viewing the manual", MsgAnswer::Ok);
    outside.ShowUserManual("KvManl4");
    ASSERT_EQ(host_.StartedPrograms().size(), 1u);
    EXPECT_EQ(host_.StartedPrograms()[0],
              (std::vector<std::string>{model_->session.PdfReaderPath,
                                        (root_ / "install" / "text" / "KvManl4.pdf").string()}));
    // The host is busy during the start, and the check confirms it is no longer busy afterwards.
    EXPECT_FALSE(host_.Busy());
    ExpectNoProblems();
}

TEST_F(OutsideProgramsTest, AReaderThatIsNoProgramIsNeverStartedAndTheKnownPlacesAreTried) {
    model_->session.PdfReaderPath = Program("not-executable", false);
    const std::string known = Program("evince");
    // The first known place does not exist and is skipped; the second is started and then
    // remembered as the reader.
    OutsidePrograms outside = Make({root_ / "bin" / "missing", known});
    host_.ExpectMessage("When finished viewing the manual", MsgAnswer::Ok)
        .ExpectMessage("is not a program file that can be run.  Do you want to try to find a PDF reader again?",
                       MsgAnswer::Yes);
    outside.ShowUserManual("KvManl4");
    ASSERT_EQ(host_.StartedPrograms().size(), 1u);
    EXPECT_EQ(host_.StartedPrograms()[0][0], known);
    EXPECT_EQ(model_->session.PdfReaderPath, known);
    ExpectNoProblems();
}

TEST_F(OutsideProgramsTest, NoReaderAsksForAChoiceThenSearches) {
    const std::string found = Program("okular");
    searchAnswer_ = found;
    OutsidePrograms outside = Make({});
    // "x" is refused with a retry message, while " f " is accepted despite its blanks and lower
    // case, leading to one search.
    host_.ExpectInput("No PDF reader was found where it was expected to be.", "x")
        .ExpectMessage("You must choose either 'R' or 'F'.  Try again.", MsgAnswer::Ok)
        .ExpectInput("No PDF reader was found", " f ")
        .ExpectMessage("When finished viewing the manual", MsgAnswer::Ok);
    outside.ShowUserManual("KvManl4");
    EXPECT_EQ(searches_, 1);
    EXPECT_EQ(model_->session.PdfReaderPath, found);
    ASSERT_EQ(host_.StartedPrograms().size(), 1u);
    EXPECT_EQ(host_.Prompts()[0].title, "Pick PDF Reader to Use");
    EXPECT_EQ(host_.Prompts()[0].defaultText, "R");

    // Nothing found: the download offer; No ends it, and an empty choice ends at once.
    model_->session.PdfReaderPath.clear();
    searchAnswer_ = "evince";
    host_.ExpectInput("No PDF reader was found", "r")
        .ExpectMessage("Do you want to go On Line and download a FREE copy?", MsgAnswer::No)
        .ExpectInput("No PDF reader was found", "");
    outside.ShowUserManual("KvManl4");
    outside.ShowUserManual("KvManl4");
    EXPECT_EQ(host_.StartedPrograms().size(), 1u);
    EXPECT_FALSE(host_.Busy());
    ExpectNoProblems();
}

// Only an absolute path to a regular file with execute permission counts. A directory, a bare
// name, an empty string or a missing path all return false.
TEST(ExecutableFileTest, OnlyRegularExecutableFiles) {
    EXPECT_TRUE(IsExecutableFile("/bin/sh"));
    EXPECT_FALSE(IsExecutableFile("/bin"));
    EXPECT_FALSE(IsExecutableFile("sh"));  // a bare name is never looked up
    EXPECT_FALSE(IsExecutableFile(""));
    EXPECT_FALSE(IsExecutableFile("/no/such/program"));
}

}  // namespace
}  // namespace kv
