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
    // Maps as numbers: 12.5 followed by a unit in letters is 12.5, letters are no figure (never 0);
    // the second map's y first.
    EXPECT_EQ(a.MapX(1), 10.5);
    EXPECT_EQ(a.MapX(2), 12.5);
    EXPECT_EQ(a.MapX(3), std::nullopt);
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

// The hand-off file: its header is no record; its records, one a line, are read by their own width
// (the nine or fifteen fields most of them hold), every one of them, whatever the count's sign.
TEST(AnimationDataFile, HandOffRecordsAreReadByTheirOwnWidthWhateverTheCountsSign) {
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
    // The same records under a count of either sign, with the three unused lines after them.
    const std::string wide =
        "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80\r\n"
        "0.05,12.5,-2.5,0.5,-0.25,4600,101.4,56,0.20,-0.15,2,0.08,-0.05,0,100\r\n"
        "0.10,14.5,-2,0.75,0,4700,102.6,57,-0.10,0.05,-1.25,-0.02,0.01,50,0\r\n";
    const std::string narrow =
        "0.00,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,1\r\n"
        "0.05,123.49,4501.49,0.20,-0.15,2,0.08,-0.05,1\r\n"
        "0.10,-2.5,4502,-0.10,0.05,-1.25,-0.02,0.01,1\r\n";
    struct Case {
        const char* count;
        const std::string* records;
        std::int16_t source;
        const char* steering;  // sample 2's front steering channel
        const char* engine;    // sample 2's engine speed, rounded
    };
    const Case cases[] = {
        {"3", &wide, kAnimFile15OrLive, "2", "4600"},
        {"-3", &wide, kAnimFile15OrLive, "2", "4600"},
        {"3", &narrow, kAnimFile9, "2", "4501"},
        {"-3", &narrow, kAnimFile9, "2", "4501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + (c.records == &wide ? " wide" : " narrow"));
        Animation a;
        const std::string bytes =
            "C:\\Logger\\EXAMPLES\\Four-Link Rear\r\n" + std::string(c.count) + "\r\n" + *c.records + "x\r\ny\r\nz\r\n";
        const AnimationFileResult r = ReadAnimationData(a, HandOff("handoff.dod"), bytes);
        ASSERT_EQ(r.status, AnimationFileStatus::Read) << r.message;
        EXPECT_TRUE(r.notes.empty());
        EXPECT_EQ(a.AnimationSource, c.source);
        ASSERT_EQ(a.AnimSampleCount, 3);
        EXPECT_EQ(a.AnimChannelData(0, 3, 0), "0.10");
        EXPECT_EQ(a.AnimChannelData(3, 2, 0), c.steering);
        EXPECT_EQ(a.AnimTimeData(1, 2), c.engine);
    }
}

// A count that is not a number, or a hand-off record that does not hold the file's fields (the number
// most of its records hold) but a last one cut short, refuses the file with a message naming its
// line, and leaves the samples of the last read; what a field holds refuses nothing.
TEST(AnimationDataFile, AHandOffRecordThatIsNotOfItsWidthIsRefusedNamingItsLine) {
    const std::string wideRecord = "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80";
    const std::string narrowRecord = "0.00,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,1";
    const std::string tail = ".  Animate not possible using this file.";
    struct Case {
        const char* name;
        std::string records;  // after the header "C:\\Oval\\car.dod", `count`
        std::string message;  // "@" stands for the file; empty: read
        std::string count = "-3";
    };
    const Case cases[] = {
        {"letters in a wide record",
         wideRecord + "\r\n0.05,12.5,-2.5,0.5,-0.25,4600,fast,56,0.20,-0.15,2,0.08,-0.05,0,100\r\n" + wideRecord, ""},
        {"a number followed by letters",
         wideRecord + "\r\n" + wideRecord + "\r\n" +
             "0.1,12.5mph,-2.5,0.5,-0.25,4600,1,56,0.20,-0.15,2,0.08,-0.05,0,100",
         ""},
        // A channel the logger has no figure for: an empty cell.
        {"an empty field, lines ended by LF",
         narrowRecord + "\n0.05,123.49,4501.49,0.20,,2,0.08,-0.05,1\n" + narrowRecord, ""},
        {"a narrow record among wide ones", wideRecord + "\r\n" + narrowRecord + "\r\n" + wideRecord,
         "The record on line 4 of the file @ holds 9 fields where the file's records hold 15" + tail},
        {"a wide record among narrow ones", wideRecord + "\r\n" + narrowRecord + "\r\n" + narrowRecord,
         "The record on line 3 of the file @ holds 15 fields where the file's records hold 9" + tail},
        {"a short record", narrowRecord + "\r\n1,2,3,4\r\n" + narrowRecord,
         "The record on line 4 of the file @ holds 4 fields where the file's records hold 9" + tail},
        // The last record does not decide: most records do, and a last one cut short plays.
        {"a short last record", wideRecord + "\r\n" + wideRecord + "\r\n" + narrowRecord, ""},
        // On a tie the earlier record's width holds.
        {"two widths, one record each", narrowRecord + "\r\n" + wideRecord,
         "The record on line 4 of the file @ holds 15 fields where the file's records hold 9" + tail, "2"},
        // An extra channel on two records of three: the file's records hold 16 fields.
        {"a record without the others' extra channel", wideRecord + ",1\r\n" + wideRecord + "\r\n" + wideRecord + ",2",
         "The record on line 4 of the file @ holds 15 fields where the file's records hold 16" + tail},
        {"records too short for either form", "1,2,3,4,5,6,7,8\r\n1,2,3,4,5,6,7,8\r\n" + narrowRecord,
         "The record on line 3 of the file @ holds 8 fields where a record holds 9 or 15" + tail},
        // A quoted field holds its comma: the record holds 15 fields (the engine speed keeps its
        // text); what a field holds refuses nothing.
        {"a quoted number with a thousands comma",
         wideRecord + "\r\n0.05,12.5,-2.5,0.5,-0.25,\"4,600\",101.4,56,0.20,-0.15,2,0.08,-0.05,0,100\r\n" + wideRecord,
         ""},
        {"a long field with control characters",
         wideRecord + "\r\n" + wideRecord + "\r\n0.1,12.5,-2.5,0.5,\x1b[2J" + std::string(100, '7') +
             ",4600,1,56,0.20,-0.15,2,0.08,-0.05,0,100",
         ""},
        // Blank lines are no records; up to three lines without a comma after them are not used.
        {"blank lines and the unused lines",
         narrowRecord + "\r\n\r\n" + narrowRecord + "\r\n  \r\n" + narrowRecord + "\r\nend\r\n\r\nof\r\nlog", ""},
        {"four lines without a comma at the end",
         narrowRecord + "\r\n" + narrowRecord + "\r\n" + narrowRecord + "\r\nw\r\nx\r\ny\r\nz",
         "The record on line 6 of the file @ holds 1 field where the file's records hold 9" + tail},
        {"a count in words", wideRecord + "\r\n" + wideRecord + "\r\n" + wideRecord,
         "Line 2 of the file @ holds the record count \"three\", which is not a number" + tail, "three"},
        {"a count and more on its line", wideRecord + "\r\n" + wideRecord + "\r\n" + wideRecord,
         "Line 2 of the file @ holds the record count \"3,1\", which is not a number" + tail, "3,1"},
        // The time is shown as it is written, and the ninth field of a narrow record is not used.
        {"a time and an unused field that are texts",
         "0:00.1,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,start\r\n" + narrowRecord + "\r\n" + narrowRecord, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = std::make_unique<Animation>();
        ASSERT_EQ(ReadAnimationDataFile(*a, FileChoice(1, "four_field.txt")).status, AnimationFileStatus::Read);
        const std::vector<std::string> before = Cells(*a);
        const AnimationFileChoice choice = HandOff("handoff.dod");
        const std::string eol = c.records.find("\r\n") == std::string::npos ? "\n" : "\r\n";
        const AnimationFileResult r =
            ReadAnimationData(*a, choice, "C:\\Oval\\car.dod" + eol + c.count + eol + c.records + eol);
        if (c.message.empty()) {
            EXPECT_EQ(r.status, AnimationFileStatus::Read) << r.message;
            EXPECT_EQ(a->AnimSampleCount, 3);
            continue;
        }
        std::string message = c.message;
        message.replace(message.find('@'), 1, choice.loggerLinkFile);
        EXPECT_EQ(r.status, AnimationFileStatus::BadRecord);
        EXPECT_EQ(r.message, message);
        EXPECT_EQ(a->AnimSampleCount, 3);
        EXPECT_EQ(Cells(*a), before);
    }
}

// The forms the data logger writes: fifteen or more fields are the wide form and nine to fourteen the
// narrow one (a comma that ends a record, or an extra channel, is one more field, not read); the
// count's magnitude rounded; up to three closing lines read past, commas or none; a quoted time
// holding a comma is one field. Each is read as the plain file is, with nothing to say.
TEST(AnimationDataFile, TheFormsTheLoggerWritesAreRead) {
    const std::vector<std::string> wide = {
        "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80",
        "0.05,12.5,-2.5,0.5,-0.25,4600,101.4,56,0.20,-0.15,2,0.08,-0.05,0,100",
        "0.10,14.5,-2,0.75,0,4700,102.6,57,-0.10,0.05,-1.25,-0.02,0.01,50,0",
    };
    const std::vector<std::string> narrow = {
        "0.00,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,1",
        "0.05,123.49,4501.49,0.20,-0.15,2,0.08,-0.05,1",
        "0.10,-2.5,4502,-0.10,0.05,-1.25,-0.02,0.01,1",
    };
    struct Case {
        const char* name;
        bool wide;
        const char* count;
        const char* after;    // added to each record
        const char* time2;    // sample 2's time as written, or nothing for the plain one
        const char* closing;  // the lines after the records
    };
    const Case cases[] = {
        {"a comma ending each wide record", true, "-3", ",", nullptr, ""},
        {"an extra channel on each wide record", true, "3", ",17.5", nullptr, ""},
        {"a comma ending each narrow record", false, "3", ",", nullptr, ""},
        {"a count of -3.0", true, "-3.0", "", nullptr, ""},
        {"a count of 3.4", false, "3.4", "", nullptr, ""},
        {"a closing line with a comma", true, "-3", "", nullptr, "Lap 1,Session 2\r\n"},
        {"three closing lines", false, "3", "", nullptr, "Lap 1,Session 2\r\n\r\nDriver: Pat\r\n,,,\r\n"},
        {"a quoted time holding a comma", true, "3", "", "\"0:01,5\"", ""},
        {"a quoted time in a narrow record", false, "3", ",", "\"0:01,5\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "C:\\Logger\\EXAMPLES\\Four-Link Rear\r\n" + std::string(c.count) + "\r\n";
        const std::vector<std::string>& records = c.wide ? wide : narrow;
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::string record = records[i];
            if (i == 1 && c.time2) record = c.time2 + record.substr(record.find(','));
            bytes += record + c.after + "\r\n";
        }
        bytes += c.closing;
        Animation a;
        const AnimationFileResult r = ReadAnimationData(a, HandOff("handoff.dod"), bytes);
        ASSERT_EQ(r.status, AnimationFileStatus::Read) << r.message;
        EXPECT_TRUE(r.notes.empty()) << r.notes.front();
        EXPECT_EQ(a.AnimationSource, c.wide ? kAnimFile15OrLive : kAnimFile9);
        ASSERT_EQ(a.AnimSampleCount, 3);
        EXPECT_EQ(a.AnimChannelData(0, 2, 0), c.time2 ? "0:01,5" : "0.05");
        EXPECT_EQ(a.AnimChannelData(0, 3, 1), "0.10");
        // Sample 2's engine speed (field 6 of a wide record, 3 of a narrow one, rounded), front
        // steering (field 11, or 6) and rear left shock (field 13, or 8): no field has moved.
        EXPECT_EQ(a.AnimTimeData(1, 2), c.wide ? "4600" : "4501");
        EXPECT_EQ(a.AnimChannelData(3, 2, 0), "2");
        EXPECT_EQ(a.AnimChannelData(2, 2, 1), "-0.05");
        if (c.wide) {
            EXPECT_EQ(a.MapCount, 3);
            EXPECT_EQ(a.LoggedChannels(2, 8), 100.0);
            EXPECT_EQ(a.LoggedChannels(3, 7), 50.0);
        }
    }
}

// A count that disagrees with the records, either way, is said the same way, quoted as written, and
// the records are read; a count under the lines by three or fewer finds its records, and the lines
// after them close the file with nothing to say.
TEST(AnimationDataFile, AHeaderCountThatDisagreesWithTheRecordsIsSaidAndTheRecordsAreRead) {
    {
        Animation a;
        const AnimationFileChoice choice = HandOff("handoff_minus_overstated.dod");
        const AnimationFileResult r = ReadAnimationDataFile(a, choice);
        ASSERT_EQ(r.status, AnimationFileStatus::Read);
        EXPECT_EQ(a.AnimSampleCount, 3);
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0],
                  "The file " + choice.loggerLinkFile + " says it holds -5 records but holds 3; 3 are animated.");
    }
    const std::string record = "0.00,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,1\r\n";
    struct Case {
        const char* count;
        int samples;
        bool said;
    };
    // A count under the records reads the lines of records after it past, and says so.
    const Case cases[] = {{"0", 3, true}, {"2", 2, false}, {"007", 3, true}, {"2147483647", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Animation a;
        const AnimationFileChoice choice = HandOff("handoff.dod");
        const AnimationFileResult r = ReadAnimationData(
            a, choice, "C:\\Oval\\car.dod\r\n" + std::string(c.count) + "\r\n" + record + record + record);
        ASSERT_EQ(r.status, AnimationFileStatus::Read) << r.message;
        EXPECT_EQ(a.AnimSampleCount, c.samples);
        EXPECT_EQ(a.AnimationSource, kAnimFile9);
        ASSERT_EQ(r.notes.size(), 1u);
        if (c.said) {
            EXPECT_EQ(r.notes[0], "The file " + choice.loggerLinkFile + " says it holds " + c.count +
                                      " records but holds 3; 3 are animated.");
        } else {
            EXPECT_EQ(r.notes[0], "The file " + choice.loggerLinkFile +
                                      " holds 1 line of 9 fields after the 2 records its count states; it was read "
                                      "past.");
        }
    }
}

// Read through the file box as a nine-field file, the hand-off file's header is skipped too.
TEST(AnimationDataFile, TheHandOffHeaderIsSkippedWhenTheFileIsChosenAsAFile) {
    Animation a;
    ASSERT_EQ(ReadAnimationDataFile(a, FileChoice(2, "handoff_plus.dod")).status, AnimationFileStatus::Read);
    EXPECT_EQ(a.AnimSampleCount, 3);
    EXPECT_EQ(a.AnimChannelData(0, 1, 0), "0.00");
    EXPECT_EQ(a.AnimChannelData(0, 3, 0), "0.10");
}

// A file chosen as a data file is in the hand-off form by its first three lines: line 1 no record (a
// name, a number, nothing), then one field, the count, then a record of more than one, blank lines
// read past. A count that is not a number is then refused naming line 2, as the data logger's start
// refuses it, never read as records; a second line of more fields leaves a data file of records, as
// does a file written one field a line. A count line left empty is read past as a blank line: the
// records under the name are then a plain file's, and the name a damaged record.
TEST(AnimationDataFile, AFileIsInTheHandOffFormByItsFirstTwoLines) {
    const std::string records = "0.00,0.1,0.2,0.3\r\n0.05,0.4,0.5,0.6\r\n";
    const std::string wide = "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80\r\n";
    const std::string wideCrCr = wide.substr(0, wide.size() - 2) + "\r\r\n";
    // A fifteen-field record written one field a line, its right shock (the first sensor) empty: a
    // field of its own line written "", as an empty line is read past.
    std::string wideByLines = "0:00.0\r\n";
    for (const char* field :
         {"10.5", "-3", "0.25", "-0.5", "4500", "100.5", "55", "\"\"", "0.25", "1.5", "0.10", "0.12", "20", "80"}) {
        wideByLines += std::string(field) + "\r\n";
    }
    struct Case {
        const char* name;
        std::string bytes;
        const char* count;  // a count refused naming line 2; nothing: read as records
        int samples;
        std::int16_t source = kAnimFile4;
        std::int16_t index = 1;
        const char* refused = nullptr;  // else, what the refusal of line 1 says of it
        long countLine = 2;             // the line that holds the count refused
    };
    const Case cases[] = {
        {"a count in words", "C:\\Oval\\car.dod\r\nx\r\n" + records, "x", 0},
        // Whatever line 1 holds, a count and records under it are the hand-off form.
        {"an empty first line", "\r\n-3\r\n" + wide + wide + wide, nullptr, 3, kAnimFile15OrLive},
        {"a year on the first line", "2024\r\n-3\r\n" + wide + wide + wide, nullptr, 3, kAnimFile15OrLive},
        {"fifteen fields one a line", wideByLines + wideByLines + wideByLines, nullptr, 3, kAnimFile15OrLive, 3},
        {"an empty count", "C:\\Oval\\car.dod\r\n\r\n" + records + records, nullptr, 0, kAnimFile4, 1,
         " holds 1 field where the file's records hold 4"},
        {"CR CR LF line ends", "C:\\Oval\\car.dod\r\r\n-3\r\r\n" + wideCrCr + wideCrCr + wideCrCr, nullptr, 3,
         kAnimFile15OrLive},
        {"a count and more on its line", "C:\\Oval\\car.dod\r\n3,1\r\n" + records, nullptr, 3},
        // A line of names is read past: it is no record.
        {"column names over records", "Time,Right,Left,Steer\r\n" + records, nullptr, 2},
        {"a time on the first line", "0.00\r\nx\r\n0.1,0.2\r\n", "x", 0},
        // The count is named on the line that holds it.
        {"a count in words after blank lines", "C:\\Oval\\car.dod\r\n\r\n \r\nx\r\n" + records, "x", 0, kAnimFile4, 1,
         nullptr, 4},
        {"one field a line", "0:00.0\r\n\"\"\r\n0.5\r\n1.5\r\n0:00.1\r\n0.2\r\n0.3\r\n1\r\n", nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animation a;
        const AnimationFileChoice choice = FileChoice(c.index, "run.txt");
        const AnimationFileResult r = ReadAnimationData(a, choice, c.bytes);
        if (c.refused) {
            EXPECT_EQ(r.status, AnimationFileStatus::BadRecord);
            EXPECT_EQ(r.message, "The record on line 1 of the file " + choice.fileBox + c.refused +
                                     ".  Animate not possible using this file.");
            EXPECT_EQ(a.AnimSampleCount, 0);
            continue;
        }
        if (c.count) {
            EXPECT_EQ(r.status, AnimationFileStatus::BadRecord);
            EXPECT_EQ(r.message, "Line " + std::to_string(c.countLine) + " of the file " + choice.fileBox +
                                     " holds the record count \"" + c.count +
                                     "\", which is not a number.  Animate not possible using this file.");
            EXPECT_EQ(a.AnimSampleCount, 0);
            continue;
        }
        ASSERT_EQ(r.status, AnimationFileStatus::Read) << r.message;
        EXPECT_EQ(a.AnimationSource, c.source);
        EXPECT_EQ(a.AnimSampleCount, c.samples);
        if (c.index == 3) {
            // Nothing shifted: the empty line is the right shock's field, the left shock the next.
            EXPECT_FALSE(a.HasChannelFigure(1, 3, 0));
            EXPECT_EQ(a.AnimChannelData(2, 3, 0), "0.25");
            EXPECT_EQ(a.LoggedChannels(3, 8), 80.0);
        }
    }
}

// A plain file whose lines are records of another of the program's widths than the source chosen is
// refused naming the width its lines hold and the source to choose, never read as shifted fields; by
// its own source it plays. A last line cut short does not change what the lines hold; records that
// run over several lines, or several to a line, play as the source counts them.
TEST(AnimationDataFile, APlainFileOfAnotherWidthIsRefusedNamingTheSourceToChoose) {
    const auto file = [](int width, int lines) {
        std::string record = "0.1";
        for (int k = 2; k <= width; ++k) record += ",0.2";
        std::string text;
        for (int i = 0; i < lines; ++i) text += record + "\r\n";
        return text;
    };
    const char* const names[] = {"", "4 Field Data File", "9 Field Data File", "15 Field Data File"};
    const int widths[] = {0, 4, 9, 15};
    for (int held = 1; held <= 3; ++held) {
        for (int index = 1; index <= 3; ++index) {
            SCOPED_TRACE(std::to_string(widths[held]) + " fields by the source " + names[index]);
            Animation a;
            const AnimationFileChoice choice = FileChoice(static_cast<std::int16_t>(index), "run.txt");
            // Three records, the last cut to its time.
            const AnimationFileResult r = ReadAnimationData(a, choice, file(widths[held], 2) + "0.3\r\n");
            if (held == index) {
                ASSERT_EQ(r.status, AnimationFileStatus::Read) << r.message;
                EXPECT_EQ(a.AnimSampleCount, 3);
                continue;
            }
            EXPECT_EQ(r.status, AnimationFileStatus::BadRecord);
            EXPECT_EQ(r.message, "The lines of the file " + choice.fileBox + " hold records of " +
                                     std::to_string(widths[held]) + " fields, where the source " + names[index] +
                                     " reads " + std::to_string(widths[index]) + ": choose the source " + names[held] +
                                     ".  Animate not possible using this file.");
            EXPECT_EQ(a.AnimSampleCount, 0);
        }
    }
    // The shipped lap by the nine-field source.
    Animation lap;
    AnimationFileChoice byNine;
    byNine.sourceIndex = 2;
    byNine.fileBox = std::string(KV_DATA_DIR) + "/Data Logger Files/track car lap.txt";
    const AnimationFileResult r = ReadAnimationDataFile(lap, byNine);
    EXPECT_EQ(r.status, AnimationFileStatus::BadRecord);
    EXPECT_NE(r.message.find("hold records of 15 fields, where the source 9 Field Data File reads 9: choose the "
                             "source 15 Field Data File."),
              std::string::npos);
    // Two four-field records a line, and one record over two lines, play by the four-field source.
    for (const std::string& bytes :
         {std::string("0,1,2,3,0.1,4,5,6\r\n0.2,7,8,9,0.3,1,2,3\r\n"), std::string("0,1\r\n2,3\r\n0.1,4\r\n5,6\r\n")}) {
        Animation a;
        const AnimationFileResult played = ReadAnimationData(a, FileChoice(1, "run.txt"), bytes);
        ASSERT_EQ(played.status, AnimationFileStatus::Read) << played.message;
        EXPECT_GE(a.AnimSampleCount, 2);
    }
}

// CR CR LF ends one line, as a text-mode write of CR LF leaves it: a message names the line an
// editor shows, and no blank line stands between the records.
TEST(AnimationDataFile, CrCrLfIsOneLineEnd) {
    Animation a;
    const AnimationFileChoice choice = FileChoice(1, "run.txt");
    const AnimationFileResult r = ReadAnimationData(a, choice, "0.0,1,2,3\r\r\n0.1,1,2\r\r\n0.2,1,2,3\r\r\n");
    EXPECT_EQ(r.status, AnimationFileStatus::BadRecord);
    EXPECT_EQ(r.message, "The record on line 2 of the file " + choice.fileBox +
                             " holds 3 fields where the file's records hold 4.  Animate not possible using this file.");
    // One field a line: no empty field between the lines.
    ASSERT_EQ(ReadAnimationData(a, choice, "0.0\r\r\n1\r\r\n2\r\r\n3\r\r\n0.1\r\r\n4\r\r\n5\r\r\n6\r\r\n").status,
              AnimationFileStatus::Read);
    ASSERT_EQ(a.AnimSampleCount, 2);
    EXPECT_EQ(a.AnimChannelData(0, 2, 0), "0.1");
    EXPECT_EQ(a.AnimChannelData(3, 2, 0), "6");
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
