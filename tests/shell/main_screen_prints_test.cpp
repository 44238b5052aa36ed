// The main window's print commands and Help documents: the screen print, the definitions list
// written to HelpDef.txt, and the readme in the text viewer.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "main_window_rig.h"
#include "platform/recording_printer.h"
#include "shell/application.h"
#include "shell/main_screen_prints.h"
#include "shell/row_titles.h"
#include "shell/spec_grid_layout.h"
#include "shell/spec_tables.h"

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

// The words of at least three letters of a text, in lower case.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            if (word.size() >= 3 && word != "deg") words.insert(word);
            word.clear();
        }
    }
    return words;
}

// For every suspension type and the choices that retitle rows (end, steering, springs, axle
// U-joints, spring mounts), each row the list names is explained as its title reads: the strut's
// axis rows are not explained as the upper ball joint and pivot of a wishbone, nor the axle
// U-joints row as a bell crank.
TEST(DefinitionsListTest, EachRowIsExplainedAsItsTitleReadsForEveryType) {
    struct Variant {
        const char* what;
        std::int16_t type, subType, end;
        const char *steering, *springs, *uJoints, *attach;
        int row;               // a row this variant retitles (0: none)
        const char* expected;  // what its definition says
    };
    const Variant variants[] = {
        {"double A-arm front", 0, 0, 0, "0", "1", "0", "0", 0, ""},
        {"double A-arm, center link, push rods", 0, 0, 0, "1", "2", "0", "0", 16, "Push Rod mount on the Lower A Arm"},
        {"double A-arm rear, pull rods", 0, 0, 1, "0", "3", "0", "0", 24, "Pull Rod"},
        {"strut front", 1, 0, 0, "0", "1", "0", "0", 1, "Top axis of the Strut's motion"},
        {"strut rear", 1, 0, 1, "0", "1", "0", "0", 2, "Bottom axis of the Strut's motion"},
        {"four-link", 2, 0, 1, "0", "1", "1", "1", 24, "U-joints"},
        {"three-link, Watts link", 3, 2, 1, "0", "2", "0", "1", 16, "Push Rod mount on the Axle Housing"},
        {"four-link with Panhard bar", 5, 0, 1, "0", "1", "0", "0", 0, ""},
        {"ladder bars", 6, 1, 1, "0", "1", "1", "0", 24, "U-joints"},
        {"leaf springs", 7, 0, 1, "0", "1", "0", "1", 0, ""},
        {"trailing arm", 8, 0, 1, "0", "2", "0", "0", 16, "Push Rod mount on the Trailing Arm"},
        {"independent rear", 9, 0, 1, "0", "3", "0", "0", 16, "Pull Rod mount on the Upper A Arm"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        TempFolder data;
        ScriptedHost host;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        InitSpecTables(m);
        m.session.SuspensionType = v.type;
        m.session.SuspensionSubType = v.subType;
        m.session.CurrentEnd = v.end;
        m.points.SolveRearFlag = v.end;
        auto spec = [&](int offset) -> std::string& {
            return m.specs.SpecText[m.specs.SpecSectionStart[2] + 30 * v.end + offset];
        };
        spec(3) = v.steering;
        spec(4) = v.springs;
        spec(19) = v.uJoints;
        spec(20) = v.attach;
        FrmMain form(host);
        LoadRowTitles(m, host, testing_main::kShipped);
        SetPointAxisLabels(m);
        form.Grid1.Width = 8895;
        LayOutSpecGrid(m, form.Grid1);
        const fs::path path = WriteDefinitionsList(m, form, testing_main::kShipped, data.path());

        // Title, a blank line, the pieces of its definition, two blank lines.
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        ASSERT_GE(lines.size(), 2u);
        bool sawRetitled = v.row == 0;
        int rows = 0;
        for (std::size_t i = 2; i + 1 < lines.size(); ++rows) {
            const std::string title = lines[i];
            std::string definition;
            for (i += 2; i < lines.size() && lines[i] != " "; ++i) definition += lines[i];
            i += 2;
            std::set<std::string> shared;
            const std::set<std::string> titleWords = Words(title), definitionWords = Words(definition);
            for (const std::string& w : titleWords) {
                if (definitionWords.count(w) != 0) shared.insert(w);
            }
            EXPECT_FALSE(shared.empty()) << "'" << title << "' explained as: " << definition;
            if (v.row != 0 && title == Trim(m.session.RowTitles[v.row])) {
                sawRetitled = true;
                EXPECT_NE(definition.find(v.expected), std::string::npos) << title << ": " << definition;
            }
        }
        EXPECT_GT(rows, 20);
        EXPECT_TRUE(sawRetitled) << m.session.RowTitles[v.row];
    }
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
