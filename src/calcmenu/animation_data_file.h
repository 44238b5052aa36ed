#pragma once
// The animation data file that the data logger writes: the samples of a logged run, read into the
// animation's sample arrays (and, for its widest records, into the logged-data panel's arrays).
//
// The file is plain text made of fields; a field ends at a comma or a line end, blanks before it
// are skipped, and a field in double quotes may hold commas. A record is a fixed number of fields
// (4, 9 or 15), each with its role in one table (LoggedRecordFields), and may run over several
// lines, or share a line with others.
//
// One reader serves every route that reads logged data (the data logger's start, the animate tool's
// file box and Browse, the stand-in logger), in these steps:
//   1. Bytes and lines (files/logged_lines.h): a byte-order mark read past; a line ends at LF,
//      CR LF, CR CR LF or a lone CR; one splitter reads a line's fields.
//   2. The form. A file is in the hand-off form (InHandOffForm: its line 1 is no record and holds
//      fewer fields than its line 3, its line 2 holds one field and its line 3 more than one) or
//      is read through a route that names the hand-off file (its source, or the file box naming
//      it): its reader (files/hand_off_file.h) finds the records, one a line, by the count and
//      decides their width (nine or fifteen fields read), whatever the source says, and refuses the
//      file naming the line for a count that is not a number, no count, or a record of no form the
//      logger writes or of another field count. Any other file is a plain data file, read by the
//      width the source (or the data logger's start) reads.
//   3.-5. Where a plain file's records stand (files/logged_records.h): a line of names and closing
//      lines read past and said; records one a line where the first line that holds a record holds
//      the width read (blank lines read past, a line of another count refused naming its line and
//      count); else fields over lines (a blank line between lines that hold fields one empty
//      field). Lines that hold records of another of the program's widths are refused naming the
//      width they hold and the width read, and why that width is read: the source to choose, the
//      data logger's start that decides it whatever the source, or a reader of one width (the
//      stand-in logger). Lines of one count of fields that is neither a multiple nor a divisor of
//      the width read are refused naming the count.
//   6. A file none of whose fields read holds a figure (fields separated by tabs, semicolons or
//      blanks: each line one field of text) is refused naming its first line of records and saying
//      that the program reads fields separated by commas.
//   7. Each field is read once, by its role. The time, the distance and the engine speed keep their
//      text; every other field used is read by LoggedFigure (model/animation.h): a number, or a
//      number followed by a unit (text holding no digit), is that figure, any other text none,
//      never 0. The fields without a figure, those a last record cut short lacks among them, are a
//      note that says how many and names the first by its line, field and text. Every message
//      names the line where the text stands in the file.
// Every message names a file by a bounded, printable part of its path.
//
// Reading is all or nothing: a file that cannot be opened, holds no record or a refused record
// leaves the animation's arrays as they were (only `AnimationSource` is set) and says why. The
// count of records is the number of records the file holds (a last record cut short counts, its
// missing fields without a figure), and no more than kMaxAnimationSamples (kMaxPanelSamples for
// fifteen-field records) are read. Each reduction is said in `notes`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/animation.h"

namespace kv {

// The most samples the arrays take: a 16-bit count, and one less for fifteen-field records, whose
// panel arrays run to the count + 1.
inline constexpr long kMaxAnimationSamples = 32767;
inline constexpr long kMaxPanelSamples = 32766;

// The note of a file `path` that holds `records` records, more than the `limit` read: only the first
// `limit` are animated.
std::string RecordsCutNote(const std::string& path, long records, long limit);

// Where the reader takes its file and record width from.
struct AnimationFileChoice {
    std::int16_t sourceIndex = 0;  // the animate tool's source list index (1 and above)
    std::string fileBox;           // the file named in the tool's file box
    std::int16_t loggerLinkMode = 0;
    std::int16_t loggerFileWide = 0;
    std::string loggerLinkFile;  // the hand-off file
    // The reader reads the one width of its source and no other (the stand-in logger, which has no
    // source to choose): a file of another width is refused saying the width read.
    bool oneWidth = false;
};

enum class AnimationFileStatus {
    Read,       // samples read (notes may say the count was reduced)
    NotOpened,  // the file cannot be opened or read
    NoRecords,  // the file holds no record
    BadRecord,  // the hand-off file's count or one of its records, or a plain file's width, is refused
};

struct AnimationFileResult {
    AnimationFileStatus status = AnimationFileStatus::Read;
    // For a refusal, the message to show; for a read, the reductions of the count.
    std::string message;
    std::vector<std::string> notes;
    long recordsFound = 0;  // records counted in the file (after any hand-off header)
};

// What a field of a record is to the program.
enum class LoggedRole {
    Time,         // AnimChannelData(0, i, both ends), as text
    Distance,     // AnimTimeData(0, i), as text (a whole number when it is one)
    EngineSpeed,  // AnimTimeData(1, i), as text (a whole number when it is one); its figure is
                  // the panel's channel 0 in fifteen-field records
    Sensor,       // AnimChannelData(channel, i, end): a shock travel sensor or the steering
    Map,          // a point's coordinate on a track map (MapX, MapY, Map2X or Map2Y by `channel`)
    Panel,        // the panel's channel `panel` alone: the road speed, a bar gauge
    Unused,       // read past
};
// Map coordinates, by `channel`.
inline constexpr int kMapXField = 0;
inline constexpr int kMapYField = 1;
inline constexpr int kMap2XField = 2;
inline constexpr int kMap2YField = 3;
// A sensor field's `end` where both ends take it (four-field records).
inline constexpr int kSensorBothEnds = 2;

struct LoggedField {
    const char* name;  // as the stand-in logger offers its channel ("RF Shock", "Steering")
    LoggedRole role;
    int channel = 0;  // Sensor: 1 right shock, 2 left shock, 3 steering; Map: kMapXField ...
    int end = 0;      // Sensor: 0 front, 1 rear or kSensorBothEnds
    int panel = -1;   // the panel's channel (LoggedChannels) it fills too; -1 none
    // Whether the field holds a figure, read by LoggedFigure and said where it has none.
    bool Figure() const { return role == LoggedRole::Sensor || role == LoggedRole::Map || role == LoggedRole::Panel; }
};

// The fields of a record of `width` fields (4, 9 or 15), in their order in the record.
const std::vector<LoggedField>& LoggedRecordFields(int width);

// The text field `field` of sample `i` holds as read into `animation` (a figure written as a number,
// an empty text where it has none; empty for a field the record's width does not fill).
std::string LoggedFieldText(const Animation& animation, const LoggedField& field, long i);

// The record width of a choice before the file is opened (4, 9 or 15), and its source value.
int AnimationRecordWidth(const AnimationFileChoice& choice, std::int16_t& source);

// `ReadAnimationDataFile`: sets `AnimationSource`, then reads the file into `AnimSampleCount`,
// `AnimChannelData`, `AnimTimeData` and `AnimPointData` (cell 0 of ends 0 and 1 of every sample
// kAnimUnsolved), and for fifteen-field records `MapCount`, `MapX`, `MapY`, `Map2X`, `Map2Y` and
// `LoggedChannels`. A field left empty is a cell without a figure (an empty text, or an empty
// number cell). Distance and engine speed end as whole numbers (halves up) when their text is a
// number. A file in the hand-off form is read as the hand-off file is. The logged frames are settled
// (Animation::SettleLoggedFrames) for the samples read.
AnimationFileResult ReadAnimationDataFile(Animation& animation, const AnimationFileChoice& choice);
// The same over the file's content `bytes` (the file named by the choice, already read).
AnimationFileResult ReadAnimationData(Animation& animation, const AnimationFileChoice& choice,
                                      const std::string& bytes);

}  // namespace kv
