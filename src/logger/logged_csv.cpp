/*
 * Turns the bytes of a logged CSV into named text columns. FindNamedRows first finds the line of
 * names and the rows' layout; a row whose field count differs from the names refuses the whole
 * file, naming its line and count, and nothing else is filled. Otherwise the names are trimmed,
 * any notes are gathered, and RecordReader walks the rows found, appending each row's fields to
 * their columns.
 */
#include "logger/logged_csv.h"

#include <algorithm>

#include "calcmenu/animation_data_file.h"
#include "files/logged_records.h"
#include "platform/conv.h"
#include "platform/quoted_text.h"

namespace kv {

LoggedCsv ReadLoggedCsv(const std::string& path, const std::string& bytes) {
    LoggedCsv csv;
    // Messages show only this quoted part of the path, while RecordsCutNote below is given the
    // full path.
    const std::string shown = QuotedPart(path, kQuotedNameLength);
    std::vector<std::string> names;
    const RecordLines rows = FindNamedRows(bytes, names);
    if (rows.verdict == RecordLinesVerdict::AnotherCount) {
        csv.refused = "The row on line " + std::to_string(rows.line) + " of the file " + shown + " holds " +
                      std::to_string(rows.fields) + (rows.fields == 1 ? " field" : " fields") +
                      " where its line of names holds " + std::to_string(names.size()) + ".";
        return csv;
    }
    for (const std::string& name : names) csv.names.push_back(Trim(name));
    if (!rows.closing.empty()) csv.notes.push_back(ClosingReadPastNote(shown, bytes, rows.closing));
    // Example: 12000 rows against a cap of 10000 reads 10000 rows, and the note reports both
    // counts.
    const long read = std::min(rows.records, kMaxAnimationSamples);
    if (rows.records > read) csv.notes.push_back(RecordsCutNote(path, rows.records, read));
    // One column per name is created up front, so every column exists even when no row is read.
    csv.texts.assign(names.size(), {});
    RecordReader reader(bytes, RecordLayout::Lines, static_cast<int>(names.size()), rows.lines);
    std::vector<std::string> fields;
    std::vector<long> lines;
    for (long i = 0; i < read; ++i) {
        reader.Next(fields, lines);
        for (std::size_t k = 0; k < names.size(); ++k) csv.texts[k].push_back(std::move(fields[k]));
    }
    return csv;
}

}  // namespace kv
