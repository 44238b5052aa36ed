/*
 * Tests turning a spec's text into a history level code, and the two kinds of push into the
 * history slots. A refresh rewrites slot 0 from the current specs and file path. A comparison push
 * moves every entry from slot 1 down one place and writes the new entry into slot 1. The entry in
 * the last slot is overwritten.
 */
#include "files/history_log.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(HistoryLevelCode, RoundsHalvesToEvenThenBands) {
    // Bands of the half-to-even rounded value: zero or below gives "1", 1 or 2 gives "2", and 3 or
    // more gives "3". Empty or unparsable text gives "1".
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"0", "1"},    {".5", "1"},   // .5 rounds to 0
        {"1", "2"},    {"2.5", "2"},  // 2.5 rounds to 2
        {"2.6", "3"},  {"7", "3"},   {"-3", "1"},
        {"", "1"},     {"abc", "1"}, {"1E9", "3"},  // beyond the 16-bit range: by its sign
        {"-1E9", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(HistoryLevelCode(c.text), c.code) << c.text;
}

class PushTest : public ::testing::Test {
  protected:
    // Fills every spec a push reads. Specs 30 and 40 go through the level code, so "2.6" lands as
    // "3" and "1" as "2". The other specs are copied as text.
    void Suspension(const std::string& path, const std::string& spec50) {
        m.specs.CurrentFilePath = path;
        m.specs.SpecText[54] = "H-" + path;
        m.specs.SpecText[30] = "2.6";
        m.specs.SpecText[31] = ".45";
        m.specs.SpecText[40] = "1";
        m.specs.SpecText[41] = ".40";
        // Spec 50 becomes column 7 as (value + 1) x 2, so "3" gives " 8" and "1" gives " 4".
        m.specs.SpecText[50] = spec50;
        m.specs.SpecText[82] = "eighty-two";
        for (int s = 125; s <= 128; ++s) m.specs.SpecText[s] = std::to_string(s);
        m.specs.EngineFilePath = "C:\\engines\\big one";
        m.session.CalcSettingsText[0] = "12-12-2026";
    }
    Model m;
};

TEST_F(PushTest, RefreshWritesSlotZeroOnlyAndSplitsThePath) {
    Suspension("C:\\Kv\\3D-Data\\My-Tests\\Car A", "");
    // Both marks are set first, so the test shows that a refresh keeps the graph pick but clears
    // the save mark.
    m.history.HistoryGraphPick[0] = 1;
    m.history.HistorySaveMark[0] = 1;
    PushCurrentToHistory(m, kPushRefreshCurrent);

    const History& h = m.history;
    // The path's last part becomes the file name and the part before it the category. The graph
    // title is the name in lower case.
    EXPECT_EQ(m.specs.CurrentFileName, "Car A");
    EXPECT_EQ(m.specs.CurrentCategory, "My-Tests");
    EXPECT_EQ(h.HistoryGraphTitle[0], "car a");
    EXPECT_EQ(h.HistoryFilePath[0], "C:\\Kv\\3D-Data\\My-Tests\\Car A");  // kept in its own case
    EXPECT_EQ(h.HistoryGraphPick[0], 1);                                  // a refresh never changes it
    EXPECT_EQ(h.HistorySaveMark[0], 0);
    EXPECT_EQ(h.HistoryColumn0[0], "C:\\engines\\big one");
    EXPECT_EQ(h.HistoryColumn1[0], "H-C:\\Kv\\3D-Data\\My-Tests\\Car A");
    EXPECT_EQ(h.HistoryColumn2[0], "3");
    EXPECT_EQ(h.HistoryColumn3[0], ".45");
    EXPECT_EQ(h.HistoryColumn4[0], "2");
    EXPECT_EQ(h.HistoryColumn5[0], ".40");
    EXPECT_EQ(h.HistoryColumn7[0], " 2");  // (blank + 1) x 2, with Str's blank
    EXPECT_EQ(h.HistoryColumn6[0], "eighty-two");
    EXPECT_EQ(h.HistoryColumn8[0], "125");
    EXPECT_EQ(h.HistoryColumn11[0], "128");
    EXPECT_EQ(h.HistoryColumn12[0], "12-12-2026");
    for (int i = 1; i < kHistorySlots; ++i) EXPECT_EQ(h.HistoryFilePath[i], "") << i;
}

TEST_F(PushTest, TwoComparisonPushesLeaveTheFirstInSlotTwo) {
    Suspension("/data/3D-Data/A/first", "3");
    // GraphLastSuspension becomes the graph pick of the entry pushed into slot 1. The second push
    // then moves that entry to slot 2 with its pick.
    m.history.GraphLastSuspension = 1;
    PushCurrentToHistory(m, kPushAddForComparison);
    Suspension("/data/3D-Data/B/second", "1");
    m.history.GraphLastSuspension = 0;
    PushCurrentToHistory(m, kPushAddForComparison);

    const History& h = m.history;
    EXPECT_EQ(h.HistoryFilePath[2], "/data/3D-Data/A/first");
    EXPECT_EQ(h.HistoryGraphPick[2], 1);
    EXPECT_EQ(h.HistoryColumn7[2], " 8");
    EXPECT_EQ(h.HistoryFilePath[1], "/data/3D-Data/B/second");
    EXPECT_EQ(h.HistoryGraphPick[1], 0);
    EXPECT_EQ(h.HistoryColumn7[1], " 4");
    EXPECT_EQ(h.HistoryFilePath[0], "");  // slot 0 is not touched by a comparison push
}

TEST_F(PushTest, TheMoveStopsAtTheLastSlotOfTheRecord) {
    // Every slot is filled first, so the move has to end at the last slot, which takes the entry
    // from the slot above it.
    for (int i = 0; i < kHistorySlots; ++i) m.history.HistoryFilePath[i] = "slot " + std::to_string(i);
    Suspension("new", "");
    PushCurrentToHistory(m, kPushAddForComparison);
    EXPECT_EQ(m.history.HistoryFilePath[1], "new");
    EXPECT_EQ(m.history.HistoryFilePath[2], "slot 1");
    EXPECT_EQ(m.history.HistoryFilePath[kHistorySlots - 1], "slot " + std::to_string(kHistorySlots - 2));
}

}  // namespace
}  // namespace kv
