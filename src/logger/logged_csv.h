#pragma once
// A CSV file of logged samples, as the stand-in logger plays it: its first line that is not blank
// names its columns, whatever the names ("4WD" and "3D" too), and each line after it is a row, one
// sample, of as many fields as there are names. The lines and fields are the program's
// (files/logged_lines.h: a byte-order mark read past, any line end, the one field splitter) and
// so are its rows' steps (files/logged_records.h: blank lines among the rows read past, closing
// lines read past and said, a last row cut short read with the fields it lacks empty, a row of
// another count of fields refused naming its line and its count). No more rows are read than the
// program's animation arrays take, the rest said in the program's note.

#include <string>
#include <vector>

namespace kv {

struct LoggedCsv {
    std::vector<std::string> names;               // the columns, their blanks trimmed
    std::vector<std::vector<std::string>> texts;  // texts[k][i]: column k of row i, as written
    std::vector<std::string> notes;               // the lines read past, the rows cut
    std::string refused;                          // why the file is refused; empty when it is read
};

// Reads the content `bytes` of the CSV file at `path` (the path only names it in messages).
LoggedCsv ReadLoggedCsv(const std::string& path, const std::string& bytes);

}  // namespace kv
