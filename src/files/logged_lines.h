#pragma once
// The lines of a logged data file (an animation data file, the data logger's hand-off file, the
// stand-in logger's CSV file), as every reader of such a file takes them:
//   - a UTF-8 byte-order mark at the start of the file is read past: it is no part of line 1;
//   - a line ends at LF, CR LF, CR CR LF (one line end: what a text-mode write of CR LF leaves) or
//     a lone CR, and the last line counts without its end;
//   - a blank line holds nothing but blanks and tabs. What a blank line is depends on the form: it
//     is read past where the lines are records (logged_records.h), the lines a reader names "line
//     2" and "line 3" are the next lines that are not blank;
//   - a line's fields are those LineFields reads, the one splitter every reader uses: a field ends
//     at a comma or at the line's end, blanks before it are skipped, a field in double quotes may
//     hold commas, and a comma that ends the line opens one more, empty field. A blank line holds
//     one empty field.
// Lines are numbered from 1 as they stand in the file, blank ones counted, so that a message names
// the line a person finds in an editor.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct LoggedLine {
    long number = 0;         // from 1, every line counted
    std::size_t begin = 0;   // where its text starts in the file's bytes
    std::size_t length = 0;  // its text's length, without its end
};

// Walks the lines of a file's bytes in order, without copying them.
class LoggedLines {
  public:
    explicit LoggedLines(std::string_view bytes);
    // The next line, blank or not; false at the end of the file.
    bool Next(LoggedLine& line);
    // The next line that is not blank; false when none is left.
    bool NextHeld(LoggedLine& line);
    // The text of a line of these bytes.
    std::string_view Text(const LoggedLine& line) const { return bytes_.substr(line.begin, line.length); }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    long number_ = 0;
};

// Whether a line holds nothing but blanks and tabs.
bool IsBlankLine(std::string_view text);

// The fields of one line's text.
void LineFields(std::string_view text, std::vector<std::string>& fields);
// How many fields one line's text holds.
std::size_t LineFieldCount(std::string_view text);

}  // namespace kv
