#pragma once
// The animation data file that the data logger writes: the samples of a logged run, read into the
// animation's sample arrays (and, for its widest records, into the logged-data panel's arrays).
//
// The file is plain text made of fields; a field ends at a comma or a line end, blanks before it
// are skipped, and a field in double quotes may hold commas. A record is a fixed number of fields
// (4, 9 or 15) and may run over several lines, or share a line with others.
//
// One reader serves every route that reads logged data (the data logger's start, the animate tool's
// file box and Browse, the stand-in logger), in these steps:
//   1. The form. The data logger's hand-off file (files/hand_off_file.h), read through its source,
//      named in the file box, or any file in its form (InHandOffForm: line 2 holds one field, the
//      next line that is not blank more than one), holds its records one a line after a two-line
//      header; its reader finds the records by the count and decides their width (nine or fifteen
//      fields read), whatever the source says, and refuses the file, naming the line, for a count
//      that is not a number or a record that does not hold the file's fields or is of no form the
//      logger writes; a count that disagrees with the records, and lines of records read past after
//      the count's, are notes. Any other file is a plain data file: fields counted into records of
//      the source's width.
//   2. A plain file whose lines are records of another of the program's widths (every line but the
//      last holds that many fields, the last no more) is refused naming the width it holds and the
//      source to choose; it is never read as shifted fields.
//   3. Each field is read once. The time, the distance and the engine speed keep their text; every
//      other field used is read by LoggedFigure (model/animation.h): a number, or a number followed
//      by a unit in letters, is that figure, any other text none, never 0. No text of a field
//      refuses a file; the fields without a figure are a note that says how many and names the first
//      by its line, field and text.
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
