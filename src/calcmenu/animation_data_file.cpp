#include "calcmenu/animation_data_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <optional>
#include <utility>

#include "files/hand_off_file.h"
#include "platform/conv.h"
#include "platform/quoted_text.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

namespace fs = std::filesystem;

// The hand-off file takes this source list index and every one after it.
constexpr std::int16_t kHandOffIndex = 4;

// Channels of `AnimChannelData` and quantities of `AnimTimeData`.
constexpr int kTime = 0;
constexpr int kRightShock = 1;
constexpr int kLeftShock = 2;
constexpr int kSteering = 3;
constexpr int kDistance = 0;
constexpr int kEngineSpeed = 1;
constexpr int kFront = 0;
constexpr int kRear = 1;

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

// The end of the data: the file less the blanks, tabs and line ends that close it.
std::size_t DataEnd(const std::string& bytes) {
    const std::size_t last = bytes.find_last_not_of(" \t\r\n");
    return last == std::string::npos ? 0 : last + 1;
}

bool SameFile(const std::string& a, const std::string& b) {
    if (Trim(a).empty() || Trim(b).empty()) return false;
    std::error_code ec;
    return fs::equivalent(fs::path(a), fs::path(b), ec) && !ec;
}

// Reads the next `width` fields into `fields` (emptied first); fewer at the end of the file. Returns
// the fields read; `starts`, when given, gets where each of them starts in the reader's text.
int ReadRecord(TextFileReader& in, int width, std::vector<std::string>& fields,
               std::vector<std::size_t>* starts = nullptr) {
    fields.assign(static_cast<std::size_t>(width), std::string());
    if (starts) starts->assign(static_cast<std::size_t>(width), 0);
    for (int k = 0; k < width; ++k) {
        const std::size_t at = in.Position();
        if (!in.InputField(fields[static_cast<std::size_t>(k)])) return k;
        if (starts) (*starts)[static_cast<std::size_t>(k)] = at;
    }
    return width;
}

// The record widths the program reads, and the source that reads each.
constexpr int kRecordWidths[] = {4, 9, 15};
std::string SourceName(int width) { return std::to_string(width) + " Field Data File"; }

// The fields of each line of `bytes` that is not blank, as the field reader counts them.
std::vector<std::size_t> LineFieldCounts(const std::string& bytes) {
    std::vector<std::size_t> counts;
    TextFileReader lines(bytes);
    std::string line;
    while (lines.LineInput(line)) {
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        TextFileReader fields(line + "\r\n");
        std::string field;
        std::size_t count = 0;
        while (fields.InputField(field)) ++count;
        counts.push_back(count);
    }
    return counts;
}

// The record width the lines of a plain file hold where it is another than `width`: every line but
// the last holds the same number of fields, that number is one of the program's record widths, and
// the last holds no more (it may be cut short); 0 otherwise (records that run over several lines, or
// several to a line, are read as the chosen width counts them).
int OtherLineWidth(const std::string& bytes, int width) {
    const std::vector<std::size_t> counts = LineFieldCounts(bytes);
    if (counts.size() < 2) return 0;
    const std::size_t held = counts.front();
    for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
        if (counts[i] != held) return 0;
    }
    if (counts.back() > held || static_cast<int>(held) == width) return 0;
    for (int w : kRecordWidths) {
        if (static_cast<std::size_t>(w) == held) return w;
    }
    return 0;
}

// Whether field `k` (from 1) of a record of `width` fields holds a figure (a sensor, a map, the
// speed, a gauge), read by LoggedFigure; the time, the distance and the engine speed keep their text,
// and the nine-field record's ninth is not used.
bool FigureField(int width, int k) {
    if (k < 2) return false;
    if (width == 4) return true;
    if (width == 9) return k >= 4 && k <= 8;
    return k != 6 && k != 7;
}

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

// The line (from 1) of positions in `bytes`, found walking forward only.
class LineOf {
  public:
    explicit LineOf(const std::string& bytes) : bytes_(bytes) {}
    long operator()(std::size_t at) {
        while (at < bytes_.size() && (bytes_[at] == ' ' || bytes_[at] == '\t')) ++at;
        for (; scanned_ < at && scanned_ < bytes_.size(); ++scanned_) {
            const char c = bytes_[scanned_];
            if (c == '\n' || (c == '\r' && (scanned_ + 1 >= bytes_.size() || bytes_[scanned_ + 1] != '\n'))) ++line_;
        }
        return line_;
    }

  private:
    const std::string& bytes_;
    std::size_t scanned_ = 0;
    long line_ = 1;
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

    // The hand-off file (its source, the file box naming it, or any file in its form) holds one
    // record a line; its records decide how they are read, and a file that its reader refuses is
    // refused here in the same words.
    const bool handOff = handOffSource || SameFile(path, choice.loggerLinkFile) || InHandOffForm(bytes);
    HandOffContent handOffContent;
    long count = 0;
    if (handOff) {
        handOffContent = ReadHandOffContent(bytes, path);
        if (handOffContent.verdict != HandOffVerdict::Accepted) {
            result.status = handOffContent.verdict == HandOffVerdict::NoRecords ? AnimationFileStatus::NoRecords
                                                                                : AnimationFileStatus::BadRecord;
            result.message = handOffContent.message;
            return result;
        }
        width = handOffContent.width;
        source = handOffContent.Wide() ? kAnimFile15OrLive : kAnimFile9;
        a.AnimationSource = source;
        count = static_cast<long>(handOffContent.records.size());
        result.recordsFound = count;
        if (!handOffContent.message.empty()) result.notes.push_back(handOffContent.message);
        if (!handOffContent.readPast.empty()) result.notes.push_back(handOffContent.readPast);
    } else {
        // A plain file whose lines are records of another width than the source reads is refused:
        // read by the source's width its fields would be shifted.
        if (const int held = OtherLineWidth(bytes, width)) {
            result.status = AnimationFileStatus::BadRecord;
            result.message = "The lines of the file " + Shown(path) + " hold records of " + std::to_string(held) +
                             " fields, where the source " + SourceName(width) + " reads " + std::to_string(width) +
                             ": choose the source " + SourceName(held) + ".  Animate not possible using this file.";
            return result;
        }
        // Counting pass: the records the file holds, a last one cut short included.
        long counted = 0;
        TextFileReader in(bytes);
        std::vector<std::string> fields;
        const std::size_t end = DataEnd(bytes);
        while (in.Position() < end) {
            ReadRecord(in, width, fields);
            ++counted;
        }
        result.recordsFound = counted;
        count = counted;
    }
    const long limit = SampleLimit(width);
    if (count > limit) {
        result.notes.push_back(RecordsCutNote(path, count, limit));
        count = limit;
    }
    if (count == 0) {
        result.status = AnimationFileStatus::NoRecords;
        result.message = "File " + Shown(path) + " holds no animation records.  Animate not possible using this file.";
        return result;
    }

    // Reading pass, into arrays of our own until it has succeeded.
    Samples s;
    const bool panel = width == 15;
    DynamicArray<std::optional<double>, 1> mapX, mapY, map2X, map2Y;
    DynamicArray<std::optional<double>, 2> logged;
    try {
        s.channels.ReDim(DimBounds{0, 4}, DimBounds{1, count}, DimBounds{0, 2});
        s.times.ReDim(DimBounds{0, 4}, DimBounds{1, count});
        s.points.ReDim(DimBounds{0, 3}, DimBounds{1, count}, DimBounds{0, 2});
        if (panel) {
            const DimBounds rows{0, count + 1};
            mapX.ReDim(rows);
            mapY.ReDim(rows);
            map2X.ReDim(rows);
            map2Y.ReDim(rows);
            logged.ReDim(rows, DimBounds{0, 8});
        }
    } catch (const RunFault&) {
        result.status = AnimationFileStatus::NotOpened;
        result.message = NotFoundMessage(choice.fileBox);
        return result;
    } catch (const std::bad_alloc&) {
        result.status = AnimationFileStatus::NotOpened;
        result.message = NotFoundMessage(choice.fileBox);
        return result;
    }

    TextFileReader in(bytes);
    std::vector<std::string> f;
    std::vector<std::size_t> starts;
    NoFigureFields noFigure;
    LineOf lineOf(bytes);
    for (long i = 1; i <= count; ++i) {
        int read = 0;
        long recordLine = 0;
        if (handOff) {
            const HandOffRecord& record = handOffContent.records[static_cast<std::size_t>(i - 1)];
            // A comma that ends the line opens one more, empty field, as the hand-off reader counts it.
            TextFileReader line(handOffContent.Text(bytes, record) + "\r\n");
            read = ReadRecord(line, width, f);
            recordLine = record.line;
        } else {
            read = ReadRecord(in, width, f, &starts);
        }
        for (int k = 2; k <= read; ++k) {
            const std::string& text = f[static_cast<std::size_t>(k - 1)];
            if (!FigureField(width, k) || LoggedFigure(text)) continue;
            noFigure.Add(handOff ? recordLine : lineOf(starts[static_cast<std::size_t>(k - 1)]), k, text);
        }
        const auto both = [&](int channel, const std::string& text) {
            s.channels(channel, i, kFront) = text;
            s.channels(channel, i, kRear) = text;
        };
        both(kTime, f[0]);
        if (width == 4) {
            both(kRightShock, f[1]);
            both(kLeftShock, f[2]);
            both(kSteering, f[3]);
        } else if (width == 9) {
            // The ninth field is not used.
            s.times(kDistance, i) = f[1];
            s.times(kEngineSpeed, i) = f[2];
            s.channels(kRightShock, i, kFront) = f[3];
            s.channels(kLeftShock, i, kFront) = f[4];
            s.channels(kSteering, i, kFront) = f[5];
            s.channels(kRightShock, i, kRear) = f[6];
            s.channels(kLeftShock, i, kRear) = f[7];
        } else {
            mapX(i) = LoggedFigure(f[1]);
            mapY(i) = LoggedFigure(f[2]);
            map2Y(i) = LoggedFigure(f[3]);
            map2X(i) = LoggedFigure(f[4]);
            s.times(kEngineSpeed, i) = f[5];
            s.times(kDistance, i) = f[6];
            // The panel's channel 0 is the engine-speed dial, as the live link fills it.
            logged(i, 0) = LoggedFigure(f[5]);
            logged(i, 1) = LoggedFigure(f[7]);
            s.channels(kRightShock, i, kFront) = f[8];
            s.channels(kLeftShock, i, kFront) = f[9];
            s.channels(kSteering, i, kFront) = f[10];
            s.channels(kRightShock, i, kRear) = f[11];
            s.channels(kLeftShock, i, kRear) = f[12];
            for (int c = 2; c <= 6; ++c) logged(i, c) = LoggedFigure(f[static_cast<std::size_t>(c + 6)]);
            logged(i, 7) = LoggedFigure(f[13]);
            logged(i, 8) = LoggedFigure(f[14]);
        }
        s.points(0, i, kFront) = kAnimUnsolved;
        s.points(0, i, kRear) = kAnimUnsolved;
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
        a.MapX = std::move(mapX);
        a.MapY = std::move(mapY);
        a.Map2X = std::move(map2X);
        a.Map2Y = std::move(map2Y);
        a.LoggedChannels = std::move(logged);
        // The panel's maps are prepared again for the new samples.
        a.MapDone = 0;
        a.Map2Done = 0;
    }
    return result;
}

}  // namespace kv
