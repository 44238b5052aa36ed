#include "files/logged_records.h"

#include <algorithm>
#include <iterator>

#include "model/animation.h"
#include "platform/quoted_text.h"

namespace kv {

namespace {

constexpr int kRecordWidths[] = {4, 9, 15};
constexpr std::size_t kWidestRecord = 15;
// The closing lines after the records: no more than this many, as the data logger writes.
constexpr std::size_t kClosingLines = 3;

// A line between the first and the last that hold a field, as the steps see it.
struct LineShape {
    LoggedLine line;
    std::uint32_t fields = 0;  // a blank line: 1, its one empty field
    bool blank = false;
    bool figureFirst = false;  // its first field holds a figure
};

// The lines of `bytes` from the first that holds a field to the last, each with its shape; the fields
// of the first in `first`.
std::vector<LineShape> HeldLineShapes(std::string_view bytes, std::vector<std::string>& first) {
    std::vector<LineShape> shapes;
    LoggedLines lines(bytes);
    LoggedLine line;
    std::vector<std::string> fields;
    while (lines.Next(line)) {
        const std::string_view text = lines.Text(line);
        const bool blank = IsBlankLine(text);
        if (blank && shapes.empty()) continue;
        LineFields(text, fields);
        if (shapes.empty()) first = fields;
        shapes.push_back(
            {line, static_cast<std::uint32_t>(fields.size()), blank, LoggedFigure(fields.front()).has_value()});
    }
    while (!shapes.empty() && shapes.back().blank) shapes.pop_back();
    return shapes;
}

void DropLeadingBlanks(std::vector<LineShape>& lines) {
    const auto held = std::find_if(lines.begin(), lines.end(), [](const LineShape& s) { return !s.blank; });
    lines.erase(lines.begin(), held);
}
void DropTrailingBlanks(std::vector<LineShape>& lines) {
    while (!lines.empty() && lines.back().blank) lines.pop_back();
}
void DropBlanks(std::vector<LineShape>& lines) {
    std::erase_if(lines, [](const LineShape& s) { return s.blank; });
}

// Whether `lines` end on a whole record of `width` fields.
bool EndOnAWholeRecord(const std::vector<LineShape>& lines, std::uint32_t width, RecordLayout layout) {
    if (lines.empty()) return false;
    if (layout == RecordLayout::Lines) return lines.back().fields == width;
    std::uint64_t fields = 0;
    for (const LineShape& s : lines) fields += s.fields;
    return fields % width == 0;
}

// The closing lines at the end of `lines`, taken off them: the most of the last lines, three at
// most, that each hold fewer fields than a record and no figure in their first field, where the lines before them
// end on a whole record (the blank lines among and before them read past).
std::vector<LoggedLine> TakeClosingLines(std::vector<LineShape>& lines, std::uint32_t width, RecordLayout layout) {
    std::vector<std::size_t> closing;  // from the last
    for (std::size_t i = lines.size(); i-- > 0 && closing.size() < kClosingLines;) {
        if (lines[i].blank) continue;
        if (lines[i].fields >= width || lines[i].figureFirst) break;
        closing.push_back(i);
    }
    for (std::size_t k = closing.size(); k > 0; --k) {
        std::vector<LineShape> before(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(closing[k - 1]));
        DropTrailingBlanks(before);
        if (!EndOnAWholeRecord(before, width, layout)) continue;
        std::vector<LoggedLine> taken;
        for (std::size_t j = k; j-- > 0;) taken.push_back(lines[closing[j]].line);
        lines = std::move(before);
        return taken;
    }
    return {};
}

std::vector<std::uint32_t> CountsOf(const std::vector<LineShape>& lines, bool blankLines) {
    std::vector<std::uint32_t> counts;
    for (const LineShape& s : lines) {
        if (blankLines || !s.blank) counts.push_back(s.fields);
    }
    return counts;
}

// The fields a record of a file of these lines holds where its lines hold each record over the
// same run of lines (one a line, or wrapped the same way: 14 fields and then 1, 8 and then 7): the
// fields of the shortest run of lines that the lines repeat, every line but the last as it stands
// and the last no longer (a record cut short), seen twice at least. 0 where the lines repeat no run.
std::size_t RepeatedRecordFields(const std::vector<std::uint32_t>& counts) {
    const std::size_t n = counts.size();
    for (std::size_t run = 1; run <= kWidestRecord && 2 * run <= n; ++run) {
        bool repeats = true;
        for (std::size_t i = run; i < n && repeats; ++i) {
            repeats = i + 1 < n ? counts[i] == counts[i - run] : counts[i] <= counts[i - run];
        }
        if (!repeats) continue;
        std::size_t fields = 0;
        for (std::size_t i = 0; i < run; ++i) fields += counts[i];
        return fields;
    }
    return 0;
}

// The fields of the records the lines after a first line of another count hold one a line (every
// one but the last as it stands, the last no longer, two at least): a title, or a record that lost
// or gained fields, over records. 0 where they do not.
std::size_t RecordsUnderTheFirstLine(const std::vector<std::uint32_t>& counts) {
    const std::size_t n = counts.size();
    if (n < 3 || counts[1] == counts[0]) return 0;
    for (std::size_t i = 2; i < n; ++i) {
        if (i + 1 < n ? counts[i] != counts[1] : counts[i] > counts[1]) return 0;
    }
    return counts[1];
}

// The fields of the first line where most lines hold as many (records one a line, a line among them
// damaged); 0 where they do not.
std::size_t MostLinesAsTheFirst(const std::vector<std::uint32_t>& counts) {
    if (counts.empty()) return 0;
    const auto same = static_cast<std::size_t>(std::count(counts.begin(), counts.end(), counts.front()));
    return 2 * same > counts.size() ? counts.front() : 0;
}

// The width of the records the lines hold, where it is another of the program's widths than
// `width`: each record over the same run of lines; where the lines repeat no run, one a line under
// a first line of another count, or one a line as the first line and most lines hold them. 0
// otherwise.
int OtherRecordWidth(const std::vector<std::uint32_t>& counts, int width) {
    if (counts.empty()) return 0;
    std::size_t held = RepeatedRecordFields(counts);
    if (held == 0) held = RecordsUnderTheFirstLine(counts);
    if (held == 0) held = MostLinesAsTheFirst(counts);
    return IsProgramWidth(held) && static_cast<int>(held) != width ? static_cast<int>(held) : 0;
}

// The fields every line but the last holds, the last no more (two lines at least); 0 where the
// lines hold no one count.
std::uint32_t OneCountALine(const std::vector<std::uint32_t>& counts) {
    if (counts.size() < 2) return 0;
    for (std::size_t i = 1; i < counts.size(); ++i) {
        if (i + 1 < counts.size() ? counts[i] != counts[0] : counts[i] > counts[0]) return 0;
    }
    return counts[0];
}

// Records one a line of `width` fields: the first line of another count, but the last cut short,
// is refused.
void CheckOneALine(RecordLines& found, const std::vector<LineShape>& lines, std::uint32_t width) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool cutShort = i + 1 == lines.size() && lines[i].fields < width;
        if (lines[i].fields != width && !cutShort) {
            found.verdict = RecordLinesVerdict::AnotherCount;
            found.line = lines[i].line.number;
            found.fields = lines[i].fields;
            return;
        }
    }
    found.records = static_cast<long>(lines.size());
}

void KeepLines(RecordLines& found, const std::vector<LineShape>& lines) {
    for (const LineShape& s : lines) found.lines.push_back(s.line);
}

std::string LinesSaid(std::size_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

}  // namespace

bool IsProgramWidth(std::size_t fields) {
    return std::find(std::begin(kRecordWidths), std::end(kRecordWidths), static_cast<int>(fields)) !=
           std::end(kRecordWidths);
}

bool IsNamesLine(const std::vector<std::string>& fields) {
    if (fields.size() < 2) return false;
    bool text = false;
    for (const std::string& field : fields) {
        if (LoggedFigure(field)) return false;
        if (!IsBlankLine(field)) text = true;
    }
    return text;
}

RecordLines FindPlainRecords(std::string_view bytes, int width) {
    RecordLines found;
    std::vector<std::string> first;
    std::vector<LineShape> lines = HeldLineShapes(bytes, first);
    if (!lines.empty() && IsNamesLine(first)) {
        found.names = lines.front().line;
        lines.erase(lines.begin());
        DropLeadingBlanks(lines);
    }
    if (lines.empty()) return found;
    const auto w = static_cast<std::uint32_t>(width);
    found.layout = lines.front().fields == w ? RecordLayout::Lines : RecordLayout::Counted;
    found.closing = TakeClosingLines(lines, w, found.layout);

    if (found.layout == RecordLayout::Lines) {
        DropBlanks(lines);
        CheckOneALine(found, lines, w);
        KeepLines(found, lines);
        return found;
    }
    const std::vector<std::uint32_t> held = CountsOf(lines, false);
    const std::vector<std::uint32_t> all = CountsOf(lines, true);
    if (RecordsUnderTheFirstLine(held) == w) {
        // Records one a line under a first line of another count: counted, every record would be
        // shifted by it.
        found.verdict = RecordLinesVerdict::AnotherCount;
        found.line = lines.front().line.number;
        found.fields = lines.front().fields;
        return found;
    }
    int other = OtherRecordWidth(held, width);
    if (other == 0) other = OtherRecordWidth(all, width);
    if (other != 0) {
        found.verdict = RecordLinesVerdict::OtherWidth;
        found.held = other;
        return found;
    }
    const std::uint32_t each = OneCountALine(all);
    if (each > 1 && each % w != 0 && w % each != 0) {
        found.verdict = RecordLinesVerdict::NoLineStart;
        found.fields = each;
        return found;
    }
    std::uint64_t fields = 0;
    for (const std::uint32_t c : all) fields += c;
    found.records = static_cast<long>((fields + w - 1) / w);
    KeepLines(found, lines);
    return found;
}

RecordLines FindNamedRows(std::string_view bytes, std::vector<std::string>& names) {
    RecordLines found;
    std::vector<LineShape> lines = HeldLineShapes(bytes, names);
    if (lines.empty()) return found;
    found.names = lines.front().line;
    lines.erase(lines.begin());
    DropBlanks(lines);
    const auto w = static_cast<std::uint32_t>(names.size());
    found.closing = TakeClosingLines(lines, w, RecordLayout::Lines);
    CheckOneALine(found, lines, w);
    KeepLines(found, lines);
    return found;
}

int RecordReader::Next(std::vector<std::string>& fields, std::vector<long>& lines) {
    const auto width = static_cast<std::size_t>(width_);
    fields.assign(width, std::string());
    lines.assign(width, 0);
    if (layout_ == RecordLayout::Lines) {
        if (!NextLine()) return 0;
        const std::size_t read = std::min(width, line_.size());
        for (std::size_t k = 0; k < read; ++k) {
            fields[k] = std::move(line_[k]);
            lines[k] = lineNumber_;
        }
        line_.clear();
        return static_cast<int>(read);
    }
    std::size_t read = 0;
    while (read < width) {
        while (at_ >= line_.size()) {
            if (!NextLine()) return static_cast<int>(read);
            at_ = 0;
        }
        fields[read] = std::move(line_[at_++]);
        lines[read++] = lineNumber_;
    }
    return static_cast<int>(read);
}

bool RecordReader::NextLine() {
    if (next_ >= lines_.size()) return false;
    const LoggedLine& line = lines_[next_++];
    LineFields(bytes_.substr(line.begin, line.length), line_);
    lineNumber_ = line.number;
    return true;
}

std::string NamesReadPastNote(const std::string& shown, std::string_view bytes, const LoggedLine& names) {
    return "Line " + std::to_string(names.number) + " of the file " + shown + " holds names, not a record: \"" +
           QuotedPart(bytes.substr(names.begin, names.length), kQuotedFieldLength) + "\"; it was read past.";
}

std::string ClosingReadPastNote(const std::string& shown, std::string_view bytes,
                                const std::vector<LoggedLine>& closing) {
    const LoggedLine& first = closing.front();
    return "The file " + shown + " ends with " + LinesSaid(closing.size()) + " after its records, from line " +
           std::to_string(first.number) + ": \"" +
           QuotedPart(bytes.substr(first.begin, first.length), kQuotedFieldLength) + "\"; " +
           (closing.size() == 1 ? "it was" : "they were") + " read past.";
}

}  // namespace kv
