#pragma once
// The suspension file: one vehicle (front and rear end) as text, one item a line, CR LF line ends.
//
//   line 1          the signature "KV-DOD*1.2", followed by " Metric" when the dimensions are metric
//   lines 2-252     SpecText(0) to SpecText(250), spec n on line n + 2
//   lines 253-864   the point table: end 0 then end 1, rows 0 to 50, columns 0 to 5; cell
//                   (end, row, column) on line 253 + 306 x end + 6 x row + column
//   then            comment block 1, "-9999", comment block 2, "-9999", comment block 3, "-9999"
//   then 3 lines    the current file path, the head file path, the engine file path
//   animate record  the line "Animate settings" and the animate tool's rows 1 to 11, one a line
//                   (Specs::AnimateSettings); left out when a reader takes the same rows and specs
//                   from the file without it (below), as for a suspension never animated
//   working copy    one line more, its change mark: "Changed" when the suspension it holds has
//                   changes not saved to the file it names, "Unchanged" when it has none; then
//                   what the conversions of units did to its cells that still hold what they
//                   wrote (WriteConvertedTexts), so that a switch back after a restart gives each
//                   its own text again, as within a run
//   while saving    a working copy written while a save puts a file in place has one line more:
//                   "Saving to ", the digest of the file's content (16 hex digits), a blank and the
//                   file's path (see SavingRecord)
//   not its own     a working copy of a suspension whose current file is not its own (see
//                   CurrentFileRole) has one line more: "Save asks where: " and "imported" or
//                   "save as unfinished", the latter followed by "Save As chose: " and the path
//                   of the file that Save As was writing, when it is known
//
// A file with three empty comments has 873 lines (the working copy 874, and its record block). Older files of our own
// are read too: "NQB-DOD*1.11" (the same layout, but the point table holds end 0, rows 0 to 39 only) and the early
// formats "NQB-DOD*1.10" and "CNL-DOD*3.00" (the current layout without the paths, rearranged after reading).
//
// Reading never mixes two suspensions: a file is parsed whole into a fresh SuspensionFileContent,
// and only a file whose fixed part (signature, specs, point table) is complete is accepted.
// Comment blocks and paths may be missing at the end of a file; they then read as empty.
//
// A spec chosen from a list that holds no entry of its list (nor -1, none chosen) is read as 0, its
// list's first entry, and said in a ReadNote; the file is not refused for it.
//
// The animate tool's rows. A file with the animate record takes them from it, and its specs 80 to 90
// are specs like any other. A file without one (written before the record was kept, or of a
// suspension never animated) had the tool's rows in specs 80 to 90, written over whatever those
// held, and is read so:
//   - rows 2 to 11 are its specs 81 to 90 as they stand (no spec of the program reads them);
//   - row 1 is spec 80 when spec 80 reads as the tool wrote a list's index: a blank, then digits
//     (" 0", " 1", " 2"). Every window that chooses the rear springs attachment, spec 80, writes
//     its index bare ("0", "1", "-1"), so such a text is the tool's, written over the attachment:
//     the attachment then keeps the number when its list has that entry (written bare, and said),
//     and takes its default as above when it has not;
//   - any other spec 80 is the springs attachment as it stands, and row 1 is empty.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/bounded_array.h"
#include "model/spec_tables.h"

namespace kv {

class TextFileWriter;

inline constexpr std::string_view kSuspensionSignature = "KV-DOD*1.2";
inline constexpr std::string_view kMetricSuffix = " Metric";
inline constexpr std::string_view kOldOwnSignature = "NQB-DOD*1.11";
inline constexpr std::string_view kEarlySignatureA = "NQB-DOD*1.10";
inline constexpr std::string_view kEarlySignatureB = "CNL-DOD*3.00";

inline constexpr int kFiledSpecCount = 251;   // SpecText(0) to SpecText(250)
inline constexpr int kFiledPointRows = 51;    // rows 0 to 50
inline constexpr int kOldOwnPointRows = 40;   // "NQB-DOD*1.11": rows 0 to 39 of end 0
inline constexpr int kFiledPointColumns = 6;  // columns 0 to 5
inline constexpr int kFirstPointLine = 253;
inline constexpr int kToeRow = 39;
// The row-39 cells are filed as toe in; with the toe-out preference they are negated through this
// mask on both writing and reading.
inline constexpr std::string_view kToeMask = "######.00#";
// The line that ends a comment block (and every list in the program's files).
inline constexpr std::string_view kBlockEnd = "-9999";
// The working copy's change mark.
inline constexpr std::string_view kChangedMark = "Changed";
inline constexpr std::string_view kUnchangedMark = "Unchanged";
// The head of the animate tool's record, its rows, and the first of the specs that held them in
// files written before.
inline constexpr std::string_view kAnimateSettingsHead = "Animate settings";
inline constexpr int kAnimateRows = 11;
inline constexpr int kFormerAnimateFirstSpec = 80;

// The working copy's record of a save that puts a file in place: written before the file is, so
// that a stop at any moment of the save leaves the working copy saying which file the suspension
// goes to, and the next start can tell by the file there whether the save was done.
inline constexpr std::string_view kSavingLead = "Saving to ";
struct SavingRecord {
    std::string path;    // the file, as the suspension's identity names it once saved
    std::string digest;  // ContentDigest of what the save writes there
};

// The working copy's record of a current file that is not the suspension's own.
inline constexpr std::string_view kFileRoleLead = "Save asks where: ";
inline constexpr std::string_view kImportedRole = "imported";
inline constexpr std::string_view kSaveAsUnfinishedRole = "save as unfinished";
inline constexpr std::string_view kSaveAsChoiceLead = "Save As chose: ";

// The digest of a file's content that a SavingRecord holds: 16 lower-case hex digits.
std::string ContentDigest(std::string_view bytes);

// What the first line of a file says about it.
enum class SignatureKind {
    Current,  // "KV-DOD*1.2": OpenFileKind 0
    OldOwn,   // "NQB-DOD*1.11": OpenFileKind 0, front point rows 0 to 39 only
    Early,    // "NQB-DOD*1.10", "CNL-DOD*3.00": OpenFileKind 10
    Refused,  // an own signature followed by more than two characters without "Metric": -1
    Foreign,  // anything else: for the importers
};

struct SignatureInfo {
    SignatureKind kind = SignatureKind::Foreign;
    bool metric = false;  // "Metric" anywhere in the first line of an own-format file
    // The OpenFileKind of the signature: 0, 10, -1, or -2 for a foreign file.
    std::int16_t OpenFileKind() const;
};

SignatureInfo ClassifySignature(std::string_view firstLine);

// What a reader says of a spec it could not take as the file holds it: `end` is the end whose
// block holds the spec (0 front, 1 rear); `replaced` when the suspension read differs from the
// file there (a value taken as its default), not only in the text's form.
struct ReadNote {
    int end = 0;
    std::string text;
    bool replaced = false;
};

// One file's content as read, before anything of it reaches the current suspension.
struct SuspensionFileContent {
    SignatureKind kind = SignatureKind::Current;
    bool metric = false;
    BoundedArray<std::string, 0, kFiledSpecCount - 1> specs;
    BoundedArray3<std::string, 0, 1, 0, kFiledPointRows - 1, 0, kFiledPointColumns - 1> cells;
    // The part of the point table the file holds: ends 0 to pointEnds - 1, rows 0 to pointRows - 1.
    int pointEnds = 2;
    int pointRows = kFiledPointRows;
    // The animate tool's rows: the file's record, or what a file without one held of them.
    BoundedArray<std::string, 1, kAnimateRows> animateSettings;
    bool animateRecord = false;
    // The three comment blocks as texts (each kept line followed by CR LF) and the three paths
    // (trimmed); pathsRead tells how many path lines the file had (early files have none).
    BoundedArray<std::string, 0, 2> comments;
    BoundedArray<std::string, 0, 2> paths;
    int pathsRead = 0;
    // The change mark of a working copy: what the line after the paths says, when it is one of
    // the two marks (a file saved by the user has no such line).
    std::optional<bool> changed;
    // A working copy's record of a save under way when it was written (a line after the mark).
    std::optional<SavingRecord> saving;
    // A working copy's record of what its current file is to the suspension; Own without one.
    CurrentFileRole fileRole = CurrentFileRole::Own;
    // With the role SaveAsUnfinished: the file that Save As was writing (empty when not recorded).
    std::string saveAsChosenPath;
    // What the conversions of units did to the cells of a working copy (its record block), when
    // it holds one whole.
    std::optional<ConvertedUnitTexts> converted;

    bool HoldsCell(int end, int row) const { return end < pointEnds && row < pointRows; }
};

// The outcome of parsing one file.
struct SuspensionFileParse {
    SignatureInfo signature;
    bool ok = false;
    // When not ok and the signature is our own: what is wrong with the file, in words for the user.
    std::string problem;
    SuspensionFileContent content;
    // When ok: the specs taken otherwise than the file holds them, in the order of their numbers.
    std::vector<ReadNote> notes;
};

// Parses a whole file. A foreign or refused signature stops after the first line (ok false, no
// problem text); an own file is ok when its fixed part is complete. A list choice it holds out of
// its list is taken as its default and noted; the animate tool's rows are taken as above.
SuspensionFileParse ParseSuspensionFile(std::string bytes);

// The text of a row-39 cell negated through the toe mask (an empty cell gives ".00").
std::string NegatedToeText(std::string_view cell);

// The early-format rearrangement of the front end (end 0) of a file's content: specs 30 to 32 from
// point cells, specs 33 to 41 reset, and eleven point rows moved in a fixed order.
void RearrangeEarlyFormat(SuspensionFileContent& content);

// Writes the lines of a suspension file for `specs` (its spec texts, point table, comments, paths
// and the animate record): the signature (with " Metric" when `metric`), row 39 negated when
// `negateToe`. Items that are one line have any line break in them removed; a comment line that
// reads exactly "-9999" is written as "-9999 " so that it does not end its block.
void WriteSuspensionLines(TextFileWriter& out, const Specs& specs, bool metric, bool negateToe);

// Writes the working copy's change mark after the lines of WriteSuspensionLines.
void WriteChangeMark(TextFileWriter& out, bool changed);

// Writes a working copy's record of a save under way, after its change mark.
void WriteSavingRecord(TextFileWriter& out, const SavingRecord& saving);

// Writes a working copy's record of its current file's role, after its change mark; nothing for
// CurrentFileRole::Own. With SaveAsUnfinished, `chosenPath` (when not empty) follows on a line of
// its own.
void WriteFileRole(TextFileWriter& out, CurrentFileRole role, const std::string& chosenPath = {});

// The working copy's record of the conversions of units: a line "Converted texts <count>", then
// for each record a line naming its cell and the direction of the conversion ("S <spec> <dir>" or
// "P <end> <row> <column> <dir>", "M <motion> <dir>" for the main window's motions), the text it
// replaced and the text it wrote. Only the records of
// cells that still hold the text their conversion wrote are kept: any other would never be used;
// without such a cell nothing is written.
// A reader takes the block whole, wherever it stands after the change mark, or not at all.
inline constexpr std::string_view kConvertedTextsHead = "Converted texts";
void WriteConvertedTexts(TextFileWriter& out, const Specs& specs);

}  // namespace kv
