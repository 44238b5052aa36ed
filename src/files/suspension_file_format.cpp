#include "files/suspension_file_format.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "model/spec_tables.h"
#include "platform/conv.h"
#include "platform/text_file.h"

namespace kv {

namespace {

// Suspension types 0 to 9; a type spec holds -1 when no type has been chosen (a new suspension
// whose specs were blanked).
constexpr int kMinTypeNumber = -1;
constexpr int kMaxTypeNumber = 9;

// The specs of an end's block that hold the index of an entry of a list: the item in the block,
// the last index of its list and what it is (for messages). ("Suspension to Analyze", item 27, is
// only ever compared, never used as an index, so any number there is harmless.)
struct ListSpec {
    int item;
    int last;
    const char* what;
};
constexpr ListSpec kListSpecs[] = {
    {3, 1, "steering"},
    {4, 3, "springs"},
    {5, 1, "anti-roll bar"},
    {7, 1, "list choice"},
    {10, 1, "shock travel sensor"},
    {11, 2, "steering sensor"},
    {16, kMaxTypeNumber, "suspension type"},
    {17, 1, "list choice"},
    {18, 2, "lateral link"},
    {19, 1, "axle U-joints"},
    {20, 1, "springs attachment"},
};

// The animate tool kept its rows from the rear springs attachment on, in files without its record.
static_assert(kEndBlockStart + kEndBlockSize + kSpecSpringsAttachTo == kFormerAnimateFirstSpec);
// What a list spec out of its list is read as: its list's first entry.
constexpr int kListDefault = 0;

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// The whole number that a program procedure would take from a spec text (Val, then the Integer
// conversion), when it lies within [lo, hi].
bool IndexWithin(std::string_view text, int lo, int hi) {
    const double v = Val(text);
    if (!(v >= -32768.0 && v <= 32767.0)) return false;
    const int i = CInt(v);
    return i >= lo && i <= hi;
}

// Where line `line` (1-based) of a file stands in the layout, for messages.
std::string DescribeLine(int line, const SuspensionFileContent& c) {
    if (line <= 1) return "the first line";
    if (line < kFirstPointLine) return "spec " + std::to_string(line - 2);
    const int k = line - kFirstPointLine;
    const int perEnd = c.pointRows * kFiledPointColumns;
    if (k < c.pointEnds * perEnd) {
        const int end = k / perEnd;
        const int row = (k % perEnd) / kFiledPointColumns;
        const int col = k % kFiledPointColumns;
        return std::string("the point table of the ") + (end == 0 ? "front" : "rear") + " suspension (row " +
               std::to_string(row) + ", column " + std::to_string(col) + ")";
    }
    return "the comments";
}

// Reads one comment block: the lines up to "-9999" or the end of the file; lines that are empty
// or only blanks are dropped; each kept line is followed by CR LF, except a last line of the file.
std::string ReadCommentBlock(TextFileReader& in) {
    std::string text;
    std::string line;
    while (in.LineInput(line)) {
        if (line == kBlockEnd) break;
        if (Trim(line).empty()) continue;
        text += line;
        if (!in.AtEnd()) text += "\r\n";
    }
    return text;
}

// A one-line item as written: any CR or LF in it removed.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch != '\r' && ch != '\n') out += ch;
    }
    return out;
}

// Writes a comment text: one line per line of the text (CR LF, LF or CR ending each), an empty
// text as one empty line, a text ending in a line break with a trailing empty line.
void WriteCommentBlock(TextFileWriter& out, std::string_view text) {
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const std::string_view line = text.substr(start, end - start);
        out.WriteLine(line == kBlockEnd ? std::string(kBlockEnd) + " " : std::string(line));
        if (end >= text.size()) break;
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    out.WriteLine(kBlockEnd);
}

// Whether `text` reads as the animate tool wrote a list's index that is not negative: a blank,
// then digits, as Str writes a whole number. No window writes a list spec so.
bool WrittenAsToolIndex(std::string_view text) {
    if (text.size() < 2 || text.front() != ' ') return false;
    return text.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

// The animate record's rows after its head: up to kAnimateRows lines; a file that ends within it
// leaves the rows it lacks empty.
void ReadAnimateSettings(TextFileReader& in, SuspensionFileContent& c) {
    c.animateRecord = true;
    std::string line;
    for (int row = 1; row <= kAnimateRows && in.LineInput(line); ++row) c.animateSettings[row] = line;
}

using AnimateRows = BoundedArray<std::string, 1, kAnimateRows>;

// The animate tool's rows of a file without its record, from the specs that held them (see the
// header): row 1 only when spec 80 reads as the tool wrote it.
AnimateRows FormerAnimateRows(const BoundedArray<std::string, 0, kFiledSpecCount - 1>& specs) {
    AnimateRows rows;
    for (int row = 2; row <= kAnimateRows; ++row) rows[row] = specs[kFormerAnimateFirstSpec + row - 1];
    if (WrittenAsToolIndex(specs[kFormerAnimateFirstSpec])) rows[1] = specs[kFormerAnimateFirstSpec];
    return rows;
}

// Each list spec of both ends is one of its list's entries (or -1, none chosen): one that is not
// is read as the default and noted, and a springs attachment the animate tool wrote over keeps a
// number its list has, written as the attachment's own, and is noted too.
void TakeListSpecs(SuspensionFileContent& c, std::vector<ReadNote>& notes) {
    for (int end = 0; end <= 1; ++end) {
        for (const ListSpec& list : kListSpecs) {
            // The early layout's front specs 33 to 41 are replaced when it is rearranged.
            if (c.kind == SignatureKind::Early && end == 0 && list.item >= 3 && list.item <= 11) continue;
            const int n = kEndBlockStart + kEndBlockSize * end + list.item;
            std::string& text = c.specs[n];
            const bool inList = IndexWithin(text, kMinTypeNumber, list.last);
            const bool toolWrote = n == kFormerAnimateFirstSpec && !c.animateRecord && WrittenAsToolIndex(text);
            if (inList && !toolWrote) continue;
            std::string said = "Spec " + std::to_string(n) + " on line " + std::to_string(n + 2) + " is the " +
                               (end == 0 ? "front" : "rear") + " suspension's " + list.what;
            if (!inList) said += ", a number from 0 to " + std::to_string(list.last);
            said += ", but it reads \"" + text.substr(0, 40) + "\"";
            if (toolWrote) said += " as a run of Animate wrote it there";
            const std::string taken = inList ? std::to_string(CInt(Val(text))) : std::to_string(kListDefault);
            said += ": it is read as " + taken + ".";
            if (toolWrote && inList) said += "  Check Springs Attach To in Vehicle Specs.";
            notes.push_back(ReadNote{end, said, !inList});
            text = taken;
        }
    }
}

// A "Saving to" line: the lead, 16 hex digits, a blank and a path that is not empty.
std::optional<SavingRecord> ParseSavingRecord(std::string_view line) {
    constexpr std::size_t kDigits = 16;
    if (!StartsWith(line, kSavingLead)) return std::nullopt;
    line.remove_prefix(kSavingLead.size());
    if (line.size() < kDigits + 2 || line[kDigits] != ' ') return std::nullopt;
    const std::string_view digest = line.substr(0, kDigits);
    if (digest.find_first_not_of("0123456789abcdef") != std::string_view::npos) return std::nullopt;
    return SavingRecord{std::string(line.substr(kDigits + 1)), std::string(digest)};
}

// A whole number from `lo` to `hi`, all of `text`.
bool NumberIn(std::string_view text, int lo, int hi, int& value) {
    if (text.empty() || text.size() > 4) return false;
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return false;
    value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    if (negative) value = -value;
    return value >= lo && value <= hi;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The record block after its head line `head` (kConvertedTextsHead and the count); nothing unless
// every record is whole and names a cell that exists.
std::optional<ConvertedUnitTexts> ReadConvertedTexts(TextFileReader& in, std::string_view head) {
    int count = 0;
    const std::vector<std::string_view> counted = Words(head.substr(kConvertedTextsHead.size()));
    if (counted.size() != 2 || !counted[0].empty() || !NumberIn(counted[1], 0, 2000, count)) return std::nullopt;
    ConvertedUnitTexts texts;
    std::string line, replaced, written;
    for (int k = 0; k < count; ++k) {
        if (!in.LineInput(line) || !in.LineInput(replaced) || !in.LineInput(written)) return std::nullopt;
        const std::vector<std::string_view> w = Words(line);
        int direction = 0, spec = 0, end = 0, row = 0, col = 0;
        ConvertedCellText* record = nullptr;
        if (w.size() == 3 && w[0] == "S" && NumberIn(w[1], 0, 200, spec) && NumberIn(w[2], 0, 1, direction)) {
            record = &texts.specs[spec];
        } else if (w.size() == 3 && w[0] == "M" && NumberIn(w[1], 0, 2, spec) && NumberIn(w[2], 0, 1, direction)) {
            record = &texts.motions[spec];
        } else if (w.size() == 5 && w[0] == "P" && NumberIn(w[1], 0, 1, end) && NumberIn(w[2], 0, 51, row) &&
                   NumberIn(w[3], 0, 5, col) && NumberIn(w[4], 0, 1, direction)) {
            record = &texts.cells(end, row, col);
        } else {
            return std::nullopt;
        }
        *record = ConvertedCellText{replaced, written, static_cast<std::int16_t>(direction)};
    }
    return texts;
}

}  // namespace

std::string ContentDigest(std::string_view bytes) {
    // FNV-1a, 64 bits: it tells one content from another, not a guard against a forged file.
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) text[static_cast<std::size_t>(i)] = kHex[h & 0xF];
    return text;
}

std::int16_t SignatureInfo::OpenFileKind() const {
    switch (kind) {
        case SignatureKind::Current:
        case SignatureKind::OldOwn: return 0;
        case SignatureKind::Early: return 10;
        case SignatureKind::Refused: return -1;
        case SignatureKind::Foreign: break;
    }
    return -2;
}

SignatureInfo ClassifySignature(std::string_view firstLine) {
    SignatureInfo info;
    const bool current = StartsWith(firstLine, kSuspensionSignature);
    if (current || StartsWith(firstLine, kOldOwnSignature)) {
        const bool metric = firstLine.find("Metric") != std::string_view::npos;
        if (firstLine.size() > 12 && !metric) {
            info.kind = SignatureKind::Refused;
            return info;
        }
        info.kind = current ? SignatureKind::Current : SignatureKind::OldOwn;
        info.metric = metric;
        return info;
    }
    if (StartsWith(firstLine, kEarlySignatureA) || StartsWith(firstLine, kEarlySignatureB)) {
        info.kind = SignatureKind::Early;
        return info;
    }
    info.kind = SignatureKind::Foreign;
    return info;
}

SuspensionFileParse ParseSuspensionFile(std::string bytes) {
    SuspensionFileParse result;
    TextFileReader in(std::move(bytes));
    std::string line;
    if (!in.LineInput(line)) {
        result.signature.kind = SignatureKind::Foreign;
        return result;
    }
    result.signature = ClassifySignature(line);
    const SignatureKind kind = result.signature.kind;
    if (kind == SignatureKind::Foreign || kind == SignatureKind::Refused) return result;

    SuspensionFileContent& c = result.content;
    c.kind = kind;
    c.metric = result.signature.metric;
    if (kind == SignatureKind::OldOwn) {
        c.pointEnds = 1;
        c.pointRows = kOldOwnPointRows;
    }
    const int fixedLines = 1 + kFiledSpecCount + c.pointEnds * c.pointRows * kFiledPointColumns;

    // The fixed part: every line must be there.
    int lineNo = 1;
    auto next = [&](std::string& target) {
        if (!in.LineInput(target)) {
            result.problem = "The file ends after line " + std::to_string(lineNo) + ", where " +
                             DescribeLine(lineNo + 1, c) + " should follow.  A complete file has at least " +
                             std::to_string(fixedLines) + " lines before its comments.";
            return false;
        }
        ++lineNo;
        return true;
    };
    for (int n = 0; n < kFiledSpecCount; ++n) {
        if (!next(c.specs[n])) return result;
    }
    for (int end = 0; end < c.pointEnds; ++end) {
        for (int row = 0; row < c.pointRows; ++row) {
            for (int col = 0; col < kFiledPointColumns; ++col) {
                if (!next(c.cells(end, row, col))) return result;
            }
        }
    }

    // The comment blocks and the paths, as far as the file has them.
    for (int b = 0; b < 3; ++b) c.comments[b] = ReadCommentBlock(in);
    if (kind != SignatureKind::Early) {
        for (int p = 0; p < 3 && in.LineInput(line); ++p) {
            c.paths[p] = Trim(line);
            c.pathsRead = p + 1;
        }
        bool more = c.pathsRead == 3 && in.LineInput(line);
        if (more && line == kAnimateSettingsHead) {
            ReadAnimateSettings(in, c);
            more = in.LineInput(line);
        }
        if (more) {
            if (line == kChangedMark) c.changed = true;
            if (line == kUnchangedMark) c.changed = false;
            // The working copy's records follow its mark, each known by its lead.
            while (c.changed.has_value() && in.LineInput(line)) {
                if (std::optional<SavingRecord> saving = ParseSavingRecord(line)) {
                    c.saving = std::move(saving);
                } else if (line == std::string(kFileRoleLead) + std::string(kImportedRole)) {
                    c.fileRole = CurrentFileRole::Imported;
                } else if (line == std::string(kFileRoleLead) + std::string(kSaveAsUnfinishedRole)) {
                    c.fileRole = CurrentFileRole::SaveAsUnfinished;
                } else if (StartsWith(line, kSaveAsChoiceLead) && line.size() > kSaveAsChoiceLead.size()) {
                    c.saveAsChosenPath = line.substr(kSaveAsChoiceLead.size());
                } else if (line.rfind(kConvertedTextsHead, 0) == 0) {
                    c.converted = ReadConvertedTexts(in, line);
                }
            }
        }
    }

    // Specs chosen from a list are taken as the list's index (the suspension types also index the
    // program's tables by type): each is made one of its list's entries, or -1 for none chosen.
    if (!c.animateRecord) c.animateSettings = FormerAnimateRows(c.specs);
    TakeListSpecs(c, result.notes);
    result.ok = true;
    return result;
}

std::string NegatedToeText(std::string_view cell) { return Format(0.0 - Val(cell), kToeMask); }

void RearrangeEarlyFormat(SuspensionFileContent& c) {
    c.specs[30] = c.cells(0, 34, 0);
    c.specs[31] = c.cells(0, 35, 0);
    c.specs[32] = c.cells(0, 17, 0);
    for (int n = 33; n <= 41; ++n) c.specs[n] = "0";
    c.specs[38].clear();
    c.specs[39].clear();
    // Destination from source, in this order: a row emptied by one move may be refilled by a later one.
    static constexpr int kMoves[][2] = {{36, 23}, {35, 16}, {34, 15}, {33, 29}, {39, 25}, {30, 20},
                                        {24, 12}, {14, 8},  {15, 9},  {16, 10}, {17, 11}};
    for (const auto& move : kMoves) {
        for (int col = 0; col < kFiledPointColumns; ++col) {
            c.cells(0, move[0], col) = c.cells(0, move[1], col);
            c.cells(0, move[1], col).clear();
        }
    }
}

void WriteSuspensionLines(TextFileWriter& out, const Specs& specs, bool metric, bool negateToe) {
    out.WriteLine(metric ? std::string(kSuspensionSignature) + std::string(kMetricSuffix)
                         : std::string(kSuspensionSignature));
    for (int n = 0; n < kFiledSpecCount; ++n) out.WriteLine(OneLine(specs.SpecText[n]));
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row < kFiledPointRows; ++row) {
            for (int col = 0; col < kFiledPointColumns; ++col) {
                const std::string& cell = specs.PointSpecText(end, row, col);
                out.WriteLine(negateToe && row == kToeRow ? NegatedToeText(cell) : OneLine(cell));
            }
        }
    }
    WriteCommentBlock(out, specs.TestComments);
    WriteCommentBlock(out, specs.SecondComments);
    WriteCommentBlock(out, specs.ThirdComments);
    out.WriteLine(OneLine(specs.CurrentFilePath));
    out.WriteLine(OneLine(specs.HeadFilePath));
    out.WriteLine(OneLine(specs.EngineFilePath));
    // The record is left out only where a reader without it takes the same rows and the same spec 80
    // (a suspension never animated, whose specs 81 to 90 are empty).
    const AnimateRows former = FormerAnimateRows(specs.SpecText);
    bool same = !WrittenAsToolIndex(specs.SpecText[kFormerAnimateFirstSpec]);
    for (int row = 1; row <= kAnimateRows; ++row) same = same && OneLine(specs.AnimateSettings[row]) == former[row];
    if (same) return;
    out.WriteLine(kAnimateSettingsHead);
    for (const std::string& row : specs.AnimateSettings) out.WriteLine(OneLine(row));
}

void WriteChangeMark(TextFileWriter& out, bool changed) { out.WriteLine(changed ? kChangedMark : kUnchangedMark); }

void WriteSavingRecord(TextFileWriter& out, const SavingRecord& saving) {
    out.WriteLine(std::string(kSavingLead) + saving.digest + " " + OneLine(saving.path));
}

void WriteFileRole(TextFileWriter& out, CurrentFileRole role, const std::string& chosenPath) {
    switch (role) {
        case CurrentFileRole::Own: return;
        case CurrentFileRole::Imported: out.WriteLine(std::string(kFileRoleLead) + std::string(kImportedRole)); return;
        case CurrentFileRole::SaveAsUnfinished:
            out.WriteLine(std::string(kFileRoleLead) + std::string(kSaveAsUnfinishedRole));
            if (!OneLine(chosenPath).empty()) out.WriteLine(std::string(kSaveAsChoiceLead) + OneLine(chosenPath));
            return;
    }
}

void WriteConvertedTexts(TextFileWriter& out, const Specs& specs) {
    std::vector<std::string> lines;
    int count = 0;
    const auto keep = [&](const std::string& cell, const ConvertedCellText& kept, std::string name) {
        if (kept.direction < 0 || OneLine(kept.written) != OneLine(cell)) return;
        lines.push_back(name + " " + std::to_string(kept.direction));
        lines.push_back(OneLine(kept.replaced));
        lines.push_back(OneLine(kept.written));
        ++count;
    };
    for (int n = 0; n <= 200; ++n) keep(specs.SpecText[n], specs.ConvertedTexts.specs[n], "S " + std::to_string(n));
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row < kFiledPointRows; ++row) {
            for (int col = 0; col < kFiledPointColumns; ++col) {
                keep(specs.PointSpecText(end, row, col), specs.ConvertedTexts.cells(end, row, col),
                     "P " + std::to_string(end) + " " + std::to_string(row) + " " + std::to_string(col));
            }
        }
    }
    // The motions' values are not the suspension's: their records are kept as they stand (one
    // that no longer matches its box is never used).
    for (int i = 0; i <= 2; ++i) {
        const ConvertedCellText& kept = specs.ConvertedTexts.motions[i];
        if (kept.direction >= 0) keep(kept.written, kept, "M " + std::to_string(i));
    }
    if (count == 0) return;
    out.WriteLine(std::string(kConvertedTextsHead) + " " + std::to_string(count));
    for (const std::string& line : lines) out.WriteLine(line);
}

}  // namespace kv
