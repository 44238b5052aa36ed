#include "files/history_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "files/history_log.h"
#include "files/history_printout.h"
#include "library_fixture.h"
#include "platform/printer.h"

namespace kv::library_test {
namespace {

class HistoryWindowTest : public LibraryDialogsTest {
  protected:
    HistoryWindowTest() {
        m().history.HistoryRows = 25;
        m().history.CfmCorrectionPressure = 28;
        m().session.GridNumberFormat = "#####.0";
    }
    // Slot `slot` in use, as a push leaves it.
    void Entry(int slot, const std::string& path, const std::string& title = "t") {
        History& h = m().history;
        h.HistoryFilePath[slot] = path;
        h.HistoryGraphTitle[slot] = title;
        h.HistoryColumn2[slot] = "2";
        h.HistoryColumn3[slot] = ".45";
        h.HistoryColumn4[slot] = "1";
        h.HistoryColumn5[slot] = ".40";
        h.HistoryColumn7[slot] = " 8";
        h.HistoryColumn8[slot] = "200";
        h.HistoryColumn9[slot] = "0.5";
        h.HistoryColumn0[slot] = "C:\\Engines\\Big Block";
    }
    void Open() { window_.Open(); }
    const std::string& Cell(int row, int col) { return form_.Grid1.TextMatrix(row, col); }
    void Click(int row, int col) {
        form_.Grid1.Row = row;
        form_.Grid1.Col = col;
        window_.HandleHistoryCellClick();
    }

    FrmHistory form_{host_};
    HistoryWindow window_{m(), host_, form_, dialogs_, HistoryWindowHooks{{}, [this] { ++mainEnabled_; }, {}}};
};

TEST_F(HistoryWindowTest, OpeningRaisesTheRowsAndFillsTheGrid) {
    m().history.HistoryRows = 10;
    m().history.CfmCorrectionPressure = 112;  // correction sqrt(112 / 28) = 2
    Entry(0, Lib() + "\\Street\\Car A", "car a");
    Entry(1, "/home/someone/very/long/folder/name/Outside File");
    m().history.HistoryGraphPick[1] = 0;
    m().history.HistorySaveMark[1] = 1;
    Open();

    EXPECT_EQ(m().history.HistoryRows, 25);
    EXPECT_EQ(form_.Grid1.Rows, 26);
    EXPECT_EQ(form_.Label1.Caption(),
              "Click in 'Graph?' column to select or de-select tests for graphing.  Slide button right for more "
              "History info. (Specs 125 and 127 corr to 112\".)");
    EXPECT_EQ(form_.Grid1.ColWidth(0), 2810);
    EXPECT_EQ(Cell(0, 0), "Suspension File and Path");
    // A library file shows from the backslash before its category, lower case.
    EXPECT_EQ(Cell(1, 0), "\\street\\car a");
    EXPECT_EQ(Cell(1, 1), "Yes");  // the current suspension is always graphed
    EXPECT_EQ(Cell(1, 5), "2 at .45%");
    EXPECT_EQ(Cell(1, 6), "400.0 @ 0.5");
    EXPECT_EQ(Cell(1, 10), "4");
    EXPECT_EQ(Cell(1, 11), "big block");
    // Elsewhere and longer than 30 characters: "..." and its last 30.
    EXPECT_EQ(Cell(2, 0), ".../long/folder/name/outside file");
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(2, 3), "Yes");
    EXPECT_EQ(Cell(3, 0), "");
    EXPECT_EQ(Cell(3, 5), "");
    // The stored paths keep their case, so they still open where case matters.
    EXPECT_EQ(m().history.HistoryFilePath[0], Lib() + "\\Street\\Car A");
    ExpectNoProblems();
}

// Each column is headed with what a push puts into it: the vehicle specs by the names the Vehicle
// Specs window gives them (C.G. height is spec 30, % front braking 31, the travel sensor 40, the
// steer sensor 41, what the springs attach to 50, that list's first item being 0), the specs no
// window shows by their numbers.
TEST_F(HistoryWindowTest, EachColumnIsHeadedWithWhatItHolds) {
    Specs& sp = m().specs;
    const struct {
        int spec;
        const char* text;
    } specs[] = {{30, "21"},  {31, "53.6"}, {40, "1"},  {41, "0"},  {50, "2"},
                 {54, "x54"}, {125, "7"},   {126, "8"}, {127, "9"}, {128, "10"}};
    for (const auto& s : specs) sp.SpecText[s.spec] = s.text;
    m().session.CalcSettingsText[0] = "calc";
    sp.EngineFilePath = "C:\\kv\\ENGINE\\Untitled";
    sp.CurrentFilePath = Lib() + "\\Street\\Car A";
    PushCurrentToHistory(m(), kPushRefreshCurrent);
    Open();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Suspension File and Path", "\\street\\car a"},
        {"Graph?", "Yes"},
        {"Std Graph Title", "car a"},
        {"Save?", ""},
        {"Spec 54 (unused)", "x54"},
        // A height above 2 has the code 3; the braking share is a percentage, in inches and in
        // metric alike (no inch mark).
        {"C.G. Ht Code at % Frt Braking", "3 at 53.6%"},
        {"Spec 125 @ 126 (unused)", "7.0 @ 8"},
        {"Last Calc Setting", "calc"},
        {"Travel Sensor Code at Steer Sensor", "2 at 0"},  // the steer sensor is a list item
        {"Spec 127 @ 128 (unused)", "9.0 @ 10"},
        {"Springs Attach To (item #)", "3"},
        {"Last Path in File", "untitled"},
    };
    for (int col = 0; col < kHistoryGridCols; ++col) {
        EXPECT_EQ(Cell(0, col), expected[static_cast<std::size_t>(col)].first) << col;
        EXPECT_EQ(Cell(1, col), expected[static_cast<std::size_t>(col)].second) << col;
    }
    EXPECT_EQ(form_.Label1.Caption(),
              "Click in 'Graph?' column to select or de-select tests for graphing.  Slide button right for more "
              "History info. (Specs 125 and 127 corr to 28\".)");
    ExpectNoProblems();
}

TEST_F(HistoryWindowTest, MarksAreLimitedToSixGraphedAndTenSaved) {
    for (int s = 0; s < 12; ++s) Entry(s, Lib() + "\\Street\\car" + std::to_string(s));
    Open();
    for (int row = 2; row <= 6; ++row) Click(row, kHistoryColGraph);  // with the top row: six
    EXPECT_EQ(m().history.HistoryGraphPick[5], 1);
    host_.ExpectMessage(
        "Only up to 6 tests can be selected to be graphed.\r\rClick on a Suspension already marked "
        "'Yes' to de-select it.  Then you can click on this Suspension to select it for graphing."
        "\r\rIf you do not see all the tests marked Yes, click the slide bar at the right side of "
        "this screen to see all 25 tests.",
        MsgAnswer::Ok);
    Click(7, kHistoryColGraph);
    EXPECT_EQ(m().history.HistoryGraphPick[6], 0);
    EXPECT_EQ(Cell(7, kHistoryColGraph), "");
    Click(3, kHistoryColGraph);  // clearing always works
    EXPECT_EQ(m().history.HistoryGraphPick[2], 0);
    EXPECT_EQ(m().graph.GraphCommentSet, 0);

    for (int row = 1; row <= 10; ++row) Click(row, kHistoryColSave);  // the top row can be marked
    EXPECT_EQ(m().history.HistorySaveMark[0], 1);
    host_.ExpectMessage("Only up to 10 tests can be selected to be saved.", MsgAnswer::Ok);
    Click(11, kHistoryColSave);
    EXPECT_EQ(m().history.HistorySaveMark[10], 0);
    // An empty row takes no mark.
    Click(20, kHistoryColSave);
    EXPECT_EQ(m().history.HistorySaveMark[19], 0);
    ExpectNoProblems();
}

// The top row's notice comes once. A single click on a file's name says nothing: a double click opens
// it (below), and a message after its first click would stand between the two clicks.
TEST_F(HistoryWindowTest, TopRowGraphNoticeOnceAndAPathClickSaysNothing) {
    Entry(0, Lib() + "\\Street\\a");
    Open();
    host_.ExpectMessage("The current Suspension (top row of History) is always marked 'Yes'", MsgAnswer::Ok);
    Click(1, kHistoryColGraph);
    Click(1, kHistoryColGraph);  // no second notice
    EXPECT_EQ(Cell(1, kHistoryColGraph), "Yes");
    Click(1, kHistoryColPath);
    Click(5, kHistoryColPath);  // an empty slot: nothing
    Click(1, 7);                // columns 4 to 11: nothing
    ExpectNoProblems();
}

TEST_F(HistoryWindowTest, TitleEditCutsAtSixteenAfterAQuestion) {
    Entry(0, Lib() + "\\Street\\a", "old");
    Open();
    host_.ExpectInput("Edit this Graph Title (16 characters max).", "exactly16chars!!");
    Click(1, kHistoryColTitle);
    EXPECT_EQ(m().history.HistoryGraphTitle[0], "exactly16chars!!");

    host_.ExpectInput("Edit this Graph Title", "seventeen chars!!")
        .ExpectMessage("The Graph Title had to be shortened to:\r\r   seventeen chars!\r\rIs this name OK?",
                       MsgAnswer::No)
        .ExpectInput("Edit this Graph Title", "short")
        .ExpectInput("", "");  // not reached
    Click(1, kHistoryColTitle);
    EXPECT_EQ(m().history.HistoryGraphTitle[0], "short");
    EXPECT_EQ(Cell(1, kHistoryColTitle), "short");
    EXPECT_EQ(host_.Prompts()[3].defaultText, "exactly16chars!!");  // the stored title again
    EXPECT_EQ(host_.Prompts()[2].title, "16 Characters Max");
    EXPECT_EQ(host_.Problems().size(), 1u);  // only the unused expectation
}

TEST_F(HistoryWindowTest, ClearHistoryMovesTheSavedEntriesUp) {
    for (int s = 0; s < 8; ++s) Entry(s, Lib() + "\\Street\\car" + std::to_string(s));
    for (int s : {2, 5, 7}) m().history.HistorySaveMark[s] = 1;
    Open();
    host_
        .ExpectMessage(
            "Clear out the History Log of the last 25 tests?\r\rIf you think you might want to review the "
            "results or recall any of the specs which produced these last 25 runs, answer No.  (Tests "
            "marked 'Save' are not erased.)",
            MsgAnswer::Yes)
        .ExpectMessage(" 3 Tests were marked 'Save' and were moved to the top of the History Log list.", MsgAnswer::Ok);
    window_.ClearHistory();
    const History& h = m().history;
    EXPECT_EQ(h.HistoryFilePath[0], Lib() + "\\Street\\car0");  // slot 0 untouched
    EXPECT_EQ(h.HistoryFilePath[1], Lib() + "\\Street\\car2");
    EXPECT_EQ(h.HistoryFilePath[2], Lib() + "\\Street\\car5");
    EXPECT_EQ(h.HistoryFilePath[3], Lib() + "\\Street\\car7");
    EXPECT_EQ(h.HistoryFilePath[4], "");
    EXPECT_EQ(Cell(5, 0), "");
    EXPECT_EQ(host_.Prompts()[0].title, "Clear Out the History Log");
    EXPECT_EQ(host_.Prompts()[0].defaultButton, 2);
    ExpectNoProblems();
}

TEST_F(HistoryWindowTest, DoubleClickOpensTheFileInItsOwnCase) {
    WriteLibraryFile("Street", "Mixed Case Car");
    Entry(3, Lib() + "\\Street\\Mixed Case Car");
    Open();
    form_.Grid1.Row = 4;
    window_.OpenTestFromHistory();
    EXPECT_EQ(m().session.SuspensionLoaded, 1);
    EXPECT_EQ(m().specs.CurrentFileName, "Mixed Case Car");
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 1);  // slot 0 names it now
    EXPECT_GE(links_.Count("SetMainCaption"), 1);
    EXPECT_FALSE(form_.Loaded());
    EXPECT_GE(mainEnabled_, 1);
    ExpectNoProblems();
}

TEST_F(HistoryWindowTest, UnsavedChangesCancelLeavesEverything) {
    WriteLibraryFile("Street", "other");
    MakeCurrent("cur");
    Entry(3, Lib() + "\\Street\\other");
    Open();
    host_.ExpectMessage("Save your changes to cur ?", MsgAnswer::Cancel);
    form_.Grid1.Row = 4;
    window_.OpenTestFromHistory();
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/cur");
    EXPECT_TRUE(form_.Loaded());
    EXPECT_EQ(host_.Prompts()[0].title, "Save Current Suspension before Opening New Suspension");
    ExpectNoProblems();
}

// ---- The printout

class HistoryPrintoutTest : public HistoryWindowTest {
  protected:
    void Landscape() {
        host_.TestPrinter().Orientation = kLandscape;
        host_.SetNow(DateTime{2026, 3, 4, 15, 7, 9});
    }
    const std::vector<DisplayList>& Pages() { return host_.TestPrinter().Documents().back(); }
    static int Count(const DisplayList& page, DrawOpKind kind) {
        int n = 0;
        for (const DrawOp& op : page.Ops()) n += op.kind == kind;
        return n;
    }
    static bool HasText(const DisplayList& page, const std::string& text) {
        for (const DrawOp& op : page.Ops()) {
            if (op.kind == DrawOpKind::Text && op.text == text) return true;
        }
        return false;
    }
};

TEST(PrintoutTime, TwelveHourClock) {
    EXPECT_EQ(PrintoutTimeText({2026, 1, 1, 0, 5, 9}), "12:05:09 am");
    EXPECT_EQ(PrintoutTimeText({2026, 1, 1, 12, 0, 0}), "12:00:00 pm");
    EXPECT_EQ(PrintoutTimeText({2026, 1, 1, 15, 7, 9}), "3:07:09 pm");
}

// Each entry prints on a ruled row of its own, as the window shows them: a rule under every row but
// the last, which the frame closes.
TEST_F(HistoryPrintoutTest, OnePageWithEachEntryOnItsOwnRuledRow) {
    Landscape();
    m().specs.CurrentFileName = "A Rather Long Name";
    Entry(0, Lib() + "\\Street\\a");
    Entry(1, Lib() + "\\Street\\b");
    Entry(2, Lib() + "\\Street\\c");
    Open();
    host_.ExpectInput("Enter a comment which will be printed at the top of each page", "  blanks only  ");
    window_.PrintHistory();
    ASSERT_EQ(host_.TestPrinter().Documents().size(), 1u);
    ASSERT_EQ(Pages().size(), 1u);
    const DisplayList& page = Pages()[0];
    EXPECT_TRUE(HasText(page, "Kestrova v1.1"));
    EXPECT_TRUE(HasText(page, "Suspension: A Rather Long Name"));
    EXPECT_TRUE(HasText(page, "Date: 03-04-2026"));
    EXPECT_TRUE(HasText(page, "Time: 3:07:09 pm"));
    EXPECT_TRUE(HasText(page, "Page: 1"));
    EXPECT_TRUE(HasText(page, "Report Comment:  blanks only"));
    EXPECT_TRUE(HasText(page, "Log of Most Recent Tests plus Saved Tests (if any)"));
    EXPECT_TRUE(HasText(page, "Suspension File and Path"));
    // Lines: the comment's double rule, the title's double and single rules, a rule under each of
    // rows 0 to 24 (25), eleven column separators; two frame boxes.
    EXPECT_EQ(Count(page, DrawOpKind::Line), 2 + 3 + 25 + 11);
    EXPECT_EQ(Count(page, DrawOpKind::Box), 2);

    // The rules across the table, from the title's single rule down, and the frame's foot: the
    // column titles and each entry stand alone between two of them.
    std::vector<double> rules;
    double tableTop = 0;
    for (const DrawOp& op : page.Ops()) {
        if (op.kind == DrawOpKind::Text && op.text == "Log of Most Recent Tests plus Saved Tests (if any)") {
            tableTop = op.y1;
        }
        if (op.kind == DrawOpKind::Line && op.y1 == op.y2 && op.y1 > tableTop && tableTop > 0) rules.push_back(op.y1);
        if (op.kind == DrawOpKind::Box) rules.push_back(std::max(op.y1, op.y2));
    }
    std::sort(rules.begin(), rules.end());
    const auto band = [&](const std::string& text) {
        for (const DrawOp& op : page.Ops()) {
            if (op.kind != DrawOpKind::Text || op.text != text) continue;
            const auto below = std::upper_bound(rules.begin(), rules.end(), op.y1);
            return static_cast<int>(below - rules.begin());
        }
        return -1;
    };
    const int titles = band("Suspension File and Path");
    ASSERT_GT(titles, 0);
    EXPECT_EQ(band("\\street\\a"), titles + 1);
    EXPECT_EQ(band("\\street\\b"), titles + 2);
    EXPECT_EQ(band("\\street\\c"), titles + 3);
    EXPECT_FALSE(host_.Busy());
    ExpectNoProblems();
}

// On paper every heading and every name prints whole, each inside its own column: a long heading
// or name takes more lines of its column, and no text reaches the next column's separator. The
// header's texts print whole too, each smaller when it would reach the next column (the program's
// title on a portrait page).
TEST_F(HistoryPrintoutTest, HeadingsAndNamesPrintWholeInsideTheirColumns) {
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait, narrow" : "landscape");
        host_.TestPrinter().Orientation = portrait ? kPortrait : kLandscape;
        m().specs.CurrentFileName = "Triangulated Four-Link Rear With Watts Link";
        m().prefs.PrintHeaderLines[0] = "Northfield Chassis Works, Race Shop, Bay Four";
        Entry(0, Lib() + "\\Street\\Triangulated Four-Link Rear", "triangulated four-link rear");
        m().history.HistoryColumn1[0] = "a spec text of some length";
        Open();
        if (portrait) host_.ExpectMessage("Stop printing now?", MsgAnswer::No);
        host_.ExpectInput("Enter a comment", " ");
        window_.PrintHistory();
        ASSERT_FALSE(host_.TestPrinter().Documents().empty());
        const DisplayList& page = Pages()[0];
        EXPECT_TRUE(HasText(page, "Suspension: Triangulated Four-Link Rear With Watts Link"));
        // The recording printer's fixed metrics: 10 twips a character for each point of size.
        const auto right = [](const DrawOp& op) {
            return op.x1 + 10 * op.font.size * static_cast<double>(op.text.size());
        };
        // The header's three columns: each text ends before the next column's texts begin.
        const DrawOp* title = nullptr;
        const DrawOp* line = nullptr;
        const DrawOp* date = nullptr;
        for (const DrawOp& op : page.Ops()) {
            if (op.kind != DrawOpKind::Text) continue;
            if (op.text == "Three-Dimensional Suspension Analysis") title = &op;
            if (op.text == m().prefs.PrintHeaderLines[0]) line = &op;
            if (op.text.rfind("Date: ", 0) == 0) date = &op;
        }
        ASSERT_NE(title, nullptr);
        ASSERT_NE(line, nullptr);
        ASSERT_NE(date, nullptr);
        EXPECT_LT(right(*title), date->x1);
        EXPECT_LT(right(*line), date->x1);
        EXPECT_LE(right(*date), 0.93 * host_.TestPrinter().Width());
        // The separators: the vertical lines.
        std::vector<double> separators;
        for (const DrawOp& op : page.Ops()) {
            if (op.kind == DrawOpKind::Line && op.x1 == op.x2) separators.push_back(op.x1);
        }
        std::sort(separators.begin(), separators.end());
        ASSERT_EQ(separators.size(), portrait ? 9u : 11u);
        // The table: from its heading row down.
        double tableTop = 0;
        for (const DrawOp& op : page.Ops()) {
            if (op.kind == DrawOpKind::Text && op.text == "Suspension File and Path") tableTop = op.y1;
        }
        ASSERT_GT(tableTop, 0);
        std::vector<std::string> texts;
        for (const DrawOp& op : page.Ops()) {
            if (op.kind != DrawOpKind::Text || op.y1 < tableTop || op.text.empty()) continue;
            texts.push_back(op.text);
            const auto next = std::upper_bound(separators.begin(), separators.end(), op.x1);
            if (next != separators.end()) {
                EXPECT_LE(right(op), *next) << op.text;
            }
        }
        // A cell's lines follow one another: read in order they give its heading or name whole.
        const auto printedWhole = [&](const std::string& whole) {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                std::string joined = texts[i];
                for (std::size_t j = i + 1; whole.rfind(joined, 0) == 0 && joined != whole && j < texts.size(); ++j) {
                    if (whole.rfind(joined + " " + texts[j], 0) == 0) {
                        joined += " " + texts[j];
                    } else if (whole.rfind(joined + texts[j], 0) == 0) {
                        joined += texts[j];
                    } else {
                        break;
                    }
                }
                if (joined == whole) return true;
            }
            return false;
        };
        for (const char* whole :
             {"Suspension File and Path", "C.G. Ht Code at % Frt Braking", "Travel Sensor Code at Steer Sensor",
              "Springs Attach To (item #)", "Last Path in File", "\\street\\triangulated four-link rear",
              "a spec text of some length"}) {
            EXPECT_TRUE(printedWhole(whole)) << whole;
        }
        if (!portrait) {
            EXPECT_TRUE(printedWhole("triangulated four-link rear"));
        }
        ExpectNoProblems();
    }
}

TEST_F(HistoryPrintoutTest, ManyRowsBreakPagesAfterAGroupOfThree) {
    Landscape();
    m().history.HistoryRows = 100;
    for (int s = 0; s < 100; ++s) Entry(s, Lib() + "\\Street\\car" + std::to_string(s));
    Open();
    host_.ExpectInput("Enter a comment", " ");
    window_.PrintHistory();
    const auto& pages = Pages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_TRUE(HasText(pages[1], "Log of Most Recent Tests plus Saved Tests (if any), cont"));
    EXPECT_TRUE(HasText(pages[1], "Page: 2"));
    EXPECT_FALSE(HasText(pages[1], "Suspension File and Path"));  // titles only on the first page
    for (const DisplayList& page : pages) EXPECT_EQ(Count(page, DrawOpKind::Box), 2);
    // Each page but the last ends after a row that is a multiple of three: its last row text is
    // the path of a slot s with (s + 1) % 3 == 0.
    for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
        std::string last;
        for (const DrawOp& op : pages[p].Ops()) {
            if (op.kind == DrawOpKind::Text && op.text.rfind("\\street\\car", 0) == 0) last = op.text;
        }
        const int slot = std::stoi(last.substr(11));
        EXPECT_EQ((slot + 1) % 3, 0) << "page " << p + 1 << " ends with " << last;
    }
    ExpectNoProblems();
}

TEST_F(HistoryPrintoutTest, PortraitAsksAndStopsOrNarrows) {
    Entry(0, Lib() + "\\Street\\a", "title");
    Open();
    host_.ExpectMessage("Stop printing now?", MsgAnswer::Yes);
    window_.PrintHistory();
    EXPECT_TRUE(host_.TestPrinter().Documents().empty());
    EXPECT_FALSE(host_.Busy());

    host_.ExpectMessage("Stop printing now?", MsgAnswer::No).ExpectInput("Enter a comment", "");  // Cancel
    window_.PrintHistory();
    EXPECT_TRUE(host_.TestPrinter().Documents().empty());
    EXPECT_FALSE(host_.Busy());

    host_.ExpectMessage("Stop printing now?", MsgAnswer::No).ExpectInput("Enter a comment", "x");
    window_.PrintHistory();
    ASSERT_EQ(host_.TestPrinter().Documents().size(), 1u);
    const DisplayList& page = Pages()[0];
    EXPECT_FALSE(HasText(page, "Graph?"));  // the narrow table leaves out two columns
    EXPECT_FALSE(HasText(page, "title"));
    EXPECT_TRUE(HasText(page, "Save?"));
    EXPECT_EQ(host_.Prompts()[0].title, "Stop Printing ?");
    // The question says what each answer does here: No prints the narrow table at once, Yes stops
    // so that the page can be turned first.
    EXPECT_EQ(host_.Prompts()[0].text,
              "This version provides best printed History results when Page Orientation is in 'Landscape' "
              "mode.\r\rStop printing now?\r\rYes stops printing: then click on 'Print' and then 'Windows Printer "
              "Setup' in this window to change to Landscape Orientation, and print again.\r\rNo prints now, in "
              "Portrait Orientation: the 'Graph?' and 'Graph Title' columns are left out so that the other columns "
              "fit the page.");
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::library_test
