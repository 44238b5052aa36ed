/*
 * Splits a file's bytes into numbered line views, reading past a leading UTF-8 mark and taking
 * four kinds of line end, and splits one line's text into fields through the text-file reader's
 * field input.
 */
#include "files/logged_lines.h"

#include "platform/text_file.h"

namespace kv {

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
}  // namespace

LoggedLines::LoggedLines(std::string_view bytes) : bytes_(bytes) {
    if (bytes_.starts_with(kUtf8Mark)) pos_ = kUtf8Mark.size();
}

bool LoggedLines::Next(LoggedLine& line) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    // The number is taken before the line end is examined, so blank lines are counted too.
    line = LoggedLine{++number_, pos_, end - pos_};
    // The line's end: LF, CR LF, CR CR LF or CR.
    std::size_t next = end + 1;
    // CR CR LF is tested before CR LF so that it counts as one line end rather than a blank line;
    // a lone CR or LF advances by one.
    if (end < bytes_.size() && bytes_[end] == '\r') {
        if (bytes_.substr(end, 3) == "\r\r\n") {
            next = end + 3;
        } else if (bytes_.substr(end, 2) == "\r\n") {
            next = end + 2;
        }
    }
    pos_ = next;
    return true;
}

bool LoggedLines::NextHeld(LoggedLine& line) {
    while (Next(line)) {
        if (!IsBlankLine(Text(line))) return true;
    }
    return false;
}

bool IsBlankLine(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

void LineFields(std::string_view text, std::vector<std::string>& fields) {
    fields.clear();
    // A blank line gets its one empty field directly, without going through the reader.
    if (IsBlankLine(text)) {
        fields.emplace_back();
        return;
    }
    // The appended CR LF gives the reader a line end at which the last field closes.
    TextFileReader in(std::string(text) + "\r\n");
    for (std::string field; in.InputField(field);) fields.push_back(std::move(field));
}

std::size_t LineFieldCount(std::string_view text) {
    std::vector<std::string> fields;
    LineFields(text, fields);
    return fields.size();
}

}  // namespace kv
