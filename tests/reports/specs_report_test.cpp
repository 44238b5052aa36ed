// The specs report from the results window: the landscape question, the comment prompt, and the
// results table with its wrapped headings, as golden pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../drawing/golden_text.h"
#include "forms/frm_head.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/recording_printer.h"
#include "platform/scripted_host.h"
#include "reports/specs_report.h"

namespace kv {
namespace {

TEST(HeadingWrapTest, HeadingCellsWrapOverUpToThreeLines) {
    using L = std::vector<std::string>;
    EXPECT_EQ(WrapHeadingCell("abcd efghij klmnop"), (L{"abcd ", "efghij ", "klmnop"}));
    EXPECT_EQ(WrapHeadingCell("ab cdefghi jklmnopq"), (L{"ab cdefghi ", "jklmnopq"}));
    EXPECT_EQ(WrapHeadingCell("aaaaa bbbbbb cccccc ddddd"), (L{"aaaaa ", "bbbbbb ", "cccccc ddddd"}));
    EXPECT_EQ(WrapHeadingCell("abcdef"), (L{"abcdef"}));
    EXPECT_EQ(WrapHeadingCell("Lt Toe"), (L{"Lt ", "Toe"}));  // under 11 characters: the first blank
    EXPECT_EQ(WrapHeadingCell("Lt\rCamber"), (L{"LtCamber"}));
}

class SpecsReportTest : public ::testing::Test {
  protected:
    SpecsReportTest() {
        host.SetNow(DateTime{2026, 5, 2, 16, 30, 0});
        model->prefs.ProgramFolder = "/data";
        model->specs.CurrentFilePath = "/data/3D-Data/Modifieds/Car 14.DOD";
        model->session.SuspensionLoaded = 1;
        model->prefs.SuspensionFolderName = "Customer";
        // The point table's headings, as the axis labels give them.
        const char* heads[] = {"Location", "Type",       "Rt Out (X)",    "Rt Height (Y)", "Rt Depth (Z)",
                               "",         "Lt Out (X)", "Lt Height (Y)", "Lt Depth (Z)",  "",
                               ""};
        for (int c = 0; c <= 10; ++c) model->session.GridHeadings[c] = heads[c];
        Grid& g = results.GrdOut;
        const std::vector<std::vector<std::string>> rows = {{"Roll", "Rt Camber Roll", "Lt Camber Roll"},
                                                            {"-1.000", "-.250", ".250"},
                                                            {".000", ".000", ".000"},
                                                            {"", "", ""},
                                                            {"Roll", "Rt Toe In Roll", "Lt Toe In Roll"},
                                                            {"-1.000", ".010", "-.010"},
                                                            {".000", ".000", ".000"},
                                                            {"", "", ""}};
        g.Rows = 8;
        g.Cols = 3;
        for (int r = 0; r < 8; ++r) {
            g.SetRowHeight(r, r % 4 == 0 ? 450 : 225);
            for (int c = 0; c < 3; ++c)
                g.SetTextMatrix(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
        results.Label1[0].Caption = "Std Conds:\rRight:\rLeft:";
        results.Label1[1].Caption = "Camber:\r-1.5\r-1.5";
        results.Label1[6].Caption = "Report Conditions:\r\r";
        model->session.PrintRequestMode = 0;
        form.Load();
        form.Show();
    }

    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    FrmMain frmMain{host};
    FrmDispGrid results{host};
    PrntOptns form{host};
    PrintOptionsDialog options{form, *model, host};
    SpecsReport report{*model, host, options, results, frmMain};
    RecordingPrinter& printer = host.TestPrinter();
};

TEST_F(SpecsReportTest, GoldenResultsTablePage) {
    frmMain.Text2.Text = "New springs all round.";
    form.Check3D1[kOptTestComments].Value = 1;
    report.PrintSpecsReport();
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_EQ(model->specs.CurrentFileName, "Car 14.DOD");
    EXPECT_TRUE(test::MatchesGolden(
        printer.Dump(), std::filesystem::path(KV_FIXTURES_DIR) / "reports/golden/results_table.txt", "results_table"));
}

// The main screen's data with no suspension loaded: a message says there is nothing to print, and no
// empty report comes out. The blank worksheet needs no suspension.
TEST_F(SpecsReportTest, MainScreenDataWithNoSuspensionLoadedSaysThereIsNothingToPrint) {
    model->session.SuspensionLoaded = 0;
    model->session.PrintRequestMode = 1;
    host.ExpectMessage("No Suspension is loaded, so there is nothing to print.", MsgAnswer::Ok);
    report.PrintSpecsReport();
    EXPECT_TRUE(host.Problems().empty());
    EXPECT_EQ(host.Prompts().back().title, std::optional<std::string>("Nothing to Print"));
    EXPECT_TRUE(printer.Documents().empty());
    model->session.PrintRequestMode = 2;
    options.WorksheetFlag = 1;
    report.PrintSpecsReport();
    EXPECT_EQ(printer.Documents().size(), 1u);
}

TEST_F(SpecsReportTest, LandscapeAsksAndCommentCancelPrintsNothing) {
    printer.Orientation = kLandscape;
    host.ExpectMessage("Stop printing now?", MsgAnswer::Yes);
    report.PrintSpecsReport();
    // The question names the menu that holds the printer set-up.
    EXPECT_EQ(host.Prompts().back().text,
              "This version provides best printed Suspension results when Page Orientation is in 'Portrait' mode.  "
              "Select 'Windows Printer Setup' in the 'File' menu of the Main Screen to change to Portrait "
              "Orientation.\r\rStop printing now?");
    EXPECT_EQ(host.Prompts().back().title, std::optional<std::string>("Stop Printing ?"));
    host.ExpectMessage("Stop printing now?", MsgAnswer::Cancel);
    report.PrintSpecsReport();
    EXPECT_TRUE(printer.Documents().empty());
    printer.Orientation = kPortrait;
    form.Check3D1[kOptReportComment].Value = 1;
    host.ExpectInput("Enter a comment which will be printed at the top of each page of the Report.", "");
    report.PrintSpecsReport();
    EXPECT_TRUE(printer.Documents().empty());
    EXPECT_FALSE(printer.InDocument());
    // OK on the default blank prints without a comment line.
    host.ExpectInput("Report.", " ");
    report.PrintSpecsReport();
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_EQ(printer.Dump().find("Report Comment"), std::string::npos);
    EXPECT_TRUE(host.Problems().empty());
}

TEST(MeasurementHeadingTest, HeightAndDepthAreShortened) {
    EXPECT_EQ(ShortMeasurementHeading("Rt Height (Y)"), "Rt Ht(Y)");
    EXPECT_EQ(ShortMeasurementHeading("Lt Depth (Z)"), "Lt Dpth(Z)");
    EXPECT_EQ(ShortMeasurementHeading("Rt Out (X)"), "Rt Out (X)");
    EXPECT_EQ(ShortMeasurementHeading("Height Height x"), "HtHeight x");
}

// The main screen's grid on the worksheet: rows 27 to 30, 32, 33, 38 and 39 are left out, values
// become lines to fill in; in mode 1 the report begins with the dynamics line.
TEST_F(SpecsReportTest, MeasurementTableOnTheWorksheetAndWithDynamics) {
    Grid& g = frmMain.Grid1;
    g.Rows = 45;
    g.Cols = 9;
    for (int r = 0; r < 45; ++r) {
        g.SetRowHeight(r, 225);
        g.SetTextMatrix(r, 0, r == 0 ? "Location" : "Row " + std::to_string(r));
        g.SetTextMatrix(r, 1, "T");
        for (int c = 2; c < 9; ++c) g.SetTextMatrix(r, c, r == 0 ? "Rt Height (Y)" : "1.5");
    }
    g.SetTextMatrix(5, 0, "");  // a group separator
    model->session.PrintRequestMode = 2;
    options.WorksheetFlag = 1;
    report.PrintSpecsReport();
    ASSERT_EQ(printer.Documents().size(), 1u);
    const std::string dump = printer.Dump();
    for (int r : {26, 31, 34, 37, 40, 41}) {
        EXPECT_NE(dump.find("\"Row " + std::to_string(r) + "\""), std::string::npos) << r;
    }
    for (int r : {27, 30, 32, 33, 38, 39, 42}) {
        EXPECT_EQ(dump.find("\"Row " + std::to_string(r) + "\""), std::string::npos) << r;
    }
    EXPECT_EQ(dump.find("\"1.5\""), std::string::npos);
    EXPECT_NE(dump.find("\"_______\""), std::string::npos);
    EXPECT_NE(dump.find("\"Rt Ht(Y)\""), std::string::npos);
    EXPECT_NE(dump.find("\"Blank Worksheet\""), std::string::npos);

    model->session.PrintRequestMode = 1;
    options.WorksheetFlag = 0;
    frmMain.SpecData[0].Text = "1";
    report.PrintSpecsReport();
    ASSERT_EQ(printer.Documents().size(), 2u);
    const std::string data = RecordingPrinter::DumpPages(printer.Documents()[1]);
    EXPECT_NE(data.find("\"Dynamics: No     Dive: 0     Roll: 0     Steer: 0\""), std::string::npos);
    EXPECT_NE(data.find("\"Spec./Calculation\""), std::string::npos);
    EXPECT_NE(data.find("\"Rt Static\""), std::string::npos);
    EXPECT_NE(data.find("\"Row 42\""), std::string::npos);
}

// The customer at the head of every page: for a file of the library its category, as the open and
// save dialogs call it, whatever the specs' Customer field says (a file saved from an example keeps
// the example's field); for a file outside the library the Customer field, never a folder's name.
TEST_F(SpecsReportTest, EveryPageNamesTheLibraryCategoryElseTheCustomerField) {
    struct Case {
        const char* path;
        const char* customer;
        const char* header;
    };
    for (const Case& c :
         {Case{"/data/3D-Data/SMITH/front.DOD", "EXAMPLES", "Customer: SMITH"},
          Case{"/data/3D-Data/Modifieds/Car 14.DOD", "  ", "Customer: MODIFIEDS"},
          Case{"/data/./3D-Data/Modifieds/../Smith/front.DOD", "Jones", "Customer: SMITH"},
          Case{"/media/MEDIA/front.DOD", "Jones", "Customer: JONES"}, Case{"/media/MEDIA/front.DOD", " ", "Customer: "},
          Case{"/data/3D-Data/front.DOD", "Jones", "Customer: JONES"},
          Case{"/data/3D-Data/EXAMPLES/untitled", "Jones", "Customer: JONES"}}) {
        SCOPED_TRACE(c.path);
        model->specs.CurrentFilePath = c.path;
        model->specs.SpecText[kHeadFirstCell + 9] = c.customer;
        model->session.PrintRequestMode = 1;
        options.WorksheetFlag = 0;
        report.PrintSpecsReport();
        ASSERT_FALSE(printer.Documents().empty());
        int heads = 0;
        for (const DisplayList& page : printer.Documents().back()) {
            for (const DrawOp& op : page.Ops()) {
                if (op.kind != DrawOpKind::Text || op.text.rfind("Customer:", 0) != 0) continue;
                EXPECT_EQ(op.text, c.header);
                ++heads;
            }
        }
        EXPECT_GE(heads, 1);
    }
}

// "Print Main Screen Data Only" with the grid scrolled down to the results, where the heading row on
// screen names the result columns: the printout's first row still heads the point table's
// coordinates, each ending where its column's numbers end, and the result headings come once, over
// the results.
TEST_F(SpecsReportTest, DataOnlyHeadsThePointsWhereverTheGridIsScrolled) {
    for (const bool fromFront : {true, false}) {
        SCOPED_TRACE(fromFront ? "seen from the front" : "seen from the rear");
        model->prefs.ViewFromFront = fromFront ? 1 : 0;
        Grid& g = frmMain.Grid1;
        g.Rows = 30;
        g.Cols = 9;
        // The heading row as the scrolled grid shows it.
        const std::vector<std::string> shown =
            fromFront ? std::vector<std::string>{"Location", "Type",      "Rt Static",  "Rt Dynamic", "Rt Change",
                                                 " ",        "Lt Static", "Lt Dynamic", "Lt Change"}
                      : std::vector<std::string>{"Location", "Type",      "Lt Static",  "Lt Dynamic", "Lt Change",
                                                 " ",        "Rt Static", "Rt Dynamic", "Rt Change"};
        for (int r = 0; r < 30; ++r) {
            g.SetRowHeight(r, 225);
            for (int c = 0; c < 9; ++c) {
                g.SetTextMatrix(r, c, r == 0 ? shown[static_cast<std::size_t>(c)] : c == 5 ? "" : "1.5");
            }
            if (r > 0) {
                g.SetTextMatrix(r, 0, "Row " + std::to_string(r));
                g.SetTextMatrix(r, 1, "Input");
            }
        }
        model->session.PrintRequestMode = 1;
        options.WorksheetFlag = 0;
        report.PrintSpecsReport();
        ASSERT_FALSE(printer.Documents().empty());
        std::vector<const DrawOp*> row;  // the texts of the table's first row, left to right
        const DisplayList& page = printer.Documents().back().front();
        for (const DrawOp& op : page.Ops()) {
            if (op.kind == DrawOpKind::Text && op.text == "Location") row.push_back(&op);
            if (!row.empty() && op.kind == DrawOpKind::Text && op.text != "Location" && op.y1 == row[0]->y1 &&
                !Trim(op.text).empty()) {
                row.push_back(&op);
            }
        }
        std::vector<std::string> texts;
        for (const DrawOp* op : row) texts.push_back(op->text);
        const std::vector<std::string> expected =
            fromFront ? std::vector<std::string>{"Location",   "Type",       "Rt Out (X)", "Rt Ht(Y)",
                                                 "Rt Dpth(Z)", "Lt Out (X)", "Lt Ht(Y)",   "Lt Dpth(Z)"}
                      : std::vector<std::string>{"Location",   "Type",       "Lt Out (X)", "Lt Ht(Y)",
                                                 "Lt Dpth(Z)", "Rt Out (X)", "Rt Ht(Y)",   "Rt Dpth(Z)"};
        EXPECT_EQ(texts, expected);
        // Each heading stands over its own column: it ends where the column's numbers end.
        const auto width = [](const DrawOp& op) { return 10 * op.font.size * static_cast<double>(op.text.size()); };
        std::vector<const DrawOp*> values;  // the first point row's six coordinates
        for (const DrawOp& op : page.Ops()) {
            if (op.kind == DrawOpKind::Text && op.text == "1.5" && op.y1 > row[0]->y1 && values.size() < 6 &&
                (values.empty() || op.y1 == values[0]->y1)) {
                values.push_back(&op);
            }
        }
        ASSERT_EQ(row.size(), 8u);
        ASSERT_EQ(values.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_NEAR(row[i + 2]->x1 + width(*row[i + 2]), values[i]->x1 + width(*values[i]), 1e-6)
                << row[i + 2]->text;
        }
        // The result headings stand once, over the results, with the side seen first.
        const std::string dump = RecordingPrinter::DumpPages(printer.Documents().back());
        const std::string first = fromFront ? "\"Rt Static\"" : "\"Lt Static\"";
        ASSERT_NE(dump.find(first), std::string::npos);
        EXPECT_EQ(dump.find(first), dump.rfind(first));
        EXPECT_LT(dump.find("\"Spec./Calculation\""), dump.find(first));
        EXPECT_EQ(dump.find("Rt Dynamic"), std::string::npos);
        EXPECT_EQ(dump.find("Lt Dynamic"), std::string::npos);
    }
}

// The printed main screen: a long row title stays clear of the Type column, and each column's
// numbers end at one right edge whatever their length.
TEST_F(SpecsReportTest, DataOnlyTitlesKeepToTheirColumnAndNumbersAlignRight) {
    Grid& g = frmMain.Grid1;
    g.Rows = 3;
    g.Cols = 9;
    const std::vector<std::vector<std::string>> rows = {
        {"Location", "Type", "Rt Out (X)", "Rt Height (Y)", "Rt Depth (Z)", "", "Lt Out (X)", "Lt Height (Y)",
         "Lt Depth (Z)"},
        {"Anti-Roll Bar Link Mount on Arm, in", "Input", "24.5", "5.6", "-3.5", "", "24.5", "5.6", "-3.5"},
        {"Tie Rod, Outer End, in", "Input", "127.25", "9", ".5", "", "7", "19.125", "12"},
        {"Upper Arm Pivot, Rearward, Upper, cm", "Input", "30", "40", "12.7", "", "30", "40", "12.7"}};
    g.Rows = static_cast<int>(rows.size());
    for (int r = 0; r < g.Rows; ++r) {
        g.SetRowHeight(r, 225);
        for (int c = 0; c < 9; ++c)
            g.SetTextMatrix(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    model->session.PrintRequestMode = 1;
    options.WorksheetFlag = 0;
    report.PrintSpecsReport();
    ASSERT_EQ(printer.Documents().size(), 1u);
    const auto& ops = printer.Documents()[0].front().Ops();
    const auto find = [&](const std::string& prefix) -> const DrawOp* {
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOpKind::Text && op.text.rfind(prefix, 0) == 0) return &op;
        }
        return nullptr;
    };
    // The recording printer's fixed metrics: 10 twips a character for each point of size.
    const auto width = [](const DrawOp& op) { return 10 * op.font.size * static_cast<double>(op.text.size()); };
    const DrawOp* type = find("Input");
    ASSERT_TRUE(type != nullptr);
    // A title too long for its column goes on over the lines below its row, whole, every line clear
    // of the Type column; its unit stays on one line with the word before it.
    const auto printedTitle = [&](const std::string& title) {
        std::vector<std::string> lines;
        const DrawOp* first = find(title.substr(0, title.find(' ')));
        if (first == nullptr) return lines;
        std::size_t length = 0;
        for (const DrawOp& op : ops) {
            if (&op < first || op.kind != DrawOpKind::Text || op.x1 != first->x1) continue;
            EXPECT_LT(op.x1 + width(op), type->x1) << op.text;
            lines.push_back(op.text);
            length += op.text.size() + (lines.size() > 1 ? 1 : 0);
            if (length >= title.size()) break;
        }
        return lines;
    };
    const auto joined = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
        return text;
    };
    for (const std::string title : {"Anti-Roll Bar Link Mount on Arm, in", "Upper Arm Pivot, Rearward, Upper, cm"}) {
        const std::vector<std::string> lines = printedTitle(title);
        EXPECT_GT(lines.size(), 1u) << title;
        EXPECT_EQ(joined(lines), title);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(", "), std::string::npos) << lines.back();
    }
    EXPECT_EQ(printedTitle("Tie Rod, Outer End, in"), (std::vector<std::string>{"Tie Rod, Outer End, in"}));
    // Right edges: the first row's and the second row's values of each value column meet.
    const auto right = [&](const std::string& text, int nth) {
        int seen = 0;
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOpKind::Text && op.text == text && seen++ == nth) return op.x1 + width(op);
        }
        return -1.0;
    };
    EXPECT_NEAR(right("24.5", 0), right("127.25", 0), 1e-6);
    EXPECT_NEAR(right("5.6", 0), right("9", 0), 1e-6);
    EXPECT_NEAR(right("-3.5", 0), right(".5", 0), 1e-6);
    EXPECT_NEAR(right("24.5", 1), right("7", 0), 1e-6);
    EXPECT_NEAR(right("-3.5", 1), right("12", 0), 1e-6);
    EXPECT_LT(right("24.5", 0), right("5.6", 0));
}

// The blank worksheet over the main screen's grid as it stands, with the empty spacer column between
// the two sides: one line to fill in under each coordinate, none drawn over another.
TEST_F(SpecsReportTest, WorksheetLinesDoNotLieOverEachOther) {
    Grid& g = frmMain.Grid1;
    g.Rows = 3;
    g.Cols = 9;
    const std::vector<std::string> heads = {"Location", "Type",       "Rt Out (X)",    "Rt Height (Y)", "Rt Depth (Z)",
                                            "",         "Lt Out (X)", "Lt Height (Y)", "Lt Depth (Z)"};
    for (int r = 0; r < 3; ++r) {
        g.SetRowHeight(r, 225);
        for (int c = 0; c < 9; ++c) {
            g.SetTextMatrix(r, c, r == 0 ? heads[static_cast<std::size_t>(c)] : c == 5 ? "" : "1.5");
        }
        if (r > 0) g.SetTextMatrix(r, 0, "Upper Ball Joint, in");
    }
    model->session.PrintRequestMode = 2;
    options.WorksheetFlag = 1;
    report.PrintSpecsReport();
    ASSERT_EQ(printer.Documents().size(), 1u);
    std::vector<const DrawOp*> lines;
    for (const DrawOp& op : printer.Documents()[0].front().Ops()) {
        if (op.kind == DrawOpKind::Text && op.text == "_______") lines.push_back(&op);
    }
    // Two rows of six coordinates.
    ASSERT_EQ(lines.size(), 12u);
    const auto width = [](const DrawOp& op) { return 10 * op.font.size * static_cast<double>(op.text.size()); };
    for (const DrawOp* a : lines) {
        for (const DrawOp* b : lines) {
            if (a == b || a->y1 != b->y1) continue;
            EXPECT_TRUE(a->x1 + width(*a) <= b->x1 || b->x1 + width(*b) <= a->x1) << a->x1 << " and " << b->x1;
        }
    }
}

}  // namespace
}  // namespace kv
