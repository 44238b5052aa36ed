// The report page machinery and the text viewer printed through QPrinter into PDF files, with the
// faces chosen from what this system has installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "demo_form.h"
#include "model/model.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_printer.h"
#include "reports/anls_rprt.h"
#include "reports/printer_fonts.h"
#include "reports/report_page.h"
#include "reports/vehicle_spec_sections.h"

namespace kv::qt {
namespace {

// Reads the whole file as bytes; a file that is missing gives an empty string, so the "%PDF" check
// then fails instead of throwing.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test gets a fresh model whose file name, two print header lines and suspension folder name
// are set in the constructor, before any ReportPage is built on it.
class ReportPdfTest : public ::testing::Test {
  protected:
    ReportPdfTest() {
        model->specs.CurrentFileName = "Sprint Car.DOD";
        model->prefs.PrintHeaderLines[0] = "Hollin Racing";
        model->prefs.PrintHeaderLines[1] = "Shop 4, Dock Road";
        model->prefs.SuspensionFolderName = "Customer";
    }
    // Deletes any file left by an earlier run before the system printer is pointed at that path,
    // so the "%PDF" check can only pass on a file this test wrote.
    std::string Pdf(const std::string& name) {
        const std::string path = ::testing::TempDir() + name;
        std::remove(path.c_str());
        host.QtSystemPrinter().SetPdfOutput(path);
        return path;
    }
    // Members are initialised in declaration order, so the application object exists before the
    // QtHost is constructed.
    QApplication& app_ = test::App();
    QtHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
};

TEST_F(ReportPdfTest, HeaderRulesTextBlockAndFrame) {
    const std::string path = Pdf("report_page.pdf");
    Printer& printer = host.SystemPrinter();
    ReportJob job;
    job.W = printer.ScaleWidth;
    job.H = printer.ScaleHeight;
    // The rule gap and top margin are fractions of the printer's scale size; with a ScaleWidth of
    // 12000 the gap is 24 units.
    job.RuleGap = 0.002 * job.W;
    job.TopMargin = 0.02 * job.H;
    job.RequestReportComment = true;
    job.ReportComment = "Setup for the spring meeting";
    job.PrintTime = ReportTimeText(host.Now());
    job.PrintDate = ReportDateText(host.Now());
    job.CategoryText = ReportCategoryText("Modifieds");
    ReportPage page(printer, host, *model, job);
    page.OpenPage();
    // The face comes from what the system has installed, so it is read back into the job only
    // after the printer has picked it; either family is accepted.
    SelectPrinterFont(printer, model->prefs);
    job.ReportFontName = printer.FontName;
    EXPECT_TRUE(FaceInFamily(job.ReportFontName, PrinterFamily::MsSansSerif) ||
                FaceInFamily(job.ReportFontName, PrinterFamily::Arial))
        << job.ReportFontName;
    printer.FontSize = 10;
    page.PrintReportPageHeader();
    // The double rule goes under the page header, and the text block after the caption is printed
    // with no rule.
    job.RuleKind = kRuleDouble;
    page.DrawReportRule();
    printer.CurrentX = page.LeftX();
    printer.Print("Suspension Comments:");
    job.RuleKind = kRuleNone;
    page.PrintReportTextBlock(
        "Raised the front roll centre by half an inch.\r\nLower arm pivots moved in 0.25.\r\n"
        "Stiffer bar on the rear.\r\nRecheck toe after the first session.");
    // This block is longer than one printed line, so it has to wrap; how many lines it takes
    // depends on the font the printer chose.
    job.RuleKind = kRuleSingle;
    page.PrintReportTextBlock(
        "A long note that runs past the width of one printed line so that the wrapping has to break it at the "
        "last blank that still fits, and then goes on with the rest of the words on the lines below until "
        "nothing is left of it at all; the printer's real font decides how many characters a line holds.");
    // The positions are given as fractions of the page width, half and nine tenths.
    page.PrintRightAlignedValue("12.500", 0.5 * job.W);
    page.PrintRightAlignedValue("-3.125", 0.9 * job.W);
    page.DrawReportFrame();
    // Ending the document delivers the PDF. The delivery flag and the file's first four bytes are
    // then both checked.
    printer.EndDoc();
    EXPECT_TRUE(host.QtSystemPrinter().LastDeliveryOk());
    EXPECT_EQ(ReadAll(path).substr(0, 4), "%PDF");
}

TEST_F(ReportPdfTest, TextViewerPage) {
    const std::string path = Pdf("viewer_page.pdf");
    AnlsRprt viewer(host, *model);
    viewer.TextViewerMode = kViewerFileList;
    viewer.Load();
    viewer.ShowTextReport();
    // Replaces the loaded text with a small CRLF table that starts with a blank line, so the
    // printout does not depend on the file list found on disk.
    viewer.Text1.Text =
        "\r\nCategory   File                 Type\r\nEXAMPLES   Double A-Arm Front   0\r\nEXAMPLES   Strut Front"
        "          1";
    viewer.PrintTextReport();
    EXPECT_TRUE(host.QtSystemPrinter().LastDeliveryOk());
    EXPECT_EQ(ReadAll(path).substr(0, 4), "%PDF");
    viewer.Unload();
}

TEST_F(ReportPdfTest, VehicleSpecSections) {
    const std::string path = Pdf("vehicle_spec_sections.pdf");
    const char* values[][2] = {{"0", "18.5"}, {"1", "62"}, {"2", "104"},  {"8", "LM-7"}, {"27", "2"},
                               {"28", "812"}, {"16", "0"}, {"3", "1"},    {"10", "1"},   {"12", "4.25"},
                               {"46", "9"},   {"40", "0"}, {"42", "3.9"}, {"36", "180"}};
    for (const auto& v : values) model->specs.SpecText[30 + std::stoi(v[0])] = v[1];
    Printer& printer = host.SystemPrinter();
    ReportJob job;
    job.W = printer.ScaleWidth;
    job.H = printer.ScaleHeight;
    job.LeftMarginFraction = 0.03;
    job.RuleGap = 0.002 * job.W;
    job.TopMargin = 0.02 * job.H;
    job.PrintTime = ReportTimeText(host.Now());
    job.PrintDate = ReportDateText(host.Now());
    ReportPage page(printer, host, *model, job);
    page.OpenPage();
    SelectPrinterFont(printer, model->prefs);
    job.ReportFontName = printer.FontName;
    printer.FontSize = 10;
    page.PrintReportPageHeader();
    // Spec sections are printed between the page header and the frame, using data files from the
    // KV_DATA_DIR directory.
    PrintVehicleSpecSections(page, *model, host, KV_DATA_DIR, true);
    page.DrawReportFrame();
    printer.EndDoc();
    EXPECT_EQ(ReadAll(path).substr(0, 4), "%PDF");
}

}  // namespace
}  // namespace kv::qt
