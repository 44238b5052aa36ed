#include "calcmenu/animation_data_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <new>
#include <optional>
#include <utility>

#include "files/hand_off_file.h"
#include "files/logged_lines.h"
#include "files/logged_records.h"
#include "model/spec_tables.h"
#include "platform/conv.h"
#include "platform/quoted_text.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

namespace fs = std::filesystem;

// The hand-off file takes this source list index and every one after it.
constexpr std::int16_t kHandOffIndex = 4;

// Quantities of `AnimTimeData`.
constexpr int kDistance = 0;
constexpr int kEngineSpeed = 1;

// A file as the messages name it: the path written in the file box (or the hand-off file's).
std::string Shown(const std::string& path) { return QuotedPart(path, kQuotedNameLength); }

std::string NotFoundMessage(const std::string& fileBox) {
    return "File " + Shown(fileBox) +
           " not found.  Animate not possible using this file.\r\rBe sure you have included the full path to the "
           "file, or use the 'Browse' button to find the file with the full path name.";
}

// Why the file `path` could not be read: a name that leads to nothing sends the person to the full
// path or Browse; anything else there that cannot be read (a folder, a named pipe, links that go
// round in a loop, no permission) is named in the reader's words, as the data logger's hand-off
// names it.
std::string UnreadFileMessage(const std::string& fileBox, const std::string& path, const RunFault& fault) {
    if (fault.code() == FaultCode::FileNotFound || fault.code() == FaultCode::PathNotFound) {
        return NotFoundMessage(fileBox);
    }
    return "File " + Shown(path) + " could not be read (" + fault.what() + ").  Animate not possible using this file.";
}

bool SameFile(const std::string& a, const std::string& b) {
    if (Trim(a).empty() || Trim(b).empty()) return false;
    std::error_code ec;
    return fs::equivalent(fs::path(a), fs::path(b), ec) && !ec;
}

// The source that reads records of `width` fields.
std::string SourceName(int width) { return std::to_string(width) + " Field Data File"; }
std::string Fields(std::size_t count) { return std::to_string(count) + (count == 1 ? " field" : " fields"); }

// The fields of a file that hold no figure: how many, and the first one's line, field and text.
struct NoFigureFields {
    long count = 0;
    long line = 0;
    int field = 0;
    std::string text;
    void Add(long atLine, int k, const std::string& what) {
        if (count++ > 0) return;
        line = atLine;
        field = k;
        text = what;
    }
};

// The most samples read from records of `width` fields.
long SampleLimit(int width) { return width == 15 ? kMaxPanelSamples : kMaxAnimationSamples; }

// The arrays of one read, moved into the animation once the read has succeeded.
struct Samples {
    DynamicArray<std::string, 3> channels;
    DynamicArray<std::string, 2> times;
    DynamicArray<double, 3> points;
};

// A distance or engine speed as a whole number (halves up) when its text is a number.
void RoundToWhole(std::string& cell) {
    try {
        const double v = CDbl(cell);
        cell = NumText(Int(v + 0.5));
    } catch (const RunFault&) {
        // not a number: the text stays
    }
}

}  // namespace

std::string RecordsCutNote(const std::string& path, long records, long limit) {
    return "The file " + Shown(path) + " holds " + std::to_string(records) + " records; only the first " +
           std::to_string(limit) + " are animated.";
}

const std::vector<LoggedField>& LoggedRecordFields(int width) {
    using R = LoggedRole;
    static const std::vector<LoggedField> four = {
        {"Time", R::Time},
        {"RF Shock", R::Sensor, 1, kSensorBothEnds},
        {"LF Shock", R::Sensor, 2, kSensorBothEnds},
        {"Steering", R::Sensor, kSteeringChannel, kSensorBothEnds},
    };
    static const std::vector<LoggedField> nine = {
        {"Time", R::Time},
        {"Distance", R::Distance},
        {"Engine RPM", R::EngineSpeed},
        {"RF Shock", R::Sensor, 1, kFrontEnd},
        {"LF Shock", R::Sensor, 2, kFrontEnd},
        {"Steering", R::Sensor, kSteeringChannel, kFrontEnd},
        {"RR Shock", R::Sensor, 1, kRearEnd},
        {"LR Shock", R::Sensor, 2, kRearEnd},
        {"Unused", R::Unused},
    };
    // Engine speed before distance; the panel's channels 2 to 6 are the sensors, 7 and 8 the gauges.
    static const std::vector<LoggedField> fifteen = {
        {"Time", R::Time},
        {"Map X", R::Map, kMapXField},
        {"Map Y", R::Map, kMapYField},
        {"Map2 Y", R::Map, kMap2YField},
        {"Map2 X", R::Map, kMap2XField},
        {"Engine RPM", R::EngineSpeed},
        {"Distance", R::Distance},
        {"Speed", R::Panel, 0, 0, 1},
        {"RF Shock", R::Sensor, 1, kFrontEnd, 2},
        {"LF Shock", R::Sensor, 2, kFrontEnd, 3},
        {"Steering", R::Sensor, kSteeringChannel, kFrontEnd, 4},
        {"RR Shock", R::Sensor, 1, kRearEnd, 5},
        {"LR Shock", R::Sensor, 2, kRearEnd, 6},
        {"Gauge 1", R::Panel, 0, 0, 7},
        {"Gauge 2", R::Panel, 0, 0, 8},
    };
    return width == 4 ? four : width == 9 ? nine : fifteen;
}

std::string LoggedFieldText(const Animation& a, const LoggedField& field, long i) {
    const bool panel = a.AnimationSource == kAnimFile15OrLive;
    const auto figureText = [](const std::optional<double>& figure) { return figure ? Str(*figure) : std::string(); };
    switch (field.role) {
        case LoggedRole::Time: return a.AnimChannelData(0, i, kFrontEnd);
        case LoggedRole::Distance: return a.AnimTimeData(kDistance, i);
        case LoggedRole::EngineSpeed: return a.AnimTimeData(kEngineSpeed, i);
        case LoggedRole::Sensor:
            return a.AnimChannelData(field.channel, i, field.end == kSensorBothEnds ? kFrontEnd : field.end);
        case LoggedRole::Map: {
            if (!panel) return {};
            const DynamicArray<std::optional<double>, 1>* maps[] = {&a.MapX, &a.MapY, &a.Map2X, &a.Map2Y};
            return figureText((*maps[field.channel])(i));
        }
        case LoggedRole::Panel: return panel ? figureText(a.LoggedChannels(i, field.panel)) : std::string();
        case LoggedRole::Unused: break;
    }
    return {};
}

int AnimationRecordWidth(const AnimationFileChoice& choice, std::int16_t& source) {
    if (choice.loggerLinkMode > 0) {
        source = choice.loggerFileWide == 1 ? kAnimFile15OrLive : kAnimFile9;
    } else if (choice.sourceIndex == 1) {
        source = kAnimFile4;
    } else if (choice.sourceIndex == 3) {
        source = kAnimFile15OrLive;
    } else {
        source = kAnimFile9;
    }
    return source == kAnimFile4 ? 4 : source == kAnimFile9 ? 9 : 15;
}

AnimationFileResult ReadAnimationDataFile(Animation& a, const AnimationFileChoice& choice) {
    std::int16_t source = kAnimScript;
    (void)AnimationRecordWidth(choice, source);
    a.AnimationSource = source;
    const std::string path = choice.sourceIndex >= kHandOffIndex ? choice.loggerLinkFile : choice.fileBox;

    std::string bytes;
    try {
        bytes = ReadFileBytes(fs::path(path), kLargestDataFileRead);
    } catch (const FileTooLarge& fault) {
        AnimationFileResult result;
        result.status = AnimationFileStatus::NotOpened;
        result.message = "File " + Shown(path) + " holds " + std::to_string(fault.size()) + " bytes, more than the " +
                         std::to_string(kLargestDataFileRead) +
                         " an animation data file may hold.\r\rAnimate not possible using this file.";
        return result;
    } catch (const RunFault& fault) {
        AnimationFileResult result;
        result.status = AnimationFileStatus::NotOpened;
        result.message = UnreadFileMessage(choice.fileBox, path, fault);
        return result;
    }
    return ReadAnimationData(a, choice, bytes);
}

AnimationFileResult ReadAnimationData(Animation& a, const AnimationFileChoice& choice, const std::string& bytes) {
    AnimationFileResult result;
    std::int16_t source = kAnimScript;
    int width = AnimationRecordWidth(choice, source);
    a.AnimationSource = source;
    const bool handOffSource = choice.sourceIndex >= kHandOffIndex;
    const std::string path = handOffSource ? choice.loggerLinkFile : choice.fileBox;
    const auto refuse = [&](AnimationFileStatus status, const std::string& message) {
        result.status = status;
        result.message = message;
        return result;
    };

    // The form. The hand-off file (its source, the file box naming it, or any file in its form)
    // holds one record a line; its records decide how they are read, and a file that its reader
    // refuses is refused here in the same words.
    const bool handOff = handOffSource || SameFile(path, choice.loggerLinkFile) || InHandOffForm(bytes);
    RecordLines found;
    if (handOff) {
        const HandOffContent content = ReadHandOffContent(bytes, path);
        if (content.verdict != HandOffVerdict::Accepted) {
            return refuse(content.verdict == HandOffVerdict::NoRecords ? AnimationFileStatus::NoRecords
                                                                       : AnimationFileStatus::BadRecord,
                          content.message);
        }
        width = content.width;
        source = content.Wide() ? kAnimFile15OrLive : kAnimFile9;
        a.AnimationSource = source;
        found.lines = content.records;
        found.records = static_cast<long>(content.records.size());
        for (const std::string* note : {&content.namesReadPast, &content.message, &content.readPast}) {
            if (!note->empty()) result.notes.push_back(*note);
        }
    } else {
        found = FindPlainRecords(bytes, width);
        switch (found.verdict) {
            case RecordLinesVerdict::Read: break;
            case RecordLinesVerdict::AnotherCount:
                return refuse(AnimationFileStatus::BadRecord,
                              "The record on line " + std::to_string(found.line) + " of the file " + Shown(path) +
                                  " holds " + Fields(found.fields) + " where the file's records hold " +
                                  std::to_string(width) + kHandOffNotAnimated);
            case RecordLinesVerdict::OtherWidth: {
                // Records of another width: read by this width their fields would be shifted.
                const std::string why =
                    choice.loggerLinkMode > 0 ? ", where after the data logger's start every source reads " +
                                                    std::to_string(width) + ", the width of the data logger's records"
                    : choice.oneWidth ? ", where records of " + std::to_string(width) + " fields alone are read"
                                      : ", where the source " + SourceName(width) + " reads " + std::to_string(width) +
                                            ": choose the source " + SourceName(found.held);
                return refuse(AnimationFileStatus::BadRecord, "The lines of the file " + Shown(path) +
                                                                  " hold records of " + std::to_string(found.held) +
                                                                  " fields" + why + kHandOffNotAnimated);
            }
            case RecordLinesVerdict::NoLineStart:
                return refuse(AnimationFileStatus::BadRecord,
                              "The lines of the file " + Shown(path) + " hold " + Fields(found.fields) +
                                  " each, where a record holds " + std::to_string(width) +
                                  ": no record would begin where a line begins" + kHandOffNotAnimated);
        }
        if (found.names) result.notes.push_back(NamesReadPastNote(Shown(path), bytes, *found.names));
        if (!found.closing.empty()) result.notes.push_back(ClosingReadPastNote(Shown(path), bytes, found.closing));
    }
    long count = found.records;
    result.recordsFound = count;
    const long limit = SampleLimit(width);
    if (count > limit) {
        result.notes.push_back(RecordsCutNote(path, count, limit));
        count = limit;
    }
    if (count == 0) {
        return refuse(AnimationFileStatus::NoRecords,
                      "File " + Shown(path) + " holds no animation records.  Animate not possible using this file.");
    }

    // Reading pass, into arrays of our own until it has succeeded.
    Samples s;
    const bool panel = width == 15;
    DynamicArray<std::optional<double>, 1> maps[4];
    DynamicArray<std::optional<double>, 2> logged;
    try {
        s.channels.ReDim(DimBounds{0, 4}, DimBounds{1, count}, DimBounds{0, 2});
        s.times.ReDim(DimBounds{0, 4}, DimBounds{1, count});
        s.points.ReDim(DimBounds{0, 3}, DimBounds{1, count}, DimBounds{0, 2});
        if (panel) {
            const DimBounds rows{0, count + 1};
            for (auto& map : maps) map.ReDim(rows);
            logged.ReDim(rows, DimBounds{0, 8});
        }
    } catch (const RunFault&) {
        return refuse(AnimationFileStatus::NotOpened, NotFoundMessage(choice.fileBox));
    } catch (const std::bad_alloc&) {
        return refuse(AnimationFileStatus::NotOpened, NotFoundMessage(choice.fileBox));
    }

    RecordReader records(bytes, found.layout, width, found.lines);
    const std::vector<LoggedField>& fields = LoggedRecordFields(width);
    std::vector<std::string> f;
    std::vector<long> lines;
    NoFigureFields noFigure;
    bool anyFigure = false;  // a field read holds a figure
    for (long i = 1; i <= count; ++i) {
        const int read = records.Next(f, lines);
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const LoggedField& field = fields[k];
            std::string& text = f[k];
            const bool figure =
                (field.Figure() || (!anyFigure && field.role != LoggedRole::Unused)) && LoggedFigure(text);
            anyFigure = anyFigure || figure;
            // A field a record cut short lacks has no figure, on the line where the record stops.
            if (field.Figure() && !figure) {
                const long line = static_cast<int>(k) < read ? lines[k]
                                  : read > 0                 ? lines[static_cast<std::size_t>(read - 1)]
                                                             : 0;
                noFigure.Add(line, static_cast<int>(k) + 1, text);
            }
            if (field.panel >= 0 && panel) logged(i, field.panel) = LoggedFigure(text);
            switch (field.role) {
                case LoggedRole::Time:
                    s.channels(0, i, kFrontEnd) = text;
                    s.channels(0, i, kRearEnd) = text;
                    break;
                case LoggedRole::Distance: s.times(kDistance, i) = text; break;
                case LoggedRole::EngineSpeed:
                    // The panel's channel 0 is the engine-speed dial, as the live link fills it.
                    if (panel) logged(i, 0) = LoggedFigure(text);
                    s.times(kEngineSpeed, i) = text;
                    break;
                case LoggedRole::Sensor:
                    if (field.end == kSensorBothEnds) {
                        s.channels(field.channel, i, kFrontEnd) = text;
                        s.channels(field.channel, i, kRearEnd) = text;
                    } else {
                        s.channels(field.channel, i, field.end) = text;
                    }
                    break;
                case LoggedRole::Map:
                    if (panel) maps[field.channel](i) = LoggedFigure(text);
                    break;
                case LoggedRole::Panel:
                case LoggedRole::Unused: break;
            }
        }
        s.points(0, i, kFrontEnd) = kAnimUnsolved;
        s.points(0, i, kRearEnd) = kAnimUnsolved;
    }
    if (!anyFigure) {
        // No field of the program's form: its fields are separated otherwise (tabs, semicolons,
        // blanks), and each line is one field of text.
        const LoggedLine& first = found.lines.front();
        return refuse(AnimationFileStatus::BadRecord,
                      "Line " + std::to_string(first.number) + " of the file " + Shown(path) + " holds \"" +
                          QuotedPart(std::string_view(bytes).substr(first.begin, first.length), kQuotedFieldLength) +
                          "\", and no field of its records holds a figure: the program reads fields separated by "
                          "commas" +
                          kHandOffNotAnimated);
    }
    for (long i = 1; i <= count; ++i) {
        RoundToWhole(s.times(kDistance, i));
        RoundToWhole(s.times(kEngineSpeed, i));
    }

    if (noFigure.count > 0) {
        result.notes.push_back("The file " + Shown(path) + " holds " + std::to_string(noFigure.count) +
                               (noFigure.count == 1 ? " field" : " fields") + " without a figure; the first is field " +
                               std::to_string(noFigure.field) + " on line " + std::to_string(noFigure.line) + ": \"" +
                               QuotedPart(noFigure.text, kQuotedFieldLength) + "\".");
    }

    a.AnimSampleCount = static_cast<std::int16_t>(count);
    a.AnimChannelData = std::move(s.channels);
    a.AnimTimeData = std::move(s.times);
    a.AnimPointData = std::move(s.points);
    a.SettleLoggedFrames();
    if (panel) {
        a.MapCount = static_cast<std::int16_t>(count);
        a.MapX = std::move(maps[kMapXField]);
        a.MapY = std::move(maps[kMapYField]);
        a.Map2X = std::move(maps[kMap2XField]);
        a.Map2Y = std::move(maps[kMap2YField]);
        a.LoggedChannels = std::move(logged);
        // The panel's maps are prepared again for the new samples.
        a.MapDone = 0;
        a.Map2Done = 0;
    }
    return result;
}

}  // namespace kv
