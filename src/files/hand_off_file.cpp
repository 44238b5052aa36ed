#include "files/hand_off_file.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "files/logged_lines.h"
#include "files/logged_records.h"
#include "model/animation.h"
#include "platform/conv.h"
#include "platform/quoted_text.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// The closing lines after the records: no more than this many.
constexpr std::size_t kClosingLines = 3;

// What a line holds, as the field reader reads its fields.
struct HeldFields {
    std::size_t count = 0;       // its fields
    bool numberFirst = false;    // its first field (a record's time) is a number
    bool numberSecond = false;   // its second field is a number
    bool emptyPastNinth = true;  // every field after the ninth is empty
};

// A comma that ends the line opens one more, empty field: the logger writes a gauge that is not
// fitted so, and the record keeps its width.
HeldFields ReadLineFields(const std::vector<std::string>& fields) {
    HeldFields line;
    line.count = fields.size();
    line.numberFirst = !fields.empty() && IsNumber(Trim(fields[0]));
    line.numberSecond = fields.size() > 1 && IsNumber(Trim(fields[1]));
    for (std::size_t k = static_cast<std::size_t>(kNarrowRecordWidth); k < fields.size(); ++k) {
        if (!IsBlankLine(fields[k])) line.emptyPastNinth = false;
    }
    return line;
}

// The form a record is read by, from the fields it holds: the wide form for fifteen or more (any
// after the fifteenth are not read), the narrow form for nine, or for ten to fourteen whose fields
// after the ninth are all empty (commas that end it); 0 for any other, a form no logger writes (a
// record cut short, a wide record less its last fields).
int RecordForm(const HeldFields& line) {
    if (line.count >= static_cast<std::size_t>(kWideRecordWidth)) return kWideRecordWidth;
    if (line.count >= static_cast<std::size_t>(kNarrowRecordWidth) && line.emptyPastNinth) return kNarrowRecordWidth;
    return 0;
}

// Whether a line at the end of a file whose count disagrees with its lines closes it: too few
// fields for a record, and a second field that is no number (a line of one field, "Lap 1,Session 2").
bool ClosingLine(const HeldFields& line) {
    return line.count < static_cast<std::size_t>(kNarrowRecordWidth) && !line.numberSecond;
}

// The form of the records among `lines`: the one most of the lines of a form are of (on a tie, the
// earliest's); the narrow form when none is of a form.
int RecordsForm(std::span<const HeldFields> lines) {
    std::size_t wide = 0, narrow = 0;
    int earliest = 0;
    for (const HeldFields& line : lines) {
        const int form = RecordForm(line);
        if (form == 0) continue;
        if (earliest == 0) earliest = form;
        ++(form == kWideRecordWidth ? wide : narrow);
    }
    if (wide != narrow) return wide > narrow ? kWideRecordWidth : kNarrowRecordWidth;
    return earliest == 0 ? kNarrowRecordWidth : earliest;
}

// Whether a line within the count is no record of records of `form`: its time is no number and it
// holds fewer fields than such a record ("x", "End of lap", "Best,27.7").
bool NoRecord(const HeldFields& line, int form) {
    return !line.numberFirst && line.count < static_cast<std::size_t>(form);
}

// How many of the `held` lines after the count are records, as the count `stated` finds them: the
// lines within the count, up to the first that is no record; the lines after them, no more than
// three, or that one and no more than two after it, close the file. None where the count cannot find
// them (a count of 0, more lines after them than close a file): the lines themselves then say.
std::optional<std::size_t> CountedRecords(const std::vector<HeldFields>& held, long stated) {
    if (stated < 1 || held.size() > static_cast<std::size_t>(stated) + kClosingLines) return std::nullopt;
    const std::size_t within = std::min(held.size(), static_cast<std::size_t>(stated));
    const int form = RecordsForm(std::span<const HeldFields>(held.data(), within));
    for (std::size_t i = 0; i < within; ++i) {
        if (!NoRecord(held[i], form)) continue;
        if (held.size() - i > kClosingLines) return std::nullopt;
        return i;
    }
    return within;
}

std::string Fields(std::size_t count) { return std::to_string(count) + (count == 1 ? " field" : " fields"); }

// The value of the record count of line 2: a number, a sign allowed; one beyond the largest Double is
// a number too. False when `text` is not one.
bool CountValue(const std::string& text, double& value) {
    try {
        value = CDbl(text);
        return true;
    } catch (const RunFault& fault) {
        if (fault.code() != FaultCode::Overflow) return false;
        value = HUGE_VAL;
        return true;
    }
}

// The records the count `value` states: its magnitude, rounded to a whole number (halves to even,
// as a count read into a whole number is); -1 for one beyond any file.
long StatedRecords(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 2147483647.0)) return -1;
    return static_cast<long>(CLng(magnitude));
}

// Whether the count `value` states `records` records.
bool CountStates(double value, std::size_t records) {
    const long stated = StatedRecords(value);
    return stated >= 0 && static_cast<std::size_t>(stated) == records;
}

std::string Lines(std::size_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

}  // namespace

bool IsNumber(const std::string& text) {
    try {
        (void)CDbl(text);
        return true;
    } catch (const RunFault&) {
        return false;
    }
}

bool InHandOffForm(const std::string& bytes) {
    LoggedLines lines(bytes);
    LoggedLine first, count, record;
    // Line 1 is no record: it holds one field, or its first field has no figure (the vehicle file,
    // empty, a year, a title).
    if (!lines.Next(first)) return false;
    std::vector<std::string> fields;
    LineFields(lines.Text(first), fields);
    if (fields.size() > 1 && LoggedFigure(fields.front())) return false;
    // Line 2 holds one field (the count); line 3, where there is one, more than one (a record) and
    // more than line 1. A file of no field at all is in no form.
    if (!lines.NextHeld(count)) return false;
    if (LineFieldCount(lines.Text(count)) != 1) return false;
    if (!lines.NextHeld(record)) return true;
    const std::size_t recordFields = LineFieldCount(lines.Text(record));
    return recordFields > 1 && fields.size() < recordFields;
}

HandOffContent ReadHandOffContent(const std::string& bytes, const std::string& path) {
    HandOffContent content;
    LoggedLines lines(bytes);
    const std::string shown = QuotedPart(path, kQuotedNameLength);
    const std::string file = "the file " + shown;
    const auto refuse = [&](const std::string& why) {
        content.verdict = HandOffVerdict::Refused;
        content.message = why + kHandOffNotAnimated;
        return content;
    };
    // Line 1, as it stands (it may be empty); line 2, the next line that is not blank.
    LoggedLine line;
    if (lines.Next(line)) content.vehicle = std::string(lines.Text(line));
    const long afterVehicle = std::max(line.number, 1L) + 1;
    std::vector<std::string> lineFields;
    const bool countLine = lines.NextHeld(line);
    if (countLine) {
        content.countText = Trim(std::string(lines.Text(line)));
        LineFields(lines.Text(line), lineFields);
    }
    // A count line left empty: nothing after line 1, or a record after the blank line that stands
    // where the count does.
    if (!countLine || (line.number > afterVehicle && lineFields.size() > 1)) {
        return refuse("Line " + std::to_string(afterVehicle) + " of " + file + " holds no record count");
    }

    // Line 2: a number.
    double value = 0;
    if (!CountValue(content.countText, value)) {
        return refuse("Line " + std::to_string(line.number) + " of " + file + " holds the record count \"" +
                      QuotedPart(content.countText, kQuotedFieldLength) + "\", which is not a number");
    }

    // Lines 3 on: the records, with the fields each holds; a line of names before them is read past.
    std::vector<HeldFields> held;
    while (lines.NextHeld(line)) {
        LineFields(lines.Text(line), lineFields);
        if (held.empty() && content.namesReadPast.empty() && IsNamesLine(lineFields)) {
            content.namesReadPast = NamesReadPastNote(shown, bytes, line);
            continue;
        }
        content.records.push_back(line);
        held.push_back(ReadLineFields(lineFields));
    }
    // Less the closing lines. The count finds the records where it can (CountedRecords): the lines
    // after them close the file, whatever they hold. Where it cannot, the lines at the end that
    // cannot be records close it.
    const std::optional<std::size_t> counted = CountedRecords(held, StatedRecords(value));
    // The lines after the records the count found, read past.
    std::vector<HeldFields> pastCount;
    if (counted) {
        pastCount.assign(held.begin() + static_cast<std::ptrdiff_t>(*counted), held.end());
        content.records.resize(*counted);
        held.resize(*counted);
    } else {
        for (std::size_t closing = 0; closing < kClosingLines && !content.records.empty(); ++closing) {
            if (!ClosingLine(held.back())) break;
            content.records.pop_back();
            held.pop_back();
        }
    }
    if (content.records.empty()) {
        content.verdict = HandOffVerdict::NoRecords;
        content.message = "File " + shown + " holds no animation records" + kHandOffNotAnimated;
        return content;
    }

    // The field count most records hold; on a tie, the one the earliest of them holds.
    struct Tally {
        std::size_t records = 0;
        std::size_t first = 0;
    };
    std::map<std::size_t, Tally> tallies;
    for (std::size_t i = 0; i < held.size(); ++i) {
        Tally& tally = tallies[held[i].count];
        if (tally.records++ == 0) tally.first = i;
    }
    const auto most = std::max_element(tallies.begin(), tallies.end(), [](const auto& a, const auto& b) {
        return a.second.records < b.second.records ||
               (a.second.records == b.second.records && a.second.first > b.second.first);
    });
    const std::size_t fields = most->first;
    const auto where = [&](const HandOffRecord& record) {
        return "line " + std::to_string(record.number) + " of " + file;
    };
    const auto noForm = [&](const HandOffRecord& record, std::size_t count) {
        return refuse("The record on " + where(record) + " holds " + Fields(count) + " where a record holds " +
                      std::to_string(kNarrowRecordWidth) + " or " + std::to_string(kWideRecordWidth));
    };
    const std::size_t first = most->second.first;
    const int form = RecordForm(held[first]);
    if (form == 0) return noForm(content.records[first], fields);
    content.fields = static_cast<int>(fields);
    content.width = form;
    for (std::size_t i = 0; i < content.records.size(); ++i) {
        const HandOffRecord& record = content.records[i];
        // The last of the records the count found may be cut short by a stop after any field: fewer
        // fields than the others (nine fields of fifteen, with or without a comma after them, too).
        const bool cutShort = counted && i + 1 == content.records.size() && held[i].count < fields;
        if (held[i].count != fields && !cutShort) {
            return refuse("The record on " + where(record) + " holds " + Fields(held[i].count) +
                          " where the file's records hold " + std::to_string(fields));
        }
        if (!cutShort && RecordForm(held[i]) != form) return noForm(record, fields);
    }

    content.verdict = HandOffVerdict::Accepted;
    if (!CountStates(value, content.records.size())) {
        const std::string held = std::to_string(content.records.size());
        content.message = "The file " + shown + " says it holds " + QuotedPart(content.countText, kQuotedFieldLength) +
                          " records but holds " + held + "; " + held + " are animated.";
    }
    // Lines of the records' fields after the records the count states are read past, and said.
    const auto recordsPast = static_cast<std::size_t>(std::count_if(
        pastCount.begin(), pastCount.end(), [fields](const HeldFields& line) { return line.count == fields; }));
    if (recordsPast > 0) {
        content.readPast = "The file " + shown + " holds " + Lines(recordsPast) + " of " + Fields(fields) +
                           " after the " + std::to_string(content.records.size()) + " records its count states; " +
                           (recordsPast == 1 ? "it was" : "they were") + " read past.";
    }
    return content;
}

}  // namespace kv
