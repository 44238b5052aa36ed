#pragma once
// The data logger's hand-off file, as its records are read by the hand-off and by the animation:
//
//   line 1          the vehicle (suspension) file's full path
//   line 2          the number of data records, read as one field: its magnitude, rounded to a
//                   whole number, is the count (a sign says nothing); 0 when it is not a number
//   lines 3 on      the records, one a line, fields separated by commas
//   then            up to three lines that are not used
//
// The records' own width decides how they are read: the wide form (fifteen fields) when the last
// record read has kWideRecordCommas commas or more, else nine fields. Blank lines and blanks at
// the end of the file are no records.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A record with this many commas or more has the wide form (15 fields or more).
inline constexpr std::size_t kWideRecordCommas = 14;
// The record widths of the two forms.
inline constexpr int kWideRecordWidth = 15;
inline constexpr int kNarrowRecordWidth = 9;

struct HandOffRecord {
    long line = 0;     // its line in the file, from 1
    std::string text;  // the line as read
};

struct HandOffContent {
    std::string vehicle;   // line 1 as read
    long statedCount = 0;  // the count of line 2
    long heldCount = 0;    // the records read: up to statedCount, fewer where the data ends
    // The first of them, as many as were asked to be kept.
    std::vector<HandOffRecord> records;
    bool wide = false;  // the last record read has the wide form

    int RecordWidth() const { return wide ? kWideRecordWidth : kNarrowRecordWidth; }
};

// Whether a record line has the wide form.
bool IsWideRecord(std::string_view record);

// The number of fields of a record line, as the width rule counts them (its commas and one).
std::size_t RecordFieldCount(std::string_view record);

// Reads the content of a hand-off file, keeping the first `keep` records; never fails (what is not
// there stays empty or 0).
HandOffContent ReadHandOffContent(const std::string& bytes, std::size_t keep);

}  // namespace kv
