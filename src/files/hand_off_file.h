#pragma once
// The data logger's hand-off file, as its records are read by the hand-off and by the animation:
//
//   line 1          the vehicle (suspension) file's full path (the file's first line, which may be
//                   empty)
//   line 2          the number of data records: a number, perhaps signed; its magnitude, rounded to a
//                   whole number, is the count (a sign says nothing)
//   lines 3 on      the records, one a line, fields separated by commas; a line of names before
//                   them (files/logged_records.h) is read past and said
//   then            up to three closing lines that are not used
// Its lines are taken as every logged file's are (files/logged_lines.h): any line end, blank lines
// read past, so that line 2 is the first line after line 1 that is not blank.
//
// Fields are counted as they are read (platform TextFileReader::InputField): a field in double
// quotes may hold commas ("0:01,5" is one field), and a comma that ends a record opens one more,
// empty field (a record of fourteen commas holds fifteen fields). A record of fifteen or more fields
// is of the wide form; one of nine, or of ten to fourteen whose fields after the ninth are all empty
// (commas that end it), of the narrow form; its first fifteen (or nine) fields are read and any
// after them are not used. Any other record is of no form the logger writes (one cut short, a wide
// record less its last field) and is refused.
//
// The count finds the records: the lines within it (n, blank lines not counted) are the records,
// and up to three lines after them close the file whatever they hold ("Laps,3", a number, a line of
// a record's shape of either width). Where the file and the count disagree:
//   - fewer lines than n (a logger stopped early): the lines there are the records;
//   - a line within the count that is no record (its time is not a number and it holds fewer fields
//     than a record of the form most lines within the count are of: "x", "End of lap"): the records
//     end before it, and it and up to two lines after it close the file;
//   - more than three lines after the n records, more than two after a line that is no record, or a
//     count of 0: every line is a record but the closing lines, the lines at the file's end, no more
//     than three, that hold fewer fields than a record and no number in their second field (a line
//     with no comma, "Lap 1,Session 2").
// A count that disagrees with the records read is said (the count quoted as written), and the
// records are read. A sign says nothing: the records' form decides their width. Where the count
// found the records, the last of them may be cut short by a stop after any field ("27.7", "27.7,",
// its first nine fields with or without a comma after them): its missing fields are empty; a record
// cut short with records after it is refused naming its line.
//
// The file's field count is the number of fields most of its records hold (on a tie, the one the
// earliest of them holds), and the earliest of them must be of a form; a record that holds another
// number of fields (but a last one cut short after any field), or is of no form, is refused naming
// its own line and its field count. What a field holds refuses nothing: the animation's reader
// reads each by its one rule (model/animation.h LoggedFigure). A count that is not a number is
// refused naming the line that holds it; a count line left empty (a blank line after line 1 and
// a record after it, or nothing after line 1) is refused as no record count, naming that line. Lines of the records'
// field count after the records the count states are read past, and said.
//
// Every message quotes what the file holds by a bounded, printable part of it (platform
// QuotedPart), naming the line and the field.
//
// The hand-off checks the records with this reader before it replaces anything, and the animate
// tool reads them through it, so both take and refuse the same files with the same words.

#include <cstddef>
#include <string>
#include <vector>

#include "files/logged_lines.h"

namespace kv {

// The record widths of the two forms: the fields a record of each is read by.
inline constexpr int kWideRecordWidth = 15;
inline constexpr int kNarrowRecordWidth = 9;

// A record's line in the file.
using HandOffRecord = LoggedLine;

enum class HandOffVerdict {
    Accepted,   // records of one field count, each a record of it
    NoRecords,  // a count, and no record in the file
    Refused,    // the count or a record is refused; `message` names its line
};

struct HandOffContent {
    std::string vehicle;                 // line 1 as read
    std::string countText;               // line 2 as written, its blanks trimmed
    std::vector<HandOffRecord> records;  // every record of the file, in order
    int width = 0;                       // kNarrowRecordWidth or kWideRecordWidth once accepted
    // The fields each record holds once accepted (`width` or more), but a last one cut short.
    int fields = 0;
    HandOffVerdict verdict = HandOffVerdict::Refused;
    // For a refusal, why, naming the file and the line (the animate tool's words, ending
    // kHandOffNotAnimated); for an acceptance whose count disagrees with the records, that note.
    std::string message;
    // For an acceptance, the note of the lines of records read past after the count's records; empty
    // when there are none.
    std::string readPast;
    // For an acceptance, the note of a line of names read past after the count; empty when there is
    // none.
    std::string namesReadPast;

    bool Wide() const { return width == kWideRecordWidth; }
    // The text of a record, from the bytes the content was read from.
    std::string Text(const std::string& bytes, const HandOffRecord& record) const {
        return bytes.substr(record.begin, record.length);
    }
};

// The end of every refusal of a hand-off file's records.
inline constexpr const char* kHandOffNotAnimated = ".  Animate not possible using this file.";

// Whether `text` is a whole number text (the program's strict number parsing).
bool IsNumber(const std::string& text);

// Whether `bytes` are in the hand-off form: line 1 is no record (it holds one field, or its first
// field has no figure: the vehicle file, empty, a year), line 2 holds one field (the count, whatever
// it holds: one that is not a number is then refused by ReadHandOffContent, naming its line), and
// line 3, where there is one, more than one field (a record) and more than line 1. A file of
// records, under a line of column names or not, is not in it (its line 1 or its line 2 is a
// record), nor is a data file written one field a line, nor records written 14 fields and then 1
// whose time has no figure ("0:00.0").
bool InHandOffForm(const std::string& bytes);

// Reads and checks the content `bytes` of the hand-off file at `path` (the path only names it in
// the messages). Never throws for what the file holds.
HandOffContent ReadHandOffContent(const std::string& bytes, const std::string& path);

}  // namespace kv
