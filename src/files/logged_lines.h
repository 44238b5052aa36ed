#pragma once
// The lines of a logged data file (an animation data file, the data logger's hand-off file), as
// every reader of such a file takes them:
//   - a line ends at LF, CR LF or a lone CR (so CR CR LF ends a line and then an empty one), and the
//     last line counts without its end;
//   - a line of nothing but blanks and tabs is read past wherever it stands, but the file's first
//     line, which the hand-off file may leave empty: the lines a reader names "line 2" and "line 3"
//     are the next lines that are not blank, and the records are the lines that are not blank;
//   - a line's fields are those the field reader reads (platform TextFileReader::InputField): a
//     field ends at a comma or at the line's end, a field in double quotes may hold commas, and a
//     comma that ends the line opens one more, empty field.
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
    explicit LoggedLines(std::string_view bytes) : bytes_(bytes) {}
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

// The fields of one line's text, as the field reader reads them.
void LineFields(std::string_view text, std::vector<std::string>& fields);
// How many fields one line's text holds.
std::size_t LineFieldCount(std::string_view text);

}  // namespace kv
