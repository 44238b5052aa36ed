// The main window's print commands and Help documents: the screen print, the definitions list
// written to HelpDef.txt, and the readme in the text viewer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "main_window_rig.h"
#include "platform/recording_printer.h"
#include "shell/application.h"
#include "shell/main_screen_prints.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::TempFolder;

TEST(DefinitionPiecesTest, LongDefinitionsAreCutAtABlankFromCharacter55) {
    const std::string a54(54, 'a');
    struct Case {
        const char* what;
        std::string definition;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"60 characters stay whole", std::string(60, 'x'), {std::string(60, 'x')}},
        // The first blank at or after character 55 ends a piece (the blank kept); earlier blanks do not.
        {"cut at character 55",
         "a b" + std::string(51, 'c') + " " + std::string(10, 'd'),
         {"a b" + std::string(51, 'c') + " ", std::string(10, 'd')}},
        {"cut further on", a54 + "bbbbbb bb  end", {a54 + "bbbbbb ", "bb  end"}},
        // No blank after character 55: the list still ends, cut at 60.
        {"no blank to cut at",
         std::string(130, 'z'),
         {std::string(60, 'z'), std::string(60, 'z'), std::string(10, 'z')}},
        {"empty", "", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(DefinitionPieces(c.definition), c.pieces) << c.what;
}

class MainScreenPrintsTest : public ::testing::Test {
  protected:
    TempFolder data;
    ScriptedHost host;
    Application app{host, testing_main::kShipped, data.path()};
};

TEST_F(MainScreenPrintsTest, ScreenPrintFitsTheMainWindowToTheLandscapePage) {
    FrmMain& f = app.Main();
    host.SetClock(12 * 3600.0, 0.25);
    f.mnuPrintLayout.OnClick();
    EXPECT_TRUE(f.Picture5.Visible());
    EXPECT_DOUBLE_EQ(f.Picture5.Left(), f.Width() + 500);
    ASSERT_NE(f.Picture5.Picture(), nullptr);
    EXPECT_EQ(f.Picture5.Picture()->imageId, "form:frmMain");
    // After the two-second wait, one page with the picture: wider than tall, so landscape, and as
    // wide as the printable area.
    RecordingPrinter& printer = host.TestPrinter();
    ASSERT_EQ(printer.Documents().size(), 1u);
    ASSERT_EQ(printer.Documents()[0].size(), 1u);
    const DrawOp& op = printer.Documents()[0][0].Ops().back();
    EXPECT_EQ(op.kind, DrawOpKind::Picture);
    EXPECT_DOUBLE_EQ(op.x2, 15120);
    EXPECT_NEAR(op.y2, 15120 * f.Height() / f.Width(), 1e-6);
    // The landscape page was the screen print's own: the reports printed next are portrait again,
    // as the printer was set, and do not ask to stop for a landscape page nobody chose.
    EXPECT_EQ(printer.Orientation(), kPortrait);
}

TEST_F(MainScreenPrintsTest, DefinitionsListTheShownTitledRows) {
    FrmMain& f = app.Main();
    Grid& g = f.Grid1;
    g.Rows = 5;
    g.SetTextMatrix(1, 0, "Upper Ball Joint");
    g.SetRowHeight(1, 225);
    g.SetTextMatrix(2, 0, "Hidden Row");
    g.SetRowHeight(2, 20);                      // hidden: its definition is read and skipped
    g.SetTextMatrix(3, 0, "Lower Ball Joint");  // the fourth definition line
    g.SetRowHeight(3, 225);
    g.SetTextMatrix(4, 0, " ");
    g.SetRowHeight(4, 225);
    const fs::path path = data.path() / "HelpDef.txt";
    // The help document's two notices, the first time in a run.
    host.ExpectMessage("When you are finished viewing the Help document", MsgAnswer::Ok)
        .ExpectMessage("Path:\r\r" + path.string(), MsgAnswer::Ok);
    f.mnuPrintDefinitions.OnClick();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "Main Screen Definitions\r\n \r\n"
              "Upper Ball Joint\r\n \r\n"
              "Upper Ball Joint: the center of the ball joint on the upper \r\n"
              "arm (wishbone).  Out is measured from the centerline of \r\n"
              "the car, Height from the ground and Depth fore and aft \r\nfrom the axle centerline.\r\n \r\n \r\n"
              "Lower Ball Joint\r\n \r\n"
              "Upper Arm Pivot, Rearward: the center of the upper arm's \r\nrearward pivot bushing on the frame.\r\n "
              "\r\n \r\n");
    EXPECT_EQ(g.Row(), 4);
    ASSERT_FALSE(host.OpenedDocuments().empty());
    EXPECT_EQ(host.OpenedDocuments().back(), path.string());
}

TEST_F(MainScreenPrintsTest, ReadmeOpensInTheTextViewer) {
    app.Main().mnuReadme.OnClick();
    AnlsRprt& viewer = app.TextViewer();
    EXPECT_TRUE(viewer.Visible());
    EXPECT_EQ(viewer.TextViewerMode, kViewerReadme);
    EXPECT_EQ(viewer.Caption(), "Readme.doc File");
    EXPECT_EQ(viewer.Text1.Text().substr(0, 12), "\r\nKestrova -");
    // The page prints under its header.
    viewer.Command1[0].UserClick();
    ASSERT_EQ(host.TestPrinter().Documents().size(), 1u);
}

}  // namespace
}  // namespace kv
