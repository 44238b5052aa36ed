#include "files/hand_off_file.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

// The lines after the records that are not used: no more than this many, and none holds a comma.
constexpr std::size_t kUnusedLines = 3;

struct Line {
    long number = 0;
    std::size_t begin = 0;
    std::size_t length = 0;
};

// The file's lines (CR LF, LF or CR ends each); a last line without its end counts.
std::vector<Line> SplitLines(const std::string& bytes) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    long number = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(Line{number++, begin, i - begin});
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < bytes.size()) lines.push_back(Line{number, begin, bytes.size() - begin});
    return lines;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The number of fields of a record: its commas and one.
std::size_t FieldCount(std::string_view record) {
    return static_cast<std::size_t>(std::count(record.begin(), record.end(), ',')) + 1;
}

std::string Fields(std::size_t count) { return std::to_string(count) + (count == 1 ? " field" : " fields"); }

// The magnitude of a whole number written with an optional sign, without leading zeros; empty when
// `text` is not one.
std::string WholeMagnitude(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return {};
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

// The last field of a record of `width` that holds a number (from field 2): all but the time, which
// is shown as it is written, and the nine-field record's ninth, which is not used.
int LastNumericField(int width) { return width == kWideRecordWidth ? kWideRecordWidth : kNarrowRecordWidth - 1; }

}  // namespace

bool IsNumber(const std::string& text) {
    try {
        (void)CDbl(text);
        return true;
    } catch (const RunFault&) {
        return false;
    }
}

HandOffContent ReadHandOffContent(const std::string& bytes, const std::string& path) {
    HandOffContent content;
    const std::vector<Line> lines = SplitLines(bytes);
    const auto text = [&bytes](const Line& line) { return bytes.substr(line.begin, line.length); };
    const std::string file = "the file " + path;
    const auto refuse = [&](const std::string& why) {
        content.verdict = HandOffVerdict::Refused;
        content.message = why + kHandOffNotAnimated;
        return content;
    };
    if (!lines.empty()) content.vehicle = text(lines[0]);
    if (lines.size() > 1) content.countText = Trim(text(lines[1]));

    // Line 2: a whole number.
    const std::string stated = WholeMagnitude(content.countText);
    if (stated.empty()) {
        return refuse("Line 2 of " + file + " holds the record count \"" + content.countText +
                      "\", which is not a whole number");
    }

    // Lines 3 on: the records, less the unused lines that close the file.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (IsBlank(text(lines[i]))) continue;
        content.records.push_back(HandOffRecord{lines[i].number, lines[i].begin, lines[i].length});
    }
    for (std::size_t unused = 0; unused < kUnusedLines && !content.records.empty(); ++unused) {
        const HandOffRecord& last = content.records.back();
        if (content.Text(bytes, last).find(',') != std::string::npos) break;
        content.records.pop_back();
    }
    if (content.records.empty()) {
        content.verdict = HandOffVerdict::NoRecords;
        content.message = "File " + path + " holds no animation records" + kHandOffNotAnimated;
        return content;
    }

    // The width most records hold; on a tie, the one the earliest of them holds.
    struct Tally {
        std::size_t records = 0;
        std::size_t first = 0;
    };
    std::map<std::size_t, Tally> tallies;
    std::vector<std::size_t> widths;
    widths.reserve(content.records.size());
    for (std::size_t i = 0; i < content.records.size(); ++i) {
        widths.push_back(FieldCount(content.Text(bytes, content.records[i])));
        Tally& tally = tallies[widths.back()];
        if (tally.records++ == 0) tally.first = i;
    }
    const auto most = std::max_element(tallies.begin(), tallies.end(), [](const auto& a, const auto& b) {
        return a.second.records < b.second.records ||
               (a.second.records == b.second.records && a.second.first > b.second.first);
    });
    const std::size_t width = most->first;
    const auto where = [&](const HandOffRecord& record) {
        return "line " + std::to_string(record.line) + " of " + file;
    };
    if (width != static_cast<std::size_t>(kNarrowRecordWidth) && width != static_cast<std::size_t>(kWideRecordWidth)) {
        const HandOffRecord& first = content.records[most->second.first];
        return refuse("The record on " + where(first) + " holds " + Fields(width) + " where a record holds " +
                      std::to_string(kNarrowRecordWidth) + " or " + std::to_string(kWideRecordWidth));
    }
    content.width = static_cast<int>(width);
    for (std::size_t i = 0; i < content.records.size(); ++i) {
        const HandOffRecord& record = content.records[i];
        if (widths[i] != width) {
            return refuse("The record on " + where(record) + " holds " + Fields(widths[i]) +
                          " where the file's records hold " + std::to_string(width));
        }
        TextFileReader in(content.Text(bytes, record));
        for (int k = 1; k <= LastNumericField(content.width); ++k) {
            std::string value;
            in.InputField(value);
            if (k >= 2 && !IsNumber(Trim(value))) {
                return refuse("Field " + std::to_string(k) + " on " + where(record) + " is not a number: \"" + value +
                              "\"");
            }
        }
    }

    content.verdict = HandOffVerdict::Accepted;
    const std::string held = std::to_string(content.records.size());
    if (stated != held) {
        content.message = "The file " + path + " says it holds " + content.countText + " records but holds " + held +
                          "; " + held + " are animated.";
    }
    return content;
}

}  // namespace kv
