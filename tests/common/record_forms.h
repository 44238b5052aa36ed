#pragma once
// The records a file in the data logger's hand-off form may hold after its vehicle line and count,
// one form a case, and what a reader of it does. Nine fields, with one or two commas ending them, or
// ten to fourteen with only empty fields after the ninth, are read as nine; fifteen or sixteen as
// fifteen, a record of fourteen commas (its last field empty) too. The count finds the records: the
// lines within it are the records (a line of text, too short for a record, ends them early), up to
// three lines after them close the file whatever they hold (lines of the records' width among them
// are said), and the last record may be cut short by a stop after any field, its missing fields
// without a figure. A field whose text is no number (empty, "x", "N/A", "-", "1,5", "NaN", 30 MB of
// digits) has no figure and is said, by how many and the first, the fields a last record cut short
// lacks among them; a number followed by a unit (text holding no digit) is that number; the
// distance keeps its text. A count the lines disagree with is said.
// Refused, naming line 2, the record's line and the fields it holds: a count that is not a number,
// ten to fourteen fields with a figure after the ninth (the shipped lap less its last field among
// them), records all too short, a record cut short with records after it.
// The data logger's start and the animate tool's Browse take the same table.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/animation.h"

namespace kv::test {

// A sample as the animation holds it: its engine speed, front steering channel and rear left shock
// as text; for the wide form, its brake and throttle gauges (empty: no figure); its time as shown,
// where a case names it.
struct RecordFormSample {
    std::string engineSpeed;
    std::string steering;
    std::string rearLeft;
    std::optional<double> brake;
    std::optional<double> throttle;
    std::string time{};
    // The wide form: whether the sample has its point on the track map and on the second map.
    bool trackPoint = true;
    bool secondMapPoint = true;
    // Whether the sample has a figure for its front right shock.
    bool frontRight = true;
    // Its distance as shown, where a case names it.
    std::string distance{};
};

struct RecordFormCase {
    std::string name;
    std::string count;          // line 2
    std::string records;        // the lines after it, each ended
    int width = 0;              // the fields each record is read by, 9 or 15; 0: refused
    std::string said;           // for a refusal, "@" standing for the file, without the closing words
    long samples = 3;           // the samples a form that plays holds
    RecordFormSample second{};  // its sample 2
    // Its last sample, where the case names it (else its gauges have a figure where sample 2's have).
    std::optional<RecordFormSample> last{};
    std::string note{};  // what is said of its count as it plays, "@" standing for the file; empty: nothing
    // What is said after it of the fields without a figure, where its count is said too.
    std::string figureNote{};
};

// Sample `i` of the animation as `expected` names it.
inline void ExpectRecordFormSample(const Animation& a, long i, int width, const RecordFormSample& expected) {
    SCOPED_TRACE("sample " + std::to_string(i));
    EXPECT_EQ(a.AnimTimeData(1, i), expected.engineSpeed);
    EXPECT_EQ(a.AnimChannelData(3, i, 0), expected.steering);
    EXPECT_EQ(a.AnimChannelData(2, i, 1), expected.rearLeft);
    if (!expected.time.empty()) {
        EXPECT_EQ(a.AnimChannelData(0, i, 0), expected.time);
    }
    if (!expected.distance.empty()) {
        EXPECT_EQ(a.AnimTimeData(0, i), expected.distance);
    }
    EXPECT_EQ(a.HasChannelFigure(1, i, 0), expected.frontRight);
    if (width == 15) {
        EXPECT_EQ(a.LoggedChannels(i, 7), expected.brake);
        EXPECT_EQ(a.LoggedChannels(i, 8), expected.throttle);
        EXPECT_EQ(MapPointOf(a.MapX, a.MapY, i).has_value(), expected.trackPoint);
        EXPECT_EQ(MapPointOf(a.Map2X, a.Map2Y, i).has_value(), expected.secondMapPoint);
    }
}

// The samples of a case that plays, as the animation holds them (its sample 2 and its last; for the
// wide form, the panel's brake and throttle channels with no figure where the field was empty).
inline void ExpectRecordFormPlayed(const Animation& a, const RecordFormCase& c) {
    ASSERT_EQ(a.AnimSampleCount, c.samples);
    ExpectRecordFormSample(a, 2, c.width, c.second);
    if (c.last) {
        ExpectRecordFormSample(a, c.samples, c.width, *c.last);
    } else if (c.width == 15) {
        EXPECT_EQ(a.LoggedChannels(c.samples, 7).has_value(), c.second.brake.has_value());
        EXPECT_EQ(a.LoggedChannels(c.samples, 8).has_value(), c.second.throttle.has_value());
    }
}

// The note `note` of a case as it is said for the file `path` (its note of the count unless given);
// empty when it says none.
inline std::string RecordFormNote(const RecordFormCase& c, const std::string& path,
                                  const std::optional<std::string>& note_ = std::nullopt) {
    std::string note = note_ ? *note_ : c.note;
    for (std::size_t at = note.find('@'); at != std::string::npos; at = note.find('@', at + path.size())) {
        note.replace(at, 1, path);
    }
    return note;
}

// What is said of `count` fields without a figure, the first field `field` on line `line` holding
// `text`, "@" standing for the file.
inline std::string NoFigureNote(long count, int field, long line, const std::string& text) {
    return "The file @ holds " + std::to_string(count) + (count == 1 ? " field" : " fields") +
           " without a figure; the first is field " + std::to_string(field) + " on line " + std::to_string(line) +
           ": \"" + text + "\".";
}

// What is said of `lines` lines of records of `fields` fields read past after the `records` the
// count states.
inline std::string ReadPastNote(long lines, int fields, long records) {
    return "The file @ holds " + std::to_string(lines) + (lines == 1 ? " line" : " lines") + " of " +
           std::to_string(fields) + " fields after the " + std::to_string(records) + " records its count states; " +
           (lines == 1 ? "it was" : "they were") + " read past.";
}

// The shipped lap's records, 278 of fifteen fields, one a line.
inline std::vector<std::string> ShippedLap() {
    std::ifstream in(std::string(KV_DATA_DIR) + "/Data Logger Files/track car lap.txt", std::ios::binary);
    std::vector<std::string> lap;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lap.push_back(line);
    }
    return lap;
}

inline std::vector<RecordFormCase> RecordFormCases() {
    const std::vector<std::string> narrow = {
        "0.00,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,1",
        "0.05,123.49,4501.49,0.20,-0.15,2,0.08,-0.05,1",
        "0.10,-2.5,4502,-0.10,0.05,-1.25,-0.02,0.01,1",
    };
    const std::vector<std::string> wide = {
        "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80",
        "0.05,12.5,-2.5,0.5,-0.25,4600,101.4,56,0.20,-0.15,2,0.08,-0.05,0,100",
        "0.10,14.5,-2,0.75,0,4700,102.6,57,-0.10,0.05,-1.25,-0.02,0.01,50,0",
    };
    // `record` cut to its first `fields` fields.
    const auto cut = [](const std::string& record, std::size_t fields) {
        std::size_t at = 0;
        for (std::size_t k = 0; k < fields; ++k) at = record.find(',', at) + 1;
        return record.substr(0, at - 1);
    };
    // The three `records`, each with `after` added; the last cut to `lastFields` fields when given.
    const auto lines = [&](const std::vector<std::string>& records, const std::string& after,
                           std::size_t lastFields = 0) {
        std::string text;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool cutShort = i + 1 == records.size() && lastFields > 0;
            text += (cutShort ? cut(records[i], lastFields) : records[i] + after) + "\r\n";
        }
        return text;
    };
    const std::string noForm = " where a record holds 9 or 15";
    // Sample 2 of the three records, by form.
    const RecordFormSample narrow2{"4501", "2", "-0.05", std::nullopt, std::nullopt};
    const RecordFormSample wide2{"4600", "2", "-0.05", 0.0, 100.0};
    std::vector<RecordFormCase> cases = {
        {"nine fields", "3", lines(narrow, ""), 9, "", 3, narrow2},
        {"nine and a comma", "3", lines(narrow, ","), 9, "", 3, narrow2},
        {"nine and two commas", "-3", lines(narrow, ",,"), 9, "", 3, narrow2},
        {"fourteen, empty after the ninth", "3", lines(narrow, ",, ,,"), 9, "", 3, narrow2},
        {"fifteen fields", "-3", lines(wide, ""), 15, "", 3, wide2},
        {"sixteen fields", "-3", lines(wide, ",0.5"), 15, "", 3, wide2},
    };
    // Ten to fourteen fields with a figure in the last.
    for (std::size_t fields = 10; fields <= 14; ++fields) {
        const std::string after = std::string(fields - 10, ',') + ",7";
        cases.push_back({std::to_string(fields) + " fields, a figure in the last", "3", lines(narrow, after), 0,
                         "The record on line 3 of the file @ holds " + std::to_string(fields) + " fields" + noForm});
    }
    // One to three records of eight fields, and nothing after them.
    for (std::size_t n = 1; n <= 3; ++n) {
        std::string records;
        for (std::size_t i = 0; i < n; ++i) records += cut(narrow[i], 8) + "\r\n";
        cases.push_back({std::to_string(n) + " records of eight fields", std::to_string(n), records, 0,
                         "The record on line 3 of the file @ holds 8 fields" + noForm});
    }
    // A last record cut short by a stop plays, the fields it lacks without a figure.
    // The sensor fields it lacks are said.
    cases.push_back({"a last narrow record cut short", "3", lines(narrow, "", 3), 9, "", 3, narrow2,
                     RecordFormSample{"4502", "", "", std::nullopt, std::nullopt, "0.10", true, true, false},
                     NoFigureNote(5, 4, 5, "")});
    cases.push_back({"a last wide record cut short, a closing line after it", "-3",
                     lines(wide, "", 8) + "Lap 1,Session 2\r\n", 15, "", 3, wide2,
                     RecordFormSample{"4700", "", "", std::nullopt, std::nullopt, "0.10", true, true, false},
                     NoFigureNote(7, 9, 5, "")});
    // The last of three wide records cut after its ninth field plays, its fields after the ninth
    // without a figure, and said.
    cases.push_back({"nine and fifteen fields", "3", lines({wide[0], wide[1], narrow[2]}, ""), 15, "", 3, wide2,
                     RecordFormSample{"-1", "", "", std::nullopt, std::nullopt, "0.10"}, NoFigureNote(6, 10, 5, "")});

    // The shipped lap as the logger hands it over, count -278 unless a case says otherwise, changed as
    // `change` says (record i from 0, or -1 for none) and with `closing` after it.
    const std::vector<std::string> lap = ShippedLap();
    const auto lapWith = [&lap](const auto& change, const std::string& closing = "") {
        std::string text;
        for (std::size_t i = 0; i < lap.size(); ++i) text += change(i, lap[i]) + "\r\n";
        return text + closing;
    };
    const auto asIs = [](std::size_t, const std::string& record) { return record; };
    // Record i's field k (from 1) replaced by `field`.
    const auto field = [](std::string record, std::size_t k, const std::string& value) {
        std::size_t at = 0;
        for (std::size_t j = 1; j < k; ++j) at = record.find(',', at) + 1;
        return record.replace(
            at, record.find(',', at) == std::string::npos ? std::string::npos : record.find(',', at) - at, value);
    };
    // The lap with its 278th record replaced by `last`.
    const auto lastCut = [&](const std::string& last, const std::string& closing = "") {
        return lapWith([&](std::size_t i, const std::string& r) { return i + 1 == lap.size() ? last : r; }, closing);
    };
    // Sample 2: "0.1,14.0,0.0,0.31,0.00,6316,14.0,95.7,0.113,0.113,0.000,-0.080,-0.080,0,100".
    const RecordFormSample lap2{"6316", "0.000", "-0.080", 0.0, 100.0};
    // Record 277: "27.6,-328.3,-1473.1,0.35,0.00,5760,2405.0,87.3,0.139,0.139,0.000,-0.080,-0.080,0,100";
    // record 278: "27.7,-326.0,-1485.9,0.34,0.00,5810,2418.0,88.0,0.159,0.159,0.000,-0.068,-0.068,0,100".
    const RecordFormSample lap277{"5760", "0.000", "-0.080", 0.0, 100.0, "27.6"};
    const RecordFormSample lap278{"5810", "0.000", "-0.068", 0.0, 100.0, "27.7"};
    // Record 278 cut to its time alone, or to its first eight fields.
    const RecordFormSample lap278Time{"", "", "", std::nullopt, std::nullopt, "27.7", false, false, false};
    const RecordFormSample lap278Eight{"5810", "", "", std::nullopt, std::nullopt, "27.7", true, true, false};
    // What a count of -N says where the file holds 278 records.
    const auto heldNote = [](const std::string& count, long held) {
        return "The file @ says it holds " + count + " records but holds " + std::to_string(held) + "; " +
               std::to_string(held) + " are animated.";
    };
    const auto plays = [&](const std::string& name, const std::string& records, RecordFormSample second,
                           std::optional<RecordFormSample> last = std::nullopt, const std::string& count = "-278",
                           long samples = 278, const std::string& note = "", const std::string& figureNote = "") {
        cases.push_back({name, count, records, 15, "", samples, std::move(second), std::move(last), note, figureNote});
    };
    // What is said of a last record cut to its first `fields` fields (and a comma, where `comma`)
    // on line `line`: the figure fields it lacks, the first of them named.
    const auto cutNote = [](std::size_t fields, long line) {
        // The figure fields of a fifteen-field record: all but the time, the engine speed and the
        // distance.
        long lacked = 0;
        std::size_t first = 0;
        for (std::size_t k = fields + 1; k <= 15; ++k) {
            if (k == 6 || k == 7) continue;
            if (lacked++ == 0) first = k;
        }
        return NoFigureNote(lacked, static_cast<int>(first), line, "");
    };
    const auto refused = [&](const std::string& name, const std::string& records, const std::string& said,
                             const std::string& count = "-278") {
        cases.push_back({name, count, records, 0, said});
    };
    plays("the lap, closing line Laps,3", lapWith(asIs, "Laps,3\r\n"), lap2);
    plays("the lap, closing line Total time,27.7", lapWith(asIs, "Total time,27.7\r\n"), lap2);
    plays("the lap, three closing lines", lapWith(asIs, "End of lap\r\nSession 2\r\nBest,27.7\r\n"), lap2);
    // A bar gauge that is not fitted: every record's last field empty, fourteen commas.
    plays("the lap, every last field empty",
          lapWith([](std::size_t, const std::string& r) { return r.substr(0, r.rfind(',') + 1); }),
          {"6316", "0.000", "-0.080", 0.0, std::nullopt}, std::nullopt, "-278", 278, NoFigureNote(278, 15, 3, ""));
    plays("the lap, a gauge field empty in the middle",
          lapWith([&](std::size_t, const std::string& r) { return field(r, 14, ""); }),
          {"6316", "0.000", "-0.080", std::nullopt, 100.0}, std::nullopt, "-278", 278, NoFigureNote(278, 14, 3, ""));

    // The count against the lines: the records it counts play; up to three lines after them close the
    // file whatever they hold, a number or a line of a record's shape of either width.
    const std::string wideShape = "Max,1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n";
    const std::string narrowShape = "Lap 1,27.7,Best,27.7,Driver,A,B,C,D\r\n";
    plays("the lap, no closing line", lapWith(asIs), lap2, lap278);
    plays("the lap, closing line of a wide record's shape", lapWith(asIs, wideShape), lap2, lap278, "-278", 278,
          ReadPastNote(1, 15, 278));
    plays("the lap, closing line of a narrow record's shape", lapWith(asIs, narrowShape), lap2, lap278);
    plays("the lap, closing line a number", lapWith(asIs, "27.7\r\n"), lap2, lap278);
    plays("the lap, three closing lines of records' shapes",
          lapWith(asIs, wideShape + narrowShape + lap.back() + "\r\n"), lap2, lap278, "-278", 278,
          ReadPastNote(2, 15, 278));
    // A count under the lines: the lines after the records it counts close the file, and the lines of
    // records among them are said; four or more lines after them are records, and the disagreement is
    // said.
    plays("the lap under a count of -277", lapWith(asIs), lap2, lap277, "-277", 277, ReadPastNote(1, 15, 277));
    plays("the lap under a count of -275", lapWith(asIs), lap2, std::nullopt, "-275", 275, ReadPastNote(3, 15, 275));
    plays("the lap under a count of -274", lapWith(asIs), lap2, lap278, "-274", 278, heldNote("-274", 278));
    // A count over the lines: the logger stopped early. A line of text within the count, too short
    // for a record, ends the records, and it and up to two lines after it close the file; a line of a
    // record's fields, or a number, within the count is a record.
    for (const char* count : {"-279", "-280", "-281", "-300"}) {
        plays(std::string("the lap over a count of ") + count + ", closing lines x, y, z",
              lapWith(asIs, "x\r\ny\r\nz\r\n"), lap2, lap278, count, 278, heldNote(count, 278));
    }
    plays("the lap over a count of -300, no closing line", lapWith(asIs), lap2, lap278, "-300", 278,
          heldNote("-300", 278));
    plays("the lap over a count of -280, three closing lines",
          lapWith(asIs, "End of lap\r\nSession 2\r\nBest,27.7\r\n"), lap2, lap278, "-280", 278, heldNote("-280", 278));
    plays("the lap over a count of -280, closing line of a narrow record's shape", lapWith(asIs, narrowShape + "y\r\n"),
          lap2, lap278, "-280", 278, heldNote("-280", 278));
    plays("the lap over a count of -280, a number after it", lapWith(asIs, "28.0\r\n"), lap2,
          RecordFormSample{"", "", "", std::nullopt, std::nullopt, "28.0", false, false, false}, "-280", 279,
          heldNote("-280", 279), cutNote(1, 281));
    plays("the lap over a count of -280, a line of a wide record's fields after it", lapWith(asIs, wideShape), lap2,
          RecordFormSample{"5", "10", "12", 13.0, 14.0, "Max"}, "-280", 279, heldNote("-280", 279));

    // The 278th record cut short by a stop: it plays, the fields it lacks without a figure.
    plays("the lap, its last record cut to 27.7", lastCut("27.7"), lap2, lap278Time, "-278", 278, cutNote(1, 280));
    plays("the lap, its last record cut to 27.7,", lastCut("27.7,"), lap2, lap278Time, "-278", 278, cutNote(1, 280));
    // Cut after its ninth field, with or without a comma after it.
    const std::string lapLastNine = cut(lap.back(), 9);
    plays("the lap, its last record cut to nine fields", lastCut(lapLastNine), lap2,
          RecordFormSample{"5810", "", "", std::nullopt, std::nullopt, "27.7"}, "-278", 278, cutNote(9, 280));
    plays("the lap, its last record cut to nine fields and a comma", lastCut(lapLastNine + ","), lap2,
          RecordFormSample{"5810", "", "", std::nullopt, std::nullopt, "27.7"}, "-278", 278, cutNote(9, 280));
    plays("the lap, its last record cut to eight fields", lastCut(lap.back().substr(0, lap.back().find(",0.159"))),
          lap2, lap278Eight, "-278", 278, cutNote(8, 280));
    plays("the lap, its last record cut to 27.7, a closing line after it", lastCut("27.7", "Laps,3\r\n"), lap2,
          lap278Time, "-278", 278, cutNote(1, 280));
    plays("the lap over a count of -300, its last record cut to 27.7", lastCut("27.7"), lap2, lap278Time, "-300", 278,
          heldNote("-300", 278), cutNote(1, 280));
    plays("the lap over a count of -280, its last record cut to 27.7, closing lines x, y",
          lastCut("27.7", "x\r\ny\r\n"), lap2, lap278Time, "-280", 278, heldNote("-280", 278), cutNote(1, 280));
    // A record cut short with records after it is damaged, not stopped.
    refused("the lap, its 100th record cut to 13.0",
            lapWith([](std::size_t i, const std::string& r) { return i == 99 ? std::string("13.0") : r; }),
            "The record on line 102 of the file @ holds 1 field where the file's records hold 15");
    // A count that is not a number, and a count line left empty: no record is taken for the count.
    refused("the lap under a count of \"x\"", lapWith(asIs),
            "Line 2 of the file @ holds the record count \"x\", which is not a number", "x");
    refused("the lap under a count of \"\"", lapWith(asIs), "Line 2 of the file @ holds no record count", "");

    refused("the lap less its last field",
            lapWith([](std::size_t, const std::string& r) { return r.substr(0, r.rfind(',')); }),
            "The record on line 3 of the file @ holds 14 fields" + noForm);
    refused("the lap, a sixteenth figure on record 2",
            lapWith([](std::size_t i, const std::string& r) { return i == 1 ? r + ",7" : r; }),
            "The record on line 4 of the file @ holds 16 fields where the file's records hold 15");
    // A front right shock on record 2 that holds no figure: the sample has none, and that is said.
    for (const char* text : {"x", "-", "N/A", "NaN", "\"1,5\""}) {
        std::string shown = text;
        if (shown.front() == '"') shown = shown.substr(1, shown.size() - 2);
        RecordFormSample second = lap2;
        second.frontRight = false;
        plays(std::string("the lap, ") + text + " for a shock",
              lapWith([&](std::size_t i, const std::string& r) { return i == 1 ? field(r, 9, text) : r; }), second,
              std::nullopt, "-278", 278, NoFigureNote(1, 9, 4, shown));
    }
    {
        RecordFormSample second = lap2;
        second.frontRight = false;
        plays("the lap, a field of 30 MB", lapWith([&](std::size_t i, const std::string& r) {
                  return i == 1 ? field(r, 9, std::string(30u << 20, '7')) : r;
              }),
              second, std::nullopt, "-278", 278, NoFigureNote(1, 9, 4, std::string(40, '7') + "..."));
    }
    // A distance with its unit keeps its text; a map figure with its unit is that figure.
    {
        RecordFormSample second = lap2;
        second.distance = "14.0 m";
        plays("the lap, record 2's distance 14.0 m and its map x 12.5m",
              lapWith([&](std::size_t i, const std::string& r) {
                  return i == 1 ? field(field(r, 7, "14.0 m"), 2, "12.5m") : r;
              }),
              second);
    }

    // A field with no figure: a sensor channel keeps its empty text, which the animation plays at
    // the channel's last figure; a map figure left empty leaves the sample without a point on that
    // map (the track map's x or y; the second map's y or x).
    const auto emptyOnRecord2 = [&](std::size_t k) {
        return lapWith([&, k](std::size_t i, const std::string& r) { return i == 1 ? field(r, k, "") : r; });
    };
    const auto emptyNote = [](int k) { return NoFigureNote(1, k, 4, ""); };
    plays("the lap, record 2's steering empty", emptyOnRecord2(11), {"6316", "", "-0.080", 0.0, 100.0}, std::nullopt,
          "-278", 278, emptyNote(11));
    plays("the lap, record 2's rear left shock empty", emptyOnRecord2(13), {"6316", "0.000", "", 0.0, 100.0},
          std::nullopt, "-278", 278, emptyNote(13));
    plays("the lap, record 2's track map x empty", emptyOnRecord2(2),
          {"6316", "0.000", "-0.080", 0.0, 100.0, "", false}, std::nullopt, "-278", 278, emptyNote(2));
    plays("the lap, record 2's track map y empty", emptyOnRecord2(3),
          {"6316", "0.000", "-0.080", 0.0, 100.0, "", false}, std::nullopt, "-278", 278, emptyNote(3));
    plays("the lap, record 2's second map y empty", emptyOnRecord2(4),
          {"6316", "0.000", "-0.080", 0.0, 100.0, "", true, false}, std::nullopt, "-278", 278, emptyNote(4));
    plays("the lap, record 2's second map x empty", emptyOnRecord2(5),
          {"6316", "0.000", "-0.080", 0.0, 100.0, "", true, false}, std::nullopt, "-278", 278, emptyNote(5));
    std::vector<std::string> narrowEmpty = narrow;
    narrowEmpty[1] = field(narrowEmpty[1], 6, "");
    const RecordFormSample narrowNoSteering{"4501", "", "-0.05", std::nullopt, std::nullopt};
    cases.push_back({"nine fields, record 2's steering empty", "3", lines(narrowEmpty, ""), 9, "", 3, narrowNoSteering,
                     std::nullopt, NoFigureNote(1, 6, 4, "")});
    return cases;
}

}  // namespace kv::test
