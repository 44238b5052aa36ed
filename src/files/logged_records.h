#pragma once
// Where the records of a logged data file stand among its lines: the steps every reader of such a
// file takes (the animation data file's, the data logger's hand-off file's, the stand-in logger's
// CSV file's), each made here once. The lines and their fields are logged_lines.h's.
//
//   Lines that are no record. A line of names: two or more fields, none of which holds a figure
//   and one at least some text ("Time,Map X,..."); standing first in a plain file, or first after
//   the hand-off count, it is read past and said. Closing lines: the file's last lines, three at
//   most, when the lines before them end on a whole record and each holds fewer fields than a record with no
//   figure in its first field ("Laps,3" then "Best lap,27.7"; "End of lap"); read past and said. A
//   last record cut short whose time has a figure is a record.
//   One record a line: where the first line that holds a record holds exactly the width read (the
//   hand-off file's records always), every line is a record: blank lines are read past wherever
//   they stand; a line of another count of fields is refused naming its line and its count; the
//   last line may be cut short.
//   Fields over lines: in any other plain file the fields are counted into records over its
//   lines, several to a line or one a line. A line end ends a field, so a blank line between two
//   lines that hold fields is one empty field; blank lines before the first and after the last
//   line that holds a field are read past. Lines that hold records of another of the program's
//   widths (each record over the same run of lines, one a line under a first line of another
//   count, or one a line as the first line and most lines hold them; held lines counted first,
//   then a blank line counting as one field) are refused naming that width. Lines that hold one
//   count of fields each (but the last; a blank line counting as one) where neither that count
//   nor the width read is a multiple of the other are refused naming the count: no record could
//   begin where a line begins. Files of one field a line carry no width.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/logged_lines.h"

namespace kv {

// The record widths the program reads.
bool IsProgramWidth(std::size_t fields);

// Whether the fields of a line are a line of names.
bool IsNamesLine(const std::vector<std::string>& fields);

enum class RecordLayout {
    Lines,    // one record a line
    Counted,  // fields counted into records over the lines
};

enum class RecordLinesVerdict {
    Read,
    AnotherCount,  // a line of another count of fields among records one a line: `line`, `fields`
    OtherWidth,    // the lines hold records of another of the program's widths: `held`
    NoLineStart,   // the lines hold `fields` each, and no record could begin where a line begins
};

// The records of a logged file as its lines hold them.
struct RecordLines {
    RecordLayout layout = RecordLayout::Lines;
    // The lines that hold the records, in order: one a line, or (fields over lines) every line from
    // the first that holds a field to the last, a blank one among them one empty field.
    std::vector<LoggedLine> lines;
    long records = 0;                 // the records they hold, a last one cut short included
    std::optional<LoggedLine> names;  // the line of names read past
    std::vector<LoggedLine> closing;  // the closing lines read past (blank ones not among them)
    RecordLinesVerdict verdict = RecordLinesVerdict::Read;
    long line = 0;             // AnotherCount: the line
    std::uint32_t fields = 0;  // AnotherCount: its fields; NoLineStart: the fields each line holds
    int held = 0;              // OtherWidth: the width the lines hold
};

// The records of a plain data file (any file not in the hand-off form) read by records of `width`
// fields.
RecordLines FindPlainRecords(std::string_view bytes, int width);

// The rows of a file whose first line that is not blank names its columns, whatever it holds (the
// stand-in logger's CSV file): its rows are records one a line of as many fields as it has names.
RecordLines FindNamedRows(std::string_view bytes, std::vector<std::string>& names);

// The records `lines` hold in `layout` by records of `width` fields, read in order.
class RecordReader {
  public:
    RecordReader(std::string_view bytes, RecordLayout layout, int width, const std::vector<LoggedLine>& lines)
        : bytes_(bytes), layout_(layout), width_(width), lines_(lines) {}
    // Reads the next record: `fields` gets its `width` fields (those it lacks empty), `lines` the
    // line of each read. Returns the fields read; 0 at the end of the records.
    int Next(std::vector<std::string>& fields, std::vector<long>& lines);

  private:
    bool NextLine();

    std::string_view bytes_;
    RecordLayout layout_;
    int width_;
    const std::vector<LoggedLine>& lines_;
    std::size_t next_ = 0;
    std::vector<std::string> line_;
    std::size_t at_ = 0;
    long lineNumber_ = 0;
};

// What is said of a line of names read past, in the file named `shown`.
std::string NamesReadPastNote(const std::string& shown, std::string_view bytes, const LoggedLine& names);
// What is said of the closing lines read past.
std::string ClosingReadPastNote(const std::string& shown, std::string_view bytes,
                                const std::vector<LoggedLine>& closing);

}  // namespace kv
