// The recording printer: pages of text, lines and boxes checked in the printer's units.
#include <gtest/gtest.h>

#include <string>

#include "platform/recording_printer.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// Returns the number of the RunFault that f throws, or 0 if it returns normally; any other
// exception passes through.
int FaultOf(auto&& f) {
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    return 0;
}

TEST(PrinterTest, PaperFontsAndOrientation) {
    RecordingPrinter printer;
    EXPECT_EQ(printer.Width(), 12240);
    EXPECT_EQ(printer.Height(), 15840);
    // The printable scale area is 720 twips narrower and shorter than the paper, and landscape
    // swaps both pairs.
    EXPECT_EQ(printer.ScaleWidth, 11520);
    EXPECT_EQ(printer.ScaleHeight, 15120);
    printer.Orientation = kLandscape;
    EXPECT_EQ(printer.Width(), 15840);
    EXPECT_EQ(printer.ScaleWidth, 15120);
    EXPECT_EQ(printer.ScaleHeight, 11520);
    // An invalid orientation raises fault 5 and leaves the old value in place.
    EXPECT_EQ(FaultOf([&] { printer.Orientation = 3; }), 5);
    EXPECT_EQ(printer.Orientation, kLandscape);

    ASSERT_EQ(printer.FontCount(), 4);
    EXPECT_EQ(printer.Fonts(1), "Courier New");
    // Fonts is indexed from 0 to FontCount() - 1, so index 4 raises fault 9.
    EXPECT_EQ(FaultOf([&] { (void)printer.Fonts(4); }), 9);

    // A page's width in hundredths of a millimetre, through the printer's own conversion.
    printer.ScaleMode = kScaleInches;
    // In inches the scale width is 11520 / 1440 = 10.5, and at 2540 hundredths of a millimetre an
    // inch that gives 26670.
    EXPECT_DOUBLE_EQ(printer.ScaleX(printer.ScaleWidth, kScaleInches, kScaleHiMetric), 10.5 * 2540);
    EXPECT_DOUBLE_EQ(printer.ScaleWidth, 10.5);
}

TEST(PrinterTest, TwoPagesOfTextLinesAndBoxes) {
    RecordingPrinter printer;
    EXPECT_FALSE(printer.InDocument());
    EXPECT_EQ(printer.Page(), 1);

    // Page 1: a header that stays on the line, a rule, a framed block.
    printer.FontSize = 12;
    printer.CurrentX = 600;
    printer.CurrentY = 300;
    // Printing begins a document implicitly (InDocument is true below). PrintEnd::Stay keeps the
    // position on the line, so the page number is printed at the same y of 300.
    printer.Print("Kestrova v1.1", PrintEnd::Stay);
    printer.CurrentX = 8000;
    printer.Print("Page: 1");
    EXPECT_EQ(printer.CurrentX, 0);
    // A printed line ends by returning x to 0 and moving y down one line, at 24 twips a point: 12
    // points give 288, so y = 588.
    EXPECT_EQ(printer.CurrentY, 300 + 12 * 24);
    const double y = printer.CurrentY;
    printer.Line({500, y + 50}, {10700, y + 50});
    // The box runs from y 200 to 588 + 400 = 988, framing the header and the rule at 638.
    printer.Line({500, 200}, {10700, y + 400}, std::nullopt, LineForm::Box);
    EXPECT_TRUE(printer.InDocument());
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_EQ(printer.CurrentY, 0);

    // Page 2: the horizontal origin moved so that every line of a caption starts at x = 0 there.
    printer.FontSize = 10;
    printer.ScaleLeft = -4000;
    printer.CurrentY = 1000;
    // An empty Print only advances a line, from 1000 to 1240. The "\r" then puts "Centre" a
    // further 240 lower, at x = 0 in the shifted scale.
    printer.Print("");
    printer.Print("Roll\rCentre");
    // Every change of scale adds a scale record before the next figure, as the dump shows.
    printer.ScaleLeft = 0;
    // Step(100, 100) is relative to the first point, so the filled box reaches (100,100).
    printer.Line({0, 0}, Step(100, 100), kBlack, LineForm::FilledBox);
    printer.NewPage();  // directly followed by the end: no third page
    printer.EndDoc();

    EXPECT_FALSE(printer.InDocument());
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_EQ(printer.Dump(),
              "document 1\n"
              "page 1\n"
              "scale (0,0) 11520x15120 on 11520x15120\n"
              "text (600,300) \"Kestrova v1.1\" #000000 \"Arial\" 12\n"
              "text (8000,300) \"Page: 1\" #000000 \"Arial\" 12\n"
              "line (500,638)-(10700,638) #000000 w1 s0\n"
              "box (500,200)-(10700,988) #000000 w1 s0\n"
              "page 2\n"
              "scale (-4000,0) 11520x15120 on 11520x15120\n"
              "text (0,1240) \"Roll\" #000000 \"Arial\" 10\n"
              "text (0,1480) \"Centre\" #000000 \"Arial\" 10\n"
              "scale (0,0) 11520x15120 on 11520x15120\n"
              "box (0,0)-(100,100) #000000 w1 s0 fill #000000\n");
}

TEST(PrinterTest, TextPastTheBottomStartsANewPage) {
    RecordingPrinter printer;
    printer.FontSize = 10;           // 240 twips a line
    // A 10-point line is 240 twips, so text at 14880 ends exactly at the bottom of 15120 and still
    // fits.
    printer.CurrentY = 15120 - 240;  // the last line that fits
    printer.Print("last");
    printer.CurrentX = 300;
    // At 15120 the text would pass the bottom, so it goes to y 0 of a new page and keeps its
    // CurrentX of 300.
    printer.Print("next", PrintEnd::Stay);  // would pass the bottom
    printer.EndDoc();
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_EQ(RecordingPrinter::DumpPages(printer.Documents()[0]),
              "page 1\n"
              "scale (0,0) 11520x15120 on 11520x15120\n"
              "text (0,14880) \"last\" #000000 \"Arial\" 10\n"
              "page 2\n"
              "scale (0,0) 11520x15120 on 11520x15120\n"
              "text (300,0) \"next\" #000000 \"Arial\" 10\n");
}

TEST(PrinterTest, KillDocAbandonsTheDocument) {
    RecordingPrinter printer;
    printer.Print("draft");
    printer.NewPage();
    printer.Line({0, 0}, {100, 100});
    // KillDoc drops both pages and counts the document as killed; the EndDoc that follows finds no
    // open document.
    printer.KillDoc();
    EXPECT_FALSE(printer.InDocument());
    printer.EndDoc();  // nothing open: nothing printed
    EXPECT_TRUE(printer.Documents().empty());
    EXPECT_EQ(printer.KilledDocuments(), 1);

    // The next document starts afresh.
    printer.Print("final");
    printer.EndDoc();
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_EQ(printer.Documents()[0].size(), 1u);
    EXPECT_EQ(printer.Documents()[0][0].Ops()[0].text, "final");
}

TEST(PrinterTest, TextSizesInThePrintersScale) {
    RecordingPrinter printer;
    printer.FontSize = 11;
    // A line is 24 twips a point (11 × 24 = 264), and each character is 10 twips a point, so two
    // characters make 220 twips.
    EXPECT_EQ(printer.TextHeight("X"), 11 * 24);
    EXPECT_EQ(printer.TextWidth("Xx"), 2 * 11 * 10);
    printer.ScaleMode = kScaleInches;
    // The same width of 220 twips, expressed in inches by dividing by 1440.
    EXPECT_DOUBLE_EQ(printer.TextWidth("Xx"), 220.0 / 1440);
}

}  // namespace
}  // namespace kv
