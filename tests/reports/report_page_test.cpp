// The specs report's page machinery: headers, rules, frames, page breaks, right-aligned values and
// text blocks, with golden printed pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../drawing/golden_text.h"
#include "model/model.h"
#include "platform/recording_printer.h"
#include "platform/scripted_host.h"
#include "reports/report_page.h"

namespace kv {
namespace {

std::filesystem::path Golden(const std::string& name) {
    return std::filesystem::path(KV_FIXTURES_DIR) / "reports" / "golden" / (name + ".txt");
}

class ReportPageTest : public ::testing::Test {
  protected:
    ReportPageTest() {
        model->specs.CurrentFileName = "Sprint Car.DOD";
        model->prefs.PrintHeaderLines[0] = "Hollin Racing";
        model->prefs.PrintHeaderLines[1] = "Shop 4, Dock Road";
        model->prefs.SuspensionFolderName = "Customer";
        job.W = printer.ScaleWidth;
        job.H = printer.ScaleHeight;
        job.LeftMarginFraction = 0.06;
        job.RuleGap = 0.002 * job.W;
        job.TopMargin = 0.02 * job.H;
        job.ReportFontName = "Arial";
        job.PrintTime = ReportTimeText(DateTime{2026, 3, 7, 14, 5, 9});
        job.PrintDate = ReportDateText(DateTime{2026, 3, 7, 14, 5, 9});
        job.CategoryText = ReportCategoryText("Modifieds");
        printer.FontSize = 10;
    }

    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    RecordingPrinter& printer = host.TestPrinter();
    ReportJob job;
    ReportPage page{printer, host, *model, job};

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawOp& op : printer.Pages().back().Ops()) {
            if (op.kind == DrawOpKind::Text) texts.push_back(op.text);
        }
        return texts;
    }
};

TEST_F(ReportPageTest, TimeDateAndCategoryTexts) {
    EXPECT_EQ(job.PrintTime, "2:05 pm");
    EXPECT_EQ(job.PrintDate, "03-07-26");
    EXPECT_EQ(ReportTimeText(DateTime{2026, 1, 1, 0, 7, 0}), "12:07 am");
    EXPECT_EQ(ReportCategoryText(std::string(19, 'a')), std::string(19, 'A'));
    EXPECT_EQ(ReportCategoryText(std::string(20, 'a')), std::string(20, 'a'));
}

// The category line names the user's word for a category; a blank word (as the preferences dialog
// stores an emptied box until the next start) reads "Customer", as in the library windows.
TEST_F(ReportPageTest, CategoryLineNamesTheCategoryWord) {
    for (const auto& [word, line] : {std::pair<std::string, std::string>{"Team", "Team: MODIFIEDS"},
                                     {"", "Customer: MODIFIEDS"},
                                     {"  ", "Customer: MODIFIEDS"}}) {
        model->prefs.SuspensionFolderName = word;
        page.OpenPage();
        page.PrintReportPageHeader();
        const std::vector<std::string> texts = Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << "word \"" << word << "\"";
    }
}

TEST_F(ReportPageTest, PageBreakLimitsWidenOnASpacedWorksheet) {
    const struct {
        double limit, spaced;
    } cases[] = {{0.75, 0.65}, {0.77, 0.678}, {0.8, 0.72}, {0.9, 0.86}, {0.95, 0.93}};
    for (const auto& c : cases) {
        job.PageFillLimit = c.limit;
        job.WorksheetFlag = 1;
        job.LargerLineSpacing = true;
        EXPECT_NEAR(PageBreakLimit(job), c.spaced, 1e-12) << c.limit;
        job.WorksheetFlag = 0;
        EXPECT_DOUBLE_EQ(PageBreakLimit(job), c.limit);
        job.WorksheetFlag = 1;
        job.LargerLineSpacing = false;
        EXPECT_DOUBLE_EQ(PageBreakLimit(job), c.limit);
    }
}

TEST_F(ReportPageTest, APageBreaksOnlyBelowTheLimit) {
    page.OpenPage();
    page.PrintReportPageHeader();
    job.PageFillLimit = 0.75;
    job.RuleAfterHeader = 1;
    printer.CurrentY = 0.75 * job.H;
    page.CheckReportPageBreak();
    EXPECT_EQ(printer.Pages().size(), 1u);
    printer.CurrentY = 0.75 * job.H + 1;
    page.CheckReportPageBreak();
    ASSERT_EQ(printer.Pages().size(), 2u);
    EXPECT_EQ(job.PageNumber, 2);
    EXPECT_EQ(job.RuleKind, kRuleDouble);
    // The page left behind got its frame: two box outlines.
    int boxes = 0;
    for (const DrawOp& op : printer.Pages()[0].Ops()) boxes += op.kind == DrawOpKind::Box ? 1 : 0;
    EXPECT_EQ(boxes, 2);
}

TEST_F(ReportPageTest, HeaderNamesPrintWholeAndCommentsNeedTheirBoxes) {
    // The name is never cut at a count of characters; a long one is printed smaller so that it
    // ends before the user's header line, and only one too long even at 8 points is cut.
    const struct {
        std::string file;
        std::string shown;
        double size;
    } names[] = {
        {"12345678901", "Suspension: 12345678901", 12},
        {"Folder111.dod", "Suspension: Folder111.dod", 12},
        {"Late Model Front 2026 v3.dod", "Suspension: Late Model Front 2026 v3.dod", 0},  // smaller
        {std::string(60, 'x'), "", 8},
    };
    const auto nameOp = [&]() -> DrawOp {
        for (const DrawOp& op : printer.Pages().back().Ops()) {
            if (op.kind == DrawOpKind::Text && op.text.rfind("Suspension: ", 0) == 0) return op;
        }
        return {};
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.file);
        model->specs.CurrentFileName = n.file;
        printer.NewPage();
        page.PrintReportPageHeader();
        const DrawOp op = nameOp();
        if (!n.shown.empty()) {
            EXPECT_EQ(op.text, n.shown);
        } else {
            EXPECT_TRUE(op.text.ends_with("..")) << op.text;
        }
        if (n.size > 0) {
            EXPECT_EQ(op.font.size, n.size);
        } else {
            EXPECT_LT(op.font.size, 12);
        }
        // It ends before the header line at 0.35 of the width (10 twips a character per point).
        EXPECT_LE(op.x1 + 10 * op.font.size * static_cast<double>(op.text.size()), 0.35 * job.W);
    }
    // A report comment needs "Request Report Comment"; a worksheet comment does not.
    job.ReportComment = "Track day setup";
    printer.NewPage();
    page.PrintReportPageHeader();
    EXPECT_EQ(Texts().back(), "Page: " + std::to_string(job.PageNumber));
    job.RequestReportComment = true;
    printer.NewPage();
    page.PrintReportPageHeader();
    EXPECT_EQ(Texts().back(), "Report Comment:  Track day setup");
    EXPECT_EQ(printer.FontSize(), 10);
    EXPECT_EQ(printer.FontName(), "Arial");
}

TEST_F(ReportPageTest, RightAlignedValuesMeasureWithThePrinterFont) {
    page.OpenPage();
    // 10 points: 100 twips a character.
    printer.CurrentY = 2000;
    page.PrintRightAlignedValue("  12.5 ", 0.8 * job.W);
    EXPECT_DOUBLE_EQ(printer.CurrentX, 0.8 * job.W);
    EXPECT_DOUBLE_EQ(printer.CurrentY, 2000);  // stays on the line
    const DrawOp& first = printer.Pages().back().Ops().back();
    EXPECT_EQ(first.text, "12.5");
    EXPECT_DOUBLE_EQ(first.x1, 0.8 * job.W - 400);

    page.PrintRightAlignedValue("7", 0.8 * job.W + 1);
    EXPECT_DOUBLE_EQ(printer.CurrentY, 2240);  // right of 0.8 W it ends the line

    // Near the left edge characters go from the end until it starts right of 0.005 W (57.6).
    printer.CurrentY = 3000;
    page.PrintRightAlignedValue("abcdef", 300);
    EXPECT_EQ(printer.Pages().back().Ops().back().text, "ab");
    EXPECT_DOUBLE_EQ(printer.Pages().back().Ops().back().x1, 100);
    // A value that cannot fit at all ends the search empty instead of looping, and shows nothing.
    const std::size_t ops = printer.Pages().back().Ops().size();
    page.PrintRightAlignedValue("abc", 20);
    EXPECT_EQ(printer.Pages().back().Ops().size(), ops);
}

TEST_F(ReportPageTest, GoldenReportHeaderWithCommentsBlock) {
    job.RequestReportComment = true;
    job.ReportComment = "Setup for the spring meeting";
    page.OpenPage();
    page.PrintReportPageHeader();
    job.RuleKind = kRuleDouble;
    page.DrawReportRule();
    printer.CurrentX = page.LeftX();
    printer.Print("Suspension Comments:");
    job.RuleKind = kRuleNone;
    page.PrintReportTextBlock(
        "  Raised the front roll centre by half an inch.\r\nLower arm pivots moved in 0.25.\r\n"
        "Stiffer bar on the rear.\r\nRecheck toe after the first session.  ");
    job.RuleKind = kRuleDouble;
    page.DrawReportRule();
    page.DrawReportFrame();
    printer.EndDoc();
    EXPECT_TRUE(test::MatchesGolden(printer.Dump(), Golden("report_header"), "report_header"));
}

TEST_F(ReportPageTest, GoldenWorksheetHeaderAndWrappedText) {
    job.WorksheetFlag = 1;
    job.LeftMarginFraction = 0.03;
    job.ReportComment = "Car 14";
    page.OpenPage();
    page.PrintReportPageHeader();
    job.RuleKind = kRuleSingle;
    page.PrintReportTextBlock(
        "A long note that runs past the width of one printed line so that the wrapping has to break it at "
        "the last blank that still fits, and then goes on with the rest of the words on the lines below "
        "until nothing is left of it at all.");
    page.DrawReportFrame();
    printer.EndDoc();
    EXPECT_TRUE(test::MatchesGolden(printer.Dump(), Golden("worksheet_header"), "worksheet_header"));
}

}  // namespace
}  // namespace kv
