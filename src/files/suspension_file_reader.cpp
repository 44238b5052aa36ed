#include "files/suspension_file_reader.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_names.h"
#include "files/foreign_import.h"
#include "files/suspension_file_format.h"
#include "files/unit_conversion.h"
#include "model/model.h"
#include "model/spec_tables.h"
#include "model/springs_choice.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/null_host.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The file to read: how messages name it, and where it lies.
struct Source {
    std::string shown;
    fs::path path;
    std::string error;  // why the name was refused before any reading
};

enum class Outcome { Opened, Refused };

const char* EndWord(std::int16_t end) { return end == 1 ? "Rear" : "Front"; }

std::string FirstLineOf(const std::string& bytes) {
    const std::size_t end = bytes.find_first_of("\r\n");
    return bytes.substr(0, end == std::string::npos ? bytes.size() : end);
}

void Refuse(FileContext& ctx, const std::string& prompt) {
    ctx.host.MsgBox(prompt, MsgButtons::OkOnly, MsgIcon::None, std::string());
}

std::string FileLead(const std::string& path) { return "This file:\r\r     " + path + "\r\r"; }

// The springs items in words.
const char* SpringsWords(double springs) {
    if (springs == kSpringsPushRod) return "push rods and bell cranks";
    if (springs == kSpringsPullRod) return "pull rods and bell cranks";
    return "springs";
}

// The ends `ends` of the suspension just taken read their springs as their types hold them
// (HoldEndSprings): springs a type cannot hold are a coil spring with a separate shock, said with
// the file `path` they were read from; the suspension is then another than its file holds.
void HoldSpringsRead(FileContext& ctx, const std::string& path, std::initializer_list<int> ends) {
    Specs& sp = ctx.model.specs;
    std::string said;
    for (int end : ends) {
        const std::optional<double> held = HoldEndSprings(sp, end);
        if (!held) continue;
        said += std::string(said.empty() ? "gives its " : "\rIt gives its ") + EndWord(static_cast<std::int16_t>(end)) +
                " suspension " + SpringsWords(*held) +
                ", which its type can not hold.  They are read as coil springs with separate shocks.";
    }
    if (said.empty()) return;
    sp.SpecsChanged = 1;
    ctx.host.MsgBox(FileLead(path) + said, MsgButtons::OkOnly, MsgIcon::Exclamation, std::string());
}

void RefuseForeign(FileContext& ctx, const std::string& path) {
    Refuse(ctx, FileLead(path) +
                    "Is not a Kestrova file (or a file which can be imported to Kestrova), and can NOT be used by "
                    "the program");
}

void RefuseCutShortImport(FileContext& ctx, const std::string& path) {
    Refuse(ctx, FileLead(path) +
                    "Is a file which can be imported to Kestrova, but it is not complete and can NOT be used by the "
                    "program.\r\rThe file ends before the last of the values the import reads from it.");
}

// A file named as a ".200" file whose values are not those of the format; `problem` names the line.
void RefuseUnfitImport(FileContext& ctx, const std::string& path, const std::string& problem) {
    Refuse(ctx, FileLead(path) +
                    "Is named as a file which can be imported to Kestrova, but it does not hold what such a file "
                    "holds and can NOT be used by the program.\r\r" +
                    problem);
}

void RefuseDamaged(FileContext& ctx, const std::string& path, const std::string& problem) {
    Refuse(ctx, FileLead(path) + "Is a Kestrova file, but it is not complete and can NOT be used by the program.\r\r" +
                    problem);
}

void RefuseUnreadable(FileContext& ctx, const std::string& path, const std::string& reason) {
    Refuse(ctx, FileLead(path) + "Could not be read (" + reason + ").");
}

// What an open says of the specs it took otherwise than the file holds them (those of end `end`
// only, when one end is copied); nothing when there are none.
void SayReadNotes(FileContext& ctx, const std::string& path, const std::vector<ReadNote>& notes, int end = -1) {
    std::string said;
    for (const ReadNote& note : notes) {
        if (end < 0 || note.end == end) said += "\r\r" + note.text;
    }
    if (said.empty()) return;
    ctx.host.MsgBox(FileLead(path) + "Is opened, but not every spec in it is read as it stands:" + said,
                    MsgButtons::OkOnly, MsgIcon::Exclamation, std::string());
}

// A file in the other units whose conversion cannot know which rows hold lengths.
void RefuseUnconvertible(FileContext& ctx, const std::string& path, std::int16_t direction,
                         const std::string& problem) {
    Refuse(ctx, FileLead(path) + "Can NOT be opened.  " + UnknownRowsText(direction, problem));
}

constexpr const char* kNotOursCause = "it is not a Kestrova file";

std::string TooLarge(std::uintmax_t size) {
    return "Too large (" + std::to_string(size) + " bytes) to be a suspension file";
}

// What the reader makes of a file: the one decision that both an open and the start's check of
// the working copy take, so that a file is accepted or refused alike by either.
enum class Verdict {
    Own,             // an own-format file the parser accepts
    Foreign,         // a file an importer took
    Unreadable,      // it could not be read (`reason`)
    TooLarge,        // far larger than any suspension file (`size`)
    Empty,           // nothing in it
    NotOurs,         // neither an own file nor one an importer takes
    CutShortImport,  // an importer's file that ends before its last value
    UnfitImport,     // an importer's file whose values are not those of its format (`reason`)
    Damaged,         // an own file the parser refuses (`parse.problem`)
};

struct Decision {
    Verdict verdict = Verdict::NotOurs;
    std::string reason;
    std::uintmax_t size = 0;
    SuspensionFileParse parse;
    bool importTried = false;  // the content was tried on the importers
};

// Tries a foreign content on the importers; the import's OpenFileKind (negative: refused), and in
// `refusal` why an importer refused a content it recognised.
using ImportTry =
    std::function<std::int16_t(const std::string& firstLine, const std::string& bytes, std::string& refusal)>;

Decision DecideContent(std::string bytes, const ImportTry& tryImport) {
    Decision d;
    // Content far larger than any suspension file is refused as a whole: what lay past the
    // suspension in it would otherwise be passed over without a word.
    if (bytes.size() > kLargestFileRead) {
        d.verdict = Verdict::TooLarge;
        d.size = bytes.size();
        return d;
    }
    if (bytes.empty()) {
        d.verdict = Verdict::Empty;
        return d;
    }
    const std::string firstLine = FirstLineOf(bytes);
    switch (ClassifySignature(firstLine).kind) {
        case SignatureKind::Refused: d.verdict = Verdict::NotOurs; break;
        case SignatureKind::Foreign: {
            const std::int16_t kind = tryImport(firstLine, bytes, d.reason);
            d.importTried = true;
            d.verdict = kind >= 0                  ? Verdict::Foreign
                        : kind == kForeignCutShort ? Verdict::CutShortImport
                        : kind == kForeignUnfit    ? Verdict::UnfitImport
                                                   : Verdict::NotOurs;
            break;
        }
        default:
            d.parse = ParseSuspensionFile(std::move(bytes));
            d.verdict = d.parse.ok ? Verdict::Own : Verdict::Damaged;
            break;
    }
    return d;
}

Decision DecideFile(const fs::path& path, const ImportTry& tryImport) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(path, kLargestFileRead);
    } catch (const FileTooLarge& fault) {
        Decision d;
        d.verdict = Verdict::TooLarge;
        d.size = fault.size();
        return d;
    } catch (const RunFault& fault) {
        Decision d;
        d.verdict = Verdict::Unreadable;
        d.reason = fault.what();
        return d;
    }
    return DecideContent(std::move(bytes), tryImport);
}

// The suspension type of a spec text; 0 (double A-arm) when it names none of the types 0 to 9,
// as an empty spec or the "-1" of a type not yet chosen does.
std::int16_t TypeOf(const std::string& text) {
    const double v = Val(text);
    if (!(v >= -0.5 && v <= 9.5)) return 0;
    const std::int16_t t = CInt(v);
    return (t >= 0 && t <= 9) ? t : 0;
}

// Whether an open puts another suspension in place of the one it reads into (a library file, or a
// file read to be graphed), so that no earlier conversion of units speaks for its cells.
bool ReadsAnotherSuspension(std::int16_t openMode) { return openMode == kOpenLibrary || openMode == kOpenFullPath; }

// The conversion a file in metric units (or not) needs to be in the units of the metric preference:
// 1 to metric, 0 to inches; nothing when it is in them already.
std::optional<std::int16_t> ConversionTo(const Model& m, bool fileMetric) {
    const bool metricPreferred = m.prefs.Preferences[kPrefMetric] == 1;
    if (metricPreferred == fileMetric) return std::nullopt;
    return static_cast<std::int16_t>(metricPreferred ? 1 : 0);
}

// Whether a save that a working copy records was done: the file it names holds what the save wrote.
bool SaveDone(const SavingRecord& saving) {
    try {
        return ContentDigest(ReadFileBytes(FsPath(saving.path), kLargestFileRead)) == saving.digest;
    } catch (const RunFault&) {
        return false;
    }
}

// Whether a working copy of content `own` (null when it is not in our own format) holds changes not
// saved: by its change mark, unless a save it records was done since it was written. One without a
// mark (written before marks were kept) counts as changed, so that no edit is lost unasked.
bool HoldsUnsavedChanges(const SuspensionFileContent* own, bool savedMeanwhile) {
    return !(savedMeanwhile || (own != nullptr && own->changed.has_value() && !*own->changed));
}

// Whether two paths name the same file, written alike or not (the file need not be there).
bool SameFile(const std::string& a, const std::string& b) {
    const fs::path pa = FsPath(a).lexically_normal();
    const fs::path pb = FsPath(b).lexically_normal();
    if (pa == pb) return true;
    std::error_code ec;
    return fs::equivalent(pa, pb, ec);
}

// What the start says of a save that the working copy records and that did not put its file in
// place: the suspension is back under the name it had, with its changes.
std::string UnfinishedSaveText(const std::string& identity, const std::string& target, bool away) {
    if (!away) {
        return "The Save of\r\r" + target +
               "\r\rdid not finish before the program stopped: the file there is as it was before that Save.  The "
               "Suspension is shown with its changes; save it again to keep them.";
    }
    return "The Save As to\r\r" + target +
           "\r\rdid not finish before the program stopped: that file was not written, and\r\r" + identity +
           "\r\ris as it was before.  The Suspension is shown with its changes under its earlier name; Save asks "
           "where to save it, so that the file it was being saved away from is not written over.";
}

// Whether an open in `openMode` converts what it reads into the units in use (FinishOpen).
bool ConvertsUnits(std::int16_t openMode) {
    return openMode == kOpenWorkingCopy || openMode == kOpenLibrary || openMode == kOpenFullPath;
}

// Steps after the file's content has been taken: paths, suspension type, units (by `kinds`, the
// row kinds of the content taken, known whenever a conversion is due), comments box and the file
// identity. `own` is the content of an own-format file, null for an early or imported one.
void FinishOpen(FileContext& ctx, std::int16_t openMode, const std::string& shownPath, const SuspensionFileContent* own,
                bool metric, bool imported, const EndRowKinds& kinds) {
    Model& m = ctx.model;
    Specs& sp = m.specs;
    const bool replaces = openMode == kOpenWorkingCopy || openMode == kOpenLibrary;
    const std::string programFolder = ProgramFolderText(m);
    std::string firstPath;
    // A working copy written while a save put a file in place: the file there tells whether the
    // save was done, and so which file the suspension is and whether it holds changes not saved.
    const bool savedMeanwhile =
        openMode == kOpenWorkingCopy && own != nullptr && own->saving.has_value() && SaveDone(*own->saving);
    const bool saveUnfinished =
        openMode == kOpenWorkingCopy && own != nullptr && own->saving.has_value() && !savedMeanwhile;
    if (replaces) {
        if (own != nullptr) {
            firstPath = openMode == kOpenWorkingCopy ? own->paths[0] : shownPath;
            if (savedMeanwhile) firstPath = own->saving->path;
            if (firstPath.empty()) firstPath = JoinPath(programFolder, "3D-Data/my-tests/Untitled");
            sp.HeadFilePath = own->paths[1].empty() ? JoinPath(programFolder, "HEAD/Untitled") : own->paths[1];
            sp.EngineFilePath = own->paths[2].empty() ? JoinPath(programFolder, "ENGINE/Untitled") : own->paths[2];
        } else {
            firstPath = shownPath;
            // An imported file carries no summary figures: those of the suspension before it are
            // not this one's.
            if (imported) {
                for (int n = 0; n <= 3; ++n) sp.SpecText[n].clear();
            }
            sp.EngineFilePath = JoinPath(programFolder, "ENGINE/Untitled");
            sp.HeadFilePath = JoinPath(programFolder, "HEAD/Untitled");
            sp.ThirdComments.clear();
        }
        std::string folder, category;
        SplitFilePath(folder, sp.EngineFilePath, sp.EngineFileName, category);
        SplitFilePath(folder, sp.HeadFilePath, sp.HeadFileName, category);
        m.session.SuspensionType = TypeOf(sp.SpecText[kFrontTypeSpec]);

        // The file's units against the metric preference.
        // The working copy holds the suspension as last shown, not as its file was saved.
        if (const auto direction = ConversionTo(m, metric)) {
            ConvertFileUnits(ctx, *direction, firstPath, kinds,
                             openMode == kOpenWorkingCopy ? ConversionCause::WorkingCopy : ConversionCause::FileOpened);
        }
    } else if (openMode == kOpenFullPath) {
        // A suspension read to be graphed beside the one on screen is shown in the units in use
        // too; it is converted without a word, as nothing of it is kept.
        if (const auto direction = ConversionTo(m, metric)) ConvertSuspensionUnits(ctx, *direction, kinds);
    }
    if (openMode == kOpenPreview && imported) {
        // An importer leaves the file's comments in the current texts; the parked ones go back.
        std::swap(sp.TestComments, sp.PreviewComments);
        std::swap(sp.SecondComments, sp.PreviewSecondComments);
        std::swap(sp.ThirdComments, sp.PreviewThirdComments);
    }
    if (replaces || openMode == kOpenFullPath) ctx.links.SetMainCommentsText(sp.TestComments);
    if (replaces) {
        sp.CurrentFilePath = firstPath;
        if (openMode == kOpenLibrary) sp.SpecsChanged = 0;
        // The working copy brings back the change mark it was stored with; one without a mark
        // (written before marks were kept) counts as changed, so that no edit is lost unasked.
        if (openMode == kOpenWorkingCopy) sp.SpecsChanged = HoldsUnsavedChanges(own, savedMeanwhile) ? 1 : 0;
        // What the file is to the suspension: an import's is another program's; a working copy
        // says what it was, and a save it records that did not finish leaves the file it was
        // taking the suspension away from, which Save then does not write over unasked.
        sp.FileRole = own == nullptr ? (imported ? CurrentFileRole::Imported : CurrentFileRole::Own)
                      : openMode == kOpenWorkingCopy && !savedMeanwhile ? own->fileRole
                                                                        : CurrentFileRole::Own;
        const bool away = saveUnfinished && !SameFile(own->saving->path, sp.CurrentFilePath);
        if (away && sp.FileRole == CurrentFileRole::Own) sp.FileRole = CurrentFileRole::SaveAsUnfinished;
        // The file that Save As was writing: the save's own record, else what the working copy kept.
        sp.SaveAsChosenPath.clear();
        if (sp.FileRole == CurrentFileRole::SaveAsUnfinished) {
            sp.SaveAsChosenPath = away ? own->saving->path : own->saveAsChosenPath;
        }
        std::string folder;
        SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
        // The window's title names the suspension now open, whichever command opened it.
        ctx.links.SetMainCaption();
        if (saveUnfinished) {
            ctx.host.MsgBox(UnfinishedSaveText(sp.CurrentFilePath, own->saving->path, away), MsgButtons::OkOnly,
                            MsgIcon::Exclamation, std::string(kUnfinishedSaveTitle));
        }
        HoldSpringsRead(ctx, shownPath, {0, 1});
    }
}

// The reader's import of a foreign content: the importers return the file's comments in the
// current texts, so the current ones are parked meanwhile (and put back when it is refused). When
// the import will be converted into the units in use, the suspension before it is kept in `before`,
// to be put back should the conversion not know the imported rows.
ImportTry ImportInto(FileContext& ctx, std::int16_t openMode, const std::string& shown, std::optional<Specs>& before) {
    return [&ctx, openMode, &shown, &before](const std::string& firstLine, const std::string& bytes,
                                             std::string& refusal) {
        Model& m = ctx.model;
        Specs& sp = m.specs;
        // An import is in inches.
        if (ConvertsUnits(openMode) && ConversionTo(m, false)) before = sp;
        std::string saved[3] = {sp.PreviewComments, sp.PreviewSecondComments, sp.PreviewThirdComments};
        sp.PreviewComments = sp.TestComments;
        sp.PreviewSecondComments = sp.SecondComments;
        sp.PreviewThirdComments = sp.ThirdComments;
        m.session.OpenFileKind =
            ctx.links.ImportForeignFile(ForeignFileRequest{firstLine, bytes, openMode, shown, &refusal});
        if (m.session.OpenFileKind < 0) {
            sp.PreviewComments = std::move(saved[0]);
            sp.PreviewSecondComments = std::move(saved[1]);
            sp.PreviewThirdComments = std::move(saved[2]);
        }
        return m.session.OpenFileKind;
    };
}

// The steps after an importer took the file. A conversion into the units in use must know the rows
// of the suspension the import made, or the suspension on screen (`before` the import) stays.
Outcome FinishForeign(FileContext& ctx, std::int16_t openMode, const Source& src, std::optional<Specs>& before) {
    Model& m = ctx.model;
    Specs& sp = m.specs;
    const std::optional<std::int16_t> direction =
        ConvertsUnits(openMode) ? ConversionTo(m, false) : std::optional<std::int16_t>{};
    EndRowKinds kinds;
    if (direction) {
        kinds = RowKindsOfEnds(ctx.links, sp.SpecText);
        if (!kinds.problem.empty()) {
            if (before) sp = std::move(*before);
            m.session.OpenFileKind = -1;
            RefuseUnconvertible(ctx, src.shown, *direction, kinds.problem);
            return Outcome::Refused;
        }
    }
    if (ReadsAnotherSuspension(openMode)) sp.ConvertedTexts.Clear();
    FinishOpen(ctx, openMode, src.shown, nullptr, false, true, kinds);
    return Outcome::Opened;
}

// Copies end `from` of the file onto end `to` of the current suspension: items 3 to 7 and 10 to
// 20 of the end's spec block and the end's point table (the rows the file holds). Returns what it
// wrote.
CopiedCells CopySelectiveEnd(Model& m, const SuspensionFileContent& c, std::int16_t from, std::int16_t to,
                             bool negateToe) {
    CopiedCells written;
    for (int item = 3; item <= 20; ++item) {
        if (item == 8 || item == 9) continue;
        const int target = kEndBlockStart + kEndBlockSize * to + item;
        m.specs.SpecText[target] = c.specs[kEndBlockStart + kEndBlockSize * from + item];
        m.specs.ConvertedTexts.specs[target] = ConvertedCellText{};
        written.specs.push_back(target);
    }
    // The end's cells are the file's now: no earlier conversion of units speaks for them.
    for (int row = 0; row <= 51; ++row) {
        for (int col = 0; col <= 5; ++col) m.specs.ConvertedTexts.cells(to, row, col) = ConvertedCellText{};
    }
    for (int row = 0; row < kFiledPointRows; ++row) {
        if (!c.HoldsCell(from, row)) continue;
        written.rows.push_back(row);
        for (int col = 0; col < kFiledPointColumns; ++col) {
            const std::string& cell = c.cells(from, row, col);
            m.specs.PointSpecText(to, row, col) = negateToe && row == kToeRow ? NegatedToeText(cell) : cell;
        }
    }
    std::string& analyze = m.specs.SpecText[kEndsToAnalyzeSpec];
    if (Val(analyze) != to) analyze = "2";
    return written;
}

Outcome OpenOwn(FileContext& ctx, std::int16_t openMode, const Source& src, SuspensionFileParse& parse,
                const std::optional<SelectiveEnds>& selectiveEnds) {
    Model& m = ctx.model;
    Session& s = m.session;
    Specs& sp = m.specs;
    s.OpenFileKind = parse.signature.OpenFileKind();
    SuspensionFileContent& c = parse.content;
    const bool early = c.kind == SignatureKind::Early;
    if (early && openMode != kOpenPreview) RearrangeEarlyFormat(c);
    const bool negateToe = m.prefs.Preferences[kPrefToeSign] == 1;
    const bool selective = selectiveEnds.has_value() && openMode != kOpenPreview;
    // A conversion of units that cannot know the rows of what the file holds refuses the open
    // before anything of it is taken.
    const std::int16_t copiedFrom = selective && selectiveEnds->source == 1 ? 1 : 0;
    const std::optional<std::int16_t> direction =
        selective || ConvertsUnits(openMode) ? ConversionTo(m, c.metric) : std::optional<std::int16_t>{};
    EndRowKinds kinds;
    if (direction) {
        kinds = selective ? RowKindsOfEnd(ctx.links, c.specs, copiedFrom) : RowKindsOfEnds(ctx.links, c.specs);
        if (!kinds.problem.empty()) {
            s.OpenFileKind = -1;
            RefuseUnconvertible(ctx, src.shown, *direction, kinds.problem);
            return Outcome::Refused;
        }
    }

    if (openMode == kOpenPreview) {
        sp.PreviewSpecText = c.specs;
        static constexpr int kPreviewCells[6][2] = {{30, 0}, {30, 3}, {33, 0}, {33, 3}, {36, 0}, {36, 3}};
        for (int end = 0; end <= 1; ++end) {
            for (int cell = 0; cell < 6; ++cell) {
                const int row = kPreviewCells[cell][0];
                sp.PreviewPointCells(cell, end) =
                    c.HoldsCell(end, row) ? c.cells(end, row, kPreviewCells[cell][1]) : "";
            }
        }
        // Shown in the units in use, as an open would convert them: the spring's rate, the track's
        // length and the summary's roll centre (the camber and the caster are angles).
        if (const auto shownIn = ConversionTo(m, c.metric)) {
            for (int end = 0; end <= 1; ++end) {
                for (int cell = 0; cell < 4; ++cell) {
                    std::string& text = sp.PreviewPointCells(cell, end);
                    text = ConvertedValueText(text, cell < 2 ? kUnitRate : kUnitLength, *shownIn);
                }
            }
            for (int line : {kRollCentreHeightSpec, kRollCentreLateralSpec}) {
                sp.PreviewSpecText[line] = ConvertedRollCentreLine(sp.PreviewSpecText[line], *shownIn);
            }
        }
    } else if (selective) {
        // Any end other than 1 is the front, as the question named it. The copied end takes the
        // units of the suspension it joins.
        const std::int16_t target = selectiveEnds->target == 1 ? 1 : 0;
        const CopiedCells written = CopySelectiveEnd(m, c, copiedFrom, target, negateToe);
        HoldSpringsRead(ctx, src.shown, {target});
        if (direction) {
            std::string folder, name, category;
            SplitFilePath(folder, src.shown, name, category);
            // The copied end's kinds, read from the file's end, stand for the end they land on.
            EndRowKinds landed;
            landed.ends[target] = kinds.ends[copiedFrom];
            ConvertCopiedEndUnits(ctx, *direction, name, target, written, landed);
        }
    } else {
        sp.SpecText = c.specs;
        sp.AnimateSettings = c.animateSettings;
        for (int end = 0; end < c.pointEnds; ++end) {
            for (int row = 0; row < c.pointRows; ++row) {
                for (int col = 0; col < kFiledPointColumns; ++col) {
                    const std::string& cell = c.cells(end, row, col);
                    sp.PointSpecText(end, row, col) = negateToe && row == kToeRow ? NegatedToeText(cell) : cell;
                }
            }
        }
    }

    // A preview fills the preview's texts only: the suspension on screen keeps its shown end, its
    // view and its figures (a graph built of its rear end stays one of the rear).
    if (openMode != kOpenPreview) {
        s.CurrentEnd = 0;
        m.points.ClearFiledEndValues();
        s.ViewMode = kViewFront;
    }
    // Another suspension: what earlier conversions of units did is no longer this one's.
    if (ReadsAnotherSuspension(openMode) && !selective) sp.ConvertedTexts.Clear();
    // The working copy brings back what the conversions of units did to its cells, before any
    // conversion of its own, so that a switch back after a restart is exact too.
    if (openMode == kOpenWorkingCopy && c.converted) sp.ConvertedTexts = *c.converted;
    if (selective) {
        // The copied end makes the suspension another than its file holds.
        sp.SpecsChanged = 1;
        SayReadNotes(ctx, src.shown, parse.notes, copiedFrom);
        return Outcome::Opened;
    }

    if (openMode == kOpenPreview) {
        sp.PreviewComments = c.comments[0];
        sp.PreviewSecondComments = c.comments[1];
        sp.PreviewThirdComments = c.comments[2];
    } else {
        sp.TestComments = c.comments[0];
        sp.SecondComments = c.comments[1];
        sp.ThirdComments = c.comments[2];
    }
    FinishOpen(ctx, openMode, src.shown, early ? nullptr : &c, c.metric, false, kinds);
    if (openMode != kOpenPreview) {
        // A spec read as its default makes the suspension another than its file holds.
        const bool replaced =
            std::any_of(parse.notes.begin(), parse.notes.end(), [](const ReadNote& n) { return n.replaced; });
        if (replaced && openMode != kOpenFullPath) sp.SpecsChanged = 1;
        SayReadNotes(ctx, src.shown, parse.notes);
    }
    return Outcome::Opened;
}

// Opens what the decision accepted, or says why it refused the file.
Outcome OpenDecided(FileContext& ctx, std::int16_t openMode, const Source& src, Decision& d,
                    const std::optional<SelectiveEnds>& selective, std::optional<Specs>& before) {
    Session& s = ctx.model.session;
    switch (d.verdict) {
        case Verdict::Own: return OpenOwn(ctx, openMode, src, d.parse, selective);
        case Verdict::Foreign: return FinishForeign(ctx, openMode, src, before);
        case Verdict::CutShortImport: RefuseCutShortImport(ctx, src.shown); return Outcome::Refused;
        case Verdict::UnfitImport: RefuseUnfitImport(ctx, src.shown, d.reason); return Outcome::Refused;
        case Verdict::NotOurs:
            // A refused import has left its own kind; a signature of ours that is refused has -1.
            if (!d.importTried) s.OpenFileKind = -1;
            RefuseForeign(ctx, src.shown);
            return Outcome::Refused;
        case Verdict::Empty:
            s.OpenFileKind = -1;
            RefuseForeign(ctx, src.shown);
            return Outcome::Refused;
        case Verdict::Damaged:
            s.OpenFileKind = -1;
            RefuseDamaged(ctx, src.shown, d.parse.problem);
            return Outcome::Refused;
        case Verdict::TooLarge:
            s.OpenFileKind = -1;
            RefuseUnreadable(ctx, src.shown, TooLarge(d.size));
            return Outcome::Refused;
        case Verdict::Unreadable:
            s.OpenFileKind = -1;
            RefuseUnreadable(ctx, src.shown, d.reason);
            return Outcome::Refused;
    }
    return Outcome::Refused;
}

Outcome ReadAndOpen(FileContext& ctx, std::int16_t openMode, const Source& src,
                    const std::optional<SelectiveEnds>& selective) {
    if (!src.error.empty()) {
        ctx.model.session.OpenFileKind = -1;
        RefuseUnreadable(ctx, src.shown, src.error);
        return Outcome::Refused;
    }
    std::optional<Specs> before;
    Decision d = DecideFile(src.path, ImportInto(ctx, openMode, src.shown, before));
    return OpenDecided(ctx, openMode, src, d, selective, before);
}

}  // namespace

std::string SuspensionFileProblem(const Model& model, const fs::path& path) {
    // A foreign file is tried on the importers with a copy of the model, quietly.
    const std::string shown = path.string();
    const ImportTry quietImport = [&model, &shown](const std::string& firstLine, const std::string& bytes,
                                                   std::string& refusal) {
        auto scratch = std::make_unique<Model>(model);
        NullHost quiet;
        std::int16_t kind = -2;
        SkipOnFault([&] {
            kind = ImportForeignFile(*scratch, quiet,
                                     ForeignFileRequest{firstLine, bytes, kOpenWorkingCopy, shown, &refusal});
        });
        return kind;
    };
    const Decision d = DecideFile(path, quietImport);
    switch (d.verdict) {
        case Verdict::Own:
        case Verdict::Foreign: return {};
        case Verdict::Unreadable: return d.reason;
        case Verdict::TooLarge: return TooLarge(d.size);
        case Verdict::Empty: return "the file is empty";
        case Verdict::NotOurs: return kNotOursCause;
        case Verdict::CutShortImport: return "it is a file which can be imported to Kestrova, but it is not complete";
        case Verdict::UnfitImport: {
            std::string problem = d.reason;
            if (!problem.empty() && problem.back() == '.') problem.pop_back();
            return "it is named as a file which can be imported to Kestrova, but it does not hold what such a file "
                   "holds: " +
                   problem;
        }
        case Verdict::Damaged: {
            std::string problem = d.parse.problem;
            if (!problem.empty() && problem.back() == '.') problem.pop_back();
            return "it is a Kestrova file, but it is not complete: " + problem;
        }
    }
    return kNotOursCause;
}

bool WorkingCopyHoldsUnsavedChanges(const fs::path& path) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(path, kLargestFileRead);
    } catch (const RunFault&) {
        return false;
    }
    if (bytes.empty()) return false;
    const SuspensionFileParse parse = ParseSuspensionFile(std::move(bytes));
    // An early or foreign working copy is opened without a mark of its own, as changed.
    const bool own =
        parse.ok && (parse.content.kind == SignatureKind::Current || parse.content.kind == SignatureKind::OldOwn);
    const bool savedMeanwhile = own && parse.content.saving.has_value() && SaveDone(*parse.content.saving);
    return HoldsUnsavedChanges(own ? &parse.content : nullptr, savedMeanwhile);
}

bool OpenSuspensionContent(FileContext& ctx, std::int16_t openMode, const std::string& shownPath, std::string bytes) {
    const Source src{shownPath, FsPath(shownPath), {}};
    std::optional<Specs> before;
    Decision d = DecideContent(std::move(bytes), ImportInto(ctx, openMode, src.shown, before));
    return OpenDecided(ctx, openMode, src, d, std::nullopt, before) == Outcome::Opened;
}

OpenOutcome OpenTestFile(FileContext& ctx, std::int16_t& openMode, const OpenRequest& request) {
    Model& m = ctx.model;
    Session& s = m.session;
    Specs& sp = m.specs;
    const auto finish = [&](OpenOutcome outcome) {
        if (request.fromHistory) ctx.links.CloseHistoryWindow();
        ctx.host.SetBusy(false);
        return outcome;
    };

    if (request.selective) {
        const MsgAnswer answer =
            ctx.host.MsgBox(std::string("Copy the ") + EndWord(request.selective->source) + " suspension from " +
                                ShownRelativePath(request.file) + " to the " + EndWord(request.selective->target) +
                                " suspension of the current vehicle?",
                            MsgButtons::YesNoCancel, MsgIcon::Exclamation, std::string("Selective Open"));
        if (answer != MsgAnswer::Yes) return finish(OpenOutcome::Cancelled);
    }

    const bool media = !request.mediaFolder.empty();
    const bool advanced = request.Picks();
    Source src;
    std::string dialogStart;
    if (!advanced) {
        if (openMode == kOpenWorkingCopy) {
            src.shown = std::string(kWorkingCopyName);
            try {
                src.path = WorkingCopyPath(ctx.model);
                src.shown = src.path.string();
            } catch (const RunFault& fault) {
                src.error = fault.what();
            }
        } else if (openMode == kOpenFullPath) {
            src.shown = request.file;
            src.path = FsPath(src.shown);
        } else if (openMode == kOpenPreview || openMode == kOpenLibrary) {
            src.shown = JoinPath(LibraryFolderText(m), request.file);
            std::string shown;
            if (ResolveLibraryName(m, request.file, src.path, &src.error, &shown)) src.shown = shown;
        } else {
            if (openMode != kOpenAsk) return finish(OpenOutcome::Cancelled);
            ShowOpenDialog(ctx);
            return finish(OpenOutcome::DialogShown);
        }
    } else if (!media) {
        if (s.FileDialogFolder.empty()) s.FileDialogFolder = LibraryFolderText(m);
        // The dialog starts at the request's file name, in the current file's folder.
        const bool ownFolder = request.file.find_first_of(":\\/") != std::string::npos;
        if (sp.CurrentFilePath.empty()) sp.CurrentFilePath = JoinPath(LibraryFolderText(m), "EXAMPLES/untitled");
        std::string folder, name;
        SplitFilePath(folder, sp.CurrentFilePath, name, sp.CurrentCategory);
        dialogStart = JoinPath(folder, ownFolder ? std::string() : request.file);
    }

    std::string start = media ? request.mediaFolder : dialogStart;
    // Each pick in the dialog is an open of its own: a refused file before it says nothing of it.
    for (;;) {
        if (advanced) {
            FileDialogRequest dialog;
            dialog.kind = FileDialogKind::Open;
            dialog.title = "Open a File";
            dialog.filter = "All Files (*.*)|*.*";
            dialog.flags = kFileMustExist;
            dialog.initialFolder = start;
            const std::optional<std::string> answer = ctx.host.FileDialog(dialog);
            if (!answer || answer->empty()) return finish(OpenOutcome::Cancelled);
            std::string folder, name, category;
            SplitFilePath(folder, *answer, name, category);
            s.FileDialogFolder = folder;
            src = Source{*answer, FsPath(*answer), {}};
            openMode = kOpenLibrary;
        }
        if (ReadAndOpen(ctx, openMode, src, request.selective) == Outcome::Opened) {
            return finish(OpenOutcome::Opened);
        }
        if (!advanced) return finish(OpenOutcome::Refused);
        start = src.shown;  // the dialog comes back at the refused file
    }
}

}  // namespace kv
