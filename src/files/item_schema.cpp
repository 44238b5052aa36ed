/*
 * Turns one item of an item list into one line and back (a comment block into several lines closed
 * by the end mark) through the text file writer and reader. WriteItem passes every single-line
 * text through OneLine, so each item keeps exactly one line. ReadItem takes each kind back in the
 * same shape, and IsIntegerLine lets a list check whether a line could hold an Integer item. An
 * item whose reference points nowhere is written as zero or as an empty line, and its value is
 * dropped when read.
 */
#include "files/item_schema.h"

#include <type_traits>

namespace kv::item_schema_detail {

namespace {

// Splits at CR LF, CR or LF.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            // A CR followed by LF is one break; stepping over the LF keeps it from adding an extra
            // empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // The text after the last break always becomes a line, so "a\r\nb\n" yields "a", "b" and "",
    // and an empty text yields one empty line.
    lines.push_back(std::move(current));
    return lines;
}

template <class T>
T* As(const ItemRef& ref) {
    // Gives the pointer only when the reference holds exactly that pointer type; a reserved item
    // or a different type gives null, which the callers treat as nowhere.
    if (T* const* p = std::get_if<T*>(&ref)) return *p;
    return nullptr;
}

}  // namespace

std::string OneLine(std::string_view text) {
    std::string out;
    const std::vector<std::string> parts = SplitLines(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each break becomes one blank: "a\r\nb" gives "a b", and a text ending in a break gets a
        // trailing blank.
        if (i > 0) out += ' ';
        out += parts[i];
    }
    return out;
}

std::vector<std::string> BlockLines(std::string_view text) {
    std::vector<std::string> lines = SplitLines(text);
    // Drops only the empty line left by a final break: "x\r\n" is the one line "x", "" stays one
    // empty line, and "x\r\n\r\n" keeps one empty last line.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

void WriteItem(ItemKind kind, const ItemRef& ref, TextFileWriter& out) {
    switch (kind) {
        case ItemKind::Integer: {
            const std::int16_t* v = As<std::int16_t>(ref);
            out.WriteInteger(v != nullptr ? *v : 0);
            return;
        }
        case ItemKind::NumberText: {
            const double* v = As<double>(ref);
            out.WriteNumberText(v != nullptr ? *v : 0.0);
            return;
        }
        case ItemKind::Text: {
            const std::string* v = As<std::string>(ref);
            out.WriteText(v != nullptr ? OneLine(*v) : std::string());
            return;
        }
        case ItemKind::Line: {
            const std::string* v = As<std::string>(ref);
            out.WriteLine(v != nullptr ? OneLine(*v) : std::string());
            return;
        }
        case ItemKind::Value: {
            const SettingValue* v = As<SettingValue>(ref);
            // An empty value is written as an empty line, which ReadItem turns back into a default
            // SettingValue.
            if (v == nullptr || std::holds_alternative<std::monostate>(*v)) {
                out.WriteLine("");
            } else if (const double* d = std::get_if<double>(v)) {
                out.WriteValue(*d);
            } else {
                out.WriteValue(OneLine(std::get<std::string>(*v)));
            }
            return;
        }
        case ItemKind::CommentBlock: {
            const std::string* v = As<std::string>(ref);
            // A line of the text that reads exactly as the end mark gets a trailing blank, so that it
            // does not end the block early and shift every later item.
            for (const std::string& line : BlockLines(v != nullptr ? *v : std::string())) {
                out.WriteLine(line == kBlockEndLine ? std::string(kBlockEndLine) + " " : line);
            }
            // The end mark is written even for an empty text, which comes out as one empty line
            // before it.
            out.WriteLine(kBlockEndLine);
            return;
        }
    }
}

bool IsIntegerLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    // With no digit after the blanks and the sign there is no number, so "-", " " and "" are
    // refused, while " 12 " and "+3" pass.
    if (i == digits) return false;
    while (i < line.size() && line[i] == ' ') ++i;
    // Anything left after the trailing blanks, such as "1.5" or "1x", makes the line no integer.
    return i == line.size();
}

// Each kind reads its line first and stores the value only when the reference holds the matching
// pointer, so a reserved item still uses up its line.
bool ReadItem(ItemKind kind, const ItemRef& ref, TextFileReader& in) {
    switch (kind) {
        case ItemKind::Integer: {
            const std::int16_t v = in.ReadIntegerItem();
            if (auto* target = As<std::int16_t>(ref)) *target = v;
            return true;
        }
        case ItemKind::NumberText: {
            const double v = in.ReadNumberItem();
            if (auto* target = As<double>(ref)) *target = v;
            return true;
        }
        case ItemKind::Text: {
            std::string v = in.ReadTextItem();
            if (auto* target = As<std::string>(ref)) *target = std::move(v);
            return true;
        }
        case ItemKind::Line: {
            std::string v = in.LineInput();
            if (auto* target = As<std::string>(ref)) *target = std::move(v);
            return true;
        }
        case ItemKind::Value: {
            std::string line = in.LineInput();
            SettingValue v;
            // An empty line leaves v default-constructed; a line with text is parsed on its own as
            // one value item.
            if (!line.empty()) {
                TextFileReader one(line);
                const FileValue value = one.ReadValueItem();
                if (const double* d = std::get_if<double>(&value)) {
                    v = *d;
                } else {
                    v = std::get<std::string>(value);
                }
            }
            if (auto* target = As<SettingValue>(ref)) *target = std::move(v);
            return true;
        }
        case ItemKind::CommentBlock: {
            std::string text;
            bool ended = false;
            while (!in.AtEnd()) {
                std::string line = in.LineInput();
                // Only the exact end mark stops the block, so a line the writer wrote as the mark
                // plus a blank stays text, blank included.
                if (line == kBlockEndLine) {
                    ended = true;
                    break;
                }
                text += line;
                // A last line that meets the end of the file is taken without a line end.
                if (!in.AtEnd()) text += "\r\n";
            }
            if (auto* target = As<std::string>(ref)) *target = std::move(text);
            // False only when the file ran out before the end mark; the text gathered so far is
            // stored anyway.
            return ended;
        }
    }
    return true;
}

}  // namespace kv::item_schema_detail
