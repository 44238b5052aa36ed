// Printer faces and word-wrapped printing: the family searches, the breaking of free texts into
// lines, the one- and two-column layouts and the counting mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/recording_printer.h"
#include "platform/scripted_host.h"
#include "reports/printer_fonts.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

// Starts the counter at 1 and checks that it ends one past the number of lines returned, so every
// case below also proves that BreakIntoLines advances the counter exactly once per line it keeps.
Lines Break(std::string text, int n) {
    int counter = 1;
    Lines lines = BreakIntoLines(text, n, counter);
    EXPECT_EQ(counter, static_cast<int>(lines.size()) + 1);
    return lines;
}

TEST(WrapTest, LinesBreakAtReturnsBlanksOrHardCuts) {
    // With N = 10, a cut with no blank to break at keeps 9 characters. So a 30-character word
    // gives 9 + 9 + 9 + 3, and an 11-character word gives 9 + 2.
    const int n = 10;
    const std::string word(3 * n, 'w');
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
    };
    const std::vector<Case> cases = {
        // Every hard cut keeps N - 1 characters and loses none.
        {"a word of 3N", word, {std::string(9, 'w'), std::string(9, 'w'), std::string(9, 'w'), "www"}},
        {"exactly N whole", "abcdefghij", {"abcdefghij"}},
        {"N + 1 at the last blank", "abcd efghij", {"abcd", "efghij"}},
        {"N + 1 with no blank", "abcdefghijk", {"abcdefghi", "jk"}},
        {"a return before blanks wins", "ab\r\ncd efgh ijkl", {"ab", "cd efgh", "ijkl"}},
        {"no empty rows between breaks", "one\r\n\r\ntwo", {"one", "two"}},
        {"no empty rows in a long text", "first\r\n\r\n\r\nsecond one here", {"first", "second", "one here"}},
        {"the tail keeps leading blanks and a blank line", "ab\r\n \r\n cd", {"ab", " ", " cd"}},
        {"only line breaks", "\r\n\r\n\r\n", {}},
    };
    // The case name is streamed into each failure so that a broken row is named in the output.
    for (const Case& c : cases) EXPECT_EQ(Break(c.text, n), c.lines) << c.what;
}

// Each of the 60 lines ends in a return, and the width of 1000 is far past any line here, so only
// the returns decide the breaks. The result then shows the cap alone: 52 lines are kept, and the
// counter stops at 53.
TEST(WrapTest, LinesPastTheLastSlotAreDropped) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "line" + std::to_string(i) + "\r\n";
    int counter = 1;
    const Lines lines = BreakIntoLines(text, 1000, counter);
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines.back(), "line52");
    EXPECT_EQ(counter, 53);
}

// The fixture uses the host's recording printer and a width of 11520 twips, which the percentages
// in the tests below are taken from.
class WrapPrintTest : public ::testing::Test {
  protected:
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    RecordingPrinter& printer = host.TestPrinter();
    double width = 11520;

    // The rows printed: (x, y, text) of every text figure.
    std::vector<DrawOp> Texts() {
        std::vector<DrawOp> ops;
        // In counting mode no document is opened, so an empty list here means nothing was printed.
        if (!printer.InDocument()) return ops;
        for (const DrawOp& op : printer.Pages().back().Ops()) {
            if (op.kind == DrawOpKind::Text) ops.push_back(op);
        }
        return ops;
    }
};

// Every count is the usable width divided by 100 twips a character, rounded to the nearest whole.
// For example, 0.92 × 11520 / 100 = 105.98, which gives 106.
TEST_F(WrapPrintTest, CharactersPerLineFollowTheFontAndTheGraphWidth) {
    // 10 points: "Xx" is 200 twips, so 92 % of 11520 holds 105.98 average characters.
    EXPECT_EQ(WrapLineLength(printer, model->prefs, width), 106);
    // A width for exactly 94 characters, at a graph width of 0.70: 65.8 gives 66.
    const double w94 = 94 * 100 / 0.92;
    EXPECT_EQ(WrapLineLength(printer, model->prefs, w94), 94);
    model->prefs.Preferences[kPrefGraphPrintWidth] = 1;
    // With kPrefGraphPrintWidth set to 1, the same width gives 94 × 0.70 = 65.8, rounded to 66.
    EXPECT_EQ(WrapLineLength(printer, model->prefs, w94), 66);
}

TEST_F(WrapPrintTest, FiveShortLinesPrintInTwoColumnsOfThreeRows) {
    std::string text = "one\r\ntwo\r\nthree\r\nfour\r\nfive";
    int counter = 1;
    int measure = 1;
    std::string copy = text;
    // A measure of 1 asks only for a count: measure comes back as the number of rows (3), counter
    // as the number of lines (5), and nothing is drawn.
    PrintWrappedText(printer, host, model->prefs, copy, width, counter, measure);
    EXPECT_EQ(measure, 3);
    EXPECT_EQ(counter, 5);
    EXPECT_TRUE(Texts().empty());

    counter = 1;
    measure = 0;
    printer.CurrentY = 1000;
    // A measure of 0 prints at the current Y and leaves measure at 0.
    PrintWrappedText(printer, host, model->prefs, text, width, counter, measure);
    EXPECT_EQ(measure, 0);
    const std::vector<DrawOp> ops = Texts();
    // The last row's right cell is an empty text: nothing to see.
    ASSERT_EQ(ops.size(), 5u);
    const std::vector<std::string> expected = {"one", "four", "two", "five", "three"};
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].text, expected[i]);
        EXPECT_DOUBLE_EQ(ops[i].x1, (i % 2 == 0 ? 0.07 : 0.52) * width);
        // Ops alternate left and right, so i / 2 is the row index and each row is 240 twips below
        // the last.
        EXPECT_DOUBLE_EQ(ops[i].y1, 1000 + 240.0 * static_cast<double>(i / 2));
    }
    EXPECT_DOUBLE_EQ(printer.CurrentY, 1000 + 3 * 240.0);
}

TEST_F(WrapPrintTest, OneWideLineMakesOneColumn) {
    // 0.45 x 11520 = 5184 twips, 51.84 characters at 10 points.
    const std::string wide(52, 'w');
    // The fifth line is wider than one column can hold, which forces a single column of five rows.
    std::string text = "one\r\ntwo\r\nthree\r\nfour\r\n" + wide;
    int counter = 1;
    int measure = 1;
    std::string copy = text;
    PrintWrappedText(printer, host, model->prefs, copy, width, counter, measure);
    EXPECT_EQ(measure, 5);
    counter = 1;
    measure = 0;
    PrintWrappedText(printer, host, model->prefs, text, width, counter, measure);
    const std::vector<DrawOp> ops = Texts();
    ASSERT_EQ(ops.size(), 5u);
    for (const DrawOp& op : ops) EXPECT_DOUBLE_EQ(op.x1, 0.07 * width);
    EXPECT_EQ(ops[4].text, wide);
}

TEST_F(WrapPrintTest, BlankTextsLeaveTheCountersAndLineBreaksCountNothing) {
    // An empty text and a text of blanks both leave counter and measure as they were.
    for (const char* blank : {"", "    "}) {
        std::string text = blank;
        int counter = 1;
        int measure = 1;
        PrintWrappedText(printer, host, model->prefs, text, width, counter, measure);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(measure, 1);
    }
    std::string breaks = "\r\n\r\n";
    int counter = 1;
    int measure = 1;
    // Unlike a blank text, a text of returns only sets both counters to 0.
    PrintWrappedText(printer, host, model->prefs, breaks, width, counter, measure);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(measure, 0);
    std::string single = "alone";
    counter = 1;
    measure = 1;
    std::string copy = single;
    PrintWrappedText(printer, host, model->prefs, copy, width, counter, measure);
    EXPECT_EQ(measure, 1);
    measure = 0;
    counter = 1;
    PrintWrappedText(printer, host, model->prefs, single, width, counter, measure);
    // A single short line prints in the left column, at 0.07 of the width.
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().front().text, "alone");
    EXPECT_DOUBLE_EQ(Texts().front().x1, 0.07 * width);
}

TEST(PrinterFontTest, FamiliesAreSearchedInTheOrderOfThePreference) {
    struct Case {
        int preference;
        std::vector<std::string> faces;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {3, {"MS Sans Serif", "Arial"}, "Arial"},                         // no Times: Arial comes next
        {0, {"MS Sans Serif", "Arial Narrow", "Arial"}, "Arial Narrow"},  // the first Arial in the list
        {1, {"Arial", "MSSansSerif"}, "MSSansSerif"},
        {7, {"Arial", "MS Sans Serif"}, "MS Sans Serif"},  // any other value: MS Sans Serif first
        {2, {"Times New Roman PS", "Univers 55"}, "Univers 55"},
        {3, {"Arial", "Monotype Times New Roman"}, "Monotype Times New Roman"},
        // The faces that stand in here.
        {0, {"DejaVu Sans", "Nimbus Roman", "Liberation Sans"}, "Liberation Sans"},
        {1, {"Nimbus Sans", "DejaVu Sans"}, "DejaVu Sans"},
        {0, {"DejaVu Sans", "Nimbus Sans [urw]"}, "Nimbus Sans [urw]"},  // a foundry in brackets
        {3, {"Nimbus Sans", "Nimbus Roman"}, "Nimbus Roman"},
        {5, {"Webdings", "Symbol"}, "Start Face"},  // no family: the face stays
    };
    for (const Case& c : cases) {
        // The printer knows only the listed faces, so each case decides which family the search
        // finds first.
        RecordingPrinter printer(c.faces);
        // The starting face and size are set so that a failed search can be seen leaving the face
        // alone, and every case can check that the size of 13 is kept.
        printer.FontName = "Start Face";
        printer.FontSize = 13;
        UserPreferences prefs;
        prefs.Preferences[kPrefPrinterFont] = static_cast<std::int16_t>(c.preference);
        SelectPrinterFont(printer, prefs);
        EXPECT_EQ(printer.FontName(), c.chosen) << c.preference << " " << c.faces.front();
        EXPECT_EQ(printer.FontSize(), 13);
    }
}

TEST(PrinterFontTest, FixedPitchTestsRunInOrderOverTheWholeList) {
    struct Case {
        std::vector<std::string> faces;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {{"Terminal", "Arial", "Courier New"}, "Courier New"},
        {{"System", "MS Fixedsys", "Terminal"}, "MS Fixedsys"},
        {{"System", "Terminal"}, "Terminal"},
        {{"Arial", "System Bold"}, "System Bold"},
        {{"courier", "System"}, "System"},  // "Courier" in its own letter case only
        {{"DejaVu Sans Mono", "Nimbus Mono PS"}, "Nimbus Mono PS"},
        {{"Arial", "DejaVu Sans Mono"}, "DejaVu Sans Mono"},
        {{"Arial", "Times New Roman"}, ""},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        // Each case gets its own host and printer, so nothing carries over from the last search.
        RecordingPrinter printer(c.faces);
        printer.FontName = "Arial";
        std::string face;
        // The chosen face comes back through face; it stays empty when no fixed-pitch face is
        // found.
        SelectFixedPitchFont(printer, host, face);
        EXPECT_EQ(face, c.chosen) << c.faces.front();
        // When nothing is found, the printer keeps the face it had, which is "Arial".
        EXPECT_EQ(printer.FontName(), c.chosen.empty() ? "Arial" : c.chosen);
    }
}

}  // namespace
}  // namespace kv
