// The animation data file reader: the three record widths, records over lines or sharing one, a
// last record cut short, the hand-off header and its count, the rounding of distance and engine
// speed, and the refusals that leave the arrays as they were.

#include "calcmenu/animation_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/model.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) { return (fs::path(KV_FIXTURES_DIR) / "animation" / name).string(); }

AnimationFileChoice FileChoice(std::int16_t index, const std::string& name) {
    AnimationFileChoice c;
    c.sourceIndex = index;
    c.fileBox = Fixture(name);
    return c;
}

AnimationFileChoice HandOff(const std::string& name) {
    AnimationFileChoice c;
    c.sourceIndex = 4;
    c.fileBox = Fixture(name);
    c.loggerLinkMode = 1;
    c.loggerLinkFile = Fixture(name);
    return c;
}

// Every cell of the sample arrays, in order, for comparing two reads.
std::vector<std::string> Cells(const Animation& a) {
    std::vector<std::string> cells;
    for (int i = 1; i <= a.AnimSampleCount; ++i) {
        for (int end = 0; end <= 2; ++end) {
            for (int ch = 0; ch <= 4; ++ch) cells.push_back(a.AnimChannelData(ch, i, end));
            for (int v = 0; v <= 3; ++v) cells.push_back(std::to_string(a.AnimPointData(v, i, end)));
        }
        for (int q = 0; q <= 4; ++q) cells.push_back(a.AnimTimeData(q, i));
    }
    return cells;
}

TEST(AnimationDataFile, FourFieldRecordsGiveBothEndsTheSameValues) {
    Animation a;
    const AnimationFileResult r = ReadAnimationDataFile(a, FileChoice(1, "four_field.txt"));
    ASSERT_EQ(r.status, AnimationFileStatus::Read);
    EXPECT_TRUE(r.notes.empty());
    EXPECT_EQ(a.AnimationSource, kAnimFile4);
    ASSERT_EQ(a.AnimSampleCount, 3);
    const char* expected[3][4] = {
        {"0.00", "0.30", "0.25", "1.5"}, {"0.05", "0.20", "-0.15", "2"}, {"0.10", "-0.10", "0.05", "-1.25"}};
    for (int i = 1; i <= 3; ++i) {
        for (int end = 0; end <= 1; ++end) {
            for (int ch = 0; ch <= 3; ++ch)
                EXPECT_EQ(a.AnimChannelData(ch, i, end), expected[i - 1][ch]) << i << end << ch;
            EXPECT_EQ(a.AnimPointData(0, i, end), -1001.0);
        }
        // No distance or engine speed in these records.
        EXPECT_EQ(a.AnimTimeData(0, i), "");
        EXPECT_EQ(a.AnimTimeData(1, i), "");
    }
}

// Nine fields per record in both passes: each record starts at its own time (a reader that counts
// nine and takes eight would start sample 2 at the first record's ninth field).
TEST(AnimationDataFile, NineFieldRecordsAreReadNineFieldsEachAndRoundDistanceAndSpeed) {
    Animation a;
    const AnimationFileResult r = ReadAnimationDataFile(a, FileChoice(2, "nine_field.txt"));
    ASSERT_EQ(r.status, AnimationFileStatus::Read);
    EXPECT_EQ(a.AnimationSource, kAnimFile9);
    ASSERT_EQ(a.AnimSampleCount, 3);
    EXPECT_EQ(a.AnimChannelData(0, 2, 0), "0.05");
    EXPECT_EQ(a.AnimChannelData(0, 3, 1), "0.10");
    // Front right, front left, steering; rear right, rear left; the rear steering cell is not written.
    EXPECT_EQ(a.AnimChannelData(1, 2, 0), "0.20");
    EXPECT_EQ(a.AnimChannelData(2, 2, 0), "-0.15");
    EXPECT_EQ(a.AnimChannelData(3, 2, 0), "2");
    EXPECT_EQ(a.AnimChannelData(1, 2, 1), "0.08");
    EXPECT_EQ(a.AnimChannelData(2, 2, 1), "-0.05");
    EXPECT_EQ(a.AnimChannelData(3, 2, 1), "");
    // Distance 123.5, 123.49, -2.5; engine speed 4500.5, 4501.49 and a text that is no number.
    EXPECT_EQ(a.AnimTimeData(0, 1), "124");
    EXPECT_EQ(a.AnimTimeData(0, 2), "123");
    EXPECT_EQ(a.AnimTimeData(0, 3), "-2");
    EXPECT_EQ(a.AnimTimeData(1, 1), "4501");
    EXPECT_EQ(a.AnimTimeData(1, 2), "4501");
    EXPECT_EQ(a.AnimTimeData(1, 3), "12abc");
}

TEST(AnimationDataFile, FifteenFieldRecordsFillThePanelArrays) {
    Animation a;
    ASSERT_EQ(ReadAnimationDataFile(a, FileChoice(3, "fifteen_field.txt")).status, AnimationFileStatus::Read);
    EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
    ASSERT_EQ(a.AnimSampleCount, 3);
    EXPECT_EQ(a.MapCount, 3);
    EXPECT_EQ(a.MapX.Upper(), 4);
    EXPECT_EQ(a.LoggedChannels.Upper(2), 8);
    // Engine speed before distance; the distance text is rounded. The panel's engine-speed dial
    // (channel 0) takes the engine speed, not the distance.
    EXPECT_EQ(a.AnimTimeData(1, 1), "4500");
    EXPECT_EQ(a.AnimTimeData(0, 1), "101");
    EXPECT_EQ(a.LoggedChannels(1, 0), 4500);
    EXPECT_EQ(a.LoggedChannels(3, 0), 4700);
    // Maps as numbers: 12.5 followed by letters is 12.5, letters are 0; the second map's y first.
    EXPECT_EQ(a.MapX(1), 10.5);
    EXPECT_EQ(a.MapX(2), 12.5);
    EXPECT_EQ(a.MapX(3), 0.0);
    EXPECT_EQ(a.MapY(2), -2.5);
    EXPECT_EQ(a.Map2Y(3), 0.75);
    EXPECT_EQ(a.Map2X(2), -0.25);
    // Engine speed, road speed, the five sensors, the two bar gauges.
    const double row2[] = {4600, 56, 0.20, -0.15, 2, 0.08, -0.05, 0, 100};
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(a.LoggedChannels(2, c), row2[c]) << c;
    EXPECT_EQ(a.AnimChannelData(1, 2, 0), "0.20");
    EXPECT_EQ(a.AnimChannelData(3, 2, 0), "2");
    EXPECT_EQ(a.AnimChannelData(2, 2, 1), "-0.05");
}

TEST(AnimationDataFile, RecordsOnePerLineOrAllOnOneLineGiveTheSameSamples) {
    struct Case {
        std::int16_t index;
        const char* lines;
        const char* oneLine;
    } cases[] = {{1, "four_field.txt", "four_field_one_line.txt"},
                 {2, "nine_field.txt", "nine_field_one_line.txt"},
                 {2, "nine_field.txt", "nine_field_split.txt"},
                 {3, "fifteen_field.txt", "fifteen_field_one_line.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneLine);
        auto a = std::make_unique<Animation>();
        auto b = std::make_unique<Animation>();
        ASSERT_EQ(ReadAnimationDataFile(*a, FileChoice(c.index, c.lines)).status, AnimationFileStatus::Read);
        ASSERT_EQ(ReadAnimationDataFile(*b, FileChoice(c.index, c.oneLine)).status, AnimationFileStatus::Read);
        EXPECT_EQ(a->AnimSampleCount, 3);
        EXPECT_EQ(Cells(*a), Cells(*b));
    }
}

TEST(AnimationDataFile, AShortLastRecordCountsWithItsMissingFieldsEmpty) {
    Animation a;
    ASSERT_EQ(ReadAnimationDataFile(a, FileChoice(2, "nine_field_short_last.txt")).status, AnimationFileStatus::Read);
    ASSERT_EQ(a.AnimSampleCount, 3);
    EXPECT_EQ(a.AnimChannelData(2, 3, 0), "0.05");  // field 5 is there
    EXPECT_EQ(a.AnimChannelData(3, 3, 0), "");      // field 6 is not
    EXPECT_EQ(a.AnimChannelData(1, 3, 1), "");
    EXPECT_EQ(a.AnimPointData(0, 3, 0), -1001.0);
    EXPECT_EQ(a.AnimPointData(0, 3, 1), -1001.0);
}

// The hand-off file: its header is no record; a negative count means fifteen-field records, as
// many as the count where the file holds them; a count of 0 or more means nine-field records.
TEST(AnimationDataFile, HandOffFilesTakeTheirWidthFromTheHeaderCount) {
    {
        Animation a;
        const AnimationFileResult r = ReadAnimationDataFile(a, HandOff("handoff_minus120.dod"));
        ASSERT_EQ(r.status, AnimationFileStatus::Read);
        EXPECT_TRUE(r.notes.empty());
        EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
        EXPECT_EQ(a.AnimSampleCount, 120);
        EXPECT_EQ(a.MapCount, 120);
        EXPECT_EQ(a.AnimChannelData(0, 1, 0), "0.00");
        EXPECT_EQ(a.AnimChannelData(0, 120, 1), "5.95");
        EXPECT_EQ(a.MapX(120), 59.5);
        EXPECT_EQ(a.LoggedChannels(120, 8), 90.0);
    }
    {
        Animation a;
        const AnimationFileResult r = ReadAnimationDataFile(a, HandOff("handoff_plus.dod"));
        ASSERT_EQ(r.status, AnimationFileStatus::Read);
        EXPECT_EQ(a.AnimationSource, kAnimFile9);
        // Three records; the header adds no empty sample.
        EXPECT_EQ(a.AnimSampleCount, 3);
        EXPECT_EQ(a.AnimChannelData(0, 1, 0), "0.00");
        EXPECT_EQ(a.AnimTimeData(0, 3), "-2");
    }
}

TEST(AnimationDataFile, AHeaderCountBeyondTheRecordsIsCutToTheRecordsAndSaidSo) {
    Animation a;
    const AnimationFileResult r = ReadAnimationDataFile(a, HandOff("handoff_minus_overstated.dod"));
    ASSERT_EQ(r.status, AnimationFileStatus::Read);
    EXPECT_EQ(a.AnimSampleCount, 3);
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("says it holds 5 records but holds 3"), std::string::npos) << r.notes[0];
}

// Read through the file box as a nine-field file, the hand-off file's header is skipped too.
TEST(AnimationDataFile, TheHandOffHeaderIsSkippedWhenTheFileIsChosenAsAFile) {
    Animation a;
    ASSERT_EQ(ReadAnimationDataFile(a, FileChoice(2, "handoff_plus.dod")).status, AnimationFileStatus::Read);
    EXPECT_EQ(a.AnimSampleCount, 3);
    EXPECT_EQ(a.AnimChannelData(0, 1, 0), "0.00");
    EXPECT_EQ(a.AnimChannelData(0, 3, 0), "0.10");
}

TEST(AnimationDataFile, AfterADataLoggerStartTheHandOffWidthHoldsForFileSources) {
    AnimationFileChoice c = FileChoice(1, "fifteen_field.txt");
    c.loggerLinkMode = 1;
    c.loggerFileWide = 1;
    Animation a;
    ASSERT_EQ(ReadAnimationDataFile(a, c).status, AnimationFileStatus::Read);
    EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
    EXPECT_EQ(a.AnimSampleCount, 3);
    std::int16_t source = 0;
    c.loggerFileWide = 0;
    EXPECT_EQ(AnimationRecordWidth(c, source), 9);
    EXPECT_EQ(source, kAnimFile9);
}

// No more samples than a 16-bit count holds (one less for fifteen-field records), said as a note.
TEST(AnimationDataFile, LongFilesAreCutToTheLargestSampleCount) {
    test_support::TempFolder folder("kv-animfile");
    struct Case {
        std::int16_t index;
        int fields;
        long limit;
    } cases[] = {{1, 4, 32767}, {3, 15, 32766}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const fs::path file = folder.path() / ("long" + std::to_string(c.fields) + ".txt");
        {
            std::ofstream out(file, std::ios::binary);
            std::string record = "1";
            for (int k = 1; k < c.fields; ++k) record += ",2";
            for (long i = 0; i < 32768; ++i) out << record << "\r\n";
        }
        AnimationFileChoice choice;
        choice.sourceIndex = c.index;
        choice.fileBox = file.string();
        auto a = std::make_unique<Animation>();
        const AnimationFileResult r = ReadAnimationDataFile(*a, choice);
        ASSERT_EQ(r.status, AnimationFileStatus::Read);
        EXPECT_EQ(r.recordsFound, 32768);
        EXPECT_EQ(a->AnimSampleCount, c.limit);
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_NE(r.notes[0].find("holds 32768 records; only the first " + std::to_string(c.limit)), std::string::npos);
        EXPECT_EQ(a->AnimChannelData(0, c.limit, 0), "1");
    }
}

// A file that cannot be opened or holds no record is refused with its message and leaves the
// samples of the last read as they were.
TEST(AnimationDataFile, RefusedFilesLeaveTheSamplesAsTheyWere) {
    test_support::TempFolder folder("kv-animfile");
    const fs::path empty = folder.path() / "empty.txt";
    { std::ofstream(empty) << "\r\n  \r\n"; }
    auto a = std::make_unique<Animation>();
    ASSERT_EQ(ReadAnimationDataFile(*a, FileChoice(1, "four_field.txt")).status, AnimationFileStatus::Read);
    const std::vector<std::string> before = Cells(*a);

    AnimationFileChoice missing = FileChoice(3, "no_such_file.txt");
    AnimationFileResult r = ReadAnimationDataFile(*a, missing);
    EXPECT_EQ(r.status, AnimationFileStatus::NotOpened);
    EXPECT_EQ(r.message, "File " + missing.fileBox +
                             " not found.  Animate not possible using this file.\r\rBe sure you have included the full "
                             "path to the file, or use the 'Browse' button to find the file with the full path name.");
    EXPECT_EQ(a->AnimationSource, kAnimFile15OrLive);

    for (const std::string& path : {std::string(), folder.path().string(), empty.string()}) {
        AnimationFileChoice c;
        c.sourceIndex = 1;
        c.fileBox = path;
        r = ReadAnimationDataFile(*a, c);
        EXPECT_NE(r.status, AnimationFileStatus::Read) << path;
    }
    EXPECT_EQ(r.status, AnimationFileStatus::NoRecords);
    EXPECT_NE(r.message.find("holds no animation records"), std::string::npos);
    EXPECT_EQ(a->AnimSampleCount, 3);
    EXPECT_EQ(Cells(*a), before);
}

}  // namespace
}  // namespace kv
