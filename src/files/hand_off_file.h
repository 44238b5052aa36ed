#pragma once
// The data logger's hand-off file, as its records are read by the hand-off and by the animation:
//
//   line 1          the vehicle (suspension) file's full path
//   line 2          the number of data records: a whole number, perhaps signed (a sign says nothing)
//   lines 3 on      the records, one a line, fields separated by commas
//   then            up to three lines that are not used (they hold no comma)
//
// The records decide, not the count: every record in the file is read, whatever line 2 says. The
// file's record width is the number of fields most of its records hold (on a tie, the one the
// earliest of them holds), and it must be nine or fifteen; a record of any other width is refused
// naming its own line, as is a record whose numeric fields (all but the time, and the nine-field
// record's unused ninth) are not numbers. A count that is not a whole number is refused naming
// line 2; a count that is one but disagrees with the records is said (quoted as written), and the
// records are read. Blank lines are no records.
//
// The hand-off checks the records with this reader before it replaces anything, and the animate
// tool reads them through it, so both take and refuse the same files with the same words.

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

// The record widths of the two forms.
inline constexpr int kWideRecordWidth = 15;
inline constexpr int kNarrowRecordWidth = 9;

struct HandOffRecord {
    long line = 0;           // its line in the file, from 1
    std::size_t begin = 0;   // where its text starts in the file's bytes
    std::size_t length = 0;  // its text's length, without the line end
};

enum class HandOffVerdict {
    Accepted,   // records of one width, each a record of it
    NoRecords,  // a whole count, and no record in the file
    Refused,    // the count or a record is refused; `message` names its line
};

struct HandOffContent {
    std::string vehicle;                 // line 1 as read
    std::string countText;               // line 2 as written, its blanks trimmed
    std::vector<HandOffRecord> records;  // every record of the file, in order
    int width = 0;                       // kNarrowRecordWidth or kWideRecordWidth once accepted
    HandOffVerdict verdict = HandOffVerdict::Refused;
    // For a refusal, why, naming the file and the line (the animate tool's words, ending
    // kHandOffNotAnimated); for an acceptance whose count disagrees with the records, that note.
    std::string message;

    bool Wide() const { return width == kWideRecordWidth; }
    // The text of a record, from the bytes the content was read from.
    std::string Text(const std::string& bytes, const HandOffRecord& record) const {
        return bytes.substr(record.begin, record.length);
    }
};

// The end of every refusal of a hand-off file's records.
inline constexpr const char* kHandOffNotAnimated = ".  Animate not possible using this file.";

// Whether `text` is a number as a record's numeric field must be (the program's number parsing).
bool IsNumber(const std::string& text);

// Reads and checks the content `bytes` of the hand-off file at `path` (the path only names it in
// the messages). Never throws for what the file holds.
HandOffContent ReadHandOffContent(const std::string& bytes, const std::string& path);

}  // namespace kv
