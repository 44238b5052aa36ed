// The results window: block arithmetic, the fill of the grid, its layout, the conditions texts,
// Back with restored comments, and the ASCII export of the grid.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/sweep_driver.h"
#include "drawing/drawing_services.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/no_crossing.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"
#include "reports/ascii_export.h"
#include "reports/conditions_text.h"
#include "reports/results_window.h"
#include "shipped_row_titles.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(ResultBlocksTest, LinesAreCutIntoBlocksThatCoverThemAll) {
    const struct {
        int outputs, lines, d, B, P;
    } cases[] = {
        {1, 13, 4, 3, 5},  // the last block holds lines 10 to 12 and two blank columns
        {1, 9, 4, 2, 5},   // the second block's last column is blank
        {3, 30, 6, 5, 6},  // three outputs on both sides over five secondary steps: a block per step
        {2, 5, 8, 1, 5},   // fewer lines than d: one block
        {4, 8, 8, 1, 8},  {5, 23, 10, 2, 12},
    };
    for (const auto& c : cases) {
        const ResultBlocks b = BlocksFor(c.outputs, c.lines);
        EXPECT_EQ(b.d, c.d) << c.outputs << "/" << c.lines;
        EXPECT_EQ(b.B, c.B) << c.outputs << "/" << c.lines;
        EXPECT_EQ(b.P, c.P) << c.outputs << "/" << c.lines;
        EXPECT_GE(b.B * b.P, c.lines);
    }
}

class ResultsWindowTest : public ::testing::Test {
  protected:
    // A sweep of `lines` lines of `points` points: x = point - 1, y = line + point / 8.
    void Sweep(int outputs, int lines, int points) {
        SweepResults& sw = model->sweep;
        sw.ClearGraphResults();
        sw.SweepCounter = static_cast<std::int16_t>(outputs);
        sw.SweepColumnCount = static_cast<std::int16_t>(lines);
        sw.SweepResultCount = static_cast<std::int16_t>(points);
        sw.GraphXAxisName = "Roll";
        sw.GraphTitle = "Camber vs Roll";
        for (int k = 0; k < lines; ++k) {
            sw.GraphResultNames[2 * k] = "Line " + std::to_string(k);
            for (int p = 0; p < points; ++p) {
                sw.GraphResultTable(p, 2 * k) = static_cast<double>(p - 1);
                sw.GraphResultTable(p, 2 * k + 1) = k + p / 8.0;
            }
        }
    }

    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    FrmMain frmMain{host};
    FrmDispGrid form{host};
    std::vector<std::string> calls;
    ResultsWindow window{form, frmMain, *model, host, Links()};

    ResultsWindowLinks Links() {
        ResultsWindowLinks l;
        l.ShowPrintOptions = [this] { calls.push_back("print " + std::to_string(model->session.PrintRequestMode)); };
        l.ShowTip = [this] { calls.push_back("tip " + std::to_string(model->session.TipNumber)); };
        l.ShowComments = [this] { calls.push_back("comments"); };
        l.ShowAsciiExport = [this] { calls.push_back("ascii"); };
        l.ShowHelpWindow = [this] { calls.push_back("help " + std::to_string(model->session.HelpTopic)); };
        l.ReloadWorkingCopy = [this] {
            calls.push_back("reload");
            model->specs.TestComments = "from the file";
            return true;
        };
        return l;
    }
};

TEST_F(ResultsWindowTest, ThirteenLinesFillThreeBlocksOfFive) {
    Sweep(1, 13, 3);
    window.FillResultsDisplay();
    const Grid& g = form.GrdOut;
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Caption(), "Camber vs Roll");
    ASSERT_EQ(g.Cols(), 6);
    ASSERT_EQ(g.Rows(), 15);  // (3 + 2) x 3
    // Block 2 starts at row 10: lines 10 to 12, then two blank columns.
    EXPECT_EQ(g.TextMatrix(10, 0), "Roll");
    EXPECT_EQ(g.TextMatrix(10, 1), "Line 10");
    EXPECT_EQ(g.TextMatrix(10, 3), "Line 12");
    EXPECT_EQ(g.TextMatrix(10, 4), "");
    EXPECT_EQ(g.TextMatrix(12, 5), "");
    // Values through "#####.000": -1 and 0 for the motion, 12.125 for line 12 at point 1.
    EXPECT_EQ(g.TextMatrix(11, 0), "-1.000");
    EXPECT_EQ(g.TextMatrix(12, 0), ".000");
    EXPECT_EQ(g.TextMatrix(12, 3), "12.125");
    EXPECT_EQ(g.TextMatrix(1, 1), ".000");
    EXPECT_EQ(g.TextMatrix(2, 1), ".125");
    EXPECT_EQ(g.TextMatrix(4, 1), "");  // the blank row closing a block
    EXPECT_DOUBLE_EQ(g.RowHeight(5), kHeadingRowHeight);
    EXPECT_DOUBLE_EQ(g.RowHeight(6), kValueRowHeight);
    EXPECT_EQ(form.Label1[0].Caption(), "Std Conds:\rRight:\rLeft:");
    EXPECT_EQ(form.Label1[6].Caption(), "Report Conditions:\r\r");

    // Nine lines: two blocks, nothing missing, the last column blank.
    Sweep(1, 9, 3);
    window.FillResultsDisplay();
    EXPECT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.TextMatrix(5, 4), "Line 8");
    EXPECT_EQ(g.TextMatrix(5, 5), "");
    EXPECT_EQ(g.TextMatrix(6, 5), "");
}

// A result that is zero but for the solver's rounding (a solid axle's camber, -1e-16) shows as .000,
// without a minus sign; a value that shows a digit keeps its sign.
TEST_F(ResultsWindowTest, NoiseAboutZeroShowsWithoutASign) {
    Sweep(1, 1, 4);
    SweepResults& sw = model->sweep;
    const struct {
        double value;
        const char* shown;
    } cases[] = {{-1e-16, ".000"}, {-0.0004, ".000"}, {-0.0005, "-.001"}, {-0.25, "-.250"}};
    for (int p = 0; p < 4; ++p) sw.GraphResultTable(p, 1) = cases[p].value;
    window.FillResultsDisplay();
    for (int p = 0; p < 4; ++p) EXPECT_EQ(form.GrdOut.TextMatrix(p + 1, 1), cases[p].shown) << cases[p].value;
}

// A point without a figure: "None" where the swing arm's lines do not cross (as the main screen
// says), a blank where the run failed.
TEST_F(ResultsWindowTest, APointWithoutAFigureSaysWhy) {
    Sweep(1, 1, 3);
    SweepResults& sw = model->sweep;
    sw.GraphResultTable(0, 1) = NoCrossingCell();
    sw.GraphResultTable(1, 1) = ResultCell::Failed();
    sw.GraphResultTable(2, 1) = 12.5;
    window.FillResultsDisplay();
    EXPECT_EQ(form.GrdOut.TextMatrix(1, 1), "None");
    EXPECT_EQ(form.GrdOut.TextMatrix(2, 1), "");
    EXPECT_EQ(form.GrdOut.TextMatrix(3, 1), "12.500");
}

// With the history window open from the graph window, moving the grid's current cell (or the
// window's activation or focus) takes the history window's graph request back.
TEST_F(ResultsWindowTest, MovingTheCurrentCellResetsTheHistoryRequest) {
    Sweep(1, 3, 3);
    window.FillResultsDisplay();
    Grid& g = form.GrdOut;
    model->history.HistoryWindowState = 1;
    model->history.HistoryFromGraph = 1;
    const auto rect = g.CellRect(2, 2);
    ASSERT_TRUE(rect.has_value());
    g.UserMouseDown(1, 0, rect->left + 10, rect->top + 10);
    EXPECT_EQ(model->history.HistoryFromGraph, 0);
    // A press on the cell that is current already changes nothing.
    model->history.HistoryFromGraph = 1;
    g.UserMouseDown(1, 0, rect->left + 10, rect->top + 10);
    EXPECT_EQ(model->history.HistoryFromGraph, 1);
    // Without the history window open the request stays.
    model->history.HistoryWindowState = 0;
    const auto other = g.CellRect(3, 3);
    ASSERT_TRUE(other.has_value());
    g.UserMouseDown(1, 0, other->left + 10, other->top + 10);
    EXPECT_EQ(model->history.HistoryFromGraph, 1);
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(ResultsWindowTest, LayoutSizesColumnsByTheWindowWidth) {
    Sweep(5, 11, 3);  // d 10: one block of 11 lines, 12 grid columns
    window.FillResultsDisplay();
    form.WindowState = kWindowNormal;
    form.Move(0, 0, 9600, 7000 + kResultsFrameHeight);
    window.LayoutResultsWindow();
    const Grid& g = form.GrdOut;
    ASSERT_EQ(g.Cols(), 12);
    EXPECT_DOUBLE_EQ(g.ColWidth(1), 705);  // 9600 / 12 - 95
    EXPECT_DOUBLE_EQ(g.ColWidth(0), 1105);
    EXPECT_DOUBLE_EQ(g.Top(), 770);
    EXPECT_DOUBLE_EQ(g.Height(), 6160);
    form.Move(0, 0, 60000, 7000 + kResultsFrameHeight);
    window.LayoutResultsWindow();
    EXPECT_DOUBLE_EQ(g.ColWidth(3), kMaxResultColumnWidth);
}

TEST_F(ResultsWindowTest, CommandsAndBackWithRestoredComments) {
    Sweep(1, 2, 3);
    model->session.BeginnerLevel = 1;
    window.FillResultsDisplay();
    window.FillResultsDisplay();  // tip 7 only once a run
    EXPECT_EQ(calls, (std::vector<std::string>{"tip 5", "tip 7", "tip 5"}));
    calls.clear();
    frmMain.Picture2.Visible = false;
    frmMain.Picture3.Visible = false;
    frmMain.Text2.Text = "typed on the main screen";
    form.cmdPrint.UserClick();
    form.Command1.UserClick();
    EXPECT_EQ(model->specs.TestComments, "typed on the main screen");
    form.mnuSaveToFile.OnClick();
    form.mnuHelp.OnClick();
    host.ExpectMessage(kGridClickNote, MsgAnswer::Ok);
    form.GrdOut.OnClick();
    host.ExpectMessage(kWorksheetNote, MsgAnswer::Ok);
    form.mnuWorksheet.OnClick();
    model->session.CommentsSaved = 1;
    model->specs.SavedTestComments = "edited";
    model->specs.SavedSecondComments = "second";
    model->session.CurrentEnd = 1;
    form.mnuClose.OnClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"print 0", "comments", "ascii", "help 900", "reload"}));
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(frmMain.Picture2.Visible());
    EXPECT_TRUE(frmMain.Picture3.Visible());
    EXPECT_EQ(model->session.CurrentEnd, 1);
    EXPECT_EQ(model->specs.TestComments, "edited");
    EXPECT_EQ(model->specs.SecondComments, "second");
    EXPECT_EQ(frmMain.Text2.Text(), "edited");
    // Comments put back that differ from the reloaded ones are an edit of the suspension.
    EXPECT_EQ(model->specs.SpecsChanged, 1);
    EXPECT_EQ(model->specs.ChangedForSave, 1);
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(ResultsWindowTest, EveryCloseButOnlyAnEditMarksTheSuspension) {
    // OK without an edit, then Back: the comments are the reloaded ones, nothing is marked.
    Sweep(1, 2, 3);
    window.FillResultsDisplay();
    model->session.CommentsSaved = 1;
    model->specs.SavedTestComments = "from the file";
    form.mnuClose.OnClick();
    EXPECT_EQ(model->specs.SpecsChanged, 0);
    EXPECT_EQ(model->specs.ChangedForSave, 0);
    // An edit, then the close box: no reload, the comments go into the main window's comments box.
    window.FillResultsDisplay();
    model->specs.TestComments = "from the file";
    frmMain.Text2.Text = "from the file";
    model->specs.SavedTestComments = "edited";
    form.UserClose();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(model->specs.TestComments, "edited");
    EXPECT_EQ(frmMain.Text2.Text(), "edited");
    EXPECT_EQ(model->specs.SpecsChanged, 1);
    EXPECT_EQ(model->specs.ChangedForSave, 1);
}

TEST(ConditionsTextTest, HoldsAndStaticSettings) {
    auto model = std::make_unique<Model>();
    SweepResults& sw = model->sweep;
    Specs& sp = model->specs;
    model->session.CurrentEnd = 1;
    sp.PointSpecText(1, 36, 0) = "-1.5";
    sp.PointSpecText(1, 36, 3) = "-1.25";
    sp.PointSpecText(1, 39, 0) = "1.25";
    sp.PointSpecText(1, 39, 3) = "-.1";
    sp.PointSpecText(1, 33, 0) = "31";
    // The suspension's saved summary of the caster (the front's): not what the rear's conditions
    // show, which is the static caster the rear filed, through the grid's mask.
    sp.SpecText[2] = "6.26";
    sp.SpecText[3] = "6.26";
    model->points.FrontStaticCaster[1] = 6.26;
    model->points.RearStaticCaster[1] = 4.5;
    model->points.RearStaticCaster[2] = 4.754;
    // The main window's summary texts of the moved roll centre: not what the conditions show.
    sp.SpecText[0] = "Roll Center Ht: 9.99";
    sp.SpecText[1] = "Roll Center Left: 1.84";
    // The static roll centre each end filed: the rear end's is reported.
    model->points.FrontRollCenterHeight = 7.5;
    model->points.FrontRollCenterLateral = 0.5;
    model->points.RearRollCenterHeight = 3.254;
    model->points.RearRollCenterLateral = 0.224;
    sw.HoldValues[0] = 2;
    sw.HoldLabels[0] = "Roll";
    FormatConditionsText(*model, 0);
    EXPECT_EQ(sw.ResultLabels[6], "Report Conditions:\rHold Roll = 2.000\r");
    EXPECT_EQ(sw.ResultLabels[1], "Camber:\r-1.5\r-1.25");
    EXPECT_EQ(sw.ResultLabels[2], "Caster:\r4.50\r4.75");
    EXPECT_EQ(sw.ResultLabels[3], "Toe In:\r1.25\r-.1");
    EXPECT_EQ(sw.ResultLabels[4], "Track:\r31\r");
    EXPECT_EQ(sw.ResultLabels[5], "Roll Center:\rHt: 3.25\rRight: .22");
    sp.PointSpecText(1, 39, 0) = "";
    sw.HoldValues[1] = 0.5;
    sw.HoldLabels[1] = "Dive";
    FormatConditionsText(*model, 1);
    EXPECT_EQ(sw.ResultLabels[6], "Graph Conditions:\rHold Roll = 2.000\rHold Dive = .500");
    EXPECT_EQ(sw.ResultLabels[3], "Toe In:\r.0\r-.1");
    sw.HoldValues[0] = -999;
    sw.HoldValues[1] = -999;
    FormatConditionsText(*model, 2);
    EXPECT_EQ(sw.ResultLabels[6], "Report Conditions:\r\r");
    // An end with no caster (a solid axle) or none filed: empty lines.
    model->points.RearStaticCaster[1].reset();
    model->points.RearStaticCaster[2].reset();
    FormatConditionsText(*model, 0);
    EXPECT_EQ(sw.ResultLabels[2], "Caster:\r\r");
}

// The roll centre under "Std Conds:" is the static one of the end reported, its height over its side
// and lateral size, each through the grid's magnitude mask; "None" where the end filed none, nothing
// while it has filed nothing.
TEST(ConditionsTextTest, TheRollCentreIsTheStaticOneOfTheEndReported) {
    struct Case {
        int end;
        std::optional<double> height, lateral;
        const char* text;
        bool filed = true;
    };
    const Case cases[] = {
        {0, 1.812, -0.224, "Roll Center:\rHt: 1.81\rLeft: .22"},  // left of the centre line: negative
        {1, 1.812, 0.224, "Roll Center:\rHt: 1.81\rRight: .22"},
        {0, -0.5, 0, "Roll Center:\rHt: -.50\rRight: .00"},
        {0, 150.04, -1234.4, "Roll Center:\rHt: 150.0\rLeft: 1234"},  // "######.0" above 100, "######0" above 1000
        {0, 100, 1000, "Roll Center:\rHt: 100.00\rRight: 1000.0"},    // exactly 100 and 1000: the finer mask
        {1, std::nullopt, std::nullopt, "Roll Center:\r\r", false},   // never solved
        {1, std::nullopt, std::nullopt, "Roll Center:\rHt: None\r"},  // solved: its lines are parallel
        {1, -999.0, 0.5, "Roll Center:\rHt: -999.0\rRight: .50"},     // a far figure is a figure
        // The side of the figure as shown: one that shows on the centre line, whatever sign rounding
        // gave it, is "Right", as the main screen's row at rest names it.
        {1, 2, -1e-15, "Roll Center:\rHt: 2.00\rRight: .00"},
        {1, 2, -0.004, "Roll Center:\rHt: 2.00\rRight: .00"},
        {1, 2, -0.006, "Roll Center:\rHt: 2.00\rLeft: .01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = std::make_unique<Model>();
        model->session.CurrentEnd = static_cast<std::int16_t>(c.end);
        model->specs.SpecText[0] = "Roll Center Ht: 9.99";
        model->specs.SpecText[1] = "Roll Center Right: 9.99";
        PointTables& t = model->points;
        if (c.filed) {
            t.SolveRearFlag = static_cast<std::int16_t>(c.end);
            t.FileRollCenter(c.height, c.lateral);
        }
        // The other end's roll centre is another.
        (c.end == kRearEnd ? t.FrontRollCenterHeight : t.RearRollCenterHeight) = 5;
        (c.end == kRearEnd ? t.FrontRollCenterLateral : t.RearRollCenterLateral) = 5;
        FormatConditionsText(*model, kConditionsReport);
        EXPECT_EQ(model->sweep.ResultLabels[5], c.text);
        FormatConditionsText(*model, kConditionsGraph);
        EXPECT_EQ(model->sweep.ResultLabels[5], c.text);
    }
}

// A grid of two blocks as the results window writes them.
void FillGrid(Grid& g) {
    const std::vector<std::vector<std::string>> rows = {
        {"Roll", "Lt Camber Roll", "Rt Camber Roll", "Binding"},
        {"-2.000", "1.234", "5.678", "None"},
        {"-1.000", "1.5*", "-.125", "Severe"},
        {"", "", "", ""},
        {"Roll", "Lt Toe Roll", "", ""},
        {".000", "12.250", "", ""},
        {"", "", "", ""},
    };
    g.Rows = static_cast<int>(rows.size());
    g.Cols = 4;
    for (int r = 0; r < g.Rows; ++r) {
        for (int c = 0; c < 4; ++c)
            g.SetTextMatrix(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
}

TEST(AsciiExportTest, LayoutsOfTheGrid) {
    ScriptedHost host;
    FrmDispGrid form(host);
    FillGrid(form.GrdOut);
    using L = std::vector<std::string>;
    // "None" is no figure (lines that do not cross): an empty field, not 0.
    EXPECT_EQ(AsciiExportLines(form.GrdOut, form.GrdOutKinds, {true, false, false}),
              (L{"-2.000,1.234,5.678,", "-1.000,1.5,-.125,3", ".000,12.250"}));
    EXPECT_EQ(AsciiExportLines(form.GrdOut, form.GrdOutKinds, {false, false, false}),
              (L{"-2.000        1.234         5.678", "-1.000        1.5           -.125         3",
                 ".000          12.250"}));
    EXPECT_EQ(AsciiExportLines(form.GrdOut, form.GrdOutKinds, {false, true, false})[0],
              "Roll          Lt_Camber_Roll Rt_Camber_Roll Binding");
    EXPECT_EQ(AsciiExportLines(form.GrdOut, form.GrdOutKinds, {true, true, false})[0],
              "Roll,Lt Camber Roll,Rt Camber Roll,Binding");
    // By columns: the motion values of both blocks on one line; a heading left out is no field.
    EXPECT_EQ(AsciiExportLines(form.GrdOut, form.GrdOutKinds, {true, false, true})[0], "-2.000,-1.000,.000");
    EXPECT_EQ(AsciiExportLines(form.GrdOut, form.GrdOutKinds, {false, false, true})[0],
              "-2.000        -1.000        .000");
    EXPECT_EQ(AsciiExportLines(form.GrdOut, form.GrdOutKinds, {true, true, true})[0], "Roll,-2.000,-1.000,Roll,.000");
}

// Every row has the fields of its heading, an empty one where the window shows a blank (a swing
// arm whose lines do not cross at some points, a point at which the run failed); a channel's line
// stays when its column is blank; a comma-separated heading field holds no comma and no field a
// line break.
TEST(AsciiExportTest, EveryRowHasTheFieldsOfItsHeading) {
    ScriptedHost host;
    FrmDispGrid form(host);
    Grid& g = form.GrdOut;
    const std::vector<std::vector<std::string>> rows = {
        {"Dive", "S SwArm ", "Axle Ang ", "ToeIn,in Lt"},
        {"-1.000", "None", ".000", ".010"},
        {"-.500", "None", "", ""},
        {".000", "None", "1.250", "-.020"},
        {"", "", "", ""},
    };
    g.Rows = static_cast<int>(rows.size());
    g.Cols = 4;
    for (int r = 0; r < g.Rows; ++r) {
        for (int c = 0; c < 4; ++c)
            g.SetTextMatrix(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    using L = std::vector<std::string>;
    EXPECT_EQ(
        AsciiExportLines(g, form.GrdOutKinds, {true, true, false}),
        (L{"Dive,S SwArm,Axle Ang,ToeIn in Lt", "-1.000,None,.000,.010", "-.500,None,,", ".000,None,1.250,-.020"}));
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {true, false, false}),
              (L{"-1.000,,.000,.010", "-.500,,,", ".000,,1.250,-.020"}));
    // The fixed layout keeps every field in its 14 columns.
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {false, false, false})[1], "-.500");
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {false, false, false})[2],
              ".000" + std::string(24, ' ') + "1.250         -.020");
    // By columns: one line for each channel, its points in order, blank ones kept.
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {true, false, true}),
              (L{"-1.000,-.500,.000", ",,", ".000,,1.250", ".010,,-.020"}));
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {true, true, true})[1], "S SwArm,None,None,None");
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {false, false, true})[1], "");
    // Every comma-separated line has as many fields as its heading.
    for (bool columns : {false, true}) {
        for (bool text : {false, true}) {
            const L lines = AsciiExportLines(g, form.GrdOutKinds, {true, text, columns});
            ASSERT_FALSE(lines.empty());
            const auto fields = [](const std::string& l) { return std::count(l.begin(), l.end(), ',') + 1; };
            for (const std::string& l : lines) EXPECT_EQ(fields(l), fields(lines[0])) << l;
        }
    }
    // A line name with a break and three blanks: no break in a field; the fixed layout joins every
    // blank of the name, so that it is one word.
    g.SetTextMatrix(0, 3, "ToeIn deg \rLt, Dive=1");
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {true, true, false})[0],
              "Dive,S SwArm,Axle Ang,ToeIn deg Lt Dive=1");
    EXPECT_EQ(AsciiExportLines(g, form.GrdOutKinds, {false, true, false})[0],
              "Dive          S_SwArm       Axle_Ang      ToeIn_deg_Lt,_Dive=1");
}

class AsciiDialogTest : public ::testing::Test {
  protected:
    AsciiDialogTest() {
        FillGrid(grid.GrdOut);
        dialog.Form().Load();
        dialog.Form().Show();
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    test_support::ShippedRowTitleLinks links;
    FrmDispGrid grid{host};
    FileOptns form{host};
    test_support::TempFolder scratch{"kv_ascii"};
    const fs::path folder = scratch.path();
    AsciiExportDialog dialog{form, grid.GrdOut, grid.GrdOutKinds, *model, host, links, fs::temp_directory_path()};
};

TEST_F(AsciiDialogTest, NamesPathsReplaceAndFailures) {
    // Blanks only: nothing is written.
    form.Text1.Text = "   ";
    host.ExpectMessage(kAsciiNeedsName, MsgAnswer::Ok);
    form.Command1[0].UserClick();
    // A path is written where it says.
    const fs::path out = folder / "out.txt";
    form.Text1.Text = out.string();
    form.Check3D1[kAsciiComma].Value = 1;
    host.ExpectMessage("ASCII Data File:\r\r    " + out.string() + "\r\rWritten.", MsgAnswer::Ok);
    form.Command1[0].UserClick();
    EXPECT_EQ(Read(out), "-2.000,1.234,5.678,\r\n-1.000,1.5,-.125,3\r\n.000,12.250\r\n");
    // An existing file: No keeps it and the dialog; Yes replaces it.
    form.Check3D1[kAsciiComma].Value = 0;
    host.ExpectMessage(kAsciiReplaceQuestion, MsgAnswer::No);
    form.Command1[0].UserClick();
    EXPECT_EQ(Read(out).substr(0, 7), "-2.000,");
    EXPECT_TRUE(form.Loaded());
    host.ExpectMessage(kAsciiReplaceQuestion, MsgAnswer::Yes)
        .ExpectMessage("ASCII Data File:\r\r    " + out.string() + "\r\rWritten.", MsgAnswer::Ok);
    form.Command1[0].UserClick();
    EXPECT_EQ(Read(out).substr(0, 14), "-2.000        ");
    // A file that cannot be written is reported as not written.
    const fs::path blocked = folder / "sub";
    fs::create_directories(blocked / "x.txt");
    form.Text1.Text = (blocked / "x.txt").string();
    host.ExpectMessage("was not written", MsgAnswer::Ok);
    form.Command1[0].UserClick();
    // The name and the boxes come back on the next opening.
    form.Command1[1].UserClick();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(model->session.AsciiExportFileName, (blocked / "x.txt").string());
    form.Text1.Text = "";
    form.Load();
    form.Show();
    EXPECT_EQ(form.Text1.Text(), (blocked / "x.txt").string());
    EXPECT_TRUE(host.Problems().empty());
}

// The double A-arm example: a report of three channels on both sides over a roll sweep, shown and
// exported; the exported numbers are the sweep's own.
TEST(ExampleReportTest, RollSweepReportOpensAndExports) {
    auto owned = std::make_unique<Model>();
    Model& model = *owned;
    ScriptedHost host;
    test_support::ShippedRowTitleLinks links;
    Kernel kernel{model.points, model.session, model.prefs};
    FrmMain frmMain{host};
    CalcMenuLink calcMenu;
    NullDrawingServices drawing;
    Analysis analysis{model, kernel, host, frmMain, drawing, calcMenu};
    model.prefs.ProgramFolder = KV_DATA_DIR;
    OpenRequest request;
    request.file = "EXAMPLES\\Double A-Arm Front";
    FileContext ctx{model, host, links};
    std::int16_t mode = kOpenLibrary;
    ASSERT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);

    // Both sides, roll from -2 to 2 by 1, no line motion; camber, caster and toe-in channels.
    const char* items[] = {" 0", " 2", " 0", "-2", "2", "1", " 0"};
    for (int i = 0; i < 7; ++i) model.sweep.ReportSettings[i] = items[i];
    model.sweep.ReportOutputsSelected.Clear();
    for (int channel : {0, 1, 2}) model.sweep.ReportOutputsSelected[channel] = 1;
    std::int16_t points = 0, lines = 0;
    ComputeSweepData(analysis, model, host, kSweepReport, points, lines);
    ASSERT_EQ(model.sweep.SweepResultCount, 5);
    ASSERT_EQ(model.sweep.SweepColumnCount, 6);

    FrmDispGrid form(host);
    ResultsWindow window(form, frmMain, model, host, {});
    window.FillResultsDisplay();
    ASSERT_TRUE(form.Visible());
    const Grid& g = form.GrdOut;
    EXPECT_EQ(g.Cols(), 7);  // d 6: one block of six lines
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(0, 0), "Roll");

    const std::vector<std::string> out = AsciiExportLines(g, form.GrdOutKinds, {true, false, false});
    ASSERT_EQ(out.size(), 5u);
    for (int p = 0; p < 5; ++p) {
        std::vector<double> fields;
        std::stringstream line(out[static_cast<std::size_t>(p)]);
        std::string field;
        while (std::getline(line, field, ',')) fields.push_back(Val(field));
        ASSERT_EQ(fields.size(), 7u) << out[static_cast<std::size_t>(p)];
        EXPECT_DOUBLE_EQ(fields[0], p - 2.0);
        for (int k = 0; k < 6; ++k) {
            const double v = model.sweep.GraphResultTable(p, 2 * k + 1).Value();
            EXPECT_NEAR(fields[static_cast<std::size_t>(k + 1)], v, 0.0005 + 1e-9) << p << " " << k;
        }
    }
}

}  // namespace
}  // namespace kv
