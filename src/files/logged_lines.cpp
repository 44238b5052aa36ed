#include "files/logged_lines.h"

#include "platform/text_file.h"

namespace kv {

bool LoggedLines::Next(LoggedLine& line) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    line = LoggedLine{++number_, pos_, end - pos_};
    if (end < bytes_.size() && bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n') ++end;
    pos_ = end + 1;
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
    TextFileReader in(std::string(text) + "\r\n");
    for (std::string field; in.InputField(field);) fields.push_back(std::move(field));
}

std::size_t LineFieldCount(std::string_view text) {
    TextFileReader in(std::string(text) + "\r\n");
    std::size_t count = 0;
    for (std::string field; in.InputField(field);) ++count;
    return count;
}

}  // namespace kv
