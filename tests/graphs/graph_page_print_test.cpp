// The printed graph page: the two questions, the pages of portrait and landscape prints, the
// group blocks and their page breaks, the graph's viewports, and a printer fault.
#include "graphs/graph_page_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "graph_rig.h"
#include "graphs/graph_cursor.h"
#include "platform/printer.h"
#include "platform/text_metrics.h"

namespace kv::test {
namespace {

TEST(GraphPageViewports, PortraitLandscapeAndPreferences) {
    // An 8 x 10 inch scale at 600 pixels per inch, portrait.
    GraphPageViewports v = GraphPageViewportsFor(8, 10, 0, 0, 600, 600, true, 0, 0);
    EXPECT_EQ(v.plot, (DeviceRect{144, 690, 3840, 3210}));
    EXPECT_EQ(v.legend, (DeviceRect{3792, 690, 912, 3120}));
    // The width preference: 1 uses .70 of the width; the printer adjustment narrows to .97.
    v = GraphPageViewportsFor(8, 10, 0, 0, 600, 600, true, 1, 0);
    EXPECT_EQ(v.plot.width, 2688);  // .8 x 5.6 in
    v = GraphPageViewportsFor(8, 10, 0, 0, 600, 600, true, 0, 1);
    EXPECT_EQ(v.plot.width, 3725);  // .8 x 7.76 in
    // Landscape 10 x 8: width .98, height .88 and the top moved down by .05 of that height.
    v = GraphPageViewportsFor(10, 8, 0, 0, 600, 600, false, 0, 0);
    EXPECT_EQ(v.plot, (DeviceRect{176, 697, 4704, 3949}));  // y: (.352 + .115 x 7.04) x 600
    EXPECT_EQ(v.legend.height, 3886);
}

// The texts printed on a page, in order.
std::vector<std::string> Texts(const DisplayList& page) {
    std::vector<std::string> out;
    for (const DrawOp& op : page.Ops()) {
        if (op.kind == DrawOpKind::Text && !op.text.empty()) out.push_back(op.text);
    }
    return out;
}
bool Printed(const DisplayList& page, const std::string& text) {
    for (const std::string& t : Texts(page)) {
        if (t.find(text) != std::string::npos) return true;
    }
    return false;
}
int Pictures(const DisplayList& page) {
    int n = 0;
    for (const DrawOp& op : page.Ops()) n += op.kind == DrawOpKind::Picture;
    return n;
}

// The current and the last suspension, two sets each, on a black background.
struct PrintRig : GraphRig {
    RecordingPrinter& printer = host.TestPrinter();
    explicit PrintRig(int groups = 2) {
        model.history.HistoryGraphPick[1] = groups == 2 ? 1 : 0;
        sweeps.slots[0].lines = Lines(2, 5);
        sweeps.slots[1].lines = Lines(2, 5);
        sweeps.slots[0].comments = "A stiffer bar.";
        sweeps.slots[1].comments = "Stock.";
        window.BuildGraph();
        model.graph.GraphSummaryTable(0, 1) = "Dive\r-2 to 2\rby 1";
        model.prefs.ProgramFolder = "/data";
        model.specs.CurrentFilePath = "/data/3D-Data/RACE/Front End.sus";
        host.SetNow(DateTime{2026, 12, 12, 21, 5, 0});
        window.Links().PrintGraphPage = [this] {
            GraphPagePrinter p(model, host, window);
            p.PrintGraphPage();
        };
    }
    void Answer(const std::string& comment, bool include) {
        host.ExpectInput("Enter a comment to be printed on the graph.", comment);
        if (comment.empty()) host.ExpectMessage("print the graph with no comment?", MsgAnswer::Yes);
        host.ExpectMessage("Do you want to include the Suspension Comments", include ? MsgAnswer::Yes : MsgAnswer::No);
    }
    const std::vector<DisplayList>& Pages() { return printer.Documents().back(); }
};

TEST(GraphPagePrint, PortraitWithBothBlocksOnOnePage) {
    PrintRig rig;
    rig.model.graph.GraphBackColor = 0;
    rig.Answer("Front camber study", true);
    rig.form.mnuFilePrint.UserClick();
    ASSERT_TRUE(rig.host.Problems().empty()) << rig.host.Problems()[0];
    const Prompt& prompt = rig.host.Prompts()[0];
    EXPECT_EQ(prompt.title, "Printed Comment");
    EXPECT_EQ(prompt.defaultText, " ");
    ASSERT_EQ(rig.printer.Documents().size(), 1u);
    ASSERT_EQ(rig.Pages().size(), 1u);
    const DisplayList& page = rig.Pages()[0];
    EXPECT_EQ(Pictures(page), 2);  // the plot and the legend
    for (const char* text :
         {"Kestrova v1.1", "Suspension File: FRONT END.SUS", "Customer: RACE", "Page:  1", "Date: 12-12-26",
          "Time: 9:05 pm", "Front camber study", "Suspension Summary and Comments for:   Current",
          "Suspension Summary and Comments for:   Last", "A stiffer bar.", "Stock.", "-2 to 2"}) {
        EXPECT_TRUE(Printed(page, text)) << text;
    }
    // A condition text of three lines: three lines under its column's left edge (.21 W).
    std::vector<const DrawOp*> condition;
    for (const DrawOp& op : page.Ops()) {
        if (op.kind == DrawOpKind::Text && (op.text == "Dive" || op.text == "-2 to 2" || op.text == "by 1")) {
            condition.push_back(&op);
        }
    }
    ASSERT_EQ(condition.size(), 3u);
    EXPECT_DOUBLE_EQ(condition[0]->x1, condition[2]->x1);
    EXPECT_NEAR(condition[0]->x1, 0.21 * rig.printer.Width(), 1);
    EXPECT_LT(condition[0]->y1, condition[1]->y1);
    EXPECT_NEAR(condition[2]->y1 - condition[1]->y1, condition[1]->y1 - condition[0]->y1, 1e-6);
    // The comment is kept trimmed, the flags as answered; the screen is back as it was.
    EXPECT_EQ(rig.model.graph.GraphPrintComment, "Front camber study");
    EXPECT_EQ(rig.model.graph.PrintGraphSummaries, 1);
    EXPECT_EQ(rig.model.graph.GraphBackColor, 0);
    EXPECT_EQ(rig.model.graph.GraphPagePrinting, 1);
    EXPECT_EQ(rig.model.graph.PrintBlackWhite, 0);
    EXPECT_FALSE(rig.host.Busy());
}

// A long file name in the header stays on the page, ending short of the rules' right end (.93 W) and
// clear of the middle column; the plot is laid out in the shape of its place on the page, so its
// stretch is even and its tick labels keep the room measured beside the axis.
TEST(GraphPagePrint, TheHeaderStaysOnThePageAndThePlotKeepsItsShape) {
    PrintRig rig;
    rig.model.specs.CurrentFilePath = "/data/3D-Data/RACE/Late Model Front Street Stock 2026 v3.sus";
    rig.model.prefs.PrintHeaderLines[0] = "Hollin Racing";
    rig.Answer("Front camber study", false);
    rig.form.mnuFilePrint.UserClick();
    ASSERT_TRUE(rig.host.Problems().empty()) << rig.host.Problems()[0];
    const DisplayList& page = rig.Pages()[0];
    const double W = rig.printer.Width();
    // The recording printer's fixed metrics: 10 twips a character for each point of size.
    const auto right = [](const DrawOp& op) { return op.x1 + 10 * op.font.size * static_cast<double>(op.text.size()); };
    const DrawOp* name = nullptr;
    const DrawOp* middle = nullptr;
    for (const DrawOp& op : page.Ops()) {
        if (op.kind != DrawOpKind::Text) continue;
        if (op.text == "Suspension File: LATE MODEL FRONT STREET STOCK 2026 V3.SUS") name = &op;
        if (op.text == "Hollin Racing") middle = &op;
    }
    ASSERT_TRUE(name != nullptr && middle != nullptr);
    EXPECT_LE(right(*name), 0.9 * W + 1e-6);
    EXPECT_GE(name->x1, right(*middle));
    const DrawOp* plot = nullptr;
    for (const DrawOp& op : page.Ops()) {
        if (op.kind == DrawOpKind::Text) {
            EXPECT_LE(right(op), 0.95 * W) << op.text;
        }
        if (op.kind == DrawOpKind::Picture && plot == nullptr) plot = &op;  // the plot comes first
    }
    ASSERT_TRUE(plot != nullptr && plot->picture != nullptr);
    // The plot's own shape is the shape it is printed in.
    EXPECT_NEAR(plot->picture->widthHiMetric / plot->picture->heightHiMetric, plot->x2 / plot->y2, 0.01);
}

// Text as a printer's font may set it: every text twice as wide as the screen measures it.
class WiderPrinterMetrics final : public TextMetrics {
  public:
    double WidthTwips(const FontSpec& font, std::string_view line) const override {
        return 2 * DefaultTextMetrics().WidthTwips(font, line);
    }
    double LineHeightTwips(const FontSpec& font) const override { return DefaultTextMetrics().LineHeightTwips(font); }
};

// Dive from -1 to 1 gives nine x labels ("-1.00" to "1.00") that fit beside each other as the
// screen measures them. On paper they are measured with the printer's fonts: none runs into the
// next, however much wider than the screen's those are.
TEST(GraphPagePrint, TheXLabelsNeverRunTogetherOnPaper) {
    PrintRig rig;
    ScriptedLine line{"Camber Rt", {}, {}};
    for (int j = 0; j <= 20; ++j) {
        line.x.push_back(-1 + 0.1 * j);
        line.y.push_back(-0.5 + 0.02 * j);
    }
    rig.sweeps.slots[0].lines = {line};
    rig.sweeps.slots[1].lines = {line};
    rig.window.BuildGraph();
    const WiderPrinterMetrics wider;
    rig.printer.SetTextMetrics(wider);
    rig.Answer("Front camber study", false);
    rig.form.mnuFilePrint.UserClick();
    ASSERT_TRUE(rig.host.Problems().empty()) << rig.host.Problems()[0];
    const DrawOp* plot = nullptr;
    for (const DrawOp& op : rig.Pages()[0].Ops()) {
        if (op.kind == DrawOpKind::Picture) {
            plot = &op;  // the plot comes first
            break;
        }
    }
    ASSERT_TRUE(plot != nullptr && plot->picture != nullptr && plot->picture->drawing != nullptr);
    const double heightTwips = plot->picture->heightHiMetric * 1440 / 2540;
    // The x labels: the lowest texts of the plot, left to right.
    std::vector<const DrawOp*> labels;
    double labelY = 1e9;
    for (const DrawOp& op : plot->picture->drawing->Ops()) {
        if (op.kind == DrawOpKind::Text) labelY = std::min(labelY, op.y1);
    }
    for (const DrawOp& op : plot->picture->drawing->Ops()) {
        if (op.kind == DrawOpKind::Text && op.y1 == labelY) labels.push_back(&op);
    }
    ASSERT_GE(labels.size(), 3u);
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const DrawOp& left = *labels[i - 1];
        const double width = wider.WidthTwips(left.font, left.text) * 1000 / heightTwips;
        EXPECT_LT(left.x1 + width, labels[i]->x1) << left.text << " runs into " << labels[i]->text;
    }
}

// On A4 with margins of a seventh of an inch, the legend's place (0.79 to 0.98 of the printable
// width) reaches past the page's frame (0.93 of the paper's): the legend's frames still end inside
// it, upright and on its side.
TEST(GraphPagePrint, TheLegendStaysInsideThePageFrame) {
    for (const int orientation : {kPortrait, kLandscape}) {
        SCOPED_TRACE(orientation);
        PrintRig rig;
        rig.printer.SetPaper(PaperSpec{11906, 16838, 11506, 16438});
        rig.printer.Orientation = orientation;
        rig.Answer("Front camber study", false);
        rig.form.mnuFilePrint.UserClick();
        ASSERT_TRUE(rig.host.Problems().empty()) << rig.host.Problems()[0];
        std::vector<const DrawOp*> pictures;
        for (const DrawOp& op : rig.Pages()[0].Ops()) {
            if (op.kind == DrawOpKind::Picture) pictures.push_back(&op);
        }
        ASSERT_EQ(pictures.size(), 2u);
        const DrawOp& legend = *pictures[1];
        // The picture is placed in inches.
        const double W = rig.printer.Width() / 1440;
        EXPECT_LE(legend.x1 + legend.x2 * kLegendDrawnWidth / kLegendViewWidth, 0.93 * W);
        // Still in the legend's place, beside the plot.
        EXPECT_GT(legend.x1, 0.7 * W);
        EXPECT_GT(legend.x2, 0.1 * W);
    }
}

// The texts drawn in the page's n-th picture (0 the plot, 1 the legend).
std::vector<std::string> PictureTexts(const DisplayList& page, int n) {
    for (const DrawOp& op : page.Ops()) {
        if (op.kind != DrawOpKind::Picture || n-- > 0) continue;
        if (op.picture == nullptr || op.picture->drawing == nullptr) return {};
        return Texts(*op.picture->drawing);
    }
    return {};
}
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts) {
        if (t.find(text) != std::string::npos) return true;
    }
    return false;
}

// The names edited in "Edit Titles/Legend" go on paper, in colour and in black and white: the title
// over the plot, the group and line names in the legend and the group's name over its block. The
// print leaves the person's choices (their names, the "Data Table" box) as they were, and the screen
// shows their names again after it.
TEST(GraphPagePrint, ThePersonsTitlesAndChoicesArePrintedAndKept) {
    for (const bool blackWhite : {true, false}) {
        SCOPED_TRACE(blackWhite ? "black and white" : "colour");
        PrintRig rig;
        GraphState& g = rig.model.graph;
        g.GraphNewTitle = "Front camber in dive";
        g.GraphNewGroupNames[0] = "Stiff bar";
        g.GraphNewLineNames[0] = "Right camber";
        g.UseNewGraphTitles = 1;
        g.PrintGraphTable = 1;
        rig.Answer("Study", true);
        (blackWhite ? rig.form.mnuPrintBW : rig.form.mnuFilePrint).UserClick();
        ASSERT_TRUE(rig.host.Problems().empty()) << rig.host.Problems()[0];
        const DisplayList& page = rig.Pages()[0];
        EXPECT_TRUE(Holds(PictureTexts(page, 0), "Front camber in dive"));
        EXPECT_TRUE(Holds(PictureTexts(page, 1), "Stiff bar"));
        EXPECT_TRUE(Holds(PictureTexts(page, 1), "Right camber"));
        EXPECT_TRUE(Printed(page, "Suspension Summary and Comments for:   Stiff bar"));
        // Nothing of a table is printed: the blocks are the summaries and comments asked for.
        EXPECT_EQ(rig.Pages().size(), 1u);

        EXPECT_EQ(g.UseNewGraphTitles, 1);
        EXPECT_EQ(g.PrintGraphTable, 1);
        EXPECT_TRUE(Holds(Texts(rig.form.Graph2.Drawing()), "Stiff bar"));
        bool titled = false;
        for (const ChartAnnotation& a : rig.chart().Annotations()) titled |= a.text == "Front camber in dive";
        EXPECT_TRUE(titled);
    }
}

TEST(GraphPagePrint, UnchangedBlankDefaultAndNoBlocks) {
    PrintRig rig;
    rig.window.Cursor().ToggleGraphCursor();
    rig.Answer(" ", false);
    rig.form.mnuPrintBW.UserClick();
    ASSERT_EQ(rig.Pages().size(), 1u);
    EXPECT_EQ(rig.model.graph.GraphPrintComment, "");
    EXPECT_FALSE(Printed(rig.Pages()[0], "Suspension Summary"));
    // Printing with the cursor on leaves it off.
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 0);
    EXPECT_FALSE(rig.chart().cursorX);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphPagePrint, EmptyCommentAndNoCancelsEverything) {
    PrintRig rig;
    rig.model.graph.GraphPrintComment = "Old comment";
    rig.host.ExpectInput("Enter a comment", "");
    rig.host.ExpectMessage("print the graph with no comment?", MsgAnswer::No);
    rig.form.mnuFilePrint.UserClick();
    EXPECT_TRUE(rig.printer.Documents().empty());
    EXPECT_EQ(rig.model.graph.GraphPrintComment, "Old comment");
    EXPECT_EQ(rig.model.graph.PrintGraphComment, 1);
    EXPECT_EQ(rig.host.Prompts()[0].defaultText, "Old comment");
    EXPECT_EQ(rig.host.Prompts()[1].title, "No Graph Comment?");
    EXPECT_EQ(rig.host.Prompts()[1].defaultButton, 2);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphPagePrint, LandscapeAlwaysHasASecondPage) {
    PrintRig rig;
    rig.printer.Orientation = kLandscape;
    rig.Answer("", false);
    rig.form.mnuFilePrint.UserClick();
    ASSERT_EQ(rig.Pages().size(), 2u);
    EXPECT_EQ(Pictures(rig.Pages()[0]), 2);
    EXPECT_TRUE(Printed(rig.Pages()[1], "Page:  2"));
    EXPECT_EQ(Pictures(rig.Pages()[1]), 0);

    rig.Answer("On page two", true);
    rig.form.mnuFilePrint.UserClick();
    ASSERT_EQ(rig.Pages().size(), 2u);
    EXPECT_FALSE(Printed(rig.Pages()[0], "On page two"));
    EXPECT_TRUE(Printed(rig.Pages()[1], "On page two"));
    EXPECT_TRUE(Printed(rig.Pages()[1], "for:   Last"));
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphPagePrint, ABlockTallerThanAPageIsPrintedAndTheRunEnds) {
    PrintRig rig;
    std::string longComment;
    for (int i = 0; i < 60; ++i) longComment += "Line " + std::to_string(i) + " of a very long test comment.\r";
    rig.model.graph.GraphSetComments[1] = longComment;
    rig.model.graph.GraphCommentSet = 1;
    rig.Answer("x", true);
    rig.form.mnuFilePrint.UserClick();
    ASSERT_EQ(rig.printer.Documents().size(), 1u);
    const auto& pages = rig.Pages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_LE(pages.size(), 4u);
    EXPECT_TRUE(Printed(pages[0], "for:   Current"));
    EXPECT_FALSE(Printed(pages[0], "for:   Last"));
    EXPECT_TRUE(Printed(pages[1], "Page:  2"));
    EXPECT_TRUE(Printed(pages[1], "for:   Last"));
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphPagePrint, APrinterFaultEndsTheJobWithOneMessage) {
    PrintRig rig;
    // Condition texts exist for nine groups: the tenth group's block faults.
    rig.model.graph.GraphGroupCount = 10;
    rig.model.graph.GraphBackColor = 7;
    rig.Answer("x", true);
    rig.host.ExpectMessage("Graph Printing Error #  9 was generated by Kestrova\rSubscript out of range",
                           MsgAnswer::Ok);
    rig.form.mnuFilePrint.UserClick();
    EXPECT_TRUE(rig.host.Problems().empty()) << rig.host.Problems()[0];
    EXPECT_TRUE(rig.printer.Documents().empty());
    EXPECT_EQ(rig.printer.KilledDocuments(), 1);
    EXPECT_EQ(rig.host.Prompts().back().title, "Error");
    EXPECT_EQ(rig.model.graph.GraphBackColor, 7);
    EXPECT_FALSE(rig.host.Busy());
}

}  // namespace
}  // namespace kv::test
