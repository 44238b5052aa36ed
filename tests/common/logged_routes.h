#pragma once
// Files built from the shipped lap, crossed with every route a person reads logged data by: the
// data logger's start ("/TLW"), the animate tool's 4-, 9- and 15-field sources by the file box and by
// Browse, its data-logger file after a data-logger start, its 4-field source by Browse after a
// data-logger start of fifteen-field records (which reads fifteen fields whatever the source), and
// the stand-in logger. Each cell says
// what the route does with the file: it plays so many samples with its notes, or it refuses it with
// one message; a route that never meets the file (the logger's routes read its hand-off form alone)
// is no cell. A file that plays is played frame for frame as the same file with the figures the
// program keeps written in plays: an end held where a fitted channel has no figure, at rest (0)
// before its first whole sample, and the panel's boxes without a figure where the field had none;
// a file of other line ends, blank lines or records wrapped over lines plays as the same records
// written one a line. The hand-off forms of the record table (record_forms.h) are crossed with the
// routes too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calcmenu/animation_data_file.h"
#include "model/animation.h"
#include "record_forms.h"

namespace kv::test {

enum class LoggedRoute {
    Tlw,
    FileBox4,
    FileBox9,
    FileBox15,
    Browse4,
    Browse9,
    Browse15,
    LoggerFile,
    StandIn,
    Browse4AfterTlw
};
inline constexpr std::size_t kLoggedRoutes = 10;
inline const char* const kLoggedRouteNames[kLoggedRoutes] = {
    "/TLW",     "file box 4", "file box 9",           "file box 15",         "Browse 4",
    "Browse 9", "Browse 15",  "the data-logger file", "the stand-in logger", "Browse 4 after /TLW",
};
// The animate tool's source list index of a file box or Browse route (1 to 3), 4 for the data
// logger's file; 0 for the others.
inline int SourceIndexOf(LoggedRoute r) {
    switch (r) {
        case LoggedRoute::FileBox4:
        case LoggedRoute::Browse4:
        case LoggedRoute::Browse4AfterTlw: return 1;
        case LoggedRoute::FileBox9:
        case LoggedRoute::Browse9: return 2;
        case LoggedRoute::FileBox15:
        case LoggedRoute::Browse15: return 3;
        case LoggedRoute::LoggerFile: return 4;
        default: return 0;
    }
}
inline bool ByBrowse(LoggedRoute r) {
    return r == LoggedRoute::Browse4 || r == LoggedRoute::Browse9 || r == LoggedRoute::Browse15 ||
           r == LoggedRoute::Browse4AfterTlw;
}

// What a route does with a file.
struct LoggedCell {
    bool crossed = false;            // the route meets the file
    long samples = 0;                // it plays so many; 0: it refuses it
    int width = 0;                   // the record width it plays by (4, 9 or 15)
    std::vector<std::string> notes;  // said as it plays, "@" standing for the file
    std::string refused;             // said as it refuses, "@" standing for the file, with its closing words
};

// A frame as its boxes show it: its time, distance, engine speed and front right shock.
struct LiteralFrame {
    long sample = 0;
    std::string time, distance, engineSpeed, rightShock;
};

struct LoggedRouteForm {
    std::string name;
    std::string bytes;
    std::string kept;  // the same file with the kept figures written in; empty: the file itself
    // The same file written plainly (one record a line, CR LF, its fields without a figure empty);
    // empty: the kept file.
    std::string plain{};
    std::array<LoggedCell, kLoggedRoutes> cells{};
    // For a form of the record table, its case: the samples it names are checked too.
    std::optional<RecordFormCase> record{};
    // Frames as a person sees them, written out, so that a fault every route shares cannot pass.
    std::vector<LiteralFrame> literal{};
    LoggedCell& operator[](LoggedRoute r) { return cells[static_cast<std::size_t>(r)]; }
    const LoggedCell& operator[](LoggedRoute r) const { return cells[static_cast<std::size_t>(r)]; }
};

inline std::string WithFile(std::string text, const std::string& path) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + path.size())) {
        text.replace(at, 1, path);
    }
    return text;
}

// Record `record`'s field k (from 1) replaced by `value`.
inline std::string WithField(std::string record, std::size_t k, const std::string& value) {
    std::size_t at = 0;
    for (std::size_t j = 1; j < k; ++j) at = record.find(',', at) + 1;
    const std::size_t end = record.find(',', at);
    return record.replace(at, end == std::string::npos ? std::string::npos : end - at, value);
}
// Record `record`'s field k (from 1).
inline std::string FieldOf(const std::string& record, std::size_t k) {
    std::size_t at = 0;
    for (std::size_t j = 1; j < k; ++j) at = record.find(',', at) + 1;
    const std::size_t end = record.find(',', at);
    return record.substr(at, end == std::string::npos ? std::string::npos : end - at);
}
// Record `record` with fields `from` to `to` taken from `other`.
inline std::string WithFieldsOf(std::string record, std::size_t from, std::size_t to, const std::string& other) {
    for (std::size_t k = from; k <= to; ++k) record = WithField(record, k, FieldOf(other, k));
    return record;
}

inline std::string LinesOf(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& r : records) text += r + "\r\n";
    return text;
}

inline const char* const kLapVehicle = "C:\\Logger\\EXAMPLES\\Track Car With Sensors";
inline std::string InHandOffForm(const std::string& count, const std::vector<std::string>& records) {
    return std::string(kLapVehicle) + "\r\n" + count + "\r\n" + LinesOf(records);
}

inline const char* const kNotAnimated = ".  Animate not possible using this file.";
inline const char* const kSourceNames[] = {"", "4 Field Data File", "9 Field Data File", "15 Field Data File"};
inline std::string OtherWidthRefusal(int held, int source) {
    const int widths[] = {0, 4, 9, 15};
    const int k = held == 4 ? 1 : held == 9 ? 2 : 3;
    return "The lines of the file @ hold records of " + std::to_string(held) + " fields, where the source " +
           kSourceNames[source] + " reads " + std::to_string(widths[source]) + ": choose the source " +
           kSourceNames[k] + kNotAnimated;
}

// The same after a data-logger start of fifteen-field records: the width read and why, no source
// to choose.
inline std::string AfterLoggerStartRefusal(int held) {
    return "The lines of the file @ hold records of " + std::to_string(held) +
           " fields, where after the data logger's start every source reads 15, the width of the data logger's "
           "records" +
           kNotAnimated;
}
// The same by the stand-in logger, which reads fifteen fields and has no source to choose.
inline std::string OneWidthRefusal(int held) {
    return "The lines of the file @ hold records of " + std::to_string(held) +
           " fields, where records of 15 fields alone are read" + kNotAnimated;
}
// Lines of `each` fields, neither a multiple of the width `width` read nor a divisor of it.
inline std::string NoLineStartRefusal(int each, int width) {
    return "The lines of the file @ hold " + std::to_string(each) + " fields each, where a record holds " +
           std::to_string(width) + ": no record would begin where a line begins" + kNotAnimated;
}
// A file whose fields are not separated by commas: line `line` holds `text`.
inline std::string NoCommaRefusal(long line, const std::string& text) {
    return "Line " + std::to_string(line) + " of the file @ holds \"" + text +
           "\", and no field of its records holds a figure: the program reads fields separated by commas" +
           kNotAnimated;
}
// A line of names read past.
inline std::string NamesNote(long line, const std::string& quoted) {
    return "Line " + std::to_string(line) + " of the file @ holds names, not a record: \"" + quoted +
           "\"; it was read past.";
}
// `count` closing lines read past, the first on line `line`.
inline std::string ClosingNote(std::size_t count, long line, const std::string& quoted) {
    return "The file @ ends with " + std::to_string(count) + (count == 1 ? " line" : " lines") +
           " after its records, from line " + std::to_string(line) + ": \"" + quoted + "\"; " +
           (count == 1 ? "it was" : "they were") + " read past.";
}
// A record of another field count in a file of one record a line.
inline std::string AnotherCountRefusal(long line, int fields, int width) {
    return "The record on line " + std::to_string(line) + " of the file @ holds " + std::to_string(fields) +
           (fields == 1 ? " field" : " fields") + " where the file's records hold " + std::to_string(width) +
           kNotAnimated;
}

// What the program says as a cell plays, for the file `path`: its notes in one message, each after
// a blank line; empty when it says none.
inline std::string NotesSaid(const LoggedCell& cell, const std::string& path) {
    std::string said;
    for (const std::string& note : cell.notes) said += (said.empty() ? "" : "\r\r") + WithFile(note, path);
    return said;
}

// A cell that plays `samples` by `width`, saying `notes`.
inline LoggedCell Plays(long samples, int width, std::vector<std::string> notes = {}) {
    return {true, samples, width, std::move(notes), ""};
}
inline LoggedCell Refuses(std::string said) { return {true, 0, 0, {}, std::move(said)}; }

// The routes that read a file in the hand-off form: every one, each as the hand-off reads it.
inline void EveryRoute(LoggedRouteForm& form, const LoggedCell& cell) {
    for (LoggedCell& c : form.cells) c = cell;
}
// A plain file of records of `width` fields: the routes that read that width do as `played` says
// (the stand-in logger and a data-logger start of fifteen-field records read fifteen), the others
// refuse it naming its width, or as `other` says of the width they read, where given.
inline void PlainRoutes(LoggedRouteForm& form, int width, const LoggedCell& played,
                        const std::function<LoggedCell(int)>& other = {}) {
    for (std::size_t r = 0; r < kLoggedRoutes; ++r) {
        const LoggedRoute route = static_cast<LoggedRoute>(r);
        const bool afterTlw = route == LoggedRoute::Browse4AfterTlw;
        const bool standIn = route == LoggedRoute::StandIn;
        const int source = standIn || afterTlw ? 3 : SourceIndexOf(route);
        if (source < 1 || source > 3) continue;
        const int widths[] = {0, 4, 9, 15};
        form.cells[r] = widths[source] == width ? played
                        : other                 ? other(widths[source])
                        : afterTlw              ? Refuses(AfterLoggerStartRefusal(width))
                        : standIn               ? Refuses(OneWidthRefusal(width))
                                                : Refuses(OtherWidthRefusal(width, source));
    }
}
// Every route that reads a plain file does as `cell` says.
inline void EveryPlainRoute(LoggedRouteForm& form, const LoggedCell& cell) {
    PlainRoutes(form, 15, cell, [&](int) { return cell; });
}
// The routes that read fifteen fields a record, whatever the file holds.
inline void FifteenFieldRoutes(LoggedRouteForm& form, const LoggedCell& cell) {
    for (LoggedRoute r :
         {LoggedRoute::FileBox15, LoggedRoute::Browse15, LoggedRoute::StandIn, LoggedRoute::Browse4AfterTlw})
        form[r] = cell;
}

// `records` each ended by `end`.
inline std::string Joined(const std::vector<std::string>& records, const std::string& end) {
    std::string text;
    for (const std::string& r : records) text += r + end;
    return text;
}
// `records` each written over lines: the fields before each of `breaks` (a field count from the
// record's start) end a line, and the rest make its last line.
inline std::string Wrapped(const std::vector<std::string>& records, const std::vector<std::size_t>& breaks) {
    std::string text;
    for (const std::string& r : records) {
        std::vector<std::string> fields;
        for (std::size_t at = 0;;) {
            const std::size_t end = r.find(',', at);
            fields.push_back(r.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        std::size_t k = 0;
        for (std::size_t line = 0; line <= breaks.size(); ++line) {
            const std::size_t to = line < breaks.size() ? breaks[line] : fields.size();
            for (std::size_t first = k; k < to; ++k) text += (k == first ? "" : ",") + fields[k];
            text += "\r\n";
        }
    }
    return text;
}

// The forms a person may hold, built from the shipped lap: records cut short, fields without a
// figure or with a unit, line 1 empty or a year, one field a line, other widths, counts that
// disagree with the records, other line ends, blank lines, records wrapped over lines, a damaged
// line among records one a line; and the hand-off forms of the record table.
inline std::vector<LoggedRouteForm> LoggedRouteForms() {
    const std::vector<std::string> lap = ShippedLap();
    std::vector<LoggedRouteForm> forms;
    const std::vector<std::string> three(lap.begin(), lap.begin() + 3);
    const std::string& r1 = lap[0];

    // The 278th record cut after its ninth field, with or without a comma after it: it plays, the
    // front held at record 277 (its left shock and steering cut off) and the rear too, the gauges
    // without a figure.
    {
        std::vector<std::string> kept = lap;
        kept[277] = WithFieldsOf(lap[277], 9, 15, lap[276]);
        std::string nine = FieldOf(lap[277], 1);
        for (std::size_t k = 2; k <= 9; ++k) nine += "," + FieldOf(lap[277], k);
        for (const bool comma : {false, true}) {
            std::vector<std::string> cut = lap;
            cut[277] = nine + (comma ? "," : "");
            std::vector<std::string> padded = lap;
            padded[277] = nine + ",,,,,,";
            LoggedRouteForm form{
                std::string("the 278th record cut after its ninth field") + (comma ? " and a comma" : ""),
                InHandOffForm("-278", cut), InHandOffForm("-278", kept), InHandOffForm("-278", padded)};
            // The six figure fields it lacks (the tenth empty, after a comma, among them) are said.
            EveryRoute(form, Plays(278, 15, {NoFigureNote(6, 10, 280, "")}));
            forms.push_back(std::move(form));
        }
    }
    // Three records, the second's right shock "x", "-" or "N/A": the channel has no figure there,
    // the end is held at record 1, and that is said. As four- and fifteen-field files, and in the
    // hand-off form.
    for (const char* text : {"x", "-", "N/A"}) {
        std::vector<std::string> wide = three;
        wide[1] = WithField(wide[1], 9, text);
        std::vector<std::string> wideKept = three;
        wideKept[1] = WithFieldsOf(WithField(three[1], 9, FieldOf(r1, 9)), 10, 11, r1);
        std::vector<std::string> wideEmpty = three;
        wideEmpty[1] = WithField(wideEmpty[1], 9, "");
        LoggedRouteForm plain{std::string("three records of 15 fields, the second's right shock ") + text,
                              LinesOf(wide), LinesOf(wideKept), LinesOf(wideEmpty)};
        PlainRoutes(plain, 15, Plays(3, 15, {NoFigureNote(1, 9, 2, text)}));
        forms.push_back(std::move(plain));
        LoggedRouteForm handOff{std::string("three records in the hand-off form, the second's right shock ") + text,
                                InHandOffForm("-3", wide), InHandOffForm("-3", wideKept),
                                InHandOffForm("-3", wideEmpty)};
        EveryRoute(handOff, Plays(3, 15, {NoFigureNote(1, 9, 4, text)}));
        forms.push_back(std::move(handOff));
        // Four fields: the time, the right and left shocks and the steering, both ends alike.
        std::vector<std::string> four, fourKept;
        for (const std::string& r : three)
            four.push_back(FieldOf(r, 1) + "," + FieldOf(r, 9) + "," + FieldOf(r, 10) + "," + FieldOf(r, 11));
        fourKept = four;
        fourKept[1] = FieldOf(four[1], 1) + four[0].substr(four[0].find(','));
        std::vector<std::string> fourEmpty = four;
        fourEmpty[1] = WithField(four[1], 2, "");
        four[1] = WithField(four[1], 2, text);
        LoggedRouteForm narrow{std::string("three records of 4 fields, the second's right shock ") + text,
                               LinesOf(four), LinesOf(fourKept), LinesOf(fourEmpty)};
        PlainRoutes(narrow, 4, Plays(3, 4, {NoFigureNote(1, 2, 2, text)}));
        forms.push_back(std::move(narrow));
    }
    // Record 2's distance written "14.0 m" and its track map x "12.5m": the distance keeps its text,
    // the map its figure.
    {
        std::vector<std::string> units = lap;
        units[1] = WithField(WithField(lap[1], 7, "14.0 m"), 2, "12.5m");
        std::vector<std::string> kept = lap;
        kept[1] = WithField(WithField(lap[1], 7, "14.0 m"), 2, "12.5");
        LoggedRouteForm form{"the distance 14.0 m, the map x 12.5m", InHandOffForm("-278", units),
                             InHandOffForm("-278", kept)};
        EveryRoute(form, Plays(278, 15));
        forms.push_back(std::move(form));
    }
    // Line 1 empty, or a year, then the count and three records: a hand-off file to every route but
    // the data logger's start, whose file names its vehicle on line 1.
    for (const char* first : {"", "2024"}) {
        LoggedRouteForm form{std::string("line 1 \"") + first + "\", line 2 -3, three records",
                             std::string(first) + "\r\n-3\r\n" + LinesOf(three), ""};
        EveryRoute(form, Plays(3, 15));
        form[LoggedRoute::Tlw] = {};
        forms.push_back(std::move(form));
    }
    // A fifteen- or four-field file written one field a line, its time "0:00.0", the first right
    // shock empty: its own source plays it, the front at rest until record 2.
    {
        std::string bytes, kept, plain;
        std::string fourBytes, fourKept, fourPlain;
        for (std::size_t i = 0; i < 3; ++i) {
            std::string r = WithField(three[i], 1, "0:00." + std::to_string(i));
            std::string k = r;
            if (i == 0) {
                // An empty field on a line of its own is written "": a blank line is read past.
                r = WithField(r, 9, "\"\"");
                k = WithField(WithField(WithField(k, 9, "0"), 10, "0"), 11, "0");
            }
            for (std::size_t f = 1; f <= 15; ++f) {
                bytes += FieldOf(r, f) + "\r\n";
                kept += FieldOf(k, f) + "\r\n";
            }
            const std::string empty = i == 0 ? WithField(r, 9, "") : r;
            plain += empty + "\r\n";
            fourPlain += FieldOf(empty, 1) + "," + FieldOf(empty, 9) + "," + FieldOf(empty, 10) + "," +
                         FieldOf(empty, 11) + "\r\n";
            for (std::size_t f : {1, 9, 10, 11}) {
                fourBytes += FieldOf(r, f) + "\r\n";
                // Four fields: both ends at rest.
                fourKept += (i == 0 && f != 1 ? std::string("0") : FieldOf(r, f)) + "\r\n";
            }
        }
        LoggedRouteForm wide{"15 fields one a line, the time 0:00.0, the first right shock empty", bytes, kept, plain};
        FifteenFieldRoutes(wide, Plays(3, 15, {NoFigureNote(1, 9, 9, "")}));
        forms.push_back(std::move(wide));
        LoggedRouteForm four{"4 fields one a line, the time 0:00.0, the first right shock empty", fourBytes, fourKept,
                             fourPlain};
        four[LoggedRoute::FileBox4] = four[LoggedRoute::Browse4] = Plays(3, 4, {NoFigureNote(1, 2, 2, "")});
        forms.push_back(std::move(four));
    }
    // The shipped lap as it is shipped: the fifteen-field source plays it; the others refuse it.
    {
        LoggedRouteForm form{"the shipped lap", LinesOf(lap), ""};
        PlainRoutes(form, 15, Plays(278, 15));
        forms.push_back(std::move(form));
    }
    // The shipped lap, record 1's right shock "N/A" and its distance "0.0 m": the front at rest
    // until record 2, and the first line, letters and all, a record.
    {
        std::vector<std::string> words = lap, kept = lap;
        words[0] = WithField(WithField(lap[0], 9, "N/A"), 7, "0.0 m");
        kept[0] = WithField(WithField(WithField(WithField(lap[0], 9, "0"), 10, "0"), 11, "0"), 7, "0.0 m");
        std::vector<std::string> empty = words;
        empty[0] = WithField(words[0], 9, "");
        LoggedRouteForm form{"the shipped lap, record 1's right shock N/A and distance 0.0 m", LinesOf(words),
                             LinesOf(kept), LinesOf(empty)};
        PlainRoutes(form, 15, Plays(278, 15, {NoFigureNote(1, 9, 1, "N/A")}));
        forms.push_back(std::move(form));
    }
    // The lap as nine-field records (time, distance, engine speed, the five shocks and steering, an
    // unused field): the nine-field source plays it; the others refuse it.
    {
        std::vector<std::string> nine;
        for (const std::string& r : lap) {
            nine.push_back(FieldOf(r, 1) + "," + FieldOf(r, 7) + "," + FieldOf(r, 6) + "," + FieldOf(r, 9) + "," +
                           FieldOf(r, 10) + "," + FieldOf(r, 11) + "," + FieldOf(r, 12) + "," + FieldOf(r, 13) + ",1");
        }
        LoggedRouteForm form{"the lap in nine fields", LinesOf(nine), ""};
        PlainRoutes(form, 9, Plays(278, 9));
        forms.push_back(std::move(form));
    }
    // A count of -277 over the 278 records: 277 play, and the record read past is said.
    {
        std::vector<std::string> kept(lap.begin(), lap.end() - 1);
        LoggedRouteForm form{"a count of -277 over 278 records", InHandOffForm("-277", lap),
                             InHandOffForm("-277", kept)};
        EveryRoute(form, Plays(277, 15, {ReadPastNote(1, 15, 277)}));
        forms.push_back(std::move(form));
    }
    // Three records, the front shocks .30 / .25 / .20, the second's right one empty: frame 2 is
    // frame 1.
    {
        std::vector<std::string> shocks = three, kept;
        const char* const rights[] = {"0.30", "0.25", "0.20"};
        for (std::size_t i = 0; i < 3; ++i) shocks[i] = WithField(WithField(shocks[i], 9, rights[i]), 10, rights[i]);
        kept = shocks;
        kept[1] = WithFieldsOf(kept[1], 9, 11, shocks[0]);
        shocks[1] = WithField(shocks[1], 9, "");
        LoggedRouteForm form{"front shocks .30 / .25 / .20, the second right one empty", InHandOffForm("-3", shocks),
                             InHandOffForm("-3", kept), InHandOffForm("-3", shocks)};
        EveryRoute(form, Plays(3, 15, {NoFigureNote(1, 9, 4, "")}));
        forms.push_back(std::move(form));
    }
    // Three lap records, the second's steering empty: the front held at record 1.
    {
        std::vector<std::string> gap = three, kept = three;
        gap[1] = WithField(gap[1], 11, "");
        kept[1] = WithFieldsOf(kept[1], 9, 11, three[0]);
        LoggedRouteForm plain{"three lap records, the second's steering empty", LinesOf(gap), LinesOf(kept),
                              LinesOf(gap)};
        PlainRoutes(plain, 15, Plays(3, 15, {NoFigureNote(1, 11, 2, "")}));
        forms.push_back(std::move(plain));
        LoggedRouteForm handOff{"three lap records in the hand-off form, the second's steering empty",
                                InHandOffForm("-3", gap), InHandOffForm("-3", kept), InHandOffForm("-3", gap)};
        EveryRoute(handOff, Plays(3, 15, {NoFigureNote(1, 11, 4, "")}));
        forms.push_back(std::move(handOff));
    }
    // Other line ends, blank lines and records wrapped over lines: each plays as the same records
    // written one a line, by the routes that read their width; the others refuse it naming its width.
    {
        std::vector<std::string> nine, four;
        for (const std::string& r : lap) {
            nine.push_back(FieldOf(r, 1) + "," + FieldOf(r, 7) + "," + FieldOf(r, 6) + "," + FieldOf(r, 9) + "," +
                           FieldOf(r, 10) + "," + FieldOf(r, 11) + "," + FieldOf(r, 12) + "," + FieldOf(r, 13) + ",1");
            four.push_back(FieldOf(r, 1) + "," + FieldOf(r, 9) + "," + FieldOf(r, 10) + "," + FieldOf(r, 11));
        }
        const std::vector<std::string> rest(lap.begin() + 1, lap.end());
        const struct {
            const char* name;
            std::string bytes;
            int width;
            std::string kept;
        } spaced[] = {
            {"the lap with CR CR LF line ends", Joined(lap, "\r\r\n"), 15, LinesOf(lap)},
            {"the lap with a blank line after every record (LF LF)", Joined(lap, "\n\n"), 15, LinesOf(lap)},
            {"the lap with a blank line after its first record", lap[0] + "\r\n \t\r\n" + LinesOf(rest), 15,
             LinesOf(lap)},
            {"the lap with lone CR line ends", Joined(lap, "\r"), 15, LinesOf(lap)},
            {"the lap under a blank first line", "\r\n" + LinesOf(lap), 15, LinesOf(lap)},
            {"the lap, each record as 14 fields and then its 15th", Wrapped(lap, {14}), 15, LinesOf(lap)},
            {"the lap, each record as 8 fields and then 7", Wrapped(lap, {8}), 15, LinesOf(lap)},
            {"the lap in nine fields, each as 8 and then 1", Wrapped(nine, {8}), 9, LinesOf(nine)},
            {"the lap in four fields, each as 3 and then 1", Wrapped(four, {3}), 4, LinesOf(four)},
            {"the lap in four fields with CR CR LF line ends", Joined(four, "\r\r\n"), 4, LinesOf(four)},
        };
        for (const auto& f : spaced) {
            LoggedRouteForm form{f.name, f.bytes, f.kept};
            PlainRoutes(form, f.width, Plays(278, f.width));
            forms.push_back(std::move(form));
        }
        // One field a line: the routes that read fifteen fields play it (read by another width its
        // fields would be counted into records of that width).
        LoggedRouteForm single{"the lap one field a line",
                               Wrapped(lap, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), LinesOf(lap)};
        FifteenFieldRoutes(single, Plays(278, 15));
        forms.push_back(std::move(single));
    }
    // A damaged line among records one a line: record 100's right shock written with a decimal
    // comma (sixteen fields), or record 100 cut after its fourth field with the records after it.
    // The routes that read fifteen fields refuse it naming the line and its fields; the others
    // refuse it naming the width its first line holds.
    {
        std::vector<std::string> comma = lap, cut = lap;
        comma[99] = WithField(lap[99], 9, "1,5");
        cut[99] =
            lap[99].substr(0, lap[99].find(',', lap[99].find(',', lap[99].find(',', lap[99].find(',') + 1) + 1) + 1));
        LoggedRouteForm decimal{"the lap, record 100's right shock 1,5", LinesOf(comma), ""};
        PlainRoutes(decimal, 15, Refuses(AnotherCountRefusal(100, 16, 15)));
        forms.push_back(std::move(decimal));
        LoggedRouteForm four{"the lap, record 100 cut after its fourth field", LinesOf(cut), ""};
        PlainRoutes(four, 15, Refuses(AnotherCountRefusal(100, 4, 15)));
        forms.push_back(std::move(four));
    }
    // Record 2's speed 96 km/h and its gauges 45% and 12.5 degrees: figures with their units, said
    // nowhere. Plain, and in the hand-off form with CR CR LF line ends.
    {
        std::vector<std::string> units = three, kept = three;
        units[1] = WithField(WithField(WithField(three[1], 8, "96 km/h"), 14, "45%"), 15, "12.5\xB0");
        kept[1] = WithField(WithField(WithField(three[1], 8, "96"), 14, "45"), 15, "12.5");
        LoggedRouteForm plain{"three records, the speed 96 km/h, the gauges 45% and 12.5 degrees", LinesOf(units),
                              LinesOf(kept)};
        PlainRoutes(plain, 15, Plays(3, 15));
        forms.push_back(std::move(plain));
        std::string handOff = InHandOffForm("-3", units);
        for (std::size_t at = handOff.find("\r\n"); at != std::string::npos; at = handOff.find("\r\n", at + 3))
            handOff.insert(at, "\r");
        LoggedRouteForm form{"the same in the hand-off form with CR CR LF line ends", handOff,
                             InHandOffForm("-3", kept)};
        EveryRoute(form, Plays(3, 15));
        forms.push_back(std::move(form));
    }
    // The lap in the hand-off form with CR CR LF line ends; line 1 empty so, then the count.
    {
        LoggedRouteForm form{"the lap in the hand-off form with CR CR LF line ends",
                             std::string(kLapVehicle) + "\r\r\n-278\r\r\n" + Joined(lap, "\r\r\n"),
                             InHandOffForm("-278", lap)};
        EveryRoute(form, Plays(278, 15));
        forms.push_back(std::move(form));
        LoggedRouteForm empty{"line 1 empty, the count, three records, CR CR LF line ends",
                              "\r\r\n-3\r\r\n" + Joined(three, "\r\r\n"), InHandOffForm("-3", three)};
        EveryRoute(empty, Plays(3, 15));
        empty[LoggedRoute::Tlw] = {};
        forms.push_back(std::move(empty));
    }
    // Fields over lines with a blank line for an empty field, lines that are no record (a line of
    // names, closing lines, a byte-order mark), and fields not separated by commas: each that plays
    // plays as the same records written one a line.
    {
        std::vector<std::string> nine, four;
        for (const std::string& r : lap) {
            nine.push_back(FieldOf(r, 1) + "," + FieldOf(r, 7) + "," + FieldOf(r, 6) + "," + FieldOf(r, 9) + "," +
                           FieldOf(r, 10) + "," + FieldOf(r, 11) + "," + FieldOf(r, 12) + "," + FieldOf(r, 13) + ",1");
            four.push_back(FieldOf(r, 1) + "," + FieldOf(r, 9) + "," + FieldOf(r, 10) + "," + FieldOf(r, 11));
        }
        const auto fieldEmpty = [](std::vector<std::string> records, std::size_t k, long only = 0) {
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (only == 0 || static_cast<long>(i) + 1 == only) records[i] = WithField(records[i], k, "");
            }
            return records;
        };
        const auto oneALine = [](const std::vector<std::string>& records) {
            std::string text;
            for (const std::string& r : records) {
                for (std::size_t at = 0;;) {
                    const std::size_t end = r.find(',', at);
                    text += r.substr(at, end == std::string::npos ? std::string::npos : end - at) + "\r\n";
                    if (end == std::string::npos) break;
                    at = end + 1;
                }
            }
            return text;
        };
        const auto crCrLf = [](std::string text) {
            for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 3))
                text.insert(at, "\r");
            return text;
        };
        // Frames 2 and 278 of the lap as shown.
        const LiteralFrame lap2{2, "0.1", "14", "6316", "0.113"};
        const LiteralFrame lap278{278, "27.7", "2418", "5810", "0.159"};

        // One field a line, record 5's distance an empty line: that field empty, none shifted.
        {
            const std::vector<std::string> gap = fieldEmpty(lap, 7, 5);
            LoggedRouteForm form{"the lap one field a line, record 5's distance an empty line", oneALine(gap),
                                 LinesOf(gap)};
            FifteenFieldRoutes(form, Plays(278, 15));
            form.literal = {{5, "0.4", "", "6452", "0.119"}, {6, "0.5", "71", "6495", "0.097"}, lap278};
            forms.push_back(std::move(form));
        }
        // One field a line, gauge 1 an empty line in every record.
        {
            const std::vector<std::string> gap = fieldEmpty(lap, 14);
            LoggedRouteForm form{"the lap one field a line, gauge 1 an empty line in every record", oneALine(gap),
                                 LinesOf(gap)};
            FifteenFieldRoutes(form, Plays(278, 15, {NoFigureNote(278, 14, 14, "")}));
            form.literal = {lap2, lap278};
            forms.push_back(std::move(form));
        }
        // Each record as its fields but the last, then that last field empty on a line of its own.
        {
            const struct {
                const char* name;
                std::vector<std::string> records;
                int width;
                std::vector<std::string> notes;
                std::vector<LiteralFrame> literal;
            } lastEmpty[] = {
                {"the lap, each record as 14 fields and then an empty line",
                 fieldEmpty(lap, 15),
                 15,
                 {NoFigureNote(278, 15, 2, "")},
                 {lap2, lap278}},
                {"the lap in nine fields, each as 8 and then an empty line", fieldEmpty(nine, 9), 9, {}, {lap2}},
                {"the lap in four fields, each as 3 and then an empty line",
                 fieldEmpty(four, 4),
                 4,
                 {NoFigureNote(278, 4, 2, "")},
                 {{2, "0.1", "", "", "0.113"}}},
            };
            for (const auto& f : lastEmpty) {
                const std::size_t before = static_cast<std::size_t>(f.width) - 1;
                std::string bytes = Wrapped(f.records, {before});
                LoggedRouteForm form{f.name, bytes, LinesOf(f.records)};
                PlainRoutes(form, f.width, Plays(278, f.width, f.notes));
                form.literal = f.literal;
                forms.push_back(std::move(form));
            }
        }
        // 14 fields and then 1, the time written 0:00.0 (no figure: line 1 is no hand-off vehicle line);
        // and with CR CR LF line ends, one field a line or 14 and then 1.
        {
            std::vector<std::string> timed = lap;
            for (std::string& r : timed) r = WithField(r, 1, "0:" + FieldOf(r, 1));
            LoggedRouteForm form{"the lap as 14 fields and then 1, the time written 0:0.0", Wrapped(timed, {14}),
                                 LinesOf(timed)};
            PlainRoutes(form, 15, Plays(278, 15));
            form.literal = {{2, "0:0.1", "14", "6316", "0.113"}};
            forms.push_back(std::move(form));
            LoggedRouteForm single{"the lap one field a line, CR CR LF line ends", crCrLf(oneALine(lap)), LinesOf(lap)};
            FifteenFieldRoutes(single, Plays(278, 15));
            single.literal = {lap2, lap278};
            forms.push_back(std::move(single));
            LoggedRouteForm wrapped{"the lap as 14 fields and then 1, CR CR LF line ends", crCrLf(Wrapped(lap, {14})),
                                    LinesOf(lap)};
            PlainRoutes(wrapped, 15, Plays(278, 15));
            forms.push_back(std::move(wrapped));
        }
        // A line of names: first in a plain file, or first after the hand-off count.
        {
            const std::string names =
                "Time,Map X,Map Y,Map2 Y,Map2 X,Engine RPM,Distance,Speed,RF Shock,LF Shock,Steering,RR Shock,LR "
                "Shock,Gauge 1,Gauge 2";
            const std::string quoted = "Time,Map X,Map Y,Map2 Y,Map2 X,Engine RP...";
            LoggedRouteForm plain{"the channel names, then the lap", names + "\r\n" + LinesOf(lap), LinesOf(lap)};
            PlainRoutes(plain, 15, Plays(278, 15, {NamesNote(1, quoted)}));
            plain.literal = {{1, "0.0", "0", "6270", "0.127"}, lap278};
            forms.push_back(std::move(plain));
            std::vector<std::string> named = lap;
            named.insert(named.begin(), names);
            LoggedRouteForm handOff{"the channel names as line 3 of the hand-off form", InHandOffForm("-278", named),
                                    InHandOffForm("-278", lap)};
            EveryRoute(handOff, Plays(278, 15, {NamesNote(3, quoted)}));
            handOff.literal = {{1, "0.0", "0", "6270", "0.127"}, lap278};
            forms.push_back(std::move(handOff));
        }
        // Closing lines after the lap, and a byte-order mark before it.
        {
            LoggedRouteForm best{"the lap, then Best lap,27.7", LinesOf(lap) + "Best lap,27.7\r\n", LinesOf(lap)};
            PlainRoutes(best, 15, Plays(278, 15, {ClosingNote(1, 279, "Best lap,27.7")}));
            best.literal = {lap278};
            forms.push_back(std::move(best));
            LoggedRouteForm laps{"the lap, then Laps,3 and Best lap,27.7", LinesOf(lap) + "Laps,3\r\n\r\nBest lap,27.7",
                                 LinesOf(lap)};
            PlainRoutes(laps, 15, Plays(278, 15, {ClosingNote(2, 279, "Laps,3")}));
            forms.push_back(std::move(laps));
            LoggedRouteForm mark{"a byte-order mark, then the lap", "\xEF\xBB\xBF" + LinesOf(lap), LinesOf(lap)};
            PlainRoutes(mark, 15, Plays(278, 15));
            mark.literal = {{1, "0.0", "0", "6270", "0.127"}};
            forms.push_back(std::move(mark));
        }
        // Fields separated by tabs or semicolons: no field holds a figure.
        for (const char separator : {'\t', ';'}) {
            std::vector<std::string> other = lap;
            for (std::string& r : other) std::replace(r.begin(), r.end(), ',', separator);
            std::string quoted = other[0].substr(0, 40) + "...";
            std::replace(quoted.begin(), quoted.end(), '\t', '?');
            LoggedRouteForm form{
                std::string("the lap, its fields separated by ") + (separator == ';' ? "semicolons" : "tabs"),
                LinesOf(other), ""};
            EveryPlainRoute(form, Refuses(NoCommaRefusal(1, quoted)));
            forms.push_back(std::move(form));
        }
        // Records over lines of a count that is neither a multiple nor a divisor of the width read.
        {
            LoggedRouteForm fives{"the lap as lines of 5 fields", Wrapped(lap, {5, 10}), LinesOf(lap)};
            PlainRoutes(fives, 15, Plays(278, 15), [](int w) { return Refuses(NoLineStartRefusal(5, w)); });
            fives.literal = {lap2};
            forms.push_back(std::move(fives));
            LoggedRouteForm twos{"the lap in four fields as lines of 2", Wrapped(four, {2}), LinesOf(four)};
            PlainRoutes(twos, 4, Plays(278, 4), [](int w) { return Refuses(NoLineStartRefusal(2, w)); });
            forms.push_back(std::move(twos));
        }
    }
    // The hand-off forms of the record table: every route reads them as the data logger's start.
    for (const RecordFormCase& c : RecordFormCases()) {
        LoggedRouteForm form{"record form: " + c.name, std::string(kLapVehicle) + "\r\n" + c.count + "\r\n" + c.records,
                             ""};
        std::vector<std::string> notes;
        for (const std::string& note : {RecordFormNote(c, "@"), RecordFormNote(c, "@", c.figureNote)}) {
            if (!note.empty()) notes.push_back(note);
        }
        EveryRoute(form, c.width == 0 ? Refuses(c.said + kNotAnimated) : Plays(c.samples, c.width, notes));
        form.record = c;
        // A count line left empty is a blank line, read past: line 2 is then the first record, and
        // the file is in the hand-off form no more. The routes that name the hand-off file refuse
        // its count; the others read a plain file whose records, one a line, lie under a line of one
        // field.
        if (c.count.empty()) {
            PlainRoutes(form, 15, Refuses(AnotherCountRefusal(1, 1, 15)));
            // The stand-in logger takes a file whose first line names columns as a CSV file.
            form[LoggedRoute::StandIn] = {};
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

// The file `bytes` as the route that plays records of `width` fields reads it.
inline Animation ReadAs(const std::string& bytes, int width) {
    Animation a;
    AnimationFileChoice choice;
    choice.sourceIndex = static_cast<std::int16_t>(width == 15 ? 3 : width == 9 ? 2 : 1);
    choice.fileBox = "kept.txt";
    EXPECT_EQ(ReadAnimationData(a, choice, bytes).status, AnimationFileStatus::Read);
    return a;
}

// The frames a route played of `form`, as its cell says, against the same file with the kept
// figures written in (each end's sensor channels as played) and written plainly (whether each
// sensor has a figure; the time, distance and engine speed as shown; for fifteen-field records the
// points of both track maps and every channel of the panel, a box without a figure where the field
// has none, and no other).
inline void ExpectFramesAsKept(const Animation& played, const LoggedRouteForm& form, const LoggedCell& cell) {
    const std::string& keptBytes = form.kept.empty() ? form.bytes : form.kept;
    const Animation kept = ReadAs(keptBytes, cell.width);
    const Animation plain = ReadAs(form.plain.empty() ? keptBytes : form.plain, cell.width);
    const long samples = cell.samples;
    ASSERT_EQ(played.AnimSampleCount, samples);
    ASSERT_EQ(kept.AnimSampleCount, samples);
    ASSERT_EQ(plain.AnimSampleCount, samples);
    const auto samePoint = [](const std::optional<MapPoint>& a, const std::optional<MapPoint>& b) {
        return a.has_value() == b.has_value() && (!a || (a->x == b->x && a->y == b->y));
    };
    for (const LiteralFrame& f : form.literal) {
        SCOPED_TRACE("written frame " + std::to_string(f.sample));
        EXPECT_EQ(played.AnimChannelData(0, f.sample, 0), f.time);
        EXPECT_EQ(played.AnimTimeData(0, f.sample), f.distance);
        EXPECT_EQ(played.AnimTimeData(1, f.sample), f.engineSpeed);
        EXPECT_EQ(played.AnimChannelData(1, f.sample, 0), f.rightShock);
    }
    for (long i = 1; i <= samples; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        for (int end = 0; end <= 1; ++end) {
            for (int channel = 1; channel <= 3; ++channel) {  // the two shocks and the steering
                ASSERT_EQ(played.PlayedChannelFigure(channel, i, end), kept.PlayedChannelFigure(channel, i, end))
                    << "channel " << channel << " end " << end;
                ASSERT_EQ(played.HasChannelFigure(channel, i, end), plain.HasChannelFigure(channel, i, end))
                    << "channel " << channel << " end " << end;
            }
        }
        ASSERT_EQ(played.AnimChannelData(0, i, 0), plain.AnimChannelData(0, i, 0));
        ASSERT_EQ(played.AnimTimeData(0, i), plain.AnimTimeData(0, i));
        ASSERT_EQ(played.AnimTimeData(1, i), plain.AnimTimeData(1, i));
        if (cell.width != 15) continue;
        ASSERT_TRUE(samePoint(MapPointOf(played.MapX, played.MapY, i), MapPointOf(plain.MapX, plain.MapY, i)));
        ASSERT_TRUE(samePoint(MapPointOf(played.Map2X, played.Map2Y, i), MapPointOf(plain.Map2X, plain.Map2Y, i)));
        for (int c = 0; c <= 8; ++c) {
            ASSERT_EQ(played.LoggedChannels(i, c), plain.LoggedChannels(i, c)) << "panel channel " << c;
        }
    }
}

}  // namespace kv::test
