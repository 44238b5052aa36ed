#pragma once
// A file of one item a line, described once as an ordered list of items, so that its reader and
// its writer follow the same description and can never drift apart.
//
// Items added to a file later go at its end, the first of them marked `firstAdded`, so that a file
// of the earlier layout still reads as whole.
//
// Each item names how it is written and read (its kind) and where its value lives in the target
// (an accessor). The reader takes the items in order while the file has lines left; an item that
// is not read keeps its value, and an item whose line cannot be parsed is skipped the same way,
// after its fault has been reported. The writer writes every item in the same order.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/session.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

enum class ItemKind {
    Integer,       // " 1 ", "-1 "; read as the line's number through the Integer conversion
    Text,          // the text as it stands; read back as the line (a quoted line loses its quotes)
    Line,          // the text as it stands; read back as the raw line
    NumberText,    // Str of the value (" .5"); read back as the number the line begins with
    Value,         // a number like an Integer item, a text like a Text item, nothing as an empty line
    CommentBlock,  // a text of several lines, then the line "-9999"; read back line by line
};

// Where an item's value lives: an Integer, a text, a Double, a value (Integer, Text, Line,
// NumberText, Value kinds) or nowhere (a reserved item: written as 0 or an empty line, read and
// dropped).
using ItemRef = std::variant<std::monostate, std::int16_t*, std::string*, double*, SettingValue*>;

// The line that ends a comment block.
inline constexpr std::string_view kBlockEndLine = "-9999";

template <class Target>
struct FileItem {
    std::string name;  // the item's name with its index, as "PrintOptions(3)"
    ItemKind kind = ItemKind::Integer;
    std::function<ItemRef(Target&)> ref;  // empty for a reserved item
    // Run after the item's turn in the reader, whether it was read or not.
    std::function<void(Target&)> afterRead;
    // Run (once per distinct function) instead of reading the item when the file has ended before
    // it: it gives the whole block the item belongs to its defaults.
    void (*onCut)(Target&) = nullptr;
    // The first of the items added to a file of an earlier layout: a file that ends just before it
    // was written in that layout and is whole; the items from here on keep their values.
    bool firstAdded = false;
};

// What a reader met.
struct FileReadResult {
    bool opened = false;        // the file could be read
    std::size_t itemsRead = 0;  // items taken from the file (a comment block counts once)
    bool complete = false;      // the file held every item (and its comment block ended)
};

// Called for every failure while reading: the file that cannot be opened, a line that cannot be
// converted, a file that ends before its last item (InputPastEndOfFile, reported once).
using ReadFaultSink = std::function<void(const RunFault&)>;

namespace item_schema_detail {

// A single-line item's text with every line break (CR LF, CR or LF) made one blank, so that the
// item stays on its own line and every later item keeps its place.
std::string OneLine(std::string_view text);

// The lines of a comment block: a line break that ends the text is the last line's end; an empty
// text is one empty line.
std::vector<std::string> BlockLines(std::string_view text);

// Whether a line has the form the writer gives an Integer item: a whole number, a sign allowed,
// blanks around it allowed.
bool IsIntegerLine(std::string_view line);

void WriteItem(ItemKind kind, const ItemRef& ref, TextFileWriter& out);
// Reads one item from a file that has lines left; false when a comment block met the end of the
// file before its end line. A conversion fault is thrown after the item's line was consumed, with
// the target as it was.
bool ReadItem(ItemKind kind, const ItemRef& ref, TextFileReader& in);

}  // namespace item_schema_detail

template <class Target>
void WriteItems(const std::vector<FileItem<Target>>& items, Target& target, TextFileWriter& out) {
    for (const FileItem<Target>& item : items) {
        item_schema_detail::WriteItem(item.kind, item.ref ? item.ref(target) : ItemRef{}, out);
    }
}

template <class Target>
FileReadResult ReadItems(const std::vector<FileItem<Target>>& items, Target& target, TextFileReader& in,
                         const ReadFaultSink& onFault) {
    FileReadResult result;
    result.opened = true;
    result.complete = true;
    std::set<void (*)(Target&)> cutsDone;
    bool earlierLayout = false;
    for (const FileItem<Target>& item : items) {
        if (in.AtEnd()) {
            if (item.firstAdded && result.complete) earlierLayout = true;
            if (result.complete && !earlierLayout) {
                result.complete = false;
                if (onFault) onFault(RunFault(FaultCode::InputPastEndOfFile));
            }
            if (item.onCut != nullptr && cutsDone.insert(item.onCut).second) item.onCut(target);
        } else {
            SkipOnFault(
                [&] {
                    const bool whole =
                        item_schema_detail::ReadItem(item.kind, item.ref ? item.ref(target) : ItemRef{}, in);
                    ++result.itemsRead;
                    if (!whole && result.complete) {
                        // A comment block that met the end of the file before its end line.
                        result.complete = false;
                        if (onFault) onFault(RunFault(FaultCode::InputPastEndOfFile));
                    }
                },
                [&](const RunFault& fault) {
                    ++result.itemsRead;
                    if (onFault) onFault(fault);
                });
        }
        if (item.afterRead) item.afterRead(target);
    }
    return result;
}

// The number (from 1) of the first line of `in`, from its position on, that cannot be the item
// the list puts there (an Integer item's line that is not a whole number), or 0 when every line
// the file has fits its item. A file that ends early fits as far as it goes. `in` is read through.
template <class Target>
std::size_t MisplacedItemLine(const std::vector<FileItem<Target>>& items, TextFileReader& in) {
    std::size_t line = 0;
    std::string text;
    for (const FileItem<Target>& item : items) {
        if (item.kind == ItemKind::CommentBlock) {
            while (in.LineInput(text)) {
                ++line;
                if (text == kBlockEndLine) break;
            }
            continue;
        }
        if (!in.LineInput(text)) break;
        ++line;
        if (item.kind == ItemKind::Integer && !item_schema_detail::IsIntegerLine(text)) return line;
    }
    return 0;
}

// Runs every item's end-of-file handling as when the file could not be read at all: the blocks
// get their defaults and every afterRead runs; no item changes otherwise.
template <class Target>
void ApplyMissingFile(const std::vector<FileItem<Target>>& items, Target& target) {
    std::set<void (*)(Target&)> cutsDone;
    for (const FileItem<Target>& item : items) {
        if (item.onCut != nullptr && cutsDone.insert(item.onCut).second) item.onCut(target);
        if (item.afterRead) item.afterRead(target);
    }
}

}  // namespace kv
